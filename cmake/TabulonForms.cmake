# A view library whose windows keep their controls in Designer forms (name.ui beside name.h,
# which includes the generated ui_name.h). Whoever includes those headers needs the generated
# ones too, so their folder is public.
function(tabulon_designer_forms target)
    set_target_properties(${target} PROPERTIES AUTOUIC ON)
    target_include_directories(${target}
                               PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
endfunction()

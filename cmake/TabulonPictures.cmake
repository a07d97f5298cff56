# The program's SVG pictures as resources of a target, under ":/" + their path below assets/.
# The Windows build's Qt has no SVG module: there each picture is drawn on the build machine by
# TABULON_PICTURE_RENDERER (scripts/windows/render-pictures) as PNG files at the usual screen
# scales, ":/icons/help@1.5x.png" beside the name ":/icons/help.svg" that the code asks for.
set(TABULON_PICTURE_SCALES 1 1.25 1.5 2 3)

function(tabulon_add_pictures target name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FILES")
    set(assets ${PROJECT_SOURCE_DIR}/assets)
    if(NOT WIN32)
        qt_add_resources(${target} ${name} PREFIX "/" BASE ${assets} FILES ${arg_FILES})
        return()
    endif()
    if(NOT TABULON_PICTURE_RENDERER)
        message(FATAL_ERROR "The Windows build needs TABULON_PICTURE_RENDERER")
    endif()
    set(pngs "")
    foreach(svg IN LISTS arg_FILES)
        file(RELATIVE_PATH relative ${assets} ${svg})
        string(REGEX REPLACE "\\.svg$" "" stem ${relative})
        set(outputs "")
        foreach(scale IN LISTS TABULON_PICTURE_SCALES)
            list(APPEND outputs ${CMAKE_CURRENT_BINARY_DIR}/pictures/${stem}@${scale}x.png)
        endforeach()
        get_filename_component(folder ${CMAKE_CURRENT_BINARY_DIR}/pictures/${stem} DIRECTORY)
        add_custom_command(OUTPUT ${outputs}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${TABULON_PICTURE_RENDERER} ${svg} ${CMAKE_CURRENT_BINARY_DIR}/pictures/${stem}
            DEPENDS ${svg} ${TABULON_PICTURE_RENDERER}
            COMMENT "Drawing ${relative} as PNG files" VERBATIM)
        list(APPEND pngs ${outputs})
    endforeach()
    qt_add_resources(${target} ${name} PREFIX "/" BASE ${CMAKE_CURRENT_BINARY_DIR}/pictures
                     FILES ${pngs})
endfunction()

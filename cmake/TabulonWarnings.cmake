# Warnings in our own code; third-party headers come in as SYSTEM. They are errors in `make` and CI
# (TABULON_WERROR), but not by default, so that a packager's newer compiler can't break the build.
option(TABULON_WERROR "Treat warnings in our own code as errors" OFF)

function(tabulon_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(TABULON_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# A target that uses Qt's meta-object system.
function(tabulon_qt_target target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

# Warnings in our own code; third-party headers come in as SYSTEM. They are errors in `make` and CI
# (TABULON_WERROR), but not by default, so that a packager's newer compiler can't break the build.
option(TABULON_WERROR "Treat warnings in our own code as errors" OFF)

add_library(tabulon_compile_warnings INTERFACE)
target_compile_options(tabulon_compile_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    $<$<BOOL:${TABULON_WERROR}>:-Werror>)

# Includes name the folder of the header ("settings/ini_file.h"), from the project's root.
add_library(tabulon_source_root INTERFACE)
target_include_directories(tabulon_source_root INTERFACE ${PROJECT_SOURCE_DIR})

# Every target of our own code calls this once: our warnings, and includes from the root.
function(tabulon_warnings target)
    target_link_libraries(${target} PRIVATE tabulon_compile_warnings PUBLIC tabulon_source_root)
endfunction()

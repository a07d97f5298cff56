# The program's Windows build: mingw-w64, with the cross-built Qt, SQLite and GoogleTest of
# scripts/windows named by TABULON_WINDOWS_PREFIX (folders separated by ":"), searched first.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
if(DEFINED ENV{TABULON_WINDOWS_PREFIX})
    string(REPLACE ":" ";" tabulon_prefixes "$ENV{TABULON_WINDOWS_PREFIX}")
    list(PREPEND CMAKE_FIND_ROOT_PATH ${tabulon_prefixes})
endif()

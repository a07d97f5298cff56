# The Windows program folder: the executable, its helpers, its audio module, the files of
# TABULON_RUNTIME_FILES, and the DLLs it needs, which Windows looks for beside the executable:
# Qt's (from the folders of TABULON_WINDOWS_RUNTIME), SQLite's and mingw-w64's C++ runtime.
# They are copied into the build's program folder too, so that the built program and its tests
# run as they are.
set(TABULON_WINDOWS_RUNTIME "" CACHE STRING
    "Folders holding the cross-built DLLs and Qt plugins (scripts/windows/build.sh sets it)")

set(runtime_dlls "")
foreach(name Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libsqlite3-0.dll)
    find_file(dll_${name} ${name} PATHS ${TABULON_WINDOWS_RUNTIME} NO_DEFAULT_PATH REQUIRED)
    list(APPEND runtime_dlls ${dll_${name}})
endforeach()
foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                    OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${dll}")
        find_file(dll ${name} PATHS /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH REQUIRED)
    endif()
    list(APPEND runtime_dlls ${dll})
endforeach()
find_file(qwindows_dll platforms/qwindows.dll PATHS ${TABULON_WINDOWS_RUNTIME} NO_DEFAULT_PATH
          REQUIRED)
file(COPY ${runtime_dlls} DESTINATION ${TABULON_RUNTIME_DIR})
file(COPY ${qwindows_dll} DESTINATION ${TABULON_RUNTIME_DIR}/platforms)

# The tests beside them need Qt Test and the offscreen platform too; no installed copy has them.
if(BUILD_TESTING)
    find_file(qt_test_dll Qt6Test.dll PATHS ${TABULON_WINDOWS_RUNTIME} NO_DEFAULT_PATH REQUIRED)
    find_file(qoffscreen_dll platforms/qoffscreen.dll PATHS ${TABULON_WINDOWS_RUNTIME}
              NO_DEFAULT_PATH REQUIRED)
    file(COPY ${qt_test_dll} DESTINATION ${TABULON_RUNTIME_DIR})
    file(COPY ${qoffscreen_dll} DESTINATION ${TABULON_RUNTIME_DIR}/platforms)
endif()

# Qt's own translations of its standard dialogs and buttons, for the languages the program
# speaks. They are the same files on every platform; Debian's must be of the Qt it was built
# against. Qt finds them in "translations" beside Qt6Core.dll.
set(TABULON_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
    "The folder of Qt's qtbase_<language>.qm files (Debian's qt6-translations-l10n)")
execute_process(COMMAND dpkg-query -W -f=\${Version} qt6-translations-l10n
                OUTPUT_VARIABLE qt_translations_version RESULT_VARIABLE not_found ERROR_QUIET)
string(REGEX REPLACE "-[^-]*$" "" qt_translations_version "${qt_translations_version}")
if(not_found EQUAL 0 AND NOT qt_translations_version VERSION_EQUAL Qt6_VERSION)
    message(FATAL_ERROR "qt6-translations-l10n is ${qt_translations_version}, "
                        "the Windows build's Qt is ${Qt6_VERSION}")
endif()
set(qt_translation_files "")
foreach(language IN LISTS TABULON_LANGUAGES)
    find_file(qt_translation_${language} qtbase_${language}.qm PATHS ${TABULON_QT_TRANSLATIONS}
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    list(APPEND qt_translation_files ${qt_translation_${language}})
endforeach()
file(COPY ${qt_translation_files} DESTINATION ${TABULON_RUNTIME_DIR}/translations)

get_property(runtime_modules GLOBAL PROPERTY TABULON_RUNTIME_MODULES)
get_property(runtime_files GLOBAL PROPERTY TABULON_RUNTIME_FILES)
get_property(runtime_programs GLOBAL PROPERTY TABULON_RUNTIME_PROGRAMS)
install(TARGETS tabulon ${runtime_programs} RUNTIME DESTINATION .)
install(TARGETS ${runtime_modules} LIBRARY DESTINATION .)
install(FILES ${runtime_files} ${runtime_dlls} DESTINATION .)
install(FILES ${qwindows_dll} DESTINATION platforms)
get_property(translation_files GLOBAL PROPERTY TABULON_TRANSLATION_FILES)
install(FILES ${translation_files} ${qt_translation_files} DESTINATION translations)

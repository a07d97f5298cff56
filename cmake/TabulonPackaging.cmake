# The installed layout and the Debian package.
#
# An installed copy is one program folder, /opt/tabulon by default: the executable and everything
# it reads or loads beside itself. A link on the PATH, the desktop entry, the AppStream metainfo
# and the icons go under the prefix, where desktops look for them. The package puts the prefix
# at /usr.
#
# What the program needs beside itself is listed in three global properties, which the folders
# that build those files append to:
#   TABULON_RUNTIME_MODULES   MODULE targets built into TABULON_RUNTIME_DIR
#   TABULON_RUNTIME_PROGRAMS  helper executables built into TABULON_RUNTIME_DIR
#   TABULON_RUNTIME_FILES     source files copied into TABULON_RUNTIME_DIR
# Include this file after every add_subdirectory.
include(GNUInstallDirs)

set(TABULON_PROGRAM_DIR "/opt/tabulon" CACHE STRING
    "Program folder of an installed copy; a relative path is taken under the install prefix")
set(TABULON_APPSTREAM_ID "example.brellax.tabulon")

# A module or helper built beside the program but missing from its list would be missing from
# every installed copy, and only its feature would notice: refuse to configure instead.
function(tabulon_collect_targets folder out)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        tabulon_collect_targets(${subfolder} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

get_property(runtime_modules GLOBAL PROPERTY TABULON_RUNTIME_MODULES)
get_property(runtime_programs GLOBAL PROPERTY TABULON_RUNTIME_PROGRAMS)
get_property(runtime_files GLOBAL PROPERTY TABULON_RUNTIME_FILES)
tabulon_collect_targets(${PROJECT_SOURCE_DIR} all_targets)
foreach(target IN LISTS all_targets)
    get_target_property(type ${target} TYPE)
    get_target_property(module_folder ${target} LIBRARY_OUTPUT_DIRECTORY)
    get_target_property(program_folder ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(type STREQUAL "MODULE_LIBRARY" AND module_folder STREQUAL TABULON_RUNTIME_DIR
       AND NOT target IN_LIST runtime_modules)
        message(FATAL_ERROR "${target} is loaded from beside the program but is not in "
                            "TABULON_RUNTIME_MODULES, so no installed copy would have it")
    endif()
    if(type STREQUAL "EXECUTABLE" AND program_folder STREQUAL TABULON_RUNTIME_DIR
       AND NOT target STREQUAL "tabulon" AND NOT target IN_LIST runtime_programs)
        message(FATAL_ERROR "${target} is started from beside the program but is not in "
                            "TABULON_RUNTIME_PROGRAMS, so no installed copy would have it")
    endif()
endforeach()

install(TARGETS tabulon ${runtime_programs} RUNTIME DESTINATION ${TABULON_PROGRAM_DIR})
install(TARGETS ${runtime_modules} LIBRARY DESTINATION ${TABULON_PROGRAM_DIR})
install(FILES ${runtime_files} DESTINATION ${TABULON_PROGRAM_DIR})
get_property(translation_files GLOBAL PROPERTY TABULON_TRANSLATION_FILES)
install(FILES ${translation_files} DESTINATION ${TABULON_PROGRAM_DIR}/translations)

# The launcher is a link to the executable, made here and installed as a link. A relative
# program folder gets a relative link, so that the installed tree can move as a whole.
if(IS_ABSOLUTE "${TABULON_PROGRAM_DIR}")
    set(launcher_target "${TABULON_PROGRAM_DIR}/tabulon")
else()
    file(RELATIVE_PATH launcher_target "/${CMAKE_INSTALL_BINDIR}" "/${TABULON_PROGRAM_DIR}/tabulon")
endif()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ${launcher_target} ${CMAKE_BINARY_DIR}/launcher/tabulon SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/launcher/tabulon DESTINATION ${CMAKE_INSTALL_BINDIR})

set(assets ${PROJECT_SOURCE_DIR}/assets)
install(FILES ${assets}/tabulon.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The content rating declares what the program sends its maker unasked: the update check's
# machine identifier lets the maker tell one machine's checks from another's.
if(TABULON_UPDATE_CHECK)
    set(TABULON_SOCIAL_INFO moderate)
else()
    set(TABULON_SOCIAL_INFO none)
endif()
set(metainfo ${TABULON_APPSTREAM_ID}.metainfo.xml)
file(READ ${assets}/${metainfo}.in metainfo_text)
if(NOT metainfo_text MATCHES "<releases>[ \n]*<release version=\"${PROJECT_VERSION}\" ")
    message(FATAL_ERROR "${metainfo}.in must list the release ${PROJECT_VERSION} first")
endif()
configure_file(${assets}/${metainfo}.in ${CMAKE_BINARY_DIR}/${metainfo} @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${assets}/icons/tabulon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${assets}/icons/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        FILES_MATCHING PATTERN "tabulon.png")

# `cpack -G DEB` in the build folder (`make package`). dpkg-shlibdeps finds the libraries the
# executables and the modules link; the rest are loaded by name at run time: Qt's SVG plugins
# (icons and pictures), libcanberra's PulseAudio backend, the design font and its fallback.
string(REGEX REPLACE "^www\\." "" maker_domain "${TABULON_WEB_HOST}")
set(CPACK_PACKAGE_NAME tabulon)
set(CPACK_PACKAGE_VENDOR "${TABULON_COMPANY_NAME}")
set(CPACK_PACKAGE_CONTACT "${TABULON_COMPANY_NAME} <packages@${maker_domain}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practise mental arithmetic")
# The package's long description, one line of the control file per line.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "${TABULON_PRODUCT_NAME} asks sets of ten multiple-choice questions of addition,\n"
       "subtraction, multiplication or division at one of three levels, with sound\n"
       "cues and coloured feedback, and shows the statistics of each set.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${TABULON_WEB_HOST}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libcanberra-pulse, fonts-wine, fonts-dejavu-core")
# Qt's own translations of its standard dialogs, for the languages the program speaks.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
if(IS_ABSOLUTE "${TABULON_PROGRAM_DIR}")
    set(TABULON_PACKAGED_PROGRAM_DIR "${TABULON_PROGRAM_DIR}")
else()
    set(TABULON_PACKAGED_PROGRAM_DIR "${CPACK_PACKAGING_INSTALL_PREFIX}/${TABULON_PROGRAM_DIR}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/postrm.in ${CMAKE_BINARY_DIR}/debian/postrm @ONLY)

# What Debian's policy asks of every package: the copyright file, the changelog and a manual page,
# the last two compressed as dpkg wants them (gzip -9n, no name or time inside).
set(debian ${PROJECT_SOURCE_DIR}/cmake/debian)
file(STRINGS ${debian}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^tabulon \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "cmake/debian/changelog must begin with an entry for ${PROJECT_VERSION}, "
                        "not '${changelog_head}'")
endif()
file(READ ${PROJECT_SOURCE_DIR}/assets/license.txt license_text)
# A copyright file's licence text: every line indented, an empty one written " .".
string(REGEX REPLACE "\n$" "" license_text "${license_text}")
string(REGEX REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REGEX REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REPLACE "\n" "\n " TABULON_LICENSE_TEXT " ${license_text}")
configure_file(${debian}/copyright.in ${CMAKE_BINARY_DIR}/debian/copyright @ONLY)
configure_file(${debian}/tabulon.1.in ${CMAKE_BINARY_DIR}/debian/tabulon.1 @ONLY)
foreach(file changelog tabulon.1)
    if(file STREQUAL changelog)
        set(source ${debian}/changelog)
    else()
        set(source ${CMAKE_BINARY_DIR}/debian/${file})
    endif()
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/${file}.gz
                       COMMAND gzip -9n -c ${source} > ${CMAKE_BINARY_DIR}/debian/${file}.gz
                       DEPENDS ${source} VERBATIM)
endforeach()
add_custom_target(tabulon_debian_docs ALL
                  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz ${CMAKE_BINARY_DIR}/debian/tabulon.1.gz)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tabulon)
install(FILES ${CMAKE_BINARY_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${doc_dir})
install(FILES ${CMAKE_BINARY_DIR}/debian/tabulon.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${debian}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tabulon)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

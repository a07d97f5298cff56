# The service's Debian package, tabulon-service, beside the program's and never inside it. Its
# files are the install component "service", left out of every install that names no component
# (the program's package among them); service/debian/CPackConfig.cmake.in packs them alone, under
# Debian's own paths: /usr/sbin, /etc/tabulon-service and the systemd unit in /lib/systemd/system.
# Include this file after TabulonPackaging, whose copyright file it shares.
if(NOT TABULON_SERVICE)
    return()
endif()

set(service_debian ${PROJECT_SOURCE_DIR}/service/debian)
set(service_out ${CMAKE_BINARY_DIR}/service-debian)
install(TARGETS tabulon_service RUNTIME DESTINATION usr/sbin COMPONENT service EXCLUDE_FROM_ALL)
install(TARGETS tabulon_service_admin RUNTIME DESTINATION usr/bin COMPONENT service
        EXCLUDE_FROM_ALL)
install(FILES ${service_debian}/tabulon-service.conf DESTINATION etc/tabulon-service
        COMPONENT service EXCLUDE_FROM_ALL)
install(FILES ${service_debian}/tabulon-service.service DESTINATION lib/systemd/system
        COMPONENT service EXCLUDE_FROM_ALL)

file(STRINGS ${service_debian}/changelog service_changelog_head LIMIT_COUNT 1)
if(NOT service_changelog_head MATCHES "^tabulon-service \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "service/debian/changelog must begin with an entry for ${PROJECT_VERSION}, "
                        "not '${service_changelog_head}'")
endif()
configure_file(${service_debian}/tabulon-service.8.in ${service_out}/tabulon-service.8 @ONLY)
configure_file(${service_debian}/tabulon-service-admin.1.in ${service_out}/tabulon-service-admin.1
               @ONLY)
set(service_docs)
foreach(file changelog tabulon-service.8 tabulon-service-admin.1)
    if(file STREQUAL changelog)
        set(source ${service_debian}/changelog)
    else()
        set(source ${service_out}/${file})
    endif()
    add_custom_command(OUTPUT ${service_out}/${file}.gz
                       COMMAND gzip -9n -c ${source} > ${service_out}/${file}.gz
                       DEPENDS ${source} VERBATIM)
    list(APPEND service_docs ${service_out}/${file}.gz)
endforeach()
add_custom_target(tabulon_service_debian_docs ALL DEPENDS ${service_docs})
set(service_doc_dir usr/share/doc/tabulon-service)
install(FILES ${CMAKE_BINARY_DIR}/debian/copyright ${service_out}/changelog.gz
        DESTINATION ${service_doc_dir} COMPONENT service EXCLUDE_FROM_ALL)
install(FILES ${service_out}/tabulon-service.8.gz DESTINATION usr/share/man/man8
        COMPONENT service EXCLUDE_FROM_ALL)
install(FILES ${service_out}/tabulon-service-admin.1.gz DESTINATION usr/share/man/man1
        COMPONENT service EXCLUDE_FROM_ALL)

configure_file(${service_debian}/CPackConfig.cmake.in ${CMAKE_BINARY_DIR}/CPackServiceConfig.cmake
               @ONLY)

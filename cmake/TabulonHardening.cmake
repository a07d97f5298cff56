# Debian's hardening flags, as `dpkg-buildflags` gives them with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all (PIE is the compiler's default on Debian), plus the stack
# clash protection of later Debian releases, for everything this project builds, so that `make`
# and the package ship the same binaries. The
# sanitizer and fuzz builds go without: _FORTIFY_SOURCE needs optimisation and the sanitizers
# check memory better.
option(TABULON_HARDENING "Build with Debian's hardening flags" ON)

set(TABULON_HARDENED OFF)
if(TABULON_HARDENING AND NOT TABULON_SANITIZE AND NOT TABULON_FUZZ)
    set(TABULON_HARDENED ON)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    # Windows probes every large stack frame by itself (__chkstk), and mingw-w64's compiler
    # breaks on the option beside its unwind tables.
    if(NOT WIN32)
        add_compile_options(-fstack-clash-protection)
    endif()
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    # Windows executables have no RELRO; address randomisation and no-execute data are theirs.
    # mingw-w64's stack protector lives in libssp, which only a link with the option brings in.
    if(WIN32)
        add_link_options(-fstack-protector-strong -Wl,--dynamicbase -Wl,--nxcompat
                         -Wl,--high-entropy-va)
    else()
        add_link_options(-Wl,-z,relro -Wl,-z,now)
    endif()
endif()

#!/usr/bin/env bash
# Installs the Debian packages that a target of the Makefile needs. Each name adds a set to the
# build's own packages, which every target needs:
#   build         building the program and its service, and running the program (the default)
#   test          what the tests use besides: GoogleTest, a sound server, X servers and a window
#                 manager, the accessibility bus, PostgreSQL, the package tools and the PDF tools
#   package       the Debian package's tools
#   bench         Google Benchmark
#   fuzz          clang and its fuzzer runtime (the fuzz build builds the tests too)
#   service-load  wrk, nginx and PHP-FPM with SQLite (the jobs it compares against), curl, and
#                 PostgreSQL for the load test over it
#   windows       the mingw-w64 cross compiler, Wine on Xvfb to run what it builds, NSIS and zip for
#                 the installer and the portable folder, and the tools that fetch and build Debian's
#                 sources of Qt, SQLite, OpenSSL and GoogleTest for Windows
# Idempotent: when every package is present it does not call apt at all.
set -euo pipefail

build=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
    libcanberra-dev libcanberra-pulse
    libcurl4-openssl-dev
    libcpp-httplib-dev libssl-dev
    # the service's HTTP front end; the run-time library is what its package depends on
    libmicrohttpd-dev libmicrohttpd12
    libsqlite3-dev libpq-dev
    fonts-dejavu-core fonts-wine
    # lupdate and lrelease, and Qt's own translations of its standard dialogs
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
)
gtest=(googletest libgtest-dev libgmock-dev)
package=(dpkg-dev file)
test=(
    "${gtest[@]}" "${package[@]}"
    pulseaudio pulseaudio-utils
    postgresql
    xvfb x11-utils xdotool openbox
    dbus-daemon at-spi2-core python3-dbus python3-gi
    desktop-file-utils appstream lintian devscripts
    iproute2 openssl curl systemd
    # the printed report's pages rendered and read back, the CSV export read back
    poppler-utils python3
)

windows=(
    g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
    wine wine64 xvfb x11-utils xdotool openbox imagemagick
    # the installed program's version resource read back without Windows
    icoutils python3 iproute2 openssl
    nsis zip unzip
    dpkg-dev ninja-build xz-utils tcl perl
    qt6-base-dev-tools
)

packages=("${build[@]}")
for set in "${@:-build}"; do
    case "$set" in
    build) ;;
    test) packages+=("${test[@]}") ;;
    package) packages+=("${package[@]}") ;;
    bench) packages+=(libbenchmark-dev) ;;
    fuzz) packages+=("${gtest[@]}" clang libclang-rt-14-dev) ;;
    service-load) packages+=(wrk nginx php-fpm php-sqlite3 curl postgresql) ;;
    windows) packages+=("${windows[@]}") ;;
    *) echo "install-deps.sh: no set of packages named \"$set\"" >&2 && exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
# Another apt may hold the lock for a while (unattended upgrades, a parallel job).
apt_get=(apt-get -o DPkg::Lock::Timeout=600)
"${sudo_cmd[@]}" "${apt_get[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" "${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"

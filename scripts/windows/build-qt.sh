#!/usr/bin/env bash
# build-qt.sh CACHE JOBS: cross-builds Qt's base modules for Windows from Debian's source into
# CACHE/qt-<key> and prints that folder. The key covers the source's version, this script and the
# toolchain file, so a folder once built is reused until one of them changes.
set -euo pipefail
cache=$1
jobs=$2
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$(cd "$here/../../cmake/windows" && pwd)/mingw-w64-x86_64.cmake

source "$here/cached-build.sh"
cached_build qt qt6-base "$toolchain"

# Debian's cleaned source lacks wintab, iaccessible2 and the bundled SQLite: no tablet events and
# no Qt SQL. The program needs neither OpenGL, D-Bus nor Qt's network module.
options=(
    -release -shared -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -no-dbus -no-opengl -no-icu -no-pkg-config
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
    -no-feature-vulkan -no-feature-tabletevent -no-feature-zstd
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
)
build=$cache/build-qt-$key
rm -rf "$build" "$prefix"
mkdir -p "$build"
start=$(date +%s)
(
    cd "$build"
    "$src/configure" -prefix "$prefix" "${options[@]}" -- \
        "-DCMAKE_TOOLCHAIN_FILE=$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    cmake --build . --parallel "$jobs"
    cmake --install .
) >"$cache/build-qt-$key.log" 2>&1 || {
    echo "build-qt.sh: the Qt build failed; its log: $cache/build-qt-$key.log" >&2
    exit 1
}
echo "Qt for Windows built in $(($(date +%s) - start)) s" >&2
rm -rf "$build"
touch "$prefix/.complete"
echo "$prefix"

#!/usr/bin/env bash
# build.sh BUILD JOBS: the program for Windows and its tests in BUILD/program, cross-built with mingw-w64
# against Qt, SQLite, OpenSSL's libcrypto and GoogleTest built from Debian's sources into the cache
# (TABULON_WINDOWS_CACHE, by default ~/.cache/tabulon-windows), each once while its inputs stay
# the same, with the maker's key when TABULON_UPDATE_KEY is set (the signature helper is then
# built beside the program and packaged); and in BUILD/service the maker's service for this
# machine, which the installed program's end-to-end run asks.
set -euo pipefail
build=$1
jobs=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cache=${TABULON_WINDOWS_CACHE:-$HOME/.cache/tabulon-windows}
mkdir -p "$cache" "$build"
build=$(cd "$build" && pwd)

qt=$("$here/build-qt.sh" "$cache" "$jobs")
sqlite=$("$here/build-sqlite.sh" "$cache")
openssl=$("$here/build-openssl.sh" "$cache" "$jobs")
gtest=$("$here/build-gtest.sh" "$cache" "$jobs")

# The build machine's own tool that draws the SVG pictures for the Windows build.
cmake -S "$here/render-pictures" -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/host" --parallel "$jobs"

export TABULON_WINDOWS_PREFIX=$qt:$sqlite:$openssl:$gtest
cmake -S "$root" -B "$build/program" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_TOOLCHAIN_FILE=$root/cmake/windows/tabulon-toolchain.cmake" \
    -DTABULON_WERROR=ON -DTABULON_BENCHMARKS=OFF -DBUILD_TESTING=ON \
    "-DTABULON_UPDATE_KEY=${TABULON_UPDATE_KEY:-}" \
    "-DTABULON_PICTURE_RENDERER=$build/host/render-pictures" -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
    "-DTABULON_WINDOWS_RUNTIME=$qt/bin;$qt/plugins;$sqlite/bin"
cmake --build "$build/program" --parallel "$jobs"

cmake -S "$root" -B "$build/service" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTABULON_WERROR=ON -DTABULON_BENCHMARKS=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build/service" --parallel "$jobs" --target tabulon_service tabulon_service_admin

#!/usr/bin/env bash
# build-gtest.sh CACHE JOBS: cross-builds GoogleTest and GoogleMock for Windows from Debian's
# source into CACHE/gtest-<key> and prints that folder; reused while the source's version, this
# script and the toolchain file are unchanged.
set -euo pipefail
cache=$1
jobs=$2
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$(cd "$here/../../cmake/windows" && pwd)/mingw-w64-x86_64.cmake

source "$here/cached-build.sh"
cached_build gtest googletest "$toolchain"

build=$cache/build-gtest-$key
rm -rf "$build" "$prefix"
(
    cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_TOOLCHAIN_FILE=$toolchain" \
        "-DCMAKE_INSTALL_PREFIX=$prefix" -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=OFF
    cmake --build "$build" --parallel "$jobs"
    cmake --install "$build"
) >"$cache/build-gtest-$key.log" 2>&1 || {
    echo "build-gtest.sh: the GoogleTest build failed; its log: $cache/build-gtest-$key.log" >&2
    exit 1
}
rm -rf "$build"
touch "$prefix/.complete"
echo "$prefix"

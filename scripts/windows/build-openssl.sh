#!/usr/bin/env bash
# build-openssl.sh CACHE JOBS: cross-builds OpenSSL's libcrypto for Windows from Debian's source,
# static and with little more than the signature helper's Ed25519 check, into CACHE/openssl-<key>
# (include/, lib/libcrypto.a) and prints that folder; reused while the source's version and this
# script are unchanged. Debian ships no OpenSSL for mingw-w64.
set -euo pipefail
cache=$1
jobs=$2
here=$(cd "$(dirname "$0")" && pwd)

source "$here/cached-build.sh"
cached_build openssl openssl

# No TLS, no sockets, no loadable engines or providers: the helper links libcrypto alone.
options=(
    mingw64 no-shared no-module no-legacy no-engine no-dso no-async no-sock no-tls no-dtls
    no-ssl3 no-srp no-psk no-ocsp no-cms no-ts no-ct no-comp no-tests no-ui-console
    --libdir=lib "--prefix=$prefix"
)
build=$cache/build-openssl-$key
rm -rf "$build" "$prefix"
cp -a "$src" "$build"
(
    cd "$build"
    CC=x86_64-w64-mingw32-gcc-posix AR=x86_64-w64-mingw32-ar RANLIB=x86_64-w64-mingw32-ranlib \
        RC=x86_64-w64-mingw32-windres ./Configure "${options[@]}"
    make -j "$jobs" build_generated
    make -j "$jobs" libcrypto.a
    mkdir -p "$prefix/include/openssl" "$prefix/lib"
    cp include/openssl/*.h "$prefix/include/openssl/"
    cp libcrypto.a "$prefix/lib/"
) >"$cache/build-openssl-$key.log" 2>&1 || {
    echo "build-openssl.sh: the OpenSSL build failed; its log: $cache/build-openssl-$key.log" >&2
    exit 1
}
rm -rf "$build"
touch "$prefix/.complete"
echo "$prefix"

#!/usr/bin/env bash
# build-sqlite.sh CACHE: cross-builds SQLite for Windows from Debian's source into
# CACHE/sqlite-<key> (include/, lib/ with the import library, bin/ with the DLL) and prints that
# folder; reused while the source's version and this script are unchanged.
set -euo pipefail
cache=$1
here=$(cd "$(dirname "$0")" && pwd)

source "$here/cached-build.sh"
cached_build sqlite sqlite3

# Debian's own compile-time options, so that the database behaves as on Linux.
options=(
    -O2 -fno-strict-aliasing -DSQLITE_SECURE_DELETE -DSQLITE_ENABLE_COLUMN_METADATA
    -DSQLITE_ENABLE_FTS3 -DSQLITE_ENABLE_FTS3_PARENTHESIS -DSQLITE_ENABLE_RTREE=1
    -DSQLITE_SOUNDEX=1 -DSQLITE_ENABLE_UNLOCK_NOTIFY -DSQLITE_OMIT_LOOKASIDE=1
    -DSQLITE_ENABLE_DBSTAT_VTAB -DSQLITE_ALLOW_ROWID_IN_VIEW -DSQLITE_ENABLE_UPDATE_DELETE_LIMIT=1
    -DSQLITE_ENABLE_LOAD_EXTENSION -DSQLITE_ENABLE_JSON1 -DSQLITE_LIKE_DOESNT_MATCH_BLOBS
    -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_FTS3_TOKENIZER=1 -DSQLITE_USE_URI=1
    -DSQLITE_MAX_SCHEMA_RETRY=25 -DSQLITE_ENABLE_PREUPDATE_HOOK -DSQLITE_ENABLE_SESSION
    -DSQLITE_ENABLE_STMTVTAB -DSQLITE_MAX_VARIABLE_NUMBER=250000
    "-DSQLITE_API=__declspec(dllexport)"
)
build=$cache/build-sqlite-$key
rm -rf "$build" "$prefix"
mkdir -p "$build" "$prefix/include" "$prefix/lib" "$prefix/bin"
(
    cd "$build"
    # The amalgamation is generated on the build machine (it needs tclsh), then cross-compiled.
    "$src/configure" --disable-tcl >/dev/null
    make -s sqlite3.c
    x86_64-w64-mingw32-gcc-posix "${options[@]}" -shared sqlite3.c -o "$prefix/bin/libsqlite3-0.dll" \
        "-Wl,--out-implib,$prefix/lib/libsqlite3.dll.a"
    cp sqlite3.h "$src/src/sqlite3ext.h" "$prefix/include/"
) >"$cache/build-sqlite-$key.log" 2>&1 || {
    echo "build-sqlite.sh: the SQLite build failed; its log: $cache/build-sqlite-$key.log" >&2
    exit 1
}
rm -rf "$build"
touch "$prefix/.complete"
echo "$prefix"

#!/usr/bin/env bash
# package.sh BUILD: the Windows program's installer (NSIS) and its portable zip, in BUILD:
# tabulon-<version>-windows-setup.exe and tabulon-<version>-windows-portable.zip. The zip's
# folder runs as it is: the program keeps its settings beside itself where it may write.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

version=$(sed -nE 's/^CMAKE_PROJECT_VERSION:STATIC=(.*)$/\1/p' "$build/program/CMakeCache.txt")
stage=$build/stage/Tabulon
rm -rf "$build/stage"
cmake --install "$build/program" --prefix "$stage" --strip >/dev/null

# The installer names each file it puts down, so that its uninstaller removes those alone.
nsis=$build/nsis
rm -rf "$nsis"
mkdir -p "$nsis"
: >"$nsis/files.nsh"
: >"$nsis/unfiles.nsh"
(cd "$stage" && find . -type d ! -name . | sort) | while read -r folder; do
    folder=${folder#./}
    echo "CreateDirectory \"\$INSTDIR\\${folder//\//\\}\"" >>"$nsis/files.nsh"
done
(cd "$stage" && find . -type f | sort) | while read -r file; do
    file=${file#./}
    windows=${file//\//\\}
    echo "File \"/oname=$windows\" \"$stage/$file\"" >>"$nsis/files.nsh"
    echo "Delete \"\$INSTDIR\\$windows\"" >>"$nsis/unfiles.nsh"
done
(cd "$stage" && find . -type d ! -name . | sort -r) | while read -r folder; do
    folder=${folder#./}
    echo "RMDir \"\$INSTDIR\\${folder//\//\\}\"" >>"$nsis/unfiles.nsh"
done

setup=$build/tabulon-$version-windows-setup.exe
cp "$here/tabulon.nsi" "$nsis/"
(cd "$nsis" && makensis -V2 "-DVERSION=$version" "-DSTAGE=$stage" "-DOUTFILE=$setup" tabulon.nsi)

portable=$build/tabulon-$version-windows-portable.zip
rm -f "$portable"
(cd "$build/stage" && zip -q -r -X "$portable" Tabulon)
echo "$setup"
echo "$portable"

#!/usr/bin/env bash
# The package's removal script over a program folder of its own: "remove" keeps the settings
# with their backups and temporaries, "purge" takes exactly those away.
# Usage: purge_test.sh PATH/TO/postrm.in
set -euo pipefail
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

FOLDER="$WORK/opt/tabulon"
sed "s|@TABULON_PACKAGED_PROGRAM_DIR@|$FOLDER|g" "$1" >"$WORK/postrm"
ours=(settings.ini settings.ini.bak settings.ini.bak-20240131-235959
    settings.ini.bak-20240131-235959-2 settings.ini.tmp4242-0 settings.ini.tmp4242-17)
others=(notes.txt settings.ini.txt chk.tmp)
fill() {
    mkdir -p "$FOLDER"
    local name
    for name in "${ours[@]}" "$@"; do
        printf 'x' >"$FOLDER/$name"
    done
    # An unreadable folder once stood in place of the file and was moved aside as it was.
    rm "$FOLDER/settings.ini.bak-20240131-235959-2"
    mkdir -p "$FOLDER/settings.ini.bak-20240131-235959-2/inside"
}

fill "${others[@]}"
sh "$WORK/postrm" remove
for name in "${ours[@]}" "${others[@]}"; do
    [ -e "$FOLDER/$name" ] || fail "remove took $name away"
done

sh "$WORK/postrm" purge
for name in "${ours[@]}"; do
    [ ! -e "$FOLDER/$name" ] || fail "purge left $name"
done
for name in "${others[@]}"; do
    [ -e "$FOLDER/$name" ] || fail "purge took $name, which is not ours"
done

rm -rf "$FOLDER"
fill
sh "$WORK/postrm" purge
[ ! -e "$FOLDER" ] || fail "purge left the emptied program folder: $(ls -A "$FOLDER")"
echo PASS

#!/usr/bin/env bash
# The package's removal script over a program folder of its own: "remove" keeps the settings
# with their backups and temporaries and the practice history with its log, index and journal;
# "purge" takes exactly those away.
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
    settings.ini.bak-20240131-235959-2 settings.ini.tmp4242-0 settings.ini.tmp4242-17
    history.sqlite history.sqlite-wal history.sqlite-shm history.sqlite-journal)
others=(notes.txt settings.ini.txt chk.tmp history.sqlite.bak history.sqlite-wal2 my-history.sqlite
    history.db)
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

# A link under a history name goes, never what it points to; a folder under one is not ours.
mkdir -p "$FOLDER/history.sqlite-shm/inside" "$WORK/elsewhere"
printf 'x' >"$WORK/elsewhere/kept"
ln -s "$WORK/elsewhere/kept" "$FOLDER/history.sqlite"
ln -s "$WORK/elsewhere" "$FOLDER/history.sqlite-wal"
sh "$WORK/postrm" purge
[ ! -L "$FOLDER/history.sqlite" ] && [ ! -L "$FOLDER/history.sqlite-wal" ] ||
    fail "purge left a link under a history name"
[ -f "$WORK/elsewhere/kept" ] || fail "purge followed a link out of the program folder"
[ -d "$FOLDER/history.sqlite-shm/inside" ] || fail "purge took a folder under a history name"
echo PASS

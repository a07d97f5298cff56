#!/usr/bin/env bash
# The files that present the program to the desktop, as installed, checked by the freedesktop.org
# validators: the desktop entry (any remark fails) and the AppStream metainfo with the tree
# around it (its launchable desktop entry must be installed too); each in every language whose
# translation is installed.
# Usage: desktop_files_test.sh desktop-entry|metainfo BUILD_FOLDER CMAKE
set -euo pipefail
readonly SKIP=77
check=$1 build=$2 cmake=$3

case "$check" in
desktop-entry) tool=desktop-file-validate package=desktop-file-utils ;;
metainfo) tool=appstreamcli package=appstream ;;
*) echo "unknown check $check" >&2 && exit 2 ;;
esac
if ! command -v "$tool" >/dev/null; then
    echo "SKIP: needs the Debian package $package (scripts/install-deps.sh test installs it)"
    exit "$SKIP"
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >"$root/install.log" 2>&1 ||
    { cat "$root/install.log" >&2 && exit 1; }

mapfile -t languages < <(find "$root" -name 'tabulon_*.qm' | sed 's/.*tabulon_\(.*\)\.qm$/\1/' | sort)
[ ${#languages[@]} -gt 0 ] || { echo "FAIL: no translation installed" >&2 && exit 1; }
# expect_in_every_language FILE PATTERN...: each pattern, CODE standing for each language.
expect_in_every_language() {
    local file=$1 code pattern
    shift
    for code in "${languages[@]}"; do
        for pattern in "$@"; do
            grep -q -F "${pattern//CODE/$code}" "$file" ||
                { echo "FAIL: $(basename "$file") has no ${pattern//CODE/$code}" >&2 && exit 1; }
        done
    done
}

if [ "$check" = desktop-entry ]; then
    entries=("$root"/usr/share/applications/*.desktop)
    [ -f "${entries[0]}" ] || { echo "FAIL: no desktop entry installed" >&2 && exit 1; }
    remarks=$(desktop-file-validate "${entries[@]}" 2>&1) || true
    [ -z "$remarks" ] || { echo "FAIL: $remarks" >&2 && exit 1; }
    expect_in_every_language "${entries[0]}" 'GenericName[CODE]=' 'Comment[CODE]=' 'Keywords[CODE]='
else
    ls "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null ||
        { echo "FAIL: no metainfo installed" >&2 && exit 1; }
    appstreamcli validate-tree --no-net "$root"
    infos=("$root"/usr/share/metainfo/*.metainfo.xml)
    expect_in_every_language "${infos[0]}" '<summary xml:lang="CODE">' '<p xml:lang="CODE">' \
        '<li xml:lang="CODE">' '<caption xml:lang="CODE">' '<lang percentage="100">CODE</lang>'
fi
echo "PASS"

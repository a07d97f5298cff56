#!/usr/bin/env bash
# The files that present the program to the desktop, as installed, checked by the freedesktop.org
# validators: the desktop entry (any remark fails) and the AppStream metainfo with the tree
# around it (its launchable desktop entry must be installed too).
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

if [ "$check" = desktop-entry ]; then
    entries=("$root"/usr/share/applications/*.desktop)
    [ -f "${entries[0]}" ] || { echo "FAIL: no desktop entry installed" >&2 && exit 1; }
    remarks=$(desktop-file-validate "${entries[@]}" 2>&1) || true
    [ -z "$remarks" ] || { echo "FAIL: $remarks" >&2 && exit 1; }
else
    ls "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null ||
        { echo "FAIL: no metainfo installed" >&2 && exit 1; }
    appstreamcli validate-tree --no-net "$root"
fi
echo "PASS"

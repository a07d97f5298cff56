#!/usr/bin/env bash
# The program started without a graphical display says what is missing and how to start it on
# a virtual one: as built, by its path or from the source tree; as installed, where no Makefile
# is, by its command alone.
# Usage: no_display_test.sh PATH/TO/BUILD/tabulon CMAKE
set -euo pipefail
program=$1 cmake=$2
fail() {
    echo "FAIL: $*"
    exit 1
}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" "$cmake" --install "$(dirname "$program")" --prefix /usr >"$root/install.log" 2>&1 ||
    { cat "$root/install.log" >&2 && exit 1; }

# Prints what the program said and how it ended.
without_display() {
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1 || status=$?
    echo "status $status"
}

said=$(without_display "$program")
[[ "$said" == *"neither DISPLAY nor WAYLAND_DISPLAY is set"* ]] || fail "as built: $said"
[[ "$said" == *"xvfb-run $program"*"xvfb-run make run"* ]] || fail "as built: $said"
[[ "$said" == *"status 1" ]] || fail "as built: $said"

installed=$(find "$root" -type f -name tabulon -perm -u+x)
[ -n "$installed" ] || fail "no program installed"
said=$(without_display "$installed")
[[ "$said" == *"neither DISPLAY nor WAYLAND_DISPLAY is set"*'`xvfb-run tabulon`'* ]] ||
    fail "as installed: $said"
[[ "$said" != *make* ]] || fail "as installed, with no Makefile, it speaks of make: $said"
[[ "$said" == *"status 1" ]] || fail "as installed: $said"
echo PASS

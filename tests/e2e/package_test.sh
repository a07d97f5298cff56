#!/usr/bin/env bash
# The Debian package as a user's machine gets it: Debian's own checker accepts it (the only
# override is the program folder under /opt, in the package's lintian overrides), and the
# program, its helpers and its sound module carry Debian's hardening.
# Usage: package_test.sh BUILD_FOLDER
set -euo pipefail
readonly SKIP=77
build=$1

for tool in lintian hardening-check cpack; do
    command -v "$tool" >/dev/null ||
        { echo "SKIP: needs $tool (scripts/install-deps.sh test installs lintian and devscripts)" && exit "$SKIP"; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2 && exit 1; }
deb=$(ls "$work"/tabulon_*.deb)

# Errors and warnings fail; the remaining notes are shown for the record.
lintian --tag-display-limit 0 --display-info --fail-on error,warning "$deb" ||
    { echo "FAIL: lintian" >&2 && exit 1; }

dpkg-deb -x "$deb" "$work/root"
program_dir=$(dirname "$(find "$work/root" -type f -name tabulon -perm -u+x | head -n1)")
binaries=("$program_dir/tabulon" "$program_dir/tabulon-post" "$program_dir"/*.so)
expected=3
# A build with the maker's key carries its signature helper too.
if [ -e "$program_dir/tabulon-verify" ]; then
    binaries+=("$program_dir/tabulon-verify")
    expected=4
fi
[ -x "$program_dir/tabulon-post" ] && [ ${#binaries[@]} -eq $expected ] ||
    { echo "FAIL: expected the program, its helpers and one module: ${binaries[*]}" >&2 && exit 1; }
# Control-flow protection needs every object linked in to carry it, and Debian 12's own start-up
# files don't: its dpkg-buildflags leave it out, and so does this check.
hardening-check --nocfprotection "${binaries[@]}" || { echo "FAIL: hardening-check" >&2 && exit 1; }
echo "PASS"

#!/usr/bin/env bash
# test.sh BUILD JOBS: runs the Windows build's tests (BUILD/program) through Wine, then the
# installer's test and the installed program's end-to-end run (a screenshot of its main window
# in BUILD/installed-program.png), in a Wine prefix of the build's own that says it is Windows 10
# (Qt 6 needs it), on a private X server: Wine draws even the offscreen windows' helper windows
# through X. A build with the maker's key needs TABULON_SIGNING_KEY, the private key that the
# end-to-end run's service signs its answers with.
set -euo pipefail
build=$(cd "$1" && pwd)
jobs=$2

export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
server=
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
}
trap cleanup EXIT

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
read -r -t 30 number <&"$display_fd" || { echo "test.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number

if [ ! -f "$WINEPREFIX/.windows-10" ]; then
    wineboot --init >/dev/null 2>&1
    winecfg -v win10 >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.windows-10"
fi

# The prefix's server and its system processes are up before the first test, not started by one:
# a test that starts them has them hold its output open after it ends, and each test is spared
# their start (the run takes a fifth of the time). A test that still times out runs once more; one
# that fails its checks does not.
wineserver -p
wineboot >/dev/null 2>&1

here=$(cd "$(dirname "$0")" && pwd)
passed=0
(cd "$build/program" && ctest --output-on-failure -j "$jobs" --repeat after-timeout:2) || passed=1
# The installer's tests wait for the server to end once their programs have.
wineserver -k
setup=$(ls "$build"/tabulon-*-windows-setup.exe)
"$here/../../tests/windows/installer_test.sh" "$setup" || passed=1
web_host=$(sed -n 's/^TABULON_WEB_HOST:STRING=//p' "$build/program/CMakeCache.txt")
"$here/../../tests/windows/installed_program_test.sh" "$setup" "$build/service/service/tabulon-service" \
    "$build/service/service/tabulon-service-admin" "$web_host" "$build/installed-program.png" \
    "${TABULON_SIGNING_KEY:-}" || passed=1
exit "$passed"

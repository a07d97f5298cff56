#!/bin/sh
# wine_run.sh WINE PROGRAM [ARGUMENTS...]: runs a Windows test program under Wine for CTest.
# Wine's server, its system processes and its desktop (explorer.exe) are started by whichever
# program first needs them, inherit that program's output and outlive it: CTest would wait on
# their copy of its pipe long after the test has ended. The program writes to a file instead,
# which is shown once the program has ended.
set -u
wine=$1
shift
output=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX") || exit 1
trap 'rm -f "$output"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
"$wine" "$@" >"$output" 2>&1 </dev/null
status=$?
cat "$output"
# A program that could not start says nothing of its own: say how it ended.
if [ "$status" -ne 0 ] && [ ! -s "$output" ]; then
    echo "wine_run.sh: $* ended with status $status and wrote nothing" >&2
fi
exit "$status"

#!/bin/sh
# wine_run.sh WINE PROGRAM [ARGUMENTS...]: runs a Windows test program under Wine for CTest.
# The first program of a Wine prefix starts Wine's server and system processes, which inherit
# its output and outlive it: CTest would wait on their copy of its pipe long after the test has
# ended. The program writes to a file instead, which is shown once the program has ended.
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
exit "$status"

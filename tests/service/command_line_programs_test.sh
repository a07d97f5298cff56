#!/usr/bin/env bash
# The service's two programs as a maker types them: a bad command line ends with status 2 and one
# message naming the option and the value, before any store is opened; --help and --version answer
# on standard output; valid lines still work.
# command_line_programs_test.sh SERVICE ADMIN VERSION
set -uo pipefail

service=$1
admin=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
store="sqlite:$work/service.db"
failures=0

# expect STATUS FIRST-LINE-OF-STDERR FIRST-LINE-OF-STDOUT -- PROGRAM ARGS...
expect() {
    local status=$1 error=$2 output=$3
    shift 4
    "$@" > "$work/out" 2> "$work/err"
    local got=$?
    local gotError gotOutput
    gotError=$(head -n 1 "$work/err")
    gotOutput=$(head -n 1 "$work/out")
    if [ "$got" != "$status" ] || [ "$gotError" != "$error" ] || [ "$gotOutput" != "$output" ]; then
        echo "FAIL: ${*:2}" >&2
        echo "  status $got (want $status), stderr '$gotError' (want '$error')," \
             "stdout '$gotOutput' (want '$output')" >&2
        failures=$((failures + 1))
    fi
}

A="tabulon-service-admin"
S="tabulon-service"
expect 2 "$A: --limit: 'abc' is not a whole number" "" -- "$admin" --store "$store" list --limit abc
expect 2 "$A: --date: '2027-02-30' is no day of the calendar" "" -- \
    "$admin" --store "$store" set-release --version 3.4 --date 2027-02-30
expect 2 "$A: 'purge' is no command" "" -- "$admin" --store "$store" purge
expect 2 "$A: no command given" "" -- "$admin"
expect 2 "$S: --port: 'http' is not a whole number" "" -- "$service" --port http
expect 2 "$S: unknown option '--listen'" "" -- "$service" --listen 0.0.0.0
[ -e "$work/service.db" ] && { echo "FAIL: a refused command line opened the store" >&2; failures=$((failures + 1)); }

expect 0 "" "usage: $A (--config FILE | --store LOCATION) COMMAND" -- "$admin" --help
expect 0 "" "$A (Tabulon) $version" -- "$admin" --version
expect 0 "" "usage: $S [--config FILE] [--port PORT]" -- "$service" --help
expect 0 "" "$S (Tabulon) $version" -- "$service" --version

expect 0 "" "" -- "$admin" --store "$store" set-release --version 3.4 \
    --url https://www.brellax.example/download/ --important "" --date 2028-02-29
expect 0 "" "version: 3.4" -- "$admin" --store "$store" show-release
grep -qx "date: 2028-02-29" "$work/out" || { echo "FAIL: the date was not kept" >&2; failures=$((failures + 1)); }
expect 0 "" "feedback 0" -- "$admin" --store "$store" count
expect 0 "" "" -- "$admin" --store "$store" list --after 0 --limit 5

[ "$failures" = 0 ]

#!/usr/bin/env bash
# Builds the fuzz targets of a TABULON_FUZZ build folder and runs each for a number of seconds
# over its seed corpus. New inputs go to <build>/fuzz-corpus/<name>/, crashes to
# <build>/fuzz-findings/. Prints each target's executions per second; fails on any finding.
set -euo pipefail

build=${1:?usage: run-fuzzers.sh BUILD_FOLDER [SECONDS] [JOBS]}
seconds=${2:-60}
jobs=${3:-2}
list="$build/fuzzers.txt"

mapfile -t targets < <(awk 'NF { print "fuzz_" $1 }' "$list")
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

mkdir -p "$build/fuzz-findings"
summary=()
status=0
while read -r name program seeds; do
    [ -n "$name" ] || continue
    corpus="$build/fuzz-corpus/$name"
    log="$build/fuzz-findings/$name.log"
    mkdir -p "$corpus"
    echo "== $name: $seconds s"
    if "$program" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/fuzz-findings/$name-" "$corpus" "$seeds" >"$log" 2>&1; then
        result=ok
    else
        result="FINDING (see $log)"
        status=1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    rate=$(awk -v runs="${runs:-0}" -v s="$seconds" 'BEGIN { printf "%d", runs / s }')
    summary+=("$(printf '%-16s %10s runs %8s exec/s  %s' "$name" "${runs:-?}" "$rate" "$result")")
    tail -3 "$log"
done <"$list"

echo
printf '%s\n' "${summary[@]}"
exit "$status"

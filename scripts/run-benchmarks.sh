#!/usr/bin/env bash
# Runs every benchmark program of a build: scripts/run-benchmarks.sh BUILD_DIR
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi

bench_dir="$1/bench"
if [ ! -d "$bench_dir" ]; then
    echo "no benchmarks in $bench_dir (configure with -DTABULON_BENCHMARKS=ON)" >&2
    exit 1
fi

found=0
for program in "$bench_dir"/*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    found=1
    echo "== $(basename "$program")"
    "$program"
done

if [ "$found" -eq 0 ]; then
    echo "no benchmark programs in $bench_dir" >&2
    exit 1
fi

#!/usr/bin/env bash
# What typing costs the main window in a typed sprint, measured with ../shared/perf (see its
# README): responsive.sh probes the window while play-typed-sprint.sh types answers on it, so a
# key's digit is painted within one probe of its press. Goal: the longest stall at most 16 ms,
# one frame.
# Usage: scripts/measure-typed-sprint.sh [BUILD] [PERF_DIR] [responsive.sh options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
perf=${2:-$root/../shared/perf}
shift $(($# < 2 ? $# : 2))
"$perf/responsive.sh" "$@" -- bash "$root/scripts/play-typed-sprint.sh" "$build/tabulon"

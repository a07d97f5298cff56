#!/usr/bin/env bash
# What the answer clicks cost the main window, measured with ../shared/perf (see its README):
# responsive.sh probes the window while play-sets.sh plays sets on it from the keyboard, each
# click writing the settings file and the practice history. Goal: the longest stall at most
# 16 ms, one frame.
# Usage: scripts/measure-answer-clicks.sh [BUILD] [PERF_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
perf=${2:-$root/../shared/perf}
"$perf/responsive.sh" bash "$root/scripts/play-sets.sh" "$build/tabulon"

#!/usr/bin/env bash
# The update check's cost to the learner, measured with ../shared/perf (see its README):
#   1. the longest stall of the main window while the check waits on a service that never
#      answers (responsive.sh; goal: at most 16 ms, one frame);
#   2. the CPU use once the check has finished with a service that answers (idlecpu.sh; 0 %).
# Builds a copy of the program whose web host is a local port, beside the normal build.
# Usage: scripts/measure-update-check.sh [PERF_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
perf=${1:-$root/../shared/perf}
port=18080
build=${BUILD:-/tmp/tabulon-local-service}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DTABULON_BENCHMARKS=OFF "-DTABULON_WEB_HOST=127.0.0.1:$port" >/dev/null
cmake --build "$build" -j "$(nproc)" --target tabulon >/dev/null

# The perf tools run the program in a network namespace of its own, so the service starts
# inside it: the measured command is the service, which runs the program.
service="$root/scripts/local-service.py"
echo "== main window while the service never answers"
"$perf/responsive.sh" python3 "$service" "$port" hang -- "$build/tabulon"
echo "== idle once the check has finished (the service announces the running version)"
"$perf/idlecpu.sh" python3 "$service" "$port" 3.3 -- "$build/tabulon"

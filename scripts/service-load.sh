#!/usr/bin/env bash
# The service's load test, on 127.0.0.1 only and bounded in time: service-load.sh BUILD [STORE].
# Starts the service over a fresh store, then wrk posts update checks, then feedback, for
# DURATION each, and prints checks/s, feedback posts/s, their p99 latency, the service's peak
# memory (VmHWM) and whether every "OK" is a stored row. STORE is sqlite (the default), or
# postgresql: a PostgreSQL server of the script's own, on a Unix socket, with fsync on.
set -euo pipefail

build=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ "${2:-sqlite}" = postgresql ] && [ -z "${TABULON_TEST_POSTGRES:-}" ]; then
    exec "$here/../tests/service/with_postgres.sh" "$0" "$@"
fi
duration=${DURATION:-10s}
connections=${CONNECTIONS:-16}
service=$build/service/tabulon-service
admin=$build/service/tabulon-service-admin

data=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$data"
}
trap cleanup EXIT

cat > "$data/service.conf" <<CONF
listen = 127.0.0.1
store = ${TABULON_TEST_POSTGRES:-sqlite:$data/tabulon-service.db}
threads = $((connections + 16))
trust_forwarded_for = yes
CONF
"$admin" --config "$data/service.conf" set-release --version 3.4 \
    --url https://www.brellax.example/download/
"$service" --config "$data/service.conf" > "$data/address" 2> "$data/log" &
pid=$!
for _ in $(seq 100); do
    [ -s "$data/address" ] && break
    sleep 0.1
done
address=$(cat "$data/address")
case $address in
127.0.0.1:*) ;;
*) echo "the service did not start:" >&2; cat "$data/log" >&2; exit 1 ;;
esac

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
run() { # name script path
    timeout 120 wrk -t1 -c"$connections" -d"$duration" --timeout 5s --latency -s "$here/service-load/$2" \
        "http://$address$3" > "$data/$1.txt"
    local rate p99
    rate=$(awk '/^Requests\/sec/ {print $2}' "$data/$1.txt")
    p99=$(awk '$1 == "99%" {print $2}' "$data/$1.txt")
    echo "$1: $rate requests/s, p99 $p99 ($connections connections, $duration)"
    grep -E "Non-2xx|Socket errors" "$data/$1.txt" || true
}
run "update checks" check.lua /php/check2.php
run "feedback posts" feedback.lua /php/feedback.php
echo "peak memory of the service: $(awk '/^VmHWM/ {print $2, $3}' /proc/$pid/status)"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

kill "$pid"
wait "$pid" || true
pid=
oks=$(awk '/^answers OK/ {print $3}' "$data/feedback posts.txt")
others=$(awk '/^answers other/ {print $3}' "$data/feedback posts.txt")
rows=$("$admin" --config "$data/service.conf" count | awk '/^feedback/ {print $2}')
checks=$("$admin" --config "$data/service.conf" count | awk '/^update checks/ {print $3}')
echo "feedback: $oks answered OK, $others otherwise, $rows rows stored; update checks recorded: $checks"
# Posts still in flight when wrk stopped may be stored without their "OK" being read.
if [ "$rows" -lt "$oks" ] || [ "$rows" -gt $((oks + connections)) ]; then
    echo "FAIL: the rows stored do not match the OKs" >&2
    exit 1
fi
echo "every OK is a stored row"

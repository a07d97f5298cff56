#!/usr/bin/env bash
# Runs a command beside a PostgreSQL server of its own: a new cluster in a temporary folder,
# reached only through a Unix socket there, and stopped and removed when the command ends. The
# command finds an empty UTF-8 database through TABULON_TEST_POSTGRES, a libpq connection string.
# PostgreSQL refuses to run as root, so under root the server runs as "nobody".
# Exits 77 (skipped) where Debian's PostgreSQL server is not installed.
# Usage: with_postgres.sh COMMAND [ARGUMENT...]
set -euo pipefail

readonly SKIP=77
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "SKIP: needs the Debian package postgresql (scripts/install-deps.sh test installs it)"
    exit "$SKIP"
fi

folder=$(mktemp -d)
as_server=()
if [ "$(id -u)" -eq 0 ]; then
    as_server=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    chown nobody:nogroup "$folder"
fi

stop_server() {
    if [ -f "$folder/data/postmaster.pid" ]; then
        "${as_server[@]}" "$bin/pg_ctl" -D "$folder/data" -m fast -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$folder"
}
trap stop_server EXIT

# Trust on a socket in a folder only this user can enter: nothing else reaches the server.
"${as_server[@]}" "$bin/initdb" -D "$folder/data" -U tabulon -A trust -E UTF8 --locale=C.UTF-8 \
    >"$folder/initdb.log" 2>&1 || {
    cat "$folder/initdb.log" >&2
    exit 1
}
"${as_server[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
    -o "-c listen_addresses='' -c unix_socket_directories='$folder'" start >/dev/null || {
    cat "$folder/server.log" >&2
    exit 1
}
"$bin/createdb" -h "$folder" -U tabulon -E UTF8 -T template0 tabulon

export TABULON_TEST_POSTGRES="host=$folder user=tabulon dbname=tabulon"
status=0
"$@" || status=$?
exit "$status"

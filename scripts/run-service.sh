#!/usr/bin/env bash
# Starts the maker's web service from the build folder on 127.0.0.1, with its SQLite file in a
# data folder: run-service.sh BUILD DATA [PORT]. PORT 0 (the default) takes any free port. The
# service prints "127.0.0.1:PORT" and serves until Ctrl+C. The first start writes DATA/service.conf,
# which later starts keep, and publishes the project's own version, which the admin command changes.
set -euo pipefail

build=$1
data=$2
port=${3:-0}
service=$build/service/tabulon-service
admin=$build/service/tabulon-service-admin

mkdir -p "$data"
data=$(cd "$data" && pwd)
config=$data/service.conf
if [ ! -e "$config" ]; then
    cat > "$config" <<CONF
# tabulon-service configuration; see the README.
listen = 127.0.0.1
store = sqlite:$data/tabulon-service.db
feedback_per_day = 20
CONF
fi

if [ -z "$("$admin" --config "$config" show-release | sed -n 's/^version: //p')" ]; then
    version=$(sed -n 's/^project(Tabulon VERSION \([0-9]*\.[0-9]*\).*/\1/p' \
        "$(dirname "$0")/../CMakeLists.txt")
    "$admin" --config "$config" set-release --version "$version" \
        --url "https://www.brellax.example/download/"
    echo "Published version $version; change it with:" >&2
    echo "  $admin --config $config set-release --version X.Y --url URL [--important TEXT]" >&2
fi

exec "$service" --config "$config" --port "$port"

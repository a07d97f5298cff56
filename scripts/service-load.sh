#!/usr/bin/env bash
# The service's load test, on 127.0.0.1 only and bounded in time: service-load.sh BUILD [STORE].
# Side by side in one run, wrk posts update checks, then feedback, for DURATION each to
#   - the service alone, its own front end facing the clients;
#   - the service behind nginx as the reverse proxy that holds TLS (the README's deployment);
#   - the same two jobs in minimal PHP behind nginx (scripts/service-load/php, for comparison);
# and fetches a static file of the check answer's size from nginx, the ceiling. It prints each
# one's requests/s and p99 latency, the ratios the goals name, the service's peak memory
# (VmHWM), and whether every "OK" is a stored row. STORE is sqlite (the default), or postgresql:
# the service over a PostgreSQL server of the script's own, on a Unix socket, with fsync on.
set -euo pipefail

build=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ "${2:-sqlite}" = postgresql ] && [ -z "${TABULON_TEST_POSTGRES:-}" ]; then
    exec "$here/../tests/service/with_postgres.sh" "$0" "$@"
fi
duration=${DURATION:-10s}
connections=${CONNECTIONS:-16}
threads=${THREADS:-2}
service=$build/service/tabulon-service
admin=$build/service/tabulon-service-admin
for tool in wrk nginx php-fpm8.2 php; do
    command -v "$tool" >/dev/null ||
        { echo "service-load.sh needs $tool: scripts/install-deps.sh service-load" >&2 && exit 1; }
done

data=$(mktemp -d)
chmod 755 "$data"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$data"
}
trap cleanup EXIT

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# The service.
cat > "$data/service.conf" <<CONF
listen = 127.0.0.1
store = ${TABULON_TEST_POSTGRES:-sqlite:$data/tabulon-service.db}
threads = $((connections + 16))
trust_forwarded_for = yes
max_connections_per_address = 0
CONF
"$admin" --config "$data/service.conf" set-release --version 3.4 \
    --url https://www.brellax.example/download/
"$service" --config "$data/service.conf" > "$data/address" 2> "$data/service.log" &
service_pid=$!
pids+=("$service_pid")
for _ in $(seq 100); do
    [ -s "$data/address" ] && break
    sleep 0.1
done
service_address=$(cat "$data/address")
case $service_address in
127.0.0.1:*) ;;
*) echo "the service did not start:" >&2; cat "$data/service.log" >&2; exit 1 ;;
esac

# PHP-FPM, one worker a connection, and its own SQLite file.
php "$here/service-load/php/schema.php" "$data/php.db" 3.4 https://www.brellax.example/download/
# Run by root, both keep root's user rather than look for the www-data of a web server.
as_root=()
user_lines=""
nginx_user=""
if [ "$(id -u)" -eq 0 ]; then
    as_root=(-R)
    user_lines="user = root
group = root"
    nginx_user="user root root;"
fi
cat > "$data/php-fpm.conf" <<CONF
[global]
error_log = $data/php-fpm.log
daemonize = no
[load]
$user_lines
listen = $data/php-fpm.sock
pm = static
pm.max_children = $connections
CONF
php-fpm8.2 "${as_root[@]}" -F -y "$data/php-fpm.conf" 2>>"$data/php-fpm.log" &
pids+=($!)

# nginx in front of both, and the static file.
mkdir -p "$data/www/static"
answer=$(printf '<version>3.4</version>\r\n<url>https://www.brellax.example/download/</url>\r\n<date>%s</date>\r\n<result>1</result>\r\n<size></size>\r\n<important></important>\r\n' "$(date +%F)")
printf '%s' "$answer" > "$data/www/static/check.txt"
nginx_port=$(free_port)
cat > "$data/nginx.conf" <<CONF
$nginx_user
worker_processes 2;
pid $data/nginx.pid;
daemon off;
error_log $data/nginx-error.log;
events { worker_connections 4096; }
http {
    access_log off;
    client_body_temp_path $data/tmp-body;
    proxy_temp_path $data/tmp-proxy;
    fastcgi_temp_path $data/tmp-fastcgi;
    uwsgi_temp_path $data/tmp-uwsgi;
    scgi_temp_path $data/tmp-scgi;
    upstream tabulon { server $service_address; keepalive 64; }
    server {
        listen 127.0.0.1:$nginx_port;
        location /static/ { root $data/www; default_type text/plain; }
        # wrk stands in for many clients: the proxy passes on the address each claims, as if it
        # had seen it (a real proxy appends the one it saw: \$proxy_add_x_forwarded_for).
        location /service/ {
            proxy_pass http://tabulon/;
            proxy_http_version 1.1;
            proxy_set_header Connection "";
            proxy_set_header X-Forwarded-For \$http_x_forwarded_for;
        }
        location /php/ {
            include /etc/nginx/fastcgi_params;
            fastcgi_pass unix:$data/php-fpm.sock;
            fastcgi_param SCRIPT_FILENAME $here/service-load\$fastcgi_script_name;
            fastcgi_param TABULON_LOAD_DB $data/php.db;
        }
    }
}
CONF
nginx -e "$data/nginx-error.log" -c "$data/nginx.conf" &
pids+=($!)
for _ in $(seq 100); do
    [ -S "$data/php-fpm.sock" ] && curl -sf "http://127.0.0.1:$nginx_port/static/check.txt" >/dev/null && break
    sleep 0.1
done
nginx_address=127.0.0.1:$nginx_port
# One check through each path first: a load of refusals measures nothing.
for path in "$service_address/php/check2.php" "$nginx_address/service/php/check2.php" \
    "$nginx_address/php/check2.php"; do
    if ! curl -sSf --max-time 10 -d cmd=check -d version=3.3 "http://$path" | grep -q '^<version>3.4</version>'; then
        echo "no answer from $path:" >&2
        cat "$data/service.log" "$data/php-fpm.log" "$data/nginx-error.log" >&2
        exit 1
    fi
done

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores;" \
    "$connections connections, $threads wrk threads, $duration each"
declare -A rate p99
run() { # key address path [script]
    local key=$1 out="$data/$1.txt"
    local script=()
    [ -n "${4:-}" ] && script=(-s "$here/service-load/$4")
    timeout 120 wrk -t"$threads" -c"$connections" -d"$duration" --timeout 5s --latency \
        "${script[@]}" "http://$2$3" > "$out"
    rate[$key]=$(awk '/^Requests\/sec/ {print $2}' "$out")
    p99[$key]=$(awk '$1 == "99%" {print $2}' "$out")
    printf '%-34s %12s requests/s   p99 %s\n' "$1" "${rate[$key]}" "${p99[$key]}"
    grep -E "Non-2xx|Socket errors" "$out" || true
}
run "service checks" "$service_address" /php/check2.php check.lua
run "service feedback" "$service_address" /php/feedback.php feedback.lua
run "service behind nginx checks" "$nginx_address" /service/php/check2.php check.lua
run "service behind nginx feedback" "$nginx_address" /service/php/feedback.php feedback.lua
run "PHP behind nginx checks" "$nginx_address" /php/check2.php check.lua
run "PHP behind nginx feedback" "$nginx_address" /php/feedback.php feedback.lua
run "nginx static file" "$nginx_address" /static/check.txt
echo "peak memory of the service: $(awk '/^VmHWM/ {print $2, $3}' "/proc/$service_pid/status")"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
echo "checks: $(ratio "${rate[service checks]}" "${rate[PHP behind nginx checks]}") x PHP (goal >= 10)," \
    "the static file $(ratio "${rate[nginx static file]}" "${rate[service checks]}") x the service (goal <= 2);" \
    "behind nginx $(ratio "${rate[service behind nginx checks]}" "${rate[PHP behind nginx checks]}") x PHP"
echo "feedback: $(ratio "${rate[service feedback]}" "${rate[PHP behind nginx feedback]}") x PHP (goal >= 5);" \
    "behind nginx $(ratio "${rate[service behind nginx feedback]}" "${rate[PHP behind nginx feedback]}") x PHP"

kill "$service_pid"
wait "$service_pid" || true
oks() { awk -v what="$2" '$1 == "answers" && $2 == what {print $3}' "$data/$1.txt"; }
status=0
# Posts still in flight when wrk stopped may be stored without their "OK" being read.
compare() { # name oks rows runs
    echo "$1: $2 answered OK, $3 rows stored"
    if [ "$3" -lt "$2" ] || [ "$3" -gt $(($2 + $4 * connections)) ]; then
        echo "FAIL: $1: the rows stored do not match the OKs" >&2
        status=1
    fi
}
service_oks=$(($(oks "service feedback" OK) + $(oks "service behind nginx feedback" OK)))
service_rows=$("$admin" --config "$data/service.conf" count | awk '/^feedback/ {print $2}')
compare "the service" "$service_oks" "$service_rows" 2
php_rows=$(php -r '$db = new PDO("sqlite:" . $argv[1]); echo $db->query("SELECT count(*) FROM feedback")->fetchColumn();' "$data/php.db")
compare "PHP" "$(oks "PHP behind nginx feedback" OK)" "$php_rows" 1
[ "$status" -eq 0 ] && echo "every OK is a stored row"
exit "$status"

#!/usr/bin/env bash
# The service's own Debian package as a maker's machine gets it: Debian's checker accepts it, it
# holds the service, its admin command, the configuration as a conffile, the systemd unit and
# their documents and nothing else, its programs carry Debian's hardening, its unit passes
# systemd's checks with a small exposure, the program's package holds none of it, and the packaged
# service started over the packaged configuration answers its health check.
# Usage: package_test.sh BUILD_FOLDER
set -euo pipefail
readonly SKIP=77
build=$1

for tool in lintian hardening-check cpack systemd-analyze curl; do
    command -v "$tool" >/dev/null ||
        { echo "SKIP: needs $tool (scripts/install-deps.sh test installs it)" && exit "$SKIP"; }
done
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
(cd "$build" && cpack --config CPackServiceConfig.cmake -B "$work/service" >"$work/cpack.log" 2>&1 &&
    cpack -G DEB -B "$work/program" >>"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2 && exit 1; }
deb=$(ls "$work"/service/tabulon-service_*_*.deb)

lintian --tag-display-limit 0 --display-info --fail-on error,warning "$deb" || fail "lintian"

dpkg-deb -x "$deb" "$work/root"
expected="etc/tabulon-service/tabulon-service.conf
lib/systemd/system/tabulon-service.service
usr/bin/tabulon-service-admin
usr/sbin/tabulon-service
usr/share/doc/tabulon-service/changelog.gz
usr/share/doc/tabulon-service/copyright
usr/share/man/man1/tabulon-service-admin.1.gz
usr/share/man/man8/tabulon-service.8.gz"
files=$(cd "$work/root" && find . -type f -o -type l | sed 's|^\./||' | sort)
[ "$files" = "$expected" ] || fail "the package holds:
$files"
conffiles=$(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles)
[ "$conffiles" = /etc/tabulon-service/tabulon-service.conf ] || fail "the conffiles: $conffiles"
hardening-check --nocfprotection "$work/root/usr/sbin/tabulon-service" \
    "$work/root/usr/bin/tabulon-service-admin" || fail "hardening-check"

program=$(ls "$work"/program/tabulon_*_*.deb)
if dpkg-deb -c "$program" | grep -E 'tabulon-service|systemd'; then
    fail "the program's package holds the service"
fi

# The unit as installed, its program found where the package put it.
sed "s|/usr/sbin/tabulon-service|$work/root/usr/sbin/tabulon-service|" \
    "$work/root/lib/systemd/system/tabulon-service.service" >"$work/tabulon-service.service"
systemd-analyze verify --man=no "$work/tabulon-service.service" || fail "systemd-analyze verify"
# The scale runs from 0 (nothing exposed) to 100: the sandbox leaves the network and little else.
systemd-analyze security --offline=yes --threshold=20 "$work/tabulon-service.service" >"$work/security" ||
    { cat "$work/security" >&2 && fail "the unit's exposure"; }

# The packaged configuration, with the state directory and the port this test may use.
sed -e "s|/var/lib/tabulon-service/|$work/|" -e 's/^port = .*/port = 0/' \
    "$work/root/etc/tabulon-service/tabulon-service.conf" >"$work/service.conf"
"$work/root/usr/sbin/tabulon-service" --config "$work/service.conf" >"$work/address" 2>"$work/log" &
pid=$!
address=
for _ in $(seq 200); do
    address=$(head -n1 "$work/address")
    [ -n "$address" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
[ -n "$address" ] || { cat "$work/log" >&2 && fail "the packaged service did not start"; }
[ "$(curl -sS --max-time 10 "http://$address/healthz")" = ok ] || fail "GET /healthz"
metrics=$(curl -sS --max-time 10 "http://$address/metrics")
grep -qx 'tabulon_http_requests_total{endpoint="healthz",status="200"} 1' <<<"$metrics" ||
    fail "GET /metrics"
count=$("$work/root/usr/bin/tabulon-service-admin" --config "$work/service.conf" count)
grep -qx 'feedback 0' <<<"$count" || fail "the admin command over the packaged configuration"
echo "PASS"

#!/usr/bin/env bash
# The service package's maintainer scripts against a recording deb-systemd-helper: a first
# installation enables the unit, an upgrade keeps a unit the maker disabled disabled, removing
# masks it.
# Usage: maintainer_scripts_test.sh SERVICE_DEBIAN_FOLDER
set -euo pipefail
scripts=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# was-enabled answers as $WAS_ENABLED says; every call is written down.
mkdir "$work/bin"
cat >"$work/bin/deb-systemd-helper" <<'HELPER'
#!/bin/sh
echo "$*" >>"$CALLS"
[ "$1 $2" != "--quiet was-enabled" ] || [ "$WAS_ENABLED" = yes ]
HELPER
# Where systemd runs, the scripts also reload it and start or stop the unit: never the machine's.
printf '#!/bin/sh\n' >"$work/bin/systemctl"
printf '#!/bin/sh\n' >"$work/bin/deb-systemd-invoke"
chmod +x "$work/bin/deb-systemd-helper" "$work/bin/systemctl" "$work/bin/deb-systemd-invoke"
run() { # expected-calls script arguments...
    local expected=$1 script=$2
    shift 2
    : >"$work/calls"
    CALLS="$work/calls" PATH="$work/bin:$PATH" sh "$scripts/$script" "$@" ||
        fail "$script $* failed"
    [ "$(cat "$work/calls")" = "$expected" ] || fail "$script $*: $(cat "$work/calls")"
}
unit=tabulon-service.service

WAS_ENABLED=yes run "unmask $unit
--quiet was-enabled $unit
enable $unit" postinst configure
WAS_ENABLED=no run "unmask $unit
--quiet was-enabled $unit
update-state $unit" postinst configure 3.3.0.0
run "mask $unit" postrm remove
run "" postrm upgrade 3.3.0.0
run "" prerm upgrade 3.3.0.0
echo "PASS"

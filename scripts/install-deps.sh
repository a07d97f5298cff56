#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; `install-deps.sh fuzz` adds clang
# for the fuzz targets, `install-deps.sh service-load` wrk for the service's load test.
# Idempotent: when every package is present it does not call apt at all.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
    libcanberra-dev libcanberra-pulse
    pulseaudio pulseaudio-utils
    libcurl4-openssl-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
    libsqlite3-dev libpq-dev postgresql
    fonts-dejavu-core fonts-wine
    xvfb x11-utils xdotool openbox
    dbus-daemon at-spi2-core python3-dbus python3-gi
    desktop-file-utils appstream lintian devscripts
    dpkg-dev file
    iproute2 openssl
)
if [ "${1:-}" = fuzz ]; then
    packages+=(clang libclang-rt-14-dev)
fi
if [ "${1:-}" = service-load ]; then
    packages+=(wrk)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
# Another apt may hold the lock for a while (unattended upgrades, a parallel job).
apt_get=(apt-get -o DPkg::Lock::Timeout=600)
"${sudo_cmd[@]}" "${apt_get[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" "${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"

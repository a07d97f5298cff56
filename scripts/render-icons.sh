#!/usr/bin/env bash
# Renders the program's icon (assets/icons/tabulon.svg) into the PNG sizes of the hicolor theme,
# assets/icons/hicolor/<size>x<size>/apps/tabulon.png. The PNGs are committed, so building needs
# no SVG renderer; run this after changing the icon. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
for size in 16 32 48 64 128 256; do
    folder="$root/assets/icons/hicolor/${size}x${size}/apps"
    mkdir -p "$folder"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$folder/tabulon.png" "$root/assets/icons/tabulon.svg"
done

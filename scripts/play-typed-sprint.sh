#!/usr/bin/env bash
# Plays a typed two-minute sprint of the 7 times table from the keyboard for as long as the
# program runs: digits at a quick typist's pace, Enter after each answer (mostly wrong ones, each
# writing the settings file and the practice history), Escape on a sprint's summary and the plan
# again from the More menu. The program runs from a copy of its folder whose settings file
# holds the plan, so the build's own settings stay as they are. Used by measure-typed-sprint.sh,
# inside the perf tools' own X server.
# Usage: scripts/play-typed-sprint.sh PATH/TO/tabulon
set -uo pipefail
build=$(cd "$(dirname "$1")" && pwd)
folder=$(mktemp -d)
cp "$build/tabulon" "$build/tabulon-post" "$build"/*.so "$build"/*.wav "$build/license.txt" \
    "$folder/"
printf '\xEF\xBB\xBF[Interface]\r\nPlay Sounds=Yes\r\n\r\n[Plans]\r\nList=1\r\nPlan 1=%s\r\n\r\n' \
    'ops=3;tables=7;left=0-10;right=0-10;below=0;length=10;answer=typed;time=sprint:120;show=0;name=sevens typed' \
    >"$folder/settings.ini"
"$folder/tabulon" &
program=$!
trap 'kill "$program" 2>/dev/null; wait "$program" 2>/dev/null; rm -rf "$folder"' EXIT
window=$(xdotool search --sync --onlyvisible --name "Tabulon" | head -1)
# As a window manager would, where there is none.
xdotool windowfocus --sync "$window"
press() { kill -0 "$program" 2>/dev/null && xdotool key --delay 150 "$@"; }
while kill -0 "$program" 2>/dev/null; do
    # More, the plan's item; then answers until the sprint's summary takes the keys.
    press alt+o 1 || break
    for _ in $(seq 40); do
        press 4 9 Return 2 8 BackSpace 1 Return || break 2
    done
    press Escape || break
done
wait "$program"

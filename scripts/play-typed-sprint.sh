#!/usr/bin/env bash
# Starts the program, makes a typed two-minute sprint of the 7 times table in the plan editor
# from the keyboard, and plays it for as long as the program runs: digits at a quick typist's
# pace, Enter after each answer (mostly wrong ones, each writing the settings file and the
# practice history), Escape on a sprint's summary and the plan again from the More menu. Used by
# measure-typed-sprint.sh, inside the perf tools' own X server.
# Usage: scripts/play-typed-sprint.sh PATH/TO/tabulon
set -uo pipefail
"$1" &
program=$!
trap 'kill "$program" 2>/dev/null' EXIT
window=$(xdotool search --sync --onlyvisible --name "Tabulon" | head -1)
# As a window manager would, where there is none.
xdotool windowfocus --sync "$window"
press() { kill -0 "$program" 2>/dev/null && xdotool key --delay 150 "$@"; }
# More, Practice plans, New; the name; Typed; Sprint of 2 minutes; Save; Start.
press alt+o l alt+n || exit 0
xdotool type --delay 60 "sevens typed" 2>/dev/null
press alt+w Down alt+t Down Down alt+s Return || exit 0
while kill -0 "$program" 2>/dev/null; do
    for _ in $(seq 40); do
        press 4 9 Return 2 8 BackSpace 1 Return || break 2
    done
    # The summary, when the sprint is over, then the plan again: More, its item.
    press Escape alt+o 1 || break
done
wait "$program"

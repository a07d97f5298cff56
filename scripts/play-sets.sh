#!/usr/bin/env bash
# Starts the program and plays sets on it from the keyboard, at a quick learner's pace, for as
# long as it runs: Alt+A, Alt+E, then on each question the keys 1 to 4 (the wrong ones count
# too) and Alt+N, and Escape on the statistics. Every click writes the settings file and the
# practice history. Used by measure-answer-clicks.sh, inside the perf tools' own X server.
# Usage: scripts/play-sets.sh PATH/TO/tabulon
set -uo pipefail
"$1" &
program=$!
trap 'kill "$program" 2>/dev/null' EXIT
xdotool search --sync --onlyvisible --name "Tabulon" >/dev/null
press() { kill -0 "$program" 2>/dev/null && xdotool key --delay 120 "$@"; }
while kill -0 "$program" 2>/dev/null; do
    press alt+a alt+e || break
    for _ in $(seq 10); do
        press 1 2 3 4 alt+n || break 2
    done
    press Escape || break
done
wait "$program"

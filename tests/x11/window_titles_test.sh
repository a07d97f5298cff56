#!/usr/bin/env bash
# The title bars as the window manager shows them: every window's caption exactly, with
# nothing appended, and Statistics and Options centred on the screen.
# Usage: window_titles_test.sh PATH/TO/tabulon
source "$(dirname "$0")/x11_session.sh"
require_tools
start_display

# A message box that brings no title of its own: the settings file can't be written at start.
folder=$(install_program read-only)
printf '[Interface]\r\nPlay Sounds=Yes\r\n' >"$folder/settings.ini"
chmod a-w "$folder/settings.ini"
start_program "$folder"
expect_title "$(wait_window Tabulon)" "Tabulon"

folder=$(install_program writable)
# Update notifications off: the update check then counts the run and ends without a request,
# so "Update Notifications" is enabled (and the More menu's order of keyboard stops settled)
# a second after it starts, long before the set below is over.
registry="$XDG_CONFIG_HOME/BRELLAX/Tabulon.conf"
mkdir -p "$(dirname "$registry")"
printf '[Settings]\nShowUpdate=0\n' >"$registry"
update_check_done() { grep -q '^HowMany=' "$registry"; }
start_program "$folder"
main=$(wait_window "BRELLAX - Tabulon")
expect_title "$main" "BRELLAX - Tabulon"
read -r _ _ cw ch <<<"$(client_geometry "$main")"

# The lifetime answer counts of the settings file, "right wrong"; each answer click writes them
# before its handler ends, so a change shows that the program has taken the click.
counts() {
    tr -d '\r' <"$folder/settings.ini" |
        awk -F= '/^Correct=/ {c = $2} /^Wrong=/ {w = $2} END {print c + 0, w + 0}'
}
counts_changed() { [ "$(counts)" != "$1" ]; }

# Places by the layout of the main window; the answer row's top follows the question label,
# about 64 pixels high in its 64-pixel font, and the points aim at the middle of each button.
answer_y=$((cw / 20 + 10 + 64 + ch / 6))
next_x=$(((cw - 16) / 4 * 3 + 16 + cw / 10))
next_y=$((cw / 20 + 10 + 64 + ch / 3 + cw / 20 + ch / 14))

click_at "$main" $((16 + cw / 6)) $((16 + ch / 12)) # Addition
click_at "$main" $((16 + cw / 6)) $((16 + ch / 12)) # Easy
# Try the answers in turn until one is right, then "Next >>>"; ten times.
closed=0
while [ "$closed" -lt 10 ]; do
    for n in 0 1 2 3; do
        before=$(counts)
        click_at "$main" $(((cw - 16) / 4 * n + 16 + cw / 10)) "$answer_y"
        wait_for "the program to judge an answer click" 20 counts_changed "$before"
        read -r right_before _ <<<"$before"
        read -r right_now _ <<<"$(counts)"
        if [ "$right_now" -gt "$right_before" ]; then
            click_at "$main" "$next_x" "$next_y"
            closed=$((closed + 1))
            break
        fi
        [ "$n" -lt 3 ] || fail "no answer button was judged right"
    done
done

statistics=$(wait_window Statistics)
expect_title "$statistics" "Statistics"
expect_centred "$statistics"
click_at "$statistics" 196 155 # OK
wait_for "the Statistics window to close" 20 window_gone Statistics

# "M&ore", then "Options...": the item that takes the keyboard after "Online Help" and, in a
# build with the update check, "Update Notifications" (enabled once the check has finished).
downs="Down Down"
if [ "${TABULON_UPDATE_CHECK:-1}" = 1 ]; then
    wait_for "the update check to count the run" 20 update_check_done
    downs="Down Down Down"
fi
click_at "$main" $((16 + cw / 10)) $((16 + ch / 5 * 3 + ch / 12))
xdotool key $downs Return
options=$(wait_window Options)
expect_title "$options" "Options"
expect_centred "$options"
click_at "$options" 267 206 # Cancel
wait_for "the Options dialog to close" 20 window_gone Options
echo "PASS"

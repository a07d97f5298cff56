#!/usr/bin/env bash
# The main window under a window manager: 800 x 430 with its frame, centred on the screen at
# start, and the size the user gives it afterwards stays.
# Usage: starting_size_test.sh PATH/TO/tabulon
source "$(dirname "$0")/x11_session.sh"
require_tools
start_display

start_program "$(install_program program)"
main=$(wait_window "BRELLAX - Tabulon")

outer_size() { outer_geometry "$1" | awk '{print $3 "x" $4}'; }
outer_size_is() { [ "$(outer_size "$1")" = "$2" ]; }
poll 20 outer_size_is "$main" 800x430 ||
    fail "the main window measures $(outer_size "$main") with its frame, expected 800x430"
expect_centred "$main"

client_size_is() { client_geometry "$1" | awk -v want="$2" '{exit ($3 "x" $4 != want)}'; }
position_of() { client_geometry "$1" | awk '{print $1, $2}'; }
moved_from() { [ "$(position_of "$1")" != "$2" ]; }
# Smaller than at start, larger than the smallest size at which every caption fits.
xdotool windowsize "$main" 760 360
wait_for "the main window to take the user's size" 20 client_size_is "$main" 760x360
# Whatever the program asks of the window manager when it sees the new size, it asks before it
# opens the More menu (Alt+O), and the window manager grants it before the move that follows.
# The menu has no title of its own and goes by the program's name.
xdotool windowactivate --sync "$main" key alt+o
wait_window tabulon >/dev/null
xdotool key Escape
wait_for "the More menu to close" 20 window_gone tabulon
before=$(position_of "$main")
xdotool windowmove "$main" 40 50
wait_for "the main window to move" 20 moved_from "$main" "$before"
client_size_is "$main" 760x360 ||
    fail "the program undid the user's size: the window measures" \
        "$(client_geometry "$main" | awk '{print $3 "x" $4}')"
echo "PASS"

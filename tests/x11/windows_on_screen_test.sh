#!/usr/bin/env bash
# At 200 % on a 1280 x 1024 screen under a window manager, every window of the program opens
# whole on the screen: its frame, and with it the title bar and its close button, which closes
# the window, where the window has one; the main window keeps its minimum size on the screen, and
# the window that asks who is practising, shown before it, bears the same icon.
# Usage: windows_on_screen_test.sh PATH/TO/tabulon
source "$(dirname "$0")/x11_session.sh"
require_tools
start_display
export QT_SCALE_FACTOR=2

# Whether the window's whole frame lies on the screen.
on_screen() {
    local outer x y w h
    outer=$(outer_geometry "$1") || return 1
    read -r x y w h <<<"$outer"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ]
}

expect_on_screen() {
    poll 20 on_screen "$1" ||
        fail "\"$(title_of "$1")\" is not whole on the screen: its frame is at" \
            "$(outer_geometry "$1" || echo "(not known)") (x y width height)"
}

# The close button stands at the right end of the title bar.
click_close_button() {
    local x y w h top
    read -r x y w h <<<"$(outer_geometry "$1")"
    top=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS | sed 's/.*= //' | awk -F', ' '{print $3}')
    xdotool mousemove $((x + w - top / 2 - 2)) $((y + top / 2)) click 1
}

start_program "$(install_program program)"
main=$(wait_window "BRELLAX - Tabulon")
expect_on_screen "$main"

# Each dialog of the More menu, with the keys that choose it there (Alt+O opens the menu).
for entry in "Options:Down Down Return" "Tabulon feedback:Down Down Down Return" \
    "About Tabulon:Down Down Down Down Return" "Progress:p"; do
    title=${entry%:*}
    xdotool windowactivate --sync "$main" key alt+o
    wait_window tabulon >/dev/null
    # shellcheck disable=SC2086 # the keys are words of their own
    xdotool key --delay 50 ${entry##*:}
    dialog=$(wait_window "$title")
    expect_title "$dialog" "$title"
    expect_on_screen "$dialog"
    click_close_button "$dialog"
    wait_for "the close button of \"$title\" to close it" 20 window_gone "$title"
done

# The learners' overview opens from the Learners window; Escape closes each in turn.
xdotool windowactivate --sync "$main" key alt+o
wait_window tabulon >/dev/null
xdotool key l
learners=$(wait_window "Learners")
expect_on_screen "$learners"
xdotool key alt+o
overview=$(wait_window "Learners' Overview")
expect_on_screen "$overview"
xdotool key Escape
wait_for "Escape to close the overview" 20 window_gone "Learners' Overview"
xdotool key Escape
wait_for "Escape to close the Learners window" 20 window_gone "Learners"

# A set played from the keyboard ends in the Statistics window, which has no close button.
xdotool windowactivate --sync "$main" key --delay 80 alt+a alt+e
for _ in $(seq 10); do
    xdotool key --delay 80 1 2 3 4 alt+n
done
statistics=$(wait_window "Statistics")
expect_on_screen "$statistics"
xdotool key Escape
wait_for "the Statistics window to close" 20 window_gone "Statistics"

# The main window's icon, which the program gives it once its first frame is up.
icon_shown() { xprop -id "$main" -notype _NET_WM_ICON | grep -q 'Icon ('; }
wait_for "the main window's icon" 20 icon_shown
program_icon=$(xprop -id "$main" -notype _NET_WM_ICON)

# The window manager keeps the main window no smaller than the program asks.
xdotool windowsize "$main" 200 200
read -r min_w min_h <<<"$(xprop -id "$main" WM_NORMAL_HINTS |
    sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\)/\1 \2/p')"
at_minimum() {
    client_geometry "$1" | awk -v w="$min_w" -v h="$min_h" '{exit !($3 == w && $4 == h)}'
}
wait_for "the main window to stop at its minimum size $min_w x $min_h" 20 at_minimum "$main"
expect_on_screen "$main"

click_close_button "$main"
wait_for "the main window's close button to end the program" 20 \
    bash -c "! kill -0 $PROGRAM_PID 2>/dev/null"

# With a second learner the program first asks who is practising: that window too is whole on
# the screen and bears the program's icon; Escape ends the program.
folder=$(install_program learners)
mkdir -p "$folder/learners/l0000000000000001"
printf 'Ada' >"$folder/learners/l0000000000000001/name"
start_program "$folder"
chooser=$(wait_window "Who is practising?")
expect_on_screen "$chooser"
icon_of() { xprop -id "$1" -notype _NET_WM_ICON; }
has_program_icon() { [ "$(icon_of "$1")" = "$program_icon" ]; }
wait_for "the program's icon on \"Who is practising?\"" 20 has_program_icon "$chooser"
xdotool windowactivate --sync "$chooser" key Escape
wait_for "Escape in \"Who is practising?\" to end the program" 20 \
    bash -c "! kill -0 $PROGRAM_PID 2>/dev/null"
echo "PASS"

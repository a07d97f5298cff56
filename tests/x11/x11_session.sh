# Shared steps of the checks that read what the X server shows: a private X server with a
# window manager, and the program run from a folder of its own, so that its settings file,
# written beside the executable, stays out of the build tree and the user's files stay apart.
# Sourced by the *_test.sh scripts; the program's path is their first argument.

set -euo pipefail

readonly SKIP=77
PROGRAM=$(realpath "$1")
WORK=$(mktemp -d)
PROGRAM_PID=
OPENBOX_PID=
XVFB_PID=

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

stop() {
    if [ -n "$1" ] && kill -0 "$1" 2>/dev/null; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}

cleanup() {
    stop "$PROGRAM_PID"
    stop "$OPENBOX_PID"
    stop "$XVFB_PID"
    rm -rf "$WORK"
}
trap cleanup EXIT

require_tools() {
    local missing=()
    command -v Xvfb >/dev/null || missing+=(xvfb)
    { command -v xprop && command -v xwininfo; } >/dev/null || missing+=(x11-utils)
    command -v xdotool >/dev/null || missing+=(xdotool)
    command -v openbox >/dev/null || missing+=(openbox)
    if [ ${#missing[@]} -gt 0 ]; then
        echo "SKIP: needs the Debian packages ${missing[*]} (scripts/install-deps.sh test installs them)"
        exit "$SKIP"
    fi
}

# What a screen reader's view of the program needs: a session bus, the accessibility bus and
# Python's D-Bus bindings for the probe.
require_accessibility_tools() {
    local missing=()
    command -v dbus-daemon >/dev/null || missing+=(dbus-daemon)
    [ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
    /usr/bin/python3 -c 'import dbus, gi.repository.GLib' 2>/dev/null || missing+=(python3-dbus python3-gi)
    if [ ${#missing[@]} -gt 0 ]; then
        echo "SKIP: needs the Debian packages ${missing[*]} (scripts/install-deps.sh test installs them)"
        exit "$SKIP"
    fi
}

# Runs the command until it succeeds, for at most `limit` seconds; returns whether it did.
poll() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

wait_for() {
    local what=$1
    shift
    poll "$@" || fail "timed out waiting for $what"
}

display_ready() { [ "$(wc -l <"$WORK/display" 2>/dev/null || echo 0)" -ge 1 ]; }
manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# An X server on a free display number, and openbox managing it.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" \
        2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    wait_for "the X server" 60 display_ready
    export DISPLAY=":$(head -n 1 "$WORK/display")"
    export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
    export XDG_RUNTIME_DIR="$WORK/runtime"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    openbox >"$WORK/openbox.log" 2>&1 &
    OPENBOX_PID=$!
    wait_for "the window manager" 60 manager_ready
}

# Copies the program with its sounds, audio module and translations into a new folder and prints
# the folder.
install_program() {
    local folder="$WORK/$1" from
    from=$(dirname "$PROGRAM")
    mkdir -p "$folder"
    cp "$PROGRAM" "$from"/*.wav "$folder/"
    find "$from" -maxdepth 1 -name '*.so' -exec cp {} "$folder/" \;
    [ ! -d "$from/translations" ] || cp -r "$from/translations" "$folder/"
    echo "$folder"
}

start_program() {
    stop "$PROGRAM_PID"
    QT_QPA_PLATFORM=xcb "$1/$(basename "$PROGRAM")" >>"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
}

title_of() {
    xprop -id "$1" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

# The id of a shown window of the program whose title contains the text.
find_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name . 2>/dev/null); do
        if [[ "$(title_of "$id")" == *"$1"* ]]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

window_shown() { find_window "$1" >/dev/null; }
window_gone() { ! find_window "$1" >/dev/null; }

# Waits for a window whose title contains the text and prints its id.
wait_window() {
    poll 30 window_shown "$1" ||
        fail "no window titled \"$1\" appeared; program log: $(tail -n 5 "$WORK/program.log")"
    find_window "$1"
}

expect_title() {
    local shown
    shown=$(title_of "$1")
    [ "$shown" = "$2" ] || fail "the title bar reads \"$shown\", expected \"$2\""
}

# "x y width height" of the window's client area.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

# "x y width height" of the window with the frame the window manager put around it.
outer_geometry() {
    local extents x y w h left right top bottom
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS = //p')
    [ -n "$extents" ] || return 1
    read -r left right top bottom <<<"${extents//,/ }"
    read -r x y w h <<<"$(client_geometry "$1")"
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# "x y width height" of the screen less the window manager's reserved edges.
work_area() {
    xprop -root -notype _NET_WORKAREA | sed -n 's/^_NET_WORKAREA = //p' | tr -d ',' |
        awk '{print $1, $2, $3, $4}'
}

# Whether the window's frame sits at the centre of the work area (to a pixel).
centred() {
    local outer x y w h ax ay aw ah
    outer=$(outer_geometry "$1") || return 1
    read -r x y w h <<<"$outer"
    read -r ax ay aw ah <<<"$(work_area)"
    local dx=$((2 * x + w - 2 * ax - aw)) dy=$((2 * y + h - 2 * ay - ah))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}

expect_centred() {
    poll 20 centred "$1" ||
        fail "\"$(title_of "$1")\" is not centred on the screen: its frame is at" \
            "$(outer_geometry "$1" || echo "(not known)") (x y width height)," \
            "the work area at $(work_area)"
}

# Clicks at a point of the window's client area.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

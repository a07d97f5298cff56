#!/usr/bin/env bash
# The program as a user meets it. It is installed from the build into a folder of its own, in
# the package's layout, and started through its launcher's target under a private X server, by
# an ordinary user with a fresh home who may not write to the program folder. Real key presses
# drive it; the title bars, with every window's caption exactly and Statistics and Options
# centred, and the accessibility bus (what a screen reader reads) show what it does. Last, a
# screen reader alone plays a set and opens and closes the windows.
# The update check and the feedback reach the maker's real service, running on loopback under the
# build's host name with a certificate of the test's own: as root the test moves into a network
# of its own, loopback only, and lays its own hosts file and certificate bundle over the system's,
# for itself alone.
# Usage: installed_program_test.sh PATH/TO/BUILD/tabulon CMAKE [WEB_HOST SERVICE SERVICE_ADMIN]
if [ "$(id -u)" -eq 0 ] && [ -z "${TABULON_E2E_OWN_NETWORK:-}" ] && [ -n "${5:-}" ] &&
    unshare --mount --net true 2>/dev/null; then
    TABULON_E2E_OWN_NETWORK=1 exec unshare --mount --net bash "$0" "$@"
fi
source "$(dirname "$0")/../x11/x11_session.sh"
source "$(dirname "$0")/../support/test_certificates.sh"
CMAKE=$2
WEB_HOST=${3:-}
SERVICE=${4:-}
SERVICE_ADMIN=${5:-}
BUILD=$(dirname "$PROGRAM")
require_tools
require_accessibility_tools

# --- The installed tree ---------------------------------------------------------------------
ROOT="$WORK/root"
DESTDIR="$ROOT" "$CMAKE" --install "$BUILD" --prefix /usr >"$WORK/install.log" ||
    fail "cmake --install failed: $(tail -n 5 "$WORK/install.log")"
[ -L "$ROOT/usr/bin/tabulon" ] || fail "no tabulon link in usr/bin"
link=$(readlink "$ROOT/usr/bin/tabulon")
case "$link" in
/*) installed="$ROOT$link" ;;
*) installed="$ROOT/usr/bin/$link" ;;
esac
[ -x "$installed" ] || fail "usr/bin/tabulon points at $link, which is not the installed program"
FOLDER=$(dirname "$installed")
# Whatever the build puts beside the program, the program reads from beside itself.
for file in "$BUILD"/*.wav "$BUILD"/lib*.so "$BUILD"/tabulon-post "$BUILD"/tabulon-verify \
    "$BUILD"/license.txt; do
    [ ! -e "$file" ] || [ -f "$FOLDER/$(basename "$file")" ] ||
        fail "$(basename "$file") lies beside the built program but not in the installed folder"
done
for file in "$BUILD"/translations/*.qm; do
    [ ! -e "$file" ] || [ -f "$FOLDER/translations/$(basename "$file")" ] ||
        fail "translations/$(basename "$file") lies beside the built program but not in the installed folder"
done

# --- The maker's service --------------------------------------------------------------------
# It serves https on 127.0.0.1:443, where the build's host name leads here, and publishes the
# running version, so that the check accepts its answer and shows no notice.
SERVICE_PID=
SERVICE_CONFIG="$WORK/service/service.conf"
with_service=false
if [ -n "${TABULON_E2E_OWN_NETWORK:-}" ] && [[ "$WEB_HOST" =~ ^[A-Za-z0-9.-]+$ ]]; then
    with_service=true
    mkdir -p "$WORK/service"
    ip link set lo up
    make_test_certificates "$WORK/service" "$WEB_HOST"
    printf '127.0.0.1 localhost\n127.0.0.1 %s\n' "$WEB_HOST" >"$WORK/service/hosts"
    chmod 644 "$WORK/service/hosts" "$WORK/service/ca.pem"
    mount --bind "$WORK/service/hosts" /etc/hosts
    mount --bind "$WORK/service/ca.pem" /etc/ssl/certs/ca-certificates.crt
    cat >"$SERVICE_CONFIG" <<END
listen = 127.0.0.1
port = 443
store = sqlite:$WORK/service/tabulon.db
tls_certificate = $WORK/service/server.pem
tls_key = $WORK/service/server.key
check_flush_ms = 50
END
    "$SERVICE_ADMIN" --config "$SERVICE_CONFIG" set-release --version 3.3 \
        --url "https://$WEB_HOST/download/" >/dev/null || fail "the release could not be published"
    "$SERVICE" --config "$SERVICE_CONFIG" >"$WORK/service/address" 2>"$WORK/service/log" &
    SERVICE_PID=$!
    service_listening() { [ -s "$WORK/service/address" ]; }
    wait_for "the service to listen" 20 service_listening
    [ "$(head -n 1 "$WORK/service/address")" = "127.0.0.1:443" ] ||
        fail "the service listens on $(cat "$WORK/service/address"), not 127.0.0.1:443"
else
    echo "SKIP: the maker's service is checked only as root, in a network of the test's own," \
        "for a build whose web host is a name without a port"
fi
admin() { "$SERVICE_ADMIN" --config "$SERVICE_CONFIG" "$@"; }

# --- The user and the desktop session -------------------------------------------------------
start_display
SETTINGS="$XDG_CONFIG_HOME/BRELLAX/Tabulon/settings.ini"
# The probe runs from the work folder, and Python keeps no compiled copy anywhere.
export PYTHONDONTWRITEBYTECODE=1
PROBE="$WORK/a11y_probe.py"
cp "$(dirname "$0")/a11y_probe.py" "$PROBE"
chmod 755 "$PROBE"
# The program folder of an installed copy belongs to root; its user can't write there.
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    chmod 711 "$WORK"
    chown -R nobody:nogroup "$HOME" "$XDG_RUNTIME_DIR"
else
    as_user=()
    chmod -R a-w "$FOLDER"
fi

BUS_PID=
stop_bus() {
    stop "$BUS_PID"
    stop "$SERVICE_PID"
    [ "$(id -u)" -eq 0 ] || chmod -R u+w "$FOLDER"
    cleanup
}
trap stop_bus EXIT
# A session bus of the user's own, which carries the accessibility bus.
"${as_user[@]}" dbus-daemon --session --nofork --print-address=3 3>"$WORK/bus" \
    >"$WORK/bus.log" 2>&1 &
BUS_PID=$!
bus_ready() { [ -s "$WORK/bus" ]; }
wait_for "the session bus" 20 bus_ready
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/bus")

probe() { "${as_user[@]}" "$PROBE" "$PROGRAM_PID" "$@"; }

# What a screen reader does as it starts: it tells the accessibility bus that it reads, which
# turns the bus's accessibility on as well. The program joins that bus only then, and only if it
# was told when it started.
a11y_status() {
    "${as_user[@]}" dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:"$1" \
        "variant:boolean:$2" >/dev/null || fail "the accessibility bus did not take $1=$2"
}
a11y_status ScreenReaderEnabled true

QT_QPA_PLATFORM=xcb "${as_user[@]}" "$installed" >>"$WORK/program.log" 2>&1 &
PROGRAM_PID=$!

# --- First start ----------------------------------------------------------------------------
main=$(wait_window "BRELLAX - Tabulon")
expect_title "$main" "BRELLAX - Tabulon"
[ -f "$SETTINGS" ] || fail "no settings file in the user's folder ($SETTINGS)"
[ ! -e "$FOLDER/settings.ini" ] || fail "the settings file went into the program folder"
cmp -s "$SETTINGS" <(printf '\xEF\xBB\xBF[Interface]\r\nPlay Sounds=Yes\r\n\r\n') ||
    fail "the first settings file reads: $(od -An -c "$SETTINGS" | tr -s ' ')"

# --- Practice by keyboard -------------------------------------------------------------------
# The lifetime answer counts of the settings file, "right wrong"; each answer writes them.
counts() {
    tr -d '\r' <"$SETTINGS" |
        awk -F= '/^Correct=/ {c = $2} /^Wrong=/ {w = $2} END {print c + 0, w + 0}'
}
counts_changed() { [ "$(counts)" != "$1" ]; }
focus_left() {
    local now
    now=$(probe focused) || fail "the focused control could not be read"
    [ "$now" != "$1" ]
}
shows() { probe state "$1" >/dev/null; }
next_disabled() { [[ " $(probe state Next) " != *" enabled "* ]]; }

# The pointer stays off the windows, so that no tool-tip comes up among them.
xdotool mousemove 0 0
xdotool windowactivate --sync "$main" key alt+a
wait_for "the levels after Alt+A" 20 shows Easy
# The first sound of the operation loads the audio module, from beside the program.
module_loaded() { grep -q "$FOLDER/libtabulon_sound_canberra.so" "/proc/$PROGRAM_PID/maps"; }
wait_for "the audio module to load from the program folder" 20 module_loaded
xdotool key alt+e
wait_for "the answers after Alt+E" 20 shows "Answer 1"

# Tab to the first answer; then Space on each answer in turn until one is right, and Alt+N.
for question in $(seq 10); do
    for _ in $(seq 16); do
        now=$(probe focused)
        [ "$now" != "Answer 1" ] || break
        xdotool key Tab
        wait_for "Tab to move the focus" 20 focus_left "$now"
    done
    [ "$(probe focused)" = "Answer 1" ] || fail "Tab never reached the first answer"
    for n in 1 2 3 4; do
        before=$(counts)
        xdotool key space
        wait_for "the program to judge answer $n" 20 counts_changed "$before"
        read -r right_before _ <<<"$before"
        read -r right_now _ <<<"$(counts)"
        [ "$right_now" -le "$right_before" ] || break
        [ "$n" -lt 4 ] || fail "no answer of question $question was judged right"
        xdotool key Tab
        wait_for "Tab to the next answer" 20 focus_left "Answer $n"
    done
    xdotool key alt+n
    [ "$question" -eq 10 ] || wait_for "the next question after Alt+N" 20 next_disabled
done

# --- The windows' title bars ----------------------------------------------------------------
statistics=$(wait_window Statistics)
expect_title "$statistics" "Statistics"
expect_centred "$statistics"
xdotool windowactivate --sync "$statistics" key Return # OK
wait_for "the Statistics window to close" 20 window_gone Statistics
# The set's clicks are data: they went to the data folder's default, not beside the settings.
history_written() { [ -s "$HOME/.local/share/BRELLAX/Tabulon/history.sqlite" ]; }
wait_for "the practice history in ~/.local/share/BRELLAX/Tabulon/" 20 history_written
[ ! -e "$(dirname "$SETTINGS")/history.sqlite" ] || fail "the practice history went beside the settings"

shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
gone() { ! shown "$1"; }

# A shown window of the program other than the main window and the menu, by its id.
other_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name . 2>/dev/null); do
        [ "$id" = "$main" ] || [ "$id" = "$1" ] || {
            echo "$id"
            return 0
        }
    done
    return 1
}
other_window_shown() { other_window "$1" >/dev/null; }

# Opens the More menu with Alt+O and moves its highlight to the item; returns 2 (with the menu
# closed again) when the item is disabled in this build.
open_menu_item() {
    xdotool windowactivate --sync "$main" key alt+o
    menu=$(wait_window tabulon) || fail "the More menu did not open after Alt+O"
    local status=0
    probe menu-select "$1" || status=$?
    case "$status" in
    0) xdotool key Return ;;
    2) xdotool key Escape ;;
    *) fail "the menu item \"$1\" could not be reached" ;;
    esac
    wait_for "the menu to close" 20 gone "$menu"
    return "$status"
}

# Opens the window behind a menu item, checks its title bar (and, given "centred", its place)
# and closes it as a user does.
check_title_of_menu_item() {
    local item=$1 caption=$2 place=${3:-} window
    if ! open_menu_item "$item"; then
        echo "SKIP: \"$item\" is disabled in this build, so the title \"$caption\" is not checked"
        return 0
    fi
    wait_for "a window after \"$item\"" 20 other_window_shown "$menu"
    window=$(other_window "$menu")
    expect_title "$window" "$caption"
    [ "$place" != centred ] || expect_centred "$window"
    local kind
    kind=$(probe window "$caption") || fail "the window \"$caption\" could not be read"
    [ "$kind" = window ] || fail "\"$item\" brought a $kind"
    xdotool windowactivate --sync "$window" key alt+F4
    wait_for "\"$caption\" to close" 20 gone "$window"
}

check_title_of_menu_item "Options..." "Options" centred
check_title_of_menu_item "Send Feedback..." "Tabulon feedback"
check_title_of_menu_item "About..." "About Tabulon"

# --- Options, Feedback and About by keyboard ------------------------------------------------
# Each window opens from the menu, is worked with Tab, arrows and typing, and closes with Return
# or Escape; the accessibility bus tells where the focus is.
focus_is() { [ "$(probe focused)" = "$1" ]; }
focus_begins() { [[ "$(probe focused)" == "$1"* ]]; }
# Opens the window behind a menu item and prints its id.
open_by_keyboard() {
    open_menu_item "$1" || fail "\"$1\" is disabled"
    wait_for "\"$2\" after \"$1\"" 20 window_shown "$2"
    find_window "$2"
}
tab_to() {
    xdotool key "$1"
    wait_for "$1 to reach \"$2\"" 20 focus_is "$2"
}
play_sounds() { tr -d '\r' <"$SETTINGS" | sed -n 's/^Play Sounds=//p'; }

options=$(open_by_keyboard "Options..." "Options")
wait_for "the focus on \"Yes\"" 20 focus_is "Play sounds: Yes"
tab_to Tab "Wind sound file"
tab_to Tab "Open Wind sound"
tab_to shift+Tab "Wind sound file"
tab_to shift+Tab "Play sounds: Yes"
tab_to Right "Play sounds: No"
xdotool key Return
wait_for "Options to close on Return" 20 window_gone Options
[ "$(play_sounds)" = No ] || fail "OK by Return wrote \"Play Sounds=$(play_sounds)\""
options=$(open_by_keyboard "Options..." "Options")
xdotool key Escape
wait_for "Options to close on Escape" 20 window_gone Options
[ "$(play_sounds)" = No ] || fail "Escape in Options wrote the settings file"

feedback=$(open_by_keyboard "Send Feedback..." "Tabulon feedback")
wait_for "the focus in the text box" 20 focus_is "Feedback"
xdotool type "Fine"
tab_to Tab "E-mail"
tab_to Tab "Send"
tab_to shift+Tab "E-mail"
tab_to shift+Tab "Feedback"
tab_to shift+Tab "I dislike it!"
xdotool key Escape
wait_for "Feedback to close on Escape" 20 window_gone "Tabulon feedback"

about=$(open_by_keyboard "About..." "About Tabulon")
wait_for "the focus on OK" 20 focus_is "OK"
tab_to Tab "Info"
xdotool key space
info=$(wait_window tabulon) || fail "the Info menu did not drop down on Space"
xdotool key Escape
wait_for "the Info menu to close" 20 gone "$info"
xdotool key Tab
wait_for "Tab to reach the web site's link" 20 focus_begins "Web site "
xdotool key Escape
wait_for "About to close on Escape" 20 window_gone "About Tabulon"

# --- The update check's post ----------------------------------------------------------------
# The check counts its request in the user's store just before it posts. The post runs in the
# helper beside the program: the program itself never maps an HTTP or TLS library.
STORE="$XDG_CONFIG_HOME/BRELLAX/Tabulon.conf"
check_posted() { grep -q '^LastUpdateCheckCount=' "$STORE" 2>/dev/null; }
wait_for "the update check to post" 20 check_posted
! grep -E 'libcurl|libssl|libcrypto|libgnutls' "/proc/$PROGRAM_PID/maps" ||
    fail "the program maps an HTTP or TLS library"
if $with_service; then
    # Only an accepted answer writes the version it announces; the service records the check.
    answer_accepted() { grep -q '^CurrentVersion=3.3' "$STORE"; }
    wait_for "the check to accept the service's answer" 20 answer_accepted
    check_recorded() { admin count | grep -q '^update checks [1-9]'; }
    wait_for "the service to record the check" 20 check_recorded
fi

# --- Feedback to the maker's service --------------------------------------------------------
# Typed into the Feedback dialog and sent by keyboard; the maker reads it with the admin command.
if $with_service; then
    open_menu_item "Send Feedback..." || fail "\"Send Feedback...\" is disabled"
    feedback=$(wait_window "Tabulon feedback")
    memo_focused() { [ "$(probe focused)" = Feedback ]; }
    wait_for "the focus in the message box" 20 memo_focused
    # ASCII only: xdotool maps a spare key for any other character, and a press can beat the map.
    # The characters that form encoding must keep intact are here; the service's tests take UTF-8.
    xdotool type --delay 5 "Sums at speed: 100% right & a+b=c"
    xdotool key Tab
    wait_for "Tab to the e-mail box" 20 focus_left Feedback
    xdotool type --delay 5 "learner@example.org"
    xdotool key Tab
    wait_for "Tab to Send" 20 focus_left E-mail
    xdotool key Return
    success=$(wait_window Success)
    xdotool windowactivate --sync "$success" key Return
    wait_for "the Feedback dialog to close after Success" 20 gone "$feedback"
    listed=$(admin export json)
    for expected in '"message": "Sums at speed: 100% right & a+b=c"' \
        '"email": "learner@example.org"' '"app_name": "BRELLAX - Tabulon"' '"version": "3.3"'; do
        [[ "$listed" == *"$expected"* ]] || fail "the admin command lists no $expected: $listed"
    done
fi

# --- Exit -----------------------------------------------------------------------------------
open_menu_item "Exit" || fail "\"Exit\" is disabled"
# Ended, though not yet reaped: a zombie.
ended() {
    local stat
    stat=$(cat "/proc/$PROGRAM_PID/stat" 2>/dev/null) || return 0
    [[ "${stat##*) }" == Z* ]]
}
wait_for "the program to end after Exit" 20 ended
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=
[ "$status" -eq 0 ] || fail "the program ended with exit code $status after Exit"

# --- A settings file that can't be written --------------------------------------------------
# The message box at start brings no title of its own: its title bar shows the program's name.
chmod a-w "$SETTINGS"
QT_QPA_PLATFORM=xcb "${as_user[@]}" "$installed" >>"$WORK/program.log" 2>&1 &
PROGRAM_PID=$!
expect_title "$(wait_window Tabulon)" "Tabulon"

# --- A screen reader alone ------------------------------------------------------------------
# The message box above, then a whole set, Options, Feedback and About by accessible names and
# actions only: no pointer, no place on the screen. What the program announces is checked as it
# comes.
faults=$(probe audit Tabulon) || fail "the message box reads badly: $faults"
stop "$PROGRAM_PID"
chmod u+w "$SETTINGS"
QT_QPA_PLATFORM=xcb "${as_user[@]}" "$installed" >>"$WORK/program.log" 2>&1 &
PROGRAM_PID=$!
wait_window "BRELLAX - Tabulon" >/dev/null
faults=$(probe audit "BRELLAX - Tabulon") || fail "the main window reads badly: $faults"
heard=$(probe play-set) || fail "the set by screen reader: $heard"
[ "$(grep -c '= ?$' <<<"$heard")" -eq 10 ] || fail "ten questions were not announced: $heard"

# Opens the window behind a menu item, checks that every control reads well, and closes it.
read_window() {
    local item=$1 caption=$2 button=$3 out
    out=$(probe open "$item" "$caption") || fail "\"$item\" by screen reader: $out"
    out=$(probe audit "$caption") || fail "\"$caption\" reads badly: $out"
    if [ -n "$button" ]; then
        out=$(probe press "$caption" "$button") || fail "\"$button\" of \"$caption\": $out"
    else
        # No button of its own closes it: Escape does, as a screen reader's user closes it.
        xdotool key Escape
        wait_for "\"$caption\" to close after Escape" 20 window_gone "$caption"
    fi
}
read_window "Options..." Options Cancel
read_window "Send Feedback..." "Tabulon feedback" ""
read_window "About..." "About Tabulon" OK
out=$(probe open Exit "") || fail "\"Exit\" by screen reader: $out"
wait_for "the program to end after Exit by screen reader" 20 ended
wait "$PROGRAM_PID" || fail "the program ended with an error after Exit by screen reader"
PROGRAM_PID=

# With no screen reader and accessibility off, the program keeps off the accessibility bus: by
# the time its window shows, it has asked whether anyone reads, and no one does.
a11y_status ScreenReaderEnabled false
a11y_status IsEnabled false
QT_QPA_PLATFORM=xcb "${as_user[@]}" "$installed" >>"$WORK/program.log" 2>&1 &
PROGRAM_PID=$!
wait_window "BRELLAX - Tabulon" >/dev/null
! probe registered || fail "the program joined the accessibility bus with no screen reader"
echo "PASS"

#!/usr/bin/env bash
# The program started under each language it speaks shows its main window in that language, as a
# screen reader reads it, with the language's translation mapped and the settings file as on any
# first start. Under English, "C", "POSIX" or no locale at all it shows its own English words and
# maps no translation at all.
# Usage: languages_test.sh PATH/TO/BUILD/tabulon
source "$(dirname "$0")/../x11/x11_session.sh"
require_tools
require_accessibility_tools
[ -d "$(dirname "$PROGRAM")/translations" ] || fail "no translations beside $PROGRAM"

start_display
export PYTHONDONTWRITEBYTECODE=1
PROBE="$(dirname "$0")/a11y_probe.py"
BUS_PID=
stop_bus() {
    stop "$BUS_PID"
    cleanup
}
trap stop_bus EXIT
dbus-daemon --session --nofork --print-address=3 3>"$WORK/bus" >"$WORK/bus.log" 2>&1 &
BUS_PID=$!
bus_ready() { [ -s "$WORK/bus" ]; }
wait_for "the session bus" 20 bus_ready
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/bus")
# As a screen reader does when it starts: the program joins the accessibility bus.
dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
    variant:boolean:true >/dev/null || fail "the accessibility bus did not turn on"

# What a first start writes, in every language.
first_settings=$'\xEF\xBB\xBF[Interface]\r\nPlay Sounds=Yes\r\n\r\n'
run=0
# expect LANGUAGE-CODE NAME-OF-BUTTON2 NAME-OF-MORE VARIABLE=VALUE...
expect() {
    local code=$1 subtraction=$2 more=$3
    shift 3
    run=$((run + 1))
    local folder
    folder=$(install_program "run$run")
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" QT_QPA_PLATFORM=xcb \
        "$folder/$(basename "$PROGRAM")" >>"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    wait_window "BRELLAX - Tabulon" >/dev/null
    for name in "$subtraction" "$more"; do
        /usr/bin/python3 "$PROBE" "$PROGRAM_PID" state "$name" >/dev/null ||
            fail "under $* the main window shows no control named \"$name\""
    done
    local mapped
    mapped=$(grep -o -E '(tabulon|qtbase)_[a-z]+\.qm' "/proc/$PROGRAM_PID/maps" | sort -u |
        tr '\n' ' ' || true)
    if [ "$code" = en ]; then
        [ -z "$mapped" ] || fail "under $* the program mapped translations: $mapped"
    else
        [[ "$mapped" == *"tabulon_$code.qm"* ]] ||
            fail "under $* the program mapped \"$mapped\", not tabulon_$code.qm"
    fi
    stop "$PROGRAM_PID"
    cmp -s "$folder/settings.ini" <(printf '%s' "$first_settings") ||
        fail "under $* the settings file reads: $(od -An -c "$folder/settings.ini" | tr -s ' ')"
    echo "ok: $* -> $code"
}

expect en "Subtraction" "More"
expect en "Subtraction" "More" LANG=C
expect en "Subtraction" "More" LC_ALL=POSIX LANGUAGE=de
expect en "Subtraction" "More" LANG=en_US.UTF-8
expect de "Minus" "Mehr" LANG=de_DE.UTF-8
expect fr "Soustraction" "Plus" LC_MESSAGES=fr_FR.UTF-8 LANG=de_DE.UTF-8
expect es "Resta" "Más" LC_ALL=es_ES.UTF-8
expect tr "Çıkarma" "Diğer" LANG=tr_TR.UTF-8
expect nl "Minsommen" "Meer" LANG=nl_NL.UTF-8
expect pl "Odejmowanie" "Więcej" LANG=de_DE.UTF-8 LANGUAGE=sv:pl
echo "PASS"

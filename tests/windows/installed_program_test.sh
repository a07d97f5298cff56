#!/usr/bin/env bash
# The installed Windows program as a learner meets it, under Wine (WINEPREFIX set by the caller)
# on an X server of its own with a window manager: the installer puts it into Program Files, and
# real key presses play a set. What is checked is what Windows would show: the main window's
# caption on its frame's title bar, the Statistics window, the first settings file byte for byte,
# the update check's values in the user's registry after it asked the maker's real service, and
# the version resource as the installed executable carries it, read without Windows.
# The service runs on loopback under the build's host name, HTTPS only, with a certificate of the
# test's own: an answer is accepted only if WinHTTP's secure attempt trusted it, as Wine's crypt32
# takes its roots from the system's certificate bundle. As root the test moves into a network of
# its own, loopback only, and lays its own hosts file and bundle over the system's, for itself
# alone.
# A build with the maker's key (TABULON_UPDATE_KEY) takes only signed answers: SIGNING_KEY is then
# the private key the service signs them with, and the signature helper must be installed.
# Usage: installed_program_test.sh SETUP SERVICE SERVICE_ADMIN WEB_HOST [SCREENSHOT [SIGNING_KEY]]
if [ "$(id -u)" -eq 0 ] && [ -z "${TABULON_E2E_OWN_NETWORK:-}" ] &&
    unshare --mount --net true 2>/dev/null; then
    # The prefix's server may serve windows on another display, outside this network.
    wineserver -k 2>/dev/null || true
    TABULON_E2E_OWN_NETWORK=1 exec unshare --mount --net bash "$0" "$@"
fi
source "$(dirname "$0")/../x11/x11_session.sh"
source "$(dirname "$0")/../support/test_certificates.sh"
SETUP=$PROGRAM
SERVICE=$2
SERVICE_ADMIN=$3
WEB_HOST=$4
SCREENSHOT=${5:-}
SIGNING_KEY=${6:+$(realpath "$6")}
require_tools
command -v wrestool >/dev/null ||
    { echo "SKIP: needs the Debian package icoutils (scripts/install-deps.sh windows installs it)"; exit "$SKIP"; }
[ -n "${TABULON_E2E_OWN_NETWORK:-}" ] && [[ "$WEB_HOST" =~ ^[A-Za-z0-9.-]+$ ]] ||
    { echo "SKIP: runs only as root, in a network of its own, for a web host without a port"; exit "$SKIP"; }

DRIVE_C=$WINEPREFIX/drive_c
FOLDER="$DRIVE_C/Program Files/Tabulon"
SETTINGS="$FOLDER/settings.ini"
KEY='HKCU\Software\BRELLAX\Tabulon'
SERVICE_PID=
WINE_PID=
finish() {
    stop "$WINE_PID"
    wineserver -k 2>/dev/null || true
    stop "$SERVICE_PID"
    cleanup
}
trap finish EXIT

# --- The maker's service ----------------------------------------------------------------------
# It publishes the running version, so that the check accepts its answer and shows no notice.
command -v openssl >/dev/null ||
    { echo "SKIP: needs the Debian package openssl (scripts/install-deps.sh windows installs it)"; exit "$SKIP"; }
mkdir -p "$WORK/service"
ip link set lo up
printf '127.0.0.1 localhost\n127.0.0.1 %s\n' "$WEB_HOST" >"$WORK/service/hosts"
chmod 644 "$WORK/service/hosts"
mount --bind "$WORK/service/hosts" /etc/hosts
SERVICE_CONFIG="$WORK/service/service.conf"
make_test_certificates "$WORK/service" "$WEB_HOST"
chmod 644 "$WORK/service/ca.pem"
mount --bind "$WORK/service/ca.pem" /etc/ssl/certs/ca-certificates.crt
cat >"$SERVICE_CONFIG" <<END
listen = 127.0.0.1
port = 443
store = sqlite:$WORK/service/tabulon.db
tls_certificate = $WORK/service/server.pem
tls_key = $WORK/service/server.key
check_flush_ms = 50
END
[ -z "$SIGNING_KEY" ] || echo "signing_key = $SIGNING_KEY" >>"$SERVICE_CONFIG"
admin() { "$SERVICE_ADMIN" --config "$SERVICE_CONFIG" "$@"; }
DOWNLOAD="https://$WEB_HOST/download/"
admin set-release --version 3.3 --url "$DOWNLOAD" >/dev/null || fail "the release could not be published"
"$SERVICE" --config "$SERVICE_CONFIG" >"$WORK/service/address" 2>"$WORK/service/log" &
SERVICE_PID=$!
service_listening() { [ -s "$WORK/service/address" ]; }
wait_for "the service to listen" 20 service_listening

# --- The installed program ----------------------------------------------------------------------
start_display
# A learner's files and registry values of an earlier run would hide the first start.
rm -rf "$FOLDER"
wine reg delete "$KEY" /f >/dev/null 2>&1 || true
wine "$SETUP" /S
wineserver -w
[ -f "$FOLDER/tabulon.exe" ] || fail "the installer put no tabulon.exe into Program Files"
[ -z "$SIGNING_KEY" ] || [ -f "$FOLDER/tabulon-verify.exe" ] ||
    fail "the installer put no signature helper beside the keyed program"

wine "C:\\Program Files\\Tabulon\\tabulon.exe" >>"$WORK/program.log" 2>&1 &
WINE_PID=$!
TODAY=$(date +%-m/%-d/%Y)

# The windows of a Wine program carry Wine's process ids, so they are found by caption alone.
caption_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
caption_shown() { [ -n "$(caption_window "$1")" ]; }
caption_gone() { ! caption_shown "$1"; }
wait_caption() {
    poll 60 caption_shown "$1" ||
        fail "no window captioned \"$1\" appeared; program log: $(tail -n 5 "$WORK/program.log")"
    caption_window "$1"
}
# The window manager draws the caption on a frame: the title bar has a height of its own.
framed() {
    local extents
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS = //p')
    read -r _ _ top _ <<<"${extents//,/ }"
    [ "${top:-0}" -gt 0 ]
}

main=$(wait_caption "BRELLAX - Tabulon")
expect_title "$main" "BRELLAX - Tabulon"
poll 20 framed "$main" || fail "the main window has no title bar of the window manager's"
[ -z "$SCREENSHOT" ] || import -window root "$SCREENSHOT"
first_written() { [ -s "$SETTINGS" ]; }
wait_for "the first settings file" 20 first_written
cmp -s "$SETTINGS" <(printf '\xEF\xBB\xBF[Interface]\r\nPlay Sounds=Yes\r\n\r\n') ||
    fail "the first settings file reads: $(od -An -c "$SETTINGS" | tr -s ' ')"

# --- A set played by keys -------------------------------------------------------------------------
# The lifetime answer counts of the settings file, "right wrong"; each answer writes them.
counts() {
    tr -d '\r' <"$SETTINGS" |
        awk -F= '/^Correct=/ {c = $2} /^Wrong=/ {w = $2} END {print c + 0, w + 0}'
}
counts_changed() { [ "$(counts)" != "$1" ]; }

# Addition, Easy; each new question puts the focus on its first answer. Space on each answer in
# turn until one is right, then Tab past the others and "<<< Menu" to "Next >>>" and Space. Under
# Wine a Space that follows Alt+N too closely can reach the window as Alt+Space, its system menu.
xdotool mousemove 0 0
xdotool windowactivate --sync "$main" key alt+a
# Wine takes a key only once the screen it is meant for is up: each screen's first cue writes
# its sound's path into the settings file.
cue_written() { grep -q "^$1=" "$SETTINGS"; }
wait_for "the levels after Alt+A" 20 cue_written Sound1
xdotool key alt+e
wait_for "the first question after Alt+E" 20 cue_written Sound6
for question in $(seq 10); do
    for n in 1 2 3 4; do
        before=$(counts)
        xdotool key space
        wait_for "the program to judge answer $n of question $question" 20 counts_changed "$before"
        read -r right_before _ <<<"$before"
        read -r right_now _ <<<"$(counts)"
        [ "$right_now" -le "$right_before" ] || break
        [ "$n" -lt 4 ] || fail "no answer of question $question was judged right"
        xdotool key Tab
    done
    for _ in $(seq $((6 - n))); do
        xdotool key Tab
    done
    xdotool key space
done
statistics=$(wait_caption Statistics)
expect_title "$statistics" "Statistics"
read -r right wrong <<<"$(counts)"
[ "$right" -eq 10 ] || fail "the set counted $right right answers, not 10 (and $wrong wrong)"
xdotool windowactivate --sync "$statistics" key Return
wait_for "the Statistics window to close" 20 caption_gone Statistics

# --- The update check's values in the user's registry -------------------------------------------
value() {
    wine reg query "$KEY\\Settings" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -nE "s/^ +$1 +([A-Z_]+) *(.*)\$/\\1 \\2/p"
}
answer_accepted() { [ "$(value CurrentVersion)" = "REG_SZ 3.3" ]; }
wait_for "the check to accept the service's answer" 30 answer_accepted
expect_value() {
    local shown
    shown=$(value "$1")
    [[ "$shown" =~ ^$2$ ]] || fail "registry value $1 reads \"$shown\", expected \"$2\""
}
expect_value HowMany "REG_SZ 1"
expect_value InstalledVersion "REG_SZ 3\\.3"
expect_value LastUpdateCheckCount "REG_SZ 1"
expect_value LastUpdateCheck "REG_SZ ($TODAY|$(date +%-m/%-d/%Y))"
# The address is kept scrambled: two upper-case hexadecimal digits a byte.
expect_value CurrentURL "REG_SZ [0-9A-F]{$((2 * ${#DOWNLOAD}))}"
check_recorded() { admin count | grep -q '^update checks 1$'; }
wait_for "the service to record one check" 20 check_recorded

xdotool windowactivate --sync "$main" key alt+F4
ended() { ! kill -0 "$WINE_PID" 2>/dev/null; }
wait_for "the program to end after Alt+F4" 30 ended
WINE_PID=

# --- The version resource of the installed executable ------------------------------------------
wrestool -x --raw -t 16 "$FOLDER/tabulon.exe" >"$WORK/version.res" ||
    fail "the installed tabulon.exe has no version resource"
python3 "$(dirname "$0")/version_resource.py" "$WORK/version.res" >"$WORK/version.txt" ||
    fail "the version resource could not be read"
diff -u - "$WORK/version.txt" <<'END' || fail "the version resource holds other values"
FILEVERSION 3.3.0.0
PRODUCTVERSION 3.3.0.0
040904E4 CompanyName=BRELLAX
040904E4 FileDescription=Mental arithmetic practice
040904E4 FileVersion=3.3.0.0
040904E4 InternalName=tabulon
040904E4 LegalCopyright=Copyright (C) 2026 BRELLAX
040904E4 OriginalFileName=tabulon.exe
040904E4 ProductName=Tabulon
040904E4 ProductVersion=3.3.0.0
040904E4 Comments=Practise addition, subtraction, multiplication and division.
Translation 0409 04e4
END

wine "$FOLDER/uninstall.exe" /S
wineserver -w
wine reg delete "$KEY" /f >/dev/null 2>&1 || true
echo "1 passed, 0 failed"

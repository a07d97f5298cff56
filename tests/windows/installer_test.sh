#!/usr/bin/env bash
# installer_test.sh SETUP: under Wine (WINEPREFIX and DISPLAY set by the caller), the installer
# puts the program into Program Files with a Start-menu entry; the installed program starts,
# shows its main window with its caption and writes its first settings file; the uninstaller
# removes what was installed and leaves the learner's settings file.
set -euo pipefail
setup=$1
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Tabulon"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tabulon.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\BRELLAX_Tabulon'

# A learner's file left by an earlier run would hide the first start.
rm -rf "$folder"
wine "$setup" /S
wineserver -w
[ -f "$folder/tabulon.exe" ] || fail "no tabulon.exe in Program Files"
[ -f "$folder/platforms/qwindows.dll" ] || fail "no platform plugin beside the program"
[ -f "$folder/uninstall.exe" ] || fail "no uninstaller"
[ -f "$menu" ] || fail "no Start-menu entry"
wine reg query "$key" /v DisplayVersion >/dev/null 2>&1 || fail "no uninstall entry in the registry"

# The installed program: its window and caption, and the first settings file it writes.
wine "C:\\Program Files\\Tabulon\\tabulon.exe" &
program=$!
window=
for _ in $(seq 1 300); do
    window=$(xdotool search --name '^BRELLAX - Tabulon$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "the main window did not appear with its caption"
for _ in $(seq 1 100); do
    [ -f "$folder/settings.ini" ] && break
    sleep 0.1
done
expected=$(printf '\xef\xbb\xbf[Interface]\r\nPlay Sounds=Yes\r\n\r\n' | od -An -tx1)
actual=$(od -An -tx1 "$folder/settings.ini" 2>/dev/null || true)
[ "$actual" = "$expected" ] || fail "the first settings file holds other bytes:$actual"
wine taskkill /F /IM tabulon.exe >/dev/null 2>&1 || true
wait "$program" || true
wineserver -w

wine "$folder/uninstall.exe" /S
wineserver -w
for file in tabulon.exe Qt6Core.dll platforms/qwindows.dll uninstall.exe; do
    [ ! -e "$folder/$file" ] || fail "the uninstaller left $file"
done
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entry"
if wine reg query "$key" >/dev/null 2>&1; then
    fail "the uninstaller left its registry entry"
fi
[ -f "$folder/settings.ini" ] || fail "the uninstaller removed the learner's settings file"

if [ "$failures" -eq 0 ]; then
    echo "1 passed, 0 failed"
else
    echo "0 passed, 1 failed"
    exit 1
fi

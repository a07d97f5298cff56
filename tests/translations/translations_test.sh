#!/usr/bin/env bash
# Every translation is whole: the .ts sources hold every text of the program and nothing more
# (lupdate over the sources changes none of them), and lrelease finds every message translated.
# Usage: translations_test.sh SOURCE_DIR LUPDATE LRELEASE
set -euo pipefail
source_dir=$1
lupdate=$2
lrelease=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$source_dir"/translations/tabulon_*.ts "$work/"
LUPDATE=$lupdate "$source_dir/scripts/update-translations.sh" "$work" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log"; exit 1; }
failed=0
if grep -v -E '^$' "$work/lupdate.log" | grep -q .; then
    echo "FAIL: lupdate warns:" && cat "$work/lupdate.log"
    failed=1
fi
for ts in "$source_dir"/translations/tabulon_*.ts; do
    name=$(basename "$ts")
    if ! cmp -s "$ts" "$work/$name"; then
        echo "FAIL: $name is not up to date with the sources (run scripts/update-translations.sh):"
        diff -u "$ts" "$work/$name" | head -n 40
        failed=1
    fi
    report=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1)
    if ! grep -q -E 'Generated [0-9]+ translation\(s\) \([0-9]+ finished and 0 unfinished\)' <<<"$report" ||
        grep -q -i 'untranslated' <<<"$report"; then
        echo "FAIL: $name is not complete:" && echo "$report"
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "PASS"
exit "$failed"

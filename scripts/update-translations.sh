#!/usr/bin/env bash
# Brings every tabulon_<code>.ts up to date with the texts of the program: those of tr(), of the
# windows' .ui files and those the logic marks with TABULON_TR or TABULON_TR_N (text/translatable.h).
# Usage: update-translations.sh [FOLDER]   the .ts files of FOLDER, translations/ by default
# lupdate comes from Debian's qt6-l10n-tools; LUPDATE names another.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(realpath "${1:-$root/translations}")
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"
# The program's own sources: tests, benchmarks, the service and the post helper show nothing.
mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' '*.ui' |
    grep -v -E '^(tests|bench|service|net|scripts)/')
for ts in "$folder"/tabulon_*.ts; do
    "$lupdate" -silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=TABULON_TR,QT_TRANSLATE_N_NOOP+=TABULON_TR_N \
        "${sources[@]}" -ts "$ts"
done

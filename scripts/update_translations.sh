#!/usr/bin/env bash
# Extracts every translatable text of the GUI into gui/translations/<Language>.ts
# (Qt's lupdate), places the plain lines of gui/translations/phrases.tsv into
# gui/translations/texts.tsv (scripts/place_phrases.py; its options, such as
# --from and --base, are passed on) and fills the .ts files from texts.tsv.
# Run it after changing a text in gui/; a text that has no row in texts.tsv
# is listed with its place and the script fails, so that no text is silently
# left in English.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}
grep -v '^#' gui/translations/languages.txt | while read -r name locale _; do
  [ -n "$name" ] || continue
  "$LUPDATE" -silent -no-obsolete -locations none -target-language "$locale" gui \
    -ts "gui/translations/$name.ts" </dev/null
done
status=0
python3 scripts/place_phrases.py "$@" || status=$?
python3 scripts/fill_translations.py || status=$?
exit $status

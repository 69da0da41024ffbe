#!/usr/bin/env bash
# Extracts every translatable text of the GUI into gui/translations/<Language>.ts
# (Qt's lupdate), then fills the translations from gui/translations/phrases.tsv.
# Run it after changing a text in gui/; a text missing from phrases.tsv is
# listed and the script fails, so that no text is silently left in English.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}
grep -v '^#' gui/translations/languages.txt | while read -r name locale; do
  [ -n "$name" ] || continue
  "$LUPDATE" -silent -no-obsolete -locations none -target-language "$locale" gui \
    -ts "gui/translations/$name.ts" </dev/null
done
python3 scripts/fill_translations.py "$@"

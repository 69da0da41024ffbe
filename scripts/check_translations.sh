#!/usr/bin/env bash
# Fails when the translation files in gui/translations/ are not current: a
# text of gui/ that has no row in texts.tsv, a .ts file that is not what
# texts.tsv gives, a row whose text is gone from gui/, a plain line of
# phrases.tsv not placed yet, or a translation that uses a word the
# language's terminology table (gui/translations/terms/) says to avoid. It
# runs lupdate into copies, so the tree is left as it is;
# scripts/update_translations.sh mends all but the last.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
for name in $(grep -v '^#' gui/translations/languages.txt | awk 'NF { print $1 }'); do
  if [ ! -s "gui/translations/$name.ts" ]; then
    echo "$name: gui/translations/$name.ts is missing" >&2
    status=1
    continue
  fi
  cp "gui/translations/$name.ts" "$tmp/$name.ts"
  "$LUPDATE" -silent -locations none gui -ts "$tmp/$name.ts" 2>/dev/null
  echo "$name: $(grep -c '<message' "$tmp/$name.ts" || true) messages"
done
python3 scripts/fill_translations.py --check --ts-folder "$tmp" || status=1
exit $status

#!/usr/bin/env bash
# Fails when the translation files in gui/translations/ are not current: a
# text of gui/ that has no finished translation in some language, or a
# translation whose text is gone from gui/. It runs lupdate into copies, so
# the tree is left as it is. scripts/update_translations.sh mends both.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
for name in $(grep -v '^#' gui/translations/languages.txt | awk 'NF { print $1 }'); do
  if [ ! -s "gui/translations/$name.ts" ] || [ ! -s "gui/translations/any/$name.ts" ]; then
    echo "$name: gui/translations/$name.ts or any/$name.ts is missing" >&2
    status=1
    continue
  fi
  cp "gui/translations/$name.ts" "$tmp/$name.ts"
  "$LUPDATE" -silent -locations none gui -ts "$tmp/$name.ts" 2>/dev/null
  messages=$(grep -c '<message' "$tmp/$name.ts" || true)
  # The messages that lupdate left unfinished or found gone, with their texts.
  stale=$(awk '/<source>/ { source = $0; sub(/^ *<source>/, "", source); sub(/<\/source>.*/, "", source) }
               /<translation type="(unfinished|vanished|obsolete)"/ {
                 kind = $0; sub(/.*type="/, "", kind); sub(/".*/, "", kind); print "  " kind ": " source }' \
          "$tmp/$name.ts")
  if [ -n "$stale" ]; then
    echo "$name: $(printf '%s\n' "$stale" | wc -l) of $messages messages need work (run scripts/update_translations.sh):" >&2
    printf '%s\n' "$stale" >&2
    status=1
  else
    echo "$name: $messages messages, all translated"
  fi
done
exit $status

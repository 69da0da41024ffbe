#!/usr/bin/env bash
# Settles gui/translations/ during a merge (run it while `git merge` waits)
# between a side that keeps the translations in texts.tsv and a side that
# still has them as the plain lines of phrases.tsv alone (a branch begun
# before texts.tsv came). The translations folder is taken from the texts.tsv
# side; the plain lines the other side added or changed since the two parted
# become the rows of their places (scripts/place_phrases.py --from/--base);
# the .ts files are extracted and filled again. Code conflicts are the
# merger's to settle first: lupdate reads the sources as they stand.
# When both sides have texts.tsv, phrases.tsv merges line by line
# (.gitattributes) and ./scripts/update_translations.sh places the lines.
set -euo pipefail
cd "$(dirname "$0")/.."
git rev-parse -q --verify MERGE_HEAD >/dev/null || { echo "merge_translations: no merge in progress" >&2; exit 2; }
has_texts() { git cat-file -e "$1:gui/translations/texts.tsv" 2>/dev/null; }
if has_texts HEAD && ! has_texts MERGE_HEAD; then
  new=HEAD old=MERGE_HEAD
elif has_texts MERGE_HEAD && ! has_texts HEAD; then
  new=MERGE_HEAD old=HEAD
else
  echo "merge_translations: one side (not both) must have gui/translations/texts.tsv;" \
       "otherwise run ./scripts/update_translations.sh" >&2
  exit 2
fi
base=$(git merge-base HEAD MERGE_HEAD)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
git show "$old:gui/translations/phrases.tsv" >"$tmp/theirs.tsv"
git show "$base:gui/translations/phrases.tsv" >"$tmp/base.tsv"
# The whole folder as the texts.tsv side has it; what the other side alone
# kept there (the catch-all tables under any/) goes.
git rm -rq --cached --ignore-unmatch gui/translations >/dev/null
rm -rf gui/translations
git checkout "$new" -- gui/translations
status=0
./scripts/update_translations.sh --from "$tmp/theirs.tsv" --base "$tmp/base.tsv" || status=$?
git add -A gui/translations
[ $status -eq 0 ] || echo "merge_translations: settle what is listed above, then run ./scripts/update_translations.sh" >&2
exit $status

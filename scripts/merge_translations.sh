#!/usr/bin/env bash
# Settles gui/translations/ in a merge (run it while `git merge --no-commit`
# waits, or right after a merge commit git made by itself) between a side that keeps the translations in texts.tsv and a side that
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
# The two sides: those of the merge in progress, else those of the merge
# commit at HEAD (a merge git completed by itself; amend it afterwards).
if git rev-parse -q --verify MERGE_HEAD >/dev/null; then
  one=HEAD two=MERGE_HEAD
elif git rev-parse -q --verify HEAD^2 >/dev/null; then
  one=HEAD^1 two=HEAD^2
else
  echo "merge_translations: neither a merge in progress nor a merge commit at HEAD" >&2
  exit 2
fi
has_texts() { git cat-file -e "$1:gui/translations/texts.tsv" 2>/dev/null; }
if has_texts "$one" && ! has_texts "$two"; then
  new=$one old=$two
elif has_texts "$two" && ! has_texts "$one"; then
  new=$two old=$one
else
  echo "merge_translations: one side (not both) must have gui/translations/texts.tsv;" \
       "otherwise run ./scripts/update_translations.sh" >&2
  exit 2
fi
base=$(git merge-base "$one" "$two")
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

#!/usr/bin/env python3
"""Places plain lines of gui/translations/phrases.tsv into texts.tsv.

A plain line is an English text with its translations and no place (English,
Simplified Chinese, Traditional Chinese, Russian, tab-separated). For every
place where the program asks for that text (each context and disambiguation
lupdate found in gui/translations/<Language>.ts; run lupdate first, as
scripts/update_translations.sh does) and texts.tsv has no row yet, the line
becomes that place's row. A place that already has a row keeps it; where the
line says otherwise, the place is listed, so that a person decides (or
--replace takes the line). A placed line leaves phrases.tsv; a line whose text
the program does not ask for stays, and scripts/check_translations.sh fails on
it until the code asks for the text or the line goes.

Bringing in the plain lines of a branch that still had the old table (every
text a plain line): give the branch's phrases.tsv with --from and the one it
started from with --base. Lines equal to a line of the base were placed long
ago and are skipped; a line the branch changed brings each changed language
to the rows that still hold the base's text, and lists the rows that were
changed here meanwhile. A line of the base also becomes the row of a place
that has none (a place the branch added for an old text; it takes the
translation the text has most often elsewhere in texts.tsv, else the line's;
listed, to be read there), and a new line that no place asks for is kept in our phrases.tsv,
where the check fails on it until a person decides. For example, after a
merge:

    git show $(git merge-base HEAD other):gui/translations/phrases.tsv > /tmp/base.tsv
    git show other:gui/translations/phrases.tsv > /tmp/theirs.tsv
    ./scripts/update_translations.sh --from /tmp/theirs.tsv --base /tmp/base.tsv

Options:
  --from FILE   read the plain lines from FILE (phrases.tsv stays as it is)
  --base FILE   the plain lines FILE's lines were made from (see above)
  --replace     a line also replaces the rows its text already has
Exit status 1 when a place was left listed for a person to decide.
"""
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import translation_tables as tt  # noqa: E402


def option(args, name):
    if name in args:
        return args[args.index(name) + 1]
    return None


def main():
    args = sys.argv[1:]
    source_file = option(args, "--from")
    base_file = option(args, "--base")
    replace = "--replace" in args

    texts = tt.Texts()
    places = {}
    for key, _ in tt.ts_messages(tt.ts_path(tt.LANGUAGE_NAMES[0])):
        places.setdefault(key[1], []).append(key)
    base = {}
    if base_file:
        for _, source, translations in tt.Phrases(base_file).entries():
            base[source] = translations

    counts = {}
    for key, row in texts.rows.items():
        counts.setdefault(key[1], collections.Counter())[tuple(row)] += 1
    reviewed = {source: list(c.most_common(1)[0][0]) for source, c in counts.items()}

    phrases = tt.Phrases(source_file) if source_file else tt.Phrases()
    placed, decide, unasked, to_read = [], [], [], []
    added = changed = 0
    for index, source, translations in phrases.entries():
        old = base.get(source)
        keys = places.get(source, [])
        if old == translations:
            # A line both sides had: its places have their rows, apart from the
            # places the other branch added for the same text. There the old
            # table gave this line's translation; the reviewed one of the same
            # text elsewhere (the most frequent) is taken first. Read it where
            # it stands.
            for key in keys:
                if key not in texts.rows:
                    texts.rows[key] = list(reviewed.get(source, translations))
                    added += 1
                    to_read.append(tt.describe(key))
            placed.append(index)
            continue
        if not keys:
            unasked.append((source, translations))
            continue
        for key in keys:
            row = texts.rows.get(key)
            if row is None:
                texts.rows[key] = list(translations)
                added += 1
                continue
            for column, language in enumerate(tt.LANGUAGE_NAMES):
                theirs = translations[column]
                if row[column] == theirs:
                    continue
                if replace or (old is not None and row[column] == old[column]):
                    row[column] = theirs
                    changed += 1
                elif old is None or old[column] != theirs:
                    decide.append("%s: %s: texts.tsv has \"%s\", the line \"%s\""
                                  % (language, tt.describe(key), tt.escape(row[column]), tt.escape(theirs)))
        placed.append(index)

    texts.write()
    if source_file:
        # A new line of the other branch whose text no place asks for waits in
        # our phrases.tsv, where the check fails on it until a person decides.
        ours = tt.Phrases()
        known = {source for _, source, _ in ours.entries()}
        for source, translations in unasked:
            if source not in known:
                ours.lines.append("\t".join(tt.escape(x) for x in [source] + list(translations)))
        ours.write()
    else:
        phrases.drop(placed)
        phrases.write()
    print("place_phrases: %d plain lines placed (%d rows added, %d translations changed)"
          % (len(placed), added, changed))
    for place in to_read:
        print("place_phrases: a new place of an old text took its usual translation (read it there): %s" % place)
    for source, _ in unasked:
        print("place_phrases: the program asks nowhere for \"%s\" (line kept in phrases.tsv)" % tt.escape(source),
              file=sys.stderr)
    if decide:
        print("place_phrases: rows that differ from a plain line (kept; decide, or run with --replace):",
              file=sys.stderr)
        for line in decide:
            print("  " + line, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

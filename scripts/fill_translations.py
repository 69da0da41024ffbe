#!/usr/bin/env python3
"""Fills the program's translation files from gui/translations/phrases.tsv.

phrases.tsv holds one text a line: the English source, then its Simplified
Chinese, Traditional Chinese and Russian forms, separated by tabs (escapes
\\n, \\t and \\\\). Every message of gui/translations/<Language>.ts whose
source is listed gets its translation and loses the "unfinished" mark.

It also writes gui/translations/any/<Language>.ts: every phrase once, in the
context "AnyContext". The build compiles it into the same .qm, and the
program's translator looks there when a text is asked for in a context that
lupdate cannot see (helpers that translate in their caller's context).

Options:
  --traditional   fill an empty Traditional Chinese column by converting the
                  Simplified one with opencc (s2twp), then review the result.
Exit status 1 when a message has no phrase (the missing sources are listed).
"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = os.path.join(ROOT, "gui", "translations")
PHRASES = os.path.join(FOLDER, "phrases.tsv")


def read_languages():
    """Language file name, column in phrases.tsv, locale written into the .ts,
    from languages.txt (the n-th language is column n of phrases.tsv)."""
    out = []
    with open(os.path.join(FOLDER, "languages.txt"), encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if words and not words[0].startswith("#"):
                out.append((words[0], len(out) + 1, words[1]))
    return out


LANGUAGES = read_languages()
FALLBACK_CONTEXT = "AnyContext"


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            n = text[i + 1]
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(n, "\\" + n))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def escape(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def read_lines():
    with open(PHRASES, encoding="utf-8") as f:
        return f.read().split("\n")


def phrase_fields(line):
    if not line or line.startswith("#"):
        return None
    fields = line.split("\t")
    if len(fields) not in (3, 4):
        sys.exit("phrases.tsv: bad line: %r" % line)
    return fields


def add_traditional():
    lines = read_lines()
    todo = [i for i, l in enumerate(lines) if (f := phrase_fields(l)) and len(f) == 3]
    if not todo:
        return
    simplified = "\n".join(phrase_fields(lines[i])[1] for i in todo) + "\n"
    converted = subprocess.run(["opencc", "-c", "s2twp"], input=simplified, capture_output=True,
                               text=True, check=True).stdout.split("\n")
    for i, trad in zip(todo, converted):
        f = phrase_fields(lines[i])
        lines[i] = "\t".join([f[0], f[1], trad, f[2]])
    with open(PHRASES, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def load_phrases():
    phrases = {}
    for line in read_lines():
        f = phrase_fields(line)
        if f is None:
            continue
        if len(f) != 4:
            sys.exit("phrases.tsv: no Traditional Chinese yet (run with --traditional): %r" % line)
        source = unescape(f[0])
        if source in phrases:
            sys.exit("phrases.tsv: listed twice: %r" % f[0])
        phrases[source] = [unescape(x) for x in f]
    return phrases


def write_ts(tree, path):
    ET.indent(tree, space="    ")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(tree.getroot(), encoding="unicode"))
        f.write("\n")


def fill(phrases):
    missing = set()
    for name, column, locale in LANGUAGES:
        path = os.path.join(FOLDER, name + ".ts")
        tree = ET.parse(path)
        tree.getroot().set("language", locale)
        # Texts the code already lists in the fallback context need no copy.
        listed = {m.findtext("source") or "" for c in tree.iter("context") if c.findtext("name") == FALLBACK_CONTEXT
                  for m in c.iter("message")}
        for message in tree.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            phrase = phrases.get(source)
            if phrase is None:
                missing.add(source)
                continue
            translation.text = phrase[column]
            translation.attrib.pop("type", None)
        write_ts(tree, path)

        fallback = ET.Element("TS", {"version": "2.1", "language": locale})
        context = ET.SubElement(fallback, "context")
        ET.SubElement(context, "name").text = FALLBACK_CONTEXT
        for source in sorted(set(phrases) - listed):
            message = ET.SubElement(context, "message")
            ET.SubElement(message, "source").text = source
            ET.SubElement(message, "translation").text = phrases[source][column]
        os.makedirs(os.path.join(FOLDER, "any"), exist_ok=True)
        write_ts(ET.ElementTree(fallback), os.path.join(FOLDER, "any", name + ".ts"))
    return missing


def main():
    if "--traditional" in sys.argv[1:]:
        add_traditional()
    missing = fill(load_phrases())
    if missing:
        print("Texts without a translation in phrases.tsv:", file=sys.stderr)
        for source in sorted(missing):
            print("  " + escape(source), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

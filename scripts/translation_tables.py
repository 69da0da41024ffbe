"""The translation tables of gui/translations/, read and written by the
translation scripts (fill_translations.py, place_phrases.py).

texts.tsv is the table the program's translations come from: one row for each
text as it stands in one place of the program, keyed by the context lupdate
gives it (the class that shows it, or the context a QT_TRANSLATE_NOOP names),
the English source and Qt's disambiguation (empty when the code gives none),
followed by the text in each language of languages.txt, in that order:

    context <TAB> source <TAB> disambiguation <TAB> SimpChinese <TAB> ...

phrases.tsv holds plain lines, one English text with its translations and no
place (the format every text had before the table was keyed by place):

    source <TAB> SimpChinese <TAB> TradChinese <TAB> Russian

place_phrases.py turns plain lines into rows of texts.tsv for every place where
the program asks for the text and texts.tsv has no row yet.

Both files escape a newline as \\n, a tab as \\t and a backslash as \\\\. A
message with a count (Qt's numerus) holds its plural forms separated by "|".
"""
import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = os.path.join(ROOT, "gui", "translations")
TEXTS = os.path.join(FOLDER, "texts.tsv")
PHRASES = os.path.join(FOLDER, "phrases.tsv")
TERMS = os.path.join(FOLDER, "terms")
# The context of the texts the program's translator falls back on when the
# context it was asked for has none (texts helpers translate in a context
# that only their caller knows at run time; see gui/app/ProgramTranslator.h).
FALLBACK_CONTEXT = "AnyContext"
NUMERUS_SEPARATOR = "|"


def read_languages():
    """(language file name, locale) of each shipped language, in the order of
    the translation columns of texts.tsv and phrases.tsv."""
    out = []
    with open(os.path.join(FOLDER, "languages.txt"), encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if words and not words[0].startswith("#"):
                out.append((words[0], words[1]))
    return out


LANGUAGES = read_languages()
LANGUAGE_NAMES = [name for name, _ in LANGUAGES]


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


def read_file_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return f.read().split("\n")


def header_of(lines):
    """The comment lines at the top of a table file."""
    out = []
    for line in lines:
        if not line.startswith("#"):
            break
        out.append(line)
    return out


class Texts:
    """texts.tsv: {(context, source, disambiguation): [translation per language]}"""

    def __init__(self, path=TEXTS):
        self.path = path
        lines = read_file_lines(path)
        self.header = header_of(lines)
        self.rows = {}
        width = 3 + len(LANGUAGES)
        for number, line in enumerate(lines, 1):
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != width:
                sys.exit("%s:%d: %d fields, %d expected (context, source, disambiguation, %s): %r"
                         % (os.path.basename(path), number, len(fields), width, ", ".join(LANGUAGE_NAMES), line))
            key = tuple(unescape(x) for x in fields[:3])
            if key in self.rows:
                sys.exit("%s:%d: listed twice: %r" % (os.path.basename(path), number, line))
            self.rows[key] = [unescape(x) for x in fields[3:]]

    def write(self):
        with open(self.path, "w", encoding="utf-8") as f:
            for line in self.header:
                f.write(line + "\n")
            for key in sorted(self.rows, key=lambda k: (k[0].lower(), k[0], k[1].lower(), k[1], k[2])):
                f.write("\t".join(escape(x) for x in list(key) + self.rows[key]) + "\n")


class Phrases:
    """phrases.tsv: plain lines [(source, [translation per language])] in the
    order of the file, with the file's other lines kept as they stand."""

    def __init__(self, path=PHRASES):
        self.path = path
        self.lines = read_file_lines(path)
        while self.lines and self.lines[-1] == "":
            self.lines.pop()

    def entries(self):
        """(line index, source, translations) of each plain line."""
        out = []
        for i, line in enumerate(self.lines):
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 1 + len(LANGUAGES):
                sys.exit("%s:%d: a plain line holds the English text and %s, tab-separated: %r"
                         % (os.path.basename(self.path), i + 1, ", ".join(LANGUAGE_NAMES), line))
            out.append((i, unescape(fields[0]), [unescape(x) for x in fields[1:]]))
        return out

    def drop(self, indexes):
        indexes = set(indexes)
        self.lines = [l for i, l in enumerate(self.lines) if i not in indexes]

    def write(self):
        with open(self.path, "w", encoding="utf-8") as f:
            f.write("\n".join(self.lines) + "\n")


def ts_path(language):
    return os.path.join(FOLDER, language + ".ts")


def message_key(context_name, message):
    return (context_name, message.findtext("source") or "", message.findtext("comment") or "")


def is_numerus(message):
    return message.get("numerus") == "yes"


def ts_messages(path):
    """[(key, numerus)] of the messages lupdate extracted into a .ts file."""
    tree = ET.parse(path)
    out = []
    for context in tree.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            out.append((message_key(name, message), is_numerus(message)))
    return out


def write_ts(tree, path):
    ET.indent(tree, space="    ")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(tree.getroot(), encoding="unicode"))
        f.write("\n")


def describe(key):
    context, source, disambiguation = key
    where = context + ((" (" + disambiguation + ")") if disambiguation else "")
    return "%s: %s" % (where, escape(source))

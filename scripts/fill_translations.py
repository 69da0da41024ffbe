#!/usr/bin/env python3
"""Fills the program's translation files from gui/translations/texts.tsv.

Every message that lupdate extracted into gui/translations/<Language>.ts gets
the translation of its row in texts.tsv, found by its context, source and
disambiguation, and loses the "unfinished" mark. Rows of texts that the
program no longer has are dropped from texts.tsv (and listed).

The program's translator falls back on the context "AnyContext" only for the
texts listed there (gui/app/CallerContextTexts.cpp): a text asked for in a
place that has no row stays untranslated, and the page tests catch it.

Options:
  --check           change nothing; exit 1 when a .ts file is not what
                    texts.tsv gives (or a row is missing or unused), when
                    phrases.tsv holds plain lines not yet placed, or when a
                    translation uses a word that the language's terminology
                    table (gui/translations/terms/<Language>.tsv) says to avoid,
                    or when an English source text breaks a rule of
                    ENGLISH_RULES (a class name as a title, "is exist").
  --ts-folder DIR   the .ts files to fill or check (default gui/translations).
Exit status 1 when a message has no row (the missing places are listed).
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import translation_tables as tt  # noqa: E402


def set_translation(message, text):
    translation = message.find("translation")
    if translation is None:
        translation = ET.SubElement(message, "translation")
    for child in list(translation):
        translation.remove(child)
    translation.attrib.pop("type", None)
    if tt.is_numerus(message):
        translation.text = None
        for form in text.split(tt.NUMERUS_SEPARATOR):
            ET.SubElement(translation, "numerusform").text = form
    else:
        translation.text = text


def current_translation(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return None
    if tt.is_numerus(message):
        return tt.NUMERUS_SEPARATOR.join(f.text or "" for f in translation.findall("numerusform"))
    return translation.text or ""


# "English term" of a terms table row that names one source text, with its
# context or not: "General", "Close" (CScheduleEditor).
SCOPED_TERM = re.compile(r'^"(.+)"(?:\s+\((\w+)\))?$')

CJK = re.compile("[\u3400-\u9fff]")
CHINESE_PUNCTUATION = [
    (re.compile("!"), "an ASCII \"!\" (write \"！\")"),
    (re.compile(r"\.\.\."), "\"...\" (write \"…\")"),
    (re.compile("[\u3400-\u9fff],|,[\u3400-\u9fff]"), "an ASCII \",\" (write \"，\")"),
    (re.compile("[\u3400-\u9fff]:"), "an ASCII \":\" (write \"：\")"),
    (re.compile("[\u3400-\u9fff]_|_%\\d"), "an underscore"),
    (re.compile("[\u3400-\u9fff] [\u3400-\u9fff]"), "a space between Chinese characters"),
]


# English source texts that a reader of English stops at: the program ships no
# English table, so every source text stands on screen as written. A text
# that a device or a file matches is kept as a key beside its display text
# (the device log's words, the rights, the menu languages) and never comes
# here.
ENGLISH_RULES = [
    (re.compile(r"^[Cc][A-Z][a-z]+[A-Z]\w*$"), "a class name as a text (name what the window does)"),
    (re.compile(r"\bDlg\b"), "\"Dlg\" (name what the dialog does)"),
    # "is exist", "has existing" at a sentence's end; not "has existing
    # recordings".
    (re.compile(r"\b(is|are)\s+(not\s+)?exist(s|ing)?\b|\b(has|have)\s+(not\s+)?exists?\b"
                r"|\b(has|have)\s+(not\s+)?existing\b(?!\s+\w)", re.IGNORECASE),
     "\"is exist\" (write \"already exists\" or \"does not exist\")"),
    # "Are you sure to delete", "Are you sure you override"; not "Are you
    # sure you want to delete".
    (re.compile(r"\bare\s+you\s+sure\s+(to\b|you\s+"
                r"(?!(want|wish|would|will|need|have|had|are|were|can|do|did)\b)\w)", re.IGNORECASE),
     "\"Are you sure to\" (ask the question itself)"),
    (re.compile(r"\bsuccess!|\w\s+(success|succeed)\b", re.IGNORECASE),
     "\"Success!\" as a sentence (write what was done: \"Saved.\", \"User added.\")"),
    # "Input group name please"; not "Input 3: please check the wiring."
    (re.compile(r"^input\s+[a-z][^.:!?]*\bplease\b|\bplease!", re.IGNORECASE),
     "\"Input ... please\" (write \"Enter ...\")"),
    (re.compile(r"\bno\s+power\b", re.IGNORECASE), "\"No Power\" (a refused right reads \"Permission denied.\")"),
    (re.compile(r"\bcan'?t\s+contains\b|\bcann't\b", re.IGNORECASE), "broken grammar (\"cannot contain\")"),
    (re.compile(r"\b(Unknow|Unkown|affter|Wirte|Partiton|Secene|Connnected|Manger|compalible)\b"), "a misspelt word"),
    (re.compile(r"\bOk\b|\bOnvif\b|\bPPPOE\b|Save And Continue"),
     "a term spelt another way than everywhere else (OK, ONVIF, PPPoE, Save and Continue)"),
]


def english_faults(texts):
    """The English source texts the rules refuse, with the rule each breaks."""
    faults = []
    for key in texts.rows:
        for pattern, what in ENGLISH_RULES:
            if pattern.search(key[1]):
                faults.append("English: %s: %s" % (tt.describe(key), what))
    return faults


def read_terms(language):
    """[(word to avoid, what to write instead, source or None)] of a
    language's terminology table: its rows are "English term, the word to
    use, words to avoid (separated by "/"), note". An English term in double
    quotes ("General") is one source text, optionally of one context
    ("Close" (CScheduleEditor)): its words to avoid are refused in the rows
    of that text only (a word wrong there may be right elsewhere)."""
    path = os.path.join(tt.TERMS, language + ".tsv")
    out = []
    for line in tt.read_file_lines(path):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) >= 3 and fields[2].strip():
            scoped = SCOPED_TERM.match(fields[0].strip())
            source = (scoped.group(1), scoped.group(2)) if scoped else None
            for word in fields[2].split("/"):
                if word.strip():
                    out.append((word.strip(), fields[1], source))
    return out


def term_faults(texts):
    """Words a language's terminology table says to avoid (in any case), and
    translations of several words that start in lower case: a button, title
    or message starts with a capital letter (a single word may be a unit or
    a connector that follows a field)."""
    faults = []
    for column, language in enumerate(tt.LANGUAGE_NAMES):
        terms = [(word.casefold(), word, instead, source) for word, instead, source in read_terms(language)]
        for key, row in texts.rows.items():
            text = row[column]
            folded = text.casefold()
            for word, shown, instead, source in terms:
                if source is not None and (key[1] != source[0] or (source[1] and key[0] != source[1])):
                    continue
                if word in folded:
                    faults.append("%s: %s: \"%s\" (write %s)" % (language, tt.describe(key), shown, instead))
            if text[:1].islower() and " " in text.strip() and " " in key[1].strip() and text != key[1]:
                faults.append("%s: %s: starts in lower case: \"%s\"" % (language, tt.describe(key), tt.escape(text)))
            if tt.LANGUAGES[column][1].startswith("zh"):
                mark = chinese_punctuation_fault(text, key[1])
                if mark:
                    faults.append("%s: %s: %s in \"%s\"" % (language, tt.describe(key), mark, tt.escape(text)))
    return faults


# Two values joined by an ASCII colon ("%1:%2"): a label and its text, which
# Chinese joins with "：", unless the English joins them so too (an address
# and its port, a time).
JOINED_VALUES = re.compile(r"%\d:%\d")


def chinese_punctuation_fault(text, source=""):
    """What a Chinese translation writes in Western punctuation beside
    Chinese text ("请输入UUID!", "检测中...", "吸顶_%1"), or None: Chinese
    text takes the full-width marks (！，：…) and no underscore or space
    between two Chinese characters. Character lists of a rule ("不能包含
    <>.[ ] %") may name any ASCII mark, and "%1:%2" stands where the English
    source writes it so (an address with its port)."""
    if not CJK.search(text):
        return None
    for pattern, what in CHINESE_PUNCTUATION:
        if pattern.search(text):
            return what
    for joined in JOINED_VALUES.findall(text):
        if joined not in source:
            return "an ASCII \":\" (write \"：\")"
    return None


def main():
    args = sys.argv[1:]
    check = "--check" in args
    folder = tt.FOLDER
    if "--ts-folder" in args:
        folder = args[args.index("--ts-folder") + 1]

    texts = tt.Texts()
    missing, differing, seen = set(), set(), set()
    for column, (name, locale) in enumerate(tt.LANGUAGES):
        path = os.path.join(folder, name + ".ts")
        tree = ET.parse(path)
        tree.getroot().set("language", locale)
        for context in tree.iter("context"):
            context_name = context.findtext("name") or ""
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and translation.get("type") in ("vanished", "obsolete"):
                    continue  # gone from gui/ (lupdate kept it in the copy being checked)
                key = tt.message_key(context_name, message)
                seen.add(key)
                row = texts.rows.get(key)
                if row is None:
                    missing.add(key)
                    continue
                if check:
                    if current_translation(message) != row[column]:
                        differing.add((name, key))
                else:
                    set_translation(message, row[column])
        if not check:
            tt.write_ts(tree, path)

    unused = sorted(set(texts.rows) - seen)
    status = 0
    if missing:
        print("Texts without a row in gui/translations/texts.tsv (context: source):", file=sys.stderr)
        for key in sorted(missing):
            print("  " + tt.describe(key), file=sys.stderr)
        status = 1
    if check:
        for name, key in sorted(differing):
            print("%s.ts differs from texts.tsv: %s" % (name, tt.describe(key)), file=sys.stderr)
        for key in unused:
            print("texts.tsv: no such text in gui/: %s" % tt.describe(key), file=sys.stderr)
        pending = tt.Phrases().entries()
        for _, source, _ in pending:
            print("phrases.tsv: not placed yet: %s" % tt.escape(source), file=sys.stderr)
        faults = term_faults(texts) + english_faults(texts)
        for fault in faults:
            print("terminology: " + fault, file=sys.stderr)
        if differing or unused or pending or faults:
            status = 1
    elif unused:
        for key in unused:
            print("texts.tsv: dropped, gone from gui/: %s" % tt.describe(key), file=sys.stderr)
            del texts.rows[key]
        texts.write()
    return status


if __name__ == "__main__":
    sys.exit(main())

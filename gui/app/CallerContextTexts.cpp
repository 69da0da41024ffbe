// Texts that a helper translates in a context its caller names at run time
// and that cannot be placed (lupdate cannot see such a context): listed here
// once, in the context "AnyContext", where the program's translator looks
// when the asked context has no translation of the text
// (ProgramTranslator). None at present: every helper translates in a context
// of its own, with its texts marked there (QT_TRANSLATE_NOOP), so that each
// text is translated where it stands; that is the way for a new helper too.
// A text asked for where it has no translation stays English, and the page
// tests and the legibility walk name it with its context.

#include "ProgramTranslator.h"

#include <QtGlobal>

namespace {

[[maybe_unused]] const char* const kCallerContextTexts[] = {
    nullptr, // a text goes here as QT_TRANSLATE_NOOP("AnyContext", "...")
};

} // namespace

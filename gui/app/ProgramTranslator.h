#pragma once

#include <QTranslator>

// The translator of the program's own texts. Each text is translated where it
// stands: the .qm holds one translation per context (the class that shows the
// text) and disambiguation. A few helpers translate a text in a context that
// only their caller knows at run time and that lupdate cannot see; those
// texts are listed once in the context "AnyContext"
// (gui/app/CallerContextTexts.cpp), and this translator looks there when the
// asked context has no entry for the text. Any other text asked for in a
// context without its translation stays untranslated, so that the page tests
// find it.
class ProgramTranslator : public QTranslator
{
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    static constexpr const char* kAnyContext = "AnyContext";

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};

#pragma once

#include <QTranslator>

// The translator of the program's own texts. Some helpers translate a text in
// the context their caller names at run time (a shared button row, a field
// table), which lupdate cannot see; the build therefore also puts every text
// once into the context "AnyContext" of the same .qm, and this translator
// looks there when the asked context has no entry for the text.
class ProgramTranslator : public QTranslator
{
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    static constexpr const char* kAnyContext = "AnyContext";

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};

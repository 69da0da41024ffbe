#include "ProgramTranslator.h"

QString ProgramTranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                     int n) const
{
    // A null result for a non-empty source text retries the lookup in AnyContext; otherwise the
    // first result is returned.
    const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    if (!text.isNull() || !sourceText || !*sourceText)
        return text;
    return QTranslator::translate(kAnyContext, sourceText, disambiguation, n);
}

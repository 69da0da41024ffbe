#pragma once
// Debug output of the core library. Its lines go to the logging category
// "tamber.core", whose debug messages are off unless QT_LOGGING_RULES turns
// them on (for example QT_LOGGING_RULES="tamber.core.debug=true"); warnings
// and errors of the category stay on. A debug line is the text followed by the
// current time as "yyyy-MM-dd hh:mm:ss.zzz ".

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcTamberCore)

void debugLine(const QString& text);
// A warning of the core library, always shown.
void warningLine(const QString& text);

#include "DebugLog.h"

#include <QDateTime>

// Messages below QtInfoMsg (debug lines) are off by default.
Q_LOGGING_CATEGORY(lcTamberCore, "tamber.core", QtInfoMsg)

void debugLine(const QString& text)
{
    if (!lcTamberCore().isDebugEnabled())
        return;
    qCDebug(lcTamberCore).noquote() << text << QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss.zzz ");
}

void warningLine(const QString& text) { qCWarning(lcTamberCore).noquote() << text; }

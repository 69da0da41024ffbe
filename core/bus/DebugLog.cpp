#include "DebugLog.h"

#include <QDateTime>
#include <QDebug>

void debugLine(const QString& text)
{
    qDebug().noquote() << text << QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss.zzz ");
}

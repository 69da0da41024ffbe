#pragma once
// Debug output of the core library: the text followed by the current time as
// "yyyy-MM-dd hh:mm:ss.zzz ".

#include <QString>

void debugLine(const QString& text);

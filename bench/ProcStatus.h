#pragma once
// A number from a line of /proc/self/status ("VmRSS:", "Threads:" ...); -1
// when the line is missing.

#include <QByteArray>
#include <QFile>

#include <cstring>

inline long procStatusValue(const char* key)
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(static_cast<int>(std::strlen(key))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

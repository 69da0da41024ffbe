#pragma once
// Seconds of the day and the time edits' QTime, for the record plans.

#include <QTime>

namespace DayTime {

inline int secondsOf(const QTime& t)
{
    return t.hour() * 3600 + t.minute() * 60 + t.second();
}

inline QTime timeOf(int seconds)
{
    return QTime(seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace DayTime

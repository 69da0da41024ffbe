// The date-time word of key frames.
#include "SimMedia.h"

namespace simmedia {

uint32_t packDateWord(const DateTime& dt)
{
    // Each field is masked to its width, so out-of-range values wrap instead of spilling into
    // other fields. For example, year 2070 stores 70&63 = 6 and reads back as 2006.
    uint32_t y = uint32_t(dt.year - 2000) & 0x3F;
    return (uint32_t(dt.second) & 0x3F) | (uint32_t(dt.minute) & 0x3F) << 6 | (uint32_t(dt.hour) & 0x1F) << 12 |
           (uint32_t(dt.day) & 0x1F) << 17 | (uint32_t(dt.month) & 0x0F) << 22 | y << 26;
}

DateTime unpackDateWord(uint32_t w)
{
    DateTime dt;
    dt.second = int(w & 0x3F);
    dt.minute = int((w >> 6) & 0x3F);
    dt.hour = int((w >> 12) & 0x1F);
    dt.day = int((w >> 17) & 0x1F);
    dt.month = int((w >> 22) & 0x0F);
    dt.year = 2000 + int(w >> 26);
    return dt;
}

uint32_t dateWordFromTime(std::time_t t)
{
    std::tm tm{};
    // tm_year counts from 1900, so 100..163 is the range 2000..2063.
    if (!localtime_r(&t, &tm) || tm.tm_year < 100 || tm.tm_year > 2063 - 1900)
        return packDateWord(DateTime{});
    DateTime dt;
    dt.year = tm.tm_year + 1900;
    dt.month = tm.tm_mon + 1;
    dt.day = tm.tm_mday;
    dt.hour = tm.tm_hour;
    dt.minute = tm.tm_min;
    dt.second = tm.tm_sec;
    return packDateWord(dt);
}

std::time_t timeFromDateWord(uint32_t w)
{
    DateTime dt = unpackDateWord(w);
    // The year is always within 2000..2063 and is not checked. The day is not checked against the
    // month's length; mktime normalises it, so day 31 of a 30-day month rolls into the next month.
    if (dt.month < 1 || dt.month > 12 || dt.day < 1 || dt.hour > 23 || dt.minute > 59 || dt.second > 59)
        return -1;
    std::tm tm{};
    tm.tm_year = dt.year - 1900;
    tm.tm_mon = dt.month - 1;
    tm.tm_mday = dt.day;
    tm.tm_hour = dt.hour;
    tm.tm_min = dt.minute;
    tm.tm_sec = dt.second;
    // -1 lets mktime decide whether daylight saving applies at that local time.
    tm.tm_isdst = -1;
    return mktime(&tm);
}

}  // namespace simmedia

#include "CommonFunc.h"

#include <ctime>

#include "TextField.h"

#include <QDeadlineTimer>
#include <QDir>

#include <cstring>

QString getErrorTip(const RequestMsg& msg)
{
    if (msg.w[0] == 7)
        return QStringLiteral("Tip.Playback or download error!");
    if (msg.w[0] != 403)
        return QString();
    switch (msg.w[3]) {
    case 2: return QStringLiteral("Tip.The channel is opened!");
    case 3: return QStringLiteral("Tip.Open file failed!");
    case 4: return QStringLiteral("Tip.No power!");
    case 5: return QStringLiteral("Tip.The device is removed!");
    default: return QStringLiteral("Tip.Unknown error!");
    }
}

bool makePath(const QByteArray& path)
{
    if (path.isEmpty())
        return false;
    const QString p = QString::fromLocal8Bit(path);
    return QDir().mkpath(p) && QDir(p).exists();
}

QString driveOfPath(const QString& path)
{
    const int colon = path.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : path.left(colon);
}

void drainSemaphore(QSemaphore& sem)
{
    const int n = sem.available();
    if (n > 0)
        sem.tryAcquire(n, 100);
}

int decodeUtf8Char(const uint8_t* b, size_t avail, uint32_t* code)
{
    if (!b || avail == 0 || b[0] == 0)
        return 0;
    int len;
    uint32_t c;
    if (b[0] < 0x80) { len = 1; c = b[0]; }
    else if (b[0] >= 0xC2 && b[0] <= 0xDF) { len = 2; c = b[0] & 0x1F; }
    else if (b[0] >= 0xE0 && b[0] <= 0xEF) { len = 3; c = b[0] & 0x0F; }
    else if (b[0] >= 0xF0 && b[0] <= 0xF4) { len = 4; c = b[0] & 0x07; }
    else return 0;
    if (static_cast<size_t>(len) > avail)
        return 0;
    for (int i = 1; i < len; ++i) {
        if ((b[i] & 0xC0) != 0x80) // also stops at a NUL
            return 0;
        c = (c << 6) | (b[i] & 0x3F);
    }
    if (code)
        *code = c;
    return len;
}

namespace {
// Length of the well-formed UTF-8 character at b (shortest form, no
// surrogate, at most U+10FFFF), 0 when there is none.
int wellFormedUtf8Char(const uint8_t* b, size_t avail)
{
    static const uint32_t kShortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    uint32_t code = 0;
    const int len = decodeUtf8Char(b, avail, &code);
    if (len == 0 || code < kShortest[len] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return len;
}
} // namespace

bool isValidUtf8(const QByteArray& text)
{
    const auto* b = reinterpret_cast<const uint8_t*>(text.constData());
    const size_t n = static_cast<size_t>(text.size());
    for (size_t i = 0; i < n;) {
        const int len = wellFormedUtf8Char(b + i, n - i);
        if (len == 0)
            return false;
        i += static_cast<size_t>(len);
    }
    return true;
}

QByteArray validUtf8Only(const QByteArray& text)
{
    const auto* b = reinterpret_cast<const uint8_t*>(text.constData());
    const size_t n = static_cast<size_t>(text.size());
    QByteArray out;
    out.reserve(text.size());
    for (size_t i = 0; i < n;) {
        const int len = wellFormedUtf8Char(b + i, n - i);
        if (len == 0) {
            ++i;
            continue;
        }
        out.append(text.constData() + i, len);
        i += static_cast<size_t>(len);
    }
    return out;
}

size_t utf8ToLocal(const char* in, size_t inSize, char* out, size_t outSize)
{
    if (!out || outSize == 0)
        return 0;
    out[0] = 0;
    if (!in)
        return 0;
    QString text;
    const uint8_t* b = reinterpret_cast<const uint8_t*>(in);
    size_t i = 0;
    while (i < inSize && b[i] != 0) {
        uint32_t code = 0;
        const int len = decodeUtf8Char(b + i, inSize - i, &code);
        if (len == 0) { // a broken byte: skip it and go on with the next
            ++i;
            continue;
        }
        text.append(QString::fromUcs4(&code, 1));
        i += static_cast<size_t>(len);
    }
    const QByteArray local = text.toLocal8Bit();
    const int n = utf8CutLength(local, static_cast<int>(outSize) - 1);
    std::memcpy(out, local.constData(), static_cast<size_t>(n));
    out[n] = 0;
    return static_cast<size_t>(n);
}

bool localTimeInRange(int64_t secs, struct tm* out)
{
    const time_t t = static_cast<time_t>(secs);
    struct tm tm;
    if (!out || !localtime_r(&t, &tm) || tm.tm_year < 1 - 1900 || tm.tm_year > 9999 - 1900)
        return false;
    *out = tm;
    return true;
}

bool calendarFieldsInRange(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second)
{
    if (year < 1 || year > 9999)
        return false;
    for (int32_t v : {month, day, hour, minute, second}) {
        if (v < -1000000 || v > 1000000)
            return false;
    }
    return true;
}

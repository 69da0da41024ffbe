/*
 * Gathers helpers that share no state: UTF-8 decoding and checking, conversion between UTF-8 and
 * the local code page, path splitting, local calendar conversion with range checks for mktime,
 * octagon geometry and the helper process command texts.
 */
#include "CommonFunc.h"

#include "AppPaths.h"
#include "TextField.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>

#include <cmath>
#include <cstring>
#include <ctime>

QString getErrorTip(const RequestMsg& msg)
{
    // Only two message kinds give a tip; for 403 the text depends on w[3].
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
    return AppPaths::makePrivateFolder(QString::fromLocal8Bit(path));
}

QString driveOfPath(const QString& path)
{
    const int colon = path.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : path.left(colon);
}

void drainSemaphore(QSemaphore& sem)
{
    // tryAcquire takes all n at once or none; if fewer are available later, it waits up to 100 ms
    // and then takes nothing.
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
    // Lead bytes 0xC0, 0xC1 and above 0xF4 are rejected; the lead's payload bits are kept and each
    // continuation byte shifts in six more bits.
    if (b[0] < 0x80) { len = 1; c = b[0]; }
    else if (b[0] >= 0xC2 && b[0] <= 0xDF) { len = 2; c = b[0] & 0x1F; }
    else if (b[0] >= 0xE0 && b[0] <= 0xEF) { len = 3; c = b[0] & 0x0F; }
    else if (b[0] >= 0xF0 && b[0] <= 0xF4) { len = 4; c = b[0] & 0x07; }
    else return 0;
    // Checked before the loop, so no byte past avail is read.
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
    // Indexed by sequence length: E0 80 80 decodes to 0 with length 3, which is below 0x800 and so
    // rejected as overlong.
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
            // A bad byte is dropped alone, and decoding starts again at the next byte.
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
    // Stops at the first NUL even when inSize is larger.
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
    // The limit outSize - 1 leaves room for the terminating NUL.
    const int n = utf8CutLength(local, static_cast<int>(outSize) - 1);
    std::memcpy(out, local.constData(), static_cast<size_t>(n));
    out[n] = 0;
    return static_cast<size_t>(n);
}

// ---------------------------------------------------------------- helpers

QString relativePath(const QString& path)
{
    // cdUp fails at a root and the path is returned unchanged; a base of "/" is refused too. With
    // appRoot "/opt/app/bin", "/opt/app/data/x" gives "../data/x".
    QDir parent(AppPaths::appRoot());
    if (!parent.cdUp())
        return path;
    const QString base = QDir::cleanPath(parent.absolutePath());
    const QString p = QDir::cleanPath(path);
    if (base == QLatin1String("/") || !p.startsWith(base + QLatin1Char('/')))
        return path;
    return QStringLiteral("..") + p.mid(base.size());
}

void octagonPoints(int radius, int out[16])
{
    const double r = radius;
    // For radius 30: a = 20 and b = sqrt(900 - 400) = 22.36, cut to 22.
    const int a = static_cast<int>(r / 1.5);
    const int b = static_cast<int>(std::sqrt(r * r - double(a) * a));
    const int pts[16] = {-a, -b, 0, -radius, a, -b, radius, 0, a, b, 0, radius, -a, b, -radius, 0};
    std::memcpy(out, pts, sizeof pts);
}

bool octagonRecord(int part, int base, int radius, int out[8])
{
    if (part < 0 || part > 3)
        return false;
    int pts[16];
    octagonPoints(radius, pts);
    out[0] = base;
    out[1] = base;
    // Part 1, base 100, radius 30 takes entries 4 to 9 (20, -22, 30, 0, 20, 22) and gives 100,
    // 100, 120, 78, 130, 100, 120, 122.
    for (int i = 0; i < 6; ++i)
        out[2 + i] = base + pts[(4 * part + i) % 16];
    return true;
}

int copyText(const QString& text, char* buf, int size)
{
    if (!buf || size <= 0)
        return 0;
    const QByteArray local = text.toLocal8Bit();
    const bool whole = setFieldBytes(buf, static_cast<size_t>(size), local);
    return whole ? text.size() : static_cast<int>(std::strlen(buf));
}

int splitAtColon(const QString& text, QString* before, QString* after)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    // A colon at index 0 counts as none, so ":x" gives -1.
    if (colon <= 0)
        return -1;
    if (before)
        *before = text.left(colon);
    if (after)
        *after = text.mid(colon + 1);
    return 0;
}

void splitPath(const QString& path, QString* folder, QString* fileName)
{
    // Without a slash lastIndexOf gives -1: the folder is empty and the file name is the whole
    // path; "a/b.txt" gives "a/" and "b.txt".
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (folder)
        *folder = path.left(slash + 1);
    if (fileName)
        *fileName = path.mid(slash + 1);
}

LocalTimeFields timeToFields(int64_t secondsSince1970)
{
    const QDateTime dt = QDateTime::fromSecsSinceEpoch(secondsSince1970, Qt::LocalTime);
    LocalTimeFields f;
    f.year = dt.date().year();
    f.month = dt.date().month();
    f.day = dt.date().day();
    f.hour = dt.time().hour();
    f.minute = dt.time().minute();
    f.second = dt.time().second();
    return f;
}

int64_t fieldsToTime(const LocalTimeFields& f)
{
    const QDateTime dt(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second), Qt::LocalTime);
    // Invalid fields, such as month 13, give 0.
    return dt.isValid() ? dt.toSecsSinceEpoch() : 0;
}

// Adds 86400 seconds rather than one calendar day, so across a daylight-saving change the hour can
// differ by one.
LocalTimeFields nextDayFields(const LocalTimeFields& f) { return timeToFields(fieldsToTime(f) + 86400); }

namespace {
const char* const kProcessCommands[5] = {"qprocess::start\n", "qprocess::pause\n", "qprocess::resum\n",
                                         "qprocess::quite\n", "qprocess::restart\n"};
}

bool processCommandText(int code, QByteArray* text)
{
    // Codes 0 to 4 index the table; anything else answers false.
    if (!text || code < 0 || code > 4)
        return false;
    *text = kProcessCommands[code];
    return true;
}

bool processCommandCode(const QByteArray& text, int* code)
{
    if (!code)
        return false;
    for (int i = 0; i < 5; ++i)
        if (text == kProcessCommands[i]) {
            *code = i;
            return true;
        }
    return false;
}

QByteArray localToUtf8(const char* in, size_t inSize)
{
    if (!in)
        return QByteArray();
    size_t n = 0;
    // Counts bytes up to the first NUL or inSize, whichever comes first.
    while (n < inSize && in[n] != 0)
        ++n;
    return QString::fromLocal8Bit(in, static_cast<int>(n)).toUtf8();
}

bool localTimeInRange(int64_t secs, struct tm* out)
{
    const time_t t = static_cast<time_t>(secs);
    struct tm tm;
    // tm_year counts from 1900, so years 1 to 9999 are -1899 to 8099; a failing localtime_r also
    // answers false.
    if (!out || !localtime_r(&t, &tm) || tm.tm_year < 1 - 1900 || tm.tm_year > 9999 - 1900)
        return false;
    *out = tm;
    return true;
}

bool calendarFieldsInRange(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second)
{
    if (year < 1 || year > 9999)
        return false;
    // Only the year is held to the calendar; other fields may be negative or large, since mktime
    // carries them over.
    for (int32_t v : {month, day, hour, minute, second}) {
        if (v < -1000000 || v > 1000000)
            return false;
    }
    return true;
}

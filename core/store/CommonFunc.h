#pragma once
// Small functions that several parts of the core library share.

#include "bus/RequestMsg.h"

#include <QByteArray>
#include <QSemaphore>
#include <QString>

#include <cstddef>
#include <cstdint>

// Tip text of a failed playback or download message; empty when none applies.
QString getErrorTip(const RequestMsg& msg);
// Creates every missing level of a folder path; true when the whole path exists.
bool makePath(const QByteArray& path);
// The text before the first colon of a path, or an empty text.
QString driveOfPath(const QString& path);
// Takes what the semaphore has available, for at most 100 ms.
void drainSemaphore(QSemaphore& sem);

// Decodes one UTF-8 character of at most `avail` bytes: the length of the
// sequence, or 0 when it is broken (a bad lead byte, a NUL or a byte that is no
// continuation byte inside it, or fewer bytes than it needs).
int decodeUtf8Char(const uint8_t* bytes, size_t avail, uint32_t* code);
// True when the whole text is well-formed UTF-8: every character decodes
// (see decodeUtf8Char) in its shortest form, no surrogate, nothing above
// U+10FFFF.
bool isValidUtf8(const QByteArray& text);
// The text with every byte that does not belong to such a character left out.
QByteArray validUtf8Only(const QByteArray& text);
// Converts UTF-8 text (up to its NUL or inSize bytes) into the local 8-bit code
// page, skipping broken bytes; writes at most outSize - 1 bytes and a NUL, never
// splitting a character. Returns the number of bytes written without the NUL.
size_t utf8ToLocal(const char* in, size_t inSize, char* out, size_t outSize);

// ---- small helpers kept with the group

// A path below the program folder's parent written from the program folder:
// the parent's absolute path is taken off and ".." put in front ("<parent>/x"
// gives "../x"). A path outside the parent is returned as it is.
QString relativePath(const QString& path);

// The eight points (x, y) of an octagon on a circle of radius r, from the
// upper left clockwise: (-a, -b), (0, -r), (a, -b), (r, 0), (a, b), (0, r),
// (-a, b), (-r, 0), with a = r / 1.5 and b = sqrt(r*r - a*a), both cut to whole
// numbers.
void octagonPoints(int radius, int out[16]);
// An eight-number record built from the octagon: the first two numbers are
// base, the other six base plus six consecutive numbers of octagonPoints from
// entry 4 * part (part 0-3; part 3 goes on with entries 0 and 1). False for
// another part.
bool octagonRecord(int part, int base, int radius, int out[8]);

// Copies the local 8-bit form of text into buf (size bytes, always
// terminated, cut on a character boundary). The text's length in characters
// when it fits whole, else the number of bytes written.
int copyText(const QString& text, char* buf, int size);
// Splits at the first colon; 0, or -1 when there is none or it comes first.
int splitAtColon(const QString& text, QString* before, QString* after);
// Splits a path at its last "/" into the folder with the slash and the file name.
void splitPath(const QString& path, QString* folder, QString* fileName);

// Local calendar fields of a time.
struct LocalTimeFields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0; // month 1-12
};
LocalTimeFields timeToFields(int64_t secondsSince1970);
// Seconds since 1970 of local fields; 0 for fields that name no time.
int64_t fieldsToTime(const LocalTimeFields& f);
// The fields of the time one day (86400 s) after f.
LocalTimeFields nextDayFields(const LocalTimeFields& f);

// The texts of the commands to a helper process: 0 "qprocess::start\n",
// 1 "qprocess::pause\n", 2 "qprocess::resum\n", 3 "qprocess::quite\n",
// 4 "qprocess::restart\n". Another code or text leaves the output as it is
// and answers false.
bool processCommandText(int code, QByteArray* text);
bool processCommandCode(const QByteArray& text, int* code);

// The reverse of utf8ToLocal: local 8-bit text (up to its NUL or inSize bytes)
// as UTF-8.
QByteArray localToUtf8(const char* in, size_t inSize);

// Local calendar time of secs; false (tm untouched) when it lies outside
// years 1..9999, so that tm_year + 1900 never overflows.
bool localTimeInRange(int64_t secs, struct tm* out);
// True when calendar fields from outside (a device, a file) can go to mktime:
// a year of 1..9999 and the other fields within +-1000000 (mktime carries them
// over without overflow).
bool calendarFieldsInRange(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second);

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

// Local calendar time of secs; false (tm untouched) when it lies outside
// years 1..9999, so that tm_year + 1900 never overflows.
bool localTimeInRange(int64_t secs, struct tm* out);
// True when calendar fields from outside (a device, a file) can go to mktime:
// a year of 1..9999 and the other fields within +-1000000 (mktime carries them
// over without overflow).
bool calendarFieldsInRange(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second);

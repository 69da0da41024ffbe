#pragma once
// Fixed character fields of the core's records (Name[64], Info[256], ...):
// the one pair of helpers every page uses to read and write them.
//
// Reading never trusts a NUL to be there: at most the field's size is read.
// Writing cuts the text on a UTF-8 character boundary so that the field
// always ends with a NUL and never holds half a character, or refuses a text
// that does not fit when the caller asks so.

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace FixedText {

enum class Overflow {
    Cut,    // keep as many whole characters as fit
    Refuse  // leave the field unchanged and report false
};

// The bytes of a field up to its first NUL, at most size bytes.
QByteArray bytes(const char* field, std::size_t size);

// The field's text (UTF-8), read within its size.
QString read(const char* field, std::size_t size);

// Writes text as UTF-8 into a field of size bytes, zero-filled behind the
// text. At most maxBytes bytes of text are kept (0: size - 1); the kept text
// always leaves room for the closing NUL. Returns false (field unchanged)
// only with Overflow::Refuse and a text that does not fit.
bool write(char* field, std::size_t size, const QString& text, Overflow overflow = Overflow::Cut,
           std::size_t maxBytes = 0);

// The same for bytes that already are UTF-8.
bool writeBytes(char* field, std::size_t size, const QByteArray& utf8, Overflow overflow = Overflow::Cut,
                std::size_t maxBytes = 0);

// The longest prefix of utf8 that is at most maxBytes long and ends on a
// character boundary.
QByteArray cutUtf8(const QByteArray& utf8, std::size_t maxBytes);

template <std::size_t N>
inline QString read(const char (&field)[N])
{
    return read(field, N);
}

template <std::size_t N>
inline bool write(char (&field)[N], const QString& text, Overflow overflow = Overflow::Cut, std::size_t maxBytes = 0)
{
    return write(field, N, text, overflow, maxBytes);
}

} // namespace FixedText

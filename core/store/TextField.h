#pragma once
// Fixed character fields of the exported records. A field is read within its
// size (a missing terminator never makes a read run past it) and written cut on
// a UTF-8 character boundary, always terminated and zero-filled behind the text.

#include <QByteArray>
#include <QString>

#include <cstddef>

// The bytes of a field up to its first NUL, at most n.
QByteArray fieldBytes(const char* field, size_t n);
// Writes text into a field of n bytes: at most n - 1 bytes, never splitting a
// UTF-8 sequence, then zeros to the end. Returns false when the text was cut.
bool setFieldBytes(char* field, size_t n, const QByteArray& text);
// True when the text holds a control character (below 0x20, or DEL): such a
// text cannot be shown, saved in a one-line format or read back unchanged.
bool hasControlChar(const QByteArray& text);
// Length of text cut to at most max bytes on a UTF-8 character boundary.
int utf8CutLength(const QByteArray& text, int max);

template <size_t N> QByteArray fieldBytes(const char (&field)[N]) { return fieldBytes(field, N); }
template <size_t N> QString fieldText(const char (&field)[N]) { return QString::fromLocal8Bit(fieldBytes(field, N)); }
template <size_t N> bool setField(char (&field)[N], const QByteArray& text) { return setFieldBytes(field, N, text); }
template <size_t N> bool setField(char (&field)[N], const char* text)
{
    return setFieldBytes(field, N, text ? QByteArray(text) : QByteArray());
}
template <size_t N> bool setField(char (&field)[N], const QString& text)
{
    return setFieldBytes(field, N, text.toLocal8Bit());
}

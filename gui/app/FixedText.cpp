#include "FixedText.h"

#include <cstring>

namespace FixedText {

QByteArray bytes(const char* field, std::size_t size)
{
    if (!field || size == 0)
        return QByteArray();
    const void* nul = std::memchr(field, '\0', size);
    const std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : size;
    return QByteArray(field, static_cast<int>(length));
}

QString read(const char* field, std::size_t size)
{
    return QString::fromUtf8(bytes(field, size));
}

QByteArray cutUtf8(const QByteArray& utf8, std::size_t maxBytes)
{
    if (static_cast<std::size_t>(utf8.size()) <= maxBytes)
        return utf8;
    std::size_t end = maxBytes;
    // Step back over continuation bytes (10xxxxxx) to the start of the
    // character that would be cut, and cut before it.
    while (end > 0 && (static_cast<unsigned char>(utf8[static_cast<int>(end)]) & 0xC0) == 0x80)
        --end;
    return utf8.left(static_cast<int>(end));
}

bool writeBytes(char* field, std::size_t size, const QByteArray& utf8, Overflow overflow, std::size_t maxBytes)
{
    if (!field || size == 0)
        return false;
    std::size_t limit = size - 1;
    if (maxBytes > 0 && maxBytes < limit)
        limit = maxBytes;
    // A NUL inside the text would end it early: keep what comes before it.
    QByteArray text = utf8;
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    if (static_cast<std::size_t>(text.size()) > limit) {
        if (overflow == Overflow::Refuse)
            return false;
        text = cutUtf8(text, limit);
    }
    std::memset(field, 0, size);
    std::memcpy(field, text.constData(), static_cast<std::size_t>(text.size()));
    return true;
}

bool write(char* field, std::size_t size, const QString& text, Overflow overflow, std::size_t maxBytes)
{
    return writeBytes(field, size, text.toUtf8(), overflow, maxBytes);
}

} // namespace FixedText

#include "TextField.h"

#include <cstring>

QByteArray fieldBytes(const char* field, size_t n)
{
    if (!field || n == 0)
        return QByteArray();
    const void* nul = std::memchr(field, 0, n);
    const size_t len = nul ? static_cast<size_t>(static_cast<const char*>(nul) - field) : n;
    return QByteArray(field, static_cast<int>(len));
}

int utf8CutLength(const QByteArray& text, int max)
{
    if (max <= 0)
        return 0;
    if (text.size() <= max)
        return text.size();
    int cut = max;
    // The byte at `cut` is the first one left out; step back while it is a
    // continuation byte, so the kept part ends on a whole character.
    while (cut > 0 && (static_cast<unsigned char>(text.at(cut)) & 0xC0) == 0x80)
        --cut;
    return cut;
}

bool setFieldBytes(char* field, size_t n, const QByteArray& text)
{
    if (!field || n == 0)
        return false;
    // A NUL inside the text ends it, as it would for a C string.
    QByteArray t = text;
    const int nul = t.indexOf('\0');
    if (nul >= 0)
        t.truncate(nul);
    const int len = utf8CutLength(t, static_cast<int>(n) - 1);
    std::memset(field, 0, n);
    std::memcpy(field, t.constData(), static_cast<size_t>(len));
    return len == t.size();
}

bool hasControlChar(const QByteArray& text)
{
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            return true;
    }
    return false;
}

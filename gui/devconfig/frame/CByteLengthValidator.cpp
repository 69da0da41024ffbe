/*
 * Limits a text by its UTF-8 byte count rather than its character count.
 */
#include "CByteLengthValidator.h"

#include "app/FixedText.h"

CByteLengthValidator::CByteLengthValidator(int maxBytes, QObject* parent)
    : QValidator(parent), m_maxBytes(maxBytes < 0 ? 0 : maxBytes)
{
}

QValidator::State CByteLengthValidator::validate(QString& input, int&) const
{
    // Bytes are counted, not characters: "é" is 2 UTF-8 bytes, so it is Invalid under a limit of
    // 1.
    return input.toUtf8().size() <= m_maxBytes ? Acceptable : Invalid;
}

void CByteLengthValidator::fixup(QString& input) const
{
    const QByteArray utf8 = input.toUtf8();
    if (utf8.size() > m_maxBytes)
        input = QString::fromUtf8(FixedText::cutUtf8(utf8, static_cast<std::size_t>(m_maxBytes)));
}

/*
 * Counts UTF-8 bytes, not characters: with maxBytes 3, "éa" (3 bytes) passes and "éé" fails.
 */
#include "CByteLengthValidator.h"

CByteLengthValidator::CByteLengthValidator(int maxBytes, QObject* parent)
    : QValidator(parent), m_maxBytes(maxBytes)
{
}

QValidator::State CByteLengthValidator::validate(QString& input, int&) const
{
    return input.toUtf8().size() <= m_maxBytes ? Acceptable : Invalid;
}

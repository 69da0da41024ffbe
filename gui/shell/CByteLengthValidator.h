#pragma once
// Limits a line edit to texts of at most a number of bytes in the device
// codec (UTF-8), so that a text typed into a fixed field of a device record
// always fits with its closing NUL and is never cut at the save.

#include <QValidator>

class CByteLengthValidator : public QValidator {
public:
    CByteLengthValidator(int maxBytes, QObject* parent = nullptr);

    int maxBytes() const { return m_maxBytes; }
    State validate(QString& input, int& pos) const override;

private:
    int m_maxBytes;
};

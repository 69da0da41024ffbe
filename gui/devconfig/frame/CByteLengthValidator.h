#pragma once
// Accepts a text whose UTF-8 form (the devices' 8-bit code page) is at most
// a given number of bytes, so a text typed into a fixed field always fits
// with its closing NUL and nothing is cut at the save.

#include <QValidator>

class CByteLengthValidator : public QValidator {
    Q_OBJECT

public:
    CByteLengthValidator(int maxBytes, QObject* parent = nullptr);

    int maxBytes() const { return m_maxBytes; }
    State validate(QString& input, int& pos) const override;
    // Cuts a pasted or set text to the limit on a character boundary.
    void fixup(QString& input) const override;

private:
    int m_maxBytes;
};

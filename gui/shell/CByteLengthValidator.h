#pragma once
// A line-edit validator that refuses text whose UTF-8 form (the devices'
// 8-bit text) is longer than a number of bytes, so that a fixed text field
// of bytes + 1 always holds the whole entry with its NUL.

#include <QValidator>

class CByteLengthValidator : public QValidator {
    Q_OBJECT

public:
    CByteLengthValidator(int maxBytes, QObject* parent = nullptr);

    int maxBytes() const { return m_maxBytes; }
    State validate(QString& input, int& pos) const override;

private:
    int m_maxBytes;
};

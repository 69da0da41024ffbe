#pragma once
// The IPv4 address entry of the pages: four dot-separated decimal numbers,
// each 0 to 255 (the last one up to a limit of its own), typed into the input
// mask "000.000.000.000". The mask pads parts with blanks, which are not part
// of the number; with nothing typed the text is the three dots.

#include <QValidator>

class QLineEdit;

class CIPv4Validator : public QValidator {
public:
    explicit CIPv4Validator(QObject* parent = nullptr, int lastPartMax = 255);

    State validate(QString& input, int& pos) const override;

    // Gives the line edit this validator and then the input mask.
    static void install(QLineEdit* edit, int lastPartMax = 255);
    // The entry's text without the mask's blanks.
    static QString text(const QLineEdit* edit);

private:
    int m_lastPartMax;
};

#include "CIPv4Validator.h"

#include <QLineEdit>
#include <QStringList>

CIPv4Validator::CIPv4Validator(QObject* parent, int lastPartMax)
    : QValidator(parent), m_lastPartMax(lastPartMax)
{
}

QValidator::State CIPv4Validator::validate(QString& input, int&) const
{
    QString t = input;
    t.remove(QLatin1Char(' '));
    const QStringList parts = t.split(QLatin1Char('.'));
    if (parts.size() > 4)
        return Invalid;
    bool complete = parts.size() == 4;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& p = parts.at(i);
        if (p.isEmpty()) {
            complete = false;
            continue;
        }
        bool ok = false;
        const int v = p.toInt(&ok);
        const int max = i == 3 ? m_lastPartMax : 255;
        if (!ok || p.size() > 3 || v < 0 || v > max)
            return Invalid;
    }
    return complete ? Acceptable : Intermediate;
}

void CIPv4Validator::install(QLineEdit* edit, int lastPartMax)
{
    edit->setValidator(new CIPv4Validator(edit, lastPartMax));
    edit->setInputMask(QStringLiteral("000.000.000.000"));
}

QString CIPv4Validator::text(const QLineEdit* edit)
{
    QString t = edit->text();
    t.remove(QLatin1Char(' '));
    return t;
}

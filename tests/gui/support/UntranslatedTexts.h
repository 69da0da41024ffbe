#pragma once
// Installed before a language's translators, it is asked only for what none
// of them translates, and keeps those texts with their contexts: a text the
// program asks for where the language has no translation for it. Texts
// without a letter (numbers, separators) and Qt's own contexts are not kept.

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTranslator>

class UntranslatedTexts : public QTranslator {
public:
    UntranslatedTexts() { QCoreApplication::installTranslator(this); }
    ~UntranslatedTexts() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        const QString text = QString::fromUtf8(sourceText);
        const QString where = QString::fromUtf8(context);
        static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
        if (text.contains(letter) && !where.startsWith(QLatin1Char('Q'))) {
            const QString note = disambiguation && *disambiguation
                                     ? QStringLiteral(" (%1)").arg(QString::fromUtf8(disambiguation))
                                     : QString();
            m_texts.insert(QStringLiteral("%1%2: \"%3\"").arg(where, note, text));
        }
        return QString();
    }
    QStringList texts() const
    {
        QStringList list = m_texts.values();
        list.sort();
        return list;
    }

private:
    mutable QSet<QString> m_texts;
};

/*
 * Formats numbers through the default locale with group separators turned off, picks the unit by
 * fixed thresholds, and looks up each unit text under the LocaleTexts translation context.
 */
#include "LocaleTexts.h"

#include <QRegularExpression>

namespace LocaleTexts {

namespace {

// The language's decimal sign, without thousands separators.
QLocale plain()
{
    // Built from the default locale on each call, so a later change of the default takes effect at
    // once.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString number(double value, int decimals)
{
    return plain().toString(value, 'f', decimals);
}

QString number(qint64 value)
{
    return plain().toString(value);
}

} // namespace

QLocale localeOf(const QString& qmLanguage)
{
    if (!qmLanguage.isEmpty())
        return QLocale(qmLanguage);
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::English || system.language() == QLocale::C)
        return system;
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QString kilobytes(qint64 value, int decimals)
{
    // Both thresholds are strict: 1024 stays "1024 KB", and 1536 gives "1.5 MB" with one decimal.
    if (value > 1024 * 1024)
        return QCoreApplication::translate("LocaleTexts", "%1 GB").arg(number(double(value) / (1024.0 * 1024.0), decimals));
    if (value > 1024)
        return QCoreApplication::translate("LocaleTexts", "%1 MB").arg(number(double(value) / 1024.0, decimals));
    return QCoreApplication::translate("LocaleTexts", "%1 KB").arg(number(value));
}

QString megabytes(qint64 value, int decimals)
{
    // This threshold is inclusive: 1024 gives "1.00 GB" with the default two decimals.
    if (value >= 1024)
        return QCoreApplication::translate("LocaleTexts", "%1 GB").arg(number(double(value) / 1024.0, decimals));
    return QCoreApplication::translate("LocaleTexts", "%1 MB").arg(number(value));
}

QString duration(qint64 seconds)
{
    // Integer division truncates: 5400 seconds give "1 h", and 119 give "1 min".
    if (seconds >= 3600)
        return QCoreApplication::translate("LocaleTexts", "%1 h").arg(number(seconds / 3600));
    if (seconds >= 60)
        return QCoreApplication::translate("LocaleTexts", "%1 min").arg(number(seconds / 60));
    return QCoreApplication::translate("LocaleTexts", "%1 s").arg(number(seconds));
}

QString dateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // The year always in full: "yy" (not part of "yyyy") becomes "yyyy".
    format.replace(QRegularExpression(QStringLiteral("(?<!y)y{1,2}(?!y)")), QStringLiteral("yyyy"));
    return format;
}

QString timeFormat(bool seconds)
{
    // The language's long time without the time zone.
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    // Removing every t drops the zone token, and simplified() then collapses the spaces it leaves.
    format.remove(QLatin1Char('t'));
    format = format.simplified();
    if (!seconds)
        format.remove(QRegularExpression(QStringLiteral("[^A-Za-z]*s+")));
    return format.trimmed();
}

} // namespace LocaleTexts

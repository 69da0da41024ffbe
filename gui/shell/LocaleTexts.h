#pragma once
// Numbers, sizes, lengths of time, dates and times as the language of the
// program writes them: the decimal sign and the units of the language (the
// default QLocale, which the start-up sets to the language of the
// translations), for every page that shows one.
//
// GUI thread only.

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace LocaleTexts {

// The locale of a language of the program: its translations' target
// language, or for English (no file) the system's when that is an English
// one (or the plain C locale), else US English.
QLocale localeOf(const QString& qmLanguage);

// A size given in kilobytes (in MB above 1024 KB, in GB above 1024 MB) or in
// megabytes (in GB from 1024 MB on); kilobytes and megabytes below those as
// whole numbers, the others with the given decimals: "1.5 GB", «1,5 ГБ».
QString kilobytes(qint64 value, int decimals = 1);
QString megabytes(qint64 value, int decimals = 2);

// A length of time in its largest whole unit: "2 h", «2 ч».
QString duration(qint64 seconds);

// The display formats of a date edit (four-digit year) and of a time edit
// (with seconds when asked) in the language's order.
QString dateFormat();
QString timeFormat(bool seconds);

} // namespace LocaleTexts

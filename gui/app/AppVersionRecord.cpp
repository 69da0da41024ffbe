/*
 * Reads an ini "version.txt" into an AppVersionRecord, one key of section info per field. A
 * missing file returns the default record; a file QSettings cannot parse is reported to
 * DamagedFile and still read as far as it goes.
 */
#include "AppVersionRecord.h"

#include "DamagedFile.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

AppVersionRecord readAppVersionFile(const QString& path)
{
    AppVersionRecord record;
    // Missing file: empty texts, numbers 0, a null date and updatable false.
    if (!QFileInfo::exists(path))
        return record;
    QSettings file(path, QSettings::IniFormat);
    // The program's own file, never written by it: said once, read as far as it goes.
    if (file.status() == QSettings::FormatError)
        DamagedFile::report(path, QStringLiteral("not an ini file"), false, false);
    record.versionText = file.value(QStringLiteral("info/version")).toString();
    const QStringList parts = record.versionText.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    // "V1.2.3.4.5" gives 1, 2, 3, 4, 5 once the leading V is dropped; "V1.2.3" has three parts and
    // leaves all numbers 0. Parts past the fifth are ignored, and a part that is not a number
    // reads as 0.
    if (parts.size() >= 5) {
        QString first = parts[0];
        if (first.startsWith(QLatin1Char('V')))
            first.remove(0, 1);
        record.version[0] = first.toUInt();
        for (int i = 1; i < 5; ++i)
            record.version[i] = parts[i].toUInt();
    }
    record.releaseDate =
        QDateTime::fromString(file.value(QStringLiteral("info/releasedate")).toString(), QStringLiteral("yyyyMMdd"));
    record.email = file.value(QStringLiteral("info/email")).toString();
    record.homePage = file.value(QStringLiteral("info/homepage")).toString();
    record.whatsNew = file.value(QStringLiteral("info/whatsnew")).toString();
    record.updatable = file.value(QStringLiteral("info/updatable"), false).toBool();
    record.appName = file.value(QStringLiteral("info/appname")).toString();
    return record;
}

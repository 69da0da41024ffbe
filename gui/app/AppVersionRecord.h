#pragma once
// What "version.txt" says about a program version (and, for an offered
// version, the text the update service returned for the updater).

#include <QDateTime>
#include <QString>

#include <cstdint>

struct AppVersionRecord {
    QString appName;          // info/appname
    QString versionText;      // info/version as written, such as V1.2.3.4.5
    uint32_t version[5] = {}; // its five dot-separated numbers; all 0 unless there are five
    QDateTime releaseDate;    // info/releasedate ("yyyyMMdd"); null when missing or malformed
    QString email;            // info/email
    QString homePage;         // info/homepage
    QString downloadText;     // offered version only: the updater's download text
    QString whatsNew;         // info/whatsnew
    bool updatable = false;   // info/updatable
};

// Reads a "version.txt" (ini, section info). A missing file gives empty texts
// and numbers 0; a version text with fewer than five parts gives numbers 0.
AppVersionRecord readAppVersionFile(const QString& path);

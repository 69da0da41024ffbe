/*
 * Reads the auto-stream option from the current user's INI file at each call, without caching.
 */
#include "LiveSettings.h"

#include "app/DataRoot.h"

#include <QSettings>

namespace LiveSettings {

bool autoStream()
{
    const QString file = DataRoot::currentUserFile(QStringLiteral("config.ini"));
    // No logged-in user yields an empty path; answer false.
    if (file.isEmpty())
        return false;
    QSettings settings(file, QSettings::IniFormat);
    return settings.value(QStringLiteral("Monitor/AutoStream"), false).toBool();
}

} // namespace LiveSettings

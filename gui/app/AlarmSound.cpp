#include "AlarmSound.h"

#include "DataRoot.h"

#include "CGlobalData.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace AlarmSound {

QString soundRoot()
{
    // The sounds are the program's own files: beside the executable, whatever
    // data root OSTREL_HOME names.
    return DataRoot::programFile(QStringLiteral("sound"));
}

QString file(const QString& fileName)
{
    const QString folder = CGlobalData::instance()->soundPath();
    const QString own = folder + fileName;
    if (!folder.isEmpty() && QFileInfo(own).isFile())
        return own;
    const QString english = soundRoot() + QLatin1String("/English/") + fileName;
    if (QFileInfo(english).isFile() || folder.isEmpty())
        return english;
    return own;
}

} // namespace AlarmSound

#include "ResourceIcon.h"

#include "app/SkinLoader.h"

#include <QFile>
#include <QPixmap>

QIcon resourceIcon(const QString& name)
{
    const QString candidates[] = {":/Resources/images/win/" + name, ":/Resources/images/" + name,
                                  skinPath() + "/icons/" + name};
    for (const QString& path : candidates) {
        if (QFile::exists(path))
            return QIcon(path);
    }
    return QIcon();
}

QIcon blankIcon()
{
    QPixmap empty(16, 16);
    empty.fill(Qt::transparent);
    return QIcon(empty);
}

/*
 * Builds icons and a logo frame from the program's resources and the folder that skinPath gives.
 */
#include "ResourceIcon.h"

#include "app/SkinLoader.h"

#include <QFile>
#include <QBitmap>
#include <QFrame>
#include <QPixmap>

QIcon resourceIcon(const QString& name)
{
    // The order sets precedence: the win resources win over the common ones, and both win over the
    // skin's icons.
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

QFrame* skinLogoFrame(QWidget* parent, const QString& file)
{
    const QPixmap image(skinPath() + file);
    auto* frame = new QFrame(parent);
    frame->setFixedSize(image.size());
    QPalette palette = frame->palette();
    palette.setBrush(frame->backgroundRole(), QBrush(image));
    frame->setPalette(palette);
    // A null pixmap has no mask to cut, so that frame stays unmasked at size zero.
    if (!image.isNull())
        frame->setMask(image.mask());
    frame->setAutoFillBackground(true);
    return frame;
}

#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centreOverParentWindow(QWidget* widget)
{
    QRect over;
    if (QWidget* parent = widget->parentWidget())
        over = parent->window()->geometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        over = screen->availableGeometry();
    if (!over.isEmpty())
        widget->move(over.x() + (over.width() - widget->width()) / 2,
                     over.y() + (over.height() - widget->height()) / 2);
}

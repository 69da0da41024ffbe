/*
 * Moves a panel to the middle of the primary screen's available area, kept inside its top-left
 * edge.
 */
#include "PanelPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void placeCentred(QWidget* panel)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, the panel stays where it is.
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    int x = (area.width() - panel->width()) / 2;
    int y = (area.height() - panel->height()) / 2;
    if (x < area.left())
        x = area.left();
    if (y < area.top())
        y = area.top();
    panel->move(x, y);
}

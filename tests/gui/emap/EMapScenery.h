#pragma once
// What the e-map's tests set up: a floor plan picture, and a camera's blink
// held still.

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QString>

// Walls, doors and a room fill on a floor of the given colour, written as a
// PNG file; returns the path.

inline QString drawPlan(const QString& path, int w, int h, QColor floor)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(floor);
    QPainter p(&image);
    p.setPen(QPen(QColor(40, 40, 40), 8));
    p.drawRect(20, 20, w - 40, h - 40);
    p.drawLine(w / 2, 20, w / 2, h / 2 - 60);
    p.drawLine(w / 2, h / 2 + 60, w / 2, h - 20);
    p.drawLine(20, h / 2, w / 3, h / 2);
    p.fillRect(w / 2 + 30, 50, w / 2 - 80, h / 3, QColor(200, 210, 190));
    p.end();
    image.save(path, "PNG");
    return path;
}

// Swallows the timer events of the object it filters: a map camera's blink
// stands still while it is looked at.
class TimerHold : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

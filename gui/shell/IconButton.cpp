/*
 * fadeVisible() drives the fader property through a self-deleting animation, and each change
 * repaints, so paintEvent() draws the icon at the current opacity.
 */
#include "IconButton.h"

#include <QPainter>
#include <QPropertyAnimation>

IconButton::IconButton(QWidget* parent) : QToolButton(parent)
{
    setCursor(Qt::ArrowCursor);
}

void IconButton::setFader(float value)
{
    m_fader = value;
    update();
}

void IconButton::fadeVisible(bool visible)
{
    // No start value is set, so the animation begins at the current fader and a fade reversed
    // midway continues from there.
    auto* animation = new QPropertyAnimation(this, "fader");
    animation->setDuration(kFadeMs);
    animation->setEndValue(visible ? 1.0f : 0.0f);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void IconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QIcon::Mode mode = QIcon::Normal;
    if (!isEnabled())
        mode = QIcon::Disabled;
    else if (isDown())
        mode = QIcon::Selected;
    const QPixmap pixmap = icon().pixmap(QSize(16, 16), mode, QIcon::Off);
    if (pixmap.isNull())
        return;
    // Dividing by the device pixel ratio gives the logical size, so a high-DPI pixmap is not drawn
    // oversized.
    const QSize size = pixmap.size() / pixmap.devicePixelRatio();
    const QRect target(QPoint(), size);
    painter.setOpacity(double(m_fader));
    painter.drawPixmap(QRect(rect().center() - target.center(), size), pixmap);
}

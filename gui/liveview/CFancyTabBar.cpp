/*
 * Paints the fading handle or expanded strip, expands under the mouse and fades back once the
 * mouse leaves.
 */
#include "CFancyTabBar.h"

#include <QPainter>

CFancyTabBar::CFancyTabBar(QWidget* parent)
    : CFadingBar(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_NoSystemBackground);
    resize(sizeHint());
}

QSize CFancyTabBar::sizeHint() const
{
    return isCollapsed() ? QSize(12, 200) : QSize(80, 200);
}

void CFancyTabBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The fader dims the whole painting while a fade runs.
    p.setOpacity(fader());
    if (isCollapsed()) {
        p.fillRect(rect(), Qt::transparent);
        p.drawPixmap(1, height() / 2, QPixmap(QStringLiteral(":/resources/images/arrow_left.png")));
        return;
    }
    // The background alpha also follows the fader. For example, a fader of 0.5 gives alpha 40,
    // drawn at painter opacity 0.5.
    p.fillRect(rect(), QColor(100, 100, 100, static_cast<int>(80 * fader())));
}

void CFancyTabBar::mouseMoveEvent(QMouseEvent* event)
{
    setCollapsed(false, false);
    emit mouseEnter();
    CFadingBar::mouseMoveEvent(event);
}

void CFancyTabBar::leaveEvent(QEvent* event)
{
    // A pinned bar stays open after the mouse leaves.
    if (!isPinned())
        setCollapsed(true, true);
    CFadingBar::leaveEvent(event);
}

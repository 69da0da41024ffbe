#include "CFancyTabBar.h"

#include "CVideoWidget.h"

#include <QPainter>
#include <QPropertyAnimation>

CFancyTabBar::CFancyTabBar(QWidget* parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint)
{
    initLiveviewResources();
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    m_animation = new QPropertyAnimation(this, "fader", this);
    m_animation->setDuration(1000);
    m_animation->setEndValue(0.0f);
    connect(m_animation, &QPropertyAnimation::finished, this, QOverload<>::of(&CFancyTabBar::onAnimationFinished));
    resize(sizeHint());
}

void CFancyTabBar::setFader(float value)
{
    m_fader = value;
    update();
}

void CFancyTabBar::attachTo(QWidget* widget)
{
    m_attached = widget;
    raise();
}

void CFancyTabBar::setPinned(bool pinned)
{
    m_pinned = pinned;
    show();
    if (pinned)
        setCollapsed(false, false);
}

void CFancyTabBar::setCollapsed(bool collapsed, bool animate)
{
    if (m_pinned)
        collapsed = false;
    if (collapsed && m_collapsed)
        return;
    if (collapsed && animate) {
        m_animation->setStartValue(m_fader);
        m_animation->start();
        return;
    }
    m_animation->stop();
    m_fader = 1.0f;
    m_collapsed = collapsed;
    onAnimationFinished();
}

void CFancyTabBar::onAnimationFinished(bool)
{
    onAnimationFinished();
}

void CFancyTabBar::onAnimationFinished()
{
    if (m_fader <= 0.0f)
        m_collapsed = true;
    m_fader = 1.0f;
    resize(sizeHint());
    if (m_attached) {
        const QRect a = m_attached->geometry();
        move(qMax(0, a.right() + 1 - width()), qMax(0, a.top() + (a.height() - height()) / 2));
    }
    update();
}

QSize CFancyTabBar::sizeHint() const
{
    return isCollapsed() ? QSize(12, 200) : QSize(80, 200);
}

void CFancyTabBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setOpacity(m_fader);
    if (isCollapsed()) {
        p.fillRect(rect(), Qt::transparent);
        p.drawPixmap(1, height() / 2, QPixmap(QStringLiteral(":/resources/images/arrow_left.png")));
        return;
    }
    p.fillRect(rect(), QColor(100, 100, 100, static_cast<int>(80 * m_fader)));
}

void CFancyTabBar::mouseMoveEvent(QMouseEvent* event)
{
    setCollapsed(false, false);
    emit mouseEnter();
    QFrame::mouseMoveEvent(event);
}

void CFancyTabBar::leaveEvent(QEvent* event)
{
    if (!m_pinned)
        setCollapsed(true, true);
    QFrame::leaveEvent(event);
}

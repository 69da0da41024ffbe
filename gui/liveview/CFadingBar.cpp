/*
 * Docks a bar at the right edge of another widget and expands or collapses it. An animated
 * collapse runs the fader property from its current value down to 0. When the animation finishes,
 * onAnimationFinished marks the bar collapsed, restores full opacity, resizes the bar to the
 * subclass's sizeHint() and docks it again. A pinned bar never collapses.
 */
#include "CFadingBar.h"

#include "CVideoWidget.h"

#include <QPropertyAnimation>

CFadingBar::CFadingBar(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
    initLiveviewResources();
    setMouseTracking(true);
    m_animation = new QPropertyAnimation(this, "fader", this);
    m_animation->setDuration(kFadeMs);
    m_animation->setEndValue(0.0f);
    connect(m_animation, &QPropertyAnimation::finished, this, QOverload<>::of(&CFadingBar::onAnimationFinished));
}

void CFadingBar::setFader(float value)
{
    m_fader = value;
    update();
}

void CFadingBar::attachTo(QWidget* widget)
{
    m_attached = widget;
    raise();
}

void CFadingBar::setPinned(bool pinned)
{
    m_pinned = pinned;
    show();
    if (pinned)
        setCollapsed(false, false);
}

void CFadingBar::setCollapsed(bool collapsed, bool animate)
{
    // Pinning wins over any request, so a pinned bar stays expanded.
    if (m_pinned)
        collapsed = false;
    if (collapsed && m_collapsed)
        return;
    // This branch leaves m_collapsed false: only the finished animation, finding the fader at 0,
    // marks the bar collapsed.
    if (collapsed && animate) {
        m_animation->setStartValue(m_fader);
        m_animation->start();
        return;
    }
    // Expanding, or collapsing without animation, stops any fade in progress and restores full
    // opacity at once.
    m_animation->stop();
    m_fader = 1.0f;
    m_collapsed = collapsed;
    onAnimationFinished();
}

void CFadingBar::onAnimationFinished(bool)
{
    onAnimationFinished();
}

void CFadingBar::onAnimationFinished()
{
    // A stopped fade leaves the fader above 0, so the collapsed state stays as it was.
    if (m_fader <= 0.0f)
        m_collapsed = true;
    m_fader = 1.0f;
    resize(sizeHint());
    if (m_attached) {
        const QRect a = m_attached->geometry();
        // The bar is centred vertically on the attached widget's right edge. Example: the attached
        // geometry is x 0, width 640, height 480 and the bar is 12 by 200. Then right() is 639, so
        // x = 639 + 1 - 12 = 628 and y = top + (480 - 200) / 2 = top + 140.
        move(qMax(0, a.right() + 1 - width()), qMax(0, a.top() + (a.height() - height()) / 2));
    }
    update();
}

/*
 * Paints and sizes a button of FancyActionBar. Entering or leaving the button animates the fader
 * property, which sets how strong a white highlight paintEvent draws; a pressed or checked button
 * gets a dark band instead. The size hint and the painting both read the default action's
 * titledAction, heading and subtitle properties, and both measure lines in a bold font at
 * PanelStyle's title size.
 */
#include "FancyToolButton.h"

#include "PanelStyle.h"

#include <QAction>
#include <QEvent>
#include <QPainter>
#include <QPropertyAnimation>

FancyToolButton::FancyToolButton(QWidget* parent) : QToolButton(parent)
{
    setAttribute(Qt::WA_Hover, true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void FancyToolButton::setFader(float value)
{
    m_fader = value;
    // Repaints on each animation step, so the highlight follows the fader value.
    update();
}

void FancyToolButton::setPinnedVisible(bool visible)
{
    // Once this is called the flag stays set, and actionChanged no longer overrides the visibility
    // chosen here.
    m_pinnedVisible = true;
    setVisible(visible);
}

void FancyToolButton::actionChanged()
{
    if (m_pinnedVisible)
        return;
    if (QAction* action = defaultAction())
        setVisible(action->isVisible());
}

bool FancyToolButton::event(QEvent* e)
{
    if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) {
        // Each Enter or Leave starts a new animation from the current fader value to 1 or 0 over
        // kFadeMs. DeleteWhenStopped frees the animation when it ends, and returning true keeps
        // QToolButton from handling the event.
        auto* animation = new QPropertyAnimation(this, "fader");
        animation->setDuration(kFadeMs);
        animation->setEndValue(e->type() == QEvent::Enter ? 1.0f : 0.0f);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
        return true;
    }
    return QToolButton::event(e);
}

QSize FancyToolButton::minimumSizeHint() const
{
    return QSize(8, 8);
}

QSize FancyToolButton::sizeHint() const
{
    // The button is at least 64 by 38, or the icon size if that is larger. A titled action adds 10
    // pixels, plus a line and 2 pixels each for a heading and for a subtitle. For example, a
    // 12-pixel line with both gives 38+10+14+14 = 76 high.
    QSizeF size = iconSize().expandedTo(QSize(64, 38));
    QAction* action = defaultAction();
    if (action && action->property("titledAction").toBool()) {
        QFont bold = font();
        bold.setPointSizeF(PanelStyle::titleFontPointSize());
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        const qreal lineHeight = metrics.height();
        size.rheight() += 10;
        if (!action->property("heading").toString().isEmpty())
            size.rheight() += lineHeight + 2;
        const QString subtitle = action->property("subtitle").toString();
        if (!subtitle.isEmpty()) {
            size.setWidth(qMax(70, metrics.horizontalAdvance(subtitle)) + 20);
            size.rheight() += lineHeight + 2;
        }
    }
    return size.toSize();
}

void FancyToolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    // The hover highlight is strongest at mid-height, with an alpha of up to 40 as fader reaches
    // 1, and has matching edge lines.
    if (m_fader > 0 && isEnabled() && !isDown() && !isChecked()) {
        QLinearGradient gradient(r.topLeft(), r.bottomLeft());
        gradient.setColorAt(0, Qt::transparent);
        gradient.setColorAt(0.5, QColor(255, 255, 255, int(m_fader * 40)));
        gradient.setColorAt(1, Qt::transparent);
        painter.fillRect(r, gradient);
        painter.setPen(QPen(QBrush(gradient), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.drawLine(r.topRight(), r.bottomRight());
    } else if (isDown() || isChecked()) {
        QLinearGradient gradient(r.topLeft(), r.topRight());
        gradient.setColorAt(0, Qt::transparent);
        gradient.setColorAt(0.5, QColor(0, 0, 0, 50));
        gradient.setColorAt(1, Qt::transparent);
        painter.fillRect(r, gradient);
        painter.setPen(QPen(QBrush(gradient), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.drawLine(r.topLeft() + QPoint(0, 1), r.bottomLeft() + QPoint(0, 1));
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.topLeft() - QPoint(0, 1), r.bottomLeft() - QPoint(0, 1));
    }

    // The icon gets a 62 by 62 box. A titled action takes one line plus 4 pixels off its top for a
    // heading and off its bottom for a subtitle, and the box is then centred in the button.
    QRect iconRect(0, 0, 62, 62);
    QAction* action = defaultAction();
    const bool titled = action && action->property("titledAction").toBool();
    QFont regular = painter.font();
    regular.setPointSizeF(PanelStyle::titleFontPointSize());
    QFont bold = regular;
    bold.setBold(true);
    const int lineHeight = QFontMetrics(bold).height();
    const QString heading = action ? action->property("heading").toString() : QString();
    const QString subtitle = action ? action->property("subtitle").toString() : QString();
    if (titled) {
        if (!heading.isNull())
            iconRect.setTop(iconRect.top() + lineHeight + 4);
        if (!subtitle.isNull())
            iconRect.setBottom(iconRect.bottom() - (lineHeight + 4));
    }
    iconRect.moveCenter(r.center());
    PanelStyle::drawShadowedIcon(icon(), iconRect, &painter, isEnabled() ? QIcon::Normal : QIcon::Disabled,
                                 3, QColor(0, 0, 0, 130), QPoint(1, -2));
    if (!titled)
        return;

    // The heading sits just above the icon box and the subtitle 10 pixels below it. Both span the
    // button's width and are elided in the middle to 6 pixels less.
    const QRect headingRect(0, iconRect.top() - (lineHeight + 4), r.width(), lineHeight);
    const QRect subtitleRect(0, iconRect.bottom() + 10, r.width(), lineHeight);
    const QString headingText =
        QFontMetrics(regular).elidedText(heading, Qt::ElideMiddle, r.width() - 6);
    const QString subtitleText =
        QFontMetrics(bold).elidedText(subtitle, Qt::ElideMiddle, r.width() - 6);
    painter.setFont(regular);
    // When the button is enabled, each line is first drawn one pixel lower in a faint dark colour
    // as a shadow, then in white.
    auto drawLine = [&](const QRect& line, const QString& text) {
        if (isEnabled()) {
            painter.setPen(QColor(30, 30, 30, 80));
            painter.drawText(line.translated(0, 1), Qt::AlignCenter, text);
        }
        painter.setPen(isEnabled() ? Qt::white : Qt::gray);
        painter.drawText(line, Qt::AlignCenter, text);
    };
    drawLine(headingRect, headingText);
    if (!icon().isNull())
        drawLine(subtitleRect, subtitleText);
}

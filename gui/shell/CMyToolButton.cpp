/*
 * Implements a tool button that can drive a linked widget's visibility and paint its own
 * background from cropped images. setPixmaps loads the images and turns image painting on. From
 * then on the press, release, enter, leave and check-state handlers swap m_background between
 * those images, and paintEvent fills the button with it and draws only the text, beside or under
 * the icon area. setData and data keep a free store of values by integer key.
 */
#include "CMyToolButton.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPainter>

CMyToolButton::CMyToolButton(const QString& text, QWidget* parent) : QToolButton(parent)
{
    setText(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void CMyToolButton::setLinkedWidget(QWidget* widget)
{
    // Drops the earlier clicked-to-setVisible link, so a widget that was replaced stops following
    // this button.
    if (m_linkConnection)
        disconnect(m_linkConnection);
    m_linked = widget;
    if (widget)
        m_linkConnection = connect(this, &QToolButton::clicked, widget, &QWidget::setVisible);
}

void CMyToolButton::setPixmaps(const QString& normal, const QString& pressed,
                               const QString& hover, const QString& disabled, const QRect& part)
{
    // Without a normal image nothing is loaded, not even the other three.
    if (normal.isEmpty())
        return;
    // An optional image replaces its slot only when its file loads; a missing file keeps whatever
    // that slot held before.
    auto load = [&part](const QString& file, QPixmap& into) {
        QPixmap pixmap(file);
        if (!pixmap.isNull())
            into = pixmap.copy(part);
    };
    m_normal = QPixmap(normal).copy(part);
    load(hover, m_hover);
    load(pressed, m_pressed);
    load(disabled, m_disabled);
    // If the normal file fails to load, image painting stays off, although the other images are
    // already stored.
    if (m_normal.isNull())
        return;
    m_background = QBrush(m_normal);
    m_pixmapsEnabled = true;
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The mask limits clicks and drawing to the opaque part of the normal image.
    setMask(m_normal.mask());
}

QVariant CMyToolButton::data(int key)
{
    return m_data[key];
}

void CMyToolButton::setData(int key, const QVariant& value)
{
    m_data[key] = value;
}

void CMyToolButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    if (!m_pixmapsEnabled)
        return;
    if (!m_pressed.isNull())
        m_background = QBrush(m_pressed);
    update();
}

void CMyToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    QToolButton::mouseReleaseEvent(event);
    if (!m_pixmapsEnabled)
        return;
    // A checked button keeps its pressed look after release.
    if (!m_normal.isNull() && !isChecked())
        m_background = QBrush(m_normal);
    update();
}

void CMyToolButton::enterEvent(QEvent* event)
{
    QToolButton::enterEvent(event);
    if (!m_pixmapsEnabled)
        return;
    if (!m_hover.isNull())
        m_background = QBrush(m_hover);
    update();
}

void CMyToolButton::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    if (!m_pixmapsEnabled)
        return;
    // Leaving goes back to the look of the check state: the pressed image when checked, the normal
    // one otherwise.
    const QPixmap& next = isChecked() ? m_pressed : m_normal;
    if (!next.isNull())
        m_background = QBrush(next);
    update();
}

// Runs when the check state is set without a click, so the linked widget follows setChecked as
// well as clicks.
void CMyToolButton::checkStateSet()
{
    QToolButton::checkStateSet();
    if (m_linked)
        m_linked->setVisible(isChecked());
    if (m_pixmapsEnabled)
        m_background = QBrush(isChecked() ? m_pressed : m_normal);
}

void CMyToolButton::paintEvent(QPaintEvent* event)
{
    if (!isEnabled() && m_pixmapsEnabled && !m_disabled.isNull())
        m_background = QBrush(m_disabled);
    if (!m_pixmapsEnabled) {
        QToolButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    const QMargins margins = contentsMargins();
    painter.translate(margins.left(), margins.top());
    const QFontMetrics metrics(painter.font());
    const int textWidth = metrics.horizontalAdvance(text());
    if (toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
        // Text starts 10 pixels past the icon width, vertically centred; the icon itself is not
        // drawn here.
        painter.drawText(QRect(iconSize().width() + 10, 0, textWidth, height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text());
    } else if (toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
        // Text sits 10 pixels below the icon height and is one font line tall.
        painter.drawText(QRect(0, iconSize().height() + 10, textWidth, metrics.height()),
                         Qt::AlignTop | Qt::AlignHCenter, text());
    }
}

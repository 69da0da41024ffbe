/*
 * A draggable white text label for the overlay page and the bitmap the device draws from it.
 * setBoundsAndText fits the font to the label's current width and turns the picture rectangle into
 * limits for the label's top-left. The mouse handlers then move the label inside those limits.
 * render draws the same text off screen with the same fitted font, so the bitmap shrinks exactly
 * as the on-screen label does. During a drag m_anchor holds the press point in global coordinates;
 * at release it goes back to the label's top-left.
 */
#include "COverplayOSDWidget.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

COverplayOSDWidget::COverplayOSDWidget(QWidget* parent, int kind)
    : QWidget(parent), m_kind(kind)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(p);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_label = new QLabel(this);
    // Black on the white ground, whatever colour the skin gives texts.
    m_label->setStyleSheet(QStringLiteral("QLabel { color: black; background: transparent; }"));
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_label);
    // Only the title label gets the label font here; the time label keeps the default font until
    // setBoundsAndText sets a fitted one.
    if (kind == 0)
        m_label->setFont(labelFont());
}

QFont COverplayOSDWidget::labelFont()
{
    QFont font;
    font.setFamilies({QString::fromUtf8("\xe5\xae\x8b\xe4\xbd\x93"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("AR PL UMing"), font.defaultFamily()});
    font.setPointSize(12);
    font.setWeight(60);
    return font;
}

QFont COverplayOSDWidget::fittedFont(const QString& text, int width)
{
    // The device draws 8 pixels a byte; where the local face is wider the
    // text gets smaller until it fits, so that none of it is cut off.
    QFont font = labelFont();
    // The font shrinks one pixel per step until the text fits or the size reaches 8. For example,
    // a 16-pixel face whose text stays too wide ends at 8 pixels even if it still overflows.
    for (int pixels = QFontInfo(font).pixelSize(); pixels > 8; --pixels) {
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
        font.setPixelSize(pixels - 1);
    }
    return font;
}

void COverplayOSDWidget::setBoundsAndText(int x, int y, int w, int h, const QString& text)
{
    m_label->setFont(fittedFont(text, width()));
    m_minX = x;
    m_minY = y;
    // The label must already have its final size: a picture at x 10 and 400 wide with a 100-wide
    // label gives a right-most top-left of 310.
    m_maxX = x + w - width();
    m_maxY = y + h - height();
    m_text = text;
    m_label->setText(text);
    m_start = geometry();
    m_anchor = geometry().topLeft();
}

QImage COverplayOSDWidget::render() const
{
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = fittedFont(m_text, width());
    // Antialiasing is off both in the font and in the painter, so the image holds only the black
    // pen and the white fill.
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    return image;
}

void COverplayOSDWidget::mousePressEvent(QMouseEvent* event)
{
    // A second press during a drag is ignored, so the first press stays the reference point.
    if (m_dragging)
        return;
    m_dragging = true;
    m_anchor = event->globalPos();
    m_start = geometry();
}

void COverplayOSDWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // The new place is the top-left at the press, moved by how far the mouse has travelled since.
    QPoint to = event->globalPos() - m_anchor + m_start.topLeft();
    // Each axis is clamped; if the label is larger than the picture the upper limit wins.
    int x = to.x() < m_minX ? m_minX : to.x();
    if (to.x() > m_maxX)
        x = m_maxX;
    int y = to.y() < m_minY ? m_minY : to.y();
    if (to.y() > m_maxY)
        y = m_maxY;
    move(x, y);
}

void COverplayOSDWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
    m_start = geometry();
    m_anchor = geometry().topLeft();
}

void COverplayOSDWidget::enterEvent(QEvent*)
{
    setCursor(Qt::SizeAllCursor);
}

void COverplayOSDWidget::leaveEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
}

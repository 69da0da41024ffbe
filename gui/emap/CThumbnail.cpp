/*
 * Drives the map overview from the picture's size: setPixmap fixes the scale factors from picture
 * pixels to overview pixels, and scaled sizes the green frame from the zoom. translate centres the
 * frame on a picture point, and setItems turns item positions into red dots. A click or a drag
 * goes back through fromThumbnail to translateto. The widget is either the toggle button's size or
 * the overview's size plus one, and every resize moves it back to the viewport's lower right
 * corner.
 */
#include "emap/CThumbnail.h"

#include <QAbstractScrollArea>
#include <QGraphicsWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <cmath>

CThumbnail::CThumbnail(QWidget* parent) : QWidget(parent)
{
    reset();
}

CThumbnail::~CThumbnail() = default;

// Restores the default size and scale and closes to button size. The button is made once; later
// resets only uncheck it.
void CThumbnail::reset()
{
    setFixedSize(kButtonSize, kButtonSize);
    m_width = kWidth;
    m_height = kHeight;
    m_viewRatio = 1;
    m_scaleX = 1;
    m_scaleY = 1;
    setFrame(m_width, m_height);
    m_offset = QPoint(0, 0);
    m_points.clear();
    if (!m_toggleButton) {
        m_toggleButton = new QToolButton(this);
        m_toggleButton->setCheckable(true);
        m_toggleButton->setFixedSize(kButtonSize, kButtonSize);
        m_toggleButton->setStyleSheet(QStringLiteral(
            "QToolButton{border:0px;background-image:url(:/images/topleft.png)}"
            "QToolButton:checked{background-image:url(:/images/bottomright.png)}"));
        m_toggleButton->setWindowOpacity(0.8);
        // clicked(bool) passes the checked state, so checking opens the overview and unchecking
        // closes it.
        connect(m_toggleButton, &QToolButton::clicked, this, &CThumbnail::showHide);
    }
    m_toggleButton->setChecked(false);
}

void CThumbnail::setFrame(int w, int h)
{
    // The corners start at the origin; paintEvent shifts them by m_offset.
    m_frame[0] = QPoint(0, 0);
    m_frame[1] = QPoint(w, 0);
    m_frame[2] = QPoint(w, h);
    m_frame[3] = QPoint(0, h);
}

void CThumbnail::setPixmap(const QPixmap& picture)
{
    if (picture.isNull()) {
        m_picture = QPixmap();
        reset();
        update();
        return;
    }
    // A 2000 x 1500 picture in 200 x 150 gives factors of 0.1. Aspect is ignored, so the two
    // factors can differ.
    m_picture = picture.scaled(m_width, m_height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_scaleX = double(m_width) / picture.width();
    m_scaleY = double(m_height) / picture.height();
    update();
}

void CThumbnail::setAspectRatio(double ratio)
{
    if (!std::isfinite(ratio) || ratio <= 0)
        return;
    // With a width of 200, a ratio of 0.75 gives 150. The picture and the factors keep their old
    // values until the next setPixmap.
    m_height = int(m_width * ratio);
}

void CThumbnail::scaled(double zoom)
{
    if (m_picture.isNull())
        return;
    m_viewRatio = zoom;
    // A zoom of 2 gives a 100 x 75 frame; below 1 the frame covers the whole overview.
    if (zoom >= 1)
        setFrame(int(m_width / zoom), int(m_height / zoom));
    else
        setFrame(m_width, m_height);
    update();
}

void CThumbnail::translate(int x, int y)
{
    if (m_viewRatio < 1 || m_picture.isNull()) {
        m_offset = QPoint(0, 0);
    } else {
        const QSize frame = frameSize();
        // The frame's centre lands on the point: (1000, 750) at 0.1 with a 100 x 75 frame gives
        // (50, 38). The offset is not clamped.
        m_offset = QPoint(int(x * m_scaleX - frame.width() / 2), int(y * m_scaleY - frame.height() / 2));
    }
    update();
}

void CThumbnail::translate(QPoint pos)
{
    translate(pos.x(), pos.y());
}

QPoint CThumbnail::toThumbnail(QPoint p) const
{
    return QPoint(int(p.x() * m_scaleX), int(p.y() * m_scaleY));
}

QPoint CThumbnail::fromThumbnail(QPoint p) const
{
    // Inverse of toThumbnail: (50, 38) at 0.1 gives (500, 380).
    return QPoint(int(p.x() / m_scaleX), int(p.y() / m_scaleY));
}

void CThumbnail::setItems(const QMap<QString, QGraphicsWidget*>& items)
{
    m_points.clear();
    for (QGraphicsWidget* item : items) {
        // Null entries are skipped; nothing is repainted here.
        if (item)
            m_points.append(toThumbnail(item->pos().toPoint()));
    }
}

void CThumbnail::updateItems(QMap<QString, QGraphicsWidget*>& items)
{
    setItems(items);
    update();
}

void CThumbnail::showHide(bool open)
{
    if (open) {
        // One extra pixel lets the frame's right and bottom edges, drawn at m_width and m_height,
        // show.
        setFixedSize(m_width + 1, m_height + 1);
    } else {
        setFixedSize(kButtonSize, kButtonSize);
        hide();
        show();
    }
}

void CThumbnail::emitTarget(QPoint p)
{
    emit translateto(fromThumbnail(p));
}

void CThumbnail::mousePressEvent(QMouseEvent* event)
{
    // A press jumps the view at once; moves with the left button held keep following.
    if (event->button() == Qt::LeftButton)
        emitTarget(event->pos());
    QWidget::mousePressEvent(event);
}

void CThumbnail::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emitTarget(event->pos());
    QWidget::mouseMoveEvent(event);
}

void CThumbnail::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_width, m_height, m_picture);
    painter.save();
    painter.translate(m_offset);
    painter.setPen(Qt::green);
    painter.drawPolygon(m_frame, 4);
    painter.restore();
    painter.setPen(QPen(Qt::red, 3));
    for (const QPoint& p : qAsConst(m_points))
        painter.drawEllipse(p, 3, 3);
}

void CThumbnail::moveToCorner()
{
    // The lower right corner of the viewport, inside the view's frame and
    // scroll bars.
    auto* view = qobject_cast<QAbstractScrollArea*>(parentWidget());
    if (!view || !view->viewport())
        return;
    const QRect area = view->viewport()->geometry();
    // In an 800 wide viewport at x 0, a 201 wide overview goes to x 599.
    move(area.right() + 1 - width(), area.bottom() + 1 - height());
}

void CThumbnail::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Opening or closing changes the size, so the corner is found again after each change.
    moveToCorner();
}

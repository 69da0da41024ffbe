/*
 * Builds a cell's video surface: a frame for the native video window sits under a title bar, and
 * both are shown only while the status says a video plays. The frame's mouse events are caught and
 * replayed on the surface in its own coordinates, so steering and selection work with one size. In
 * PTZ mode the surface splits into a central dead zone and eight sectors. A held left button sends
 * a start (type 0) for its sector and a stop (type 1) on release, on a sector change or on
 * leaving. In region mode a timer reports the drag, and the release reports the rectangle with the
 * surface's size.
 */
#include "QSubWidget.h"

#include "CVideoFrame.h"
#include "app/SkinLoader.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimerEvent>

#include <cmath>
#include <cstdlib>

namespace {

// Cursor images indexed by zoneAt's result: 0 centre, then up, down, left, right, and the
// diagonals left-up, left-down, right-up, right-down.
const char* const kZoneCursors[] = {
    ":/resources/images/ptzcenter.png",   ":/resources/images/ptzup.png",
    ":/resources/images/ptzdown.png",     ":/resources/images/ptzleft.png",
    ":/resources/images/ptzright.png",    ":/resources/images/ptzleftup.png",
    ":/resources/images/ptzleftdown.png", ":/resources/images/ptzrightup.png",
    ":/resources/images/ptzrightdown.png",
};

} // namespace

QSubWidget::QSubWidget(QWidget* parent, int index)
    : QFrame(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("CSubWidget"));
    setCursor(Qt::PointingHandCursor);
    setWindowOpacity(0.5);
    m_frame = new CVideoFrame(this);
    m_frame->setMouseTracking(true);
    // The surface sees the frame's mouse events first; eventFilter replays them here so PTZ and
    // region handling see them.
    m_frame->installEventFilter(this);
    // Idle until a video plays: the surface's idle image shows.
    m_frame->hide();
    connect(m_frame, &CVideoFrame::setWndStatus, this, &QSubWidget::SetWndStatus);
    setMouseTracking(true);

    m_titleBar = new QWidget(this);
    m_titleBar->setStyleSheet(QStringLiteral("QToolButton{background:transparent;}"));
    m_titleBar->setFixedHeight(kTitleHeight);
    m_titleBar->setCursor(Qt::ArrowCursor);
    m_titleBar->setAutoFillBackground(true);
    QPalette pal = m_titleBar->palette();
    pal.setColor(QPalette::Window, QColor(30, 36, 44));
    m_titleBar->setPalette(pal);
    m_titleBar->hide();

    // Binds by name to the parent's slot_dbVideoWidget; the index is dropped because that slot
    // takes no argument.
    if (parent)
        connect(this, SIGNAL(DoubleClickVideoWidget(int)), parent, SLOT(slot_dbVideoWidget()));
}

void* QSubWidget::wndHandle() const
{
    return m_frame->handle();
}

void QSubWidget::SetWndStatus(int nStatus)
{
    // Any non-zero status counts as playing; zero brings back the idle painting.
    m_playing = nStatus != 0;
    m_titleBar->setVisible(m_playing);
    // The native frame is shown only while a video plays, so the idle image
    // and text of the surface are seen otherwise.
    m_frame->setVisible(m_playing);
    // Keeps the bar above the frame that has just been shown.
    if (m_playing)
        m_titleBar->raise();
    update();
}

void QSubWidget::setActive(bool bActive, bool)
{
    // Activity only records the flag and raises the bar; the bar's visibility still follows the
    // playing state.
    m_active = bActive;
    m_titleBar->setVisible(m_playing);
    if (bActive)
        m_titleBar->raise();
}

void QSubWidget::setText(const QString& text)
{
    m_text = text;
    update();
}

void QSubWidget::setMouseMode(int mode)
{
    // Mode 1 is PTZ steering, 0 is neither, and any other value is region selection, so the two
    // never hold together.
    m_ptzMode = mode == 1;
    m_regionMode = mode != 0 && mode != 1;
}

void QSubWidget::resetMouseMode()
{
    setMouseMode(0);
    update();
}

void QSubWidget::setKeepRatio(bool on)
{
    if (on == m_keepRatio)
        return;
    m_keepRatio = on;
    layoutFrame();
}

void QSubWidget::setRatio(double ratio)
{
    // A width-over-height ratio: layoutFrame multiplies the height below the bar by it.
    m_ratio = ratio;
    layoutFrame();
}

void QSubWidget::setRealRatioMode(bool on)
{
    m_realRatioMode = on;
    // Turning the mode on adopts the last real ratio at once; turning it off keeps the current
    // ratio.
    if (on) {
        m_ratio = m_realRatio;
        layoutFrame();
    }
}

void QSubWidget::setRealRatio(double ratio)
{
    // Outside real-ratio mode the value is only stored, for a later setRealRatioMode(true).
    if (m_realRatioMode) {
        m_ratio = ratio;
        layoutFrame();
    }
    m_realRatio = ratio;
}

void QSubWidget::setRegion(int x1, int y1, int x2, int y2)
{
    m_region = QRect(QPoint(x1, y1), QPoint(x2, y2));
}

int QSubWidget::heightForWidth(int w) const
{
    // A 4:3 height, e.g. 400 wide gives 300.
    return static_cast<int>(w / 4.0 * 3.0);
}

void QSubWidget::setFloating(bool floating)
{
    m_floating = floating;
    if (floating) {
        // Taken before the flags change, since setWindowFlags reparents and hides the widget; move
        // puts the new window where the cell was on screen, and both branches show it again.
        const QPoint global = mapToGlobal(QPoint(0, 0));
        setWindowFlags(Qt::Window);
        move(global);
        showNormal();
    } else {
        setWindowFlags(Qt::Widget);
        show();
    }
    emit floatingChanged(floating);
}

void QSubWidget::onTimeOut()
{
    // Killing the timer here makes each hide timer fire once.
    if (m_hideTimer) {
        killTimer(m_hideTimer);
        m_hideTimer = 0;
    }
    // The active cell's bar hides unless a button is held.
    if (!m_pressed && m_active)
        m_titleBar->hide();
}

void QSubWidget::layoutFrame()
{
    const int w = width();
    const int h = height();
    const int t = m_titleBar->height();
    QRect r;
    // Without keep-ratio, or with no ratio set, the frame fills everything below the bar.
    if (!m_keepRatio || m_ratio == 0.0) {
        r = QRect(0, t, w, h - t);
    } else {
        const int ww = static_cast<int>((h - t) * m_ratio);
        if (ww <= w) {
            // Bars at the sides: e.g. 480x320 with bar 20 and ratio 4/3 gives ww = 300 * 4/3 =
            // 400, so the frame is 400x300 at (40, 20).
            r = QRect((w - ww) / 2, t, ww, h - t);
        } else {
            const int hh = static_cast<int>(w / m_ratio);
            r = QRect(0, (h - hh) / 2 + t, w, hh - t);
        }
    }
    // Clamped at zero so a surface shorter than its bar gives an empty frame, not a negative size.
    m_frame->setFixedSize(qMax(0, r.width()), qMax(0, r.height()));
    m_frame->move(r.topLeft());
    m_frameOffset = r.topLeft();
}

void QSubWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Centre and dead zone for zoneAt follow the size: the dead zone is a fifth of each half, e.g.
    // 400x300 gives centre (200, 150) and dead half-sizes 40 and 30.
    m_halfWidth = width() / 2;
    m_halfHeight = height() / 2;
    m_deadHalfWidth = m_halfWidth / 5;
    m_deadHalfHeight = m_halfHeight / 5;
    layoutFrame();
}

void QSubWidget::moveEvent(QMoveEvent* event)
{
    QFrame::moveEvent(event);
    // Moving re-shows the bar of the active playing cell.
    if (m_active && m_playing)
        m_titleBar->show();
}

void QSubWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_playing) {
        // Bars beside a picture that keeps its proportion.
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // The idle image comes from the current skin on every paint.
    const QPixmap idle(skinPath() + QStringLiteral("/icons/wnd_backgroud.png"));
    // A 2-pixel margin is left around the idle image.
    const QRect inside = rect().adjusted(2, 2, -2, -2);
    if (m_text.isEmpty()) {
        if (!idle.isNull())
            painter.drawPixmap(inside, idle);
        return;
    }
    // A text stands on the idle image's plain ground, without its picture
    // drawing through the letters, in white or in dark ink, whichever reads
    // on that ground (the skins' idle images are dark or light).
    const QColor ground = idle.isNull() ? QColor(Qt::black) : idle.toImage().pixelColor(0, 0);
    painter.fillRect(inside, ground);
    painter.setPen(ground.lightnessF() > 0.5 ? QColor(0x20, 0x28, 0x30) : QColor(Qt::white));
    // The text is centred on the whole surface, margin included.
    drawCentredText(painter, rect(), m_text);
}

void QSubWidget::drawCentredText(QPainter& painter, const QRect& area, const QString& text)
{
    // The size follows the surface's width. A text too wide for the surface
    // is made smaller until it fits, down to a size still easily read; one
    // still too wide then breaks at its spaces, and what does not fit even
    // so ends in an ellipsis: never cut at both sides.
    constexpr int kSmallest = 8;
    constexpr int kSide = 4;
    const QRect room = area.adjusted(kSide, 0, -kSide, 0);
    QFont font = painter.font();
    font.setWeight(63);
    // Starting size is a fifteenth of the width in points, at least 1: e.g. 300 wide starts at 20
    // and steps down a point at a time until it fits or reaches 8.
    int size = qMax(1, area.width() / 15);
    for (;; --size) {
        font.setPointSize(size);
        if (size <= kSmallest || QFontMetrics(font).horizontalAdvance(text) <= room.width())
            break;
    }
    painter.setFont(font);
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= room.width()) {
        painter.drawText(area, Qt::AlignCenter, text);
        return;
    }
    const int wrapped = Qt::AlignCenter | Qt::TextWordWrap;
    // Wrapping is used only when the wrapped block fits the room both ways; a single word wider
    // than the room fails this and is elided.
    const QRect needed = metrics.boundingRect(room, wrapped, text);
    if (needed.width() <= room.width() && needed.height() <= room.height()) {
        painter.drawText(room, wrapped, text);
        return;
    }
    painter.drawText(room, Qt::AlignCenter, metrics.elidedText(text, Qt::ElideRight, room.width()));
}

bool QSubWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_frame) {
        // The frame's mouse goes to the surface in surface coordinates.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(event);
            // Only the local position is mapped; window and screen positions are passed on as they
            // were.
            QMouseEvent mapped(me->type(), m_frame->mapTo(this, me->pos()), me->windowPos(), me->screenPos(),
                               me->button(), me->buttons(), me->modifiers());
            switch (event->type()) {
            case QEvent::MouseButtonPress:
                mousePressEvent(&mapped);
                break;
            case QEvent::MouseButtonRelease:
                mouseReleaseEvent(&mapped);
                break;
            case QEvent::MouseButtonDblClick:
                mouseDoubleClickEvent(&mapped);
                break;
            default:
                mouseMoveEvent(&mapped);
                break;
            }
            // Returning true keeps the frame from handling these events itself; other events go to
            // the base filter.
            return true;
        }
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void QSubWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        emit action(this);
        if (m_ptzMode) {
            // Starts in the zone the last move found; with no move yet, that is direction 0.
            m_sentDirection = m_currentDirection;
            emit sig_sendPtzCommand(m_sentDirection, 0);
        }
        if (m_regionMode) {
            m_regionStart = event->pos();
            m_regionPoint = QPoint(0, 0);
            // Restarted on each press, so only one drag timer runs.
            if (m_dragTimer)
                killTimer(m_dragTimer);
            m_dragTimer = startTimer(kDragTickMs);
        }
    } else if (event->button() == Qt::RightButton) {
        emit sig_rightBtnClick();
    }
    QFrame::mousePressEvent(event);
}

void QSubWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClickVideoWidget(m_index);
    QFrame::mouseDoubleClickEvent(event);
}

void QSubWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = false;
        if (m_dragTimer) {
            killTimer(m_dragTimer);
            m_dragTimer = 0;
        }
        if (m_ptzMode) {
            emit sig_sendPtzCommand(m_sentDirection, 1);
            m_sentDirection = 0;
        }
        if (m_regionMode) {
            // No move, or under 5 pixels on both axes, is not a selection: the release ends here
            // without the base handler, and start and point are left as they were.
            if (m_regionPoint == QPoint(0, 0)
                || (std::abs(m_regionStart.x() - m_regionPoint.x()) < 5
                    && std::abs(m_regionStart.y() - m_regionPoint.y()) < 5))
                return;
            emit sig_selectRegion(wndHandle(), m_regionStart, m_regionPoint, width(), height());
            m_regionStart = QPoint(0, 0);
            m_regionPoint = QPoint(0, 0);
            // After the selection, start and point are reset and two zero points go out on the
            // tick signal.
            emit sig_RectanglePoint(wndHandle(), QPoint(0, 0), QPoint(0, 0));
        }
    }
    QFrame::mouseReleaseEvent(event);
}

int QSubWidget::zoneAt(const QPoint& pos) const
{
    const int dx = pos.x() - m_halfWidth;
    const int dy = pos.y() - m_halfHeight;
    // Inside the dead zone the answer is 0, so e.g. (220, 160) on 400x300 is centre.
    if (std::abs(dx) <= m_deadHalfWidth && std::abs(dy) <= m_deadHalfHeight)
        return 0;
    const double pi = 3.1415926;
    const double a = std::abs(dx);
    const double b = std::abs(dy);
    if (dx == 0)
        return dy < 0 ? 1 : 2;
    if (dy == 0)
        return dx < 0 ? 3 : 4;
    // Within 22.5 degrees of the horizontal it is left or right: (300, 160) on 400x300 gives dx
    // 100, dy 10, and 100 * tan(pi/8) = 41.4 > 10, so 4.
    if (a * std::tan(pi / 8) > b)
        return dx < 0 ? 3 : 4;
    if (b > a * std::tan(3 * pi / 8))
        return dy < 0 ? 1 : 2;
    // Between 22.5 and 67.5 degrees is a diagonal: (300, 250) gives dx = dy = 100, so 8,
    // right-down.
    if (dx < 0)
        return dy < 0 ? 5 : 6;
    return dy < 0 ? 7 : 8;
}

void QSubWidget::updateCursorFor(int zone)
{
    const QPixmap image(QString::fromLatin1(kZoneCursors[zone]));
    // The hotspot is the image's centre; the image is loaded again on each call.
    setCursor(QCursor(image, image.width() / 2, image.height() / 2));
}

void QSubWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    if (m_ptzMode) {
        // Leaving the surface stops the sent motion, sending direction 0 if none was sent, and
        // clears both directions.
        if (pos.x() < 0 || pos.y() < 0 || pos.x() > 2 * m_halfWidth || pos.y() > 2 * m_halfHeight) {
            setCursor(Qt::ArrowCursor);
            emit sig_sendPtzCommand(m_sentDirection, 1);
            m_sentDirection = 0;
            m_currentDirection = 0;
        } else {
            m_currentDirection = zoneAt(pos);
            updateCursorFor(m_currentDirection);
            const bool held = event->buttons() & Qt::LeftButton;
            // Nothing is sent while the button is up or the pointer stays in the sector already
            // moving. Otherwise the old motion stops and the new one starts: dragging from right
            // (4) to right-down (8) sends stop 4 then start 8, and into the dead zone sends only
            // stop 4.
            if (!((m_currentDirection == m_sentDirection && m_sentDirection != 0) || !held)) {
                if (m_sentDirection > 0) {
                    emit sig_sendPtzCommand(m_sentDirection, 1);
                    m_sentDirection = m_currentDirection;
                }
                if (m_currentDirection >= 1) {
                    emit sig_sendPtzCommand(m_currentDirection, 0);
                    m_sentDirection = m_currentDirection;
                }
            }
        }
    }
    if (m_regionMode && (event->buttons() & Qt::LeftButton)) {
        // The region's end is clamped into the surface, so drags past an edge stop at it.
        m_regionPoint = QPoint(qBound(0, pos.x(), 2 * m_halfWidth), qBound(0, pos.y(), 2 * m_halfHeight));
    }
    QFrame::mouseMoveEvent(event);
}

void QSubWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_dragTimer) {
        // Ticks report only while pressed and once the drag point is above zero on both axes.
        if (m_pressed && m_regionPoint.x() > 0 && m_regionPoint.y() > 0)
            emit sig_RectanglePoint(wndHandle(), m_regionStart, m_regionPoint);
        return;
    }
    // Hide-timer ticks go to onTimeOut; any other timer goes to the base class.
    if (event->timerId() == m_hideTimer) {
        onTimeOut();
        return;
    }
    QFrame::timerEvent(event);
}

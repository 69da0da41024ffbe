/*
 * Keeps the ruler's mapping between pixels and times and draws its hour labels. rescale derives
 * the centre pixel, the tick pitch and the seconds per pixel from the axis length and the span.
 * resizeEvent supplies the width, and zoomIn and zoomOut double or halve the span and step before
 * calling rescale. xToTime, timeToX and moveBy convert through these values, with tickCorrection
 * making each whole tick interval worth exactly one step.
 */
#include "CTimeAxle.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

CTimeAxle::CTimeAxle(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("TimeAxle"));
    m_labelHalf = fontMetrics().horizontalAdvance(QStringLiteral("00:00")) / 2;
    m_reference = QDateTime(QDate::currentDate(), QTime(12, 0, 0));
    m_centre = m_reference;
    setMouseTracking(true);
    rescale(false);
}

CTimeAxle::~CTimeAxle() = default;

void CTimeAxle::tickCorrection(double distance, double* out) const
{
    if (distance == 0 || m_tickPitch <= 0) {
        *out = 0;
        return;
    }
    // Counts whole tick intervals, rounding down, so a partial negative distance counts as -1.
    // Each interval is worth the step rather than pitch times seconds per pixel. For example, an
    // axis of 601 at span 86400 gives pitch 50 and about 143.76 s per pixel, which is 7188 s per
    // pitch, so a distance of 120 gives k = 2 and adds 24 s.
    const double k = std::floor(distance / m_tickPitch);
    *out = k * m_step - k * m_tickPitch * m_secondsPerPixel;
}

void CTimeAxle::rescale(bool repaint)
{
    // An axis narrower than one pixel would divide by zero or turn the scale.
    m_axisLength = qMax(1.0, m_axisLength);
    // For example, an axis of 600 at full span gives centre pixel 300, pitch 50 and 144 s per
    // pixel, so one pitch is exactly one 7200 s step.
    m_centreX = std::floor(m_axisLength / 2 + 0.5);
    m_tickPitch = static_cast<int>(m_axisLength / 12 + 0.5);
    m_secondsPerPixel = m_span / m_axisLength;
    if (repaint)
        update();
}

QDateTime CTimeAxle::xToTime(int x) const
{
    const double d = x - m_centreX - m_dragOffset - m_labelHalf + 1;
    double correction = 0;
    tickCorrection(d, &correction);
    return m_reference.addSecs(static_cast<qint64>(d * m_secondsPerPixel + correction));
}

int CTimeAxle::timeToX(QDateTime t) const
{
    if (!t.isValid())
        t = QDateTime(m_centre.date(), t.time());
    const double s = static_cast<double>(m_centre.secsTo(t));
    return static_cast<int>(s / m_secondsPerPixel + m_centreX + m_labelHalf - 3);
}

void CTimeAxle::moveBy(double dx)
{
    m_dragOffset = static_cast<int>(m_dragOffset + dx);
    tickCorrection(m_dragOffset, &m_dragRemainder);
    // A drag to the right moves the centre earlier. At 144 s per pixel, an offset of 50 puts the
    // centre 7200 s before the reference.
    m_centre = m_reference.addSecs(static_cast<qint64>(-m_secondsPerPixel * m_dragOffset - m_dragRemainder));
    update();
}

void CTimeAxle::setDate(const QDate& date)
{
    m_reference.setDate(date);
    m_centre.setDate(date);
    update();
}

void CTimeAxle::zoomOut()
{
    // The exact comparison holds because the span only halves or doubles from 86400, and it
    // reaches 5400 after four zoom-ins.
    if (m_span == kMaxSpan)
        return;
    m_span *= 2;
    m_step *= 2;
    rescale(true);
    // Halving the offset while seconds per pixel double keeps it worth the same time: 100 px at 72
    // s becomes 50 px at 144 s, both 7200 s.
    m_dragOffset /= 2;
}

void CTimeAxle::zoomIn()
{
    if (m_span == kMinSpan)
        return;
    m_span /= 2;
    m_step /= 2;
    rescale(true);
    m_dragOffset *= 2;
}

// The ruler handles no mouse input itself; the panel's event filter drives drags and zooms.
void CTimeAxle::mousePressEvent(QMouseEvent* event) { QWidget::mousePressEvent(event); }
void CTimeAxle::mouseReleaseEvent(QMouseEvent* event) { QWidget::mouseReleaseEvent(event); }
void CTimeAxle::mouseMoveEvent(QMouseEvent* event) { QWidget::mouseMoveEvent(event); }
void CTimeAxle::wheelEvent(QWheelEvent* event) { QWidget::wheelEvent(event); }

void CTimeAxle::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_axisLength = width() - 2 * m_labelHalf;
    rescale(false);
}

void CTimeAxle::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::gray);
    // The hours stand on the ruler's lower part, their ticks under them; the
    // day is named beside the ruler (the panel's corner), never over "12:00".
    painter.translate(0, 20);
    // A pitch of 0 would never leave the widget: no labels then.
    if (m_tickPitch <= 0)
        return;
    const int stepSeconds = static_cast<int>(m_step);
    auto label = [&](const QTime& t, int x) {
        // An hour whose label would run out of the ruler shows its tick only.
        const QString text = t.toString(QStringLiteral("hh:mm"));
        if (x >= 0 && x + fontMetrics().horizontalAdvance(text) <= width())
            painter.drawText(x, 0, text);
        const int tick = static_cast<int>(x + m_labelHalf - 1);
        painter.drawLine(tick, 1, tick, 10);
        return tick;
    };
    // Labels start at the reference time, at the centre pixel plus the drag. They run right until
    // a tick passes the width, then left from the start until a tick falls below 0, with QTime
    // wrapping past midnight. The start label is drawn by both loops.
    const int start = static_cast<int>(m_dragOffset + m_centreX);
    QTime t = m_reference.time();
    int x = start;
    int lastTick = 0;
    while (lastTick < width()) {
        lastTick = label(t, x);
        t = t.addSecs(stepSeconds);
        x += m_tickPitch;
    }
    t = m_reference.time();
    x = start;
    while (lastTick >= 0) {
        lastTick = label(t, x);
        t = t.addSecs(-stepSeconds);
        x -= m_tickPitch;
    }
}

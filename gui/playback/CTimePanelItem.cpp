#include "CTimePanelItem.h"

#include "playback/CTimeAxle.h"

#include <QFontMetrics>
#include <QPainter>

CTimePanelItem::CTimePanelItem(CTimeAxle* ruler, int row, QWidget* parent)
    : QFrame(parent)
    , m_ruler(ruler)
    , m_row(row)
{
    setFixedHeight(kHeight);
}

CTimePanelItem::~CTimePanelItem() = default;

void CTimePanelItem::addTime(const QDateTime& start, const QDateTime& end, const QColor& colour)
{
    m_spans.append({start, end, colour});
}

void CTimePanelItem::addHighlight(const QDateTime& start, const QDateTime& end)
{
    m_highlights.append({start, end, QColor(255, 235, 156, 255)});
}

void CTimePanelItem::clearHighlight()
{
    m_highlights.clear();
}

void CTimePanelItem::setCurrentTime(const QDateTime& time)
{
    m_cursor = time;
    update();
}

void CTimePanelItem::clear()
{
    m_cursor = QDateTime();
    m_spans.clear();
    m_highlights.clear();
}

QDateTime CTimePanelItem::drawnEnd(const QDateTime& end)
{
    if (end.isValid() && end.time() == QTime(0, 0, 0))
        return QDateTime(end.date(), QTime(23, 59, 59));
    return end;
}

void CTimePanelItem::mousePressEvent(QMouseEvent* event)
{
    // Left to the tree, which makes this row current.
    QWidget::mousePressEvent(event);
}

void CTimePanelItem::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The row's ground is the list's own, also on the current row: spans at
    // half opacity over the selection's colour would vanish in it.
    const QWidget* list = parentWidget();
    const QColor ground = (list ? list : this)->palette().color(QPalette::Base);
    painter.fillRect(rect(), ground);
    painter.setOpacity(0.5);
    const int bottom = height() - 4;
    auto fill = [&](const QList<Span>& list) {
        for (const Span& s : list) {
            const int left = m_ruler->timeToX(s.start);
            const int right = m_ruler->timeToX(drawnEnd(s.end));
            painter.fillRect(QRect(QPoint(left, 0), QPoint(right, bottom)), s.colour);
        }
    };
    fill(m_spans);
    fill(m_highlights);
    painter.setOpacity(1);
    // The play position in red that reads on the row's ground: a deep red on
    // a light list, a light one on a dark list (4.5:1 either way). Its time
    // stands on a plate of that ground, as the coloured spans under it (red
    // recordings, olive motion) would take the contrast away.
    painter.setPen(ground.lightnessF() > 0.5 ? QColor(200, 0, 0) : QColor(255, 110, 110));
    if (m_cursor.isNull() || !m_cursor.isValid())
        m_cursor.setTime(QTime(0, 0, 1));
    const int x = m_ruler->timeToX(m_cursor);
    const QString time = m_cursor.time().toString(QStringLiteral("hh:mm:ss"));
    const QFontMetrics metrics(painter.font());
    const QRect plate = metrics.boundingRect(time).translated(x, height() / 2).adjusted(-2, -1, 2, 1);
    painter.fillRect(plate, ground);
    painter.drawText(x, height() / 2, time);
    painter.drawLine(x, 0, x, height());
}

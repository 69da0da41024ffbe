/*
 * Draws one day of the plan it holds. setPlan copies a whole plan and asks for a repaint.
 * paintEvent then fills three lanes of 24 hour cells, paints each of the day's periods over the
 * lanes that its record-type bits select, and draws the grid on top. Hours and seconds map to x
 * positions across the width less the two margins.
 */
#include "CRecordPlanTimWeekDayWidget.h"

#include <QPainter>

#include <cstring>

CRecordPlanTimWeekDayWidget::CRecordPlanTimWeekDayWidget(int day, QWidget* parent)
    : QWidget(parent)
    , m_day(day)
{
    setObjectName(QStringLiteral("CRecordPlanTimWeekDayWidget"));
    setWindowTitle(QStringLiteral("CRecordPlanTimWeekDayWidget"));
    resize(400, 300);
}

bool CRecordPlanTimWeekDayWidget::setPlan(const RecordPlanTimeInfo* plan)
{
    // A null plan keeps the plan held before; the bar still repaints, and the result is true
    // either way.
    if (plan)
        std::memcpy(&m_plan, plan, sizeof m_plan);
    update();
    return true;
}

void CRecordPlanTimWeekDayWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const int w = width();
    // With width 400, u is 388: hourX(12) = 388*12/24 + 6 = 200, and secondX(43200) is 200 as
    // well. With the fixed height of 42 on the Time Set page, y0 is (42 - 42)/2 = 0.
    const int u = w - 2 * kMargin;
    const int y0 = (height() - 3 * kLane) / 2;
    auto hourX = [u](int h) { return u * h / 24 + kMargin; };
    // The product is taken in 64 bits because u times a second count of up to 86399 passes the int
    // range once the bar is wide enough.
    auto secondX = [u](int t) { return int(qint64(u) * t / 86400) + kMargin; };

    const QColor cell(112, 146, 190);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 24; ++c) {
            const int x = hourX(c) + 1;
            // Each cell starts one pixel right of and below its grid lines and is 13 pixels high,
            // so the lines drawn afterwards stay visible between cells.
            painter.fillRect(x, y0 + kLane * r + 1, hourX(c + 1) - x, 13, cell);
        }
    }

    if (m_day >= 0 && m_day < 7) {
        const QColor kinds[3] = {QColor(0, 255, 0), QColor(128, 238, 255), QColor(255, 0, 0)};
        // Lane 0 shows bit 4, lane 1 shows bit 2 and lane 2 shows bit 1; a period with several
        // bits set fills several lanes.
        const int bits[3] = {4, 2, 1};
        for (const auto& period : m_plan.Days[m_day].Periods) {
            const int x0 = secondX(period.StartTime);
            const int width = secondX(period.EndTime) - x0;
            // A period that ends before it starts shows nothing.
            if (width <= 0)
                continue;
            for (int r = 0; r < 3; ++r) {
                if (period.RecordType & bits[r])
                    painter.fillRect(x0, y0 + kLane * r + 1, width, 13, kinds[r]);
            }
        }
    }

    painter.setPen(QPen(QColor(240, 240, 240), 1));
    for (int r = 0; r <= 3; ++r)
        painter.drawLine(kMargin, y0 + kLane * r, w - kMargin, y0 + kLane * r);
    for (int h = 0; h <= 24; ++h)
        painter.drawLine(hourX(h), y0, hourX(h), y0 + 3 * kLane);
    painter.end();
    QWidget::paintEvent(event);
}

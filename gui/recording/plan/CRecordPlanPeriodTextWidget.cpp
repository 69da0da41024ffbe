/*
 * Paints an hour ruler with 49 evenly spaced marks between two margins: a label and full tick on
 * each hour 0 to 24, a short tick on each half hour.
 */
#include "CRecordPlanPeriodTextWidget.h"

#include <QPainter>

CRecordPlanPeriodTextWidget::CRecordPlanPeriodTextWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CRecordPlanPeriodTextWidget"));
    setWindowTitle(QStringLiteral("CRecordPlanPeriodTextWidget"));
    resize(400, 300);
}

void CRecordPlanPeriodTextWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPointSize(9);
    font.setWeight(QFont::Light);
    painter.setFont(font);
    const int u = width() - 2 * m_margin;
    const int bottom = m_labelHeight + m_tickHeight;
    for (int k = 0; k <= 48; ++k) {
        // With width 492, u is 480 and k = 2 gives x = 26.
        const int x = u * k / 48 + m_margin;
        if (k % 2 == 0) {
            // The label box starts margin left of x and is labelWidth wide, so with margin 6 and
            // width 12 the number centres on its tick.
            painter.drawText(QRect(u * k / 48, 0, m_labelWidth, m_labelHeight), Qt::AlignCenter,
                             QString::number(k / 2));
            painter.drawLine(x, m_labelHeight, x, bottom);
        } else {
            painter.drawLine(x, bottom - 4, x, bottom);
        }
    }
    painter.end();
    QWidget::paintEvent(event);
}

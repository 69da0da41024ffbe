#include "CTourNodeWnd.h"

#include <QPainter>

#include <cmath>

CTourNodeWnd::CTourNodeWnd(QWidget* parent)
    : QToolButton(parent)
{
    setObjectName(QStringLiteral("TourNodeWnd"));
    // No raised panel over the picture; the skin styles the rest.
    setAutoRaise(true);
}

CTourNodeWnd::~CTourNodeWnd() = default;

void CTourNodeWnd::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const int w = width();
        const int h = height();
        painter.fillRect(0, 0, w, h, Qt::gray);
        painter.setPen(QColor(255, 255, 255));
        switch (m_windowCount) {
        case 4: case 9: case 16: case 25: case 36: case 64: {
            const int k = static_cast<int>(std::sqrt(static_cast<float>(m_windowCount)));
            for (int i = 0; i < k; ++i)
                painter.drawLine(0, (i + 1) * h / k, w, (i + 1) * h / k);
            for (int i = 0; i < k; ++i)
                painter.drawLine((i + 1) * w / k, 0, (i + 1) * w / k, h);
            break;
        }
        default:
            break;
        }
    }
    QToolButton::paintEvent(event);
}

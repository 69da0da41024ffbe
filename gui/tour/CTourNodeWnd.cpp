#include "CTourNodeWnd.h"

#include "liveview/CVideoWindow.h"

#include <QPainter>

namespace {

constexpr int kMaxWindows = 64;

} // namespace

CTourNodeWnd::CTourNodeWnd(QWidget* parent)
    : QToolButton(parent)
{
    setObjectName(QStringLiteral("TourNodeWnd"));
    // No raised panel over the picture; the skin styles the rest.
    setAutoRaise(true);
}

CTourNodeWnd::~CTourNodeWnd() = default;

void CTourNodeWnd::setWindowCount(int count)
{
    if (count == m_windowCount)
        return;
    m_windowCount = count;
    update();
}

void CTourNodeWnd::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const int w = width();
        const int h = height();
        // White lines on a dark slate, which they stand out from at 6:1.
        painter.fillRect(0, 0, w, h, kGround);
        painter.setPen(QColor(255, 255, 255));
        const int n = m_windowCount;
        if (n >= 1 && n <= kMaxWindows) {
            // Each cell's right and bottom edges, in the places the live
            // view gives the cells of this split; the last line of a run
            // lies on the edge of the picture, outside it.
            int rows = 0;
            int columns = 0;
            CVideoWindow::gridSize(n, &rows, &columns);
            for (int i = 0; i < n; ++i) {
                const CVideoWindow::Place p = CVideoWindow::placeOf(n, i);
                const int left = p.column * w / columns;
                const int right = (p.column + p.columnSpan) * w / columns;
                const int top = p.row * h / rows;
                const int bottom = (p.row + p.rowSpan) * h / rows;
                painter.drawLine(right, top, right, bottom);
                painter.drawLine(left, bottom, right, bottom);
            }
        }
    }
    QToolButton::paintEvent(event);
}

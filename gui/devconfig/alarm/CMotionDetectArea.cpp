/*
 * Draws a picture stretched over a fixed rectangle, with a grid of rows by columns of selectable
 * cells on top. The selection lives in a 36 x 36 array, of which only the shown part counts. Each
 * cell is the rectangle's size divided by the count, and the last row and column take the
 * remainder; cellAt, the mouse handlers and paintEvent all split the rectangle this way.
 */
#include "CMotionDetectArea.h"

#include <QMouseEvent>
#include <QPainter>

CMotionDetectArea::CMotionDetectArea(QWidget* parent, int width, int height)
    : QWidget(parent), m_rect(0, 0, width, height)
{
    setObjectName(QStringLiteral("MotionDetectArea"));
    setFixedSize(width, height);
}

void CMotionDetectArea::setPicture(const QString& path)
{
    m_path = path;
    // A file that fails to load clears the picture, so paintEvent draws only the grid.
    if (!m_picture.load(path))
        m_picture = QImage();
}

bool CMotionDetectArea::setGridSize(qint16 rows, qint16 columns)
{
    if (rows < 1 || rows > kMaxCells || columns < 1 || columns > kMaxCells)
        return false;
    m_rows = rows;
    m_columns = columns;
    return true;
}

void CMotionDetectArea::setCell(int row, int column, bool selected)
{
    if (row < 0 || row >= kMaxCells || column < 0 || column >= kMaxCells)
        return;
    m_cells[row][column] = selected;
}

bool CMotionDetectArea::cell(int row, int column) const
{
    if (row < 0 || row >= kMaxCells || column < 0 || column >= kMaxCells)
        return false;
    return m_cells[row][column];
}

QPoint CMotionDetectArea::cellAt(const QPoint& pos) const
{
    // m_rows and m_columns are at least 1 here, because setGridSize refuses smaller sizes.
    const int h = m_rect.height() / m_rows;
    const int w = m_rect.width() / m_columns;
    auto find = [](int p, int step, int count, int total) {
        for (int i = 0; i < count; ++i) {
            const int end = i == count - 1 ? total : (i + 1) * step;
            // A point on a boundary goes to the lower cell: with width 690 and 16 columns, w is
            // 43, x 43 gives column 0, and the last column spans 645 to 690.
            if (i * step <= p && p <= end)
                return i;
        }
        return -1;
    };
    const int row = find(pos.y(), h, m_rows, m_rect.height());
    const int column = find(pos.x(), w, m_columns, m_rect.width());
    if (row < 0 || column < 0)
        return QPoint(-1, -1);
    return QPoint(row, column);
}

QPoint CMotionDetectArea::cellCentre(int row, int column) const
{
    const int h = m_rect.height() / m_rows;
    const int w = m_rect.width() / m_columns;
    return QPoint(column * w + w / 2, row * h + h / 2);
}

void CMotionDetectArea::mousePressEvent(QMouseEvent* event)
{
    m_lastPos = event->pos();
    m_anchor = cellAt(event->pos());
    if (m_anchor.x() < 0)
        return;
    // The toggle is not repainted here; the release's update() shows it.
    setCell(m_anchor.x(), m_anchor.y(), !cell(m_anchor.x(), m_anchor.y()));
}

void CMotionDetectArea::mouseMoveEvent(QMouseEvent* event)
{
    const int h = m_rect.height() / m_rows;
    const int w = m_rect.width() / m_columns;
    const QPoint d = event->pos() - m_lastPos;
    // Moves of no more than one cell width across and one cell height down from the last handled
    // point are ignored.
    if (qAbs(d.x()) <= w && qAbs(d.y()) <= h)
        return;
    m_lastPos = event->pos();
    const QPoint current = cellAt(event->pos());
    if (current.x() < 0 || m_anchor.x() < 0)
        return;
    // Only a pointer strictly below and to the right of the press cell selects. Any other
    // direction, including the press cell's own row or column, clears the whole rectangle, the
    // anchor cell too.
    const bool select = current.x() > m_anchor.x() && current.y() > m_anchor.y();
    const int r0 = qMin(current.x(), m_anchor.x());
    const int r1 = qMax(current.x(), m_anchor.x());
    const int c0 = qMin(current.y(), m_anchor.y());
    const int c1 = qMax(current.y(), m_anchor.y());
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c)
            setCell(r, c, select);
    }
    update();
}

void CMotionDetectArea::mouseReleaseEvent(QMouseEvent*)
{
    update();
}

void CMotionDetectArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawImage(m_rect, m_picture);
    const int h = m_rect.height() / m_rows;
    const int w = m_rect.width() / m_columns;
    painter.setPen(QPen(Qt::white, 3));
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            // The last column and row stretch to the rectangle's edge, as in cellAt.
            const int cw = c == m_columns - 1 ? m_rect.width() - c * w : w;
            const int ch = r == m_rows - 1 ? m_rect.height() - r * h : h;
            const QRect cellRect(c * w, r * h, cw, ch);
            if (cell(r, c))
                painter.fillRect(cellRect, QColor(143, 197, 254));
            painter.drawRect(cellRect);
        }
    }
}

void CMotionDetectArea::computeCellSize()
{
    if (m_columns != 0 && m_rows != 0)
        m_cellSize = QPoint(m_rect.width() / m_columns, m_rect.height() / m_rows);
}

#include "CVideoWindow.h"

#include "CVideoWidget.h"

#include <QGridLayout>

#include <cmath>

CVideoWindow::CVideoWindow(QWidget* parent)
    : QFrame(parent)
{
}

void CVideoWindow::addCell(CVideoWidget* cell)
{
    if (!cell || m_cells.contains(cell))
        return;
    m_cells.append(cell);
}

void CVideoWindow::SetShowWndNum(int nNum)
{
    const int n = qMin(nNum, m_cells.size());
    if (n == m_split)
        return;
    m_split = n;
    m_showMode = n == 1 ? 1 : 0;
}

void CVideoWindow::gridSize(int n, int* rows, int* columns)
{
    switch (n) {
    case 5:
        *rows = 2, *columns = 4;
        return;
    case 6:
        *rows = 3, *columns = 3;
        return;
    case 8:
    case 13:
        *rows = 4, *columns = 4;
        return;
    case 20:
        *rows = 6, *columns = 6;
        return;
    default:
        break;
    }
    const int c = n > 0 ? static_cast<int>(std::sqrt(static_cast<double>(n))) : 1;
    *columns = c;
    *rows = n > 0 ? (n + c - 1) / c : 0;
}

CVideoWindow::Place CVideoWindow::placeOf(int n, int i)
{
    switch (n) {
    case 5:
        if (i == 0)
            return {1, 0, 1, 4};
        return {0, i - 1, 1, 1};
    case 6:
        if (i == 0)
            return {0, 0, 2, 2};
        if (i == 1)
            return {0, 2, 1, 1};
        if (i == 2)
            return {1, 2, 1, 1};
        return {2, i - 3, 1, 1};
    case 8:
        if (i == 0)
            return {0, 0, 3, 3};
        if (i <= 3)
            return {i - 1, 3, 1, 1};
        return {3, i - 4, 1, 1};
    case 13: {
        static const Place places[13] = {{1, 1, 2, 2}, {0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {0, 3, 1, 1},
                                         {1, 0, 1, 1}, {1, 3, 1, 1}, {2, 0, 1, 1}, {2, 3, 1, 1}, {3, 0, 1, 1},
                                         {3, 1, 1, 1}, {3, 2, 1, 1}, {3, 3, 1, 1}};
        return places[i];
    }
    case 20:
        if (i == 0)
            return {0, 0, 3, 3};
        if (i == 1)
            return {0, 3, 3, 3};
        return {3 + (i - 2) / 6, (i - 2) % 6, 1, 1};
    default:
        break;
    }
    const int c = static_cast<int>(std::sqrt(static_cast<double>(n)));
    return {i / c, i % c, 1, 1};
}

void CVideoWindow::buildLayout(bool parented)
{
    // The page is neither hidden nor frozen for the pass. Hiding would unmap
    // every video frame and lose the pictures the players drew; turning
    // updates off and on again would mark every descendant dirty on its own,
    // and the next paint pass would draw each cell's title bar twice (once
    // for itself, once within the page). Nothing paints before the event
    // loop runs again, which draws the changed cells once.
    delete m_grid;
    m_grid = new QGridLayout(parented ? this : nullptr);
    m_grid->setMargin(0);
    m_grid->setSpacing(0);
    setStretches(nullptr);
    for (int i = 0; i < m_split; ++i) {
        const Place p = placeOf(m_split, i);
        m_grid->addWidget(m_cells[i], p.row, p.column, p.rowSpan, p.columnSpan, Qt::Alignment());
    }
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setVisible(i < m_split);
}

void CVideoWindow::setStretches(const Place* only)
{
    if (!m_grid)
        return;
    int rows = 0;
    int columns = 0;
    gridSize(m_split, &rows, &columns);
    // Rows and columns of equal stretch keep their share of the page even
    // when their cells are hidden; the enlarged cell's own rows and columns
    // alone keep a stretch, so it fills the page.
    for (int r = 0; r < rows; ++r)
        m_grid->setRowStretch(r, !only || (r >= only->row && r < only->row + only->rowSpan) ? 1 : 0);
    for (int c = 0; c < columns; ++c)
        m_grid->setColumnStretch(c, !only || (c >= only->column && c < only->column + only->columnSpan) ? 1 : 0);
}

void CVideoWindow::changeShowMode(void* hWnd)
{
    hide();
    if (m_showMode == 0) {
        for (int i = 0; i < m_cells.size(); ++i) {
            const bool enlarged = m_cells[i]->wndHandle() == hWnd;
            m_cells[i]->setVisible(enlarged);
            if (enlarged && i < m_split) {
                const Place p = placeOf(m_split, i);
                setStretches(&p);
            }
        }
        m_showMode = 2;
    } else if (m_showMode == 2) {
        setStretches(nullptr);
        for (int i = 0; i < m_cells.size(); ++i)
            m_cells[i]->setVisible(i < qMax(1, m_split));
        m_showMode = 0;
    }
    show();
}

#pragma once
// The cell grid of the motion region dialog: a picture stretched over the
// widget with up to 36 x 36 cells over it. A press toggles the cell under
// it; dragging down and right from it selects the rectangle from the press
// cell to the cell under the pointer, dragging any other way clears it.
// GUI thread only.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

class CMotionDetectArea : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxCells = 36;

    CMotionDetectArea(QWidget* parent, int width, int height);

    void setPicture(const QString& path);
    bool hasPicture() const { return !m_picture.isNull(); }
    // Takes rows and columns from 1 to 36; false (nothing changes) otherwise.
    bool setGridSize(qint16 rows, qint16 columns);
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    void setCell(int row, int column, bool selected);
    bool cell(int row, int column) const;
    // The cell under a point (row, column), or (-1, -1).
    QPoint cellAt(const QPoint& pos) const;
    // The centre of a cell, for tests and drags.
    QPoint cellCentre(int row, int column) const;
    // Stores the grid rectangle's width / columns and height / rows as the
    // cell size (x, y) when the grid has rows and columns.
    void computeCellSize();
    QPoint cellSize() const { return m_cellSize; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_path;
    QImage m_picture;
    int m_rows = 12;
    int m_columns = 16;
    bool m_cells[kMaxCells][kMaxCells] = {};
    QRect m_rect;
    QPoint m_cellSize;
    QPoint m_anchor{-1, -1};   // (row, column)
    QPoint m_lastPos;
};

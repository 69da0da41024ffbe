#pragma once
// One page of video cells: shows the first n cells in the layout of the split
// count n (fixed layouts for 5, 6, 8, 13 and 20, a plain grid otherwise) and
// lets one cell be enlarged to the whole page by double click.

#include <QFrame>
#include <QList>

class CVideoWidget;
class QGridLayout;

class CVideoWindow : public QFrame {
    Q_OBJECT
public:
    explicit CVideoWindow(QWidget* parent = nullptr);

    void addCell(CVideoWidget* cell);
    int cellCount() const { return m_cells.size(); }
    int splitCount() const { return m_split; }
    int showMode() const { return m_showMode; }
    QGridLayout* gridLayout() const { return m_grid; }

    virtual void buildLayout(bool parented);

    // Where cell i of split n goes: row, column, row span, column span; and
    // the grid's size. Pure, for the layout and its tests.
    struct Place {
        int row, column, rowSpan, columnSpan;
    };
    static Place placeOf(int n, int i);
    static void gridSize(int n, int* rows, int* columns);

public slots:
    virtual void updateLayout() { buildLayout(true); }
    void SetShowWndNum(int nNum);
    void changeShowMode(void* hWnd);

private:
    // Equal stretch for every row and column of the split, or stretch only
    // for the rows and columns of one place.
    void setStretches(const Place* only);

    int m_split = 0;
    QList<CVideoWidget*> m_cells;
    int m_showMode = 0;
    QGridLayout* m_grid = nullptr;
};

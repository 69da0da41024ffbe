#pragma once
// The circular PTZ direction pad: eight ring sectors around a disabled
// centre, each a command button masked to its sector with an arrow that
// points its way.

#include <QFrame>
#include <QPoint>
#include <QPolygon>
#include <QSize>

class CCommandButton;

class CPTZButtons : public QFrame {
    Q_OBJECT
public:
    explicit CPTZButtons(QWidget* parent = nullptr);

    // The 2n points of a circle of radius r around (46, 46) (see the pad's
    // sectors); n is 8.
    static void makeRingPoints(double r, int n, QPoint* points);
    // The button at a point of the pad, or null.
    CCommandButton* buttonAt(const QPoint& pos) const;
    CCommandButton* centreButton() const { return m_centre; }

signals:
    void clicked(int command, int state);

private:
    CCommandButton* createButton(const QPolygon& shape, int command, bool arrow);

    CCommandButton* m_buttons[8] = {};
    CCommandButton* m_centre = nullptr;
    QSize m_size{94, 91};
    int m_outerRadius = 46;
    int m_innerRadius = 20;
};

/*
 * Builds a round direction pad from nine command buttons stacked over the frame. Each button is
 * the frame's size at (0, 0) and is masked to its own shape: eight ring sectors joined from points
 * on an outer and an inner circle, plus a disabled centre inside the inner circle. Every click
 * goes out as the pad's clicked(command, state).
 */
#include "CPTZButtons.h"

#include "CCommandButton.h"

#include <QPainter>
#include <QPolygonF>
#include <QRegion>

#include <cmath>

namespace {

// A sector of the ring with an arrow that points its way, drawn over the
// style's background halfway between the inner and the outer circle.
class PadSector : public CCommandButton {
public:
    PadSector(QWidget* parent, const QPointF& direction, double radius)
        : CCommandButton(parent), m_direction(direction), m_radius(radius)
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        CCommandButton::paintEvent(event);
        // A null direction, as for the centre or a code with no direction, gets the styled
        // background only.
        if (m_direction.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        const QPointF d = m_direction;
        const QPointF across(-d.y(), d.x());
        // The arrow sits on the sector's middle radius, 33 for radii 20 and 46. For up, d = (0,
        // -1) puts mid at (46, 13), the tip at (46, 7.5) and the base corners at (40.5, 16.5) and
        // (51.5, 16.5), a triangle 9 high and 11 wide.
        const QPointF mid = QPointF(46, 46) + d * m_radius;
        QPolygonF arrow;
        arrow << mid + d * 5.5 << mid - d * 3.5 + across * 5.5 << mid - d * 3.5 - across * 5.5;
        painter.drawPolygon(arrow);
    }

private:
    QPointF m_direction;
    double m_radius;
};

// The way each pad code points (x right, y down).
QPointF directionOf(int code)
{
    // Diagonals are scaled to unit length so that their arrows come out the same size as the
    // straight ones.
    const double k = 1.0 / std::sqrt(2.0);
    switch (code) {
    case 0:
        return {0, -1};
    case 1:
        return {0, 1};
    case 2:
        return {-1, 0};
    case 3:
        return {1, 0};
    case 4:
        return {-k, -k};
    case 5:
        return {-k, k};
    case 6:
        return {k, -k};
    case 7:
        return {k, k};
    default:
        return {};
    }
}

} // namespace

CPTZButtons::CPTZButtons(QWidget* parent)
    : QFrame(parent)
{
    setFixedSize(m_size);
    setObjectName(QStringLiteral("PtzButtons"));
    QPoint outer[16];
    QPoint inner[16];
    makeRingPoints(m_outerRadius, 8, outer);
    makeRingPoints(m_innerRadius, 8, inner);
    struct Sector {
        int code;
        int o[3];
        int i[3];
    };
    // makeRingPoints does not number the points clockwise in every quadrant (index 5 lies next to
    // the bottom, 7 next to the right), so each sector names its three outer points by hand, edge
    // to middle to edge. The inner points go in reverse so the six corners close as one outline.
    const Sector sectors[8] = {
        {0, {13, 0, 1}, {1, 0, 13}},  {6, {1, 2, 3}, {3, 2, 1}},      {3, {3, 4, 7}, {7, 4, 3}},
        {7, {7, 6, 5}, {5, 6, 7}},    {1, {5, 8, 9}, {9, 8, 5}},      {5, {9, 10, 11}, {11, 10, 9}},
        {2, {11, 12, 15}, {15, 12, 11}}, {4, {13, 14, 15}, {15, 14, 13}},
    };
    for (int s = 0; s < 8; ++s) {
        QPolygon shape;
        for (int k : sectors[s].o)
            shape << outer[k];
        for (int k : sectors[s].i)
            shape << inner[k];
        m_buttons[s] = createButton(shape, sectors[s].code, true);
    }
    QPolygon centre;
    // The centre's outline walks the inner points clockwise, in the same hand-made order.
    for (int k : {0, 1, 2, 3, 4, 7, 6, 5, 8, 9, 10, 11, 12, 15, 14, 13})
        centre << inner[k];
    m_centre = createButton(centre, 0, false);
    m_centre->setEnabled(false);
}

void CPTZButtons::makeRingPoints(double r, int n, QPoint* points)
{
    const int c = 46;
    const double step = 3.1415927 / n;
    const int half = n / 2;
    const int ir = static_cast<int>(r);
    for (int k = 1; k < half; ++k) {
        const double a = k * step;
        // Example for r = 46 and k = 1 (22.5 degrees): px = lround(17.6) = 18 and py =
        // lround(42.5) = 42, so points[1] = (64, 4).
        const int px = static_cast<int>(std::lround(r * std::sin(a)));
        const int py = static_cast<int>(std::lround(r * std::cos(a)));
        points[k] = QPoint(c + px, c - py);
        points[k + half] = QPoint(c + px, c + py);
        points[k + 2 * half] = QPoint(c - px, c + py);
        points[k + 3 * half] = QPoint(c - px, c - py);
    }
    points[0] = QPoint(c, c - ir);
    points[half] = QPoint(c + ir, c);
    points[2 * half] = QPoint(c, c + ir);
    points[3 * half] = QPoint(c - ir, c);
}

CCommandButton* CPTZButtons::createButton(const QPolygon& shape, int command, bool arrow)
{
    auto* button = new PadSector(this, arrow ? directionOf(command) : QPointF(),
                                 (m_innerRadius + m_outerRadius) / 2.0);
    button->setObjectName(QStringLiteral("PtzButtons"));
    button->setFixedSize(m_size);
    button->move(0, 0);
    // The outline never crosses itself, so the mask is the plain sector. Presses outside it go to
    // the buttons beneath.
    button->setMask(QRegion(shape, Qt::OddEvenFill));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCommand(command);
    connect(button, QOverload<int, int>::of(&CCommandButton::clicked), this, &CPTZButtons::clicked);
    return button;
}

CCommandButton* CPTZButtons::buttonAt(const QPoint& pos) const
{
    // The last created lies on top, as for the mouse.
    if (m_centre->mask().contains(pos))
        return m_centre;
    for (int s = 7; s >= 0; --s) {
        if (m_buttons[s]->mask().contains(pos))
            return m_buttons[s];
    }
    // Null in the frame's corners, outside every mask.
    return nullptr;
}

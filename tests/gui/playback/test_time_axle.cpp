// The time ruler: zoom limits, the drag offset across zooms, the mapping
// between x and times, and a ruler too narrow for its labels.

#include "playback/CTimeAxle.h"

#include <gtest/gtest.h>

#include <QPixmap>

TEST(TimeAxle, ZoomSteps)
{
    CTimeAxle axle;
    axle.resize(800, 30);
    axle.show();
    axle.zoomOut();
    EXPECT_EQ(axle.span(), 86400);
    const double spans[] = {43200, 21600, 10800, 5400, 5400};
    for (double span : spans) {
        axle.zoomIn();
        EXPECT_EQ(axle.span(), span);
        EXPECT_EQ(axle.step(), span / 12);
    }
}

TEST(TimeAxle, DragOffsetFollowsTheZoom)
{
    const std::pair<int, int> cases[] = {{5, 2}, {-5, -2}};
    for (const auto& c : cases) {
        CTimeAxle axle;
        axle.resize(800, 30);
    axle.show();
        axle.show();
        axle.zoomIn(); // 43200
        axle.moveBy(c.first);
        axle.zoomOut();
        EXPECT_EQ(axle.dragOffset(), c.second) << c.first;
    }
    CTimeAxle axle;
    axle.resize(800, 30);
    axle.show();
    axle.zoomIn();
    axle.moveBy(5);
    axle.zoomIn();
    EXPECT_EQ(axle.dragOffset(), 10);
}

TEST(TimeAxle, TickLinesAreWholeSteps)
{
    for (int width : {800, 777, 1013}) {
        CTimeAxle axle;
        axle.resize(width, 30);
        axle.show();
        const double h = axle.labelHalfWidth();
        EXPECT_EQ(axle.axisLength(), width - 2 * h);
        for (int drag : {0, 37, -91}) {
            axle.moveBy(drag - axle.dragOffset());
            for (int k = -3; k <= 3; ++k) {
                const int tick = static_cast<int>(axle.dragOffset() + axle.centreX() + k * axle.tickPitch() + h - 1);
                EXPECT_EQ(axle.xToTime(tick), axle.referenceTime().addSecs(qint64(k * axle.step())))
                    << width << " drag " << drag << " k " << k;
            }
        }
    }
    // The next day lies far right of the ruler.
    CTimeAxle axle;
    axle.resize(800, 30);
    axle.show();
    EXPECT_GT(axle.timeToX(axle.centreTime().addDays(1)), 800);
}

TEST(TimeAxle, NarrowRulerPaintsAndMaps)
{
    // Narrower than two labels: no division by zero, no endless label pass.
    for (int width : {0, 1, 20}) {
        CTimeAxle axle;
        axle.resize(width, 30);
        axle.show();
        EXPECT_GE(axle.axisLength(), 1);
        QPixmap canvas(qMax(width, 1), 30);
        axle.render(&canvas);
        const QDateTime t = axle.xToTime(0);
        EXPECT_TRUE(t.isValid());
        EXPECT_GT(axle.timeToX(axle.centreTime().addDays(1)), axle.timeToX(axle.centreTime()));
    }
}

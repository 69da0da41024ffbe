// The frameless child widget's hit test, moves and resizes inside its
// bounds; the list view's right press; the icons.
#include "shell/CFramelessWidget.h"
#include "shell/CMyListView.h"
#include "shell/ResourceIcon.h"

#include "ShellSkin.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Press at `from` (widget coordinates), move by `delta`, release.
void drag(CFramelessWidget* w, const QPoint& from, const QPoint& delta)
{
    // A button-less move arrives at `from` first, as a real pointer would before pressing there.
    QMouseEvent hover(QEvent::MouseMove, from, w->mapToGlobal(from), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &hover);
    // The press's global point is the base; the move and the release add the same delta to it and
    // to the local point.
    const QPoint global = w->mapToGlobal(from);
    QMouseEvent press(QEvent::MouseButtonPress, from, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent move(QEvent::MouseMove, from + delta, global + delta, Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, from + delta, global + delta, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

}  // namespace

TEST(CFramelessWidgetTest, HitTestTable)
{
    // The cases below use a 100 by 80 size. A few pixels in from each side gives that edge's
    // region, and the corners give the diagonal regions. (1,1) reports Move rather than a top-left
    // resize.
    const QSize s(100, 80);
    const struct {
        QPoint pos;
        CFramelessWidget::Region region;
        Qt::CursorShape cursor;
    } cases[] = {
        {{2, 40}, CFramelessWidget::Left, Qt::SizeHorCursor},
        {{98, 40}, CFramelessWidget::Right, Qt::SizeHorCursor},
        {{50, 1}, CFramelessWidget::Top, Qt::SizeVerCursor},
        {{50, 79}, CFramelessWidget::Bottom, Qt::SizeVerCursor},
        {{99, 79}, CFramelessWidget::BottomRight, Qt::SizeFDiagCursor},
        {{0, 79}, CFramelessWidget::BottomLeft, Qt::SizeBDiagCursor},
        {{99, 0}, CFramelessWidget::TopRight, Qt::SizeBDiagCursor},
        {{1, 1}, CFramelessWidget::Move, Qt::SizeAllCursor},
        {{50, 40}, CFramelessWidget::Move, Qt::SizeAllCursor},
    };
    for (const auto& c : cases) {
        Qt::CursorShape cursor = Qt::ArrowCursor;
        // The region comes back as the result, and the cursor shape is written through the
        // pointer.
        EXPECT_EQ(CFramelessWidget::hitTest(c.pos, s, &cursor), c.region) << c.pos.x() << "," << c.pos.y();
        EXPECT_EQ(cursor, c.cursor);
    }
}

TEST(CFramelessWidgetTest, StaysInsideItsBounds)
{
    SkinnedHome home;
    QWidget parent;
    parent.resize(600, 500);
    const QRect bounds(20, 30, 400, 300);
    auto* w = new CFramelessWidget(bounds, &parent, true);
    parent.show();
    // The widget starts at the bounds' top-left at 100 by 100, with a 20 by 20 close button at its
    // own (0,0).
    EXPECT_EQ(w->geometry(), QRect(20, 30, 100, 100));
    ASSERT_NE(w->closeButton(), nullptr);
    EXPECT_EQ(w->closeButton()->pos(), QPoint(0, 0));
    EXPECT_EQ(w->closeButton()->size(), QSize(20, 20));

    const struct {
        const char* name;
        QRect start;
        QPoint from;
        QPoint delta;
        QRect expected;
    } cases[] = {
        {"move right past the bounds", {100, 100, 100, 100}, {50, 50}, {900, 0}, {319, 100, 100, 100}},
        {"move up-left past the bounds", {100, 100, 100, 100}, {50, 50}, {-500, -500}, {20, 30, 100, 100}},
        {"move by the top-left corner", {100, 100, 100, 100}, {1, 1}, {10, 5}, {110, 105, 100, 100}},
        {"left edge past the right edge", {100, 100, 100, 100}, {1, 50}, {300, 0}, {174, 100, 25, 100}},
        {"right edge past the bounds", {100, 100, 100, 100}, {98, 50}, {900, 0}, {100, 100, 319, 100}},
        {"left edge past the bounds", {100, 100, 100, 100}, {1, 50}, {-900, 0}, {20, 100, 179, 100}},
        {"bottom edge", {100, 100, 100, 100}, {50, 98}, {0, 40}, {100, 100, 100, 140}},
        {"top edge past the bottom", {100, 100, 100, 100}, {50, 1}, {0, 400}, {100, 174, 100, 25}},
        {"bottom-right", {100, 100, 100, 100}, {99, 99}, {20, 30}, {100, 100, 120, 130}},
    };
    // Moves clamp x to the bounds' inclusive right, 419, minus the width: 419 - 100 = 319.
    // Left-edge drags keep x + width at 199 and stop at a width of 25 (174 + 25), or at the
    // bounds' left (20 + 179). A right-edge drag stops at 100 + 319 = 419.
    for (const auto& c : cases) {
        w->setGeometry(c.start);
        drag(w, c.from, c.delta);
        EXPECT_EQ(w->geometry(), c.expected) << c.name;
    }
    w->setGeometry(100, 100, 100, 100);
    // A right press followed by a move with the right button held must leave the geometry as it
    // was.
    QTest::mousePress(w, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QMouseEvent move(QEvent::MouseMove, QPoint(90, 90), w->mapToGlobal(QPoint(90, 90)), Qt::NoButton,
                     Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    EXPECT_EQ(w->geometry(), QRect(100, 100, 100, 100)) << "a right press does nothing";
    // The close button hides the widget.
    w->closeButton()->click();
    EXPECT_FALSE(w->isVisible());
}

TEST(CMyListViewTest, RightPressReportsTheCurrentEntry)
{
    SkinnedHome home;
    QStringListModel model({"one", "two"});
    CMyListView view;
    view.setModel(&model);
    view.resize(200, 200);
    view.show();
    QSignalSpy right(&view, &CMyListView::rightClicked);
    // y 190 is below both rows. With no current entry, the right press emits nothing.
    QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(100, 190));
    EXPECT_EQ(right.count(), 0) << "no current entry yet";
    view.setCurrentIndex(model.index(1));
    // The same press at the same point now reports row 1, the current entry, not the row under the
    // pointer.
    QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(100, 190));
    ASSERT_EQ(right.count(), 1);
    EXPECT_EQ(right.at(0).at(0).value<QModelIndex>().row(), 1);
}

TEST(ResourceIconTest, MissingNamesGiveANullIcon)
{
    SkinnedHome home;
    EXPECT_TRUE(resourceIcon("no-such-image.png").isNull());
    EXPECT_FALSE(resourceIcon("cleartext.png").isNull());
    EXPECT_FALSE(blankIcon().isNull());
    const QImage blank = blankIcon().pixmap(16, 16).toImage();
    // blankIcon is not null but is fully transparent: its 16 by 16 pixmap has alpha 0 at the
    // centre.
    EXPECT_EQ(qAlpha(blank.pixel(8, 8)), 0);
}

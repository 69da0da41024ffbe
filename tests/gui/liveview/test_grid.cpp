// The video grid without the core: page layouts, growing and shrinking the
// cell set, activation, the surface's frame geometry and mouse input, the
// cells' buttons and the PTZ and colour panels.

#include "liveview/CAlarmWidget.h"
#include "liveview/CColorControlWidget.h"
#include "liveview/CCommandButton.h"
#include "liveview/CMonitorWidget.h"
#include "liveview/CPTZButtons.h"
#include "liveview/CPlayViewWidget.h"
#include "liveview/CPointTourDialog.h"
#include "liveview/CPtzCtrlPanel.h"
#include "liveview/CVToolBtnPanel.h"
#include "liveview/CToolButtonPainter.h"
#include "liveview/CTourViewWidget.h"
#include "liveview/CVideoFrame.h"
#include "liveview/CVideoWindow.h"
#include "liveview/CVideoWnd.h"
#include "liveview/QSubWidget.h"
#include "shell/FancyMessageBox.h"
#include "GuiResources.h"
#include "PollUntil.h"
#include "TempHome.h"
#include "app/SkinLoader.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>

#include <cmath>

#include <set>
#include <vector>

namespace {

struct Pos {
    int row, column, rowSpan, columnSpan;
    bool operator==(const Pos& o) const
    {
        return row == o.row && column == o.column && rowSpan == o.rowSpan && columnSpan == o.columnSpan;
    }
};

std::ostream& operator<<(std::ostream& os, const Pos& p)
{
    return os << "(" << p.row << "," << p.column << " " << p.rowSpan << "x" << p.columnSpan << ")";
}

// Looks the widget up among the grid's items and returns {-1, -1, 0, 0} when it is not there, so a
// cell missing from the layout fails every comparison with the table instead of reading an item at
// a bad index.
Pos positionOf(QGridLayout* grid, QWidget* w)
{
    const int i = grid->indexOf(w);
    Pos p{-1, -1, 0, 0};
    if (i >= 0)
        grid->getItemPosition(i, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
    return p;
}

// Each test gets a fresh container, sized to 800x600 and shown so that geometry and isVisible()
// reflect a real layout. The TempHome member is built before SetUp and destroyed after TearDown
// has deleted the window.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture owns this raw pointer: it is created here and deleted in TearDown, so no
        // test may delete or reparent it.
        wnd = new CVideoWnd;
        wnd->init(0, 64, 6);
        wnd->resize(800, 600);
        // Showing matters: an unshown parent would make every cell report isVisible() false, and
        // the per-cell visibility checks below would be meaningless.
        wnd->show();
    }
    void TearDown() override { delete wnd; }
    // Collects the handles of the first n cells in index order, so two calls can be compared as
    // whole vectors to prove the same cells came back.
    std::vector<void*> handles(int n)
    {
        std::vector<void*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(wnd->getWndHandle(i));
        return out;
    }

    TempHome home;
    CVideoWnd* wnd = nullptr;
};

// Table-driven. For each split count n, entry i is the grid position expected for the cell whose
// handle has index i. For example, split 5 puts cell 0 at row 1, column 0, spanning 1x4, and cells
// 1 to 4 along row 0.
TEST_F(GridTest, FixedAndPlainLayoutsPlaceTheCellsByTheirTables)
{
    struct Case {
        int n;
        std::vector<Pos> cells;
    };
    // A second worked row: split 6 gives cell 0 a 2x2 block at the top left, cells 1 and 2 the
    // right column, and cells 3 to 5 the bottom row, filling a 3x3 grid.
    const std::vector<Case> cases = {
        {2, {{0, 0, 1, 1}, {1, 0, 1, 1}}},
        {3, {{0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}}},
        {5, {{1, 0, 1, 4}, {0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {0, 3, 1, 1}}},
        {6, {{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}, {2, 0, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}}},
        {7, {{0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}, {2, 0, 1, 1}, {2, 1, 1, 1}, {3, 0, 1, 1}}},
        {8,
         {{0, 0, 3, 3}, {0, 3, 1, 1}, {1, 3, 1, 1}, {2, 3, 1, 1}, {3, 0, 1, 1}, {3, 1, 1, 1}, {3, 2, 1, 1},
          {3, 3, 1, 1}}},
        {13,
         {{1, 1, 2, 2}, {0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {0, 3, 1, 1}, {1, 0, 1, 1}, {1, 3, 1, 1},
          {2, 0, 1, 1}, {2, 3, 1, 1}, {3, 0, 1, 1}, {3, 1, 1, 1}, {3, 2, 1, 1}, {3, 3, 1, 1}}},
        {20, {{0, 0, 3, 3}, {0, 3, 3, 3}, {3, 0, 1, 1}, {3, 1, 1, 1}, {3, 2, 1, 1}, {3, 3, 1, 1}, {3, 4, 1, 1},
              {3, 5, 1, 1}, {4, 0, 1, 1}, {4, 1, 1, 1}, {4, 2, 1, 1}, {4, 3, 1, 1}, {4, 4, 1, 1}, {4, 5, 1, 1},
              {5, 0, 1, 1}, {5, 1, 1, 1}, {5, 2, 1, 1}, {5, 3, 1, 1}, {5, 4, 1, 1}, {5, 5, 1, 1}}},
    };
    // All cases run in turn on the same window, so each split is reached from the previous one
    // rather than from a fresh container.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        wnd->SetShowWndNum(c.n);
        // ASSERT rather than EXPECT, so a wrong count ends the case before c.cells is indexed past
        // its size.
        ASSERT_EQ(wnd->shownCellCount(0), c.n);
        QGridLayout* grid = wnd->page()->gridLayout();
        for (int i = 0; i < c.n; ++i) {
            EXPECT_EQ(positionOf(grid, wnd->cellOfWnd(wnd->getWndHandle(i))), c.cells[i]) << "cell " << i;
            EXPECT_TRUE(wnd->cellOfWnd(wnd->getWndHandle(i))->isVisible());
        }
        // Cells the page still holds beyond the current split must be hidden, not merely left out
        // of the grid.
        for (int i = c.n; i < wnd->placedCellCount(); ++i)
            EXPECT_FALSE(wnd->cellOfWnd(wnd->getWndHandle(i))->isVisible()) << "cell " << i;
    }
    // Split 5 draws the big cell across the whole bottom row, as high as the
    // small ones.
    wnd->SetShowWndNum(5);
    // The layout applies geometries through events, so they are processed before any rect is read.
    QCoreApplication::processEvents();
    const QRect big = wnd->cellOfWnd(wnd->getWndHandle(0))->geometry();
    const QRect small = wnd->cellOfWnd(wnd->getWndHandle(1))->geometry();
    // The big cell lies below the small ones. Its height matches within 1 px of rounding, and its
    // width is about four small cells, within 4 px for spacing and rounding.
    EXPECT_GT(big.top(), small.top());
    EXPECT_NEAR(big.height(), small.height(), 1);
    EXPECT_NEAR(big.width(), 4 * small.width(), 4);
}

// For each split and cell, a first double-click must give the cell the page's whole rect, and a
// second must restore exactly the geometry it had before.
TEST_F(GridTest, ADoubleClickedCellFillsThePageUntilDoubleClickedAgain)
{
    struct Case {
        int split, cell;
    };
    // Covers the first, last and middle cells of square splits, and both big and small cells of
    // the uneven layouts 6, 8, 13 and 20.
    const Case cases[] = {{4, 0}, {4, 3}, {16, 5}, {16, 15}, {6, 0}, {6, 4}, {8, 2}, {13, 0}, {20, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("split %1 cell %2").arg(c.split).arg(c.cell).toStdString());
        wnd->SetShowWndNum(c.split);
        QCoreApplication::processEvents();
        QWidget* cell = wnd->cellOfWnd(wnd->getWndHandle(c.cell));
        const QRect before = cell->geometry();
        // The slot is called directly with the cell's handle; no mouse event is needed to reach
        // the enlarge and restore path.
        wnd->slot_dbWndClick(wnd->getWndHandle(c.cell));
        QCoreApplication::processEvents();
        EXPECT_EQ(cell->geometry(), wnd->page()->rect()) << "the enlarged cell takes the whole page";
        wnd->slot_dbWndClick(wnd->getWndHandle(c.cell));
        QCoreApplication::processEvents();
        EXPECT_EQ(cell->geometry(), before) << "back in its place of the grid";
    }
}

// Shrinking must only hide cells, never destroy and recreate them. Counts outside the accepted
// range must leave the shown count untouched, while zero is accepted and hides everything.
TEST_F(GridTest, ShrinkingKeepsTheCellsAndOutOfRangeCountsChangeNothing)
{
    wnd->SetShowWndNum(16);
    // The 16 handles recorded here are the reference: later calls must return the very same
    // pointers.
    const auto first = handles(16);
    EXPECT_EQ(wnd->createdCellCount(), 16);
    EXPECT_EQ(std::set<void*>(first.begin(), first.end()).size(), 16u) << "handles are distinct";
    // Going down to 4 hides cells without freeing them, which is why createdCellCount() still
    // reads 16 when the split grows back.
    wnd->SetShowWndNum(4);
    EXPECT_EQ(wnd->shownCellCount(0), 4);
    wnd->SetShowWndNum(16);
    EXPECT_EQ(handles(16), first);
    EXPECT_EQ(wnd->createdCellCount(), 16) << "no cell was created the second time";
    // Each reused cell keeps the index it was created with, so handle i still maps to cell index i
    // after the shrink and grow.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(wnd->cellOfWnd(first[i])->getIndex(), i);

    // 65 and -1 are both refused, and the shown count stays at the 16 from before. No extra cells
    // are created for 65.
    wnd->SetShowWndNum(65);
    EXPECT_EQ(wnd->shownCellCount(0), 16);
    EXPECT_EQ(wnd->createdCellCount(), 16);
    wnd->SetShowWndNum(-1);
    EXPECT_EQ(wnd->shownCellCount(0), 16);
    // Only 16 cells exist, so index 16 is past the end and yields nullptr rather than a cell.
    EXPECT_EQ(wnd->getWndHandle(16), nullptr);
    // The pointer value 1 belongs to no cell, so the reverse lookup reports -1.
    EXPECT_EQ(wnd->indexOfWnd(reinterpret_cast<void*>(quintptr(1))), -1);

    // Zero, unlike -1, is taken: no cell is shown, yet all 16 stay placed on the page and each one
    // is hidden.
    wnd->SetShowWndNum(0);
    EXPECT_EQ(wnd->shownCellCount(0), 0);
    EXPECT_EQ(wnd->placedCellCount(), 16);
    for (void* h : first)
        EXPECT_FALSE(wnd->cellOfWnd(h)->isVisible());
}

// A title that a small cell cuts (25, 36 or 64 of them) shows whole in a
// tool tip over its title and its bar; a cell that stops playing has none.
TEST_F(GridTest, ACutCellTitleShowsWholeInAToolTip)
{
    // The title is long enough that the label in a cell of a 25, 36 or 64 split is narrower than
    // its text.
    const QString title = QStringLiteral("GATE0001 - Loading bay 10");
    for (int count : {25, 36, 64}) {
        SCOPED_TRACE(count);
        wnd->SetShowWndNum(count);
        // The last cell of each split is used, which is the one at index count - 1.
        void* handle = wnd->getWndHandle(count - 1);
        CVideoWidget* cell = wnd->cellOfWnd(handle);
        ASSERT_NE(cell, nullptr);
        // Status 1 makes the cell count as playing. The resetWnd call further down takes it out of
        // that state, and the tool tips must then be empty.
        wnd->setWndStatus(handle, 1);
        wnd->setWndTitle(handle, title);
        // The title bar is shown explicitly so that its label has a laid-out width to compare with
        // the text's advance.
        cell->titleBar()->show();
        QCoreApplication::processEvents();
        QLabel* label = cell->titleLabel();
        // This guards the premise. If the label were wide enough for the title, the tool-tip
        // checks would prove nothing, so the case stops here.
        ASSERT_LT(label->width(), label->fontMetrics().horizontalAdvance(title)) << "the title is not cut here";
        // Both the label and the bar itself are tried, since the pointer may rest on either part
        // of the title area.
        for (QWidget* under : {static_cast<QWidget*>(label), cell->titleBar()}) {
            // A synthetic help event at local (2, 2), with the matching global position, is sent
            // straight to the widget, so no real hovering or timer is involved.
            QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), under->mapToGlobal(QPoint(2, 2)));
            QCoreApplication::sendEvent(under, &help);
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), title);
            // The tip is hidden between the two widgets so the second check sees a tip of its own,
            // not the first one still open.
            QToolTip::hideText();
        }
        wnd->resetWnd(handle);
        EXPECT_TRUE(label->toolTip().isEmpty());
        EXPECT_TRUE(cell->titleBar()->toolTip().isEmpty());
    }
}

// The PTZ and colour panels open over the cell whose button asked for them
// (the active one), below its title bar, as tool windows of the grid's
// window; asked again from another cell they move over that one.
TEST_F(GridTest, PanelsOpenOverTheActiveCellAsToolWindowsOfTheGridsWindow)
{
    // The window is placed at the origin so that its cells, mapped to global coordinates, lie
    // where the panels' frames can be compared with them.
    wnd->move(0, 0);
    wnd->SetShowWndNum(9);
    // Returns a cell's rect in global coordinates. The panels are top-level tool windows, so their
    // frameGeometry() is global too and the two can be intersected directly.
    const auto cellRect = [this](int index) {
        const CVideoWidget* cell = wnd->cellOfWnd(wnd->getWndHandle(index));
        return QRect(cell->mapToGlobal(QPoint(0, 0)), cell->size());
    };
    // Cell 8 and then cell 0 are the opposite corners of the 3x3 split, so a panel left over the
    // first cell would be caught on the second pass.
    for (int index : {8, 0}) {
        SCOPED_TRACE(index);
        wnd->SetActiveWnd(index);
        // The slots are invoked by name, as the cell buttons would call them. The ASSERT fails if
        // no slot of that name exists.
        ASSERT_TRUE(QMetaObject::invokeMethod(wnd, "slot_PtzBtnClicked"));
        ASSERT_TRUE(QMetaObject::invokeMethod(wnd, "slot_ColorBtnClicked"));
        const QRect cell = cellRect(index);
        for (QWidget* panel : {static_cast<QWidget*>(wnd->ptzPanel()), static_cast<QWidget*>(wnd->colorPanel())}) {
            ASSERT_TRUE(panel->isVisible());
            EXPECT_EQ(panel->windowType(), Qt::Tool);
            ASSERT_NE(panel->windowHandle(), nullptr);
            EXPECT_EQ(panel->windowHandle()->transientParent(), wnd->windowHandle());
            EXPECT_TRUE(cell.intersects(panel->frameGeometry())) << "not over its cell";
            // Only cells 0 and 8 are tried as the other cell. A panel must not overlap whichever
            // of the two is not active.
            for (int other : {0, 8}) {
                if (other != index) {
                    EXPECT_FALSE(cellRect(other).intersects(panel->frameGeometry())) << "over cell " << other;
                }
            }
        }
        // At the cell's right edge, within the screen.
        EXPECT_EQ(wnd->ptzPanel()->geometry().right(),
                  qMin(cell.right(), QGuiApplication::primaryScreen()->availableGeometry().right()));
    }
    // The grid's window moves and shrinks: the panels go with their cell.
    wnd->setGeometry(QRect(wnd->pos() + QPoint(60, 40), QSize(600, 450)));
    const QRect moved = cellRect(0);
    // The window move reaches the panels through events, so the condition is polled for up to 5000
    // ms while the event loop turns. The panels must cover the moved cell 0 and no longer cover
    // cell 1.
    ASSERT_TRUE(pollUntil([&] {
        return moved.intersects(wnd->ptzPanel()->frameGeometry()) && moved.intersects(wnd->colorPanel()->frameGeometry())
               && !cellRect(1).intersects(wnd->ptzPanel()->frameGeometry());
    }, 5000, BetweenPolls::TurnEventLoop)) << "the panels stayed where the cell was";
}

// Activation rules: which calls report activeWnd, how ActiveNext wraps or stays put, and how a
// double-click switches the page's show mode and cell visibility.
TEST_F(GridTest, ActiveNextWrapsAndStaysWhileACellIsEnlarged)
{
    wnd->SetShowWndNum(4);
    // The two spies tell the reporting paths apart. SetActiveWnd(int) reaches only
    // soundWndChanged, while ActiveNext and clicks emit activeWnd.
    QSignalSpy active(wnd, &CVideoWnd::activeWnd);
    QSignalSpy sound(wnd, &CVideoWnd::soundWndChanged);
    wnd->SetActiveWnd(3);
    EXPECT_EQ(active.size(), 0) << "SetActiveWnd(int) does not report";
    EXPECT_EQ(sound.size(), 1);
    // Traced: with 4 cells shown and index 3 active, the next index would be 4, which is not
    // shown, so it wraps to 0. activeWnd(0) is emitted once.
    wnd->ActiveNext();
    EXPECT_EQ(wnd->getActiveIndex(), 0) << "the last shown cell wraps to the first";
    ASSERT_EQ(active.size(), 1);
    EXPECT_EQ(active.at(0).at(0).toInt(), 0);

    // Index 3 is left outside the 2 shown cells by the shrink, and ActiveNext then lands on 0.
    wnd->SetActiveWnd(3);
    wnd->SetShowWndNum(2);
    wnd->ActiveNext();
    EXPECT_EQ(wnd->getActiveIndex(), 0);

    wnd->SetShowWndNum(9);
    wnd->SetActiveWnd(4);
    // The double-click puts the page in show mode 2 with only cell 4 visible. A second
    // double-click returns it to mode 0 with all nine cells visible.
    wnd->slot_dbWndClick(wnd->getWndHandle(4));
    EXPECT_EQ(wnd->page()->showMode(), 2);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(wnd->cellOfWnd(wnd->getWndHandle(i))->isVisible(), i == 4);
    wnd->ActiveNext();
    EXPECT_EQ(wnd->getActiveIndex(), 4) << "no move while a cell is enlarged";
    wnd->slot_dbWndClick(wnd->getWndHandle(4));
    EXPECT_EQ(wnd->page()->showMode(), 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(wnd->cellOfWnd(wnd->getWndHandle(i))->isVisible());

    // A click on the active cell reports nothing.
    active.clear();
    // Setting the cell that is already active emits nothing. A different cell emits exactly once.
    wnd->slot_setActiveWnd(wnd->getWndHandle(4));
    EXPECT_EQ(active.size(), 0);
    wnd->slot_setActiveWnd(wnd->getWndHandle(5));
    EXPECT_EQ(active.size(), 1);
}

// On a 400x300 surface the area below the title bar is (0, 20, 400, 280). Worked case for 4:3:
// height 280 gives width 280 * 4/3 = 373, centred at x = (400 - 373) / 2 = 13. A ratio of 0, or
// keep off, fills the whole area.
TEST(SurfaceTest, FrameKeepsTheProportionBelowTheTitleBar)
{
    struct Case {
        bool keep;
        double ratio;
        QRect frame;
    };
    const Case cases[] = {
        {true, 16.0 / 9.0, QRect(0, 57, 400, 205)},
        {true, 4.0 / 3.0, QRect(13, 20, 373, 280)},
        {false, 16.0 / 9.0, QRect(0, 20, 400, 280)},
        {true, 0.0, QRect(0, 20, 400, 280)},
    };
    for (const Case& c : cases) {
        // Each case builds its own surface, so ratio and keep settings never carry over from one
        // case to the next.
        QSubWidget surface(nullptr, 0);
        surface.resize(400, 300);
        surface.setKeepRatio(c.keep);
        surface.setRatio(c.ratio);
        EXPECT_EQ(surface.videoFrame()->geometry(), c.frame) << c.keep << " " << c.ratio;
    }
}

// The frame is a native child window that Qt does not paint, shown by its null paint engine with
// WA_PaintOnScreen. The DontCreateNativeAncestors attribute and the application's
// DontCreateNativeWidgetSiblings flag keep the surface and its siblings non-native.
TEST(SurfaceTest, FrameIsNativeUnpaintedAndShownOnlyWhilePlaying)
{
    QSubWidget surface(nullptr, 0);
    surface.resize(200, 150);
    surface.show();
    CVideoFrame* frame = surface.videoFrame();
    EXPECT_TRUE(frame->testAttribute(Qt::WA_NativeWindow));
    EXPECT_TRUE(frame->testAttribute(Qt::WA_PaintOnScreen));
    EXPECT_TRUE(frame->testAttribute(Qt::WA_NoSystemBackground));
    EXPECT_TRUE(frame->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_TRUE(frame->testAttribute(Qt::WA_DontCreateNativeAncestors));
    EXPECT_EQ(frame->paintEngine(), nullptr);
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings));
    EXPECT_FALSE(surface.testAttribute(Qt::WA_NativeWindow));
    // The native handle exists before any playback, even while the frame is still hidden.
    EXPECT_NE(surface.wndHandle(), nullptr);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(surface.titleBar()->isVisible());
    // Status 1 shows both the frame and the title bar, and status 0 hides both again. Nothing else
    // toggles them.
    surface.SetWndStatus(1);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(surface.titleBar()->isVisible());
    surface.SetWndStatus(0);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(surface.titleBar()->isVisible());
}

// A cell's text (the tour editor's channel, the decoder output's source)
// is never cut at the sides: too wide, it gets smaller, breaks at its
// spaces, and what still does not fit ends in an ellipsis.
TEST(SurfaceTest, TheCentredTextStaysInsideTheCell)
{
    // The cases cover long text with spaces in a small and a larger cell, short text, text without
    // spaces, a single 52-letter word that must end in an ellipsis, and a wide cell.
    const struct {
        QSize size;
        QString text;
    } cases[] = {
        {{120, 90}, QStringLiteral("GATE0001 - 1 - Main Stream")},
        {{200, 150}, QStringLiteral("GATE0001 - 1 - Main Stream")},
        {{120, 90}, QStringLiteral("No channel")},
        {{160, 120}, QStringLiteral("127.0.4.11:1")},
        {{120, 90}, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ")},
        {{640, 360}, QStringLiteral("Analog Channel")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.size.width()));
        QSubWidget surface(nullptr, 0);
        surface.resize(c.size);
        surface.setText(c.text);
        // grab() renders the widget without showing it, so the text's pixels can be scanned.
        const QImage shot = surface.grab().toImage();
        int left = shot.width();
        int right = -1;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                // Pure white pixels are taken as the text. left and right end up as its horizontal
                // extent across every row.
                if (shot.pixelColor(x, y) == QColor(Qt::white)) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        ASSERT_GE(right, 0) << "no text drawn";
        // A margin of at least 2 px is required on each side. right <= width - 3 leaves the last
        // two columns free of text.
        EXPECT_GE(left, 2) << "the text is cut at the left";
        EXPECT_LE(right, shot.width() - 3) << "the text is cut at the right";
        // The text must span more than a quarter of the width, so shrinking the font cannot pass
        // by making the text tiny.
        EXPECT_GT(right - left, shot.width() / 4) << "the text is too small to read";
    }
}

// In mouse mode 2 a drag becomes a region selection only once it has moved 5 px on one axis.
// Traced: (100,100) to (104,104) moves 4 on each axis and is refused, while (105,100) moves 5 on x
// and is taken.
TEST(SurfaceTest, RegionDragIsSelectedFromFivePixels)
{
    QSubWidget surface(nullptr, 0);
    surface.resize(400, 300);
    surface.show();
    surface.setMouseMode(2);
    QSignalSpy select(&surface, &QSubWidget::sig_selectRegion);
    struct Case {
        QPoint from, to;
        bool selected;
    };
    const Case cases[] = {
        {{100, 100}, {104, 104}, false},
        {{100, 100}, {105, 100}, true},
        {{100, 100}, {100, 100}, false},
    };
    for (const Case& c : cases) {
        select.clear();
        QTest::mousePress(&surface, Qt::LeftButton, Qt::NoModifier, c.from);
        if (c.to != c.from) {
            // The move is built by hand with LeftButton in buttons(), so the surface sees a drag
            // during the held press.
            QMouseEvent move(QEvent::MouseMove, c.to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&surface, &move);
        }
        QTest::mouseRelease(&surface, Qt::LeftButton, Qt::NoModifier, c.to);
        EXPECT_EQ(select.size(), c.selected ? 1 : 0) << c.to.x() << "," << c.to.y();
        if (c.selected && select.size() == 1) {
            // Arguments 1 and 2 are the press and release points, and argument 3 matches the
            // surface's width of 400.
            EXPECT_EQ(select.at(0).at(1).toPoint(), c.from);
            EXPECT_EQ(select.at(0).at(2).toPoint(), c.to);
            EXPECT_EQ(select.at(0).at(3).toInt(), 400);
        }
    }
}

// In mouse mode 1 each signal carries (zone, flag): a press sends flag 0 for its zone and a
// release or zone change sends flag 1. Leaving the surface, at x = 420, stops zone 4 without
// starting another.
TEST(SurfaceTest, PtzByMouseStartsAndStopsByZone)
{
    QSubWidget surface(nullptr, 0);
    surface.resize(400, 300);
    surface.show();
    surface.setMouseMode(1);
    QSignalSpy ptz(&surface, &QSubWidget::sig_sendPtzCommand);
    // Sends a move with the given held buttons straight to the surface, so zone changes during a
    // drag can be simulated.
    auto move = [&](QPoint p, Qt::MouseButtons buttons) {
        QMouseEvent e(QEvent::MouseMove, p, Qt::NoButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&surface, &e);
    };
    // Flattens the spy into (zone, flag) pairs so a whole sequence is compared in one expectation.
    auto sent = [&] {
        std::vector<std::pair<int, int>> out;
        for (const auto& a : ptz)
            out.emplace_back(a.at(0).toInt(), a.at(1).toInt());
        return out;
    };
    // Press in the dead centre: (0, 0), release (0, 1).
    move({200, 150}, Qt::NoButton);
    QTest::mousePress(&surface, Qt::LeftButton, Qt::NoModifier, {200, 150});
    QTest::mouseRelease(&surface, Qt::LeftButton, Qt::NoModifier, {200, 150});
    EXPECT_EQ(sent(), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}}));
    ptz.clear();
    // Up zone pressed, then dragged into the right zone, then out.
    move({200, 20}, Qt::NoButton);
    QTest::mousePress(&surface, Qt::LeftButton, Qt::NoModifier, {200, 20});
    move({380, 150}, Qt::LeftButton);
    move({420, 150}, Qt::LeftButton);
    EXPECT_EQ(sent(), (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {4, 0}, {4, 1}}));
    struct Zone {
        QPoint p;
        int zone;
    };
    // The zone map: 1 to 4 are top, bottom, left and right, 5 to 8 the four corners, and 0 the
    // centre, with (205, 152) still inside the centre.
    const Zone zones[] = {{{200, 10}, 1}, {{200, 290}, 2}, {{10, 150}, 3}, {{390, 150}, 4},
                          {{50, 20}, 5},  {{50, 280}, 6},  {{350, 20}, 7}, {{350, 280}, 8}, {{205, 152}, 0}};
    for (const Zone& z : zones)
        EXPECT_EQ(surface.zoneAt(z.p), z.zone) << z.p.x() << "," << z.p.y();
}

// A cell button first makes its cell active and then reports its code. Only the first click
// reports activation, because the cell is already active for the later ones.
TEST(CellTest, LiveCellButtonsActivateFirstAndReportTheirCodes)
{
    CVideoWnd wnd;
    wnd.init(0, 64, 6);
    wnd.SetShowWndNum(4);
    // qobject_cast returns null unless a container initialised with a first argument of 0 builds
    // CMonitorWidget cells, and the ASSERT stops on that.
    auto* cell = qobject_cast<CMonitorWidget*>(wnd.cellOfWnd(wnd.getWndHandle(2)));
    ASSERT_NE(cell, nullptr);
    std::vector<QString> order;
    QObject::connect(&wnd, &CVideoWnd::activeWnd, [&](int i) { order.push_back(QStringLiteral("active %1").arg(i)); });
    QObject::connect(&wnd, &CVideoWnd::wndBtnClicked,
                     [&](void*, Btn_Type_EX b) { order.push_back(QStringLiteral("button %1").arg(int(b))); });
    cell->closeButton()->click();
    cell->snapshotButton()->click();
    cell->recordButton()->click();
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("active 2"), QStringLiteral("button 0"),
                                           QStringLiteral("button 2"), QStringLiteral("button 1")}));
    // Audio flips the cell's flag in the container first.
    EXPECT_FALSE(cell->isAudioOn());
    cell->audioButton()->click();
    EXPECT_TRUE(cell->isAudioOn());
    // State back from the container: record and audio only.
    cell->recordButton()->setChecked(true);
    // Each of these codes is sent with state 0, yet record and audio stay checked, so none of them
    // reaches those two buttons.
    for (int code : {0, 2, 4, 5, 6, 7, 8})
        wnd.setWndBtnCheck(cell->wndHandle(), code, 0);
    EXPECT_TRUE(cell->recordButton()->isChecked());
    EXPECT_TRUE(cell->audioButton()->isChecked());
    // A reset clears the audio mark but keeps the record mark, whose state was set on the button
    // itself.
    wnd.resetWnd(cell->wndHandle());
    EXPECT_FALSE(cell->audioButton()->isChecked());
    EXPECT_TRUE(cell->recordButton()->isChecked()) << "a reset keeps the record mark";

    QSignalSpy fish(&wnd, &CVideoWnd::sig_ChangeFishMode);
    // Enabling fish-eye with mode 2 fills four entries and selects index 2 without emitting. Only
    // a later change of the combo emits, once, with the new index as argument 1.
    cell->setFishEyeEnable(true, 2);
    EXPECT_EQ(cell->fishCombo()->count(), 4);
    EXPECT_EQ(cell->fishCombo()->currentIndex(), 2);
    EXPECT_EQ(fish.size(), 0);
    cell->fishCombo()->setCurrentIndex(1);
    ASSERT_EQ(fish.size(), 1);
    EXPECT_EQ(fish.at(0).at(1).toInt(), 1);
    // A mode of -1 keeps the entries but hides the combo. Disabling leaves one entry and a hidden
    // combo, whatever mode is passed.
    cell->setFishEyeEnable(true, -1);
    EXPECT_TRUE(cell->fishCombo()->isHidden());
    cell->setFishEyeEnable(false, 4);
    EXPECT_EQ(cell->fishCombo()->count(), 1);
    EXPECT_TRUE(cell->fishCombo()->isHidden());

    // Proportion choice: 4:3 on the cell's surface.
    cell->proportionCombo()->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(cell->surface()->ratio(), 4.0 / 3.0);
    cell->proportionCombo()->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(cell->surface()->ratio(), 0.0);
}

// A play cell has a zero-height title bar. A title message sets its label, a text message sets the
// surface's centred text, and a position message leaves that text empty.
TEST(CellTest, OtherCellKinds)
{
    CPlayViewWidget play(nullptr, 0);
    EXPECT_EQ(play.titleBar()->height(), 0);
    play.slot_wndMesInfo(WND_MSG_TITLE, 0, QStringLiteral("T"));
    EXPECT_EQ(play.titleLabel()->text(), QStringLiteral("T"));
    play.slot_wndMesInfo(WND_MSG_POSITION, 5, QStringLiteral("x"));
    EXPECT_TRUE(play.surface()->text().isEmpty());
    play.slot_wndMesInfo(WND_MSG_TEXT, 0, QStringLiteral("centre"));
    EXPECT_EQ(play.surface()->text(), QStringLiteral("centre"));

    CVideoWnd wnd;
    wnd.init(5, 64, 6);
    wnd.SetShowWndNum(4);
    wnd.show();
    // With 5 as init's first argument the container's cells are CTourViewWidget, as both casts
    // require.
    auto* a = qobject_cast<CTourViewWidget*>(wnd.cellOfWnd(wnd.getWndHandle(0)));
    auto* b = qobject_cast<CTourViewWidget*>(wnd.cellOfWnd(wnd.getWndHandle(1)));
    ASSERT_TRUE(a && b);
    // Among tour cells only the active one shows its title bar. Activating b hides a's title bar.
    wnd.slot_setActiveWnd(a->wndHandle());
    EXPECT_TRUE(a->titleBar()->isVisible());
    wnd.slot_setActiveWnd(b->wndHandle());
    EXPECT_FALSE(a->titleBar()->isVisible());
    EXPECT_TRUE(b->titleBar()->isVisible());

    CAlarmWidget alarm(nullptr, 0);
    QSignalSpy stop(&alarm, &CVideoWidget::sig_OnBtnClick);
    // The alarm cell's stop button emits sig_OnBtnClick with BTN_STOP as the second argument.
    alarm.stopButton()->click();
    ASSERT_EQ(stop.size(), 1);
    EXPECT_EQ(stop.at(0).at(1).value<Btn_Type_EX>(), BTN_STOP);
}

// The painter is one shared instance. A checked button's option is On, Selected and Sunken but not
// Raised. An unchecked one gets Raised and Sunken together, with SC_ToolButton active.
TEST(PainterTest, StatesOfCheckedAndPlainButtons)
{
    EXPECT_EQ(CToolButtonPainter::instance(), CToolButtonPainter::instance());
    QToolButton button;
    button.setCheckable(true);
    button.setChecked(true);
    QStyleOptionToolButton option;
    CToolButtonPainter::initStyleOption(&button, &option);
    EXPECT_TRUE(option.state & QStyle::State_On);
    EXPECT_TRUE(option.state & QStyle::State_Selected);
    EXPECT_TRUE(option.state & QStyle::State_Sunken);
    EXPECT_FALSE(option.state & QStyle::State_Raised);
    button.setChecked(false);
    QStyleOptionToolButton plain;
    CToolButtonPainter::initStyleOption(&button, &plain);
    EXPECT_TRUE(plain.state & QStyle::State_Raised);
    EXPECT_TRUE(plain.state & QStyle::State_Sunken);
    EXPECT_TRUE(plain.activeSubControls & QStyle::SC_ToolButton);
}

TEST(PtzPanelTest, PadSectorsAndPanelCodes)
{
    CPtzCtrlPanel panel;
    QSignalSpy codes(&panel, &CPtzCtrlPanel::ptzContral);
    CPTZButtons* pad = panel.pad();
    struct Hit {
        QPoint p;
        int code;
    };
    // Sample points inside three ring sectors each map to an enabled button with a fixed command
    // code. The point (46, 46) is the centre button, which is disabled, and the corner (2, 2) hits
    // no button.
    for (const Hit& h : {Hit{{46, 10}, 0}, Hit{{80, 46}, 3}, Hit{{20, 75}, 5}}) {
        CCommandButton* b = pad->buttonAt(h.p);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->command(), h.code) << h.p.x() << "," << h.p.y();
        EXPECT_TRUE(b->isEnabled());
    }
    EXPECT_EQ(pad->buttonAt({46, 46}), pad->centreButton());
    EXPECT_FALSE(pad->centreButton()->isEnabled());
    EXPECT_EQ(pad->buttonAt({2, 2}), nullptr);

    QPoint outer[16];
    // Fills 16 points on a circle of radius 46 around (46, 46). Worked: index 1 at 22.5 degrees
    // gives 46 + 46 * sin(22.5°) = 63.6, rounded to 64, and 46 - 46 * cos(22.5°) = 3.5, rounded to
    // 4, hence (64, 4).
    CPTZButtons::makeRingPoints(46, 8, outer);
    const QPoint expected[16] = {{46, 0},  {64, 4},  {79, 13}, {88, 28}, {92, 46}, {64, 88}, {79, 79}, {88, 64},
                                 {46, 92}, {28, 88}, {13, 79}, {4, 64},  {0, 46},  {28, 4},  {13, 13}, {4, 28}};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(outer[i], expected[i]) << i;

    // The up sector: press 1, release 0 (also outside the pad).
    CCommandButton* up = pad->buttonAt({46, 10});
    // A left press sends (0, 1) and its release sends (0, 0) even at (200, 200), outside the pad.
    // The right press adds nothing, so the count stays 2.
    QTest::mousePress(up, Qt::LeftButton, Qt::NoModifier, {46, 10});
    QTest::mouseRelease(up, Qt::LeftButton, Qt::NoModifier, {200, 200});
    QTest::mousePress(up, Qt::RightButton, Qt::NoModifier, {46, 10});
    ASSERT_EQ(codes.size(), 2);
    EXPECT_EQ(codes.at(0), (QList<QVariant>{0, 1}));
    EXPECT_EQ(codes.at(1), (QList<QVariant>{0, 0}));
    codes.clear();

    // Lens button 9 carries the "Zoom In" tool tip. Like the pad, it sends 1 on press and 0 on a
    // release outside it.
    CCommandButton* zoomAdd = panel.lensButton(9);
    ASSERT_NE(zoomAdd, nullptr);
    EXPECT_EQ(zoomAdd->toolTip(), QStringLiteral("Zoom In"));
    QTest::mousePress(zoomAdd, Qt::LeftButton);
    QTest::mouseRelease(zoomAdd, Qt::LeftButton, Qt::NoModifier, {300, 300});
    ASSERT_EQ(codes.size(), 2);
    EXPECT_EQ(codes.at(0), (QList<QVariant>{9, 1}));
    EXPECT_EQ(codes.at(1), (QList<QVariant>{9, 0}));
    codes.clear();

    // The goto button sends the preset as the combo index plus one, so index 63 goes out as 64.
    // Start and stop each send their own code with 1.
    panel.presetCombo()->setCurrentIndex(63);
    panel.gotoButton()->click();
    panel.startButton()->click();
    panel.stopButton()->click();
    ASSERT_EQ(codes.size(), 3);
    EXPECT_EQ(codes.at(0), (QList<QVariant>{14, 64}));
    EXPECT_EQ(codes.at(1), (QList<QVariant>{17, 1}));
    EXPECT_EQ(codes.at(2), (QList<QVariant>{18, 1}));
    codes.clear();

    // Each Right key moves the slider and emits once. After three presses the third signal carries
    // (24, 8) and the label shows the same 8.
    panel.speedSlider()->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(panel.speedSlider(), Qt::Key_Right);
    ASSERT_EQ(codes.size(), 3);
    EXPECT_EQ(codes.at(2), (QList<QVariant>{24, 8}));
    EXPECT_EQ(panel.speedLabel()->text(), QStringLiteral("8"));
}

// The pad is drawn in every skin: its sectors and its centre in colours of
// their own, unlike the pad's corners.
// In every skin the split in use is filled and the button under the pointer
// is not: after full screen and Escape the pointer rests on the full-screen
// button, which must not look like the split in use.
TEST(SplitBarTest, TheSplitInUseLooksApartFromTheButtonUnderThePointer)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    const int splits[] = {1, 4, 9};
    for (const char* theme : {"default", "light"}) {
        SCOPED_TRACE(theme);
        loadSkinFrom(home.path(), theme);
        CVToolBtnPanel bar(splits, 3, nullptr, 0);
        bar.setStyleSheet(skinStyleSheet());
        bar.resize(bar.sizeHint());
        bar.showWindowMode(4);
        // The split group's buttons are looked up by their split count, so button(4) and button(9)
        // are the buttons for 4 and 9 panes.
        QAbstractButton* inUse = bar.splitGroup()->button(4);
        QAbstractButton* other = bar.splitGroup()->button(9);
        QAbstractButton* hovered = bar.toolGroup()->button(0);
        hovered->setAttribute(Qt::WA_UnderMouse, true);
        // The picture keeps its right and bottom edges inside the outline of
        // the split in use.
        const QImage picture(skinPath() + QStringLiteral("/buttons/split4.png"));
        const QImage drawn = inUse->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        // The picture is drawn centred in the button, so at is its rect in the grabbed image.
        const QRect at(QPoint((drawn.width() - picture.width()) / 2, (drawn.height() - picture.height()) / 2),
                       picture.size());
        // The fill of a button: a pixel where the split pictures leave the
        // background (inside the first pane, away from their lines).
        const QPoint background = at.topLeft() + QPoint(picture.width() / 4, picture.height() / 4);
        // The sample point must be transparent in the picture, so that the colour read there is
        // the button's own fill and not the picture's.
        ASSERT_EQ(qAlpha(picture.pixel(background - at.topLeft())), 0);
        const auto fill = [&](QAbstractButton* b) { return b->grab().toImage().pixelColor(background); };
        EXPECT_NE(fill(inUse), fill(other)) << "the split in use is not filled";
        EXPECT_NE(fill(inUse), fill(hovered)) << "the button under the pointer looks like the split in use";
        // The picture's frame: its rightmost column and lowest row that
        // carry the mark, drawn full length.
        QRect mark;
        // mark becomes the bounding rect of every pixel with alpha above 200, the visible strokes
        // of the picture.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 200)
                    mark |= QRect(x, y, 1, 1);
        // These are premises about the picture file itself. If it had no right or bottom stroke,
        // the edge count below would test nothing.
        ASSERT_GT(mark.width(), picture.width() / 2);
        EXPECT_GT(mark.right(), picture.width() - 4) << "the picture has no right edge";
        EXPECT_GT(mark.bottom(), picture.height() - 4) << "the picture has no bottom edge";
        int edge = 0, shown = 0;
        // Walks the picture's rightmost marked column and lowest marked row in the drawn button.
        // Every pixel there must differ from the fill, or part of the edge was painted over.
        for (int y = mark.top(); y <= mark.bottom(); ++y) {
            ++edge;
            shown += drawn.pixelColor(at.left() + mark.right(), at.top() + y) != fill(inUse) ? 1 : 0;
        }
        for (int x = mark.left(); x <= mark.right(); ++x) {
            ++edge;
            shown += drawn.pixelColor(at.left() + x, at.top() + mark.bottom()) != fill(inUse) ? 1 : 0;
        }
        EXPECT_EQ(shown, edge) << "the split picture loses its right or bottom edge";
        // It is outlined, though: the pointer is seen to rest on it.
        const QImage underPointer = hovered->grab().toImage();
        // The hover attribute is cleared and the button grabbed again. The two images must differ,
        // which shows hover changes how the button is drawn.
        hovered->setAttribute(Qt::WA_UnderMouse, false);
        EXPECT_NE(hovered->grab().toImage(), underPointer) << "the button under the pointer is not outlined";
    }
}

// The corner pixel (2, 2) serves as the background. The sample points are the same three sector
// points and the centre used for hit-testing the pad.
TEST(PtzPanelTest, PadIsDrawnInEverySkin)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    for (const char* theme : {"default", "light"}) {
        SCOPED_TRACE(theme);
        loadSkinFrom(home.path(), theme);
        CPtzCtrlPanel panel;
        panel.setStyleSheet(skinStyleSheet());
        panel.resize(panel.sizeHint());
        CPTZButtons* pad = panel.pad();
        const QImage shot = pad->grab().toImage();
        const QColor corner = shot.pixelColor(2, 2);
        for (const QPoint& p : {QPoint(46, 10), QPoint(80, 46), QPoint(20, 75)})
            EXPECT_NE(shot.pixelColor(p), corner) << "sector at " << p.x() << "," << p.y();
        EXPECT_NE(shot.pixelColor(46, 46), corner) << "centre";
        EXPECT_NE(shot.pixelColor(46, 46), shot.pixelColor(46, 10)) << "centre apart from the ring";
        // Each sector carries an arrow that points its way: drawn halfway
        // across the ring (33 from the centre), unlike the sector beside it.
        const double k = 1.0 / std::sqrt(2.0);
        // Eight unit directions, clockwise from up, with k = 1/√2 on the diagonals.
        const QPointF ways[8] = {{0, -1}, {k, -k}, {1, 0}, {k, k}, {0, 1}, {-k, k}, {-1, 0}, {-k, -k}};
        for (const QPointF& way : ways) {
            // across is the direction turned 90 degrees. Traced for up (0, -1): across is (1, 0),
            // the arrow point is (46, 13) and beside is (56, 13).
            const QPointF across(-way.y(), way.x());
            const QPoint arrow = (QPointF(46, 46) + way * 33).toPoint();
            const QPoint beside = (QPointF(46, 46) + way * 33 + across * 10).toPoint();
            EXPECT_NE(shot.pixelColor(arrow), shot.pixelColor(beside))
                << "no arrow at " << arrow.x() << "," << arrow.y();
        }
    }
}

// Adding sends the preset as combo index plus one, so index 2 is sent as 3. Stays of 5 and 99 are
// sent; 4 and an empty field are refused with the range message and send nothing.
TEST(PtzPanelTest, CruiseEditorChecksTheStayTime)
{
    TempHome home;
    CPointTourDialog dialog;
    QSignalSpy cruise(&dialog, &CPointTourDialog::cruiseControl);
    dialog.m_cmbPreset->setCurrentIndex(2);
    dialog.m_leStayTime->setText(QStringLiteral("5"));
    dialog.m_btnAdd->click();
    ASSERT_EQ(cruise.size(), 1);
    EXPECT_EQ(cruise.at(0), (QList<QVariant>{19, 1, 3, 5}));
    EXPECT_EQ(FancyMessageBox::instance()->text(), QStringLiteral("Preset 3 added to cruise 1."));
    // The longest stay the field holds is taken as well.
    dialog.m_leStayTime->setText(QStringLiteral("99"));
    dialog.m_btnAdd->click();
    ASSERT_EQ(cruise.size(), 2);
    EXPECT_EQ(cruise.at(1), (QList<QVariant>{19, 1, 3, 99}));
    for (const char* stay : {"4", ""}) {
        dialog.m_leStayTime->setText(QString::fromLatin1(stay));
        dialog.m_btnAdd->click();
        EXPECT_EQ(cruise.size(), 2) << stay;
        EXPECT_EQ(FancyMessageBox::instance()->text(), QStringLiteral("The stay time must be from 5 to 99 seconds."));
    }
    // Remove takes the point out of the cruise (with whatever stay time the
    // edit holds) and says what was done: the preset itself stays.
    dialog.m_btnRemove->click();
    // The last loop pass left the edit empty, so Remove sends 0 as the stay time.
    EXPECT_EQ(cruise.last(), (QList<QVariant>{20, 1, 3, 0}));
    EXPECT_EQ(FancyMessageBox::instance()->text(),
              QStringLiteral("Preset 3 was taken out of cruise 1. The preset itself is kept."));
    // Clear sends zeros for preset and stay and disables the cruise field.
    dialog.m_btnClear->click();
    EXPECT_EQ(cruise.last(), (QList<QVariant>{21, 1, 0, 0}));
    EXPECT_EQ(FancyMessageBox::instance()->text(), QStringLiteral("Cruise 1 cleared. Its presets are kept."));
    EXPECT_FALSE(dialog.m_leCruise->isEnabled());
}

// The stay time is typed as it stands, the top of the range (99) taken and
// sent; a number outside the range stays as typed (100 is not cut to 10)
// and Add refuses it with the range, sending nothing.
TEST(PtzPanelTest, CruiseStayTimeIsTypedWholeAndRefusedOutsideTheRange)
{
    // Cases run on one dialog, with keys typed one by one. With the preset combo untouched the
    // third value sent is 1.
    TempHome home;
    CPointTourDialog dialog;
    QSignalSpy cruise(&dialog, &CPointTourDialog::cruiseControl);
    struct Case {
        const char* typed;
        bool sent;
    };
    const Case cases[] = {{"99", true}, {"5", true}, {"100", false}, {"120", false}, {"4", false}, {"0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The message box is cleared first, so an earlier refusal cannot satisfy the message check
        // of a later case.
        FancyMessageBox::instance()->clear();
        dialog.m_leStayTime->clear();
        QTest::keyClicks(dialog.m_leStayTime, QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog.m_leStayTime->text(), QString::fromLatin1(c.typed));
        const int before = cruise.size();
        dialog.m_btnAdd->click();
        if (c.sent) {
            ASSERT_EQ(cruise.size(), before + 1);
            EXPECT_EQ(cruise.last(), (QList<QVariant>{19, 1, 1, QString::fromLatin1(c.typed).toInt()}));
        } else {
            EXPECT_EQ(cruise.size(), before);
            EXPECT_EQ(FancyMessageBox::instance()->text(),
                      QStringLiteral("The stay time must be from 5 to 99 seconds."));
            EXPECT_EQ(dialog.m_leStayTime->text(), QString::fromLatin1(c.typed)) << "the field keeps it";
        }
    }
    // Remove sends the stay time the field holds within the range, else 0
    // (it travels above the cruise and preset numbers of one value).
    dialog.m_leStayTime->clear();
    // 999999999 is outside the range, so Remove sends 0. The value 42, inside it, is sent as it
    // stands.
    QTest::keyClicks(dialog.m_leStayTime, QStringLiteral("999999999"));
    dialog.m_btnRemove->click();
    EXPECT_EQ(cruise.last(), (QList<QVariant>{20, 1, 1, 0}));
    dialog.m_leStayTime->setText(QStringLiteral("42"));
    dialog.m_btnRemove->click();
    EXPECT_EQ(cruise.last(), (QList<QVariant>{20, 1, 1, 42}));
}

// setColor only updates the controls and never emits, and the fourth value shows on the hue label.
// Each of six Right presses from 64 emits the full four values, ending at hue 70.
TEST(ColorPanelTest, ReportsAllFourValuesInOrder)
{
    CColorControlWidget panel;
    QSignalSpy changed(&panel, &CColorControlWidget::colorChanged);
    QSignalSpy reset(&panel, &CColorControlWidget::defaultColor);
    panel.setColor(10, 20, 30, 40);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(panel.m_hueValue->text(), QStringLiteral("40"));
    panel.setColor(64, 64, 64, 64);
    panel.m_hueSlider->setFocus();
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(panel.m_hueSlider, Qt::Key_Right);
    ASSERT_EQ(changed.size(), 6);
    EXPECT_EQ(changed.last(), (QList<QVariant>{64, 64, 64, 70}));
    EXPECT_EQ(panel.m_hueValue->text(), QStringLiteral("70"));
    changed.clear();
    panel.setColor(64, 64, 64, 64);
    // The default button emits colorChanged once with all four values at 64, and defaultColor
    // once.
    panel.m_btnDefalut->click();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0), (QList<QVariant>{64, 64, 64, 64}));
    EXPECT_EQ(reset.size(), 1);
    // Neither slider holds the raw values given: chroma reads 1 and contrast reads 128 after this
    // call.
    panel.setColor(0, 200, 64, 64);
    EXPECT_EQ(panel.m_chromaSlider->value(), 1);
    EXPECT_EQ(panel.m_contrastSlider->value(), 128);
}

} // namespace

#include "liveview/CFancyTabBar.h"
#include "liveview/CMonitorToolBar.h"
#include "liveview/CVoiceControl.h"
#include "liveview/SideBar.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPropertyAnimation>

namespace {

// SetShowWndNo only sets check marks and emits nothing. 25 checks the 25 entry and clears every
// split button, 4 checks split[1], and 12 checks none of them. User clicks and triggers emit the
// page count or the button code.
TEST(MonitorToolBarTest, SplitMarksAndButtonCodes)
{
    CMonitorToolBar bar;
    const auto& b = bar.buttons();
    QSignalSpy pages(&bar, &CMonitorToolBar::changePageNum);
    QSignalSpy buttons(&bar, &CMonitorToolBar::wndBtnClicked);
    bar.SetShowWndNo(25);
    EXPECT_TRUE(b.more25->isChecked());
    for (QToolButton* s : b.split)
        EXPECT_FALSE(s->isChecked());
    bar.SetShowWndNo(4);
    EXPECT_TRUE(b.split[1]->isChecked());
    EXPECT_FALSE(b.more25->isChecked());
    bar.SetShowWndNo(12);
    EXPECT_FALSE(b.split[1]->isChecked());
    EXPECT_EQ(pages.size(), 0) << "marking emits nothing";
    // split[4] emits 9 and the 36 action emits 36, both through changePageNum.
    b.split[4]->click();
    b.more36->trigger();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages.at(0).at(0).toInt(), 9);
    EXPECT_EQ(pages.at(1).at(0).toInt(), 36);
    b.audio->click();
    b.stop->click();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons.at(0).at(0).value<Btn_Type_EX>(), BTN_AUDIO);
    EXPECT_EQ(buttons.at(1).at(0).value<Btn_Type_EX>(), BTN_STOP);
    EXPECT_TRUE(b.audio->isChecked());
    // Setting BTN_RECORD to 1 checks the record button. The capture state set before it does not
    // interfere.
    bar.setWndBtnState(BTN_CAPTURE, 1);
    bar.setWndBtnState(BTN_RECORD, 1);
    EXPECT_TRUE(b.record->isChecked());
    bar.OnWndBtnClicked();
    EXPECT_EQ(buttons.size(), 2) << "a direct call emits nothing";
    EXPECT_EQ(bar.voiceControl()->size(), QSize(30, 70));
    EXPECT_TRUE(bar.voiceControl()->actions().isEmpty());
    // Disabling the window buttons turns off volume but leaves the split buttons enabled.
    bar.setWndBtnEnabled(false);
    EXPECT_FALSE(b.volume->isEnabled());
    EXPECT_TRUE(b.split[0]->isEnabled());
}

// The bar attached to the host starts collapsed, two rows high. Expanding it without animation
// gives the expanded width at once, aligned to the right edge. Its two items toggle the shared PTZ
// and colour panels.
TEST(FadingBarTest, SideBarWidensAndOpensThePanels)
{
    QWidget host;
    host.resize(600, 400);
    auto* bar = new SideBar(&host);
    bar->attachTo(&host);
    host.show();
    EXPECT_TRUE(bar->isCollapsed());
    EXPECT_EQ(bar->sizeHint(), QSize(SideBar::kCollapsedWidth, 2 * SideBar::kRowHeight));
    bar->setCollapsed(false, false);
    EXPECT_EQ(bar->width(), SideBar::kExpandedWidth);
    EXPECT_EQ(bar->geometry().right(), host.geometry().right());
    ASSERT_EQ(bar->items().size(), 2);
    EXPECT_EQ(bar->items().at(0)->text(), QStringLiteral("PTZ"));
    EXPECT_EQ(bar->items().at(1)->text(), QStringLiteral("Video Color"));
    // Checking the PTZ item shows the panel. Hiding the panel by other means clears the item's
    // check again.
    bar->items().at(0)->setChecked(true);
    EXPECT_TRUE(SideBar::ptzPanel()->isVisible());
    SideBar::ptzPanel()->hide();
    EXPECT_FALSE(bar->items().at(0)->isChecked()) << "a panel hidden otherwise unchecks its item";
    // Collapsing with the animation ends collapsed.
    bar->setCollapsed(true, true);
    // Jumping the animation to kFadeMs puts it at its end. QTRY_VERIFY then waits for the finish
    // to leave the bar collapsed.
    bar->animation()->setCurrentTime(CFadingBar::kFadeMs);
    QTRY_VERIFY(bar->isCollapsed());
    // Pinning overrides collapsing and leaves the bar expanded.
    bar->setPinned(true);
    EXPECT_FALSE(bar->isCollapsed());

    // The tab bar hints 12x200. A mouse move over it emits mouseEnter once and widens it to
    // 80x200.
    CFancyTabBar tabs;
    EXPECT_EQ(tabs.sizeHint(), QSize(12, 200));
    QSignalSpy entered(&tabs, &CFancyTabBar::mouseEnter);
    QMouseEvent move(QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&tabs, &move);
    EXPECT_EQ(entered.size(), 1);
    EXPECT_EQ(tabs.size(), QSize(80, 200));
}

} // namespace

// A small cell (a split of 25 and more) keeps its proportion mark ("Auto")
// whole on its title bar beside its buttons: the name gives way and ends in
// an ellipsis, the mark does not.
TEST(MonitorCellTest, TheProportionMarkStaysWholeAndTheNameGivesWay)
{
    // Cells are 4:3, from 150x112 to 320x240. Status 1 shows the title bar with its proportion
    // combo.
    for (int width : {150, 200, 240, 320}) {
        SCOPED_TRACE(width);
        CMonitorWidget cell(nullptr, 0, 0);
        cell.resize(width, width * 3 / 4);
        cell.setTitleText(QStringLiteral("YARD0003 - Camera 01"));
        cell.surface()->SetWndStatus(1);
        cell.show();
        QCoreApplication::processEvents();
        QComboBox* mark = cell.proportionCombo();
        ASSERT_TRUE(mark->isVisible());
        QStyleOptionComboBox option;
        option.initFrom(mark);
        const QFontMetrics metrics(mark->font());
        // needed is the width the style asks for to show the combo's current text in full. A
        // narrower combo cuts the text.
        const int needed = mark->style()
                               ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                  QSize(metrics.horizontalAdvance(mark->currentText()), metrics.height()),
                                                  mark)
                               .width();
        EXPECT_GE(mark->width(), needed) << "\"" << mark->currentText().toStdString() << "\" is cut";
        QLabel* name = cell.titleLabel();
        // Where the bar has room beside its buttons and the mark, the name
        // keeps a few letters and its ellipsis (a narrower cell shows it as
        // the bar's tool tip).
        if (width >= 240) {
            EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(QStringLiteral("YA…")));
        }
        // Nothing on the bar overlaps or leaves it.
        for (QWidget* w : cell.titleBar()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible())
                continue;
            EXPECT_TRUE(cell.titleBar()->rect().contains(w->geometry())) << w->metaObject()->className();
        }
    }
}

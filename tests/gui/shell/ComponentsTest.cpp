// The finished components no page uses yet: list widget, style helpers,
// animated tool bar and flow layout.
#include "shell/CListDelegate.h"
#include "shell/CListWidget.h"
#include "shell/FancyActionBar.h"
#include "shell/FancyToolButton.h"
#include "shell/FlowLayout.h"
#include "shell/PanelStyle.h"

#include "ShellSkin.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Row i holds data i * 10, so after a removal a row's data still tells which entry it was; the
// list is shown at 200 x 200 so that rows have real rectangles for clicks.
struct List {
    explicit List(int entries)
    {
        for (int i = 0; i < entries; ++i)
            list.addItem(QString("Entry %1").arg(i), i * 10);
        list.resize(200, 200);
        list.show();
    }
    CListWidget list;
};

// The fixed 40 x 20 size hint is what the flow layout's positions and heights below are worked
// from.
class FixedItem : public QWidget {
public:
    QSize sizeHint() const override { return QSize(40, 20); }
};

}  // namespace

TEST(CListWidgetTest, RemovingMakesANeighbourCurrent)
{
    SkinnedHome home;
    // Each case removes the current row: with five entries, removing row 2 makes the next entry
    // current at row 2, removing the last row 4 makes row 3 current, and removing the only entry
    // leaves no current row (-1).
    const struct {
        int entries;
        int removed;
        int expectedCurrent;
    } cases[] = {{5, 2, 2}, {5, 4, 3}, {1, 0, -1}};
    for (const auto& c : cases) {
        List l(c.entries);
        l.list.setCurrentRow(c.removed);
        // The spy starts after setCurrentRow so that it counts only the change caused by the
        // removal.
        QSignalSpy rows(&l.list, qOverload<int, int>(&CListWidget::currentRowChanged));
        l.list.removeIndex(l.list.model()->index(c.removed, 0));
        ASSERT_EQ(rows.count(), 1);
        EXPECT_EQ(rows.at(0).at(0).toInt(), c.expectedCurrent);
        if (c.expectedCurrent >= 0) {
            EXPECT_EQ(l.list.current().row(), c.expectedCurrent);
            // A current row above the removed one keeps its data; one at or below it moved up one
            // place, so its data is that of the next original row: for the case {5, 2, 2}, row 2
            // is not below 2, so the data is (2 + 1) * 10 = 30.
            const int expectedData = (c.expectedCurrent < c.removed ? c.expectedCurrent : c.expectedCurrent + 1) * 10;
            EXPECT_EQ(l.list.current().data(CListWidget::kDataRole).toInt(), expectedData);
        } else {
            // The second argument is the previous row, which the test expects as -1 once the only
            // entry is gone.
            EXPECT_EQ(rows.at(0).at(1).toInt(), -1);
            EXPECT_FALSE(l.list.current().isValid());
            l.list.setCurrentItemText("changed");
        }
    }
}

TEST(CListWidgetTest, SetCurrentRowEdges)
{
    SkinnedHome home;
    List l(3);
    QSignalSpy rows(&l.list, qOverload<int, int>(&CListWidget::currentRowChanged));
    // Row 7 lies beyond the three rows, so no current row changes and no signal is sent.
    l.list.setCurrentRow(7);
    EXPECT_EQ(rows.count(), 0);
    l.list.setCurrentRow(1);
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0).at(0).toInt(), 1);
    EXPECT_EQ(rows.at(0).at(1).toInt(), -1);
    l.list.setCurrentItemText("renamed");
    EXPECT_EQ(l.list.topLevelItem(1)->text(0), "renamed");
    // Clearing the current row sends -1 as the new row; the test expects -1 as the previous one
    // too.
    l.list.setCurrentRow(-1);
    EXPECT_EQ(rows.last().at(0).toInt(), -1);
    EXPECT_EQ(rows.last().at(1).toInt(), -1);
    EXPECT_FALSE(l.list.current().isValid());
}

TEST(CListWidgetTest, KeysClicksAndRowHeight)
{
    SkinnedHome home;
    List l(3);
    QSignalSpy activated(&l.list, &CListWidget::activted);
    QSignalSpy closed(&l.list, &CListWidget::closed);
    QSignalSpy rows(&l.list, qOverload<int, int>(&CListWidget::currentRowChanged));

    // Each row is 18 pixels high under the skin.
    EXPECT_EQ(l.list.visualItemRect(l.list.topLevelItem(0)).height(), 18);

    // An entry marked with kNoCurrentRole is activated by a click but is skipped when the current
    // row is chosen.
    l.list.topLevelItem(2)->setData(0, CListWidget::kNoCurrentRole, 1);
    const QRect row2 = l.list.visualRect(l.list.model()->index(2, 0));
    QTest::mouseClick(l.list.viewport(), Qt::LeftButton, Qt::NoModifier, row2.center());
    EXPECT_EQ(activated.count(), 1) << "a marked entry is activated on the press";
    EXPECT_EQ(rows.count(), 0) << "but never becomes current";

    const QRect row1 = l.list.visualRect(l.list.model()->index(1, 0));
    QTest::mouseClick(l.list.viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(l.list.current().row(), 1);
    QTest::mouseClick(l.list.viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
    EXPECT_EQ(rows.count(), 1) << "the current entry clicked again changes nothing";

    // Column 1 holds the 16 pixel close mark; a click there sends closed with that row's index and
    // leaves the entry in the list.
    const QRect close1 = l.list.visualRect(l.list.model()->index(1, 1));
    EXPECT_EQ(close1.width(), 16);
    QTest::mouseClick(l.list.viewport(), Qt::LeftButton, Qt::NoModifier, close1.center());
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0).at(0).value<QModelIndex>().row(), 1);
    EXPECT_EQ(l.list.topLevelItemCount(), 3) << "the owner removes a closed entry";

    // Return activates the current entry and Delete closes it, while Shift with Delete sends
    // nothing.
    l.list.setCurrentIndex(l.list.model()->index(0, 0));
    const int activations = activated.count();
    QTest::keyClick(&l.list, Qt::Key_Return);
    EXPECT_EQ(activated.count(), activations + 1);
    QTest::keyClick(&l.list, Qt::Key_Delete);
    EXPECT_EQ(closed.count(), 2);
    QTest::keyClick(&l.list, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(closed.count(), 2);
}

TEST(PanelStyleTest, ColourArithmetic)
{
    // The weight 25 gives the first colour a quarter share: 200 * 0.25 + 100 * 0.75 = 125 and 50 *
    // 0.25 + 100 * 0.75 = 87.5, cut to 87.
    const QColor blended = PanelStyle::blendColors(QColor(200, 100, 50), QColor(100, 100, 100), 25);
    EXPECT_EQ(blended, QColor(125, 100, 87));
    const struct {
        float in;
        int out;
    } clamps[] = {{300.5f, 255}, {254.9f, 254}, {-3.0f, 0}, {0.0f, 0}};
    for (const auto& c : clamps)
        EXPECT_EQ(PanelStyle::clampChannel(c.in), c.out) << c.in;

    // An invalid panel colour leaves the base colour invalid too.
    PanelStyle::setPanelColor(QColor());
    EXPECT_FALSE(PanelStyle::basePanelColor().isValid());
    PanelStyle::setPanelColor(QColor(90, 120, 160));
    const QColor base = PanelStyle::basePanelColor();
    ASSERT_TRUE(base.isValid());
    // The base value is 64 plus a third of the panel colour's value: 160 gives 64 + 53 = 117, and
    // the border's value is half of that.
    EXPECT_EQ(base.value(), 64 + QColor(90, 120, 160).value() / 3);
    EXPECT_EQ(PanelStyle::panelBorder(false).value(), base.value() / 2);
    EXPECT_EQ(PanelStyle::panelForeground(true), QColor(Qt::black));
    EXPECT_EQ(PanelStyle::panelForeground(false), QColor(Qt::white));
    EXPECT_EQ(PanelStyle::panelColor(true), base.lighter(230));
}

TEST(PanelStyleTest, DarkBarHasItsHardEdgeOnlyAt24Pixels)
{
    PanelStyle::setPanelColor(QColor(60, 90, 130));
    for (int height : {24, 25}) {
        QImage image(10, height, QImage::Format_ARGB32);
        QPainter painter(&image);
        PanelStyle::horizontalFill(&painter, image.rect(), QRect(0, 0, 1000, height), false);
        painter.end();
        // The jump between two rows around 40 % is large only with the edge.
        int largest = 0;
        // Only column 0 is read; the fill is the same across the 10 pixel width.
        for (int y = 1; y < height; ++y)
            largest = std::max(largest, std::abs(qGray(image.pixel(0, y)) - qGray(image.pixel(0, y - 1))));
        if (height == 24)
            EXPECT_GE(largest, 5);
        else
            EXPECT_LT(largest, 5);
    }
}

TEST(PanelStyleTest, ArrowAndNinePatch)
{
    QImage canvas(40, 40, QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    QStyleOption option;
    option.rect = QRect(0, 0, 10, 20);
    option.state = QStyle::State_Enabled;
    // The option rectangle is 10 x 20; the arrow must land in the 10 x 10 square from (0, 5) to
    // (9, 14) and leave the rest black.
    PanelStyle::drawArrowIndicator(QStyle::PE_IndicatorArrowDown, &painter, &option);
    painter.end();
    bool outside = false;
    bool inside = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool lit = qGray(canvas.pixel(x, y)) > 0;
            if (lit && (x >= 10 || y < 5 || y >= 15))
                outside = true;
            if (lit)
                inside = true;
        }
    EXPECT_TRUE(inside);
    EXPECT_FALSE(outside) << "a 10 x 10 image drawn at (0, 5)";

    QImage patch(3, 3, QImage::Format_ARGB32);
    patch.fill(Qt::red);
    patch.setPixelColor(1, 1, Qt::green);
    QImage target(30, 30, QImage::Format_ARGB32);
    target.fill(Qt::black);
    QPainter p2(&target);
    // With one pixel margins on each side, the red frame stays on the target's edges and the
    // single green centre pixel is stretched over the middle.
    PanelStyle::drawNinePatch(patch, &p2, target.rect(), 1, 1, 1, 1);
    p2.end();
    EXPECT_EQ(target.pixelColor(15, 15), QColor(Qt::green));
    EXPECT_EQ(target.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(15, 0), QColor(Qt::red));

    QImage tinted(2, 1, QImage::Format_ARGB32);
    tinted.setPixelColor(0, 0, QColor(100, 100, 100, 255));
    tinted.setPixelColor(1, 0, QColor(0, 0, 0, 0));
    // Recolouring takes blue's hue but keeps each pixel's lightness and alpha, so the fully
    // transparent pixel stays transparent.
    PanelStyle::recolorImage(&tinted, QColor(Qt::blue));
    EXPECT_EQ(tinted.pixelColor(0, 0).hslHue(), QColor(Qt::blue).hslHue());
    EXPECT_EQ(tinted.pixelColor(0, 0).lightness(), QColor(100, 100, 100).lightness());
    EXPECT_EQ(tinted.pixelColor(1, 0).alpha(), 0);
}

TEST(FancyActionBarTest, ButtonsFollowTheirActionsUntilPinned)
{
    SkinnedHome home;
    FancyActionBar bar;
    EXPECT_EQ(bar.objectName(), "actionbar");
    QAction plain("Plain");
    QAction titled("Titled");
    titled.setProperty("titledAction", true);
    titled.setProperty("heading", "Heading");
    bar.addActionButton(&plain);
    bar.addActionButton(&titled);
    bar.show();
    ASSERT_EQ(bar.buttonLayout()->count(), 2);
    auto* plainButton = qobject_cast<FancyToolButton*>(bar.buttonLayout()->itemAt(0)->widget());
    auto* titledButton = qobject_cast<FancyToolButton*>(bar.buttonLayout()->itemAt(1)->widget());
    ASSERT_TRUE(plainButton && titledButton);
    // A plain button is 64 x 38; a titled one adds 10 pixels, a bold 10 point line for its heading
    // and 2 more.
    EXPECT_EQ(plainButton->sizeHint(), QSize(64, 38));
    QFont bold = titledButton->font();
    bold.setPointSizeF(10);
    bold.setBold(true);
    EXPECT_EQ(titledButton->sizeHint(), QSize(64, 38 + 10 + QFontMetrics(bold).height() + 2));
    EXPECT_EQ(plainButton->minimumSizeHint(), QSize(8, 8));

    // A button follows its action's visibility until setPinnedVisible(false), after which a
    // visible action no longer shows it.
    plain.setVisible(false);
    EXPECT_FALSE(plainButton->isVisible());
    plain.setVisible(true);
    EXPECT_TRUE(plainButton->isVisible());
    plainButton->setPinnedVisible(false);
    plain.setVisible(true);
    EXPECT_FALSE(plainButton->isVisible());
    bar.grab();

    // An enter event starts the button's fade, which must reach 1.0 within two seconds.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(titledButton, &enter);
    QTRY_COMPARE_WITH_TIMEOUT(titledButton->fader(), 1.0f, 2000);
}

TEST(FlowLayoutTest, RowsByWidth)
{
    SkinnedHome home;
    // Two 40 pixel items with 5 between them need 85 pixels, yet they share a row only from 86 on;
    // at 85 each item takes a row, 3 * 20 + 2 * 5 = 70 high, and otherwise the third wraps to y =
    // 25 for a height of 45.
    const struct {
        int width;
        QList<QPoint> positions;
        int height;
    } cases[] = {
        {100, {{0, 0}, {45, 0}, {0, 25}}, 45},
        {85, {{0, 0}, {0, 25}, {0, 50}}, 70},
        {86, {{0, 0}, {45, 0}, {0, 25}}, 45},
    };
    for (const auto& c : cases) {
        QWidget host;
        // No margin and 5 pixels of space between items, across and down, as the positions show.
        auto* layout = new FlowLayout(&host, 0, 5, 5);
        QList<FixedItem*> items;
        for (int i = 0; i < 3; ++i) {
            items << new FixedItem;
            layout->addWidget(items.last());
        }
        EXPECT_EQ(layout->heightForWidth(c.width), c.height) << c.width;
        layout->setGeometry(QRect(0, 0, c.width, 200));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(items[i]->pos(), c.positions[i]) << "width " << c.width << " item " << i;
            EXPECT_EQ(items[i]->size(), QSize(40, 20));
        }
    }
}

TEST(FlowLayoutTest, OverflowEmptyAndTakeAt)
{
    SkinnedHome home;
    QWidget host;
    // With a 4 pixel margin and no items, the height is the two margins, 8, and taking any index
    // gives nullptr.
    auto* layout = new FlowLayout(&host, 4, 5, 5);
    EXPECT_EQ(layout->heightForWidth(100), 8);
    EXPECT_EQ(layout->minimumSize(), QSize(8, 8));
    EXPECT_EQ(layout->takeAt(-1), nullptr);
    EXPECT_EQ(layout->takeAt(0), nullptr);
    // A 200 pixel widget wider than the 100 pixel layout still gets its own row at the margin, and
    // the height grows by its 30 pixels.
    auto* wide = new QWidget;
    wide->setFixedSize(200, 30);
    layout->addWidget(wide);
    EXPECT_EQ(layout->heightForWidth(100), 30 + 8);
    layout->setGeometry(QRect(0, 0, 100, 100));
    EXPECT_EQ(wide->pos(), QPoint(4, 4));
    EXPECT_EQ(layout->takeAt(1), nullptr);
    EXPECT_EQ(layout->count(), 1);
    EXPECT_EQ(layout->expandingDirections(), Qt::Orientations());
    EXPECT_TRUE(layout->hasHeightForWidth());
}

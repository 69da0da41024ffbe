// The filtered tree view's pattern rule, presses and check zone; the filter
// edit's signal and clear button.
#include "shell/CMyFilterProxyModel.h"
#include "shell/CMyFilterTreeView.h"
#include "shell/CMyModeProxyModel.h"
#include "shell/FilterWidget.h"
#include "shell/HintLineEdit.h"
#include "shell/IconButton.h"

#include "ShellSkin.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// These are the rows of the view's own model, which is the proxy after setModel. Only the rows the
// filter lets through are listed, in their order.
QStringList visibleTopRows(const CMyFilterTreeView& view)
{
    QStringList rows;
    for (int r = 0; r < view.model()->rowCount(); ++r)
        rows << view.model()->index(r, 0).data().toString();
    return rows;
}

}  // namespace

TEST(CMyFilterTreeViewTest, PatternTable)
{
    SkinnedHome home;
    QStandardItemModel model;
    for (const char* text : {"Cam.01", "Cam-01", "Lobby camera", "Door", "camera 2"})
        model.appendRow(new QStandardItem(text));
    CMyFilterTreeView view;
    view.setModel(&model);
    EXPECT_EQ(view.model(), view.proxy());

    // The first case shows the dot matching only a literal dot, since "Cam-01" is left out. The
    // cases also show that matching ignores case, that "^" anchors the match to the start and that
    // "{2}" counts. An invalid pattern such as "(" hides every row, and an empty pattern shows
    // them all.
    const struct {
        const char* pattern;
        QStringList shown;
    } cases[] = {
        {"Cam.01", {"Cam.01"}},
        {"CAM", {"Cam.01", "Cam-01", "Lobby camera", "camera 2"}},
        {"^Cam", {"Cam.01", "Cam-01", "camera 2"}},
        {"(", {}},
        {"", {"Cam.01", "Cam-01", "Lobby camera", "Door", "camera 2"}},
        {"o{2}", {"Door"}},
    };
    for (const auto& c : cases) {
        view.patternChanged(c.pattern);
        EXPECT_EQ(visibleTopRows(view), c.shown) << c.pattern;
    }
    // After setHideAll(false), all five rows are expected back, not only "Door", which the last
    // pattern left.
    view.setHideAll(true);
    EXPECT_EQ(view.model()->rowCount(), 0);
    view.setHideAll(false);
    EXPECT_EQ(view.model()->rowCount(), 5);
}

// The tree is Office, which holds Lobby and Floor 1, and Floor 1 holds Office cam.
TEST(CMyFilterTreeViewTest, AFailingGroupHidesItsSubtreeAndSearchExpandsTheTopLevel)
{
    SkinnedHome home;
    QStandardItemModel model;
    auto* office = new QStandardItem("Office");
    office->appendRow(new QStandardItem("Lobby"));
    auto* inner = new QStandardItem("Floor 1");
    inner->appendRow(new QStandardItem("Office cam"));
    office->appendRow(inner);
    model.appendRow(office);
    CMyFilterTreeView view;
    view.setModel(&model);
    // Office fails "Lobby", so its whole subtree is hidden, even the matching Lobby row below it.
    view.patternChanged("Lobby");
    EXPECT_EQ(view.model()->rowCount(), 0);

    // A search keeps only the top-level rows that match and expands them. Floor 1 stays hidden
    // although its child "Office cam" matches.
    view.searchActived("Off");
    ASSERT_EQ(view.model()->rowCount(), 1);
    const QModelIndex top = view.model()->index(0, 0);
    EXPECT_TRUE(view.isExpanded(top));
    EXPECT_EQ(view.model()->rowCount(top), 0) << "children that do not match are hidden";

    // An empty search shows every row again, but the second-level Floor 1 row is not expanded.
    view.searchActived("");
    const QModelIndex floor = view.model()->index(1, 0, view.model()->index(0, 0));
    EXPECT_TRUE(floor.isValid());
    EXPECT_FALSE(view.isExpanded(floor));
}

TEST(CMyFilterTreeViewTest, PressesAndTheCheckZone)
{
    SkinnedHome home;
    QStandardItemModel model;
    for (Qt::CheckState state : {Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked}) {
        auto* item = new QStandardItem("Camera");
        item->setCheckable(true);
        item->setCheckState(state);
        model.appendRow(item);
    }
    CMyFilterTreeView view;
    view.setModel(&model);
    view.resize(300, 200);
    view.show();
    QSignalSpy left(&view, &CMyFilterTreeView::leftClicked);
    QSignalSpy right(&view, &CMyFilterTreeView::rightClicked);
    QSignalSpy checks(&view, &CMyFilterTreeView::checkChanged);
    QSignalSpy clicked(&view, &QTreeView::clicked);

    const QRect row0 = view.visualRect(view.model()->index(0, 0));
    // A click 20 px in from the row's left lies in the check zone, and 30 px in lies outside it.
    const QPoint inZone(row0.left() + 20, row0.center().y());
    // A click in the zone emits leftClicked and checkChanged once each and flips Checked to
    // Unchecked. The base view's clicked signal is not emitted.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, inZone);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(checks.count(), 1);
    EXPECT_EQ(clicked.count(), 0) << "a release in the zone does not reach the base view";
    EXPECT_EQ(model.item(0)->checkState(), Qt::Unchecked);

    const QRect row1 = view.visualRect(view.model()->index(1, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(row1.left() + 20, row1.center().y()));
    EXPECT_EQ(model.item(1)->checkState(), Qt::Unchecked) << "partly checked becomes unchecked";

    const QRect row2 = view.visualRect(view.model()->index(2, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(row2.left() + 30, row2.center().y()));
    EXPECT_EQ(model.item(2)->checkState(), Qt::Unchecked) << "outside the zone nothing flips";
    // The checkChanged count stays at 2 from the first two rows, and the click outside the zone
    // reaches clicked instead.
    EXPECT_EQ(checks.count(), 2);
    EXPECT_EQ(clicked.count(), 1);

    QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, inZone);
    ASSERT_EQ(right.count(), 1);
    // rightClicked carries an index of the proxy that the view shows, not of the source model.
    EXPECT_EQ(right.at(0).at(0).value<QModelIndex>().model(), view.model());
    QTest::mouseRelease(view.viewport(), Qt::RightButton, Qt::NoModifier, inZone);
}

TEST(CMyModeProxyModelTest, AcceptsNoRow)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem("Cam"));
    // The proxy is expected to accept no row in mode 3, so it shows nothing although the source
    // has one row.
    CMyModeProxyModel proxy(3);
    proxy.setSourceModel(&model);
    EXPECT_EQ(proxy.mode(), 3);
    EXPECT_EQ(proxy.rowCount(), 0);
}

TEST(FilterWidgetTest, TypingEmitsAndFadesTheClearButton)
{
    SkinnedHome home;
    FilterWidget filter(nullptr, 1);
    filter.resize(200, 24);
    filter.show();
    EXPECT_EQ(filter.editor()->placeholderText(), "Filter");
    EXPECT_EQ(filter.button()->toolTip(), "Clear text");
    EXPECT_FALSE(filter.button()->icon().isNull()) << "cleartext.png of the default skin";
    EXPECT_EQ(filter.button()->width(), 26);
    // QRect::right() is inclusive, so a right edge of width - 1 puts the button flush with the
    // editor's right side.
    EXPECT_EQ(filter.button()->geometry().right(), filter.editor()->width() - 1);
    QSignalSpy changed(&filter, &FilterWidget::filterChanged);

    // Each keystroke emits filterChanged with the whole text, so "a" and then "b" give "ab".
    QTest::keyClicks(filter.editor(), "a");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), "a");
    // The clear button fades in over time, so QTRY polls until the fader reaches 1 or the 2 s run
    // out.
    QTRY_COMPARE_WITH_TIMEOUT(filter.button()->fader(), 1.0f, 2000);
    QTest::keyClicks(filter.editor(), "b");
    EXPECT_EQ(changed.last().at(0).toString(), "ab");

    // The clear button empties the text, emits an empty string and fades the button out.
    filter.button()->click();
    EXPECT_EQ(filter.text(), "");
    EXPECT_EQ(changed.last().at(0).toString(), "");
    QTRY_COMPARE_WITH_TIMEOUT(filter.button()->fader(), 0.0f, 2000);
    const int before = changed.count();
    // reset() on an empty edit emits nothing.
    filter.reset();
    EXPECT_EQ(changed.count(), before) << "an empty edit is left alone";

    // Text set by the program emits no filterChanged, yet the clear button still fades in.
    filter.setText("set by program");
    EXPECT_EQ(changed.count(), before);
    QTRY_COMPARE_WITH_TIMEOUT(filter.button()->fader(), 1.0f, 2000);
}

TEST(FilterWidgetTest, RefusedFocusComesOnlyFromAPress)
{
    SkinnedHome home;
    FilterWidget filter;
    const Qt::FocusPolicy initial = filter.editor()->focusPolicy();
    // Refusing focus sets NoFocus on the editor. Allowing it again restores the policy the editor
    // had before, not a fixed default.
    filter.setFocusRefused(true);
    EXPECT_TRUE(filter.focusRefused());
    EXPECT_EQ(filter.editor()->focusPolicy(), Qt::NoFocus);
    filter.setFocusRefused(false);
    EXPECT_EQ(filter.editor()->focusPolicy(), initial);
}

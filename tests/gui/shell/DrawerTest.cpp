// Drawer box: one drawer open at a time, its signals, toggle mode and
// removal; the tool button's linked widget.
#include "shell/CDrawerBox.h"
#include "shell/CDrawerBoxItem.h"
#include "shell/CMyToolButton.h"

#include "ShellSkin.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Two drawers, "Decoder" at index 0 and "Cameras" at index 1, each given a content widget made
// with no parent; the tests read a drawer's state from whether its content widget is visible.
struct Box {
    Box()
    {
        decoders = new QWidget;
        cameras = new QWidget;
        first = box.addItem("Decoder", decoders);
        second = box.addItem("Cameras", cameras);
        box.resize(200, 400);
        // A widget whose window was never shown is never visible, so without show() an open drawer
        // could not be told from a closed one.
        box.show();
    }
    CDrawerBox box;
    QWidget* decoders = nullptr;
    QWidget* cameras = nullptr;
    CDrawerBoxItem* first = nullptr;
    CDrawerBoxItem* second = nullptr;
};

}  // namespace

TEST(CDrawerBoxTest, PressingACaptionOpensItsDrawerOnly)
{
    SkinnedHome home;
    // The registration lets QSignalSpy keep the CDrawerBoxItem* argument in a QVariant and lets
    // value<CDrawerBoxItem*>() read it back.
    qRegisterMetaType<CDrawerBoxItem*>();
    Box b;
    // The hint is expected at 200 by 200 although the box was resized to 200 by 400.
    EXPECT_EQ(b.box.sizeHint(), QSize(200, 200));
    EXPECT_FALSE(b.decoders->isVisible());
    EXPECT_FALSE(b.cameras->isVisible());
    // Each signal comes in an item overload and an index overload; qOverload picks one per spy so
    // that both forms can be checked.
    QSignalSpy changingItem(&b.box, qOverload<CDrawerBoxItem*>(&CDrawerBox::currentItemChanging));
    QSignalSpy changingIndex(&b.box, qOverload<int>(&CDrawerBox::currentItemChanging));
    QSignalSpy changedItem(&b.box, qOverload<CDrawerBoxItem*>(&CDrawerBox::currentItemChanged));
    QSignalSpy changedIndex(&b.box, qOverload<int>(&CDrawerBox::currentItemChanged));

    QTest::mousePress(b.second, Qt::LeftButton);
    EXPECT_TRUE(b.cameras->isVisible());
    EXPECT_FALSE(b.decoders->isVisible());
    ASSERT_EQ(changingItem.count(), 1);
    // With no drawer open before the press, currentItemChanging reports the old current as null
    // and -1, while currentItemChanged reports the second item and its index 1.
    EXPECT_EQ(changingItem.at(0).at(0).value<CDrawerBoxItem*>(), nullptr);
    EXPECT_EQ(changingIndex.at(0).at(0).toInt(), -1);
    EXPECT_EQ(changedItem.at(0).at(0).value<CDrawerBoxItem*>(), b.second);
    EXPECT_EQ(changedIndex.at(0).at(0).toInt(), 1);
    QTest::mouseRelease(b.second, Qt::LeftButton);

    // Pressing the caption that is already open still emits both signals, which brings each count
    // from 1 to 2.
    QTest::mousePress(b.second, Qt::LeftButton);
    EXPECT_TRUE(b.cameras->isVisible()) << "the open caption keeps its drawer open";
    EXPECT_EQ(changingIndex.count(), 2);
    EXPECT_EQ(changedIndex.count(), 2);
    QTest::mouseRelease(b.second, Qt::LeftButton);

    QTest::mousePress(b.first, Qt::LeftButton);
    EXPECT_TRUE(b.decoders->isVisible());
    EXPECT_FALSE(b.cameras->isVisible());
    // Opening the first drawer unchecks the second caption, so only one drawer is open at a time.
    EXPECT_FALSE(b.second->isChecked());
    QTest::mouseRelease(b.first, Qt::LeftButton);

    // setCurrentItem(-1) closes the drawer, and setCurrentItem(9), beyond the two items, opens
    // nothing.
    b.box.setCurrentItem(-1);
    EXPECT_FALSE(b.decoders->isVisible());
    EXPECT_EQ(b.box.currentIndex(), 0) << "a closed drawer stays the current one";
    b.box.setCurrentItem(9);
    EXPECT_FALSE(b.decoders->isVisible());
}

TEST(CDrawerBoxTest, ToggleModeAndRemoval)
{
    SkinnedHome home;
    Box b;
    // In toggle mode each caption opens and closes only its own drawer, so both can be open
    // together; currentItemChanged is never emitted and the index ends at -1.
    b.box.setToggleMode(true);
    QSignalSpy changed(&b.box, qOverload<int>(&CDrawerBox::currentItemChanged));
    QTest::mousePress(b.first, Qt::LeftButton);
    QTest::mousePress(b.second, Qt::LeftButton);
    EXPECT_TRUE(b.decoders->isVisible());
    EXPECT_TRUE(b.cameras->isVisible());
    QTest::mousePress(b.first, Qt::LeftButton);
    EXPECT_FALSE(b.decoders->isVisible());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(b.box.currentIndex(), -1);

    b.box.setToggleMode(false);
    b.box.setCurrentItem(1);
    // A QPointer becomes null when its object is deleted, so it shows that removeItem destroyed
    // the item without touching the freed memory.
    QPointer<CDrawerBoxItem> second(b.second);
    b.box.removeItem(b.second);
    EXPECT_TRUE(second.isNull());
    // Removing the current item leaves no item current; removing null must change nothing.
    EXPECT_EQ(b.box.currentIndex(), -1);
    EXPECT_EQ(b.box.items().size(), 1);
    b.box.removeItem(nullptr);

    // An item with no content widget can still become current. Its caption checks, and it takes
    // index 1, the slot that the removal freed.
    auto* bare = b.box.addItem("Empty", nullptr);
    b.box.setCurrentItem(bare);
    EXPECT_TRUE(bare->isChecked());
    EXPECT_EQ(b.box.currentIndex(), 1);
}

TEST(CMyToolButtonTest, LinkedWidgetFollowsTheCheckedState)
{
    SkinnedHome home;
    // The panel is shown so that the button's showing and hiding of a linked child becomes visible
    // through isVisible().
    QWidget panel;
    auto* first = new QWidget(&panel);
    auto* second = new QWidget(&panel);
    panel.show();
    CMyToolButton button("Panel");
    button.setCheckable(true);
    button.setLinkedWidget(first);
    button.setChecked(false);
    EXPECT_FALSE(first->isVisible());
    button.setChecked(true);
    EXPECT_TRUE(first->isVisible());
    // After relinking, the check state drives only the new widget: the first stays shown although
    // the button is unchecked.
    button.setLinkedWidget(second);
    button.setChecked(false);
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(first->isVisible()) << "the old linked widget is let go";
    EXPECT_FALSE(button.pixmapsEnabled());
    // pixmapsEnabled() stays false after this call, as it was before it.
    button.setPixmaps(QString(), "x", "y", "z", QRect(0, 0, 10, 10));
    EXPECT_FALSE(button.pixmapsEnabled());
    // Data role 4 holds no value until setData fills it.
    EXPECT_FALSE(button.data(4).isValid());
    button.setData(4, 12);
    EXPECT_EQ(button.data(4).toInt(), 12);
}

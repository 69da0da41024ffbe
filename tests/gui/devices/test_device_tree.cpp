// The device tree and its panel: gestures to signals, context menus, the
// check-box zone, and the checked channels of the checkable tree.

#include "ModelTestUtil.h"

#include "QueuedSpy.h"
#include "devices/CDeviceTree.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CDeviceTreeWidget.h"
#include "shell/PlainText.h"

#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>

namespace {

// Feeds the shared models through the bridge's signals (groups 0 and 7, two recorders, two
// cameras), then drives CDeviceTree, its view and the CDeviceTreeWidget panel and reads their
// signals with spies. The tree's integer argument selects its kind: 0 is the live-view tree, 6 the
// tour editor's, 8 the record plan's. The same double-click, click or menu produces different
// signals or menus for each kind. Devices start offline, so setOnline must run before channelIndex
// is used on ModelDeviceTree. Gesture handlers are called directly, while the check-box zone and
// tool tips go through real mouse and help events on a shown view.
class DeviceTreeTest : public ModelsTest {
protected:
    void SetUp() override
    {
        ModelsTest::SetUp();
        emit logic->groupAdded(group(0, "x"));
        emit logic->groupAdded(group(7, "Yard"));
        emit logic->deviceAdded(device(1, "Cam", 0, 2));
        emit logic->deviceAdded(device(2, "Rec", 7, 3, 2, 1));
        // "DH rec" carries Vendor 3 and the recorder "Rec" keeps the helper's vendor, so the two
        // recorders differ by maker; ContextMenus relies on this to show "Talk" on only one of
        // them.
        Tamber_DeviceInfo dh = device(3, "DH rec", 7, 0, 1);
        dh.Vendor = 3;
        emit logic->deviceAdded(dh);
        // An online camera of Vendor 1 gets only the two stream entries in its menu, unlike camera
        // 1.
        Tamber_DeviceInfo onvifCam = device(4, "Onvif cam", 7, 2);
        onvifCam.Vendor = 1;
        emit logic->deviceAdded(onvifCam);
    }
    // Marks a device online with channel rows, as its connection does.
    void setOnline(int id, int channels)
    {
        // Offline devices have no channel rows in ModelDeviceTree, so the rows are appended here;
        // calling it twice for one device would append a second set.
        QStandardItem* row = models->findDeviceItem(ModelDeviceTree, id);
        row->setData(1, RoleOnline);
        // RoleStream 2 leaves both stream entries of a channel menu unchecked; ContextMenus then
        // sets one channel to 1 to check "Extra Stream".
        row->setData(2, RoleStream);
        for (int n = 0; n < channels; ++n) {
            auto* c = new QStandardItem(QStringLiteral("Channel%1").arg(n + 1));
            c->setData(RowKindChannel, RoleKind);
            // RoleId is zero-based while the text is one-based, so channel index 2 reads
            // "Channel3", as the record-plan signal shows.
            c->setData(n, RoleId);
            c->setData(id, RoleChannelDeviceId);
            c->setData(2, RoleStream);
            row->appendRow(c);
        }
    }
    QModelIndex deviceIndex(int id) { return models->findDeviceItem(ModelDeviceTree, id)->index(); }
    // Takes the child by row position, so it needs setOnline(id, n) with n > ch first; otherwise
    // child() has no row to give.
    QModelIndex channelIndex(int id, int ch) { return models->findDeviceItem(ModelDeviceTree, id)->child(ch)->index(); }
    // Appends "[x]" or "[ ]" to checkable actions, so a single list comparison checks both the
    // texts and the check states.
    static QStringList menuTexts(QMenu* menu)
    {
        QStringList out;
        for (QAction* a : menu->actions())
            out << a->text() + (a->isCheckable() ? (a->isChecked() ? "[x]" : "[ ]") : "");
        return out;
    }
};

TEST_F(DeviceTreeTest, DoubleClicksInTheLiveViewTree)
{
    CDeviceTree tree(nullptr, 0);
    QSignalSpy play(&tree, &CDeviceTree::realPlay);
    QSignalSpy stop(&tree, &CDeviceTree::stopRealPlay);
    setOnline(2, 3);

    // Row 1 of device 2 gives realPlay with device id 2 as a long and channel 1.
    tree.onDoubleClicked(channelIndex(2, 1));
    ASSERT_EQ(play.count(), 1);
    EXPECT_EQ(play.takeFirst(), QVariantList({QVariant::fromValue(2L), 1, 0, 0}));
    // A channel that plays somewhere is asked for in the selected window
    // too: the page moves it there.
    models->findDeviceItem(ModelDeviceTree, 2)->child(1)->setData(1, RolePlaying);
    // Marking the channel as playing still gives realPlay, not stopRealPlay, so a second
    // double-click never closes the stream.
    tree.onDoubleClicked(channelIndex(2, 1));
    ASSERT_EQ(play.count(), 1);
    EXPECT_EQ(play.takeFirst(), QVariantList({QVariant::fromValue(2L), 1, 0, 0}));
    EXPECT_EQ(stop.count(), 0);

    // Groups, multi-channel devices and an offline camera do nothing here.
    tree.onDoubleClicked(models->findGroupItem(ModelDeviceTree, 7)->index());
    tree.onDoubleClicked(deviceIndex(2));
    tree.onDoubleClicked(deviceIndex(1));
    EXPECT_EQ(play.count() + stop.count(), 0);
    // The tour editor's tree plays an offline camera and a group.
    CDeviceTree tour(nullptr, 6);
    QSignalSpy tourPlay(&tour, &CDeviceTree::realPlay);
    // The tour tree plays camera 1 while offline as channel 0, and a group plays with device id 0.
    tour.onDoubleClicked(deviceIndex(1));
    tour.onDoubleClicked(models->findGroupItem(ModelDeviceTree, 7)->index());
    ASSERT_EQ(tourPlay.count(), 2);
    EXPECT_EQ(tourPlay.at(0), QVariantList({QVariant::fromValue(1L), 0, 0, 0}));
    EXPECT_EQ(tourPlay.at(1), QVariantList({QVariant::fromValue(0L), 0, 0, 0}));
    // The record plan's tree adds the channel with its name.
    CDeviceTree plan(nullptr, 8);
    QSignalSpy toPlan(&plan, &CDeviceTree::addDeviceToRecordPlan);
    // The record plan's signal carries the row's display text, so channel index 2 arrives as
    // "Channel3".
    plan.onDoubleClicked(channelIndex(2, 2));
    ASSERT_EQ(toPlan.count(), 1);
    EXPECT_EQ(toPlan.at(0), QVariantList({QVariant::fromValue(2L), 2, QString("Channel3")}));
}

TEST_F(DeviceTreeTest, ClicksReportTheChannel)
{
    CDeviceTree tree(nullptr, 0);
    QSignalSpy clicked(&tree, &CDeviceTree::channelClicked);
    // Every click emits, even here: an offline device reports id 0 and channel -1, the same as a
    // group.
    tree.onLeftClicked(deviceIndex(2));                                    // offline
    setOnline(2, 3);
    setOnline(1, 0);
    tree.onLeftClicked(deviceIndex(2));
    // An online camera without channel rows reports itself as channel 0, while online device 2
    // with channels reports -1.
    tree.onLeftClicked(deviceIndex(1));
    tree.onLeftClicked(channelIndex(2, 2));
    tree.onLeftClicked(models->findGroupItem(ModelDeviceTree, 7)->index());
    ASSERT_EQ(clicked.count(), 5);
    const QList<QVariantList> expected{{QVariant::fromValue(0L), -1}, {QVariant::fromValue(2L), -1},
                                       {QVariant::fromValue(1L), 0}, {QVariant::fromValue(2L), 2},
                                       {QVariant::fromValue(0L), -1}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(clicked.at(i), expected.at(i)) << i;
}

TEST_F(DeviceTreeTest, ContextMenus)
{
    CDeviceTree tree(nullptr, 0);
    setOnline(2, 3);
    setOnline(3, 1);
    setOnline(1, 0);
    setOnline(4, 0);
    auto texts = [&](CDeviceTree& t, const QModelIndex& index) {
        std::unique_ptr<QMenu> menu(t.buildMenu(index));
        return menuTexts(menu.get());
    };
    // Group 0 can't be renamed or removed, so only the time sync remains.
    EXPECT_EQ(texts(tree, models->findGroupItem(ModelDeviceTree, 0)->index()),
              QStringList({"Sync the Time of All Devices"}));
    EXPECT_EQ(texts(tree, models->findGroupItem(ModelDeviceTree, 7)->index()),
              QStringList({"Rename", "Remove", "Sync the Time of All Devices"}));
    // An online recorder of the maker offers "Talk"; one of another maker does not.
    EXPECT_EQ(texts(tree, deviceIndex(2)),
              QStringList({"Open All by Main Stream", "Open All by Extra Stream", "Close All Channels", "Reboot Device",
                           "Sync System Time", "Talk[ ]", "Config"}));
    EXPECT_EQ(texts(tree, deviceIndex(3)),
              QStringList({"Open All by Main Stream", "Open All by Extra Stream", "Close All Channels", "Reboot Device",
                           "Sync System Time", "Config"}));
    // With RoleStream 1, channel 0's menu checks "Extra Stream" and adds "Close"; channel 1, still
    // at 2, gets only the two unchecked entries.
    models->findDeviceItem(ModelDeviceTree, 2)->child(0)->setData(1, RoleStream);
    EXPECT_EQ(texts(tree, channelIndex(2, 0)), QStringList({"Main Stream[ ]", "Extra Stream[x]", "Close"}));
    EXPECT_EQ(texts(tree, channelIndex(2, 1)), QStringList({"Main Stream[ ]", "Extra Stream[ ]"}));
    EXPECT_EQ(texts(tree, deviceIndex(1)), QStringList({"Main Stream[ ]", "Extra Stream[ ]", "Reboot Device",
                                                        "Sync System Time", "Talk[ ]", "Config"}));
    EXPECT_EQ(texts(tree, deviceIndex(4)), QStringList({"Main Stream[ ]", "Extra Stream[ ]"}));
    // The tour editor's tree: streams only, both unchecked; its groups are
    // not renamed there.
    CDeviceTree tour(nullptr, 6);
    // The tour editor's menus never check a stream, not even channel 0's, which is now at 1, and a
    // device row gives an empty menu.
    EXPECT_EQ(texts(tour, models->findGroupItem(ModelDeviceTree, 7)->index()),
              QStringList({"Remove", "Sync the Time of All Devices"}));
    EXPECT_EQ(texts(tour, channelIndex(2, 0)), QStringList({"Main Stream[ ]", "Extra Stream[ ]"}));
    EXPECT_TRUE(texts(tour, deviceIndex(2)).isEmpty());

    // Menu commands act on the row last clicked.
    QSignalSpy play(&tree, &CDeviceTree::realPlay);
    QueuedSpy config(logic, &CGlobalLogic::config);
    // onCommand acts on the row last passed to onLeftClicked, so each menu is preceded by a click
    // on the same row.
    tree.onLeftClicked(channelIndex(2, 2));
    std::unique_ptr<QMenu> menu(tree.buildMenu(channelIndex(2, 2)));
    // Action 0 of a channel menu is "Main Stream", and it plays channel 2 with arguments 0 and 1
    // instead of the double-click's 0 and 0.
    tree.onCommand(menu->actions().at(0));
    ASSERT_EQ(play.count(), 1);
    EXPECT_EQ(play.at(0), QVariantList({QVariant::fromValue(2L), 2, 0, 1}));
    tree.onLeftClicked(deviceIndex(2));
    std::unique_ptr<QMenu> deviceMenu(tree.buildMenu(deviceIndex(2)));
    // The last action of device 2's menu is "Config", and it reaches CGlobalLogic::config with the
    // device id; QueuedSpy is used for that signal.
    tree.onCommand(deviceMenu->actions().last());
    ASSERT_EQ(config.count(), 1) << "Config reaches the bridge";
    EXPECT_EQ(config.at(0).at(0).value<long>(), 2L);
    // "Rename" of a group asks the page to rename that group.
    QSignalSpy rename(&tree, &CDeviceTree::renameGroup);
    const QModelIndex yard = models->findGroupItem(ModelDeviceTree, 7)->index();
    tree.onLeftClicked(yard);
    std::unique_ptr<QMenu> groupMenu(tree.buildMenu(yard));
    // The first action of group 7's menu is "Rename", and it emits renameGroup with the group id
    // 7.
    tree.onCommand(groupMenu->actions().first());
    ASSERT_EQ(rename.count(), 1);
    EXPECT_EQ(rename.at(0).at(0).value<long>(), 7L);
}

TEST_F(DeviceTreeTest, CheckBoxZoneAndSelectDevice)
{
    // Kind 1 shows ModelCheckableTree, so its rows come from that model and have check boxes; the
    // tree is shown so visualRect and mouse clicks work.
    CDeviceTree tree(nullptr, 1);
    tree.resize(300, 400);
    tree.show();
    CDeviceTreeView* view = tree.view();
    QStandardItem* rec = models->findDeviceItem(ModelCheckableTree, 2);
    const QRect rect = view->visualRect(rec->index());
    ASSERT_TRUE(rect.isValid());
    QSignalSpy changed(view, &CDeviceTreeView::checkChanged);
    // Offsets 2 and 25 from the row's left edge toggle the check, and offset 26 changes neither
    // the state nor the checkChanged count. This places the zone's right edge between 25 and 26
    // pixels.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(rect.x() + 25, rect.center().y()));
    EXPECT_EQ(rec->checkState(), Qt::Checked);
    EXPECT_EQ(changed.count(), 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(rect.x() + 26, rect.center().y()));
    EXPECT_EQ(rec->checkState(), Qt::Checked);
    EXPECT_EQ(changed.count(), 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(rect.x() + 2, rect.center().y()));
    EXPECT_EQ(rec->checkState(), Qt::Unchecked);

    // A right click below the last row.
    QSignalSpy back(view, &CDeviceTreeView::triggerBackContext);
    // Three pixels above the viewport's bottom edge, below the last row, a right click gives
    // triggerBackContext rather than a row menu.
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(5, view->viewport()->height() - 3));
    EXPECT_EQ(back.count(), 1);

    // selectDevice looks the device up in the view's own model.
    QSignalSpy records(&tree, &CDeviceTree::GetRecordDevice);
    // selectDevice makes the checkable model's row for device 3 current and emits GetRecordDevice
    // once.
    tree.selectDevice(3);
    EXPECT_EQ(view->currentIndex(), models->findDeviceItem(ModelCheckableTree, 3)->index());
    EXPECT_EQ(records.count(), 1);
}

TEST_F(DeviceTreeTest, CheckedChannelsOfThePanel)
{
    CDeviceTreeWidget panel(nullptr, 3);
    QStandardItem* cam = models->findDeviceItem(ModelCheckableTree, 1);
    QStandardItem* rec = models->findDeviceItem(ModelCheckableTree, 2);
    QStandardItem* dh = models->findDeviceItem(ModelCheckableTree, 3);
    // Nothing is checked yet, so the list is empty.
    EXPECT_TRUE(panel.getCheckedChannels().isEmpty());

    cam->setCheckState(Qt::Checked);
    rec->setCheckState(Qt::Checked);
    // A checked device whose channels are all unchecked still gives them all.
    for (int n = 0; n < rec->rowCount(); ++n) {
        // Blocking the model's signals stops the cascade that would uncheck rec once its last
        // channel is unchecked, so the device stays checked with every channel unchecked.
        QSignalBlocker quiet(rec->model());
        rec->child(n)->setCheckState(Qt::Unchecked);
    }
    dh->child(0)->setCheckState(Qt::Checked);
    dh->setCheckState(Qt::Unchecked);
    // Unchecking dh clears its only channel, and checking that channel again checks dh, since
    // every channel is then checked.
    dh->child(0)->setCheckState(Qt::Checked);
    typedef CDeviceTreeWidget::CheckedChannel C;
    // Camera 1 has no channel rows and counts as channel 0; the checked recorder gives all three
    // of its channels despite their own marks.
    EXPECT_EQ(panel.getCheckedChannels(), QList<C>({C(1, 0), C(2, 0), C(2, 1), C(2, 2), C(3, 0)}));

    // A device with some channels checked gives those, by row position.
    rec->setCheckState(Qt::Unchecked);
    // Unchecking rec clears its channels. Checking one of three leaves rec unchecked, and the list
    // then takes only that channel, C(2, 2), by its row.
    rec->child(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(rec->checkState(), Qt::Unchecked);
    EXPECT_EQ(panel.getCheckedChannels(), QList<C>({C(1, 0), C(2, 2), C(3, 0)}));
    rec->setCheckState(Qt::Checked);

    QSignalSpy selected(&panel, &CDeviceTreeWidget::channelSelected);
    QSignalSpy notice(&panel, &CDeviceTreeWidget::noticeHasSelectedChannels);
    // With five checked channels, channelSelected fires once for each and
    // noticeHasSelectedChannels fires once with true.
    panel.onGetSelectedChannels();
    EXPECT_EQ(selected.count(), 5);
    ASSERT_EQ(notice.count(), 1);
    EXPECT_TRUE(notice.at(0).at(0).toBool());
    // Nothing checked: a tip, no signal.
    cam->setCheckState(Qt::Unchecked);
    rec->setCheckState(Qt::Unchecked);
    dh->setCheckState(Qt::Unchecked);
    // Nothing is checked, so neither signal fires again; both counts stay at their earlier values.
    panel.onGetSelectedChannels();
    EXPECT_EQ(selected.count(), 5);
    EXPECT_EQ(notice.count(), 1);

    // Tree type 7 shows the tree alone.
    CDeviceTreeWidget config(nullptr, 7);
    config.show();
    EXPECT_FALSE(config.devicesButton()->isVisible());
    EXPECT_FALSE(config.viewButton()->isVisible());
    EXPECT_TRUE(config.tree()->isVisible());
}

} // namespace

// A name that its row cuts short shows whole in the row's tool tip, as plain
// text; a name that fits has none.
TEST_F(DeviceTreeTest, ANameCutShortShowsWholeInTheToolTip)
{
    // Installed before the view exists, so the tool tip label that appears later shows plain text,
    // as checked at the end.
    PlainText::install();
    // The name mixes markup with text and must appear verbatim, which shows that the tip doesn't
    // render it as rich text.
    const QString longName = QStringLiteral("<img src=/tmp/x.png><a href=x>Gate</a><b>x</b> north door");
    emit logic->deviceAdded(device(9, longName.toUtf8().constData(), 0, 0, 1));
    CDeviceTreeView view;
    view.setModel(model(ModelDeviceTree));
    view.setHeaderHidden(true);
    // At 180 pixels the long name is cut short while "Cam" fits; the two cases depend on that
    // width.
    view.resize(180, 300);
    view.expandAll();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const struct {
        QModelIndex index;
        QString tip;
    } cases[] = {{deviceIndex(9), longName}, {deviceIndex(1), QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index.data().toString().toStdString());
        QToolTip::hideText();
        // Hiding and waiting first keeps a tip left over from the earlier case from passing the
        // next check.
        QTRY_VERIFY(!QToolTip::isVisible());
        const QPoint at = view.visualRect(c.index).center();
        // A synthetic ToolTip help event at the row's center, with the global position taken from
        // the viewport, is what a hover would deliver.
        QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &help);
        if (c.tip.isEmpty()) {
            // A name that fits gives no tip at once, so no waiting is needed.
            EXPECT_FALSE(QToolTip::isVisible());
            continue;
        }
        QTRY_VERIFY(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), c.tip);
        // The tip is shown in a top-level QLabel, so every visible label must use Qt::PlainText.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* label = qobject_cast<QLabel*>(w);
            if (label && label->isVisible()) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << "the tool tip shows the name as text";
            }
        }
    }
}

// The shared models' rows of groups and devices, their check marks and the
// lookups, fed with the bridge's own signals.

#include "ModelTestUtil.h"

#include "app/CGlobalData.h"

namespace {

// Checks how the shared models build and keep their rows as the bridge emits group, device and
// view-project signals. SetUp adds groups 0 and 7 to every model type. Each test then adds,
// updates or removes devices and reads the trees (device, checkable, alarm config, decoder), the
// added-devices and batch-upgrade tables, and the per-device state record in CGlobalData. Lookups
// go through findGroupItem, findDeviceItem and findChannelItem by model type and id. The checkable
// tree's check marks pass down from group to device to channel; a device's mark follows its
// channels, but marks never pass up to a group.
class ModelRowsTest : public ModelsTest {
protected:
    void SetUp() override
    {
        ModelsTest::SetUp();
        emit logic->groupAdded(group(0, "stored name"));
        emit logic->groupAdded(group(7, "Yard"));
    }
    QStandardItem* treeDevice(int type, int id) { return models->findDeviceItem(type, id); }
};

TEST_F(ModelRowsTest, ModelsLookupsAndHeaders)
{
    // Model type 12 and type -1 give null, and every type from 0 to ModelTypeCount - 1 has a
    // model.
    EXPECT_EQ(models->getModel(12), nullptr);
    EXPECT_EQ(models->getModel(-1), nullptr);
    for (int t = 0; t < ModelTypeCount; ++t)
        EXPECT_NE(models->getModel(t), nullptr) << t;
    // Models that hold no such rows give null instead of failing: no groups in the
    // searched-devices model, no devices in the view-projects model.
    EXPECT_EQ(models->findGroupItem(ModelSearchedDevices, 0), nullptr);
    EXPECT_EQ(models->findDeviceItem(ModelViewProjects, 1), nullptr);

    auto headers = [&](int type) {
        QStringList out;
        for (int c = 0; c < model(type)->columnCount(); ++c)
            out << model(type)->headerData(c, Qt::Horizontal).toString();
        return out;
    };
    // The cloud column's header is taken from the local settings, so it is read here and not
    // written as a literal.
    const QString cloud = CLocalSettings::getDefaultCloudName();
    EXPECT_EQ(headers(ModelAddedDevices),
              QStringList({"", "Name", cloud, "IP/Port", "Group", "Status", "Operation"}));
    EXPECT_EQ(headers(ModelAlarmInfo),
              QStringList({"No.", "Processing Status", "Alarm Type", "Time", "Device", "Channel"}));
    EXPECT_EQ(headers(ModelBatchUpgrade), QStringList({"", "Device Name", "Device Status", "Device Type", "Group",
                                                       "Upgrade Progress", "Result"}));
    EXPECT_EQ(headers(ModelPlanList), QStringList({"Plan Name", "Plan Description", "Operation"}));
    // The core supports more makers than our own: the vendor column is there.
    EXPECT_EQ(headers(ModelSearchedDevices), QStringList({"", "Name", cloud, "IP/Port", "Vendor", "Group"}));
}

TEST_F(ModelRowsTest, GroupAndDeviceRowsInEveryModel)
{
    // Group 0 reads "Default Group" whatever its stored name; groups are in every tree.
    for (int type = 0; type <= 4; ++type) {
        QStandardItem* g0 = models->findGroupItem(type, 0);
        ASSERT_NE(g0, nullptr) << type;
        EXPECT_EQ(g0->text(), "Default Group");
        EXPECT_EQ(g0->data(RoleKind).toInt(), RowKindGroup);
        EXPECT_EQ(iconOf(g0), "Group.png");
        EXPECT_EQ(g0->isCheckable(), type == ModelCheckableTree);
        EXPECT_EQ(models->findGroupItem(type, 7)->text(), "Yard");
    }

    emit logic->deviceAdded(device(1, "Cam", 0, 2));
    emit logic->deviceAdded(device(2, "Rec", 7, 3, 4, 8));
    // Type 9 is a value the type column doesn't know, so it reads "Unknown".
    emit logic->deviceAdded(device(3, "Odd", 0, 9));

    // A camera has no channel rows, a recorder of 4 + 8 channels twelve in
    // model 1 and none in model 0 while offline.
    QStandardItem* cam = treeDevice(ModelCheckableTree, 1);
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->rowCount(), 0);
    EXPECT_EQ(cam->data(RoleIsCamera).toInt(), 1);
    EXPECT_EQ(iconOf(cam), "IPC_Disconnected.png");
    QStandardItem* rec = treeDevice(ModelCheckableTree, 2);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->parent(), models->findGroupItem(ModelCheckableTree, 7));
    QStringList twelve;
    for (int n = 1; n <= 12; ++n)
        twelve << QStringLiteral("Channel %1").arg(n);
    EXPECT_EQ(childTexts(rec), twelve);
    EXPECT_EQ(rec->child(11)->data(RoleChannelDeviceId).toInt(), 2);
    // The twelfth row carries its device id 2 and the zero-based channel 11.
    EXPECT_EQ(rec->child(11)->data(RoleId).toInt(), 11);
    EXPECT_EQ(iconOf(rec), "DVR_Disconnected.png");
    // While the device is offline, the live-view and alarm config trees hold it without channels.
    EXPECT_EQ(treeDevice(ModelDeviceTree, 2)->rowCount(), 0);
    EXPECT_EQ(treeDevice(ModelAlarmConfigTree, 2)->rowCount(), 0);
    // The decoder-wall trees get devices only once they connect.
    EXPECT_EQ(treeDevice(ModelDecoderRecorders, 2), nullptr);
    EXPECT_EQ(treeDevice(ModelDecoderCameras, 1), nullptr);
    // A camera stands for its only channel.
    EXPECT_EQ(models->findChannelItem(ModelDeviceTree, 1, 3, RowKindChannel), treeDevice(ModelDeviceTree, 1));
    EXPECT_EQ(models->findChannelItem(ModelCheckableTree, 2, 5, RowKindChannel), rec->child(5));

    // The added-device table: key, texts, and no device password.
    QStandardItemModel* added = model(ModelAddedDevices);
    ASSERT_EQ(added->rowCount(), 3);
    QStandardItem* row = models->findDeviceItem(ModelAddedDevices, 2);
    ASSERT_NE(row, nullptr);
    const int r = row->row();
    // The row key and address are built by the helper from the device's fields; the key, not the
    // row position, identifies the row.
    EXPECT_EQ(row->data(RoleRowKey).toString(), "SER2_02:00:00:00:00:2");
    EXPECT_EQ(row->data(RoleAddress).toString(), "127.0.0.42");
    EXPECT_EQ(row->data(RoleDeviceName).toString(), "Rec");
    EXPECT_EQ(row->data(RoleUserName).toString(), "admin");
    // No role holds the password, here or after an update.
    EXPECT_FALSE(row->data(RolePassword).isValid());
    EXPECT_TRUE(row->isCheckable());
    EXPECT_EQ(added->item(r, AddedColName)->text(), "Rec");
    EXPECT_TRUE(added->item(r, AddedColName)->isEditable());
    EXPECT_EQ(added->item(r, AddedColCloud)->text(), "SER2");
    // The address column joins IP and port with a colon.
    EXPECT_EQ(added->item(r, AddedColAddress)->text(), "127.0.0.42:34567");
    EXPECT_EQ(added->item(r, AddedColStatus)->text(), "Not Connected");
    EXPECT_EQ(added->item(models->findDeviceItem(ModelAddedDevices, 1)->row(), AddedColGroup)->text(),
              "Default Group");

    // The batch-upgrade table with its type texts.
    QStandardItemModel* upgrade = model(ModelBatchUpgrade);
    auto typeOf = [&](int id) { return upgrade->item(models->findDeviceItem(ModelBatchUpgrade, id)->row(),
                                                     UpgradeColType)->text(); };
    EXPECT_EQ(typeOf(1), "IPC");
    EXPECT_EQ(typeOf(2), "NVR");
    EXPECT_EQ(typeOf(3), "Unknown");
    // Row 0 is device 1, the first one added, and a new device reads "Not Connected".
    EXPECT_EQ(upgrade->item(0, UpgradeColStatus)->text(), "Not Connected");

    // Every device has its state record.
    EXPECT_NE(CGlobalData::instance()->deviceState(2), nullptr);
}

TEST_F(ModelRowsTest, CheckingFollowsGroupsDevicesAndChannels)
{
    // Rec gets 2 + 2 = 4 channel rows, and Rec2 gets 2.
    emit logic->deviceAdded(device(2, "Rec", 7, 3, 2, 2));
    emit logic->deviceAdded(device(3, "Rec2", 7, 0, 2));
    QStandardItem* yard = models->findGroupItem(ModelCheckableTree, 7);
    QStandardItem* rec = treeDevice(ModelCheckableTree, 2);
    QStandardItem* rec2 = treeDevice(ModelCheckableTree, 3);

    yard->setCheckState(Qt::Checked);
    for (QStandardItem* d : {rec, rec2}) {
        EXPECT_EQ(d->checkState(), Qt::Checked);
        for (int c = 0; c < d->rowCount(); ++c)
            EXPECT_EQ(d->child(c)->checkState(), Qt::Checked);
    }
    // One channel off: the device stays checked; its last one off unchecks it.
    rec->child(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(rec->checkState(), Qt::Checked);
    EXPECT_EQ(rec->child(1)->checkState(), Qt::Checked);
    rec->child(1)->setCheckState(Qt::Unchecked);
    rec->child(2)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(rec->checkState(), Qt::Checked);
    rec->child(3)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(rec->checkState(), Qt::Unchecked);
    // The group keeps its mark: devices do not pass theirs up.
    EXPECT_EQ(yard->checkState(), Qt::Checked);
    // Checking every channel checks the device.
    rec2->setCheckState(Qt::Unchecked);
    // One of two channels leaves rec2 unchecked; the second one checks it.
    rec2->child(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(rec2->checkState(), Qt::Unchecked);
    rec2->child(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(rec2->checkState(), Qt::Checked);
    // Unchecking the group clears everything below it.
    yard->setCheckState(Qt::Unchecked);
    EXPECT_EQ(rec2->checkState(), Qt::Unchecked);
    EXPECT_EQ(rec2->child(1)->checkState(), Qt::Unchecked);
}

TEST_F(ModelRowsTest, AGroupChangeMovesTheDeviceWithItsChannelsAndMarks)
{
    emit logic->deviceAdded(device(2, "Rec", 0, 3, 3));
    emit logic->deviceAdded(device(4, "Other", 7, 0, 1));
    QStandardItem* rec = treeDevice(ModelCheckableTree, 2);
    rec->setCheckState(Qt::Checked);
    rec->child(1)->setCheckState(Qt::Unchecked);

    // Same id, new name, group 0 changed to 7. Every tree moves the row with its channels and
    // check marks.
    Tamber_DeviceInfo moved = device(2, "Rec renamed", 7, 3, 3);
    emit logic->updateDeviceInfo(moved);

    for (int type : {ModelDeviceTree, ModelCheckableTree, ModelAlarmConfigTree}) {
        QStandardItem* yard = models->findGroupItem(type, 7);
        QStandardItem* row = treeDevice(type, 2);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->parent(), yard) << type;
        // The moved row goes after device 4, which is already in group 7, and group 0 is left
        // empty.
        EXPECT_EQ(row->row(), yard->rowCount() - 1) << "at the end of the new group";
        EXPECT_EQ(row->text(), "Rec renamed");
        EXPECT_EQ(row->data(RoleGroupId).toInt(), 7);
        EXPECT_EQ(models->findGroupItem(type, 0)->rowCount(), 0);
    }
    rec = treeDevice(ModelCheckableTree, 2);
    ASSERT_EQ(rec->rowCount(), 3);
    EXPECT_EQ(rec->checkState(), Qt::Checked);
    EXPECT_EQ(rec->child(0)->checkState(), Qt::Checked);
    EXPECT_EQ(rec->child(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(rec->child(2)->checkState(), Qt::Checked);

    // A move to a group without a row leaves the device where it is.
    emit logic->updateDeviceInfo(device(2, "Rec renamed", 99, 3, 3));
    EXPECT_EQ(treeDevice(ModelDeviceTree, 2)->parent(), models->findGroupItem(ModelDeviceTree, 7));
    EXPECT_EQ(treeDevice(ModelDeviceTree, 2)->data(RoleGroupId).toInt(), 7);

    // The table follows: an empty serial reads "Not Available" after an update.
    Tamber_DeviceInfo noSerial = device(4, "Other", 7, 0, 1);
    // An empty first character makes the serial empty, and the cloud column then reads "Not
    // Available".
    noSerial.CloudID[0] = 0;
    emit logic->updateDeviceInfo(noSerial);
    QStandardItemModel* added = model(ModelAddedDevices);
    const int r = models->findDeviceItem(ModelAddedDevices, 4)->row();
    EXPECT_EQ(added->item(r, AddedColCloud)->text(), "Not Available");
    EXPECT_EQ(added->item(models->findDeviceItem(ModelAddedDevices, 2)->row(), AddedColName)->text(),
              "Rec renamed");
    EXPECT_FALSE(models->findDeviceItem(ModelAddedDevices, 2)->data(RolePassword).isValid());
}

TEST_F(ModelRowsTest, ARemovedDeviceLeavesTreesTablesAndItsStateRecord)
{
    emit logic->deviceAdded(device(2, "Rec", 7, 3, 2));
    emit logic->deviceAdded(device(3, "Kept", 7, 2));
    ASSERT_NE(CGlobalData::instance()->deviceState(2), nullptr);
    // Removal takes the device out of all five models and drops its state record; device 3 stays,
    // so each table keeps one row.
    emit logic->deviceRemoved(device(2, "Rec", 7, 3, 2));
    for (int type : {ModelDeviceTree, ModelCheckableTree, ModelAlarmConfigTree, ModelAddedDevices,
                     ModelBatchUpgrade})
        EXPECT_EQ(models->findDeviceItem(type, 2), nullptr) << type;
    EXPECT_NE(models->findDeviceItem(ModelAddedDevices, 3), nullptr);
    EXPECT_EQ(model(ModelAddedDevices)->rowCount(), 1);
    EXPECT_EQ(model(ModelBatchUpgrade)->rowCount(), 1);
    EXPECT_EQ(CGlobalData::instance()->deviceState(2), nullptr);

    // A device whose group row is gone still leaves the tables.
    emit logic->groupRemoved(7);
    EXPECT_EQ(models->findGroupItem(ModelDeviceTree, 7), nullptr);
    emit logic->deviceRemoved(device(3, "Kept", 7, 2));
    EXPECT_EQ(model(ModelAddedDevices)->rowCount(), 0);
    EXPECT_EQ(model(ModelBatchUpgrade)->rowCount(), 0);
}

TEST_F(ModelRowsTest, ViewProjectsAndStatusTexts)
{
    emit logic->viewProjectAdded(12, QStringLiteral("Lobby"));
    // The view project becomes the first row of its model, with its id in RoleViewProjectId.
    QStandardItem* view = model(ModelViewProjects)->item(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(), "Lobby");
    EXPECT_EQ(view->data(RoleViewProjectId).toInt(), 12);
    EXPECT_EQ(iconOf(view), "View.png");

    emit logic->deviceAdded(device(2, "Rec", 7, 3, 2));
    const struct { int status; const char* text; } cases[] = {
        {1, "Connected"}, {0, "Offline"}, {-7, "Invalid Password"}, {-4, "Timeout"}};
    for (const auto& c : cases) {
        models->onDeviceStatusChanged(2, c.status);
        QStandardItem* a = models->findDeviceItem(ModelAddedDevices, 2);
        QStandardItem* u = models->findDeviceItem(ModelBatchUpgrade, 2);
        EXPECT_EQ(model(ModelAddedDevices)->item(a->row(), AddedColStatus)->text(), c.text);
        EXPECT_EQ(model(ModelBatchUpgrade)->item(u->row(), UpgradeColStatus)->text(), c.text);
        // Both tables show the text in their status column and keep the raw code in RoleStatus.
        EXPECT_EQ(a->data(RoleStatus).toInt(), c.status);
        EXPECT_EQ(u->data(RoleStatus).toInt(), c.status);
    }
}

} // namespace

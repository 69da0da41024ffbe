// The alarm definition panel, its arm rows and the linkage panel, with
// devices of the simulator.

#include "DevsimModelsTest.h"

#include "alarms/AlarmArmConfig.h"
#include "alarms/CAlarmChnlDefinedUint.h"
#include "alarms/CAlarmConfigPanel.h"
#include "alarms/CAlarmDefineDrawer.h"
#include "alarms/CAlarmDefinedPanel.h"
#include "alarms/CAlarmDefinedChannelUnit.h"
#include "alarms/CAlarmDefinedUnit.h"
#include "alarms/CAlarmLinkDelegate.h"
#include "alarms/CAlarmLinkPanel.h"
#include "alarms/CMyComboBox.h"
#include "shell/FancyMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include <cstring>
#include <memory>

namespace {

// Fixture for the linkage tests: it wraps DevsimModelsTest with a FancyMessageBox lifetime and
// adds helpers that connect simulator devices, read link-table rows and find tree indexes.
class AlarmLinkageTest : public DevsimModelsTest {
protected:
    void SetUp() override
    {
        DevsimModelsTest::SetUp();
        // The message box exists before each test, so the text left by a failed Apply can be read
        // back through instance()->text().
        FancyMessageBox::instance();
    }
    void TearDown() override
    {
        // The box is torn down before the base fixture, the reverse of the order in SetUp.
        FancyMessageBox::destroyInstance();
        DevsimModelsTest::TearDown();
    }
    // Returns -1 when add() gives no positive id or the device never shows as online in the device
    // tree, so callers can catch both cases with one ASSERT_GT.
    int connect(const char* name, const char* password)
    {
        const int id = add(name, password);
        if (id <= 0 || !waitFor([&] { return online(ModelDeviceTree, id); }))
            return -1;
        return id;
    }
    static QStringList rowTexts(QTableWidget* table, int r)
    {
        QStringList out;
        for (int c = 0; c < CAlarmLinkPanel::ColDelete; ++c)
            out << (table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("<none>"));
        return out;
    }
    // Precondition: the id must already be in ModelDeviceTree, because the found item is used
    // without a check.
    QModelIndex deviceIndex(int id) const { return models->findDeviceItem(ModelDeviceTree, id)->index(); }
    // The channel is the zero-based child row under the device's item.
    QModelIndex channelIndex(int id, int channel) const
    {
        return models->findDeviceItem(ModelDeviceTree, id)->child(channel)->index();
    }
};

// An arm row edits only byte zero of the 32-bit ArmState it is given; the expected values assume
// byte zero is the least significant byte, as on little-endian hosts.
TEST_F(AlarmLinkageTest, ArmRowsWriteByteZeroOfTheirEntry)
{
    AlarmArmConfig record;
    // Zero-filled, so every byte except the one the row writes has a known value.
    std::memset(&record, 0, sizeof record);
    record.Entries[1].ArmState = 0x0A0B0C05;
    CAlarmDefinedUnit row(ArmRowMasking);
    // The row gets a raw pointer to the first byte of entry 1 and writes through it when the combo
    // changes.
    auto* entry = reinterpret_cast<unsigned char*>(&record.Entries[1].ArmState);
    row.setArmState(entry);
    EXPECT_EQ(row.combo()->currentText(), "Arm");
    row.combo()->setCurrentIndex(0);
    EXPECT_EQ(record.Entries[1].ArmState, 0x0A0B0C00);
    row.combo()->setCurrentIndex(1);
    EXPECT_EQ(record.Entries[1].ArmState, 0x0A0B0C01);
    row.setArmState(nullptr);  // changes nothing
    EXPECT_EQ(row.combo()->currentText(), "Arm");
    EXPECT_EQ(CAlarmDefinedUnit::typeName(ArmRowIO), "IO Alarm");
    // Kinds without a name fall back to "Alarm:" followed by the number, e.g. 7 gives "Alarm:7".
    EXPECT_EQ(CAlarmDefinedUnit::typeName(7), "Alarm:7");

    // The delegate: window, preset (0 is "None") and stay time only.
    QTableWidget table(1, CAlarmLinkPanel::ColCount);
    // Every cell before the delete column gets text, so each editor has data to load.
    for (int c = 0; c < CAlarmLinkPanel::ColDelete; ++c)
        table.setItem(0, c, new QTableWidgetItem("5"));
    CAlarmLinkDelegate delegate;
    // Each row gives a column and the spin-box minimum and maximum expected for it.
    const struct { int column; int low; int high; } ranges[] = {
        {CAlarmLinkPanel::ColWindow, 1, 9}, {CAlarmLinkPanel::ColPreset, 0, 255}, {CAlarmLinkPanel::ColStayTime, 10, 999}};
    for (const auto& r : ranges) {
        // The unique_ptr deletes each editor at the end of its pass, so editors do not pile up
        // under the table.
        std::unique_ptr<QWidget> editor(delegate.createEditor(&table, {}, table.model()->index(0, r.column)));
        auto* spin = qobject_cast<QSpinBox*>(editor.get());
        ASSERT_NE(spin, nullptr) << r.column;
        EXPECT_EQ(spin->minimum(), r.low);
        EXPECT_EQ(spin->maximum(), r.high);
    }
    // The device, channel and delete columns get no editor and stay read-only.
    for (int c : {int(CAlarmLinkPanel::ColDevice), int(CAlarmLinkPanel::ColChannel), int(CAlarmLinkPanel::ColDelete)})
        EXPECT_EQ(delegate.createEditor(&table, {}, table.model()->index(0, c)), nullptr) << c;
    const QModelIndex preset = table.model()->index(0, CAlarmLinkPanel::ColPreset);
    QSpinBox spin;
    spin.setRange(0, 255);
    spin.setValue(0);
    // A preset of 0 is written to the model as the text "None"; reading "None" back sets the spin
    // box to 0, not to the 9 it held before.
    delegate.setModelData(&spin, table.model(), preset);
    EXPECT_EQ(preset.data().toString(), "None");
    spin.setValue(9);
    delegate.setEditorData(&spin, preset);
    EXPECT_EQ(spin.value(), 0);
}

TEST(AlarmChannelRow, HiddenWithItsBoxesAndDayOrNight)
{
    CAlarmDefinedChannelUnit row;
    EXPECT_TRUE(row.isHidden());
    EXPECT_EQ(row.size(), QSize(247, 28));
    EXPECT_EQ(row.nameLabel()->text(), "TextLabel");
    EXPECT_TRUE(row.enableBox()->text().isEmpty());
    EXPECT_EQ(row.dayBox()->text(), "RadioButton");
    EXPECT_EQ(row.nightBox()->text(), "RadioButton");
    // From every start, one of the pair is checked and the enable box is left alone.
    for (bool day : {true, false, false, true}) {
        row.setDayTime(day);
        EXPECT_EQ(row.dayBox()->isChecked(), day);
        EXPECT_EQ(row.nightBox()->isChecked(), !day);
        EXPECT_FALSE(row.enableBox()->isChecked());
    }
}

TEST_F(AlarmLinkageTest, UnitsOfADeviceAndTheLinkageOfAUnit)
{
    // Gate has 4 analog channels and 2 alarm outputs, Cam has a single analog channel, and Hall
    // has 8, which is enough to fill the nine-row link table.
    startDevsim("[device.Gate]\naddress = 127.0.0.218\npassword = gate1\nserial = GATE0218\nanalog = 4\n"
                "alarm_out = 2\n"
                "[device.Cam]\naddress = 127.0.0.219\npassword = cam1\nserial = CAM00219\nanalog = 1\ndev_type = 2\n"
                "[device.Hall]\naddress = 127.0.0.227\npassword = hall1\nserial = HALL0227\nanalog = 8\n");
    login();
    const int gate = connect("Gate", "gate1");
    const int cam = connect("Cam", "cam1");
    const int hall = connect("Hall", "hall1");
    ASSERT_GT(gate, 0);
    ASSERT_GT(cam, 0);
    ASSERT_GT(hall, 0);
    // The units depend on Gate's channel counts, so the test waits until the core reports 2 alarm
    // and 4 analog channels.
    ASSERT_TRUE(waitFor([&] {
        Tamber_DeviceInfo d;
        Tamber_DeviceInfo_SetDefault(&d);
        return logic->getDeviceInfo(gate, &d) > 0 && d.AlarmChan == 2 && d.AnalogChan == 4;
    }));
    // The test waits until Hall's eight channel rows exist, so channelIndex(hall, 0..7) is valid.
    ASSERT_TRUE(waitFor([&] { return models->findDeviceItem(ModelDeviceTree, hall)->rowCount() == 8; }));

    CAlarmConfigPanel panel;
    CAlarmDefinedPanel* defined = panel.definedPanel();
    defined->setDevice(gate);
    // Keys are "kind-channel": one 0-x key per analog channel (4) and one 1-x key per alarm
    // channel (2).
    EXPECT_EQ(defined->units().keys(), QStringList({"0-0", "0-1", "0-2", "0-3", "1-0", "1-1"}));
    QStringList drawerOrder;
    for (CDrawerBoxItem* item : defined->drawer()->items()) {
        auto* unit = qobject_cast<CAlarmChnlDefinedUint*>(item);
        ASSERT_NE(unit, nullptr);
        drawerOrder << QStringLiteral("%1-%2").arg(unit->kind()).arg(unit->channel());
    }
    EXPECT_EQ(drawerOrder, defined->units().keys());
    // The core keeps no arm records: it answers 0, so Apply cannot succeed.
    panel.applyButton()->click();
    EXPECT_EQ(FancyMessageBox::instance()->text(), "Apply Failed!");

    CAlarmLinkPanel* link = defined->linkPanel();
    CAlarmChnlDefinedUint* first = defined->units().value("0-1");
    // Choosing a unit in the drawer binds the link panel to that unit's record.
    defined->drawer()->setCurrentItem(first);
    EXPECT_EQ(link->record(), first->record());
    EXPECT_TRUE(link->isVisibleTo(defined->drawer()));
    ASSERT_EQ(link->alarmTypeCombo()->count(), 3);
    EXPECT_EQ(link->alarmTypeCombo()->currentText(), "Motion Detect");
    link->alarmTypeCombo()->setCurrentIndex(2);
    ASSERT_EQ(link->alarmTypeCombo()->currentText(), "Video Loss");
    EXPECT_EQ(link->currentPolicyIndex(), 2);

    QTableWidget* table = link->linkList();
    // A group node and a device with several channels add no row; only a single channel can be
    // linked.
    link->onTreeDoubleClicked(model(ModelDeviceTree)->item(0)->index());  // a group
    link->onTreeDoubleClicked(deviceIndex(gate));                         // several channels
    EXPECT_EQ(table->rowCount(), 0);
    link->onTreeDoubleClicked(deviceIndex(cam));
    ASSERT_EQ(table->rowCount(), 1);
    // The row is shown one-based: Cam channel 1, window 1, preset "None" and a stay time of 20.
    EXPECT_EQ(rowTexts(table, 0), QStringList({"Cam", "1", "1", "None", "20"}));
    // A channel that is already linked is not added a second time.
    link->onTreeDoubleClicked(deviceIndex(cam));  // already linked
    EXPECT_EQ(table->rowCount(), 1);
    for (int c = 0; c < 8; ++c)
        link->onTreeDoubleClicked(channelIndex(hall, c));
    ASSERT_EQ(table->rowCount(), 9);
    EXPECT_EQ(rowTexts(table, 8), QStringList({"Hall", "8", "9", "None", "20"}));
    // The table is capped at nine rows, so a tenth channel is ignored.
    link->onTreeDoubleClicked(channelIndex(gate, 0));  // a tenth
    EXPECT_EQ(table->rowCount(), 9);

    // Another unit: the rows shown go into list 2 of the first unit.
    CAlarmChnlDefinedUint* second = defined->units().value("0-2");
    // Leaving a unit stores the shown rows in its record under the current type; the stored values
    // are zero-based, e.g. Hall's shown channel 8 and window 9 are stored as 7 and 8.
    defined->drawer()->setCurrentItem(second);
    const AlarmLinkPolicyList& stored = first->record()->Entries[ArmEntryVideoLoss];
    ASSERT_EQ(stored.Count, 9);
    EXPECT_EQ(stored.Policies[0].DeviceID, cam);
    EXPECT_EQ(stored.Policies[0].Channel, 0);
    EXPECT_EQ(stored.Policies[0].Window, 0);
    EXPECT_EQ(stored.Policies[0].Preset, 0);
    EXPECT_EQ(stored.Policies[0].StayTime, 20);
    EXPECT_EQ(stored.Policies[8].DeviceID, hall);
    EXPECT_EQ(stored.Policies[8].Channel, 7);
    EXPECT_EQ(stored.Policies[8].Window, 8);
    EXPECT_EQ(first->record()->Entries[ArmEntryMotion].Count, 0);
    AlarmArmConfig zero;
    std::memset(&zero, 0, sizeof zero);
    // The newly chosen unit's record is still all zero, so nothing was written into it.
    EXPECT_EQ(std::memcmp(second->record(), &zero, sizeof zero), 0);
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(link->alarmTypeCombo()->currentText(), "Motion Detect");

    // Back to the first unit: its list 2 is shown again when chosen.
    defined->drawer()->setCurrentItem(first);
    // The type must be chosen again before the stored Video Loss rows are shown.
    link->alarmTypeCombo()->setCurrentIndex(2);
    EXPECT_EQ(table->rowCount(), 9);
    // Pressing the current unit shows and hides the panel.
    defined->drawer()->setCurrentItem(first);
    EXPECT_FALSE(link->isVisibleTo(defined->drawer()));
    defined->drawer()->setCurrentItem(first);
    EXPECT_TRUE(link->isVisibleTo(defined->drawer()));

    // An alarm input unit has one alarm type.
    defined->drawer()->setCurrentItem(defined->units().value("1-0"));
    ASSERT_EQ(link->alarmTypeCombo()->count(), 1);
    EXPECT_EQ(link->alarmTypeCombo()->currentText(), "IO Alarm");
    link->onTreeDoubleClicked(deviceIndex(cam));
    ASSERT_EQ(table->rowCount(), 1);

    // Another device while the panel shows a unit: the units go, the panel
    // holds no record of theirs and a store writes nowhere.
    defined->setDevice(cam);
    EXPECT_EQ(link->record(), nullptr);
    Tamber_DeviceInfo camInfo;
    Tamber_DeviceInfo_SetDefault(&camInfo);
    ASSERT_GT(logic->getDeviceInfo(cam, &camInfo), 0);
    QStringList camUnits{"0-0"};
    // Cam's expected units: one video unit 0-0, plus one 1-c key for each alarm channel the core
    // reports.
    for (int c = 0; c < camInfo.AlarmChan; ++c)
        camUnits << QStringLiteral("1-%1").arg(c);
    EXPECT_EQ(defined->units().keys(), camUnits);
    link->onTreeDoubleClicked(channelIndex(hall, 0));
    link->savePolicies();
    panel.applyButton()->click();
    EXPECT_EQ(FancyMessageBox::instance()->text(), "Apply Failed!");
    // Deleting a row: the row under the button goes.
    defined->drawer()->setCurrentItem(defined->units().value("0-0"));
    link->onTreeDoubleClicked(deviceIndex(cam));
    link->onTreeDoubleClicked(channelIndex(hall, 1));
    ASSERT_EQ(table->rowCount(), 2);
    // The panel is shown and pending events are run first, so the delete button in the cell is a
    // laid-out widget when it is clicked.
    panel.resize(900, 700);
    panel.show();
    QCoreApplication::processEvents();
    // Deleting row 0 removes Cam and leaves Hall's row.
    qobject_cast<QToolButton*>(table->cellWidget(0, CAlarmLinkPanel::ColDelete))->click();
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(rowTexts(table, 0).first(), "Hall");
}

} // namespace

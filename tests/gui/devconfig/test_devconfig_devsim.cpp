// The configuration window and the alarm pages against simulated devices:
// reads and saves through the core, the window's and the pages' filters
// (driven through the bridge's signals), the start panel's buttons, the
// event linkage, the alarm output page and the video detection tabs.

#include "DevConfigFixture.h"

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "QueuedSpy.h"
#include "app/SkinLoader.h"
#include "devconfig/alarm/CAlarmInputConfig.h"
#include "devconfig/alarm/CAlarmOutputConfig.h"
#include "devconfig/alarm/CAlarmPeriod.h"
#include "devconfig/alarm/CAreaSelect.h"
#include "devconfig/alarm/CExceptionHandling.h"
#include "devconfig/alarm/CMotionDetectArea.h"
#include "devconfig/alarm/CVDBlindDetect.h"
#include "devconfig/alarm/CVDMotionDetect.h"
#include "devconfig/alarm/CVideoDetectConfig.h"
#include "devconfig/frame/CBlockView.h"
#include "devconfig/frame/CDeviceConfigPanel.h"
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devconfig/frame/CEventLinkageWidget.h"
#include "devconfig/frame/ConfigContext.h"
#include "devconfig/frame/ConfigTypes.h"
#include "devices/CDeviceTreeWidget.h"
#include "shell/CButtonPanel.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

const char* const kIni = "[device.Box]\n"
                         "address = 127.0.0.41\n"
                         "password = pw\n"
                         "analog = 4\n"
                         "alarm_in = 4\n"
                         "alarm_out = 3\n"
                         "dev_type = 0\n"
                         "ptz = 1\n"
                         "reboot_commands = 35\n"
                         "width = 352\n"
                         "height = 288\n"
                         "[device.Cam]\n"
                         "address = 127.0.0.42\n"
                         "password = pw\n"
                         "analog = 4\n"
                         "alarm_in = 4\n"
                         "dev_type = 0\n"
                         "features_off = blind\n"
                         "[device.Mute]\n"
                         "address = 127.0.0.43\n"
                         "password = pw\n"
                         "analog = 4\n"
                         "fail_read_commands = 0\n"
                         "[device.Other]\n"
                         "vendor = standard\n"
                         "address = 127.0.0.44\n"
                         "password = pw\n";

} // namespace

class DevConfigTest : public DevConfigFixture {
protected:
    const char* ini() const override { return kIni; }
};

// ---- Exception page ---------------------------------------------------------

class ExceptionTest : public DevConfigTest {
protected:
    void seed() override
    {
        QByteArray b = zeroBlock(12828);
        for (int i = 0; i <= 3; ++i)
            b[i] = 1;
        for (int i = 5; i <= 9; ++i)
            b[i] = 1;
        b[10] = 1;
        b[11] = 1;
        CBlockView(&b).setI32(5144, 10);
        b[7720 + 2] = 1; // network abort records channel 3
        b[7720 + 7] = 1; // beyond the 4 analog channels
        seedBlock(42, b);
    }
};

TEST_F(ExceptionTest, DeviceClickReadsAbilityThenExceptionRoundTrip)
{
    QueuedSpy answers(logic, &CGlobalLogic::deviceConfigUpdated);
    click(box, -1);
    auto sizeOf = [&answers](int type) {
        for (const auto& a : answers)
            if (a.at(2).toInt() == type && a.at(5).toInt() > 0)
                return a.at(4).toInt();
        return -1;
    };
    EXPECT_EQ(sizeOf(0), 148);
    auto* page = open<CExceptionHandling>(22);
    ASSERT_TRUE(ready(page));
    EXPECT_EQ(sizeOf(42), 12828);
    QStringList texts;
    for (int i = 0; i < page->eventList()->count(); ++i)
        texts << page->eventList()->itemText(i);
    EXPECT_EQ(texts, QStringList({"No Storage Device", "Low Storage Space", "Storage Failure",
                                  "IP Conflict", "Network Disconnected"}));

    page->eventList()->setCurrentIndex(1);
    EXPECT_FALSE(page->lowerLimit()->isHidden());
    EXPECT_EQ(page->lowerLimit()->text(), "10");
    page->lowerLimit()->setText("15");
    clearTip();
    const long long before = writes();
    press(page, "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the Exception settings: Success"; })) << tip().toStdString();
    EXPECT_EQ(writes(), before + 1);
    // The copy sent is the page's: edits after Apply change nothing stored.
    page->lowerLimit()->setText("33");
    const QByteArray stored = readBack(box, 42, -1);
    ASSERT_EQ(stored.size(), 12828);
    EXPECT_EQ(CBlockView::reader(stored).i32(5144), 15);

    // An empty lower limit keeps the stored one.
    page->lowerLimit()->clear();
    clearTip();
    press(page, "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the Exception settings: Success"; }));
    EXPECT_EQ(CBlockView::reader(readBack(box, 42, -1)).i32(5144), 15);

    // Network abort: one record entry per analog channel; Apply writes the
    // entry the person changed, and the rest of the mask goes back as read.
    page->eventList()->setCurrentIndex(4);
    QComboBox* channels = page->recordChannels();
    ASSERT_FALSE(channels->isHidden());
    ASSERT_EQ(channels->count(), 4);
    EXPECT_EQ(channels->itemText(2), "Channel 3 (on)");
    channels->setCurrentIndex(1);
    page->findChild<QCheckBox*>("checkBoxEnableRecord")->setChecked(true);
    EXPECT_EQ(channels->itemText(1), "Channel 2 (on)");
    clearTip();
    press(page, "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the Exception settings: Success"; }));
    const QByteArray abort = readBack(box, 42, -1);
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(abort[7720 + i], i == 1 ? 1 : stored[7720 + i]) << i;
    EXPECT_EQ(abort[7720 + 2], 1);

    // A block written through the core with only IP conflict and network abort.
    QByteArray two = stored;
    for (int i = 5; i <= 9; ++i)
        two[i] = i <= 6 ? 1 : 0;
    QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
    logic->setDeviceConfig(box, -1, 42, two.constData(), two.size());
    ASSERT_TRUE(waitFor([&] { return saved.size() == 1; }));
    window->onUpdateCurrentConfigPage();
    ASSERT_TRUE(waitFor([&] { return page->isEnabled() && page->eventList()->count() == 2; }));
    EXPECT_EQ(page->eventList()->itemText(0), "IP Conflict");
    EXPECT_EQ(page->eventList()->itemText(1), "Network Disconnected");
    EXPECT_TRUE(page->findChild<QCheckBox*>("checkBoxSendEmail")->isHidden());
    EXPECT_TRUE(page->findChild<QCheckBox*>("checkBoxPMS")->isHidden());
}

TEST_F(ExceptionTest, WindowAndPageFilters)
{
    click(box, -1);
    auto* page = open<CExceptionHandling>(22);
    ASSERT_TRUE(ready(page));
    ASSERT_EQ(page->eventList()->count(), 5);
    // From here the page asks without the core answering: only the answers
    // emitted below reach it.
    QObject::disconnect(page, &CConfigPageBase::getConfig, window, nullptr);
    QByteArray one = zeroBlock(12828);
    one[6] = 1; // a block that would show one event
    auto answer = [&](long device, int channel, int type, const QByteArray& block, int result) {
        emit logic->deviceConfigUpdated(device, channel, type, block, block.size(), result);
        QCoreApplication::processEvents();
    };

    page->requestConfig();
    clearTip();
    answer(box, -1, 42, one.left(12800), 1); // wrong size
    answer(box, 2, 42, one, 1);              // another channel
    answer(box + 100, -1, 42, one, 1);       // another device
    answer(box, -1, 42, one + QByteArray(4, '\0'), 1); // longer than the block
    EXPECT_EQ(page->eventList()->count(), 5);
    EXPECT_EQ(tip(), QString());

    // The remote channel dialog's answers pass whatever their channel.
    QSignalSpy remote(window, &CDeviceConfigWidget::updateDigRemoteChannelConfig);
    QSignalSpy search(window, &CDeviceConfigWidget::updateDigRemoteChannelSearchDevice);
    answer(box, 3, 60, zeroBlock(216), 1);
    answer(box, 3, 61, zeroBlock(102404), 1);
    EXPECT_EQ(remote.size(), 1);
    EXPECT_EQ(search.size(), 1);

    // A page whose target changed takes no late answer of the earlier one.
    page->onUpdateConfig(42, box + 1, -1, one);
    EXPECT_EQ(page->eventList()->count(), 5);

    answer(box, -1, 42, one, 1);
    EXPECT_EQ(page->eventList()->count(), 1);
    EXPECT_EQ(page->eventList()->itemText(0), "Network Disconnected");
    // Taken once: a second copy finds no read pending.
    answer(box, -1, 42, zeroBlock(12828), 1);
    EXPECT_EQ(page->eventList()->count(), 1);

    // A failed read: the tip, and no Apply until a good answer (the tip again).
    page->requestConfig();
    answer(box, -1, 42, QByteArray(), -3);
    EXPECT_EQ(tip(), "Could not read the Exception settings: Offline");
    EXPECT_EQ(page->state(), CConfigPageBase::State::Failed);
    const long long before = writes();
    clearTip();
    press(page, "Apply");
    EXPECT_EQ(tip(), "Could not read the Exception settings: Offline");
    QCoreApplication::processEvents();
    EXPECT_EQ(writes(), before);
}

TEST_F(ExceptionTest, SaveResultsTipsAndTheRebootQuestion)
{
    click(box, -1);
    QSignalSpy results(window, &CDeviceConfigWidget::notifySaveConfigResult);
    QSignalSpy imports(window, &CDeviceConfigWidget::updateDeviceImportConfigResult);
    EXPECT_EQ(CConfigPageBase::saveTip(33, -40), "The time must be greater than 0 seconds.");
    EXPECT_EQ(CConfigPageBase::readTip(33, -40).left(28), "Could not read the settings:");

    clearTip();
    emit logic->deviceConfigSaved(box, 0, 38, -40);
    QCoreApplication::processEvents();
    EXPECT_EQ(tip(), "The channel name is too long.");
    EXPECT_EQ(results.size(), 0);

    // 65 with -100 asks nothing.
    auto asked65 = whenShown<CMessageBox>([](CMessageBox* b) { b->reject(); });
    emit logic->deviceConfigSaved(box, 0, 65, -100);
    QCoreApplication::processEvents();
    EXPECT_EQ(imports.size(), 1);
    EXPECT_FALSE(asked65->seen);
    asked65->cancelled = true;

    // 35 with -100 from the simulated device: "Yes" reboots it.
    QString question;
    auto asked = whenShown<CMessageBox>([&question](CMessageBox* b) {
        question = b->text();
        buttonWithText(b, "Yes")->click();
    });
    QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
    window->onSaveDeviceConfig(35, zeroBlock(8812));
    ASSERT_TRUE(waitFor([&] { return asked->seen; }, 15000)) << saved.size() << " "
                                                        << (saved.isEmpty() ? 0 : saved.at(0).at(3).toInt());
    EXPECT_EQ(question, "Settings saved. They take effect after the device restarts. Restart now?");
    EXPECT_TRUE(waitFor([&] { return sim.stat("Box", "reboots") == 1; }, 15000));

    // "No" and Escape do nothing further.
    for (int way = 0; way < 2; ++way) {
        auto shown = whenShown<CMessageBox>([way](CMessageBox* b) {
            if (way == 0)
                buttonWithText(b, "No")->click();
            else
                QTest::keyClick(b, Qt::Key_Escape);
        });
        emit logic->deviceConfigSaved(box, -1, 35, -100);
        EXPECT_TRUE(shown->seen);
    }
    settleDeviceControl(); // a reboot asked for has counted by now
    EXPECT_EQ(sim.stat("Box", "reboots"), 1);
    EXPECT_EQ(results.size(), 0);
}

TEST_F(ExceptionTest, NoApplyBeforeAGoodAnswer)
{
    auto* page = open<CExceptionHandling>(22);
    page->show();
    // No target yet: nothing is read and nothing can be saved.
    press(page, "Apply");
    click(box, -1);
    // A device-level binding shows the start panel; the page reads when chosen.
    EXPECT_EQ(window->currentPage(), window->panel());
    window->onFunctionSelected(22);
    ASSERT_TRUE(ready(page));
    // The same page bound to the second device: the first device's block is
    // no longer the current target's.
    const long cam = addOnline("Cam");
    emit qobject_cast<CDeviceTreeWidget*>(window->tree())->channelClicked(cam, -1);
    EXPECT_FALSE(page->holdsCurrentTarget());
    const long long before = writes("Box") + writes("Cam");
    press(page, "Apply");
    QCoreApplication::processEvents();
    EXPECT_EQ(writes("Box") + writes("Cam"), before);
}

// ---- Start panel ------------------------------------------------------------

TEST_F(DevConfigTest, PanelButtonsByTarget)
{
    click(box, -1);
    CDeviceConfigPanel* panel = window->panel();
    const QList<int> deviceLevel = {29, 17, 33, 32, 31, 30, 22, 26, 25};
    for (int id : {17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33})
        EXPECT_EQ(panel->isFunctionShown(id), deviceLevel.contains(id)) << id;
    EXPECT_TRUE(panel->group(CDeviceConfigPanel::AlarmGroup)->isEnabled());

    // Channel 3: PTZ Config after the answer (byte 74).
    click(box, 3);
    EXPECT_TRUE(panel->isFunctionShown(19));
    EXPECT_TRUE(panel->isFunctionShown(23));
    EXPECT_TRUE(panel->isFunctionShown(24));
    EXPECT_FALSE(panel->isFunctionShown(25));
    EXPECT_FALSE(panel->isFunctionShown(22));
    EXPECT_EQ(window->currentPage(), panel);

    // A group row binds no device: groups disabled, context kept.
    click(0, -1, false);
    EXPECT_FALSE(panel->group(CDeviceConfigPanel::GeneralGroup)->isEnabled());
    EXPECT_EQ(g_lCurrentDeviceID, box);
    // An id without a page changes nothing.
    window->onFunctionSelected(21);
    EXPECT_EQ(window->currentPage(), panel);
    // Showing the window again after a page was open starts at the start panel.
    window->onFunctionSelected(22);
    EXPECT_EQ(window->currentPage(), window->page(22));
    window->hide();
    window->show();
    EXPECT_EQ(window->currentPage(), panel);
    // The main window asks for a device by the slot's name.
    EXPECT_TRUE(QMetaObject::invokeMethod(window, "selectDevice", Q_ARG(long, box)));
}

TEST_F(DevConfigTest, PanelWithoutAUsableTarget)
{
    CDeviceConfigPanel* panel = window->panel();
    click(box, 0);
    EXPECT_TRUE(panel->isFunctionShown(23));
    EXPECT_NE(DeviceConfig::systemFunctionByte(7), 0);

    // A failed ability read: the buttons as for a zero block, the block cleared.
    const long mute = addOnline("Mute");
    clearTip();
    click(mute, 0, false);
    ASSERT_TRUE(waitFor([&] { return panel->state() == CConfigPageBase::State::Failed; }, 15000));
    EXPECT_TRUE(tip().startsWith("Could not read the settings: ")) << tip().toStdString();
    EXPECT_FALSE(panel->isFunctionShown(23));
    EXPECT_EQ(DeviceConfig::systemFunctionByte(7), 0);
    EXPECT_EQ(panel->configBlock(), QByteArray(148, '\0'));

    // A device without a readable record binds nothing.
    click(mute + 1000, -1, false);
    EXPECT_FALSE(panel->group(CDeviceConfigPanel::GeneralGroup)->isEnabled());
    EXPECT_EQ(g_lCurrentDeviceID, mute);

    // Another maker's device (an ONVIF camera): every group disabled, and
    // the person is told the device has no such settings, not that reading
    // them failed.
    const long other = addOnline("Other", 1);
    clearTip();
    click(other, -1, false);
    EXPECT_EQ(g_lCurrentDeviceID, other);
    EXPECT_FALSE(panel->group(CDeviceConfigPanel::GeneralGroup)->isEnabled());
    EXPECT_FALSE(panel->group(CDeviceConfigPanel::AlarmGroup)->isEnabled());
    ASSERT_TRUE(waitFor([&] { return panel->state() == CConfigPageBase::State::Failed; }, 15000));
    EXPECT_EQ(tip(), "This device has no such settings.");
    EXPECT_FALSE(panel->group(CDeviceConfigPanel::GeneralGroup)->isEnabled());
    // The maker's own device that answers "not supported" is said to have
    // refused the read, as before.
    EXPECT_EQ(CConfigPageBase::readTip(2, TAMBER_ERR_NOT_SUPPORTED, mute),
              "Could not read the TCP/IP settings: Function is not supported");
    EXPECT_EQ(CConfigPageBase::readTip(2, TAMBER_ERR_NOT_SUPPORTED, other), "This device has no such settings.");
}

TEST_F(DevConfigTest, TargetGoingOfflineBindsNoDevice)
{
    click(box, -1);
    auto* page = open<CExceptionHandling>(22);
    ASSERT_TRUE(ready(page));
    sim.command("offline Box 30");
    sim.command("drop Box");
    ASSERT_TRUE(waitFor([&] { return window->currentDevice() == 0; }, 20000));
    EXPECT_FALSE(window->panel()->group(CDeviceConfigPanel::GeneralGroup)->isEnabled());
    // The page, asked again, is told at once that its device is offline.
    EXPECT_TRUE(waitFor([&] { return page->state() == CConfigPageBase::State::Failed && page->isEnabled(); }, 15000));
    EXPECT_EQ(tip(), "Could not read the Exception settings: Offline");
    // Without a device the window sends nothing for the page.
    QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
    press(page, "Apply");
    settleConfiguration(box);
    EXPECT_EQ(saved.size(), 0);
}

// The start panel's buttons go grey while the target is offline and come
// back, with the ability block read again, once it logs in again: no other
// click is needed.
TEST_F(DevConfigTest, TheStartPanelComesBackWithItsDevice)
{
    click(box, -1);
    CDeviceConfigPanel* panel = window->panel();
    ASSERT_EQ(window->currentPage(), panel);
    sim.command("offline Box 2");
    sim.command("drop Box");
    ASSERT_TRUE(waitFor([&] { return window->currentDevice() == 0; }, 20000));
    EXPECT_FALSE(panel->group(CDeviceConfigPanel::GeneralGroup)->isEnabled());
    EXPECT_FALSE(panel->holdsCurrentTarget());
    ASSERT_TRUE(waitFor([&] { return window->currentDevice() == box && panel->holdsCurrentTarget(); }, 30000))
        << "the device was not bound again";
    EXPECT_EQ(window->currentChannel(), -1);
    EXPECT_EQ(window->currentPage(), panel);
    for (int group : {CDeviceConfigPanel::GeneralGroup, CDeviceConfigPanel::AlarmGroup, CDeviceConfigPanel::StorageGroup})
        EXPECT_TRUE(panel->group(group)->isEnabled()) << group;
    EXPECT_TRUE(panel->isFunctionShown(29));
}

// ---- Alarm input: linkage ------------------------------------------------------

class AlarmInputTest : public DevConfigTest {
protected:
    void seed() override
    {
        QByteArray b = zeroBlock(166432);
        CBlockView v(&b);
        v.setU8(2, 1);
        v.setU8(8, 1);
        v.setU8(9, 1);
        v.setU8(10, 1);
        v.setI32(12, 4);
        v.setI32(20, 4);
        v.setU8(CAlarmInputConfig::kLocalEntry, 1);
        v.setI32(CAlarmInputConfig::kLocalEntry + 8 + CEventLinkageWidget::RecordDelay, 20);
        seedBlock(46, b);
    }
};

TEST_F(AlarmInputTest, LinkageChecksAndSavesTheShownEntry)
{
    click(box, 0);
    auto* page = open<CAlarmInputConfig>(24);
    ASSERT_TRUE(ready(page));
    EXPECT_EQ(page->shownEntry(), CAlarmInputConfig::kLocalEntry);
    ASSERT_EQ(page->alarmType()->count(), 1);
    EXPECT_EQ(page->alarmType()->itemText(0), "Local Alarm");
    CEventLinkageWidget* l = page->linkage();
    EXPECT_EQ(l->recordList()->count(), 4);
    EXPECT_EQ(l->alarmOutList()->count(), 0);

    const long long before = writes();
    l->recordDelay()->setText("5");
    clearTip();
    press(page, "Apply");
    EXPECT_EQ(tip(), "The record delay must be from 10 to 300 seconds.");
    QCoreApplication::processEvents();
    EXPECT_EQ(writes(), before);

    l->recordDelay()->setText("10");
    l->recordList()->setCurrentIndex(1);
    l->recordEnable()->setChecked(true);
    EXPECT_EQ(l->recordList()->itemText(1), "Channel 2 (on)");
    l->ptzList()->setCurrentIndex(1);
    l->ptzAction()->setCurrentIndex(1);
    l->ptzParam()->clear();
    QTest::keyClicks(l->ptzParam(), "5");
    EXPECT_EQ(l->ptzList()->itemText(1), "Channel 2-Preset-5");
    clearTip();
    press(page, "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the settings: Success"; })) << tip().toStdString();

    const QByteArray stored = readBack(box, 46, 0, 0);
    ASSERT_EQ(stored.size(), 166432);
    const CBlockView link = CBlockView::reader(stored).sub(CAlarmInputConfig::kLocalEntry + 8, 2552);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(link.u8(i), i == 1 ? 1 : 0) << i;
    EXPECT_EQ(link.u8(CEventLinkageWidget::RecordLinked), 1);
    EXPECT_EQ(link.u8(CEventLinkageWidget::PtzLinked), 1);
    EXPECT_EQ(link.i32(CEventLinkageWidget::RecordDelay), 10);
    EXPECT_EQ(link.i32(CEventLinkageWidget::PtzTable + 8), 1);
    EXPECT_EQ(link.i32(CEventLinkageWidget::PtzTable + 12), 5);
    // Without outputs the stored alarm-out delay 0 did not stop the save.
    EXPECT_EQ(link.i32(CEventLinkageWidget::AlarmOutDelay), 0);
}

TEST_F(AlarmInputTest, TypeFortySixArgumentAndResults)
{
    click(box, 0);
    auto* page = open<CAlarmInputConfig>(24);
    ASSERT_TRUE(ready(page));
    QObject::disconnect(page, &CConfigPageBase::getConfig, window, nullptr);
    QByteArray other = zeroBlock(166432);
    CBlockView(&other).setI32(12, 4);
    CBlockView(&other).setI32(20, 4);
    CBlockView(&other).setU8(2, 1);
    page->requestConfig();
    clearTip();
    emit logic->deviceConfigUpdated(box, 0, 46, QByteArray(), 0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(tip(), "Could not read the settings: Unknown error");
    page->requestConfig();
    emit logic->deviceConfigUpdated(box, 0, 46, other, other.size(), 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->holdsCurrentTarget());
    EXPECT_EQ(page->configBlock(), other);
}

TEST_F(AlarmInputTest, CameraEntriesAndThePeriodDialogsEntry)
{
    click(box, 5);
    auto* page = open<CAlarmInputConfig>(24);
    ASSERT_TRUE(ready(page));
    QObject::disconnect(page, &CConfigPageBase::getConfig, window, nullptr);
    auto feed = [&](const QByteArray& b) {
        page->requestConfig();
        emit logic->deviceConfigUpdated(box, 5, 46, b, b.size(), 1);
        QCoreApplication::processEvents();
    };
    // No local inputs, four digital channels after four analog ones: channel 5
    // is camera entry 1.
    QByteArray b = zeroBlock(166432);
    CBlockView v(&b);
    v.setU8(2, 1);
    v.setI32(16, 4);
    v.setI32(20, 4);
    feed(b);
    ASSERT_EQ(page->alarmType()->count(), 1);
    EXPECT_EQ(page->alarmType()->itemText(0), "IPC Alarm");
    EXPECT_EQ(page->shownEntry(), CAlarmInputConfig::kIpcEntries + CAlarmInputConfig::kEntrySize);

    // Local inputs too: both offered, the local entry shown. The period dialog
    // opened on it writes into it even after the selector moved on.
    v.setI32(12, 8);
    feed(b);
    ASSERT_EQ(page->alarmType()->count(), 2);
    EXPECT_EQ(page->shownEntry(), CAlarmInputConfig::kLocalEntry);
    page->onBtnPeriodSetting();
    CAlarmPeriod* dialog = page->alarmPeriod();
    dialog->weekCombo()->setCurrentIndex(2);
    dialog->sectionBox(0)->setChecked(true);
    page->alarmType()->setCurrentIndex(1);
    EXPECT_EQ(page->shownEntry(), CAlarmInputConfig::kIpcEntries + CAlarmInputConfig::kEntrySize);
    dialog->onbtnOK();
    const int schedule = 8 + CEventLinkageWidget::Schedule + 2 * 168;
    EXPECT_EQ(CBlockView::reader(page->configBlock()).i32(CAlarmInputConfig::kLocalEntry + schedule), 1);
    EXPECT_EQ(CBlockView::reader(page->configBlock())
                  .i32(CAlarmInputConfig::kIpcEntries + CAlarmInputConfig::kEntrySize + schedule),
              0);

    // A digital channel past the 64 camera entries has none: nothing offered,
    // nothing saved.
    click(box, 4 + 64, false);
    ASSERT_TRUE(waitFor([&] { return g_nCurrentChannel == 68; }));
    page->requestConfig();
    emit logic->deviceConfigUpdated(box, 68, 46, b, b.size(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->alarmType()->count(), 0);
    EXPECT_EQ(page->shownEntry(), -1);
    QSignalSpy saves(page, &CConfigPageBase::saveConfig);
    press(page, "Apply");
    EXPECT_EQ(saves.size(), 0);
}

// ---- Alarm output ---------------------------------------------------------------

class AlarmOutputTest : public DevConfigTest {
protected:
    void seed() override
    {
        QByteArray b = zeroBlock(528);
        CBlockView v(&b);
        v.setI32(12, 3);
        for (int i = 0; i < 3; ++i) {
            v.setI32(CAlarmOutputConfig::modeOffset(i), i);
            v.setI32(CAlarmOutputConfig::stateOffset(i), 1);
        }
        v.setI32(CAlarmOutputConfig::modeOffset(5), 7); // beyond the count: sent back as read
        seedBlock(47, b);
    }
};

TEST_F(AlarmOutputTest, ModesAllManualAndCounts)
{
    click(box, -1);
    ASSERT_TRUE(window->panel()->isFunctionShown(25));
    auto* page = open<CAlarmOutputConfig>(25);
    ASSERT_TRUE(ready(page));
    EXPECT_TRUE(page->modeButton(0, 0)->isChecked());
    EXPECT_TRUE(page->modeButton(1, 1)->isChecked());
    EXPECT_TRUE(page->modeButton(2, 2)->isChecked());
    for (int i = 3; i < 8; ++i) {
        EXPECT_TRUE(page->modeButton(0, i)->isHidden()) << i;
        EXPECT_TRUE(page->numberLabel(i)->isHidden()) << i;
    }
    EXPECT_FALSE(page->allButton(1)->isHidden()); // three outputs: the All column shows
    // The modes are named as the record schedule names its own: the third
    // is the output switched off ("Closed" would read as a relay that is
    // closed, that is on).
    QStringList labels;
    for (const QLabel* l : page->findChildren<QLabel*>())
        labels << l->text();
    for (const char* mode : {"Auto", "Manual", "Off"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(mode))) << mode;
    EXPECT_FALSE(labels.contains(QStringLiteral("Closed")));

    page->allButton(1)->setChecked(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(page->modeButton(1, i)->isChecked()) << i;
    clearTip();
    press(page, "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the settings: Success"; })) << tip().toStdString();
    const QByteArray stored = readBack(box, 47, -1);
    const CBlockView v = CBlockView::reader(stored);
    for (int at : {16, 24, 32})
        EXPECT_EQ(v.i32(at), 1) << at;
    // The outputs whose mode changed are sent with state 0; output 2 was
    // manual already and goes back as read.
    for (int at : {20, 36})
        EXPECT_EQ(v.i32(at), 0) << at;
    EXPECT_EQ(v.i32(28), 1);
    EXPECT_EQ(v.i32(CAlarmOutputConfig::modeOffset(5)), 7);

    // Counts 0 and 9 are not taken: the page stays disabled.
    for (int count : {0, 9}) {
        SCOPED_TRACE(count);
        QByteArray b = stored;
        CBlockView(&b).setI32(12, count);
        QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
        logic->setDeviceConfig(box, -1, 47, b.constData(), b.size());
        ASSERT_TRUE(waitFor([&] { return saved.size() == 1; }));
        QueuedSpy answers(logic, &CGlobalLogic::deviceConfigUpdated);
        window->onUpdateCurrentConfigPage();
        ASSERT_TRUE(waitFor([&] { return answers.size() >= 1; }));
        QCoreApplication::processEvents();
        EXPECT_FALSE(page->isEnabled());
    }
}

// ---- Video detection tabs ---------------------------------------------------------

class VideoDetectTest : public DevConfigTest {
protected:
    void seed() override
    {
        QByteArray masking = zeroBlock(2580);
        CBlockView m(&masking);
        m.setU8(1, 1);
        m.setI32(8, 4);
        m.setI32(16, 2);
        m.setU8(20, 1);
        m.setI32(24, 3);
        m.setI32(28 + CEventLinkageWidget::RecordDelay, 30);
        m.setI32(28 + CEventLinkageWidget::AlarmOutDelay, 30);
        seedBlock(44, masking);
        QByteArray motion = zeroBlock(2720);
        CBlockView v(&motion);
        v.setI32(8, 4);
        v.setI32(20, 18);
        v.setI32(24, 22);
        v.setU8(28, 1);
        v.setI32(32, 4);
        v.setU32(36, 1);
        v.setU8(2716, 1);
        v.setI32(164 + CEventLinkageWidget::RecordDelay, 30);
        seedBlock(43, motion);
    }
    QStringList tabs(CVideoDetectConfig* c)
    {
        QStringList t;
        for (int i = 0; i < c->tabWidget()->count(); ++i)
            t << c->tabWidget()->tabText(i);
        return t;
    }
};

TEST_F(VideoDetectTest, TabsByAbilityApplySavesTheCurrentTabOnly)
{
    const long cam = addOnline("Cam");
    click(cam, 0);
    auto* container = open<CVideoDetectConfig>(23);
    EXPECT_EQ(tabs(container), QStringList({"Motion Detect", "Video Loss"}));

    window->onReturnMainPanel();
    click(box, 0);
    window->onFunctionSelected(23);
    ASSERT_EQ(tabs(container), QStringList({"Motion Detect", "Camera Masking", "Video Loss"}));
    container->tabWidget()->setCurrentIndex(1);
    auto* masking = qobject_cast<CVDBlindDetect*>(container->tabWidget()->currentWidget());
    ASSERT_TRUE(masking);
    ASSERT_TRUE(ready(masking));
    EXPECT_EQ(masking->sensitivity()->currentIndex(), 2);
    EXPECT_EQ(masking->linkage()->alarmOutList()->count(), 2);

    // The linkage of the masking page checks the alarm-out delay.
    const long long before = writes();
    masking->linkage()->alarmOutDelay()->setText("5");
    clearTip();
    container->onApply();
    EXPECT_EQ(tip(), "The alarm output delay must be from 10 to 3000 seconds.");
    masking->linkage()->alarmOutDelay()->setText("3000");

    QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
    container->applyButton()->click();
    ASSERT_TRUE(waitFor([&] { return saved.size() >= 1; }));
    settleConfiguration(box);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.at(0).at(2).toInt(), 44);
    EXPECT_EQ(writes(), before + 1);
    EXPECT_EQ(CBlockView::reader(readBack(box, 44, 0)).i32(28 + CEventLinkageWidget::AlarmOutDelay), 3000);
}

TEST_F(VideoDetectTest, RegionDialogOpensOverTheSnapshot)
{
    click(box, 0);
    auto* container = open<CVideoDetectConfig>(23);
    auto* motion = qobject_cast<CVDMotionDetect*>(container->tabWidget()->currentWidget());
    ASSERT_TRUE(motion);
    ASSERT_TRUE(ready(motion));
    EXPECT_EQ(motion->sensitivity()->currentIndex(), 3);
    EXPECT_TRUE(motion->regionButton()->isEnabled());
    bool picture = false;
    bool cornerCell = false;
    auto shown = whenShown<CAreaSelect>([&](CAreaSelect* dialog) {
        picture = dialog->area()->hasPicture();
        cornerCell = dialog->area()->cell(0, 0) && dialog->area()->rows() == 18;
        dialog->onbtnCancel();
    });
    // A snapshot the region button did not ask for (the overlay page takes
    // one when it shows; it can arrive late) opens nothing.
    emit window->updateCapturePic(QStringLiteral("unasked.jpg"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown->seen) << "the region dialog opened for a picture nobody asked for";
    motion->regionButton()->click();
    ASSERT_TRUE(waitFor([&] { return shown->seen; }, 20000));
    EXPECT_TRUE(picture);
    EXPECT_TRUE(cornerCell);
}

TEST_F(VideoDetectTest, MotionMasksGoBackAsReadWithoutAValidRegion)
{
    click(box, 0);
    auto* container = open<CVideoDetectConfig>(23);
    auto* motion = qobject_cast<CVDMotionDetect*>(container->tabWidget()->currentWidget());
    ASSERT_TRUE(motion);
    ASSERT_TRUE(ready(motion));
    QObject::disconnect(motion, &CConfigPageBase::getConfig, window, nullptr);
    QObject::disconnect(motion, &CConfigPageBase::saveConfig, window, nullptr);
    QSignalSpy sent(motion, &CConfigPageBase::saveConfig);
    auto feedAndSave = [&](const QByteArray& b) {
        motion->requestConfig();
        emit logic->deviceConfigUpdated(box, 0, 43, b, b.size(), 1);
        QCoreApplication::processEvents();
        container->onApply();
        return sent.isEmpty() ? QByteArray() : sent.takeLast().at(1).toByteArray();
    };
    QByteArray b = zeroBlock(2720);
    CBlockView v(&b);
    v.setI32(20, 18);
    v.setI32(24, 22);
    v.setU32(36, 0xF0);
    v.setI32(32, 9); // no such level: kept as read
    // Region not valid: the dialog keeps the earlier region, the masks go as read.
    QByteArray out = feedAndSave(b);
    ASSERT_EQ(out.size(), 2720);
    EXPECT_EQ(CBlockView::reader(out).u32(36), 0xF0u);
    EXPECT_EQ(CBlockView::reader(out).i32(32), 9);
    EXPECT_EQ(motion->areaSelect()->mask(0), 1u);
    // A valid region of 40 x 40 is taken as 32 x 32.
    v.setU8(2716, 1);
    v.setI32(20, 40);
    v.setI32(24, 40);
    out = feedAndSave(b);
    EXPECT_EQ(motion->areaSelect()->rows(), 32);
    EXPECT_EQ(motion->areaSelect()->columns(), 32);
    EXPECT_EQ(CBlockView::reader(out).u32(36), 0xF0u);
    EXPECT_EQ(CBlockView::reader(out).i32(20), 40); // never written
}

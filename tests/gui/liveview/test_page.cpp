// The monitor page against the core and simulated devices (offscreen): the
// opening order of channels, the stream rule, PTZ and cruise commands as the
// device receives them, saved views, the tour button, device commands, talk,
// the record button (without a disk; recording at once, or saying why not),
// the cell menu, zoom and snapshots.

#include "ChooserAnswers.h"
#include "LiveFixture.h"
#include "MediaProbe.h"
#include "ModalAnswer.h"
#include "QueuedSpy.h"
#include "StandsStill.h"

#include "app/CFuncWidgetManager.h"
#include "app/CGlobalData.h"
#include "app/FunctionId.h"
#include "devices/CDeviceTree.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "devices/GroupCommands.h"
#include "liveview/CAddViewProjectDlg.h"
#include "liveview/CCaptureDialog.h"
#include "liveview/CColorControlWidget.h"
#include "liveview/QSubWidget.h"
#include "liveview/CCommandButton.h"
#include "liveview/CPTZButtons.h"
#include "liveview/CPointTourDialog.h"
#include "liveview/CMonitorWidget.h"
#include "liveview/CPtzCtrlPanel.h"
#include "liveview/CVToolBtnPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// Presses a key in the next modal dialog that shows, and records its text.
void answerNextDialog(Qt::Key key, QString* text = nullptr)
{
    QTimer::singleShot(0, [key, text] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            answerNextDialog(key, text);
            return;
        }
        if (text) {
            for (QLabel* l : dialog->findChildren<QLabel*>())
                *text += l->text() + QLatin1Char('\n');
        }
        QTest::keyClick(dialog, key);
    });
}

// Clicks the button with this text in the next modal dialog.
void clickInNextDialog(const QString& buttonText)
{
    QTimer::singleShot(0, [buttonText] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            clickInNextDialog(buttonText);
            return;
        }
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
            if (b->text() == buttonText) {
                b->click();
                return;
            }
        }
    });
}

class PageTest : public LiveTest {
protected:
    void TearDown() override
    {
        delete page;
        page = nullptr;
        LiveTest::TearDown();
    }
    CRealPlayWidget* makePage(int functionId)
    {
        page = static_cast<CRealPlayWidget*>(CRealPlayWidget::create(functionId));
        page->resize(1000, 700);
        page->show();
        return page;
    }
    // The Enable of a live window's record plan (0 without a plan).
    static int recordPlanEnabled(int window)
    {
        RecordPlanInfo plan;
        RecordPlanInfo_SetDefault(&plan);
        plan.Enable = 0;
        Tamber_Client_GetRecordPlan(window, &plan);
        return plan.Enable;
    }
    // The camera of a fresh device playing in window 0 of page one, with a
    // record disk that has room: its cell, the disk in `disk`, the device in
    // `device`.
    CMonitorWidget* playFirstCellWithARecordDisk(QString* disk, long* device = nullptr)
    {
        const long cam = addOnline("Cam", "cam1");
        if (device)
            *device = cam;
        makePage(FuncMonitorPage1);
        emit page->deviceTree()->realPlay(cam, 0, 0, 0);
        if (!waitFor([&] { return channelIn(0) == 0; }, 15000))
            return nullptr;
        CVideoWnd* wnd = page->displayArea()->videoWnd();
        *disk = home.file("disk");
        Tamber_RecordSettings settings;
        settings.LeaveSpace = 0;
        settings.Disks.push_back(disk->toStdString());
        if (!QDir().mkpath(*disk) || logic->setRecordSettings(settings) != 1)
            return nullptr;
        return qobject_cast<CMonitorWidget*>(wnd->cellOfWnd(wnd->getWndHandle(0)));
    }
    QStringList ptzLog(const char* device)
    {
        const std::string stats = sim.command(std::string("stats ") + device);
        const auto start = stats.find("\"ptz\":[");
        QStringList out;
        if (start == std::string::npos)
            return out;
        const auto end = stats.find(']', start);
        const QString list = QString::fromStdString(stats.substr(start + 7, end - start - 7));
        for (QString item : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
            out << item.remove(QLatin1Char('"'));
        return out;
    }

    CRealPlayWidget* page = nullptr;
};

TEST_F(PageTest, DoubleClicksFillTheCellsInTurnOnPageThree)
{
    const long cam = addOnline("Cam", "cam1");
    makePage(FuncMonitorPage3);
    ASSERT_EQ(page->firstWindow(), 128);
    ASSERT_EQ(page->getWindowMode(), 4);
    CDeviceTreeWidget* tree = page->deviceTree();
    const int expected[5] = {128, 129, 130, 131, 128};
    for (int c = 1; c <= 5; ++c) {
        emit tree->realPlay(cam, c, 0, 0);
        const int window = expected[c - 1];
        EXPECT_TRUE(waitFor([&] { return channelIn(window) == c; }, 15000)) << "channel " << c;
        EXPECT_TRUE(waitFor([&] { return page->displayArea()->videoIdOf(window - 128) == int(cam | (c << 24)); }))
            << "cell of window " << window;
    }
    EXPECT_EQ(page->currentWindow(), 129);
    EXPECT_TRUE(waitFor([&] { return sim.stat("Cam", "open_streams") == 4; }, 10000))
        << sim.stat("Cam", "open_streams");
    // The cell of the closed window goes idle.
    logic->stopPreviewByWnd(130);
    EXPECT_TRUE(waitFor([&] { return page->displayArea()->videoIdOf(2) == 0; }));
}

TEST_F(PageTest, AutoStreamChoosesTheStreamBySplit)
{
    const long cam = addOnline("Cam", "cam1");
    setAutoStream(true);
    makePage(FuncMonitorPage1);
    QueuedSpy started(logic, &CGlobalLogic::realPlayStarted);
    auto streamOf = [&](int channel) {
        int stream = -1;
        waitFor([&] {
            for (const auto& a : started)
                if (a.at(1).toInt() == channel)
                    stream = a.at(2).toInt();
            return stream >= 0;
        }, 15000);
        return stream;
    };
    emit page->deviceTree()->realPlay(cam, 0, 0, 0);
    EXPECT_EQ(streamOf(0), 0) << "split 4: main stream";
    emit page->emitChangeWindowMode(16);
    emit page->deviceTree()->realPlay(cam, 1, 0, 0);
    EXPECT_EQ(streamOf(1), 1) << "split 16: sub stream";
    emit page->emitChangeWindowMode(6);
    page->displayArea()->videoWnd()->SetActiveWnd(page->displayArea()->videoWnd()->getWndHandle(0), true);
    emit page->deviceTree()->realPlay(cam, 2, 0, 0);
    EXPECT_EQ(streamOf(2), 0) << "split 6, first window: main";
    emit page->deviceTree()->realPlay(cam, 3, 0, 0);
    EXPECT_EQ(streamOf(3), 1) << "split 6, another window: sub";

    // "Extra Stream" from the tree: that channel's sub stream, in the active
    // window, and the cell does not move. A channel streams once: the window
    // it showed in before is reported empty, never left with its last
    // picture under a live title.
    page->displayArea()->videoWnd()->SetActiveWnd(page->displayArea()->videoWnd()->getWndHandle(4), true);
    started.clear();
    QueuedSpy closed(logic, &CGlobalLogic::closeVideoRsp);
    emit page->deviceTree()->realPlay(cam, 2, 1, 1);
    EXPECT_EQ(streamOf(2), 1);
    EXPECT_TRUE(waitFor([&] { return channelIn(4) == 2; }));
    EXPECT_TRUE(waitFor([&] {
        return channelIn(0) == -1
               && std::any_of(closed.begin(), closed.end(), [](const QList<QVariant>& a) { return a.at(0).toInt() == 0; });
    }, 15000));
    EXPECT_EQ(page->currentWindow(), 4);

    // A double click on an idle cell asks for nothing; on a playing one it
    // switches that cell's stream.
    CVideoWnd* wnd = page->displayArea()->videoWnd();
    QSignalSpy change(page->displayArea(), &CDisplayWidget::changeStream);
    wnd->slot_dbWndClick(wnd->getWndHandle(5));
    EXPECT_EQ(change.size(), 0);
    wnd->slot_dbWndClick(wnd->getWndHandle(5));
    wnd->slot_dbWndClick(wnd->getWndHandle(4));
    ASSERT_EQ(change.size(), 1);
    EXPECT_EQ(change.at(0), (QList<QVariant>{QVariant::fromValue<long>(cam), 2, 0, 1}));
}

TEST_F(PageTest, PtzCommandsReachTheDeviceWithTheRightOnly)
{
    const long cam = addOnline("Cam", "cam1");
    makePage(FuncMonitorPage1);
    emit page->deviceTree()->realPlay(cam, 0, 0, 0);
    ASSERT_TRUE(waitFor([&] { return channelIn(0) == 0; }, 15000));
    page->displayArea()->videoWnd()->SetActiveWnd(page->displayArea()->videoWnd()->getWndHandle(0), true);
    CVideoWnd* wnd = page->displayArea()->videoWnd();
    CPtzCtrlPanel* panel = wnd->ptzPanel();
    QSignalSpy shown(wnd, &CVideoWnd::showPtzWidget);

    // The PTZ button opens the panel (right bit 2).
    auto* cell = qobject_cast<CMonitorWidget*>(wnd->cellOfWnd(wnd->getWndHandle(0)));
    cell->ptzButton()->click();
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(panel->isVisible());

    CCommandButton* up = panel->pad()->buttonAt({46, 10});
    QTest::mousePress(up, Qt::LeftButton, Qt::NoModifier, {46, 10});
    QTest::mouseRelease(up, Qt::LeftButton, Qt::NoModifier, {46, 10});
    panel->speedSlider()->setValue(8);
    QTest::mousePress(panel->lensButton(9), Qt::LeftButton);
    QTest::mouseRelease(panel->lensButton(9), Qt::LeftButton);
    panel->presetCombo()->setCurrentIndex(2);
    panel->gotoButton()->click();
    EXPECT_TRUE(waitFor([&] { return ptzLog("Cam").size() == 5; }, 10000)) << ptzLog("Cam").join(" | ").toStdString();
    const QStringList first = ptzLog("Cam");

    // The cruise editor: stay 5 is sent and confirmed, stays 4 and 100 are
    // refused.
    CPointTourDialog* editor = panel->cruiseEditor();
    editor->m_cmbPreset->setCurrentIndex(2);
    editor->m_leStayTime->setText(QStringLiteral("5"));
    editor->m_btnAdd->click();
    EXPECT_EQ(tip(), QStringLiteral("Preset 3 added to cruise 1."));
    editor->m_leStayTime->setText(QStringLiteral("4"));
    editor->m_btnAdd->click();
    EXPECT_EQ(tip(), QStringLiteral("The stay time must be from 5 to 99 seconds."));
    // 100 typed stays 100 (not 10) and goes nowhere.
    editor->m_leStayTime->clear();
    QTest::keyClicks(editor->m_leStayTime, QStringLiteral("100"));
    FancyMessageBox::instance()->clear();
    editor->m_btnAdd->click();
    EXPECT_EQ(tip(), QStringLiteral("The stay time must be from 5 to 99 seconds."));
    EXPECT_TRUE(waitFor([&] { return ptzLog("Cam").size() == 6; }, 10000));
    settleConfiguration(cam); // PTZ commands go through the configuration worker
    const QStringList all = ptzLog("Cam");
    ASSERT_EQ(all.size(), 6) << all.join(" | ").toStdString();
    // What the device saw (channel, command, three values, stop flag), in
    // order: up start and stop at speed 5, zoom in start and stop, go to
    // preset 3, cruise 1's point preset 3 with 5 seconds.
    EXPECT_EQ(all, (QStringList{QStringLiteral("0 0 5 5 0 0"), QStringLiteral("0 0 5 5 0 1"),
                                QStringLiteral("0 9 0 0 0 0"), QStringLiteral("0 9 0 0 0 1"),
                                QStringLiteral("0 19 3 2 3 0"), QStringLiteral("0 26 1 3 5 0")}));
    EXPECT_EQ(page->ptzSpeed(), 8);
    // Codes that send nothing.
    for (int code : {22, 25, -1, 24})
        page->onPTZControl(code, 3);
    EXPECT_EQ(page->ptzSpeed(), 3);
    settleConfiguration(cam);
    EXPECT_EQ(ptzLog("Cam").size(), 6);

    // Without the right: "Permission denied." and nothing more reaches the device.
    Tamber_UserInfo user;
    std::memset(&user, 0, sizeof user);
    switchUser(QStringLiteral("watcher"), QStringLiteral("w1"), 1 << RightMonitorProj);
    ASSERT_FALSE(logic->getUserPower(RightPTZ) > 0);
    panel->hide();
    shown.clear();
    cell->ptzButton()->click();
    EXPECT_EQ(shown.size(), 0);
    EXPECT_EQ(tip(), QStringLiteral("Permission denied."));
    EXPECT_FALSE(panel->isVisible());
    page->onPTZControl(0, 1);
    EXPECT_EQ(tip(), QStringLiteral("Permission denied."));
    settleConfiguration(cam);
    EXPECT_EQ(ptzLog("Cam").size(), 6);
    EXPECT_EQ(1 | 3 << 8 | 5 << 16, 328449);
}

// A preset added with "+" reaches the device and shows in the panel (marked
// in the list, and a tip over the panel) for the channel it was set on; "-"
// takes it away again.
TEST_F(PageTest, AnAddedPresetShowsInThePanel)
{
    const long cam = addOnline("Cam", "cam1");
    makePage(FuncMonitorPage1);
    CVideoWnd* wnd = page->displayArea()->videoWnd();
    wnd->SetActiveWnd(wnd->getWndHandle(0), true);
    emit page->deviceTree()->realPlay(cam, 0, 0, 0);
    ASSERT_TRUE(waitFor([&] { return channelIn(0) == 0; }, 15000));
    wnd->SetActiveWnd(wnd->getWndHandle(1), true);
    emit page->deviceTree()->realPlay(cam, 1, 0, 0);
    ASSERT_TRUE(waitFor([&] { return channelIn(1) == 1; }, 15000));
    ASSERT_TRUE(waitFor([&] { return page->displayArea()->videoIdOf(1) > 0 && page->displayArea()->videoIdOf(0) > 0; }));
    wnd->SetActiveWnd(wnd->getWndHandle(0), true);
    CPtzCtrlPanel* panel = wnd->ptzPanel();
    qobject_cast<CMonitorWidget*>(wnd->cellOfWnd(wnd->getWndHandle(0)))->ptzButton()->click();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->shownPresets().isEmpty());

    panel->presetCombo()->setCurrentIndex(3);
    panel->addButton()->click();
    EXPECT_TRUE(waitFor([&] { return tip() == QStringLiteral("Preset 4 set"); }, 10000)) << tip().toStdString();
    EXPECT_EQ(panel->shownPresets(), QList<int>({4}));
    EXPECT_FALSE(panel->presetCombo()->itemIcon(3).isNull());
    EXPECT_EQ(panel->presetCombo()->itemText(3), QStringLiteral("4"));
    EXPECT_TRUE(waitFor([&] { return ptzLog("Cam").contains(QStringLiteral("0 17 4 2 3 0")); }, 10000))
        << ptzLog("Cam").join(" | ").toStdString();
    // Another window's channel has its own presets; back on the first, its
    // preset shows again.
    wnd->SetActiveWnd(wnd->getWndHandle(1), true);
    EXPECT_TRUE(panel->shownPresets().isEmpty());
    wnd->SetActiveWnd(wnd->getWndHandle(0), true);
    EXPECT_EQ(panel->shownPresets(), QList<int>({4}));

    panel->deleteButton()->click();
    EXPECT_TRUE(waitFor([&] { return tip() == QStringLiteral("Preset 4 deleted"); }, 10000)) << tip().toStdString();
    EXPECT_TRUE(panel->shownPresets().isEmpty());
    EXPECT_TRUE(waitFor([&] { return ptzLog("Cam").contains(QStringLiteral("0 18 4 2 3 0")); }, 10000))
        << ptzLog("Cam").join(" | ").toStdString();
}

// The other makers' devices: a vendor3 recorder, whose library carries
// presets and the clock setting, and a vendor2 camera, whose library has
// neither a PTZ call nor a clock setting.
class VendorPageTest : public PageTest {
protected:
    std::string ini() const override
    {
        return "[device.Dahua]\nvendor = 3\naddress = 127.0.0.63\npassword = dh1\nanalog = 2\n"
               "[device.Hik]\nvendor = 2\naddress = 127.0.0.64\npassword = hik1\nanalog = 1\n"
               "[device.OnvifCam]\nvendor = 1\naddress = 127.0.0.65\npassword = onv1\nserial = ONV0065\n"
               "analog = 1\n";
    }
    // Plays the device's channel 0 in the first cell, makes it the active
    // one and opens the PTZ panel over it.
    CPtzCtrlPanel* playWithPanel(long device)
    {
        CVideoWnd* wnd = page->displayArea()->videoWnd();
        wnd->SetActiveWnd(wnd->getWndHandle(0), true);
        emit page->deviceTree()->realPlay(device, 0, 0, 0);
        EXPECT_TRUE(waitFor([&] { return channelIn(0) == 0 && page->displayArea()->videoIdOf(0) > 0; }, 15000));
        wnd->SetActiveWnd(wnd->getWndHandle(0), true);
        qobject_cast<CMonitorWidget*>(wnd->cellOfWnd(wnd->getWndHandle(0)))->ptzButton()->click();
        EXPECT_TRUE(wnd->ptzPanel()->isVisible());
        return wnd->ptzPanel();
    }
};

// What the device cannot do is said over the panel, and nothing is marked;
// what it can do reaches it and is marked as for the maker's devices.
TEST_F(VendorPageTest, ThePtzPanelSaysWhatTheDeviceCannotDoAndMarksOnlyWhatItDid)
{
    const long hik = addOnline("Hik", "hik1", 0, 2);
    const long dahua = addOnline("Dahua", "dh1", 0, 3);
    makePage(FuncMonitorPage1);
    const QString unsupported = QStringLiteral("This device does not support it.");

    CPtzCtrlPanel* panel = playWithPanel(hik);
    panel->presetCombo()->setCurrentIndex(0);
    FancyMessageBox::showMessage(QStringLiteral("-"));
    panel->addButton()->click();
    EXPECT_EQ(tip(), unsupported);
    EXPECT_TRUE(panel->shownPresets().isEmpty());
    // Preset 1's item looks as preset 2's, which was never set.
    EXPECT_EQ(panel->presetCombo()->itemIcon(0).cacheKey(), panel->presetCombo()->itemIcon(1).cacheKey());
    // A move: said when pressed.
    CCommandButton* up = panel->pad()->buttonAt({46, 10});
    FancyMessageBox::showMessage(QStringLiteral("-"));
    QTest::mousePress(up, Qt::LeftButton, Qt::NoModifier, {46, 10});
    EXPECT_EQ(tip(), unsupported);
    // The release has nothing new to say.
    FancyMessageBox::showMessage(QStringLiteral("-"));
    QTest::mouseRelease(up, Qt::LeftButton, Qt::NoModifier, {46, 10});
    EXPECT_EQ(tip(), QStringLiteral("-"));
    // The cruise editor's commands are not said to be done.
    CPointTourDialog* editor = panel->cruiseEditor();
    editor->m_leStayTime->setText(QStringLiteral("5"));
    editor->m_btnAdd->click();
    EXPECT_EQ(tip(), unsupported);
    editor->m_btnClear->click();
    EXPECT_EQ(tip(), unsupported);

    panel->hide();
    stopEveryWindow();
    panel = playWithPanel(dahua);
    panel->presetCombo()->setCurrentIndex(3);
    panel->addButton()->click();
    EXPECT_TRUE(waitFor([&] { return tip() == QStringLiteral("Preset 4 set"); }, 10000)) << tip().toStdString();
    EXPECT_EQ(panel->shownPresets(), QList<int>({4}));
    EXPECT_TRUE(waitFor([&] { return ptzLog("Dahua").contains(QStringLiteral("0 17 4 0 0 0")); }, 10000))
        << ptzLog("Dahua").join(" | ").toStdString();
    settleConfiguration(hik);
    EXPECT_TRUE(ptzLog("Hik").isEmpty()) << ptzLog("Hik").join(" | ").toStdString();
}

// The panel tells what the ONVIF camera made of each preset command, and
// the tip and the marks match what the camera holds: set, not there to go
// to, gone to, deleted.
TEST_F(VendorPageTest, ThePresetTipsMatchWhatTheOnvifCameraHolds)
{
    const long cam = addOnline("OnvifCam", "onv1", 0, 1);
    makePage(FuncMonitorPage1);
    CPtzCtrlPanel* panel = playWithPanel(cam);
    struct Step {
        QToolButton* (CPtzCtrlPanel::*button)() const;
        int index; // in the preset list: preset index + 1
        QString said;
        std::vector<int> held; // on the camera afterwards
        QList<int> marked;
    };
    const Step steps[] = {
        {&CPtzCtrlPanel::addButton, 3, QStringLiteral("Preset 4 set"), {4}, {4}},
        {&CPtzCtrlPanel::gotoButton, 1,
         QStringLiteral("Could not go to preset 2: the device does not have it, or did not answer."), {4}, {4}},
        {&CPtzCtrlPanel::addButton, 1, QStringLiteral("Preset 2 set"), {2, 4}, {2, 4}},
        {&CPtzCtrlPanel::deleteButton, 3, QStringLiteral("Preset 4 deleted"), {2}, {2}},
        {&CPtzCtrlPanel::gotoButton, 3,
         QStringLiteral("Could not go to preset 4: the device does not have it, or did not answer."), {2}, {2}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.said.toStdString());
        FancyMessageBox::showMessage(QStringLiteral("-"));
        panel->presetCombo()->setCurrentIndex(s.index);
        (panel->*s.button)()->click();
        EXPECT_TRUE(waitFor([&] { return tip() == s.said; }, 10000)) << tip().toStdString();
        EXPECT_EQ(sim.presets("OnvifCam", 0), s.held);
        EXPECT_EQ(panel->shownPresets(), s.marked);
    }
    // A go-to of a preset the camera holds is done without a word.
    const int before = ptzLog("OnvifCam").size();
    FancyMessageBox::showMessage(QStringLiteral("-"));
    panel->presetCombo()->setCurrentIndex(1);
    panel->gotoButton()->click();
    EXPECT_TRUE(waitFor([&] { return ptzLog("OnvifCam").size() == before + 1; }, 10000));
    EXPECT_EQ(ptzLog("OnvifCam").last(), QStringLiteral("0 19 2 2 0 0"));
    settleConfiguration(cam);
    EXPECT_EQ(tip(), QStringLiteral("-"));
}

// The ONVIF camera's row in the tree offers the restart and the clock
// setting, as its library carries both, and both reach the camera.
TEST_F(VendorPageTest, TheOnvifCameraRowRestartsAndSetsTheClockOfTheCamera)
{
    // The shared models of this test, which see the camera come online.
    CModelManager::destroy();
    CModelManager::instance();
    logic->getLocalDeviceList();
    const long cam = addOnline("OnvifCam", "onv1", 0, 1);
    makePage(FuncMonitorPage1);
    CDeviceTree* tree = page->deviceTree()->tree();
    QStandardItem* row = nullptr;
    ASSERT_TRUE(waitFor([&] {
        row = CModelManager::instance()->findDeviceItem(ModelDeviceTree, int(cam));
        return row && row->data(RoleOnline).toInt() > 0;
    }));
    auto trigger = [&](const QString& text) {
        tree->onLeftClicked(row->index());
        std::unique_ptr<QMenu> menu(tree->buildMenu(row->index()));
        QStringList texts;
        for (QAction* a : menu->actions()) {
            texts << a->text();
            if (a->text() == text) {
                tree->onCommand(a);
                return;
            }
        }
        ADD_FAILURE() << "no " << text.toStdString() << " in " << texts.join(", ").toStdString();
    };
    QueuedSpy said(logic, &CGlobalLogic::tipMessage);
    trigger(QStringLiteral("Sync System Time"));
    EXPECT_TRUE(waitFor([&] { return sim.stat("OnvifCam", "time_sets") == 1; }, 15000));
    EXPECT_TRUE(waitFor([&] { return said.size() == 1; }, 15000));
    EXPECT_EQ(said.value(0).value(0).toString(), QStringLiteral("The clock of OnvifCam was set to this computer's time."));
    clickInNextDialog(QStringLiteral("Yes"));
    trigger(QStringLiteral("Reboot Device"));
    EXPECT_TRUE(waitFor([&] { return sim.stat("OnvifCam", "reboots") == 1; }, 15000));
    delete page;
    page = nullptr;
    CModelManager::destroy();
}

// "Sync The System Time" says how it went: done for the vendor3 recorder,
// not supported by the vendor2 camera.
TEST_F(VendorPageTest, TheClockSettingSaysWhetherItWasDone)
{
    const long hik = addOnline("Hik", "hik1", 0, 2);
    const long dahua = addOnline("Dahua", "dh1", 0, 3);
    makePage(FuncMonitorPage1);
    struct Case {
        long device;
        QString said;
    };
    const Case cases[] = {
        {dahua, QStringLiteral("The clock of Dahua was set to this computer's time.")},
        {hik, QStringLiteral("This device does not support it.")},
    };
    for (const Case& c : cases) {
        QueuedSpy said(logic, &CGlobalLogic::tipMessage);
        emit page->deviceTree()->synDeviceTime(c.device);
        EXPECT_TRUE(waitFor([&] { return said.size() == 1; }, 15000));
        EXPECT_EQ(said.value(0).value(0).toString(), c.said);
    }
    EXPECT_EQ(sim.stat("Hik", "time_sets"), 0);
}

// Without a sound device, switching a window's sound on says why nothing
// is heard; with one, it says nothing.
TEST_F(PageTest, WithoutASoundDeviceTheSpeakerSaysWhy)
{
    const long cam = addOnline("Cam", "cam1");
    makePage(FuncMonitorPage1);
    CVideoWnd* wnd = page->displayArea()->videoWnd();
    wnd->SetActiveWnd(wnd->getWndHandle(0), true);
    emit page->deviceTree()->realPlay(cam, 0, 0, 0);
    ASSERT_TRUE(waitFor([&] { return channelIn(0) == 0; }, 15000));
    auto* cell = qobject_cast<CMonitorWidget*>(wnd->cellOfWnd(wnd->getWndHandle(0)));
    const QByteArray before = qgetenv("OSTREL_AUDIO_OUTPUT");
    for (const char* device : {"null", "no_such_sound_device"}) {
        SCOPED_TRACE(device);
        qputenv("OSTREL_AUDIO_OUTPUT", device);
        FancyMessageBox::instance()->setText(QString());
        cell->audioButton()->click();
        EXPECT_TRUE(logic->isSounding(0));
        EXPECT_EQ(tip(), std::strcmp(device, "null") == 0
                             ? QString()
                             : QStringLiteral("No sound device (no_such_sound_device): the sound of this window "
                                              "cannot be heard"));
        // Switched off again: nothing to say.
        FancyMessageBox::instance()->setText(QString());
        cell->audioButton()->click();
        EXPECT_FALSE(logic->isSounding(0));
        EXPECT_EQ(tip(), QString());
    }
    if (before.isNull())
        qunsetenv("OSTREL_AUDIO_OUTPUT");
    else
        qputenv("OSTREL_AUDIO_OUTPUT", before);
}

TEST_F(PageTest, SavedViewsByName)
{
    const long cam = addOnline("Cam", "cam1");
    makePage(FuncMonitorPage1);
    page->onViewSaved(QStringLiteral("Lobby"));
    EXPECT_EQ(tip(), QStringLiteral("The view was not added: no video is playing"));
    emit page->deviceTree()->realPlay(cam, 0, 0, 0);
    emit page->deviceTree()->realPlay(cam, 1, 0, 0);
    ASSERT_TRUE(waitFor([&] { return channelIn(0) == 0 && channelIn(1) == 1; }, 15000));
    QueuedSpy added(logic, &CGlobalLogic::viewProjectAdded);
    // Through the dialog, as the operator saves.
    {
        CAddViewProjectDlg dialog;
        QObject::connect(&dialog, &CAddViewProjectDlg::viewSaved, page, &CRealPlayWidget::onViewSaved);
        dialog.nameEdit()->setText(QStringLiteral("Lobby"));
        dialog.saveButton()->click();
    }
    EXPECT_EQ(tip(), QStringLiteral("View added"));
    ASSERT_EQ(added.size(), 1);
    const int viewId = added.at(0).at(0).toInt();
    page->onViewSaved(QStringLiteral("Lobby"));
    EXPECT_EQ(tip(), QStringLiteral("The view was not added: a view of that name exists"));

    // Restoring a split-9 view opens each entry in its own cell.
    Tamber_ProjectInfo view;
    std::memset(&view, 0, sizeof view);
    ASSERT_EQ(logic->getViewProject(viewId, &view), 1);
    EXPECT_EQ(view.View.WindowMode, 4);
    logic->stopPreviewByWnd(0);
    logic->stopPreviewByWnd(1);
    emit page->emitChangeWindowMode(9);
    page->displayArea()->videoWnd()->SetActiveWnd(page->displayArea()->videoWnd()->getWndHandle(0), true);
    emit page->deviceTree()->realPlay(cam, 0, 0, 0);
    emit page->deviceTree()->realPlay(cam, 4, 0, 0); // window 1
    page->displayArea()->videoWnd()->SetActiveWnd(page->displayArea()->videoWnd()->getWndHandle(7), true);
    emit page->deviceTree()->realPlay(cam, 5, 0, 0); // window 7
    ASSERT_TRUE(waitFor([&] { return channelIn(7) == 5 && channelIn(1) == 4; }, 15000));
    page->onViewSaved(QStringLiteral("Nine"));
    ASSERT_EQ(added.size(), 2);
    const int nine = added.at(1).at(0).toInt();
    emit page->emitChangeWindowMode(4);
    logic->stopPreviewByWnd(7);
    page->onPlayView(nine);
    EXPECT_EQ(page->getWindowMode(), 9);
    EXPECT_TRUE(waitFor([&] { return channelIn(0) == 0 && channelIn(1) == 4 && channelIn(7) == 5; }, 15000));
    for (int w : {2, 3, 4, 5, 6, 8})
        EXPECT_EQ(channelIn(w), -1) << w;
    // Restored again, the view leaves its windows as they are: the device
    // is asked for no stream anew (the stop of window 7 after it is handled
    // after whatever the restore asked for). The device has then started six
    // streams: two for "Lobby", three for the nine windows, and the one the
    // first restore asked for window 7 (windows 0 and 1 were kept).
    const long long started = 6;
    ASSERT_TRUE(waitFor([&] { return sim.stat("Cam", "open_streams") == 3 && sim.stat("Cam", "streams_started") == started; },
                        15000))
        << sim.stat("Cam", "open_streams") << " open, " << sim.stat("Cam", "streams_started") << " started";
    page->onPlayView(nine);
    logic->stopPreviewByWnd(7);
    ASSERT_TRUE(waitFor([&] { return sim.stat("Cam", "open_streams") == 2; }, 15000));
    EXPECT_EQ(sim.stat("Cam", "streams_started"), started);
    EXPECT_TRUE(channelIn(0) == 0 && channelIn(1) == 4 && channelIn(7) == -1);
    page->onPlayView(4242);
    EXPECT_EQ(tip(), QStringLiteral("Could not read the view."));
}

// "Remove" on a saved view asks first, naming the view: "No" and Escape
// keep it in the list and in the store, "Yes" removes it from both.
TEST_F(PageTest, ASavedViewIsRemovedOnlyAfterAYes)
{
    // The shared models follow the bridge that was there when they were
    // made (an earlier test's): made again for this test's bridge, so that
    // the view saved here reaches the tree's list.
    CModelManager::destroy();
    const long cam = addOnline("Cam", "cam1");
    makePage(FuncMonitorPage1);
    emit page->deviceTree()->realPlay(cam, 0, 0, 0);
    ASSERT_TRUE(waitFor([&] { return channelIn(0) == 0; }, 15000));
    QueuedSpy added(logic, &CGlobalLogic::viewProjectAdded);
    page->onViewSaved(QStringLiteral("Lobby"));
    ASSERT_EQ(added.size(), 1);
    const int viewId = added.at(0).at(0).toInt();
    QStandardItemModel* views = CModelManager::instance()->getModel(ModelViewProjects);
    const auto rowOf = [&] {
        for (int r = 0; r < views->rowCount(); ++r) {
            if (views->item(r)->data(RoleViewProjectId).toInt() == viewId)
                return views->index(r, 0);
        }
        return QModelIndex();
    };
    ASSERT_TRUE(waitFor([&] { return rowOf().isValid(); }));

    CDeviceTreeWidget* tree = page->deviceTree();
    const struct {
        const char* answer;
        int button;
        bool removed;
    } answers[] = {{"No", 1, false}, {"Escape", -1, false}, {"Yes", 0, true}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        tree->onViewRowClicked(rowOf());
        QString question;
        answerNextModal(tree, a.button, &question);
        tree->removeViewAction()->trigger();
        EXPECT_EQ(question, QStringLiteral("Confirm|Remove the view \"Lobby\"?"));
        EXPECT_EQ(rowOf().isValid(), !a.removed);
        Tamber_ProjectInfo view;
        std::memset(&view, 0, sizeof view);
        EXPECT_EQ(logic->getViewProject(viewId, &view) == 1, !a.removed);
    }
}

TEST_F(PageTest, WindowNumbersBecomeCellsOfThisPageOnly)
{
    makePage(FuncMonitorPage2);
    CDisplayWidget* area = page->displayArea();
    CVideoWnd* wnd = area->videoWnd();
    auto* cell3 = qobject_cast<CMonitorWidget*>(wnd->cellOfWnd(wnd->getWndHandle(3)));
    // A record event sets the cell's button from what the core records (here
    // nothing); events of other pages' windows leave it alone.
    area->setRecordCheck(3, true);
    page->onUpdateRecordStatus(1, 0, 3, false);
    page->onUpdateRecordStatus(1, 0, 64 + 64 + 3, false);
    EXPECT_TRUE(cell3->recordButton()->isChecked()) << "windows of other pages are not ignored";
    page->onUpdateRecordStatus(1, 0, 64 + 3, true);
    EXPECT_FALSE(cell3->recordButton()->isChecked()) << "the event of window 67 does not reach cell 3";
    // Window -1 speaks of every window (the record disks ran out of room).
    area->setRecordCheck(3, true);
    page->onUpdateRecordStatus(-1, -1, -1, false);
    EXPECT_FALSE(cell3->recordButton()->isChecked()) << "the event for every window does not reach the cells";
    // Resolution of window 67 reaches cell 3; 131 reaches nothing.
    wnd->cellOfWnd(wnd->getWndHandle(3))->setRealRatioMode(true);
    emit logic->resolutionChanged(67, 1600, 900);
    emit logic->resolutionChanged(131, 100, 100);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(wnd->cellOfWnd(wnd->getWndHandle(3))->surface()->ratio(), 16.0 / 9.0);
    // Answers for windows outside the page leave its cells alone.
    area->onOpenVideo(3, 5);
    area->onOpenVideo(64 + 64, 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(area->videoIdOf(i), 0);
    area->onOpenVideo(65, 5);
    EXPECT_EQ(area->videoIdOf(1), 5);

    // A closed window resets the colour panel only when it is the active one.
    wnd->SetActiveWnd(wnd->getWndHandle(0), true);
    wnd->setColorValue(10, 20, 30, 40);
    area->onCloseVideo(65);
    // The close takes effect a moment later (a short timer).
    EXPECT_TRUE(waitFor([&] { return area->videoIdOf(1) == 0; }));
    EXPECT_EQ(wnd->colorPanel()->m_chromaSlider->value(), 10);
    area->onOpenVideo(64, 7);
    area->onCloseVideo(64);
    EXPECT_TRUE(waitFor([&] { return wnd->colorPanel()->m_chromaSlider->value() == 64; }))
        << wnd->colorPanel()->m_chromaSlider->value();
}

// A window whose recording ended (or could not start) for want of a record
// disk with room keeps the reason: its title bar says it in a few words, its
// Record button's tip in full with the time, until the window records again. Windows of other
// pages, and the event for every window, leave the cells alone.
TEST_F(PageTest, AWindowThatStopsRecordingForWantOfRoomSaysSoUntilItRecordsAgain)
{
    makePage(FuncMonitorPage2);
    CDisplayWidget* area = page->displayArea();
    CVideoWnd* wnd = area->videoWnd();
    auto* cell3 = qobject_cast<CMonitorWidget*>(wnd->cellOfWnd(wnd->getWndHandle(3)));
    ASSERT_NE(cell3, nullptr);
    const intptr_t user = reinterpret_cast<intptr_t>(logic);
    auto stopped = [&](int window, int reason) {
        CGlobalLogic::clientEventCallback(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STOPPED, 1, 0, window, 1, reason, 0,
                                          user);
    };
    stopped(3, TAMBER_RECORD_NO_ROOM);
    stopped(-1, TAMBER_RECORD_NO_ROOM);
    stopped(67, TAMBER_RECORD_ASKED);
    QCoreApplication::processEvents();
    EXPECT_TRUE(cell3->titleNote().isEmpty());
    EXPECT_EQ(cell3->recordButton()->toolTip(), QStringLiteral("Record"));

    stopped(67, TAMBER_RECORD_NO_ROOM);
    ASSERT_TRUE(waitFor([&] { return !cell3->titleNote().isEmpty(); }));
    EXPECT_EQ(cell3->titleNote(), QStringLiteral("Not recording: disk full"));
    EXPECT_TRUE(cell3->recordButton()->toolTip().startsWith(QStringLiteral("Record\nNot recording since ")));
    EXPECT_TRUE(cell3->recordButton()->toolTip().endsWith(
        QStringLiteral(": The record disks have no free space beyond the reserve: nothing is recorded.")))
        << cell3->recordButton()->toolTip().toStdString();
    EXPECT_EQ(area->recordNote(67), cell3->recordButton()->toolTip().mid(7));

    stopped(67, TAMBER_RECORD_NO_DISK);
    ASSERT_TRUE(waitFor([&] { return cell3->titleNote() == QStringLiteral("Not recording: no record disk"); }));
    EXPECT_TRUE(cell3->recordButton()->toolTip().contains(QStringLiteral("No record disk")));
    // A new start: nothing more to say.
    emit logic->updateRecordStatus(1, 0, 67, true);
    EXPECT_TRUE(cell3->titleNote().isEmpty());
    EXPECT_EQ(cell3->recordButton()->toolTip(), QStringLiteral("Record"));
    EXPECT_TRUE(area->recordNote(67).isEmpty());
}

TEST_F(PageTest, DeviceCommandsNeedTheirRights)
{
    const long cam = addOnline("Cam", "cam1");
    makePage(FuncMonitorPage1);
    ASSERT_GT(logic->addGroup(QStringLiteral("West")), 0);
    switchUser(QStringLiteral("guard"), QStringLiteral("g1"), 1 << RightMonitorProj);
    const long long sets = sim.stat("Cam", "time_sets");
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"reboot", [&] { page->onRebootDevice(cam); }},
        {"time", [&] { page->onSynDeviceTime(cam); }},
        {"group time", [&] { page->onSyncDeviceTimeByGroup(0); }},
        {"group removal", [&] { page->onRemoveGroup(1); }},
        {"record", [&] { page->onStartRecord(0); }},
    };
    QueuedSpy groups(logic, &CGlobalLogic::groupRemoved);
    for (const Case& c : cases) {
        FancyMessageBox::instance()->setText(QString());
        c.run();
        EXPECT_EQ(tip(), QStringLiteral("Permission denied.")) << c.name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.name;
    }
    settleDeviceControl(); // a reboot or clock sent has reached the device by now
    EXPECT_EQ(sim.stat("Cam", "reboots"), 0);
    EXPECT_EQ(sim.stat("Cam", "time_sets"), sets);
    EXPECT_EQ(groups.size(), 0);
    EXPECT_FALSE(logic->isRecording(0));
}

// "OpenAll" opens a device's channels into the shown windows from the
// active one on; the operator is told when channels found no window.
TEST_F(PageTest, OpenAllSaysWhenChannelsFoundNoWindow)
{
    const long cam = addOnline("Cam", "cam1");   // 6 channels
    const long cam2 = addOnline("Cam2", "cam2"); // 2 channels
    makePage(FuncMonitorPage1);
    const QString left = QStringLiteral(
        "%1 of the %2 channels opened: the view shows no more windows. Choose more windows to open them all.");
    const struct {
        long device;
        int split;
        int active;
        int opened;
        QString tip;
    } cases[] = {
        {cam, 4, 0, 4, left.arg(4).arg(6)},
        {cam, 4, 2, 2, left.arg(2).arg(6)},
        {cam, 9, 0, 6, QString()},
        {cam2, 4, 0, 2, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("split %1 from window %2").arg(c.split).arg(c.active).toStdString());
        ASSERT_NO_FATAL_FAILURE(stopEveryWindow());
        page->setWindowMode(c.split);
        page->setCurrentWindow(c.active);
        FancyMessageBox::instance()->setText(QString());
        page->onPlayDevice(c.device, 1);
        EXPECT_EQ(tip(), c.tip);
        EXPECT_TRUE(waitFor([&] {
            for (int i = 0; i < c.opened; ++i)
                if (channelIn(c.active + i) != i)
                    return false;
            return true;
        }, 20000)) << "the channels do not play from the active window on";
        for (int w = 0; w < 64; ++w) {
            if (w < c.active || w >= c.active + c.opened) {
                EXPECT_EQ(channelIn(w), -1) << "window " << w;
            }
        }
    }
}

TEST(ViewDialogTest, NamesAreCheckedBeforeTheyAreHandedOn)
{
    TempHome home;
    CAddViewProjectDlg dialog;
    QSignalSpy saved(&dialog, &CAddViewProjectDlg::viewSaved);
    struct Case {
        QString name;
        bool accepted;
        QString tip;
    };
    const QString twoByte = QString(QChar(0x00E9));
    const Case cases[] = {
        {QString(), false, QStringLiteral("Enter a view name.")},
        {QStringLiteral("it's"), false, QStringLiteral("A view name cannot contain single quotes (').")},
        {twoByte.repeated(32), false, QStringLiteral("A view name can have at most 64 characters.")},
        {twoByte.repeated(31), true, QString()},
        {QStringLiteral("say \"hi\""), true, QString()},
        {QStringLiteral("   "), true, QString()},
    };
    for (const Case& c : cases) {
        saved.clear();
        dialog.nameEdit()->setText(c.name);
        dialog.onSave();
        EXPECT_EQ(saved.size(), c.accepted ? 1 : 0) << c.name.toStdString();
        if (!c.accepted)
            EXPECT_EQ(FancyMessageBox::instance()->text(), c.tip);
        else
            EXPECT_EQ(saved.at(0).at(0).toString(), c.name);
    }
    EXPECT_EQ(dialog.nameEdit()->maxLength(), 32);
}

// The split bar shows the split in use however it came: a button, a split
// asked by the page (a restored view), and after full screen and Escape the
// split from before, not the full-screen button.
TEST_F(PageTest, TheSplitBarShowsTheSplitInUse)
{
    makePage(FuncMonitorPage1);
    CVToolBtnPanel* bar = page->toolBar();
    EXPECT_EQ(bar->splitGroup()->checkedId(), page->getWindowMode());
    bar->splitGroup()->button(9)->click();
    EXPECT_EQ(page->getWindowMode(), 9);
    EXPECT_EQ(bar->splitGroup()->checkedId(), 9);
    emit page->emitChangeWindowMode(16);
    EXPECT_EQ(bar->splitGroup()->checkedId(), 16);
    bar->splitGroup()->button(4)->click();
    EXPECT_EQ(bar->splitGroup()->checkedId(), 4);

    QAbstractButton* fullScreen = bar->toolGroup()->button(0);
    ASSERT_NE(fullScreen, nullptr);
    fullScreen->click();
    CVideoWnd* wnd = page->displayArea()->videoWnd();
    ASSERT_TRUE(wnd->isWindow());
    QTest::keyClick(wnd, Qt::Key_Escape);
    EXPECT_FALSE(wnd->isWindow());
    EXPECT_EQ(page->getWindowMode(), 4);
    EXPECT_EQ(bar->splitGroup()->checkedId(), 4);
    EXPECT_FALSE(fullScreen->isChecked());
}

TEST_F(PageTest, TourButtonStartsAndStopsForEveryPage)
{
    makePage(FuncMonitorPage2);
    CVToolBtnPanel* bar = page->toolBar();
    QAbstractButton* tour = bar->toolGroup()->button(2);
    ASSERT_NE(tour, nullptr);
    tour->click();
    EXPECT_EQ(tip(), QStringLiteral("No tour projects"));
    EXPECT_TRUE(bar->tourIconFile().endsWith(QStringLiteral("/buttons/StartTour.png")));

    const long cam = addOnline("Cam", "cam1");
    Tamber_ProjectInfo project;
    std::memset(&project, 0, sizeof project);
    std::strcpy(project.Tour.Name, "T1");
    project.Tour.StayTime = 30;
    project.Tour.WindowMode = 9;
    project.Tour.Windows[0].isValid = 1;
    project.Tour.Windows[0].DeviceID = int(cam);
    project.Tour.Windows[0].Channel = 0;
    ASSERT_GT(logic->appendTourProject(&project), 0);

    auto* other = static_cast<CRealPlayWidget*>(CRealPlayWidget::create(FuncMonitorPage3));
    tour->click();
    EXPECT_EQ(logic->isTouring(), 1);
    EXPECT_TRUE(bar->tourIconFile().endsWith(QStringLiteral("/buttons/StopTour.png")));
    EXPECT_EQ(logic->tourOwner(), page);
    // The tour's split requests reach the touring page only.
    EXPECT_TRUE(waitFor([&] { return page->getWindowMode() == 9; }, 15000));
    EXPECT_EQ(other->getWindowMode(), 4);
    EXPECT_TRUE(waitFor([&] { return channelIn(64) == 0; }, 15000)) << "the tour plays from window 64";

    // Stopping from another page stops it and resets every tour icon; the
    // cells go idle.
    other->toolBar()->toolGroup()->button(2)->click();
    EXPECT_EQ(logic->isTouring(), 0);
    EXPECT_TRUE(bar->tourIconFile().endsWith(QStringLiteral("/buttons/StartTour.png")));
    EXPECT_EQ(logic->tourOwner(), nullptr);
    EXPECT_TRUE(waitFor([&] { return page->displayArea()->videoIdOf(0) == 0; }, 10000));
    delete other;
}

TEST_F(PageTest, DeviceCommandsAskAndRespectTheRights)
{
    const long cam = addOnline("Cam", "cam1");
    makePage(FuncMonitorPage1);
    // Reboot: "No" and Escape send nothing.
    QString question;
    answerNextDialog(Qt::Key_Escape, &question);
    page->onRebootDevice(cam);
    EXPECT_TRUE(question.contains(QStringLiteral("Restart the device Cam?"))) << question.toStdString();
    clickInNextDialog(QStringLiteral("No"));
    page->onRebootDevice(cam);
    settleDeviceControl();
    EXPECT_EQ(sim.stat("Cam", "reboots"), 0);

    // Group time sync reaches only the group's devices.
    ASSERT_GT(logic->addGroup(QStringLiteral("East")), 0);
    Tamber_DeviceGroupInfo groups[16];
    int count = 16;
    logic->getGroupList(groups, &count);
    int east = -1;
    for (int i = 0; i < count; ++i)
        if (QString::fromUtf8(groups[i].Name) == QStringLiteral("East"))
            east = groups[i].ID;
    ASSERT_GT(east, 0);
    addOnline("Cam2", "cam2", east);
    const long long camSets = sim.stat("Cam", "time_sets");
    page->onSyncDeviceTimeByGroup(east);
    EXPECT_TRUE(waitFor([&] { return sim.stat("Cam2", "time_sets") >= 1; }, 10000));
    settleDeviceControl();
    EXPECT_EQ(sim.stat("Cam", "time_sets"), camSets);
}

// "Remove" on a group of the tree asks first, naming the devices that go
// with it: "No" and Escape keep the group and its devices, "Yes" removes
// them.
TEST_F(PageTest, GroupRemovalAsksNamingTheDevices)
{
    const int east = logic->addGroup(QStringLiteral("East"));
    ASSERT_GT(east, 0);
    const long cam = addOnline("Cam", "cam1", east);
    const long cam2 = addOnline("Cam2", "cam2", east);
    makePage(FuncMonitorPage1);
    QueuedSpy removed(logic, &CGlobalLogic::groupRemoved);
    const QString asked = QStringLiteral("Remove Group|Remove the group \"East\" and the devices in it: Cam, Cam2?");
    Tamber_DeviceGroupInfo group;
    Tamber_DeviceInfo device;
    for (int answer : {-1, 1}) {
        SCOPED_TRACE(answer);
        QString question;
        answerNextModal(page, answer, &question);
        emit page->deviceTree()->removeGroup(east);
        EXPECT_EQ(question, asked);
        EXPECT_EQ(removed.size(), 0);
        EXPECT_EQ(logic->getGroupInfo(east, &group), 1);
        for (long id : {cam, cam2})
            EXPECT_EQ(logic->getDeviceInfo(id, &device), 1) << id;
    }
    QString question;
    answerNextModal(page, 0, &question);
    emit page->deviceTree()->removeGroup(east);
    EXPECT_EQ(question, asked);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(logic->getGroupInfo(east, &group), 0);
    for (long id : {cam, cam2})
        EXPECT_LT(logic->getDeviceInfo(id, &device), 1) << id;
}

// The question names a group's devices, at most twenty of them.
TEST_F(PageTest, GroupRemovalQuestionNamesAtMostTwentyDevices)
{
    const struct {
        int devices;
        QString question;
    } cases[] = {
        {0, QStringLiteral("Remove the group \"G0\"? It holds no devices.")},
        {1, QStringLiteral("Remove the group \"G1\" and the devices in it: D1?")},
        {20, QStringLiteral("Remove the group \"G20\" and the devices in it: D1, D2, D3, D4, D5, D6, D7, D8, D9, "
                            "D10, D11, D12, D13, D14, D15, D16, D17, D18, D19, D20?")},
        {22, QStringLiteral("Remove the group \"G22\" and the devices in it: D1, D2, D3, D4, D5, D6, D7, D8, D9, "
                            "D10, D11, D12, D13, D14, D15, D16, D17, D18, D19, D20 and 2 more?")},
    };
    for (const auto& c : cases) {
        const int group = logic->addGroup(QStringLiteral("G%1").arg(c.devices));
        ASSERT_GT(group, 0);
        // Stopped devices: a closed port on loopback.
        for (int i = 1; i <= c.devices; ++i)
            ASSERT_GT(logic->addDevice(group, 0, QStringLiteral("127.0.0.%1").arg(150 + c.devices + i), 9, QString(),
                                       QStringLiteral("admin"), QString(), QStringLiteral("D%1").arg(i), 0),
                      0);
        EXPECT_EQ(GroupCommands::removalQuestion(group), c.question);
        ASSERT_GT(logic->removeGroup(group), 0);
    }
}

TEST_F(PageTest, TalkMovesFromDeviceToDevice)
{
    const long a = addOnline("Cam", "cam1");
    const long b = addOnline("Cam2", "cam2");
    CGlobalData* data = CGlobalData::instance();
    data->setDeviceState(DeviceStateInfo{0, int(a), false});
    data->setDeviceState(DeviceStateInfo{0, int(b), false});
    makePage(FuncMonitorPage1);
    page->onTalk(a);
    EXPECT_EQ(data->talkingDevice(), a);
    EXPECT_TRUE(waitFor([&] { return sim.stat("Cam", "talk_in") > 0; }, 15000));
    page->onTalk(b);
    EXPECT_EQ(data->talkingDevice(), b);
    EXPECT_FALSE(data->deviceState(a)->Talking);
    EXPECT_TRUE(data->deviceState(b)->Talking);
    EXPECT_TRUE(waitFor([&] { return sim.stat("Cam2", "talk_in") > 0; }, 15000));
    // A's frames stand still while B's go on (counted in B's frames).
    EXPECT_TRUE(standsStill([&] { return sim.stat("Cam", "talk_in"); }, [&] { return sim.stat("Cam2", "talk_in"); }, 5))
        << "A stopped, B talks";
    page->onTalk(b);
    EXPECT_EQ(data->talkingDevice(), -1);
    EXPECT_FALSE(data->deviceState(b)->Talking);

    // Talk moved to a device without a state record leaves none talking.
    page->onTalk(a);
    page->onTalk(777);
    EXPECT_EQ(data->talkingDevice(), -1);
    EXPECT_FALSE(data->deviceState(a)->Talking);
    // A failed start clears the flag.
    page->onTalk(b);
    emit logic->talkStartFailed(b, -3);
    EXPECT_EQ(data->talkingDevice(), -1);
    EXPECT_FALSE(data->deviceState(b)->Talking);
}

TEST_F(PageTest, RecordButtonWithoutDiskOnlyAsks)
{
    const long cam = addOnline("Cam", "cam1");
    makePage(FuncMonitorPage1);
    emit page->deviceTree()->realPlay(cam, 0, 0, 0);
    ASSERT_TRUE(waitFor([&] { return channelIn(0) == 0; }, 15000));
    CVideoWnd* wnd = page->displayArea()->videoWnd();
    auto* cell = qobject_cast<CMonitorWidget*>(wnd->cellOfWnd(wnd->getWndHandle(0)));
    QSignalSpy go(page, &CRealPlayWidget::emitGotoFunctionWidget);
    QString question;
    answerNextDialog(Qt::Key_Escape, &question);
    cell->recordButton()->click();
    EXPECT_TRUE(question.contains(QStringLiteral("No disk has been set up yet. Set one up now?")));
    EXPECT_EQ(go.size(), 0) << "Escape is No";
    EXPECT_FALSE(cell->recordButton()->isChecked());
    clickInNextDialog(QStringLiteral("Yes"));
    cell->recordButton()->click();
    ASSERT_EQ(go.size(), 1);
    EXPECT_EQ(go.at(0).at(0).toInt(), int(FuncRecordSettings));
    // Nothing records: the window's record plan, which the core's plan check
    // starts recordings by, is still off.
    EXPECT_FALSE(logic->isRecording(0)) << "nothing records";
    EXPECT_EQ(recordPlanEnabled(0), 0);

    // Without right bit 9: "Permission denied." and no question.
    switchUser(QStringLiteral("viewer"), QStringLiteral("v1"), 1 << RightMonitorProj);
    cell->recordButton()->click();
    EXPECT_EQ(tip(), QStringLiteral("Permission denied."));
    EXPECT_EQ(go.size(), 1);
}

TEST_F(PageTest, RecordButtonRecordsAtOnceAndSaysWhenNoDiskHasRoom)
{
    // A record disk with room; the window has no plan (a fresh setup).
    QString disk;
    CMonitorWidget* cell = playFirstCellWithARecordDisk(&disk);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(recordPlanEnabled(0), 0);

    // The press records at once: a file grows on the disk, the button shows it.
    cell->recordButton()->click();
    const QDir folder(disk + "/Records/1");
    auto newest = [&] {
        const QStringList f = folder.entryList({"*.avi"}, QDir::Files, QDir::Name);
        return f.isEmpty() ? QString() : folder.filePath(f.last());
    };
    ASSERT_TRUE(waitFor([&] { return QFileInfo(newest()).size() > 20000; }, 30000)) << "nothing is written";
    EXPECT_TRUE(logic->isRecording(0));
    EXPECT_TRUE(waitFor([&] { return cell->recordButton()->isChecked(); }));
    EXPECT_EQ(recordPlanEnabled(0), 0) << "the weekly plan stays as it was";

    // The next press stops it; the file is whole and indexed.
    const QString file = newest();
    cell->recordButton()->click();
    EXPECT_TRUE(waitFor([&] { return !logic->isRecording(0); }));
    EXPECT_FALSE(cell->recordButton()->isChecked());
    const QString index = DataRoot::currentUserFile(QStringLiteral("storage.db"), true);
    EXPECT_TRUE(waitFor([&] { return sqliteAnswer(index, QStringLiteral("SELECT FilePath FROM ManualRecord")) == file; },
                        15000))
        << "the file is not indexed";
    EXPECT_TRUE(isWholeAviRecording(file));

    // A disk without room beyond its reserve: the person is told, and the
    // button shows that nothing records.
    Tamber_RecordSettings full;
    full.LeaveSpace = 2000000000;
    full.Disks.push_back(disk.toStdString());
    ASSERT_EQ(logic->setRecordSettings(full), 1);
    QueuedSpy tips(logic, &CGlobalLogic::tipMessage);
    cell->recordButton()->click();
    EXPECT_TRUE(waitFor([&] {
        for (const auto& t : tips)
            if (t.at(0).toString() == CGlobalLogic::recordingPreventedText(TAMBER_RECORD_NO_ROOM))
                return true;
        return false;
    }, 15000));
    EXPECT_FALSE(cell->recordButton()->isChecked());
    EXPECT_FALSE(logic->isRecording(0));
    EXPECT_EQ(folder.entryList({"*.avi"}, QDir::Files).size(), 1);
}

// A window that records by its weekly plan: the record button asks first,
// naming the window as Record Settings numbers it, its channel and where the
// plan is switched on again. "No" and Escape leave the recording and the
// plan as they are; "Yes" ends the recording with the plan switched off.
TEST_F(PageTest, RecordButtonAsksBeforeItSwitchesTheWindowsPlanOff)
{
    QString disk;
    long cam = 0;
    CMonitorWidget* cell = playFirstCellWithARecordDisk(&disk, &cam);
    ASSERT_NE(cell, nullptr);
    // Every day, all day.
    RecordPlanInfo plan;
    RecordPlanInfo_SetDefault(&plan);
    plan.Wnd = 0;
    plan.Enable = 1;
    plan.bDaysWeek = 1;
    ASSERT_EQ(Tamber_Client_SetRecordPlan(&plan), 1);
    // The button shows the recording the plan starts, also when the window's
    // state was asked in the meantime (as the page does when a cell becomes
    // the active one).
    ASSERT_TRUE(waitFor([&] { return logic->recordingKinds(0) == CGlobalLogic::kRecordingByPlan; }, 30000))
        << "the plan starts no recording";
    EXPECT_TRUE(waitFor([&] { return cell->recordButton()->isChecked(); }));

    const QString title = CModelManager::instance()->channelTitle(cam, 0);
    ASSERT_TRUE(title.startsWith(QStringLiteral("Cam - "))) << title.toStdString();
    const QString asked =
        QStringLiteral("Stop Recording|Window 1 (%1) records by its record plan.\nStopping the recording switches the "
                       "plan of window 1 off: it records by plan again only when \"Enable Record\" is ticked for "
                       "window 1 in Record Settings.\nStop the recording?")
            .arg(title);
    for (int answer : {-1, 1}) {
        SCOPED_TRACE(answer);
        QString question;
        answerNextModal(page, answer, &question);
        cell->recordButton()->click();
        EXPECT_EQ(question, asked);
        EXPECT_EQ(logic->recordingKinds(0), CGlobalLogic::kRecordingByPlan);
        EXPECT_EQ(recordPlanEnabled(0), 1);
        EXPECT_TRUE(cell->recordButton()->isChecked());
    }
    QString question;
    answerNextModal(page, 0, &question);
    cell->recordButton()->click();
    EXPECT_EQ(question, asked);
    EXPECT_EQ(recordPlanEnabled(0), 0) << "the plan stays on";
    EXPECT_TRUE(waitFor([&] { return !cell->recordButton()->isChecked(); }, 15000));
    EXPECT_FALSE(logic->isRecording(0));
}

TEST_F(PageTest, CellMenuAndZoomRegion)
{
    const long cam = addOnline("Cam", "cam1");
    makePage(FuncMonitorPage1);
    CDisplayWidget* area = page->displayArea();
    CVideoWnd* wnd = area->videoWnd();
    QMenu* menu = area->buildContextMenu(wnd->getWndHandle(1));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Close All Video"));
    delete menu;

    emit page->deviceTree()->realPlay(cam, 0, 0, 0);
    ASSERT_TRUE(waitFor([&] { return channelIn(0) == 0 && area->videoIdOf(0) != 0; }, 15000));
    QueuedSpy size(logic, &CGlobalLogic::resolutionChanged);
    int w = 0, h = 0;
    ASSERT_TRUE(waitFor([&] { return logic->getVideoSize(0, &w, &h) == 1 && w > 0; }, 15000));
    EXPECT_EQ(w, 352);
    EXPECT_EQ(h, 288);
    wnd->SetActiveWnd(wnd->getWndHandle(0), true);
    menu = area->buildContextMenu(wnd->getWndHandle(0));
    ASSERT_EQ(menu->actions().size(), 2);
    QAction* zoom = menu->actions().at(1);
    EXPECT_EQ(zoom->text(), QStringLiteral("Digital Zoom"));
    zoom->setChecked(true);
    area->onMenuTriggered(zoom);
    CVideoWidget* cell = wnd->cellOfWnd(wnd->getWndHandle(0));
    EXPECT_TRUE(cell->isRegionMode());
    cell->resize(400, 320);
    area->slot_SelectRegion(cell->wndHandle(), {100, 95}, {300, 245}, 398, 318);
    EXPECT_EQ(cell->surfaceRegion(), QRect(QPoint(2048, 2048), QPoint(6144, 6144)));
    zoom->setChecked(false);
    area->onMenuTriggered(zoom);
    EXPECT_FALSE(cell->isRegionMode());
    EXPECT_TRUE(cell->surfaceRegion().isEmpty());
    delete menu;

    // "Close All Video" stops every window of the page.
    menu = area->buildContextMenu(wnd->getWndHandle(0));
    area->onMenuTriggered(menu->actions().at(0));
    EXPECT_TRUE(waitFor([&] { return channelIn(0) == -1 && area->videoIdOf(0) == 0; }, 10000));
    delete menu;
}

TEST(ZoomRegionTest, DragsBecomeRegionsOnThe8192Scale)
{
    struct Case {
        QRect cell;
        QPoint start, end;
        QRect kept;
        QRect region;
    };
    // A 400 x 320 live cell (300 high below its title), drags already moved
    // up by the title.
    const QRect live(QPoint(0, 20), QSize(400, 300));
    const Case cases[] = {
        {live, {100, 75}, {300, 225}, QRect(), QRect(QPoint(2048, 2048), QPoint(6144, 6144))},
        {live, {300, 225}, {100, 75}, QRect(), QRect(QPoint(2048, 2048), QPoint(6144, 6144))},
        {live, {100, 75}, {100, 75}, QRect(), QRect(QPoint(0, 0), QPoint(8192, 8192))},
        {live, {0, 0}, {200, 150}, QRect(QPoint(2048, 2048), QPoint(6144, 6144)),
         QRect(QPoint(2048, 2048), QPoint(4106, 4110))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDisplayWidget::zoomRegion(c.cell, c.start, c.end, c.kept), c.region)
            << c.start.x() << "," << c.start.y();
    // The bridge turns the region into pixels of a 352 x 288 picture.
    struct Px {
        int v, size, px;
    };
    for (const Px& p : {Px{2048, 352, 88}, Px{2048, 288, 72}, Px{6144, 352, 264}, Px{6144, 288, 216}})
        EXPECT_EQ(int(qint64(p.v) * p.size / 8192), p.px);
}

TEST_F(PageTest, SnapshotDialogShowsTheFileAndKeepsItOnlyWhenSaved)
{
    const long cam = addOnline("Cam", "cam1");
    makePage(FuncMonitorPage1);
    CFuncWidgetManager::instance();
    emit page->emitChangeWindowMode(9);
    page->displayArea()->videoWnd()->SetActiveWnd(page->displayArea()->videoWnd()->getWndHandle(5), true);
    emit page->deviceTree()->realPlay(cam, 2, 0, 0);
    ASSERT_TRUE(waitFor([&] { return channelIn(5) == 2; }, 15000));
    int w = 0, h = 0;
    ASSERT_TRUE(waitFor([&] { return logic->getVideoSize(5, &w, &h) == 1 && w > 0; }, 15000));

    struct Seen {
        QString title, channel, format, size, name, folder;
        QString path;
    };
    static Seen seen;
    static bool keep = false;
    CCaptureDialog::setModalRunner([](CCaptureDialog* d) {
        seen = {d->windowTitle(),         d->labelChannel->text(),     d->labelFormat->text(),
                d->labelSize->text(),     d->groupBoxPic->title(),     d->lineEditSavePath->text(),
                d->filePath()};
        return keep ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    QueuedSpy captured(logic, &CGlobalLogic::capturePicture);
    auto* cell = qobject_cast<CMonitorWidget*>(
        page->displayArea()->videoWnd()->cellOfWnd(page->displayArea()->videoWnd()->getWndHandle(5)));
    for (bool k : {false, true}) {
        keep = k;
        captured.clear();
        seen = Seen();
        cell->snapshotButton()->click();
        ASSERT_TRUE(waitFor([&] { return !seen.path.isEmpty(); }, 15000));
        EXPECT_EQ(seen.title, QStringLiteral("Snapshot Information"));
        EXPECT_EQ(seen.channel, QStringLiteral("3"));
        EXPECT_EQ(seen.format, QStringLiteral("BMP"));
        EXPECT_EQ(seen.size, QStringLiteral("352*288"));
        EXPECT_TRUE(seen.path.endsWith(seen.name));
        EXPECT_EQ(seen.folder + QLatin1Char('/') + seen.name, seen.path);
        EXPECT_EQ(QFile::exists(seen.path), k) << (k ? "Save keeps" : "Cancel deletes");
    }

    // The capture folder below a regular file: the snapshot fails, and the
    // tip names the file in the way.
    const QString blocker = home.file(QStringLiteral("plain"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    logic->setCapturePath(blocker + QStringLiteral("/shots"));
    QueuedSpy tips(logic, &CGlobalLogic::tipMessage);
    seen = Seen();
    cell->snapshotButton()->click();
    EXPECT_TRUE(waitFor([&] {
        for (const auto& t : tips)
            if (t.at(0).toString() == QStringLiteral("Capture Failed! %1 is not a folder.").arg(blocker))
                return true;
        return false;
    }, 15000));
    EXPECT_TRUE(seen.path.isEmpty());
    CCaptureDialog::setModalRunner(nullptr);
    CFuncWidgetManager::destroy();
}

// The capture dialog's folder choice starts from the shown folder; a
// cancelled choice keeps it, a chosen one takes its place.
TEST(CaptureDialog, BrowseChoosesTheSaveFolder)
{
    QTemporaryDir shots;
    ASSERT_TRUE(shots.isValid());
    CCaptureDialog dialog;
    dialog.lineEditSavePath->setText(shots.path());
    ChooserAnswers chooser;
    chooser.answers = QStringList{QString(), QStringLiteral("/pictures/door")};
    dialog.onBrowseSavePath();
    EXPECT_EQ(dialog.lineEditSavePath->text(), shots.path());
    dialog.onBrowseSavePath();
    EXPECT_EQ(dialog.lineEditSavePath->text(), QStringLiteral("/pictures/door"));
    ASSERT_EQ(chooser.requests.size(), 2);
    const CFileChooser::Request& asked = chooser.requests[0];
    EXPECT_EQ(asked.kind, CFileChooser::Kind::ExistingFolder);
    EXPECT_EQ(asked.parent, &dialog);
    EXPECT_EQ(asked.caption, QStringLiteral("Open Directory"));
    EXPECT_EQ(asked.start, shots.path());
    EXPECT_TRUE(asked.options.testFlag(QFileDialog::ShowDirsOnly));
    EXPECT_TRUE(asked.options.testFlag(QFileDialog::DontResolveSymlinks));
    EXPECT_EQ(chooser.requests[1].start, shots.path());
}

} // namespace

// The bridge against a simulated device: adding, login results, live view
// with its log rows, reopening after a dropped connection, windows saved in
// "preview.xml", alarms and timed snapshots.

#include "BridgeFixture.h"

#include "DevSimProcess.h"
#include "QueuedSpy.h"
#include "Sqlite3Cli.h"
#include "app/FixedText.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>

namespace {

const char* const kGateIni = "[device.Gate]\n"
                             "address = 127.0.0.11\n"
                             "password = pw1\n"
                             "analog = 4\n"
                             "width = 352\n"
                             "height = 288\n";

// The log rows of one log type written so far, in order.
QList<Tamber_LogInfo> logRows(int logType)
{
    CSqlLogManager* log = CSqlLogManager::instance();
    EXPECT_TRUE(log->flush(5000));
    QList<Tamber_LogInfo> rows;
    QObject receiver;
    QObject::connect(log, &CSqlLogManager::emitGetBackupLogInfo, &receiver,
                     [&rows](Tamber_LogInfo r, int) { rows.append(r); });
    log->getBackupLogInfo(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QDateTime::currentDateTime().addDays(1), logType,
                          0);
    return rows;
}

int countRows(int logType, int subType)
{
    int n = 0;
    for (const Tamber_LogInfo& r : logRows(logType))
        n += r.SubLogType == subType ? 1 : 0;
    return n;
}

class DeviceTest : public BridgeTest {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(sim.start(kGateIni, &error)) << error;
        gate = sim.device("Gate");
        ASSERT_FALSE(gate.ip.empty());
        BridgeTest::SetUp();
    }
    // Adds Gate with a password and returns its id (deviceAdded seen).
    long addGate(const char* password)
    {
        QueuedSpy added(logic, &CGlobalLogic::deviceAdded);
        const int id = logic->addDevice(0, 0, QString::fromStdString(gate.ip), gate.port, QString(),
                                        QStringLiteral("admin"), QString::fromLatin1(password),
                                        QStringLiteral("Gate"), 0);
        EXPECT_GT(id, 0);
        EXPECT_EQ(added.size(), 1);
        if (added.size() == 1) {
            EXPECT_EQ(added.at(0).at(0).value<Tamber_DeviceInfo>().ID, id);
        }
        return id;
    }
    // Adds Gate and waits until it is online.
    long addGateOnline()
    {
        QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
        const long id = addGate("pw1");
        EXPECT_TRUE(waitFor([&] { return connected.size() >= 1; }, 20000)) << "Gate never came online";
        return id;
    }
    // Starts a window and waits for its first picture.
    void playAndWait(long device, int channel, int window)
    {
        QueuedSpy size(logic, &CGlobalLogic::resolutionChanged);
        ASSERT_EQ(logic->startPreview(device, channel, window, 0), 1);
        ASSERT_TRUE(waitFor([&] {
            for (const auto& args : size)
                if (args.at(0).toInt() == window)
                    return true;
            return false;
        }, 20000)) << "no picture in window " << window;
    }

    DevSimProcess sim;
    DevSimProcess::Address gate;
};

int countFor(const QList<QVariantList>& spy, int argument, long value)
{
    int n = 0;
    for (const auto& args : spy)
        n += args.at(argument).toLongLong() == value ? 1 : 0;
    return n;
}

} // namespace

TEST_F(DeviceTest, AddingGateReportsItOnlineWithFourChannels)
{
    QueuedSpy status(logic, &CGlobalLogic::updateDeviceStatus);
    QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
    QueuedSpy info(logic, &CGlobalLogic::updateDeviceInfo);
    const long id = addGate("pw1");
    ASSERT_TRUE(waitFor([&] { return connected.size() >= 1 && info.size() >= 1; }, 20000));
    ASSERT_GE(status.size(), 1);
    EXPECT_EQ(status.at(0).at(0).toLongLong(), id);
    EXPECT_EQ(status.at(0).at(1).toInt(), 1);
    EXPECT_EQ(connected.at(0).at(0).toLongLong(), id);
    const auto record = info.last().at(0).value<Tamber_DeviceInfo>();
    EXPECT_EQ(record.ID, id);
    EXPECT_EQ(record.AnalogChan + record.DigitalChan, 4);
    EXPECT_EQ(FixedText::read(record.Name), QStringLiteral("Gate"));
}

TEST_F(DeviceTest, BadPasswordGivesMinusSeven)
{
    QueuedSpy status(logic, &CGlobalLogic::updateDeviceStatus);
    QueuedSpy disconnected(logic, &CGlobalLogic::deviceDisconected);
    const long id = addGate("wrong");
    ASSERT_TRUE(waitFor([&] { return status.size() >= 1; }, 20000));
    EXPECT_EQ(status.at(0).at(0).toLongLong(), id);
    EXPECT_EQ(status.at(0).at(1).toInt(), -7);
    EXPECT_TRUE(waitFor([&] { return disconnected.size() >= 1; }));
    EXPECT_EQ(CGlobalLogic::errorText(status.at(0).at(1).toInt()), QStringLiteral("Invalid Password"));
}

TEST_F(DeviceTest, LiveViewSignalsLogsAndReopensAfterADrop)
{
    const long id = addGateOnline();
    QueuedSpy shown(logic, &CGlobalLogic::showVideoRsp);
    QueuedSpy started(logic, &CGlobalLogic::realPlayStarted);
    QueuedSpy stopped(logic, &CGlobalLogic::realPlayStoped);
    playAndWait(id, 0, 0);
    ASSERT_TRUE(waitFor([&] { return shown.size() >= 1 && started.size() >= 1; }));
    EXPECT_EQ(shown.at(0).at(0).toInt(), 0);
    EXPECT_EQ(shown.at(0).at(1).toLongLong(), id); // channel 0 packs to the id alone
    EXPECT_EQ(started.at(0).at(0).toLongLong(), id);
    EXPECT_EQ(started.at(0).at(1).toInt(), 0);
    EXPECT_EQ(started.at(0).at(2).toInt(), 0);
    ASSERT_EQ(CGlobalData::instance()->previewWindows().size(), 1);
    // With a picture size known the zoom is handed to the core.
    EXPECT_EQ(logic->displayRegion(0, 0, 0, 4096, 4096, 0, 0, true), 1);
    EXPECT_EQ(logic->displayRegion(0, 0, 0, 0, 0, 0, 0, false), 1);

    ASSERT_TRUE(waitFor([] { return countRows(0, 3) >= 1; }));
    Tamber_LogInfo startRow{};
    for (const Tamber_LogInfo& r : logRows(0))
        if (r.SubLogType == 3)
            startRow = r;
    EXPECT_EQ(startRow.LogType, 0);
    EXPECT_EQ(startRow.DeviceID, id);
    EXPECT_EQ(startRow.ChannelID, 0);
    EXPECT_STREQ(startRow.Info, "Stream Type:Main Stream");
    EXPECT_EQ(startRow.Status, 0);

    ASSERT_EQ(logic->stopPreviewByWnd(0), 1);
    ASSERT_TRUE(waitFor([&] { return stopped.size() >= 1; }));
    EXPECT_EQ(stopped.at(0).at(0).toLongLong(), id);
    EXPECT_TRUE(CGlobalData::instance()->previewWindows().isEmpty());
    ASSERT_TRUE(waitFor([] { return countRows(0, 4) >= 1; }));

    // The connection drops: the window is closed, remembered, and opened again
    // by the bridge once when Gate is back.
    playAndWait(id, 0, 0);
    // The picture size can come before the open's own events: take them all
    // before counting the reopen's.
    ASSERT_TRUE(waitFor([&] { return started.size() >= 2 && shown.size() >= 2; }));
    QueuedSpy closedLost(logic, &CGlobalLogic::closeVideoByDeviceDisConnect);
    QueuedSpy reconnected(logic, &CGlobalLogic::deviceConnected);
    QueuedSpy tips(logic, &CGlobalLogic::tipMessage);
    started.clear();
    shown.clear();
    ASSERT_EQ(sim.command("drop Gate"), "OK");
    ASSERT_TRUE(waitFor([&] { return closedLost.size() >= 1; }, 20000));
    // The person is told which device the window waits for.
    ASSERT_TRUE(waitFor([&] { return tips.size() >= 1; }, 20000));
    EXPECT_EQ(tips.at(0).at(0).toString(),
              QStringLiteral("Gate: the connection to the device was lost; its live video plays again when the "
                             "device is back."));
    ASSERT_TRUE(waitFor([&] { return reconnected.size() >= 1; }, 30000));
    ASSERT_TRUE(waitFor([&] { return started.size() >= 1 && shown.size() >= 1; }, 20000));
    EXPECT_TRUE(logic->isWindowPlaying(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(started.size(), 1);
    int device = 0;
    int channel = -1;
    EXPECT_EQ(logic->getWndChannelInfo(0, &device, &channel), 1);
    EXPECT_EQ(device, id);
    EXPECT_EQ(channel, 0);
    EXPECT_EQ(CGlobalData::instance()->previewWindows().size(), 1);
    int window = -1;
    EXPECT_FALSE(CGlobalData::instance()->findReconnectWindow(static_cast<int>(id), 0, &window, nullptr));
}

// Each setting of Gate's clock has one client-log row naming the device:
// the one its login makes, again at its login after a drop, and the one the
// person asks for, which is told too. The rows are as many as the device
// saw settings.
TEST_F(DeviceTest, EachClockSetHasOneClientLogRowNamingItsDevice)
{
    const auto clockRows = [] {
        QList<Tamber_LogInfo> rows;
        for (const Tamber_LogInfo& r : logRows(0))
            if (r.SubLogType == CGlobalLogic::kClockSetLog)
                rows.append(r);
        return rows;
    };
    const long id = addGateOnline();
    ASSERT_TRUE(waitFor([&] { return clockRows().size() == 1; })) << clockRows().size() << " rows";
    const Tamber_LogInfo first = clockRows().at(0);
    EXPECT_EQ(first.LogType, 0);
    EXPECT_EQ(first.DeviceID, id);
    EXPECT_EQ(first.ChannelID, -1);
    EXPECT_EQ(FixedText::read(first.DeviceName), QStringLiteral("Gate"));
    EXPECT_STREQ(first.Info, "At Login");

    QueuedSpy reconnected(logic, &CGlobalLogic::deviceConnected);
    ASSERT_EQ(sim.command("drop Gate"), "OK");
    ASSERT_TRUE(waitFor([&] { return reconnected.size() >= 1; }, 30000));
    ASSERT_TRUE(waitFor([&] { return clockRows().size() == 2; })) << clockRows().size() << " rows";
    EXPECT_STREQ(clockRows().at(1).Info, "At Login");

    QueuedSpy tips(logic, &CGlobalLogic::tipMessage);
    ASSERT_EQ(logic->sycDeviceTime(id, true), 1);
    ASSERT_TRUE(waitFor([&] { return clockRows().size() == 3; })) << clockRows().size() << " rows";
    EXPECT_EQ(clockRows().at(2).DeviceID, id);
    EXPECT_STREQ(clockRows().at(2).Info, "");
    ASSERT_TRUE(waitFor([&] { return tips.size() >= 1; }));
    EXPECT_EQ(tips.at(0).at(0).toString(), QStringLiteral("The clock of Gate was set to this computer's time."));
    EXPECT_EQ(sim.stat("Gate", "time_sets"), 3);
    EXPECT_EQ(sim.stat("Gate", "logins"), 2);
}

// On a busy machine the end of a recording by hand with a lost connection
// can reach the program after the device is back and its window plays again
// (the window no longer waits for the device then). The recording starts
// again in that window and the person is told it goes on; a window that the
// device's return did not open again is told the recording stopped.
TEST_F(DeviceTest, ARecordingEndReportedAfterTheWindowReopenedStartsAgain)
{
    const long id = addGateOnline();
    const QString disk = home.file("disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    Tamber_RecordSettings settings;
    settings.LeaveSpace = 0;
    settings.Disks.push_back(disk.toStdString());
    ASSERT_EQ(logic->setRecordSettings(settings), 1);
    playAndWait(id, 0, 0);
    QueuedSpy reconnected(logic, &CGlobalLogic::deviceConnected);
    QueuedSpy started(logic, &CGlobalLogic::realPlayStarted);
    ASSERT_EQ(sim.command("drop Gate"), "OK");
    ASSERT_TRUE(waitFor([&] { return reconnected.size() >= 1 && started.size() >= 1; }, 30000));
    ASSERT_TRUE(waitFor([&] { return logic->isWindowPlaying(0); }, 20000));

    QueuedSpy tips(logic, &CGlobalLogic::tipMessage);
    QueuedSpy recording(logic, &CGlobalLogic::updateRecordStatus);
    const auto lateEnd = [&](int channel, int window) {
        CGlobalLogic::clientEventCallback(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STOPPED, id, channel, window, 1,
                                          TAMBER_RECORD_CONNECTION_LOST, 0, reinterpret_cast<intptr_t>(logic));
    };
    // A tip names what is lost together: the text is one of its sentences.
    const auto told = [&](const QString& text) {
        return waitFor([&] {
            for (const auto& args : tips)
                if (args.at(0).toString().contains(text))
                    return true;
            return false;
        });
    };
    lateEnd(0, 0);
    EXPECT_TRUE(told(QStringLiteral(
        "Gate channel 1: the connection to the device was lost; the recording goes on when the device is back.")));
    EXPECT_TRUE(waitFor([&] {
        for (const auto& args : recording)
            if (args.at(2).toInt() == 0 && args.at(3).toBool())
                return true;
        return false;
    }, 20000)) << "window 1 does not record again";
    EXPECT_TRUE(waitFor([&] {
        for (QDirIterator it(disk, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            if (QFileInfo(it.next()).size() > 0)
                return true;
        return false;
    }, 20000)) << "nothing is written to the record disk";

    // Window 2 was not opened again by the device's return.
    lateEnd(1, 1);
    EXPECT_TRUE(told(QStringLiteral("Gate channel 2: the connection to the device was lost; the recording stopped.")));
    EXPECT_EQ(logic->stopManualRecord(0), 1);
}

// The client log as sqlite3 reads it: a talk started and stopped leaves one
// "Start Talk" (12) and one "Stop Talk" (13) row; removing devices, which
// asks the core to end any talk, adds no "Stop Talk" for talks that never ran.
TEST_F(DeviceTest, TheLogHoldsTalkEndsOnlyForTalksThatRan)
{
    const auto talkRows = [] {
        EXPECT_TRUE(CSqlLogManager::instance()->flush(5000));
        return sqlite3cli::query(CSqlLogManager::instance()->databasePath(),
                                 QStringLiteral("select SubLogType, count(*) from operateLogInfo where SubLogType in "
                                                "(12, 13) group by SubLogType order by SubLogType"),
                                 false);
    };
    long id = addGateOnline();
    ASSERT_EQ(logic->removeDevice(id), 1);
    settleDeviceControl();
    EXPECT_EQ(talkRows(), "");

    id = addGateOnline();
    logic->startTalk(id);
    ASSERT_TRUE(waitFor([] { return countRows(0, 12) == 1; }, 20000));
    logic->stopTalk(id);
    ASSERT_TRUE(waitFor([] { return countRows(0, 13) == 1; }, 20000));
    ASSERT_EQ(logic->removeDevice(id), 1);
    settleDeviceControl();
    EXPECT_EQ(talkRows(), "12|1\n13|1");
}

// The client log as sqlite3 reads it: every "Start Preview" (3) has one
// "Stop Preview" (4), both naming the device. Added, Gate has a window the
// core keeps for it that shows nothing; a window asked for a channel Gate
// does not have shows nothing either. Stopping the device's channels stops
// those windows too, and a removal stops Gate's live video after Gate has
// left the device list.
TEST_F(DeviceTest, EachLiveVideoThatPlayedHasOneStopRowNamingItsDevice)
{
    const auto previewRows = [] {
        EXPECT_TRUE(CSqlLogManager::instance()->flush(5000));
        return sqlite3cli::query(CSqlLogManager::instance()->databasePath(),
                                 QStringLiteral("select group_concat(SubLogType || ' ' || ChannelID || ' ' || "
                                                "ifnull(DeviceName, '-'), ', ') from (select * from operateLogInfo "
                                                "where SubLogType in (3, 4) order by id)"),
                                 false);
    };
    const long id = addGateOnline();
    QueuedSpy stopped(logic, &CGlobalLogic::realPlayStoped);
    QueuedSpy state(logic, &CGlobalLogic::updateRealPlayStatus);
    playAndWait(id, 0, 1);
    ASSERT_EQ(logic->startPreview(id, 7, 9, 0), 1);
    ASSERT_TRUE(waitFor([&] {
        for (const auto& s : state)
            if (s.at(1).toInt() == 7)
                return true;
        return false;
    }, 20000));
    ASSERT_EQ(logic->stopPreviewByDevice(id), 1);
    // The window kept for Gate and window 1 both report channel 1 stopped.
    ASSERT_TRUE(waitFor([&] { return countFor(stopped, 1, 0) >= 2; }, 20000)) << countFor(stopped, 1, 0);
    EXPECT_EQ(previewRows(), "3 0 Gate, 4 0 Gate");

    playAndWait(id, 0, 1);
    stopped.clear();
    ASSERT_EQ(logic->removeDevice(id), 1);
    ASSERT_TRUE(waitFor([&] { return stopped.size() >= 1; }, 20000));
    settleDeviceControl();
    EXPECT_EQ(previewRows(), "3 0 Gate, 4 0 Gate, 3 0 Gate, 4 0 Gate");
}

// Live videos and a playback that run when the program ends: their windows
// close with the library, which tells no one by then, and the end logs the
// stop of each, once, naming its device and channel. A stop that reaches the
// program after the end logged it (the pages closing) adds no second row.
TEST_F(DeviceTest, LiveVideosAndPlaybacksThatRunAtTheEndAreLoggedStoppedOnce)
{
    const long id = addGateOnline();
    playAndWait(id, 0, 1);
    playAndWait(id, 2, 2);
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    // The playback page's first two windows, drawn nowhere.
    for (int window : {256, 257})
        logic->createPlayWindow(window, 0, 1);
    ASSERT_EQ(logic->playbackByTime(256, id, 1, today, today.addSecs(300)), TAMBER_OK);
    ASSERT_TRUE(waitFor([] { return countRows(0, 3) == 2 && countRows(0, 7) == 1; }, 20000));
    ASSERT_EQ(countRows(0, 4) + countRows(0, 8), 0) << "a video stopped before the end";
    const QString db = CSqlLogManager::instance()->databasePath();
    const auto rows = [&db] {
        return sqlite3cli::query(db, QStringLiteral("select group_concat(SubLogType || ' ' || (ChannelID + 1) || ' ' "
                                                    "|| ifnull(DeviceName, '-') || ' ' || ifnull(Info, ''), ', ') from (select * "
                                                    "from operateLogInfo where SubLogType in (3, 4, 7, 8) order by "
                                                    "SubLogType, ChannelID, id)"));
    };
    const std::string pairs = "3 1 Gate Stream Type:Main Stream, 3 3 Gate Stream Type:Main Stream, 4 1 Gate , "
                              "4 3 Gate , 7 2 Gate Device Playback, 8 2 Gate Device Playback";

    // The main window closes: the stops are logged then; the windows that
    // close after it add nothing.
    QueuedSpy liveStopped(logic, &CGlobalLogic::realPlayStoped);
    QueuedSpy playbackStopped(logic, &CGlobalLogic::playbackStoped);
    logic->logRunningVideoStops();
    ASSERT_TRUE(CSqlLogManager::instance()->flush(5000));
    EXPECT_EQ(rows(), pairs);
    logic->stopPreviewByWnd(1);
    logic->stopPlayback(256);
    ASSERT_TRUE(waitFor([&] { return liveStopped.size() >= 1 && countFor(playbackStopped, 0, 1) >= 1; }, 20000));
    ASSERT_TRUE(CSqlLogManager::instance()->flush(5000));
    EXPECT_EQ(rows(), pairs);

    // The library stops with window 2 still playing: no row more, and a
    // playback started since has its stop.
    ASSERT_EQ(logic->playbackByTime(257, id, 3, today, today.addSecs(300)), TAMBER_OK);
    ASSERT_TRUE(waitFor([] { return countRows(0, 7) == 2; }, 20000));
    CGlobalLogic::destroy();
    EXPECT_EQ(rows(), "3 1 Gate Stream Type:Main Stream, 3 3 Gate Stream Type:Main Stream, 4 1 Gate , 4 3 Gate , "
                      "7 2 Gate Device Playback, 7 4 Gate Device Playback, 8 2 Gate Device Playback, "
                      "8 4 Gate Device Playback");
}

TEST_F(DeviceTest, ADeviceFillsTheWindowRangeToItsEnd)
{
    const long id = addGateOnline();
    ASSERT_EQ(logic->startPreviewByDevice(id, 62, 0, 0, 64), 1);
    const QList<PreviewWndInfo> windows = CGlobalData::instance()->previewWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows.at(0).WndNo, 62);
    EXPECT_EQ(windows.at(0).Channel, 0);
    EXPECT_EQ(windows.at(1).WndNo, 63);
    EXPECT_EQ(windows.at(1).Channel, 1);
    EXPECT_EQ(logic->stopPreviewByDevice(id), 1);
    EXPECT_TRUE(CGlobalData::instance()->previewWindows().isEmpty());
    EXPECT_TRUE(waitFor([&] { return !logic->isWindowPlaying(62) && !logic->isWindowPlaying(63); }));
}

TEST_F(DeviceTest, AChannelTheDeviceDoesNotHaveLeavesNoPlayingWindow)
{
    const long id = addGateOnline();
    QueuedSpy state(logic, &CGlobalLogic::updateRealPlayStatus);
    ASSERT_EQ(logic->startPreview(id, 7, 9, 0), 1);
    ASSERT_TRUE(waitFor([&] { return state.size() >= 1; }, 20000));
    EXPECT_EQ(state.at(0).at(1).toInt(), 7);
    EXPECT_EQ(state.at(0).at(2).toInt(), -1);
    ASSERT_TRUE(waitFor([&] { return CGlobalData::instance()->previewWindows().isEmpty(); }));
    EXPECT_FALSE(logic->isWindowPlaying(9));
}

TEST_F(DeviceTest, SavedPreviewIsWrittenAndReopenedOnceWhenTheDeviceComesOnline)
{
    const long id = addGateOnline();
    CGlobalData* data = CGlobalData::instance();
    data->setMonitorPageOpen(0, true);
    data->setMonitorPageWndCount(0, 4);
    data->setMonitorPageOpen(1, true);
    data->setMonitorPageWndCount(1, 9);
    playAndWait(id, 0, 70);

    const QString folder = DataRoot::currentUserFolder();
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(CGlobalData::savePreview(folder));
    QFile file(folder + QStringLiteral("/preview.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<page PageNo=\"0\" WndCount=\"4\" Detach=\"0\" Actived=\"0\"/>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<page PageNo=\"1\" WndCount=\"9\" Detach=\"0\" Actived=\"0\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Monitor WndNo=\"70\" DeviceID=\"%1\" Channel=\"0\" Stream=\"0\" "
                                            "Record=\"0\" Audio=\"0\"/>")
                                 .arg(id)))
        << xml.toStdString();

    // Next run: nothing plays, the file is loaded, the device comes online.
    logic->stopPreviewByWnd(70);
    ASSERT_TRUE(waitFor([&] { return !logic->isWindowPlaying(70); }));
    data->clear();
    data->setResumePreview(true);
    QList<QPair<int, int>> opened;
    ASSERT_TRUE(CGlobalData::loadPreview(folder, [&](int page, int count) { opened.append({page, count}); }));
    EXPECT_EQ(opened, (QList<QPair<int, int>>{{0, 4}, {1, 9}}));
    ASSERT_EQ(data->savedWindows().size(), 1);
    EXPECT_EQ(data->savedWindows().at(0).WndNo, 70);

    QueuedSpy shown(logic, &CGlobalLogic::showVideoRsp);
    QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
    ASSERT_EQ(sim.command("drop Gate"), "OK");
    ASSERT_TRUE(waitFor([&] { return connected.size() >= 1; }, 30000));
    ASSERT_TRUE(waitFor([&] { return countFor(shown, 0, 70) >= 1; }, 20000));
    EXPECT_TRUE(data->savedWindows().isEmpty());
    EXPECT_EQ(countFor(shown, 0, 70), 1);
    ASSERT_EQ(data->previewWindows().size(), 1);
    EXPECT_EQ(data->previewWindows().at(0).WndNo, 70);
}

TEST_F(DeviceTest, TheWindowTheCoreReservesForAnAddedDeviceStillReopens)
{
    const long id = addGateOnline();
    // The core keeps window 0 for the new device: "playing", showing nothing.
    ASSERT_TRUE(logic->isWindowPlaying(0));
    int device = 0;
    int channel = 0;
    ASSERT_EQ(logic->getWndChannelInfo(0, &device, &channel), 0);
    EXPECT_FALSE(logic->isWindowBusy(0));

    CGlobalData* data = CGlobalData::instance();
    data->setResumePreview(true);
    data->addSavedWindow(static_cast<int>(id), 1, 0, 0, false, false);
    QueuedSpy shown(logic, &CGlobalLogic::showVideoRsp);
    QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
    ASSERT_EQ(sim.command("drop Gate"), "OK");
    ASSERT_TRUE(waitFor([&] { return connected.size() >= 1; }, 30000));
    ASSERT_TRUE(waitFor([&] { return countFor(shown, 0, 0) >= 1; }, 20000));
    // The saved channel 1 plays there, not the channel the core had reserved.
    EXPECT_EQ(shown.at(0).at(1).toLongLong(), id | (1 << 24));
    EXPECT_EQ(countFor(shown, 0, 0), 1);
    EXPECT_TRUE(logic->isWindowBusy(0));
    EXPECT_TRUE(data->savedWindows().isEmpty());
}

TEST_F(DeviceTest, AlarmsFollowTheirSwitches)
{
    const long id = addGateOnline();
    QueuedSpy alarms(logic, &CGlobalLogic::alarmInfo);

    CLocalSettings::setMotionDetect(true);
    ASSERT_EQ(sim.command("alarm Gate 2 4 0 2024-05-06 07:08:09"), "OK");
    ASSERT_TRUE(waitFor([&] { return alarms.size() >= 1; }, 20000));
    const auto motion = alarms.at(0).at(0).value<Tamber_LogInfo>();
    EXPECT_EQ(motion.LogType, 1);
    EXPECT_EQ(motion.SubLogType, 2);
    EXPECT_EQ(motion.Year, 2024);
    EXPECT_EQ(motion.Month, 5);
    EXPECT_EQ(motion.Day, 6);
    EXPECT_EQ(motion.Hour, 7);
    EXPECT_EQ(motion.Minute, 8);
    EXPECT_EQ(motion.Second, 9);
    EXPECT_EQ(motion.DeviceID, id);
    EXPECT_EQ(motion.ChannelID, 2);
    EXPECT_EQ(motion.LogID, -1);
    EXPECT_EQ(motion.Status, 0);

    CLocalSettings::setMotionDetect(false);
    CLocalSettings::setVideoLoss(true);
    ASSERT_EQ(sim.command("alarm Gate 2 4 0"), "OK"); // motion detection off: dropped
    ASSERT_EQ(sim.command("alarm Gate 2 5 0"), "OK");
    ASSERT_TRUE(waitFor([&] { return alarms.size() >= 2; }, 20000));
    const auto loss = alarms.at(1).at(0).value<Tamber_LogInfo>();
    EXPECT_EQ(loss.SubLogType, 0);
    EXPECT_EQ(loss.ChannelID, 2);
    EXPECT_EQ(loss.Status, 0);

    // Only the video loss is stored.
    ASSERT_TRUE(waitFor([] { return logRows(1).size() >= 1; }));
    const auto rows = logRows(1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).SubLogType, 0);
    EXPECT_EQ(rows.at(0).DeviceID, id);
    QCoreApplication::processEvents();
    EXPECT_EQ(alarms.size(), 2);
}

TEST_F(DeviceTest, TimedSnapshotsGoIntoChannelFoldersSilently)
{
    const long id = addGateOnline();
    QTemporaryDir captures;
    ASSERT_EQ(logic->setCapturePath(captures.path()), 1);
    playAndWait(id, 0, 0);
    playAndWait(id, 1, 1);

    QueuedSpy pictures(logic, &CGlobalLogic::capturePicture);
    CAutoCapture* capture = CAutoCapture::instance();
    capture->onAutoCapture(true, 60);
    capture->onAutoCapture(true, 1);
    EXPECT_TRUE(capture->isRunning());
    EXPECT_EQ(capture->intervalSeconds(), 1);
    ASSERT_TRUE(waitFor([&] { return pictures.size() >= 2; }, 20000));
    capture->onAutoCapture(false, 1);
    EXPECT_FALSE(capture->isRunning());

    const QRegularExpression name(QStringLiteral("^\\d{17}\\.bmp$"));
    for (const char* folder : {"Gate_1", "Gate_2"}) {
        const QStringList files = QDir(captures.path() + QLatin1Char('/') + QLatin1String(folder))
                                      .entryList(QDir::Files);
        ASSERT_FALSE(files.isEmpty()) << folder;
        for (const QString& f : files)
            EXPECT_TRUE(name.match(f).hasMatch()) << f.toStdString();
    }
    // The handler of the pictures can tell they were timed (no dialog, kept),
    // and each lies in the folder of the channel the core took it of.
    for (const auto& args : pictures) {
        const QString path = args.at(3).toString();
        EXPECT_TRUE(path.startsWith(captures.path())) << path.toStdString();
        EXPECT_TRUE(path.contains(QStringLiteral("/Gate_%1/").arg(args.at(1).toInt() + 1))) << path.toStdString();
        EXPECT_TRUE(capture->takeTimedSnapshot(path, args.at(0).toLongLong(), args.at(1).toInt()))
            << path.toStdString();
        EXPECT_TRUE(QFile::exists(path));
    }
    // A picture named after one channel that the core took of another (the
    // window changed channel in between) goes into the other's folder.
    pictures.clear();
    capture->captureAll();
    ASSERT_TRUE(waitFor([&] { return pictures.size() >= 2; }, 20000));
    const QString named = pictures.at(0).at(3).toString();
    const int other = pictures.at(0).at(1).toInt() == 0 ? 1 : 0;
    // The other channel's folder holds a picture of the same name already
    // (both windows captured in the same millisecond): it keeps its file.
    const QString otherFolder = QStringLiteral("%1/Gate_%2").arg(captures.path()).arg(other + 1);
    const QString same = otherFolder + QLatin1Char('/') + QFileInfo(named).fileName();
    {
        QFile existing(same);
        if (!existing.exists()) {
            ASSERT_TRUE(existing.open(QIODevice::WriteOnly) && existing.write("BM") == 2);
        }
    }
    const qint64 sameSize = QFileInfo(same).size();
    const qint64 namedSize = QFileInfo(named).size();
    EXPECT_TRUE(capture->takeTimedSnapshot(named, id, other));
    EXPECT_FALSE(QFile::exists(named));
    EXPECT_EQ(QFileInfo(same).size(), sameSize) << "the picture already there was replaced";
    const QString numbered = otherFolder + QLatin1Char('/') + QFileInfo(named).completeBaseName() + "_1.bmp";
    EXPECT_TRUE(QFile::exists(numbered));
    EXPECT_EQ(QFileInfo(numbered).size(), namedSize);
    EXPECT_FALSE(capture->takeTimedSnapshot(named, id, other)) << "taken once";
    // No window was opened for them.
    EXPECT_EQ(CGlobalData::instance()->previewWindows().size(), 2);
}

// The whole program under a private X server with openbox, driven with XTest
// (xdotool): two live windows of a simulated recorder record with their cells'
// Record buttons onto the record disk, on a fresh data root whose windows have
// no plan. The program then ends by SIGTERM, by its own close button, or is
// killed as a crash would end it; every recording file is judged by ffprobe
// (a whole AVI with its duration and frame count) and by sqlite3 (entered in
// "storage.db", none left noted as open). A killed run's files are mended at
// the next start; after every end, the next start's local playback search
// lists the recording. Without a record disk the press asks for one; with a
// disk without room the person is told. With a vendor3 recorder and an ONVIF
// camera, their alarms reach the alarm list and the counter, and the
// recorder's recording by hand decodes from its first picture and plays; an
// ONVIF recorder lists its channels in the device tree, each plays, and its
// drop acts on it alone while the vendor3 recorder records. A
// press that would end a recording of the window's weekly plan, and so switch
// the plan off, asks first, and so does the removal of a group with its
// devices in the live page's tree. A vendor2 camera's recording by hand is
// kept as its stream, and its streams, which stop when its connections
// close (its library tells nothing), are its lost connection: said, shown,
// and played and recorded again when it answers; so is the maker's camera
// whose stream goes silent. A vendor2 camera dropped while no cell showed
// it is seen lost at the next double click on its channel: the cell says it
// waits, and plays once the camera answers. A window that records by its
// plan and whose device went down shortly before the end is kept for the
// next start, and records once the device is back.
// The screens are kept as "record_*_program.png".

#include "RecordProgram.h"

#include <vector>

namespace {

class RecordProgramExits : public RecordProgram, public ::testing::WithParamInterface<Exit> {};

} // namespace

TEST_P(RecordProgramExits, RecordedWindowsAreWholeAndIndexedWhateverEndsTheProgram)
{
    const Exit exit = GetParam();
    const QString tag = exit == Exit::Sigterm ? "sigterm" : exit == Exit::CloseButton ? "close" : "kill";
    useDisk(0);
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(playTwoWindows(*program, tag));

    // Each cell's Record button: it shows the recording, and a file grows at
    // once in the window's folder.
    for (int cell = 0; cell < 2; ++cell) {
        ASSERT_TRUE(showsIdle(Program::screenshotImage(name(tag, "play")), cell));
        ASSERT_TRUE(pressRecord(*program, cell, name(tag, "recording"))) << "cell " << cell + 1;
    }
    for (int cell = 0; cell < 2; ++cell)
        ASSERT_TRUE(pollUntil([&] { return recordsInto(cell); }, generousDeadline(60000)))
            << "cell " << cell + 1 << " records nothing";

    switch (exit) {
    case Exit::Sigterm:
        program->process().terminate();
        break;
    case Exit::CloseButton:
        program->click(origin + kCloseButton);
        break;
    case Exit::Kill:
        program->process().kill();
        break;
    }
    ASSERT_TRUE(program->process().waitForFinished(generousDeadline(60000))) << "the program did not end";
    program.reset();

    const QStringList recorded = files(0) + files(1);
    ASSERT_GE(recorded.size(), 2);
    const auto expectWholeAndIndexed = [&](const char* when) {
        for (const QString& f : recorded) {
            EXPECT_TRUE(isWholeAviRecording(f)) << when;
            EXPECT_EQ(sqliteAnswer(storageDb(), QString("SELECT count(*) FROM ManualRecord WHERE FilePath='%1'").arg(f)),
                      "1")
                << f.toStdString() << " is not indexed " << when;
        }
    };
    if (exit == Exit::Kill) {
        // Nothing closed them: they are noted as open, for the next start to
        // mend.
        EXPECT_EQ(sqliteAnswer(storageDb(), "SELECT count(*) FROM OpenRecord"), QString::number(recorded.size()));
    } else {
        expectWholeAndIndexed("when the program has ended");
        EXPECT_EQ(sqliteAnswer(storageDb(), "SELECT count(*) FROM OpenRecord"), "0");
    }

    // The next start takes up what was left open, and local playback's
    // search of the first channel lists its recording.
    auto again = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*again));
    ASSERT_TRUE(again->actUntil([] {}, name(tag, "restarted"), [&](const QImage&) {
        return sqliteAnswer(storageDb(), "SELECT count(*) FROM OpenRecord") == "0";
    })) << "the files left open were not taken up";
    expectWholeAndIndexed("after the next start");
    ASSERT_TRUE(again->clickUntilChanged(origin + Program::homeButton(0, 2), QRect(origin, Program::mainWindowSize())));
    ASSERT_TRUE(again->actUntil([&] { again->click(origin + kLocalFirstChannel); }, name(tag, "search"),
                                [&](const QImage& shot) {
                                    return lightIn(shot, QRect(origin + kLocalFirstChannel - QPoint(6, 6), QSize(13, 13)),
                                                   200, 8);
                                }))
        << "the channel's box is not ticked";
    EXPECT_TRUE(again->clickUntil(origin + kLocalSearch, name(tag, "search"), [&](const QImage& shot) {
        return lightIn(shot, kFirstListRow.translated(origin), 160, 100);
    })) << "the search lists no recording";
    again->process().terminate();
    EXPECT_TRUE(again->process().waitForFinished(generousDeadline(60000)));
    again.reset();
}

INSTANTIATE_TEST_SUITE_P(Exits, RecordProgramExits, ::testing::Values(Exit::Sigterm, Exit::CloseButton, Exit::Kill),
                         [](const ::testing::TestParamInfo<Exit>& info) {
                             switch (info.param) {
                             case Exit::Sigterm:
                                 return std::string("Sigterm");
                             case Exit::CloseButton:
                                 return std::string("CloseButton");
                             default:
                                 return std::string("Killed");
                             }
                         });

TEST_F(RecordProgram, WithoutADiskOrRoomThePressRecordsNothingAndThePersonIsTold)
{
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(playTwoWindows(*program, "told"));

    // No record disk: the press asks whether to set one.
    QList<Program::Geometry> before = program->windows();
    program->click(recordButton(0));
    const Program::Geometry question = program->waitForNewWindow(before);
    ASSERT_NE(question.window, WId(0)) << "nothing asks for a record disk";
    program->stillScreenshot(name("told", "nodisk"));
    ASSERT_TRUE(program->keyUntilGone(question.window, "Escape"));
    ASSERT_TRUE(program->stillScreenshot(name("told", "nodisk_answered"),
                                         [&](const QImage& shot) { return showsIdle(shot, 0); }));

    // A disk without room beyond its reserve: the press tells so.
    program->process().terminate();
    ASSERT_TRUE(program->process().waitForFinished(generousDeadline(60000)));
    program.reset();
    useDisk(2000000000);
    program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(playTwoWindows(*program, "told"));
    // The tip names its window after its text, which stays when the tip has
    // faded: a busy machine's slow grab cannot miss it. Only a tip's window
    // (not a box) is read.
    program->click(recordButton(1));
    ASSERT_TRUE(program->waitForTip(
        QStringLiteral("The record disks have no free space beyond the reserve: nothing is recorded.")))
        << "nothing tells that the disk has no room";
    program->screenshot(name("told", "noroom"));
    EXPECT_TRUE(showsIdle(Program::screenshotImage(name("told", "noroom")), 1));
    EXPECT_TRUE(files(0).isEmpty() && files(1).isEmpty()) << "something was recorded";
}

TEST_F(RecordProgram, AResumedWindowThatRecordsShowsIt)
{
    // The views come back at the start, and window 1's plan records all day.
    useDisk(0);
    {
        QSettings s(home.file("data/users/admin/config.ini"), QSettings::IniFormat);
        s.setValue("Monitor/ResumePreview", true);
    }
    ASSERT_EQ(sqliteAnswer(storageDb(), "INSERT OR REPLACE INTO Plan (Wnd,Enable,DaysOfWeek,Begin,End,bDaysWeek,bMon,bTue,"
                                  "bWedn,bThur,bFri,bSat,bSun) VALUES (0,1,1,0,0,1,0,0,0,0,0,0,0); "
                                  "SELECT count(*) FROM Plan"),
              "1");
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(playTwoWindows(*program, "resumed"));
    ASSERT_TRUE(pollUntil([&] { return recordsInto(0); }, generousDeadline(60000))) << "the plan records nothing";
    program->process().terminate();
    ASSERT_TRUE(program->process().waitForFinished(generousDeadline(60000)));
    program.reset();
    const int before = files(0).size();
    EXPECT_TRUE(fileBytes(home.file("data/users/admin/preview.xml")).contains("WndNo=\"0\""))
        << "the end by SIGTERM kept no live view";

    // The next start: the live page comes back, window 1 reopens and records
    // again, and its button shows it.
    program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(pollUntil([&] { return files(0).size() > before && recordsInto(0); }, generousDeadline(60000)))
        << "the resumed window does not record";
    ASSERT_TRUE(program->stillScreenshot(name("resumed", "again"), [&](const QImage& shot) {
        return pictureShare(shot, kCells[0].adjusted(0, 22, 0, 0).translated(origin)) > 70 && !showsIdle(shot, 0);
    })) << "the resumed window records, its button shows idle";
    EXPECT_TRUE(showsIdle(Program::screenshotImage(name("resumed", "again")), 1)) << "window 2 records nothing";
}

// Window 1 records by its plan; its device goes down, and the program ends
// while the window waits for it. The window is kept for the next start: once
// the device answers, the window plays again and its plan records into a new
// file, entered in the index.
TEST_F(RecordProgram, APlanWindowWhoseDeviceIsDownAtTheEndRecordsAfterTheNextStart)
{
    useDisk(0);
    ASSERT_TRUE(planAllDay(0));
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(playTwoWindows(*program, "down"));
    ASSERT_TRUE(pollUntil([&] { return recordsInto(0); }, generousDeadline(60000))) << "the plan records nothing";
    ASSERT_EQ(sim.command("offline Gate 600"), "OK");
    EXPECT_TRUE(program->waitForTipWith(QStringLiteral(
        "Gate: the connection to the device was lost; its live video plays again when the device is back.")))
        << "the tip says " << program->tipTexts().join(QLatin1String(" | ")).toStdString();
    ASSERT_TRUE(pollUntil([&] { return sim.statNumbers("Gate", "live_open") == std::vector<long long>{0, 0, 0, 0}; },
                          generousDeadline(30000)));
    ASSERT_TRUE(end(program));
    const QByteArray kept = fileBytes(home.file("data/users/admin/preview.xml"));
    EXPECT_TRUE(kept.contains("WndNo=\"0\"") && kept.contains("Record=\"1\""))
        << "the plan's window was not kept: " << kept.toStdString();
    const int before = files(0).size();

    program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_EQ(sim.command("offline Gate 0"), "OK");
    ASSERT_TRUE(pollUntil([&] { return files(0).size() > before && recordsInto(0); }, generousDeadline(60000)))
        << "the plan records nothing after the start";
    EXPECT_EQ(sqliteAnswer(storageDb(), "SELECT Channel || ' ' || Type FROM OpenRecord WHERE Wnd=0"),
              QStringLiteral("0 %1").arg(TAMBER_LOCAL_RECORD_PLAN));
    EXPECT_EQ(sim.statNumbers("Gate", "live_open").at(0), 1);
    ASSERT_TRUE(end(program));
    const QString last = files(0).last();
    EXPECT_EQ(sqliteAnswer(storageDb(), QString("SELECT Type FROM ManualRecord WHERE FilePath='%1'").arg(last)),
              QString::number(TAMBER_LOCAL_RECORD_PLAN))
        << last.toStdString() << " is not indexed";
}

TEST_F(RecordProgram, ARecordingByHandGoesOnWhenItsDeviceComesBackAndTheLogHasEachStartAndEnd)
{
    // Window 2's plan records all day; window 1 records by hand.
    useDisk(0);
    ASSERT_TRUE(planAllDay(1));
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(playTwoWindows(*program, "drop"));
    ASSERT_TRUE(pressRecord(*program, 0, name("drop", "recording")));
    ASSERT_TRUE(pollUntil([&] { return recordsInto(0) && recordsInto(1); }, generousDeadline(60000)))
        << "the windows record nothing";

    // The device closes every connection: the person is told that the
    // recording goes on when it is back, and it does, in a new file, with
    // its button showing it.
    ASSERT_EQ(sim.command("drop Gate"), "OK");
    EXPECT_TRUE(program->waitForTipWith(QStringLiteral(
        "Gate channel 1: the connection to the device was lost; the recording goes on when the device is back.")))
        << "nothing tells what became of the recording; the tip says "
        << program->tipTexts().join(QLatin1String(" | ")).toStdString();
    ASSERT_TRUE(pollUntil([&] { return files(0).size() == 2 && recordsInto(0); }, generousDeadline(60000)))
        << "the recording by hand did not go on";
    ASSERT_TRUE(pollUntil([&] { return files(1).size() >= 2 && recordsInto(1); }, generousDeadline(60000)))
        << "the plan's recording did not go on";
    EXPECT_TRUE(program->stillScreenshot(name("drop", "back"), [&](const QImage& shot) {
        return pictureShare(shot, kCells[0].adjusted(0, 22, 0, 0).translated(origin)) > 70 && !showsIdle(shot, 0);
    })) << "the window shows no picture or an idle button";

    ASSERT_TRUE(end(program));

    // Every file is whole and indexed with its kind.
    for (int window = 0; window < 2; ++window) {
        for (const QString& f : files(window)) {
            EXPECT_TRUE(isWholeAviRecording(f));
            EXPECT_EQ(sqliteAnswer(storageDb(), QString("SELECT Type FROM ManualRecord WHERE FilePath='%1'").arg(f)),
                      QString::number(window == 0 ? TAMBER_LOCAL_RECORD_MANUAL : TAMBER_LOCAL_RECORD_PLAN))
                << f.toStdString();
        }
    }
    // The client log has a start and an end of each recording: the one by
    // hand and the plan's, each ended by the drop and started again, then
    // ended with the program; every row names the device.
    const QString logs = home.file("data/users/admin/logs.db");
    for (int channel = 0; channel < 2; ++channel) {
        const QString kind = channel == 0 ? "Manual" : "Regular";
        EXPECT_EQ(sqliteAnswer(logs, QString("SELECT group_concat(SubLogType || ' ' || Info || ' ' || DeviceName, ',') "
                                             "FROM (SELECT * FROM operateLogInfo WHERE SubLogType IN (5,6) AND "
                                             "ChannelID=%1 ORDER BY id)")
                                         .arg(channel)),
                  QString("5 %1 Gate,6 %1 Gate,5 %1 Gate,6 %1 Gate").arg(kind))
            << "channel " << channel + 1;
    }
}

TEST_F(RecordProgram, TheRecordingOfADeviceSinceRemovedIsFoundInLocalPlayback)
{
    useDisk(0);
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(playTwoWindows(*program, "removed"));
    ASSERT_TRUE(pressRecord(*program, 0, name("removed", "recording")));
    ASSERT_TRUE(pollUntil([&] { return recordsInto(0); }, generousDeadline(60000))) << "the window records nothing";
    ASSERT_TRUE(end(program));
    ASSERT_EQ(sqliteAnswer(storageDb(), QString("SELECT count(*) FROM ManualRecord WHERE DevID=%1").arg(device)), "1");

    // The device is removed while it plays in a window, and added again (a
    // new id), as the device manager does it.
    long again = 0;
    {
        CLocalSettings::load();
        CGlobalLogic* logic = CGlobalLogic::instance();
        // The device plays once it is online: an open while it still logs in
        // is answered as failed.
        bool connected = false;
        QObject waiting;
        QObject::connect(logic, &CGlobalLogic::deviceConnected, &waiting, [&](long id) { connected |= id == device; });
        ASSERT_EQ(logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()), 1);
        // The login loads the user's devices after it returns.
        Tamber_DeviceInfo d;
        ASSERT_TRUE(pollUntil([&] { return logic->getDeviceInfo(device, &d) > 0; }, generousDeadline(20000)));
        ASSERT_TRUE(pollUntil([&] { return connected; }, generousDeadline(20000), BetweenPolls::TurnEventLoop));
        bool playing = false;
        bool stopped = false;
        QObject context;
        QObject::connect(logic, &CGlobalLogic::realPlayStarted, &context, [&](long) { playing = true; });
        QObject::connect(logic, &CGlobalLogic::realPlayStoped, &context, [&](long) { stopped = true; });
        ASSERT_EQ(logic->startPreview(device, 2, 5, 0), 1);
        ASSERT_TRUE(pollUntil([&] { return playing; }, generousDeadline(30000), BetweenPolls::TurnEventLoop));
        ASSERT_EQ(logic->removeDevice(device), 1);
        ASSERT_TRUE(pollUntil([&] { return stopped; }, generousDeadline(30000), BetweenPolls::TurnEventLoop));
        const auto gate = sim.device("Gate");
        again = logic->addDevice(0, 0, QString::fromStdString(gate.ip), gate.port, QString(),
                                 QStringLiteral("admin"), QStringLiteral("gate1"), QStringLiteral("Gate"), 0);
        CGlobalLogic::destroy();
        ASSERT_GT(again, 0);
        ASSERT_NE(again, device);
    }
    // The client log names the device in the stop of its third channel's
    // live video, written after the device had gone, once.
    const QString logs = home.file("data/users/admin/logs.db");
    EXPECT_EQ(sqliteAnswer(logs, QString("SELECT group_concat(SubLogType || ' ' || ifnull(DeviceName, '-'), ',') FROM "
                                         "(SELECT * FROM operateLogInfo WHERE SubLogType IN (3,4) AND DeviceID=%1 AND "
                                         "ChannelID=2 ORDER BY id)")
                                     .arg(device))
                  .toStdString(),
              "3 Gate,4 Gate");

    // Local playback: the device's first channel in the tree, searched,
    // lists the recording made before the device was added again; played
    // to its end, the client log has one start and one stop of it, naming
    // the device and channel that recorded it.
    program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(program->clickUntilChanged(origin + Program::homeButton(0, 2), QRect(origin, Program::mainWindowSize())));
    ASSERT_TRUE(program->actUntil([&] { program->click(origin + kLocalFirstChannel); }, name("removed", "tree"),
                                  [&](const QImage& shot) {
                                      return lightIn(shot, QRect(origin + kLocalFirstChannel - QPoint(6, 6), QSize(13, 13)),
                                                     200, 8);
                                  }))
        << "the channel's box is not ticked";
    ASSERT_TRUE(program->clickUntil(origin + kLocalSearch, name("removed", "found_by_name"), [&](const QImage& shot) {
        return lightIn(shot, kFirstListRow.translated(origin), 160, 100);
    })) << "the search under the device's name lists no recording";
    const auto playbackRows = [&] {
        return sqliteAnswer(logs, "SELECT group_concat(SubLogType || ' ' || DeviceID || ' ' || ChannelID || ' ' || "
                                  "ifnull(DeviceName, '-') || ' ' || Info, ',') FROM (SELECT * FROM operateLogInfo "
                                  "WHERE SubLogType IN (7,8) ORDER BY id)");
    };
    const QString played = QString("7 %1 0 Gate Local Playback,8 %1 0 Gate Local Playback").arg(device);
    ASSERT_TRUE(program->actUntil([&] { program->doubleClick(origin + kFirstListRow.center()); },
                                  name("removed", "played"), [&](const QImage&) {
                                      return playbackRows().startsWith(QStringLiteral("7 "));
                                  }))
        << "the recording does not play";
    EXPECT_TRUE(pollUntil([&] { return playbackRows() == played; }, generousDeadline(60000)))
        << playbackRows().toStdString() << " instead of " << played.toStdString();

    // The removed device's recorded channel is also offered below the tree;
    // ticked alone and searched, its recording is listed.
    program->click(origin + kLocalFirstChannel);
    ASSERT_TRUE(program->actUntil([&] { program->click(origin + kRemovedFirstChannel); }, name("removed", "search"),
                                  [&](const QImage& shot) {
                                      return lightIn(shot, QRect(origin + kRemovedFirstChannel - QPoint(6, 6), QSize(13, 13)),
                                                     200, 8);
                                  }))
        << "the removed device's channel is not offered or not ticked";
    EXPECT_TRUE(program->clickUntil(origin + kLocalSearch, name("removed", "found"), [&](const QImage& shot) {
        return lightIn(shot, kFirstListRow.translated(origin), 160, 100);
    })) << "the search lists no recording";
    EXPECT_TRUE(end(program));
}

namespace {

// Rows of the live page's device tree, relative to the main window: the
// group (row 0), then each device with its channels below it.
constexpr int kFirstTreeRow = 113;
constexpr int kTreeRowHeight = 20;
constexpr int kTreeTextX = 963;
// The live page's four cells, relative to the main window.
const QRect kFourCells[] = {kCells[0], kCells[1], QRect(3, 355, 432, 284), QRect(435, 355, 429, 284)};

// A vendor3 recorder (first in the device tree, its channels where the
// maker's recorder's stand: rows 2 and 3), an ONVIF camera (row 4) and an
// ONVIF recorder (row 5, its four channels in rows 6 to 9). The ONVIF camera
// logs in before the ONVIF recorder, so the recorder holds its library's
// second login handle, the number the vendor3 library gives its first login.
class OtherMakersProgram : public RecordProgram {
protected:
    static constexpr int kDahuaChannelRow = 2;
    static constexpr int kRecorderChannelRow = 6;

    QList<Simulated> simulated() const override
    {
        return {{QStringLiteral("Dahua"), QStringLiteral("127.0.0.243"), QStringLiteral("dh1"),
                 QStringLiteral("analog = 2\n"), 3},
                {QStringLiteral("Onvif"), QStringLiteral("127.0.0.244"), QStringLiteral("onv1"),
                 QStringLiteral("analog = 1\nserial = ONV0244\n"), 1},
                {QStringLiteral("Rec"), QStringLiteral("127.0.0.245"), QStringLiteral("rec1"),
                 QStringLiteral("analog = 0\ndigital = 4\ndev_type = 3\nchannel_index = 2\n"), 1}};
    }
    QRect cellPicture(int cell) const { return kFourCells[cell].adjusted(0, 22, 0, 0).translated(origin); }
    bool treeRowShowsText(const QImage& shot, int row) const
    {
        const QRect text(origin + QPoint(kTreeTextX - 12, kFirstTreeRow + kTreeRowHeight * row - 6), QSize(60, 12));
        return lightIn(shot, text, 150, 15);
    }
    // The device's live streams per channel, channel 0 first.
    std::vector<long long> liveOpen(const char* device) const { return sim.statNumbers(device, "live_open"); }
    std::vector<long long> liveStarted(const char* device) const { return sim.statNumbers(device, "live_started"); }
    // Selects the cell and double-clicks a row of the device tree into it
    // (again while it does not play); true once the device serves the
    // channel and the cell shows a picture.
    bool play(const Program& program, int cell, int row, const char* device, int channel) const
    {
        const QPoint select = origin + kFourCells[cell].adjusted(0, 22, 0, 0).center();
        const QPoint at = origin + QPoint(kTreeTextX, kFirstTreeRow + kTreeRowHeight * row);
        return program.actUntil(
            [&] {
                program.click(select);
                program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(at.x()),
                                              QString::number(at.y()), "click", "--repeat", "2", "--delay", "80",
                                              "1"});
            },
            name("vendors", "play"),
            [&](const QImage& shot) {
                const std::vector<long long> open = liveOpen(device);
                return size_t(channel) < open.size() && open[size_t(channel)] == 1
                       && pictureShare(shot, cellPicture(cell)) > 70;
            });
    }
    // Sends one alarm command until the device has sent it to the program (its
    // alarm subscription may come after its login); false when it never was.
    bool deliverAlarm(const std::string& device, const std::string& alarm) const
    {
        const long long before = sim.stat(device, "alarms");
        for (QDeadlineTimer deadline(generousDeadline(60000)); !deadline.hasExpired(); QThread::msleep(500)) {
            sim.command("alarm " + device + " " + alarm);
            if (sim.stat(device, "alarms") > before)
                return true;
        }
        return false;
    }
};

} // namespace

// The other makers' devices as a person meets them: with Motion Detect and IO
// Alarm on, the motion and input alarms of the vendor3 recorder and of the
// ONVIF camera reach the alarm list and the desktop counter, as the maker's
// do; the recorder's channel recorded by hand is kept as its stream, a
// ".h264" file that begins with a key frame and that FFmpeg decodes from its
// first picture on, and the program's local playback finds and plays it.
TEST_F(OtherMakersProgram, AlarmsReachTheListAndARecordingByHandPlaysFromItsFirstPicture)
{
    useDisk(0);
    {
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("AlarmGlobal/MotionDetect", true);
        s.setValue("AlarmGlobal/IOAlarm", true);
    }
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    const QRect main(origin, Program::mainWindowSize());
    ASSERT_TRUE(playTwoWindows(*program, "makers"));
    ASSERT_TRUE(pressRecord(*program, 0, name("makers", "recording")));
    ASSERT_TRUE(pollUntil([&] {
        const QStringList f = streamFiles(0);
        return !f.isEmpty() && QFileInfo(f.last()).size() > 60000;
    }, generousDeadline(60000))) << "the window records nothing";

    // The alarm list: a motion alarm of each device and an input alarm of
    // the camera, each a row with the red of an untreated alarm.
    ASSERT_TRUE(program->clickUntilChanged(origin + Program::homeTab(), main)) << "no home page";
    ASSERT_TRUE(program->clickUntilChanged(origin + Program::homeButton(0, 5), main)) << "no alarm page";
    ASSERT_TRUE(deliverAlarm("Dahua", "1 4 0")) << "the recorder sends no alarm";
    ASSERT_TRUE(deliverAlarm("Onvif", "0 4 0")) << "the camera sends no alarm";
    ASSERT_TRUE(deliverAlarm("Onvif", "0 1 1"));
    const QRect status(origin.x() + 70, origin.y() + 150, 300, 450);
    const int oneRow = 280 * 20;
    const auto untreated = [&](const QImage& shot) {
        return Program::countPixels(shot, status, [](const QColor& c) { return c == QColor(200, 0, 0); });
    };
    EXPECT_TRUE(program->actUntil([] {}, name("makers", "alarms"),
                                  [&](const QImage& shot) { return untreated(shot) >= 3 * oneRow; }, 60000))
        << "not every alarm is listed";
    // The desktop counter shows a count (its number in red).
    ProgramUnderXvfb::Geometry counter;
    for (const ProgramUnderXvfb::Geometry& g : program->windows())
        if (g.rect.size() == QSize(141, 45))
            counter = g;
    ASSERT_NE(counter.window, WId(0)) << "no alarm counter";
    const QRect count(counter.rect.x() + 62, counter.rect.y(), 64, counter.rect.height());
    EXPECT_TRUE(program->stillScreenshot(name("makers", "counter"), [&](const QImage& shot) {
        return Program::countPixels(shot, count, [](const QColor& c) {
                   return c.red() > 150 && c.green() < 90 && c.blue() < 90;
               }) > 50;
    })) << "the counter counts nothing";
    ASSERT_TRUE(end(program));
    // The input alarm is in the client log, with its device, channel and state.
    EXPECT_EQ(sqliteAnswer(home.file("data/users/admin/logs.db"),
                           "SELECT DeviceID || ' ' || ChannelID || ' ' || Status FROM alarmLogInfo WHERE SubLogType=1"),
              QStringLiteral("%1 0 1").arg(ids.value(1)));
    const QStringList recorded = streamFiles(0);
    ASSERT_FALSE(recorded.isEmpty());
    for (const QString& f : recorded)
        EXPECT_TRUE(isStreamFileDecodableFromItsStart(f));

    // Local playback lists the recording and plays it in its first cell.
    program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(program->clickUntilChanged(origin + Program::homeButton(0, 2), main)) << "no playback page";
    program->click(origin + kLocalFirstChannel);
    ASSERT_TRUE(program->clickUntil(origin + kLocalSearch, name("makers", "found"), [&](const QImage& shot) {
        return lightIn(shot, kFirstListRow.translated(origin), 160, 100);
    })) << "the search lists no recording";
    const QRect firstCell = QRect(10, 79, 420, 250).translated(origin);
    EXPECT_TRUE(program->actUntil([&] { program->doubleClick(origin + kFirstListRow.center()); },
                                  name("makers", "playing"),
                                  [&](const QImage& shot) { return pictureShare(shot, firstCell) > 70; }))
        << "the recording does not play";
    EXPECT_TRUE(end(program));
}

// The ONVIF recorder (channel table entry 2: four digital channels) lists
// its four channels in the live page's tree and each plays, channel n in cell
// n + 1. Then the vendor3 recorder's channel 2 records by hand in cell 2
// while the ONVIF recorder plays in the others, and the ONVIF recorder drops:
// the tip names it, it is logged in again and its three windows play again,
// each on a new stream, while the vendor3 recorder keeps its session, its
// stream and its one recording file. The devices database keeps the ONVIF
// recorder as a network recorder of four digital channels.
TEST_F(OtherMakersProgram, EachChannelOfAnOnvifRecorderPlaysAndItsDropActsOnItAlone)
{
    useDisk(0);
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));

    // The live page's tree lists the ONVIF recorder's four channels below it,
    // and nothing below them.
    ASSERT_TRUE(program->clickUntil(origin + Program::homeButton(0, 0), name("vendors", "tree"),
                                    [&](const QImage& shot) {
                                        for (int row = kRecorderChannelRow; row < kRecorderChannelRow + 4; ++row)
                                            if (!treeRowShowsText(shot, row))
                                                return false;
                                        return true;
                                    }))
        << "the ONVIF recorder's channels are not in the tree";
    EXPECT_FALSE(treeRowShowsText(Program::screenshotImage(name("vendors", "tree")), kRecorderChannelRow + 4));

    // Each of its channels plays, channel 1 in cell 1 and so on.
    for (int ch = 0; ch < 4; ++ch)
        ASSERT_TRUE(play(*program, ch, kRecorderChannelRow + ch, "Rec", ch)) << "channel " << ch + 1;
    EXPECT_EQ(liveOpen("Rec"), (std::vector<long long>{1, 1, 1, 1}));

    // The vendor3 recorder's channel 2 takes cell 2 and records there by
    // hand.
    ASSERT_TRUE(play(*program, 1, kDahuaChannelRow + 1, "Dahua", 1));
    ASSERT_TRUE(pollUntil([&] { return liveOpen("Rec").at(1) == 0; }, 20000));
    ASSERT_TRUE(pressRecord(*program, 1, name("vendors", "recording")));
    const auto recording = [&] {
        const QStringList f = streamFiles(1);
        return f.size() == 1 ? QFileInfo(f.first()).size() : -1;
    };
    ASSERT_TRUE(pollUntil([&] { return recording() > 60000; }, 60000)) << "cell 2 records nothing";

    // The ONVIF recorder drops: the person is told, naming it; it comes back
    // and its three windows play again, each on a new stream.
    const long long recLogins = sim.stat("Rec", "logins");
    const long long dahuaLogins = sim.stat("Dahua", "logins");
    const std::vector<long long> dahuaStreams = liveStarted("Dahua");
    const std::vector<long long> recStreams = liveStarted("Rec");
    ASSERT_EQ(sim.command("drop Rec"), "OK");
    EXPECT_TRUE(program->waitForTip(
        QStringLiteral("Rec: the connection to the device was lost; its live video plays again when the device is "
                       "back.")))
        << "nothing tells which device was lost";
    ASSERT_TRUE(pollUntil([&] { return sim.stat("Rec", "logins") > recLogins; }, 30000))
        << "the ONVIF recorder was never logged in again: " << sim.command("stats Rec");
    ASSERT_TRUE(pollUntil(
        [&] {
            const std::vector<long long> started = liveStarted("Rec");
            return liveOpen("Rec") == std::vector<long long>{1, 0, 1, 1} && started.size() == 4
                   && started[0] == recStreams[0] + 1 && started[2] == recStreams[2] + 1
                   && started[3] == recStreams[3] + 1;
        },
        30000))
        << "the ONVIF recorder's windows did not all play again: " << sim.command("stats Rec");
    EXPECT_TRUE(program->stillScreenshot(name("vendors", "back"), [&](const QImage& shot) {
        for (int cell = 0; cell < 4; ++cell)
            if (pictureShare(shot, cellPicture(cell)) <= 70)
                return false;
        return !showsIdle(shot, 1);
    })) << "a window shows no picture, or cell 2 no longer records";
    // The vendor3 recorder was left alone: no new login, no new stream, and
    // its recording goes on in its one file.
    EXPECT_EQ(sim.stat("Dahua", "logins"), dahuaLogins);
    EXPECT_EQ(liveStarted("Dahua"), dahuaStreams);
    const qint64 recorded = recording();
    ASSERT_GT(recorded, 0) << "the recording by hand was cut into several files";
    EXPECT_TRUE(pollUntil([&] { return recording() > recorded; }, 20000)) << "the recording by hand stopped";
    ASSERT_TRUE(end(program));

    // The recording by hand is one file, decodable from its first picture
    // to its last.
    ASSERT_EQ(streamFiles(1).size(), 1);
    EXPECT_TRUE(isStreamFileDecodableFromItsStart(streamFiles(1).first()));
    // The devices database keeps the ONVIF recorder as a network recorder of
    // four digital channels, the camera as a camera.
    EXPECT_EQ(sqliteAnswer(home.file("data/users/admin/devices.db"),
                           "SELECT Name, DeviceType, AnalogChan, DigitalChan FROM Devices "
                           "WHERE Vendor = 1 ORDER BY ID"),
              QStringLiteral("Onvif|2|1|0\nRec|3|0|4"));
}

namespace {

// Two devices in the administrator's group "Lobby": Gate (two channels) and
// Yard (one camera).
class RecordProgramQuestions : public RecordProgram {
protected:
    QList<Simulated> simulated() const override
    {
        return {{QStringLiteral("Gate"), QStringLiteral("127.0.0.227"), QStringLiteral("gate1"),
                 QStringLiteral("analog = 2\n")},
                {QStringLiteral("Yard"), QStringLiteral("127.0.0.228"), QStringLiteral("yard1"),
                 QStringLiteral("analog = 1\n")}};
    }
    QString devicesDb() const { return home.file("data/users/admin/devices.db"); }
};

} // namespace

// The weekly plan of window 1 records all day (Gate's first channel plays
// there) and its button shows it. The button asks before it ends that
// recording with the plan switched off ("Stop Recording"): Escape keeps the
// recording and the plan, "Yes" (Return) ends the recording, indexed, and
// "Enable Record" of window 1 is off in storage.db. Then the device tree's
// "Remove" on "Lobby" asks first ("Remove Group", naming its devices):
// Escape keeps the group and its devices in devices.db, "Yes" removes them.
// The screens are kept as "record_questions_*_program.png".
TEST_F(RecordProgramQuestions, APlanSwitchedOffAndARemovedGroupAreAskedFirst)
{
    useDisk(0);
    ASSERT_TRUE(planAllDay(0));
    const QString planEnabled = QStringLiteral("SELECT Enable FROM Plan WHERE Wnd=0");
    ASSERT_EQ(sqliteAnswer(devicesDb(), "INSERT INTO Groups (Name) VALUES ('Lobby'); UPDATE Devices SET GroupID="
                                        "(SELECT ID FROM Groups WHERE Name='Lobby'); "
                                        "SELECT count(*) FROM Devices WHERE GroupID > 0"),
              "2");
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    const auto shot = [](const char* what) { return name(QStringLiteral("questions"), what); };
    // The tree: "Default Group", then "Lobby" with "Gate" and its channels.
    const QPoint groupRow = origin + QPoint(935, 133);
    const QPoint gateChannel = origin + QPoint(963, 173);
    const QRect cell = kCells[0].adjusted(0, 22, 0, 0).translated(origin);

    ASSERT_TRUE(program->clickUntil(origin + Program::homeButton(0, 0), shot("page"), [&](const QImage& image) {
        return lightIn(image, QRect(gateChannel - QPoint(30, 6), QSize(80, 12)), 150, 30);
    })) << "no device tree with the recorder's channels";
    ASSERT_TRUE(program->actUntil(
        [&] {
            program->onDisplay("xdotool", {"mousemove", "--sync", QString::number(gateChannel.x()),
                                           QString::number(gateChannel.y()), "click", "--repeat", "2", "--delay",
                                           "80", "1"});
        },
        shot("play"), [&](const QImage& image) { return pictureShare(image, cell) > 70; }))
        << "the channel does not play in the first cell";
    ASSERT_TRUE(pollUntil([&] { return recordsInto(0); }, generousDeadline(60000))) << "the plan records nothing";
    const auto look = [] {};
    EXPECT_TRUE(program->actUntil(look, shot("recording"), [&](const QImage& image) { return !showsIdle(image, 0); }))
        << "the record button does not show the plan's recording";

    // A question window that an act opens (again while a click is lost),
    // its name (the box's title), and an answer by a key.
    const auto ask = [&](const std::function<void()>& act) {
        Program::Geometry box;
        for (int i = 0; i < 4 && !box.window; ++i) {
            const QList<Program::Geometry> before = program->windows();
            act();
            box = program->waitForNewWindow(before, 15000);
        }
        return box;
    };
    const auto title = [&](const Program::Geometry& box) {
        return QString::fromUtf8(program->onDisplay("xdotool", {"getwindowname", QString::number(box.window)}))
            .trimmed();
    };
    const auto answer = [&](const Program::Geometry& box, const char* key) {
        return program->keyUntilGone(box.window, QLatin1String(key));
    };
    const auto pressRecordButton = [&] { program->click(recordButton(0)); };

    // The record button asks; Escape keeps the recording and the plan.
    Program::Geometry box = ask(pressRecordButton);
    ASSERT_NE(box.window, WId(0)) << "the record button asked nothing";
    EXPECT_EQ(title(box), QStringLiteral("Stop Recording"));
    program->stillScreenshot(shot("plan"));
    ASSERT_TRUE(answer(box, "Escape"));
    const qint64 kept = QFileInfo(files(0).value(0)).size();
    EXPECT_TRUE(pollUntil([&] { return QFileInfo(files(0).value(0)).size() > kept; }, generousDeadline(30000)))
        << "the recording ended";
    EXPECT_EQ(sqliteAnswer(storageDb(), "SELECT Wnd FROM OpenRecord"), "0") << "no open recording of window 1";
    EXPECT_EQ(sqliteAnswer(storageDb(), planEnabled), "1");
    // "Yes": the recording ends, indexed, the plan is off, the button idle.
    box = ask(pressRecordButton);
    ASSERT_NE(box.window, WId(0)) << "the record button asked nothing";
    ASSERT_TRUE(answer(box, "Return"));
    EXPECT_TRUE(pollUntil([&] { return sqliteAnswer(storageDb(), planEnabled) == "0"; }, 20000))
        << sqliteAnswer(storageDb(), planEnabled).toStdString();
    EXPECT_TRUE(pollUntil([&] { return sqliteAnswer(storageDb(), "SELECT count(*) FROM OpenRecord") == "0"; },
                          generousDeadline(30000)))
        << "the recording goes on";
    EXPECT_EQ(sqliteAnswer(storageDb(), "SELECT count(*) FROM ManualRecord WHERE Wnd=0"), "1");
    EXPECT_TRUE(program->actUntil(look, shot("plan_off"), [&](const QImage& image) { return showsIdle(image, 0); }))
        << "the record button shows a recording";

    // "Remove" of the group's menu (Rename, Remove, Sync all device System
    // Time) asks; Escape keeps the group and its devices.
    const auto removeFromMenu = [&] {
        const QList<Program::Geometry> before = program->windows();
        program->onDisplay("xdotool", {"mousemove", "--sync", QString::number(groupRow.x()),
                                       QString::number(groupRow.y()), "click", "3"});
        if (program->waitForNewWindow(before, 15000).window)
            program->onDisplay("xdotool", {"key", "Down", "Down", "Return"});
    };
    box = ask(removeFromMenu);
    ASSERT_NE(box.window, WId(0)) << "Remove asked nothing";
    EXPECT_EQ(title(box), QStringLiteral("Remove Group"));
    program->stillScreenshot(shot("group"));
    ASSERT_TRUE(answer(box, "Escape"));
    EXPECT_EQ(sqliteAnswer(devicesDb(), "SELECT Name FROM Groups WHERE ID > 0"), "Lobby");
    EXPECT_EQ(sqliteAnswer(devicesDb(), "SELECT group_concat(Name) FROM Devices"), "Gate,Yard");
    box = ask(removeFromMenu);
    ASSERT_NE(box.window, WId(0)) << "Remove asked nothing";
    ASSERT_TRUE(answer(box, "Return"));
    EXPECT_TRUE(pollUntil([&] { return sqliteAnswer(devicesDb(), "SELECT count(*) FROM Devices") == "0"; }, 20000));
    EXPECT_EQ(sqliteAnswer(devicesDb(), "SELECT count(*) FROM Groups WHERE ID > 0"), "0");
    program->stillScreenshot(shot("removed"));
    EXPECT_EQ(program->process().state(), QProcess::Running);
    EXPECT_TRUE(end(program));
}

namespace {

// A vendor2 camera of two channels (first in the device tree: its channels
// in rows 2 and 3) and a recorder of the maker (row 4, its channels in rows
// 5 and 6).
class StreamLossProgram : public OtherMakersProgram {
protected:
    static constexpr int kHikChannelRow = 2;
    static constexpr int kGateChannelRow = 5;

    QList<Simulated> simulated() const override
    {
        return {{QStringLiteral("Hik"), QStringLiteral("127.0.0.246"), QStringLiteral("hik1"),
                 QStringLiteral("analog = 2\n"), 2},
                {QStringLiteral("Gate"), QStringLiteral("127.0.0.247"), QStringLiteral("gate1"),
                 QStringLiteral("analog = 2\n"), 0}};
    }
    qint64 lastFileSize(int window) const
    {
        const QStringList f = streamFiles(window);
        return f.isEmpty() ? -1 : QFileInfo(f.last()).size();
    }
    // The device manager's added devices: the row of the first, then of the
    // second; their states show once the table is scrolled to its right end
    // (a click on its scroll bar, right of the handle).
    QRect addedRow(int index) const { return QRect(600, 128 + 20 * index, 460, 15).translated(origin); }
    QPoint addedScrollRight() const { return origin + QPoint(1039, 623); }
    // The tab bar once Device Manager and then the live page were opened:
    // "Home", "Monitor (1)", "Device Manager".
    QPoint liveTab() const { return origin + Program::homeTab() + QPoint(100, 0); }
    QPoint managerTab() const { return origin + Program::homeTab() + QPoint(200, 0); }
};

} // namespace

// Live streams that stop delivering, as a person meets them. The vendor2
// camera plays in cells 1 and 2 and the maker's recorder in cell 3; cell 1
// records by hand, kept as the vendor2 stream, a ".h264" file that FFmpeg
// decodes from its first picture. All the vendor2 camera's connections
// close, and its library says nothing of it: its silent streams are seen as
// the lost connection they are. The person is told, its windows no longer
// show the last picture as if live, and Device Manager shows its state,
// while the maker's recorder plays on. Once it answers again it is logged in,
// shown connected, its windows play again and the recording goes on in a
// new file. Then the maker's recorder's stream goes silent while its session
// goes on: the person is told, and it plays again once it sends again.
// The screens are kept as "record_streams_*_program.png".
TEST_F(StreamLossProgram, ASilentStreamIsALostConnectionAndARecordingByHandGoesOn)
{
    useDisk(0);
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    const QRect main(origin, Program::mainWindowSize());

    // Device Manager shows both devices as they are while they are online.
    ASSERT_TRUE(program->clickUntilChanged(origin + Program::homeButton(0, 1), main)) << "no device manager";
    ASSERT_TRUE(program->clickUntilChanged(addedScrollRight(), addedRow(0))) << "the device list does not scroll";
    ASSERT_TRUE(program->stillScreenshot(name("streams", "online"), [&](const QImage& shot) {
        return lightIn(shot, addedRow(0), 150, 60) && lightIn(shot, addedRow(1), 150, 60);
    })) << "the device manager does not list both devices";
    const QImage hikOnline = Program::screenshotImage(name("streams", "online")).copy(addedRow(0));
    const QImage gateOnline = Program::screenshotImage(name("streams", "online")).copy(addedRow(1));
    ASSERT_TRUE(program->clickUntilChanged(origin + Program::homeTab(), main)) << "no home page";
    ASSERT_TRUE(program->clickUntilChanged(origin + Program::homeButton(0, 0), main)) << "no live page";
    ASSERT_TRUE(play(*program, 0, kHikChannelRow, "Hik", 0));
    ASSERT_TRUE(play(*program, 1, kHikChannelRow + 1, "Hik", 1));
    ASSERT_TRUE(play(*program, 2, kGateChannelRow, "Gate", 0));
    ASSERT_TRUE(pressRecord(*program, 0, name("streams", "recording")));
    ASSERT_TRUE(pollUntil([&] { return lastFileSize(0) > 60000; }, generousDeadline(60000)))
        << "the window records nothing";
    ASSERT_EQ(streamFiles(0).size(), 1);

    // Every connection of the vendor2 camera closes, and it refuses new ones.
    const long long hikLogins = sim.stat("Hik", "logins");
    const long long gateLogins = sim.stat("Gate", "logins");
    ASSERT_EQ(sim.command("offline Hik 600"), "OK");
    EXPECT_TRUE(program->waitForTipWith(QStringLiteral(
        "Hik channel 1: the connection to the device was lost; the recording goes on when the device is back.")))
        << "nothing tells that the device was lost; the tip says "
        << program->tipTexts().join(QLatin1String(" | ")).toStdString();
    EXPECT_TRUE(program->stillScreenshot(name("streams", "lost"), [&](const QImage& shot) {
        return pictureShare(shot, cellPicture(0)) < 10 && pictureShare(shot, cellPicture(1)) < 10
               && pictureShare(shot, cellPicture(2)) > 70;
    })) << "a window of the lost device still shows its last picture, or the other device stopped";
    const qint64 stopped = lastFileSize(0);
    ASSERT_TRUE(program->clickUntilChanged(managerTab(), main)) << "no device manager";
    EXPECT_TRUE(program->stillScreenshot(name("streams", "offline"), [&](const QImage& shot) {
        return lightIn(shot, addedRow(0), 150, 60) && shot.copy(addedRow(0)) != hikOnline
               && shot.copy(addedRow(1)) == gateOnline;
    })) << "Device Manager does not show the lost device's state (or changed the other's)";

    // It answers again: logged in, shown connected, playing and recording
    // again.
    ASSERT_EQ(sim.command("offline Hik 0"), "OK");
    ASSERT_TRUE(pollUntil([&] { return sim.stat("Hik", "logins") > hikLogins; }, generousDeadline(60000)))
        << "the device was never logged in again";
    EXPECT_TRUE(program->stillScreenshot(name("streams", "back"),
                                         [&](const QImage& shot) { return shot.copy(addedRow(0)) == hikOnline; },
                                         60000))
        << "Device Manager does not show the device connected again";
    ASSERT_TRUE(program->clickUntilChanged(liveTab(), main)) << "no live page";
    EXPECT_TRUE(program->stillScreenshot(name("streams", "playing"), [&](const QImage& shot) {
        return pictureShare(shot, cellPicture(0)) > 70 && pictureShare(shot, cellPicture(1)) > 70
               && !showsIdle(shot, 0);
    }, 60000)) << "the windows do not play again, or the first one does not record";
    ASSERT_TRUE(pollUntil([&] { return streamFiles(0).size() == 2 && lastFileSize(0) > 60000; },
                          generousDeadline(60000)))
        << "the recording did not go on in a new file";
    EXPECT_EQ(sim.stat("Gate", "logins"), gateLogins) << "the maker's recorder was logged in again";

    // The maker's recorder sends nothing while its session goes on.
    ASSERT_EQ(sim.command("freeze Gate 600"), "OK");
    EXPECT_TRUE(program->waitForTip(QStringLiteral(
        "Gate: the connection to the device was lost; its live video plays again when the device is back.")))
        << "nothing tells that the device was lost; the tip says "
        << program->tipTexts().join(QLatin1String(" | ")).toStdString();
    ASSERT_TRUE(pollUntil([&] { return sim.stat("Gate", "logins") > gateLogins; }, generousDeadline(60000)))
        << "the silent device was never logged in again";
    ASSERT_EQ(sim.command("freeze Gate 0"), "OK");
    EXPECT_TRUE(program->stillScreenshot(name("streams", "gate_back"), [&](const QImage& shot) {
        return pictureShare(shot, cellPicture(2)) > 70 && pictureShare(shot, cellPicture(0)) > 70;
    }, 60000)) << "the maker's recorder does not play again";
    ASSERT_TRUE(end(program));

    // Each file is the stream from a key frame on, and the first one kept
    // what came before the device was lost.
    const QStringList recorded = streamFiles(0);
    ASSERT_EQ(recorded.size(), 2);
    EXPECT_GE(QFileInfo(recorded.first()).size(), stopped);
    for (const QString& f : recorded)
        EXPECT_TRUE(isStreamFileDecodableFromItsStart(f));
    EXPECT_TRUE(streamFiles(1).isEmpty()) << "the window that was not asked to record recorded";
}

// The vendor2 camera drops while no cell shows it, and takes no connection
// for a while; its library says nothing, so it stands online. A double click
// on its channel finds its login gone: the cell says that it waits for the
// camera, the person is told the camera was lost, and the camera is logged
// in again and played in that cell once it answers.
TEST_F(StreamLossProgram, AVendor2CameraDroppedUnseenIsSeenLostAtItsNextLiveVideo)
{
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    const QRect main(origin, Program::mainWindowSize());
    ASSERT_TRUE(program->clickUntilChanged(origin + Program::homeButton(0, 0), main)) << "no live page";
    ASSERT_TRUE(play(*program, 2, kGateChannelRow, "Gate", 0));
    const long long logins = sim.stat("Hik", "logins");
    ASSERT_EQ(sim.command("offline Hik 600"), "OK");
    ASSERT_TRUE(pollUntil([&] { return sim.stat("Hik", "sessions") == 0; }, generousDeadline(30000)));

    const QPoint select = origin + kFourCells[0].adjusted(0, 22, 0, 0).center();
    const QPoint channel = origin + QPoint(kTreeTextX, kFirstTreeRow + kTreeRowHeight * kHikChannelRow);
    const QString lost =
        QStringLiteral("Hik: the connection to the device was lost; its live video plays again when the device is back.");
    ASSERT_TRUE(program->actUntilTip(
        [&] {
            program->click(select);
            program->onDisplay("xdotool", {"mousemove", "--sync", QString::number(channel.x()),
                                           QString::number(channel.y()), "click", "--repeat", "2", "--delay", "80",
                                           "1"});
        },
        lost))
        << "nothing tells that the camera was lost; the tip says "
        << program->tipTexts().join(QLatin1String(" | ")).toStdString();
    EXPECT_TRUE(program->stillScreenshot(name("unseen", "waits"), [&](const QImage& shot) {
        // The cell's note: light text on the empty cell's ground.
        return pictureShare(shot, cellPicture(0)) < 10 && lightIn(shot, cellPicture(0), 150, 40)
               && pictureShare(shot, cellPicture(2)) > 70;
    })) << "the cell does not say what it waits for";

    ASSERT_EQ(sim.command("offline Hik 0"), "OK");
    ASSERT_TRUE(pollUntil([&] { return sim.stat("Hik", "logins") > logins; }, generousDeadline(60000)))
        << "the camera was never logged in again";
    EXPECT_TRUE(program->stillScreenshot(name("unseen", "back"), [&](const QImage& shot) {
        return pictureShare(shot, cellPicture(0)) > 70 && pictureShare(shot, cellPicture(2)) > 70;
    }, 60000)) << "the cell does not play once the camera is back";
    EXPECT_EQ(liveOpen("Hik").at(0), 1);
    ASSERT_TRUE(end(program));
}

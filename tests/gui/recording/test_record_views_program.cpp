// The whole program under a private X server with openbox, driven with XTest
// (xdotool), with two simulated recorders whose pictures differ in size
// (Gate 352 x 288 with sound, Hall 704 x 576): what the live page's other
// commands do to windows that record. A saved view keeps the windows that
// show what it holds (a plan's file goes on) and closes the others, whose
// recordings by hand end whole, indexed and said; a tour's start ends the
// recording by hand of a window it gives another channel, and every file of
// the tour's windows holds one channel; a timed snapshot lies in the folder of
// the channel whose picture it holds; a tour's start that ends two recordings
// by hand names both in its tip; a double click on a channel that plays in
// another window moves it into the selected one. Every file is judged by
// its own structure and by FFmpeg (ffprobe and ffmpeg), and the index by
// sqlite3. The tour's and the snapshots' clocks are driven by the test
// (OSTREL_TOUR_CLOCK, OSTREL_CAPTURE_CLOCK). The screens are kept as
// "record_views_*_program.png".

#include "RecordProgram.h"

#include <QSaveFile>

namespace {

// Gate's and Hall's pictures.
constexpr int kGateWidth = 352, kGateHeight = 288;
constexpr int kHallWidth = 704, kHallHeight = 576;

// Places relative to the main window, the live page in its four-cell split:
// the cells, and in the device tree Gate's and Hall's first channels, the
// "View" button and the first saved view.
const QRect kFourCells[] = {QRect(3, 73, 432, 282), QRect(435, 73, 429, 282), QRect(3, 355, 432, 283),
                            QRect(435, 355, 429, 283)};
const QPoint kGateCam1(963, 152);
const QPoint kHallCam1(963, 252);
const QPoint kViewButton(963, 692);
const QPoint kFirstView(963, 134);
// The tour button of the live tool bar.
const QPoint kTourButton(808, 678);

class RecordViewsProgram : public RecordProgram {
protected:
    QList<Simulated> simulated() const override
    {
        return {{QStringLiteral("Gate"), QStringLiteral("127.0.0.241"), QStringLiteral("gate1"),
                 QStringLiteral("analog = 4\naudio = 1\n")},
                {QStringLiteral("Hall"), QStringLiteral("127.0.0.242"), QStringLiteral("hall1"),
                 QStringLiteral("analog = 2\nwidth = 704\nheight = 576\n")}};
    }
    long gate() const { return ids.value(0); }
    long hall() const { return ids.value(1); }
    QString userFile(const char* name) const { return home.file(QStringLiteral("data/users/admin/") + name); }

    struct Entry {
        int window;
        long device;
        int channel;
    };
    // A saved view of the split with these windows (main streams).
    ::testing::AssertionResult saveView(int id, const QString& name, int split, const QList<Entry>& entries) const
    {
        return saveProject(userFile("view.db"), QString("INSERT INTO Projects (ProjectID,Name,WindowMode,isValid) "
                                                       "VALUES (%1,'%2',%3,1);")
                                                    .arg(id)
                                                    .arg(name)
                                                    .arg(split),
                           "ProjectID", id, entries);
    }
    // A tour project of four windows that stays `stay` seconds.
    ::testing::AssertionResult saveTour(int index, const QString& name, int stay, const QList<Entry>& entries) const
    {
        return saveProject(userFile("tour.db"), QString("INSERT INTO Projects (TourIndex,Name,StayTime,WindowMode,"
                                                       "isValid) VALUES (%1,'%2',%3,4,1);")
                                                    .arg(index)
                                                    .arg(name)
                                                    .arg(stay),
                           "ProjectIndex", index, entries);
    }
    // The project's row, then its windows under `key` in the database the
    // program loads at the login.
    static ::testing::AssertionResult saveProject(const QString& db, const QString& project, const char* key, int id,
                                                  const QList<Entry>& entries)
    {
        QString sql = project;
        for (const Entry& e : entries)
            sql += QString("INSERT INTO ProjectVideo (%1,WndNo,DeviceID,Channel,Stream,isValid) VALUES "
                           "(%2,%3,%4,%5,0,1);")
                       .arg(QLatin1String(key))
                       .arg(id)
                       .arg(e.window)
                       .arg(e.device)
                       .arg(e.channel);
        const QString answer =
            sqliteAnswer(db, sql + QString("SELECT count(*) FROM ProjectVideo WHERE %1=%2").arg(QLatin1String(key)).arg(id));
        return answer == QString::number(entries.size()) ? ::testing::AssertionSuccess()
                                                         : ::testing::AssertionFailure() << answer.toStdString();
    }

    QRect cell(int i) const { return kFourCells[i].adjusted(0, 22, 0, 0).translated(origin); }
    QPoint recordButtonOf(int i) const { return origin + kFourCells[i].topRight() + kRecordFromTopRight; }
    bool idleButton(const QImage& shot, int i) const
    {
        const QRect button(recordButtonOf(i) - QPoint(5, 5), QSize(11, 11));
        return Program::countPixels(shot, button,
                                    [](const QColor& c) { return c.red() > 170 && c.green() < 90 && c.blue() < 90; })
               > 20;
    }
    bool plays(const QImage& shot, int i) const { return pictureShare(shot, cell(i)) > 70; }
    // An empty cell shows the skin's idle picture, a small part of it in
    // colour.
    bool empty(const QImage& shot, int i) const { return pictureShare(shot, cell(i)) < 20; }

    // The live page of the started program, with its device tree.
    ::testing::AssertionResult openLivePage(Program& program, const QString& tag) const
    {
        if (program.clickUntil(origin + Program::homeButton(0, 0), shot(tag, "page"), [&](const QImage& s) {
                return Program::countPixels(s, QRect(930, 145, 80, 15).translated(origin),
                                            [](const QColor& c) { return c.lightness() > 150; })
                       > 30;
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no device tree with the channels";
    }
    // Selects the cell, then double-clicks the channel in the tree until the
    // check holds.
    ::testing::AssertionResult playInto(Program& program, int i, const QPoint& channel, const QString& tag,
                                        const std::function<bool(const QImage&)>& check = {}) const
    {
        program.click(cell(i).center());
        if (program.actUntil([&] { program.doubleClick(origin + channel); }, shot(tag, "play"),
                             check ? check : [&](const QImage& s) { return plays(s, i); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the channel does not play in cell " << i + 1;
    }
    bool pressRecordOf(const Program& program, int i, const QString& tag) const
    {
        return program.actUntil([&] { program.click(recordButtonOf(i)); }, shot(tag, "recording"),
                                [&](const QImage& s) { return !idleButton(s, i); });
    }
    // The recording file is in the index.
    bool indexed(const QString& file) const
    {
        return sqliteAnswer(storageDb(), QString("SELECT count(*) FROM ManualRecord WHERE FilePath='%1'").arg(file))
               == "1";
    }
    static QString shot(const QString& tag, const char* what)
    {
        return QStringLiteral("record_views_%1_%2_program.png").arg(tag, what);
    }
    static void setClock(const QString& file, qint64 seconds)
    {
        QSaveFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(seconds));
        ASSERT_TRUE(f.commit());
    }
    // Ends the program by SIGTERM, as a logout or shutdown ends it.
    static void end(std::unique_ptr<Program>& program)
    {
        program->process().terminate();
        EXPECT_TRUE(program->process().waitForFinished(generousDeadline(60000))) << "the program did not end";
        program.reset();
    }
};

} // namespace

TEST_F(RecordViewsProgram, ALoadedViewKeepsTheWindowsThatShowWhatItHoldsAndEndsTheOthersRecordingsWhole)
{
    useDisk(0);
    ASSERT_TRUE(planAllDay(0));
    // The view puts Hall's first channel in window 1 and Gate's in window 4.
    ASSERT_TRUE(saveView(1, QStringLiteral("Moves"), 4, {{0, hall(), 0}, {3, gate(), 0}}));
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(openLivePage(*program, "view"));

    // Window 1 plays Hall's channel and records by its plan; window 2 plays
    // Gate's and records by hand.
    ASSERT_TRUE(playInto(*program, 0, kHallCam1, "view"));
    ASSERT_TRUE(playInto(*program, 1, kGateCam1, "view"));
    ASSERT_TRUE(pressRecordOf(*program, 1, "view"));
    ASSERT_TRUE(pollUntil([&] { return recordsInto(0) && recordsInto(1); }, generousDeadline(60000)))
        << "window 1's plan or window 2's recording records nothing";
    const QString planFile = files(0).value(0);
    const QString manualFile = files(1).value(0);

    // The view: window 1 keeps Hall's channel, Gate's channel opens in window
    // 4, window 2 shows nothing; the person is told that its recording ended.
    program->click(origin + kViewButton);
    const QString ended =
        QStringLiteral("Gate channel 1: the recording ended with its window, which closed or shows another channel.");
    ASSERT_TRUE(program->actUntilTip([&] { program->doubleClick(origin + kFirstView); }, ended))
        << "nothing says that window 2's recording ended";
    ASSERT_TRUE(program->stillScreenshot(shot("view", "loaded"), [&](const QImage& s) {
        return plays(s, 0) && empty(s, 1) && empty(s, 2) && plays(s, 3);
    })) << "the page does not show what the view holds";
    EXPECT_TRUE(idleButton(Program::screenshotImage(shot("view", "loaded")), 3)) << "window 4 records nothing";

    // Window 2's recording is whole and in the index, and grows no more.
    ASSERT_TRUE(pollUntil([&] { return indexed(manualFile); }, generousDeadline(60000)));
    EXPECT_EQ(files(1), QStringList{manualFile});
    EXPECT_TRUE(isWholeOneChannelRecording(manualFile, kGateWidth, kGateHeight));
    // Window 1's plan goes on in its file.
    const qint64 planSize = QFileInfo(planFile).size();
    EXPECT_TRUE(pollUntil([&] { return QFileInfo(planFile).size() > planSize + 20000; }, generousDeadline(60000)))
        << "window 1's planned file grows no more";
    EXPECT_EQ(files(0), QStringList{planFile}) << "the view cut window 1's planned recording";

    end(program);
    EXPECT_TRUE(isWholeOneChannelRecording(planFile, kHallWidth, kHallHeight));
    EXPECT_TRUE(indexed(planFile));
    EXPECT_EQ(sqliteAnswer(storageDb(), "SELECT count(*) FROM OpenRecord"), "0");
}

TEST_F(RecordViewsProgram, ATourEndsTheRecordingByHandWholeAndEveryFileAndSnapshotHoldsOneChannel)
{
    useDisk(0);
    // Window 1 records by plan all day; the tour shows Gate's first channel
    // there, then Hall's, each for 10 s by the tour's clock.
    ASSERT_TRUE(planAllDay(0));
    ASSERT_TRUE(saveTour(1, QStringLiteral("Gate"), 10, {{0, gate(), 0}}));
    ASSERT_TRUE(saveTour(2, QStringLiteral("Hall"), 10, {{0, hall(), 0}}));
    // Timed snapshots every 5 s by their own clock.
    const QString tourClock = home.file("tour_clock");
    const QString captureClock = home.file("capture_clock");
    const qint64 base = QDateTime::currentSecsSinceEpoch() + 1000000;
    setClock(tourClock, base);
    setClock(captureClock, 1000);
    auto program = std::make_unique<Program>(home.path());
    program->rememberAdminLogin();
    {
        QSettings s(home.file(QStringLiteral("config.ini")), QSettings::IniFormat);
        s.setValue("GUI/AutoCapture", true);
        s.setValue("GUI/AutoCaptureTime", 5);
    }
    QProcessEnvironment env = program->environment();
    env.insert(QStringLiteral("OSTREL_TOUR_CLOCK"), tourClock);
    env.insert(QStringLiteral("OSTREL_CAPTURE_CLOCK"), captureClock);
    ASSERT_TRUE(program->hasDisplay()) << "no Xvfb or no openbox";
    ASSERT_TRUE(program->start(env));
    const auto main = program->waitForWindow(Program::mainWindowSize());
    ASSERT_NE(main.window, WId(0));
    origin = main.rect.topLeft();
    ASSERT_TRUE(openLivePage(*program, "tour"));

    // Window 2 records Hall's channel by hand.
    ASSERT_TRUE(playInto(*program, 1, kHallCam1, "tour"));
    ASSERT_TRUE(pressRecordOf(*program, 1, "tour"));
    ASSERT_TRUE(pollUntil([&] { return recordsInto(1); }, generousDeadline(60000)));
    const QString manualFile = files(1).value(0);

    // The tour starts: every window closes, and the recording by hand ends
    // whole; the person is told.
    const QString ended =
        QStringLiteral("Hall channel 1: the recording ended with its window, which closed or shows another channel.");
    ASSERT_TRUE(program->actUntilTip([&] { program->click(origin + kTourButton); }, ended))
        << "nothing says that window 2's recording ended";
    ASSERT_TRUE(pollUntil([&] { return indexed(manualFile); }, generousDeadline(60000)));
    const qint64 manualSize = QFileInfo(manualFile).size();

    // Three projects in turn: Gate, Hall, Gate in window 1, each recorded by
    // the plan, with a timed snapshot right after each switch.
    const QString pictures = userFile("pictures");
    auto picturesIn = [&](const char* folder) {
        return QDir(pictures + QLatin1Char('/') + QLatin1String(folder))
            .entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
    };
    qint64 tourSeconds = base;
    qint64 captureSeconds = 1000;
    const bool gateFirst[] = {true, false, true};
    for (int step = 0; step < 3; ++step) {
        const char* shownFolder = gateFirst[step] ? "Gate_1" : "Hall_1";
        const int takenBefore = picturesIn(shownFolder).size();
        tourSeconds += step == 0 ? 1 : 11;
        setClock(tourClock, tourSeconds);
        // The snapshots' clock moves on by their interval at once, and again
        // until one shows the project's channel (none is taken while no
        // window plays, one taken just before the switch shows the last).
        const bool gateShown = gateFirst[step];
        ASSERT_TRUE(program->actUntil(
            [&] {
                captureSeconds += 5;
                setClock(captureClock, captureSeconds);
            },
            shot("tour", gateShown ? "gate" : "hall"),
            [&](const QImage& s) {
                return plays(s, 0) && picturesIn(shownFolder).size() > takenBefore;
            }))
            << "step " << step;
        ASSERT_TRUE(pollUntil([&] { return files(0).size() == step + 1 && recordsInto(0); }, generousDeadline(60000)))
            << "window 1's plan does not record the project of step " << step;
    }
    // Ended while touring, as a logout ends it.
    end(program);

    // The recording by hand holds Hall's pictures alone and grew no more.
    EXPECT_EQ(QFileInfo(manualFile).size(), manualSize);
    EXPECT_EQ(files(1), QStringList{manualFile});
    EXPECT_TRUE(isWholeOneChannelRecording(manualFile, kHallWidth, kHallHeight));
    // Window 1's planned files: one per project shown, each whole, of one
    // channel, and indexed.
    const QStringList planned = files(0);
    ASSERT_EQ(planned.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(isWholeOneChannelRecording(planned.at(i), gateFirst[i] ? kGateWidth : kHallWidth,
                                               gateFirst[i] ? kGateHeight : kHallHeight));
        EXPECT_TRUE(indexed(planned.at(i))) << planned.at(i).toStdString();
    }
    EXPECT_EQ(sqliteAnswer(storageDb(), "SELECT count(*) FROM OpenRecord"), "0");
    // Every timed snapshot lies in the folder of the channel it shows.
    ASSERT_FALSE(picturesIn("Gate_1").isEmpty());
    ASSERT_FALSE(picturesIn("Hall_1").isEmpty());
    for (const char* folder : {"Gate_1", "Hall_1"}) {
        const QSize expected = QLatin1String(folder) == QLatin1String("Gate_1") ? QSize(kGateWidth, kGateHeight)
                                                                                 : QSize(kHallWidth, kHallHeight);
        for (const QString& f : picturesIn(folder))
            EXPECT_EQ(QImage(pictures + QLatin1Char('/') + QLatin1String(folder) + QLatin1Char('/') + f).size(),
                      expected)
                << folder << "/" << f.toStdString();
    }
}

TEST_F(RecordViewsProgram, ATourStartThatEndsTwoRecordingsByHandNamesBoth)
{
    // Windows 1 and 2 record by hand; the tour shows Gate's second channel
    // in window 1.
    useDisk(0);
    ASSERT_TRUE(saveTour(1, QStringLiteral("Gate"), 10, {{0, gate(), 1}}));
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(openLivePage(*program, "tour_two"));
    ASSERT_TRUE(playInto(*program, 0, kGateCam1, "tour_two"));
    ASSERT_TRUE(playInto(*program, 1, kHallCam1, "tour_two"));
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(pressRecordOf(*program, i, "tour_two")) << "window " << i + 1;
    ASSERT_TRUE(pollUntil([&] { return recordsInto(0) && recordsInto(1); }, 60000));
    const QString gateFile = files(0).value(0);
    const QString hallFile = files(1).value(0);

    // The tour starts (the button again only while window 2 still plays):
    // both recordings end, and one tip names both channels.
    ASSERT_TRUE(program->actUntil([&] { program->click(origin + kTourButton); }, shot("tour_two", "started"),
                                  [&](const QImage& s) { return empty(s, 1); }))
        << "the tour does not start";
    const QString tail = QStringLiteral(": the recordings ended with their windows, which closed or show other channels.");
    const QStringList either = {QStringLiteral("Gate channel 1, Hall channel 1") + tail,
                                QStringLiteral("Hall channel 1, Gate channel 1") + tail};
    EXPECT_TRUE(pollUntil(
        [&] {
            const QStringList tips = program->tipTexts();
            return tips.contains(either.at(0)) || tips.contains(either.at(1));
        },
        60000))
        << "the tip says " << program->tipTexts().join(QLatin1String(" | ")).toStdString();

    // Both ended whole and indexed.
    ASSERT_TRUE(pollUntil([&] { return indexed(gateFile) && indexed(hallFile); }, 60000));
    EXPECT_TRUE(isWholeOneChannelRecording(gateFile, kGateWidth, kGateHeight));
    EXPECT_TRUE(isWholeOneChannelRecording(hallFile, kHallWidth, kHallHeight));
    end(program);
}

TEST_F(RecordViewsProgram, ADoubleClickOnAChannelThatPlaysElsewhereMovesItIntoTheSelectedWindow)
{
    useDisk(0);
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(openLivePage(*program, "move"));
    // Window 1 plays Gate's first channel and records it by hand.
    ASSERT_TRUE(playInto(*program, 0, kGateCam1, "move"));
    ASSERT_TRUE(pressRecordOf(*program, 0, "move"));
    ASSERT_TRUE(pollUntil([&] { return recordsInto(0); }, generousDeadline(60000)));
    const QString manualFile = files(0).value(0);

    // Window 3 selected, one double click on the channel: it plays there,
    // window 1 shows nothing, and the person is told that its recording
    // ended.
    program->click(cell(2).center());
    const QString ended =
        QStringLiteral("Gate channel 1: the recording ended with its window, which closed or shows another channel.");
    ASSERT_TRUE(program->actUntilTip(
        [&] {
            program->onDisplay("xdotool", {"mousemove", "--sync", QString::number(origin.x() + kGateCam1.x()),
                                           QString::number(origin.y() + kGateCam1.y()), "click", "--repeat", "2",
                                           "--delay", "80", "1"});
        },
        ended, 1))
        << "one double click does not end window 1's recording with a word";
    ASSERT_TRUE(program->stillScreenshot(shot("move", "moved"), [&](const QImage& s) {
        return empty(s, 0) && plays(s, 2);
    })) << "the channel is not in window 3 alone";
    EXPECT_TRUE(idleButton(Program::screenshotImage(shot("move", "moved")), 2));
    ASSERT_TRUE(pollUntil([&] { return indexed(manualFile); }, generousDeadline(60000)));
    EXPECT_TRUE(isWholeOneChannelRecording(manualFile, kGateWidth, kGateHeight));

    // A double click on the channel where it plays, in the selected window,
    // leaves it there.
    program->click(cell(2).center());
    program->doubleClick(origin + kGateCam1);
    EXPECT_TRUE(program->stillScreenshot(shot("move", "again"), [&](const QImage& s) {
        return empty(s, 0) && plays(s, 2);
    }));
    end(program);
}

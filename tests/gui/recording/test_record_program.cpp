// The whole program under a private X server with openbox, driven with XTest
// (xdotool): two live windows of a simulated recorder record with their cells'
// Record buttons onto the record disk, on a fresh data root whose windows have
// no plan. The program then ends by SIGTERM, by its own close button, or is
// killed as a crash would end it; every recording file is judged by ffprobe
// (a whole AVI with its duration and frame count) and by sqlite3 (entered in
// "storage.db", none left noted as open). A killed run's files are mended at
// the next start; after every end, the next start's local playback search
// lists the recording. Without a record disk the press asks for one; with a
// disk without room the person is told.
// The screens are kept as "record_*_program.png".

#include "RecordProgram.h"

namespace {

class RecordProgramExits : public RecordProgram, public ::testing::WithParamInterface<Exit> {};

} // namespace

TEST_P(RecordProgramExits, RecordedWindowsAreWholeAndIndexedWhateverEndsTheProgram)
{
    const Exit exit = GetParam();
    const QString tag = exit == Exit::Sigterm ? "sigterm" : exit == Exit::CloseButton ? "close" : "kill";
    useDisk(0);
    auto program = std::make_unique<Program>(home.path());
    QProcess openbox;
    ASSERT_TRUE(start(*program, openbox));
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
    openbox.kill();
    openbox.waitForFinished();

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
    QProcess openbox2;
    ASSERT_TRUE(start(*again, openbox2));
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
    openbox2.kill();
    openbox2.waitForFinished();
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
    QProcess openbox;
    ASSERT_TRUE(start(*program, openbox));
    ASSERT_TRUE(playTwoWindows(*program, "told"));

    // No record disk: the press asks whether to set one.
    QList<Program::Geometry> before = program->windows();
    program->click(recordButton(0));
    const Program::Geometry question = program->waitForNewWindow(before);
    ASSERT_NE(question.window, WId(0)) << "nothing asks for a record disk";
    program->stillScreenshot(name("told", "nodisk"));
    program->key(question.window, "Escape");
    ASSERT_TRUE(program->stillScreenshot(name("told", "nodisk_answered"),
                                         [&](const QImage& shot) { return showsIdle(shot, 0); }));

    // A disk without room beyond its reserve: the press tells so.
    program->process().terminate();
    ASSERT_TRUE(program->process().waitForFinished(generousDeadline(60000)));
    program.reset();
    openbox.kill();
    openbox.waitForFinished();
    useDisk(2000000000);
    program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program, openbox));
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
    QProcess openbox;
    ASSERT_TRUE(start(*program, openbox));
    ASSERT_TRUE(playTwoWindows(*program, "resumed"));
    ASSERT_TRUE(pollUntil([&] { return recordsInto(0); }, generousDeadline(60000))) << "the plan records nothing";
    program->process().terminate();
    ASSERT_TRUE(program->process().waitForFinished(generousDeadline(60000)));
    program.reset();
    openbox.kill();
    openbox.waitForFinished();
    const int before = files(0).size();
    EXPECT_TRUE(fileBytes(home.file("data/users/admin/preview.xml")).contains("WndNo=\"0\""))
        << "the end by SIGTERM kept no live view";

    // The next start: the live page comes back, window 1 reopens and records
    // again, and its button shows it.
    program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program, openbox));
    ASSERT_TRUE(pollUntil([&] { return files(0).size() > before && recordsInto(0); }, generousDeadline(60000)))
        << "the resumed window does not record";
    ASSERT_TRUE(program->stillScreenshot(name("resumed", "again"), [&](const QImage& shot) {
        return pictureShare(shot, kCells[0].adjusted(0, 22, 0, 0).translated(origin)) > 70 && !showsIdle(shot, 0);
    })) << "the resumed window records, its button shows idle";
    EXPECT_TRUE(showsIdle(Program::screenshotImage(name("resumed", "again")), 1)) << "window 2 records nothing";
}

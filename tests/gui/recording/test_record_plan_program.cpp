// The whole program under a private X server with openbox, driven with XTest
// (xdotool), against a simulated recorder: a window's record plan goes on
// after the program ends and starts again, with the views not set to resume.
// The window that records by its plan gets its channel back at the next
// start, and also when its device is off at the start and answers later; a
// window without a plan stays empty. Every file is judged by ffprobe and the
// index by sqlite3. The screens are kept as "record_plan_*_program.png".

#include "RecordProgram.h"

namespace {

class RecordPlanProgram : public RecordProgram {
protected:
    QList<Simulated> simulated() const override
    {
        return {{QStringLiteral("Gate"), QStringLiteral("127.0.0.246"), QStringLiteral("gate1"),
                 QStringLiteral("analog = 4\n")}};
    }
    // The window's open recording as the index notes it while it records:
    // its device and its kind.
    QString openRecording(int window) const
    {
        return sqliteAnswer(storageDb(),
                            QString("SELECT DevID || ' ' || Channel || ' ' || Type FROM OpenRecord WHERE Wnd=%1")
                                .arg(window));
    }
    // A new file of the window grows, and the index notes it as open.
    bool recordsAgain(int window, int filesBefore) const
    {
        return files(window).size() > filesBefore && recordsInto(window)
               && openRecording(window) == QString("%1 %2 %3").arg(device).arg(window).arg(TAMBER_LOCAL_RECORD_PLAN);
    }
    bool playsIn(const QImage& shot, int cell) const
    {
        return pictureShare(shot, kCells[cell].adjusted(0, 22, 0, 0).translated(origin)) > 70;
    }
    bool emptyCell(const QImage& shot, int cell) const
    {
        return pictureShare(shot, kCells[cell].adjusted(0, 22, 0, 0).translated(origin)) < 20;
    }
};

} // namespace

TEST_F(RecordPlanProgram, APlanGoesOnAfterARestartAndOnceItsDeviceAnswers)
{
    // Window 1 records by its plan all day; window 2 has no plan. The views
    // do not resume (the setting's default).
    useDisk(0);
    ASSERT_TRUE(planAllDay(0));
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(playTwoWindows(*program, "plan"));
    ASSERT_TRUE(pollUntil([&] { return recordsAgain(0, 0); }, 60000))
        << "window 1's plan records nothing";
    ASSERT_TRUE(end(program));

    // The next start: window 1 plays its channel again and its plan records
    // into a new file; window 2 stays empty.
    int before = files(0).size();
    program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    EXPECT_TRUE(pollUntil([&] { return recordsAgain(0, before); }, 60000))
        << "after the restart window 1's plan records nothing";
    EXPECT_TRUE(program->stillScreenshot(name("plan", "restarted"), [&](const QImage& shot) {
        return playsIn(shot, 0) && !showsIdle(shot, 0) && emptyCell(shot, 1);
    })) << "the live page does not show window 1 recording alone";
    ASSERT_TRUE(end(program));

    // The device is off at the next start: window 1 waits for it, and its
    // plan records once the device answers.
    ASSERT_EQ(sim.command("offline Gate 3600"), "OK");
    before = files(0).size();
    program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(program->stillScreenshot(name("plan", "device_off"), [&](const QImage& shot) {
        return emptyCell(shot, 0) && emptyCell(shot, 1);
    })) << "the live page is not shown with its windows empty";
    EXPECT_EQ(files(0).size(), before);
    ASSERT_EQ(sim.command("offline Gate 0"), "OK");
    EXPECT_TRUE(pollUntil([&] { return recordsAgain(0, before); }, 60000))
        << "window 1's plan records nothing once its device answers";
    EXPECT_TRUE(program->stillScreenshot(name("plan", "device_back"), [&](const QImage& shot) {
        return playsIn(shot, 0) && !showsIdle(shot, 0) && emptyCell(shot, 1);
    }));
    ASSERT_TRUE(end(program));

    // Every file of the plan is whole, indexed as the plan's, and none is
    // left noted as open; window 2 recorded nothing.
    const QStringList recorded = files(0);
    EXPECT_GE(recorded.size(), 3);
    for (const QString& f : recorded) {
        EXPECT_TRUE(isWholeAviRecording(f));
        EXPECT_EQ(sqliteAnswer(storageDb(), QString("SELECT Type FROM ManualRecord WHERE FilePath='%1'").arg(f)),
                  QString::number(TAMBER_LOCAL_RECORD_PLAN))
            << f.toStdString();
    }
    EXPECT_EQ(sqliteAnswer(storageDb(), "SELECT count(*) FROM OpenRecord"), "0");
    EXPECT_TRUE(files(1).isEmpty());
}

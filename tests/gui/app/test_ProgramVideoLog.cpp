// The client log of live video and playback in the whole program under a
// private X server with openbox, driven with XTest (xdotool), against a
// simulated recorder: live video in two windows and a device playback that
// run when the program is closed, and again when it restarts for a language
// change, each have their "Stop Preview" and "Stop Playback" rows, written
// before the run's Logout. logs.db is judged by sqlite3. The screens are kept
// as "video_log_*_program.png".

#include "RecordProgram.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// The playback page, relative to the main window: the device tab, the box of
// the first channel in its tree, the search, and the first row of the list.
const QPoint kDeviceTab(953, 90);
const QPoint kFirstChannelBox(920, 161);
const QPoint kSearch(965, 680);
const QRect kFirstListRow(10, 604, 780, 12);
// The system settings page: its language list and "Apply".
const QPoint kLanguage(231, 176);
const QPoint kApply(497, 646);

class VideoLogProgram : public RecordProgram {
protected:
    QList<Simulated> simulated() const override
    {
        return {{QStringLiteral("Gate"), QStringLiteral("127.0.0.247"), QStringLiteral("gate1"),
                 QStringLiteral("analog = 4\n")}};
    }
    QString logs() const { return home.file("data/users/admin/logs.db"); }
    // The kinds of the rows of logins (1), logouts (2), live video (3, 4)
    // and playback (7, 8) that the program wrote, in their order (the login
    // that stored the devices before its first start may have written one).
    QString sequence() const
    {
        return sqliteAnswer(logs(), QString("SELECT group_concat(SubLogType, ',') FROM (SELECT SubLogType FROM "
                                            "operateLogInfo WHERE SubLogType IN (1,2,3,4,7,8) AND id > %1 ORDER BY id)")
                                        .arg(m_firstRow));
    }
    int rows(int kind) const
    {
        return sqliteAnswer(logs(), QString("SELECT count(*) FROM operateLogInfo WHERE SubLogType=%1 AND id > %2")
                                        .arg(kind)
                                        .arg(m_firstRow))
            .toInt();
    }
    // The rows written so far are left out from now on.
    void leaveOutRowsSoFar()
    {
        if (QFileInfo::exists(logs()))
            m_firstRow = sqliteAnswer(logs(), "SELECT coalesce(max(id), 0) FROM operateLogInfo").toInt();
    }
    int m_firstRow = 0;
    // Live video in the first two windows, then the first recording of
    // Gate's first channel played back on the playback page.
    ::testing::AssertionResult playLiveAndBack(Program& program, const QString& tag, int playbacksBefore) const
    {
        auto result = playTwoWindows(program, tag);
        if (!result)
            return result;
        const QRect window(origin, Program::mainWindowSize());
        program.click(origin + Program::homeTab());
        if (!program.clickUntilChanged(origin + Program::homeButton(0, 2), window))
            return ::testing::AssertionFailure() << "no playback page";
        program.click(origin + kDeviceTab);
        program.click(origin + kFirstChannelBox);
        if (!program.clickUntil(origin + kSearch, name(tag, "search"), [&](const QImage& shot) {
                return lightIn(shot, kFirstListRow.translated(origin), 120, 100);
            }))
            return ::testing::AssertionFailure() << "the search lists no recording";
        if (!program.actUntil([&] { program.doubleClick(origin + kFirstListRow.center()); }, name(tag, "playback"),
                              [&](const QImage&) { return rows(7) > playbacksBefore; }))
            return ::testing::AssertionFailure() << "the recording does not play back";
        return ::testing::AssertionSuccess();
    }
};

} // namespace

TEST_F(VideoLogProgram, VideosThatRunWhenTheProgramClosesOrRestartsHaveTheirStopRows)
{
    // Closed by its close button while two live windows and a playback run.
    leaveOutRowsSoFar();
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(playLiveAndBack(*program, "close", 0));
    ASSERT_TRUE(pollUntil([&] { return rows(3) == 2; }, 30000));
    EXPECT_EQ(rows(4) + rows(8), 0) << "a video stopped while it ran";
    program->click(origin + kCloseButton);
    ASSERT_TRUE(program->process().waitForFinished(60000)) << "the program did not end";
    program.reset();
    EXPECT_EQ(sequence().toStdString(), "1,3,3,7,4,4,8,2");
    // Each row names the device and channel.
    EXPECT_EQ(sqliteAnswer(logs(), "SELECT group_concat(SubLogType || ' ' || (ChannelID + 1) || ' ' || DeviceName, ',') "
                                   "FROM (SELECT * FROM operateLogInfo WHERE SubLogType IN (3,4,7,8) ORDER BY "
                                   "SubLogType, ChannelID)")
                  .toStdString(),
              "3 1 Gate,3 2 Gate,4 1 Gate,4 2 Gate,7 1 Gate,8 1 Gate");

    // Restarted for a language change while they run: the same process
    // comes back, and the run that ended has its stops.
    program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    const qint64 pid = program->process().processId();
    ASSERT_TRUE(playLiveAndBack(*program, "restart", 1));
    ASSERT_TRUE(pollUntil([&] { return rows(3) == 4; }, 30000));
    const QRect window(origin, Program::mainWindowSize());
    program->click(origin + Program::homeTab());
    ASSERT_TRUE(program->clickUntilChanged(origin + Program::homeButton(1, 4), window)) << "no settings page";
    // Another language than English (the last of the list), applied: the
    // question, answered "Yes".
    program->click(origin + kLanguage);
    program->onDisplay("xdotool", {"key", "Up"});
    program->onDisplay("xdotool", {"key", "Return"});
    const QList<Program::Geometry> before = program->windows();
    program->click(origin + kApply);
    const Program::Geometry question = program->waitForNewWindow(before);
    program->screenshot(name("restart", "question"));
    ASSERT_NE(question.window, WId(0)) << "no question before the restart";
    ASSERT_NE(question.rect.height(), FancyMessageBox::kHeight) << "Apply saved without a question";
    program->key(question.window, "Return");
    ASSERT_TRUE(pollUntil([&] { return sequence().count(QLatin1Char('1')) >= 3 && sequence().endsWith(",1"); },
                          60000))
        << "the program did not log in again after the restart: " << sequence().toStdString();
    EXPECT_EQ(program->process().processId(), pid);
    EXPECT_EQ(program->process().state(), QProcess::Running);
    ASSERT_TRUE(end(program));
    EXPECT_EQ(sequence().toStdString(), "1,3,3,7,4,4,8,2,1,3,3,7,4,4,8,2,1,2");
    EXPECT_EQ(rows(3), rows(4));
    EXPECT_EQ(rows(7), rows(8));
}

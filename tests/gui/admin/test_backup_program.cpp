// The whole program under a private X server, as a person backs up and
// recovers: the backup of a running session (its client log written all the
// while, judged by sqlite3), a device deleted, then "Recovery" from the
// backup: the program ends, the restore program writes the data back and
// starts the program again, which says so and logs the device in again with
// its stored password; the client log keeps a row written since the
// backup. The screens are kept as "backup_*.png".

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "PollUntil.h"
#include "ProgramUnderXvfb.h"
#include "RecoveryRun.h"
#include "Sqlite3Cli.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Program = ProgramUnderXvfb;

using namespace backuppage;
// The device manager's first added device: its tick, and "Remove".
const QPoint kFirstAddedTick(594, 135);
const QPoint kRemove(540, 473);

std::string query(const QString& database, const char* sql)
{
    return sqlite3cli::query(database, QString::fromLatin1(sql));
}

} // namespace

TEST(BackupProgram, BackUpDeleteADeviceAndRecoverIt)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Hall]\naddress = 127.0.0.213\npassword = hall1\nanalog = 2\n", &error)) << error;
    const auto hall = sim.device("Hall");
    ASSERT_TRUE(Program::storeAdminDevices({{"Hall", QString::fromStdString(hall.ip), hall.port, "hall1"}}));
    const QString user = home.file(QStringLiteral("data/users/admin"));
    const QString saved = home.file(QStringLiteral("saved"));
    QDir().mkpath(saved);

    Program program(home.path());
    // The restore program and the program it starts again become this
    // test's children when their parents end: the test ends them.
    adopted::Parent adopter;
    ASSERT_TRUE(adopter.isSet());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    const QRect window(origin, Program::mainWindowSize());
    ASSERT_TRUE(pollUntil([&] { return sim.stat("Hall", "logins") >= 1; }, 60000)) << "Hall never logged in";

    // Backup, while the session writes its log: its rows wait in the
    // write-ahead log beside "logs.db", which alone holds no table yet.
    EXPECT_TRUE(pollUntil([&] { return QFileInfo(user + "/logs.db-wal").size() > 0; }, 30000))
        << "the log is not written through its write-ahead log";
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(2, 2), window)) << "no backup page";
    program.screenshot(QStringLiteral("backup_page.png"));
    ASSERT_TRUE(program.chooseInFileDialog(origin + kBackupBrowse, saved)) << "no folder chosen";
    EXPECT_TRUE(backUp(program, origin, QStringLiteral("backup_done.png")))
        << "no box telling what the backup holds; tips: " << program.tipTexts().join('|').toStdString();
    const std::string logins = query(saved + "/logs.db", "select count(*) from operateLogInfo where SubLogType = 1");
    EXPECT_GT(std::atoll(logins.c_str()), 0) << "the login of the session: " << logins;
    EXPECT_EQ(query(saved + "/logs.db", "PRAGMA journal_mode"), "delete");
    EXPECT_EQ(query(saved + "/devices.db", "select Name from Devices"), "Hall");

    // The device deleted on the device manager.
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(0, 1), window)) << "no device manager";
    // Its tick, then "Remove"; again while a click is lost (a second click
    // on the tick takes it off, the next puts it on again).
    const auto deleted = [&] { return query(user + "/devices.db", "select count(*) from Devices") == "0"; };
    for (int i = 0; i < 8 && !deleted(); ++i) {
        program.click(origin + kFirstAddedTick);
        const QList<Program::Geometry> before = program.windows();
        program.click(origin + kRemove);
        // "Remove" asks first, naming the device: "Yes" is the default answer.
        const Program::Geometry question = program.waitForNewWindow(before, 15000);
        if (question.window)
            program.key(question.window, QStringLiteral("Return"));
        pollUntil(deleted, 5000);
    }
    ASSERT_TRUE(deleted()) << "Hall was not deleted";
    program.screenshot(QStringLiteral("backup_deleted.png"));
    const long long loginsBefore = sim.stat("Hall", "logins");
    // A row of the client log that the backup does not hold (the session
    // logs nothing of a device removal, so the test adds one beside the
    // program's own): history, which a recovery keeps.
    const QString added = QString::fromStdString(sqlite3cli::query(
        user + "/logs.db",
        QStringLiteral("PRAGMA busy_timeout = 10000; "
                       "insert into operateLogInfo(time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,Info,Status) "
                       "values (datetime('now','localtime'),-1,-1,0,0,'','written since the backup',0); "
                       "select max(id) from operateLogInfo"),
        false));
    const long long backedUp = std::atoll(query(saved + "/logs.db", "select max(id) from operateLogInfo").c_str());
    ASSERT_GT(added.section(QLatin1Char('\n'), -1).toLongLong(), backedUp) << added.toStdString();

    // Recovery: "Yes" ends the program; the restore program writes the data
    // back and becomes the program again.
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(2, 2), window)) << "no backup page";
    QString failure;
    const auto again = recover(program, origin, saved, home.path(), &adopter.pid, &failure,
                               QStringLiteral("backup_recovery_question.png"));
    ASSERT_NE(again.window, WId(0)) << failure.toStdString();
    EXPECT_TRUE(program.waitForTip(
        QStringLiteral("Data recovered from %1; the client log, the local recordings, the local users and the "
                       "remembered login stay as they were").arg(saved)))
        << program.tipTexts().join('|').toStdString();
    program.screenshot(QStringLiteral("backup_recovered.png"));

    // The row written since the backup is still there.
    EXPECT_EQ(query(user + "/logs.db", "select count(*) from operateLogInfo where Info = 'written since the backup'"),
              "1");

    // Hall is back with its password: it logs in again.
    EXPECT_EQ(query(user + "/devices.db", "select Name from Devices"), "Hall");
    EXPECT_EQ(query(user + "/devices.db.bak", "select count(*) from Devices"), "0");
    EXPECT_TRUE(pollUntil([&] { return sim.stat("Hall", "logins") > loginsBefore; }, 60000))
        << "Hall did not log in again";
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("RestoreData.result")))) << "told once";
}

// Folders the person chooses, in the whole program run as an ordinary
// account (its own user id and home) under a private X server with openbox:
// a picture folder the account cannot write is refused on Apply with the
// folder and the reason; a picture folder that stops being writable is named
// when the automatic snapshots fail; a backup folder it cannot write is
// refused the same way; and a backup taken before an alarm setting was
// changed brings the setting back with the recovery. The account's data are
// its own all the while: what an earlier version left open to others is
// closed at the start, the backup's copies and the data recovered are the
// account's alone, and a second account opens none of them. The screens are
// kept as "folders_*.png".
//
// "locked" is a folder beside the account's home that the account can look
// into but make nothing in: root's, when the test runs as root (CI) and the
// account is a fresh user id; the account's own without the right to write,
// when an ordinary account runs the test and is the account itself.

#include "DevSimProcess.h"
#include "PollUntil.h"
#include "PrivateFiles.h"
#include "ProgramUnderXvfb.h"
#include "RecoveryRun.h"
#include "UnprivilegedUser.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Program = ProgramUnderXvfb;

// The system settings page: "Browse" of "Picture Path" and "Apply".
const QPoint kPictureBrowse(626, 207);
const QPoint kApply(497, 646);
// The live page's device tree: the camera's row (it has no channel rows).
const QPoint kCameraRow(985, 140);
// The alarm settings page: "Motion Detect" and "Apply".
const QPoint kMotionDetect(55, 151);
const QPoint kAlarmApply(354, 646);

// OSTREL_HOME for this process while it lives (the devices are stored into
// the account's data root from here).
class DataRootHere {
public:
    explicit DataRootHere(const QString& root) : m_had(qEnvironmentVariableIsSet("OSTREL_HOME")), m_old(qgetenv("OSTREL_HOME"))
    {
        qputenv("OSTREL_HOME", QFile::encodeName(root));
    }
    ~DataRootHere()
    {
        if (m_had)
            qputenv("OSTREL_HOME", m_old);
        else
            qunsetenv("OSTREL_HOME");
    }

private:
    bool m_had;
    QByteArray m_old;
};

// Starts the program as the account, the administrator logged in by
// himself; the top left corner of its main window into *origin.
::testing::AssertionResult startLoggedIn(Program& program, const UnprivilegedUser& account, QPoint* origin)
{
    program.runAs(account);
    if (!program.hasDisplay())
        return ::testing::AssertionFailure() << "no Xvfb";
    const auto main = program.startLoggedIn();
    if (main.window == 0)
        return ::testing::AssertionFailure() << "the remembered login opens no main window";
    *origin = main.rect.topLeft();
    return ::testing::AssertionSuccess();
}

// The account, its data root and the locked folder beside its home; one
// camera of the simulator stored for the administrator, who logs in by
// himself.
class FoldersProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isReady()) << user.why().toStdString();
        ASSERT_TRUE(user.canRead(Program::program())) << "the build tree is not readable by others";
        // The data root: a folder of the account, named by OSTREL_HOME.
        root = user.homeFile(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(root));
        locked = QFileInfo(user.home()).absolutePath() + QStringLiteral("/locked");
        ASSERT_TRUE(QDir().mkpath(locked));
        ::chmod(QFile::encodeName(locked).constData(), user.isFresh() ? 0755 : 0555);
        ASSERT_FALSE(user.canWrite(locked)) << "the account can write into the locked folder";
        std::string error;
        ASSERT_TRUE(sim.start("[device.Yard]\naddress = 127.0.0.237\nserial = YARD0237\nanalog = 1\n", &error))
            << error;
        const auto yard = sim.device("Yard");
        DataRootHere here(root);
        ASSERT_TRUE(Program::storeAdminDevices({{"Yard", QString::fromStdString(yard.ip), yard.port, QString()}}));
    }
    QSettings userSettings() const
    {
        return QSettings(root + QStringLiteral("/data/users/admin/config.ini"), QSettings::IniFormat);
    }
    QSettings clientSettings() const { return QSettings(root + QStringLiteral("/config.ini"), QSettings::IniFormat); }

    UnprivilegedUser user;
    DevSimProcess sim;
    QString root;
    QString locked;
};

} // namespace

TEST_F(FoldersProgram, APictureFolderThatTakesNoFileIsRefusedOrNamed)
{
    // Automatic snapshots every 30 s of the test's clock.
    const QString clock = user.homeFile(QStringLiteral("capture-clock"));
    {
        QFile f(clock);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0");
    }
    {
        QSettings s = clientSettings();
        s.setValue("GUI/AutoCapture", true);
        s.setValue("GUI/AutoCaptureTime", 30);
    }
    const QString shots = user.homeFile(QStringLiteral("shots"));
    ASSERT_TRUE(QDir().mkpath(shots));
    // The picture folder in use: one the account chose before.
    const QString before = user.homeFile(QStringLiteral("pictures-before"));
    ASSERT_TRUE(QDir().mkpath(before) && user.own(before));
    userSettings().setValue("Path/CapturePath", before);

    Program program(root);
    program.runAs(user);
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    program.rememberAdminLogin();
    QProcessEnvironment env = program.environment();
    env.insert(QStringLiteral("OSTREL_CAPTURE_CLOCK"), clock);
    ASSERT_TRUE(program.start(env));
    const auto main = program.waitForWindow(Program::mainWindowSize());
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    const QRect window(origin, Program::mainWindowSize());

    // The locked folder chosen as the picture folder: Apply refuses it,
    // names it and says why; the folder in use stays.
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(1, 4), window)) << "no settings page";
    ASSERT_TRUE(program.chooseInFileDialog(origin + kPictureBrowse, locked)) << "no folder chosen";
    EXPECT_TRUE(program.actUntilTip([&] { program.click(origin + kApply); },
                                    QStringLiteral("Picture Path: The folder %1 cannot be written.").arg(locked)))
        << program.tipTexts().join('|').toStdString();
    program.screenshot(QStringLiteral("folders_refused.png"));
    EXPECT_EQ(userSettings().value("Path/CapturePath").toString(), before);

    // A folder of the account's is taken.
    ASSERT_TRUE(program.chooseInFileDialog(origin + kPictureBrowse, shots)) << "no folder chosen";
    EXPECT_TRUE(program.actUntilTip([&] { program.click(origin + kApply); }, QStringLiteral("Saved.")))
        << program.tipTexts().join('|').toStdString();
    EXPECT_EQ(userSettings().value("Path/CapturePath").toString(), shots);

    // The folder stops taking the account's files (another account took it
    // over; run by the account itself, it lost the right to write there):
    // the automatic snapshot of the playing camera fails, and the tip names
    // the folder and why.
    if (user.isFresh())
        ASSERT_EQ(::chown(QFile::encodeName(shots).constData(), 0, 0), 0);
    else
        ASSERT_EQ(::chmod(QFile::encodeName(shots).constData(), 0555), 0);
    ASSERT_FALSE(user.canWrite(shots));
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(0, 0), window)) << "no live page";
    ASSERT_TRUE(pollUntil([&] { return sim.stat("Yard", "logins") >= 1; }, 60000)) << "the camera never logged in";
    const QPoint row = origin + kCameraRow;
    ASSERT_TRUE(pollUntil(
        [&] {
            program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(row.x()), QString::number(row.y()),
                                          "click", "--repeat", "2", "--delay", "100", "1"});
            return pollUntil([&] { return sim.stat("Yard", "streams_started") >= 1; }, 5000);
        },
        60000))
        << "the camera never played";
    const QString expected = QStringLiteral("Auto capture failed! The folder %1 cannot be written.").arg(shots);
    int seconds = 0;
    EXPECT_TRUE(pollUntil(
        [&] {
            seconds += 30;
            QFile f(clock);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(QByteArray::number(seconds));
            f.close();
            if (!program.waitForTip(expected, 3000))
                return false;
            // While the tip is still shown.
            program.screenshot(QStringLiteral("folders_auto_capture.png"));
            return true;
        },
        60000))
        << program.tipTexts().join('|').toStdString();
    EXPECT_EQ(QDir(shots).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(FoldersProgram, ABackupBringsBackAnAlarmSettingChangedSince)
{
    // Motion detection alarms on, as set on "Alarm Config" in an earlier run.
    clientSettings().setValue("AlarmGlobal/MotionDetect", true);
    const QString saved = user.homeFile(QStringLiteral("saved"));
    ASSERT_TRUE(QDir().mkpath(saved));
    // The data as an earlier version left them, open to every account, in
    // a home that others may enter; the backup folder open as well.
    for (const QString& path : privatefiles::below(root) + privatefiles::below(saved))
        ::chmod(QFile::encodeName(path).constData(), QFileInfo(path).isDir() ? 0755 : 0644);
    ::chmod(QFile::encodeName(user.home()).constData(), 0755);
    const QStringList leftOpen = privatefiles::openToOthers(root);
    ASSERT_TRUE(leftOpen.contains(root + "/data/users/admin/devices.db 0644")) << leftOpen.join(' ').toStdString();
    UnprivilegedUser other;
    ASSERT_TRUE(other.isReady()) << other.why().toStdString();
    // The program's entries in the data root (the root is the account's
    // choice, OSTREL_HOME, and stays as it is): none is open to others, and
    // the second account opens none of them.
    const auto openInDataRoot = [&] {
        QStringList open = privatefiles::openToOthers(root);
        open.removeAll(QStringLiteral("%1 0755").arg(root));
        return open.join('\n').toStdString();
    };
    const auto openedByOther = [&](const QString& folder) {
        if (!other.isFresh())
            return std::string();
        QStringList paths = privatefiles::below(folder);
        if (folder == root)
            paths.removeAll(root);
        return privatefiles::openedBy(other, paths).join('\n').toStdString();
    };
    if (other.isFresh()) {
        ASSERT_EQ(openedByOther(root), privatefiles::below(root).mid(1).join('\n').toStdString())
            << "an earlier version's files are open to the second account";
    }

    Program program(root);
    // The restore program and the program it starts again become this
    // test's children when their parents end: the test ends them.
    adopted::Parent adopter;
    ASSERT_TRUE(adopter.isSet());
    QPoint origin;
    ASSERT_TRUE(startLoggedIn(program, user, &origin));
    const QRect window(origin, Program::mainWindowSize());

    // The locked folder as the backup folder: refused before anything is
    // copied, with the folder and why.
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(2, 2), window)) << "no backup page";
    ASSERT_TRUE(program.chooseInFileDialog(origin + backuppage::kBackupBrowse, locked)) << "no folder chosen";
    EXPECT_TRUE(program.actUntilTip([&] { program.click(origin + backuppage::kBackupButton); },
                                    QStringLiteral("Backup failed. The folder %1 cannot be written.").arg(locked)))
        << program.tipTexts().join('|').toStdString();
    EXPECT_EQ(QDir(locked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    // The start closed what the earlier version left open.
    EXPECT_EQ(openInDataRoot(), "");
    EXPECT_EQ(openedByOther(root), "");

    // A folder of the account's: the backup holds the alarm setting, and it
    // is the account's alone.
    ASSERT_TRUE(program.chooseInFileDialog(origin + backuppage::kBackupBrowse, saved)) << "no folder chosen";
    EXPECT_TRUE(backuppage::backUp(program, origin, QStringLiteral("folders_backup_done.png")))
        << "no box telling what the backup holds; tips: " << program.tipTexts().join('|').toStdString();
    EXPECT_TRUE(QSettings(saved + "/client/config.ini", QSettings::IniFormat).value("AlarmGlobal/MotionDetect").toBool());
    QStringList openBackup = privatefiles::openToOthers(saved);
    openBackup.removeAll(QStringLiteral("%1 0755").arg(saved)); // the person's folder
    EXPECT_EQ(openBackup.join('\n').toStdString(), "");
    const QStringList backedUp = privatefiles::below(saved);
    EXPECT_TRUE(backedUp.contains(saved + "/devices.db")) << backedUp.join(' ').toStdString();
    if (other.isFresh()) {
        EXPECT_EQ(privatefiles::openedBy(other, backedUp.mid(1)).join('\n').toStdString(), "");
        EXPECT_EQ(privatefiles::openedBy(other, {saved}), QStringList{saved}) << "the folder itself stays open";
    }

    // Motion detection switched off on "Alarm Config" after the backup.
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(1, 1), window)) << "no alarm settings page";
    const QRect box(origin + kMotionDetect - QPoint(8, 8), QSize(16, 16));
    ASSERT_TRUE(program.stillScreenshot(QStringLiteral("folders_alarm_settings.png")));
    const QImage checked = Program::screenshotImage(QStringLiteral("folders_alarm_settings.png")).copy(box);
    program.click(origin + kMotionDetect);
    EXPECT_TRUE(program.actUntilTip([&] { program.click(origin + kAlarmApply); }, QStringLiteral("Saved.")))
        << program.tipTexts().join('|').toStdString();
    ASSERT_TRUE(pollUntil([&] { return !clientSettings().value("AlarmGlobal/MotionDetect").toBool(); }, 20000))
        << "motion detection is still on";
    ASSERT_TRUE(program.stillScreenshot(QStringLiteral("folders_alarm_settings_off.png")));
    EXPECT_NE(Program::screenshotImage(QStringLiteral("folders_alarm_settings_off.png")).copy(box), checked);

    // Recovery from the backup: the program ends, the restore program puts
    // the data back and starts it again.
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(2, 2), window)) << "no backup page";
    QString failure;
    const auto again = backuppage::recover(program, origin, saved, root, &adopter.pid, &failure);
    ASSERT_NE(again.window, WId(0)) << failure.toStdString();
    EXPECT_TRUE(program.waitForTip(
        QStringLiteral("Data recovered from %1; the client log, the local recordings, the local users and the "
                       "remembered login stay as they were").arg(saved)))
        << program.tipTexts().join('|').toStdString();
    // What the restore program put back is the account's alone too.
    EXPECT_EQ(openInDataRoot(), "");
    EXPECT_EQ(openedByOther(root), "");

    // Motion detection is on again, in the file and on the page.
    EXPECT_TRUE(clientSettings().value("AlarmGlobal/MotionDetect").toBool());
    EXPECT_TRUE(clientSettings().contains("Login/password")) << "the remembered login stays";
    const QPoint againOrigin = again.rect.topLeft();
    const QRect againWindow(againOrigin, Program::mainWindowSize());
    ASSERT_TRUE(program.clickUntilChanged(againOrigin + Program::homeButton(1, 1), againWindow))
        << "no alarm settings page";
    ASSERT_TRUE(program.stillScreenshot(QStringLiteral("folders_alarm_settings_recovered.png")));
    EXPECT_EQ(Program::screenshotImage(QStringLiteral("folders_alarm_settings_recovered.png"))
                  .copy(box.translated(againOrigin - origin)),
              checked)
        << "the page shows motion detection on";
    // The restarted program runs as the account too.
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(QStringLiteral("/proc/%1").arg(adopter.pid)).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, user.uid());
}

// A backup that another account made names that account's record disk,
// which this account cannot write. The recovery does not take it: this
// account's own record disk stays, a box after the restart names both, and
// the record plan that came back with the backup records onto this
// account's disk. (Run by one ordinary account, which is then both, the
// other account's disk is the locked folder.)
TEST_F(FoldersProgram, AnotherAccountsBackupLeavesThisAccountsRecordDisk)
{
    UnprivilegedUser other;
    ASSERT_TRUE(other.isReady()) << other.why().toStdString();
    QString theirs = locked;
    if (other.isFresh()) {
        theirs = other.homeFile(QStringLiteral("Videos"));
        ASSERT_TRUE(QDir().mkpath(theirs));
    }
    // The other account's data: the camera, its record disk, and plans that
    // record the first four windows all day.
    const QString otherRoot = other.homeFile(QStringLiteral("data"));
    {
        DataRootHere there(otherRoot);
        const auto yard = sim.device("Yard");
        ASSERT_TRUE(Program::storeAdminDevices({{"Yard", QString::fromStdString(yard.ip), yard.port, QString()}}));
    }
    const QString otherUser = otherRoot + QStringLiteral("/data/users/admin");
    {
        QSettings s(otherUser + QStringLiteral("/config.ini"), QSettings::IniFormat);
        s.setValue("Record/Disks", QStringList{theirs});
        s.setValue("Record/LeaveSpace", 100);
        s.setValue("Record/IsCover", false);
    }
    QString plans;
    for (int window = 0; window < 4; ++window)
        plans += QStringLiteral("INSERT OR REPLACE INTO Plan (Wnd,Enable,DaysOfWeek,Begin,End,bDaysWeek,bMon,bTue,"
                                "bWedn,bThur,bFri,bSat,bSun) VALUES (%1,1,1,0,0,1,0,0,0,0,0,0,0); ")
                     .arg(window);
    ASSERT_EQ(Program::sqlite(otherUser + QStringLiteral("/storage.db"), plans + "SELECT count(*) FROM Plan"),
              QStringLiteral("4"));

    // Its backup, made by the program run as that account.
    const QString made = other.homeFile(QStringLiteral("backup"));
    ASSERT_TRUE(QDir().mkpath(made));
    {
        Program program(otherRoot);
        QPoint origin;
        ASSERT_TRUE(startLoggedIn(program, other, &origin));
        const QRect window(origin, Program::mainWindowSize());
        ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(2, 2), window)) << "no backup page";
        ASSERT_TRUE(program.chooseInFileDialog(origin + backuppage::kBackupBrowse, made)) << "no folder chosen";
        ASSERT_TRUE(backuppage::backUp(program, origin, QStringLiteral("folders_other_backup_done.png")))
            << program.tipTexts().join('|').toStdString();
    }
    const QSettings backedUp(made + QStringLiteral("/config.ini"), QSettings::IniFormat);
    ASSERT_EQ(backedUp.value("Record/Disks").toStringList(), QStringList{theirs});
    ASSERT_FALSE(user.canWrite(theirs)) << "this account can write the other account's disk";
    // Handed to this account: a copy of its own.
    const QString given = user.homeFile(QStringLiteral("from other"));
    {
        QProcess copy;
        copy.start(QStringLiteral("cp"), {QStringLiteral("-R"), made, given});
        ASSERT_TRUE(copy.waitForFinished(generousDeadline(30000)) && copy.exitCode() == 0);
    }

    // This account records to its own videos folder.
    const QString mine = user.homeFile(QStringLiteral("Videos"));
    ASSERT_TRUE(QDir().mkpath(mine));
    {
        QSettings s = userSettings();
        s.setValue("Record/Disks", QStringList{mine});
        s.setValue("Record/LeaveSpace", 100);
    }
    Program program(root);
    adopted::Parent adopter;
    ASSERT_TRUE(adopter.isSet());
    QPoint origin;
    ASSERT_TRUE(startLoggedIn(program, user, &origin));
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(2, 2), QRect(origin, Program::mainWindowSize())))
        << "no backup page";
    QString failure;
    const auto again = backuppage::recover(program, origin, given, root, &adopter.pid, &failure);
    ASSERT_NE(again.window, WId(0)) << failure.toStdString();

    // The box that stays: the other account's disk not taken, this
    // account's in use.
    Program::Geometry box;
    ASSERT_TRUE(pollUntil(
        [&] {
            for (const Program::Geometry& g : program.windows()) {
                const QByteArray name = program.onDisplay("xdotool", {"getwindowname", QString::number(g.window)});
                if (name.trimmed() == "Data Recovery")
                    box = g;
            }
            return box.window != 0;
        },
        60000))
        << "no box about the recovery; tips: " << program.tipTexts().join('|').toStdString();
    program.stillScreenshot(QStringLiteral("folders_recovered_record_disks.png"));
    EXPECT_TRUE(program.keyUntilGone(box.window, QStringLiteral("Return")));
    EXPECT_EQ(userSettings().value("Record/Disks").toStringList(), QStringList{mine});
    EXPECT_EQ(userSettings().value("Record/LeaveSpace").toInt(), 100) << "the rest is the backup's";
    const QPoint againOrigin = again.rect.topLeft();
    const QRect againWindow(againOrigin, Program::mainWindowSize());
    ASSERT_TRUE(program.clickUntilChanged(againOrigin + Program::homeButton(0, 3), againWindow))
        << "no record settings page";
    program.stillScreenshot(QStringLiteral("folders_recovered_record_settings.png"));

    // The plans that came back record the camera onto this account's disk.
    ASSERT_TRUE(program.clickUntilChanged(againOrigin + Program::homeTab(), againWindow)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(againOrigin + Program::homeButton(0, 0), againWindow)) << "no live page";
    const long long streams = sim.stat("Yard", "streams_started");
    const QPoint row = againOrigin + kCameraRow;
    ASSERT_TRUE(pollUntil(
        [&] {
            program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(row.x()), QString::number(row.y()),
                                          "click", "--repeat", "2", "--delay", "100", "1"});
            return pollUntil([&] { return sim.stat("Yard", "streams_started") > streams; }, 5000);
        },
        60000))
        << "the camera never played";
    const auto recorded = [&] {
        QDirIterator it(mine + QStringLiteral("/Records"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            if (QFileInfo(it.next()).size() > 20000)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(pollUntil(recorded, 60000)) << "nothing was recorded onto " << mine.toStdString();
    program.screenshot(QStringLiteral("folders_recovered_recording.png"));
}

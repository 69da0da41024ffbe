// The whole program under a private X server with openbox, driven with XTest
// (xdotool), recording onto a real small record disk: a tmpfs of 256 MiB
// mounted for the test (as root; skipped with the reason elsewhere), with
// "Overwrite" on, a reserve set to match, old recordings of the disk in the
// index and other files beside them. Overwriting deletes the oldest
// recordings only as far as they make the room, never the recording being
// written; once other files take more than the recordings could free, none
// is deleted, every recording on the disk (by plan and by hand) ends whole
// and indexed, and the reason stays in the client log. The disk is judged by
// statvfs, the files by ffprobe, the index and the log by sqlite3. The
// screens are kept as "record_disk_*_program.png".

#include "RecordProgram.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The old recordings of the disk, oldest first, and what each takes.
constexpr int kOld = 8;
constexpr qint64 kOldMb = 8;
// The tmpfs, the other files on it at the start, and the reserve: 256 - 60 -
// 64 = 132 MiB free, 17 beyond the reserve, while overwriting keeps a
// quarter of what recordings can have there ((17 + 64) / 4 = 20): the first
// look deletes the oldest recording alone.
constexpr int kDiskMb = 256;
constexpr qint64 kOtherMb = 60;
constexpr int kReserveMb = 115;

qint64 freeMb(const QString& path)
{
    struct statvfs st;
    if (statvfs(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return static_cast<qint64>((static_cast<unsigned long long>(st.f_bavail) * st.f_frsize) >> 20);
}

bool writeFilled(const QString& path, qint64 mb)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(1 << 20, 'o');
    for (qint64 i = 0; i < mb; ++i)
        if (f.write(block) != block.size())
            return false;
    return true;
}

class RecordDiskProgram : public RecordProgram {
protected:
    QList<Simulated> simulated() const override
    {
        return {{QStringLiteral("Gate"), QStringLiteral("127.0.0.247"), QStringLiteral("gate1"),
                 QStringLiteral("analog = 4\n")}};
    }
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "mounting the small record disk (a tmpfs) takes root";
        RecordProgram::SetUp();
        if (HasFatalFailure())
            return;
        const QByteArray target = QFile::encodeName(disk);
        const QByteArray options = "size=" + QByteArray::number(kDiskMb) + "m,mode=0777";
        if (::mount("tmpfs", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
            GTEST_SKIP() << "no tmpfs could be mounted at " << target.constData() << ": " << std::strerror(errno);
        mounted = true;
    }
    void TearDown() override
    {
        RecordProgram::TearDown();
        if (mounted)
            ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH);
    }

    // The record settings: this disk, the reserve, and "Overwrite".
    void overwriteOnDisk() const
    {
        QSettings s(home.file("data/users/admin/config.ini"), QSettings::IniFormat);
        s.setValue("Record/Disks", QStringList{disk});
        s.setValue("Record/LeaveSpace", kReserveMb);
        s.setValue("Record/PackageTime", 30);
        s.setValue("Record/IsCover", true);
    }
    // The old recordings, written and indexed as the program enters them.
    ::testing::AssertionResult seedOldRecordings()
    {
        const QString folder = disk + "/Records/3";
        if (!QDir().mkpath(folder))
            return ::testing::AssertionFailure() << "no folder " << folder.toStdString();
        for (int i = 0; i < kOld; ++i) {
            const QString path = folder + QString("/old%1.avi").arg(i);
            if (!writeFilled(path, kOldMb))
                return ::testing::AssertionFailure() << "the disk took no " << path.toStdString();
            old << path;
            const qint64 start = 1700000000 + i * 600;
            const QString answer = sqliteAnswer(
                storageDb(), QString("INSERT INTO ManualRecord (Wnd,DevID,Channel,Date,StartTime,EndTime,Type,"
                                     "FileSize,FileDriver,FilePath,Provider) VALUES (2,%1,2,20231114,%2,%3,%4,%5,"
                                     "'%6','%7',0); SELECT count(*) FROM ManualRecord")
                                 .arg(device)
                                 .arg(start)
                                 .arg(start + 600)
                                 .arg(TAMBER_LOCAL_RECORD_PLAN)
                                 .arg(kOldMb * 1024)
                                 .arg(disk, path));
            if (answer != QString::number(i + 1))
                return ::testing::AssertionFailure() << "not indexed: " << answer.toStdString();
        }
        return ::testing::AssertionSuccess();
    }
    // How many of the old recordings are gone, when those gone are the
    // oldest, their rows with them; -1 when a newer one went before an older.
    int oldGone() const
    {
        int gone = 0;
        while (gone < kOld && !QFile::exists(old.at(gone)))
            ++gone;
        for (int i = gone; i < kOld; ++i)
            if (!QFile::exists(old.at(i)))
                return -1;
        const QString rows = sqliteAnswer(storageDb(), QString("SELECT count(*) FROM ManualRecord WHERE FilePath "
                                                               "LIKE '%1/Records/3/old%%'")
                                                           .arg(disk));
        return rows == QString::number(kOld - gone) ? gone : -1;
    }
    // The room beyond the reserve that overwriting keeps: a quarter of what
    // recordings can have on the disk (its room and what they take).
    qint64 headroom(qint64 roomMb) const
    {
        const qint64 recorded =
            sqliteAnswer(storageDb(), QString("SELECT COALESCE(SUM(FileSize),0) FROM ManualRecord WHERE FileDriver='%1'")
                                          .arg(disk))
                .toLongLong()
            >> 10;
        return qMin<qint64>(1024, (roomMb + recorded) / 4);
    }
    QString logsDb() const { return home.file("data/users/admin/logs.db"); }

    bool mounted = false;
    QStringList old;
};

} // namespace

TEST_F(RecordDiskProgram, OverwriteDeletesOnlyWhatMakesRoomAndNothingWhenOtherFilesTakeIt)
{
    ASSERT_TRUE(writeFilled(disk + "/other.bin", kOtherMb));
    ASSERT_TRUE(seedOldRecordings());
    overwriteOnDisk();
    ASSERT_TRUE(planAllDay(0));

    // The first look deletes the oldest recording, and no other.
    auto program = std::make_unique<Program>(home.path());
    ASSERT_TRUE(start(*program));
    ASSERT_TRUE(pollUntil([&] { return oldGone() >= 1; }, generousDeadline(60000)))
        << "nothing was overwritten; gone: " << oldGone();
    ASSERT_TRUE(playTwoWindows(*program, "disk"));
    ASSERT_TRUE(pollUntil([&] { return recordsInto(0); }, generousDeadline(60000))) << "the plan records nothing";
    ASSERT_TRUE(pressRecord(*program, 1, name("disk", "recording")));
    ASSERT_TRUE(pollUntil([&] { return recordsInto(1); }, generousDeadline(60000))) << "the press records nothing";

    // As the windows record, the oldest go, one by one, only as the room
    // asks: the last one deleted was needed.
    const int gone = oldGone();
    ASSERT_GE(gone, 1) << "a newer recording went before an older one";
    const qint64 room = freeMb(disk) - kReserveMb;
    EXPECT_LE(room - kOldMb, headroom(room) + 3)
        << "more was deleted than the room asked: " << gone << " gone, " << room << " MiB beyond the reserve";
    EXPECT_GT(room, 0);

    // Other files take 100 MiB more: far more than what the recordings
    // left could free. The disk is full, nothing more is deleted, and the
    // recordings end whole and indexed.
    ASSERT_TRUE(writeFilled(disk + "/other2.bin", 100));
    ASSERT_TRUE(pollUntil([&] { return sqliteAnswer(storageDb(), "SELECT count(*) FROM OpenRecord") == "0"; },
                          generousDeadline(60000)))
        << "the recordings go on";
    const int goneAtFull = oldGone();
    const QStringList recorded = files(0) + files(1);
    ASSERT_GE(recorded.size(), 2);
    for (const QString& f : recorded) {
        EXPECT_TRUE(isWholeAviRecording(f));
        EXPECT_EQ(sqliteAnswer(storageDb(), QString("SELECT count(*) FROM ManualRecord WHERE FilePath='%1'").arg(f)),
                  "1")
            << f.toStdString() << " is not indexed";
    }
    // The client log says why each recording ended, and that the disk is
    // full where overwriting could not make room.
    ASSERT_TRUE(pollUntil(
        [&] {
            return sqliteAnswer(logsDb(), QString("SELECT count(*) FROM operateLogInfo WHERE SubLogType=24 AND "
                                                  "Info='%1'")
                                              .arg(disk))
                   == "1";
        },
        generousDeadline(30000)))
        << "no \"Cannot Overwrite\" row";
    EXPECT_EQ(sqliteAnswer(logsDb(), "SELECT group_concat(Info, ';') FROM (SELECT Info FROM operateLogInfo WHERE "
                                     "SubLogType=6 ORDER BY Info)"),
              "Manual, disk full;Regular, disk full");

    // The windows say why they do not record, and the Record Settings page
    // names the disk: what they say is looked at in their screenshots.
    program->stillScreenshot(name("disk", "full"));
    program->click(origin + Program::homeTab());
    program->clickUntilChanged(origin + Program::homeButton(0, 3), QRect(origin, Program::mainWindowSize()));
    program->stillScreenshot(name("disk", "settings"));

    // The pages shown meanwhile gave the disk watch its looks: still no
    // recording was deleted for nothing, and the log said it once.
    EXPECT_EQ(oldGone(), goneAtFull) << "recordings deleted that could not make the room";
    EXPECT_EQ(sqliteAnswer(logsDb(), "SELECT count(*) FROM operateLogInfo WHERE SubLogType IN (23, 24)"), "1")
        << "the full disk is logged at every look";

    // The other files go: the plan records again, in a new file.
    const int before = files(0).size();
    QFile::remove(disk + "/other2.bin");
    EXPECT_TRUE(pollUntil([&] { return files(0).size() > before && recordsInto(0); }, generousDeadline(60000)))
        << "the plan does not record once the disk has room";
    ASSERT_TRUE(end(program));
    EXPECT_EQ(sqliteAnswer(storageDb(), "SELECT count(*) FROM OpenRecord"), "0");
}

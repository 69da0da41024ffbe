// What the core library writes is its account's alone whoever hosts it: a
// host with the usual file mode mask 022, which the library must not change,
// logs in, adds a device of the simulator, records it by hand onto a record
// disk, takes a snapshot, downloads a range, converts it into AVI and saves
// its settings and XML files; every file the library made is then readable,
// and every folder it made open, by its owner only, in the data root and on
// the record disk.

#include "ApiFixture.h"

#include "DevSimProcess.h"
#include "PrivateFiles.h"
#include "store/CDataCenter.h"
#include "store/CStorageManager.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <sys/stat.h>

namespace {

const char* kIni = R"(
[device.Yard]
address = 127.0.0.91
password = yard1
analog = 1
record_days = 2
record_minutes = 1
download_seconds = 4
)";

// The files below the folder whose names match, by path relative to it.
QStringList filesBelow(const QString& folder, const QStringList& patterns)
{
    QStringList found;
    QDirIterator it(folder, patterns, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

// The host's mask for the test's life: 022, as a usual program has it.
class HostMask {
public:
    HostMask() : m_before(::umask(022)) {}
    ~HostMask() { ::umask(m_before); }
    // The mask as it stands now (read without changing it for good).
    static mode_t current()
    {
        const mode_t now = ::umask(022);
        ::umask(now);
        return now;
    }

private:
    mode_t m_before;
};

// A host with the usual mask, a data root the library makes itself and a
// record disk the person chose outside it; the simulator; the library
// started and the administrator logged in.
class PrivateFilesTest : public ApiTest {
protected:
    PrivateFilesTest() { qputenv("OSTREL_HOME", QFile::encodeName(root)); }
    void SetUp() override
    {
        ASSERT_TRUE(chosen.isValid());
        ASSERT_TRUE(QDir().mkpath(disk));
        std::string error;
        ASSERT_TRUE(sim.start(kIni, &error)) << error;
        ApiTest::SetUp();
        loginAdmin();
    }

    HostMask mask;
    const QString root = home.file(QStringLiteral("root"));
    const QString user = root + QStringLiteral("/data/users/admin");
    QTemporaryDir chosen;
    const QString disk = chosen.filePath(QStringLiteral("disk"));
    DevSimProcess sim;
};

} // namespace

TEST_F(PrivateFilesTest, EverythingTheLibraryMakesIsItsOwnersAloneUnderTheHostsMask)
{
    const auto a = sim.device("Yard");
    const int yard = addDeviceOnline(a.ip, a.port, "Yard", "yard1");
    ASSERT_GT(yard, 0);

    // Settings: the record disk, the download folder, the alarm links.
    Tamber_RecordSettings settings;
    settings.PackageTime = 30;
    settings.LeaveSpace = 1; // the host's free space is not what this test is about
    settings.Disks.push_back(disk.toStdString());
    ASSERT_EQ(Tamber_Client_SetRecordSettings(&settings), 1);
    ASSERT_EQ(Tamber_Client_SetDownloadPath((user + QStringLiteral("/downloads")).toLocal8Bit().constData()), 1);
    EXPECT_EQ(CDataCenter::getInstance()->saveAlarmLink(), 0);

    // Live video in window 5, recorded by hand onto the disk, and a snapshot.
    ASSERT_EQ(Tamber_Client_CreatePlayWindow(5, 0, 0), 0);
    ASSERT_EQ(Tamber_Client_StartPreview(yard, 5, 0, 0), 1);
    ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED, 2, 5, 20000)) << "window 5 never opened";
    const QString records = disk + QStringLiteral("/Records");
    ASSERT_EQ(Tamber_Client_StartManualRecord(5, 0, records.toLocal8Bit().constData()), 1);
    ASSERT_EQ(Tamber_Client_CaptureByWnd(5, 0, nullptr), 1);
    ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_WINDOW, TAMBER_WND_SNAPSHOT, 5, 0, 20000)) << "no snapshot";
    // A recording stopped before it holds video is deleted, not indexed: wait
    // until the file has grown beyond that, however slow the machine.
    ASSERT_TRUE(pollUntil(
        [&] {
            const QStringList avi = filesBelow(records, {QStringLiteral("*.avi")});
            return !avi.isEmpty()
                && QFileInfo(records + QLatin1Char('/') + avi.first()).size() > CStorageManager::kSmallestRecording;
        },
        20000))
        << "the recording holds no video";
    ASSERT_EQ(Tamber_Client_StopManualRecord(5), 1);
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(pollUntil(
        [&] {
            Tamber_RecordInfo found[4];
            int count = 4;
            return Tamber_Client_QureyLocalRecordByChannel(yard, 0, now - 600, now + 600, 0, found, &count) >= 1;
        },
        30000))
        << "the recording never reached the index";

    // A range of the device's recordings downloaded, and converted into AVI.
    Tamber_RecordInfo range;
    std::memset(&range, 0, sizeof range);
    range.DeviceID = yard;
    range.Channel = 0;
    const int64_t from = now - 300, to = now - 296;
    std::memcpy(reinterpret_cast<char*>(&range) + 16, &from, sizeof from);
    std::memcpy(reinterpret_cast<char*>(&range) + 24, &to, sizeof to);
    ASSERT_EQ(Tamber_Client_DownloadByTime(&range, nullptr, 0), 1);
    ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_WINDOW, TAMBER_WND_DOWNLOAD_TIME_PROGRESS, 5, 1000, 30000))
        << "the download never ended";
    const QStringList downloads = filesBelow(user + QStringLiteral("/downloads"), {QStringLiteral("*.h264")});
    ASSERT_EQ(downloads.size(), 1);
    const QString converted = user + QStringLiteral("/downloads/range.avi");
    ASSERT_EQ(Tamber_Client_ChangedRecordFormatFromH264ToAVI(user + QStringLiteral("/downloads/") + downloads.first(),
                                                             converted),
              1);
    ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_WINDOW, TAMBER_WND_CONVERT_ENDED, 0, 1, 30000)) << "no AVI";
    Tamber_Client_UnInit();

    // The library never touched its host's mask.
    EXPECT_EQ(HostMask::current(), mode_t(022));
    // What it made is there...
    const QStringList made = filesBelow(root, {QStringLiteral("*.db"), QStringLiteral("*.ini"), QStringLiteral("*.xml"),
                                               QStringLiteral("*.txt"), QStringLiteral("*.bmp"), QStringLiteral("*.h264"),
                                               QStringLiteral("*.avi")});
    for (const char* file : {"data/users/users.db", "data/users/admin/devices.db", "data/users/admin/storage.db",
                             "data/users/admin/config.ini", "data/users/admin/alarmlink.xml",
                             "ZarnConnectDeviceLog.txt", "data/users/admin/downloads/range.avi"})
        EXPECT_TRUE(made.contains(QLatin1String(file))) << file << " not among " << made.join(' ').toStdString();
    EXPECT_EQ(filesBelow(root, {QStringLiteral("Ostrel_Error_Log_*.txt")}).size(), 1);
    EXPECT_EQ(filesBelow(user + QStringLiteral("/pictures"), {QStringLiteral("*.bmp")}).size(), 1);
    EXPECT_EQ(filesBelow(records, {QStringLiteral("*.avi")}).size(), 1);
    // ... and its owner's alone, the data root and the record folder
    // themselves among them.
    EXPECT_EQ(privatefiles::openToOthers(root).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(privatefiles::openToOthers(records).join(QLatin1Char('\n')).toStdString(), "");
}

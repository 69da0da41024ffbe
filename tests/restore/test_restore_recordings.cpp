// A recovery with the core library and a simulated device: a backup taken,
// a window's record plan changed and a recording made by hand since, the
// library ended and the backup put back as the restore program does it. At
// the next start the plan is the backup's again, and the recording made since
// is found under its channel (in the index and among the recorded channels)
// and plays.

#include "DataBackup.h"
#include "DataRestore.h"

#include "../core/api/ApiFixture.h"

#include "DevSimProcess.h"
#include "store/CDeviceInfoManager.h"
#include "store/CStorageManager.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

const char* kIni = R"(
[device.Yard]
address = 127.0.0.93
password = yard1
analog = 2
)";

class RecoveryRecordingsTest : public ApiTest {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(sim.start(kIni, &error)) << error;
        ApiTest::SetUp();
        loginAdmin();
    }

    // The library ended as the program's process ends: its stores go too,
    // so that the next start opens the user's files afresh (a store kept
    // from before would go on reading the file the recovery set aside).
    static void endProgram()
    {
        Tamber_Client_UnInit();
        CStorageManager::destroyInstance();
        CDeviceInfoManager::destroyInstance();
    }
    // The user's data files copied into the backup folder, as the backup
    // page copies them.
    void backUp()
    {
        ASSERT_TRUE(QDir().mkpath(saved));
        for (const QString& name : DataBackup::listFiles(user).data)
            ASSERT_TRUE(DataBackup::copyDataFile(user + "/" + name, saved + "/" + name)) << name.toStdString();
    }
    static RecordPlanInfo plan(int begin)
    {
        RecordPlanInfo p;
        p.Wnd = 40;
        p.Enable = 1;
        p.bDaysWeek = 1;
        p.Begin = begin;
        p.End = 86399;
        return p;
    }
    // The recordings the index holds of the device channel.
    static std::vector<Tamber_RecordInfo> recordings(int device, int channel)
    {
        std::vector<Tamber_RecordInfo> found(8);
        int count = int(found.size());
        std::memset(found.data(), 0, found.size() * sizeof(Tamber_RecordInfo));
        const int64_t now = QDateTime::currentSecsSinceEpoch();
        if (Tamber_Client_QureyLocalRecordByChannel(device, channel, now - 3600, now + 3600, 0, found.data(), &count) <
            0)
            count = 0;
        found.resize(size_t(std::max(count, 0)));
        return found;
    }

    const QString user = home.file(QStringLiteral("data/users/admin"));
    const QString saved = home.file(QStringLiteral("saved"));
    DevSimProcess sim;
};

} // namespace

TEST_F(RecoveryRecordingsTest, ARecordingMadeSinceTheBackupIsFoundAndPlaysAfterTheRecovery)
{
    const auto a = sim.device("Yard");
    const int yard = addDeviceOnline(a.ip, a.port, "Yard", "yard1");
    ASSERT_GT(yard, 0);
    RecordPlanInfo before = plan(3600);
    ASSERT_EQ(Tamber_Client_SetRecordPlan(&before), 1);
    backUp();

    // Since the backup: the plan changed, channel 1 recorded by hand.
    RecordPlanInfo changed = plan(7200);
    ASSERT_EQ(Tamber_Client_SetRecordPlan(&changed), 1);
    ASSERT_EQ(Tamber_Client_CreatePlayWindow(5, 0, 0), 0);
    ASSERT_EQ(Tamber_Client_StartPreview(yard, 5, 1, 0), 1);
    ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED, 2, 5, 20000)) << "window 5 never opened";
    const QString records = home.file(QStringLiteral("records"));
    const int64_t began = QDateTime::currentSecsSinceEpoch();
    ASSERT_EQ(Tamber_Client_StartManualRecord(5, 0, records.toLocal8Bit().constData()), 1);
    ASSERT_TRUE(pollUntil([&] { return QDateTime::currentSecsSinceEpoch() >= began + 4; }, 30000));
    ASSERT_EQ(Tamber_Client_StopManualRecord(5), 1);
    ASSERT_TRUE(pollUntil([&] { return recordings(yard, 1).size() == 1; }, 30000)) << "never indexed";
    const Tamber_RecordInfo recorded = recordings(yard, 1).front();

    // The program ends, the backup goes back, the program starts again.
    endProgram();
    const DataRestore::Result result = DataRestore::restore(saved, user, home.path());
    ASSERT_EQ(result.outcome, DataRestore::Outcome::Restored) << DataRestore::describe(result).toStdString();
    events.clear();
    ASSERT_EQ(Tamber_Client_Init(0, &EventRecorder::callback, events.user(), 0), 0);
    loginAdmin();

    RecordPlanInfo now;
    ASSERT_EQ(Tamber_Client_GetRecordPlan(40, &now), 1);
    EXPECT_EQ(now.Begin, 3600) << "the backup's plan";
    const std::vector<Tamber_RecordInfo> found = recordings(yard, 1);
    ASSERT_EQ(found.size(), 1u) << "the recording made since the backup is lost";
    EXPECT_STREQ(found.front().FileName, recorded.FileName);
    EXPECT_TRUE(QFile::exists(QString::fromLocal8Bit(found.front().FileName)));
    Tamber_LocalRecordChannel channels[4];
    int count = 4;
    ASSERT_EQ(Tamber_Client_GetLocalRecordChannels(channels, &count), 1);
    EXPECT_EQ(channels[0].DeviceID, yard);
    EXPECT_EQ(channels[0].Channel, 1);
    EXPECT_STREQ(channels[0].DeviceName, "Yard");

    // It plays: positions come and rise.
    struct Positions {
        QMutex mutex;
        std::vector<int> seen;
    } positions;
    auto onPosition = [](int window, int position, int64_t, intptr_t user) {
        auto* p = reinterpret_cast<Positions*>(user);
        QMutexLocker l(&p->mutex);
        if (window == 256 && position >= 0)
            p->seen.push_back(position);
    };
    Tamber_Client_CreatePlayWindow(256, 0, 1);
    Tamber_RecordInfo play = found.front();
    ASSERT_EQ(Tamber_Client_PlaybackByFile(256, &play, 1, 0, onPosition, reinterpret_cast<intptr_t>(&positions)), 1);
    EXPECT_TRUE(pollUntil(
        [&] {
            QMutexLocker l(&positions.mutex);
            return positions.seen.size() >= 2 && positions.seen.back() > positions.seen.front();
        },
        30000))
        << "the recording does not play";
    Tamber_Client_StopPlayback(256);
}

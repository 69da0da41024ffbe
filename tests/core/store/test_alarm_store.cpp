/*
 * Exercises the per-user alarm store and the alarm-link XML file. The settings tests write
 * channels through the settings cache and read the alarmSetting.db rows back with the fixture's
 * probe helpers. They then destroy and recreate the manager and cache singletons, so a fresh load
 * from the file must give the same content. Triggers added from outside make chosen writes fail,
 * so the tests can check that a failed write changes neither memory nor file. The link tests load,
 * save and reload XML text written to a temporary home, and check the result code of each kind of
 * failure.
 */
#include "store/CAlarmManager.h"
#include "store/CXmlAlarmLink.h"

#include "UserStoreFixture.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <thread>

namespace {
// Builds settings that differ by seed. Enable alternates over the types and flips with the seed,
// only type 3 gets a nonzero MaxWnd, and each SoundFile names its seed and type: seed 3 gives type
// 3 a MaxWnd of 4 and "/snd/3_3'; ...". The quote and comment characters check that the text is
// stored and read back exactly as given.
AlarmSettings settings(int seed)
{
    AlarmSettings s;
    s.DevID = 999; // not read: the channel is named by the call
    for (int i = 0; i < AlarmSettings::kTypes; ++i) {
        s.Entries[i].Enable = (i + seed) % 2;
        s.Entries[i].Sound = 0;
        s.Entries[i].MaxWnd = i == 3 ? 4 : 0;
        s.Entries[i].SoundFile = "/snd/" + std::to_string(seed) + "_" + std::to_string(i) + "'; DROP TABLE Alarm; --";
    }
    return s;
}

// Compares field by field and puts the entry index in each failure message. MaxWnd is compared
// only as zero or nonzero, because the store reads it back as a truth value.
void expectSame(const AlarmSettings& a, const AlarmSettings& b)
{
    EXPECT_EQ(a.DevID, b.DevID);
    EXPECT_EQ(a.Channel, b.Channel);
    for (int i = 0; i < AlarmSettings::kTypes; ++i) {
        EXPECT_EQ(a.Entries[i].Type, b.Entries[i].Type) << i;
        EXPECT_EQ(a.Entries[i].Enable, b.Entries[i].Enable) << i;
        EXPECT_EQ(a.Entries[i].Sound, b.Entries[i].Sound) << i;
        EXPECT_EQ(a.Entries[i].MaxWnd != 0, b.Entries[i].MaxWnd != 0) << i;
        EXPECT_EQ(a.Entries[i].SoundFile, b.Entries[i].SoundFile) << i;
    }
}

// Starts each test with the admin folder selected and the alarm settings loaded into the cache.
class AlarmSettingsTest : public UserStoreTest {
protected:
    void SetUp() override
    {
        UserStoreTest::SetUp();
        // Registered before the singletons are created, so they are destroyed at tear-down ahead
        // of the data center.
        atEnd([] {
            CAlarmManager::destroyInstance();
            CAlarmSettingCache::destroyInstance();
        });
        cache = CAlarmSettingCache::getInstance();
        ASSERT_TRUE(CAlarmManager::getInstance()->loadAlarmSettings());
    }
    CAlarmSettingCache* cache = nullptr;
};
} // namespace

TEST_F(AlarmSettingsTest, ChannelsRoundTripUnderTheirOwnKey)
{
    // Device 1 channel 100 and device 2 channel 0 are different channels.
    ASSERT_TRUE(cache->setEntries(1, 100, settings(1)));
    ASSERT_TRUE(cache->setEntries(2, 0, settings(2)));
    ASSERT_TRUE(cache->setEntries(1, 100, settings(3))); // a second write updates
    // Each channel holds seven rows, one per entry type. The third write therefore replaced rows
    // rather than adding them, and device 1 channel 100 stays apart from device 2 channel 0.
    EXPECT_EQ(rows("alarmSetting.db", "SELECT DevID, Channel, count(*) FROM Alarm GROUP BY DevID, Channel"),
              (QList<QStringList>{{"1", "100", "7"}, {"2", "0", "7"}}));
    // Only the third write's values remain for device 1, type 3.
    EXPECT_EQ(rows("alarmSetting.db", "SELECT MaxWnd, SoundFile FROM Alarm WHERE DevID=1 AND Type=3"),
              (QList<QStringList>{{"4", "/snd/3_3'; DROP TABLE Alarm; --"}}));

    // Dropping both singletons and loading again means the cache now comes from the file alone.
    CAlarmManager::destroyInstance();
    CAlarmSettingCache::destroyInstance();
    cache = CAlarmSettingCache::getInstance();
    ASSERT_TRUE(CAlarmManager::getInstance()->loadAlarmSettings());
    ASSERT_EQ(cache->size(), 2u);
    AlarmSettings a, b;
    ASSERT_TRUE(cache->getSettings(1, 100, &a));
    ASSERT_TRUE(cache->getSettings(2, 0, &b));
    AlarmSettings want = settings(3);
    want.DevID = 1;
    want.Channel = 100;
    expectSame(a, want);
    EXPECT_EQ(a.Entries[3].MaxWnd, 1); // 4 reads back as a truth value
    want = settings(2);
    want.DevID = 2;
    want.Channel = 0;
    expectSame(b, want);
    EXPECT_FALSE(cache->getSettings(3, 0, &a));

    AlarmSettings read;
    ASSERT_TRUE(CAlarmManager::getInstance()->readAlarmSettings(2, 0, &read));
    expectSame(read, b);
    // Removing device 2 channel 0 leaves only device 1's seven rows.
    EXPECT_TRUE(CAlarmManager::getInstance()->removeAlarmSettings(2, 0));
    EXPECT_EQ(rows("alarmSetting.db", "SELECT count(*) FROM Alarm")[0][0], "7");
}

TEST_F(AlarmSettingsTest, AFailedWriteLeavesTheCacheUnchanged)
{
    ASSERT_TRUE(cache->setEntries(4, 1, settings(1)));
    // The trigger aborts updates for device 4 only, so the second write to that existing channel
    // fails.
    exec("alarmSetting.db", "CREATE TRIGGER no_update BEFORE UPDATE ON Alarm WHEN NEW.DevID=4 BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(cache->setEntries(4, 1, settings(2)));
    AlarmSettings s;
    ASSERT_TRUE(cache->getSettings(4, 1, &s));
    // The cache still holds the seed-1 values, not the seed-2 ones it was asked to store.
    EXPECT_EQ(s.Entries[0].SoundFile, settings(1).Entries[0].SoundFile);

    // Aborting the insert of type 6 makes a new channel fail part-way through its rows. The count
    // below shows that the rows written before it in the same call were undone too.
    exec("alarmSetting.db", "CREATE TRIGGER no_insert BEFORE INSERT ON Alarm WHEN NEW.Type=6 BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(cache->setEntries(5, 0, settings(2)));
    EXPECT_FALSE(cache->getSettings(5, 0, &s));
    EXPECT_EQ(rows("alarmSetting.db", "SELECT count(*) FROM Alarm WHERE DevID=5")[0][0], "0"); // rolled back
}

// A channel set while the loader reads the file (right after a login) is
// kept in memory: each round races one load against one write, placed at
// different points of the load.
TEST_F(AlarmSettingsTest, AChannelSetDuringALoadIsKept)
{
    // Fills the file with 200 channels, so each load has work in progress while a write lands.
    for (int channel = 0; channel < 200; ++channel)
        ASSERT_TRUE(cache->setEntries(1, channel, settings(channel)));
    constexpr int kRounds = 60;
    int lost = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::atomic<bool> started{false};
        // The loader signals before it starts loading. The main thread waits for that signal, then
        // waits (round % 8) × 100 microseconds, 0 to 700, so the write falls at different points
        // of the load.
        std::thread loader([&] {
            started = true;
            CAlarmManager::getInstance()->loadAlarmSettings();
        });
        while (!started.load())
            std::this_thread::yield();
        const auto from = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - from < std::chrono::microseconds(100 * (round % 8)))
            std::this_thread::yield();
        // Each round writes a channel not known before, device 2 channel round.
        ASSERT_TRUE(cache->setEntries(2, round, settings(round)));
        loader.join();
        // A null out pointer is passed, so only the found/not-found result is used.
        lost += !cache->getSettings(2, round, nullptr);
    }
    EXPECT_EQ(lost, 0) << "of " << kRounds;
    // 200 channels of device 1 plus one per round: no load dropped a channel written during it.
    EXPECT_EQ(cache->size(), 200u + kRounds);
}

TEST_F(AlarmSettingsTest, LoadingSkipsOddTypesAndReflectsTheFile)
{
    ASSERT_TRUE(cache->setEntries(4, 1, settings(1)));
    // Type 9 lies past the entry types; the load must still succeed with such a row present.
    exec("alarmSetting.db", "INSERT INTO Alarm (DevID, Channel, Type, Enable, Sound, SoundFile, MaxWnd) VALUES (6, 2, 9, 1, 1, 'x', 1)");
    // Enable 3 reads back as 1, as checked below.
    exec("alarmSetting.db", "INSERT INTO Alarm (DevID, Channel, Type, Enable, Sound, SoundFile, MaxWnd) VALUES (6, 2, 1, 3, 0, 'y', 0)");
    // Rows deleted from outside must vanish after reloading: a load replaces the cache rather than
    // merging into it.
    exec("alarmSetting.db", "DELETE FROM Alarm WHERE DevID=4");
    ASSERT_TRUE(CAlarmManager::getInstance()->loadAlarmSettings());
    AlarmSettings s;
    EXPECT_FALSE(cache->getSettings(4, 1, &s)); // its rows are gone
    ASSERT_TRUE(cache->getSettings(6, 2, &s));
    EXPECT_EQ(s.Entries[1].Enable, 1);
    EXPECT_EQ(s.Entries[1].SoundFile, "y");
    EXPECT_EQ(s.Entries[0].Sound, 1); // a type without a row keeps the defaults
    EXPECT_EQ(s.Entries[0].Enable, 0);
}

namespace {
class AlarmLinkTest : public ::testing::Test {
protected:
    // Stores the text under the temporary home and returns the path as UTF-8 bytes for the
    // char-based load.
    QByteArray write(const char* name, const QByteArray& text)
    {
        QFile f(home.file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return home.file(name).toUtf8();
    }
    TempHome home;
};

// Holds values that need unsigned 32-bit fields (DevID 4294967295, Decoder 3000000000), a Channel
// of -1, an action with no policies and a global setting with no SoundPath.
const char* const kGood = R"(<?xml version="1.0" encoding="UTF-8" ?>
<AlarmLink>
  <AlarmDevice DevID="4294967295" Channel="2" ChannelType="0">
    <VideoLost AlarmRecord="1" TimeBefore="5" TimeAfter="30" Emap="1" Capture="0" Sound="1">
      <Policy DevID="7" Channel="3" window="12" Prepoint="4" stayTime="20" Decoder="3000000000" DecoderChanner="1"/>
      <Policy DevID="8" Channel="-1" window="0" Prepoint="0" stayTime="0" Decoder="0" DecoderChanner="0"/>
    </VideoLost>
    <AlarmSensor AlarmRecord="0" TimeBefore="10" TimeAfter="60" Emap="0" Capture="1" Sound="0"/>
  </AlarmDevice>
  <AlarmSet>
    <MotionDetecet Enable="1" Sound="1" Capture="0" SoundPath="/snd/a b.wav"/>
    <VideoShelter Enable="0" Sound="0" Capture="1"/>
  </AlarmSet>
</AlarmLink>
)";
} // namespace

TEST_F(AlarmLinkTest, TheFileRoundTrips)
{
    CXmlAlarmLink link;
    ASSERT_EQ(link.load(write("a.xml", kGood)), 0);
    AlarmLinkEntry* e = link.findAlarmLink(4294967295u, 2, 0);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->getAction(VideoLost), nullptr);
    // The device has no MotionDetect action, so none is reported.
    EXPECT_EQ(e->getAction(MotionDetect), nullptr);
    EXPECT_EQ(e->getAction(AlarmSensor)->policies().size(), 0u);
    AlarmLinkAction* a = e->getAction(VideoLost);
    EXPECT_EQ(a->TimeBefore, 5);
    AlarmLinkPolicy p;
    // Policies are read with a cursor: getFirstPolicy and then getNextPolicy return 0 for each
    // policy in file order, and -1 after the last.
    ASSERT_EQ(a->getFirstPolicy(&p), 0);
    EXPECT_EQ(p.Decoder, 3000000000u);
    EXPECT_EQ(p.window, 12);
    ASSERT_EQ(a->getNextPolicy(&p), 0);
    EXPECT_EQ(p.Channel, -1);
    EXPECT_EQ(a->getNextPolicy(&p), -1);
    ASSERT_NE(link.findGlobalSetting(MotionDetect), nullptr);
    EXPECT_STREQ(link.findGlobalSetting(MotionDetect)->SoundPath, "/snd/a b.wav");
    // A missing SoundPath reads as an empty string.
    EXPECT_STREQ(link.findGlobalSetting(VideoShelter)->SoundPath, "");

    // Saved and read again, it is the same content, saved the same way.
    const QByteArray out = home.file("b.xml").toUtf8();
    // Saving, loading and saving again must give identical bytes, with the large values written as
    // unsigned decimals.
    ASSERT_EQ(link.save(out.constData()), 0);
    CXmlAlarmLink again;
    ASSERT_EQ(again.load(out.constData()), 0);
    const QByteArray out2 = home.file("c.xml").toUtf8();
    ASSERT_EQ(again.save(out2.constData()), 0);
    QFile f1(out), f2(out2);
    ASSERT_TRUE(f1.open(QIODevice::ReadOnly) && f2.open(QIODevice::ReadOnly));
    const QByteArray t1 = f1.readAll();
    EXPECT_EQ(t1, f2.readAll());
    EXPECT_TRUE(t1.contains("DevID=\"4294967295\""));
    EXPECT_TRUE(t1.contains("Decoder=\"3000000000\""));

    // Policies are found, changed and removed by DevID and Channel.
    AlarmLinkPolicy changed = p;
    changed.stayTime = 99;
    // p still holds the second policy, so the update finds it by DevID 8 and Channel -1. A second
    // removal finds nothing and returns -1.
    EXPECT_EQ(a->updatePolicy(changed), 0);
    EXPECT_EQ(a->findPolicy(8, -1)->stayTime, 99);
    EXPECT_EQ(a->removePolicy(8, -1), 0);
    EXPECT_EQ(a->removePolicy(8, -1), -1);
}

TEST_F(AlarmLinkTest, FailuresGiveTheirCodes)
{
    struct Case {
        const char* name;
        QByteArray text;
        int result;
        int entriesAfter; // -1: the content stays as it was (one entry)
    };
    const QByteArray head = "<?xml version=\"1.0\" ?>";
    // Each case starts from one entry (77, 1, 0). Unparsable text gives -102 and keeps that entry.
    // A wrong root gives -201, and a missing attribute gives -401. Once the text parses, the
    // earlier entries are dropped: root and global end with none. Two equal devices count once.
    const Case cases[] = {
        {"notxml", "this is not xml <", -102, -1},
        {"root", head + "<Other><AlarmDevice DevID=\"1\" Channel=\"0\" ChannelType=\"0\"/></Other>", -201, 0},
        {"devtype", head + "<AlarmLink><AlarmDevice DevID=\"1\" Channel=\"0\" ChannelType=\"0\"/>"
                           "<AlarmDevice DevID=\"2\" Channel=\"0\"/></AlarmLink>", -401, 1},
        {"action", head + "<AlarmLink><AlarmDevice DevID=\"1\" Channel=\"0\" ChannelType=\"0\">"
                          "<VideoLost AlarmRecord=\"1\" TimeBefore=\"5\" TimeAfter=\"30\" Emap=\"1\" Capture=\"0\"/>"
                          "</AlarmDevice></AlarmLink>", -401, 1},
        {"policy", head + "<AlarmLink><AlarmDevice DevID=\"1\" Channel=\"0\" ChannelType=\"0\">"
                          "<VideoLost AlarmRecord=\"1\" TimeBefore=\"5\" TimeAfter=\"30\" Emap=\"1\" Capture=\"0\" "
                          "Sound=\"0\"><Policy DevID=\"1\" Channel=\"0\"/></VideoLost></AlarmDevice></AlarmLink>",
         -401, 1},
        {"global", head + "<AlarmLink><AlarmSet><VideoLost Enable=\"1\" Sound=\"1\"/></AlarmSet></AlarmLink>", -401, 0},
        {"twice", head + "<AlarmLink><AlarmDevice DevID=\"1\" Channel=\"0\" ChannelType=\"0\"/>"
                         "<AlarmDevice DevID=\"1\" Channel=\"0\" ChannelType=\"0\"><VideoLost AlarmRecord=\"1\" "
                         "TimeBefore=\"5\" TimeAfter=\"30\" Emap=\"1\" Capture=\"0\" Sound=\"0\"/></AlarmDevice>"
                         "</AlarmLink>", 0, 1},
    };
    for (const Case& c : cases) {
        CXmlAlarmLink link;
        link.addEntry(77, 1, 0);
        EXPECT_EQ(link.load(write(c.name, c.text)), c.result) << c.name;
        EXPECT_EQ(link.entryCount(), c.entriesAfter < 0 ? 1 : c.entriesAfter) << c.name;
        if (c.entriesAfter < 0) {
            EXPECT_NE(link.findAlarmLink(77, 1, 0), nullptr) << c.name;
        }
    }
    CXmlAlarmLink link;
    link.addEntry(77, 1, 0);
    // A null path gives -101, and a file that cannot be opened gives -102, the same code as
    // unparsable text. Neither clears the entry.
    EXPECT_EQ(link.load(nullptr), -101);
    EXPECT_EQ(link.load(home.file("missing.xml").toUtf8().constData()), -102);
    EXPECT_EQ(link.entryCount(), 1);
    // Saving follows the same codes: -101 for null and -102 when the folder does not exist.
    EXPECT_EQ(link.save(nullptr), -101);
    EXPECT_EQ(link.save(home.file("no/such/folder/x.xml").toUtf8().constData()), -102);
    // The later of two equal devices replaces the earlier.
    ASSERT_EQ(link.load(write("twice2", cases[6].text)), 0);
    EXPECT_NE(link.findAlarmLink(1, 0, 0)->getAction(VideoLost), nullptr);
}

TEST_F(AlarmSettingsTest, TheDataCenterLoadsTheUsersAlarmLinkFile)
{
    // Before the user's alarmlink.xml exists the load reports -102. After kGood is written into
    // the selected folder, the device is found, and a save followed by a load keeps it.
    EXPECT_EQ(dc->loadAlarmLink(), -102);
    QFile f(folder + "/alarmlink.xml");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kGood);
    f.close();
    EXPECT_EQ(dc->loadAlarmLink(), 0);
    EXPECT_TRUE(dc->hasAlarmLink(4294967295u, 2, 0));
    EXPECT_FALSE(dc->hasAlarmLink(1, 2, 0));
    ASSERT_EQ(dc->saveAlarmLink(), 0);
    EXPECT_EQ(dc->loadAlarmLink(), 0);
    EXPECT_TRUE(dc->hasAlarmLink(4294967295u, 2, 0));
}

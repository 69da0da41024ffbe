// Members of the local store that no path of the system calls yet: the data
// center's further tables, the PTZ cache's array forms, the search list reads,
// the common helpers, the alarm link's stored entries and cloned actions, the
// device manager's group rename and row reads, and the users' reads by id.

#include "store/AppPaths.h"
#include "store/CDataCenter.h"
#include "store/CDeviceInfoManager.h"
#include "store/CUserInfoManager.h"
#include "store/CXmlAlarmLink.h"
#include "store/CommonFunc.h"
#include "store/DeviceRecord.h"
#include "store/PasswordCipher.h"
#include "store/TextField.h"

#include "TempHome.h"

#include <QDateTime>
#include <QDir>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {
// Fixture that gives each test a data center with the admin user's data folder already selected;
// TearDown destroys the singleton, so the next test's getInstance starts from nothing. As a
// member, home lives from before SetUp until after TearDown.
class StoreMembersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reloadCipherKeys();
        dc = CDataCenter::getInstance();
        Tamber_UserInfo admin;
        // A fatal failure in SetUp makes gtest skip the test body, so no test here runs against a
        // store without its admin user and data folder.
        ASSERT_TRUE(dc->findUser("admin", &admin));
        ASSERT_TRUE(dc->setUserDataFolder(admin));
    }
    void TearDown() override { CDataCenter::destroyInstance(); }

    // Builds a LAN search result from its defaults and sets only the IP address and the serial,
    // which are all the search tests compare.
    static Tamber_LanDeviceInfo found(const char* ip, const char* serial)
    {
        Tamber_LanDeviceInfo r;
        Tamber_LanDeviceInfo_SetDefault(&r);
        std::strcpy(r.IPAddress, ip);
        std::strcpy(r.SerialNo, serial);
        return r;
    }

    TempHome home;
    CDataCenter* dc = nullptr;
};

// Every byte starts as fill, so a later read can tell which of two presets with the same number
// was kept; only the channel and number are then overwritten, and Data keeps the fill byte
// (preset(5, 0x22) has Data[2] == 0x22).
PtzPresetInfo preset(uint8_t number, uint8_t fill)
{
    PtzPresetInfo p;
    std::memset(&p, fill, sizeof p);
    p.Channel = 0;
    p.Preset = number;
    return p;
}
} // namespace

TEST_F(StoreMembersTest, DeviceBlocksConfigStateAndManualRecordWalk)
{
    // Per-device blocks: a count, then 16-byte entries.
    QByteArray block(CDataCenter::kDeviceBlockSize, '\0');
    // The count goes in as a host-order int32 at offset 0; only the first 16-byte entry (bytes
    // 0xA0..0xAF at offsets 4..19) is filled.
    const int32_t count = 2;
    std::memcpy(block.data(), &count, 4);
    for (int i = 0; i < 16; ++i)
        block[4 + i] = char(0xA0 + i);
    QByteArray empty(CDataCenter::kDeviceBlockSize, '\0');
    ASSERT_EQ(dc->setDeviceBlock(3, block), 0);
    ASSERT_EQ(dc->setDeviceBlock(4, empty), 0);
    EXPECT_EQ(dc->setDeviceBlock(5, QByteArray(10, 'x')), -1) << "a block of another size";

    // Expected results per id: 3 has a count of 2 and yields its first entry; 4 is all zero, so
    // the block reads back but has no first entry; 5 was refused for its size and so was never
    // stored; 99 was never set.
    const struct {
        int id;
        int get;
        int first;
    } blocks[] = {{3, 0, 0}, {4, 0, -1}, {5, -1, -1}, {99, -1, -1}};
    for (const auto& c : blocks) {
        SCOPED_TRACE(c.id);
        QByteArray out;
        EXPECT_EQ(dc->getDeviceBlock(c.id, &out), c.get);
        uint8_t entry[16] = {};
        EXPECT_EQ(dc->getDeviceBlockFirstEntry(c.id, entry), c.first);
        if (c.first == 0) {
            EXPECT_EQ(QByteArray(reinterpret_cast<char*>(entry), 16), block.mid(4, 16));
        }
    }

    // The configuration state reads back only while the device is online.
    dc->setDeviceConfigState(3, 4);
    // The stored config state of 4 is not cleared by the state changes. Only the online state lets
    // it through, and going from online to disconnected hides it again.
    const struct {
        int state;
        int expected;
    } states[] = {{DeviceStateNone, 0}, {DeviceStateLoggingIn, 0}, {DeviceStateOnline, 4}, {DeviceStateDisconnected, 0}};
    for (const auto& s : states) {
        dc->setDeviceState(3, s.state);
        EXPECT_EQ(dc->getDeviceConfigState(3), s.expected) << s.state;
    }

    // The manual-record flags in key order.
    QByteArray key;
    bool on = true;
    // An empty set of flags has no first entry.
    EXPECT_EQ(dc->getFirstManualRecord(&key, &on), -1);
    dc->setManualRecording("12:0", true);
    dc->setManualRecording("1:3", false);
    dc->setManualRecording("1:1", true);
    // The walk follows byte order of the keys, not insertion order: "12:0" comes before "1:1"
    // because '2' (0x32) sorts below ':' (0x3A).
    const struct {
        const char* key;
        bool on;
    } walk[] = {{"12:0", true}, {"1:1", true}, {"1:3", false}};
    ASSERT_EQ(dc->getFirstManualRecord(&key, &on), 0);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(key, QByteArray(walk[i].key));
        EXPECT_EQ(on, walk[i].on);
        // The next call moves on from the entry just checked. It succeeds twice and returns -1
        // once the last key, "1:3", has been read.
        EXPECT_EQ(dc->getNextManualRecord(&key, &on), i < 2 ? 0 : -1);
    }
}

TEST_F(StoreMembersTest, PresetArraysToursRebuiltAndPresetBytes)
{
    const QByteArray key("7:1");
    // Preset 3 appears twice. The later copy's bytes (0x33) replace the earlier one, but the entry
    // keeps the first position, so two presets are stored with number 3 first.
    const PtzPresetInfo presets[] = {preset(3, 0x11), preset(5, 0x22), preset(3, 0x33)};
    dc->setPtzPresets(key, presets, 3);
    const std::vector<PtzPresetInfo> stored = dc->ptzCache()->presets(key);
    ASSERT_EQ(stored.size(), 2u) << "preset 3 stored once, with the later bytes";
    EXPECT_EQ(stored[0].Preset, 3);
    EXPECT_EQ(stored[0].Data[10], 0x33);

    // Tours: an old tour goes, the array's entries come in order.
    PtzTourPresetInfo old{};
    old.Tour = 9;
    old.Preset = preset(1, 0);
    // Tour 9 exists only before the rebuild. An empty list afterwards shows that rebuildPtzTours
    // drops tours the array does not name.
    dc->addTourPreset(key, old);
    PtzTourPresetInfo entries[3]{};
    // Each pair is {tour, preset}. Tour 1 receives 5 then 3 in array order, and the check shows
    // they are not sorted.
    const uint8_t wanted[3][2] = {{1, 5}, {1, 3}, {2, 5}};
    for (int i = 0; i < 3; ++i) {
        entries[i].Tour = wanted[i][0];
        entries[i].Preset = preset(wanted[i][1], 0);
    }
    dc->rebuildPtzTours(key, entries, 3);
    EXPECT_TRUE(dc->ptzCache()->tourPresets(key, 9).empty());
    EXPECT_EQ(dc->ptzCache()->tourPresets(key, 1), (std::vector<uint8_t>{5, 3}));
    EXPECT_EQ(dc->ptzCache()->tourPresets(key, 2), (std::vector<uint8_t>{5}));

    // The two bytes after the preset number.
    const uint8_t bytes[2] = {0xAB, 0xCD};
    // 5 is stored; 4 never was; 261 is 256 + 5, and its -1 shows the number is not cut to a byte,
    // where it would have matched preset 5.
    const struct {
        int number;
        int result;
    } updates[] = {{5, 0}, {4, -1}, {256 + 5, -1}};
    for (const auto& u : updates)
        EXPECT_EQ(dc->updatePtzPresetBytes(key, u.number, bytes), u.result) << u.number;
    PtzPresetInfo p;
    // Only Data[0] and Data[1] change; Data[2] still holds the 0x22 fill from preset(5, 0x22).
    ASSERT_TRUE(dc->ptzCache()->getPtzPreset(key, 5, &p));
    EXPECT_EQ(p.Data[0], 0xAB);
    EXPECT_EQ(p.Data[1], 0xCD);
    EXPECT_EQ(p.Data[2], 0x22) << "the rest stays";
}

TEST_F(StoreMembersTest, SearchTableCountsAndSearchListReads)
{
    // The keys are serial plus a suffix, and counting goes by the serial field: SN1 has two
    // entries under different keys.
    dc->setSearchedDevice("SN1_aa", found("127.0.0.31", "SN1"));
    dc->setSearchedDevice("SN1_bb", found("127.0.0.32", "SN1"));
    dc->setSearchedDevice("SN2_cc", found("127.0.0.33", "SN2"));
    // "SN" is a prefix of both serials yet counts 0, so the match is on the whole serial; an empty
    // serial matches nothing.
    const struct {
        const char* serial;
        int count;
    } serials[] = {{"SN1", 2}, {"SN2", 1}, {"SN", 0}, {"", 0}};
    for (const auto& c : serials)
        EXPECT_EQ(dc->countSearchedSerial(c.serial), c.count) << c.serial;

    // The LAN list walks in insertion order with one shared cursor. Calling first again rewinds
    // it.
    Tamber_LanDeviceInfo r;
    EXPECT_EQ(dc->getFirstLanSearchResult(&r), -1);
    const char* const ips[] = {"127.0.0.41", "127.0.0.42", "127.0.0.43"};
    for (const char* ip : ips)
        dc->addLanSearchResult(found(ip, "x"));
    ASSERT_EQ(dc->getFirstLanSearchResult(&r), 0);
    EXPECT_STREQ(r.IPAddress, ips[0]);
    for (int i = 1; i < 3; ++i) {
        ASSERT_EQ(dc->getNextLanSearchResult(&r), 0);
        EXPECT_STREQ(r.IPAddress, ips[i]);
    }
    EXPECT_EQ(dc->getNextLanSearchResult(&r), -1);
    ASSERT_EQ(dc->getFirstLanSearchResult(&r), 0) << "first starts again";
    EXPECT_STREQ(r.IPAddress, ips[0]);

    // Lookup is by IP address. Clearing empties both the walk and the lookup.
    EXPECT_EQ(dc->findLanSearchResult("127.0.0.42", &r), 0);
    EXPECT_STREQ(r.IPAddress, "127.0.0.42");
    EXPECT_EQ(dc->findLanSearchResult("127.0.0.44", &r), -1);
    dc->clearLanSearchList();
    EXPECT_EQ(dc->getFirstLanSearchResult(&r), -1);
    EXPECT_EQ(dc->findLanSearchResult("127.0.0.42", &r), -1);
}

TEST(CommonHelpers, PathsShapesCopiesSplitsTimesAndCommands)
{
    TempHome home;
    QDir().mkpath(home.file("app"));
    // With OSTREL_HOME at home/app, paths under its parent come back relative to the app folder,
    // even those inside it ("../app/data/x.db"). A path outside that parent stays absolute.
    qputenv("OSTREL_HOME", home.file("app").toLocal8Bit());
    const QString parent = QDir::cleanPath(home.path());
    const struct {
        QString in;
        QString out;
    } paths[] = {
        {parent + "/app/data/x.db", "../app/data/x.db"},
        {parent + "/other/y", "../other/y"},
        {"/elsewhere/z", "/elsewhere/z"},
    };
    for (const auto& c : paths)
        EXPECT_EQ(relativePath(c.in), c.out) << c.in.toStdString();

    // r = 30: a = 20, b = sqrt(900 - 400) = 22.36 -> 22.
    int pts[16];
    // The result is eight x,y pairs around the origin. They begin upper left and go clockwise with
    // y growing downward, and the axis points lie at the full radius 30.
    octagonPoints(30, pts);
    const int expected[16] = {-20, -22, 0, -30, 20, -22, 30, 0, 20, 22, 0, 30, -20, 22, -30, 0};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(pts[i], expected[i]) << i;
    // Each record is the centre (100,100) and then three points of one quarter. Parts 0 to 3 are
    // top, right, bottom and left, and the middle point is the axis point at distance 30 (for
    // example 100 - 30 = 70 for the top).
    const struct {
        int part;
        int rec[8];
    } records[] = {
        {0, {100, 100, 80, 78, 100, 70, 120, 78}},
        {1, {100, 100, 120, 78, 130, 100, 120, 122}},
        {2, {100, 100, 120, 122, 100, 130, 80, 122}},
        {3, {100, 100, 80, 122, 70, 100, 80, 78}},
    };
    for (const auto& c : records) {
        int out[8];
        ASSERT_TRUE(octagonRecord(c.part, 100, 30, out));
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(out[i], c.rec[i]) << "part " << c.part << " entry " << i;
    }
    int out[8];
    // Part 4 is outside 0..3 and is refused.
    EXPECT_FALSE(octagonRecord(4, 0, 30, out));

    // The result counts characters, not bytes: "äö" gives 2 while using 4 bytes. With size 4, "ab"
    // plus the terminator leaves one byte, too few for the two bytes of ä, so it is left out.
    const struct {
        QString text;
        int size;
        int result;
        const char* buffer;
    } copies[] = {
        {"abc", 8, 3, "abc"},
        {"abcdefgh", 8, 7, "abcdefg"},
        {QString::fromUtf8("\xc3\xa4\xc3\xb6"), 8, 2, "\xc3\xa4\xc3\xb6"}, // two characters, four bytes
        {QString::fromUtf8("ab\xc3\xa4"), 4, 2, "ab"},                     // never half a character
    };
    for (const auto& c : copies) {
        char buf[8];
        // The buffer is pre-filled with 'X' so that EXPECT_STREQ proves a terminator was written.
        std::memset(buf, 'X', sizeof buf);
        EXPECT_EQ(copyText(c.text, buf, c.size), c.result) << c.text.toStdString();
        EXPECT_STREQ(buf, c.buffer);
    }

    // The split is at the first colon, and the rest may hold further colons. An empty part before
    // the colon, or no colon at all, gives -1 and leaves both outputs as they were ("-").
    const struct {
        QString text;
        int result;
        QString before, after;
    } colons[] = {{"dev:3", 0, "dev", "3"}, {"a:b:c", 0, "a", "b:c"}, {":x", -1, "-", "-"}, {"none", -1, "-", "-"}};
    for (const auto& c : colons) {
        QString before = "-", after = "-";
        EXPECT_EQ(splitAtColon(c.text, &before, &after), c.result) << c.text.toStdString();
        EXPECT_EQ(before, c.before);
        EXPECT_EQ(after, c.after);
    }
    // The split is after the last slash and the folder keeps that slash. Without any slash the
    // folder is empty, and a trailing slash leaves the file name empty.
    const struct {
        QString path, folder, file;
    } splits[] = {{"/rec/a/b.264", "/rec/a/", "b.264"}, {"b.264", "", "b.264"}, {"/rec/", "/rec/", ""}};
    for (const auto& c : splits) {
        QString folder, file;
        splitPath(c.path, &folder, &file);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(file, c.file);
    }

    // Times: fields and back, and the day after (across a month's end).
    LocalTimeFields f;
    // 2024-02-29 is a leap day, so the next day crosses the month's end into March.
    f.year = 2024;
    f.month = 2;
    f.day = 29;
    f.hour = 23;
    f.minute = 59;
    f.second = 58;
    const int64_t t = fieldsToTime(f);
    EXPECT_EQ(t, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58), Qt::LocalTime).toSecsSinceEpoch());
    const LocalTimeFields back = timeToFields(t);
    EXPECT_EQ(back.year, 2024);
    EXPECT_EQ(back.month, 2);
    EXPECT_EQ(back.day, 29);
    EXPECT_EQ(back.second, 58);
    const LocalTimeFields next = nextDayFields(f);
    EXPECT_EQ(fieldsToTime(next), t + 86400);
    // Month 13 is refused with 0, not carried into the next year.
    LocalTimeFields bad;
    bad.month = 13;
    EXPECT_EQ(fieldsToTime(bad), 0);

    // Codes 0..4 map to these exact texts, trailing newline included, and each text maps back to
    // its code.
    const char* const commands[] = {"qprocess::start\n", "qprocess::pause\n", "qprocess::resum\n", "qprocess::quite\n",
                                    "qprocess::restart\n"};
    for (int code = 0; code < 5; ++code) {
        QByteArray text;
        ASSERT_TRUE(processCommandText(code, &text));
        EXPECT_EQ(text, QByteArray(commands[code]));
        int back = -1;
        ASSERT_TRUE(processCommandCode(text, &back));
        EXPECT_EQ(back, code);
    }
    // An unknown code or text returns false and leaves the output as it was.
    QByteArray text("kept");
    EXPECT_FALSE(processCommandText(5, &text));
    EXPECT_EQ(text, "kept");
    int code = 9;
    EXPECT_FALSE(processCommandCode("qprocess::stop\n", &code));
    EXPECT_EQ(code, 9);

    // The reverse of utf8ToLocal gives the text back.
    const char* const texts[] = {"plain", "\xc3\xa4rger", "\xe6\x91\x84\xe5\x83\x8f"};
    for (const char* s : texts) {
        char local[64] = {};
        utf8ToLocal(s, std::strlen(s), local, sizeof local);
        EXPECT_EQ(localToUtf8(local, sizeof local), QByteArray(s));
    }
    // Reading stops at the first NUL inside the given length, and a null pointer gives an empty
    // array.
    EXPECT_EQ(localToUtf8("ab\0cd", 5), QByteArray("ab"));
    EXPECT_EQ(localToUtf8(nullptr, 3), QByteArray());
}

TEST(AlarmLinkMembers, StoredEntriesAndClonedActions)
{
    CXmlAlarmLink link;
    auto entry = std::make_unique<AlarmLinkEntry>();
    entry->DevID = 7;
    entry->Channel = 2;
    entry->ChannelType = 0;
    // The action belongs to the entry, and policies are added through the returned pointer; both
    // policies share DevID 8 and differ only by channel.
    AlarmLinkAction* a = entry->addAction(MotionDetect);
    a->Capture = 1;
    AlarmLinkPolicy p;
    p.DevID = 8;
    p.Channel = 1;
    p.window = 4;
    a->addPolicy(p);
    p.Channel = 2;
    a->addPolicy(p);
    // storeEntry takes ownership and returns the stored entry, which is then found by device,
    // channel and channel type.
    AlarmLinkEntry* stored = link.storeEntry(std::move(entry));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(link.findAlarmLink(7, 2, 0), stored);
    EXPECT_EQ(link.entryCount(), 1);
    // Another entry under the same key replaces it.
    auto again = std::make_unique<AlarmLinkEntry>();
    again->DevID = 7;
    again->Channel = 2;
    // A second entry with the same device and channel takes the slot, so the count stays 1;
    // passing null stores nothing and returns null.
    AlarmLinkEntry* replaced = link.storeEntry(std::move(again));
    EXPECT_EQ(link.findAlarmLink(7, 2, 0), replaced);
    EXPECT_EQ(link.entryCount(), 1);
    EXPECT_EQ(link.storeEntry(nullptr), nullptr);

    // A clone is a copy of its own, read from its first policy.
    AlarmLinkAction original;
    original.Sound = 1;
    p.Channel = 5;
    original.addPolicy(p);
    p.Channel = 6;
    original.addPolicy(p);
    AlarmLinkPolicy read;
    // The original's cursor is moved to its second policy before cloning. The clone still starts
    // from channel 5, and removing (8, 5) from it leaves the original with both policies.
    ASSERT_EQ(original.getFirstPolicy(&read), 0);
    ASSERT_EQ(original.getNextPolicy(&read), 0);
    auto copy = original.clone();
    ASSERT_EQ(copy->getFirstPolicy(&read), 0);
    EXPECT_EQ(read.Channel, 5);
    EXPECT_EQ(copy->Sound, 1);
    copy->removePolicy(8, 5);
    EXPECT_EQ(original.policies().size(), 2u);
    EXPECT_EQ(copy->policies().size(), 1u);
}

TEST(DeviceManagerMembers, GroupRenameRowReadsCloudIdAndIndex)
{
    TempHome home;
    reloadCipherKeys();
    const QString folder = home.path() + "/data/users/admin";
    QDir().mkpath(folder);
    CDeviceInfoManager* m = CDeviceInfoManager::getInstance();
    // Account type 0 is the local account with device rows. Type 1 is selected at the end and
    // reads none.
    ASSERT_TRUE(m->selectAccount(folder, 0));
    Tamber_DeviceGroupInfo g{};
    setField(g.Name, "Hall");
    // Insertion returns 1 and writes the new row's id back into g.ID.
    ASSERT_EQ(m->insertGroup(&g), 1);
    const int hall = g.ID;

    // The rename is bound: a quote in the name is stored as it stands.
    Tamber_DeviceGroupInfo renamed{};
    // The 555 in renamed is not written. Both reads below still give hall's id, and a rename of an
    // id with no row returns 0.
    renamed.ID = 555;
    setField(renamed.Name, "O'Brien's \"hall\"");
    const struct {
        int id;
        int result;
    } renames[] = {{hall, 1}, {hall + 100, 0}};
    for (const auto& c : renames)
        EXPECT_EQ(m->updateGroup(c.id, renamed), c.result) << c.id;
    Tamber_DeviceGroupInfo row{};
    ASSERT_TRUE(m->readGroup(hall, &row));
    EXPECT_EQ(row.ID, hall);
    EXPECT_STREQ(row.Name, "O'Brien's \"hall\"");
    Tamber_DeviceGroupInfo cached{};
    ASSERT_TRUE(m->copyGroup(hall, &cached));
    EXPECT_EQ(cached.ID, hall) << "the id stays";
    EXPECT_STREQ(cached.Name, row.Name);
    EXPECT_FALSE(m->readGroup(hall + 100, &row));

    int ids[3];
    // SN-A is used twice. The cloud-id lookup returns the first device inserted with it, and an
    // unknown serial returns null.
    const char* const serials[] = {"SN-A", "SN-B", "SN-A"};
    for (int i = 0; i < 3; ++i) {
        Tamber_DeviceInfo d = defaultDeviceInfo();
        setField(d.Name, QByteArray("cam") + char('0' + i));
        setField(d.Address, "127.0.0.5");
        setField(d.CloudID, serials[i]);
        setField(d.Password, "pw");
        ASSERT_EQ(m->insertDevice(&d), 1);
        ids[i] = d.ID;
    }
    Tamber_DeviceInfo read;
    ASSERT_TRUE(m->readDevice(ids[1], &read));
    EXPECT_STREQ(read.Name, "cam1");
    EXPECT_STREQ(read.Password, "pw") << "the stored password is deciphered";
    EXPECT_FALSE(m->readDevice(ids[2] + 50, &read));

    const struct {
        const char* serial;
        int id;
    } clouds[] = {{"SN-A", ids[0]}, {"SN-B", ids[1]}, {"SN-C", 0}};
    for (const auto& c : clouds) {
        Tamber_DeviceInfo* d = m->getDeviceByCloudID(c.serial);
        EXPECT_EQ(d ? d->ID : 0, c.id) << c.serial;
    }
    // The index is the insertion position. Deleting the first device moves the third from index 2
    // to 1.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m->indexOfDevice(ids[i]), i);
    EXPECT_EQ(m->indexOfDevice(ids[2] + 50), -1);
    m->deleteDevice(ids[0]);
    EXPECT_EQ(m->indexOfDevice(ids[2]), 1);

    // A cloud account has no rows to read.
    ASSERT_TRUE(m->selectAccount(folder, 1));
    EXPECT_FALSE(m->readDevice(ids[1], &read));
    CDeviceInfoManager::destroyInstance();
}

TEST(UserMembers, ReadByIdRemoveByIdAndPower)
{
    TempHome home;
    reloadCipherKeys();
    CUserInfoManager* m = CUserInfoManager::getInstance();
    ASSERT_TRUE(m->loadUsers());
    Tamber_UserInfo u;
    std::memset(&u, 0, sizeof u);
    setField(u.Name, "anna");
    setField(u.Password, "pw");
    u.Type = 1;
    // Right is 0xF00F, which the power masks below are checked against.
    u.Right = 0x0000F00F;
    const int anna = m->addUser(u);
    ASSERT_GT(anna, 0);

    Tamber_UserInfo got;
    ASSERT_TRUE(m->getUserById(anna, &got));
    EXPECT_STREQ(got.Name, "anna");
    EXPECT_FALSE(m->getUserById(anna + 10, &got));

    // The power is Right ANDed with the mask widened to int. 0x0001 gives 1 and 0x00F0 gives 0.
    // The int16 0xF000 is -4096, or 0xFFFFF000, which leaves 0xF000. -1 keeps all of 0xF00F. An
    // unknown user gives -8.
    const struct {
        const char* name;
        int16_t mask;
        int result;
    } powers[] = {
        {"anna", 0x0001, 1},
        {"anna", 0x00F0, 0},
        {"anna", int16_t(0xF000), 0xF000},   // sign-extended, then masked by Right
        {"anna", -1, 0xF00F},
        {"nobody", 1, -8},
    };
    for (const auto& c : powers)
        EXPECT_EQ(m->getUserPower(c.name, c.mask), c.result) << c.name << " " << c.mask;

    EXPECT_EQ(m->removeUserById(anna), 1);
    EXPECT_FALSE(m->getUserById(anna, &got));
    EXPECT_FALSE(m->findUser("anna", &got));
    // Gone from the file too.
    CUserInfoManager::destroyInstance();
    // A fresh instance reloads the users from their file, so the absence of anna proves the
    // removal was saved, not only dropped from memory.
    m = CUserInfoManager::getInstance();
    ASSERT_TRUE(m->loadUsers());
    EXPECT_FALSE(m->findUser("anna", &got));
    CUserInfoManager::destroyInstance();
}

// Members of the request bus that no path of the system calls yet: taking one
// response by its number, binding playback and auxiliary records, a window
// record's device name, and the look-up of a found recording among the stored
// record lists.

#include "bus/CNetManager.h"
#include "bus/CQueryResultStore.h"
#include "bus/CRequestRouter.h"
#include "devices/ISocketInterFace.h"
#include "store/CDataCenter.h"
#include "store/CDeviceInfoManager.h"
#include "store/DeviceRecord.h"
#include "store/TextField.h"

#include "TempHome.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Destroying the router around each test gives every test a new instance from getInstance, with no
// responses or window records left over from another test.
class BusMembersTest : public ::testing::Test {
protected:
    void SetUp() override { CRequestRouter::destroyInstance(); }
    void TearDown() override { CRequestRouter::destroyInstance(); }
    CRequestRouter* router() { return CRequestRouter::getInstance(); }
};

// Builds a message marked only by its first word, so each taken or popped response can be told
// apart by w[0].
RequestMsg numbered(int n)
{
    RequestMsg m;
    m.w[0] = n;
    return m;
}
} // namespace

TEST_F(BusMembersTest, TakeResponseByNumberAndBindRecords)
{
    int32_t numbers[3];
    for (int i = 0; i < 3; ++i)
        numbers[i] = router()->pushResponse(numbered(100 + i));
    // Trace: taking numbers[1] returns 0 and gives word 101. Taking it again returns -1 and leaves
    // out at -7. A number past the last one pushed also fails. numbers[2] still gives 102, so a
    // take removes only the response with that number.
    const struct {
        int32_t number;
        int result;
        int word0;
    } takes[] = {{numbers[1], 0, 101}, {numbers[1], -1, -7}, {numbers[2] + 5, -1, -7}, {numbers[2], 0, 102}};
    for (const auto& c : takes) {
        RequestMsg out = numbered(-7);
        EXPECT_EQ(router()->takeResponse(c.number, out), c.result) << c.number;
        EXPECT_EQ(out.w[0], c.word0);
    }
    // After the two takes only the first pushed response (100) is left; the next pop finds the
    // queue empty and returns -1.
    RequestMsg rest;
    ASSERT_EQ(router()->popResponse(rest), 0);
    EXPECT_EQ(rest.w[0], 100);
    EXPECT_EQ(router()->popResponse(rest), -1);

    // Playback slots accept 0 through 63 and auxiliary slots 0 through 8. One past either end, and
    // -1, are refused.
    const struct {
        bool playback;
        int index;
        bool ok;
    } binds[] = {{true, 0, true}, {true, 63, true}, {true, 64, false}, {true, -1, false},
                 {false, 0, true}, {false, 8, true}, {false, 9, false}, {false, -1, false}};
    for (const auto& c : binds) {
        // The handle depends on the index (63 gives 0x403F), so a record holding another slot's
        // handle would fail the check.
        const intptr_t handle = 0x4000 + c.index;
        const bool ok = c.playback ? router()->setPlaybackWindowHandle(c.index, handle)
                                   : router()->setAuxWindowHandle(c.index, handle);
        EXPECT_EQ(ok, c.ok) << c.playback << " " << c.index;
        CPlayWindowInfo* rec = c.playback ? router()->getPlaybackWindow(c.index) : router()->getAuxWindow(c.index);
        if (c.ok) {
            ASSERT_NE(rec, nullptr);
            EXPECT_EQ(rec->getHandle(), handle);
        }
    }
    EXPECT_EQ(router()->getPlaybackWindow(64), nullptr) << "no record is made";

    // A live record found by its native window is reset; the handle stays.
    CPlayWindowInfo* live = router()->createPreviewWindow(0x777, 300);
    // Gives the record a device and a play state, so the reset has something to clear.
    live->update([](PlayWindowFields& f) {
        f.deviceId = 4;
        f.playState = 1;
    });
    EXPECT_TRUE(router()->resetPreviewWindowByHandle(0x777));
    EXPECT_EQ(live->getDeviceId(), 0);
    EXPECT_EQ(live->getHandle(), 0x777);
    // A handle that no preview record holds gives false.
    EXPECT_FALSE(router()->resetPreviewWindowByHandle(0x778));
}

TEST(PlayWindowMembers, DeviceNameOfTheRecordsDevice)
{
    TempHome home;
    CDataCenter* dc = CDataCenter::getInstance();
    Tamber_UserInfo admin;
    ASSERT_TRUE(dc->findUser("admin", &admin));
    ASSERT_TRUE(dc->setUserDataFolder(admin));
    Tamber_DeviceInfo d = defaultDeviceInfo();
    // The name holds bytes outside ASCII, and the expected value is built with fromUtf8, so the
    // check also covers how getDeviceName converts the stored name.
    setField(d.Name, "Gate \xc3\xa4");
    setField(d.Address, "127.0.0.9");
    const int id = dc->addDevice(&d);
    ASSERT_GT(id, 0);

    const struct {
        int device;
        bool ok;
        QString name;
    } cases[] = {{id, true, QString::fromUtf8("Gate \xc3\xa4")}, {id + 1, false, "kept"}, {0, false, "kept"}};
    for (const auto& c : cases) {
        CPlayWindowInfo rec(5);
        rec.setDeviceId(c.device);
        QString name = "kept";
        EXPECT_EQ(rec.getDeviceName(&name), c.ok) << c.device;
        EXPECT_EQ(name, c.name);
    }
    CDataCenter::destroyInstance();
}

TEST(NetManagerMembers, FindQueryRecordLooksThroughTheStoredLists)
{
    CQueryResultStore* store = CQueryResultStore::getInstance();
    // Removes lists from id 0 upward until the first id that removeRecordList fails on, so it
    // stops at the first gap.
    for (int32_t id = 0; store->removeRecordList(id) == 0; ++id) {
    }
    auto entry = [](int channel, int type, int startHour, int endHour, int fileId) {
        RecordFileEntry e;
        // Zeroing the whole entry keeps unset fields and padding at zero, since its raw bytes are
        // copied into the list below.
        std::memset(&e, 0, sizeof e);
        e.channel = channel;
        e.recordType = type;
        e.fileId = fileId;
        e.start = DeviceTime{2024, 5, 6, 0, startHour, 0, 0, 0};
        e.end = DeviceTime{2024, 5, 6, 0, endHour, 0, 0, 0};
        return e;
    };
    auto list = [](int device, std::initializer_list<RecordFileEntry> entries) {
        RecordListEntry l;
        l.deviceId = device;
        l.count = int(entries.size());
        for (const RecordFileEntry& e : entries)
            l.records.append(reinterpret_cast<const char*>(&e), sizeof e);
        return l;
    };
    store->putRecordList(0, list(3, {entry(0, 3, 8, 9, 1), entry(1, 4, 8, 9, 2)}));
    store->putRecordList(1, list(4, {entry(0, 3, 8, 9, 3)}));
    store->putRecordList(2, list(3, {entry(2, 3, 8, 9, 4), entry(0, 3, 10, 11, 5)}));
    store->putRecordList(4, list(3, {entry(0, 3, 8, 9, 6)})); // behind the gap at id 3: not looked at
    // Gives the epoch seconds of that local hour on the day the entries use, matching how their
    // start and end were set.
    auto at = [](int hour) { return QDateTime(QDate(2024, 5, 6), QTime(hour, 0), Qt::LocalTime).toSecsSinceEpoch(); };

    // Example: device 3, type 3, 8 to 9 matches file 1 in list 0 and file 4 in list 2, since the
    // channel is not compared. That returns 2, with file 1 written to out. Case 8 to 10 matches
    // nothing because the end differs.
    const struct {
        int device, type, from, to;
        int matches;
        int firstFile;
    } cases[] = {
        {3, 3, 8, 9, 2, 1},   // lists 0 and 2
        {3, 4, 8, 9, 1, 2},
        {4, 3, 8, 9, 1, 3},
        {3, 3, 10, 11, 1, 5},
        {3, 3, 8, 10, 0, -1}, // another end
        {5, 3, 8, 9, 0, -1},
    };
    for (const auto& c : cases) {
        RecordFileEntry out;
        std::memset(&out, 0, sizeof out);
        // A -1 marks out as untouched, so a case with no match shows that out is not written.
        out.fileId = -1;
        EXPECT_EQ(CNetManager::getInstance()->findQueryRecord(c.device, c.type, at(c.from), at(c.to), &out), c.matches)
            << c.device << " " << c.type << " " << c.from;
        EXPECT_EQ(out.fileId, c.firstFile);
    }
    // Ids 0 to 4 cover every list put above, including the one behind the gap that the opening
    // loop would not reach.
    for (int32_t id = 0; id < 5; ++id)
        store->removeRecordList(id);
}

/*
 * Tests for the router singleton, which issues sequence numbers, keeps pending requests and a
 * response queue, and owns the preview, playback and aux window records. It also stores alarm
 * entries and forwards notifications to one client callback. The fixture destroys the instance
 * before and after every test, so the counters start at 1 and no windows or callbacks carry over
 * between tests. Window lookups by index return nullptr outside each table's range. Preview
 * windows can also be enumerated through a first/next cursor.
 */
#include "bus/CRequestRouter.h"

#include "EventRecorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {
// Every test starts from a fresh router.
class RouterTest : public ::testing::Test {
protected:
    void SetUp() override { CRequestRouter::destroyInstance(); }
    void TearDown() override { CRequestRouter::destroyInstance(); }
    CRequestRouter* router() { return CRequestRouter::getInstance(); }
};
} // namespace

TEST_F(RouterTest, SequenceAndResponseNumbersStartAtOneAndResponsesKeepTheirOrder)
{
    RequestMsg r;
    router()->registerRequest(r);
    // The first registered request gets sequence 1, and nextSequence then hands out 2.
    EXPECT_EQ(r.w[2], 1);
    EXPECT_EQ(router()->nextSequence(), 2);

    RequestMsg out;
    EXPECT_EQ(router()->popResponse(out), -1);
    for (int i = 0; i < 3; ++i) {
        RequestMsg m;
        m.w[0] = 10 + i;
        // pushResponse returns the queue length after the push, here 1, 2 and 3.
        EXPECT_EQ(router()->pushResponse(m), i + 1);
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(router()->popResponse(out), 0);
        EXPECT_EQ(out.w[0], 10 + i);
    }
    EXPECT_EQ(router()->popResponse(out), -1);

    // registerRequest also kept the request as pending under its sequence number; taking it
    // removes it.
    EXPECT_EQ(router()->takePendingRequest(1, out), 0);
    EXPECT_EQ(router()->takePendingRequest(1, out), -1);
}

TEST_F(RouterTest, WindowLookupsNeitherCreateNorDisturbTheEnumeration)
{
    EXPECT_EQ(router()->getPreviewWindow(-1), nullptr);
    EXPECT_EQ(router()->getPreviewWindow(300), nullptr);
    EXPECT_EQ(router()->getPlaybackWindow(-5), nullptr);
    EXPECT_EQ(router()->getAuxWindow(9), nullptr);
    // Aux index 8 exists and 9 does not, so the aux table holds indexes 0 to 8.
    ASSERT_NE(router()->getAuxWindow(8), nullptr);

    CPlayWindowInfo* w = router()->getFirstPreviewWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getIndex(), 0);
    std::set<int> seen;
    int last = -1;
    // getNextPreviewWindow continues from a cursor kept in the router; the failed lookup of index
    // 300 inside the loop must not move it.
    for (; w; w = router()->getNextPreviewWindow()) {
        EXPECT_GT(w->getIndex(), last);
        last = w->getIndex();
        seen.insert(w->getIndex());
        router()->getPreviewWindow(300); // a miss in the middle changes nothing
    }
    // 256 distinct indexes, the highest 255, so preview windows cover indexes 0 to 255.
    EXPECT_EQ(seen.size(), 256u);
    EXPECT_EQ(*seen.rbegin(), 255);
}

TEST_F(RouterTest, PlaybackWindowsAreMadeOnCreateAndRebound)
{
    EXPECT_EQ(router()->getPlaybackWindow(300), nullptr);
    CPlayWindowInfo* w = router()->createPlaybackWindow(0x1234, 300);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getIndex(), 300);
    EXPECT_EQ(router()->getPlaybackWindow(300), w);
    // Creating index 300 again returns the same record and rebinds it to the new handle.
    EXPECT_EQ(router()->createPlaybackWindow(0x5678, 300), w);
    EXPECT_EQ(w->getHandle(), 0x5678);
}

TEST_F(RouterTest, FindLiveWindowOnlyMatchesLiveRecords)
{
    CPlayWindowInfo* a = router()->getPreviewWindow(3);
    a->update([](PlayWindowFields& f) {
        f.deviceId = 7;
        f.channel = 2;
        // Only playState 1 counts as live in findLiveWindow.
        f.playState = 2; // not live
    });
    EXPECT_EQ(router()->findLiveWindow(7, 2), nullptr);
    CPlayWindowInfo* b = router()->getPreviewWindow(9);
    b->update([](PlayWindowFields& f) {
        f.deviceId = 7;
        f.channel = 2;
        f.playState = 1;
    });
    EXPECT_EQ(router()->findLiveWindow(7, 2), b);
    a->setPlayState(1);
    // With windows 3 and 9 both live on device 7, channel 2, the lower index is returned.
    EXPECT_EQ(router()->findLiveWindow(7, 2), a); // the lowest number first
}

TEST_F(RouterTest, AlarmEntriesAreTakenOnce)
{
    AlarmEntry e;
    e.deviceId = 4;
    auto owned = std::make_shared<int>(5);
    e.link = owned;
    // The new id is both returned and written back into e.id.
    EXPECT_EQ(router()->addAlarmEntry(e), 1);
    EXPECT_EQ(e.id, 1);
    AlarmEntry out;
    ASSERT_EQ(router()->takeAlarmEntry(1, out), 0);
    EXPECT_EQ(out.deviceId, 4);
    // takeAlarmEntry removes the entry, so a second take returns -1.
    EXPECT_EQ(router()->takeAlarmEntry(1, out), -1);
}

TEST_F(RouterTest, NotifyWithoutCallbackDoesNothingAndTipsCarryTheirLength)
{
    router()->notifyClient(1, 1, 2, 3); // no callback: nothing happens

    EventRecorder rec;
    router()->setCallback(&EventRecorder::callback, rec.user());
    router()->notifyTip("hello");
    ASSERT_EQ(rec.count(), 1u);
    const RecordedEvent e = rec.events()[0];
    EXPECT_EQ(e.category, 7);
    EXPECT_EQ(e.code, 0);
    // The third parameter carries the tip's length, 5 for "hello".
    EXPECT_EQ(e.p[2], 5);
    EXPECT_EQ(e.user, rec.user());

    router()->clearCallback();
    router()->notifyClient(1, 1);
    // After clearCallback the notification is not delivered, so the count stays at 1.
    EXPECT_EQ(rec.count(), 1u);
}

TEST(PlayWindowInfo, FreshAndResetRecords)
{
    CPlayWindowInfo w(12);
    const PlayWindowFields f = w.snapshot();
    // A new record starts at speed 1024 with everything else 0 apart from its index.
    EXPECT_EQ(f.speed, 1024);
    EXPECT_EQ(f.index, 12);
    EXPECT_EQ(f.handle, 0);
    EXPECT_EQ(f.playState, 0);
    EXPECT_EQ(f.deviceId, 0);
    EXPECT_FALSE(w.isPendingOpen());

    w.setHandle(0xabc);
    w.update([](PlayWindowFields& x) {
        x.deviceId = 3;
        x.playState = 1;
        x.speed = 2048;
        x.pendingOpen = 1;
        x.index = 99; // cannot change through update
    });
    // reset restores the defaults but keeps the handle and the index given at construction.
    w.reset();
    const PlayWindowFields r = w.snapshot();
    EXPECT_EQ(r.handle, 0xabc);
    EXPECT_EQ(r.index, 12);
    EXPECT_EQ(r.deviceId, 0);
    EXPECT_EQ(r.speed, 1024);
    EXPECT_FALSE(w.isPendingOpen());

    CPlayWindowInfo other(5);
    // copy takes the other record's fields, handle included, while keeping this record's own index
    // 5.
    other.copy(w);
    EXPECT_EQ(other.getIndex(), 5);
    EXPECT_EQ(other.getHandle(), 0xabc);
}

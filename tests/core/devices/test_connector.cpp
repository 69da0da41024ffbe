// The connector interface's stream registry, the factory by vendor and the
// defaults of the base class.

#include "devices/ISocketInterFace.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// A connector that owns nothing but the operations every connector must have;
// the rest answers with the base class's defaults.
class BareConnector : public ISocketInterFace {
public:
    int ConnectDevice(Tamber_DeviceInfo, Tamber_DeviceInfo*) override { return 0; }
    bool DisconnectDevice(int32_t) override { return false; }
    int32_t ConnectChanel(int32_t, int, int, intptr_t, RealPlayDataCallback, void*) override { return 0; }
    bool DisconnectChanel(int32_t, int32_t, int) override { return false; }
    bool RebootDevice(int32_t) override { return false; }
    // Returning the type it was given lets a test see that the argument reached this override
    // unchanged.
    int RegisterCallback(int type, void*, void*) override { return type; }
};

// Records what onData received; removeSelf makes the callback drop its own registration while a
// block is being delivered.
struct Sink {
    BareConnector* connector = nullptr;
    int calls = 0;
    int32_t lastHandle = 0;
    int32_t lastSize = 0;
    bool removeSelf = false;
};

// Matches the real-play data callback; the user pointer given at registration is the Sink.
void onData(int32_t handle, int32_t, const uint8_t*, int32_t size, void* user)
{
    auto* s = static_cast<Sink*>(user);
    ++s->calls;
    s->lastHandle = handle;
    s->lastSize = size;
    // A callback may change the registry (start or stop streams) itself.
    if (s->removeSelf)
        s->connector->removeRealPlayCallback(handle);
}

} // namespace

TEST(ConnectorRegistry, AddFindRemoveAndDelivery)
{
    BareConnector c;
    Sink sink;
    sink.connector = &c;
    ISocketInterFace::RealPlayRegistration reg;
    // Points the out value at a known marker so the test can tell whether a failed lookup wrote
    // into it.
    reg.user = &reg;

    // Lookup and removal of a handle that was never added both answer -1.
    EXPECT_EQ(c.findRealPlayCallback(7, &reg), -1);
    EXPECT_EQ(reg.user, &reg) << "a failed lookup leaves the out value alone";
    EXPECT_EQ(c.removeRealPlayCallback(7), -1);

    // Adding answers 0; the lookup then returns the same callback and user pointer that were
    // registered.
    EXPECT_EQ(c.addRealPlayCallback(7, &onData, &sink), 0);
    ASSERT_EQ(c.findRealPlayCallback(7, &reg), 0);
    EXPECT_EQ(reg.callback, &onData);
    EXPECT_EQ(reg.user, &sink);

    const uint8_t block[10] = {0};
    c.deliverRealPlayData(7, 1, block, sizeof block);
    EXPECT_EQ(sink.calls, 1);
    EXPECT_EQ(sink.lastSize, 10);
    // Handle 8 has no registration, so its block is dropped.
    c.deliverRealPlayData(8, 1, block, sizeof block);
    EXPECT_EQ(sink.calls, 1) << "a block of an unknown handle is dropped";

    // From here the callback removes handle 7 during its own delivery, so the following remove
    // finds nothing and a further block is not delivered.
    sink.removeSelf = true;
    c.deliverRealPlayData(7, 1, block, 4);
    EXPECT_EQ(sink.calls, 2);
    EXPECT_EQ(c.removeRealPlayCallback(7), -1) << "the callback removed its own registration";
    c.deliverRealPlayData(7, 1, block, 4);
    EXPECT_EQ(sink.calls, 2) << "no call after the handle was removed";
}

TEST(ConnectorRegistry, NullCallbackOrUserDropsBlocks)
{
    BareConnector c;
    Sink sink;
    const uint8_t block[4] = {0};
    // Both registrations are accepted, but a null callback or a null user means their blocks are
    // dropped.
    c.addRealPlayCallback(1, nullptr, &sink);
    c.addRealPlayCallback(2, &onData, nullptr);
    c.deliverRealPlayData(1, 0, block, 4);
    c.deliverRealPlayData(2, 0, block, 4);
    EXPECT_EQ(sink.calls, 0);
    // Adding again for handle 2 replaces the earlier registration instead of keeping both.
    c.addRealPlayCallback(2, &onData, &sink); // replaces
    c.deliverRealPlayData(2, 0, block, 4);
    EXPECT_EQ(sink.calls, 1);
}

TEST(ConnectorDefaults, AnswerWithoutCallingAnything)
{
    BareConnector c;
    // Preset to a nonzero value so the test can see GetDevConfig reset the byte count to 0.
    uint32_t bytes = 99;
    char buf[8];
    // Most unsupported defaults answer -25 or false; DownLoadByTime answers -1 instead.
    EXPECT_EQ(c.GetDevConfig(1, 1, 1, 0, buf, sizeof buf, &bytes, false), -25);
    EXPECT_EQ(bytes, 0u);
    EXPECT_EQ(c.SetDevConfig(1, 1, 1, 0, buf, sizeof buf, false), -25);
    EXPECT_EQ(c.StartTalk(1, nullptr, nullptr, nullptr), -25);
    EXPECT_FALSE(c.SendTalkData(1, buf, 1));
    EXPECT_FALSE(c.StopTalk(1, 0));
    EXPECT_EQ(c.PlayBackByTime(1, 0, 0, 1, nullptr, nullptr, nullptr, 0), -25);
    EXPECT_EQ(c.FindDeviceLog(1, nullptr, buf, sizeof buf, 0), -25);
    RecordSearchQuery q{};
    EXPECT_EQ(c.FindRecordFile(q, nullptr, nullptr), -25);
    EXPECT_EQ(c.PlayBackByRecordFile(1, 0, nullptr, nullptr, nullptr, nullptr), -25);
    EXPECT_EQ(c.DownLoadByRecordFile(1, 0, nullptr, "x", nullptr, nullptr), -25);
    EXPECT_EQ(c.DownLoadByTime(1, 0, 0, 1, nullptr, "x", nullptr, 0, nullptr), -1);
    EXPECT_FALSE(c.PtzControl(1, 0, 0, nullptr, nullptr, 0, 0));
    EXPECT_FALSE(c.SyncDeviceTime(1));
    EXPECT_FALSE(c.SetAlarmChannel(1, true));
    EXPECT_FALSE(c.PausePlayBack(1, 0, 0, true));
    EXPECT_FALSE(c.StopPlayBack(1, 0, 0));
    EXPECT_FALSE(c.StopDownLoad(1, 0, 0));
    EXPECT_FALSE(c.PlayBackControl(1, 0, 0, 0, 0));
    EXPECT_FALSE(c.PlayBackFast(1, 0, 1));
    EXPECT_FALSE(c.PlayBackSlow(1, 0, 1));
    // Preset to 5 so the test can see SearchDevice clear the found count to 0.
    int found = 5;
    Tamber_LanDeviceInfo lan[1];
    EXPECT_FALSE(c.SearchDevice(lan, 1, &found, 10));
    EXPECT_EQ(found, 0);
    EXPECT_FALSE(c.SearchDevice_V2(lan, 1, &found, 10));
    EXPECT_EQ(c.ModifyIPWithoutLogin(nullptr), -25);
}

TEST(ConnectorFactory, VendorsWithoutConnectorGetNone)
{
    // Each of these vendor numbers, including 100 and -1, yields no connector.
    for (int vendor : {4, 5, 6, 7, 100, -1})
        EXPECT_EQ(ISocketInterFace::createConnector(0, vendor), nullptr) << vendor;
    // Cleaning up a vendor that has no connector must simply return.
    ISocketInterFace::cleanupSdk(0, 5); // nothing to clean
    ISocketInterFace::cleanupSdk(0, 2);
}

TEST(ConnectorFactory, MakerConnectorCreatedOnceAcrossThreads)
{
    // Cleans up first so that no connector for vendor 0 is left over from an earlier test.
    ISocketInterFace::cleanupSdk(0, 0);
    std::vector<ISocketInterFace*> seen(8, nullptr);
    std::vector<std::thread> threads;
    std::atomic<bool> go{false};
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            // Each thread spins until go is set, so all eight call createConnector at nearly the
            // same time.
            while (!go.load()) {
            }
            seen[i] = ISocketInterFace::createConnector(2, 0);
        });
    go.store(true);
    for (auto& t : threads)
        t.join();
    ASSERT_NE(seen[0], nullptr);
    // Every thread must get the same pointer, so the connector was created only once.
    for (ISocketInterFace* c : seen)
        EXPECT_EQ(c, seen[0]);
    EXPECT_EQ(seen[0]->RegisterCallback(2, nullptr, nullptr), 2) << "an unknown type changes nothing";

    ISocketInterFace::cleanupSdk(0, 0);
    // After cleanup, createConnector builds a connector again, and a later call returns that same
    // one.
    ISocketInterFace* again = ISocketInterFace::createConnector(0, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ISocketInterFace::createConnector(0, 0), again);
    ISocketInterFace::cleanupSdk(0, 0);
}

// The bridge's event dispatch: every category and code the core sends becomes
// the right signals with copies of what the pointers showed; edge cases of
// the core's events; texts that a core thread overwrites after the callback
// still arrive whole.

#include "BridgeFixture.h"

#include "QueuedSpy.h"
#include "app/FixedText.h"

#include <QMetaMethod>

#include <cstring>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Device id passed through every event below; the expected arguments of the 1/3 and 1/4 cases
// repeat it as the literal 9999, so the two must change together.
constexpr long kUnknownDevice = 9999;

// One spy per signal of the bridge, so a case can tell exactly which signals it emitted.
class AllSignals {
public:
    // Only methods from methodOffset() on are visited, so the spies cover the signals declared by
    // the bridge's own class and none inherited from its bases, such as QObject::destroyed.
    explicit AllSignals(QObject* object)
    {
        const QMetaObject* mo = object->metaObject();
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            // One spy per signal, not per form that default arguments add.
            if (m.methodType() != QMetaMethod::Signal || (m.attributes() & QMetaMethod::Cloned))
                continue;
            // QSignalSpy's const char* constructor takes the form the SIGNAL() macro builds, which
            // starts with the code "2"; prefixing the normalized signature builds that string at
            // run time.
            const QByteArray signature = QByteArray("2") + m.methodSignature();
            // Spies are keyed by bare name, so overloads that share a name land in one vector and
            // fired() merges their emissions under that name; the map owns each spy through its
            // unique_ptr.
            m_spies[QString::fromLatin1(m.name())].emplace_back(new QSignalSpy(object, signature.constData()));
        }
    }
    // Called before each case, so the spies hold only the emissions of that one callback.
    void clear()
    {
        for (auto& entry : m_spies)
            for (auto& spy : entry.second)
                spy->clear();
    }
    // Names of the signals that fired, with their argument lists.
    std::map<QString, QList<QVariantList>> fired() const
    {
        // A name enters out only when one of its spies recorded an emission, so the caller sees
        // just the signals that actually fired.
        std::map<QString, QList<QVariantList>> out;
        for (const auto& entry : m_spies)
            for (const auto& spy : entry.second)
                for (const QVariantList& args : *spy)
                    out[entry.first].append(args);
        return out;
    }

private:
    // Signal name to the spies watching every signal method of that name.
    std::map<QString, std::vector<std::unique_ptr<QSignalSpy>>> m_spies;
};

// One signal a case requires, with the arguments its first emission must carry.
struct Expected {
    QString signal;
    QVariantList args; // an invalid QVariant matches anything
};

// Category, code and the six pointer-sized parameters are passed to clientEventCallback in that
// order; an empty expected list means the event must emit no signal at all.
struct DispatchCase {
    const char* name;
    int category;
    int code;
    intptr_t p[6];
    std::vector<Expected> expected;
};

// Byte arrays are compared byte for byte because the blocks hold arbitrary bytes, zeros included.
// Everything else goes through its string form, so an expected int 9999 matches a long 9999, and
// true matches a bool argument.
bool sameValue(const QVariant& expected, const QVariant& actual)
{
    if (!expected.isValid())
        return true;
    if (expected.type() == QVariant::ByteArray)
        return actual.toByteArray() == expected.toByteArray();
    return expected.toString() == actual.toString();
}

// Adds nothing to BridgeTest; it only names the suite whose cases use the fixture's logic and
// home.
class DispatchTest : public BridgeTest {
};

// Texts travel through the core's integer parameters as pointers, so the cases pass their C
// strings through this cast.
intptr_t text(const char* s)
{
    return reinterpret_cast<intptr_t>(s);
}

} // namespace

TEST_F(DispatchTest, EveryEventGivesItsSignalsAndNothingElse)
{
    // Static arrays keep the addresses stable for the whole table; each expectation builds its own
    // QString from the same array.
    static const char kPath[] = "/tmp/snap/1.bmp";
    static const char kTask[] = "task-text";
    static const char kWritten[] = "/dl/Gate_0_1.h264";
    static const char kSource[] = "/rec/1/a.h264";
    static const char kTarget[] = "/rec/1/a.avi";
    static const char kTip[] = "Device is busy";
    // A snapshot into a folder to be made where no file can be made.
    static const char kNotWritten[] = "/sys/Gate_1/20240506101010000.bmp";
    // Zeroed so FileName is terminated and every other field is zero. The recordSearched
    // expectations leave the record argument as QVariant(), since sameValue cannot compare a
    // struct.
    Tamber_RecordInfo record;
    std::memset(&record, 0, sizeof record);
    std::strcpy(record.FileName, "rec_0001.h264");
    // The block contains zero bytes, so it matches blockCopy only if all 300 bytes are copied by
    // length and not read as a C string.
    char block[300];
    for (int i = 0; i < 300; ++i)
        block[i] = static_cast<char>(i);
    char rates[128];
    std::memset(rates, 7, sizeof rates);
    // No terminator anywhere in the 4096 bytes: the updateChannelNames case matches only if
    // exactly 4096 bytes are copied.
    std::vector<char> names(4096, 'n');

    // Snapshots of the caller's memory, taken before any dispatch, that the copied signal
    // arguments must equal.
    const QByteArray blockCopy(block, 300);
    const QByteArray ratesCopy(rates, 128);
    const QByteArray namesCopy(names.data(), 4096);

    // Worked examples from the table. Login result 5 reports status 1 and deviceConnected, while
    // -3 and 0 pass through unchanged with deviceDisconected. 2/1 with p2 3 reports status 2. 3/0
    // packs device and p1 as 5 | (2 << 24) = 33554437. 3/11 sends p4 before p3, the reverse of
    // 3/10. 3/12 with -2 drops the reason -25 to 0. 4/6 with p0 -1 goes to the batch signal and
    // moves p5 to the second argument.
    const std::vector<DispatchCase> cases = {
        {"1/3 login result 5 is online", 1, 3, {kUnknownDevice, 0, 5, 0, 0, 0},
         {{"updateDeviceStatus", {9999, 1}}, {"deviceConnected", {9999}}, {"updateDeviceDisconnectStatus", {9999, 1}}}},
        {"1/3 login result -3 passes on", 1, 3, {kUnknownDevice, 0, -3, 0, 0, 0},
         {{"updateDeviceStatus", {9999, -3}}, {"deviceDisconected", {9999}},
          {"updateDeviceDisconnectStatus", {9999, -3}}}},
        {"1/3 login result 0", 1, 3, {kUnknownDevice, 0, 0, 0, 0, 0},
         {{"updateDeviceStatus", {9999, 0}}, {"deviceDisconected", {9999}},
          {"updateDeviceDisconnectStatus", {9999, 0}}}},
        {"1/4 connection lost", 1, 4, {kUnknownDevice, 0, 0, 0, 0, 0},
         {{"updateDeviceStatus", {9999, 0}}, {"deviceDisconected", {9999}},
          {"updateDeviceDisconnectStatus", {9999, 0}}}},
        {"1/8 talk start failed", 1, 8, {5, 0, -3, 0, 0, 0}, {{"talkStartFailed", {5, -3}}}},
        {"1/7 reboot result", 1, 7, {5, 0, 1, 0, 0, 0},
         {{"notifyRebootResult", {5, 1}}, {"tipMessage", {QStringLiteral("The device is restarting.")}}}},
        {"1/12 record found", 1, 12, {5, 2, 0, reinterpret_cast<intptr_t>(&record), 0, 0},
         {{"recordSearched", {5, 2, QVariant(), 0}}}},
        {"1/12 nothing found", 1, 12, {5, 2, -1, 0, 0, 0}, {{"recordSearched", {5, 2, QVariant(), -1}}}},
        {"2/0 open failed", 2, 0, {5, 1, 0, 0, 0, -1}, {{"updateRealPlayStatus", {5, 1, -1}}}},
        {"2/1 closed", 2, 1, {5, 1, 3, 0, 0, 0},
         {{"updateRealPlayStatus", {5, 1, 2}}, {"realPlayStoped", {5, 1}}}},
        {"2/3 closed by a disconnect", 2, 3, {5, 1, 3, 0, 0, 1}, {{"closeVideoByDeviceDisConnect", {5, 1, 3, 1}}}},
        {"3/0 window opened", 3, 0, {5, 2, 7, 0, 0, 0},
         {{"showVideoRsp", {7, 5 | (2 << 24)}}, {"showFishEyeEnable", {7, 5, 2}}}},
        {"3/2 channel snapshot", 3, 2, {5, 0, -1, text(kPath), 0, 0},
         {{"capturePictureByDeviceConfig", {5, 0, -1, QString::fromLatin1(kPath)}}}},
        {"3/2 snapshot failed", 3, 2, {5, 0, 3, 0, 0, -1}, {{"tipMessage", {QStringLiteral("Capture Failed!")}}}},
        {"3/2 snapshot not written", 3, 2, {5, 0, 3, 0, text(kNotWritten), -1},
         {{"tipMessage", {QStringLiteral("Capture Failed! The folder /sys cannot be written.")}}}},
        {"3/2 window snapshot", 3, 2, {5, 0, 3, text(kPath), 0, 0},
         {{"capturePicture", {5, 0, 3, QString::fromLatin1(kPath)}}}},
        {"3/3 recording started", 3, 3, {5, 1, 7, 1, 0, 0}, {{"updateRecordStatus", {5, 1, 7, true}}}},
        {"3/4 recording ended", 3, 4, {5, 1, 7, 1, 0, 0}, {{"updateRecordStatus", {5, 1, 7, false}}}},
        {"3/4 no room", 3, 4, {5, 1, 7, 1, TAMBER_RECORD_NO_ROOM, 0},
         {{"updateRecordStatus", {5, 1, 7, false}},
          {"tipMessage", {CGlobalLogic::recordingPreventedText(TAMBER_RECORD_NO_ROOM)}},
          {"recordingPrevented", {7, TAMBER_RECORD_NO_ROOM}}}},
        {"3/7 picture size", 3, 7, {4, 352, 288, 0, 0, 0}, {{"resolutionChanged", {4, 352, 288}}}},
        {"3/10 file download progress", 3, 10, {7, 1, 9, text(kTask), text(kWritten), 500},
         {{"updateDownloadFilesPos", {7, 1, 9, QString::fromLatin1(kTask), QString::fromLatin1(kWritten), 500}}}},
        {"3/11 time download: the path first", 3, 11, {7, 1, 9, text(kTask), text(kWritten), 500},
         {{"downloadByTimePosChanged", {7, 1, 9, QString::fromLatin1(kWritten), QString::fromLatin1(kTask), 500}}}},
        {"3/12 download not started, with its record", 3, 12, {7, 1, -3, reinterpret_cast<intptr_t>(&record), 0, -25},
         {{"updateDownloadFileState", {7, 1, QStringLiteral("rec_0001.h264"), -3}},
          {"downloadFileEnded", {7, 1, QStringLiteral("rec_0001.h264"), -3, -25}}}},
        {"3/12 stopped: no reason", 3, 12, {7, 1, -2, reinterpret_cast<intptr_t>(&record), 0, -25},
         {{"updateDownloadFileState", {7, 1, QStringLiteral("rec_0001.h264"), -2}},
          {"downloadFileEnded", {7, 1, QStringLiteral("rec_0001.h264"), -2, 0}}}},
        {"3/13 replaced at 450 per mille", 3, 13, {7, 1, -1, 450, 0, 0},
         {{"downloadByTimeState", {7, 1, -1, 450, 0}}}},
        {"3/13 not started, with its reason", 3, 13, {7, 1, -3, 0, 0, -25},
         {{"downloadByTimeState", {7, 1, -3, 0, -25}}}},
        {"3/15 device playback could not start", 3, 15, {5, 0, 1, -25, 260, 1},
         {{"playbackStoped", {true, 5, 0, 260}}, {"emitChangedPausedStyle", {false}},
          {"playbackStartFailed", {260, -25}}}},
        {"3/16 speed", 3, 16, {0, 0, 2048, 0, 0, 1},
         {{"playbackFastedSpeed", {2048}}, {"playbackSlowedSpeed", {2048}}}},
        {"3/17 without a touring page", 3, 17, {0, 0, 4, 0, 0, 0}, {}},
        {"3/23 conversion done", 3, 23, {1, 0, 0, text(kSource), text(kTarget), 0},
         {{"recordFormatChanged", {true, QString::fromLatin1(kSource), QString::fromLatin1(kTarget)}}}},
        {"3/23 conversion failed", 3, 23, {0, 0, 0, text(kSource), text(kTarget), 0},
         {{"recordFormatChanged", {false, QString::fromLatin1(kSource), QString::fromLatin1(kTarget)}}}},
        {"4/0 a block is copied", 4, 0, {5, 0, 12, reinterpret_cast<intptr_t>(block), 300, 1},
         {{"deviceConfigUpdated", {5, 0, 12, blockCopy, 300, 1}}}},
        {"4/0 type 49 without a block", 4, 0, {5, 0, 49, 0, 0, 1},
         {{"deviceConfigUpdated", {5, 0, 49, QByteArray(), 0, 1}}}},
        {"4/1 type 38 tells the output mode first", 4, 1, {5, 0, 38, 1, 0, 0},
         {{"outputModeConfigChanged", {5, 0}}, {"deviceConfigSaved", {5, 0, 38, 1}}}},
        {"4/1 another type", 4, 1, {5, 0, 12, -100, 0, 0}, {{"deviceConfigSaved", {5, 0, 12, -100}}}},
        {"4/2 rates of a stream", 4, 2, {5, 1, 37, reinterpret_cast<intptr_t>(rates), 0, 1},
         {{"getQualifiedRate", {5, 1, 1, ratesCopy}}}},
        {"4/3 bit-rate answer", 4, 3, {5, 1, 0, reinterpret_cast<intptr_t>(rates), 0, 1},
         {{"deviceConfigGetEncodeBitRateValue", {5, 1, 0, ratesCopy, 1}}}},
        {"4/4 channel names", 4, 4, {5, 0, 1, reinterpret_cast<intptr_t>(names.data()), 0, 0},
         {{"updateChannelNames", {5, namesCopy, 1}}}},
        {"4/6 batch upgrade", 4, 6, {-1, 2, 100, 1, 0, 77},
         {{"updateDeviceBatchUpgradeProgress", {-1, 77, 2, 100, 1, 0}}}},
        {"4/6 single upgrade", 4, 6, {5, 1, 40, 4, 0, 77}, {{"updateDeviceUpgradeProgress", {5, 77, 1, 40, 4, 0}}}},
        {"7/0 tip", 7, 0, {0, 0, 0, text(kTip), 0, 0}, {{"tipMessage", {QString::fromLatin1(kTip)}}}},
        {"7/1 is not a tip", 7, 1, {0, 0, 0, text(kTip), 0, 0}, {}},
        {"8/3 is not passed on", 8, 3, {5, 0, 1714979289, 0, 0, 0}, {}},
        {"8/2 with motion detection off", 8, 2, {5, 0, 1714979289, 0, 0, 0}, {}},
        {"category 5 is ignored", 5, 0, {5, 0, 0, 0, 0, 0}, {}},
    };

    // Makes the "8/2 with motion detection off" case expect no signal.
    CLocalSettings::setMotionDetect(false);
    // Built once, after the table, so the same spies serve every case.
    AllSignals all(logic);
    for (const DispatchCase& c : cases) {
        // Each failure message names the case that produced it.
        SCOPED_TRACE(c.name);
        all.clear();
        // The last argument is the bridge itself as user data, as the core passes it back.
        CGlobalLogic::clientEventCallback(c.category, c.code, c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5],
                                          reinterpret_cast<intptr_t>(logic));
        // Runs whatever the callback posted to this thread's event queue, so signals emitted from
        // there are recorded before fired() is read.
        QCoreApplication::processEvents();
        const auto fired = all.fired();
        // Any fired signal missing from the expected list counts 0 through operator[]. For
        // example, a second tipMessage in "1/7" would give 2 against the expected 1 and fail.
        std::map<QString, int> expectedCount;
        for (const Expected& e : c.expected)
            ++expectedCount[e.signal];
        for (const auto& entry : fired)
            EXPECT_EQ(entry.second.size(), expectedCount[entry.first]) << "signal " << entry.first.toStdString();
        // Every expected signal must have fired; only its first emission's arguments are checked.
        for (const Expected& e : c.expected) {
            auto it = fired.find(e.signal);
            ASSERT_TRUE(it != fired.end()) << "missing " << e.signal.toStdString();
            const QVariantList& args = it->second.first();
            // The argument count must match exactly before each value goes through sameValue.
            ASSERT_EQ(args.size(), e.args.size()) << e.signal.toStdString();
            for (int i = 0; i < args.size(); ++i)
                EXPECT_TRUE(sameValue(e.args[i], args[i]))
                    << e.signal.toStdString() << " argument " << i << ": " << args[i].toString().toStdString();
        }
    }
}

// A record of a search and a device log entry reach their signals as values the bridge copied
// during the callback.
TEST_F(DispatchTest, RecordsOfEventsAreCopies)
{
    Tamber_RecordInfo record;
    std::memset(&record, 0, sizeof record);
    record.DeviceID = 5;
    record.StartTime = 1714979289;
    std::strcpy(record.FileName, "a.h264");
    Tamber_LogInfo deviceLog;
    std::memset(&deviceLog, 0, sizeof deviceLog);
    std::strcpy(deviceLog.Info, "disk full");
    QueuedSpy found(logic, &CGlobalLogic::recordSearched);
    QueuedSpy logs(logic, &CGlobalLogic::deviceLogInfoSearch);
    CGlobalLogic::clientEventCallback(1, 12, 5, 0, 0, reinterpret_cast<intptr_t>(&record), 0, 0,
                                      reinterpret_cast<intptr_t>(logic));
    CGlobalLogic::clientEventCallback(1, 10, 5, 0, 3, reinterpret_cast<intptr_t>(&deviceLog), 0, 0,
                                      reinterpret_cast<intptr_t>(logic));
    // The caller's structs are scrambled after both calls but before any read, so the checks below
    // pass only if the signal arguments hold their own copies.
    std::memset(&record, 0xAB, sizeof record);
    std::memset(&deviceLog, 0xAB, sizeof deviceLog);
    ASSERT_EQ(found.size(), 1);
    // The third argument of recordSearched carries the record as a Tamber_RecordInfo inside the
    // QVariant.
    const auto r = found.at(0).at(2).value<Tamber_RecordInfo>();
    EXPECT_EQ(r.StartTime, 1714979289);
    EXPECT_STREQ(r.FileName, "a.h264");
    ASSERT_EQ(logs.size(), 1);
    EXPECT_STREQ(logs.at(0).at(0).value<Tamber_LogInfo>().Info, "disk full");
    // p2 of the 1/10 event (3) arrives as the second argument of deviceLogInfoSearch.
    EXPECT_EQ(logs.at(0).at(1).toInt(), 3);
}

// A receiver in the GUI thread gets the texts and blocks of events that a core
// thread sent, even though the core reused its memory right after the call.
TEST_F(DispatchTest, TextsOverwrittenAfterTheCallbackArriveWhole)
{
    QObject receiver;
    QString path;
    QString written;
    QByteArray names;
    int arrived = 0;
    // The receiver lives in the test thread while the emissions come from the core thread, so Qt's
    // automatic connection queues them. The lambdas run only after the core has already
    // overwritten its memory.
    QObject::connect(logic, &CGlobalLogic::capturePicture, &receiver, [&](long, int, int, QString p) {
        path = p;
        ++arrived;
    });
    QObject::connect(logic, &CGlobalLogic::downloadByTimePosChanged, &receiver,
                     [&](long, int, int, QString p, QString, long) {
                         written = p;
                         ++arrived;
                     });
    QObject::connect(logic, &CGlobalLogic::updateChannelNames, &receiver, [&](long, QByteArray n, int) {
        names = n;
        ++arrived;
    });

    // One buffer serves the first two events and is spoiled right after each call, as a reused
    // core buffer would be.
    std::thread core([this] {
        char buffer[256];
        std::strcpy(buffer, "/captures/Gate_1/20240506070809123.bmp");
        CGlobalLogic::clientEventCallback(3, 2, 5, 0, 0, reinterpret_cast<intptr_t>(buffer), 0, 0,
                                          reinterpret_cast<intptr_t>(logic));
        // Every byte but the last becomes 'X', then a shorter path is copied over it, leaving 'X'
        // bytes after its terminator; the received text must stop at the terminator.
        std::memset(buffer, 'X', sizeof buffer - 1);
        std::strcpy(buffer, "/downloads/Gate_0.h264");
        CGlobalLogic::clientEventCallback(3, 11, 5, 0, 1, 0, reinterpret_cast<intptr_t>(buffer), 10,
                                          reinterpret_cast<intptr_t>(logic));
        // Overwrites the whole buffer, terminator included, once the second event has been sent.
        std::memset(buffer, 'Y', sizeof buffer);
        std::vector<char> block(4096, 'c');
        CGlobalLogic::clientEventCallback(4, 4, 5, 0, 1, reinterpret_cast<intptr_t>(block.data()), 0, 0,
                                          reinterpret_cast<intptr_t>(logic));
        // The block is spoiled after the callback; the receiver must still get 4096 'c' bytes.
        std::fill(block.begin(), block.end(), 'Z');
    });
    // Joining first means all three events have been posted and every buffer spoiled before any
    // slot can run.
    core.join();
    // Fails if any of the three queued slots does not run within waitFor's limit.
    ASSERT_TRUE(waitFor([&] { return arrived == 3; }));
    EXPECT_EQ(path, QStringLiteral("/captures/Gate_1/20240506070809123.bmp"));
    EXPECT_EQ(written, QStringLiteral("/downloads/Gate_0.h264"));
    EXPECT_EQ(names, QByteArray(4096, 'c'));
}

// A playback's start and stop events (3/15, p3 0 and 1) name the window's
// device and channel; each writes one row with them and its source (p6 1
// device, 0 local). The ends the position callback reports (-1), at the end
// of a file and while a window stands still, write nothing: they name no
// device, and the row of an earlier playback's device was written for them.
TEST_F(DispatchTest, EachPlaybackIsLoggedOnceWithItsOwnDevice)
{
    struct Case {
        const char* name;
        int device;
        int channel;
        intptr_t source;
        const char* info;
    };
    // Two playbacks with different devices, channels and sources, so each row must carry its own
    // values and not those of an earlier playback.
    const Case cases[] = {{"device playback", 5, 1, 1, "Device Playback"}, {"local playback", 6, 2, 0, "Local Playback"}};
    const intptr_t self = reinterpret_cast<intptr_t>(logic);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start (p3 0). The same 256 is passed here and as the first argument of each
        // playbackPosCallback that follows.
        CGlobalLogic::clientEventCallback(3, 15, c.device, c.channel, 0, 0, 256, c.source, self);
        // A pause between start and stop, which must add no row of type 7 or 8.
        CGlobalLogic::clientEventCallback(3, 14, c.device, c.channel, 1, 0, 0, c.source, self); // paused
        CGlobalLogic::playbackPosCallback(256, -1, 0, self);
        CGlobalLogic::clientEventCallback(3, 15, c.device, c.channel, 1, 0, 256, c.source, self);
        CGlobalLogic::playbackPosCallback(256, -1, 0, self);
        CGlobalLogic::playbackPosCallback(256, -1, 0, self);
    }
    // Waits up to 5000 for the queued writes, so the query below sees every row written above.
    ASSERT_TRUE(CSqlLogManager::instance()->flush(5000));
    QStringList rows;
    QObject receiver;
    QObject::connect(CSqlLogManager::instance(), &CSqlLogManager::emitGetBackupLogInfo, &receiver,
                     [&](Tamber_LogInfo r, int) {
                         // Only types 7 and 8 are collected; the expected text shows 7 for each
                         // start and 8 for each stop, in call order.
                         if (r.SubLogType == 7 || r.SubLogType == 8)
                             rows << QStringLiteral("%1 %2/%3 %4")
                                         .arg(r.SubLogType)
                                         .arg(r.DeviceID)
                                         .arg(r.ChannelID)
                                         .arg(QString::fromUtf8(r.Info));
                     });
    // A range from a day before to a day after now covers rows stored during this test.
    CSqlLogManager::instance()->getBackupLogInfo(QDateTime::currentDateTime().addDays(-1),
                                                 QDateTime::currentDateTime().addDays(1), 0, 0);
    // Exactly four rows: a fifth, written by one of the -1 position callbacks, would lengthen the
    // joined text.
    EXPECT_EQ(rows.join(QStringLiteral(", ")).toStdString(),
              "7 5/1 Device Playback, 8 5/1 Device Playback, 7 6/2 Local Playback, 8 6/2 Local Playback");
}

TEST_F(DispatchTest, AWindowWhoseOpenFailedLeavesThePreviewList)
{
    CGlobalData* data = CGlobalData::instance();
    // Two entries for one device; the failing event below names 1 as p1, so only the entry added
    // with 1 and 5 should go.
    data->addPreviewWindow(kUnknownDevice, 1, 5, 0, false, false);
    data->addPreviewWindow(kUnknownDevice, 2, 6, 0, false, false);
    // Sent from another thread, so the list changes only after this thread handles the posted
    // work; waitFor waits for that.
    std::thread core([this] {
        CGlobalLogic::clientEventCallback(2, 0, kUnknownDevice, 1, 0, 0, 0, -1, reinterpret_cast<intptr_t>(logic));
    });
    core.join();
    ASSERT_TRUE(waitFor([&] { return data->previewWindows().size() == 1; }));
    // The surviving entry is the one added with 2 and 6.
    EXPECT_EQ(data->previewWindows().at(0).WndNo, 6);
}

TEST_F(DispatchTest, ErrorTexts)
{
    // Codes without their own text (0, 2, -9) fall back to "Unknown error".
    const std::vector<std::pair<int, const char*>> errors = {
        {-100, "Saved. Takes effect after the device restarts."}, {-28, "Blocked"}, {-7, "Invalid Password"},
        {-3, "Offline"}, {1, "Success"}, {0, "Unknown error"}, {2, "Unknown error"}, {-9, "Unknown error"}};
    for (const auto& e : errors)
        EXPECT_EQ(CGlobalLogic::errorText(e.first), QString::fromLatin1(e.second)) << e.first;
    EXPECT_EQ(CGlobalLogic::upgradeResultText(-11811), QStringLiteral("Invalid Wi-Fi driver"));
    // -3 is "Offline" for errorText but unknown here, so the two functions map codes through
    // different tables.
    EXPECT_EQ(CGlobalLogic::upgradeResultText(-3), QStringLiteral("Unknown error"));
    EXPECT_EQ(CGlobalLogic::upgradeResultText(-10007), QStringLiteral("Unknown error"));
}

TEST_F(DispatchTest, MotionAlarmSoundsAndIsNotStored)
{
    // Points the sound folder into the fixture's home, where the expected motion.wav is looked up.
    CGlobalData::instance()->setSoundPath(home.path() + QStringLiteral("/sound/en_US/"));
    CLocalSettings::setSoundMD(true);
    Tamber_LogInfo alarm;
    std::memset(&alarm, 0, sizeof alarm);
    alarm.LogType = 1;
    alarm.SubLogType = 2;
    alarm.Year = 2024;
    alarm.Month = 5;
    alarm.Day = 6;
    // The call log records calls such as playSound(file); the filters below read it.
    logic->setCallLogEnabled(true);
    // LogType 1 with SubLogType 2 must play motion.wav exactly once.
    logic->onAlarmInfo(alarm);
    EXPECT_EQ(logic->callLog().filter(QStringLiteral("playSound(")), QStringList{QStringLiteral("playSound(motion.wav)")});

    CLocalSettings::setSoundVL(false);
    alarm.SubLogType = 0;
    // SubLogType 0 with its sound turned off just above.
    logic->onAlarmInfo(alarm);
    // Video loss is stored but its sound is off: nothing more is played.
    EXPECT_EQ(logic->callLog().filter(QStringLiteral("playSound(")), QStringList{QStringLiteral("playSound(motion.wav)")});
    logic->setCallLogEnabled(false);
    ASSERT_TRUE(CSqlLogManager::instance()->flush(5000));
    // The query starts long before any stored time, so every type 1 row counts. Exactly one row,
    // the video loss, shows that the motion alarm was played but not stored.
    QSignalSpy rows(CSqlLogManager::instance(), &CSqlLogManager::emitGetBackupLogInfo);
    CSqlLogManager::instance()->getBackupLogInfo(QDateTime(QDate(1999, 1, 1), QTime(0, 0)),
                                                 QDateTime::currentDateTime().addDays(1), 1, 0);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).at(0).value<Tamber_LogInfo>().SubLogType, 0);
}

TEST_F(DispatchTest, CallsWithoutAGetterAreLogged)
{
    logic->setCallLogEnabled(true);
    // This setting has no getter, so the call log, which shows true as 1 and false as 0, is the
    // only trace of each call.
    logic->enableAutoModDeviceIP(true);
    logic->enableAutoModDeviceIP(false);
    EXPECT_EQ(logic->callLog(), QStringList({QStringLiteral("enableAutoModDeviceIP(1)"),
                                             QStringLiteral("enableAutoModDeviceIP(0)")}));
}

TEST_F(DispatchTest, WrappersGuardTheirArguments)
{
    // Null output pointers make the wrappers return -1.
    EXPECT_EQ(logic->getDeviceInfo(1, nullptr), -1);
    EXPECT_EQ(logic->getGroupInfo(0, nullptr), -1);
    EXPECT_EQ(logic->getColorInfo(0, nullptr), -1);
    // No picture decoded in window 0: the zoom is not sent.
    EXPECT_EQ(logic->displayRegion(0, 0, 0, 4096, 4096, 0, 0, true), -1);
    // A capture path is set even though the test never set one.
    EXPECT_EQ(logic->getCapturePath().isEmpty(), false);
}

TEST_F(DispatchTest, ListWrappersFrameTheirEntries)
{
    // A local search that finds nothing gives one entry with -1.
    QueuedSpy found(logic, &CGlobalLogic::recordSearched);
    const QDateTime now = QDateTime::currentDateTime();
    // Expects exactly one recordSearched, carrying the device 3 and channel 1 it was asked for,
    // and -1 as its fourth argument.
    logic->qureyLocalRecordByChannel(3, 1, now.addDays(-1), now, 0);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.at(0).at(0).toLongLong(), 3);
    EXPECT_EQ(found.at(0).at(1).toLongLong(), 1);
    EXPECT_EQ(found.at(0).at(3).toInt(), -1);

    // Groups and devices: a cleared list, then each group with its devices.
    const int group = logic->addGroup(QStringLiteral("North"));
    // Ids are positive; 0 or less would mean the add failed.
    ASSERT_GT(group, 0);
    // A cloud serial login type with another maker's vendor is added by address.
    const int device = logic->addDevice(group, 2, QStringLiteral("127.0.0.50"), 37777, QStringLiteral("SERIAL1"),
                                        QStringLiteral("admin"), QStringLiteral("x"), QStringLiteral("Dock"), 3);
    ASSERT_GT(device, 0);
    Tamber_DeviceInfo record;
    Tamber_DeviceInfo_SetDefault(&record);
    ASSERT_EQ(logic->getDeviceInfo(device, &record), 1);
    // The requested login type 2 is stored as 0, with the address kept as typed.
    EXPECT_EQ(record.LoginType, 0);
    // Address is a fixed char field, read back through FixedText.
    EXPECT_EQ(FixedText::read(record.Address), QStringLiteral("127.0.0.50"));

    QueuedSpy cleared(logic, &CGlobalLogic::clearAddedDevice);
    QueuedSpy groups(logic, &CGlobalLogic::groupAdded);
    QueuedSpy devices(logic, &CGlobalLogic::deviceAdded);
    // One clear, then one groupAdded per group with the default group first, so North sits at
    // index 1 and its one device follows.
    logic->getLocalDeviceList();
    EXPECT_EQ(cleared.size(), 1);
    ASSERT_EQ(groups.size(), 2); // the default group and North
    EXPECT_EQ(groups.at(1).at(0).value<Tamber_DeviceGroupInfo>().ID, group);
    EXPECT_STREQ(groups.at(1).at(0).value<Tamber_DeviceGroupInfo>().Name, "North");
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices.at(0).at(0).value<Tamber_DeviceInfo>().ID, device);

    QueuedSpy removed(logic, &CGlobalLogic::deviceRemoved);
    QueuedSpy groupGone(logic, &CGlobalLogic::groupRemoved);
    // Removing the group also removes its device; each removal signal fires once with the matching
    // id.
    EXPECT_EQ(logic->removeGroup(group), 1);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.at(0).at(0).value<Tamber_DeviceInfo>().ID, device);
    ASSERT_EQ(groupGone.size(), 1);
    EXPECT_EQ(groupGone.at(0).at(0).toLongLong(), group);
}

TEST_F(DispatchTest, ViewNamesAreLoggedAsTyped)
{
    // Creating a view needs a playing window; the log text is what the writer builds.
    const QString name = QStringLiteral("50% %1 view");
    Tamber_ProjectInfo project;
    std::memset(&project, 0, sizeof project);
    FixedText::write(project.View.Name, name);
    logic->writeRemoveViewLog(project);
    ASSERT_TRUE(CSqlLogManager::instance()->flush(5000));
    QList<Tamber_LogInfo> rows;
    QObject receiver;
    QObject::connect(CSqlLogManager::instance(), &CSqlLogManager::emitGetBackupLogInfo, &receiver,
                     [&](Tamber_LogInfo r, int) { rows.append(r); });
    CSqlLogManager::instance()->getBackupLogInfo(QDateTime::currentDateTime().addDays(-1),
                                                 QDateTime::currentDateTime().addDays(1), 0, 17);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(QString::fromUtf8(rows.at(0).Info), QStringLiteral("View Name : 50% %1 view"));
    // A view row belongs to no device, so its DeviceID is -1.
    EXPECT_EQ(rows.at(0).DeviceID, -1);
}

TEST_F(DispatchTest, OneBridgeAndNothingAfterItIsGone)
{
    EXPECT_EQ(CGlobalLogic::instance(), logic);
    ASSERT_TRUE(CSqlLogManager::exists());
    // After destroy, neither the bridge nor the log manager exists.
    CGlobalLogic::destroy();
    EXPECT_FALSE(CGlobalLogic::exists());
    // The client log's writer stopped with the bridge.
    EXPECT_FALSE(CSqlLogManager::exists());
}

TEST_F(DispatchTest, TourSwitchesReachTheTouringPageOnly)
{
    QueuedSpy mode(logic, &CGlobalLogic::tourChangeWindowMode);
    const intptr_t self = reinterpret_cast<intptr_t>(logic);
    // No owner is set yet, so the switch to 9 emits nothing.
    CGlobalLogic::clientEventCallback(3, 17, 0, 0, 9, 0, 0, 0, self);
    EXPECT_EQ(mode.size(), 0);
    QObject page;
    logic->setTourOwner(&page);
    CGlobalLogic::clientEventCallback(3, 17, 0, 0, 9, 0, 0, 0, self);
    // The owner is cleared before page is destroyed at the end of this scope.
    logic->setTourOwner(nullptr);
    ASSERT_EQ(mode.size(), 1);
    // With a page as owner, the event emits once, carrying p3 (9) as the mode.
    EXPECT_EQ(mode.at(0).at(0).toInt(), 9);
}

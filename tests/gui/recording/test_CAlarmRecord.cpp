// Alarm-linked recording: which alarms start a recording, what is asked of
// the core, and the stop after the 16th tick.

#include "RecordingFixture.h"
#include "recording/CAlarmRecordHandle.h"

#include <QDateTime>
#include <QTimerEvent>

namespace {

// Alarm recording is switched on with no pre-record time before each test and switched off again
// after it, and the bridge's call log is enabled so that a test can read what was asked of the
// core.
class AlarmRecordTest : public RecordingTest {
protected:
    void SetUp() override
    {
        // Set before the base SetUp runs, since that is where the shared start-up happens.
        loginOnStart = false;
        RecordingTest::SetUp();
        CLocalSettings::setAlarmRecord(true);
        CLocalSettings::setPreRecordTime(0);
        // Only the test that uses the bridge's own wrappers reads this log; the others catch the
        // calls through manualTicks.
        logic->setCallLogEnabled(true);
    }
    void TearDown() override
    {
        CLocalSettings::setAlarmRecord(false);
        RecordingTest::TearDown();
    }
    // Value-initialised, so every field other than device, channel and alarm kind is zero.
    static Tamber_LogInfo alarm(int device, int channel, int kind)
    {
        Tamber_LogInfo info{};
        info.DeviceID = device;
        info.ChannelID = channel;
        info.SubLogType = kind;
        return info;
    }
    // A tick that never fires by itself: the test delivers each one.
    CAlarmRecord::Calls manualTicks()
    {
        CAlarmRecord::Calls calls;
        // One hour, so the real timer cannot fire during a test; every tick comes from tick()
        // instead.
        calls.tickMs = 3600 * 1000;
        // Both callbacks log what was asked as "start/stop device channel kind" and answer 1.
        calls.start = [this](long d, int c, int k) {
            asked << QStringLiteral("start %1 %2 %3").arg(d).arg(c).arg(k);
            return 1;
        };
        calls.stop = [this](long d, int c, int k) {
            asked << QStringLiteral("stop %1 %2 %3").arg(d).arg(c).arg(k);
            return 1;
        };
        return calls;
    }
    static void tick(CAlarmRecord* record)
    {
        // A timer event that carries the record's own timer id, delivered synchronously. It counts
        // exactly like one firing of that timer.
        QTimerEvent event(record->timerId());
        QCoreApplication::sendEvent(record, &event);
    }
    QStringList asked;
};

TEST_F(AlarmRecordTest, MotionAlarmStartsAndTheSixteenthTickStops)
{
    CAlarmRecordHandle handle(manualTicks());
    handle.onAlarmInfo(alarm(5, 0, 2));
    EXPECT_EQ(asked, QStringList{"start 5 0 2"});
    // Records are keyed "device:channel".
    CAlarmRecord* record = handle.findRecord("5:0");
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->isRecording());

    handle.onAlarmInfo(alarm(5, 0, 2)); // meanwhile: nothing new
    EXPECT_EQ(asked.size(), 1);
    for (int i = 1; i <= 15; ++i)
        tick(record);
    EXPECT_EQ(asked.size(), 1);
    // A foreign timer's event is not a tick.
    QTimerEvent foreign(record->timerId() + 1000);
    // A different id is ignored: the count of asked calls stays at 1.
    QCoreApplication::sendEvent(record, &foreign);
    EXPECT_EQ(asked.size(), 1);
    tick(record);
    EXPECT_EQ(asked, (QStringList{"start 5 0 2", "stop 5 0 2"}));
    EXPECT_FALSE(record->isRecording());

    // The next alarm reuses the record.
    handle.onAlarmInfo(alarm(5, 0, 1));
    EXPECT_EQ(handle.findRecord("5:0"), record);
    // The reused record starts again with the kind it first held (2), not the new alarm's kind 1,
    // so the last call asked is "start 5 0 2".
    EXPECT_EQ(asked.last(), "start 5 0 2");
    EXPECT_EQ(handle.recordCount(), 1);
}

// Of kinds 0 to 6, only 1 and 2 appear in this file as kinds that start a recording. With the
// switch off, even those start nothing and no record is made.
TEST_F(AlarmRecordTest, OtherKindsOrSwitchOffStartNothing)
{
    CAlarmRecordHandle handle(manualTicks());
    for (int kind : {0, 3, 4, 5, 6})
        handle.onAlarmInfo(alarm(5, 0, kind));
    CLocalSettings::setAlarmRecord(false);
    handle.onAlarmInfo(alarm(5, 0, 2));
    handle.onAlarmInfo(alarm(5, 1, 1));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(handle.recordCount(), 0);
}

// Each channel gets its own record and timer, so 16 ticks of channel 0 stop it alone.
TEST_F(AlarmRecordTest, TwoChannelsRunSideBySide)
{
    CAlarmRecordHandle handle(manualTicks());
    handle.onAlarmInfo(alarm(5, 0, 2));
    handle.onAlarmInfo(alarm(5, 1, 1));
    CAlarmRecord* a = handle.findRecord("5:0");
    CAlarmRecord* b = handle.findRecord("5:1");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    for (int i = 0; i < 16; ++i)
        tick(a);
    EXPECT_FALSE(a->isRecording());
    EXPECT_TRUE(b->isRecording());
    EXPECT_EQ(asked, (QStringList{"start 5 0 2", "start 5 1 1", "stop 5 0 2"}));
}

TEST_F(AlarmRecordTest, BridgeCallsCarryThePreRecordTimeAndFifteenSeconds)
{
    CLocalSettings::setPreRecordTime(7);
    CAlarmRecord::Calls calls;
    // A Calls with no callbacks goes through the bridge, whose calls appear in logic->callLog().
    calls.tickMs = 1; // the bridge's own wrappers, fast ticks
    CAlarmRecordHandle handle(calls);
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    handle.onAlarmInfo(alarm(5, 0, 2));
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(waitFor([this] { return logic->callLog().size() >= 2; }));
    const QStringList log = logic->callLog();
    ASSERT_EQ(log.size(), 2);
    // Strips "startAlarmRecord(" and the closing parenthesis and splits on commas; fields 3 and 4
    // are the span's start and end in epoch seconds.
    const QStringList start = log[0].mid(QStringLiteral("startAlarmRecord(").size()).chopped(1).split(',');
    ASSERT_TRUE(log[0].startsWith("startAlarmRecord(5,0,2,")) << log[0].toStdString();
    const qint64 from = start[3].toLongLong();
    const qint64 to = start[4].toLongLong();
    // The start is the alarm's time minus the 7-second pre-record, bounded by the clock read
    // before and after the alarm.
    EXPECT_GE(from, before - 7);
    EXPECT_LE(from, after - 7);
    // 7 seconds of pre-record plus 15 seconds of recording give 22.
    EXPECT_EQ(to - from, 22);
    // The stop carries zeros where the start carried its span.
    EXPECT_EQ(log[1], "stopAlarmRecord(5,0,2,0,0)");
}

// The same pointer comes back until destroy(); after that a new instance is made on the next call.
TEST(AlarmRecordHandleInstance, CreatedOnFirstUseAndDestroyed)
{
    CAlarmRecordHandle* first = CAlarmRecordHandle::instance();
    EXPECT_EQ(CAlarmRecordHandle::instance(), first);
    CAlarmRecordHandle::destroy();
    CAlarmRecordHandle* second = CAlarmRecordHandle::instance();
    EXPECT_NE(second, nullptr);
    CAlarmRecordHandle::destroy();
}

} // namespace

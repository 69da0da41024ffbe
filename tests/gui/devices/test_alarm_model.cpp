// The alarm list: its rows, the processing state and the counts.

#include "ModelTestUtil.h"

#include <QSignalSpy>

namespace {

Tamber_LogInfo alarm(int type, int status, int device, int channel)
{
    Tamber_LogInfo a;
    std::memset(&a, 0, sizeof a);
    a.LogType = 1;
    a.SubLogType = type;
    a.Status = status;
    a.DeviceID = device;
    a.ChannelID = channel;
    a.Year = 2026;
    a.Month = 3;
    a.Day = 4;
    a.Hour = 5;
    a.Minute = 6;
    a.Second = 7;
    return a;
}

class AlarmModelTest : public ModelsTest {
protected:
    QStringList row(int r) const
    {
        QStringList out;
        for (int c = 0; c < AlarmColCount; ++c)
            out << (model(ModelAlarmInfo)->item(r, c) ? model(ModelAlarmInfo)->item(r, c)->text() : "<none>");
        return out;
    }
    QList<int> lastCounts(const QSignalSpy& spy) const
    {
        if (spy.isEmpty())
            return {};
        return {spy.last().at(0).toInt(), spy.last().at(1).toInt()};
    }
};

TEST_F(AlarmModelTest, RowTexts)
{
    const struct { int type; int status; int device; int channel; const char* typeText; const char* channelText; }
    cases[] = {
        {2, 0, 0, 0, "Motion Detect: started", "1"},
        {2, 1, 0, 3, "Motion Detect: ended", "4"},
        // An alarm input reads as every alarm: 0 begins, 1 ends.
        {1, 0, 0, -1, "External Alarm: started", ""},
        {1, 1, 0, 0, "External Alarm: ended", "1"},
        {0, 0, 0, 0, "Video Loss: started", "1"},
        {4, 1, 0, 0, "Video Blind: ended", "1"},
        {6, 0, 0, 0, "Disk Error: started", "1"},
        // Outside the tables: no table is read past its end.
        {7, 0, 0, 0, "Unknown: started", "1"},
        {-1, 0, 0, 0, "Unknown: started", "1"},
        {2, 2, 0, 0, "Motion Detect: unknown state", "1"},
        {1, -3, 0, 0, "External Alarm: unknown state", "1"},
        // The largest channel a device can name: its number, no overflow.
        {2, 0, 0, 2147483647, "Motion Detect: started", "2147483648"},
    };
    int r = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(r);
        models->onAlarmInfo(alarm(c.type, c.status, c.device, c.channel));
        EXPECT_EQ(row(r), QStringList({QString::number(r + 1), "Unprocessed", c.typeText, "2026-03-04 05:06:07", "",
                                       c.channelText}));
        QStandardItem* status = model(ModelAlarmInfo)->item(r, AlarmColStatus);
        EXPECT_FALSE(status->data(RoleAlarmProcessed).toBool());
        EXPECT_FALSE(status->isEditable());
        EXPECT_EQ(status->foreground().color(), QColor(Qt::white));
        EXPECT_EQ(status->background().color(), QColor(200, 0, 0));
        EXPECT_EQ(status->textAlignment(), Qt::AlignCenter);
        ++r;
    }
}

TEST_F(AlarmModelTest, ProcessingStateAndCounts)
{
    QSignalSpy spy(models, &CModelManager::updateUnprocessedAlarmNum);
    for (int i = 0; i < 3; ++i)
        models->onAlarmInfo(alarm(2, 0, 0, 0));
    EXPECT_EQ(lastCounts(spy), QList<int>({3, 3}));
    models->onProcessSatusChanged(1, true);
    EXPECT_EQ(lastCounts(spy), QList<int>({3, 2}));
    QStandardItem* status = model(ModelAlarmInfo)->item(1, AlarmColStatus);
    EXPECT_EQ(status->text(), "Processed");
    EXPECT_TRUE(status->data(RoleAlarmProcessed).toBool());
    EXPECT_EQ(status->foreground().color(), QColor(Qt::black));
    EXPECT_EQ(status->background().color(), QColor(219, 221, 225));
    // The same state again changes no count but is still announced.
    const int before = spy.count();
    models->onProcessSatusChanged(1, true);
    EXPECT_EQ(spy.count(), before + 1);
    EXPECT_EQ(lastCounts(spy), QList<int>({3, 2}));
    // A row outside the list is skipped.
    models->onProcessSatusChanged(9, true);
    EXPECT_EQ(lastCounts(spy), QList<int>({3, 2}));
    models->onProcessSatusChanged(1, false);
    EXPECT_EQ(lastCounts(spy), QList<int>({3, 3}));
    models->onAlarmInfo(alarm(2, 0, 0, 0));
    models->onAlarmInfo(alarm(2, 0, 0, 0));
    models->onProcessSatusChanged(0, true);
    models->onProcessSatusChanged(4, true);
    const int beforeAll = spy.count();
    models->onProcessSatusChanged(-1, true);
    EXPECT_EQ(spy.count(), beforeAll + 1);
    EXPECT_EQ(lastCounts(spy), QList<int>({5, 0}));
    EXPECT_EQ(models->unprocessedAlarmCount(), 0);

    models->onClearList();
    EXPECT_EQ(lastCounts(spy), QList<int>({0, 0}));
    EXPECT_EQ(model(ModelAlarmInfo)->rowCount(), 0);
    models->onAlarmInfo(alarm(2, 0, 0, 0));
    EXPECT_EQ(row(0).first(), "1");
    EXPECT_EQ(lastCounts(spy), QList<int>({1, 1}));
}

TEST_F(AlarmModelTest, AnAlarmAnnouncedWhileAReceiverClearsTheListIsStillAdded)
{
    for (int i = 0; i < 4; ++i)
        models->onAlarmInfo(alarm(2, 0, 0, 0));
    // The alarm page clears the list when the total passes its limit.
    const int limit = 4;
    QObject page;
    QObject::connect(models, &CModelManager::updateUnprocessedAlarmNum, &page, [&](int total, int) {
        if (total > limit)
            models->onClearList();
    });
    QSignalSpy spy(models, &CModelManager::updateUnprocessedAlarmNum);
    models->onAlarmInfo(alarm(1, 0, 0, 2));
    ASSERT_EQ(model(ModelAlarmInfo)->rowCount(), 1);
    EXPECT_EQ(row(0), QStringList({"1", "Unprocessed", "External Alarm: started", "2026-03-04 05:06:07", "", "3"}));
    EXPECT_EQ(models->unprocessedAlarmCount(), 1);
    EXPECT_EQ(lastCounts(spy), QList<int>({1, 1}));
}

// One alarm is one row: its end turns the row's state and is neither listed
// nor counted again, also for an external input; an end whose row was
// cleared away shows nothing, one without a begun alarm is listed as that
// alarm.
TEST_F(AlarmModelTest, AnAlarmsEndChangesItsRow)
{
    QSignalSpy spy(models, &CModelManager::updateUnprocessedAlarmNum);
    models->onAlarmInfo(alarm(2, 0, 5, 0)); // motion begins on channel 1 of device 5
    models->onAlarmInfo(alarm(1, 0, 5, 0)); // the external input begins
    models->onAlarmInfo(alarm(2, 0, 5, 1)); // motion on channel 2
    EXPECT_EQ(lastCounts(spy), QList<int>({3, 3}));
    const int announced = spy.count();
    models->onAlarmInfo(alarm(2, 1, 5, 0));
    models->onAlarmInfo(alarm(1, 1, 5, 0));
    EXPECT_EQ(model(ModelAlarmInfo)->rowCount(), 3);
    EXPECT_EQ(spy.count(), announced) << "an end changes no count";
    EXPECT_EQ(models->unprocessedAlarmCount(), 3);
    EXPECT_EQ(row(0).at(AlarmColType), "Motion Detect: ended");
    EXPECT_EQ(row(1).at(AlarmColType), "External Alarm: ended");
    EXPECT_EQ(row(2).at(AlarmColType), "Motion Detect: started");
    EXPECT_EQ(row(0).at(AlarmColStatus), "Unprocessed") << "the end processes nothing";

    // Processed, then ended: the row stays processed.
    models->onProcessSatusChanged(2, true);
    models->onAlarmInfo(alarm(2, 1, 5, 1));
    EXPECT_EQ(row(2).at(AlarmColType), "Motion Detect: ended");
    EXPECT_EQ(row(2).at(AlarmColStatus), "Processed");
    EXPECT_EQ(lastCounts(spy), QList<int>({3, 2}));

    // Two begins before one end: two alarms, the end closes the newer.
    models->onAlarmInfo(alarm(4, 0, 6, 0));
    models->onAlarmInfo(alarm(4, 0, 6, 0));
    models->onAlarmInfo(alarm(4, 1, 6, 0));
    EXPECT_EQ(row(3).at(AlarmColType), "Video Blind: started");
    EXPECT_EQ(row(4).at(AlarmColType), "Video Blind: ended");
    EXPECT_EQ(lastCounts(spy), QList<int>({5, 4}));

    // Cleared while an alarm goes on: its end shows nothing.
    models->onAlarmInfo(alarm(0, 0, 7, 3));
    models->onClearList();
    models->onAlarmInfo(alarm(0, 1, 7, 3));
    EXPECT_EQ(model(ModelAlarmInfo)->rowCount(), 0);
    EXPECT_EQ(lastCounts(spy), QList<int>({0, 0}));
    // An end of an alarm that began unseen is that alarm.
    models->onAlarmInfo(alarm(0, 1, 7, 2));
    EXPECT_EQ(model(ModelAlarmInfo)->rowCount(), 1);
    EXPECT_EQ(row(0).at(AlarmColType), "Video Loss: ended");
    EXPECT_EQ(lastCounts(spy), QList<int>({1, 1}));
}

} // namespace

// Record search on simulated devices: the checks of the device panel, the
// queries it sends, the rows and tips the answers give.

#include "PlaybackFixture.h"

#include "MediaProbe.h"
#include "devices/CDeviceTreeWidget.h"
#include "shell/FancyMessageBox.h"

#include <QFile>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Files of devsim's Rec (30 minutes, types R M A H) that overlap a range.
int recFiles(const QDateTime& firstFile, const QDateTime& begin, const QDateTime& end, int type)
{
    static const int kTypes[] = {3, 2, 1, 4};
    int n = 0;
    const qint64 b = begin.toSecsSinceEpoch();
    const qint64 e = end.toSecsSinceEpoch();
    for (int i = 0;; ++i) {
        const qint64 start = firstFile.toSecsSinceEpoch() + qint64(i) * 1800;
        if (start >= e)
            break;
        if (start + 1800 <= b)
            continue;
        if (type == 0 || kTypes[i % 4] == type)
            ++n;
    }
    return n;
}

} // namespace

TEST_F(PlaybackTest, InputChecks)
{
    const long rec = addOnline("Rec", "rec1");
    const long hall = addOnline("Hall", "hall1");
    QSignalSpy queries(panel, &CPlaybackSearchDevice::queryRecord);

    // End before begin.
    setRange(yesterday(10), yesterday(9));
    panel->searchButton()->click();
    EXPECT_EQ(tip(), QStringLiteral("The begin time should be earlier than the end time!"));

    // No channel.
    setRange(yesterday(9), yesterday(9));
    panel->searchButton()->click();
    EXPECT_EQ(tip(), QStringLiteral("Select one or more channels."));

    // 32 channels are searched, 33 refused.
    for (int c = 0; c < 16; ++c)
        check(rec, c);
    for (int c = 0; c < 16; ++c)
        check(hall, c);
    panel->searchButton()->click();
    EXPECT_EQ(queries.count(), 32);
    queries.clear();
    check(hall, 16);
    panel->searchButton()->click();
    EXPECT_EQ(tip(), QStringLiteral("Too many channels selected: select at most 32."));
    EXPECT_EQ(queries.count(), 0);

    // The time view searches one day: the end date follows the begin date.
    setRange(yesterday(23), QDateTime(QDate::currentDate(), QTime(1, 0)));
    panel->onChangeRecordPannelType(1);
    EXPECT_EQ(panel->endEdit()->date(), panel->beginEdit()->date());
    panel->endEdit()->setDateTime(QDateTime(QDate::currentDate(), QTime(1, 0)));
    panel->searchButton()->click();
    EXPECT_EQ(tip(), QStringLiteral("In time mode, one day of recordings can be searched at a time."));
    EXPECT_EQ(panel->endEdit()->dateTime(), yesterday(1));
}

TEST_F(PlaybackTest, MotionSearchOfTwoChannels)
{
    const long rec = addOnline("Rec", "rec1");
    check(rec, 0);
    check(rec, 3);
    const QDateTime begin = yesterday(0);
    const QDateTime end = yesterday(23, 59, 59);
    setRange(begin, end, 2);
    QSignalSpy queries(panel, &CPlaybackSearchDevice::queryRecord);
    panel->searchButton()->click();
    ASSERT_EQ(queries.count(), 2);
    const int channels[] = {0, 3};
    for (int i = 0; i < 2; ++i) {
        const QList<QVariant> q = queries.at(i);
        EXPECT_EQ(q.at(0).toLongLong(), rec);
        EXPECT_EQ(q.at(1).toInt(), channels[i]);
        EXPECT_EQ(q.at(2).toDateTime(), begin);
        EXPECT_EQ(q.at(3).toDateTime(), end);
        EXPECT_EQ(q.at(4).toInt(), 2);
        EXPECT_EQ(q.at(5).toInt(), 0);
    }
    const int each = recFiles(yesterday(0), begin, end, 2);
    ASSERT_EQ(each, 12);
    ASSERT_TRUE(rowsReach(2 * each));
    // Late answers would add more rows: they have come by now.
    settleSearches(rec, 0, queries.at(0).at(5).toInt());
    EXPECT_EQ(list->model()->rowCount(), 2 * each);
    int perChannel[2] = {0, 0};
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        EXPECT_EQ(list->model()->item(r, CPlaybackRecordList::ColType)->text(), QStringLiteral("Motion Alarm"));
        EXPECT_EQ(list->model()->item(r, CPlaybackRecordList::ColDevice)->text(), QStringLiteral("Rec"));
        const int ch = list->recordOfRow(r).Channel;
        ASSERT_TRUE(ch == 0 || ch == 3) << ch;
        ++perChannel[ch == 0 ? 0 : 1];
    }
    EXPECT_EQ(perChannel[0], each);
    EXPECT_EQ(perChannel[1], each);

    // The eleventh search sends number 0 again.
    for (int n = 1; n <= 10; ++n) {
        queries.clear();
        panel->searchButton()->click();
        ASSERT_EQ(queries.count(), 2);
        EXPECT_EQ(queries.at(0).at(5).toInt(), n % 10) << n;
    }
}

TEST_F(PlaybackTest, WholePageOfFilesGivesNoTip)
{
    const long min = addOnline("Min", "min1");
    check(min, 0);
    // Files of one minute: 10:00 to 11:03 are exactly 64.
    setRange(yesterday(10), yesterday(11, 3, 59));
    FancyMessageBox::showMessage(QStringLiteral("marker"));
    QSignalSpy queries(panel, &CPlaybackSearchDevice::queryRecord);
    panel->searchButton()->click();
    ASSERT_EQ(queries.count(), 1);
    ASSERT_TRUE(rowsReach(64));
    settleSearches(min, 0, queries.at(0).at(5).toInt()); // the search's last, empty page has come by now
    EXPECT_EQ(list->model()->rowCount(), 64);
    EXPECT_EQ(tip(), QStringLiteral("marker"));
}

TEST_F(PlaybackTest, FailedSearches)
{
    const long hall = addOnline("Hall", "hall1");
    check(hall, 0);
    setRange(yesterday(0), yesterday(23));
    panel->searchButton()->click();
    EXPECT_TRUE(waitFor([] { return tip() == QStringLiteral("Hall channel 1: no record file"); }, 20000)) << tip().toStdString();
    deviceRow(hall)->child(0)->setCheckState(Qt::Unchecked);

    const long hik = addVendor("Hik", "hik1", 2);
    check(hik, 0);
    panel->searchButton()->click();
    EXPECT_TRUE(waitFor([] { return tip() == QStringLiteral("This function is not supported."); }, 20000)) << tip().toStdString();
    deviceRow(hik)->setCheckState(Qt::Unchecked);

    // A device that is not online is not asked: its tip comes at once.
    const long rec = addOnline("Rec", "rec1");
    check(rec, 1);
    sim.command("offline Rec 60");
    sim.command("drop Rec");
    ASSERT_TRUE(waitFor([&] { return deviceRow(rec)->data(RoleOnline).toInt() == 0; }, 20000));
    panel->searchButton()->click();
    EXPECT_EQ(tip(), QStringLiteral("Rec channel 2: no record file"));
    EXPECT_EQ(list->model()->rowCount(), 0);
}

TEST_F(PlaybackTest, LocalSearchWithoutRecordingsTellsSoPerChannel)
{
    const long rec = addOnline("Rec", "rec1");
    check(rec, 2);
    page->searchTabs()->setCurrentIndex(0);
    CPlaybackSearchLocal* local = page->localPanel();
    local->beginEdit()->setDateTime(yesterday(0));
    local->endEdit()->setDateTime(yesterday(23));
    QSignalSpy queries(local, &CPlaybackSearchLocal::queryRecord);
    // The answer comes before the search returns.
    local->searchButton()->click();
    ASSERT_EQ(queries.count(), 1);
    EXPECT_EQ(queries.at(0).at(1).toInt(), 2);
    EXPECT_EQ(tip(), QStringLiteral("Rec channel 3: no record file"));
    local->endEdit()->setDateTime(yesterday(0).addSecs(-1));
    local->searchButton()->click();
    EXPECT_EQ(tip(), QStringLiteral("The begin time should be earlier than the end time!"));
    EXPECT_EQ(queries.count(), 1);
}

TEST_F(PlaybackTest, RecordingsOfRemovedDevicesAreOfferedAndFoundUnderTheirName)
{
    // The index holds a recording by hand of a device since removed, whose
    // name it noted, and one of a device whose name it never learnt (indexed
    // by an older version).
    const QString file = home.file("gone.avi");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    const qint64 start = yesterday(1).toSecsSinceEpoch();
    const QString storage = home.file("data/users/admin/storage.db");
    ASSERT_EQ(sqliteAnswer(storage, QString("INSERT INTO ManualRecord (Wnd,DevID,Channel,Date,StartTime,EndTime,Type,"
                                            "FileSize,FileDriver,FilePath,Provider) VALUES "
                                            "(0,4242,1,0,%1,%2,4,8,'%3','%4',0), (0,4343,0,0,%1,%2,0,8,'%3','%4',0); "
                                            "INSERT INTO RecordDevice (DevID,Name) VALUES (4242,'Depot'); "
                                            "SELECT count(*) FROM ManualRecord")
                                        .arg(start)
                                        .arg(start + 60)
                                        .arg(home.path(), file)),
              "2");

    page->searchTabs()->setCurrentIndex(0);
    CPlaybackSearchLocal* local = page->localPanel();
    local->refreshRemovedDevices();
    QTreeWidget* removed = local->removedDevices();
    EXPECT_FALSE(removed->isHidden());
    ASSERT_EQ(removed->topLevelItemCount(), 2);
    QTreeWidgetItem* depot = removed->topLevelItem(0);
    EXPECT_EQ(depot->text(0), QStringLiteral("Depot"));
    ASSERT_EQ(depot->childCount(), 1);
    EXPECT_EQ(depot->child(0)->text(0), QStringLiteral("Channel 2"));
    EXPECT_EQ(removed->topLevelItem(1)->text(0), QStringLiteral("Device 4343"));

    // Ticked alone (nothing in the tree), its channel is searched and its
    // recording listed under the device's name, as a recording by hand.
    depot->child(0)->setCheckState(0, Qt::Checked);
    local->beginEdit()->setDateTime(yesterday(0));
    local->endEdit()->setDateTime(yesterday(23));
    FancyMessageBox::instance()->setText(QString());
    local->searchButton()->click();
    ASSERT_TRUE(rowsReach(1));
    EXPECT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->item(0, 0)->text(), QStringLiteral("Depot"));
    EXPECT_EQ(list->model()->item(0, 1)->text(), QStringLiteral("Channel 2"));
    EXPECT_EQ(list->model()->item(0, 2)->text(), QStringLiteral("Manual"));
    EXPECT_NE(tip(), QStringLiteral("Select one or more channels."));

    // A tick stays when the list is read again; with nothing in the index of
    // removed devices the list hides.
    local->refreshRemovedDevices();
    EXPECT_EQ(removed->topLevelItem(0)->child(0)->checkState(0), Qt::Checked);
    ASSERT_EQ(sqliteAnswer(storage, "DELETE FROM ManualRecord; SELECT count(*) FROM ManualRecord"), "0");
    local->refreshRemovedDevices();
    EXPECT_TRUE(removed->isHidden());
}

// A device removed and added again has a new id, and the index keeps its
// earlier recordings under the id it had then, with its name. Its channel
// searched in the tree finds them as well; those of another removed device
// on the same channel stay apart.
TEST_F(PlaybackTest, RecordingsMadeBeforeTheDeviceWasAddedAgainAreFoundUnderItsName)
{
    const long rec = addOnline("Rec", "rec1");
    const QString file = home.file("before.avi");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    const qint64 start = yesterday(1).toSecsSinceEpoch();
    ASSERT_EQ(sqliteAnswer(home.file("data/users/admin/storage.db"),
                           QString("INSERT INTO ManualRecord (Wnd,DevID,Channel,Date,StartTime,EndTime,Type,FileSize,"
                                   "FileDriver,FilePath,Provider) VALUES (0,4242,2,0,%1,%2,4,8,'%3','%4',0), "
                                   "(0,4343,2,0,%1,%2,3,8,'%3','%4',0); INSERT INTO RecordDevice (DevID,Name) VALUES "
                                   "(4242,'Rec'), (4343,'Depot'); SELECT count(*) FROM ManualRecord")
                               .arg(start)
                               .arg(start + 60)
                               .arg(home.path(), file)),
              "2");

    check(rec, 2);
    page->searchTabs()->setCurrentIndex(0);
    CPlaybackSearchLocal* local = page->localPanel();
    local->beginEdit()->setDateTime(yesterday(0));
    local->endEdit()->setDateTime(yesterday(23));
    FancyMessageBox::instance()->setText(QString());
    local->searchButton()->click();
    ASSERT_TRUE(rowsReach(1));
    EXPECT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->item(0, 0)->text(), QStringLiteral("Rec"));
    EXPECT_EQ(list->model()->item(0, 1)->text(), QStringLiteral("Channel 3"));
    EXPECT_EQ(list->model()->item(0, 2)->text(), QStringLiteral("Manual"));
    EXPECT_EQ(tip(), QString());
    // The removed devices' list still offers both.
    local->refreshRemovedDevices();
    EXPECT_EQ(local->removedDevices()->topLevelItemCount(), 2);
}

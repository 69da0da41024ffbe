// The record file list fed with records: row texts, kept record, buttons of
// the operation column, slices and the tips of failed searches.

#include "RecordListFixture.h"

#include "devices/CItemProcessbarDelegate.h"
#include "playback/ShowInFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

TEST(RecordTexts, SizesDurationsAndTypes)
{
    const std::pair<qint64, const char*> sizes[] = {
        {0, ""}, {1024, "1024 KB"}, {1025, "1.0 MB"}, {1048576, "1024.0 MB"}, {1048577, "1.0 GB"}};
    for (const auto& s : sizes)
        EXPECT_EQ(CPlaybackRecordList::sizeText(s.first), QLatin1String(s.second)) << s.first;
    const std::pair<qint64, const char*> durations[] = {
        {59, "59 s"}, {60, "1 min"}, {3599, "59 min"}, {3600, "1 h"}, {7199, "1 h"}};
    for (const auto& d : durations)
        EXPECT_EQ(CPlaybackRecordList::durationText(d.first), QLatin1String(d.second)) << d.first;
    EXPECT_EQ(CPlaybackRecordList::typeText(2), QStringLiteral("Motion Alarm"));
    // A type the table does not know shows its number.
    EXPECT_EQ(CPlaybackRecordList::typeText(5), QStringLiteral("5"));
    EXPECT_EQ(CPlaybackRecordList::typeText(-1), QStringLiteral("-1"));
}

TEST_F(RecordListTest, RowShowsAndKeepsTheRecord)
{
    fill(record(0, 3, 300, 12595, 1, "ch01_x.h264"));
    // Rows are appended later in slices (see ManyResultsArriveInSlices), so the model is read only
    // after the pending rows have settled.
    ASSERT_TRUE(settled());
    ASSERT_EQ(list.model()->rowCount(), 1);
    EXPECT_EQ(cell(0, CPlaybackRecordList::ColChannel), QStringLiteral("Channel 1"));
    EXPECT_EQ(cell(0, CPlaybackRecordList::ColType), QStringLiteral("Regular"));
    // The length cell joins duration and size: 300 s gives "5 min", and 12595 KB divided by 1024
    // is 12.299…, shown with one decimal as "12.3 MB".
    EXPECT_EQ(cell(0, CPlaybackRecordList::ColLength), QStringLiteral("5 min 12.3 MB"));
    // The expected text is built with the same local conversion and format, so the check holds in
    // any time zone.
    EXPECT_EQ(cell(0, CPlaybackRecordList::ColBegin),
              QDateTime::fromSecsSinceEpoch(1700000000).toString(QStringLiteral("yyyy-MM-dd,hh:mm:ss")));
    const Tamber_RecordInfo back = list.recordOfRow(0);
    const Tamber_RecordInfo sent = record(0, 3, 300, 12595, 1, "ch01_x.h264");
    // Every byte of the struct is compared, so a field the row changed or lost would fail here.
    EXPECT_EQ(std::memcmp(&back, &sent, sizeof back), 0);
}

TEST_F(RecordListTest, RemoteFlagIsTheRecordsOwnAndPicksTheButtons)
{
    // Rows filled while the local tab is current still keep a device file's
    // flag: it plays and downloads from the device.
    list.onGetRecordSource(0);
    // Rows 0 to 2 are filled while source 0 is current and row 3 while source 1 is; the fifth
    // argument is the record's own flag, which the first two checks below read back.
    fill(record(0, 3, 60, 1, 1));
    fill(record(0, 3, 60, 1, 0));
    fill(record(0, 2, 60, 1, 0));
    list.onGetRecordSource(1);
    fill(record(0, 2, 60, 1, 1));
    ASSERT_TRUE(settled());
    // Collects the tip of each face the operation delegate draws for the row's operation cell, in
    // drawing order.
    auto names = [&](int row) {
        QStringList out;
        for (const auto& f : CRecordOperationDelegate::faces(list.model()->index(row, CPlaybackRecordList::ColOperation)))
            out << f.tip;
        return out;
    };
    EXPECT_EQ(list.recordOfRow(0).Location, 1);
    EXPECT_EQ(list.recordOfRow(1).Location, 0);
    EXPECT_EQ(names(0), QStringList({"Download", "Download by Time"}));
    EXPECT_EQ(names(1), QStringList({"Go to File"}));
    // A local record of type 2 gets no button at all, while the device record of the same type in
    // row 3 gets both downloads.
    EXPECT_EQ(names(2), QStringList());
    EXPECT_EQ(names(3), QStringList({"Download", "Download by Time"}));
}

TEST_F(RecordListTest, ManyResultsArriveInSlices)
{
    // 32 × 512 = 16384 records, spread evenly over channels 0 to 31.
    const int total = 32 * 512;
    for (int i = 0; i < total; ++i)
        fill(record(i % 32, 3, 60, 1, 1));
    // Nothing is appended inside the signal: the rows come in turns of the
    // event loop, a slice each.
    EXPECT_EQ(list.model()->rowCount(), 0);
    // One turn of the event loop appends one slice, never more than kSliceRows rows.
    QCoreApplication::processEvents();
    EXPECT_GT(list.model()->rowCount(), 0);
    EXPECT_LE(list.model()->rowCount(), CPlaybackRecordList::kSliceRows);
    ASSERT_TRUE(settled());
    EXPECT_EQ(list.model()->rowCount(), total);
    // A clear drops what is still pending too.
    for (int i = 0; i < 1000; ++i)
        fill(record(0, 3, 60, 1, 1));
    list.onClearRecordList();
    QCoreApplication::processEvents();
    EXPECT_EQ(list.model()->rowCount(), 0);
    // The clear empties the queue of pending records as well as the model, so no later slice
    // brings back the 1000 rows.
    EXPECT_EQ(list.pendingRows(), 0);
}

TEST_F(RecordListTest, FailureTips)
{
    Tamber_RecordInfo none;
    std::memset(&none, 0, sizeof none);
    // The marker is shown first, so a text that is still "marker" afterwards proves that no tip
    // replaced it.
    FancyMessageBox::showMessage(QStringLiteral("marker"));
    // The second argument is the 0-based channel (channel 3 is shown as "Channel 4" below), and
    // reason -25 is shown as "not supported" rather than as a channel tip.
    list.onRecordSearched(7, 2, none, -25);
    EXPECT_EQ(FancyMessageBox::instance()->text(), QStringLiteral("This function is not supported."));
    // A channel that delivered rows in this search ends with a -1 that is no
    // failure; another channel's -1 is.
    fill(record(2, 3, 60, 1, 1));
    FancyMessageBox::showMessage(QStringLiteral("marker"));
    list.onRecordSearched(7, 2, none, -1);
    EXPECT_EQ(FancyMessageBox::instance()->text(), QStringLiteral("marker"));
    // Channel 3 delivered no rows in this search, so its -1 is a failure, named with the 1-based
    // channel number.
    list.onRecordSearched(7, 3, none, -1);
    EXPECT_EQ(FancyMessageBox::instance()->text(), QStringLiteral("Channel 4: no record file"));
    // After a clear the channel's -1 is a failure again.
    list.onClearRecordList();
    list.onRecordSearched(7, 2, none, -1);
    EXPECT_EQ(FancyMessageBox::instance()->text(), QStringLiteral("Channel 3: no record file"));
    ASSERT_TRUE(settled());
    // The row filled at the start of this test was still pending and was dropped by the clear, so
    // the list stays empty.
    EXPECT_EQ(list.model()->rowCount(), 0);
}

TEST_F(RecordListTest, PlayAndDoubleClick)
{
    QSignalSpy play(&list, &CPlaybackRecordList::playRecords);
    QSignalSpy alarm(&list, &CPlaybackRecordList::playAlarmRecord);
    QSignalSpy stopped(&list, &CPlaybackRecordList::playbackStoped);
    // With no row selected, play shows a tip and emits playbackStoped instead of playRecords.
    list.onPlayRecord(0);
    EXPECT_EQ(FancyMessageBox::instance()->text(), QStringLiteral("Please select a record file!"));
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_EQ(play.count(), 0);

    fill(record(0, 3, 60, 1, 1, "a.h264"));
    fill(record(1, 2, 60, 1, 1, "b.h264"));
    ASSERT_TRUE(settled());
    list.table()->selectRow(0);
    list.onPlayRecord(5);
    ASSERT_EQ(play.count(), 1);
    // Only the selected row is sent, so the list holds the one record of row 0.
    const auto records = play.at(0).at(0).value<QList<Tamber_RecordInfo>>();
    ASSERT_EQ(records.size(), 1);
    EXPECT_STREQ(records.at(0).FileName, "a.h264");
    // Row 1 holds a type 2 record, and a double click on it emits playAlarmRecord. The type 3
    // record in row 0 goes through playRecords, as the count of 2 below shows.
    list.onDoubleClickedRow(list.model()->index(1, 2));
    ASSERT_EQ(alarm.count(), 1);
    EXPECT_STREQ(alarm.at(0).at(0).value<Tamber_RecordInfo>().FileName, "b.h264");
    list.onDoubleClickedRow(list.model()->index(0, 2));
    EXPECT_EQ(play.count(), 2);
}

TEST_F(RecordListTest, GoToFileOpensOnlyAnExistingLocalFile)
{
    QStringList opened;
    // The hook collects each folder that would be opened, so nothing is opened on the desktop.
    ShowInFolder::setHook([&](const QString& folder) { opened << folder; });
    const QString existing = QDir::tempPath() + QStringLiteral("/ostrel_local_go.h264");
    QFile(existing).open(QIODevice::WriteOnly);
    // The rows in order are a missing path, an existing file, a directory, and a device record
    // naming the existing file. Only row 1 may open anything.
    fill(record(0, 3, 60, 1, 0, "/nowhere/missing.h264"));
    fill(record(0, 3, 60, 1, 0, existing.toLocal8Bit().constData()));
    fill(record(0, 3, 60, 1, 0, QDir::tempPath().toLocal8Bit().constData()));
    // A device file of the same name is downloaded, never opened.
    fill(record(0, 3, 60, 1, 1, existing.toLocal8Bit().constData()));
    ASSERT_TRUE(settled());
    list.onOperation(0, CRecordOperationDelegate::GoToFile);
    list.onOperation(1, CRecordOperationDelegate::GoToFile);
    list.onOperation(2, CRecordOperationDelegate::GoToFile);
    list.onOperation(3, CRecordOperationDelegate::GoToFile);
    // The hook is reset before any assertion, because a failing ASSERT returns at once and would
    // leave a hook that holds references to this test's locals.
    ShowInFolder::setHook({});
    QFile::remove(existing);
    ASSERT_EQ(opened.size(), 1);
    // The opened folder is the one that contains the file, compared as canonical paths because the
    // temp path may pass through symbolic links.
    EXPECT_EQ(QDir(opened.at(0)).canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
}

TEST_F(RecordListTest, LengthCellShowsTheDownloadProgress)
{
    fill(record(0, 3, 300, 12595, 1));
    ASSERT_TRUE(settled());
    auto* delegate =
        qobject_cast<CItemProcessbarDelegate*>(list.table()->itemDelegateForColumn(CPlaybackRecordList::ColLength));
    ASSERT_TRUE(delegate);
    list.onOperation(0, CRecordOperationDelegate::Download);
    // The position is in thousandths. The role keeps 455, and the text shows 455 / 10 = 45.5
    // truncated to 45 %.
    list.onUpdateDownloadFilesPos(7, 0, 3, QStringLiteral("f.h264"), QString(), 455);
    const QModelIndex cell = list.model()->index(0, CPlaybackRecordList::ColLength);
    EXPECT_EQ(cell.data(RoleProgress).toInt(), 455);
    EXPECT_EQ(CItemProcessbarDelegate::cellText(cell.data().toString(), 455), QStringLiteral("5 min 12.3 MB (45%)"));
    // The bar is green over 45 % of the cell.
    QImage image(400, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    delegate->paint(&painter, option, cell);
    painter.end();
    const QColor bar = image.pixelColor(10, 10);
    EXPECT_GT(bar.green(), 100);
    EXPECT_LT(bar.red(), 60);
    EXPECT_EQ(image.pixelColor(350, 10), QColor(Qt::white));
    list.onDownloadFileEnded(7, 0, QStringLiteral("f.h264"), -2, 0);
}

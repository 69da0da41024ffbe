// Downloads by time from the file list: the range dialog, the progress
// icons, the written file in the download folder, a busy channel, and the
// end events that name no file.

#include "PlaybackFixture.h"
#include "QueuedSpy.h"
#include "RecordListFixture.h"

#include "playback/CDownloadByTimeDialog.h"
#include "playback/CDownloadByTimeFinishedDialog.h"
#include "playback/ShowInFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>

namespace {

QString timeFace(CPlaybackRecordList* list, int row)
{
    // Keeps the face text up to its first space, which is the icon path that the checks compare.
    return operationFace(list, row, CRecordOperationDelegate::TimeDownload).section(QLatin1Char(' '), 0, 0);
}

bool downloading(CPlaybackRecordList* list)
{
    bool d = false;
    // The slot writes its answer into the bool passed by reference.
    list->onIsDownloading(d);
    return d;
}

// Asks for the first `share` thousandths of the record.
CPlaybackRecordList::RangeAsker firstPart(int share)
{
    // For share 500 and a record of 1800 s, the end lies 1800 × 500 / 1000 = 900 s after the
    // start. Integer division truncates, and returning true accepts the range.
    return [share](const Tamber_RecordInfo& r, QDateTime& begin, QDateTime& end) {
        begin = QDateTime::fromSecsSinceEpoch(r.StartTime);
        end = QDateTime::fromSecsSinceEpoch(r.StartTime + (r.EndTime - r.StartTime) * share / 1000);
        return true;
    };
}

} // namespace

TEST(TimeDownloadIcons, SixteenStepsOfTheRequestedShare)
{
    struct Case {
        int span;
        long position;
        int icon;
    };
    const Case cases[] = {{500, 1, 1},    {500, 31, 1},   {500, 32, 2},   {500, 468, 15}, {500, 469, 16},
                          {500, 999, 16}, {1000, 62, 1},  {1000, 63, 2},  {1000, 999, 16}, {16, 1, 1}};
    // The cases fit the rule "ceil of position × 16 / span, capped at 16". For example, 31 × 16 /
    // 500 = 0.992 gives 1, 32 × 16 / 500 = 1.024 gives 2, 469 × 16 / 500 = 15.008 gives 16, and
    // 999 stays at 16.
    for (const Case& c : cases)
        EXPECT_EQ(CPlaybackRecordList::timeDownloadIcon(c.span, c.position),
                  QStringLiteral("/icons/TimeDownload%1.png").arg(c.icon))
            << c.span << " " << c.position;
}

TEST(TimeDownloadRequest, RangeAtSixteenAndTwentyFour)
{
    Tamber_RecordInfo r = record(3, 2, 1800, 1, 1, "ch04_a.h264");
    const Tamber_RecordInfo q = CPlaybackRecordList::timeRangeRequest(r, 1700000100, 1700000200);
    // The record built by the fixture carries device 7.
    EXPECT_EQ(q.DeviceID, 7);
    EXPECT_EQ(q.Channel, 3);
    EXPECT_EQ(q.Window, 2); // the record type
    std::int64_t range[2] = {0, 0};
    // No named field holds the range, so it is read as two 64-bit integers straight from byte 16
    // of the request.
    std::memcpy(range, reinterpret_cast<const char*>(&q) + 16, sizeof range);
    EXPECT_EQ(range[0], 1700000100);
    EXPECT_EQ(range[1], 1700000200);
    EXPECT_STREQ(q.FileName, "ch04_a.h264");
    // At most 108 bytes of the name.
    std::memset(r.FileName, 'x', sizeof r.FileName - 1);
    EXPECT_EQ(std::strlen(CPlaybackRecordList::timeRangeRequest(r, 1, 2).FileName), 108u);
}

TEST_F(RecordListTest, RangeDialogRefusesAnEmptyRangeAndStaysInsideTheRecord)
{
    const Tamber_RecordInfo r = record(0, 3, 600, 1, 1);
    // The dialog starts on the record's own begin and end.
    CDownloadByTimeDialog dialog(&r);
    const QDateTime begin = QDateTime::fromSecsSinceEpoch(r.StartTime);
    const QDateTime end = QDateTime::fromSecsSinceEpoch(r.EndTime);
    EXPECT_EQ(dialog.beginTime(), begin);
    EXPECT_EQ(dialog.endTime(), end);
    dialog.beginEdit()->setDateTime(begin.addSecs(-3600));
    dialog.endEdit()->setDateTime(end.addSecs(3600));
    // Times set outside the record are held at its limits.
    EXPECT_EQ(dialog.beginTime(), begin);
    EXPECT_EQ(dialog.endTime(), end);

    // Equal times and a begin after the end are both refused.
    const std::pair<int, int> refused[] = {{300, 300}, {400, 300}};
    for (const auto& c : refused) {
        FancyMessageBox::showMessage(QStringLiteral("marker"));
        // The result is reset each round, so a leftover Accepted cannot make a refusal pass.
        dialog.setResult(QDialog::Rejected);
        dialog.beginEdit()->setDateTime(begin.addSecs(c.first));
        dialog.endEdit()->setDateTime(begin.addSecs(c.second));
        dialog.onOK();
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.first;
        EXPECT_EQ(FancyMessageBox::instance()->text(),
                  QStringLiteral("The begin time should be earlier than the end time!"));
    }
    // A range of one second is enough to be accepted.
    dialog.beginEdit()->setDateTime(begin.addSecs(300));
    dialog.endEdit()->setDateTime(begin.addSecs(301));
    dialog.onOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    CDownloadByTimeFinishedDialog finished;
    // Before any button is pressed, the choice is 0.
    EXPECT_EQ(finished.choice(), 0);
    finished.onContinueDownloadBtnClick();
    EXPECT_EQ(finished.choice(), CDownloadByTimeFinishedDialog::ContinueDownload);
}

TEST_F(RecordListTest, TimeDownloadEventsOfTheView)
{
    // Device 7 is unknown to the core: the requests start nothing there and
    // the events are fed.
    fill(record(0, 3, 1800, 1, 1, "a.h264"));
    // A record with a length of 0: half of nothing gives begin equal to end, which the dialog
    // refuses.
    fill(record(0, 3, 0, 1, 1, "empty.h264"));
    fill(record(1, 3, 1800, 1, 1, "b.h264"));
    ASSERT_TRUE(settled());

    // A record without length asks nothing the dialog could accept; its
    // length gives the icons the whole range.
    list.setRangeAsker(firstPart(500));
    list.onOperation(1, CRecordOperationDelegate::TimeDownload);
    EXPECT_FALSE(downloading(&list));
    // The arguments are device 7 and channel 0. The zero-length row's span is the whole 1000, so
    // 62 gives icon 1 and 63 gives icon 2, as in the icon table for span 1000.
    list.onDownloadByTimePosChanged(7, 0, 1, QString(), QStringLiteral("empty.h264"), 62);
    EXPECT_EQ(timeFace(&list, 1), QStringLiteral("/icons/TimeDownload1.png"));
    list.onDownloadByTimePosChanged(7, 0, 1, QString(), QStringLiteral("empty.h264"), 63);
    EXPECT_EQ(timeFace(&list, 1), QStringLiteral("/icons/TimeDownload2.png"));
    // Row 1's time-download state is set back to 0 by hand before row 0's download begins.
    list.model()->item(1, 0)->setData(0, RoleTimeDownloadState);

    // Half of the record: span 500.
    list.onOperation(0, CRecordOperationDelegate::TimeDownload);
    EXPECT_TRUE(downloading(&list));
    // State 1 marks the row whose time download is running.
    EXPECT_EQ(list.model()->item(0, 0)->data(RoleTimeDownloadState).toInt(), 1);
    FancyMessageBox::showMessage(QStringLiteral("marker"));
    // While one time download runs, a request on another row is refused with a tip.
    list.onOperation(2, CRecordOperationDelegate::TimeDownload);
    EXPECT_EQ(FancyMessageBox::instance()->text(), QStringLiteral("The recording is downloading. Please wait."));
    // These positions against span 500 give the same icons as the table in
    // SixteenStepsOfTheRequestedShare.
    const std::pair<long, int> steps[] = {{1, 1}, {31, 1}, {468, 15}, {469, 16}, {999, 16}};
    for (const auto& s : steps) {
        list.onDownloadByTimePosChanged(7, 0, 1, QString(), QStringLiteral("a.h264"), s.first);
        EXPECT_EQ(timeFace(&list, 0), QStringLiteral("/icons/TimeDownload%1.png").arg(s.second)) << s.first;
    }
    // Another channel's file of the same name is another row.
    list.onDownloadByTimePosChanged(7, 1, 1, QString(), QStringLiteral("a.h264"), 5);
    // Row 2, the only channel 1 row, still shows the plain icon.
    EXPECT_EQ(timeFace(&list, 2), QStringLiteral("/icons/TimeDownload.png"));

    // The end event names no file: the channel's running download ends, even
    // after a search cleared the rows.
    list.onClearRecordList();
    FancyMessageBox::showMessage(QStringLiteral("marker"));
    // Channel 1's end event leaves channel 0's download running.
    list.onDownloadByTimeState(7, 1, -4, 0, -25);
    EXPECT_TRUE(downloading(&list));
    // Channel 0's end event names no row, yet it stops the download after the clear, and reason
    // -25 gives its tip.
    list.onDownloadByTimeState(7, 0, -4, 0, -25);
    EXPECT_FALSE(downloading(&list));
    EXPECT_EQ(FancyMessageBox::instance()->text(), QStringLiteral("This function is not supported."));

    // -1 and -3 put the row back to its start with their tips.
    fill(record(0, 3, 1800, 1, 1, "a.h264"));
    ASSERT_TRUE(settled());
    struct End {
        int state;
        int reason;
        QString tip;
    };
    // Reason -15 takes its text from CGlobalLogic::errorText, while -25 has its own tip.
    const End ends[] = {{-1, 0, QStringLiteral("This channel is already downloading. Please wait.")},
                        {-3, -15, CGlobalLogic::errorText(-15)},
                        {-3, -25, QStringLiteral("This function is not supported.")}};
    for (const End& e : ends) {
        list.onOperation(0, CRecordOperationDelegate::TimeDownload);
        // Each round starts the download again and moves it forward before the end event arrives.
        list.onDownloadByTimePosChanged(7, 0, 1, QString(), QStringLiteral("a.h264"), 100);
        ASSERT_TRUE(downloading(&list));
        list.onDownloadByTimeState(7, 0, e.state, 0, e.reason);
        EXPECT_FALSE(downloading(&list)) << e.state;
        EXPECT_EQ(list.model()->item(0, 0)->data(RoleTimeDownloadState).toInt(), 0);
        EXPECT_EQ(timeFace(&list, 0), QStringLiteral("/icons/TimeDownload.png"));
        EXPECT_EQ(FancyMessageBox::instance()->text(), e.tip) << e.state;
    }
}

TEST_F(RecordListTest, FinishedTimeDownloadOpensOnlyAFileInTheDownloadFolder)
{
    fill(record(0, 3, 1800, 1, 1, "a.h264"));
    ASSERT_TRUE(settled());
    list.setRangeAsker(firstPart(1000));
    QStringList opened;
    ShowInFolder::setHook([&](const QString& folder) { opened << folder; });
    const QString folder = logic->getDownloadPath();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString inside = folder + QStringLiteral("/a_part.h264");
    // There are three written paths: one inside the folder, one in the temp folder, and one whose
    // ".." leads out of the download folder.
    QFile(inside).open(QIODevice::WriteOnly);
    const QString outside = QDir::tempPath() + QStringLiteral("/ostrel_outside.h264");
    QFile(outside).open(QIODevice::WriteOnly);
    const QString escape = folder + QStringLiteral("/../ostrel_escape.h264");
    QFile(escape).open(QIODevice::WriteOnly);

    int choice = CDownloadByTimeFinishedDialog::OpenFilePath;
    list.setFinishedAsker([&] { return choice; });
    for (const QString& written : {outside, escape, inside}) {
        list.onOperation(0, CRecordOperationDelegate::TimeDownload);
        // Position 1000 against span 1000 finishes the download: the row keeps the written path,
        // shows the flag and stops downloading.
        list.onDownloadByTimePosChanged(7, 0, 1, written, QStringLiteral("a.h264"), 1000);
        EXPECT_EQ(list.model()->item(0, 0)->data(RoleTimeDownloadFile).toString(), written);
        EXPECT_EQ(timeFace(&list, 0), QStringLiteral("/icons/flag.png"));
        EXPECT_FALSE(downloading(&list));
        // Clicking a finished row asks the finished dialog. With OpenFilePath, only the path
        // inside the download folder leads to an opened folder, which gives the single entry
        // checked below.
        list.onOperation(0, CRecordOperationDelegate::TimeDownload);
        // The state of a finished row stays.
        list.onDownloadByTimeState(7, 0, -2, 0, 0);
        EXPECT_EQ(list.model()->item(0, 0)->data(RoleTimeDownloadState).toInt(), 2);
        // "Continue download" asks for a new range of the same row.
        choice = CDownloadByTimeFinishedDialog::ContinueDownload;
        // ContinueDownload starts a new range on the same row and puts it back to state 1.
        list.onOperation(0, CRecordOperationDelegate::TimeDownload);
        EXPECT_EQ(list.model()->item(0, 0)->data(RoleTimeDownloadState).toInt(), 1);
        choice = CDownloadByTimeFinishedDialog::OpenFilePath;
    }
    // Finishes the download that the last round restarted, so nothing is still running when the
    // test ends.
    list.onDownloadByTimePosChanged(7, 0, 1, inside, QStringLiteral("a.h264"), 1000);
    ShowInFolder::setHook({});
    ASSERT_EQ(opened.size(), 1);
    // The folder that is opened is the download folder itself, not the file.
    EXPECT_EQ(QDir(opened.at(0)).canonicalPath(), QDir(folder).canonicalPath());
    QFile::remove(outside);
    QFile::remove(escape);
}

TEST_F(PlaybackTest, TimeDownloadWritesIntoTheDownloadFolder)
{
    const long rec = addOnline("Rec", "rec1");
    check(rec, 0);
    // Rec's files last 30 minutes, so this hour yields the two rows waited for.
    setRange(yesterday(10), yesterday(10, 59, 59));
    panel->searchButton()->click();
    ASSERT_TRUE(rowsReach(2));
    list->setRangeAsker(firstPart(500));
    QStringList icons;
    // Records the face of row 0 at each progress event, so the last event can be checked to show
    // the flag.
    QObject::connect(logic, &CGlobalLogic::downloadByTimePosChanged, list, [&] { icons << timeFace(list, 0); });
    list->onOperation(0, CRecordOperationDelegate::TimeDownload);
    EXPECT_TRUE(downloading(list));
    // A search is refused while a time download runs.
    panel->searchButton()->click();
    EXPECT_EQ(tip(), QStringLiteral("A recording is downloading. Please wait."));

    // Waits up to 60 s for the row to reach state 2, the finished state.
    ASSERT_TRUE(waitFor([&] { return list->model()->item(0, 0)->data(RoleTimeDownloadState).toInt() == 2; }, 60000));
    EXPECT_FALSE(downloading(list));
    EXPECT_EQ(timeFace(list, 0), QStringLiteral("/icons/flag.png"));
    ASSERT_FALSE(icons.isEmpty());
    EXPECT_EQ(icons.last(), QStringLiteral("/icons/flag.png"));
    // Role 70 is the path the core wrote, inside the download folder.
    const QString written = list->model()->item(0, 0)->data(RoleTimeDownloadFile).toString();
    const QString folder = QDir(logic->getDownloadPath()).canonicalPath();
    EXPECT_TRUE(QFileInfo(written).isFile()) << written.toStdString();
    // The folder is matched with a trailing '/', so a sibling folder whose name only begins with
    // the same text does not pass.
    EXPECT_TRUE(QFileInfo(written).canonicalFilePath().startsWith(folder + QLatin1Char('/')))
        << written.toStdString();
    EXPECT_GT(QFileInfo(written).size(), 0);
}

TEST_F(SlowRecorderTest, BusyChannelRefusesADownloadByTime)
{
    const long slow = addOnline("Slow", "slow1");
    check(slow, 0);
    setRange(yesterday(10), yesterday(10, 59, 59));
    panel->searchButton()->click();
    ASSERT_TRUE(rowsReach(2));
    // A file download of the same channel runs from elsewhere.
    QueuedSpy progress(logic, &CGlobalLogic::updateDownloadFilesPos);
    // A file download of row 0 starts straight through the logic, and the call answers with a
    // positive value.
    ASSERT_GT(logic->startDownloadRecordFile(list->recordOfRow(0)), 0);
    ASSERT_TRUE(waitFor([&] { return progress.count() > 0; }, 20000));
    // The task number comes from the third argument of the first progress event.
    const int task = progress.at(0).at(2).toInt();

    list->setRangeAsker(firstPart(500));
    // Row 1 is on the same channel 0 as the running file download.
    list->onOperation(1, CRecordOperationDelegate::TimeDownload);
    EXPECT_TRUE(waitFor([] {
        return tip() == QStringLiteral("This channel is already downloading. Please wait.");
    }, 20000)) << tip().toStdString();
    EXPECT_FALSE(downloading(list));
    // The refused row stays at state 0.
    EXPECT_EQ(list->model()->item(1, 0)->data(RoleTimeDownloadState).toInt(), 0);
    // Stops the file download, so the channel is free after the test.
    logic->stopDownloadRecordFile(task);
}

// The client log: records written in order with bound values, a failed insert
// skipped, paging of 300 rows and past page 127, the export, old rows removed
// by the saving days, and a file that cannot be opened.

#include "BridgeFixture.h"

#include "app/FixedText.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstring>
#include <tuple>

namespace {

// Zeroing first leaves unset fields at 0, and strncpy stops one byte short so Info keeps its
// terminator even when the text fills it. ChannelID 2 and Status 5 are fixed so a read-back shows
// which fields each table keeps: Status stays 5 for alarms and becomes 0 for operations.
Tamber_LogInfo makeLog(int logType, int subType, const QDateTime& t, int device = 1, const char* info = "")
{
    Tamber_LogInfo r;
    std::memset(&r, 0, sizeof r);
    r.LogType = logType;
    r.SubLogType = subType;
    CSqlLogManager::setLogTime(&r, t);
    r.DeviceID = device;
    r.ChannelID = 2;
    r.Status = 5;
    std::strncpy(r.Info, info, sizeof r.Info - 1);
    return r;
}

// Holds one queryLogInfo answer. The -1 defaults mark a count signal that never came, so they can
// be told apart from a real 0.
struct Page {
    QList<Tamber_LogInfo> rows;
    int index = -1;
    int size = -1;
    int first = -1;
    int last = -1;
};

class ClientLogTest : public BridgeTest {
protected:
    // flush waits up to 5 seconds for the writer thread. base is the number of operation rows
    // already stored, so later counts are checked relative to it.
    void SetUp() override
    {
        BridgeTest::SetUp();
        log = CSqlLogManager::instance();
        ASSERT_TRUE(log->flush(5000));
        // The login record of the loaded-data event is there already.
        base = rowCount(0);
    }
    // Both signals are expected during queryLogInfo itself, since page is returned right after the
    // call. Destroying receiver disconnects the lambdas, so they never touch a page that no longer
    // exists. The manager keeps the page position between calls, so NextPage and PreviousPage
    // depend on the query before them.
    Page query(int pageSize, int logType, int filter, int action,
               const QDateTime& begin = QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
               const QDateTime& end = QDateTime::currentDateTime().addDays(1))
    {
        Page page;
        QObject receiver;
        QObject::connect(log, &CSqlLogManager::queryLogInfoResult, &receiver,
                         [&](Tamber_LogInfo r) { page.rows.append(r); });
        QObject::connect(log, &CSqlLogManager::getQueryLogInfoNumResult, &receiver, [&](int i, int s, int f, int l) {
            page.index = i;
            page.size = s;
            page.first = f;
            page.last = l;
        });
        log->queryLogInfo(pageSize, begin, end, logType, filter, action);
        return page;
    }
    // Counts the exported rows of one log type over a range from 1990 to tomorrow, which holds
    // every row a test writes.
    int rowCount(int logType)
    {
        int n = 0;
        QObject receiver;
        QObject::connect(log, &CSqlLogManager::emitGetBackupLogInfo, &receiver, [&](Tamber_LogInfo, int) { ++n; });
        log->getBackupLogInfo(QDateTime(QDate(1990, 1, 1), QTime(0, 0)), QDateTime::currentDateTime().addDays(1),
                              logType, 0);
        return n;
    }

    CSqlLogManager* log = nullptr;
    int base = 0;
};

} // namespace

TEST_F(ClientLogTest, RecordsAreStoredInOrderWithTheirFields)
{
    const QDateTime t(QDate(2024, 5, 6), QTime(7, 8, 9));
    // Quotes, a percent sign and SQL text come back unchanged only if the values are bound rather
    // than spliced into the statement.
    ASSERT_EQ(log->addLog(makeLog(0, 3, t, 7, "it's 100% \"quoted\"; DROP TABLE x")), 1);
    ASSERT_EQ(log->addLog(makeLog(1, 0, t, 8, "alarm text is not kept")), 1);
    // addLog still returns 1 for type 4, but the row is not stored.
    ASSERT_EQ(log->addLog(makeLog(4, 0, t)), 1); // not a client log type: dropped
    ASSERT_TRUE(log->flush(5000));

    // Asks for type 0 with sub-type filter 3, over a range that starts and ends at the single
    // second t.
    const Page ops = query(128, 0, 3, 0, t, t);
    ASSERT_EQ(ops.rows.size(), 1);
    EXPECT_EQ(ops.rows.at(0).DeviceID, 7);
    EXPECT_EQ(ops.rows.at(0).ChannelID, 2);
    EXPECT_EQ(ops.rows.at(0).Status, 0); // operation records keep no status
    EXPECT_STREQ(ops.rows.at(0).Info, "it's 100% \"quoted\"; DROP TABLE x");
    EXPECT_EQ(ops.rows.at(0).Hour, 7);
    EXPECT_EQ(ops.rows.at(0).Second, 9);

    const Page alarms = query(128, 1, 0, 0, t, t);
    ASSERT_EQ(alarms.rows.size(), 1);
    EXPECT_EQ(alarms.rows.at(0).Status, 5);
    EXPECT_STREQ(alarms.rows.at(0).Info, "");
    // The time range includes both ends, to the second.
    EXPECT_EQ(query(128, 1, 0, 0, t.addSecs(1), t.addSecs(5)).rows.size(), 0);

    // A separate named connection reads the file directly, apart from the manager's own
    // connection.
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw_check"));
    raw.setDatabaseName(log->databasePath());
    ASSERT_TRUE(raw.open());
    {
        QSqlQuery q(raw);
        ASSERT_TRUE(q.exec(QStringLiteral("select time, DeviceName from operateLogInfo where DeviceID = 7")));
        ASSERT_TRUE(q.next());
        // The time is stored as ISO text, and a name that was never set is stored as NULL rather
        // than an empty string.
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("2024-05-06T07:08:09"));
        EXPECT_TRUE(q.value(1).isNull());
    }
    // The handle is dropped before removeDatabase, because Qt keeps a connection in use while a
    // QSqlDatabase still refers to it.
    raw.close();
    raw = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("raw_check"));
}

TEST_F(ClientLogTest, AFailedInsertIsReportedAndSkipped)
{
    // The spy is attached before the drop, so the failure signal cannot be missed.
    QSignalSpy failed(log, &CSqlLogManager::insertFailed);
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw_drop"));
        raw.setDatabaseName(log->databasePath());
        ASSERT_TRUE(raw.open());
        // Dropping the alarm table makes the next alarm insert fail, while operation inserts keep
        // working.
        QSqlQuery(raw).exec(QStringLiteral("drop table alarmLogInfo"));
        raw.close();
    }
    // Called after the scope ends, so raw no longer refers to the connection.
    QSqlDatabase::removeDatabase(QStringLiteral("raw_drop"));
    const QDateTime now = QDateTime::currentDateTime();
    ASSERT_EQ(log->addLog(makeLog(1, 0, now)), 1);
    ASSERT_EQ(log->addLog(makeLog(0, 5, now, 3)), 1);
    ASSERT_TRUE(log->flush(5000));
    EXPECT_EQ(log->failedCount(), 1);
    // The signal may be delivered after flush returns, hence the wait.
    EXPECT_TRUE(waitFor([&] { return failed.size() == 1; }));
    // The writer goes on with the next record.
    EXPECT_EQ(rowCount(0), base + 1);
    EXPECT_EQ(log->addLog(makeLog(0, 6, now, 3)), 1);
    ASSERT_TRUE(log->flush(5000));
    EXPECT_EQ(rowCount(0), base + 2);
}

TEST_F(ClientLogTest, ThreeHundredRowsPageBy128AndInfoIsCutTo64Bytes)
{
    const QDateTime t = QDateTime::currentDateTime().addSecs(-60);
    // 70 bytes of text whose 64th byte falls inside a two-byte character.
    const QByteArray info = QByteArray(63, 'a') + QByteArray("\xC3\xA9") + QByteArray(5, 'b');
    // Each of the 300 rows gets its own DeviceID, 1 to 300, so the row order shows in the pages.
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(log->addLog(makeLog(0, 9, t, i + 1, info.constData())), 1);
    ASSERT_TRUE(log->flush(10000));

    const QDateTime begin = t.addSecs(-1);
    const QDateTime end = t.addSecs(1);
    // f is the LogID of the first row; the later pages are checked as offsets from it.
    const Page p0 = query(128, 0, 0, CSqlLogManager::FirstPage, begin, end);
    const int f = p0.first;
    ASSERT_GT(f, 0);
    EXPECT_EQ(std::make_tuple(p0.index, p0.size, p0.last), std::make_tuple(0, 128, f + 127));
    EXPECT_EQ(p0.rows.size(), 128);
    EXPECT_EQ(p0.rows.first().DeviceID, 1);
    EXPECT_EQ(QByteArray(p0.rows.first().Info), QByteArray(63, 'a')); // cut before the split character
    const Page p1 = query(128, 0, 0, CSqlLogManager::NextPage, begin, end);
    EXPECT_EQ(std::make_tuple(p1.index, p1.size, p1.first, p1.last), std::make_tuple(1, 128, f + 128, f + 255));
    EXPECT_EQ(p1.rows.size(), 128);
    // Page 2 holds the remaining 300 − 256 = 44 rows, LogIDs f+256 to f+299, while size stays at
    // the page size of 128.
    const Page p2 = query(128, 0, 0, CSqlLogManager::NextPage, begin, end);
    EXPECT_EQ(std::make_tuple(p2.index, p2.size, p2.first, p2.last), std::make_tuple(2, 128, f + 256, f + 299));
    EXPECT_EQ(p2.rows.size(), 44);
    // PreviousPage from page 2 returns to page 1, which starts again at f+128.
    const Page back = query(128, 0, 0, CSqlLogManager::PreviousPage, begin, end);
    EXPECT_EQ(std::make_tuple(back.index, back.size, back.first, back.last), std::make_tuple(1, 128, f + 128, f + 255));
    EXPECT_EQ(back.rows.size(), 128);
    EXPECT_EQ(back.rows.first().LogID, f + 128);

    // With a sub-type filter the size is the number of rows of the page.
    const Page filtered0 = query(128, 0, 9, CSqlLogManager::FirstPage, begin, end);
    const Page filtered1 = query(128, 0, 9, CSqlLogManager::NextPage, begin, end);
    const Page filtered2 = query(128, 0, 9, CSqlLogManager::NextPage, begin, end);
    EXPECT_EQ(filtered0.size, 128);
    EXPECT_EQ(filtered1.size, 128);
    EXPECT_EQ(filtered2.size, 44);
    // Another log type starts at page 0 whatever the action.
    const Page other = query(128, 1, 0, CSqlLogManager::NextPage, begin, end);
    EXPECT_EQ(other.index, 0);
    EXPECT_TRUE(other.rows.isEmpty());
    EXPECT_EQ(std::make_tuple(other.first, other.last), std::make_tuple(0, 0));

    // The export numbers every matching row.
    QList<int> numbers;
    QObject receiver;
    QObject::connect(log, &CSqlLogManager::emitGetBackupLogInfo, &receiver,
                     [&](Tamber_LogInfo, int n) { numbers.append(n); });
    log->getBackupLogInfo(begin, end, 0, 0);
    ASSERT_EQ(numbers.size(), 300);
    EXPECT_EQ(numbers.first(), 1);
    EXPECT_EQ(numbers.last(), 300);
}

TEST_F(ClientLogTest, PagingGoesOnPastPage127)
{
    // 200 alarm rows with a page size of 1 make 200 pages, so NextPage from the first page reaches
    // index 199.
    const QDateTime t = QDateTime::currentDateTime().addSecs(-30);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(log->addLog(makeLog(1, 1, t, i + 1)), 1);
    ASSERT_TRUE(log->flush(10000));
    Page page = query(1, 1, 0, CSqlLogManager::FirstPage);
    const int f = page.first;
    for (int i = 1; i < 200; ++i)
        page = query(1, 1, 0, CSqlLogManager::NextPage);
    // LogIDs follow the order of insertion, so page i holds LogID f+i and DeviceID i+1.
    EXPECT_EQ(page.index, 199);
    EXPECT_EQ(page.first, f + 199);
    ASSERT_EQ(page.rows.size(), 1);
    EXPECT_EQ(page.rows.first().DeviceID, 200);
    // One step back lands on index 198 and DeviceID 199.
    page = query(1, 1, 0, CSqlLogManager::PreviousPage);
    EXPECT_EQ(page.index, 198);
    EXPECT_EQ(page.rows.first().DeviceID, 199);
}

TEST_F(ClientLogTest, RowsOlderThanTheSavingDaysAreRemoved)
{
    const QDateTime now = QDateTime::currentDateTime();
    // Two operation rows, 40 and 20 days old, and one alarm row that is 40 days old.
    ASSERT_EQ(log->addLog(makeLog(0, 5, now.addDays(-40), 1)), 1);
    ASSERT_EQ(log->addLog(makeLog(1, 0, now.addDays(-40), 1)), 1);
    ASSERT_EQ(log->addLog(makeLog(0, 5, now.addDays(-20), 2)), 1);
    ASSERT_TRUE(log->flush(5000));
    EXPECT_EQ(rowCount(0), base + 2);

    // With 90 days all three rows stay, since none is older than that.
    log->setLogSavingDays(90); // more days: nothing goes
    ASSERT_TRUE(log->flush(5000));
    EXPECT_EQ(rowCount(0), base + 2);
    // Any value below 30 is raised to 30, so the 40-day rows go and the 20-day row stays.
    log->setLogSavingDays(7); // counts as 30: the 40-day-old rows go
    EXPECT_EQ(log->logSavingDays(), 30);
    // Both tables are cleaned by the writer thread, one after the other.
    ASSERT_TRUE(waitFor([&] { return rowCount(0) == base + 1 && rowCount(1) == 0; }));
}

TEST_F(ClientLogTest, OldRowsGoWhenTheFileOpens)
{
    // With 90 days the 40-day row survives this run.
    log->setLogSavingDays(90);
    const QDateTime now = QDateTime::currentDateTime();
    ASSERT_EQ(log->addLog(makeLog(0, 5, now.addDays(-40), 1)), 1);
    ASSERT_EQ(log->addLog(makeLog(0, 5, now.addDays(-2), 2)), 1);
    ASSERT_TRUE(log->flush(5000));
    ASSERT_EQ(rowCount(0), base + 2);

    // The next run keeps 30 days until the user's setting comes.
    CSqlLogManager::destroy();
    log = CSqlLogManager::instance();
    // Opening is asynchronous, so the rows are counted only once isOpened holds.
    ASSERT_TRUE(waitFor([&] { return log->isOpened(); }));
    EXPECT_EQ(rowCount(0), base + 1);
}

TEST_F(ClientLogTest, TheUserSettingGivesTheSavingDays)
{
    // The setting lives in the current user's config.ini; an empty path would mean there is no
    // user folder.
    const QString file = DataRoot::currentUserFile(QStringLiteral("config.ini"));
    ASSERT_FALSE(file.isEmpty());
    // Each pair is a stored value and the saving days expected from it: 7 and 0 become 30, and 90
    // stays 90.
    const std::vector<std::pair<int, int>> cases = {{7, 30}, {90, 90}, {0, 30}};
    for (const auto& c : cases) {
        {
            // Ending the inner scope destroys the QSettings object, which writes the value to the
            // file before updateLogSavingDays reads it.
            QSettings s(file, QSettings::IniFormat);
            s.setValue(QStringLiteral("System/LogSavingdays"), c.first);
        }
        logic->updateLogSavingDays();
        EXPECT_EQ(log->logSavingDays(), c.second) << c.first;
    }
}

class ClientLogWithoutUserTest : public BridgeTest {
protected:
    // No login at start, so there is no user folder to hold the log file.
    ClientLogWithoutUserTest() { loginOnStart = false; }
};

TEST_F(ClientLogWithoutUserTest, WithoutAUserFolderRecordsAreRefused)
{
    CSqlLogManager* log = CSqlLogManager::instance();
    const QDateTime now = QDateTime::currentDateTime();
    // Records wait while the file opens; once opening failed they are refused.
    log->addLog(makeLog(0, 1, now));
    // The first record is accepted while the file is still opening; only after openFailed does
    // addLog return -1.
    ASSERT_TRUE(waitFor([&] { return log->openFailed(); }));
    EXPECT_EQ(log->addLog(makeLog(0, 1, now)), -1);
    EXPECT_FALSE(log->isOpened());
}

TEST_F(ClientLogWithoutUserTest, TheFailureBoxShowsInTheGuiThread)
{
    // The failure box is enabled only for this test and switched off again once the box has been
    // found.
    CSqlLogManager::setFailureBoxEnabled(true);
    CSqlLogManager* log = CSqlLogManager::instance();
    QMessageBox* shown = nullptr;
    // Polls the top-level widgets until a visible QMessageBox appears, since the failure to open
    // without a user folder is what shows it.
    ASSERT_TRUE(waitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w))
                if (box->isVisible())
                    shown = box;
        return shown != nullptr;
    }));
    CSqlLogManager::setFailureBoxEnabled(false);
    EXPECT_TRUE(log->openFailed());
    // The box must belong to the GUI thread, even though the file is opened by the writer thread.
    EXPECT_EQ(shown->thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Cannot open the client log"));
    // An operator's message: what failed and what follows, no build hints.
    EXPECT_TRUE(shown->text().startsWith(QStringLiteral("The client log (logs.db) could not be opened.")));
    EXPECT_EQ(shown->standardButtons(), QMessageBox::Ok);
    // Closed so that no box is left visible for the next test.
    shown->close();
}

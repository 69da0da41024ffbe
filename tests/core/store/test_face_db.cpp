/*
 * Tests the face record store. addAiFaceInfo queues a Tamber_AIFaceInfo_CV_Face, and a worker
 * thread writes it into aiface.db, in a table named for the current day by dayTableName. buildSql
 * builds a column list, an insert statement or the feature table statement, depending on its
 * second argument. stopThread halts the worker, and queued() counts the records that are still
 * unwritten. The fixture destroys the singleton after every test so the next test starts fresh.
 */
#include "store/CAiFaceInfoManager.h"

#include "PollUntil.h"
#include "UserStoreFixture.h"

#include <QDir>

#include <cstring>

namespace {
// Zeroes the record and then sets distinct values in a few fields, so the stored row can be
// matched column by column. points_array[5] lands in the columns ending _6 and
// points_wholearray[67] in those ending _68, so the column names count from 1.
Tamber_AIFaceInfo_CV_Face face(int id)
{
    Tamber_AIFaceInfo_CV_Face f;
    std::memset(&f, 0, sizeof f);
    f.CV_Rect_left = 10;
    f.CV_Rect_top = 20;
    f.CV_Rect_right = 110;
    f.CV_Rect_bottom = 140;
    f.CV_Rect_score = 0.75f;
    f.FaceID = id;
    f.CV_Attribute_age = 33;
    f.points_array[5] = {1.5f, 2.5f};
    f.points_wholearray[67] = {67.25f, -3.5f};
    f.score = 0.5f;
    return f;
}

class FaceDbTest : public UserStoreTest {
protected:
    void SetUp() override
    {
        UserStoreTest::SetUp();
        atEnd([] { CAiFaceInfoManager::destroyInstance(); });
    }
    QString today() const { return CAiFaceInfoManager::dayTableName(QDateTime::currentDateTime()); }
    int written()
    {
        const auto r = rows("aiface.db", "SELECT count(*) FROM " + today());
        // Gives -1 when the query returns no row, which keeps the polling below waiting.
        return r.isEmpty() ? -1 : r[0][0].toInt();
    }
};
} // namespace

TEST_F(FaceDbTest, QueuedFacesAreWrittenIntoTheTableOfTheDay)
{
    CAiFaceInfoManager* m = CAiFaceInfoManager::getInstance();
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(m->addAiFaceInfo(face(i)), 1);
    // The writes happen on the worker thread, so this waits, up to the 10000 limit, until three
    // rows have appeared.
    pollUntil([&] { return written() >= 3; }, 10000);
    ASSERT_EQ(written(), 3);
    const auto r = rows("aiface.db", "SELECT CV_Rect_left, CV_Rect_bottom, CV_Rect_score, FaceID, CV_Attribute_age, "
                                     "CV_Pointf_points_array_X_6, CV_Pointf_points_array_Y_6, "
                                     "CV_Pointf_points_wholearray_X_68, CV_Pointf_points_wholearray_Y_68, score FROM "
                                     + today() + " ORDER BY ID");
    ASSERT_EQ(r.size(), 3);
    // r[2] is the third face, FaceID 3. The values come back as text, for example "0.75" and
    // "-3.5".
    EXPECT_EQ(r[2], (QStringList{"10", "140", "0.75", "3", "33", "1.5", "2.5", "67.25", "-3.5", "0.5"}));
}

TEST_F(FaceDbTest, StatementsAndTableNames)
{
    EXPECT_EQ(CAiFaceInfoManager::dayTableName(QDateTime(QDate(2020, 1, 1), QTime(23, 59))), "aifce_2020_1_1");
    EXPECT_EQ(CAiFaceInfoManager::dayTableName(QDateTime(QDate(2019, 3, 7), QTime(0, 0))), "aifce_2019_3_7");
    const QString columns = CAiFaceInfoManager::buildSql(nullptr, 0);
    EXPECT_TRUE(columns.startsWith("CV_Rect_left INTEGER NOT NULL,CV_Rect_top INTEGER NOT NULL,"));
    EXPECT_TRUE(columns.contains(",CV_Rect_score FLOAT NOT NULL,points_count INTEGER NOT NULL,"));
    EXPECT_TRUE(columns.contains("CV_Pointf_points_array_Y_6 FLOAT NOT NULL,CV_Pointf_points_wholearray_X_1 FLOAT"));
    EXPECT_TRUE(columns.endsWith("CV_Pointf_points_wholearray_Y_68 FLOAT NOT NULL,score FLOAT NOT NULL"));
    // One comma fewer than the column count: 18 + 12 + 136 commas means 167 columns. That equals
    // the 167 values faceValues returns, where 12 covers the 6 points_array pairs and 136 the 68
    // points_wholearray pairs.
    EXPECT_EQ(columns.count(','), 18 + 12 + 136);
    const Tamber_AIFaceInfo_CV_Face f = face(1);
    const QString insert = CAiFaceInfoManager::buildSql(&f, 1);
    // The insert has exactly one placeholder per bound value.
    EXPECT_EQ(insert.count('?'), CAiFaceInfoManager::faceValues(f).size());
    EXPECT_EQ(CAiFaceInfoManager::faceValues(f).size(), 18 + 12 + 136 + 1);
    // Modes 1 and 11 need a face, and modes 0 and 10 take none; modes 2 and 13 give an empty
    // string. Mode 11 has 1000 placeholders, one for each column FeatureID_1 through
    // FeatureID_1000 of the table that mode 10 creates.
    EXPECT_TRUE(CAiFaceInfoManager::buildSql(nullptr, 1).isEmpty());
    EXPECT_TRUE(CAiFaceInfoManager::buildSql(&f, 11).count('?') == 1000);
    EXPECT_TRUE(CAiFaceInfoManager::buildSql(nullptr, 11).isEmpty());
    EXPECT_TRUE(CAiFaceInfoManager::buildSql(&f, 2).isEmpty());
    EXPECT_TRUE(CAiFaceInfoManager::buildSql(&f, 13).isEmpty());
    const QString feature = CAiFaceInfoManager::buildSql(nullptr, 10);
    EXPECT_TRUE(feature.startsWith("CREATE TABLE faceFeatureInfo (ID INTEGER PRIMARY KEY AUTOINCREMENT,FeatureID_1 "
                                   "FLOAT NOT NULL,"));
    EXPECT_TRUE(feature.endsWith("FeatureID_1000 FLOAT NOT NULL)"));
}

TEST_F(FaceDbTest, StoppingLeavesTheRestQueued)
{
    CAiFaceInfoManager* m = CAiFaceInfoManager::getInstance();
    for (int i = 0; i < 200; ++i)
        m->addAiFaceInfo(face(i));
    // stopThread returns only after the thread has finished. The rows written plus the records
    // still queued must then account for all 200, so nothing was lost or written twice.
    m->stopThread();
    EXPECT_TRUE(m->isFinished());
    EXPECT_EQ(written() + m->queued(), 200);
}

TEST_F(FaceDbTest, ADatabaseThatDoesNotOpenIsReportedAndRecordsAreDropped)
{
    // A directory at the database path makes the open fail. getInstance reports this as a tip
    // event, yet queued records are still taken off the queue and dropped, so the queue drains to
    // 0.
    ASSERT_TRUE(QDir().mkpath(folder + "/aiface.db"));
    CAiFaceInfoManager* m = CAiFaceInfoManager::getInstance();
    EXPECT_GE(events.countOf(TAMBER_CAT_TIP, TAMBER_TIP_TEXT), 1u);
    m->addAiFaceInfo(face(1));
    pollUntil([m] { return m->queued() == 0; }, 10000);
    EXPECT_EQ(m->queued(), 0);
}

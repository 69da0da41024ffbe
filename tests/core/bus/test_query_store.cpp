/*
 * Tests for the process-wide result store, which holds record lists, playback file tasks, time
 * tasks and queries under integer keys. getInstance always returns the same object, so each test
 * uses its own keys and removes its entries. Reads fill the caller's object, and a changed copy
 * does not affect the stored entry. Changes made to a stored entry through updateFileTask do
 * persist.
 */
#include "bus/CQueryResultStore.h"

#include <gtest/gtest.h>

TEST(QueryResultStore, RecordListsAreCopiedAndRemovedOnce)
{
    CQueryResultStore* s = CQueryResultStore::getInstance();
    RecordListEntry out;
    out.count = 77;
    EXPECT_EQ(s->getRecordList(9001, out), -1);
    // A miss returns -1 without writing to the output, so count keeps the caller's 77.
    EXPECT_EQ(out.count, 77); // untouched

    RecordListEntry e;
    e.count = 2;
    e.deviceId = 5;
    // Two records of 192 bytes each give the 384 bytes checked below.
    e.records = QByteArray(2 * 192, 'r');
    EXPECT_EQ(s->putRecordList(9001, e), 0);
    ASSERT_EQ(s->getRecordList(9001, out), 0);
    EXPECT_EQ(out.deviceId, 5);
    EXPECT_EQ(out.records.size(), 384);
    EXPECT_EQ(s->removeRecordList(9001), 0);
    // A removal succeeds once; the second finds no entry and returns -1.
    EXPECT_EQ(s->removeRecordList(9001), -1);
}

TEST(QueryResultStore, TasksAreHandedOutAsCopiesAndChangedUnderTheLock)
{
    CQueryResultStore* s = CQueryResultStore::getInstance();
    PlaybackFileTask t;
    t.taskId = 300;
    t.files.resize(3);
    s->putFileTask(300, t);

    PlaybackFileTask copy;
    ASSERT_TRUE(s->getFileTask(300, copy));
    copy.currentFile = 2; // a copy: the store is unchanged
    PlaybackFileTask again;
    s->getFileTask(300, again);
    EXPECT_EQ(again.currentFile, 0);
    EXPECT_EQ(again.files.size(), 3u);

    // updateFileTask runs the lambda on the stored task itself and reports whether the key was
    // found.
    EXPECT_TRUE(s->updateFileTask(300, [](PlaybackFileTask& x) { x.currentFile = 1; }));
    s->getFileTask(300, again);
    EXPECT_EQ(again.currentFile, 1);

    EXPECT_EQ(s->removeFileTask(300), 0);
    EXPECT_FALSE(s->getFileTask(300, again));
    EXPECT_FALSE(s->updateFileTask(300, [](PlaybackFileTask&) {}));
    EXPECT_EQ(s->removeFileTask(300), -1);

    PlaybackTimeTask tt;
    tt.endTime = 1234567890123LL;
    s->putTimeTask(7, tt);
    PlaybackTimeTask tout;
    ASSERT_TRUE(s->getTimeTask(7, tout));
    EXPECT_EQ(tout.endTime, 1234567890123LL);
    EXPECT_EQ(s->removeTimeTask(7), 0);
    EXPECT_FALSE(s->getTimeTask(7, tout));
}

TEST(QueryResultStore, QueriesAreNeverStoredByDefault)
{
    QByteArray q;
    EXPECT_EQ(CQueryResultStore::getInstance()->getQuery(1, q), -1);
    // Removing a query that was never stored still returns 0, unlike the other remove calls.
    EXPECT_EQ(CQueryResultStore::getInstance()->removeQuery(1), 0);
}

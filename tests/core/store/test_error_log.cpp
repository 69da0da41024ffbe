/*
 * Tests the singleton error log writer. getInstance creates a file under ErrorLog whose name
 * carries a date-and-time stamp, and it writes a banner line first. errorLog queues lines from any
 * thread, and destroyInstance must write everything still queued before it returns. Every entry
 * ends in CRLF, so splitting the file on '\n' leaves a trailing '\r' on each line.
 */
#include "store/CWriteLogThread.h"

#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <thread>

TEST(ErrorLog, BannerFirstAndEveryQueuedLineWrittenBeforeTheEnd)
{
    TempHome home;
    CWriteLogThread* log = CWriteLogThread::getInstance();
    const QString file = log->fileName();
    EXPECT_TRUE(QRegularExpression("/ErrorLog/Ostrel_Error_Log_\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\.txt$")
                    .match(file)
                    .hasMatch())
        << file.toStdString();
    // The two threads interleave freely. The loop below checks only the order within each thread's
    // own sequence, never the order between the threads.
    std::thread a([&] {
        for (int i = 0; i < 500; ++i)
            errorLog(QString("a %1").arg(i));
    });
    std::thread b([&] {
        for (int i = 0; i < 500; ++i)
            errorLog(QString("b %1").arg(i));
    });
    a.join();
    b.join();
    // The embedded newline is written as it stands. Only the end of the entry gets "\r\n", as the
    // endsWith check below shows.
    errorLog("two\nlines");
    CWriteLogThread::destroyInstance(); // right after queueing: nothing may be lost

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    const QList<QByteArray> lines = all.split('\n');
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(lines[0], QByteArray(CWriteLogThread::kBanner) + "\r");
    EXPECT_TRUE(all.endsWith("two\nlines\r\n"));
    // Each counter must match the next number its thread wrote. A lost or reordered line therefore
    // fails, and reaching 500 proves that none was dropped.
    int nextA = 0, nextB = 0;
    for (const QByteArray& l : lines) {
        if (l.startsWith("a ")) {
            EXPECT_EQ(l, QString("a %1\r").arg(nextA++).toUtf8());
        } else if (l.startsWith("b ")) {
            EXPECT_EQ(l, QString("b %1\r").arg(nextB++).toUtf8());
        }
    }
    EXPECT_EQ(nextA, 500);
    EXPECT_EQ(nextB, 500);
}

TEST(ErrorLog, AFreshStartWritesTheBannerAlone)
{
    TempHome home;
    const QString file = CWriteLogThread::getInstance()->fileName();
    CWriteLogThread::destroyInstance();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // With no errorLog call at all, the file holds exactly the banner plus CRLF.
    EXPECT_EQ(f.readAll(), QByteArray(CWriteLogThread::kBanner) + "\r\n");
}

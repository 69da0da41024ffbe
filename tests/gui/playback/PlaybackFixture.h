#pragma once
// A logged-in bridge, simulated devices and the playback page.

#include "../liveview/LiveFixture.h"

#include "MediaProbe.h"
#include "QueuedSpy.h"
#include "app/CSqlLogManager.h"
#include "devices/CModelManager.h"
#include "devices/ItemRole.h"
#include "playback/CPlaybackRecordList.h"
#include "playback/CPlaybackSearchDevice.h"
#include "playback/CPlaybackSearchLocal.h"
#include "playback/CPlaybackWidget.h"
#include "playback/CRecordOperationDelegate.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QTabWidget>
#include <QStandardItem>
#include <QStandardItemModel>

#include <memory>
#include <string>

// The icon and the tool tip of a row's operation button, "" when the row has
// no such button.
inline QString operationFace(CPlaybackRecordList* list, int row, CRecordOperationDelegate::Button button)
{
    for (const auto& f : CRecordOperationDelegate::faces(list->model()->index(row, 0)))
        if (f.button == button)
            return f.icon + QLatin1Char(' ') + f.tip;
    return QString();
}

class PlaybackTest : public LiveTest {
protected:
    // Rec: 16 channels, files of 30 minutes since yesterday 00:00 in the
    // order regular, motion, I/O alarm, manual. Min: files of one minute.
    // Hall: no files. Hik: a Hikvision camera (no record search).
    std::string ini() const override
    {
        return "[device.Rec]\naddress = 127.0.0.91\npassword = rec1\nanalog = 16\nrecord_days = 2\n"
               "record_minutes = 30\nrecord_types = RMAH\ndownload_seconds = 60\n"
               "[device.Min]\naddress = 127.0.0.92\npassword = min1\nanalog = 1\nrecord_days = 2\n"
               "record_minutes = 1\n"
               "[device.Hall]\naddress = 127.0.0.93\npassword = hall1\nanalog = 17\nrecord_days = 0\n"
               "[device.Hik]\nvendor = 2\naddress = 127.0.0.94\npassword = hik1\nanalog = 1\nrecord_days = 2\n";
    }
    void SetUp() override
    {
        LiveTest::SetUp();
        // The device rows of the trees hang below their group rows.
        ASSERT_TRUE(waitFor([&] {
            Tamber_DeviceGroupInfo groups[4];
            int count = 4;
            return logic->getGroupList(groups, &count) >= 1;
        }));
        CModelManager::instance();
        logic->getLocalDeviceList();
        page = std::make_unique<CPlaybackWidget>(nullptr);
        list = page->fileList();
        panel = page->devicePanel();
        page->searchTabs()->setCurrentIndex(1);
    }
    void TearDown() override
    {
        page.reset();
        CModelManager::destroy();
        LiveTest::TearDown();
    }
    // Adds a device of a maker and waits until it is online.
    long addVendor(const char* name, const char* password, int vendor)
    {
        QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
        const auto a = sim.device(name);
        const int id = logic->addDevice(0, 0, QString::fromStdString(a.ip), a.port, QString(),
                                        QStringLiteral("admin"), QString::fromLatin1(password),
                                        QString::fromLatin1(name), vendor);
        EXPECT_GT(id, 0);
        EXPECT_TRUE(waitFor([&] {
            for (const auto& args : connected)
                if (args.at(0).toLongLong() == id)
                    return true;
            return false;
        }, 20000)) << name << " never came online";
        return id;
    }
    QStandardItem* deviceRow(long id)
    {
        return CModelManager::instance()->findDeviceItem(ModelCheckableTree, static_cast<int>(id));
    }
    void check(long id, int channel)
    {
        ASSERT_TRUE(waitFor([&] { return deviceRow(id) != nullptr; }));
        QStandardItem* row = deviceRow(id);
        // A single-channel camera is checked as its device row.
        if (row->data(RoleIsCamera).toInt() == 1) {
            row->setCheckState(Qt::Checked);
            return;
        }
        ASSERT_TRUE(waitFor([&] { return row->rowCount() > channel; }));
        row->child(channel)->setCheckState(Qt::Checked);
    }
    void setRange(const QDateTime& begin, const QDateTime& end, int type = 0)
    {
        panel->beginEdit()->setDateTime(begin);
        panel->endEdit()->setDateTime(end);
        panel->typeCombo()->setCurrentIndex(type);
    }
    // Waits until the list holds n rows and nothing more is pending.
    bool rowsReach(int n, int timeoutMs = 20000)
    {
        return waitFor([&] { return list->model()->rowCount() >= n && list->pendingRows() == 0; }, timeoutMs);
    }
    // Returns once the playback worker has carried out every request sent to
    // it before (record searches, download stops), their answers have reached
    // this thread and the list has taken the rows they brought. The worker
    // takes its requests in order; the one sent here searches a range without
    // files on a channel that already has rows, so its "nothing found" gives
    // no tip. searchId is the running search's, whose results it keeps.
    void settleSearches(long device, int channel, int searchId)
    {
        QueuedSpy searched(logic, &CGlobalLogic::recordSearched);
        const QDateTime empty(QDate(2001, 1, 1), QTime(0, 0));
        logic->queryDeviceRecord(device, channel, empty, empty.addSecs(60), 0, searchId);
        ASSERT_TRUE(waitFor([&] {
            for (const auto& a : searched)
                if (a.at(0).toLongLong() == device && a.at(1).toLongLong() == channel && a.at(3).toInt() < 0)
                    return true;
            return false;
        }, 60000)) << "the playback worker did not answer";
        ASSERT_TRUE(waitFor([&] { return list->pendingRows() == 0; }, 60000));
    }
    // Downloads the first row of the list and gives the file written, or ""
    // when the download did not finish.
    QString downloadFirstRow()
    {
        list->onOperation(0, CRecordOperationDelegate::Download);
        // A generous bound: on a busy machine the sanitizer build receives
        // the simulated download slowly.
        if (!waitFor([&] { return list->model()->item(0, 0)->data(RoleProgress).toInt() >= 1000; }, 240000))
            return QString();
        return list->model()->item(0, 0)->data(RoleDownloadPath).toString();
    }
    // The client log's rows of one or more kinds (SubLogType), as sqlite3
    // reads them once every row queued is written: "<kind> <channel + 1>
    // <device name> <remark>", oldest first, one a line.
    static std::string logRows(const char* kinds)
    {
        CSqlLogManager* log = CSqlLogManager::instance();
        if (!log->flush(10000))
            return "the client log was not written";
        return sqliteAnswer(log->databasePath(),
                            QStringLiteral("SELECT SubLogType || ' ' || (ChannelID + 1) || ' ' || "
                                           "ifnull(DeviceName, '-') || ' ' || Info FROM operateLogInfo WHERE "
                                           "SubLogType IN (%1) ORDER BY id")
                                .arg(QLatin1String(kinds)))
            .toStdString();
    }
    // The range remark of a recording: "yyyy-MM-dd hh:mm:ss-hh:mm:ss".
    static std::string rangeRemark(qint64 start, qint64 end)
    {
        return (QDateTime::fromSecsSinceEpoch(start).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QLatin1Char('-')
                + QDateTime::fromSecsSinceEpoch(end).toString(QStringLiteral("hh:mm:ss")))
            .toStdString();
    }
    std::string firstRowRange() const
    {
        const QStandardItem* first = list->model()->item(0, 0);
        return rangeRemark(first->data(RoleRecordBegin).toLongLong(), first->data(RoleRecordEnd).toLongLong());
    }
    static QDateTime yesterday(int h, int m = 0, int s = 0)
    {
        return QDateTime(QDate::currentDate().addDays(-1), QTime(h, m, s));
    }

    std::unique_ptr<CPlaybackWidget> page;
    CPlaybackRecordList* list = nullptr;
    CPlaybackSearchDevice* panel = nullptr;
};

// Adds Slow: a recorder of two channels whose downloads crawl.
class SlowRecorderTest : public PlaybackTest {
protected:
    std::string ini() const override
    {
        return PlaybackTest::ini()
               + "[device.Slow]\naddress = 127.0.0.95\npassword = slow1\nanalog = 2\nrecord_days = 2\n"
                 "record_minutes = 30\ndownload_rate = 16384\ndownload_seconds = 120\n";
    }
};

// Downloads of device files from the file list: the button's faces, the one
// download at a time, the file in the download folder, refused downloads, a
// download folder that takes no file.

#include "PlaybackFixture.h"

#include "playback/CRecordOperationDelegate.h"
#include "playback/ShowInFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QToolButton>

#include <cstring>

TEST_F(PlaybackTest, FileDownloadRunsToTheDownloadFolder)
{
    const long rec = addOnline("Rec", "rec1");
    check(rec, 0);
    setRange(yesterday(10), yesterday(10, 59, 59));
    panel->searchButton()->click();
    ASSERT_TRUE(rowsReach(2));
    EXPECT_EQ(operationFace(list, 0, CRecordOperationDelegate::Download), QStringLiteral("/icons/download.png Download"));

    list->onOperation(0, CRecordOperationDelegate::Download);
    EXPECT_EQ(operationFace(list, 0, CRecordOperationDelegate::Download), QStringLiteral("/icons/delete.png Cancel Download"));
    bool downloading = false;
    list->onIsDownloading(downloading);
    EXPECT_TRUE(downloading);
    // One at a time; no search meanwhile.
    list->onOperation(1, CRecordOperationDelegate::Download);
    EXPECT_EQ(tip(), QStringLiteral("The recording is downloading. Please wait."));
    panel->searchButton()->click();
    EXPECT_EQ(tip(), QStringLiteral("A recording is downloading. Please wait."));
    ASSERT_EQ(list->model()->rowCount(), 2);

    ASSERT_TRUE(waitFor([&] { return list->model()->item(0, 0)->data(RoleProgress).toInt() >= 1000; }, 60000));
    EXPECT_EQ(operationFace(list, 0, CRecordOperationDelegate::Download), QStringLiteral("/icons/flag.png Go to File"));
    const QString path = list->model()->item(0, 0)->data(RoleDownloadPath).toString();
    const QString folder = QDir(logic->getDownloadPath()).canonicalPath();
    EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    EXPECT_TRUE(QFileInfo(path).canonicalFilePath().startsWith(folder + QLatin1Char('/')));
    ASSERT_TRUE(waitFor([&] {
        bool d = true;
        list->onIsDownloading(d);
        return !d;
    }, 20000));
    // The client log holds one "Download Record" row (9) for it, with the
    // recording's range.
    EXPECT_EQ(logRows("9"), "9 1 Rec " + firstRowRange());

    // "Go to File" opens the folder of the written file.
    QString opened;
    ShowInFolder::setHook([&](const QString& f) { opened = f; });
    list->onOperation(0, CRecordOperationDelegate::Download);
    ShowInFolder::setHook({});
    EXPECT_EQ(QDir(opened).canonicalPath(), folder);
}

TEST_F(PlaybackTest, RefusedAndStalledDownloadsGoBackToTheStart)
{
    const long hik = addVendor("Hik", "hik1", 2);
    page->searchTabs()->setCurrentIndex(1);
    Tamber_RecordInfo r;
    std::memset(&r, 0, sizeof r);
    r.DeviceID = static_cast<int>(hik);
    r.Location = 1;
    r.RecordType = 3;
    r.StartTime = yesterday(10).toSecsSinceEpoch();
    r.EndTime = r.StartTime + 1800;
    std::strcpy(r.FileName, "ch01_x.h264");
    list->onRecordSearched(hik, 0, r, 0);
    ASSERT_TRUE(rowsReach(1));
    list->onOperation(0, CRecordOperationDelegate::Download);
    EXPECT_TRUE(waitFor([] { return tip() == QStringLiteral("This function is not supported."); }, 20000))
        << tip().toStdString();
    EXPECT_EQ(operationFace(list, 0, CRecordOperationDelegate::Download), QStringLiteral("/icons/download.png Download"));
    bool downloading = true;
    list->onIsDownloading(downloading);
    EXPECT_FALSE(downloading);
    // The client log says that it failed, and why.
    EXPECT_EQ(logRows("9"), "9 1 Hik Failed, not supported: " + rangeRemark(r.StartTime, r.EndTime));

    // A stall (fed) resets the row the same way; the stop that follows
    // changes nothing more.
    list->model()->item(0, 0)->setData(1, RoleDownloadState);
    list->model()->item(0, 0)->setData(455, RoleProgress);
    list->onDownloadFileEnded(hik, 0, QStringLiteral("ch01_x.h264"), -4, 0);
    EXPECT_EQ(operationFace(list, 0, CRecordOperationDelegate::Download), QStringLiteral("/icons/download.png Download"));
    EXPECT_EQ(list->model()->item(0, 0)->data(RoleProgress).toInt(), 0);
    // Events of another channel with the same file name leave the row alone.
    list->model()->item(0, 0)->setData(1, RoleDownloadState);
    list->onDownloadFileEnded(hik, 1, QStringLiteral("ch01_x.h264"), -2, 0);
    EXPECT_EQ(list->model()->item(0, 0)->data(RoleDownloadState).toInt(), 1);
}

// A download folder that takes no file: the download does not start, the
// row goes back to its start and the tip names the folder and why.
TEST_F(PlaybackTest, ADownloadFolderThatTakesNoFileIsNamed)
{
    const long rec = addOnline("Rec", "rec1");
    check(rec, 0);
    setRange(yesterday(10), yesterday(10, 59, 59));
    panel->searchButton()->click();
    ASSERT_TRUE(rowsReach(2));
    ASSERT_EQ(logic->setDownloadPath(QStringLiteral("/sys/downloads")), 1);
    list->onOperation(0, CRecordOperationDelegate::Download);
    const QString expected = QStringLiteral("Download failed! The folder /sys cannot be written.");
    EXPECT_TRUE(waitFor([&] { return tip() == expected; }, 20000)) << tip().toStdString();
    EXPECT_EQ(operationFace(list, 0, CRecordOperationDelegate::Download), QStringLiteral("/icons/download.png Download"));
    bool downloading = true;
    list->onIsDownloading(downloading);
    EXPECT_FALSE(downloading);
    // The client log's row is a failure, not the row of a download.
    EXPECT_EQ(logRows("9"), "9 1 Rec Failed, folder not writable: " + firstRowRange());
}

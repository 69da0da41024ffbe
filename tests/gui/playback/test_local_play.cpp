// A downloaded file of a device with a non-ASCII name played as a local
// file: slider and seek, speed and pause on the tool bar; a running download cancelled through the question.
// A cell playing a local file refuses another file until it is stopped. A
// plain H.264 file plays; a file without video is refused with a word.

#include "PlaybackFixture.h"

#include "ModalAnswer.h"
#include "PlayerCounters.h"
#include "QueuedSpy.h"
#include "app/FixedText.h"
#include "playback/CPlaybackToolBtnPanel.h"
#include "playback/CRecordOperationDelegate.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <cstring>

TEST_F(PlaybackTest, DownloadedFileOfANonAsciiDevicePlaysLocally)
{
    QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
    const auto a = sim.device("Rec");
    const QString name = QStringLiteral("Vorhalle \u00c5sgard");
    const long rec = logic->addDevice(0, 0, QString::fromStdString(a.ip), a.port, QString(), QStringLiteral("admin"),
                                      QStringLiteral("rec1"), name, 0);
    ASSERT_GT(rec, 0);
    ASSERT_TRUE(waitFor([&] { return !connected.isEmpty(); }, 20000));
    check(rec, 0);
    setRange(yesterday(10), yesterday(10, 29, 59));
    panel->searchButton()->click();
    ASSERT_TRUE(rowsReach(1));
    EXPECT_EQ(list->model()->item(0, 0)->text(), name);
    const QString path = downloadFirstRow();
    ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    EXPECT_TRUE(QFileInfo(path).canonicalFilePath().startsWith(QDir(logic->getDownloadPath()).canonicalPath()));

    page->resize(1200, 800);
    page->show();
    QueuedSpy positions(logic, &CGlobalLogic::playbackTimePos);
    page->onPlayLocalFile(path);
    ASSERT_TRUE(waitFor([&] {
        int kind = 0;
        return logic->getPlayStatus(256, &kind) == 1 && kind == 3;
    }, 20000));
    // Positions of the current window move the slider.
    page->onPlayTimeChanged(256, 500, 0);
    EXPECT_EQ(page->slider()->value(), 500);
    page->onPlayTimeChanged(257, 700, 0);
    EXPECT_EQ(page->slider()->value(), 500);
    page->slider()->setValue(0);
    positions.clear();
    const int w = page->slider()->width();
    QTest::mouseRelease(page->slider(), Qt::LeftButton, {}, QPoint(w / 2, page->slider()->height() / 2));
    EXPECT_NEAR(page->slider()->value(), 500, 2);
    EXPECT_TRUE(waitFor([&] {
        for (const auto& p : positions)
            if (p.at(0).toLongLong() == 256 && qAbs(p.at(1).toLongLong() - 500) <= 60)
                return true;
        return false;
    }, 20000));

    // Speed and pause reach the tool bar.
    CPlaybackToolBtnPanel* tools = page->toolPanel();
    page->onFastBtnClicked();
    EXPECT_TRUE(waitFor([&] {
        return tools->button(CPlaybackToolBtnPanel::FastBtn)->toolTip() == QStringLiteral("Fast X2");
    }, 10000)) << tools->button(CPlaybackToolBtnPanel::FastBtn)->toolTip().toStdString();
    EXPECT_EQ(tools->button(CPlaybackToolBtnPanel::SlowBtn)->toolTip(), QStringLiteral("Slow"));
    page->onPlayOrPause();
    EXPECT_TRUE(waitFor([&] {
        return tools->button(CPlaybackToolBtnPanel::PlayBtn)->toolTip() == QStringLiteral("Play");
    }, 10000));
    EXPECT_EQ(logic->getPlaybackStatus(256), 2);
    EXPECT_EQ(tools->button(CPlaybackToolBtnPanel::FastBtn)->toolTip(), QStringLiteral("Fast"));
    logic->stopPlayback(256);
}

TEST_F(SlowRecorderTest, CancelAsksFirstAndResetsTheRowOnTheStop)
{
    const long slow = addOnline("Slow", "slow1");
    check(slow, 1);
    setRange(yesterday(10), yesterday(10, 59, 59));
    panel->searchButton()->click();
    ASSERT_TRUE(rowsReach(2));
    list->onOperation(0, CRecordOperationDelegate::Download);
    ASSERT_EQ(operationFace(list, 0, CRecordOperationDelegate::Download), QStringLiteral("/icons/delete.png Cancel Download"));
    ASSERT_TRUE(waitFor([&] { return list->model()->item(0, 0)->data(RoleProgress).toInt() > 0; }, 20000));

    // Escape: the download goes on.
    QObject guard;
    QString asked;
    answerNextModal(&guard, -1, &asked);
    const auto progress = [&] { return list->model()->item(0, 0)->data(RoleProgress).toInt(); };
    list->onOperation(0, CRecordOperationDelegate::Download);
    EXPECT_EQ(asked, QStringLiteral("Confirm|Cancel the download?"));
    // The row's progress moves on twice after the answer: a stop asked by
    // mistake would have ended the download (and reset the row) by then.
    for (int step = 0; step < 2; ++step) {
        const int before = progress();
        EXPECT_TRUE(waitFor([&] { return progress() > before; }, 30000)) << "progress stood at " << before;
    }
    EXPECT_EQ(operationFace(list, 0, CRecordOperationDelegate::Download), QStringLiteral("/icons/delete.png Cancel Download"));
    bool downloading = false;
    list->onIsDownloading(downloading);
    EXPECT_TRUE(downloading);

    // Yes: the stop comes back as -2 and the row returns to its start.
    answerNextModal(&guard, 0, &asked);
    list->onOperation(0, CRecordOperationDelegate::Download);
    EXPECT_TRUE(waitFor([&] { return operationFace(list, 0, CRecordOperationDelegate::Download) == QStringLiteral("/icons/download.png Download"); },
                        20000));
    EXPECT_EQ(list->model()->item(0, 0)->data(RoleProgress).toInt(), 0);
    EXPECT_EQ(list->model()->item(0, CPlaybackRecordList::ColLength)->data(RoleProgress).toInt(), 0);
    list->onIsDownloading(downloading);
    EXPECT_FALSE(downloading);
}

TEST_F(PlaybackTest, OpenFileOverALocalPlaybackAsksToCloseItFirst)
{
    const long rec = addOnline("Rec", "rec1");
    check(rec, 0);
    setRange(yesterday(10), yesterday(10, 29, 59));
    panel->searchButton()->click();
    ASSERT_TRUE(rowsReach(1));
    const QString path = downloadFirstRow();
    ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();

    page->show();
    page->onPlayLocalFile(path);
    ASSERT_TRUE(waitFor([&] {
        int kind = 0;
        return logic->getPlayStatus(256, &kind) == 1 && kind == 3;
    }, 20000));
    // The started notice of a local file marks the cell as playing, though
    // no device channel names it.
    ASSERT_TRUE(waitFor([&] { return page->displayArea()->isActiveWndPlaying(); }, 20000));

    // Open file over the playing cell: the tip, no dialog, the file plays on.
    static int picked;
    static QString pick;
    picked = 0;
    pick = path;
    page->setFilePicker([](QWidget*) -> QString {
        ++picked;
        return pick;
    });
    FancyMessageBox::showMessage(QStringLiteral("marker"));
    page->onOpenFile();
    EXPECT_EQ(tip(), QStringLiteral("This window is playing. Close the video first."));
    EXPECT_EQ(picked, 0);
    int kind = 0;
    EXPECT_EQ(logic->getPlayStatus(256, &kind), 1);
    EXPECT_EQ(kind, 3);

    // After the stop the cell is free again and a file opens into it.
    page->onStopBtnClicked();
    ASSERT_TRUE(waitFor([&] { return !page->displayArea()->isActiveWndPlaying(); }, 20000));
    FancyMessageBox::showMessage(QStringLiteral("marker"));
    page->onOpenFile();
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(tip(), QStringLiteral("marker"));
    EXPECT_TRUE(waitFor([&] {
        int k = 0;
        return logic->getPlayStatus(256, &k) == 1 && k == 3 && page->displayArea()->isActiveWndPlaying();
    }, 20000));
    logic->stopPlayback(256);
}

// "Open File" offers "*.h264": a plain H.264 stream as an encoder writes it
// (libx264 through ffmpeg, no private framing) plays in the active cell; a
// file that holds no video is refused with a word, and the cell stays free.
TEST_F(PlaybackTest, PlainH264FileOpensAndAFileWithoutVideoIsRefusedWithAWord)
{
    const QString folder = home.file(QStringLiteral("clips"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString encoded = folder + QStringLiteral("/encoded.h264");
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                                            "testsrc=size=352x288:rate=25", "-frames:v", "100", "-c:v", "libx264",
                                            "-pix_fmt", "yuv420p", "-f", "h264", encoded});
    ASSERT_TRUE(ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0) << "ffmpeg with libx264 is needed";
    const QString text = folder + QStringLiteral("/notes.h264");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("these are no pictures\n");
    }

    static QString pick;
    page->setFilePicker([](QWidget*) { return pick; });
    page->show();
    // Refused: a tip with the whole path, and the idle cell names the file
    // and says why until something plays there.
    const QString missing = folder + QStringLiteral("/gone.avi");
    const struct {
        QString path;
        QString why;
    } refused[] = {
        {text, QStringLiteral("Cannot play %1: the file holds no video that this program reads")},
        {missing, QStringLiteral("Cannot play %1: the file does not exist")},
    };
    for (const auto& r : refused) {
        pick = r.path;
        FancyMessageBox::showMessage(QStringLiteral("marker"));
        page->onOpenFile();
        EXPECT_EQ(tip(), r.why.arg(r.path));
        EXPECT_FALSE(page->displayArea()->isActiveWndPlaying());
        EXPECT_EQ(page->displayArea()->cellNote(256), r.why.arg(QFileInfo(r.path).fileName()));
    }

    pick = encoded;
    FancyMessageBox::showMessage(QStringLiteral("marker"));
    page->onOpenFile();
    EXPECT_EQ(tip(), QStringLiteral("marker"));
    int kind = 0;
    EXPECT_EQ(logic->getPlayStatus(256, &kind), 1);
    EXPECT_EQ(kind, 3);
    EXPECT_TRUE(waitFor([&] { return stats(256).framesDecoded >= 25; }, 30000))
        << "pictures of the file decoded: " << stats(256).framesDecoded;
    EXPECT_TRUE(waitFor([&] { return page->displayArea()->isActiveWndPlaying(); }, 20000));
    EXPECT_EQ(page->displayArea()->cellNote(256), QString()) << "the note goes when the cell plays";
    logic->stopPlayback(256);
}

// An AVI whose pictures are MPEG-4 Part 2 (as "ffmpeg -c:v mpeg4" writes
// it) plays in the cell; one that holds sound only is refused with a word
// in the cell.
TEST_F(PlaybackTest, AnMpeg4AviPlaysAndASoundOnlyAviIsRefusedInTheCell)
{
    const QString folder = home.file(QStringLiteral("clips"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString mpeg4 = folder + QStringLiteral("/x.avi");
    const QString sound = folder + QStringLiteral("/sound.avi");
    for (const QStringList& args : {QStringList{"-f", "lavfi", "-i", "testsrc=size=352x288:rate=25", "-t", "5",
                                                "-c:v", "mpeg4", mpeg4},
                                    QStringList{"-f", "lavfi", "-i", "sine=duration=2", "-c:a", "pcm_s16le", sound}}) {
        QProcess ffmpeg;
        ffmpeg.setProcessChannelMode(QProcess::ForwardedChannels);
        ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-nostdin", "-y"} + args);
        ASSERT_TRUE(ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0) << "ffmpeg is needed";
    }
    static QString pick;
    page->setFilePicker([](QWidget*) { return pick; });
    page->show();

    pick = sound;
    page->onOpenFile();
    EXPECT_FALSE(page->displayArea()->isActiveWndPlaying());
    EXPECT_EQ(page->displayArea()->cellNote(256),
              QStringLiteral("Cannot play sound.avi: the file holds no video that this program reads"));

    pick = mpeg4;
    FancyMessageBox::showMessage(QStringLiteral("marker"));
    page->onOpenFile();
    EXPECT_EQ(tip(), QStringLiteral("marker"));
    int kind = 0;
    EXPECT_EQ(logic->getPlayStatus(256, &kind), 1);
    EXPECT_EQ(kind, 3);
    EXPECT_TRUE(waitFor([&] { return stats(256).framesDecoded >= 25; }, 30000))
        << "pictures of the file decoded: " << stats(256).framesDecoded;
    EXPECT_TRUE(waitFor([&] { return page->displayArea()->isActiveWndPlaying(); }, 20000));
    EXPECT_EQ(page->displayArea()->cellNote(256), QString());
    logic->stopPlayback(256);
}

// A recording of the local index plays as the device channel that recorded
// it, opened by its path as well as from the index, while another device has
// played from its own disk before: each playback has one "Start Playback"
// (7) and one "Stop Playback" (8) row naming its own device and channel, be
// it ended by the file's end or by the person.
TEST_F(PlaybackTest, EachLocalPlaybackIsLoggedOnceAsTheChannelThatRecordedIt)
{
    const long rec = addOnline("Rec", "rec1");
    const long min = addOnline("Min", "min1");
    QueuedSpy stopped(logic, &CGlobalLogic::playbackStoped);
    const auto stopsOf = [&](int window) {
        int n = 0;
        for (const auto& a : stopped)
            n += a.at(0).toBool() && a.at(3).toInt() == window ? 1 : 0;
        return n;
    };
    ASSERT_EQ(logic->playbackByTime(257, min, 0, yesterday(10), yesterday(10, 5)), TAMBER_OK);
    logic->stopPlayback(257);
    ASSERT_TRUE(waitFor([&] { return stopsOf(257) >= 1; }, 20000));

    // Four seconds of Rec's channel 3, entered into the index as a recording by hand.
    const QString folder = home.file(QStringLiteral("disk/Records/3"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/recorded.h264");
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                                            "testsrc=size=352x288:rate=25", "-frames:v", "100", "-c:v", "libx264",
                                            "-pix_fmt", "yuv420p", "-f", "h264", path});
    ASSERT_TRUE(ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0) << "ffmpeg with libx264 is needed";
    const qint64 start = yesterday(8).toSecsSinceEpoch();
    ASSERT_EQ(sqliteAnswer(home.file("data/users/admin/storage.db"),
                           QString("INSERT INTO ManualRecord (Wnd,DevID,Channel,Date,StartTime,EndTime,Type,FileSize,"
                                   "FileDriver,FilePath,Provider) VALUES (2,%1,2,0,%2,%3,4,1,'%4','%5',0); "
                                   "SELECT count(*) FROM ManualRecord")
                               .arg(rec)
                               .arg(start)
                               .arg(start + 4)
                               .arg(home.file("disk"), path)),
              "1");

    // Opened by its path, it plays to its end.
    page->show();
    page->onPlayLocalFile(path);
    ASSERT_TRUE(waitFor([&] { return stopsOf(256) >= 1; }, 60000)) << "the file never ended";
    // From the index, stopped by the person.
    Tamber_RecordInfo record;
    std::memset(&record, 0, sizeof record);
    record.DeviceID = static_cast<int>(rec);
    record.Channel = 2;
    record.RecordType = 4;
    record.StartTime = start;
    record.EndTime = start + 4;
    ASSERT_TRUE(FixedText::write(record.FileName, path, FixedText::Overflow::Refuse));
    ASSERT_EQ(logic->playbackByFile(256, {record}, QDateTime()), TAMBER_OK);
    ASSERT_TRUE(waitFor([&] {
        int kind = 0;
        return logic->getPlayStatus(256, &kind) > 0 && kind == 3;
    }, 20000));
    logic->stopPlayback(256);
    ASSERT_TRUE(waitFor([&] { return stopsOf(256) >= 2; }, 20000));

    EXPECT_EQ(logRows("7, 8"), "7 1 Min Device Playback\n"
                               "8 1 Min Device Playback\n"
                               "7 3 Rec Local Playback\n"
                               "8 3 Rec Local Playback\n"
                               "7 3 Rec Local Playback\n"
                               "8 3 Rec Local Playback");
}

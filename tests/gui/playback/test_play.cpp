// The playback page: its place in the function table, its cells, and playing
// found files in them (offscreen; the core decodes without drawing).

#include "PlaybackFixture.h"

#include "QueuedSpy.h"
#include "app/CFuncWidgetManager.h"
#include "app/FunctionId.h"
#include "liveview/CDisplayWidget.h"
#include "playback/CPlaybackToolBtnPanel.h"

#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTest>

#include <cstring>

namespace {
// The page's device tree makes the shared models; they go with the session.
class PageTest : public BridgeTest {
protected:
    void TearDown() override
    {
        CModelManager::destroy();
        BridgeTest::TearDown();
    }
};
} // namespace

TEST_F(PageTest, FunctionSevenMakesThePage)
{
    const CFuncWidgetManager::Function* row = CFuncWidgetManager::function(FuncPlayback);
    ASSERT_TRUE(row && row->factory);
    std::unique_ptr<QWidget> made(row->factory(FuncPlayback));
    auto* other = qobject_cast<CPlaybackWidget*>(made.get());
    ASSERT_TRUE(other);
    EXPECT_EQ(other->displayArea()->firstWindow(), 256);
    EXPECT_EQ(other->displayArea()->kind(), 2);
    EXPECT_EQ(other->currentWindow(), 256);
    EXPECT_EQ(other->searchTabs()->tabText(0), QStringLiteral("Local"));
    EXPECT_EQ(other->searchTabs()->tabText(1), QStringLiteral("Device"));
    EXPECT_EQ(other->slider()->maximum(), 1000);
    EXPECT_TRUE(other->fileList()->isHidden());
}

namespace {

// Searches channel 0 of a device over a range and waits for n rows.
void searchOne(PlaybackTest* t, CPlaybackSearchDevice* panel, long device, const QDateTime& begin,
               const QDateTime& end)
{
    Q_UNUSED(t);
    Q_UNUSED(device);
    panel->beginEdit()->setDateTime(begin);
    panel->endEdit()->setDateTime(end);
    panel->searchButton()->click();
}

} // namespace

TEST_F(PlaybackTest, DeviceRowPlaysInTheActiveCellWhichTheControlsThenReach)
{
    const long rec = addOnline("Rec", "rec1");
    check(rec, 0);
    searchOne(this, panel, rec, yesterday(10), yesterday(10, 29, 59));
    ASSERT_TRUE(rowsReach(1));
    // A 30-minute file of the device (a 512 kbit/s stream, sized in KiB).
    EXPECT_EQ(list->model()->item(0, CPlaybackRecordList::ColLength)->text(), QStringLiteral("30 min 109.9 MB"));
    const long long started = sim.stat("Rec", "streams_started");
    list->table()->selectRow(0);
    CPlaybackToolBtnPanel* tools = page->toolPanel();
    QToolButton* play = tools->button(CPlaybackToolBtnPanel::PlayBtn);
    play->click();
    ASSERT_TRUE(waitFor([&] {
        int kind = 0;
        return logic->getPlayStatus(256, &kind) == 1 && kind == 2;
    }, 20000));
    EXPECT_TRUE(waitFor([&] { return sim.stat("Rec", "streams_started") == started + 1; }, 20000));
    // The active cell stays on the cell that plays: the tool bar reaches it.
    EXPECT_EQ(page->currentWindow(), 256);
    // The started notice marks the cell of its window, and the button
    // offers the pause.
    ASSERT_TRUE(waitFor([&] { return page->displayArea()->isChannelPlaying(rec, 0); }, 20000));
    EXPECT_EQ(page->displayArea()->videoIdOf(0), static_cast<int>(rec));
    EXPECT_TRUE(waitFor([&] { return play->toolTip() == QStringLiteral("Pause"); }, 10000));
    EXPECT_TRUE(play->isChecked());

    // Fast twice speeds up the file that plays, and the tool bar says so.
    page->onFastBtnClicked();
    page->onFastBtnClicked();
    EXPECT_TRUE(waitFor([&] {
        return tools->button(CPlaybackToolBtnPanel::FastBtn)->toolTip() == QStringLiteral("Fast X4");
    }, 10000)) << tools->button(CPlaybackToolBtnPanel::FastBtn)->toolTip().toStdString();

    // Pause and resume act on it too.
    play->click();
    EXPECT_EQ(logic->getPlaybackStatus(256), 2);
    EXPECT_TRUE(waitFor([&] { return play->toolTip() == QStringLiteral("Play"); }, 10000));
    play->click();
    EXPECT_EQ(logic->getPlaybackStatus(256), 1);
    EXPECT_TRUE(waitFor([&] { return play->toolTip() == QStringLiteral("Pause"); }, 10000));

    // The same channel in another cell: refused with a tip, nothing more
    // plays, and the button shows the idle cell's state.
    page->onActiveWnd(1);
    EXPECT_EQ(play->toolTip(), QStringLiteral("Play"));
    play->click();
    EXPECT_EQ(tip(), QStringLiteral("Device Rec, channel 1 is playing. Close this channel first."));
    int kind = 0;
    EXPECT_NE(logic->getPlayStatus(257, &kind), 1);
    EXPECT_EQ(play->toolTip(), QStringLiteral("Play"));
    EXPECT_FALSE(play->isChecked());
    // Back on the playing cell the button offers the pause again.
    page->onActiveWnd(0);
    EXPECT_EQ(play->toolTip(), QStringLiteral("Pause"));
    EXPECT_TRUE(play->isChecked());

    // Positions of the current window move the slider; a release on the
    // slider seeks, held to 0-1000.
    page->show();
    // Open file over the playing cell: no file dialog.
    page->setFilePicker([](QWidget*) -> QString {
        ADD_FAILURE() << "file dialog opened";
        return QString();
    });
    page->onOpenFile();
    EXPECT_EQ(tip(), QStringLiteral("This window is playing. Close the video first."));
    ASSERT_TRUE(waitFor([&] { return page->slider()->value() > 0; }, 20000));
    const int w = page->slider()->width();
    QueuedSpy positions(logic, &CGlobalLogic::playbackTimePos);
    QTest::mouseRelease(page->slider(), Qt::LeftButton, {}, QPoint(w / 2, page->slider()->height() / 2));
    EXPECT_NEAR(page->slider()->value(), 500, 2);
    EXPECT_TRUE(waitFor([&] {
        for (const auto& p : positions)
            if (p.at(0).toLongLong() == 256 && qAbs(p.at(1).toLongLong() - 500) <= 30)
                return true;
        return false;
    }, 20000));
    QTest::mouseRelease(page->slider(), Qt::LeftButton, {}, QPoint(w + 40, page->slider()->height() / 2));
    EXPECT_EQ(page->slider()->value(), 1000);

    // Position -1 clears the cell of its window.
    page->onPlayTimeChanged(256, -1, 0);
    EXPECT_EQ(page->slider()->value(), 0);
    EXPECT_TRUE(waitFor([&] { return !page->displayArea()->isChannelPlaying(rec, 0); }, 5000));
    logic->stopPlayback(256);
}

TEST_F(PlaybackTest, RefusedDevicePlaybackClearsItsCellWithTheTip)
{
    const long hik = addVendor("Hik", "hik1", 2);
    Tamber_RecordInfo r;
    std::memset(&r, 0, sizeof r);
    r.DeviceID = static_cast<int>(hik);
    r.Location = 1;
    r.RecordType = 3;
    r.StartTime = yesterday(10).toSecsSinceEpoch();
    r.EndTime = r.StartTime + 1800;
    std::strcpy(r.FileName, "ch01_x.h264");
    FancyMessageBox::showMessage(QStringLiteral("marker"));
    page->onPlaybackRecordsByFile({r});
    EXPECT_TRUE(waitFor([] { return tip() == QStringLiteral("This function is not supported."); }, 20000))
        << tip().toStdString();
    EXPECT_TRUE(waitFor([&] { return !page->displayArea()->isChannelPlaying(hik, 0); }, 5000));
    int kind = 0;
    EXPECT_NE(logic->getPlayStatus(256, &kind), 1);
}

TEST_F(PlaybackTest, LocalPathLimit)
{
    // 108 characters pass to the core (which finds no such file, as the tip
    // says), 109 are refused with a tip.
    QueuedSpy stopped(logic, &CGlobalLogic::playbackStoped);
    FancyMessageBox::showMessage(QStringLiteral("marker"));
    const QString longest = QStringLiteral("/") + QString(107, QLatin1Char('a'));
    page->onPlayLocalFile(longest);
    EXPECT_EQ(tip(), QStringLiteral("Cannot play %1: the file does not exist").arg(longest));
    page->onPlayLocalFile(QStringLiteral("/") + QString(108, QLatin1Char('a')));
    EXPECT_EQ(tip(), QStringLiteral("Could not open the file: the recording's path is too long."));
    // A path whose UTF-8 form does not fit is refused the same way.
    FancyMessageBox::showMessage(QStringLiteral("marker"));
    page->onPlayLocalFile(QStringLiteral("/") + QString(60, QChar(0x00E9)));
    EXPECT_EQ(tip(), QStringLiteral("Could not open the file: the recording's path is too long."));
}

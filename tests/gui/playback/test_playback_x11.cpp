// The playback page on an X display: a day of a simulated recorder searched
// on four channels, the four channels played together from one time in four
// cells, their spans in the skin's colours, rendering that stops behind
// another tab while the positions go on; screenshots of both views.

#include "PlaybackFixture.h"

#include "GuiResources.h"
#include "PlayerCounters.h"
#include "QueuedSpy.h"
#include "ScreenProbe.h"
#include "app/SkinLoader.h"
#include "playback/CPlaybackRecordTime.h"
#include "playback/CPlaybackToolBtnPanel.h"
#include "playback/CTimeAxle.h"
#include "playback/CTimePanel.h"
#include "playback/CTimePanelItem.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

QString screenshotFolder()
{
    const QString folder = QStringLiteral(OSTREL_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    return folder;
}

// How far two colours lie apart, the largest channel difference.
int distance(QColor a, QColor b)
{
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

class PlaybackScreenTest : public PlaybackTest {
protected:
    void SetUp() override
    {
        PlaybackTest::SetUp();
        // The skin as the program has it, before the page is built.
        ASSERT_TRUE(GuiResources::installInto(DataRoot::path()));
        loadSkin();
        qApp->setStyleSheet(skinStyleSheet());
        page.reset();
        top = new QTabWidget;
        top->resize(1500, 1000);
        auto* made = new CPlaybackWidget(nullptr);
        top->addTab(made, QStringLiteral("Playback"));
        top->addTab(new QLabel(QStringLiteral("elsewhere")), QStringLiteral("Other"));
        view = made->timeView();
        list = made->fileList();
        panel = made->devicePanel();
        shown = made;
        made->searchTabs()->setCurrentIndex(1);
        top->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
    }
    void TearDown() override
    {
        delete top;
        top = nullptr;
        PlaybackTest::TearDown();
    }

    QTabWidget* top = nullptr;
    CPlaybackWidget* shown = nullptr;
    CPlaybackRecordTime* view = nullptr;
};

} // namespace

TEST_F(PlaybackScreenTest, FourChannelsOfADayPlayTogetherOnTheirTimeLines)
{
    const long rec = addOnline("Rec", "rec1");
    for (int c = 0; c < 4; ++c)
        check(rec, c);
    shown->toolPanel()->modeBox()->setCurrentIndex(1);
    setRange(yesterday(8), yesterday(12));
    panel->searchButton()->click();
    ASSERT_TRUE(waitFor([&] {
        if (view->lastRow() != 3)
            return false;
        for (int r = 0; r < 4; ++r)
            if (view->rowRecords(r).size() < 8)
                return false;
        return true;
    }, 20000));
    EXPECT_TRUE(view->isVisible());

    // Every channel from 10:00, each in its own cell.
    shown->toolPanel()->syncBox()->setChecked(true);
    view->onSeekTime(0, yesterday(10));
    ASSERT_TRUE(waitFor([&] {
        for (int i = 0; i < 4; ++i)
            if (shown->displayArea()->videoIdOf(i) == 0 || stats(256 + i).framesDrawn == 0)
                return false;
        return true;
    }, 30000)) << "four cells never all drew";
    for (int i = 0; i < 4; ++i) {
        int kind = 0;
        EXPECT_EQ(logic->getPlayStatus(256 + i, &kind), 1) << i;
        EXPECT_EQ(kind, 2);
    }

    // The spans have their type's skin colour at half opacity over the row.
    CTimePanel* timePanel = view->panel();
    for (int r = 0; r < 4; ++r) {
        CTimePanelItem* row = timePanel->row(r);
        const QImage image = row->grab().toImage();
        const Tamber_RecordInfo first = view->rowRecords(r).at(0);
        const QDateTime inside = QDateTime::fromSecsSinceEpoch(first.StartTime + 600);
        const int x = timePanel->ruler()->timeToX(inside);
        const int empty = timePanel->ruler()->timeToX(yesterday(3));
        ASSERT_GT(x, 0);
        ASSERT_LT(x, image.width());
        ASSERT_GE(empty, 0);
        const QColor back = image.pixelColor(empty, 18);
        const QColor skin = CPlaybackRecordTime::typeColour(first.RecordType);
        const QColor expected((back.red() + skin.red()) / 2, (back.green() + skin.green()) / 2,
                              (back.blue() + skin.blue()) / 2);
        EXPECT_LE(distance(image.pixelColor(x, 18), expected), 4)
            << "row " << r << " type " << first.RecordType << " got " << image.pixelColor(x, 18).name().toStdString()
            << " expected " << expected.name().toStdString();
    }
    EXPECT_TRUE(screenprobe::grab(screenshotFolder() + QStringLiteral("/playback_time_view.png"),
                                 screenprobe::Screen::Playing));

    // Behind another tab nothing is drawn while the positions go on.
    top->setCurrentIndex(1);
    QueuedSpy positions(logic, &CGlobalLogic::playbackTimePos);
    int drew = 0;
    EXPECT_TRUE(drawNothingWhileDecoding(256, 4, &drew)) << "window " << drew << " behind another tab";
    EXPECT_TRUE(waitFor([&] {
        for (const auto& p : positions)
            if (p.at(0).toInt() == 256 && p.at(1).toInt() > 0)
                return true;
        return false;
    }, 30000));
    top->setCurrentIndex(0);
    EXPECT_TRUE(eachDraws(256, 4));

    // The same results as files.
    shown->toolPanel()->modeBox()->setCurrentIndex(0);
    EXPECT_TRUE(list->isVisible());
    EXPECT_GE(list->model()->rowCount(), 32);
    EXPECT_TRUE(screenprobe::grab(screenshotFolder() + QStringLiteral("/playback_file_list.png"),
                                 screenprobe::Screen::Playing));
    shown->toolPanel()->syncBox()->setChecked(true);
    view->StopPlayback(256);
}

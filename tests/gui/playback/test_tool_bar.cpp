// The playback tool bar: view mode and "Sync Play", the split box, the speed
// and pause faces, its own open-file check, and the unused date panel.

#include "PlaybackFixture.h"

#include "playback/CPlaybackToolBtnPanel.h"
#include "playback/CPlaybacktoolDate.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QToolButton>

namespace {

// Holds the path that the stub picker hands back, so the test sets it before each onOpenFile call
// to choose what was picked.
QString g_picked;
// Ignores its parent and returns g_picked; setFilePicker puts it in place of a real file dialog.
QString pickFixed(QWidget*)
{
    return g_picked;
}

} // namespace

TEST(PlaybackToolBar, ModesSplitSpeedsAndPause)
{
    QWidget parent;
    CPlaybackToolBtnPanel tools(&parent);
    EXPECT_TRUE(tools.syncBox()->isHidden());
    EXPECT_TRUE(tools.spareLabel()->isHidden());
    EXPECT_EQ(tools.splitBox()->currentText(), QStringLiteral("Split 4"));
    // Nothing plays: the button offers to play.
    EXPECT_FALSE(tools.button(CPlaybackToolBtnPanel::PlayBtn)->isChecked());
    EXPECT_EQ(tools.button(CPlaybackToolBtnPanel::PlayBtn)->toolTip(), QStringLiteral("Play"));

    QSignalSpy type(&tools, &CPlaybackToolBtnPanel::emitChangeRecordPanelType);
    // Index 1 shows the sync box and spare label, and index 0 hides the sync box again; each
    // change emits the new index, giving 1 then 0.
    tools.modeBox()->setCurrentIndex(1);
    EXPECT_FALSE(tools.syncBox()->isHidden());
    EXPECT_FALSE(tools.spareLabel()->isHidden());
    tools.modeBox()->setCurrentIndex(0);
    EXPECT_TRUE(tools.syncBox()->isHidden());
    ASSERT_EQ(type.count(), 2);
    EXPECT_EQ(type.at(0).at(0).toInt(), 1);
    EXPECT_EQ(type.at(1).at(0).toInt(), 0);

    QSignalSpy sync(&tools, &CPlaybackToolBtnPanel::changeSynPlayState);
    // The sync signal carries 2 when checked and 0 when unchecked.
    tools.syncBox()->setChecked(true);
    tools.syncBox()->setChecked(false);
    ASSERT_EQ(sync.count(), 2);
    EXPECT_EQ(sync.at(0).at(0).toInt(), 2);
    EXPECT_EQ(sync.at(1).at(0).toInt(), 0);

    QSignalSpy cells(&tools, &CPlaybackToolBtnPanel::changeWindowMode);
    QSignalSpy full(&tools, &CPlaybackToolBtnPanel::emitMaximizeWindow);
    // Index 0 gives one cell and index 2 gives nine, but index 3 emits no cell count, only a
    // maximize request with true; so there are two cell signals and one maximize.
    tools.splitBox()->setCurrentIndex(0);
    tools.splitBox()->setCurrentIndex(2);
    tools.splitBox()->setCurrentIndex(3);
    ASSERT_EQ(cells.count(), 2);
    EXPECT_EQ(cells.at(0).at(0).toInt(), 1);
    EXPECT_EQ(cells.at(1).at(0).toInt(), 9);
    ASSERT_EQ(full.count(), 1);
    EXPECT_TRUE(full.at(0).at(0).toBool());
    // After the full-screen pick, this leaves the box at index 2.
    tools.onSetWndModeNum();
    EXPECT_EQ(tools.splitBox()->currentIndex(), 2);

    // The speed shows in the tool tips and, for the person to see, beside
    // the buttons.
    EXPECT_TRUE(tools.speedLabel()->text().isEmpty());
    struct Speed {
        int speed;
        const char* slow;
        const char* shown;
    };
    // 1024 is normal speed. The slow tool tip gets a suffix only below it, as with 256/1024 =
    // X1/4. The label shows the ratio whatever it is, so 2048 here gives "Slow" but "X2".
    const Speed slow[] = {{128, "Slow X1/8", "X1/8"}, {256, "Slow X1/4", "X1/4"}, {512, "Slow X1/2", "X1/2"},
                          {1024, "Slow", ""},          {2048, "Slow", "X2"}};
    for (const auto& s : slow) {
        tools.onSlowedSpeed(s.speed);
        EXPECT_EQ(tools.button(CPlaybackToolBtnPanel::SlowBtn)->toolTip(), QLatin1String(s.slow));
        EXPECT_EQ(tools.speedLabel()->text(), QLatin1String(s.shown)) << s.speed;
    }
    // Mirrors the slow table: the suffix appears only above 1024, as with 4096/1024 = X4, while
    // 512 keeps a plain "Fast" tip but shows "X1/2".
    const Speed fast[] = {{2048, "Fast X2", "X2"}, {4096, "Fast X4", "X4"}, {8192, "Fast X8", "X8"},
                          {1024, "Fast", ""},       {512, "Fast", "X1/2"}};
    for (const auto& f : fast) {
        tools.onFastedSpeed(f.speed);
        EXPECT_EQ(tools.button(CPlaybackToolBtnPanel::FastBtn)->toolTip(), QLatin1String(f.slow));
        EXPECT_EQ(tools.speedLabel()->text(), QLatin1String(f.shown)) << f.speed;
    }
    EXPECT_FALSE(tools.speedLabel()->isHidden());

    // False means playing, so the button offers Pause and is checked; true turns it back to Play.
    emit tools.emitChangedPausedStyle(false);
    EXPECT_EQ(tools.button(CPlaybackToolBtnPanel::PlayBtn)->toolTip(), QStringLiteral("Pause"));
    EXPECT_TRUE(tools.button(CPlaybackToolBtnPanel::PlayBtn)->isChecked());
    emit tools.emitChangedPausedStyle(true);
    EXPECT_EQ(tools.button(CPlaybackToolBtnPanel::PlayBtn)->toolTip(), QStringLiteral("Play"));
    EXPECT_FALSE(tools.button(CPlaybackToolBtnPanel::PlayBtn)->isChecked());
    // The stopped style with false disables Stop, and with true enables it.
    emit tools.emitChangedStopedStyle(false);
    EXPECT_FALSE(tools.button(CPlaybackToolBtnPanel::StopBtn)->isEnabled());
    emit tools.emitChangedStopedStyle(true);
    EXPECT_TRUE(tools.button(CPlaybackToolBtnPanel::StopBtn)->isEnabled());

    QSignalSpy played(&tools, &CPlaybackToolBtnPanel::emitPlayLocalFile);
    tools.setFilePicker(&pickFixed);
    // An empty pick emits nothing.
    g_picked = QString();
    tools.onOpenFile();
    // "/" plus 107 characters makes 108, which still plays; one more character is refused.
    g_picked = QStringLiteral("/") + QString(107, QLatin1Char('a'));
    tools.onOpenFile();
    ASSERT_EQ(played.count(), 1);
    EXPECT_EQ(played.at(0).at(0).toString(), g_picked);
    // The marker message is shown first, so the later check proves that the refusal replaced it
    // with its own text.
    FancyMessageBox::showMessage(QStringLiteral("marker"));
    g_picked += QLatin1Char('a');
    tools.onOpenFile();
    EXPECT_EQ(played.count(), 1);
    EXPECT_EQ(FancyMessageBox::instance()->text(), QStringLiteral("Could not open the file: the recording's path is too long."));

    // Built only to check that the date panel has its date edit.
    CPlaybacktoolDate date;
    EXPECT_TRUE(date.dateEdit());
}

TEST_F(PlaybackTest, ToolBarFollowsTheBridgeAndDrivesThePage)
{
    CPlaybackToolBtnPanel* tools = page->toolPanel();
    // Speed signals from the logic reach the tool bar: fast 2048 gives "Fast X2", while slow 2048
    // leaves a plain "Slow".
    emit logic->playbackFastedSpeed(2048);
    emit logic->playbackSlowedSpeed(2048);
    EXPECT_EQ(tools->button(CPlaybackToolBtnPanel::FastBtn)->toolTip(), QStringLiteral("Fast X2"));
    EXPECT_EQ(tools->button(CPlaybackToolBtnPanel::SlowBtn)->toolTip(), QStringLiteral("Slow"));
    emit logic->emitChangedPausedStyle(true);
    EXPECT_EQ(tools->button(CPlaybackToolBtnPanel::PlayBtn)->toolTip(), QStringLiteral("Play"));
    // The split box sets the cells shown; play without a selection tells so
    // and shows the stopped faces.
    tools->splitBox()->setCurrentIndex(2);
    EXPECT_EQ(page->displayArea()->getWindowMode(), 9);
    // With no record file selected, a click only tells so and leaves the Play face.
    tools->button(CPlaybackToolBtnPanel::PlayBtn)->click();
    EXPECT_EQ(tip(), QStringLiteral("Please select a record file!"));
    EXPECT_EQ(tools->button(CPlaybackToolBtnPanel::PlayBtn)->toolTip(), QStringLiteral("Play"));
}

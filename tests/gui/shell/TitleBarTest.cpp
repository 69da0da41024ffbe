// Title bars: maximise and restore, tooltips, close, drags and double clicks;
// the countdown dialog.
#include "shell/CDialogTitle.h"
#include "shell/Compositing.h"
#include "shell/CWaitingWidget.h"

#include "ShellSkin.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A plain 320 x 240 window placed at (120, 90) with a title bar 30 px high across its top, shown
// as soon as it is built; the button places and drag offsets checked below follow from these
// sizes.
struct TitledWindow {
    TitledWindow()
    {
        window.setGeometry(120, 90, 320, 240);
        title = new CDialogTitle(&window);
        title->setGeometry(0, 0, 320, 30);
        title->setSkinPath("/skin");
        window.show();
    }
    QWidget window;
    CDialogTitle* title = nullptr;
};

// Sends the move straight to the widget with the given buttons held, so the title bar sees either
// a drag (left button) or a bare hover (Qt::NoButton); the global position is mapped from the
// widget's own.
void sendMove(QWidget* widget, const QPoint& pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// The primary screen's available geometry, which leaves out areas such as task bars; a maximised
// window is expected to fill exactly this.
QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

}  // namespace

TEST(CDialogTitleTest, MaximiseAndRestoreTwiceReturnsTheFirstGeometry)
{
    SkinnedHome home;
    TitledWindow w;
    const QRect first = w.window.geometry();
    QToolButton* max = w.title->maxButton();
    EXPECT_EQ(max->toolTip(), "Maximize");
    // Two rounds: the second restore must return to the first geometry too, not to one saved while
    // the window was maximised in the first round.
    for (int round = 0; round < 2; ++round) {
        max->click();
        EXPECT_TRUE(w.title->isMaximized());
        EXPECT_TRUE(max->isChecked());
        EXPECT_EQ(max->toolTip(), "Restore");
        EXPECT_EQ(w.window.geometry(), workArea());
        max->click();
        EXPECT_FALSE(w.title->isMaximized());
        EXPECT_FALSE(max->isChecked());
        EXPECT_EQ(max->toolTip(), "Maximize");
        EXPECT_EQ(w.window.geometry(), first) << "round " << round;
    }
}

TEST(CDialogTitleTest, CloseHidesAndEmitsClosedWithoutDestroying)
{
    SkinnedHome home;
    TitledWindow w;
    QSignalSpy closed(w.title, &CDialogTitle::closed);
    // The QPointer turns null if the window is deleted, so a non-null pointer after the click
    // shows that close only hid it.
    QPointer<QWidget> window(&w.window);
    w.title->closeButton()->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_FALSE(window.isNull());
}

TEST(CDialogTitleTest, DefaultsNamesAndButtonPlaces)
{
    SkinnedHome home;
    TitledWindow w;
    EXPECT_EQ(w.title->title(), "test title");
    EXPECT_EQ(w.title->objectName(), "DlgTitleBar");
    EXPECT_FALSE(w.title->minButton()->isVisible());
    EXPECT_EQ(w.title->closeButton()->objectName(), "SysClose");
    // Close sits 5 px from the right and top edges: x = 320 - 5 - 20 = 295; the maximise button is
    // 22 px further left, at x = 273.
    EXPECT_EQ(w.title->closeButton()->geometry(), QRect(320 - 5 - 20, 5, 20, 20));
    EXPECT_EQ(w.title->maxButton()->geometry(), QRect(320 - 5 - 20 - 22, 5, 20, 20));
    w.title->setTitle("Edit");
    EXPECT_EQ(w.window.windowTitle(), "Edit");
}

TEST(CDialogTitleTest, DragMovesTheWindowAndRestoresAMaximisedOne)
{
    SkinnedHome home;
    TitledWindow w;
    const QPoint first = w.window.pos();
    QTest::mousePress(w.title, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
    sendMove(w.title, QPoint(70, 30));
    QTest::mouseRelease(w.title, Qt::LeftButton, Qt::NoModifier, QPoint(70, 30));
    // The press at (40, 10) and the move to (70, 30) differ by (30, 20), and the window moves by
    // exactly that.
    EXPECT_EQ(w.window.pos(), first + QPoint(30, 20));

    const QRect moved = w.window.geometry();
    w.title->maxButton()->click();
    ASSERT_EQ(w.window.geometry(), workArea());
    // Dragging a maximised window takes it out of the maximised state, back at the size it had
    // before maximising.
    QTest::mousePress(w.title, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
    sendMove(w.title, QPoint(50, 15));
    EXPECT_FALSE(w.title->isMaximized());
    EXPECT_EQ(w.window.size(), moved.size());
    QTest::mouseRelease(w.title, Qt::LeftButton, Qt::NoModifier, QPoint(50, 15));
}

TEST(CDialogTitleTest, AClickMovesNothingAndTheWindowDoesNotFollowThePointerAfterIt)
{
    SkinnedHome home;
    TitledWindow w;
    const QPoint first = w.window.pos();
    // A move within the drag distance with the button held moves nothing.
    QTest::mousePress(w.title, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
    sendMove(w.title, QPoint(42, 11));
    EXPECT_EQ(w.window.pos(), first);
    QTest::mouseRelease(w.title, Qt::LeftButton, Qt::NoModifier, QPoint(42, 11));
    // After the release the pointer moves with no button: nothing follows.
    sendMove(w.title, QPoint(200, 25), Qt::NoButton);
    sendMove(w.title, QPoint(260, 28), Qt::NoButton);
    EXPECT_EQ(w.window.pos(), first);
}

TEST(CDialogTitleTest, UnderAWindowManagerTheWindowIsMaximisedAndTheBarFollowsItsState)
{
    SkinnedHome home;
    setWindowManagerForTest(1);
    // The destructor sets the window manager back to -1 however the test leaves, even when an
    // assertion returns early, so later tests see the default.
    struct Reset {
        ~Reset() { setWindowManagerForTest(-1); }
    } reset;
    TitledWindow w;
    QToolButton* max = w.title->maxButton();
    max->click();
    EXPECT_TRUE(w.window.isMaximized()) << "the window manager maximises the window itself";
    EXPECT_TRUE(w.title->isMaximized());
    EXPECT_TRUE(max->isChecked());
    EXPECT_EQ(max->toolTip(), "Restore");
    // The window manager restores it (a keyboard shortcut, say): the bar
    // follows.
    w.window.showNormal();
    EXPECT_FALSE(w.title->isMaximized());
    EXPECT_FALSE(max->isChecked());
    EXPECT_EQ(max->toolTip(), "Maximize");
    w.window.showMaximized();
    EXPECT_TRUE(w.title->isMaximized());
    max->click();
    EXPECT_FALSE(w.window.isMaximized());
    EXPECT_FALSE(w.title->isMaximized());
}

TEST(CDialogTitleTest, DoubleClicksOffWhenTheMinimiseButtonIsHidden)
{
    SkinnedHome home;
    TitledWindow w;
    // Two double clicks maximise and restore; once the minimise button is hidden, a double click
    // changes nothing, yet the maximise button still works.
    QTest::mouseDClick(w.title, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
    EXPECT_TRUE(w.title->isMaximized());
    QTest::mouseDClick(w.title, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
    EXPECT_FALSE(w.title->isMaximized());

    w.title->setMinButtonHidden(true);
    QTest::mouseDClick(w.title, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
    EXPECT_FALSE(w.title->isMaximized());
    w.title->maxButton()->click();
    EXPECT_TRUE(w.title->isMaximized());
}

TEST(CDialogTitleTest, WithoutAParentNothingChanges)
{
    SkinnedHome home;
    // With no parent the buttons still act on the bar: the maximise click changes nothing visible,
    // and close emits closed exactly once.
    CDialogTitle title(nullptr);
    QSignalSpy closed(&title, &CDialogTitle::closed);
    title.maxButton()->click();
    title.closeButton()->click();
    EXPECT_EQ(closed.count(), 1);
}

namespace {

// Returns after a precise timer of a tenth more than the countdown's period
// started now has fired: the countdown's own timer is a coarse one, which
// Qt fires up to 5 % off its period, so a countdown still running has
// counted its next second by then.
void waitOneTickLater()
{
    // The timer is bound to this context object, so if it has not fired when the function returns
    // it is dropped along with the object.
    QObject context;
    bool fired = false;
    // The product is taken before the division: a period of 1000 ms would give 11000 / 10 = 1100
    // ms.
    QTimer::singleShot(CWaitingWidget::kTickMs * 11 / 10, Qt::PreciseTimer, &context, [&fired] { fired = true; });
    QTRY_VERIFY_WITH_TIMEOUT(fired, 60000);
}

} // namespace

TEST(CWaitingWidgetTest, CountsDownAndTimesOutOnce)
{
    SkinnedHome home;
    const struct {
        int seconds;
        QString lastLabel;
        int ticks;
    } cases[] = {{3, "0 s", 3}, {1, "0 s", 1}, {0, "-1 s", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        CWaitingWidget dialog(c.seconds, "Adding devices");
        EXPECT_EQ(dialog.labelTimer->text(), QString("%1 s").arg(c.seconds));
        EXPECT_EQ(dialog.labelContent->text(), "Adding devices");
        QSignalSpy timeout(&dialog, &CWaitingWidget::sig_timeout);
        dialog.show();
        dialog.start();
        // Events are processed for up to 60 s until exactly one timeout has arrived.
        QTRY_COMPARE_WITH_TIMEOUT(timeout.count(), 1, 60000);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.labelTimer->text(), c.lastLabel);
        // One tick later the count is still 1, so a finished countdown never emits a second
        // timeout.
        waitOneTickLater();
        EXPECT_EQ(timeout.count(), 1);
    }
}

TEST(CWaitingWidgetTest, MessageAndCountAreNeverCut)
{
    SkinnedHome home;
    // The long message has to wrap: the check below compares each label with the size its own text
    // asks for at its current width.
    CWaitingWidget dialog(10, "Devices found on the network will be added automatically when the count ends");
    dialog.show();
    EXPECT_GE(dialog.labelTimer->width(), dialog.labelTimer->sizeHint().width());
    EXPECT_GE(dialog.labelContent->height(),
              dialog.labelContent->heightForWidth(dialog.labelContent->width()));
    EXPECT_GE(dialog.width(), 402);
    EXPECT_GE(dialog.height(), 70);
}

TEST(CWaitingWidgetTest, CancelHidesAndEmitsNothing)
{
    SkinnedHome home;
    CWaitingWidget dialog(1, "Adding devices");
    QSignalSpy timeout(&dialog, &CWaitingWidget::sig_timeout);
    dialog.show();
    dialog.start();
    dialog.toolButtonCancel->click();
    EXPECT_FALSE(dialog.isVisible());
    // Cancelling sets the count to zero, and a later tick emits nothing.
    EXPECT_EQ(dialog.remainingSeconds(), 0);
    waitOneTickLater();
    EXPECT_EQ(timeout.count(), 0);
}

TEST(CDialogTitleTest, WithTheSystemFrameNoButtonShowsAndDraggingStillMoves)
{
    SkinnedHome home;
    {
        // The inner block closes the file before the settings are read again, so the written line
        // is on disk by then.
        QFile config(home.home.file("config.ini"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("[GUI]\nhasframe=true\n");
    }
    // Reloaded after SkinnedHome has already loaded the settings once, so that hasframe is in
    // force before the title bar is built.
    CLocalSettings::load();
    TitledWindow w;
    EXPECT_FALSE(w.title->minButton()->isVisible());
    EXPECT_FALSE(w.title->maxButton()->isVisible());
    EXPECT_FALSE(w.title->closeButton()->isVisible());
    const QPoint first = w.window.pos();
    QTest::mousePress(w.title, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
    sendMove(w.title, QPoint(50, 25));
    QTest::mouseRelease(w.title, Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
    // The press at (40, 10) and the move to (50, 25) differ by (10, 15); the drag still moves the
    // window by that amount even though all three buttons are hidden.
    EXPECT_EQ(w.window.pos(), first + QPoint(10, 15));
}

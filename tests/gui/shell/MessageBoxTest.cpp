// The question box's result codes and the fading tip's timing, also when a
// worker thread posts the tip.
#include "shell/CMessageBox.h"
#include "shell/Compositing.h"
#include "shell/FancyMessageBox.h"
#include "shell/WindowPlacement.h"

#include "ShellSkin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QVector>
#include <QWindow>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Runs `act` on the first visible CMessageBox once it shows; gives up after
// about five seconds (the box then stays until the test's own timeout).
void whenBoxShows(std::function<void(CMessageBox*)> act)
{
    // A parentless timer polls every 10 ms; it deletes itself through deleteLater either when a
    // box shows or after 500 tries, about five seconds.
    auto* timer = new QTimer;
    // The lambda is copied into the connection and cannot change its captures, so the try count
    // lives behind a shared pointer that every call sees.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<CMessageBox*>(w);
            if (box && box->isVisible()) {
                // Stopping before act means a later tick cannot run act a second time.
                timer->stop();
                // deleteLater rather than delete, because this code runs inside the timer's own
                // timeout signal.
                timer->deleteLater();
                act(box);
                return;
            }
        }
        if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

QAbstractButton* buttonWithText(CMessageBox* box, const QString& text)
{
    // Returns the first button whose text matches exactly, else nullptr.
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

// The bold 10-point font used to compute expected tip widths: text advance plus 20.
QFont tipFont()
{
    QFont font;
    font.setBold(true);
    font.setPointSize(10);
    return font;
}

}  // namespace

TEST(CMessageBoxTest, QuestionResultCodes)
{
    SkinnedHome home;
    QWidget parent;
    parent.setGeometry(100, 100, 400, 300);
    parent.show();

    // Each case names the button Escape maps to, the action taken on the shown box and the result
    // question() must return.
    struct Case {
        const char* name;
        int escapeNumber;
        std::function<void(CMessageBox*)> act;
        int expected;
    };
    // Yes returns 0 and No returns 1. Escape returns -1 unless escapeNumber names the No button.
    // Neither an index past the buttons (5) nor the Yes button (0) lets Escape confirm.
    const Case cases[] = {
        {"Yes", -1, [](CMessageBox* b) { buttonWithText(b, "Yes")->click(); }, 0},
        {"No", -1, [](CMessageBox* b) { buttonWithText(b, "No")->click(); }, 1},
        {"Escape", -1, [](CMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, -1},
        {"Escape names No", 1, [](CMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, 1},
        {"Escape names nothing", 5, [](CMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, -1},
        {"Escape never says yes", 0, [](CMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, -1},
        {"Closed", -1, [](CMessageBox* b) { b->close(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The poller is armed first because question() blocks until the box closes.
        whenBoxShows(c.act);
        const int result =
            CMessageBox::question(&parent, "Confirm", "Delete it?", "Yes", "No", QString(), 0, c.escapeNumber);
        EXPECT_EQ(result, c.expected);
    }
}

TEST(CMessageBoxTest, EmptyFirstTextGivesOneOkAndNullParentIsAllowed)
{
    SkinnedHome home;
    QStringList texts;
    whenBoxShows([&texts](CMessageBox* b) {
        // Records every button's text before the first button closes the box.
        for (QAbstractButton* button : b->buttons())
            texts << button->text();
        b->buttons().first()->click();
    });
    // With an empty first text the box gets a single button labelled with Qt's translated OK, and
    // clicking it returns 0; a null parent is accepted.
    EXPECT_EQ(CMessageBox::question(nullptr, "Confirm", "Go on?", QString()), 0);
    EXPECT_EQ(texts, QStringList{QDialogButtonBox::tr("OK")});
}

TEST(CMessageBoxTest, WithoutCompositorTheBoxIsOpaqueAndOverItsParent)
{
    SkinnedHome home;
    QWidget parent;
    parent.setGeometry(50, 60, 600, 400);
    parent.show();
    QRect boxGeometry;
    double opacity = 0;
    bool backdrop = true;
    whenBoxShows([&](CMessageBox* b) {
        boxGeometry = b->geometry();
        opacity = b->windowOpacity();
        // backdrop starts true, so the check below fails unless the shown box itself reported no
        // backdrop.
        backdrop = b->hasBackdrop();
        b->buttons().first()->click();
    });
    CMessageBox::warning(&parent, "Confirm", "Careful", "Yes", "No");
    EXPECT_FALSE(backdrop);
    EXPECT_DOUBLE_EQ(opacity, 1.0);
    // Without a compositor the box is fully opaque, narrower than its 600-wide parent and has its
    // centre inside the parent.
    EXPECT_TRUE(parent.geometry().contains(boxGeometry.center()));
    EXPECT_LT(boxGeometry.width(), parent.width());

    // A small window at the screen's right edge (the wizard beside the main
    // window): the wider box stays whole on the screen.
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget narrow;
    // x puts the window's right edge on the work area's: with work.right() at 1919 the window
    // spans x 1800 to 1919.
    narrow.setGeometry(work.right() + 1 - 120, work.top() + 100, 120, 200);
    narrow.show();
    whenBoxShows([&](CMessageBox* b) {
        boxGeometry = b->geometry();
        b->buttons().first()->click();
    });
    CMessageBox::warning(&narrow, "Confirm", "This may change the IP addresses of the devices found. Continue?", "Yes",
                         "No");
    // The box is wider than the 120-pixel window yet must lie entirely within the work area, so it
    // cannot simply be centred on a window at the screen edge.
    EXPECT_GT(boxGeometry.width(), narrow.width());
    EXPECT_TRUE(work.contains(boxGeometry)) << boxGeometry.x() << "," << boxGeometry.y() << " " << boxGeometry.width();
}

// Destroys the shared tip before and after each test, so every test sees a fresh instance with its
// fade at the start; home, a member, lives from before SetUp until after TearDown.
class FancyMessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FancyMessageBox::destroyInstance();
        tip = FancyMessageBox::instance();
    }
    void TearDown() override { FancyMessageBox::destroyInstance(); }
    SkinnedHome home;
    FancyMessageBox* tip = nullptr;
};

TEST_F(FancyMessageBoxTest, FadesInStaysAndHides)
{
    FancyMessageBox::showMessage("Saved");
    ASSERT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), "Saved");
    // The tip is 50 pixels high and as wide as its text in the bold 10-point font plus 20.
    EXPECT_EQ(tip->height(), 50);
    EXPECT_EQ(tip->width(), QFontMetrics(tipFont()).horizontalAdvance("Saved") + 20);
    QPropertyAnimation* fade = tip->fadeAnimation();
    // setCurrentTime drives the fade by hand: opacity rises from 0 to 1 over 1200 ms, passing 0.5
    // at 600, holds until 2700 and is down to 0.5 at 2850.
    const struct {
        int ms;
        double opacity;
    } points[] = {{0, 0.0}, {600, 0.5}, {1200, 1.0}, {2000, 1.0}, {2700, 1.0}, {2850, 0.5}};
    for (const auto& p : points) {
        fade->setCurrentTime(p.ms);
        EXPECT_NEAR(tip->opacity(), p.opacity, 0.01) << p.ms << " ms";
        EXPECT_TRUE(tip->isVisible());
    }
    // At 3000 ms the tip is hidden.
    fade->setCurrentTime(3000);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(FancyMessageBoxTest, HidesByItselfInRealTime)
{
    FancyMessageBox::showMessage("");
    // An empty text leaves only the 20 pixels of padding.
    EXPECT_EQ(tip->width(), 20);
    EXPECT_TRUE(tip->isVisible());
    // Not driven by hand, the fade runs on the real clock, hides the tip within six seconds and
    // ends at opacity 0.
    QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), 6000);
    EXPECT_NEAR(tip->opacity(), 0.0, 0.01);
}

TEST_F(FancyMessageBoxTest, SecondTipReplacesTextAndRestartsTheFade)
{
    FancyMessageBox::showMessage("One");
    // At 1500 ms the first tip is in its full-opacity hold.
    tip->fadeAnimation()->setCurrentTime(1500);
    ASSERT_NEAR(tip->opacity(), 1.0, 0.01);
    const QString longer = "A much longer second message";
    FancyMessageBox::showMessage(longer);
    EXPECT_EQ(tip->text(), longer);
    EXPECT_EQ(tip->width(), QFontMetrics(tipFont()).horizontalAdvance(longer) + 20);
    // The second message restarts the fade near its start instead of continuing the first tip's
    // hold, so opacity drops below 0.3.
    EXPECT_LT(tip->fadeAnimation()->currentTime(), 500);
    EXPECT_LT(tip->opacity(), 0.3);
}

TEST_F(FancyMessageBoxTest, TextIsPlainNeverMarkup)
{
    FancyMessageBox::showMessage("<b>device</b> <img src=x>");
    EXPECT_EQ(tip->textFormat(), Qt::PlainText);
    // The width is measured on the raw string, tags included, because the label shows the text as
    // plain characters.
    EXPECT_EQ(tip->width(),
              QFontMetrics(tipFont()).horizontalAdvance("<b>device</b> <img src=x>") + 20);
}

TEST_F(FancyMessageBoxTest, WorkerThreadPostsAndTheGuiThreadShows)
{
    // showMessage is called on a worker thread; the checks below require the tip to appear with
    // the GUI thread's affinity.
    QThread* worker = QThread::create([] { FancyMessageBox::showMessage("From a worker"); });
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    delete worker;
    // QTRY_VERIFY processes events while it polls, so work queued for the GUI thread can run
    // before the check passes.
    QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible() && tip->text() == "From a worker", 5000);
    EXPECT_EQ(tip->thread(), QApplication::instance()->thread());
    tip->fadeAnimation()->setCurrentTime(1200);
    EXPECT_NEAR(tip->opacity(), 1.0, 0.01);
    tip->fadeAnimation()->setCurrentTime(2700);
    EXPECT_NEAR(tip->opacity(), 1.0, 0.01);
    tip->fadeAnimation()->setCurrentTime(3000);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(FancyMessageBoxTest, PostBeforeTheTipExistsBuildsItOnTheGuiThread)
{
    FancyMessageBox::destroyInstance();
    // With the tip destroyed, the worker posts before any instance exists; the notice's text must
    // still reach the instance the GUI thread reads.
    QThread* worker = QThread::create([] { FancyMessageBox::postMessage("Early notice"); });
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    delete worker;
    QTRY_VERIFY_WITH_TIMEOUT(FancyMessageBox::instance()->isVisible(), 5000);
    tip = FancyMessageBox::instance();
    EXPECT_EQ(tip->text(), "Early notice");
    EXPECT_EQ(tip->thread(), QApplication::instance()->thread());
}

TEST(CMessageBoxTest, WithACompositorTheBackdropCoversTheParentAndTheBoxIsCentred)
{
    SkinnedHome home;
    // Makes the box act as if a compositing manager runs; every such setting in this file is
    // followed by a call with -1 once the box has closed.
    setCompositingManagerForTest(1);
    QWidget parent;
    parent.setGeometry(50, 60, 600, 400);
    parent.show();
    QRect backdrop;
    QRect box;
    double opacity = 0;
    bool frameIsWindow = false;
    whenBoxShows([&](CMessageBox* b) {
        backdrop = b->geometry();
        box = b->frame()->geometry();
        opacity = b->windowOpacity();
        // With a compositor the visible box is a separate top-level frame, while b itself is the
        // backdrop.
        frameIsWindow = b->frame()->isWindow() && b->frame()->isVisible();
        // Escape reaches the box's own window, which has the focus.
        QTest::keyClick(b->frame(), Qt::Key_Escape);
    });
    const int result = CMessageBox::question(&parent, "Confirm", "Delete it?", "Yes", "No");
    setCompositingManagerForTest(-1);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(frameIsWindow);
    // The half-opacity backdrop covers exactly the parent, and the frame's centre lies within 2
    // Manhattan pixels of the backdrop's centre.
    EXPECT_EQ(backdrop, parent.geometry());
    EXPECT_NEAR(opacity, 0.5, 0.01);
    EXPECT_LE((box.center() - backdrop.center()).manhattanLength(), 2);

    setCompositingManagerForTest(1);
    // The second button is No, so it returns 1 here just as it does without a compositor.
    whenBoxShows([](CMessageBox* b) { b->buttons().at(1)->click(); });
    EXPECT_EQ(CMessageBox::question(&parent, "Confirm", "Delete it?", "Yes", "No"), 1);
    setCompositingManagerForTest(-1);
}

TEST(CMessageBoxTest, ALongQuestionIsNotCut)
{
    SkinnedHome home;
    const QString question =
        "Do you want to restart this application immediately and lose every unsaved change?";
    for (int repeat : {1, 3}) {
        bool fits = false;
        QRect box;
        whenBoxShows([&](CMessageBox* b) {
            // qt_msgbox_label is the object name looked up for the box's text label.
            auto* text = b->findChild<QLabel*>("qt_msgbox_label");
            // A wrapped label fits when it is at least as tall as its text needs at its width; an
            // unwrapped one fits when it is at least as wide as its size hint.
            fits = text->wordWrap() ? text->height() >= text->heightForWidth(text->width())
                                    : text->width() >= text->sizeHint().width();
            box = b->geometry();
            b->buttons().first()->click();
        });
        // The question joined to itself repeat times with spaces: once, then three times.
        CMessageBox::question(nullptr, "Confirm", QVector<QString>(repeat, question).toList().join(' '), "Yes", "No");
        EXPECT_TRUE(fits) << repeat;
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(box)) << repeat;
    }
}

// A long question wraps to a line a person reads at one glance, in every
// language, with and without the backdrop of a compositing manager; every
// line shows whole and a short question stays on one line.
TEST(CMessageBoxTest, ALongQuestionWrapsAtAReadableWidthInEveryLanguage)
{
    SkinnedHome home;
    const struct {
        const char* language;
        QString text;
        bool wraps;
    } cases[] = {
        {"English", "Restore the default record settings? The record plans of all 64 windows are deleted, no record "
                    "disk stays chosen, the disk reserve space becomes 5000 MB and the file packet time 30 minutes, "
                    "and recording stops when the storage space is full. This is saved at once.", true},
        {"Russian", QString::fromUtf8("Восстановить настройки записи по умолчанию? Планы записи всех 64 окон будут "
                                      "удалены, выбор дисков для записи снят, резерв на диске станет 5000 МБ, "
                                      "длительность файла — 30 мин, а при заполнении хранилища запись будет "
                                      "останавливаться. Изменения сохраняются сразу."), true},
        {"SimpChinese", QString::fromUtf8("恢复默认录像设置吗？全部64个窗口的录像计划将被删除，所有录像磁盘将取消选择，"
                                          "硬盘预留空间改为5000 MB，文件打包时间改为30分钟，存储空间满时停止录像。"
                                          "此更改会立即保存。"), true},
        {"short", "Delete this user?", false},
    };
    for (int compositor : {0, 1}) {
        for (const auto& c : cases) {
            // Each of the four texts runs once without and once with the compositor setting.
            SCOPED_TRACE(std::string(c.language) + (compositor ? " with a compositor" : ""));
            setCompositingManagerForTest(compositor);
            bool wrapped = false;
            bool whole = false;
            int lines = 0;
            QRect box;
            whenBoxShows([&](CMessageBox* b) {
                auto* label = b->findChild<QLabel*>("qt_msgbox_label");
                wrapped = label->wordWrap();
                whole = wrapped ? label->height() >= label->heightForWidth(label->width())
                                : label->width() >= label->sizeHint().width();
                // The line count is the label height divided by the font's line spacing, rounded
                // down: a 60-pixel label with 17-pixel spacing counts 3.
                lines = label->height() / QFontMetrics(label->font()).lineSpacing();
                box = b->frame()->geometry();
                b->buttons().first()->click();
            });
            CMessageBox::question(nullptr, "Confirm", c.text, "Yes", "No");
            setCompositingManagerForTest(-1);
            EXPECT_EQ(wrapped, c.wraps);
            EXPECT_TRUE(whole);
            // The frame stays at most 700 pixels wide; long texts wrap to at least three lines,
            // while the short one keeps a single line.
            EXPECT_LE(box.width(), 700);
            if (c.wraps) {
                EXPECT_GE(lines, 3);
            } else {
                EXPECT_EQ(lines, 1);
            }
        }
    }
}

// A box or notice belongs to a window, which a window manager keeps it above
// (also a maximised one): its parent, else the active window; the notice is
// owned again by each window it speaks for.
TEST_F(FancyMessageBoxTest, BoxesAndNoticesAreTransientForTheWindowTheyBelongTo)
{
    QWidget first;
    first.setGeometry(50, 60, 600, 400);
    first.show();
    // Makes first the active window, which a parentless box is expected to belong to.
    QApplication::setActiveWindow(&first);
    ASSERT_EQ(QApplication::activeWindow(), &first);

    QWindow* owner = nullptr;
    QWidget* parent = nullptr;
    whenBoxShows([&](CMessageBox* b) {
        parent = b->parentWidget();
        owner = b->windowHandle() ? b->windowHandle()->transientParent() : nullptr;
        b->buttons().first()->click();
    });
    CMessageBox::question(nullptr, "Confirm", "Go on?", "Yes", "No");
    EXPECT_EQ(parent, &first) << "a box without a parent belongs to the window in front";
    EXPECT_EQ(owner, first.windowHandle());

    // The box has closed; the window it asked over is active again.
    QApplication::setActiveWindow(&first);
    FancyMessageBox::showMessage("Saved");
    ASSERT_TRUE(tip->isVisible());
    ASSERT_NE(tip->windowHandle(), nullptr);
    // The notice's transient parent is the active window's native window, and its centre lies over
    // that window's frame.
    EXPECT_EQ(tip->windowHandle()->transientParent(), first.windowHandle());
    EXPECT_TRUE(first.frameGeometry().contains(tip->geometry().center())) << "over the window it speaks for";

    // Over a window that is not the active one yet (a full-screen view).
    QWidget second;
    second.setGeometry(450, 100, 300, 200);
    second.show();
    // showMessageOver names the window directly, so the notice goes to second even though second
    // was never made active.
    FancyMessageBox::showMessageOver(&second, "Press Esc to exit full screen");
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->windowHandle()->transientParent(), second.windowHandle());
    EXPECT_TRUE(second.frameGeometry().contains(tip->geometry().center()));
}

// A notice is seen whole on the screen: over a window narrower than the
// notice in the screen's corner, and for a window that is hidden (a closed
// dialog keeps a geometry in the screen's top-left corner), where it once
// stood cut in that corner.
TEST_F(FancyMessageBoxTest, ANoticeOverASmallOrHiddenWindowStaysWholeOnTheScreen)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const QString refusal = QStringLiteral("A group with this name already exists. Choose another name for it.");

    QWidget small;
    // A 60 by 40 window in the work area's top-left corner, narrower than the notice.
    small.setGeometry(work.left(), work.top(), 60, 40);
    small.show();
    FancyMessageBox::showMessageOver(&small, refusal);
    ASSERT_TRUE(tip->isVisible());
    EXPECT_TRUE(work.contains(tip->geometry())) << "cut at the screen's edge";

    QWidget hidden;
    // This window is never shown, so the notice must not be placed by its corner geometry.
    hidden.setGeometry(work.left(), work.top(), 300, 200);
    FancyMessageBox::showMessageOver(&hidden, refusal);
    ASSERT_TRUE(tip->isVisible());
    EXPECT_TRUE(work.contains(tip->geometry()));
    // The middle half of the work area across: with a 1920-wide area starting at x 0 it spans x
    // 480 to 1439.
    const QRect middle(work.left() + work.width() / 4, work.top(), work.width() / 2, work.height());
    EXPECT_TRUE(middle.contains(tip->geometry().center()))
        << "in the screen's middle, not in the corner of a window that does not show";
}

// A page's dialog made once belongs to the main window that shows the page
// each time it opens, also after the page moved to another window.
TEST(WindowOwnershipTest, ADialogFollowsItsPageToAnotherWindow)
{
    SkinnedHome home;
    // Called before the windows exist; the checks below show that afterwards a dialog follows its
    // page's top-level window.
    keepWindowsOwned();
    QWidget first;
    QWidget second;
    first.show();
    second.show();
    auto* page = new QWidget(&first);
    page->show();
    QDialog dialog(page);
    dialog.show();
    ASSERT_NE(dialog.windowHandle(), nullptr);
    // The dialog's parent is the page, yet its transient parent is first, the page's top-level
    // window.
    EXPECT_EQ(dialog.windowHandle()->transientParent(), first.windowHandle());
    dialog.hide();
    // After the page moves to second, showing the dialog again makes second's window its transient
    // parent.
    page->setParent(&second);
    page->show();
    dialog.show();
    EXPECT_EQ(dialog.windowHandle()->transientParent(), second.windowHandle());
}

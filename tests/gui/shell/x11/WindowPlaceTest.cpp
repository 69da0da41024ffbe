// Dialogs on a private X server under a window manager (openbox), as a person
// meets them. A frameless dialog made anew and centred over a window as it
// shows knows, from its first show on, where the window manager shows it: its
// drop-down list opens at its box, not in the screen's top-left corner. And
// the screen check finds a list that opens away from its box when Qt's idea
// of the dialog's place differs from the screen's (it once compared Qt's
// places only, where list and box agree).
#include "ChildProcess.h"
#include "Legibility.h"
#include "OnDisplay.h"
#include "ScreenProbe.h"

#include "shell/CFramelessDialog.h"
#include "shell/Compositing.h"
#include "shell/WindowPlacement.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A dialog built as the program's Edit Device dialog: frameless, grey band,
// centred over its parent's window on every show, a drop-down list of groups.
class GroupDialog : public CFramelessDialog {
public:
    explicit GroupDialog(QWidget* parent) : CFramelessDialog(parent)
    {
        setTitleBand(greyBand());
        setCentred(true);
        resize(430, 391);
        combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("Group"));
        combo->addItems({QStringLiteral("Default Group"), QStringLiteral("Hall"), QStringLiteral("Yard")});
        combo->setGeometry(135, 92, 250, 25);
    }
    QComboBox* combo = nullptr;
};

// Where the display shows the widget's window; a null rect when it does not.
QRect shownPlace(QWidget* window)
{
    QRect shown;
    return displayedGeometry(window->winId(), &shown) ? shown : QRect();
}

bool exposed(QWidget* window) { return window->windowHandle() && window->windowHandle()->isExposed(); }

class WindowPlaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screenprobe::startWindowManager(qEnvironmentVariable("DISPLAY"), m_windowManager))
            << "openbox did not start";
        // As the program does at its start.
        keepWindowPlacesTrue();
        main.resize(1080, 720);
        main.move(260, 240);
        main.show();
        ASSERT_TRUE(screenprobe::waitFor([&] { return exposed(&main); }, 10000)) << "the main window never showed";
    }

    QWidget main;
    ChildProcess m_windowManager;
};

} // namespace

// Each dialog is made anew, as the page's dialog is made once and shown a
// first time: its window is created in the screen's corner and moved over
// the main window just before it maps, while openbox takes it into a frame
// that stands at (0,0) for a moment. Without the program's check, Qt kept
// that corner as the place of most of them (9 to 12 of the 12 in a run), and
// their lists opened there.
TEST_F(WindowPlaceTest, AFramelessDialogShownTheFirstTimeOpensItsListAtItsBox)
{
    const QRect over = shownPlace(&main);
    ASSERT_FALSE(over.isNull());
    for (int round = 0; round < 12; ++round) {
        GroupDialog dialog(&main);
        dialog.show();
        ASSERT_TRUE(screenprobe::waitFor([&] { return exposed(&dialog); }, 10000)) << "round " << round;
        const QRect shown = shownPlace(&dialog);
        // The window manager shows it over the main window.
        EXPECT_TRUE(over.contains(shown.center(), true)) << "round " << round;
        // Qt learns where.
        EXPECT_TRUE(screenprobe::waitFor([&] { return dialog.mapToGlobal(QPoint(0, 0)) == shown.topLeft(); }, 5000))
            << "round " << round << ": Qt believes " << dialog.mapToGlobal(QPoint(0, 0)).x() << ","
            << dialog.mapToGlobal(QPoint(0, 0)).y() << ", the display shows " << shown.x() << "," << shown.y();

        // The list opens over or beside its box on the screen.
        dialog.combo->showPopup();
        QWidget* list = dialog.combo->view()->window();
        ASSERT_TRUE(screenprobe::waitFor([&] { return list->isVisible() && exposed(list); }, 10000)) << "round " << round;
        const QRect box(shown.topLeft() + dialog.combo->pos(), dialog.combo->size());
        const QRect opened = shownPlace(list);
        EXPECT_TRUE(opened.intersects(box.adjusted(-4, -4, 4, 4)))
            << "round " << round << ": the list opened at " << opened.x() << "," << opened.y() << ", its box stands at "
            << box.x() << "," << box.y();
        dialog.combo->hidePopup();
        dialog.hide();
    }
}

// The screen check takes the box and its list where the display shows them:
// with Qt told a false place for the dialog (the screen's corner, as the
// window manager once left it), the list opens in that corner and the check
// names the box; with Qt right, it names nothing.
TEST_F(WindowPlaceTest, TheScreenCheckFindsAListOpenedAwayFromItsBoxOnTheScreen)
{
    GroupDialog dialog(&main);
    dialog.show();
    ASSERT_TRUE(screenprobe::waitFor([&] { return exposed(&dialog); }, 10000));
    const QRect shown = shownPlace(&dialog);
    ASSERT_TRUE(screenprobe::waitFor([&] { return dialog.mapToGlobal(QPoint(0, 0)) == shown.topLeft(); }, 5000));
    const auto misplaced = [&] {
        QStringList paths;
        for (const legibility::Finding& f : legibility::check(&dialog, QStringLiteral("group-dialog")))
            if (f.kind == legibility::Kind::Misplaced)
                paths << f.path;
        return paths;
    };
    EXPECT_EQ(misplaced(), QStringList());

    ASSERT_TRUE(announcePlace(dialog.winId(), QRect(QPoint(0, 0), dialog.size())));
    ASSERT_TRUE(screenprobe::waitFor([&] { return dialog.mapToGlobal(QPoint(0, 0)) == QPoint(0, 0); }, 10000));
    ASSERT_EQ(shownPlace(&dialog).topLeft(), shown.topLeft()) << "the dialog itself stays where it is shown";
    const QStringList paths = misplaced();
    ASSERT_EQ(paths.size(), 1) << paths.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(paths.first().endsWith(QLatin1String("Group"))) << paths.first().toStdString();
}

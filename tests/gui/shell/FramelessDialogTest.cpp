// The frameless dialog base: its painted band and rounded mask (pixels), the
// drag by an empty spot without a window manager, centring and the show
// hook; the fancy dialog that keeps its window centred.
#include "shell/CFancyDialog.h"
#include "shell/Compositing.h"
#include "shell/CFramelessDialog.h"
#include "shell/CWindow.h"
#include "app/SkinLoader.h"

#include "ShellSkin.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Only red, green and blue are compared, each within the tolerance inclusive: (100,100,100)
// against (103,97,100) passes with the default 3, and 104 in any channel fails.
bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string text(const QColor& c)
{
    return QString("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()).toStdString();
}

// The cursor at a point given in the dialog's coordinates before the drag.
void send(QWidget* w, const QPoint& origin, QEvent::Type type, const QPoint& pos,
          Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // origin is the dialog's global top-left taken once before the drag, so each event's global
    // point stays fixed on the screen while the dialog moves; mapFromGlobal then gives the local
    // position against wherever the dialog is now.
    const QPoint global = origin + pos;
    QMouseEvent event(type, w->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    // sendEvent delivers synchronously, so the dialog's position can be read right after the call.
    QCoreApplication::sendEvent(w, &event);
}

}  // namespace

TEST(CFramelessDialogTest, LoginBandPixels)
{
    SkinnedHome home;
    CFramelessDialog dialog;
    dialog.resize(300, 200);
    // grab renders the dialog without showing it, so its pixels can be read without a window
    // manager.
    const QImage image = dialog.grab().toImage();
    const CFramelessDialog::TitleBand band = CFramelessDialog::loginBand();
    // Column 150 is the middle of the 300-wide dialog; row 0 is the band's first row, in its begin
    // colour.
    EXPECT_TRUE(near(image.pixelColor(150, 0), band.gradientBegin)) << text(image.pixelColor(150, 0));
    // The gradient runs to y 65 and the band stops at 55: its last row is
    // still between the two colours.
    const QColor last = image.pixelColor(150, 54);
    // A tolerance of 1 makes the check strict: some channel of the last row must be more than 1
    // away from the end colour.
    EXPECT_FALSE(near(last, band.gradientEnd, 1));
    EXPECT_TRUE(near(image.pixelColor(150, 56), getSkinColor(SkinLoginTitlePartBack)))
        << text(image.pixelColor(150, 56));
    EXPECT_FALSE(near(image.pixelColor(150, 120), band.gradientBegin, 1)) << "nothing below the line";
}

TEST(CFramelessDialogTest, WindowBandHasItsBodyAndHalfOpaqueBorderLine)
{
    SkinnedHome home;
    CWindow window;
    window.resize(400, 300);
    window.setWindowTitle("Title");
    const QImage image = window.grab().toImage();
    EXPECT_TRUE(near(image.pixelColor(200, 200), getSkinColor(SkinLoginBack)));
    // Tolerance 8 because row 2 already lies a little way into the title gradient.
    EXPECT_TRUE(near(image.pixelColor(390, 2), getSkinColor(SkinTitleBackBegin), 8));
    const QColor line = image.pixelColor(200, 56);
    const QColor border = getSkinColor(SkinBorder);
    const QColor under = getSkinColor(SkinLoginBack);
    // 60% border over 40% body, per channel with integer division; a border of 200 over a body of
    // 100 gives (1200 + 400) / 10 = 160.
    const QColor expected((border.red() * 6 + under.red() * 4) / 10,
                          (border.green() * 6 + under.green() * 4) / 10,
                          (border.blue() * 6 + under.blue() * 4) / 10);
    EXPECT_TRUE(near(line, expected, 4)) << text(line) << " vs " << text(expected);
    EXPECT_EQ(window.contentsMargins(), QMargins(6, 38, 6, 6));
    // The bold 15-point title draws in (57, 57, 57) somewhere in the band.
    bool titleDrawn = false;
    // Scans a 100 by 25 block around the title's place and stops at the first pixel within 10 of
    // the title colour.
    for (int x = 150; x < 250 && !titleDrawn; ++x)
        for (int y = 15; y < 40 && !titleDrawn; ++y)
            titleDrawn = near(image.pixelColor(x, y), QColor(57, 57, 57), 10);
    EXPECT_TRUE(titleDrawn);
}

TEST(CFramelessDialogTest, GreyBandOfTheSmallDialogs)
{
    SkinnedHome home;
    CFramelessDialog dialog;
    dialog.setTitleBand(CFramelessDialog::greyBand());
    dialog.resize(430, 391);
    const QImage image = dialog.grab().toImage();
    EXPECT_TRUE(near(image.pixelColor(200, 1), QColor(233, 233, 233), 3)) << text(image.pixelColor(200, 1));
    // Column 0 is the same inside the band (row 10) and below it (row 150), so the band leaves the
    // outermost column unpainted.
    EXPECT_EQ(image.pixelColor(0, 10), image.pixelColor(0, 150)) << "one pixel inset";
}

TEST(CFramelessDialogTest, BandEndColourDragSwitchAndDesktopCentre)
{
    SkinnedHome home;
    // The band's gradient runs to its end colour at y 65; the account
    // dialogs end at 151, the others at 158: the band's last row differs.
    auto bottomRow = [](int endGrey) {
        CFramelessDialog dialog;
        dialog.setTitleBand(CFramelessDialog::greyBand(endGrey));
        dialog.resize(300, 200);
        return dialog.grab().toImage().pixelColor(150, 34);
    };
    const QColor account = bottomRow(CFramelessDialog::kAccountBandEnd);
    const QColor other = bottomRow(CFramelessDialog::kGreyBandEnd);
    EXPECT_TRUE(near(account, QColor(189, 189, 189), 4)) << text(account);
    // The lighter end grey (158 against 151) gives a lighter row 34.
    EXPECT_GT(other.red(), account.red());
    EXPECT_EQ(CFramelessDialog::greyBand().gradientEnd, QColor(158, 158, 158));

    CFramelessDialog dialog;
    dialog.resize(300, 200);
    EXPECT_TRUE(dialog.isDragSpot(QPoint(20, 100)));
    // With dragging turned off, the same empty spot is no longer a drag spot, and the full press,
    // move and release below must leave the dialog where it was.
    dialog.setDraggable(false);
    EXPECT_FALSE(dialog.isDragSpot(QPoint(20, 100)));
    dialog.show();
    const QPoint start = dialog.pos();
    const QPoint origin = dialog.mapToGlobal(QPoint(0, 0));
    send(&dialog, origin, QEvent::MouseButtonPress, QPoint(20, 100), Qt::LeftButton, Qt::LeftButton);
    send(&dialog, origin, QEvent::MouseMove, QPoint(80, 150), Qt::NoButton, Qt::LeftButton);
    send(&dialog, origin, QEvent::MouseButtonRelease, QPoint(80, 150), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(dialog.pos(), start);

    // Integer halves of the whole desktop's size.
    CFramelessDialog centred;
    // Odd sizes check the rounding: on a 1920 by 1080 desktop, (1920 - 301) / 2 = 809 and (1080 -
    // 201) / 2 = 439, truncated.
    centred.resize(301, 201);
    centred.centreOnDesktop();
    // virtualSize spans the whole virtual desktop, not only the primary screen's own area.
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    EXPECT_EQ(centred.pos(), QPoint((desktop.width() - 301) / 2, (desktop.height() - 201) / 2));
}

TEST(CFramelessDialogTest, RoundedMaskFollowsEveryResize)
{
    SkinnedHome home;
    CFramelessDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    // Each case resizes and then probes the mask, so a mask built only once would fail here. The
    // points near the corners fall outside it and mid-edge points fall inside. The point (299,199)
    // is outside at 300 by 200 but must be inside after the resize to 500 by 400.
    const struct {
        QSize size;
        QPoint point;
        bool inside;
    } cases[] = {
        {{300, 200}, {0, 0}, false},     {{300, 200}, {3, 3}, false},
        {{300, 200}, {6, 6}, true},      {{300, 200}, {150, 0}, true},
        {{300, 200}, {296, 196}, false}, {{300, 200}, {296, 3}, false},
        {{300, 200}, {2, 197}, false},   {{300, 200}, {150, 100}, true},
        {{500, 400}, {496, 396}, false}, {{500, 400}, {490, 390}, true},
        {{500, 400}, {299, 199}, true},
    };
    for (const auto& c : cases) {
        dialog.resize(c.size);
        EXPECT_EQ(dialog.mask().contains(c.point), c.inside)
            << c.size.width() << "x" << c.size.height() << " at " << c.point.x() << "," << c.point.y();
    }
}

TEST(CFramelessDialogTest, DragsByAnEmptySpotAndLetsChildrenHaveTheirPresses)
{
    SkinnedHome home;
    CFramelessDialog dialog;
    dialog.resize(300, 200);
    // The button is a child the dialog owns; a press on it must reach it and not start a drag.
    auto* button = new QPushButton("OK", &dialog);
    button->setGeometry(100, 150, 80, 30);
    dialog.move(200, 150);
    dialog.show();
    const QPoint start = dialog.pos();
    const QPoint origin = dialog.mapToGlobal(QPoint(0, 0));
    QSignalSpy pressed(button, &QPushButton::pressed);

    EXPECT_TRUE(dialog.isDragSpot(QPoint(20, 100)));
    EXPECT_FALSE(dialog.isDragSpot(QPoint(110, 160)));
    send(&dialog, origin, QEvent::MouseButtonPress, QPoint(20, 100), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(dialog.drag().isPressed());
    EXPECT_FALSE(dialog.drag().movesItself()) << "a press alone moves nothing";
    // A move of (2,1) stays within the drag distance, so nothing moves yet.
    send(&dialog, origin, QEvent::MouseMove, QPoint(22, 101), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(dialog.pos(), start) << "a move within the drag distance moves nothing";
    send(&dialog, origin, QEvent::MouseMove, QPoint(60, 130), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(dialog.drag().movesItself()) << "no window manager: the dialog moves itself";
    send(&dialog, origin, QEvent::MouseMove, QPoint(80, 150), Qt::NoButton, Qt::LeftButton);
    send(&dialog, origin, QEvent::MouseButtonRelease, QPoint(80, 150), Qt::LeftButton, Qt::NoButton);
    // The offset is the pointer's travel from (20,100) to (80,150), that is (60,50), because the
    // events' global points are fixed to the starting origin.
    EXPECT_EQ(dialog.pos(), start + QPoint(60, 50));
    EXPECT_FALSE(dialog.drag().isPressed());

    // A click, then the pointer moves on with no button: nothing follows it.
    const QPoint placed = dialog.pos();
    send(&dialog, origin, QEvent::MouseButtonPress, QPoint(20, 100), Qt::LeftButton, Qt::LeftButton);
    send(&dialog, origin, QEvent::MouseButtonRelease, QPoint(20, 100), Qt::LeftButton, Qt::NoButton);
    // A move with no button held after the release must not drag.
    send(&dialog, origin, QEvent::MouseMove, QPoint(120, 160), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(dialog.pos(), placed);

    // A real click on the button fires pressed once and leaves the dialog's position unchanged.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(dialog.pos(), start + QPoint(60, 50));

    // A right-button press and move must not drag.
    send(&dialog, origin, QEvent::MouseButtonPress, QPoint(20, 100), Qt::RightButton, Qt::RightButton);
    send(&dialog, origin, QEvent::MouseMove, QPoint(90, 150), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(dialog.pos(), start + QPoint(60, 50)) << "only the left button drags";
}

TEST(CFramelessDialogTest, CentresOverItsParentOrTheScreenAndRunsTheShowHook)
{
    SkinnedHome home;
    QWidget parent;
    // QRect's centre is ((100 + 699) / 2, (80 + 579) / 2) = (399, 329), and the 200 by 100 dialog
    // must share it.
    parent.setGeometry(100, 80, 600, 500);
    parent.show();
    CFramelessDialog dialog(&parent);
    dialog.resize(200, 100);
    dialog.setCentred(true);
    int shows = 0;
    // The hook captures the counter by reference and runs on every show, counted again after the
    // hide.
    dialog.setShowHook([&shows] { ++shows; });
    dialog.show();
    EXPECT_EQ(dialog.geometry().center(), parent.geometry().center());
    EXPECT_EQ(shows, 1);
    dialog.hide();
    dialog.show();
    EXPECT_EQ(shows, 2);

    CFramelessDialog lone;
    lone.resize(200, 100);
    lone.setCentred(true);
    lone.show();
    // Without a parent the dialog centres on the primary screen's available area, unlike
    // centreOnDesktop, which uses the virtual size.
    EXPECT_EQ(lone.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
}

TEST(CFancyDialogTest, WindowIsCentredAndNoBackdropWithoutCompositing)
{
    SkinnedHome home;
    CFancyDialog dialog;
    EXPECT_FALSE(dialog.hasBackdrop());
    EXPECT_DOUBLE_EQ(dialog.windowOpacity(), 1.0);
    EXPECT_EQ(dialog.window()->size(), QSize(400, 300));
    dialog.move(120, 100);
    dialog.show();
    EXPECT_TRUE(dialog.window()->isVisible());
    // Without a backdrop the dialog and its inner window share one geometry.
    EXPECT_EQ(dialog.geometry(), dialog.window()->geometry());
    dialog.window()->resize(500, 360);
    EXPECT_TRUE(dialog.window()->mask().contains(QPoint(480, 340)));
    // (498,358) lies in the rounded bottom-right corner of the 500 by 360 window, while (480,340)
    // is inside.
    EXPECT_FALSE(dialog.window()->mask().contains(QPoint(498, 358)));
}

TEST(CFancyDialogTest, WithACompositorTheDimmedBackdropKeepsTheWindowCentred)
{
    SkinnedHome home;
    // The value is set to 1 only around the constructor; hasBackdrop still reports true after it
    // is changed to -1, so the choice is made when the dialog is built.
    setCompositingManagerForTest(1);
    CFancyDialog dialog;
    setCompositingManagerForTest(-1);
    EXPECT_TRUE(dialog.hasBackdrop());
    EXPECT_NEAR(dialog.windowOpacity(), 0.5, 0.01);
    dialog.setGeometry(100, 100, 800, 600);
    dialog.show();
    EXPECT_TRUE(dialog.window()->isVisible());
    EXPECT_EQ(dialog.window()->geometry().center(), dialog.geometry().center());
    // After the dialog is resized, the inner window is still centred on it.
    dialog.resize(900, 700);
    EXPECT_EQ(dialog.window()->geometry().center(), dialog.geometry().center());
    const QImage backdrop = dialog.grab().toImage();
    // (5,5) lies outside the centred window, so it shows the backdrop's dark grey.
    EXPECT_EQ(backdrop.pixelColor(5, 5), QColor(Qt::darkGray));
}

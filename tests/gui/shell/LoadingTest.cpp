// Page bases: the busy overlay of disabled pages and tables, the upgrade
// display, the drop rule of the function pages and the operation row.
#include "shell/CBusyOverlay.h"
#include "shell/CDropWidget.h"
#include "shell/CItemOperationWidget.h"
#include "shell/CLoadingTableView.h"
#include "shell/CLoadingWidget.h"
#include "shell/FancyMessageBox.h"

#include "ShellSkin.h"

#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QMovie>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(CLoadingWidgetTest, DisabledPageShowsTheOverlayAndBusyImageOverAllOfIt)
{
    SkinnedHome home;
    CLoadingWidget page;
    page.resize(500, 400);
    auto* content = new QLabel("content", &page);
    content->setGeometry(0, 0, 500, 400);
    page.show();
    CBusyOverlay* overlay = page.overlay();
    // A new page shows the overlay until its first enabled change; disabling and re-enabling it
    // ends that start state, so the checks below begin with the overlay hidden.
    EXPECT_TRUE(overlay->isVisible()) << "a new page starts busy until its first change";
    page.setEnabled(false);
    page.setEnabled(true);
    EXPECT_FALSE(overlay->isVisible());

    page.setEnabled(false);
    EXPECT_TRUE(overlay->isVisible());
    // Disabling makes the overlay fill the page's whole rectangle, here 0,0 500x400.
    EXPECT_EQ(overlay->geometry(), page.rect());
    ASSERT_TRUE(overlay->movie()->isValid()) << "busy image of the default skin";
    EXPECT_EQ(overlay->movie()->state(), QMovie::Running);
    QLabel* image = overlay->imageLabel();
    EXPECT_TRUE(image->isVisible());
    // The busy image is a fixed 124 by 124 label, and its centre must lie within 70 Manhattan
    // pixels of the page centre, here 250,200.
    EXPECT_EQ(image->size(), QSize(124, 124));
    EXPECT_LE((image->mapTo(&page, image->rect().center()) - page.rect().center()).manhattanLength(), 70);
    // The overlay lies above the page's own content.
    EXPECT_EQ(page.childAt(250, 50), overlay);

    // The overlay follows later resizes of the page, not only the size the page had when it was
    // disabled.
    page.resize(800, 600);
    EXPECT_EQ(overlay->geometry(), page.rect());

    page.setEnabled(true);
    EXPECT_FALSE(overlay->isVisible());
    // Enabling also stops the busy movie, not only hides it.
    EXPECT_NE(overlay->movie()->state(), QMovie::Running);
}

TEST(CLoadingWidgetTest, UpgradeDisplayAndItsEnd)
{
    SkinnedHome home;
    CLoadingWidget page;
    page.resize(500, 400);
    page.show();
    page.setEnabled(false);
    CBusyOverlay* overlay = page.overlay();

    // In these calls the fourth argument shows as the bar value and the fifth picks the phase: 3
    // shows Downloading, 5 Upgrading, 1 completion and 0 failure.
    page.onUpdateDeviceUpgradeProgress(7, 0, 1, 40, 3, 0);
    EXPECT_EQ(page.upgradeLabel()->text(), "Downloading");
    EXPECT_EQ(page.progressBar()->value(), 40);
    EXPECT_TRUE(page.progressBar()->isVisible());
    // While the bar shows, the busy image is hidden.
    EXPECT_FALSE(overlay->imageLabel()->isVisible());

    page.onUpdateDeviceUpgradeProgress(7, 0, 1, 50, 5, 0);
    EXPECT_EQ(page.upgradeLabel()->text(), "Upgrading");
    EXPECT_EQ(page.progressBar()->minimum(), 1);
    EXPECT_EQ(page.progressBar()->maximum(), 99);
    // QProgressBar ignores a value outside its range, so 100 leaves the bar at the earlier 50.
    page.onUpdateDeviceUpgradeProgress(7, 0, 1, 100, 5, 0);
    EXPECT_EQ(page.progressBar()->value(), 50) << "100 lies outside 1..99";

    // Builds the shared tip before the upgrade ends, so the completion text is read from that same
    // instance.
    FancyMessageBox::instance();
    page.onUpdateDeviceUpgradeProgress(7, 0, 1, 100, 1, 0);
    EXPECT_TRUE(FancyMessageBox::instance()->text().endsWith(": upgrade complete"));
    EXPECT_TRUE(FancyMessageBox::instance()->text().startsWith("Device "));
    EXPECT_FALSE(overlay->isVisible()) << "the end of an upgrade hides the overlay on a disabled page";
    EXPECT_FALSE(page.progressBar()->isVisible());

    page.onUpdateDeviceUpgradeProgress(7, 0, 1, 0, 0, 0);
    EXPECT_TRUE(FancyMessageBox::instance()->text().endsWith(": upgrade failed"));
    // Driving the fade to 3000 ms hides the tip, as the fade tests below show, so it does not stay
    // up after this test.
    FancyMessageBox::instance()->fadeAnimation()->setCurrentTime(3000);
}

TEST(CLoadingTableViewTest, OverlayCoversTheHeadersWhileDisabled)
{
    SkinnedHome home;
    QStandardItemModel model(3, 2);
    CLoadingTableView view;
    view.setModel(&model);
    view.resize(400, 300);
    view.setEnabled(false);
    view.show();
    EXPECT_TRUE(view.overlay()->isVisible());
    EXPECT_EQ(view.overlay()->geometry(), view.rect());
    // The overlay spans the whole view, header included, not only the viewport that shows the
    // rows.
    EXPECT_TRUE(view.overlay()->geometry().contains(view.horizontalHeader()->geometry()));
    view.setEnabled(true);
    EXPECT_FALSE(view.overlay()->isVisible());
}

TEST(CDropWidgetTest, RefusesDragsThatAreNotThisProgramsTab)
{
    SkinnedHome home;
    CDropWidget page;
    page.resize(200, 200);
    page.show();
    EXPECT_TRUE(page.acceptDrops());
    // A drag from another program carries the same payload but has no source
    // widget in this process: refused, so that no other program hears "moved".
    QMimeData mime;
    mime.setData("Type", "278018");
    QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    // A QDragEnterEvent made by hand has no source in this process, so acceptsDrag refuses it even
    // with the expected payload.
    EXPECT_FALSE(page.acceptsDrag(&enter));
    QDropEvent drop(QPointF(10, 10), Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton,
                    Qt::NoModifier);
    // Sent straight to the page, the drop itself also stays unaccepted, so the refusal holds even
    // without an enter event first.
    QCoreApplication::sendEvent(&page, &drop);
    EXPECT_FALSE(drop.isAccepted());
}

TEST(CItemOperationWidgetTest, AddsWidgetsInOrderAndIgnoresNull)
{
    SkinnedHome home;
    CItemOperationWidget row;
    EXPECT_EQ(row.objectName(), "ItemOperationWidget");
    auto* layout = qobject_cast<QHBoxLayout*>(row.layout());
    ASSERT_NE(layout, nullptr);
    // The row's buttons sit side by side with no gap.
    EXPECT_EQ(layout->spacing(), 0);
    // A null widget is skipped and the layout stays empty.
    row.addWidget(nullptr, -1);
    EXPECT_EQ(layout->count(), 0);
    auto* edit = new QToolButton;
    auto* remove = new QToolButton;
    row.addWidget(edit, -1);
    row.addWidget(remove, -1);
    ASSERT_EQ(layout->count(), 2);
    EXPECT_EQ(layout->itemAt(0)->widget(), edit);
    EXPECT_EQ(layout->itemAt(1)->widget(), remove);
    // Adding a widget to the row's layout reparents it, so the row owns and deletes both buttons.
    EXPECT_EQ(edit->parentWidget(), &row);
}

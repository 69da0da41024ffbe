// The tour configuration page: node layout, add and remove through the core,
// the node picture, the scheme dialog and the function table row.

#include "TourFixture.h"

#include "GuiResources.h"
#include "ModalAnswer.h"
#include "OnDisplay.h"

#include "app/CFuncWidgetManager.h"
#include "app/FunctionId.h"
#include "app/SkinLoader.h"
#include "tour/CTourNodeWnd.h"
#include "tour/CTourSchemeDlg.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

class TourConfigTest : public TourTest {
protected:
    // Where the nodes sit, in ascending tour index.
    static QList<QPair<int, int>> nodeCells(CTourConfigWidget& page)
    {
        QList<QPair<int, int>> cells;
        for (CTourNodeWidget* node : page.nodes())
            cells << cellOf(page.nodeGrid(), node);
        return cells;
    }
    static QPair<int, int> addCell(CTourConfigWidget& page) { return cellOf(page.nodeGrid(), page.addButton()); }
    // Saves a new project from the open page.
    void saveNew(CTourConfigWidget& page)
    {
        page.addButton()->click();
        page.editor()->saveButton()->click();
    }
};

TEST_F(TourConfigTest, EmptyPageShowsOnlyTheAddButton)
{
    CTourConfigWidget page;
    EXPECT_TRUE(page.nodes().isEmpty());
    EXPECT_EQ(addCell(page), qMakePair(1, 499));
    EXPECT_EQ(page.addButton()->size(), QSize(150, 115));
    EXPECT_EQ(page.addButton()->objectName(), QStringLiteral("AddTourNodeButton"));
}

// The add button shows the skin's "+" inside its frame in both skins (kept as
// "tour_add_button_<skin>.png").
TEST_F(TourConfigTest, TheAddButtonShowsItsPlusInBothSkins)
{
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    const struct {
        const char* skin;
        QColor tint;
    } skins[] = {{"default", QColor(60, 200, 210)}, {"light", QColor(40, 110, 160)}};
    for (const auto& s : skins) {
        loadSkinFrom(home.path(), QString::fromLatin1(s.skin));
        qApp->setStyleSheet(skinStyleSheet());
        {
            CTourConfigWidget page;
            page.show();
            const QImage shot = page.addButton()->grab().toImage();
            shot.save(screenprobe::screenshotFolder() + QStringLiteral("/tour_add_button_%1.png").arg(s.skin));
            // The plus: two 6-pixel bars across the middle of a 48-pixel
            // picture, in the skin's accent colour.
            int plus = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    plus += shot.pixelColor(x, y) == s.tint ? 1 : 0;
            EXPECT_GT(plus, 400) << s.skin;
            EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), s.tint) << s.skin;
        }
    }
    qApp->setStyleSheet(QString());
}

TEST_F(TourConfigTest, NodesSixToARowFollowedByTheAddButton)
{
    storeProject("A");
    storeProject("B");
    storeProject("C");
    CTourConfigWidget page;
    ASSERT_EQ(page.nodes().size(), 3);
    EXPECT_EQ(addCell(page), qMakePair(1, 3));

    // A saved new project gets the next key and the next place.
    saveNew(page);
    EXPECT_EQ(logic->getTourProjectsCount(), 4);
    ASSERT_EQ(page.nodes().size(), 4);
    EXPECT_EQ(page.nodes().lastKey(), 4);
    CTourNodeWidget* fourth = page.nodes().value(4);
    EXPECT_EQ(fourth->summaryLabel()->text(), QStringLiteral("Project 4, stay 10 s"));
    EXPECT_EQ(cellOf(page.nodeGrid(), fourth), qMakePair(0, 3));
    EXPECT_EQ(fourth->size(), QSize(150, 135));

    saveNew(page);
    saveNew(page);
    EXPECT_EQ(page.nodes().size(), 6);
    EXPECT_EQ(addCell(page), qMakePair(3, 0));
    saveNew(page);
    EXPECT_EQ(cellOf(page.nodeGrid(), page.nodes().last()), qMakePair(2, 0));
    EXPECT_EQ(addCell(page), qMakePair(3, 1));

    // Removing asks first: "No" (or closing the question) keeps the node.
    QPointer<CTourNodeWidget> third = page.nodes().value(3);
    QString question;
    answerNextModal(&page, 1, &question);
    third->closeButton()->click();
    EXPECT_EQ(question, QStringLiteral("Confirm|Delete the tour project \"C\"?"));
    EXPECT_TRUE(page.nodes().contains(3));
    answerNextModal(&page, -1);
    third->closeButton()->click();
    EXPECT_TRUE(page.nodes().contains(3));
    // "Yes" removes it, and the later ones move back.
    answerNextModal(&page, 0);
    third->closeButton()->click();
    EXPECT_FALSE(page.nodes().contains(3));
    Tamber_ProjectInfo back;
    EXPECT_FALSE(stored(3, &back));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(third.isNull());
    const QList<QPair<int, int>> expected = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}};
    EXPECT_EQ(nodeCells(page), expected);
    EXPECT_EQ(addCell(page), qMakePair(3, 0));
}

TEST_F(TourConfigTest, RemovingIsRefusedWhileATourRuns)
{
    storeProject("A", 5);
    const int b = storeProject("B", 5);
    CTourConfigWidget page;
    ASSERT_GT(logic->startTour(0), 0);
    ASSERT_EQ(logic->isTouring(), 1);
    page.nodes().value(b)->closeButton()->click();
    EXPECT_EQ(tip(), QStringLiteral("Stop the tour first."));
    EXPECT_TRUE(page.nodes().contains(b));
    EXPECT_EQ(logic->getTourProjectsCount(), 2);
    logic->stopTour();
    ASSERT_TRUE(waitFor([&] { return logic->isTouring() == 0; }));

    // A removal the store refuses leaves the node.
    {
        TourDbLock lock;
        ASSERT_TRUE(lock.locked);
        answerNextModal(&page, 0);
        page.nodes().value(b)->closeButton()->click();
    }
    EXPECT_TRUE(page.nodes().contains(b));
    Tamber_ProjectInfo back;
    EXPECT_TRUE(stored(b, &back));

    // Otherwise the project and its node go.
    answerNextModal(&page, 0);
    page.nodes().value(b)->closeButton()->click();
    EXPECT_FALSE(page.nodes().contains(b));
    EXPECT_FALSE(stored(b, &back));
}

TEST_F(TourConfigTest, NodeShowsTheNameDecodedAndItsProjectsSplit)
{
    storeProject("Вход", 15, 16);
    storeProject("Hall", 10, 6);
    CTourConfigWidget page;
    ASSERT_EQ(page.nodes().size(), 2);
    const QList<CTourNodeWidget*> nodes = page.nodes().values();
    EXPECT_EQ(nodes[0]->summaryLabel()->text(), QStringLiteral("Вход, stay 15 s"));
    EXPECT_EQ(nodes[0]->picture()->windowCount(), 16);
    EXPECT_EQ(nodes[1]->picture()->windowCount(), 6);

    // The lines lie where the live view puts the cells' edges: points on a
    // line are white, points inside a cell the dark ground (a picture of 120 x 90).
    const struct {
        int split;
        QList<QPoint> onLine;
        QList<QPoint> inside;
    } cases[] = {
        {4, {{60, 20}, {30, 45}}, {{30, 20}, {90, 70}}},
        {16, {{30, 10}, {60, 10}, {90, 10}, {10, 22}, {10, 45}, {10, 67}}, {{15, 10}, {105, 80}}},
        // The large cell spans two columns and two rows: no line crosses it.
        {6, {{80, 15}, {20, 60}, {100, 30}, {40, 75}}, {{40, 15}, {20, 30}, {40, 30}, {100, 15}}},
        {8, {{90, 30}, {30, 67}, {105, 22}}, {{30, 22}, {60, 45}}},
        {1, {}, {{60, 45}, {1, 1}}},
        {0, {}, {{60, 45}, {40, 30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.split);
        CTourNodeWnd picture;
        picture.setWindowCount(c.split);
        picture.resize(120, 90);
        const QImage image = picture.grab().toImage();
        for (const QPoint& p : c.onLine)
            EXPECT_EQ(image.pixelColor(p), QColor(255, 255, 255)) << p.x() << "," << p.y();
        for (const QPoint& p : c.inside)
            EXPECT_EQ(image.pixelColor(p), CTourNodeWnd::kGround) << p.x() << "," << p.y();
    }
}

TEST_F(TourConfigTest, FunctionTenMakesThePage)
{
    const CFuncWidgetManager::Function* row = CFuncWidgetManager::function(FuncTourConfig);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->factory, nullptr);
    std::unique_ptr<QWidget> made(row->factory(FuncTourConfig));
    EXPECT_NE(qobject_cast<CTourConfigWidget*>(made.get()), nullptr);
    EXPECT_EQ(made->parent(), nullptr);
}

TEST(TourSchemeDlg, OkAcceptsCancelRejects)
{
    struct Case {
        bool ok;
        int result;
    };
    for (const Case c : {Case{true, QDialog::Accepted}, Case{false, QDialog::Rejected}}) {
        CTourSchemeDlg dialog;
        EXPECT_EQ(dialog.size(), QSize(362, 283));
        dialog.show();
        (c.ok ? dialog.okButton() : dialog.cancelButton())->click();
        EXPECT_EQ(dialog.result(), c.result);
        EXPECT_FALSE(dialog.isVisible());
    }
}

} // namespace

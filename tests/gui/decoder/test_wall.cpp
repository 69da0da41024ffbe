// The TV wall: decoder rows dropped in edit mode become window records of
// the scheme; moves and resizes through the outline; clicks passed on; the
// colour of an item.

#include "DecoderFixture.h"

#include "decoder/CDecoderItem.h"
#include "decoder/EResizeFocus.h"
#include "decoder/PreProgram.h"
#include "decoder/QTVWallScene.h"

#include <QSignalSpy>

namespace {

class WallTest : public DecoderTest {
protected:
    void SetUp() override
    {
        DecoderTest::SetUp();
        scene.setSceneRect(0, 0, 2000, 1000);
        scheme.id = 1;
        scheme.name = "Wall";
        scene.loadScheme(&scheme);
    }
    void TearDown() override
    {
        scene.clear();
        DecoderTest::TearDown();
    }

    void mouse(QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        sceneMouse(&scene, type, at, button, held);
    }
    void drag(const QPointF& from, const QPointF& to) { sceneDrag(&scene, from, to); }
    CDecoderItem* placed(long id, const QPointF& at)
    {
        auto data = decoderRow(id, QStringLiteral("Dec%1").arg(id));
        dropOnScene(&scene, at, data.get());
        return scene.item(id);
    }

    QTVWallScene scene;
    sPreProgram scheme;
};

TEST_F(WallTest, DropsInEditModePlaceDecodersOnce)
{
    auto data = decoderRow(42, "Dec");
    dropOnScene(&scene, {150.7, 40.2}, data.get());
    EXPECT_EQ(tip(), "Not in edit mode.");
    EXPECT_TRUE(scheme.wnds.empty());
    EXPECT_EQ(scene.itemCount(), 0);

    scene.setEditable(true);
    dropOnScene(&scene, {150.7, 40.2}, data.get());
    ASSERT_EQ(scheme.wnds.size(), 1u);
    const sPreProgramWnd& w = *scheme.wnds[0];
    EXPECT_EQ(w.devID, 42);
    EXPECT_EQ(w.name, "Dec");
    EXPECT_EQ(w.rect, QRect(150, 40, 100, 80));
    EXPECT_EQ(w.rect.right(), 249);
    EXPECT_EQ(w.rect.bottom(), 119);
    CDecoderItem* item = scene.item(42);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->pos(), QPointF(150, 40));
    EXPECT_TRUE(item->isEditable());
    EXPECT_EQ(item->name(), "Dec");

    // The same decoder again, a camera row, a recorder row: nothing changes.
    dropOnScene(&scene, {600, 300}, data.get());
    auto camera = decoderRow(43, "Cam", 2);
    dropOnScene(&scene, {700, 300}, camera.get());
    auto recorder = decoderRow(44, "Rec", 0);
    dropOnScene(&scene, {800, 300}, recorder.get());
    EXPECT_EQ(scheme.wnds.size(), 1u);
    EXPECT_EQ(scene.itemCount(), 1);

    // Removal takes the record out of the scheme.
    EXPECT_FALSE(scene.removeDecoder(43));
    EXPECT_TRUE(scene.removeDecoder(42));
    EXPECT_TRUE(scheme.wnds.empty());
    EXPECT_EQ(scene.item(42), nullptr);

    // Dropped near the right or bottom edge, a decoder stands against it,
    // whole on the wall.
    auto edge = decoderRow(45, "Edge");
    dropOnScene(&scene, {1990.4, 995.2}, edge.get());
    ASSERT_EQ(scheme.wnds.size(), 1u);
    EXPECT_EQ(scheme.wnds[0]->rect, QRect(1900, 920, 100, 80));
}

TEST_F(WallTest, ResizeByAHandleKeepsTwentyInside)
{
    scene.setEditable(true);
    CDecoderItem* item = placed(5, {100, 100});
    ASSERT_NE(item, nullptr);
    item->setSelected(true);
    item->showResizeFocus(true);
    // The right handle (code 2) of a 100 x 80 item: (87, 36) inside it.
    EResizeFocus* right = item->handles().at(2);
    EXPECT_EQ(right->pos(), QPointF(87, 36));
    const QPointF grip(100 + 87 + 3, 100 + 36 + 3);

    drag(grip, grip - QPointF(50, 0));
    EXPECT_EQ(scheme.wnds[0]->rect, QRect(100, 100, 50, 80));
    EXPECT_EQ(item->boundingRect().size(), QSizeF(50, 80));

    // 80 units further left: the outline stops at its last size of at least
    // 20 inside, so the item stays at least 32 wide.
    item->showResizeFocus(true);
    const QPointF grip2(100 + item->handles().at(2)->pos().x() + 3, grip.y());
    drag(grip2, grip2 - QPointF(80, 0));
    EXPECT_GE(scheme.wnds[0]->rect.width(), 32);
    EXPECT_EQ(scheme.wnds[0]->rect.left(), 100);
    EXPECT_EQ(scheme.wnds[0]->rect.height(), 80);
}

TEST_F(WallTest, AHiddenHandleMovesTheItem)
{
    scene.setEditable(true);
    CDecoderItem* item = placed(8, {100, 100});
    ASSERT_NE(item, nullptr);
    item->showResizeFocus(false);
    // Where the right handle would be: the press moves the whole item.
    const QPointF grip(100 + 87 + 3, 100 + 36 + 3);
    drag(grip, grip + QPointF(40, 20));
    EXPECT_EQ(scheme.wnds[0]->rect, QRect(140, 120, 100, 80));
    EXPECT_TRUE(item->isSelected());
}

TEST_F(WallTest, MovesStayInsideTheWall)
{
    scene.setEditable(true);
    CDecoderItem* item = placed(6, {1800, 800});
    ASSERT_NE(item, nullptr);
    drag({1850, 840}, {1900, 860});
    EXPECT_EQ(scheme.wnds[0]->rect, QRect(1850, 820, 100, 80));
    // The inner rectangle's right edge is at 1850 + 94 = 1944: 56 more
    // touch x = 2000, which is allowed; a step beyond is refused.
    auto centre = [&] { return QPointF(scheme.wnds[0]->rect.center()); };
    drag(centre(), centre() + QPointF(56, 0));
    EXPECT_EQ(scheme.wnds[0]->rect.left(), 1906);
    drag(centre(), centre() + QPointF(10, 0));
    EXPECT_EQ(scheme.wnds[0]->rect.left(), 1906);
    // Down and far up-left: the outline stops at its last place inside.
    drag(centre(), centre() + QPointF(0, 400));
    EXPECT_EQ(scheme.wnds[0]->rect.top(), 920) << "one step of 100 fits, the next would cross y = 1000";
    drag(centre(), {-500, -500});
    EXPECT_GE(scheme.wnds[0]->rect.left() + 6, 0);
    EXPECT_GE(scheme.wnds[0]->rect.top() + 6, 0);
    EXPECT_LT(scheme.wnds[0]->rect.left(), 1906);

    // Outside edit mode nothing moves.
    scene.setEditable(false);
    const QRect before = scheme.wnds[0]->rect;
    const QPointF at = item->pos();
    const QPointF inside = before.center();
    drag(inside, inside + QPointF(100, 100));
    EXPECT_EQ(scheme.wnds[0]->rect, before);
    EXPECT_EQ(item->pos(), at);
}

TEST_F(WallTest, ClicksAndColours)
{
    scene.setEditable(true);
    CDecoderItem* item = placed(7, {300, 300});
    ASSERT_NE(item, nullptr);
    // No such device in the core: shown as not logged in.
    EXPECT_EQ(item->color(), CDecoderItem::kDisconnected);
    scene.onDeviceConnect(7);
    EXPECT_EQ(item->color(), CDecoderItem::kConnected);
    scene.onDeviceDisconnect(7);
    EXPECT_EQ(item->color(), CDecoderItem::kDisconnected);
    scene.onDeviceConnect(99);

    scene.setEditable(false);
    QSignalSpy right(&scene, &QTVWallScene::rightClicked);
    QSignalSpy twice(&scene, &QTVWallScene::doubleClicked);
    mouse(QEvent::GraphicsSceneMousePress, {350, 340}, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::GraphicsSceneMouseRelease, {350, 340}, Qt::RightButton, Qt::NoButton);
    ASSERT_EQ(right.count(), 1);
    EXPECT_EQ(right.at(0).at(0).toLongLong(), 7);
    mouse(QEvent::GraphicsSceneMousePress, {350, 340}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::GraphicsSceneMouseRelease, {350, 340}, Qt::LeftButton, Qt::NoButton);
    mouse(QEvent::GraphicsSceneMouseDoubleClick, {350, 340}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::GraphicsSceneMouseRelease, {350, 340}, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(twice.count(), 1);
    EXPECT_EQ(twice.at(0).at(0).toLongLong(), 7);

    // A scheme shown again makes fresh items; a record of a decoder placed
    // twice (a file written elsewhere) gives one item.
    auto copy = std::make_unique<sPreProgramWnd>();
    copy->devID = 7;
    copy->name = "again";
    copy->rect = QRect(900, 100, 100, 80);
    scheme.wnds.push_back(std::move(copy));
    scene.loadScheme(&scheme);
    EXPECT_EQ(scene.itemCount(), 1);
    EXPECT_EQ(scene.item(7)->name(), "Dec7");
    EXPECT_FALSE(scene.item(7)->isEditable());
}

} // namespace

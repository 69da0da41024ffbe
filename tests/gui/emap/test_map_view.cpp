// The map view on the page: drops in and out of edit mode, moving cameras
// (also left of the picture), zoom steps and the wheel, the overview's
// figures, removals that keep pictures outside "maps", and alarms: blinking,
// switching to the camera's map, counting per map, and sub-maps taken away.

#include "EMapFixture.h"
#include "ModalAnswer.h"

#include "emap/CMapFile.h"
#include "emap/CThumbnail.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <tinyxml.h>

#include <cmath>

namespace {

// Adds two helpers to the EMapTest fixture. Most tests call openWithLobby first so that map id 1
// is shown, and they switch edit mode with setEdit, which goes through the same button a user
// presses.
class MapViewTest : public EMapTest {
protected:
    // A page with the map "Lobby" (id 1, 640 x 480) shown.
    void openWithLobby()
    {
        openPage();
        // On a fresh page the counter in the file starts at 1, so this first map gets id 1. Adding
        // it also selects its row and shows its scene, which the assertion checks.
        page->onMapAdded(picture("lobby.png"), QStringLiteral("Lobby"));
        ASSERT_TRUE(view->m_currentScene);
    }
    void setEdit(bool on)
    {
        // Clicks only when the button's state differs from the one wanted, so calling
        // setEdit(true) twice does not turn edit mode off again.
        if (view->editButton()->isChecked() != on)
            view->editButton()->click();
        // The view's own mode must follow the button's checked state; a mismatch stops the helper
        // at once.
        ASSERT_EQ(view->editMode(), on);
    }
};

} // namespace

TEST_F(MapViewTest, DropsNeedEditModeAndPlaceEachChannelOnce)
{
    openWithLobby();
    // Outside edit mode the drop is refused with a tip, and no Camera element reaches the file.
    dropCamera(QPoint(300, 40), QStringLiteral("7_2"));
    EXPECT_EQ(tip(), "Devices can be dragged only in edit mode.");
    EXPECT_FALSE(mapXml().contains("Camera"));

    setEdit(true);
    EXPECT_EQ(view->editButton()->text(), "Leave Edit Mode");
    // In edit mode the same payload is stored with type 1, direction 0 and the drop point as
    // "x:y".
    dropCamera(QPoint(300, 40), QStringLiteral("7_2"));
    EXPECT_TRUE(mapXml().contains("<Camera id=\"7_2\" type=\"1\" direction=\"0\" pos=\"300:40\" />"))
        << mapXml().toStdString();
    // Device 7 does not exist: only its channel number shows.
    EXPECT_EQ(childTexts(topRow("Lobby")), QStringList{"3"});
    ASSERT_TRUE(item("1", "7_2"));
    // The id "7_2" shows as "3": the label gives channel index 2 counted from one.
    EXPECT_EQ(item("1", "7_2")->text(), "3");
    EXPECT_EQ(item("1", "7_2")->pos(), QPointF(300, 40));

    FancyMessageBox::instance()->setText(QString());
    dropCamera(QPoint(100, 100), QStringLiteral("7_2"));
    EXPECT_EQ(tip(), "This channel is already on a map.");
    // Placed on another map, the channel is refused all the same.
    page->onMapAdded(picture("yard.png"), QStringLiteral("Yard"));
    setEdit(true);
    FancyMessageBox::instance()->setText(QString());
    dropCamera(QPoint(10, 10), QStringLiteral("7_2"));
    EXPECT_EQ(tip(), "This channel is already on a map.");
    // A payload without a camera id places nothing.
    dropCamera(QPoint(10, 10), QString());
    EXPECT_EQ(mapXml().count("<Camera"), 1);
}

TEST_F(MapViewTest, ACameraMovedLeftOfThePictureComesBackThereAfterAReload)
{
    openWithLobby();
    setEdit(true);
    dropCamera(QPoint(300, 40), QStringLiteral("7_2"));
    CMapLabelItem* camera = item("1", "7_2");
    ASSERT_TRUE(camera);
    // Dragging by -312 from x 300 ends at x -12, so positions may lie left of the picture's origin
    // and are written signed, as "-12:40".
    dragItem(camera, QPointF(-312, 0));
    EXPECT_EQ(camera->pos(), QPointF(-12, 40));
    EXPECT_TRUE(mapXml().contains("pos=\"-12:40\"")) << mapXml().toStdString();

    // Reloading the file rebuilds the items and tree rows from the stored text, so a negative x
    // must survive reading as well as writing.
    page->loadMapFile(page->mapFilePath());
    ASSERT_TRUE(item("1", "7_2"));
    EXPECT_EQ(item("1", "7_2")->pos(), QPointF(-12, 40));
    // The camera's row keeps its map x in RoleMapX, which also reads -12.
    EXPECT_EQ(topRow("Lobby")->child(0)->data(RoleMapX).toInt(), -12);
}

TEST_F(MapViewTest, LeavingEditModeWritesTheFileAndOutsideItemsDoNotMove)
{
    openWithLobby();
    setEdit(true);
    dropCamera(QPoint(200, 200), QStringLiteral("3_0"));
    // The file is deleted after the drop, so finding the camera in it afterwards shows that
    // leaving edit mode itself writes the file.
    QFile::remove(userFolder() + "/map.xml");
    setEdit(false);
    EXPECT_TRUE(mapXml().contains("id=\"3_0\""));
    EXPECT_EQ(view->editButton()->text(), "Enter Edit Mode");

    CMapLabelItem* camera = item("1", "3_0");
    ASSERT_TRUE(camera);
    // Outside edit mode a drag leaves the item where it was, and the item has no close mark.
    dragItem(camera, QPointF(50, 50));
    EXPECT_EQ(camera->pos(), QPointF(200, 200));
    EXPECT_TRUE(camera->closeRect().isEmpty());
}

TEST_F(MapViewTest, TenClicksOnLargerAndTheWheel)
{
    openWithLobby();
    auto* larger = view->findChild<QToolButton*>("larger");
    ASSERT_TRUE(larger);
    // Each click on "larger" adds one step and scales by 1.125. From step 50, ten clicks give step
    // 60 and a scale of 1.125^10, about 3.25; one click on "smaller" goes back to 1.125^9.
    for (int i = 0; i < 10; ++i)
        larger->click();
    EXPECT_EQ(view->zoomStep(), 60);
    EXPECT_NEAR(view->transform().m11(), std::pow(1.125, 10), 1e-9);
    view->findChild<QToolButton*>("smaller")->click();
    EXPECT_NEAR(view->transform().m11(), std::pow(1.125, 9), 1e-9);

    // 100 is the top of the slider: another click on "larger" leaves the step at 100.
    view->slider()->setValue(100);
    larger->click();
    EXPECT_EQ(view->zoomStep(), 100);

    struct Case {
        int delta;
        int step;
    } cases[] = {{120, 49}, {60, 49}, {-60, 50}, {-240, 52}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        view->slider()->setValue(50);
        QWheelEvent wheel(QPointF(100, 100), view->viewport()->mapToGlobal(QPoint(100, 100)), QPoint(),
                          QPoint(0, c.delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        EXPECT_EQ(view->zoomStep(), c.step);
    }
}

TEST(MapViewAlone, NoPictureNoZoomAndTheOverviewFigures)
{
    TempHome home;
    CEMapView view(false, nullptr);
    // Without a shown picture the slider's value does not reach the zoom: the step stays 50 and no
    // transform is applied.
    view.slider()->setValue(60);
    EXPECT_EQ(view.zoomStep(), 50);
    EXPECT_TRUE(view.transform().isIdentity());

    QImage image(2000, 1500, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = home.file("big.png");
    ASSERT_TRUE(image.save(path));
    // A Maps element built by hand, holding one 2000 x 1500 map with a camera at its middle, is
    // enough for the view without any page or file.
    TiXmlDocument doc;
    auto* maps = new TiXmlElement("Maps");
    doc.LinkEndChild(maps);
    auto* map = new TiXmlElement("Map");
    map->SetAttribute("id", "1");
    map->SetAttribute("image", path.toUtf8().constData());
    maps->LinkEndChild(map);
    auto* camera = new TiXmlElement("Camera");
    camera->SetAttribute("id", "4_0");
    camera->SetAttribute("pos", "1000:750");
    map->LinkEndChild(camera);

    view.slider()->setValue(50);
    view.setMapsElement(maps);
    view.showMap("1");
    // Showing a map centres on its picture: 2000 / 2 and 1500 / 2 give (1000, 750).
    EXPECT_EQ(view.m_center, QPoint(1000, 750));
    view.resize(800, 600);
    view.show();
    // The overview draws the 2000-wide picture 200 wide, a scale of 1/10, so the 800 x 600 view
    // shows as an 80 x 60 frame once the view has its size.
    ASSERT_TRUE(waitFor([&] { return view.width() == 800 && view.thumbnail()->frameSize() == QSize(80, 60); }, 2000))
        << view.width() << " " << view.thumbnail()->frameSize().width() << " " << view.thumbnail()->hasPicture();

    CThumbnail* overview = view.thumbnail();
    // Closed, the overview is only its 15 x 15 toggle. Opened, it is one pixel larger than the 200
    // x 150 drawing in each direction.
    EXPECT_EQ(overview->size(), QSize(15, 15));
    overview->toggleButton()->click();
    EXPECT_EQ(overview->size(), QSize(201, 151));
    EXPECT_EQ(overview->overviewWidth(), 200);
    EXPECT_EQ(overview->overviewHeight(), 150);
    EXPECT_EQ(overview->frameSize(), QSize(80, 60));
    // The frame's offset is the centre (100, 75) on the overview less half the frame (40, 30),
    // giving (60, 45).
    EXPECT_EQ(overview->frameOffset(), QPoint(60, 45));
    // The camera at (1000, 750) becomes the dot (100, 75) at a tenth of the size.
    EXPECT_EQ(overview->points(), QVector<QPoint>{QPoint(100, 75)});

    QMouseEvent click(QEvent::MouseButtonPress, QPointF(50, 30), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A press on the overview at (50, 30) moves the view's centre to ten times that point, (500,
    // 300).
    QApplication::sendEvent(overview, &click);
    EXPECT_EQ(view.m_center, QPoint(500, 300));

    // Zoomed out below one view width the frame is the whole overview.
    view.slider()->setValue(40);
    // At step 40 the scale is 1.125^-10, about 0.31, so the picture shows about 616 x 462 in the
    // 800 x 600 view. Because the whole picture fits, the frame covers the whole overview at
    // offset 0.
    EXPECT_EQ(overview->frameSize(), QSize(200, 150));
    EXPECT_EQ(overview->frameOffset(), QPoint(0, 0));
    // Taking the maps element away closes the overview and clears its dots.
    view.setMapsElement(nullptr);
    EXPECT_EQ(overview->size(), QSize(15, 15));
    EXPECT_TRUE(overview->points().isEmpty());
}

TEST_F(MapViewTest, RemoveDeletesOnlyPicturesInTheMapsFolder)
{
    const QString outside = picture("outside.png");
    const QString outsideSub = picture("outside_sub.png");
    QDir().mkpath(userFolder() + "/maps");
    const QString inside = userFolder() + "/maps/Inside.png";
    ASSERT_TRUE(QFile::copy(picture("in.png"), inside));
    writeMapXml(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<MapInfo>\n    <Maps>\n"
                               "        <Map id=\"1\" pos=\"0:0\" name=\"Out\" image=\"%1\">\n"
                               "            <Map id=\"3\" pos=\"10:10\" name=\"OutSub\" image=\"%2\" />\n"
                               "        </Map>\n"
                               "        <Map id=\"2\" pos=\"0:0\" name=\"In\" image=\"%3\" />\n"
                               "    </Maps>\n    <NextMap id=\"4\" />\n</MapInfo>\n")
                    .arg(outside, outsideSub, inside)
                    .toUtf8());
    openPage();
    // "Out" and its sub-map "OutSub" both have pictures outside the user's "maps" folder. Removing
    // "Out" drops both maps from the file and the tree but leaves both pictures on disk.
    page->onViewItemLClicked(topRow("Out")->index());
    page->onRemove();
    EXPECT_TRUE(QFileInfo(outside).isFile());
    EXPECT_TRUE(QFileInfo(outsideSub).isFile());
    EXPECT_FALSE(mapXml().contains("name=\"Out\""));
    EXPECT_FALSE(mapXml().contains("OutSub"));
    EXPECT_FALSE(topRow("Out"));

    page->onViewItemLClicked(topRow("In")->index());
    // The picture of "In" lies in "maps" and is deleted with its map.
    page->onRemove();
    EXPECT_FALSE(QFileInfo::exists(inside));
    EXPECT_FALSE(mapXml().contains("<Map "));
    // The counter stays at 4 after the removals, so the ids already given out are not handed out
    // again.
    EXPECT_TRUE(mapXml().contains("<NextMap id=\"4\" />"));
}

TEST_F(MapViewTest, AnAlarmBlinksGreenThenRedAndItsEndMakesItWhite)
{
    openWithLobby();
    setEdit(true);
    dropCamera(QPoint(300, 40), QStringLiteral("7_2"));
    setEdit(false);
    CMapLabelItem* camera = item("1", "7_2");
    ASSERT_TRUE(camera);

    QElapsedTimer clock;
    clock.start();
    // The third argument is 1 for a start and 0 for an end; 0 is returned when the camera was
    // found.
    EXPECT_EQ(view->on_emapAlarm("7_2", 2, 1), 0);
    EXPECT_TRUE(camera->isBlinking());
    // Right after the start the text is still white; green comes only after at least 300 ms, then
    // red and green again.
    EXPECT_EQ(camera->textColor(), Qt::white);
    ASSERT_TRUE(waitFor([&] { return camera->textColor() == Qt::green; }, 30000));
    EXPECT_GE(clock.elapsed(), 300);
    ASSERT_TRUE(waitFor([&] { return camera->textColor() == Qt::red; }, 30000));
    ASSERT_TRUE(waitFor([&] { return camera->textColor() == Qt::green; }, 30000));
    // Each scene counts the alarms of its own cameras.
    EXPECT_EQ(view->m_currentScene->alarmCount(), 1);

    EXPECT_EQ(view->on_emapAlarm("7_2", 2, 0), 0);
    EXPECT_FALSE(camera->isBlinking());
    EXPECT_EQ(camera->textColor(), Qt::white);
    EXPECT_EQ(view->m_currentScene->alarmCount(), 0);

    // The steps themselves: green from any colour, then red and green.
    camera->blinkStep();
    EXPECT_EQ(camera->textColor(), Qt::green);
    camera->blinkStep();
    EXPECT_EQ(camera->textColor(), Qt::red);
    camera->stop();
    EXPECT_EQ(camera->textColor(), Qt::white);
    // An end of a camera placed nowhere changes nothing.
    EXPECT_EQ(view->on_emapAlarm("99_0", 2, 0), 0);
    EXPECT_EQ(view->on_emapAlarm("99_0", 2, 1), -1);
}

TEST_F(MapViewTest, AlarmsSwitchMapsAndAreCountedPerMapAndCamera)
{
    openWithLobby();
    setEdit(true);
    dropCamera(QPoint(100, 100), QStringLiteral("7_1"));
    page->onMapAdded(picture("yard.png", 1600, 1200), QStringLiteral("Yard"));
    setEdit(true);
    dropCamera(QPoint(300, 40), QStringLiteral("7_2"));
    dropCamera(QPoint(500, 500), QStringLiteral("9_0"));
    setEdit(false);
    // Lobby is shown and has no alarm, which lets an alarm on another map switch the view.
    view->showMap("1");
    ASSERT_EQ(view->m_currentScene->m_id, "1");

    // The shown map has no alarm: the camera's map is shown, the camera in
    // view as near its middle as the picture allows.
    EXPECT_EQ(view->on_emapAlarm("7_2", 2, 1), 0);
    ASSERT_EQ(view->m_currentScene->m_id, "2");
    EXPECT_TRUE(view->mapToScene(view->viewport()->rect()).boundingRect().contains(QPointF(300, 40)));
    EXPECT_EQ(view->m_center, view->centreWithinPicture(view->plateOnMap(item("2", "7_2")).center()));
    EXPECT_TRUE(item("2", "7_2")->isBlinking());
    EXPECT_EQ(view->sceneById("2")->alarmCount(), 1);
    // A repeated start counts once.
    EXPECT_EQ(view->on_emapAlarm("7_2", 2, 1), 0);
    EXPECT_EQ(view->sceneById("2")->alarmCount(), 1);

    // The user goes back to Lobby, where an alarm starts; while it lasts a
    // camera of another map neither switches the view nor blinks.
    view->showMap("1");
    // Once Lobby has its own alarm, the start for 9_0 on Yard returns -1: the view stays on Lobby
    // and 9_0 does not blink.
    EXPECT_EQ(view->on_emapAlarm("7_1", 2, 1), 0);
    EXPECT_EQ(view->sceneById("1")->alarmCount(), 1);
    EXPECT_EQ(view->on_emapAlarm("9_0", 2, 1), -1);
    EXPECT_EQ(view->m_currentScene->m_id, "1");
    EXPECT_FALSE(item("2", "9_0")->isBlinking());

    // An end reaches its camera on whichever map it is, and only that map's
    // count drops.
    EXPECT_EQ(view->on_emapAlarm("7_2", 2, 0), 0);
    EXPECT_FALSE(item("2", "7_2")->isBlinking());
    EXPECT_EQ(view->sceneById("2")->alarmCount(), 0);
    EXPECT_EQ(view->sceneById("1")->alarmCount(), 1);
    EXPECT_EQ(view->on_emapAlarm("7_1", 2, 0), 0);
    EXPECT_EQ(view->sceneById("1")->alarmCount(), 0);
    // With Lobby's count back at 0, the same start for 9_0 now switches the view to Yard.
    EXPECT_EQ(view->on_emapAlarm("9_0", 2, 1), 0);
    EXPECT_EQ(view->m_currentScene->m_id, "2");
}

TEST_F(MapViewTest, ASubMapRemovedByItsCloseMarkTakesItsSceneWithIt)
{
    openWithLobby();
    // Given a parent id and a position, onMapAdded makes a sub-map. It gets the next id, 2, is
    // stored with pos "120:85", and becomes the shown map.
    page->onMapAdded(QStringLiteral("1"), picture("hall.png"), QStringLiteral("Hall"), QPoint(120, 85));
    ASSERT_EQ(view->m_currentScene->m_id, "2");
    EXPECT_TRUE(mapXml().contains("<Map id=\"2\" pos=\"120:85\" name=\"Hall\""));
    EXPECT_EQ(childTexts(topRow("Lobby")), QStringList{"Hall"});
    setEdit(true);
    dropCamera(QPoint(50, 50), QStringLiteral("5_1"));
    // The alarm is left running on Hall, so scene 2 still counts it when it is removed below.
    EXPECT_EQ(view->on_emapAlarm("5_1", 2, 1), 0);
    setEdit(false);

    view->showMap("1");
    setEdit(true);
    // On its parent the sub-map appears as an item whose id is the map's id and whose text is
    // "Map: Hall".
    CMapLabelItem* hall = item("1", "2");
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->text(), "Map: Hall");
    const QString hallPicture = userFolder() + "/maps/Hall.png";
    ASSERT_TRUE(QFileInfo(hallPicture).isFile());
    pressCloseMark(hall);
    // Lets anything posted by the press run before the checks.
    QCoreApplication::processEvents();

    EXPECT_FALSE(view->sceneById("2"));
    EXPECT_FALSE(item("1", "2"));
    EXPECT_FALSE(QFileInfo::exists(hallPicture));
    EXPECT_FALSE(mapXml().contains("Hall"));
    EXPECT_FALSE(mapXml().contains("5_1"));
    EXPECT_TRUE(childTexts(topRow("Lobby")).isEmpty());
    // Nothing reaches the freed elements: alarms find no camera, and the
    // channel can be placed again.
    EXPECT_EQ(view->on_emapAlarm("5_1", 2, 1), -1);
    EXPECT_EQ(view->on_emapAlarm("5_1", 2, 0), 0);
    FancyMessageBox::instance()->setText(QString());
    dropCamera(QPoint(60, 60), QStringLiteral("5_1"));
    EXPECT_EQ(tip(), "");
    EXPECT_TRUE(item("1", "5_1"));
}

TEST_F(MapViewTest, ASubMapRemovedFromTheTreeWhileShown)
{
    openWithLobby();
    page->onMapAdded(QStringLiteral("1"), picture("hall.png"), QStringLiteral("Hall"), QPoint(120, 85));
    setEdit(true);
    dropCamera(QPoint(50, 50), QStringLiteral("5_1"));
    setEdit(false);
    QStandardItem* hallRow = topRow("Lobby")->child(0);
    // Selecting the sub-map's row shows its scene, so the removal takes away the scene being shown
    // and leaves no current scene.
    page->onViewItemLClicked(hallRow->index());
    ASSERT_EQ(view->m_currentScene->m_id, "2");
    page->onRemove();
    EXPECT_FALSE(view->sceneById("2"));
    EXPECT_FALSE(view->m_currentScene);
    EXPECT_FALSE(mapXml().contains("Hall"));
    EXPECT_EQ(view->on_emapAlarm("5_1", 2, 1), -1);
    // Removing a camera from the tree removes it from its map and the file.
    view->showMap("1");
    setEdit(true);
    dropCamera(QPoint(30, 30), QStringLiteral("6_0"));
    setEdit(false);
    // With Hall gone, Lobby's first child row is the camera 6_0.
    page->onViewItemLClicked(topRow("Lobby")->child(0)->index());
    page->onRemove();
    EXPECT_FALSE(mapXml().contains("6_0"));
    EXPECT_FALSE(item("1", "6_0"));
}

TEST_F(MapViewTest, PanButtonsAndDraggingThePictureMoveTheCentre)
{
    openWithLobby();
    ASSERT_EQ(view->m_center, QPoint(320, 240));
    struct Case {
        const char* button;
        QPoint centre;
    } cases[] = {{"up", QPoint(320, 290)}, {"down", QPoint(320, 240)}, {"left", QPoint(370, 240)},
                 {"right", QPoint(320, 240)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each button moves the centre by 50: "up" adds 50 to y, "down" takes it off, "left" adds
        // 50 to x and "right" takes it off.
        view->findChild<QToolButton*>(c.button)->click();
        EXPECT_EQ(view->m_center, c.centre);
    }
    // Up again and again: the centre keeps moving past the scene's edge.
    for (int i = 0; i < 30; ++i)
        view->findChild<QToolButton*>("up")->click();
    // The pan buttons do not clamp: 30 presses of "up" put the centre at y 240 + 1500 = 1740.
    EXPECT_EQ(view->m_center, QPoint(320, 240 + 30 * 50));

    // Dragging the picture by 100 view pixels at step 60 moves the centre
    // by exactly 100.
    view->translateto(QPoint(320, 240));
    view->slider()->setValue(60);
    // The press at scene (-200, -200) lies outside the 640 x 480 picture, on the margin, and the
    // drag still pans.
    mouse(QEvent::MouseButtonPress, QPointF(-200, -200), Qt::LeftButton, Qt::LeftButton);
    // The release is placed 100 view pixels to the right of where the press point lies in the
    // view, so the drag is exactly 100 pixels long.
    const QPointF pressAt = view->mapFromScene(QPointF(-200, -200));
    QMouseEvent release(QEvent::MouseButtonRelease, pressAt + QPointF(100, 0), pressAt + QPointF(100, 0),
                        view->viewport()->mapToGlobal((pressAt + QPointF(100, 0)).toPoint()), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);
    EXPECT_EQ(view->m_center, QPoint(220, 240));
}

TEST_F(MapViewTest, RemovingAMapTakesItsSubMapsPicturesRowsAndScenes)
{
    openWithLobby();
    // Lobby gets the sub-maps Hall (id 2, holding camera 8_0) and Shop (id 3), and Yard is a top
    // map with id 4, which makes four pictures in "maps".
    page->onMapAdded(QStringLiteral("1"), picture("hall.png"), QStringLiteral("Hall"), QPoint(100, 100));
    setEdit(true);
    dropCamera(QPoint(20, 20), QStringLiteral("8_0"));
    view->showMap("1");
    page->onMapAdded(QStringLiteral("1"), picture("shop.png"), QStringLiteral("Shop"), QPoint(200, 100));
    page->onMapAdded(picture("yard.png"), QStringLiteral("Yard"));
    const QString folder = userFolder() + "/maps";
    ASSERT_EQ(QDir(folder).entryList(QDir::Files).size(), 4);
    QSignalSpy removed(view, &CEMapView::itemRemove);

    page->onViewItemLClicked(topRow("Lobby")->index());
    page->onRemove();
    // Removing Lobby alone is expected to emit itemRemove three times.
    EXPECT_EQ(removed.size(), 3);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Yard.png"});
    EXPECT_FALSE(topRow("Lobby"));
    ASSERT_TRUE(topRow("Yard"));
    // Only Yard's scene is left. The counter stays at 5, and 8_0, which was on Hall, no longer
    // answers alarms.
    EXPECT_EQ(view->sceneIds(), QList<QString>{"4"});
    EXPECT_FALSE(mapXml().contains("8_0"));
    EXPECT_TRUE(mapXml().contains("<NextMap id=\"5\" />"));
    EXPECT_EQ(view->on_emapAlarm("8_0", 2, 1), -1);
}

TEST_F(MapViewTest, TheCloseMarkKeepsASubMapPictureOutsideMaps)
{
    const QString outside = picture("outside_sub.png");
    writeMapXml(QStringLiteral("<MapInfo><Maps><Map id=\"1\" name=\"A\" image=\"%1\">"
                               "<Map id=\"2\" pos=\"50:60\" name=\"S\" image=\"%2\" /></Map></Maps>"
                               "<NextMap id=\"3\" /></MapInfo>")
                    .arg(picture("a.png"), outside)
                    .toUtf8());
    openPage();
    view->showMap("1");
    setEdit(true);
    ASSERT_TRUE(item("1", "2"));
    // The sub-map's picture is outside "maps", so the close mark removes the map from the scene
    // and the file but keeps its picture.
    pressCloseMark(item("1", "2"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(item("1", "2"));
    EXPECT_FALSE(view->sceneById("2"));
    EXPECT_TRUE(QFileInfo(outside).isFile());
    EXPECT_FALSE(mapXml().contains("name=\"S\""));
}

TEST(MapItems, GeometryAndHits)
{
    TiXmlElement camera("Camera");
    camera.SetAttribute("id", "7_2");
    CMapLabelItem item(&camera, false);
    // Built straight from an element, the item takes its text from the id; "7_2" shows "3".
    EXPECT_EQ(item.text(), "3");
    const QRectF box = item.boundingRect();
    // The plate reaches 10 left of and 21 above the item's position and is 26 high. The text
    // starts at x 12 and is 40 narrower than the plate, and the icon sits at (-8, -18).
    EXPECT_EQ(box.topLeft(), QPointF(-10, -21));
    EXPECT_EQ(box.height(), 26);
    EXPECT_EQ(item.textRect(), QRect(12, -20, int(box.width()) - 40, 21));
    EXPECT_EQ(item.iconPos(), QPoint(-8, -18));
    // A corner of the plate lies outside the hit area.
    EXPECT_FALSE(item.shape().contains(box.topLeft() + QPointF(1, 1)));
    EXPECT_TRUE(item.shape().contains(box.center()));
    EXPECT_TRUE(item.closeRect().isEmpty());
    item.setEditMode(true);
    // Only in edit mode is there a close mark: a 16 x 16 square 30 from the plate's right end.
    EXPECT_EQ(item.closeRect(), QRect(int(box.width()) - 30, -20, 16, 16));
    // The plate ignores the view's zoom and keeps its size on screen at any step.
    EXPECT_TRUE(item.flags() & QGraphicsItem::ItemIgnoresTransformations);
}

TEST(MapOverview, AnOpenOverviewKeepsItsHeightUntilOpenedAgain)
{
    CThumbnail overview;
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::gray);
    overview.setPixmap(QPixmap::fromImage(image));
    overview.toggleButton()->click();
    // A 400 x 300 picture opens at 201 x 151, its 200 x 150 drawing plus one pixel.
    EXPECT_EQ(overview.size(), QSize(201, 151));
    overview.setAspectRatio(0.5);
    // A new aspect ratio while the overview is open does not resize it. Opened again at a ratio of
    // 0.5 it is 200 x 100 plus one, that is 201 x 101.
    EXPECT_EQ(overview.size(), QSize(201, 151));
    overview.toggleButton()->click();
    EXPECT_EQ(overview.size(), QSize(15, 15));
    overview.toggleButton()->click();
    EXPECT_EQ(overview.size(), QSize(201, 101));
    // A null picture closes it and clears its dots.
    overview.setPixmap(QPixmap());
    EXPECT_EQ(overview.size(), QSize(15, 15));
    EXPECT_FALSE(overview.toggleButton()->isChecked());
}

TEST_F(MapViewTest, ARepeatedIdInTheFileMakesOneItem)
{
    writeMapXml(QStringLiteral("<MapInfo><Maps><Map id=\"1\" name=\"A\" image=\"%1\">"
                               "<Camera id=\"7_2\" pos=\"10:10\" /><Camera id=\"7_2\" pos=\"90:90\" />"
                               "<Camera pos=\"5:5\" /></Map></Maps><NextMap id=\"2\" /></MapInfo>")
                    .arg(picture("a.png"))
                    .toUtf8());
    openPage();
    view->showMap("1");
    // Of the two elements with id 7_2 only the first, at 10:10, becomes an item; the Camera
    // without an id makes none.
    EXPECT_EQ(view->m_currentScene->mapItems().size(), 1);
    ASSERT_TRUE(item("1", "7_2"));
    EXPECT_EQ(item("1", "7_2")->pos(), QPointF(10, 10));
    setEdit(true);
    pressCloseMark(item("1", "7_2"));
    QCoreApplication::processEvents();
    // The close mark removes one of the two elements, and the one at 90:90 stays in the file.
    EXPECT_EQ(mapXml().count("id=\"7_2\""), 1);
    EXPECT_TRUE(mapXml().contains("pos=\"90:90\""));
}

TEST_F(MapViewTest, ARightClickOffersASubMapOnTopLevelMapsOnly)
{
    openWithLobby();
    page->onMapAdded(QStringLiteral("1"), picture("hall.png"), QStringLiteral("Hall"), QPoint(500, 400));
    // Each menu that opens is noted and closed.
    QStringList menus;
    QTimer closer;
    // Polls every 20 ms for an open popup, notes its first entry (empty if it has none) and closes
    // it, so a menu opened by a right click needs no person to close it.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            const auto actions = popup->actions();
            menus << (actions.isEmpty() ? QString() : actions.first()->text());
            popup->close();
        }
    });
    closer.start(20);
    auto rightClick = [&](QPointF at) {
        mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    };
    ASSERT_EQ(view->m_currentScene->m_id, "2");
    // The shown map is the sub-map Hall, where a right click opens no menu.
    rightClick(QPointF(100, 100));
    EXPECT_TRUE(menus.isEmpty());

    view->showMap("1");
    // The view settles (scroll bars of the new scene) before the click.
    QCoreApplication::processEvents();
    rightClick(QPointF(123, 87));
    EXPECT_EQ(menus, QStringList{"Add Map"});
    QSignalSpy asked(view, &CEMapView::addMap);
    // The view remembers where the right click was, (123, 87), and asks for a sub-map of map 1 at
    // that point there. The page stores it as "Shop" with id 3 and shows it.
    view->onMapAdded(picture("shop.png"), QStringLiteral("Shop"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).at(0).toString(), "1");
    EXPECT_EQ(asked.at(0).at(2).toString(), "Shop");
    EXPECT_EQ(asked.at(0).at(3).toPoint(), QPoint(123, 87));
    EXPECT_TRUE(mapXml().contains("pos=\"123:87\" name=\"Shop\""));
    EXPECT_EQ(view->m_currentScene->m_id, "3");
    EXPECT_EQ(childTexts(topRow("Lobby")), (QStringList{"Hall", "Shop"}));
    // The refreshed map shows each sub-map once.
    EXPECT_EQ(view->sceneById("1")->mapItems().size(), 2);
}

TEST_F(MapViewTest, PicturesOfAFolderRestoredElsewhereAreFoundInMaps)
{
    QDir().mkpath(userFolder() + "/maps");
    // The file names a picture under a folder that does not exist, while a picture of the same
    // name lies in the user's "maps" folder.
    ASSERT_TRUE(QFile::copy(picture("a.png", 300, 200), userFolder() + "/maps/Old.png"));
    writeMapXml("<MapInfo><Maps><Map id=\"1\" name=\"Old\" image=\"/elsewhere/data/users/admin/maps/Old.png\" />"
                "</Maps><NextMap id=\"2\" /></MapInfo>");
    openPage();
    view->showMap("1");
    // The view reads the picture from "maps" by its file name, since it is 300 wide.
    EXPECT_EQ(view->m_currentScene->picture()->width(), 300);
    page->onViewItemLClicked(topRow("Old")->index());
    page->onRemove();
    // Removal treats that picture as one in "maps" and deletes it there.
    EXPECT_FALSE(QFileInfo::exists(userFolder() + "/maps/Old.png"));
}

// An alarm of a camera near the picture's edge brings it into view without
// showing the margin beside the picture, at any zoom; a view grown later
// (the window maximised) shows no margin either.
TEST_F(MapViewTest, AnAlarmNearTheEdgeKeepsTheViewOnThePicture)
{
    openPage();
    page->onMapAdded(picture("plan.png", 1600, 1200), QStringLiteral("Plan"));
    setEdit(true);
    const struct {
        const char* id;
        QPoint at;
    } cameras[] = {{"4_0", {1590, 1190}}, {"4_1", {5, 30}}, {"4_2", {1480, 30}}, {"4_3", {800, 600}}};
    for (const auto& c : cameras)
        dropCamera(c.at, QString::fromLatin1(c.id));
    setEdit(false);
    // One pixel wider than the 1600 x 1200 picture on each side, so that rounding at the edges
    // does not fail the check.
    const QRectF pictureRect(-1, -1, 1602, 1202);
    const auto seen = [&] { return view->mapToScene(view->viewport()->rect()).boundingRect(); };
    // Step 50 is a scale of 1 and step 54 is 1.125^4, about 1.6. The four cameras are near the
    // lower right corner, near the top left, near the top right, and at the middle.
    for (int step : {50, 54}) {
        view->slider()->setValue(step);
        for (const auto& c : cameras) {
            SCOPED_TRACE(std::string(c.id) + " at step " + std::to_string(step));
            ASSERT_EQ(view->on_emapAlarm(QString::fromLatin1(c.id), 2, 1), 0);
            EXPECT_TRUE(pictureRect.contains(seen()))
                << seen().x() << "," << seen().y() << " " << seen().width() << "x" << seen().height();
            EXPECT_TRUE(seen().contains(c.at));
            // As much of its plate as lies on the picture.
            const QRectF plate = view->plateOnMap(item("1", QString::fromLatin1(c.id))).intersected(pictureRect);
            EXPECT_TRUE(seen().adjusted(-1, -1, 1, 1).contains(plate));
            // Each alarm is ended before the next one, so the shown map never has an alarm running
            // and each start moves the view.
            ASSERT_EQ(view->on_emapAlarm(QString::fromLatin1(c.id), 2, 0), 0);
        }
    }
    // The centre the last alarm chose, in a view twice as large.
    page->resize(2200, 1500);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pictureRect.contains(seen()));
    // A camera row of the tree brings its camera into view the same way.
    view->slider()->setValue(50);
    page->resize(1100, 760);
    QCoreApplication::processEvents();
    // Plan's first child row is 4_0, the first camera dropped, at (1590, 1190).
    page->onViewItemLClicked(topRow("Plan")->child(0)->index());
    EXPECT_TRUE(pictureRect.contains(seen()));
    EXPECT_TRUE(seen().contains(QPointF(1590, 1190)));
}

// A right click on a placed camera offers "Remove" (in and out of edit
// mode), which takes it off the map, out of the tree and out of the file;
// a sub-map placed on the map is asked about first.
TEST_F(MapViewTest, ARightClickOnACameraOffersRemove)
{
    openWithLobby();
    setEdit(true);
    dropCamera(QPoint(200, 150), QStringLiteral("7_2"));
    dropCamera(QPoint(400, 300), QStringLiteral("7_3"));
    setEdit(false);
    page->onMapAdded(QStringLiteral("1"), picture("hall.png"), QStringLiteral("Hall"), QPoint(500, 100));
    view->showMap("1");
    QCoreApplication::processEvents();
    ASSERT_TRUE(mapXml().contains("id=\"7_2\""));
    const auto actionsAt = [&](QPointF scenePos) {
        // Builds the menu for a view point directly, with no real right click; the caller owns the
        // returned menu.
        std::unique_ptr<QMenu> menu(view->buildContextMenu(view->mapFromScene(scenePos)));
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text();
        return texts;
    };
    // Half the plate's width to the right of the item's position and 8 above it lies on the plate.
    const QPointF onCamera = item("1", "7_2")->pos() + QPointF(item("1", "7_2")->boundingRect().width() / 2, -8);
    EXPECT_EQ(actionsAt(QPointF(600, 400)), QStringList({"Add Map"}));
    EXPECT_EQ(actionsAt(onCamera), QStringList({"Remove", "Add Map"}));
    setEdit(true);
    EXPECT_EQ(actionsAt(onCamera), QStringList({"Remove", "Add Map"}));
    setEdit(false);

    std::unique_ptr<QMenu> menu(view->buildContextMenu(view->mapFromScene(onCamera)));
    // The action removes the item under the point given to the last buildContextMenu, so here it
    // removes 7_2 and leaves 7_3.
    view->removeItemAction()->trigger();
    EXPECT_EQ(item("1", "7_2"), nullptr);
    EXPECT_NE(item("1", "7_3"), nullptr);
    EXPECT_FALSE(mapXml().contains("id=\"7_2\""));
    EXPECT_TRUE(mapXml().contains("id=\"7_3\""));
    EXPECT_FALSE(childTexts(topRow("Lobby")).join(',').contains(":3"));

    // The sub-map: "No" keeps it, "Yes" takes it with its picture.
    CMapLabelItem* hall = item("1", "2");
    ASSERT_NE(hall, nullptr);
    const QPointF onHall = hall->pos() + QPointF(hall->boundingRect().width() / 2, -8);
    menu.reset(view->buildContextMenu(view->mapFromScene(onHall)));
    QString question;
    // Answer 1 is taken as "No". The question arrives as its title and text joined by "|".
    answerNextModal(view, 1, &question);
    view->removeItemAction()->trigger();
    EXPECT_EQ(question, "Confirm|Remove the map \"Hall\" and everything placed on it?");
    EXPECT_NE(item("1", "2"), nullptr);
    EXPECT_TRUE(QFileInfo::exists(userFolder() + "/maps/Hall.png"));
    menu.reset(view->buildContextMenu(view->mapFromScene(onHall)));
    answerNextModal(view, 0);
    view->removeItemAction()->trigger();
    EXPECT_EQ(item("1", "2"), nullptr);
    EXPECT_FALSE(QFileInfo::exists(userFolder() + "/maps/Hall.png"));
    EXPECT_FALSE(mapXml().contains("name=\"Hall\""));
    // Only the row of camera 7_3 is left under Lobby.
    EXPECT_EQ(childTexts(topRow("Lobby")).size(), 1);
}

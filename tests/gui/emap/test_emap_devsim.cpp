// The e-map with a device of the simulator: its channel dropped on a map
// shows the device's name, and a motion alarm raised on the device makes the
// camera blink until the alarm ends.

#include "DevsimModelsTest.h"
#include "EMapDrop.h"

#include "app/CFuncWidgetManager.h"
#include "devices/ItemRole.h"
#include "emap/CEMapView.h"
#include "emap/CEMapWidget.h"
#include "emap/CMapLabelItem.h"
#include "emap/CMapScene.h"
#include "emap/MyMimeData.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QToolButton>

#include <memory>

namespace {

class EMapDevsimTest : public DevsimModelsTest {
protected:
    void TearDown() override
    {
        page.reset();
        CFuncWidgetManager::destroy();
        DevsimModelsTest::TearDown();
    }
    void dropCamera(QPoint scenePos, const QString& id) { dropOnView(page->view(), scenePos, id); }
    std::unique_ptr<CEMapWidget> page;
};

} // namespace

TEST_F(EMapDevsimTest, AMotionAlarmOfAPlacedCameraBlinksUntilItEnds)
{
    startDevsim("[device.Door]\naddress = 127.0.0.229\npassword = door1\nanalog = 4\n");
    login();
    const int door = add("Door", "door1");
    ASSERT_GT(door, 0);
    ASSERT_TRUE(waitFor([&] { return statusText(ModelAddedDevices, door, AddedColStatus) == "Connected"; }, 30000));
    // Motion alarms are let in by the client's alarm settings.
    CLocalSettings::setMotionDetect(true);
    FancyMessageBox::instance();

    page = std::make_unique<CEMapWidget>();
    page->resize(1100, 760);
    page->show();
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(QColor(70, 90, 110));
    ASSERT_TRUE(image.save(home.file("plan.png")));
    page->onMapAdded(home.file("plan.png"), QStringLiteral("Lobby"));
    CEMapView* view = page->view();
    view->editButton()->click();
    const QString id = QStringLiteral("%1_2").arg(door);
    dropCamera(QPoint(300, 40), id);
    view->editButton()->click();
    CMapLabelItem* camera = view->sceneById("1") ? view->sceneById("1")->itemById(id) : nullptr;
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->text(), "Door - Channel 3");
    QStandardItem* lobby = model(ModelEMapChannels)->item(0);
    ASSERT_TRUE(lobby && lobby->rowCount() == 1);
    EXPECT_EQ(lobby->child(0)->text(), "Door - Channel 3");

    // The core subscribes to the device's alarms after its login: the start
    // is sent again until the camera blinks.
    QElapsedTimer sent;
    ASSERT_TRUE(waitFor(
        [&] {
            if (!sent.isValid() || sent.elapsed() >= 500) {
                EXPECT_EQ(sim.command("alarm Door 2 4 0"), "OK");
                sent.start();
            }
            return camera->isBlinking();
        },
        30000));
    ASSERT_TRUE(waitFor([&] { return camera->textColor() == Qt::green; }, 30000));
    ASSERT_TRUE(waitFor([&] { return camera->textColor() == Qt::red; }, 30000));
    ASSERT_TRUE(waitFor([&] { return camera->textColor() == Qt::green; }, 30000));

    EXPECT_EQ(sim.command("alarm Door 2 4 1"), "OK");
    ASSERT_TRUE(waitFor([&] { return !camera->isBlinking(); }, 20000));
    EXPECT_EQ(camera->textColor(), Qt::white);
}

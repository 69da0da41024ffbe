// The e-map page on an X display, for screenshots: logs the administrator
// in, adds a device "Door" (an address nothing answers on), opens function
// 39, adds the map "Lobby" with the sub-map "Hall", places two cameras by
// dropping them, opens the overview and starts an alarm of one camera. It
// grabs the screen while the camera's text is green and again while it is
// red, and checks those colours in the text's place. Argument: the folder of
// the pictures; the data root comes from OSTREL_HOME. Ends with 0 when both
// pictures are written and show the blink.
#include "app/CFuncWidgetManager.h"
#include "app/CGlobalLogic.h"
#include "app/FunctionId.h"
#include "devices/CModelManager.h"
#include "emap/CEMapView.h"
#include "emap/CEMapWidget.h"
#include "emap/CMapLabelItem.h"
#include "emap/CMapScene.h"
#include "emap/CThumbnail.h"
#include "emap/MyMimeData.h"

#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QToolButton>

#include "EMapDrop.h"
#include "EMapScenery.h"
#include "ProbeSession.h"

namespace {

using screenprobe::fail;
using screenprobe::waitFor;

// Holds the camera's blink at the colour (stepping it there), then grabs the
// screen until the camera's text place shows that colour; true when a grab
// did within the bound. The last grab goes into the file.
bool grabWith(const QString& path, CEMapView* view, CMapLabelItem* camera, QColor colour)
{
    TimerHold hold;
    camera->installEventFilter(&hold);
    if (QColor(camera->textColor()) != colour)
        camera->blinkStep();
    bool shown = false;
    QImage shot;
    QElapsedTimer t;
    t.start();
    do {
        shot = screenprobe::grabScreen();
        const QPoint origin = view->viewport()->mapToGlobal(view->mapFromScene(camera->pos()));
        const QRect text = camera->textRect().translated(origin);
        for (int y = text.top(); y <= text.bottom() && !shown; ++y)
            for (int x = text.left(); x <= text.right() && !shown; ++x)
                shown = shot.rect().contains(x, y) && QColor(shot.pixel(x, y)) == colour;
    } while (!shown && t.elapsed() < 30000);
    camera->removeEventFilter(&hold);
    return !shot.isNull() && shot.save(path) && shown;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return fail("usage: emap_probe FOLDER");
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString home = QString::fromLocal8Bit(qgetenv("OSTREL_HOME"));

    CModelManager::instance();
    if (!screenprobe::startSession(app))
        return fail("login refused");
    const int door = CGlobalLogic::instance()->addDevice(0, 0, QStringLiteral("127.0.0.231"), 1, QString(),
                                                         QStringLiteral("admin"), QStringLiteral("door1"),
                                                         QStringLiteral("Door"), 0);
    if (door <= 0)
        return fail("device not added");

    auto* page = qobject_cast<CEMapWidget*>(CFuncWidgetManager::instance()->getFunctionWidget(FuncEMap));
    if (!page)
        return fail("no e-map window");
    page->setGeometry(0, 0, 1280, 820);
    page->show();
    page->onMapAdded(drawPlan(home + "/plan.png", 1400, 900, QColor(225, 228, 232)), QStringLiteral("Lobby"));
    CEMapView* view = page->view();
    if (!view->m_currentScene)
        return fail("map not shown");
    page->onMapAdded(QStringLiteral("1"), drawPlan(home + "/hall.png", 600, 400, QColor(230, 220, 200)),
                     QStringLiteral("Hall"), QPoint(1000, 650));
    view->showMap(QStringLiteral("1"));
    view->centerOnPoint(QPoint(700, 450));
    view->editButton()->click();
    const QString blinking = QStringLiteral("%1_2").arg(door);
    dropOnView(view, QPoint(560, 380), blinking);
    dropOnView(view, QPoint(820, 520), QStringLiteral("%1_0").arg(door));
    view->editButton()->click();
    CMapLabelItem* camera = view->m_currentScene->itemById(blinking);
    if (!camera)
        return fail("camera not placed");
    view->thumbnail()->toggleButton()->click();
    view->translateto(QPoint(700, 450));

    if (view->on_emapAlarm(blinking, 2, 1) != 0)
        return fail("alarm not taken");
    if (!waitFor([&] { return camera->textColor() == Qt::green; }, 20000))
        return fail("no green");
    if (!grabWith(folder + "/emap_alarm_green.png", view, camera, Qt::green))
        return fail("green text not on the screen");
    if (!waitFor([&] { return camera->textColor() == Qt::red; }, 20000))
        return fail("no red");
    if (!grabWith(folder + "/emap_alarm_red.png", view, camera, Qt::red))
        return fail("red text not on the screen");
    page->hide();
    CFuncWidgetManager::destroy();
    CGlobalLogic::destroy();
    return 0;
}

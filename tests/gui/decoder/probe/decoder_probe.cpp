// The decoder page on an X display, for the screenshot: logs the
// administrator in, adds a simulated decoder and a camera, opens the decoder
// page (function 36), places the decoder on a new scheme's wall, opens its
// output box, binds the camera's second channel to the first digital output
// and grabs the screen. Arguments: decoder address and port, camera address
// and port, file of the picture. The data root comes from OSTREL_HOME. Ends
// with 0 when the picture is written.
#include "app/CFuncWidgetManager.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/FunctionId.h"
#include "app/SkinLoader.h"
#include "decoder/CDecCofingPanel.h"
#include "decoder/CDecoderDisplayBox.h"
#include "decoder/QTVWallScene.h"
#include "devices/CModelManager.h"
#include "shell/CDrawerBox.h"
#include "liveview/CVideoWnd.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>

#include "ScreenProbe.h"

#include <cstring>

namespace {

using screenprobe::grab;
using screenprobe::waitFor;

int fail(const char* why)
{
    return screenprobe::fail("decoder_probe", why);
}

bool loggedIn(int id)
{
    Tamber_DeviceInfo d;
    std::memset(&d, 0, sizeof d);
    return CGlobalLogic::instance()->getDeviceInfo(id, &d) == 1 && d.LoginHandle >= 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 6)
        return fail("usage: decoder_probe DECODER PORT CAMERA PORT FILE");
    const QString shot = QString::fromLocal8Bit(argv[5]);

    CLocalSettings::load();
    loadSkinFrom(QString::fromLocal8Bit(qgetenv("OSTREL_HOME")), QStringLiteral("default"));
    app.setStyleSheet(skinStyleSheet());
    FancyMessageBox::instance();
    CModelManager* models = CModelManager::instance();
    CGlobalLogic* logic = CGlobalLogic::instance();
    if (logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()) != 1)
        return fail("login refused");
    if (!waitFor([&] {
            Tamber_DeviceGroupInfo groups[4];
            int count = 4;
            return logic->getGroupList(groups, &count) >= 1;
        }, 20000))
        return fail("no groups");
    logic->getLocalDeviceList();
    const int wall = logic->addDevice(0, 0, QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]).toInt(),
                                      QString(), QStringLiteral("admin"), QStringLiteral("wall1"),
                                      QStringLiteral("Wall"), 0);
    const int cam = logic->addDevice(0, 0, QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]).toInt(),
                                     QString(), QStringLiteral("admin"), QStringLiteral("cam1"), QStringLiteral("Cam"),
                                     0);
    if (wall <= 0 || cam <= 0 || !waitFor([&] { return loggedIn(wall) && loggedIn(cam); }, 30000))
        return fail("devices not online");
    waitFor([&] { return models->findDeviceItem(ModelDecoderRecorders, wall) != nullptr; }, 10000);

    auto* page = qobject_cast<CDecCofingPanel*>(CFuncWidgetManager::instance()->openFunction(FuncDecoder));
    if (!page)
        return fail("no decoder page");
    page->setWindowTitle(QStringLiteral("Decoder"));
    page->resize(1280, 720);
    page->move(0, 0);
    page->show();
    if (auto* drawer = page->findChild<CDrawerBox*>())
        drawer->setCurrentItem(0);
    waitFor([] { return false; }, 300);
    // The view shows the wall 1:1 from where it stands: the decoder goes
    // near the view's top-left corner.
    const QPoint corner = page->view()->mapToScene(QPoint(60, 60)).toPoint();
    sPreProgram* scheme = page->schemes()->addScheme(QStringLiteral("Lobby wall"));
    auto wnd = std::make_unique<sPreProgramWnd>();
    wnd->devID = wall;
    wnd->name = QStringLiteral("Wall");
    wnd->rect = QRect(corner, QSize(240, 160));
    scheme->wnds.push_back(std::move(wnd));
    page->comboBox()->addItem(scheme->name, scheme->id);
    page->comboBox()->setCurrentIndex(page->comboBox()->count() - 1);

    page->onShowDecoderDisplay(wall);
    CDecoderDisplayBox* box = page->displayBox();
    if (!box || !box->isVisible())
        return fail("no output box");
    box->resize(640, 420);
    box->move(600, 260);
    box->setChannel(box->videoWnd()->getWndHandle(4), cam, 1);
    if (box->cellText(4) != QLatin1String("Cam:2"))
        return fail("channel not bound");
    if (!grab(shot))
        return fail("screenshot not written");
    box->hide();
    delete page;
    CFuncWidgetManager::destroy();
    CGlobalLogic::destroy();
    return 0;
}

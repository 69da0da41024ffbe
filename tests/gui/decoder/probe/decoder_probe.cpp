// The decoder page on an X display, for the screenshot: logs the
// administrator in, adds a simulated decoder and a camera, opens the decoder
// page (function 36), places the decoder on a new scheme's wall, opens its
// output box, binds the camera's second channel to the first digital output
// and grabs the screen. Arguments: decoder address and port, camera address
// and port, file of the picture. The data root comes from OSTREL_HOME. Ends
// with 0 when the picture is written.
//
// With a sixth argument "drag" the probe binds nothing itself: it opens the
// camera tree, prints "ready X1 Y1 X2 Y2" (the screen points of the camera's
// first channel row and of the box's sixth cell) and waits for a real drag
// between them (driven from outside through XTest). It prints "dragging" when
// a drag first reaches a widget, "over" when it first reaches the cell (the
// driver releases the button only then), and "dropped TEXT" with the cell's
// text once it changed; it grabs the screen and ends with 0 when the cell
// reads "Cam - CAM1".
#include "app/CFuncWidgetManager.h"
#include "app/CGlobalLogic.h"
#include "app/FunctionId.h"
#include "decoder/CDecCofingPanel.h"
#include "decoder/CDecoderDisplayBox.h"
#include "decoder/QTVWallScene.h"
#include "devices/CModelManager.h"
#include "devices/ItemRole.h"
#include "shell/CDrawerBox.h"
#include "shell/CMyFilterTreeView.h"
#include "liveview/CVideoWnd.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsView>

#include "ProbeSession.h"

#include <cstdio>

namespace {

// Prints "dragging" when a drag first reaches a widget of the program and
// "over" when it first reaches the target or a widget inside it.
class DragWatch : public QObject {
public:
    explicit DragWatch(QWidget* target) : m_target(target) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        if (!m_dragging) {
            m_dragging = true;
            std::printf("dragging\n");
        }
        if (!m_over && (widget == m_target || m_target->isAncestorOf(widget))) {
            m_over = true;
            std::printf("over\n");
        }
        std::fflush(stdout);
        return false;
    }

private:
    QWidget* m_target;
    bool m_dragging = false;
    bool m_over = false;
};

} // namespace

using screenprobe::fail;
using screenprobe::grab;
using screenprobe::waitFor;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 6)
        return fail("usage: decoder_probe DECODER PORT CAMERA PORT FILE");
    const QString shot = QString::fromLocal8Bit(argv[5]);

    CModelManager* models = CModelManager::instance();
    CGlobalLogic* logic = CGlobalLogic::instance();
    if (!screenprobe::startSession(app))
        return fail("login refused");
    if (!waitFor([&] {
            Tamber_DeviceGroupInfo groups[4];
            int count = 4;
            return logic->getGroupList(groups, &count) >= 1;
        }, 20000))
        return fail("no groups");
    logic->getLocalDeviceList();
    const int wall = screenprobe::addOnlineDevice(QString::fromLocal8Bit(argv[1]),
                                                  QString::fromLocal8Bit(argv[2]).toInt(), QStringLiteral("Wall"),
                                                  QStringLiteral("wall1"));
    const int cam = wall ? screenprobe::addOnlineDevice(QString::fromLocal8Bit(argv[3]),
                                                        QString::fromLocal8Bit(argv[4]).toInt(), QStringLiteral("Cam"),
                                                        QStringLiteral("cam1"))
                         : 0;
    if (!wall || !cam)
        return fail("devices not online");
    // Each step is told on stderr, so that a probe that outlives its test's
    // bound shows where it stood.
    const auto step = [](const char* what, bool ok) {
        std::fprintf(stderr, "decoder_probe: %s: %s\n", what, ok ? "yes" : "no");
    };
    step("devices online", true);
    step("decoder in the tree",
         waitFor([&] { return models->findDeviceItem(ModelDecoderRecorders, wall) != nullptr; }, 10000));

    auto* page = qobject_cast<CDecCofingPanel*>(CFuncWidgetManager::instance()->openFunction(FuncDecoder));
    if (!page)
        return fail("no decoder page");
    page->setWindowTitle(QStringLiteral("Decoder"));
    page->resize(1280, 720);
    page->move(0, 0);
    page->show();
    if (auto* drawer = page->findChild<CDrawerBox*>())
        drawer->setCurrentItem(0);
    step("page shown", screenprobe::waitForWindows());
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
    const bool dragMode = argc > 6 && qstrcmp(argv[6], "drag") == 0;
    if (dragMode) {
        if (auto* drawer = page->findChild<CDrawerBox*>())
            drawer->setCurrentItem(1);
        CMyFilterTreeView* tree = page->cameraTree();
        tree->expandAll();
        screenprobe::syncWithScreen();
        QModelIndex channel;
        QAbstractItemModel* shown = tree->model();
        for (int g = 0; g < shown->rowCount() && !channel.isValid(); ++g) {
            const QModelIndex group = shown->index(g, 0);
            for (int d = 0; d < shown->rowCount(group); ++d) {
                const QModelIndex device = shown->index(d, 0, group);
                if (device.data(RoleId).toInt() == cam && shown->rowCount(device) > 0)
                    channel = shown->index(0, 0, device);
            }
        }
        if (!channel.isValid())
            return fail("no camera channel row");
        tree->scrollTo(channel);
        screenprobe::syncWithScreen();
        QWidget* target = box->videoWnd()->cellOfWnd(box->videoWnd()->getWndHandle(5));
        const QPoint from = tree->viewport()->mapToGlobal(tree->visualRect(channel).center());
        const QPoint to = target->mapToGlobal(target->rect().center());
        DragWatch watch(target);
        app.installEventFilter(&watch);
        std::printf("ready %d %d %d %d\n", from.x(), from.y(), to.x(), to.y());
        std::fflush(stdout);
        const QString before = box->cellText(5);
        if (!waitFor([&] { return box->cellText(5) != before; }, 60000))
            return fail("no drop");
        std::printf("dropped %s\n", box->cellText(5).toUtf8().constData());
        std::fflush(stdout);
        if (!grab(shot))
            return fail("screenshot not written");
        if (box->cellText(5) != QLatin1String("Cam - CAM1"))
            return fail("wrong binding");
    } else {
        box->setChannel(box->videoWnd()->getWndHandle(4), cam, 1);
        if (box->cellText(4) != QLatin1String("Cam - CAM2"))
            return fail("channel not bound");
        step("channel bound, grabbing", true);
        if (!grab(shot))
            return fail("screenshot not written");
    }
    box->hide();
    delete page;
    CFuncWidgetManager::destroy();
    CGlobalLogic::destroy();
    return 0;
}

// The tour in the program's main window under Xvfb: two projects composed in
// the tour editor, the tour started on monitor page 1 shows the first
// project's pictures, then the second project's split after the stay time.
// The test drives the tour's clock (OSTREL_TOUR_CLOCK): a project stays
// until the test moves the clock past its stay time.

#include "TourFixture.h"

#include "GuiResources.h"
#include "QueuedSpy.h"
#include "ScreenProbe.h"
#include "app/CFuncWidgetManager.h"
#include "app/FunctionId.h"
#include "app/SkinLoader.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "liveview/CVToolBtnPanel.h"
#include "liveview/CVideoWidget.h"
#include "liveview/CVideoWnd.h"
#include "liveview/QSubWidget.h"
#include "shell/COstrelMainWidget.h"

#include "Velnix.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <QTest>

namespace {

QString screenshotFolder()
{
    const QString folder = QStringLiteral(OSTREL_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    return folder;
}

long long framesDrawn(int window)
{
    VELNIX_PortStats s{};
    VELNIX_GetPortStats(window, &s);
    return static_cast<long long>(s.framesDrawn);
}

class TourProgramTest : public TourTest {
protected:
    std::string ini() const override
    {
        return "[device.Gate]\naddress = 127.0.0.73\npassword = gate\nanalog = 16\nwidth = 352\nheight = 288\n"
               "sub_width = 352\nsub_height = 288\n";
    }
    void SetUp() override
    {
        // The core reads the clock's file from the tour's start on.
        clockFile = home.file("tour_clock");
        setTourClock(clockBase);
        qputenv("OSTREL_TOUR_CLOCK", QFile::encodeName(clockFile));
        std::string error;
        ASSERT_TRUE(sim.start(ini(), &error)) << error;
        ASSERT_TRUE(GuiResources::installInto(home.path()));
        CLocalSettings::load();
        loadSkinFrom(home.path(), QStringLiteral("default"));
        CSqlLogManager::setFailureBoxEnabled(false);
        FancyMessageBox::instance();
        CModelManager::instance();
        BridgeTest::SetUp();
    }
    void TearDown() override
    {
        if (logic && logic->isTouring())
            logic->stopTour();
        delete main;
        main = nullptr;
        CFuncWidgetManager::destroy();
        TourTest::TearDown();
    }
    // The main window on the screen with the tour configuration page.
    void openTourConfig(CTourConfigWidget** tours)
    {
        main = new COstrelMainWidget(nullptr, Qt::FramelessWindowHint, false);
        main->setGeometry(0, 0, 1400, 1000);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        main->onSelectedFuction(FuncTourConfig);
        *tours = qobject_cast<CTourConfigWidget*>(CFuncWidgetManager::instance()->getFunctionWidget(FuncTourConfig));
        ASSERT_NE(*tours, nullptr);
    }
    // Composes and saves a project of split channels first .. first + split - 1
    // that stays stay seconds.
    void compose(CTourConfigWidget* page, long device, int split, int firstChannel, int stay)
    {
        page->addButton()->click();
        CTourProjectConfig* editor = page->editor();
        ASSERT_TRUE(editor);
        emit editor->toolBar()->changeWindowMode(split);
        editor->cellGrid()->SetActiveWnd(0);
        for (int i = 0; i < split; ++i)
            emit editor->deviceTree()->realPlay(device, firstChannel + i, 0, 0);
        editor->stayTimeEdit()->setText(QString::number(stay));
        editor->saveButton()->click();
        ASSERT_FALSE(editor->isVisible());
    }
    // Sets the tour's clock (whole seconds), whole at once for its reader.
    void setTourClock(qint64 seconds)
    {
        QSaveFile file(clockFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(seconds));
        ASSERT_TRUE(file.commit());
    }
    COstrelMainWidget* main = nullptr;
    QString clockFile;
    // Far past any moment the tour can have switched at in this process.
    const qint64 clockBase = QDateTime::currentSecsSinceEpoch() + 1000000;
};

TEST_F(TourProgramTest, TourShowsTheFirstProjectThenTheSecondSplit)
{
    const long gate = addOnline("Gate", "gate");
    CTourConfigWidget* tours = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTourConfig(&tours));
    // The first project stays 20 s by the tour's clock, the second 120 s.
    compose(tours, gate, 4, 0, 20);
    compose(tours, gate, 9, 4, 120);
    ASSERT_EQ(logic->getTourProjectsCount(), 2);
    ASSERT_EQ(tours->nodes().size(), 2);
    screenprobe::syncWithScreen();
    QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1400, 1000).save(screenshotFolder() +
                                                                           QStringLiteral("/tour_config.png"));

    main->onSelectedFuction(FuncMonitorPage1);
    auto* page = qobject_cast<CRealPlayWidget*>(CFuncWidgetManager::instance()->getFunctionWidget(FuncMonitorPage1));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([&] { return page->isVisible(); }));
    QueuedSpy modes(logic, &CGlobalLogic::tourChangeWindowMode);
    page->onTriggerFunction(2);
    ASSERT_EQ(logic->isTouring(), 1);
    // The tour took its starting time at the start: a second on, the first
    // project's time has come.
    setTourClock(clockBase + 1);

    const int first = page->firstWindow();
    ASSERT_TRUE(waitFor([&] {
        for (int i = 0; i < 4; ++i)
            if (channelIn(first + i) != i || framesDrawn(first + i) == 0)
                return false;
        return true;
    }, 20000)) << "the first project's 4 windows never all drew";
    EXPECT_EQ(page->displayArea()->videoWnd()->shownCellCount(0), 4);
    screenprobe::syncWithScreen();
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1400, 1000);
    ASSERT_TRUE(shot.save(screenshotFolder() + QStringLiteral("/tour_first_project.png")));
    // The four cells show different pictures.
    const QImage image = shot.toImage();
    CVideoWnd* wnd = page->displayArea()->videoWnd();
    auto centreOf = [&](int i) {
        CVideoWidget* cell = wnd->cellOfWnd(wnd->getWndHandle(i));
        const QPoint c = cell->mapTo(main, cell->rect().center());
        return image.pixel(c.x(), c.y() + 10);
    };
    EXPECT_NE(centreOf(0), centreOf(1));
    EXPECT_NE(centreOf(2), centreOf(3));

    // Past the first project's stay: the second project, split 9 and its 9
    // channels.
    setTourClock(clockBase + 22);
    ASSERT_TRUE(waitFor([&] {
        for (const auto& args : modes)
            if (args.at(0).toInt() == 9)
                return true;
        return false;
    }, 30000)) << "no change to split 9";
    EXPECT_TRUE(waitFor([&] { return wnd->shownCellCount(0) == 9; }, 20000));
    EXPECT_TRUE(waitFor([&] { return sim.stat("Gate", "open_streams") == 9; }, 30000))
        << sim.stat("Gate", "open_streams");
    EXPECT_TRUE(waitFor([&] { return channelIn(first + 8) == 12; }, 30000));
    screenprobe::syncWithScreen();
    QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1400, 1000).save(screenshotFolder() +
                                                                           QStringLiteral("/tour_second_project.png"));
}

} // namespace

// The editor's cells show what they are bound to whole, in cells of a
// six-window split ("GATE0001 - 1 - Main Stream" was cut at both sides),
// and the saved project's node shows that split, not two by two. Kept as
// "tour_editor_cells.png" and "tour_six_split_node.png".
TEST_F(TourProgramTest, EditorCellsShowTheirChannelWholeAndTheNodeItsSplit)
{
    const auto a = sim.device("Gate");
    QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
    const long gate = logic->addDevice(0, 0, QString::fromStdString(a.ip), a.port, QString(), QStringLiteral("admin"),
                                       QStringLiteral("gate"), QStringLiteral("GATE0001"), 0);
    ASSERT_GT(gate, 0);
    ASSERT_TRUE(waitFor([&] { return connected.size() > 0; }, 20000));
    CTourConfigWidget* tours = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTourConfig(&tours));

    tours->addButton()->click();
    CTourProjectConfig* editor = tours->editor();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    emit editor->toolBar()->changeWindowMode(6);
    editor->cellGrid()->SetActiveWnd(0);
    for (int i = 0; i < 6; ++i)
        emit editor->deviceTree()->realPlay(gate, i, 0, 0);
    editor->cellGrid()->SetActiveWnd(0);
    screenprobe::syncWithScreen();
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(shot.save(screenshotFolder() + QStringLiteral("/tour_editor_cells.png")));
    const QList<CVideoWidget*> cells = editor->cellGrid()->allCells();
    for (int i = 1; i < 6; ++i) { // the active first cell shows its title bar over the text
        SCOPED_TRACE(i);
        QSubWidget* surface = cells.at(i)->surface();
        const QRect r(surface->mapToGlobal(QPoint(0, 0)), surface->size());
        int left = r.right();
        int right = r.left();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (shot.pixelColor(x, y) == QColor(Qt::white)) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        EXPECT_LT(left, right) << "no text";
        EXPECT_GE(left, r.left() + 2) << "the text is cut at the left";
        EXPECT_LE(right, r.right() - 2) << "the text is cut at the right";
    }
    editor->stayTimeEdit()->setText(QStringLiteral("10"));
    editor->saveButton()->click();
    ASSERT_EQ(tours->nodes().size(), 1);

    // The node's picture: the large cell of the six-window split has no line
    // through it; the small cells on its right and below are divided.
    CTourNodeWnd* picture = tours->nodes().first()->picture();
    ASSERT_TRUE(waitFor([&] { return picture->isVisible(); }));
    screenprobe::syncWithScreen();
    const QImage nodes = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(nodes.save(screenshotFolder() + QStringLiteral("/tour_six_split_node.png")));
    const QRect p(picture->mapToGlobal(QPoint(0, 0)), picture->size());
    const auto at = [&](int x, int y) { return nodes.pixelColor(p.left() + x * p.width() / 6, p.top() + y * p.height() / 6); };
    EXPECT_EQ(at(2, 1), CTourNodeWnd::kGround) << "a line crosses the large cell";
    EXPECT_EQ(at(1, 2), CTourNodeWnd::kGround) << "a line crosses the large cell";
    EXPECT_EQ(at(4, 1), QColor(Qt::white)) << "no line right of the large cell";
    EXPECT_EQ(at(1, 4), QColor(Qt::white)) << "no line below the large cell";
}

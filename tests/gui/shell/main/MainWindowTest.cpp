// Main windows, their tab bar and home page: the functions a user sees, one
// tab per function, rights, tabs that do not fit, tabs torn off and taken by
// another window, configuration requests, the skin change and its restart.
#include "ShellMainFixture.h"

#include "app/CAppVersionInfo.h"
#include "app/FunctionId.h"
#include "shell/CBottomWidget.h"
#include "shell/CButtonPanel.h"
#include "shell/CHomeWidget.h"
#include "shell/CMainTab.h"
#include "shell/CMainTabBar.h"
#include "shell/COstrelMainWidget.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStackedLayout>
#include <QToolButton>

#include <memory>

namespace {

class MainWindowTest : public ShellMainTest {
protected:
    void TearDown() override
    {
        m_windows.clear();
        ShellMainTest::TearDown();
        qDeleteAll(m_pages);
        m_pages.clear();
    }
    COstrelMainWidget* window(bool detached = false, int width = 1080)
    {
        auto w = std::make_unique<COstrelMainWidget>(nullptr, Qt::FramelessWindowHint, detached);
        w->resize(width, 720);
        w->show();
        m_windows.push_back(std::move(w));
        return m_windows.back().get();
    }
    // Stand-in pages for functions whose pages are not built here; the
    // manager keeps one per id.
    void standIn(std::initializer_list<int> ids)
    {
        for (int id : ids) {
            CFuncWidgetManager::instance()->setFactory(id, [this](int functionId) {
                auto* page = new QWidget;
                page->setObjectName(QStringLiteral("page%1").arg(functionId));
                m_pages.append(page);
                return page;
            });
        }
    }
    static QStringList buttonTexts(CButtonPanel* panel)
    {
        QStringList texts;
        for (QToolButton* b : panel->buttons())
            texts << b->text();
        return texts;
    }

    std::vector<std::unique_ptr<COstrelMainWidget>> m_windows;
    QList<QPointer<QWidget>> m_pages;
};

} // namespace

TEST_F(MainWindowTest, HomeTabAndThePanelsOfTheAdministrator)
{
    COstrelMainWidget* w = window();
    CMainTabBar* bar = w->tabBar();
    EXPECT_EQ(w->objectName(), QStringLiteral("MainWindow"));
    EXPECT_EQ(bar->height(), 70);
    EXPECT_EQ(bar->tabCount(), 1);
    ASSERT_TRUE(bar->hasTab(FuncHome));
    EXPECT_FALSE(bar->tab(FuncHome)->tabInfo().closable);
    EXPECT_EQ(bar->tab(FuncHome)->button()->text(), QStringLiteral("Home"));
    EXPECT_TRUE(bar->tab(FuncHome)->button()->isChecked());
    EXPECT_EQ(w->pageStack()->currentWidget(), w->homeWidget());
    EXPECT_FALSE(w->bottomWidget()->isVisible()) << "the status strip never shows";

    CHomeWidget* home = w->homeWidget();
    EXPECT_EQ(home->panel(0)->title(), QStringLiteral("General Functions"));
    EXPECT_EQ(home->panel(1)->title(), QStringLiteral("Config Manager"));
    EXPECT_EQ(home->panel(2)->title(), QStringLiteral("Extensions"));
    EXPECT_EQ(buttonTexts(home->panel(0)),
              QStringList({"Monitor", "Device Manager", "Playback", "Record\n Settings", "Log", "Alarm Info"}));
    EXPECT_EQ(buttonTexts(home->panel(1)),
              QStringList({"Device Config", "Alarm Config", "Tour Config", "User Manager", "System Config"}));
    EXPECT_EQ(buttonTexts(home->panel(2)), QStringList({"Map", "Decoder", "Backup", "Batch Upgrade"}));
    EXPECT_EQ(home->panel(0)->button(FuncDeviceManager)->size(), QSize(100, 100));
    EXPECT_EQ(home->addFunction(3, "x", "x", QIcon(), 50), -1);
    EXPECT_FALSE(w->hasFunction(FuncNewMonitorPage)) << "Monitor is a button only";
    EXPECT_EQ(w->function(FuncMonitorPage2).name, QStringLiteral("Monitor (2)"));
    EXPECT_FALSE(w->hasFunction(FuncCloud)) << "nothing opens the cloud form";
}

TEST_F(MainWindowTest, AnAddedUserHasNoUserManager)
{
    ASSERT_GT(logic->addUser("op", "pw", 0xffff), 0);
    login("op", "pw");
    COstrelMainWidget* w = window();
    const QStringList config = buttonTexts(w->homeWidget()->panel(1));
    EXPECT_FALSE(config.contains("User Manager"));
    EXPECT_FALSE(w->hasFunction(FuncUserManage));
    w->onSelectedFuction(FuncUserManage);
    EXPECT_FALSE(w->tabBar()->hasTab(FuncUserManage)) << "an id the window does not hold does nothing";
}

TEST_F(MainWindowTest, OneTabPerFunctionAndNoPowerMakesNothing)
{
    standIn({FuncDeviceManager, FuncPlayback});
    COstrelMainWidget* w = window();
    QSignalSpy selected(w->homeWidget(), &CHomeWidget::selectedFuction);
    w->homeWidget()->panel(0)->button(FuncDeviceManager)->click();
    ASSERT_EQ(selected.count(), 1);
    w->onSelectedFuction(FuncDeviceManager);
    EXPECT_EQ(w->tabBar()->tabCount(), 2);
    QWidget* page = w->pageStack()->currentWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("page6"));
    EXPECT_EQ(page->parentWidget(), w);

    // Without bit 4 the device manager is refused; the playback is not.
    ASSERT_GT(logic->addUser("viewer", "pw", 0xffff & ~(1 << 4)), 0);
    login("viewer", "pw");
    COstrelMainWidget* other = window();
    FancyMessageBox::instance()->clear();
    other->onSelectedFuction(FuncDeviceManager);
    EXPECT_EQ(tipText(), QStringLiteral("Permission denied."));
    EXPECT_FALSE(other->tabBar()->hasTab(FuncDeviceManager));
    EXPECT_EQ(other->pageStack()->currentWidget(), other->homeWidget());
    EXPECT_EQ(page->parentWidget(), w) << "the page stays where it was";
}

// Every tile of the home page against the rights: for each right, an
// operator who holds every other one is refused the tiles that right guards
// ("Permission denied.", no tab, no page made, no live page kept in use) and is given
// the others.
TEST_F(MainWindowTest, EachTileIsRefusedWithoutItsRight)
{
    standIn({FuncDeviceManager, FuncPlayback, FuncRecordSettings, FuncLog, FuncAlarmInfo, FuncDeviceConfig,
             FuncAlarmConfig, FuncTourConfig, FuncSystemConfig, FuncEMap, FuncDecoder, FuncBackup, FuncBatchUpgrade,
             FuncMonitorPage1, FuncMonitorPage2, FuncMonitorPage3, FuncMonitorPage4});
    struct Tile {
        int button; // the id the home page's button carries
        int right;  // -1: no right of the ten
    };
    const Tile tiles[] = {
        {FuncNewMonitorPage, RightMonitorProj}, {FuncDeviceManager, RightDeviceManger},
        {FuncPlayback, RightPlayback},          {FuncRecordSettings, RightRecord},
        {FuncLog, RightClientLog},              {FuncAlarmInfo, -1},
        {FuncDeviceConfig, RightDeviceConfig},  {FuncAlarmConfig, RightAlarmConfig},
        {FuncTourConfig, RightMonitorProj},     {FuncSystemConfig, RightClientConfig},
        {FuncEMap, RightEmap},                  {FuncDecoder, RightDeviceConfig},
        {FuncBatchUpgrade, RightDeviceConfig},
    };
    for (int right = RightMonitorProj; right <= RightRecord; ++right) {
        const QString user = QStringLiteral("without%1").arg(right);
        SCOPED_TRACE(user.toStdString());
        login(QStringLiteral("admin"), QStringLiteral("tuvek"));
        ASSERT_GT(logic->addUser(user, "pw", 0x3ff & ~(1 << right)), 0);
        login(user, "pw");
        COstrelMainWidget* w = window();
        CHomeWidget* home = w->homeWidget();
        for (const Tile& t : tiles) {
            QToolButton* button = nullptr;
            for (int panel = 0; panel < 3 && !button; ++panel)
                button = home->panel(panel)->button(t.button);
            ASSERT_TRUE(button) << t.button;
            FancyMessageBox::instance()->clear();
            const int tabsBefore = w->tabBar()->tabCount();
            button->click();
            if (t.right == right) {
                EXPECT_EQ(tipText(), QStringLiteral("Permission denied.")) << "tile " << t.button;
                EXPECT_EQ(w->tabBar()->tabCount(), tabsBefore) << "tile " << t.button;
                EXPECT_EQ(w->pageStack()->currentWidget(), home) << "tile " << t.button;
            } else {
                EXPECT_NE(tipText(), QStringLiteral("Permission denied.")) << "tile " << t.button;
                EXPECT_NE(w->pageStack()->currentWidget(), home) << "tile " << t.button;
                w->onSelectedFuction(FuncHome);
            }
        }
        if (right == RightMonitorProj) {
            for (int page = 0; page < CFuncWidgetManager::kMonitorPages; ++page)
                EXPECT_FALSE(CFuncWidgetManager::instance()->isMonitorPageUsed(page)) << "page " << page;
        }
        m_windows.clear();
        for (int page = 0; page < CFuncWidgetManager::kMonitorPages; ++page)
            CFuncWidgetManager::instance()->setMonitorPageUsed(page, false);
    }
}

TEST_F(MainWindowTest, MonitorOpensTheFirstFreeLiveViewPage)
{
    COstrelMainWidget* w = window();
    QSignalSpy selected(w->homeWidget(), &CHomeWidget::selectedFuction);
    CFuncWidgetManager* manager = CFuncWidgetManager::instance();
    w->homeWidget()->onFuctionSelected(FuncNewMonitorPage);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), FuncMonitorPage1);
    for (int i = 0; i < 4; ++i)
        manager->setMonitorPageUsed(i, true);
    w->homeWidget()->onFuctionSelected(FuncNewMonitorPage);
    EXPECT_EQ(selected.at(1).at(0).toInt(), FuncMonitorPage4);
}

TEST_F(MainWindowTest, TabsThatDoNotFitWaitInTheMenuAndComeBack)
{
    standIn({FuncDeviceManager, FuncPlayback, FuncLog, FuncAlarmInfo});
    // 1000 - 620 leaves room for four tabs of 100.
    COstrelMainWidget* w = window(false, 1000);
    CMainTabBar* bar = w->tabBar();
    ASSERT_EQ(bar->width(), 1000);
    for (int id : {FuncDeviceManager, FuncPlayback, FuncLog})
        w->onSelectedFuction(id);
    EXPECT_EQ(bar->shownIds(), QList<int>({FuncHome, FuncLog, FuncPlayback, FuncDeviceManager}));
    EXPECT_TRUE(bar->hiddenIds().isEmpty());
    EXPECT_FALSE(bar->hiddenTabsButton()->isVisible());

    w->onSelectedFuction(FuncAlarmInfo);
    EXPECT_EQ(bar->hiddenIds(), QList<int>({FuncDeviceManager})) << "the oldest closable tab";
    EXPECT_EQ(bar->shownIds(), QList<int>({FuncHome, FuncAlarmInfo, FuncLog, FuncPlayback}));
    EXPECT_TRUE(bar->hiddenTabsButton()->isVisible());
    std::unique_ptr<QMenu> menu(bar->buildHiddenTabMenu());
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Device Manager"));

    // Choosing it from the menu shows it after Home and hides the last shown.
    QSignalSpy selected(bar, &CMainTabBar::selectedFunction);
    menu->actions().at(0)->trigger();
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(bar->shownIds().mid(0, 2), QList<int>({FuncHome, FuncDeviceManager}));
    EXPECT_EQ(bar->hiddenIds(), QList<int>({FuncPlayback}));
    EXPECT_EQ(w->pageStack()->currentWidget()->objectName(), QStringLiteral("page6"));

    // Widening brings the hidden tab back.
    w->resize(1300, 720);
    ASSERT_TRUE(waitUntil([&] { return bar->width() == 1300; }));
    EXPECT_TRUE(bar->hiddenIds().isEmpty());
    EXPECT_EQ(bar->shownIds().size(), 5);
    EXPECT_FALSE(bar->hiddenTabsButton()->isVisible());

    // Closing the current tab makes Home current.
    bar->setCurrentIndex(FuncDeviceManager);
    bar->tab(FuncDeviceManager)->onClosed();
    EXPECT_FALSE(bar->hasTab(FuncDeviceManager));
    EXPECT_TRUE(bar->tab(FuncHome)->button()->isChecked());
    EXPECT_EQ(w->pageStack()->currentWidget(), w->homeWidget());
}

TEST_F(MainWindowTest, LongTabNamesWrapInFrontOfABlank)
{
    COstrelMainWidget* w = window();
    CMainTabBar* bar = w->tabBar();
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {{"Record Settings", "Record Settings"},
                 {"Record Settings A", "Record\n Settings A"},
                 {"Ab Cd-Settings-Xyz", "Ab Cd-Settings-Xyz"}};
    int id = 100;
    for (const auto& c : cases) {
        bar->addTab(QString::fromLatin1(c.name), QIcon(), true, nullptr, id);
        EXPECT_EQ(bar->tab(id)->button()->text(), QString::fromLatin1(c.shown)) << c.name;
        ++id;
    }
}

TEST_F(MainWindowTest, ATabDraggedOutOpensADetachedWindowWithItsPage)
{
    standIn({FuncDeviceManager, FuncPlayback});
    COstrelMainWidget* w = window();
    w->onSelectedFuction(FuncDeviceManager);
    QWidget* page = w->function(FuncDeviceManager).page;
    ASSERT_NE(page, nullptr);
    CMainTab* tab = w->tabBar()->tab(FuncDeviceManager);
    EXPECT_FALSE(tab->dragImage().isNull());

    // A drag that nobody took (or a page's move) tears the tab off.
    tab->finishDrag(Qt::IgnoreAction);
    EXPECT_FALSE(w->tabBar()->hasTab(FuncDeviceManager));
    COstrelMainWidget* detached = qobject_cast<COstrelMainWidget*>(page->window());
    ASSERT_NE(detached, nullptr);
    EXPECT_NE(detached, w);
    EXPECT_TRUE(detached->isDetached());
    EXPECT_TRUE(detached->isVisible());
    EXPECT_TRUE(detached->tabBar()->hasTab(FuncDeviceManager));
    EXPECT_TRUE(detached->tabBar()->hasTab(FuncHome));
    EXPECT_EQ(detached->pageStack()->currentWidget(), page);
    EXPECT_EQ(detached->size(), QSize(1080, 720));
    EXPECT_EQ(w->pageStack()->currentWidget(), w->homeWidget());

    // The link action of the own bar or the target move of another bar end
    // the drag with nothing more.
    w->onSelectedFuction(FuncPlayback);
    CMainTab* playback = w->tabBar()->tab(FuncPlayback);
    playback->finishDrag(Qt::LinkAction);
    playback->finishDrag(Qt::TargetMoveAction);
    EXPECT_TRUE(w->tabBar()->hasTab(FuncPlayback)) << "its page leaves when the other window takes it";
    // A tab without a page (its function has none) leaves at once.
    CFuncWidgetManager::instance()->setFactory(FuncLog, [](int) -> QWidget* { return nullptr; });
    w->onSelectedFuction(FuncLog);
    ASSERT_TRUE(w->tabBar()->hasTab(FuncLog));
    w->tabBar()->tab(FuncLog)->finishDrag(Qt::TargetMoveAction);
    EXPECT_FALSE(w->tabBar()->hasTab(FuncLog));

    // Taken by the first window's bar (a drop of the detached window's tab):
    // tab and page move back, the detached window loses them.
    w->onDropWidget(detached->tabBar()->tab(FuncDeviceManager)->tabInfo(), 1);
    EXPECT_EQ(page->window(), w);
    EXPECT_TRUE(w->tabBar()->hasTab(FuncDeviceManager));
    EXPECT_TRUE(w->tabBar()->tab(FuncDeviceManager)->button()->isChecked());
    EXPECT_FALSE(detached->tabBar()->hasTab(FuncDeviceManager));
    EXPECT_TRUE(detached->tabBar()->hasTab(FuncHome));
}

TEST_F(MainWindowTest, ConfigurationRequestsGoToOneWindowWithTheRight)
{
    standIn({FuncDeviceConfig});
    COstrelMainWidget* primary = window();
    COstrelMainWidget* detached = window(true);
    EXPECT_EQ(COstrelMainWidget::requestHandler(), primary) << "no active window: the primary one";
    emit logic->config(7);
    EXPECT_TRUE(primary->tabBar()->hasTab(FuncDeviceConfig));
    EXPECT_FALSE(detached->tabBar()->hasTab(FuncDeviceConfig)) << "handled once";

    // A closed detached window handles nothing more.
    detached->close();
    primary->tabBar()->removeTab(FuncDeviceConfig, true);
    emit logic->config(7);
    EXPECT_FALSE(detached->tabBar()->hasTab(FuncDeviceConfig));
    EXPECT_TRUE(primary->tabBar()->hasTab(FuncDeviceConfig));

    // Without bit 3: "Permission denied." and nothing is made.
    ASSERT_GT(logic->addUser("nocfg", "pw", 0xffff & ~(1 << 3)), 0);
    login("nocfg", "pw");
    primary->tabBar()->removeTab(FuncDeviceConfig, true);
    const int made = m_pages.size();
    FancyMessageBox::instance()->clear();
    emit logic->config(7);
    EXPECT_EQ(tipText(), QStringLiteral("Permission denied."));
    EXPECT_FALSE(primary->tabBar()->hasTab(FuncDeviceConfig));
    EXPECT_EQ(m_pages.size(), made);
}

// Closing the main window logs the user's Logout; closing a window of
// dragged-out tabs logs nothing, the user is still logged in.
TEST_F(MainWindowTest, ClosingTheMainWindowLogsALogoutAndADetachedOneNothing)
{
    ASSERT_TRUE(waitUntil([] { return CSqlLogManager::exists() && CSqlLogManager::instance()->isOpened(); }));
    COstrelMainWidget* w = window();
    COstrelMainWidget* detached = window(true);
    QSignalSpy spy(CSqlLogManager::instance(), &QObject::destroyed);
    detached->close();
    w->close();
    CGlobalLogic::destroy(); // writes what is queued
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "logout_check");
    db.setDatabaseName(home.file("data/users/admin/logs.db"));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("select count(*) from operateLogInfo where SubLogType = 2"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    q.finish();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("logout_check");
}

// The primary window's maximised state is kept for the next start
// (GUI/windowstatus 2), whatever maximised it; a detached window keeps none.
TEST_F(MainWindowTest, ClosingThePrimaryWindowKeepsWhetherItWasMaximised)
{
    const auto stored = [this] {
        return QSettings(home.file("config.ini"), QSettings::IniFormat).value("GUI/windowstatus").toInt();
    };
    for (bool maximised : {true, false}) {
        SCOPED_TRACE(maximised);
        COstrelMainWidget* w = window();
        if (maximised)
            w->tabBar()->maxButton()->click();
        ASSERT_EQ(w->tabBar()->isMaximized(), maximised);
        w->close();
        EXPECT_EQ(CLocalSettings::getWindowStatus(), maximised ? 2 : 0);
        EXPECT_EQ(stored(), maximised ? 2 : 0);
    }
    COstrelMainWidget* detached = window(true);
    detached->tabBar()->maxButton()->click();
    detached->close();
    EXPECT_EQ(stored(), 0);
}

TEST_F(MainWindowTest, ButtonsOfTheBarFollowVersionFileAndSkinSetting)
{
    {
        COstrelMainWidget* w = window();
        EXPECT_NE(w->tabBar()->aboutButton(), nullptr) << "version.txt lies in the data root";
        EXPECT_FALSE(w->tabBar()->skinButton()->isHidden());
    }
    m_windows.clear();
    CFuncWidgetManager::destroy();
    {
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("Gui/showtheme", false);
    }
    CLocalSettings::load();
    CAppVersionInfo version(home.file("missing-version.txt"));
    CMainTabBar bar(nullptr, &version);
    EXPECT_TRUE(bar.skinButton()->isHidden());
    EXPECT_EQ(bar.aboutButton(), nullptr);
    EXPECT_EQ(bar.findChild<QToolButton*>("BtnAbout"), nullptr);
    // The update button follows the version check.
    EXPECT_TRUE(bar.updateButton()->isHidden());
    emit version.appUpdated(true);
    EXPECT_FALSE(bar.updateButton()->isHidden());
}

TEST_F(MainWindowTest, SkinChoiceWritesTheThemeAndYesRestarts)
{
    COstrelMainWidget* w = window();
    CMainTabBar* bar = w->tabBar();
    std::unique_ptr<QMenu> menu(bar->buildSkinMenu());
    QStringList entries;
    for (QAction* a : menu->actions())
        entries << a->text();
    entries.sort();
    EXPECT_EQ(entries, QStringList({"Default", "Light"}));
    for (QAction* a : menu->actions())
        EXPECT_EQ(a->isChecked(), a->text() == "Default");

    struct Case {
        int answer; // button number, -1 Escape
        int exitCode;
    };
    for (const Case c : {Case{1, -5}, Case{-1, -5}, Case{0, 799}}) {
        CLocalSettings::setTheme("default");
        QString question;
        answerNextModal(c.answer, &question);
        // The application's own loop, as in the program (its end resets the
        // quit state that exit() leaves). The question is answered within
        // the choice; once it returned, a timer ends the loop with -5 unless
        // the choice ended it first (a timer started in a pass of the loop
        // fires in a later one, and goes with its context).
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            bar->onSelectSkin("light");
            QTimer::singleShot(0, &context, [] { QCoreApplication::exit(-5); });
        });
        EXPECT_EQ(QCoreApplication::exec(), c.exitCode) << "answer " << c.answer;
        EXPECT_EQ(question, QStringLiteral("Do you want to restart this application immediately?"));
        EXPECT_EQ(clientSetting("GUI/theme").toString(), QStringLiteral("light"));
    }
    // The skin in use asks nothing: a question would have been shown and
    // answered before the choice returns.
    QString asked;
    answerNextModal(0, &asked);
    bar->onSelectSkin("light");
    EXPECT_TRUE(asked.isEmpty());
}

// The alternate title bar: its buttons follow "version.txt" and Gui/showtheme,
// the maximise button toggles the window with its checked state, and closing
// records which live-view pages are open with their split counts.
#include "ShellMainFixture.h"

#include "app/CAppVersionInfo.h"
#include "app/FunctionId.h"
#include "shell/CMainTab.h"
#include "shell/CMainTabBar.h"
#include "shell/CNewTitle.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>

#include <memory>

namespace {

// A live-view page as far as closing the bar asks it: its split count.
class StandInLivePage : public QWidget {
    Q_OBJECT
public:
    explicit StandInLivePage(int windows) : m_windows(windows) {}
    Q_INVOKABLE int getWindowMode() const { return m_windows; }

private:
    int m_windows;
};

class NewTitleTest : public ShellMainTest {};

} // namespace

TEST_F(NewTitleTest, ButtonsFollowTheVersionFileAndTheThemeSetting)
{
    CAppVersionInfo present(home.file("version.txt"));
    CNewTitle withAll(nullptr, &present);
    ASSERT_NE(withAll.aboutButton(), nullptr);
    EXPECT_EQ(withAll.aboutButton()->text(), QStringLiteral("About"));
    EXPECT_FALSE(withAll.skinButton()->isHidden());
    EXPECT_EQ(withAll.skinButton()->toolTip(), QStringLiteral("Change Skin"));
    EXPECT_EQ(withAll.objectName(), QStringLiteral("MainTabBar"));
    EXPECT_TRUE(withAll.tabBar()->isHidden());

    {
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("Gui/showtheme", false);
    }
    CLocalSettings::load();
    CAppVersionInfo missing(home.file("missing-version.txt"));
    CNewTitle bare(nullptr, &missing);
    EXPECT_EQ(bare.aboutButton(), nullptr);
    EXPECT_EQ(bare.findChild<QToolButton*>("BtnAbout"), nullptr);
    EXPECT_TRUE(bare.skinButton()->isHidden());
}

TEST_F(NewTitleTest, MaximiseTwiceFillsTheWorkAreaAndReturns)
{
    CAppVersionInfo version(home.file("version.txt"));
    QWidget window;
    window.setGeometry(100, 100, 640, 480);
    auto* bar = new CNewTitle(&window, &version);
    bar->setGeometry(0, 0, 640, 40);
    window.show();
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();

    bar->onMaxNormal(false);
    EXPECT_TRUE(bar->isMaximized());
    EXPECT_TRUE(bar->maxButton()->isChecked());
    EXPECT_EQ(window.geometry(), work);

    bar->onMaxNormal(false);
    EXPECT_FALSE(bar->isMaximized());
    EXPECT_FALSE(bar->maxButton()->isChecked());
    EXPECT_FALSE(window.isMaximized());
}

TEST_F(NewTitleTest, ClosingRecordsTheOpenLivePagesAndTheirSplits)
{
    CFuncWidgetManager* manager = CFuncWidgetManager::instance();
    QList<QPointer<QWidget>> pages;
    const QMap<int, int> splits = {{FuncMonitorPage1, 9}, {FuncMonitorPage3, 16}};
    for (auto it = splits.cbegin(); it != splits.cend(); ++it) {
        const int windows = it.value();
        manager->setFactory(it.key(), [&pages, windows](int) {
            auto* page = new StandInLivePage(windows);
            pages.append(page);
            return static_cast<QWidget*>(page);
        });
    }
    manager->setMonitorPageUsed(0, true);
    manager->setMonitorPageUsed(2, true);
    CGlobalData* data = CGlobalData::instance();
    data->setMonitorPageOpen(1, true); // stale from an earlier run

    CAppVersionInfo version(home.file("version.txt"));
    auto window = std::make_unique<QWidget>();
    QPointer<CNewTitle> bar = new CNewTitle(window.get(), &version);
    window->show();
    bar->onClose();

    EXPECT_TRUE(data->isMonitorPageOpen(0));
    EXPECT_FALSE(data->isMonitorPageOpen(1));
    EXPECT_TRUE(data->isMonitorPageOpen(2));
    EXPECT_FALSE(data->isMonitorPageOpen(3));
    EXPECT_EQ(data->monitorPageWndCount(0), 9);
    EXPECT_EQ(data->monitorPageWndCount(2), 16);
    EXPECT_FALSE(window->isVisible());
    // The pages stay in use: the bar had no page buttons to release.
    EXPECT_TRUE(manager->isMonitorPageUsed(0));
    EXPECT_TRUE(manager->isMonitorPageUsed(2));
    window.reset();
    CFuncWidgetManager::destroy();
    qDeleteAll(pages);
}

// A tab whose name takes two lines («Резервное копирование») shows its
// icon as large as the one-line tabs (it was 28 pixels to their 38, its
// tile's label unreadable), its two lines beside the icon, and is no taller
// than a one-line tab, so nothing leaves the bar.
TEST_F(NewTitleTest, ATwoLineTabHasTheIconOfTheOthers)
{
    CMainTabBar bar;
    bar.resize(1280, 70);
    QPixmap tile(80, 80);
    tile.fill(Qt::darkCyan);
    const int one = bar.addTab(QStringLiteral("Главная"), QIcon(tile), false, nullptr, -1);
    const int two = bar.addTab(QStringLiteral("Резервное копирование"), QIcon(tile), true, nullptr, -1);
    bar.show();
    QToolButton* single = bar.tab(one)->button();
    QToolButton* wrapped = bar.tab(two)->button();
    ASSERT_TRUE(wrapped->text().contains(QLatin1Char('\n'))) << "the long name was not wrapped";
    EXPECT_EQ(wrapped->iconSize(), single->iconSize());
    EXPECT_EQ(wrapped->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_LE(wrapped->sizeHint().height(), single->sizeHint().height());
}

#include "NewTitleTest.moc"

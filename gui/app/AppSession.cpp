#include "AppSession.h"

#include "AppStartup.h"
#include "CAutoCapture.h"
#include "CFuncWidgetManager.h"
#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "CLocalSettings.h"
#include "DamagedFile.h"
#include "DataRoot.h"
#include "FunctionId.h"
#include "admin/CBackupWidget.h"
#include "devices/CModelManager.h"
#include "shell/CDesktopInfoTipWidget.h"
#include "shell/CLoginDlg.h"
#include "shell/CMainTabBar.h"
#include "shell/COstrelMainWidget.h"
#include "shell/CWizardDlg.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <cstring>
#include <memory>

namespace AppSession {

namespace {

QRect desktopGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
}

} // namespace

void startAutoTour(COstrelMainWidget* window)
{
    // The first live-view page opens and runs its tour command: it starts the
    // tour, or tells the user that there are no tour projects. Without the
    // live-view right the page refuses with its tip and nothing is made.
    window->onSelectedFuction(FuncMonitorPage1);
    CFuncWidgetManager* manager = CFuncWidgetManager::instance();
    if (!manager->hasPower(FuncMonitorPage1))
        return;
    if (QWidget* page = manager->getFunctionWidget(FuncMonitorPage1))
        QMetaObject::invokeMethod(page, "onTriggerFunction", Q_ARG(int, 2));
}

bool logIn(CLoginDlg& dialog)
{
    if (CLocalSettings::getAutoLogin() && dialog.onAccept())
        return true;
    return dialog.exec() == QDialog::Accepted;
}

COstrelMainWidget* openMainWindow()
{
    QApplication::setQuitOnLastWindowClosed(true);
    CFuncWidgetManager* manager = CFuncWidgetManager::instance();
    QObject::connect(manager, &CFuncWidgetManager::closeAllWidget, qApp, &QApplication::closeAllWindows);

    const Qt::WindowFlags flags = CLocalSettings::getHasFrame() ? Qt::WindowFlags() : Qt::FramelessWindowHint;
    auto* window = new COstrelMainWidget(nullptr, flags, false);
    CGlobalLogic::instance()->getLocalDeviceList();
    CGlobalLogic::instance()->getViewProjects();
    window->setWindowTitle(QCoreApplication::applicationName());

    window->setMinimumSize(CLocalSettings::getMinimizeSize());
    const QSize size = CLocalSettings::getWindowSize();
    const QRect desk = desktopGeometry();
    window->setGeometry(desk.x() + (desk.width() - size.width()) / 2, desk.y() + (desk.height() - size.height()) / 2,
                        size.width(), size.height());
    switch (CLocalSettings::getWindowStatus()) {
    case 2:
        // Maximised as the tab bar does it: by the window manager, or to
        // the work area where none runs.
        window->showNormal();
        window->tabBar()->setWindowMaximized(true);
        break;
    case 1:
        window->showMinimized();
        break;
    default:
        window->showNormal();
        break;
    }
    QObject::connect(manager, &CFuncWidgetManager::activated, window, &COstrelMainWidget::OnSystemTrayClicked);
    return window;
}

QWidget* showDesktopAlarmTip(COstrelMainWidget* window)
{
    auto* tip = qobject_cast<CDesktopInfoTipWidget*>(
        CFuncWidgetManager::instance()->getFunctionWidget(FuncDesktopAlarmTip));
    if (!tip)
        return nullptr;
    QObject::connect(tip, &CDesktopInfoTipWidget::showFunction, window, &COstrelMainWidget::onSelectedFuction);
    QObject::connect(CModelManager::instance(), &CModelManager::updateUnprocessedAlarmNum, tip,
                     &CDesktopInfoTipWidget::onUpdateUnprocessedInfoNum);
    tip->keepBeside(window);
    tip->show();
    return tip;
}

void applyStartOptions(COstrelMainWidget* window)
{
    Tamber_UserInfo user;
    std::memset(&user, 0, sizeof user);
    CGlobalLogic::instance()->getLoginedUser(&user);
    const QString userFolder = DataRoot::currentUserFolder(true);
    if (!userFolder.isEmpty())
        DamagedFile::checkSettings(userFolder + QLatin1String("/config.ini"));
    const QSettings userSettings(userFolder + QLatin1String("/config.ini"), QSettings::IniFormat);
    const bool haveFolder = !userFolder.isEmpty();

    // Live pages come back only for a user who may open them: every view
    // when they resume, else the windows that record by their plan, so that
    // the plans go on.
    if (haveFolder && CFuncWidgetManager::instance()->hasPower(FuncMonitorPage1)) {
        const bool resume = userSettings.value(QStringLiteral("Monitor/ResumePreview"), false).toBool();
        CGlobalData::instance()->setResumePreview(resume);
        QPointer<COstrelMainWidget> target(window);
        int activePage = -1;
        // Each page comes back at its saved split before its windows reopen
        // (they reopen as their devices come online).
        CGlobalData::loadPreview(
            userFolder,
            [target](int page, int windowCount) {
                if (!target)
                    return;
                target->onSelectedFuction(FuncMonitorPage1 + page);
                if (QWidget* live = CFuncWidgetManager::instance()->getFunctionWidget(FuncMonitorPage1 + page))
                    QMetaObject::invokeMethod(live, "setWindowMode", Q_ARG(int, windowCount));
            },
            &activePage, resume ? CGlobalData::Kept::EveryWindow : CGlobalData::Kept::PlannedWindows);
        // The page that was on show is shown again.
        if (activePage >= 0 && target)
            target->onSelectedFuction(FuncMonitorPage1 + activePage);
    }

    const QSettings appSettings(CLocalSettings::filePath(), QSettings::IniFormat);
    if (appSettings.value(QStringLiteral("Gui/AutoStartTour"), false).toBool())
        startAutoTour(window);

    CGlobalLogic::instance()->enableAutoModDeviceIP(
        haveFolder && userSettings.value(QStringLiteral("System/automodifyip"), false).toBool());

    // The wizard adds devices and opens the device manager: only for a user
    // who may manage devices (one who may not watches the administrator's).
    if (CLocalSettings::getShowWizard() && user.AccountType == 0
        && CFuncWidgetManager::instance()->hasPower(FuncDeviceManager)) {
        auto* wizard = new CWizardDlg(window);
        QObject::connect(wizard, &CWizardDlg::sig_action, window, &COstrelMainWidget::onSelectedFuction);
        wizard->show();
    }

    CAutoCapture::instance()->onAutoCapture(CLocalSettings::getAutoCapture(), CLocalSettings::getAutoCaptureTime());

    // A recovery that ended the last run: how it went, once the window is up.
    QTimer::singleShot(0, window, [window] { CBackupWidget::reportRecovery(window); });
}

int run(QApplication& app)
{
    // The fading tip is made here, in the GUI thread, before the core starts:
    // the core's threads only post texts to it.
    FancyMessageBox* tip = FancyMessageBox::instance();
    // Every tip of the bridge (the core's tips, failed snapshots, reboot
    // results, missing rights, the updater) shows in it; emitted on a core
    // thread, the text is queued to the GUI thread.
    QObject::connect(CGlobalLogic::instance(), &CGlobalLogic::tipMessage, tip, &FancyMessageBox::slot_message);
    // The shared models connect to the bridge, which starts the core.
    CModelManager::instance();

    int exitCode = 0;
    {
        CLoginDlg login(nullptr);
        if (logIn(login)) {
            std::unique_ptr<COstrelMainWidget> window(openMainWindow());
            std::unique_ptr<QWidget> tip(showDesktopAlarmTip(window.get()));
            applyStartOptions(window.get());
            exitCode = app.exec();
            // A run ended by a signal or a restart closes the window too, so
            // that its Logout is logged like that of a closed window, and its
            // open live pages are kept for the next start like those of a
            // window closed by its button.
            if (window->isVisible()) {
                CMainTabBar::recordOpenMonitorPages();
                window->closeWithoutQuestions();
            }
            tip.reset();
            window.reset();
        }
    }
    AppStartup::shutDown();
    CModelManager::destroy();
    FancyMessageBox::destroyInstance();
    return exitCode;
}

} // namespace AppSession

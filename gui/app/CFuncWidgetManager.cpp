/*
 * Keeps one window per function id, made on first request by the factory from the static table or
 * one set later, and checks the logged-in user's rights before a function opens. openFunction runs
 * hasPower and then getFunctionWidget. The four live-view pages share an in-use array that
 * allocMonitorPage, releaseMonitorPage and getFunctionWidget all mark. The constructor starts the
 * version check through buildTray and connects the bridge's capturePicture to onPictureCaptured,
 * which queues operator snapshots for the modal preview and deletes rejected ones from the capture
 * folder.
 */
#include "CFuncWidgetManager.h"

#include "CAppVersionInfo.h"
#include "CAutoCapture.h"
#include "CGlobalLogic.h"
#include "FunctionId.h"
#include "SkinLoader.h"
#include "admin/CBackupWidget.h"
#include "admin/CLogInfoWidget.h"
#include "admin/CSystemConfigWidget.h"
#include "admin/CUserManageWidget.h"
#include "alarms/CAlarmConfigWidget.h"
#include "alarms/CAlarmInfoWidget.h"
#include "decoder/CDecCofingPanel.h"
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devices/CBatchUpgradeWidget.h"
#include "devices/CDeviceManagerWidget.h"
#include "emap/CEMapWidget.h"
#include "liveview/CCaptureDialog.h"
#include "liveview/CRealPlayWidget.h"
#include "playback/CPlaybackWidget.h"
#include "recording/CRecordSettings.h"
#include "recording/plan/CRecordPlanWidget.h"
#include "shell/CDesktopInfoTipWidget.h"
#include "shell/CMyCloudWidget.h"
#include "tour/CTourConfigWidget.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMetaObject>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {

using Need = CFuncWidgetManager::Need;

// The factories ignore the id they are given; only pages that serve several ids use it.
QWidget* makeCloudForm(int)
{
    return new CMyCloudWidget;
}

QWidget* makeLogPage(int)
{
    return new CLogInfoWidget;
}

QWidget* makeSystemConfig(int)
{
    return new CSystemConfigWidget;
}

QWidget* makeUserManage(int)
{
    return new CUserManageWidget;
}

QWidget* makeBackup(int)
{
    return new CBackupWidget;
}

QWidget* makeDeviceConfig(int)
{
    return new CDeviceConfigWidget;
}

QWidget* makeRecordSettings(int)
{
    return new CRecordSettings;
}

QWidget* makeRecordPlan(int)
{
    return new CRecordPlanWidget;
}

QWidget* makeDesktopAlarmTip(int)
{
    return new CDesktopInfoTipWidget;
}

// The function windows: id, what the user needs, factory. A page's factory
// goes into its row when the page is built; until then the id gives null.
// Ids 17 to 33 are no functions.
const CFuncWidgetManager::Function kFunctions[] = {
    {FuncNewMonitorPage, Need::RightBit, RightMonitorProj, nullptr},
    {FuncMonitorPage1, Need::RightBit, RightMonitorProj, &CRealPlayWidget::create},
    {FuncMonitorPage2, Need::RightBit, RightMonitorProj, &CRealPlayWidget::create},
    {FuncMonitorPage3, Need::RightBit, RightMonitorProj, &CRealPlayWidget::create},
    {FuncMonitorPage4, Need::RightBit, RightMonitorProj, &CRealPlayWidget::create},
    {FuncDeviceManager, Need::RightBit, RightDeviceManger,
     [](int) -> QWidget* { return new CDeviceManagerWidget; }},
    {FuncPlayback, Need::RightBit, RightPlayback, &CPlaybackWidget::create},
    {FuncRecordSettings, Need::RightBit, RightRecord, makeRecordSettings},
    {FuncLog, Need::RightBit, RightClientLog, makeLogPage},
    // Tours are projects of the live view.
    {FuncTourConfig, Need::RightBit, RightMonitorProj, [](int) -> QWidget* { return new CTourConfigWidget; }},
    {FuncSystemConfig, Need::RightBit, RightClientConfig, makeSystemConfig},
    {FuncAlarmInfo, Need::Nothing, 0, [](int) -> QWidget* { return new CAlarmInfoWidget; }},
    {FuncDeviceConfig, Need::RightBit, RightDeviceConfig, makeDeviceConfig},
    {FuncAlarmConfig, Need::RightBit, RightAlarmConfig, [](int) -> QWidget* { return new CAlarmConfigWidget; }},
    {FuncUserManage, Need::Administrator, 0, makeUserManage},
    {FuncCloud, Need::Nothing, 0, makeCloudForm},
    {FuncDesktopAlarmTip, Need::Nothing, 0, makeDesktopAlarmTip},
    {FuncBackup, Need::LocalAdministrator, 0, makeBackup},
    {FuncDecoder, Need::RightBit, RightDeviceConfig, [](int) -> QWidget* { return new CDecCofingPanel; }},
    // A batch upgrade flashes the devices' firmware, as the upgrade page of
    // the device configuration does for one device.
    {FuncBatchUpgrade, Need::RightBit, RightDeviceConfig, [](int) -> QWidget* { return new CBatchUpgradeWidget; }},
    {FuncRecordPlan, Need::RightBit, RightRecord, makeRecordPlan},
    {FuncEMap, Need::RightBit, RightEmap, [](int) -> QWidget* { return new CEMapWidget; }},
};

CFuncWidgetManager* s_instance = nullptr;

// canonicalPath is empty for a path that does not exist, so a missing folder or file gives false.
// The added '/' keeps "/pics/x.bmp" from matching a capture folder "/pic".
bool isInCaptureFolder(const QString& path)
{
    const QString folder = QDir(CGlobalLogic::instance()->getCapturePath()).canonicalPath();
    const QString file = QFileInfo(path).canonicalFilePath();
    return !folder.isEmpty() && !file.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}

bool isMonitorPageId(int id)
{
    return id >= FuncMonitorPage1 && id <= FuncMonitorPage4;
}

} // namespace

CFuncWidgetManager* CFuncWidgetManager::instance()
{
    if (!s_instance)
        s_instance = new CFuncWidgetManager;
    return s_instance;
}

void CFuncWidgetManager::destroy()
{
    delete s_instance;
    s_instance = nullptr;
}

bool CFuncWidgetManager::exists()
{
    return s_instance != nullptr;
}

// Linear search over the table; a number that is not a row's id gives null.
const CFuncWidgetManager::Function* CFuncWidgetManager::function(int id)
{
    for (const Function& row : kFunctions) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

CFuncWidgetManager::CFuncWidgetManager()
{
    // Rows with a null factory (the new-monitor-page row) get no entry, so getFunctionWidget gives
    // null for them until setFactory adds one.
    for (const Function& row : kFunctions) {
        if (row.factory)
            m_factories.insert(row.id, row.factory);
    }
    m_picturePreview = &CCaptureDialog::runPreview;
    buildTray();
    // The connection is made after buildTray, so the version object and the tray already exist
    // when the first picture arrives.
    connect(CGlobalLogic::instance(), &CGlobalLogic::capturePicture, this, &CFuncWidgetManager::onPictureCaptured);
}

CFuncWidgetManager::~CFuncWidgetManager()
{
    // QPointer reads null for a window already deleted elsewhere, and deleting null does nothing,
    // so no window is deleted twice.
    for (const QPointer<QWidget>& window : qAsConst(m_extraWindows))
        delete window.data();
    m_extraWindows.clear();
    // The tray icon is a child and goes with the manager; its menu has no
    // parent.
    delete m_trayMenu;
}

void CFuncWidgetManager::buildTray()
{
    // The version object is made here at the latest: its check starts with
    // the manager, after the login.
    const QString appName = CAppVersionInfo::instance()->info().appName;
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_tray = new QSystemTrayIcon(QIcon(skinPath() + QLatin1String("/icons/ostrel.png")), this);
    m_tray->setToolTip(appName);
    // The menu has no parent, so the destructor deletes it.
    m_trayMenu = new QMenu;
    m_firstTrayAction = m_trayMenu->addAction(tr("Hide alarm tip"));
    // Signal-to-signal connections: the menu's actions and the tray's activation are passed on
    // through the manager's own signals.
    connect(m_firstTrayAction, &QAction::triggered, this, &CFuncWidgetManager::setAlarmTipWidget);
    QAction* quit = m_trayMenu->addAction(tr("Quit"));
    connect(quit, &QAction::triggered, this, &CFuncWidgetManager::closeAllWidget);
    m_tray->setContextMenu(m_trayMenu);
    connect(m_tray, &QSystemTrayIcon::activated, this, &CFuncWidgetManager::activated);
    m_tray->show();
}

QWidget* CFuncWidgetManager::getFunctionWidget(int id)
{
    if (!function(id) || id == FuncNewMonitorPage)
        return nullptr;
    // m_windows holds QPointers, so a window deleted elsewhere reads null here and is made again
    // on the next request.
    if (!m_windows.value(id)) {
        const auto factory = m_factories.value(id);
        // A missing id in m_factories gives an empty std::function, which tests false.
        if (!factory)
            return nullptr;
        // The recursive call goes through getFunctionWidget, not openFunction, so it does no
        // rights check; the alarm information row needs nothing anyway.
        if (id == FuncDesktopAlarmTip && !m_windows.value(FuncAlarmInfo)) {
            // The desktop tip works with the alarm information window, which
            // is made with it, hidden.
            if (QWidget* alarmInfo = getFunctionWidget(FuncAlarmInfo))
                alarmInfo->hide();
        }
        QWidget* window = factory(id);
        if (!window)
            return nullptr;
        window->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_windows[id] = window;
    }
    // The page is marked in use on every request, not only when it is made.
    if (isMonitorPageId(id))
        m_monitorPageUsed[id - FuncMonitorPage1] = true;
    return m_windows.value(id);
}

QWidget* CFuncWidgetManager::madeWidget(int id) const
{
    return m_windows.value(id);
}

QList<int> CFuncWidgetManager::madeFunctions() const
{
    QList<int> ids;
    // Ids whose window has been deleted since are left out; the sort gives a fixed order, which
    // QHash iteration does not.
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it) {
        if (it.value())
            ids << it.key();
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

namespace {

bool askPage(QWidget* page, const char* method)
{
    // Only methods the meta-object knows (slots or Q_INVOKABLE) are found, and the signature must
    // read "name()" with no arguments. A page without the method answers false.
    if (!page || page->metaObject()->indexOfMethod(QByteArray(method) + "()") < 0)
        return false;
    bool answer = false;
    QMetaObject::invokeMethod(page, method, Qt::DirectConnection, Q_RETURN_ARG(bool, answer));
    return answer;
}

} // namespace

bool CFuncWidgetManager::hasUnsavedWork(QWidget* page)
{
    return askPage(page, "hasUnsavedWork");
}

bool CFuncWidgetManager::confirmLeave(QWidget* page)
{
    // A page with no unsaved work passes without a question; one with unsaved work but no
    // confirmLeave method keeps the person there.
    return !hasUnsavedWork(page) || askPage(page, "confirmLeave");
}

bool CFuncWidgetManager::hasPower(int id)
{
    const Function* row = function(id);
    // An id that is no row passes; getFunctionWidget then gives null for it, so nothing opens.
    if (!row)
        return true;
    switch (row->need) {
    case Need::Nothing:
        return true;
    case Need::RightBit:
        // Any positive value of the bridge's getUserPower counts as the right.
        return CGlobalLogic::instance()->getUserPower(row->rightBit) > 0;
    case Need::Administrator: {
        Tamber_UserInfo user;
        // Zeroing makes Name start with '\0' when the core fills nothing, so the empty-name test
        // rejects it.
        std::memset(&user, 0, sizeof user);
        return CGlobalLogic::instance()->getLoginedUser(&user) == 1 && user.Name[0] != '\0' && user.Type == 0;
    }
    case Need::LocalAdministrator: {
        // The built-in administrator of a local login (cloud logins and
        // added users have no backup).
        Tamber_UserInfo user;
        std::memset(&user, 0, sizeof user);
        if (CGlobalLogic::instance()->getLoginedUser(&user) != 1 || user.Name[0] == '\0')
            return false;
        // Beyond Type 0, AccountType must be 0 as well; the Administrator case does not check it.
        return user.AccountType == 0 && user.Type == 0;
    }
    }
    // Reached only for a Need value outside the four cases above; it refuses.
    return false;
}

QWidget* CFuncWidgetManager::openFunction(int id)
{
    if (!hasPower(id)) {
        // The fading tip listens to the bridge's tip signal.
        emit CGlobalLogic::instance()->tipMessage(tr("Permission denied."));
        return nullptr;
    }
    return getFunctionWidget(id);
}

int CFuncWidgetManager::allocMonitorPage(int id)
{
    if (id != FuncNewMonitorPage)
        return -1;
    // The index is the page's offset from FuncMonitorPage1. Example: with pages 0 and 1 in use, 2
    // is returned and marked.
    for (int i = 0; i < kMonitorPages; ++i) {
        if (!m_monitorPageUsed[i]) {
            m_monitorPageUsed[i] = true;
            return i;
        }
    }
    return -1;
}

void CFuncWidgetManager::releaseMonitorPage(int id)
{
    if (isMonitorPageId(id))
        m_monitorPageUsed[id - FuncMonitorPage1] = false;
}

void CFuncWidgetManager::setMonitorPageUsed(int index, bool used)
{
    if (index >= 0 && index < kMonitorPages)
        m_monitorPageUsed[index] = used;
}

bool CFuncWidgetManager::isMonitorPageUsed(int index) const
{
    return index >= 0 && index < kMonitorPages && m_monitorPageUsed[index];
}

int CFuncWidgetManager::addWidget(QWidget* window)
{
    // Kept as a QPointer, so a window deleted before the manager is skipped by the destructor.
    m_extraWindows.append(window);
    return 1;
}

void CFuncWidgetManager::setFactory(int id, std::function<QWidget*(int)> factory)
{
    // Ids outside the table are ignored; for a table id the factory replaces any earlier one,
    // including a null table entry.
    if (function(id))
        m_factories.insert(id, std::move(factory));
}

void CFuncWidgetManager::setPicturePreview(PicturePreview preview)
{
    m_picturePreview = std::move(preview);
}

void CFuncWidgetManager::onPictureCaptured(long device, int channel, int window, const QString& path)
{
    // A timed snapshot is kept as it is, without a dialog: the preview
    // belongs to the snapshots the operator takes.
    if (CAutoCapture::takeTimed(path, device, channel) || !m_picturePreview)
        return;
    // Snapshots that come while a preview is open wait for their turn: the
    // dialog is one, and runs one picture at a time.
    m_waitingPictures.append({device, channel, window, path});
    // The preview is modal and runs an event loop, so this slot can be entered again while a
    // picture shows. The nested call only queues its picture, and the outer loop below shows it
    // next.
    if (m_previewing)
        return;
    m_previewing = true;
    while (!m_waitingPictures.isEmpty()) {
        const Picture p = m_waitingPictures.takeFirst();
        const int result = m_picturePreview(p.device, p.channel, p.window, p.path);
        // A negative result is also not QDialog::Accepted, so the file is deleted below as well.
        if (result < 0)
            emit CGlobalLogic::instance()->tipMessage(tr("Could not load the picture."));
        // A picture that is not kept goes, but only from the core's capture
        // folder: the path comes from the core, and nothing else is deleted.
        if (result != QDialog::Accepted && !p.path.isEmpty() && isInCaptureFolder(p.path))
            QFile::remove(p.path);
    }
    m_previewing = false;
}

void CFuncWidgetManager::onSetActionText(const QString& text)
{
    // Null when the system had no tray and buildTray returned early.
    if (m_firstTrayAction)
        m_firstTrayAction->setText(text);
}

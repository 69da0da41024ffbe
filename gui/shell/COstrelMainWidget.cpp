/*
 * Implements the main window. The constructor lays out the tab bar, the page stack, a hidden
 * bottom widget and the licence label, then registers Home and each function row the logged-in
 * user may use, adding a home-page button for each. Functions are kept in m_functions by id;
 * onSelectedFuction makes or selects the tab, fetches the page from the function-widget manager on
 * first use and shows it in the stack. m_pageTabs maps stacked pages back to tab ids, so
 * onWidgetRemoved can drop the tabs of pages that left. A file-wide list of windows lets
 * requestHandler and primary pick one window among several.
 */
#include "COstrelMainWidget.h"

#include "CBottomWidget.h"
#include "CHomeWidget.h"
#include "CMainTab.h"
#include "CMainTabBar.h"
#include "FancyMessageBox.h"
#include "RoundedMask.h"
#include "TileIcon.h"
#include "app/CFuncWidgetManager.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/CSqlLogManager.h"
#include "app/FunctionId.h"
#include "app/SkinLoader.h"
#include "devices/CSearchDeviceThread.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <cstring>

namespace {

// Every main window, in the order of creation.
QList<QPointer<COstrelMainWidget>>& allWindows()
{
    // Built on first use; each window adds itself in its constructor and removes itself in its
    // destructor, and the lookups still skip null pointers.
    static QList<QPointer<COstrelMainWidget>> windows;
    return windows;
}

// One home-page button and its tab entry: Always rows are registered for every user, Administrator
// rows only when the user's Type is 0, LocalAccount rows only when AccountType is 0, and a
// ButtonOnly row registers the numbered live-view pages instead of its own id.
struct FunctionRow {
    int id;
    const char* text; // translated in the context of COstrelMainWidget
    const char* icon;
    int panel;        // home panel, -1 for none
    enum When { Always, Administrator, LocalAccount, ButtonOnly } when;
};

// The functions of a main window in the order of their buttons on the home
// page. Ids 2 to 5 (the live-view pages) are registered after "Monitor".
const FunctionRow kFunctionRows[] = {
    {FuncNewMonitorPage, QT_TRANSLATE_NOOP("COstrelMainWidget", "Monitor"), "/buttons/Monitor.png", 0,
     FunctionRow::ButtonOnly},
    {FuncDeviceManager, QT_TRANSLATE_NOOP("COstrelMainWidget", "Device Manager"), "/buttons/DeviceManager.png", 0,
     FunctionRow::Always},
    {FuncPlayback, QT_TRANSLATE_NOOP("COstrelMainWidget", "Playback"), "/buttons/PlayBack.png", 0,
     FunctionRow::Always},
    {FuncRecordSettings, QT_TRANSLATE_NOOP("COstrelMainWidget", "Record Settings"), "/buttons/RecordSettings.png", 0,
     FunctionRow::Always},
    {FuncLog, QT_TRANSLATE_NOOP("COstrelMainWidget", "Log"), "/buttons/Log.png", 0, FunctionRow::Always},
    {FuncAlarmInfo, QT_TRANSLATE_NOOP("COstrelMainWidget", "Alarm Info"), "/buttons/AlarmInfo.png", 0,
     FunctionRow::Always},
    {FuncDeviceConfig, QT_TRANSLATE_NOOP("COstrelMainWidget", "Device Config"), "/buttons/DeviceConfig.png", 1,
     FunctionRow::Always},
    {FuncAlarmConfig, QT_TRANSLATE_NOOP("COstrelMainWidget", "Alarm Config"), "/buttons/AlarmConfig.png", 1,
     FunctionRow::Always},
    {FuncTourConfig, QT_TRANSLATE_NOOP("COstrelMainWidget", "Tour Config"), "/buttons/TourConfig.png", 1,
     FunctionRow::Always},
    {FuncUserManage, QT_TRANSLATE_NOOP("COstrelMainWidget", "User Manager"), "/buttons/UserManager.png", 1,
     FunctionRow::Administrator},
    {FuncSystemConfig, QT_TRANSLATE_NOOP("COstrelMainWidget", "System Config"), "/buttons/SystemConfig.png", 1,
     FunctionRow::Always},
    {FuncEMap, QT_TRANSLATE_NOOP("COstrelMainWidget", "Map"), "/buttons/Map.png", 2, FunctionRow::Always},
    {FuncDecoder, QT_TRANSLATE_NOOP("COstrelMainWidget", "Decoder"), "/buttons/decoder.png", 2, FunctionRow::Always},
    {FuncBackup, QT_TRANSLATE_NOOP("COstrelMainWidget", "Backup"), "/buttons/Backup.png", 2,
     FunctionRow::LocalAccount},
    {FuncBatchUpgrade, QT_TRANSLATE_NOOP("COstrelMainWidget", "Batch Upgrade"), "/buttons/BatchUpgrade.png", 2,
     FunctionRow::Always},
};

// The live-view ids form one consecutive range, so id minus FuncMonitorPage1 is the page's index,
// 0 for FuncMonitorPage1.
bool isMonitorPage(int id)
{
    return id >= FuncMonitorPage1 && id <= FuncMonitorPage4;
}

} // namespace

COstrelMainWidget::COstrelMainWidget(QWidget* parent, Qt::WindowFlags flags, bool detached)
    : QWidget(parent, flags), m_detached(detached)
{
    setObjectName(QStringLiteral("MainWindow"));
    setMouseTracking(true);
    // Joining the list makes this window a candidate for requestHandler and primary.
    allWindows().append(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("MainTop"));
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    m_tabBar = new CMainTabBar(this);
    topLayout->addWidget(m_tabBar);
    layout->addWidget(top);
    m_stack = new QStackedLayout;
    m_stack->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_stack);
    m_bottom = new CBottomWidget(this);
    layout->addWidget(m_bottom);
    m_bottom->hide();
    // The trailing spaces keep the licence text away from the right edge.
    m_licence = new QLabel(CLocalSettings::getMainLicence() + QLatin1String("   "), this);
    m_licence->setObjectName(QStringLiteral("Licence"));
    m_licence->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_licence);

    m_tabBar->setTitle(QString());
    m_tabBar->setFixedHeight(70);
    // A tab dropped on this bar comes back as onDropWidget with its type.
    connect(m_tabBar, &CMainTabBar::dropWidget, this, &COstrelMainWidget::onDropWidget);

    m_home = new CHomeWidget(this);
    m_home->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // The logged-in user decides two of the buttons.
    Tamber_UserInfo user;
    // Zeroed so no field is read uninitialised; the flags below still require a successful lookup.
    std::memset(&user, 0, sizeof user);
    // A negative result means no logged-in user, which rules out both the administrator and the
    // local-account rows.
    const bool haveUser = CGlobalLogic::instance()->getLoginedUser(&user) >= 0;
    const bool administrator = haveUser && user.Type == 0;
    const bool localAccount = haveUser && user.AccountType == 0;

    // Home alone gets a tab now: shown, not closable, with m_home as its page at stack index 0.
    registerFunction(FuncHome, tr("Home"), TileIcon::icon(QStringLiteral("/buttons/Home.png")), true, false);
    for (const FunctionRow& row : kFunctionRows) {
        if ((row.when == FunctionRow::Administrator && !administrator)
            || (row.when == FunctionRow::LocalAccount && !localAccount))
            continue;
        const QString text = tr(row.text);
        const QIcon icon = TileIcon::icon(QLatin1String(row.icon));
        // Every kept row gets a home button, the ButtonOnly one included.
        m_home->addFunction(row.panel, text, text, icon, row.id);
        if (row.when != FunctionRow::ButtonOnly) {
            // Registered hidden but closable; its tab and page are made when it is first selected.
            registerFunction(row.id, text, icon, false, true);
        } else {
            // With n live pages this registers ids FuncMonitorPage1 to FuncMonitorPage1 + n - 1,
            // titled "Monitor (1)" onwards, all sharing the row's icon.
            for (int page = 0; page < CFuncWidgetManager::kMonitorPages; ++page)
                registerFunction(FuncMonitorPage1 + page, tr("%1 (%2)", "live page and its number").arg(text).arg(page + 1), icon,
                                 false, true);
        }
    }
    // Home is selected on both the bar and the stack, so the window opens on it.
    m_tabBar->setCurrentIndex(0);
    m_stack->setCurrentIndex(0);

    connect(m_tabBar, &CMainTabBar::selectedFunction, this, &COstrelMainWidget::onSelectedFuction);
    // Closing the last tab closes the window.
    connect(m_tabBar, &CMainTabBar::tabIsEmpty, this, &QWidget::close);
    connect(m_stack, &QStackedLayout::widgetRemoved, this, &COstrelMainWidget::onWidgetRemoved);
    connect(m_home, &CHomeWidget::selectedFuction, this, &COstrelMainWidget::onSelectedFuction);
    connect(CGlobalLogic::instance(), &CGlobalLogic::config, this, &COstrelMainWidget::onConfig);

    if (!m_detached) {
        auto* search = new CSearchDeviceThread(this);
        search->setTimeout(4000);
        search->start(QThread::InheritPriority);
    }
}

COstrelMainWidget::~COstrelMainWidget()
{
    allWindows().removeAll(this);
}

// Stores the function under its id. With show set, it also adds a tab at once, and the id the tab
// bar returns becomes the key and the result. Only Home has a page up front.
int COstrelMainWidget::registerFunction(int id, const QString& name, const QIcon& icon, bool show, bool closable)
{
    sTabInfo info;
    info.name = name;
    info.icon = icon;
    info.closable = closable;
    info.page = id == FuncHome ? static_cast<QWidget*>(m_home) : nullptr;
    if (show) {
        info.id = m_tabBar->addTab(name, icon, closable, info.page, id);
        if (info.page)
            m_stack->addWidget(info.page);
    } else {
        info.id = id;
    }
    m_functions.insert(info.id, info);
    return info.id;
}

// Records a page that comes from another window under the dragged tab's id, giving it a tab and a
// place in this stack when show is set.
int COstrelMainWidget::takeTab(QWidget* page, const QString& name, const QIcon& icon, bool show, bool closable,
                               int id)
{
    sTabInfo info;
    info.name = name;
    info.icon = icon;
    info.closable = closable;
    info.page = page;
    if (show) {
        // A live page moved here is marked as in use with the manager under its index.
        if (isMonitorPage(id))
            CFuncWidgetManager::instance()->setMonitorPageUsed(id - FuncMonitorPage1, true);
        // The tab itself is made without a page; onSelectedFuction attaches it once the page is
        // selected.
        info.id = m_tabBar->addTab(name, icon, closable, nullptr, id);
        if (page) {
            m_stack->addWidget(page);
            // Recording the page lets onWidgetRemoved drop this tab if the page later leaves the
            // stack.
            m_pageTabs.insert(page, info.id);
        }
    } else {
        info.id = id;
    }
    m_functions.insert(info.id, info);
    return info.id;
}

// Opens or re-shows function id in this window, the one path used by the tab bar, the home page,
// live pages and configuration requests.
void COstrelMainWidget::onSelectedFuction(int id)
{
    // A minimised window is restored first so the chosen page is seen.
    if (isMinimized())
        showNormal();
    // Ids never registered here, such as rows hidden from this user, are ignored.
    if (!m_functions.contains(id))
        return;
    CFuncWidgetManager* manager = CFuncWidgetManager::instance();
    // The right is checked on every selection, not only the first one.
    if (!manager->hasPower(id)) {
        FancyMessageBox::showMessage(tr("Permission denied."));
        return;
    }
    sTabInfo& entry = m_functions[id];
    // A tab the user closed is made again, now always closable.
    if (!m_tabBar->hasTab(id))
        m_tabBar->addTab(entry.name, entry.icon, true, entry.page, id);
    m_tabBar->setCurrentIndex(id);
    // The page is asked for only when none is known yet; a manager that returns none leaves the
    // tab without a page.
    if (!entry.page)
        entry.page = manager->getFunctionWidget(id);
    QWidget* page = entry.page.data();
    if (!page)
        return;
    // A page is added to the stack only once, however often it is selected.
    if (m_stack->indexOf(page) < 0)
        m_stack->addWidget(page);
    m_stack->setCurrentWidget(page);
    m_pageTabs.insert(page, id);
    if (CMainTab* tab = m_tabBar->tab(id))
        tab->setPage(page);
    // Disconnecting first keeps a single connection after repeated selections; the signal check
    // skips pages that do not declare it.
    if (isMonitorPage(id) && page->metaObject()->indexOfSignal("emitGotoFunctionWidget(int)") >= 0) {
        disconnect(page, SIGNAL(emitGotoFunctionWidget(int)), this, SLOT(onSelectedFuction(int)));
        connect(page, SIGNAL(emitGotoFunctionWidget(int)), this, SLOT(onSelectedFuction(int)));
    }
}

void COstrelMainWidget::onCommand(int command)
{
    // Only command 0 acts: it closes every top-level window; other values are ignored.
    if (command == 0)
        QApplication::closeAllWindows();
}

// Type 0 moves a dragged tab out to a new detached window; type 1 takes a tab dropped here from
// another window. Other types are ignored.
void COstrelMainWidget::onDropWidget(sTabInfo tab, int type)
{
    if (type == 0) {
        if (!m_functions.contains(tab.id))
            return;
        // The name, icon and page come from this window's own record, not from the dragged copy.
        const sTabInfo entry = m_functions.value(tab.id);
        const Qt::WindowFlags flags = CLocalSettings::getHasFrame() ? Qt::WindowFlags() : Qt::FramelessWindowHint;
        auto* window = new COstrelMainWidget(nullptr, flags, true);
        CFuncWidgetManager::instance()->addWidget(window);
        window->setWindowTitle(QCoreApplication::applicationName());
        window->setMinimumSize(CLocalSettings::getMinimizeSize());
        // The new window opens with its top-left corner at the cursor, at the saved window size.
        window->setGeometry(QRect(QCursor::pos(), CLocalSettings::getWindowSize()));
        window->showNormal();
        // Adding the page to the new window's stack moves it out of this one, and this window's
        // onWidgetRemoved then drops the old tab.
        const int id = window->takeTab(entry.page.data(), entry.name, entry.icon, true, true, tab.id);
        window->onSelectedFuction(id);
    } else if (type == 1) {
        const int id = takeTab(tab.page.data(), tab.name, tab.icon, true, true, tab.id);
        m_tabBar->selectTab(id);
    }
}

// The index refers to a slot that no longer exists, so every recorded page is checked against the
// stack instead.
void COstrelMainWidget::onWidgetRemoved(int)
{
    // The stack no longer holds the page that left: find it by the record.
    for (auto it = m_pageTabs.begin(); it != m_pageTabs.end();) {
        QWidget* page = it.key();
        if (m_stack->indexOf(page) < 0) {
            m_tabBar->removeTab(it.value(), false);
            // erase returns the next entry, so the scan goes on without touching a removed one.
            it = m_pageTabs.erase(it);
        } else {
            ++it;
        }
    }
}

void COstrelMainWidget::OnSystemTrayClicked(QSystemTrayIcon::ActivationReason reason)
{
    // Only a single or double click restores the window; the context-menu and middle clicks do
    // nothing here.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
        activateWindow();
        showNormal();
    }
}

COstrelMainWidget* COstrelMainWidget::requestHandler()
{
    // The order of creation decides among several active windows, and the first open one wins.
    for (const QPointer<COstrelMainWidget>& w : allWindows()) {
        if (w && !w->m_closed && w->isActiveWindow())
            return w;
    }
    return primary();
}

COstrelMainWidget* COstrelMainWidget::primary()
{
    for (const QPointer<COstrelMainWidget>& w : allWindows()) {
        // Detached windows never count as primary, so this is the first open window the program
        // built itself.
        if (w && !w->m_closed && !w->m_detached)
            return w;
    }
    return nullptr;
}

void COstrelMainWidget::onConfig(long deviceId)
{
    // Every main window hears the request; one handles it.
    if (requestHandler() != this)
        return;
    CFuncWidgetManager* manager = CFuncWidgetManager::instance();
    if (!manager->hasPower(FuncDeviceConfig)) {
        FancyMessageBox::showMessage(tr("Permission denied."));
        return;
    }
    // Selecting first makes sure the page exists and is shown before it is told which device to
    // select.
    onSelectedFuction(FuncDeviceConfig);
    if (QWidget* page = manager->getFunctionWidget(FuncDeviceConfig))
        QMetaObject::invokeMethod(page, "selectDevice", Q_ARG(long, deviceId));
}

bool COstrelMainWidget::confirmEnd()
{
    // Once confirmed, later closes of this window ask nothing.
    if (m_endConfirmed)
        return true;
    CFuncWidgetManager* manager = CFuncWidgetManager::instance();
    // Every page the manager has made is checked, whichever window shows it now.
    for (int id : manager->madeFunctions()) {
        QWidget* page = manager->madeWidget(id);
        if (!CFuncWidgetManager::hasUnsavedWork(page))
            continue;
        // The question is asked over the page it is about.
        if (page->window() == this && m_functions.contains(id))
            onSelectedFuction(id);
        else if (QWidget* other = page->window()) {
            other->showNormal();
            other->raise();
            other->activateWindow();
        }
        // A refusal returns at once and leaves m_endConfirmed unset, so the next close asks again
        // from the first page.
        if (!CFuncWidgetManager::confirmLeave(page))
            return false;
    }
    m_endConfirmed = true;
    return true;
}

void COstrelMainWidget::closeWithoutQuestions()
{
    // With the flag set, confirmEnd returns true at once, so closeEvent asks nothing.
    m_endConfirmed = true;
    close();
}

void COstrelMainWidget::closeEvent(QCloseEvent* event)
{
    // Closing a detached window never ends the program, so nothing is asked, saved or logged.
    if (m_detached) {
        // A window of dragged-out tabs closes; the user stays logged in, so
        // no Logout is logged for it.
        m_closed = true;
        // m_closed and this disconnect together take the window out of configuration handling.
        disconnect(CGlobalLogic::instance(), &CGlobalLogic::config, this, &COstrelMainWidget::onConfig);
        event->accept();
        return;
    }
    // Closed by its window manager or the tray's "Quit": unsaved work of a
    // page is asked about first, and the program stays when asked to.
    if (!confirmEnd()) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    // The next start opens the primary window maximised if it is so now
    // (read before it hides: a window manager drops the state of a window
    // that is no longer shown).
    CLocalSettings::setWindowStatus(m_tabBar->isMaximized() ? 2 : 0);
    // The live videos and playbacks end with the run: their stops are
    // logged before the Logout.
    CGlobalLogic::instance()->logRunningVideoStops();
    // The log record is zeroed, then filled with the current local time split into its fields.
    Tamber_LogInfo log;
    std::memset(&log, 0, sizeof log);
    const QDateTime now = QDateTime::currentDateTime();
    log.LogType = 0;
    log.SubLogType = 2;
    log.Year = now.date().year();
    log.Month = now.date().month();
    log.Day = now.date().day();
    log.Hour = now.time().hour();
    log.Minute = now.time().minute();
    log.Second = now.time().second();
    log.DeviceID = -1;
    log.ChannelID = -1;
    log.LogID = -1;
    CSqlLogManager::instance()->addLog(log);
    event->accept();
}

void COstrelMainWidget::resizeEvent(QResizeEvent* event)
{
    // Frameless windows get a mask with corners of radius 10, rebuilt on each resize because it
    // depends on the size; framed windows drop any mask.
    if (!CLocalSettings::getHasFrame())
        setMask(roundedRectMask(size(), 10));
    else
        clearMask();
    QWidget::resizeEvent(event);
}

void COstrelMainWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(getSkinColor(SkinBorder));
    painter.setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the right and bottom edges inside the widget: an 800 by 600
    // window draws its border from (0,0) to (799,599).
    painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 5, 5);
    QWidget::paintEvent(event);
}

// Sorts a global point into one of nine areas (0 top, 1 bottom, 2 left, 3 right, 4 top-left, 5
// bottom-left, 6 bottom-right, 7 top-right, 8 none) within 5 pixels of each border, and sets the
// matching cursor. For a window at (100,100) sized 800 by 600, the point (102,698) is near the
// left and bottom borders and gives area 5 with the diagonal cursor.
void COstrelMainWidget::updateResizeRegion(const QPoint& globalPos)
{
    const QRect r = geometry();
    const QPoint tl = mapToGlobal(QPoint(0, 0));
    const QPoint br = tl + QPoint(r.width() - 1, r.height() - 1);
    const int m = 5;
    const int x = globalPos.x();
    const int y = globalPos.y();
    const bool left = x >= tl.x() && x <= tl.x() + m;
    const bool right = x <= br.x() && x >= br.x() - m;
    const bool top = y >= tl.y() && y <= tl.y() + m;
    const bool bottom = y <= br.y() && y >= br.y() - m;
    Qt::CursorShape shape = Qt::ArrowCursor;
    // Corners are tested before edges, so a point near two borders gets the diagonal cursor.
    if (top && left) {
        m_resizeRegion = 4;
        shape = Qt::SizeFDiagCursor;
    } else if (bottom && right) {
        m_resizeRegion = 6;
        shape = Qt::SizeFDiagCursor;
    } else if (bottom && left) {
        m_resizeRegion = 5;
        shape = Qt::SizeBDiagCursor;
    } else if (top && right) {
        m_resizeRegion = 7;
        shape = Qt::SizeBDiagCursor;
    } else if (left) {
        m_resizeRegion = 2;
        shape = Qt::SizeHorCursor;
    } else if (right) {
        m_resizeRegion = 3;
        shape = Qt::SizeHorCursor;
    } else if (top) {
        m_resizeRegion = 0;
        shape = Qt::SizeVerCursor;
    } else if (bottom) {
        m_resizeRegion = 1;
        shape = Qt::SizeVerCursor;
    } else {
        m_resizeRegion = 8;
    }
    setCursor(shape);
}

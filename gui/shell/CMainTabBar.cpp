/*
 * Draws the title bar of a main window that carries the page tabs and the overflow, update, skin
 * and About buttons, and takes tabs dropped from other bars. Three collections must agree: m_tabs
 * maps each id to its tab, m_shown holds the tabs laid out in the bar and m_hidden those offered
 * in the overflow menu. m_usedWidth grows and shrinks by kTabWidth and is compared with width()
 * minus kReservedWidth to decide where a tab goes. addTab, setCurrentIndex, removeTab and fitTabs
 * move tabs between the two lists, while the exclusive m_group keeps at most one tab checked and
 * reports clicks as selectedFunction. Closing the bar, or restarting for a new skin, first records
 * which monitor pages are open.
 */
#include "CMainTabBar.h"

#include "CButtonPanel.h"
#include "CMainTab.h"
#include "COstrelMainWidget.h"
#include "ResourceIcon.h"
#include "CMessageBox.h"
#include "app/CAboutDialog.h"
#include "app/AppStartup.h"
#include "app/CAppVersionInfo.h"
#include "app/CFuncWidgetManager.h"
#include "app/CGlobalData.h"
#include "app/KeyTexts.h"
#include "app/CLocalSettings.h"
#include "app/DataRoot.h"
#include "app/FunctionId.h"
#include "app/SkinLoader.h"

#include <QApplication>
#include <QBitmap>
#include <QMimeData>
#include <QButtonGroup>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QSignalMapper>
#include <QToolButton>

namespace {

// Makes a fixed-size tool button whose icon file is taken from the skin folder current when the
// button is made.
QToolButton* iconButton(QWidget* parent, const QString& icon, const QSize& size, const QSize& iconSize)
{
    auto* button = new QToolButton(parent);
    button->setFixedSize(size);
    button->setIcon(QIcon(skinPath() + icon));
    button->setIconSize(iconSize);
    return button;
}

} // namespace

CMainTabBar::CMainTabBar(QWidget* parent, CAppVersionInfo* version) : CTitleBar(parent)
{
    // Without a version object the shared instance is used; its appUpdated signal below shows or
    // hides the update button.
    if (!version)
        version = CAppVersionInfo::instance();
    setAcceptDrops(true);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_tabArea = new QWidget(this);
    m_tabArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_layout = new QHBoxLayout(this);
    // Layout order is logo, tab area, overflow button, update button, gap, skin button and, when a
    // version file exists, About; tabs are later inserted at index 1 or 2, between the logo and
    // the tab area.
    m_layout->setContentsMargins(0, 5, 90, 0);
    m_layout->setSpacing(0);

    QFrame* logo = skinLogoFrame(this, QStringLiteral("/logos/logo_top_main.png"));

    m_hiddenButton = iconButton(this, QStringLiteral("/buttons/arrowdown.png"), QSize(20, 40), QSize(20, 20));
    m_hiddenButton->setObjectName(QStringLiteral("BtnHidenTabs"));
    m_updateButton = iconButton(this, QStringLiteral("/buttons/update.png"), QSize(22, 22), QSize(20, 20));
    m_updateButton->setObjectName(QStringLiteral("BtnUpdate"));
    m_updateButton->setToolTip(tr("A new version is available. Click to download."));
    m_updateButton->hide();
    auto* gap = new QFrame(this);
    gap->resize(15, 20);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_skinButton = iconButton(this, QStringLiteral("/buttons/skin.png"), QSize(20, 20), QSize(18, 18));
    m_skinButton->setObjectName(QStringLiteral("BtnSkin"));
    m_skinButton->setToolTip(tr("Change Skin"));
    m_skinButton->setAutoRaise(true);
    if (!CLocalSettings::getShowTheme())
        m_skinButton->hide();

    m_layout->addWidget(logo);
    m_layout->addWidget(m_tabArea);
    m_layout->addWidget(m_hiddenButton);
    m_layout->addWidget(m_updateButton);
    m_layout->addWidget(gap);
    m_layout->addWidget(m_skinButton);
    if (version->versionFileExists()) {
        m_aboutButton = new QToolButton(this);
        m_aboutButton->setObjectName(QStringLiteral("BtnAbout"));
        m_aboutButton->setText(tr("About"));
        m_layout->addWidget(m_aboutButton);
        connect(m_aboutButton, &QToolButton::clicked, this, &CMainTabBar::onAbout);
    }
    // The overflow button is shown only while m_hidden holds tabs, through updateHiddenButton.
    m_hiddenButton->hide();

    m_buttonSize = QSize(18, 18);
    for (QToolButton* b : {minButton(), maxButton(), closeButton()}) {
        b->setIconSize(QSize(18, 18));
        b->setAutoRaise(true);
    }
    setSkinPath(skinPath());
    setObjectName(QStringLiteral("MainTabBar"));

    // One mapper serves both menus: an action mapped to an int is a hidden tab's id, which becomes
    // current and is announced; an action mapped to a string is a skin folder, passed to
    // onSelectSkin.
    m_mapper = new QSignalMapper(this);
    connect(m_group, &QButtonGroup::idClicked, this, &CMainTabBar::selectedFunction);
    connect(m_hiddenButton, &QToolButton::clicked, this, &CMainTabBar::onShowHidenTab);
    connect(m_mapper, &QSignalMapper::mappedInt, this, &CMainTabBar::setCurrentIndex);
    connect(m_mapper, &QSignalMapper::mappedInt, this, &CMainTabBar::selectedFunction);
    connect(m_mapper, &QSignalMapper::mappedString, this, &CMainTabBar::onSelectSkin);
    connect(m_updateButton, &QToolButton::clicked, this, &CMainTabBar::updateApp);
    connect(m_updateButton, &QToolButton::clicked, this, &CMainTabBar::onUpdate);
    connect(m_skinButton, &QToolButton::clicked, this, &CMainTabBar::onSkin);
    connect(version, &CAppVersionInfo::appUpdated, m_updateButton, &QToolButton::setVisible);
}

QList<int> CMainTabBar::shownIds() const
{
    QList<int> ids;
    for (CMainTab* t : m_shown)
        ids << t->tabInfo().id;
    return ids;
}

QList<int> CMainTabBar::hiddenIds() const
{
    QList<int> ids;
    for (CMainTab* t : m_hidden)
        ids << t->tabInfo().id;
    return ids;
}

int CMainTabBar::addTab(QString tabName, QIcon icon, bool bClose, QWidget* grabWidget, int id)
{
    // An id of -1 takes the next counter value; an id already in m_tabs adds nothing and only
    // makes that tab current.
    if (id == -1)
        id = m_nextId++;
    // Names are wrapped by CButtonPanel at 15 characters; a name that changed counts as wrapped,
    // so its text stands beside the icon.
    const QString text = CButtonPanel::wrapText(tabName, 15);
    const bool wrapped = text != tabName;
    if (!m_tabs.contains(id)) {
        auto* tab = new CMainTab(this);
        connect(tab, &CMainTab::dropWidget, this, &CMainTabBar::dropWidget);
        sTabInfo info;
        info.id = id;
        info.name = text;
        info.icon = icon;
        info.closable = bClose;
        info.page = grabWidget;
        if (bClose)
            tab->setToolTip(tr("Drag out into a window of its own"));
        tab->setTabInfo(info, wrapped);
        tab->show();
        m_group->addButton(tab->button(), id);
        m_tabs.insert(id, tab);
        // A fixed tab goes right after the logo and a closable one at index 2, so the fixed tabs
        // keep the first place.
        m_layout->insertWidget(bClose ? 2 : 1, tab);
        // While the bar is not visible every tab counts as fitting, and fitTabs sorts them once a
        // resize gives the bar its width. When the bar is full, the last shown tab moves to the
        // overflow, and the width count stays the same because one tab leaves for one that comes
        // in.
        if (m_usedWidth < width() - kReservedWidth || !isVisible()) {
            m_usedWidth += kTabWidth;
        } else if (!m_shown.isEmpty()) {
            CMainTab* last = m_shown.takeLast();
            last->hide();
            m_hidden.append(last);
        }
        // m_shown keeps the same order: a fixed tab at the front, a closable one second, or first
        // when the list is empty.
        m_shown.insert(bClose ? qMin(1, m_shown.size()) : 0, tab);
        connect(tab, &CMainTab::closed, this, &CMainTabBar::onClosed);
    }
    setCurrentIndex(id);
    updateHiddenButton();
    return id;
}

void CMainTabBar::setCurrentIndex(int id)
{
    CMainTab* tab = m_tabs.value(id);
    if (!tab)
        return;
    // A hidden tab that is made current swaps places with the last shown tab, so the number of
    // shown tabs and m_usedWidth stay the same.
    if (m_hidden.contains(tab)) {
        const bool closable = tab->tabInfo().closable;
        m_layout->insertWidget(closable ? 2 : 1, tab);
        tab->show();
        m_hidden.removeAll(tab);
        m_shown.insert(closable ? qMin(1, m_shown.size()) : 0, tab);
        if (m_shown.size() > 1) {
            CMainTab* last = m_shown.takeLast();
            last->hide();
            m_hidden.append(last);
        }
        updateHiddenButton();
    }
    tab->setChecked(true);
}

void CMainTabBar::selectTab(int id)
{
    setCurrentIndex(id);
    emit selectedFunction(id);
}

void CMainTabBar::removeTab(int id, bool release)
{
    // With release set, the function manager lets go of that id's monitor page; a tab taken by
    // another bar is removed with false, so its page is not released.
    if (release)
        CFuncWidgetManager::instance()->releaseMonitorPage(id);
    CMainTab* tab = m_tabs.value(id);
    if (tab) {
        tab->hide();
        m_tabs.remove(id);
        m_group->removeButton(tab->button());
        m_layout->removeWidget(tab);
        // A shown tab that leaves makes room for the last overflow tab and the width count is
        // kept; with no overflow the count drops by one tab width.
        if (m_hidden.contains(tab)) {
            m_hidden.removeAll(tab);
        } else {
            m_shown.removeAll(tab);
            if (!m_hidden.isEmpty()) {
                CMainTab* back = m_hidden.takeLast();
                back->show();
                m_shown.append(back);
            } else {
                m_usedWidth -= kTabWidth;
            }
        }
        // The tab may be the sender of the signal that got here.
        tab->deleteLater();
        if (m_tabs.isEmpty()) {
            emit tabIsEmpty();
        } else if (!m_shown.isEmpty()) {
            const int first = m_shown.first()->tabInfo().id;
            setCurrentIndex(first);
            emit selectedFunction(first);
        }
        if (m_nextId > 0)
            --m_nextId;
    }
    updateHiddenButton();
}

void CMainTabBar::onClosed(QToolButton* button)
{
    if (button)
        removeTab(m_group->id(button), true);
}

// Gives the part of the bar from the tab area's left edge to the leftmost visible button, in
// global coordinates, skipping a null About button. With the overflow button at x 800 and the tab
// area at x 120, the band starts at global (120, 0) and is 680 wide.
QRect CMainTabBar::freeBand() const
{
    int right = width();
    for (const QToolButton* b : {m_hiddenButton, m_updateButton, m_skinButton, m_aboutButton, minButton(),
                                 maxButton(), closeButton()}) {
        if (b && b->isVisibleTo(this))
            right = qMin(right, b->x());
    }
    const int left = qMin(m_tabArea->x(), right);
    return QRect(mapToGlobal(QPoint(left, 0)), QSize(right - left, height()));
}

void CMainTabBar::updateHiddenButton()
{
    m_hiddenButton->setVisible(!m_hidden.isEmpty());
}

void CMainTabBar::fitTabs()
{
    // Moves tabs from the end of m_shown into the overflow until the used width is below the room,
    // then brings tabs back from the end of the overflow while room remains; each step changes the
    // count by kTabWidth.
    while (m_usedWidth >= width() - kReservedWidth && !m_shown.isEmpty()) {
        CMainTab* last = m_shown.takeLast();
        last->hide();
        m_usedWidth -= kTabWidth;
        m_hidden.append(last);
    }
    while (m_usedWidth < width() - kReservedWidth && !m_hidden.isEmpty()) {
        CMainTab* back = m_hidden.takeLast();
        back->show();
        m_shown.append(back);
        m_usedWidth += kTabWidth;
    }
    updateHiddenButton();
}

void CMainTabBar::resizeEvent(QResizeEvent* event)
{
    fitTabs();
    CTitleBar::resizeEvent(event);
}

void CMainTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, getSkinColor(SkinMainTitleBackBegin));
    gradient.setColorAt(1, getSkinColor(SkinMainTitleBackEnd));
    painter.fillRect(rect(), gradient);
}

// The menu deletes itself once closed; each action is mapped to its tab's id, which leads to
// setCurrentIndex and selectedFunction.
QMenu* CMainTabBar::buildHiddenTabMenu()
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (CMainTab* tab : qAsConst(m_hidden)) {
        const sTabInfo info = tab->tabInfo();
        QAction* action = menu->addAction(info.icon, info.name);
        connect(action, &QAction::triggered, m_mapper, QOverload<>::of(&QSignalMapper::map));
        m_mapper->setMapping(action, info.id);
    }
    return menu;
}

void CMainTabBar::onShowHidenTab()
{
    QMenu* menu = buildHiddenTabMenu();
    menu->popup(m_hiddenButton->mapToGlobal(m_hiddenButton->rect().bottomLeft()) - QPoint(40, 0));
}

QMenu* CMainTabBar::buildSkinMenu()
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString theme = CLocalSettings::getTheme();
    // Every folder in the program's skin directory is offered, and only the current theme's entry
    // is checked.
    const QStringList folders = QDir(DataRoot::programFile(QStringLiteral("skin")))
                                    .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    // The skins the program ships: the folder is the key, the menu shows its
    // display text; another folder shows its own name.
    static const KeyText kSkins[] = {{"default", QT_TR_NOOP("Default")}, {"light", QT_TR_NOOP("Light")}};
    for (const QString& folder : folders) {
        QAction* action = menu->addAction(keyDisplayText("CMainTabBar", kSkins, folder));
        if (folder == theme) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        connect(action, &QAction::triggered, m_mapper, QOverload<>::of(&QSignalMapper::map));
        m_mapper->setMapping(action, folder);
    }
    return menu;
}

void CMainTabBar::onSkin()
{
    buildSkinMenu()->popup(QCursor::pos());
}

void CMainTabBar::recordOpenMonitorPages()
{
    CFuncWidgetManager* manager = CFuncWidgetManager::instance();
    // The active page is reset first and then set to the first used monitor page found visible, so
    // of several visible pages the lowest number wins.
    CGlobalData::instance()->setActiveMonitorPage(-1);
    for (int page = 0; page < CFuncWidgetManager::kMonitorPages; ++page) {
        const bool used = manager->isMonitorPageUsed(page);
        CGlobalData::instance()->setMonitorPageOpen(page, used);
        if (!used)
            continue;
        int count = 0;
        QWidget* live = manager->getFunctionWidget(FuncMonitorPage1 + page);
        // The page on show (its tab is the current one) comes back shown.
        if (live && live->isVisible() && CGlobalData::instance()->activeMonitorPage() < 0)
            CGlobalData::instance()->setActiveMonitorPage(page);
        // The window count is stored only when the page answers getWindowMode; a page without that
        // method keeps its earlier stored count.
        if (live && QMetaObject::invokeMethod(live, "getWindowMode", Q_RETURN_ARG(int, count)))
            CGlobalData::instance()->setMonitorPageWndCount(page, count);
    }
}

void CMainTabBar::onSelectSkin(QString name)
{
    // The theme is saved before the question, so answering No still keeps the new skin for the
    // next start; answer 0 is the first button, Yes.
    if (name == CLocalSettings::getTheme())
        return;
    CLocalSettings::setTheme(name);
    const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Confirm"),
                                             tr("Do you want to restart this application immediately?"),
                                             tr("Yes"), tr("No"));
    if (answer != 0)
        return;
    // The open monitor pages and live views are recorded before the program exits with the restart
    // code.
    recordOpenMonitorPages();
    AppStartup::keepLiveViews();
    QCoreApplication::exit(AppStartup::kRestartExitCode);
}

void CMainTabBar::onUpdate()
{
    CAppVersionInfo::instance()->runUpdater();
}

void CMainTabBar::onAbout()
{
    CAboutDialog dialog(window());
    dialog.exec();
}

void CMainTabBar::onClose()
{
    // The program ends with its primary window: unsaved work is asked about
    // before anything is let go.
    auto* main = qobject_cast<COstrelMainWidget*>(m_window.data());
    // A detached window closes without asking; for the primary window, a refused confirmation
    // stops everything before any page is released.
    if (main && !main->isDetached() && !main->confirmEnd())
        return;
    recordOpenMonitorPages();
    CFuncWidgetManager* manager = CFuncWidgetManager::instance();
    // The pages are recorded first, then every tab's monitor page is released, and only then do
    // the window and the bar close.
    for (int id : m_tabs.keys())
        manager->releaseMonitorPage(id);
    if (m_window)
        m_window->close();
    close();
}

void CMainTabBar::onMaxNormal(bool)
{
    toggleMaximized(skinPath(), tr("Maximize"), tr("Restore"));
}

void CMainTabBar::onMinimal()
{
    if (m_window)
        m_window->showMinimized();
}

void CMainTabBar::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag not started by the bar itself is accepted here, so the decision is left to
    // dropEvent.
    if (event->source() != this)
        event->accept();
    else
        event->ignore();
}

void CMainTabBar::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() != this)
        event->accept();
    else
        event->ignore();
}

void CMainTabBar::dropEvent(QDropEvent* event)
{
    auto* source = qobject_cast<CMainTab*>(event->source());
    // Ignored when the data carries an "id" entry, or when the source is not a tab whose parent is
    // a tab bar.
    if (event->source() == this || !event->mimeData()->data(QStringLiteral("id")).isEmpty() || !source
        || !qobject_cast<CMainTabBar*>(source->parentWidget())) {
        event->ignore();
        return;
    }
    // A tab dropped on its own bar gets the link action, which the tab's finishDrag treats as
    // nothing to do.
    if (source->parentWidget() == this) {
        event->setDropAction(Qt::LinkAction);
        event->accept();
        return;
    }
    // From another bar, the target-move action tells the source tab that it was taken, and
    // dropWidget with type 1 passes its info on.
    event->setDropAction(Qt::TargetMoveAction);
    emit dropWidget(source->tabInfo(), 1);
    event->accept();
}

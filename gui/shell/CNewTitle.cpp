/*
 * Builds a title bar on CTitleBar whose horizontal layout holds a fixed gap, a stretch, the skin
 * button and an optional About button. It also creates a hidden CMainTabBar and a CMainTab; the
 * tab bar receives the skin button's and maximise button's clicks. The overridden slots act on the
 * base's m_window: minimise, switch between maximised and normal, and close after releasing
 * live-view pages. The mouse handlers keep the left-press point only to build a drag payload,
 * without moving the window.
 */
#include "CNewTitle.h"

#include "CMainTab.h"
#include "CMainTabBar.h"
#include "app/CAboutDialog.h"
#include "app/CAppVersionInfo.h"
#include "app/CFuncWidgetManager.h"
#include "app/CLocalSettings.h"
#include "app/SkinLoader.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDrag>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>

CNewTitle::CNewTitle(QWidget* parent, CAppVersionInfo* version) : CTitleBar(parent)
{
    if (!version)
        version = CAppVersionInfo::instance();
    setAcceptDrops(true);
    m_group = new QButtonGroup(this);
    setStyleSheet(QStringLiteral("background-color: rgb(85, 255, 0);"));

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 5, 90, 0);
    m_layout->setSpacing(30);

    auto* gap = new QFrame(this);
    gap->setFixedSize(15, 20);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_layout->addWidget(gap);
    // The stretch pushes the skin and About buttons towards the right end.
    m_layout->addStretch();

    m_skinButton = new QToolButton(this);
    m_skinButton->setFixedSize(20, 20);
    m_skinButton->setIcon(QIcon(skinPath() + QLatin1String("/buttons/skin.png")));
    m_skinButton->setIconSize(QSize(18, 18));
    m_skinButton->setObjectName(QStringLiteral("BtnSkin"));
    m_skinButton->setToolTip(tr("Change Skin"));
    m_skinButton->setAutoRaise(true);
    m_layout->addWidget(m_skinButton);
    // The skin button is built in any case, so skinButton never returns null, and is hidden unless
    // the settings show themes.
    if (!CLocalSettings::getShowTheme())
        m_skinButton->hide();

    if (version->versionFileExists()) {
        m_aboutButton = new QToolButton(this);
        m_aboutButton->setObjectName(QStringLiteral("BtnAbout"));
        m_aboutButton->setText(tr("About"));
        m_layout->addWidget(m_aboutButton);
        connect(m_aboutButton, &QToolButton::clicked, this, &CNewTitle::onAbout);
    }

    m_tab = new CMainTab(this);
    // The tab bar stays hidden here and serves only as a receiver of the skin and maximise clicks
    // wired below.
    m_tabBar = new CMainTabBar(this, version);
    m_tabBar->hide();

    m_buttonSize = QSize(18, 18);
    // The window buttons of the base get the same 18-pixel icons and flat look as the skin button.
    for (QToolButton* b : {minButton(), maxButton(), closeButton()}) {
        b->setIconSize(QSize(18, 18));
        b->setAutoRaise(true);
    }
    setSkinPath(skinPath());
    setObjectName(QStringLiteral("MainTabBar"));

    connect(m_skinButton, &QToolButton::clicked, m_tabBar, &CMainTabBar::onSkin);
    // qOverload picks the bool version of the tab bar's onMaxNormal.
    connect(maxButton(), &QToolButton::clicked, m_tabBar, qOverload<bool>(&CMainTabBar::onMaxNormal));
}

void CNewTitle::onAbout()
{
    // The dialog is modal over the whole window and lives only while exec runs.
    CAboutDialog dialog(window());
    dialog.exec();
}

void CNewTitle::onMinimal()
{
    // With no window set, a minimise click does nothing.
    if (m_window)
        m_window->showMinimized();
}

void CNewTitle::onMaxNormal(bool)
{
    // Unlike the dialogs' bar, no normal geometry is kept and no tooltip
    // changes: restoring shows the window normal again.
    const QString skin = skinPath();
    if (m_window) {
        // m_maximized is this bar's own record, not read from the window, and flips on each call.
        if (m_maximized) {
            m_window->showNormal();
            maxButton()->setIcon(QIcon(skin + QLatin1String("/buttons/sys_max.png")));
        } else {
            m_window->showMaximized();
            // The maximised window is then sized to the primary screen's available area, the
            // screen less its task bars.
            if (QScreen* screen = QGuiApplication::primaryScreen())
                m_window->setGeometry(screen->availableGeometry());
            maxButton()->setIcon(QIcon(skin + QLatin1String("/buttons/sys_normal.png")));
        }
    }
    m_maximized = !m_maximized;
    // Checking the button keeps its state in step with the recorded one.
    maxButton()->setChecked(m_maximized);
}

void CNewTitle::onClose()
{
    // The open live-view pages are recorded before they are released, while they are still in use.
    CMainTabBar::recordOpenMonitorPages();
    CFuncWidgetManager* manager = CFuncWidgetManager::instance();
    for (QAbstractButton* button : m_group->buttons())
        manager->releaseMonitorPage(m_group->id(button));
    if (m_window)
        m_window->close();
    // The bar closes itself as well as its window.
    close();
}

void CNewTitle::mousePressEvent(QMouseEvent* event)
{
    // Only a left press sets the drag origin that mouseMoveEvent measures from.
    if (event->button() == Qt::LeftButton)
        m_dragStart = event->pos();
    // The plain widget handling, not the base bar's: this bar does not move
    // its window.
    QWidget::mousePressEvent(event);
}

void CNewTitle::mouseMoveEvent(QMouseEvent* event)
{
    // A move past the drag distance prepares the tab drag's payload, but the
    // drag is never started: what dropping this bar would mean is not settled.
    if ((event->buttons() & Qt::LeftButton) &&
        (event->pos() - m_dragStart).manhattanLength() >= QApplication::startDragDistance()) {
        // Moving from (10,10) to (16,15) gives a Manhattan length of 11, at or past a drag
        // distance of 10; the QDrag owns the mime data and deletes it at the end of this block.
        QDrag drag(this);
        auto* mime = new QMimeData;
        mime->setData(QStringLiteral("Type"), QByteArrayLiteral("278018"));
        drag.setMimeData(mime);
    }
    QWidget::mouseMoveEvent(event);
}

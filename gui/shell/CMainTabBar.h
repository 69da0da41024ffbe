#pragma once
// The title bar of every main window: the logo, the Home tab and one tab per
// open function page, a menu of the tabs that do not fit, the skin menu, the
// update and About buttons, and the minimise, maximise and close buttons of
// CTitleBar. Tabs dragged from another window's bar are taken (dropWidget
// type 1); tabs of this bar dropped on it change nothing.
//
// Width: each shown tab counts 100 pixels; while that sum reaches the bar's
// width minus 620 the oldest closable tab goes to the hidden-tab menu, and
// comes back when the bar widens.
// GUI thread only.

#include "CTitleBar.h"
#include "sTabInfo.h"

#include <QIcon>
#include <QList>
#include <QMap>

class CAppVersionInfo;
class CMainTab;
class QButtonGroup;
class QHBoxLayout;
class QMenu;
class QSignalMapper;
class QToolButton;

class CMainTabBar : public CTitleBar {
    Q_OBJECT

public:
    // Room kept for the logo and the buttons, and the width of one tab.
    static constexpr int kReservedWidth = 620;
    static constexpr int kTabWidth = 100;

    // The version object says whether "version.txt" lies beside the program
    // (the About button) and when an update is offered; the program's own
    // one when none is given.
    explicit CMainTabBar(QWidget* parent = nullptr, CAppVersionInfo* version = nullptr);

    void selectTab(int id);
    void removeTab(int id, bool release);
    bool hasTab(int id) const { return m_tabs.contains(id); }
    int tabCount() const { return m_tabs.size(); }
    CMainTab* tab(int id) const { return m_tabs.value(id); }
    // Ids of the shown and the hidden tabs, in their list order.
    QList<int> shownIds() const;
    QList<int> hiddenIds() const;
    QToolButton* hiddenTabsButton() const { return m_hiddenButton; }
    QToolButton* skinButton() const { return m_skinButton; }
    QToolButton* aboutButton() const { return m_aboutButton; }
    QToolButton* updateButton() const { return m_updateButton; }
    // The menus as onShowHidenTab and onSkin build them (not run).
    QMenu* buildHiddenTabMenu();
    QMenu* buildSkinMenu();
    // Stores, for the next start, which live-view pages are open and the
    // split count of each open one.
    static void recordOpenMonitorPages();
    // The empty part of the bar, in screen coordinates: from the end of the
    // shown tabs to the first of the buttons at its right end.
    QRect freeBand() const;
    // The empty stretch after the tabs; it moves as tabs come and go.
    QWidget* tabArea() const { return m_tabArea; }

signals:
    void dropWidget(sTabInfo tab, int type);
    void selectedFunction(int id);
    void tabIsEmpty();
    void updateApp();
    void appUpdate(bool available);

public slots:
    int addTab(QString tabName, QIcon icon = QIcon(), bool bClose = false, QWidget* grabWidget = nullptr,
               int id = -1);
    void setCurrentIndex(int id);
    void onClosed(QToolButton* button);
    void onClose() override;
    void onMaxNormal(bool checked) override;
    void onMinimal() override;
    void onShowHidenTab();
    void onSkin();
    void onSelectSkin(QString name);
    void onUpdate();
    void onAbout();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void fitTabs();
    void updateHiddenButton();

    int m_nextId = 0;
    QButtonGroup* m_group = nullptr;
    QHBoxLayout* m_layout = nullptr;
    QWidget* m_tabArea = nullptr;
    QMap<int, CMainTab*> m_tabs;
    int m_usedWidth = 0;
    QList<CMainTab*> m_shown;
    QList<CMainTab*> m_hidden;
    QToolButton* m_hiddenButton = nullptr;
    QToolButton* m_updateButton = nullptr;
    QToolButton* m_skinButton = nullptr;
    QToolButton* m_aboutButton = nullptr;
    QSignalMapper* m_mapper = nullptr;
};

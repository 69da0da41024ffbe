#pragma once
// A main window: the title tab bar on top, the stack of function pages under
// it headed by the home page, and the licence line at the bottom. The window
// opens functions by id (tab bar, home page, other pages, the desktop alarm
// tip, the wizard), checks the user's right, takes each page from the
// function-window manager (which owns it) and moves pages between windows
// when tabs are dragged. The primary window (detached false) also starts one
// search for devices on the local network.
//
// A configuration request (CGlobalLogic::config) is handled once: by the
// active main window, else by the primary one, and only with the right of the
// device configuration; a closed detached window handles none.
// GUI thread only.

#include "sTabInfo.h"

#include <QMap>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

class CBottomWidget;
class CHomeWidget;
class CMainTabBar;
class QLabel;
class QStackedLayout;

class COstrelMainWidget : public QWidget {
    Q_OBJECT

public:
    COstrelMainWidget(QWidget* parent, Qt::WindowFlags flags, bool detached);
    ~COstrelMainWidget() override;

    int registerFunction(int id, const QString& name, const QIcon& icon, bool show, bool closable);
    int takeTab(QWidget* page, const QString& name, const QIcon& icon, bool show, bool closable, int id);
    void updateResizeRegion(const QPoint& globalPos);

    CMainTabBar* tabBar() const { return m_tabBar; }
    CHomeWidget* homeWidget() const { return m_home; }
    CBottomWidget* bottomWidget() const { return m_bottom; }
    QStackedLayout* pageStack() const { return m_stack; }
    QLabel* licenceLabel() const { return m_licence; }
    bool hasFunction(int id) const { return m_functions.contains(id); }
    sTabInfo function(int id) const { return m_functions.value(id); }
    bool isDetached() const { return m_detached; }
    int resizeRegion() const { return m_resizeRegion; }

    // Ending the program: every page with unsaved work is shown and asks
    // the person about it; false when one of them chose to stay. The
    // primary window asks this when it is closed, unless it was asked
    // already or the close is no person's (closeWithoutQuestions).
    bool confirmEnd();
    void closeWithoutQuestions();

    // The window that handles configuration requests now: the active main
    // window that is open, else the primary one (null when none).
    static COstrelMainWidget* requestHandler();
    // The primary main window while it is open (null before the login and
    // after it closed).
    static COstrelMainWidget* primary();

public slots:
    void onSelectedFuction(int id);
    void onCommand(int command);
    void onDropWidget(sTabInfo tab, int type);
    void onWidgetRemoved(int index);
    void OnSystemTrayClicked(QSystemTrayIcon::ActivationReason reason);
    void onConfig(long deviceId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CMainTabBar* m_tabBar = nullptr;
    QStackedLayout* m_stack = nullptr;
    QMap<int, sTabInfo> m_functions;
    CBottomWidget* m_bottom = nullptr;
    CHomeWidget* m_home = nullptr;
    // For each page in the stack, the id of the tab that last showed it here.
    QMap<QWidget*, int> m_pageTabs;
    bool m_pressed = false;
    QPoint m_pressPoint;
    int m_resizeRegion = 8;
    bool m_detached = false;
    // Set when the window was closed: it handles no more requests.
    bool m_closed = false;
    // The end of the program was confirmed (or needs no question).
    bool m_endConfirmed = false;
    QLabel* m_licence = nullptr;
};

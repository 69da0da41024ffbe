#pragma once
// A second title bar for a main window: a lime-green bar with a skin button
// and, where "version.txt" lies beside the program, an About button, besides
// the minimise, maximise and close buttons of its base. Closing it records
// which live-view pages are open for the next start, then closes its window.
// Dragging this bar does not move its window. Nothing in the program creates
// one; the main window uses CMainTabBar. GUI thread only.

#include "CTitleBar.h"

#include <QPoint>

class CAppVersionInfo;
class CMainTab;
class CMainTabBar;
class QButtonGroup;
class QHBoxLayout;
class QToolButton;

class CNewTitle : public CTitleBar {
    Q_OBJECT

public:
    // The version object tells whether "version.txt" exists (the About
    // button); the program's own one when none is given.
    explicit CNewTitle(QWidget* parent = nullptr, CAppVersionInfo* version = nullptr);

    QToolButton* skinButton() const { return m_skinButton; }
    QToolButton* aboutButton() const { return m_aboutButton; }
    CMainTabBar* tabBar() const { return m_tabBar; }

public slots:
    void onClose() override;
    void onMaxNormal(bool checked) override;
    void onMinimal() override;
    void onAbout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QHBoxLayout* m_layout = nullptr;
    QPoint m_dragStart;
    CMainTabBar* m_tabBar = nullptr;
    CMainTab* m_tab = nullptr;
    // Ids of live-view pages whose buttons would sit in the bar; none is
    // ever added, so closing releases nothing through it.
    QButtonGroup* m_group = nullptr;
    QToolButton* m_skinButton = nullptr;
    QToolButton* m_aboutButton = nullptr;
};

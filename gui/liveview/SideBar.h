#pragma once
// A fading bar docked at the right edge of another widget: a thin handle
// that widens under the mouse and fades back when it leaves. Its checkable
// items "PTZ" and "Video Color" open the process's PTZ and colour panels
// beside it.

#include "CFadingBar.h"

#include <QList>

class CColorControlWidget;
class CPtzCtrlPanel;
class QAction;
class QIcon;

class SideBar : public CFadingBar {
    Q_OBJECT
public:
    explicit SideBar(QWidget* parent = nullptr);
    ~SideBar() override;

    static constexpr int kRowHeight = 60;
    static constexpr int kCollapsedWidth = 12;
    static constexpr int kExpandedWidth = 40;
    void addAction(QAction* action);
    QAction* addAction(const QIcon& icon, const QString& text);
    QList<QAction*> items() const { return m_items; }
    QSize sizeHint() const override;

    static CPtzCtrlPanel* ptzPanel();
    static CColorControlWidget* colorPanel();

signals:
    void mouseEnter();
    void itemPressed(QAction* action);
    void itemClicked(QAction* action);

public slots:
    void onColorContral(bool show);
    void onPTZContral(bool show);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QAction* itemAt(const QPoint& pos) const;
    QRect rowRect(int row) const;

    QList<QAction*> m_items;
    QAction* m_pressed = nullptr;
    bool m_visible = true;
};

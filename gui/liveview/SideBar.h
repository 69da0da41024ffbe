#pragma once
// A fading bar docked at the right edge of another widget: a thin handle
// that widens under the mouse and fades back when it leaves. Its checkable
// items "PTZ" and "VideoColor" open the process's PTZ and colour panels
// beside it.

#include <QFrame>
#include <QList>

class CColorControlWidget;
class CPtzCtrlPanel;
class QAction;
class QIcon;
class QPropertyAnimation;

class SideBar : public QFrame {
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)
public:
    explicit SideBar(QWidget* parent = nullptr);
    ~SideBar() override;

    static constexpr int kRowHeight = 60;
    static constexpr int kCollapsedWidth = 12;
    static constexpr int kExpandedWidth = 40;
    static constexpr int kFadeMs = 1000;

    float fader() const { return m_fader; }
    void setFader(float value);
    void attachTo(QWidget* widget);
    void setPinned(bool pinned);
    bool isCollapsed() const { return m_pinned ? false : m_collapsed; }
    void setCollapsed(bool collapsed, bool animate);
    void addAction(QAction* action);
    QAction* addAction(const QIcon& icon, const QString& text);
    QList<QAction*> items() const { return m_items; }
    QSize sizeHint() const override;
    QPropertyAnimation* animation() const { return m_animation; }

    static CPtzCtrlPanel* ptzPanel();
    static CColorControlWidget* colorPanel();

signals:
    void mouseEnter();
    void itemPressed(QAction* action);
    void itemClicked(QAction* action);

public slots:
    void onAnimationFinished(bool);
    void onAnimationFinished();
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

    float m_fader = 1.0f;
    QList<QAction*> m_items;
    QAction* m_pressed = nullptr;
    QWidget* m_attached = nullptr;
    bool m_pinned = false;
    bool m_collapsed = true;
    bool m_visible = true;
    QPropertyAnimation* m_animation = nullptr;
};

#pragma once
// The empty fading bar: a 12-pixel handle at the right edge of another
// widget that widens to 80 under the mouse and fades back when it leaves.

#include <QFrame>

class QPropertyAnimation;

class CFancyTabBar : public QFrame {
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)
public:
    explicit CFancyTabBar(QWidget* parent = nullptr);

    float fader() const { return m_fader; }
    void setFader(float value);
    void attachTo(QWidget* widget);
    void setPinned(bool pinned);
    bool isCollapsed() const { return m_pinned ? false : m_collapsed; }
    void setCollapsed(bool collapsed, bool animate);
    QSize sizeHint() const override;
    QPropertyAnimation* animation() const { return m_animation; }

signals:
    void mouseEnter();

public slots:
    void onAnimationFinished(bool);
    void onAnimationFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    float m_fader = 1.0f;
    QWidget* m_attached = nullptr;
    bool m_pinned = false;
    bool m_collapsed = true;
    QPropertyAnimation* m_animation = nullptr;
};

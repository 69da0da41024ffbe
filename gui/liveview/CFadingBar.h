#pragma once
// The behaviour the side bar and the fading tab bar share: a bar docked at
// the right edge of another widget that widens at once and collapses by
// fading (the fader property runs from its value to 0 in 1000 ms); pinned,
// it stays expanded. The bars give their sizes through sizeHint().

#include <QFrame>

class QPropertyAnimation;

class CFadingBar : public QFrame {
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)
public:
    static constexpr int kFadeMs = 1000;

    float fader() const { return m_fader; }
    void setFader(float value);
    void attachTo(QWidget* widget);
    void setPinned(bool pinned);
    bool isPinned() const { return m_pinned; }
    bool isCollapsed() const { return m_pinned ? false : m_collapsed; }
    void setCollapsed(bool collapsed, bool animate);
    QPropertyAnimation* animation() const { return m_animation; }
    QWidget* attachedWidget() const { return m_attached; }

public slots:
    void onAnimationFinished(bool);
    void onAnimationFinished();

protected:
    CFadingBar(QWidget* parent, Qt::WindowFlags flags);

private:
    float m_fader = 1.0f;
    QWidget* m_attached = nullptr;
    bool m_pinned = false;
    bool m_collapsed = true;
    QPropertyAnimation* m_animation = nullptr;
};

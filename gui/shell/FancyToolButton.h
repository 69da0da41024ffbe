#pragma once
// Large tool button of FancyActionBar: fades a light highlight in and out as
// the mouse enters and leaves, draws its icon with a drop shadow and, for an
// action marked "titledAction", a heading above and a subtitle below it.

#include <QToolButton>

class FancyToolButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)

public:
    static constexpr int kFadeMs = 125;

    explicit FancyToolButton(QWidget* parent = nullptr);

    float fader() const { return m_fader; }
    void setFader(float value);
    void setPinnedVisible(bool visible);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void actionChanged();

private:
    float m_fader = 0.0f;
    bool m_pinnedVisible = false;
};

#pragma once
// The clear button inside FilterWidget's edit: paints only its icon, with the
// opacity "fader" (0.0 invisible to 1.0), and fades in or out in 160 ms.

#include <QToolButton>

class IconButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)

public:
    static constexpr int kFadeMs = 160;

    explicit IconButton(QWidget* parent = nullptr);

    float fader() const { return m_fader; }
    void setFader(float value);
    void fadeVisible(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_fader = 0.0f;
};

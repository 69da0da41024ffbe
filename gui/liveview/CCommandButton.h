#pragma once
// A tool button that carries a command code and reports the press (1) and
// the release (0) of the left mouse button, so a PTZ movement lasts exactly
// as long as the button is held.

#include <QToolButton>

class CCommandButton : public QToolButton {
    Q_OBJECT
public:
    explicit CCommandButton(QWidget* parent = nullptr);
    void setCommand(int command) { m_command = command; }
    int command() const { return m_command; }

signals:
    void clicked(int command, int state);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_command = 0;
};

#pragma once
// A drag with the left button that moves a top-level window: the title bars,
// the frameless dialogs and the desktop alarm tip use it.
//
// Where a window manager runs, it is asked to move the window at the press
// (QWindow::startSystemMove), from the pointer's place then, so that the
// window keeps up with the pointer to the pixel. A click ends such a move at
// once: the window manager takes the release when it has taken the pointer
// already; when it has not (the release came first, as in a quick click),
// the release still reaches the program, which cancels the move - the
// manager would otherwise move the window with no button held until the next
// click. A drag that must wait (a maximised window is restored first, and a
// click must not restore it) asks the manager at the first move instead.
// Where no window manager runs, the window follows the pointer itself once
// it has gone the drag distance, until the release, so a click moves
// nothing.
// GUI thread only.

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class QMouseEvent;

class WindowDrag {
public:
    explicit WindowDrag(QWidget* window = nullptr) : m_window(window) {}

    void setWindow(QWidget* window) { m_window = window; }
    // Whether the window manager may be asked (the default). A window that
    // leads others moves itself, so that they follow each step.
    void setSystemMoveAllowed(bool allowed) { m_systemMoveAllowed = allowed; }

    // A left press at the global position: the drag begins. With waitForMove
    // nothing happens before the pointer moves.
    void press(const QPoint& globalPos, bool waitForMove = false);
    // A pointer move. True when the drag takes it (the left button is held
    // after a press). beforeStart runs once, as a drag that waited begins,
    // before anything moves (a maximised window is restored there).
    bool move(const QMouseEvent* event, const std::function<void()>& beforeStart = {});
    // A release of the left button: ends the drag. True when there was a
    // press to end.
    bool release();

    // A press that has not ended.
    bool isPressed() const { return m_pressed; }
    // The window follows the pointer itself now (no window manager).
    bool movesItself() const { return m_movingItself; }
    // The window manager was asked to move the window for this press.
    bool askedWindowManager() const { return m_askedSystem; }

private:
    void reset();
    bool askWindowManager();

    QPointer<QWidget> m_window;
    bool m_systemMoveAllowed = true;
    bool m_pressed = false;
    bool m_started = false;
    bool m_movingItself = false;
    bool m_askedSystem = false;
    QPoint m_pressGlobal;
    QPoint m_startPos;
};

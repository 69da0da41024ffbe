/*
 * Tracks one left-button drag from press to release. The move goes to the window manager where it
 * accepts it, else the window follows the pointer's offset from the press; reset clears all flags.
 */
#include "WindowDrag.h"

#include "Compositing.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

void WindowDrag::press(const QPoint& globalPos, bool waitForMove)
{
    reset();
    m_pressed = true;
    m_pressGlobal = globalPos;
    if (!waitForMove && askWindowManager())
        m_started = true;
}

bool WindowDrag::askWindowManager()
{
    // Only a top-level widget with a native handle can be moved by the system. A failed
    // startSystemMove falls back to the window moving itself.
    QWindow* handle = m_window && m_window->isWindow() ? m_window->windowHandle() : nullptr;
    if (!m_systemMoveAllowed || !handle || !hasWindowManager() || !handle->startSystemMove())
        return false;
    m_askedSystem = true;
    return true;
}

bool WindowDrag::move(const QMouseEvent* event, const std::function<void()>& beforeStart)
{
    if (!m_pressed)
        return false;
    if (!(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere (to the window manager that moved the
        // window, to a popup): the drag is over.
        reset();
        return false;
    }
    const QPoint offset = event->globalPos() - m_pressGlobal;
    if (!m_started) {
        // Without a window manager, a move shorter than the drag distance is taken but moves
        // nothing; with one, the first move starts at once.
        if (offset.manhattanLength() < QApplication::startDragDistance() && !hasWindowManager())
            return true;
        m_started = true;
        if (beforeStart)
            beforeStart();
        // When the manager takes over, or there is no window, the drag counts as started, but the
        // program moves nothing.
        if (!m_window || askWindowManager())
            return true;
        m_startPos = m_window->pos();
        m_movingItself = true;
    }
    if (m_movingItself && m_window)
        m_window->move(m_startPos + offset);
    return true;
}

bool WindowDrag::release()
{
    const bool hadPress = m_pressed;
    // This cancels a manager move that a quick click's release reached before the manager did.
    if (m_askedSystem && m_window)
        cancelWindowManagerMove(m_window);
    reset();
    return hadPress;
}

void WindowDrag::reset()
{
    m_pressed = false;
    m_started = false;
    m_movingItself = false;
    m_askedSystem = false;
}

#include "WindowPlacement.h"

#include "COstrelMainWidget.h"
#include "Compositing.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

// Makes a dialog or tool window transient for its parent's window before it
// maps (the Show event comes before the window is mapped).
class OwnershipGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        if (!widget->isWindow() || (type != Qt::Dialog && type != Qt::Tool && type != Qt::Sheet))
            return false;
        QWidget* parent = widget->parentWidget();
        QWindow* handle = widget->windowHandle();
        if (!parent || !handle || !parent->window()->isVisible())
            return false;
        if (QWindow* owner = parent->window()->windowHandle(); owner && handle->transientParent() != owner)
            handle->setTransientParent(owner);
        return false;
    }
};

QPointer<OwnershipGuard> s_guard;

// Checks a top-level window's place against the display's when it is first
// exposed after a show: by then the window manager has taken the window into
// its frame and placed it (it maps the window only then), and Qt has heard
// every answer to the moves before the map.
class PlaceCheck : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType())
            return false;
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Show) {
            if (managed(window))
                window->setProperty(kUnchecked, true);
        } else if (event->type() == QEvent::Expose && window->isExposed() && window->property(kUnchecked).toBool()) {
            window->setProperty(kUnchecked, QVariant());
            tellDisplayedPlace(window);
        }
        return false;
    }

private:
    static constexpr const char* kUnchecked = "ostrelPlaceUnchecked";

    // A window that the window manager takes: lists, menus and tips place
    // themselves (override-redirect) and stand where Qt put them.
    static bool managed(const QWindow* window)
    {
        const Qt::WindowType type = window->type();
        return window->isTopLevel() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop
               && type != Qt::ForeignWindow && !(window->flags() & Qt::X11BypassWindowManagerHint);
    }
};

QPointer<PlaceCheck> s_placeCheck;

} // namespace

void moveOnScreen(QWidget* widget, QPoint corner, const QPoint& near)
{
    QScreen* screen = QGuiApplication::screenAt(near);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect work = screen->availableGeometry();
        corner.setX(qBound(work.left(), corner.x(), qMax(work.left(), work.right() + 1 - widget->width())));
        corner.setY(qBound(work.top(), corner.y(), qMax(work.top(), work.bottom() + 1 - widget->height())));
    }
    widget->move(corner);
}

void centreOverParentWindow(QWidget* widget)
{
    QRect over;
    if (QWidget* parent = widget->parentWidget())
        over = parent->window()->geometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        over = screen->availableGeometry();
    if (over.isEmpty())
        return;
    QPoint corner(over.x() + (over.width() - widget->width()) / 2, over.y() + (over.height() - widget->height()) / 2);
    // A box wider than a small window beside the screen's edge (the wizard)
    // stays whole on the screen that holds the window.
    moveOnScreen(widget, corner, over.center());
}

void placeOverArea(QWidget* widget, const QRect& area, Qt::Alignment vertical)
{
    QPoint corner(area.right() + 1 - widget->width(),
                  vertical & Qt::AlignBottom ? area.bottom() + 1 - widget->height() : area.top());
    moveOnScreen(widget, corner, area.center());
}

void placeBesideWindow(QWidget* widget, const QWidget* window)
{
    if (!widget || !window)
        return;
    QScreen* screen = window->screen();
    // A window being maximised takes the work area; the window manager may
    // not have given it that size yet.
    const QRect frame = window->isMaximized() && screen ? screen->availableGeometry() : window->frameGeometry();
    const QRect work = screen ? screen->availableGeometry() : frame;
    const QSize size = widget->frameGeometry().size();
    const int top = qBound(work.top(), frame.top(), qMax(work.top(), work.bottom() + 1 - size.height()));
    if (frame.right() + 1 + size.width() <= work.right() + 1)
        widget->move(frame.right() + 1, top);
    else if (frame.left() - size.width() >= work.left())
        widget->move(frame.left() - size.width(), top);
    else
        widget->move(frame.right() + 1 - 20 - size.width(), frame.bottom() + 1 - 20 - size.height());
}

QWidget* frontWindow(const QWidget* except)
{
    QWidget* active = QApplication::activeWindow();
    if (active && active != except && active->isVisible() && active->windowType() != Qt::Popup)
        return active;
    return COstrelMainWidget::requestHandler();
}

void ownByWindow(QWidget* widget, QWidget* owner)
{
    if (!widget || !widget->isWindow())
        return;
    QWidget* top = owner ? owner->window() : frontWindow(widget);
    if (top == widget || (top && !top->isVisible()))
        top = nullptr;
    QWindow* ownerHandle = top ? top->windowHandle() : nullptr;
    widget->winId();
    QWindow* handle = widget->windowHandle();
    if (!handle || handle->transientParent() == ownerHandle)
        return;
    const bool reshow = widget->isVisible() && !widget->isModal();
    if (reshow)
        widget->hide();
    handle->setTransientParent(ownerHandle);
    if (reshow)
        widget->show();
}

void keepTitleWhole(QWidget* widget)
{
    if (!widget)
        return;
    QFont font = widget->font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The frame's icon and its three buttons, each about a line high with
    // its padding, and the label's margins.
    const int frame = 6 * metrics.height() + 24;
    const int wanted = metrics.horizontalAdvance(widget->windowTitle()) + frame;
    if (widget->width() < wanted)
        widget->resize(wanted, widget->height());
    widget->setMinimumWidth(qMax(widget->minimumWidth(), wanted));
}

void showOwned(QWidget* widget, QWidget* owner)
{
    if (!widget)
        return;
    ownByWindow(widget, owner);
    widget->show();
    widget->raise();
    widget->activateWindow();
}

void keepWindowsOwned()
{
    if (s_guard || !qApp)
        return;
    s_guard = new OwnershipGuard(qApp);
    qApp->installEventFilter(s_guard);
}

void keepWindowPlacesTrue()
{
    if (s_placeCheck || !qApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    s_placeCheck = new PlaceCheck(qApp);
    qApp->installEventFilter(s_placeCheck);
}

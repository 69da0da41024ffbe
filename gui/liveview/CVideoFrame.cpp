#include "CVideoFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace {

// Qt does not always move the native windows of a widget's native
// descendants when the widget moves to another top-level window while it is
// hidden; they would stay children of the old window and go with it. The
// watcher puts them under their new window after every parent change.
class FrameParentWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ParentChange && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (auto* frame = qobject_cast<CVideoFrame*>(widget))
                frame->rebindNativeParent();
            for (CVideoFrame* frame : widget->findChildren<CVideoFrame*>())
                frame->rebindNativeParent();
        }
        return false;
    }
};

void watchParentChanges()
{
    static FrameParentWatcher* watcher = nullptr;
    if (!watcher && QCoreApplication::instance()) {
        watcher = new FrameParentWatcher;
        watcher->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
    }
}

} // namespace

CVideoFrame::CVideoFrame(QWidget* parent)
    : QFrame(parent)
{
    // Only the video frames become native windows; their ancestors and
    // siblings stay in Qt's backing store.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    m_handle = reinterpret_cast<void*>(winId());
    watchParentChanges();
}

void CVideoFrame::rebindNativeParent()
{
    QWindow* own = windowHandle();
    QWidget* nativeParent = nativeParentWidget();
    QWindow* parentWindow = nativeParent ? nativeParent->windowHandle() : nullptr;
    if (!own || !parentWindow || own->parent() == parentWindow)
        return;
    own->setParent(parentWindow);
    own->setPosition(mapTo(nativeParent, QPoint(0, 0)));
}

void CVideoFrame::paintEvent(QPaintEvent*)
{
    // The player draws here; nothing of Qt's may cover its picture.
}

bool CVideoFrame::event(QEvent* event)
{
    if (event->type() == QEvent::WinIdChange) {
        void* now = reinterpret_cast<void*>(internalWinId());
        if (now && now != m_handle) {
            void* old = m_handle;
            m_handle = now;
            emit handleChanged(old, now);
        }
    }
    return QFrame::event(event);
}

void CVideoFrame::slot_BufferChanged(ulong, int, int, int)
{
}

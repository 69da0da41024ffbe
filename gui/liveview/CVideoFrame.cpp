#include "CVideoFrame.h"

#include <QCoreApplication>
#include <QEvent>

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

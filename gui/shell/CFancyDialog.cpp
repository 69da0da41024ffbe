/*
 * Frameless dialog that owns a CWindow and keeps it centred over itself. With compositing it is a
 * half-opaque dark backdrop that recentres the window on each resize; without it, it paints
 * nothing and takes the window's geometry on show and whenever the watched window moves or resizes
 * while the dialog is visible.
 */
#include "CFancyDialog.h"

#include "CWindow.h"
#include "Compositing.h"

#include <QEvent>
#include <QPainter>

CFancyDialog::CFancyDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_backdrop(hasCompositingManager())
{
    if (m_backdrop)
        setWindowOpacity(0.5);
    m_window = new CWindow(this);
    m_window->installEventFilter(this);
    m_window->setMinimumSize(400, 300);
    // The minimum size set just before raises this height of 30 to 300.
    m_window->resize(400, 30);
    resize(400, 300);
}

bool CFancyDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Without a backdrop the dialog follows the window it lies under.
    if (watched == m_window && !m_backdrop &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible())
        setGeometry(m_window->geometry());
    return QDialog::eventFilter(watched, event);
}

void CFancyDialog::paintEvent(QPaintEvent*)
{
    if (!m_backdrop)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::darkGray);
}

void CFancyDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_backdrop)
        centreWindow();
}

void CFancyDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred before it is shown, so the window first appears in place.
    centreWindow();
    m_window->show();
    if (!m_backdrop)
        setGeometry(m_window->geometry());
}

void CFancyDialog::centreWindow()
{
    // With a 1000x800 dialog at (0,0), a 400x300 window goes to (300,250).
    m_window->move(x() + (width() - m_window->width()) / 2, y() + (height() - m_window->height()) / 2);
}

/*
 * The enabled state drives the overlay. showLoading and hideLoading are connected to its showBusy
 * and hideBusy, and they are emitted on every show and every enabled change, so disabling the view
 * shows the busy overlay.
 */
#include "CLoadingTableView.h"

#include "CBusyOverlay.h"

#include <QEvent>

CLoadingTableView::CLoadingTableView(QWidget* parent) : QTableView(parent)
{
    m_overlay = new CBusyOverlay(this, Qt::Horizontal);
    connect(this, &CLoadingTableView::showLoading, m_overlay, &CBusyOverlay::showBusy);
    connect(this, &CLoadingTableView::hideLoading, m_overlay, &CBusyOverlay::hideBusy);
}

void CLoadingTableView::resizeEvent(QResizeEvent* event)
{
    m_overlay->cover();
    QTableView::resizeEvent(event);
}

void CLoadingTableView::showEvent(QShowEvent* event)
{
    // The overlay is raised on each show so that children added after it do not cover it.
    m_overlay->raise();
    if (isEnabled())
        emit hideLoading();
    else
        emit showLoading();
    QTableView::showEvent(event);
}

void CLoadingTableView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled())
            emit hideLoading();
        else
            emit showLoading();
    }
    QTableView::changeEvent(event);
}

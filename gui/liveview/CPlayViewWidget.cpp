/*
 * A playback cell built on CVideoWidget with its title bar squeezed to no height; it ignores
 * button check requests and drops position and speed window messages.
 */
#include "CPlayViewWidget.h"

#include "QSubWidget.h"

CPlayViewWidget::CPlayViewWidget(QWidget* parent, int index)
    : CVideoWidget(parent, index, 5)
{
    titleBar()->setFixedHeight(0);
    titleBar()->raise();
    // The surface lays its frame below a title bar of no height.
    surface()->setRatio(surface()->ratio());
}

void CPlayViewWidget::slot_setBtnCheck(Btn_Type_EX, bool)
{
}

void CPlayViewWidget::slot_resetWnd()
{
    CVideoWidget::slot_resetWnd();
}

void CPlayViewWidget::slot_wndMesInfo(WndMessage_type type, int nParam1, QString strParam2)
{
    if (type == WND_MSG_POSITION || type == WND_MSG_SPEED)
        return;
    // Every other message goes on to the base cell.
    CVideoWidget::slot_wndMesInfo(type, nParam1, strParam2);
}

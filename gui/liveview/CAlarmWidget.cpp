/*
 * Adds a stop button to a video cell's title bar. A click first reports the cell's handle as the
 * active window and then sends BTN_STOP for it. The three overridden slots only call the base
 * class.
 */
#include "CAlarmWidget.h"

#include <QHBoxLayout>
#include <QToolButton>

CAlarmWidget::CAlarmWidget(QWidget* parent, int index)
    : CVideoWidget(parent, index, 5)
{
    m_stop = new QToolButton(titleBar());
    m_stop->setMaximumSize(18, 18);
    m_stop->setFocusPolicy(Qt::TabFocus);
    m_stop->setStyleSheet(QStringLiteral(
        "QToolButton{\n\tborder:0px;\n\tbackground-image:url(:/resources/images/stop.png);\n}\n"
        "QToolButton:hover{border:1px solid #cccccc;border-radius:3px;}QToolButton:pressed{\n"
        "\tbackground-image:url(:/resources/images/stop.png);\n}"));
    titleLayout()->addWidget(m_stop);
    connect(m_stop, &QToolButton::clicked, this, &CAlarmWidget::slot_onStopClick);
}

void CAlarmWidget::slot_onStopClick()
{
    // Activation is emitted before the button event.
    emit sig_activWnd(wndHandle());
    emit sig_OnBtnClick(wndHandle(), BTN_STOP);
}

void CAlarmWidget::slot_setBtnCheck(Btn_Type_EX btnType, bool bCheck)
{
    CVideoWidget::slot_setBtnCheck(btnType, bCheck);
}

void CAlarmWidget::slot_resetWnd()
{
    CVideoWidget::slot_resetWnd();
}

void CAlarmWidget::slot_wndMesInfo(WndMessage_type type, int nParam1, QString strParam2)
{
    CVideoWidget::slot_wndMesInfo(type, nParam1, strParam2);
}

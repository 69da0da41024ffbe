/*
 * Declares the alarm cell: a CVideoWidget whose title bar carries a stop button, reachable through
 * stopButton, with three base slots overridden.
 */
#pragma once
// A video cell with one stop button.

#include "CVideoWidget.h"

class QToolButton;

class CAlarmWidget : public CVideoWidget {
    Q_OBJECT
public:
    CAlarmWidget(QWidget* parent, int index);
    QToolButton* stopButton() const { return m_stop; }

public slots:
    void slot_onStopClick();
    void slot_setBtnCheck(Btn_Type_EX btnType, bool bCheck) override;
    void slot_resetWnd() override;
    void slot_wndMesInfo(WndMessage_type type, int nParam1, QString strParam2) override;

private:
    QToolButton* m_stop = nullptr;
};

#pragma once
// The playback cell: a bare video cell without title bar (play controls live
// on the playback page's own tool panel).

#include "CVideoWidget.h"

class CPlayViewWidget : public CVideoWidget {
    Q_OBJECT
public:
    CPlayViewWidget(QWidget* parent, int index);

public slots:
    void slot_setBtnCheck(Btn_Type_EX btnType, bool bCheck) override;
    void slot_resetWnd() override;
    void slot_wndMesInfo(WndMessage_type type, int nParam1, QString strParam2) override;
};

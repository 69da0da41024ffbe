#pragma once
// The cell of the tour project editor: one close button; only the active
// cell shows its title bar.

#include "CVideoWidget.h"

class QToolButton;

class CTourViewWidget : public CVideoWidget {
    Q_OBJECT
public:
    CTourViewWidget(QWidget* parent, int index, int styleLevel);

    void OnActive(bool bActive, bool bShow) override;
    QToolButton* closeButton() const { return m_close; }

public slots:
    void slot_onStopClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QToolButton* m_close = nullptr;
};

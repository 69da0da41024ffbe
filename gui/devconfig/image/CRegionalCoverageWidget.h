#pragma once
// A privacy-mask region over the overlay page's picture: a white rectangle
// that moves, resizes and closes within the picture (CFramelessWidget).

#include "shell/CFramelessWidget.h"

class CRegionalCoverageWidget : public CFramelessWidget {
    Q_OBJECT

public:
    CRegionalCoverageWidget(const QRect& bounds, QWidget* parent);
    ~CRegionalCoverageWidget() override;

    void setRect(const QRect& rect) { setGeometry(rect); }
};

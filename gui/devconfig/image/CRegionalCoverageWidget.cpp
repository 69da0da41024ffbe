/*
 * Paints the mask region opaque white through its palette; everything else is inherited behaviour.
 */
#include "CRegionalCoverageWidget.h"

CRegionalCoverageWidget::CRegionalCoverageWidget(const QRect& bounds, QWidget* parent)
    : CFramelessWidget(bounds, parent, true)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(p);
}

CRegionalCoverageWidget::~CRegionalCoverageWidget() = default;

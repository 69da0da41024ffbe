#include "CRebootDevcie.h"

#include "CRebootDialog.h"

#include <QShowEvent>

CRebootDevcie::CRebootDevcie(QWidget* parent)
    : CConfigPageBase(parent)
{
}

void CRebootDevcie::showEvent(QShowEvent* event)
{
    // Not the page base's show handling: no read, no connection, and the
    // page stays enabled.
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    CRebootDialog dialog;
    dialog.exec();
}

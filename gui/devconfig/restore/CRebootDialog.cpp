/*
 * Sets only the dialog's translated title; it adds no widgets.
 */
#include "CRebootDialog.h"

#include <QCoreApplication>

CRebootDialog::CRebootDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("CRebootDialog", "Reboot"));
}

/*
 * Builds a fixed-size dialog that asks for a plan name and a multi-line description, where OK
 * accepts the dialog and Cancel rejects it. Its widgets sit in a grid on one child widget placed
 * at fixed coordinates, so the contents do not follow a resize of the dialog.
 */
#include "CTourSchemeDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>

CTourSchemeDlg::CTourSchemeDlg(QWidget* parent)
    : QDialog(parent)
{
    resize(362, 283);
    setWindowTitle(tr("Tour Scheme"));
    widget = new QWidget(this);
    // Placed by geometry rather than by a dialog layout, 20 px in from the top left of the 362 by
    // 283 dialog.
    widget->setGeometry(20, 20, 318, 249);
    gridLayout = new QGridLayout(widget);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    lbPlanName = new QLabel(tr("Plan name:"), widget);
    gridLayout->addWidget(lbPlanName, 0, 0);
    lePlanName = new QLineEdit(widget);
    gridLayout->addWidget(lePlanName, 0, 1, 1, 3);
    lbDescription = new QLabel(tr("Description:"), widget);
    gridLayout->addWidget(lbDescription, 1, 0);
    teDescription = new QTextEdit(widget);
    gridLayout->addWidget(teDescription, 1, 1, 2, 3);
    verticalSpacer = new QSpacerItem(20, 168, QSizePolicy::Minimum, QSizePolicy::Expanding);
    // Row 2 of column 0 takes the spare height, so the Description label stays at the top of the
    // two rows it sits beside.
    gridLayout->addItem(verticalSpacer, 2, 0);
    horizontalSpacer = new QSpacerItem(68, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Pushes OK and Cancel to the right end of the last row.
    gridLayout->addItem(horizontalSpacer, 3, 1);
    btnOK = new QPushButton(tr("OK"), widget);
    gridLayout->addWidget(btnOK, 3, 2);
    btnCancel = new QPushButton(tr("Cancel"), widget);
    gridLayout->addWidget(btnCancel, 3, 3);

    connect(btnOK, &QPushButton::clicked, this, &CTourSchemeDlg::onOKBtnClicked);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

CTourSchemeDlg::~CTourSchemeDlg() = default;

void CTourSchemeDlg::onOKBtnClicked()
{
    // Accepts without checking either field.
    accept();
}

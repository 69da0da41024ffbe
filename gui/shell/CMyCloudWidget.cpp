/*
 * Builds the cloud account form: four labelled line edits in the middle of a grid, with spacers on
 * all four sides keeping them centred, and an OK button centred below. The public field pointers
 * are filled while the rows table is walked, so each label and edit pair is made the same way.
 */
#include "CMyCloudWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

CMyCloudWidget::CMyCloudWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CMyCloudWidget"));
    resize(769, 482);
    setWindowTitle(tr("My Cloud"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setVerticalSpacing(15);
    grid->setContentsMargins(38, 18, 38, 18);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 2);
    const struct {
        const char* labelName;
        const char* text;
        const char* editName;
        QLineEdit** edit;
    } rows[] = {{"label_3", QT_TR_NOOP("Server Address"), "lineEditServerAddr", &lineEditServerAddr},
                {"label_4", QT_TR_NOOP("Server Port"), "lineEditServerPort", &lineEditServerPort},
                {"label", QT_TR_NOOP("User Name"), "lineEditUserName", &lineEditUserName},
                {"label_2", QT_TR_NOOP("Password"), "lineEditPassword", &lineEditPassword}};
    // Rows 1 to 4 hold the fields; row 0 and row 5 hold the vertical spacers.
    int r = 1;
    for (const auto& row : rows) {
        auto* label = new QLabel(tr(row.text), this);
        label->setObjectName(QString::fromLatin1(row.labelName));
        grid->addWidget(label, r, 1);
        *row.edit = new QLineEdit(this);
        (*row.edit)->setObjectName(QString::fromLatin1(row.editName));
        grid->addWidget(*row.edit, r, 2);
        ++r;
    }
    // Expanding spacers in columns 0 and 3 push the label and edit columns to the middle.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 3);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 2);
    // The password is never shown in clear.
    lineEditPassword->setEchoMode(QLineEdit::Password);

    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(6);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolButtonOK = new QToolButton(this);
    toolButtonOK->setObjectName(QStringLiteral("toolButtonOK"));
    toolButtonOK->setText(tr("OK"));
    toolButtonOK->setMinimumSize(80, 35);
    row->addWidget(toolButtonOK);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Row 6 spans all four columns, and the spacers on both sides of the button centre it.
    grid->addLayout(row, 6, 0, 1, 4);
}

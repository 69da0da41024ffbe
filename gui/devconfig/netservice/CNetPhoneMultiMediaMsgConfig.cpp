/*
 * Builds the multimedia message alarm page of type 25 from one table of rows. Each Row gives the
 * label name, its text, the edit name, the block offset, the binding kind and the byte width. The
 * loop turns every row into a grid line below Enable, binds it and collects its edit. Enable sits
 * at byte 0 and switches all seven edits after every fill.
 */
#include "CNetPhoneMultiMediaMsgConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CNetPhoneMultiMediaMsgConfig::CNetPhoneMultiMediaMsgConfig(QWidget* parent)
    : CNetServiceForm("CNetPhoneMultiMediaMsgConfig", 25, "updatePhoneMultiMediaMsgConfig", parent)
{
    QCheckBox* enable =
        makeCheckBox("checkBoxEnable", QT_TRANSLATE_NOOP("CNetPhoneMultiMediaMsgConfig", "Enable"));
    grid()->addWidget(enable, 0, 0);
    bind(0, CFieldBinding::Flag, 1, enable);
    // Keeping the label, edit and binding in one row makes grid order and block offsets come from
    // the same entry.
    struct Row {
        const char* label;
        const char* text;
        const char* edit;
        int offset;
        CFieldBinding::Kind kind;
        int width;
    };
    // Phone numbers are 16-byte texts at 1, 17 and 33, the domains are 40-byte texts at 49 and 96,
    // and the ports are 4-byte integers at 92 and 136.
    const Row rows[] = {
        {"labelPhoneNum1", QT_TRANSLATE_NOOP("CNetPhoneMultiMediaMsgConfig", "Phone Number 1"), "lineEditPhoneNum1", 1,
         CFieldBinding::Text, 16},
        {"labelPhoneNum2", QT_TRANSLATE_NOOP("CNetPhoneMultiMediaMsgConfig", "Phone Number 2"), "lineEditPhoneNum2", 17,
         CFieldBinding::Text, 16},
        {"labelPhoneNum3", QT_TRANSLATE_NOOP("CNetPhoneMultiMediaMsgConfig", "Phone Number 3"), "lineEditPhoneNum3", 33,
         CFieldBinding::Text, 16},
        {"labelGateWayDomain", QT_TRANSLATE_NOOP("CNetPhoneMultiMediaMsgConfig", "Gateway Domain"),
         "lineEditGateWayDomain", 49, CFieldBinding::Text, 40},
        {"labelGateWayPort", QT_TRANSLATE_NOOP("CNetPhoneMultiMediaMsgConfig", "Gateway Port"), "lineEditGateWayPort",
         92, CFieldBinding::IntEdit, 4},
        {"labelMmscDomain", QT_TRANSLATE_NOOP("CNetPhoneMultiMediaMsgConfig", "MMSC Domain"), "lineEditMmscDomain", 96,
         CFieldBinding::Text, 40},
        {"labelMmscPort", QT_TRANSLATE_NOOP("CNetPhoneMultiMediaMsgConfig", "MMSC Port"), "lineEditMmscPort", 136,
         CFieldBinding::IntEdit, 4},
    };
    QList<QWidget*> fields;
    // Numbering starts at 1 because row 0 holds the Enable box. The seven rows fill grid rows 1 to
    // 7, so the stretch goes on row 8.
    int r = 1;
    for (const Row& row : rows) {
        QLineEdit* edit = makeLineEdit(row.edit, QWIDGETSIZE_MAX);
        addRow(r++, makeLabel(row.label, row.text), edit);
        // Each edit is bound with its row's own kind and width, so the port edits are read and
        // written as integers.
        bind(row.offset, row.kind, row.width, edit);
        fields << edit;
    }
    grid()->setColumnStretch(2, 1);
    grid()->setRowStretch(8, 1);
    finish(enable, fields, SwitchFill::AfterFill);
}

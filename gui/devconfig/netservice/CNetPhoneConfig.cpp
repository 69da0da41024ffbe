/*
 * Builds the phone message alarm page of type 24 entirely from bindings: Enable at byte 0, three
 * 16-byte phone number texts and a 4-byte send count at offset 52. The Enable box switches all
 * four edits, and AfterFill makes them follow the box after each fill as well as when it changes.
 */
#include "CNetPhoneConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CNetPhoneConfig::CNetPhoneConfig(QWidget* parent)
    : CNetServiceForm("CNetPhoneConfig", 24, "updatePhoneConfig", parent)
{
    QCheckBox* enable = makeCheckBox("checkBoxEnable", QT_TRANSLATE_NOOP("CNetPhoneConfig", "Enable"));
    grid()->addWidget(enable, 0, 0);
    bind(0, CFieldBinding::Flag, 1, enable);
    const char* labels[][2] = {{"labelPhoneNum1", QT_TRANSLATE_NOOP("CNetPhoneConfig", "Phone Number 1")},
                               {"labelPhoneNum2", QT_TRANSLATE_NOOP("CNetPhoneConfig", "Phone Number 2")},
                               {"labelPhoneNum3", QT_TRANSLATE_NOOP("CNetPhoneConfig", "Phone Number 3")}};
    const char* edits[] = {"lineEditPhoneNum1", "lineEditPhoneNum2", "lineEditPhoneNum3"};
    QList<QWidget*> fields;
    for (int i = 0; i < 3; ++i) {
        QLineEdit* phone = makeLineEdit(edits[i], QWIDGETSIZE_MAX);
        // The 16-character limit matches the 16-byte slot each number is bound to.
        phone->setMaxLength(16);
        addRow(i + 1, makeLabel(labels[i][0], labels[i][1]), phone);
        // Offsets step by 16 from 1, so i = 0, 1 and 2 bind at 1, 17 and 33.
        bind(1 + 16 * i, CFieldBinding::Text, 16, phone);
        fields << phone;
    }
    QLineEdit* times = makeLineEdit("lineEditSendTimes", QWIDGETSIZE_MAX);
    addRow(4, makeLabel("labelSendTimes", QT_TRANSLATE_NOOP("CNetPhoneConfig", "Send Times")), times);
    bind(52, CFieldBinding::IntEdit, 4, times);
    fields << times;
    grid()->setColumnStretch(2, 1);
    grid()->setRowStretch(5, 1);
    // The fields list collects the three phone edits and the send count, in that order.
    finish(enable, fields, SwitchFill::AfterFill);
}

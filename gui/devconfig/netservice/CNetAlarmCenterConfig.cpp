/*
 * Builds the alarm centre page on the five-entry base: the protocol list chooses which entry the
 * Enable box, server address, port and the two report boxes edit. The rows given to setEntryForm
 * use offsets within one 276-byte entry, and entries named "NONE" are left out of the list. finish
 * receives the Enable box with the four fields it is paired with.
 */
#include "CNetAlarmCenterConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CNetAlarmCenterConfig::CNetAlarmCenterConfig(QWidget* parent)
    : CNetEntryPage("CNetAlarmCenterConfig", 21, "updateAlarmCenterConfig", kEntrySize, parent)
{
    QComboBox* protocol = makeComboBox("comboBoxProtoType");
    QCheckBox* enable =
        makeCheckBox("checkBoxEnableAlarmCenter", QT_TRANSLATE_NOOP("CNetAlarmCenterConfig", "Enable"));
    addRow(0, makeLabel("labelProtoType", QT_TRANSLATE_NOOP("CNetAlarmCenterConfig", "Type")), protocol);
    // Enable shares row 0 with the protocol list, one column to its right.
    grid()->addWidget(enable, 0, 2);
    QLineEdit* server = makeAddress("lineEditServerName");
    QLineEdit* port = makePort("lineEditFtpHostPort");
    QCheckBox* alarmReport =
        makeCheckBox("checkBoxEnableAlarmReport", QT_TRANSLATE_NOOP("CNetAlarmCenterConfig", "Alarm Report"));
    QCheckBox* logReport =
        makeCheckBox("checkBoxEnableLogReport", QT_TRANSLATE_NOOP("CNetAlarmCenterConfig", "Log Report"));
    addRow(2, makeLabel("labelServerName", QT_TRANSLATE_NOOP("CNetAlarmCenterConfig", "Server Address")), server);
    addRow(3, makeLabel("labelFtpHostPort", QT_TRANSLATE_NOOP("CNetAlarmCenterConfig", "Server Port")), port);
    grid()->addWidget(alarmReport, 5, 0);
    grid()->addWidget(logReport, 6, 0);
    grid()->setColumnStretch(3, 1);
    grid()->setRowStretch(7, 1);
    // Offsets are within one entry. Enable is at 0, and the 68-byte address starts at 68, right
    // after the 67-byte name at byte 1. The port is a 4-byte integer at 136, and the report flags
    // are at 272 and 273. So entry 2's address is at 2*276+68 = 620 in the block.
    setEntryForm(protocol,
                 {CFieldBinding::row(0, CFieldBinding::Flag, 1, enable),
                  CFieldBinding::row(68, CFieldBinding::Text, 68, server),
                  CFieldBinding::row(136, CFieldBinding::IntEdit, 4, port),
                  CFieldBinding::row(272, CFieldBinding::Flag, 1, alarmReport),
                  CFieldBinding::row(273, CFieldBinding::Flag, 1, logReport)},
                 QStringLiteral("NONE"));
    finish(enable, {server, port, alarmReport, logReport}, SwitchFill::AfterFill);
}

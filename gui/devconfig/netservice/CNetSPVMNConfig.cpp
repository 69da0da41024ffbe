/*
 * Lays out the SPVMN registration page of type 30 as two nested grids separated by a row of
 * dashes: registration fields first, then channel and alarm fields. Nothing is bound and finish()
 * is not called, so no widget here is filled from the block or written back to it. Two lambdas
 * keep the layout short: addGrid nests a named grid at a row of the page grid, and pair places a
 * label with its edit.
 */
#include "CNetSPVMNConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CNetSPVMNConfig::CNetSPVMNConfig(QWidget* parent)
    : CNetServiceForm("CNetSPVMNConfig", 30, "updateSPVMNConfig", parent)
{
    // Renames the page grid; the nested grids take the names "gridLayout" and "gridLayout_2".
    grid()->setObjectName(QStringLiteral("gridLayout_3"));
    struct Field {
        const char* label;
        const char* text;
        const char* edit;
    };
    // Every nested grid goes into column 0 of the page grid, at the row given. Rows 0, 1 and 2
    // hold the registration grid, the separator and the alarm grid.
    auto addGrid = [this](const char* name, int row) {
        auto* g = new QGridLayout;
        g->setObjectName(QLatin1String(name));
        grid()->addLayout(g, row, 0);
        return g;
    };
    // Puts the label at the given column and the edit at column + 1. With columns 0 and 2, each
    // row holds two pairs, for example serial number in columns 0 and 1 and DNS in columns 2 and
    // 3. Passing password = true makes the edit masked.
    auto pair = [this](QGridLayout* g, int row, int column, const Field& f, bool password = false) {
        g->addWidget(makeLabel(f.label, f.text), row, column);
        g->addWidget(password ? makePassword(f.edit, QWIDGETSIZE_MAX) : makeLineEdit(f.edit, QWIDGETSIZE_MAX), row,
                     column + 1);
    };
    QGridLayout* reg = addGrid("gridLayout", 0);
    reg->addWidget(makeCheckBox("checkBoxEnable", QT_TRANSLATE_NOOP("CNetSPVMNConfig", "Enable")), 0, 0);
    pair(reg, 1, 0, {"labelSerSerialNo", QT_TRANSLATE_NOOP("CNetSPVMNConfig", "Server Serial No."), "lineEditSerSerialNo"});
    pair(reg, 1, 2, {"labelSerDNS", QT_TRANSLATE_NOOP("CNetSPVMNConfig", "Server DNS"), "lineEditSerDNS"});
    pair(reg, 2, 0, {"labelSerIP", QT_TRANSLATE_NOOP("CNetSPVMNConfig", "Server IP"), "lineEditSerIP"});
    pair(reg, 2, 2, {"labelSerPort", QT_TRANSLATE_NOOP("CNetSPVMNConfig", "Server Port"), "lineEditSerPort"});
    pair(reg, 3, 0, {"labelDevNo", QT_TRANSLATE_NOOP("CNetSPVMNConfig", "Device No."), "lineEditDevNo"});
    // The registration password is the only masked field on the page.
    pair(reg, 3, 2, {"labelRegPasswd", QT_TRANSLATE_NOOP("CNetSPVMNConfig", "Registration Password"), "lineEditRegPasswd"}, true);
    pair(reg, 4, 0, {"labelLocalSer", QT_TRANSLATE_NOOP("CNetSPVMNConfig", "Local Server"), "lineEditLocalSer"});
    pair(reg, 4, 2, {"labelRegEffect", QT_TRANSLATE_NOOP("CNetSPVMNConfig", "Registration Validity"), "lineEdit_9"});
    pair(reg, 5, 0, {"labelHeartBeat", QT_TRANSLATE_NOOP("CNetSPVMNConfig", "Heartbeat"), "lineEditHeartBeat"});
    // The separator is a plain label of 80 hyphens.
    auto* separator = new QLabel(QString(80, QLatin1Char('-')), this);
    separator->setObjectName(QStringLiteral("label_16"));
    grid()->addWidget(separator, 1, 0);
    QGridLayout* alarms = addGrid("gridLayout_2", 2);
    alarms->addWidget(makeLabel("labelChannel", QT_TRANSLATE_NOOP("CNetSPVMNConfig", "Channel")), 0, 0);
    // The channel and alarm combo boxes start empty, and nothing on this page adds items to them.
    alarms->addWidget(makeComboBox("comboBoxChannel", {}, QWIDGETSIZE_MAX), 0, 1);
    pair(alarms, 1, 0,
         {"labelChanSerialNo", QT_TRANSLATE_NOOP("CNetSPVMNConfig", "Channel Serial No."), "lineEditChanSerialNo"});
    pair(alarms, 1, 2,
         {"labelChannelAlarmLevel", QT_TRANSLATE_NOOP("CNetSPVMNConfig", "Alarm Level"), "lineEditChannelAlarmLevel"});
    alarms->addWidget(makeLabel("labelAlarm", QT_TRANSLATE_NOOP("CNetSPVMNConfig", "Alarm")), 2, 0);
    alarms->addWidget(makeComboBox("comboBoxAlarm", {}, QWIDGETSIZE_MAX), 2, 1);
    pair(alarms, 3, 0,
         {"labelAlarmSerialNo", QT_TRANSLATE_NOOP("CNetSPVMNConfig", "Alarm Serial No."), "lineEditAlarmSerialNo"});
    pair(alarms, 3, 2, {"labelAlarmLevel", QT_TRANSLATE_NOOP("CNetSPVMNConfig", "Alarm Level"), "lineEditAlarmLevel"});
    // All content sits in column 0, so stretching column 1 and row 3 keeps the nested grids at
    // their natural size in the top left corner.
    grid()->setColumnStretch(1, 1);
    grid()->setRowStretch(3, 1);
}

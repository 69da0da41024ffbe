/*
 * Builds the NTP page (type 14) on the service-form base. Enable, server, port, time zone and
 * update interval are each bound to a fixed offset in the block, and finish pairs the Enable box
 * with the other four fields.
 */
#include "CNetNTPConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// There are 33 zone labels. The combo stores a position in this list, not an offset in hours, so
// the order fixes what each stored value means. Index 4 is GMT+03:30 and index 20 is GMT-01:00,
// the first western zone. Inserting or reordering labels would change which zone a stored value
// selects.
const char* const kZones[] = {
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+00:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+01:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+02:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+03:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+03:30"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+04:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+04:30"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+05:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+05:30"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+05:45"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+06:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+06:30"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+07:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+08:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+09:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+09:30"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+10:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+11:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+12:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+13:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-01:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-02:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-03:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-03:30"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-04:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-05:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-06:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-07:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-08:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-09:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-10:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-11:00"),
    QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-12:00"),
};

} // namespace

CNetNTPConfig::CNetNTPConfig(QWidget* parent)
    : CNetServiceForm("CNetNTPConfig", 14, "updateNTPConfig", parent)
{
    QCheckBox* enable = makeCheckBox("checkBoxEnableNtp", QT_TRANSLATE_NOOP("CNetNTPConfig", "Enable"));
    grid()->addWidget(enable, 0, 0);
    bind(0, CFieldBinding::Flag, 1, enable);
    // A host name or an address: the device keeps either in the 68 bytes.
    QLineEdit* server = makeLineEdit("lineEditHostIP");
    QLineEdit* port = makePort("lineEditHostPort");
    QStringList zones;
    // Each label is translated through text() before it becomes an item.
    for (const char* zone : kZones)
        zones << text(zone);
    QComboBox* zone = makeComboBox("comboBoxTimeZone", zones);
    QLineEdit* interval = makeLineEdit("lineEditUpdateInterval");
    addRow(1, makeLabel("labelHostIP", QT_TRANSLATE_NOOP("CNetNTPConfig", "Address")), server);
    addRow(2, makeLabel("labelHostPort", QT_TRANSLATE_NOOP("CNetNTPConfig", "Port")), port);
    addRow(3, makeLabel("labelTimeZone", QT_TRANSLATE_NOOP("CNetNTPConfig", "Time Zone")), zone);
    addRow(4, makeLabel("labelUpdateInterval", QT_TRANSLATE_NOOP("CNetNTPConfig", "Update Interval")), interval);
    // The minutes label sits in column 2 of row 4, beside the interval field.
    grid()->addWidget(makeLabel("labelMinter", QT_TRANSLATE_NOOP("CNetNTPConfig", "min")), 4, 2);
    // The server occupies bytes 4 to 72 and the port 72 to 76. The interval at 208 comes before
    // the zone index at 212 in the block, even though the zone is bound first. Bytes 76 to 208 are
    // not bound.
    bind(4, CFieldBinding::Text, 68, server);
    bind(72, CFieldBinding::IntEdit, 4, port);
    bind(212, CFieldBinding::ComboIndex, 4, zone);
    bind(208, CFieldBinding::IntEdit, 4, interval);
    grid()->setColumnStretch(3, 1);
    grid()->setRowStretch(5, 1);
    // All four fields go to finish with the Enable box, filled with the AfterFill mode.
    finish(enable, {server, port, zone, interval}, SwitchFill::AfterFill);
}

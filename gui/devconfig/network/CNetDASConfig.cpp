/*
 * Builds the DAS tab on CNetServicePage: a switch and five edits bound to fixed offsets in the
 * type-3 block. setFields also gets the enable box and the edits it governs.
 */
#include "CNetDASConfig.h"

#include "devconfig/frame/ConfigPageHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>

namespace {

// Layout: switch 0, address 1..67, port 68..71, user 72..135, password 136..199 and serial
// 200..263. The serial ends at 264, the tab's size.
enum Offset { On = 0, ServerAddress = 1, ServerPort = 68, UserName = 72, Password = 136, Serial = 200 };
constexpr int kTextWidth = 64;

} // namespace

CNetDASConfig::CNetDASConfig(QWidget* parent)
    : CNetServicePage(3, "Update DAS Config", parent)
{
    setObjectName(QStringLiteral("CNetDASConfig"));
    setWindowTitle(QStringLiteral("CNetDASConfig"));
    QGridLayout* grid = formGrid();
    QCheckBox* enable = makeCheckBox(this, "checkBoxEnable", tr("Enable"));
    grid->addWidget(enable, 0, 0);
    QLineEdit* serial = addEditRow(grid, 1, "label", tr("Serial No."), "lineEditSerialNO");
    QLineEdit* address = addEditRow(grid, 2, "label_2", tr("Server Address"), "lineEditServerAddr");
    QLineEdit* port = addEditRow(grid, 3, "label_3", tr("Server Port"), "lineEditServerPort");
    // The validator accepts only 0 to 65535, the range of a port.
    port->setValidator(new QIntValidator(0, 65535, this));
    QLineEdit* user = addEditRow(grid, 4, "label_4", tr("User Name"), "lineEditUserName");
    QLineEdit* password = addEditRow(grid, 5, "label_5", tr("Password"), "lineEditPassword");
    password->setEchoMode(QLineEdit::Password);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(2, 1);
    using B = CFieldBinding;
    // The order of the bindings does not follow the order of the offsets.
    setFields({B::row(On, B::Flag, 1, enable), B::row(Serial, B::Text, kTextWidth, serial),
               B::row(UserName, B::Text, kTextWidth, user), B::row(ServerAddress, B::Text, kTextWidth, address),
               B::row(ServerPort, B::IntEdit, 4, port), B::row(Password, B::Text, kTextWidth, password)},
              enable, {serial, address, port, user, password});
}

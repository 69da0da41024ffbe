/*
 * Builds the add/edit form in code, fills it from the core or from client defaults, checks it and
 * passes it to the core. initDeviceInfo is the one place the form is loaded or reloaded. The
 * constructor, every programmatic show and every successful save call it, so setDeviceID has to
 * come before exec for the right mode to appear. The login-type combo decides which rows show,
 * through applyLoginType. While adding, the vendor combo sets the default port, and typing an
 * address, serial or UUID can carry the device name along. onSaveDeviceInfo stops at the first
 * failing check with a tip, then either calls addDevice or reads the stored record, patches it and
 * writes it back with editDevice.
 */
#include "devices/CDeviceEditDlg.h"

#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/FixedText.h"
#include "devices/GroupList.h"
#include "shell/FancyMessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <cstring>

namespace {

// These values are the item data of the login-type entries and are compared against the record's
// LoginType, so they must match the core's numbering.
constexpr int kLoginByAddress = 0;
constexpr int kLoginBySerial = 2;
constexpr int kLoginByUuid = 4;

// Gives a copy of the widget's own font with only the point size changed; the cloud ID, user and
// password fields use it at 10 points.
QFont pointFont(QWidget* w, int points)
{
    QFont f = w->font();
    f.setPointSize(points);
    return f;
}

} // namespace

// Labels go in grid column 0 and fields in column 2; column 1 and row 3 stay empty. The form is
// filled only at the end, by initDeviceInfo, after every signal is connected.
CDeviceEditDlg::CDeviceEditDlg(QWidget* parent) : CFramelessDialog(parent)
{
    setObjectName(QStringLiteral("DeviceEditDlg"));
    setTitleBand(greyBand());
    setCentred(true);
    resize(430, 391);
    setContentsMargins(6, 38, 6, 6);
    setWindowTitle(tr("Add Device"));

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(40, 15, 40, 10);

    auto label = [&](const char* name, const QString& text, int row) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        grid->addWidget(l, row, 0);
        return l;
    };
    // Every field is held to a height of 25 and a width of at most 250, whatever its type.
    auto field = [&](QWidget* w, const char* name, int row) {
        w->setObjectName(QLatin1String(name));
        w->setMinimumSize(0, 25);
        w->setMaximumSize(250, 25);
        grid->addWidget(w, row, 2);
    };
    // A maxLength of 0 leaves the line edit's own limit in place; this is how the UUID field gets
    // no cap.
    auto lineEdit = [&](const char* name, int row, int maxLength) {
        auto* e = new QLineEdit(this);
        field(e, name, row);
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        return e;
    };

    label("label_4", tr("Device Name:"), 0);
    // The 31-character cap counts characters, while nameProblem counts UTF-8 bytes. For example,
    // 22 characters of three bytes each make 66 bytes, which is 64 or more, so they fit here but
    // are refused at save.
    m_name = lineEdit("DeviceName", 0, 31);
    label("label_8", tr("Group:"), 1);
    m_group = new QComboBox(this);
    field(m_group, "Group", 1);
    m_group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label("label_5", tr("Login Type:"), 2);
    m_loginType = new QComboBox(this);
    field(m_loginType, "LoginType", 2);
    m_addrLabel = label("labelAddr", tr("IP/Domain:"), 4);
    m_address = lineEdit("IPorDomain", 4, 64);
    m_portLabel = label("labelPort", tr("Port:"), 5);
    // Five characters still allow values such as 99999; the 1 to 65535 range is checked only at
    // save.
    m_port = lineEdit("Port", 5, 5);
    m_cloudLabel = label("labelCloudID", CLocalSettings::getDefaultCloudName(), 6);
    // At most 16 hex digits; the save accepts only lengths 10, 12 or 16.
    m_cloudId = lineEdit("CloudID", 6, 16);
    m_cloudId->setFont(pointFont(m_cloudId, 10));
    m_cloudId->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9a-fA-F]+$")), m_cloudId));
    m_uuidLabel = label("labelUUID", tr("UUID"), 7);
    m_uuid = lineEdit("lineEditUUID", 7, 0);
    // This is the one field whose context menu comes back, so a UUID can be pasted from it.
    m_uuid->setContextMenuPolicy(Qt::DefaultContextMenu);
    label("label_2", tr("User Name:"), 8);
    m_user = lineEdit("UserName", 8, 31);
    m_user->setFont(pointFont(m_user, 10));
    label("label_3", tr("Password:"), 9);
    m_password = lineEdit("Password", 9, 31);
    m_password->setFont(pointFont(m_password, 10));
    m_password->setEchoMode(QLineEdit::Password);
    m_vendorLabel = label("labelVendor", tr("Vendor:"), 10);
    m_vendor = new QComboBox(this);
    field(m_vendor, "comboBoxVendor", 10);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(2);
    m_saveAndContinue = new QPushButton(tr("Save and Continue"), this);
    m_saveAndContinue->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_saveAndContinue->setMinimumSize(130, 35);
    m_saveAndContinue->setAutoDefault(false);
    m_accept = new QToolButton(this);
    m_accept->setText(tr("OK"));
    m_accept->setMinimumSize(80, 33);
    m_cancel = new QToolButton(this);
    m_cancel->setText(tr("Cancel"));
    m_cancel->setMinimumSize(80, 33);
    for (QWidget* b : {static_cast<QWidget*>(m_saveAndContinue), static_cast<QWidget*>(m_accept),
                       static_cast<QWidget*>(m_cancel)}) {
        b->setObjectName(QStringLiteral("CommonToolButton"));
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, 11, 0, 1, 3);
    grid->setRowMinimumHeight(3, 0);

    setTabOrder(m_name, m_group);
    setTabOrder(m_group, m_loginType);
    setTabOrder(m_loginType, m_address);
    setTabOrder(m_address, m_port);
    setTabOrder(m_port, m_cloudId);
    setTabOrder(m_cloudId, m_user);
    setTabOrder(m_user, m_password);
    setTabOrder(m_password, m_vendor);
    setTabOrder(m_vendor, m_saveAndContinue);
    setTabOrder(m_saveAndContinue, m_accept);
    setTabOrder(m_accept, m_cancel);

    // There are only two entries, address at index 0 and serial at index 1; other code selects the
    // serial entry by index 1. No entry exists for UUID.
    m_loginType->addItem(tr("IP/Domain"), kLoginByAddress);
    m_loginType->addItem(CLocalSettings::getDefaultCloudName(), kLoginBySerial);

    // The vendors the core supports, in this order; bit 7 and others add nothing.
    const int mask = CGlobalLogic::instance()->getVendorCap();
    struct VendorEntry {
        int bit;
        QString text;
    };
    // Each entry's data is its bit number, and currentVendor hands that number to the core as the
    // vendor. The list order is not the bit order. For example, a mask with bits 0, 2 and 3 set
    // gives the default vendor, then HK, then DH, and ONVIF is left out.
    const VendorEntry vendors[] = {{0, CLocalSettings::getDefaultVendor()}, {2, tr("HK")},   {3, tr("DH")},
                                   {1, tr("ONVIF")},                        {5, tr("JC")},   {6, tr("iCatch")}};
    for (const VendorEntry& v : vendors) {
        if (mask & (1 << v.bit))
            m_vendor->addItem(v.text, v.bit);
    }
    m_vendor->setCurrentIndex(0);
    // With one vendor or none, the row is hidden but the save still sends currentVendor: the
    // single entry's bit, or 0 for an empty list.
    if (m_vendor->count() < 2) {
        m_vendorLabel->hide();
        m_vendor->hide();
    }

    // This runs before any connect, so no slot fires here; initDeviceInfo sets the rows again at
    // the end.
    applyLoginType(kLoginByAddress);

    // The port follows the vendor chosen for a new device until the person
    // types one.
    connect(m_port, &QLineEdit::textEdited, this, [this] { m_portTyped = true; });
    // This is connected after setCurrentIndex(0) above, so building the vendor list never wrote a
    // port.
    connect(m_vendor, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDeviceEditDlg::onVendorChanged);
    connect(m_accept, &QToolButton::clicked, this, &CDeviceEditDlg::onAccept);
    connect(m_saveAndContinue, &QPushButton::clicked, this, &CDeviceEditDlg::onSaveDeviceInfo);
    connect(m_cancel, &QToolButton::clicked, this, &CDeviceEditDlg::onCancel);
    connect(m_loginType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDeviceEditDlg::onSelectedLoginType);
    // Typing in any of the three login fields can carry the device name along; see onAddrChanged.
    for (QLineEdit* e : {m_address, m_cloudId, m_uuid})
        connect(e, &QLineEdit::textEdited, this, &CDeviceEditDlg::onAddrChanged);

    // m_deviceId is still -1 here, so the form opens in add mode.
    initDeviceInfo();
}

// This only stores the id. The form changes on the next non-spontaneous show, or when
// initDeviceInfo is called.
void CDeviceEditDlg::setDeviceID(long deviceId) { m_deviceId = deviceId; }

// The vendor numbers are the bits of the vendor table in the constructor. Any vendor without a
// case, such as 0, 5 or 6, gets the port from the client settings.
QString CDeviceEditDlg::defaultPort(int vendor)
{
    switch (vendor) {
    case 1: // ONVIF: the web service port of the simulated devices (real ones often use 80)
        return QStringLiteral("8080");
    case 2:
        return QStringLiteral("8000");
    case 3:
        return QStringLiteral("37777");
    default:
        return CLocalSettings::getDefaultPort();
    }
}

// This gives 0 when the list is empty or nothing is current.
int CDeviceEditDlg::currentVendor() const { return m_vendor->currentIndex() >= 0 ? m_vendor->currentData().toInt() : 0; }

// This also fires from initDeviceInfo's setCurrentIndex calls in add mode, where m_portTyped was
// just reset, so the default port is written.
void CDeviceEditDlg::onVendorChanged(int)
{
    // A device shown for editing keeps its vendor and port.
    if (m_deviceId != -1)
        return;
    // The vendor is remembered so that the next add opens with it.
    m_addVendor = currentVendor();
    if (!m_portTyped)
        m_port->setText(defaultPort(m_addVendor));
}

// The limit is on UTF-8 bytes, not characters. Sixty-three ASCII letters pass, while 64 are
// refused. A name of spaces only is not empty and passes.
QString CDeviceEditDlg::nameProblem(const QString& name)
{
    const QByteArray bytes = name.toUtf8();
    if (bytes.isEmpty())
        return tr("Enter a device name.");
    if (bytes.size() >= kNameLimitBytes)
        return tr("A device name can have at most %1 characters.").arg(kNameLimitBytes);
    return QString();
}

QString CDeviceEditDlg::deviceLimitText() { return tr("The limit of 1000 devices is reached!"); }

// Only -100 and the name-exists code get their own text; every other result, 0 included, goes to
// the core's error text.
QString CDeviceEditDlg::saveFailureText(int result)
{
    if (result == kDeviceLimitResult)
        return deviceLimitText();
    if (result == TAMBER_ERR_NAME_EXISTS)
        return tr("The device already exists.");
    return CGlobalLogic::errorText(result);
}

// A type outside the three hides the address, cloud and UUID rows all at once. The cloud label is
// read again from the settings each time serial is shown.
void CDeviceEditDlg::applyLoginType(int loginType)
{
    const bool address = loginType == kLoginByAddress;
    const bool serial = loginType == kLoginBySerial;
    const bool uuid = loginType == kLoginByUuid;
    m_addrLabel->setVisible(address);
    m_address->setVisible(address);
    m_portLabel->setVisible(address);
    m_port->setVisible(address);
    if (serial)
        m_cloudLabel->setText(CLocalSettings::getDefaultCloudName());
    m_cloudLabel->setVisible(serial);
    m_cloudId->setVisible(serial);
    m_uuidLabel->setVisible(uuid);
    m_uuid->setVisible(uuid);
}

// Index -1, which initDeviceInfo sets for a UUID device, returns early, so the UUID rows it showed
// stay visible.
void CDeviceEditDlg::onSelectedLoginType(int index)
{
    if (index < 0 || index >= m_loginType->count())
        return;
    const int type = m_loginType->itemData(index).toInt();
    if (type == kLoginByAddress || type == kLoginBySerial || type == kLoginByUuid)
        applyLoginType(type);
}

int CDeviceEditDlg::currentLoginType() const
{
    // With no entry current, only a stored UUID type survives; any other stored type falls back to
    // address.
    if (m_loginType->currentIndex() < 0)
        return m_storedLoginType == kLoginByUuid ? kLoginByUuid : kLoginByAddress;
    return m_loginType->currentData().toInt();
}

void CDeviceEditDlg::initDeviceInfo()
{
    // The groups are read again on every load, so a group made with Add Group shows at the next
    // open. Each entry's data is the group id.
    m_group->clear();
    for (const GroupList::Entry& g : GroupList::read())
        m_group->addItem(GroupList::displayName(g), g.id);

    Tamber_UserInfo user;
    // The struct is zeroed so that a failed call leaves AccountType at 0, which counts as not a
    // cloud account.
    std::memset(&user, 0, sizeof user);
    CGlobalLogic* logic = CGlobalLogic::instance();
    const bool cloudAccount = logic->getLoginedUser(&user) == 1 && user.AccountType == 1;
    m_storedLoginType = kLoginByAddress;

    if (m_deviceId == -1) {
        setWindowTitle(tr("Add Device"));
        m_saveAndContinue->show();
        // This fires onSelectedLoginType only if the index changes, so applyLoginType follows
        // explicitly to set the rows either way.
        m_loginType->setCurrentIndex(0);
        applyLoginType(kLoginByAddress);
        // The vendor of the last device added (not of one shown for editing),
        // with its port.
        m_portTyped = false;
        // If the remembered vendor is no longer offered, the first entry is used and becomes the
        // remembered one.
        const int vendorIndex = m_vendor->findData(m_addVendor);
        m_vendor->setCurrentIndex(vendorIndex >= 0 ? vendorIndex : 0);
        m_addVendor = currentVendor();
        // The default port is written even when setting the index fired no change signal.
        m_port->setText(defaultPort(m_addVendor));
        m_user->setText(CLocalSettings::getDefaultUser());
        m_password->setText(CLocalSettings::getDefaultPwd());
        m_name->clear();
        m_address->clear();
        m_cloudId->clear();
        m_uuid->clear();
        m_group->setCurrentIndex(0);
        m_vendor->setEnabled(true);
        m_loginType->setEnabled(true);
    } else {
        m_vendor->setEnabled(false);
        setWindowTitle(tr("Edit Device"));
        m_saveAndContinue->hide();
        Tamber_DeviceInfo d;
        std::memset(&d, 0, sizeof d);
        // If the record can't be read, the tip shows and the fields keep whatever the last load
        // left in them.
        if (logic->getDeviceInfo(m_deviceId, &d) <= 0) {
            FancyMessageBox::showMessage(tr("Could not read the device information."));
        } else {
            const int vendorIndex = m_vendor->findData(d.Vendor);
            if (vendorIndex >= 0)
                m_vendor->setCurrentIndex(vendorIndex);
            // This is kept so that currentLoginType can still report 4 while the combo has no
            // current entry.
            m_storedLoginType = d.LoginType;
            if (d.LoginType == kLoginBySerial) {
                m_loginType->setCurrentIndex(1);
                applyLoginType(kLoginBySerial);
            } else if (d.LoginType == kLoginByUuid) {
                // No entry stands for a UUID device: none is current, and
                // the UUID rows show; a save keeps the type.
                m_loginType->setCurrentIndex(-1);
                applyLoginType(kLoginByUuid);
            } else {
                m_loginType->setCurrentIndex(0);
                applyLoginType(kLoginByAddress);
            }
            m_port->setText(QString::number(d.Port));
            m_user->setText(FixedText::read(d.UserName));
            m_name->setText(FixedText::read(d.Name));
            m_password->setText(FixedText::read(d.Password));
            m_address->setText(FixedText::read(d.Address));
            m_cloudId->setText(FixedText::read(d.CloudID));
            // A UUID device keeps its UUID in the CloudID field of the record, so the same text
            // fills both edits.
            m_uuid->setText(d.LoginType == kLoginByUuid ? FixedText::read(d.CloudID) : QString());
            // The login type can be changed only for devices whose vendor is 0.
            m_loginType->setEnabled(d.Vendor == 0);
            const int groupIndex = m_group->findData(d.GroupID);
            // A group id not in the list falls back to the first group.
            m_group->setCurrentIndex(groupIndex >= 0 ? groupIndex : 0);
        }
    }

    if (cloudAccount) {
        m_group->setEnabled(false);
        // The serial entry is forced. If that changes the index, onSelectedLoginType shows the
        // serial rows.
        m_loginType->setCurrentIndex(1);
        m_loginType->setEnabled(false);
        if (m_deviceId != -1)
            m_cloudId->setEnabled(false);
    } else {
        m_group->setEnabled(true);
        m_cloudId->setEnabled(true);
    }
}

// The name follows the typed text only while the name is a prefix of it and its trimmed length is
// shorter. For example, the name "192.168" and the text "192.168.1" give the name "192.168.1". An
// empty name always takes the text. Deleting characters never shortens the name, because the name
// is then at least as long as the text.
void CDeviceEditDlg::onAddrChanged(const QString& text)
{
    const QString name = m_name->text();
    if (name.trimmed().size() < text.size() && text.startsWith(name))
        m_name->setText(text);
}

// The checks run in this order: name, serial length, address and port, UUID, user name. The first
// failure shows its tip and returns false. On success the form reloads: in add mode that clears it
// for the next device, which is how Save and Continue keeps the dialog open.
bool CDeviceEditDlg::onSaveDeviceInfo()
{
    const int loginType = currentLoginType();
    // With no groups in the list, the group id is 0.
    const int groupId = m_group->currentIndex() >= 0 ? m_group->currentData().toInt() : 0;
    const QString address = m_address->text();
    bool portOk = false;
    // An empty or non-numeric field leaves portOk false. That fails an address login and, on edit,
    // keeps the stored port.
    const int port = m_port->text().toInt(&portOk);
    const QString name = m_name->text();
    const QString serialText = m_cloudId->text();
    const QString password = m_password->text();
    const QString uuid = m_uuid->text();
    QString deviceSerial;

    const QString problem = nameProblem(name);
    if (!problem.isEmpty()) {
        FancyMessageBox::showMessageOver(this, problem);
        return false;
    }
    if (loginType == kLoginBySerial) {
        const int n = serialText.size();
        // For example, 11 hex digits are refused, while 10, 12 or 16 pass.
        if (n != 10 && n != 12 && n != 16) {
            FancyMessageBox::showMessageOver(this, tr("Wrong serial format!"));
            return false;
        }
        // addDevice gets the typed serial with this fixed suffix, while an edit stores the bare
        // typed text in CloudID.
        deviceSerial = QStringLiteral("%1_000000000000").arg(serialText);
    }
    if (loginType == kLoginByAddress) {
        if (address.isEmpty()) {
            FancyMessageBox::showMessageOver(this, tr("Enter an IP address or domain."));
            return false;
        }
        // The device is reached on this port: only 1 to 65535 can be.
        if (!portOk || port < 1 || port > 65535) {
            FancyMessageBox::showMessageOver(this, tr("The port must be from 1 to 65535."));
            return false;
        }
    }
    if (loginType == kLoginByUuid) {
        if (uuid.isEmpty()) {
            FancyMessageBox::showMessageOver(this, tr("Enter the UUID."));
            return false;
        }
        // A UUID device is added with its UUID in the serial argument.
        deviceSerial = uuid;
    }
    const QString user = m_user->text();
    if (user.isEmpty()) {
        FancyMessageBox::showMessageOver(this, tr("Enter a user name."));
        return false;
    }
    const int vendor = currentVendor();
    CGlobalLogic* logic = CGlobalLogic::instance();

    if (m_deviceId == -1) {
        // A result of 0 or below is a refusal; saveFailureText picks its tip.
        const int result =
            logic->addDevice(groupId, loginType, address, port, deviceSerial, user, password, name, vendor);
        if (result <= 0) {
            FancyMessageBox::showMessageOver(this, saveFailureText(result));
            return false;
        }
    } else {
        // The stored record is read again and only the form's fields are overwritten, so every
        // other field of the record is kept as it was.
        Tamber_DeviceInfo d;
        Tamber_DeviceInfo_SetDefault(&d);
        if (logic->getDeviceInfo(m_deviceId, &d) <= 0) {
            FancyMessageBox::showMessageOver(this, tr("Could not read the device information."));
            return false;
        }
        FixedText::write(d.UserName, user);
        FixedText::write(d.Password, password);
        FixedText::write(d.Name, name);
        FixedText::write(d.Address, address);
        // A record stored with login type -1, which is how rows from the search are added, keeps
        // -1. Any other record takes the form's type.
        if (d.LoginType != -1)
            d.LoginType = loginType;
        // An address device also gets the cloud field's text written to CloudID; initDeviceInfo
        // filled that field from the record.
        if (loginType == kLoginByAddress || loginType == kLoginBySerial)
            FixedText::write(d.CloudID, serialText);
        else if (loginType == kLoginByUuid)
            FixedText::write(d.CloudID, uuid);
        // A device reached by serial or UUID keeps the port it had when the
        // field is no number.
        if (portOk)
            d.Port = port;
        d.GroupID = groupId;
        const int result = logic->editDevice(m_deviceId, d);
        if (result <= 0) {
            FancyMessageBox::showMessageOver(this, saveFailureText(result));
            return false;
        }
    }
    // After an edit, this reloads the record just saved.
    initDeviceInfo();
    return true;
}

void CDeviceEditDlg::onAccept()
{
    // The dialog closes only after a successful save; on a failure it stays open with the tip.
    if (onSaveDeviceInfo())
        accept();
}

// This closes without saving; the next programmatic show reloads the form anyway.
void CDeviceEditDlg::onCancel() { close(); }

void CDeviceEditDlg::keyPressEvent(QKeyEvent* event)
{
    // Return saves; every other key (Escape among them) does nothing here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        onAccept();
    // The event is accepted and the base class is never called, so QDialog's own Escape and
    // default-button handling never runs.
    event->accept();
}

// Only a programmatic show, such as exec, reloads the form, and that is what makes setDeviceID
// take effect. A spontaneous show, such as a window restored by the system, keeps what was typed.
void CDeviceEditDlg::showEvent(QShowEvent* event)
{
    CFramelessDialog::showEvent(event);
    if (!event->spontaneous())
        initDeviceInfo();
}

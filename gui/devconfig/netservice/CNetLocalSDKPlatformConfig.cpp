/*
 * Builds the platform access page (type 29). Most fields are bound by offset, but the Enable box
 * is handled by hand because its flag is 32 bits wide: fillMore reads it as an int at offset 0 and
 * gatherMore writes it back. The device name, domain ID and the radio buttons of two group boxes
 * are created and laid out but hidden, and none of them is bound.
 */
#include "CNetLocalSDKPlatformConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int kEnable = 0;

} // namespace

CNetLocalSDKPlatformConfig::CNetLocalSDKPlatformConfig(QWidget* parent)
    : CNetServiceForm("CNetLocalSDKPlatformConfig", 29, "updateLocalSDKPlatformConfig", parent)
{
    m_enable = makeCheckBox("checkBoxEnable", QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "Enable"));
    grid()->addWidget(m_enable, 0, 0);
    // The operator names are marked for translation and turned into items by text(). The item's
    // index is what is stored, as a 4-byte value at offset 4.
    const char* const operators[] = {
        QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_AUTO"),
        QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_TELCOM"),
        QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_UNIONCOM"),
        QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_CNC"),
        QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_MOBILE"),
        QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_USER")};
    QStringList items;
    for (const char* op : operators)
        items << text(op);
    QComboBox* isp = makeComboBox("comboBoxNetISP", items);
    QLineEdit* deviceName = makeLineEdit("lineEditDeviceName");
    QLineEdit* port = makeLineEdit("lineEditHostPort");
    QLineEdit* domain = makeLineEdit("lineEditDomionID");
    QLineEdit* id = makeLineEdit("lineEditID");
    QLineEdit* user = makeLineEdit("lineEditUserName");
    QLineEdit* password = makePassword("lineEditPassWord");
    QLineEdit* ip = makeLineEdit("lineEditIPAddress");
    QLineEdit* service = makeLineEdit("lineEditNetService");
    // These four accept at most 16 characters, although each of their block fields is 32 bytes
    // wide.
    for (QLineEdit* e : {service, id, password, user})
        e->setMaxLength(16);
    addRow(1, makeLabel("labelNetISP", QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP")), isp);
    addRow(1, makeLabel("labelDeviceName", QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "Device Name")),
           deviceName, 2);
    addRow(2, makeLabel("labelHostPort", QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "Port")), port);
    addRow(2, makeLabel("labelDomionID", QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "Domain ID")), domain, 2);
    addRow(3, makeLabel("labelID", QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ID")), id);
    addRow(4, makeLabel("labelUserName", QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "User Name")), user);
    addRow(5, makeLabel("labelPassWord", QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "Password")), password);
    addRow(6, makeLabel("labelIPAddress", QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "IP")), ip);
    addRow(7, makeLabel("labelNetService", QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "Network Service")), service);
    // Two groups whose buttons the device never uses: shown empty.
    auto group = [this](const char* name, const char* title, const char* first, const char* firstText,
                        const char* second, const char* secondText, QList<QWidget*>* hidden) {
        auto* box = new QGroupBox(text(title), this);
        box->setObjectName(QLatin1String(name));
        auto* row = new QHBoxLayout(box);
        // Each group gets two radio buttons, and each button is added to hidden. The loop below
        // therefore hides the buttons while the boxes themselves stay on the page.
        for (auto [n, t] : {std::pair{first, firstText}, std::pair{second, secondText}}) {
            auto* radio = new QRadioButton(text(t), box);
            radio->setObjectName(QLatin1String(n));
            row->addWidget(radio);
            *hidden << radio;
        }
        return box;
    };
    QList<QWidget*> hidden{deviceName, domain};
    // Each box spans two rows and two columns from column 2: the first covers rows 3 and 4, the
    // second rows 6 and 7.
    grid()->addWidget(group("groupBoxMediaMode", QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "Media Mode"),
                            "radioButtonMediaUDP", "UDP", "radioButtonMediaTCP", "TCP", &hidden),
                      3, 2, 2, 2);
    grid()->addWidget(group("groupBoxPlaybackMode", QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "Playback Mode"),
                            "radioButtonPlaybackTCP", "TCP", "radioButtonPlaybackUDP", "UDP", &hidden),
                      6, 2, 2, 2);
    for (QWidget* w : hidden)
        w->hide();
    grid()->setColumnStretch(4, 1);
    grid()->setRowStretch(8, 1);
    // Offsets: the ISP index at 4, four 32-byte texts at 8, 40, 72 and 104 ending at 136, the IPv4
    // address at 136 and the 4-byte port at 140.
    bind(4, CFieldBinding::ComboIndex, 4, isp);
    bind(8, CFieldBinding::Text, 32, service);
    bind(40, CFieldBinding::Text, 32, id);
    bind(72, CFieldBinding::Text, 32, user);
    bind(104, CFieldBinding::Text, 32, password);
    bind(136, CFieldBinding::IPv4, 4, ip);
    bind(140, CFieldBinding::IntEdit, 4, port);
    // The hidden widgets are passed to finish together with the bound fields.
    finish(m_enable, QList<QWidget*>{isp, port, id, ip, service, password, user} + hidden, SwitchFill::AfterFill);
}

void CNetLocalSDKPlatformConfig::fillMore()
{
    // The enable flag is a 32-bit value: any non-zero value is on.
    m_enable->setChecked(view().i32(kEnable) != 0);
    // Marked after setChecked. gatherMore writes the flag only when showsFilled reports false for
    // the box.
    CFieldBinding::markFilled(m_enable);
}

bool CNetLocalSDKPlatformConfig::gatherMore()
{
    if (!CFieldBinding::showsFilled(m_enable))
        view().setI32(kEnable, m_enable->isChecked() ? 1 : 0);
    return true;
}

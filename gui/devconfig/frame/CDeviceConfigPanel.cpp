/*
 * Drives the start panel's three button groups and decides which function buttons the bound target
 * gets. A binding (onBindDeviceChannel) enables the groups for a device with a readable record. It
 * then runs decide(true) with the new channel and device type, but with the counts and ability
 * block still held from the previous target. After that it writes the new target into the shared
 * configuration globals and calls requestConfig(). The base-class hooks fillConfig and readFailed
 * run decide(false), which also weighs the ability bytes. The panel's config block is published
 * through g_pSystemFunction while the panel owns it.
 */
#include "CDeviceConfigPanel.h"

#include "ConfigContext.h"
#include "app/CGlobalLogic.h"
#include "shell/CButtonPanel.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

namespace {

// The group of each function id.
int groupOf(int id)
{
    // This must agree with the groups the buttons are added to. showButton and isFunctionShown
    // look for a button only in the group returned here, so an alarm or storage id missing from
    // this switch would be searched for in the general group and never found.
    switch (id) {
    case 22:
    case 23:
    case 24:
    case 25:
        return CDeviceConfigPanel::AlarmGroup;
    case 26:
    case 27:
    case 28:
        return CDeviceConfigPanel::StorageGroup;
    default:
        return CDeviceConfigPanel::GeneralGroup;
    }
}

} // namespace

CDeviceConfigPanel::CDeviceConfigPanel(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigPanel"));
    initConfig(0, 148);
    // Other code reaches this panel's block through the global pointer. The destructor clears it
    // only while it still points here, so a panel built later keeps its own.
    g_pSystemFunction = &configBlock();
    auto* layout = new QVBoxLayout(this);
    m_general = new CButtonPanel(this);
    m_alarm = new CButtonPanel(this);
    m_storage = new CButtonPanel(this);
    m_general->setTitle(tr("General Config"));
    m_alarm->setTitle(tr("Alarm Config"));
    m_storage->setTitle(tr("Storage Config"));
    // Groups start disabled and are enabled only by a binding to a device with a readable record.
    // Each button's click is passed on as functionSelected.
    for (CButtonPanel* g : {m_general, m_alarm, m_storage}) {
        g->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        g->setEnabled(false);
        layout->addWidget(g);
        connect(g, &CButtonPanel::btnClicked, this, &CDeviceConfigPanel::functionSelected);
    }
}

CDeviceConfigPanel::~CDeviceConfigPanel()
{
    if (g_pSystemFunction == &configBlock())
        g_pSystemFunction = nullptr;
}

CButtonPanel* CDeviceConfigPanel::group(int code) const
{
    switch (code) {
    case GeneralGroup:
        return m_general;
    case AlarmGroup:
        return m_alarm;
    case StorageGroup:
        return m_storage;
    default:
        return nullptr;
    }
}

void CDeviceConfigPanel::addFunctionButton(int groupCode, const QString& text, const QString& hint, const QIcon& icon,
                                           int id)
{
    if (CButtonPanel* g = group(groupCode))
        g->addButton(text, hint, icon, id, QSize(100, 100));
}

void CDeviceConfigPanel::setFunctionButtonHidden(int groupCode, int id, bool hidden)
{
    if (CButtonPanel* g = group(groupCode))
        g->setButtonHidden(id, hidden);
}

bool CDeviceConfigPanel::isFunctionShown(int id) const
{
    // Only the button's own hidden flag decides. A disabled group does not make its buttons count
    // as not shown.
    CButtonPanel* g = group(groupOf(id));
    QToolButton* button = g ? g->button(id) : nullptr;
    return button && !button->isHidden();
}

void CDeviceConfigPanel::showButton(int id, bool shown)
{
    setFunctionButtonHidden(groupOf(id), id, !shown);
}

void CDeviceConfigPanel::setGroupsEnabled(bool enabled)
{
    m_general->setEnabled(enabled);
    m_alarm->setEnabled(enabled);
    m_storage->setEnabled(enabled);
}

void CDeviceConfigPanel::decide(bool atBinding)
{
    const bool channel = g_nCurrentChannel >= 0;
    const bool type2 = g_nCurrentDeviceType == 2;
    const int ch = g_nCurrentChannel;
    auto byte = [](int n) { return DeviceConfig::systemFunctionByte(n) != 0; };
    // A negative channel means the device itself is the target, and type 2 counts as both levels.
    // For channel -1 and type 1, ids 17, 29, 30, 31, 22 and 26 are shown at binding, while 27, 23
    // and 20 are hidden.
    const bool deviceLevel = !channel || type2;
    const bool channelLevel = channel || type2;

    // Ids set only in this branch keep their binding-time state through decide(false). They depend
    // on the target's shape alone, not on ability bytes.
    if (atBinding) {
        showButton(17, deviceLevel);
        showButton(20, type2);
        showButton(29, deviceLevel);
        showButton(30, deviceLevel);
        showButton(31, deviceLevel);
        showButton(33, true);
        showButton(22, deviceLevel);
        showButton(26, deviceLevel);
        showButton(27, channelLevel);
    }
    showButton(19, channel && g_nAnalogChannelNum != 0 && byte(74));
    if (atBinding) {
        showButton(23, channelLevel);
        // The counts here are still the previous target's. With 8 alarm inputs and 4 analog
        // channels, channel 8 hides id 24 at binding (neither 8 < 8 nor 8 > 8), but shows it after
        // the read, where 8 >= 4 is enough. Channel 9 shows it in both cases.
        showButton(24, (byte(10) || byte(11)) && channelLevel &&
                     (ch < g_nAlarmInNum || (ch > g_nAlarmInNum && ch >= g_nAnalogChannelNum)));
    } else {
        showButton(23, channelLevel && (byte(7) || byte(8) || byte(9) || byte(17)));
        showButton(24, (byte(10) || byte(11)) && channelLevel && (ch < g_nAlarmInNum || ch >= g_nAnalogChannelNum));
    }
    showButton(25, byte(10) && deviceLevel && g_nAlarmOutNum > 0);
    if (atBinding) {
        // At binding, a channel at or past the analog count still shows id 18 when byte 119 is
        // set. After the read, only analog channels or type 2 show it.
        showButton(18, (channel && (ch < g_nAnalogChannelNum || byte(119))) || type2);
        showButton(28, channelLevel);
    } else {
        showButton(18, (channel && ch < g_nAnalogChannelNum) || type2);
        showButton(28, channelLevel && byte(2));
    }
    showButton(32, !channel);
}

void CDeviceConfigPanel::onBindDeviceChannel(long lDeviceID, int nChannel)
{
    // A device id of 0 or below unbinds: the groups are disabled and the shared globals are left
    // as they were.
    const bool target = lDeviceID > 0;
    setGroupsEnabled(target);
    m_boundDevice = lDeviceID;
    if (!target)
        return;
    Tamber_DeviceInfo record;
    std::memset(&record, 0, sizeof record);
    if (CGlobalLogic::instance()->getDeviceInfo(lDeviceID, &record) <= 0) {
        // A device without a readable record is no target.
        setGroupsEnabled(false);
        m_boundDevice = 0;
        return;
    }
    // A record with a nonzero Vendor keeps the groups disabled, though the binding still decides
    // and requests the read.
    if (record.Vendor != 0)
        setGroupsEnabled(false);

    // The binding decides with the context and block of the previous target.
    const int previousChannel = g_nCurrentChannel;
    const int previousType = g_nCurrentDeviceType;
    g_nCurrentChannel = nChannel;
    g_nCurrentDeviceType = record.DeviceType;
    // Channel and device type of the new target; counts and block as they stand.
    decide(true);
    g_nCurrentChannel = previousChannel;
    g_nCurrentDeviceType = previousType;

    // The context is written only after the binding's decision, and before requestConfig, so the
    // read is for the new device and channel.
    g_lCurrentDeviceID = lDeviceID;
    g_nCurrentChannel = nChannel;
    g_nAlarmOutNum = record.AlarmChan;
    g_nAnalogChannelNum = record.AnalogChan;
    g_nDigitalChannelNum = record.DigitalChan;
    g_nAlarmInNum = record.AlarmInputChan;
    g_nCurrentDeviceType = record.DeviceType;
    std::memcpy(g_szCurrentCloudID, record.CloudID, sizeof g_szCurrentCloudID);
    requestConfig();
}

void CDeviceConfigPanel::fillConfig()
{
    decide(false);
}

void CDeviceConfigPanel::readFailed(int)
{
    // A failed read leaves no ability block: decide as for a zero block.
    block().fill('\0');
    // With every byte zero, ids 19, 23, 24, 25 and 28 are hidden, while 18 still follows the
    // channel and device type.
    decide(false);
}

void CDeviceConfigPanel::onUpdateDeviceUpgradeProgress(long deviceId, long handle, int kind, int progress, int state,
                                                      int error)
{
    CLoadingWidget::onUpdateDeviceUpgradeProgress(deviceId, handle, kind, progress, state, error);
    // Only the bound device's upgrade disables the groups. They are enabled again by the next
    // binding to a device with a readable record.
    if (deviceId == m_boundDevice)
        setGroupsEnabled(false);
}

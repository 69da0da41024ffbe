/*
 * Hosts the device tree and, beside it, a stack holding the start panel at index 0 and one page
 * per row of kPages, with the panel's buttons taken from kButtons. A tree click, or the window's
 * own bindDeviceChannel signal, binds this window and then the panel to a device and channel. A
 * panel button switches the stack to the page of its function id. Reads and saves go to the core
 * for the bound device and channel, and the core's answers are filtered and passed to pages
 * through signals wired as each page is built. A dropped target is remembered, so the shown page
 * stays, hears that its device is offline, and is shown again when the device returns.
 */
#include "CDeviceConfigWidget.h"

#include "CConfigTabWindow.h"
#include "CDeviceConfigPanel.h"
#include "ConfigContext.h"
#include "ConfigTypes.h"
#include "app/CGlobalLogic.h"
#include "app/SkinLoader.h"
#include "devconfig/alarm/CAlarmInputConfig.h"
#include "devconfig/alarm/CAlarmOutputConfig.h"
#include "devconfig/alarm/CExceptionHandling.h"
#include "devconfig/alarm/CVideoDetectConfig.h"
#include "devconfig/image/CCameraParamConfig.h"
#include "devconfig/image/CChannelManagerConfig.h"
#include "devconfig/image/CEncodeConfig.h"
#include "devconfig/image/COutputModeConfig.h"
#include "devconfig/image/CPTZConfig.h"
#include "devconfig/network/CNetworkConfig.h"
#include "devconfig/storage/CDiskConfig.h"
#include "devconfig/storage/CRecordConfig.h"
#include "devconfig/storage/CSnapConfig.h"
#include "devconfig/system/CSystemConfig.h"
#include "devconfig/system/CSystemVersion.h"
#include "devconfig/system/CToolManagerConfig.h"
#include "devconfig/image/cuartconfig.h"
#include "devices/CDeviceTreeWidget.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"
#include "shell/TileIcon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QStackedLayout>

#include <cstring>

namespace {

// This is the newest window built. The QPointer turns null when that window is destroyed, and
// windowFor then has no fallback.
QPointer<CDeviceConfigWidget> s_latest;

constexpr int kDeviceConfigTree = 7;

// The pages of the window by function id, in the order they are built.
// Pages of other configuration areas add their rows here.
struct PageRow {
    // The key in m_pages and the id emitted by the panel's button.
    int functionId;
    // Builds the page with the window as parent and wires its signals in both directions.
    QWidget* (*create)(CDeviceConfigWidget* window);
    bool stacked = true; // false: built and kept hidden, never shown by its id
};

QWidget* makeException(CDeviceConfigWidget* w)
{
    return new CExceptionHandling(w);
}

// The picture path comes back to every page wired to updateCapturePic (this page and the overlay
// page alike), whichever of them asked.
QWidget* makeVideoDetect(CDeviceConfigWidget* w)
{
    auto* page = new CVideoDetectConfig(w);
    QObject::connect(page, &CVideoDetectConfig::catchPicture, w, &CDeviceConfigWidget::onCatchPicture);
    QObject::connect(w, &CDeviceConfigWidget::updateCapturePic, page, &CVideoDetectConfig::updateCapturePic);
    return page;
}

QWidget* makeAlarmInput(CDeviceConfigWidget* w)
{
    return new CAlarmInputConfig(w);
}

QWidget* makeAlarmOutput(CDeviceConfigWidget* w)
{
    return new CAlarmOutputConfig(w);
}

QWidget* makeEncode(CDeviceConfigWidget* w)
{
    return new CEncodeConfig(w);
}

QWidget* makeCamera(CDeviceConfigWidget* w)
{
    return new CCameraParamConfig(w);
}

QWidget* makeOverlay(CDeviceConfigWidget* w)
{
    auto* page = new COutputModeConfig(w);
    QObject::connect(page, &COutputModeConfig::capture, w, &CDeviceConfigWidget::onCatchPicture);
    QObject::connect(w, &CDeviceConfigWidget::updateCapturePic, page, &COutputModeConfig::onUpdateCapturePic);
    QObject::connect(w, &CDeviceConfigWidget::deviceChanged, page, &COutputModeConfig::onDeviceChanged);
    return page;
}

QWidget* makeChannels(CDeviceConfigWidget* w)
{
    auto* page = new CChannelManagerConfig(w);
    QObject::connect(w, &CDeviceConfigWidget::updateDigRemoteChannelConfig, page,
                     &CChannelManagerConfig::updateDigRemoteChannelConfig);
    QObject::connect(w, &CDeviceConfigWidget::updateDigRemoteChannelSearchDevice, page,
                     &CChannelManagerConfig::updateDigRemoteChannelSearchDevice);
    QObject::connect(w, &CDeviceConfigWidget::updateDigitalChannelModifyDeviceIP, page,
                     &CChannelManagerConfig::updateDigitalChannelModifyDeviceIP);
    return page;
}

QWidget* makeUart(CDeviceConfigWidget* w)
{
    return new cuartconfig(w);
}

QWidget* makePtz(CDeviceConfigWidget* w)
{
    return new CPTZConfig(w);
}

QWidget* makeDisk(CDeviceConfigWidget* w)
{
    auto* page = new CDiskConfig(w);
    QObject::connect(w, &CDeviceConfigWidget::updateSaveOpertionStorageInfoResult, page,
                     &CDiskConfig::onUpdateSaveOpertionStorageInfoResult);
    return page;
}

QWidget* makeRecord(CDeviceConfigWidget* w)
{
    return new CRecordConfig(w);
}

QWidget* makeSnap(CDeviceConfigWidget* w)
{
    return new CSnapConfig(w);
}

QWidget* makeNetwork(CDeviceConfigWidget* w)
{
    auto* page = new CNetworkConfig(w);
    QObject::connect(w, &CDeviceConfigWidget::updateNetEmailTestResult, page,
                     &CNetworkConfig::updateNetEmailTestResult);
    QObject::connect(w, &CDeviceConfigWidget::getSeviceWifiDevices, page, &CNetworkConfig::getSeviceWifiDevices);
    QObject::connect(w, &CDeviceConfigWidget::updateNetPMSClearPhoneInfoNum, page,
                     &CNetworkConfig::updateNetPMSClearPhoneInfoNum);
    QObject::connect(page, &CNetworkConfig::emitSearchWifiDevices, w, &CDeviceConfigWidget::onSearchWifiDevices);
    QObject::connect(page, &CNetworkConfig::emitclearPhoneInfoNum, w, &CDeviceConfigWidget::onClearPboneInfoNum);
    return page;
}

QWidget* makeSystem(CDeviceConfigWidget* w)
{
    return new CSystemConfig(w);
}

QWidget* makeVersion(CDeviceConfigWidget* w)
{
    return new CSystemVersion(w);
}

QWidget* makeToolManager(CDeviceConfigWidget* w)
{
    auto* page = new CToolManagerConfig(w);
    using W = CDeviceConfigWidget;
    using T = CToolManagerConfig;
    QObject::connect(w, &W::updateUserManagerResult, page, &T::updateUserManagerResult);
    QObject::connect(w, &W::updateUserManagerInfo, page, &T::updateUserManagerInfo);
    QObject::connect(w, &W::updateDeviceExportConfig, page, &T::updateDeviceExportConfig);
    QObject::connect(w, &W::updateDeviceImportConfigResult, page, &T::updateDeviceImportConfigResult);
    QObject::connect(page, &T::startUpgrade, w, &W::onStartUpgrade);
    QObject::connect(page, &T::getCurrentDeviceID, w, &W::onGetCurrentDeviceID);
    return page;
}

// Every page is built in the constructor and stacked after the panel in this order. Id 21 is built
// but never stacked and has no button, so selecting it does nothing.
const PageRow kPages[] = {
    {17, makeNetwork},
    {29, makeSystem},
    {30, makeVersion},
    {31, makeToolManager},
    {18, makeEncode},
    {19, makePtz},
    {20, makeCamera},
    {21, makeUart, false},
    {32, makeChannels},
    {33, makeOverlay},
    {22, makeException},
    {23, makeVideoDetect},
    {24, makeAlarmInput},
    {25, makeAlarmOutput},
    {26, makeDisk},
    {27, makeRecord},
    {28, makeSnap},
};

// The start panel's buttons, in the order they are added.
struct ButtonRow {
    int group;
    int functionId;
    const char* text;
    const char* hint;
    const char* icon;
};

// Texts are only marked for translation here, in the panel's context, and are translated in
// addButtons. Each row's group must match groupOf in the panel or showButton will not find the
// button: ids 22 to 25 are alarm, 26 to 28 storage, and the rest general.
const ButtonRow kButtons[] = {
    {CDeviceConfigPanel::GeneralGroup, 29, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "System Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "System Config"), "/buttons/SystemConfig.png"},
    {CDeviceConfigPanel::GeneralGroup, 17, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Network"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Network"), "/buttons/Network.png"},
    {CDeviceConfigPanel::GeneralGroup, 18, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Encode Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Encode Config"), "/buttons/EncodeConfig.png"},
    {CDeviceConfigPanel::GeneralGroup, 20, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Camera Param"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Camera Param"), "/buttons/CameraParam.png"},
    {CDeviceConfigPanel::GeneralGroup, 33, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Overlay"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Overlay"), "/buttons/OutputMode.png"},
    {CDeviceConfigPanel::GeneralGroup, 19, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "PTZ Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "PTZ Config"), "/buttons/PTZConfig.png"},
    {CDeviceConfigPanel::GeneralGroup, 32, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Channel Manager"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Channel Manager"), "/buttons/ChannelManager.png"},
    {CDeviceConfigPanel::GeneralGroup, 31, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Tool Manager"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Tool Manager"), "/buttons/ToolManager.png"},
    {CDeviceConfigPanel::GeneralGroup, 30, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Version Info"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Version Info"), "/buttons/VersionInfo.png"},
    {CDeviceConfigPanel::AlarmGroup, 22, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Abnormality"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Exception Handling"), "/buttons/ExceptionHandling.png"},
    {CDeviceConfigPanel::AlarmGroup, 23, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Video Detect"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Video Detect"), "/buttons/VideoDetect.png"},
    {CDeviceConfigPanel::AlarmGroup, 24, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Alarm Input"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Alarm Input"), "/buttons/AlarmInput.png"},
    {CDeviceConfigPanel::AlarmGroup, 25, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Alarm Output"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Alarm Output"), "/buttons/AlarmOutput.png"},
    {CDeviceConfigPanel::StorageGroup, 26, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Disk Manager"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Disk Manager"), "/buttons/DiskManager.png"},
    {CDeviceConfigPanel::StorageGroup, 27, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Record Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Record Config"), "/buttons/RecordSettings.png"},
    {CDeviceConfigPanel::StorageGroup, 28, QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Snap Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Snap Config"), "/buttons/Pictures.png"},
};

} // namespace

CDeviceConfigWidget::CDeviceConfigWidget(QWidget* parent)
    : QWidget(parent)
{
    s_latest = this;
    setObjectName(QStringLiteral("DeviceConfigWidget"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* tree = new CDeviceTreeWidget(this, kDeviceConfigTree);
    m_tree = tree;
    m_tree->setMinimumSize(200, 200);
    m_tree->setMaximumSize(200, 65535);
    m_tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(m_tree);
    m_stack = new QStackedLayout;
    layout->addLayout(m_stack, 1);
    m_panel = new CDeviceConfigPanel(this);
    m_panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Added first, so the panel is index 0 and the stack's current widget at start.
    m_stack->addWidget(m_panel);
    addPages();
    addButtons();

    // For each source, the window's slot is connected before the panel's, and direct connections
    // run in that order. So the window already holds the new device and channel when the panel's
    // binding runs.
    connect(tree, &CDeviceTreeWidget::channelClicked, this, &CDeviceConfigWidget::onBindDeviceChannel);
    connect(tree, &CDeviceTreeWidget::channelClicked, m_panel, &CDeviceConfigPanel::onBindDeviceChannel);
    connect(this, &CDeviceConfigWidget::bindDeviceChannel, this, &CDeviceConfigWidget::onBindDeviceChannel);
    connect(this, &CDeviceConfigWidget::bindDeviceChannel, m_panel, &CDeviceConfigPanel::onBindDeviceChannel);
    connect(m_panel, &CDeviceConfigPanel::functionSelected, this, &CDeviceConfigWidget::onFunctionSelected);

    CGlobalLogic* logic = CGlobalLogic::instance();
    connect(logic, &CGlobalLogic::updateDeviceUpgradeProgress, m_panel,
            &CDeviceConfigPanel::onUpdateDeviceUpgradeProgress);
    connect(logic, &CGlobalLogic::deviceConfigUpdated, this, &CDeviceConfigWidget::onDeviceConfigUpdate);
    connect(logic, &CGlobalLogic::deviceConfigSaved, this, &CDeviceConfigWidget::onDeviceConfigSaved);
    connect(logic, &CGlobalLogic::updateDeviceDisconnectStatus, this,
            &CDeviceConfigWidget::onUpdateDeviceDisconnectStatus);
    connect(logic, &CGlobalLogic::capturePictureByDeviceConfig, this,
            &CDeviceConfigWidget::onCapturePictureByDeviceConfig);
}

CDeviceConfigWidget::~CDeviceConfigWidget() = default;

CDeviceConfigWidget* CDeviceConfigWidget::windowFor(QWidget* page)
{
    // Pages are built with the window as parent, so this walk finds it from any page inside.
    // Otherwise the newest window is returned, which may be null.
    for (QWidget* w = page; w; w = w->parentWidget()) {
        if (auto* window = qobject_cast<CDeviceConfigWidget*>(w))
            return window;
    }
    return s_latest.data();
}

void CDeviceConfigWidget::addPages()
{
    for (const PageRow& row : kPages) {
        QWidget* page = row.create(this);
        m_pages.insert(row.functionId, page);
        if (row.stacked)
            m_stack->addWidget(page);
        else
            page->hide();
        // Only pages that declare returnToMainPanel() are wired, by string signature since the
        // page types differ. The signature must stay in normalized form for the lookup to match.
        if (page->metaObject()->indexOfSignal("returnToMainPanel()") >= 0)
            connect(page, SIGNAL(returnToMainPanel()), this, SLOT(onReturnMainPanel()));
    }
}

void CDeviceConfigWidget::addButtons()
{
    for (const ButtonRow& row : kButtons) {
        m_panel->addFunctionButton(row.group, CDeviceConfigPanel::tr(row.text), CDeviceConfigPanel::tr(row.hint),
                                   TileIcon::icon(QLatin1String(row.icon)), row.functionId);
    }
}

QWidget* CDeviceConfigWidget::currentPage() const
{
    return m_stack->currentWidget();
}

void CDeviceConfigWidget::selectDevice(long deviceId)
{
    if (auto* tree = qobject_cast<CDeviceTreeWidget*>(m_tree))
        tree->selectDevice(deviceId);
}

// A show from the program (not a window-system restore) starts again at the start panel. Restoring
// a minimized window keeps the page that was shown.
void CDeviceConfigWidget::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        m_stack->setCurrentWidget(m_panel);
    QWidget::showEvent(event);
}

void CDeviceConfigWidget::onFunctionSelected(int id)
{
    // Unknown ids give null, and an unstacked page such as id 21's is not in the stack. Both leave
    // the stack as it is.
    QWidget* page = m_pages.value(id);
    if (page && m_stack->indexOf(page) >= 0)
        m_stack->setCurrentWidget(page);
}

void CDeviceConfigWidget::onReturnMainPanel()
{
    m_stack->setCurrentWidget(m_panel);
}

void CDeviceConfigWidget::onGetDeviceConfig(int type, QByteArray block)
{
    // A page that asks after its device dropped hears at once that the
    // device is offline, rather than waiting for an answer that cannot come.
    if (m_device < 1 && m_lostDevice > 0 && !block.isEmpty()) {
        emit notifyUpdateConfigResult(type, TAMBER_ERR_OFFLINE);
        return;
    }
    // Without a bound device, or with an empty block, nothing is sent and no result is emitted.
    if (m_device < 1 || block.isEmpty())
        return;
    // Only type 46 passes an extra value, derived from the device record and channel. Without a
    // readable record the value stays -1.
    int extra = -1;
    if (type == 46) {
        Tamber_DeviceInfo record;
        std::memset(&record, 0, sizeof record);
        if (CGlobalLogic::instance()->getDeviceInfo(m_device, &record) > 0)
            extra = DeviceConfig::alarmInReadExtra(record, m_channel);
    }
    // The core never writes the buffer; it only wants one of the type's size.
    const int sent = CGlobalLogic::instance()->getDeviceConfig(m_device, m_channel, type, block.data(), block.size(), extra);
    // A read the core refuses is answered at once as failed: the page never
    // waits for an answer that will not come.
    if (sent != TAMBER_OK)
        emit notifyUpdateConfigResult(type, sent < 0 ? sent : TAMBER_FAILED);
}

void CDeviceConfigWidget::onSaveDeviceConfig(int type, QByteArray block)
{
    // Save results come back through onDeviceConfigSaved. Here, an unbound window or an empty
    // block sends nothing.
    if (m_device < 1 || block.isEmpty())
        return;
    CGlobalLogic::instance()->setDeviceConfig(m_device, m_channel, type, block.constData(), block.size());
}

void CDeviceConfigWidget::onDeviceConfigUpdate(long device, int channel, int type, QByteArray block, int size,
                                               int result)
{
    // Answers for any other device are dropped, including answers for a lost device.
    if (device != m_device)
        return;
    // The remote channel dialog's answers pass whatever their channel.
    if (channel != m_channel && type != 60 && type != 61)
        return;
    // A zero or negative result reaches pages as a failed read, before any size check.
    if (result <= 0) {
        emit notifyUpdateConfigResult(type, result);
        return;
    }
    // A block whose length differs from the reported size, or one failing the type's size test, is
    // dropped with no result emitted.
    if (block.isEmpty() || block.size() != size)
        return;
    if (!DeviceConfig::sizeTestPasses(type, size))
        return;
    // Types 20, 58, 60 and 61 go only to their page's own signal. Type 65 goes to the tool manager
    // signal and then also through updateConfig, as every other type does.
    switch (type) {
    case 20:
        emit getSeviceWifiDevices(block);
        return;
    case 58:
        emit updateUserManagerInfo(device, channel, type, block, result);
        return;
    case 60:
        emit updateDigRemoteChannelConfig(device, channel, type, block, result);
        return;
    case 61:
        emit updateDigRemoteChannelSearchDevice(device, channel, type, block, result, size);
        return;
    case 65:
        emit updateDeviceExportConfig(device, channel, type, block, result);
        break;
    default:
        break;
    }
    emit updateConfig(type, device, channel, block);
}

void CDeviceConfigWidget::onDeviceConfigSaved(long device, int channel, int type, int result)
{
    // Unlike reads, save results are not filtered by device or channel. The order of these checks
    // decides which signal a type gets.
    if (type == 23) {
        emit updateNetPMSClearPhoneInfoNum(result);
        return;
    }
    if (type == 6) {
        emit updateNetEmailTestResult(device, channel, result);
        return;
    }
    // There is no return here: types 51 to 57 go on to the checks below. With result 1, they also
    // emit notifySaveConfigResult.
    if (type >= 51 && type <= 57)
        emit updateUserManagerResult(device, channel, type, result);
    if (type == 62) {
        emit updateDigitalChannelModifyDeviceIP(device, channel, type, result);
        return;
    }
    // Any other result for type 38 is handled below as a plain save.
    if (type == 38 && result == -40) {
        FancyMessageBox::showMessage(tr("The channel name is too long."));
        return;
    }
    if (type == 32) {
        emit updateSaveOpertionStorageInfoResult(device, channel, type, result);
        return;
    }
    // Only result -100 reaches the restart question. Type 65 gets the import signal either way,
    // and with any other result it also gets the general save result.
    if (result != -100) {
        emit notifySaveConfigResult(type, result);
        if (type == 65)
            emit updateDeviceImportConfigResult(device, channel, type, result);
        return;
    }
    if (type == 65) {
        emit updateDeviceImportConfigResult(device, channel, type, result);
        return;
    }
    // Type 36 uses the restore-defaults wording; every other type uses the settings wording.
    const QString text = type == 36
                             ? tr("Defaults restored. They take effect after the device restarts. Restart now?")
                             : tr("Settings saved. They take effect after the device restarts. Restart now?");
    // Closing the question without a button answers "No".
    if (CMessageBox::question(QApplication::activeWindow(), tr("Confirm"), text, tr("Yes"), tr("No"), QString(), 0,
                              -1) == 0)
        CGlobalLogic::instance()->rebootDevice(device);
}

void CDeviceConfigWidget::onBindDeviceChannel(long device, int channel)
{
    // A new binding to a real device forgets the lost one, so that device's later return is
    // ignored.
    if (device > 0)
        m_lostDevice = 0;
    if (device != m_device || channel != m_channel) {
        m_device = device;
        m_channel = channel;
        // Channel -1 outside an in-place rebind goes to the start panel; otherwise the shown page
        // is shown again. A rebind from a drop or return happens in place, so a tab window keeps
        // its tab. For example, clicking device 5's own node while on one of its channel pages
        // returns to the panel.
        if (channel == -1 && !m_inPlace)
            m_stack->setCurrentWidget(m_panel);
        else
            showCurrentAgain(m_inPlace);
    }
    // deviceChanged is emitted on every binding, even one to the same target, such as a reconnect
    // while bound.
    m_device = device;
    m_channel = channel;
    emit deviceChanged(device, channel);
}

void CDeviceConfigWidget::onUpdateDeviceDisconnectStatus(long device, int status)
{
    // current is the bound device; lost is a device that dropped while bound, with nothing bound
    // since.
    const bool current = device > 0 && device == m_device;
    const bool lost = device > 0 && m_device < 1 && device == m_lostDevice;
    if (!current && !lost)
        return;
    Tamber_DeviceInfo record;
    std::memset(&record, 0, sizeof record);
    // Status 1 counts as online only when the device has a readable record.
    const bool online = status == 1 && CGlobalLogic::instance()->getDeviceInfo(device, &record) > 0;
    // The drop and the return of the target keep the page (and tab) shown:
    // the person did not choose another.
    m_inPlace = true;
    // Suppose bound device 7 on channel 3 drops. The lost pair becomes 7 and 3, and the window
    // binds to 0, 0. Since channel 0 is not -1, the page is re-shown in place, and its read
    // request gets the offline result. When device 7 returns, the window binds (7, 3) in place.
    if (current && online) {
        emit bindDeviceChannel(device, m_channel);
    } else if (current) {
        // The shown page asks again and is told the device is offline.
        m_lostDevice = device;
        m_lostChannel = m_channel;
        emit bindDeviceChannel(0, 0);
    } else if (online) {
        // The lost target is back: bound again, the shown page reads again
        // and the start panel's buttons come back.
        emit bindDeviceChannel(device, m_lostChannel);
    }
    // Reset, so later bindings from the tree follow onBindDeviceChannel's usual choice between
    // panel and page.
    m_inPlace = false;
}

void CDeviceConfigWidget::onUpdateCurrentConfigPage()
{
    // Not in place: a tab window is hidden and shown like any page, so its tabs are rebuilt on the
    // show.
    showCurrentAgain(false);
}

void CDeviceConfigWidget::showCurrentAgain(bool inPlace)
{
    QWidget* current = m_stack->currentWidget();
    if (!current)
        return;
    // In place, a tab window keeps its current tab while that tab is still offered.
    if (auto* tabs = qobject_cast<CConfigTabWindow*>(current); tabs && inPlace) {
        tabs->showAgainInPlace();
        return;
    }
    // Hiding and then showing sends the page a fresh show event, so its show handling runs again
    // as on a first show.
    current->hide();
    current->show();
}

void CDeviceConfigWidget::onCatchPicture()
{
    // A device-level target (negative channel) captures from channel 0.
    CGlobalLogic::instance()->captureByChannel(m_device, m_channel < 0 ? 0 : m_channel, 0);
}

void CDeviceConfigWidget::onCapturePictureByDeviceConfig(long, int, int, QString path)
{
    // The path is passed to every connected page, whatever device and channel the capture came
    // from.
    emit updateCapturePic(path);
}

void CDeviceConfigWidget::onGetCurrentDeviceID(long& device)
{
    // The reference is filled while the page's emit is running (both on the GUI thread), so the
    // page has the id when emit returns.
    device = m_device;
}

void CDeviceConfigWidget::onSearchWifiDevices()
{
    // Nothing is sent without a bound device or a positive size for type 20. The device list comes
    // back as type 20 through onDeviceConfigUpdate and goes to the network page.
    const int size = DeviceConfig::configTypeInfo(20).size;
    if (m_device < 1 || size <= 0)
        return;
    // The core answers into a block of its own; this one only gives the size.
    QByteArray buffer(size, '\0');
    CGlobalLogic::instance()->searchWifiDevices(m_device, m_channel, buffer.data());
}

void CDeviceConfigWidget::onClearPboneInfoNum(int type, QByteArray block)
{
    // The block is sent with the window's device and channel. Its save result comes back through
    // onDeviceConfigSaved, where type 23 goes to updateNetPMSClearPhoneInfoNum.
    if (m_device < 1 || block.isEmpty())
        return;
    // The core copies the block at the call.
    CGlobalLogic::instance()->setDeviceConfig(m_device, m_channel, type, block.constData(), block.size());
}

void CDeviceConfigWidget::onStartUpgrade(QByteArray data, int online)
{
    if (m_device < 1 || data.isEmpty())
        return;
    // Progress comes back from the core to the panel, which disables its groups while this is the
    // bound device.
    CGlobalLogic::instance()->startDeviceUpgradeData(m_device, data, online);
}

/*
 * Runs one live-view page: a grid of video cells with its split tool bar, a state area and a
 * collapsible device tree. Each page owns a block of CDisplayWidget::kWindows global window
 * numbers from m_firstWindow. Cell signals come in as indexes and become global numbers, and the
 * window in m_activeWindow receives what the tree asks to play, recordings, sound and PTZ
 * commands. CGlobalLogic does the work and answers through its signals, which the page turns into
 * cell updates. s_pages lists the live pages so tour status reaches them all, and PTZ preset
 * commands wait in m_pendingPresets until the device answers.
 */
#include "CRealPlayWidget.h"

#include "CAddViewProjectDlg.h"
#include "CDisplayWidget.h"
#include "CPTZButtons.h"
#include "CPtzCtrlPanel.h"
#include "CVToolBtnPanel.h"
#include "CVideoWnd.h"
#include "LiveSettings.h"
#include "app/CGlobalData.h"
#include "app/CGlobalLogic.h"
#include "app/CSystemState.h"
#include "app/FixedText.h"
#include "app/FunctionId.h"
#include "app/SkinLoader.h"
#include "devices/CAddGroupDlg.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/GroupCommands.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLocale>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

// These are the window counts the tool bar offers, nine of them, passed with that count.
const int CRealPlayWidget::kSplits[9] = {1, 4, 6, 8, 9, 16, 25, 36, 64};
// Guarded pointers make a destroyed page read as null rather than dangle.
QList<QPointer<CRealPlayWidget>> CRealPlayWidget::s_pages;

QWidget* CRealPlayWidget::create(int functionId)
{
    if (functionId < FuncMonitorPage1 || functionId > FuncMonitorPage4)
        return nullptr;
    // Page k (0 to 3, counted from FuncMonitorPage1) starts at window k * kWindows; e.g.
    // FuncMonitorPage1 + 2 starts at 2 * kWindows. Any other id makes no page.
    return new CRealPlayWidget(nullptr, (functionId - FuncMonitorPage1) * CDisplayWidget::kWindows);
}

CRealPlayWidget::CRealPlayWidget(QWidget* parent, int firstWindow)
    : CDropWidget(parent)
    , m_activeWindow(firstWindow)
    , m_firstWindow(firstWindow)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(3, 3, 5, 0);

    auto* left = new QVBoxLayout;
    left->setMargin(0);
    left->setSpacing(0);
    m_display = new CDisplayWidget(this, 0, firstWindow, 4);
    m_display->setStyleSheet(QStringLiteral("#CVideoWnd{background-color:rgb(92,101,118);}"));
    m_display->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The page opens with four windows.
    m_display->setWindowMode(4);
    left->addWidget(m_display);
    auto* bottom = new QGridLayout;
    m_state = new CSystemState(this);
    bottom->addWidget(m_state, 0, 0, 3, 3);
    m_toolBar = new CVToolBtnPanel(kSplits, 9, this, 0);
    m_toolBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_toolBar->setMaximumSize(65535, 50);
    m_toolBar->setObjectName(QStringLiteral("VToolBtnPanel"));
    bottom->addWidget(m_toolBar, 1, 4, 1, 8);
    left->addLayout(bottom);
    outer->addLayout(left);

    auto* right = new QHBoxLayout;
    right->setMargin(0);
    right->setSpacing(0);
    m_toggle = new QToolButton(this);
    m_toggle->setObjectName(QStringLiteral("ToggleButton"));
    m_toggle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_toggle->setFixedWidth(9);
    m_toggle->setCheckable(true);
    m_toggle->setToolTip(tr("Toggle"));
    // The checked state shows the left arrow and the unchecked state the right one.
    QIcon arrows;
    arrows.addFile(skinPath() + QStringLiteral("/icons/PanelLeftArrow.png"), QSize(), QIcon::Normal, QIcon::On);
    arrows.addFile(skinPath() + QStringLiteral("/icons/PanelRightArrow.png"), QSize(), QIcon::Normal, QIcon::Off);
    m_toggle->setIcon(arrows);
    m_toggle->setIconSize(QSize(9, 192));
    right->addWidget(m_toggle);
    m_tree = new CDeviceTreeWidget(this, Tree_Type(0));
    m_tree->setMinimumSize(200, 200);
    m_tree->setMaximumSize(200, 65535);
    m_tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    right->addWidget(m_tree);
    outer->addLayout(right);

    // Each click flips both the check state and the tree's visibility, so the arrow follows the
    // tree as long as the two start in step.
    connect(m_toggle, &QToolButton::clicked, this, &CRealPlayWidget::onToggleDeviceTree);
    connect(m_toolBar, &CVToolBtnPanel::changeWindowMode, this, &CRealPlayWidget::emitChangeWindowMode);
    // The bar shows the split in use, however it came.
    m_toolBar->showWindowMode(m_display->getWindowMode());
    connect(m_display->videoWnd(), &CVideoWnd::sig_wndNumberChanged, m_toolBar, &CVToolBtnPanel::showWindowMode);
    connect(this, &CRealPlayWidget::emitUpdateTourStatus, m_toolBar, &CVToolBtnPanel::updateTourStatus);
    connect(this, &CRealPlayWidget::emitUpdateRecordStatus, m_toolBar, &CVToolBtnPanel::updateRecordStatus);
    connect(m_display, &CDisplayWidget::activeWnd, this, &CRealPlayWidget::onActiveWnd);
    connect(m_display, &CDisplayWidget::capture, this, &CRealPlayWidget::onCapture);
    connect(m_display, &CDisplayWidget::startRecord, this, &CRealPlayWidget::onStartRecord);
    connect(m_display, &CDisplayWidget::stopRecord, this, &CRealPlayWidget::onStopRecord);
    connect(m_display, &CDisplayWidget::openSound, this, &CRealPlayWidget::onOpenSound);
    connect(m_display, &CDisplayWidget::closeSound, this, &CRealPlayWidget::onCloseSound);
    connect(m_display, &CDisplayWidget::stopVideo, this, &CRealPlayWidget::onStopVideo);
    connect(m_display, &CDisplayWidget::ptzControl, this, &CRealPlayWidget::onPTZControl);
    connect(m_display, &CDisplayWidget::cruiseControl, this, &CRealPlayWidget::onCruiseControl);
    connect(m_toolBar, &CVToolBtnPanel::triggerFunction, this, &CRealPlayWidget::onTriggerFunction);
    connect(m_tree, &CDeviceTreeWidget::realPlay, this, &CRealPlayWidget::onRealPlay);
    connect(m_tree, &CDeviceTreeWidget::stopRealPlay, this, &CRealPlayWidget::onStopRealPlay);
    connect(m_tree, &CDeviceTreeWidget::playDevice, this, &CRealPlayWidget::onPlayDevice);
    connect(m_tree, &CDeviceTreeWidget::stopDevice, this, &CRealPlayWidget::onStopDevice);
    connect(m_tree, &CDeviceTreeWidget::rebootDevice, this, &CRealPlayWidget::onRebootDevice);
    connect(m_tree, &CDeviceTreeWidget::synDeviceTime, this, &CRealPlayWidget::onSynDeviceTime);
    connect(m_tree, &CDeviceTreeWidget::syncDeviceTimeByGroup, this, &CRealPlayWidget::onSyncDeviceTimeByGroup);
    connect(m_tree, &CDeviceTreeWidget::talk, this, &CRealPlayWidget::onTalk);
    connect(m_tree, &CDeviceTreeWidget::removeGroup, this, &CRealPlayWidget::onRemoveGroup);
    connect(m_tree, &CDeviceTreeWidget::renameGroup, this, &CRealPlayWidget::onRenameGroup);
    connect(this, &CRealPlayWidget::emitChangeWindowMode, m_display, &CDisplayWidget::changeWindowMode);
    connect(this, &CRealPlayWidget::emitMaximizeWindow, m_display, &CDisplayWidget::onShowFullScreen);
    connect(logic, &CGlobalLogic::showVideoRsp, m_display, &CDisplayWidget::onOpenVideo);
    connect(logic, &CGlobalLogic::closeVideoRsp, m_display, &CDisplayWidget::onCloseVideo);
    connect(logic, &CGlobalLogic::liveWindowNote, m_display, &CDisplayWidget::setCellNote);
    // The core speaks of global windows; a window not on this page maps to -1 and is ignored.
    connect(logic, &CGlobalLogic::resolutionChanged, this, [this](int window, int width, int height) {
        const int index = m_display->indexOfWindow(window);
        if (index >= 0)
            emit m_display->changeRealResolution(index, width, height);
    });
    connect(m_tree, &CDeviceTreeWidget::doubleClickedView, this, &CRealPlayWidget::onPlayView);
    connect(this, &CRealPlayWidget::emitSelectDeviceChannel, m_tree, &CDeviceTreeWidget::onSelectDeviceChannel);
    connect(logic, &CGlobalLogic::updateRecordStatus, this, &CRealPlayWidget::onUpdateRecordStatus);
    connect(logic, &CGlobalLogic::recordingPrevented, this, &CRealPlayWidget::onRecordingPrevented);
    connect(m_display, &CDisplayWidget::gotoFunctionWidget, this, &CRealPlayWidget::emitGotoFunctionWidget);
    connect(this, &CRealPlayWidget::UpdateTalkStatus, logic, &CGlobalLogic::onUpdateTalkStatus);
    connect(m_display, &CDisplayWidget::changeFishMode, this, &CRealPlayWidget::onChangeFishMode);
    connect(logic, &CGlobalLogic::showFishEyeEnable, this, &CRealPlayWidget::onShowFishEyeEnable);
    // A cell's stream change takes the same path as a play request from the tree.
    connect(m_display, &CDisplayWidget::changeStream, this, &CRealPlayWidget::onRealPlay);
    connect(logic, &CGlobalLogic::talkStartFailed, this, &CRealPlayWidget::onTalkStartFailed);
    connect(logic, &CGlobalLogic::ptzPresetAnswered, this, &CRealPlayWidget::onPtzPresetAnswered);
    // s_pages keeps this page until the destructor takes it out.
    s_pages.append(this);
}

CRealPlayWidget::~CRealPlayWidget()
{
    // A page that owns the tour hands it back, so the core keeps no owner and no mode connection
    // to a destroyed page. exists() covers the case where the core is already gone.
    if (CGlobalLogic::exists() && CGlobalLogic::instance()->tourOwner() == this)
        setTourPage(nullptr);
    s_pages.removeAll(QPointer<CRealPlayWidget>(this));
    // Entries of pages destroyed elsewhere are dropped too.
    s_pages.removeAll(QPointer<CRealPlayWidget>());
}

int CRealPlayWidget::getWindowMode() const
{
    return m_display->getWindowMode();
}

void CRealPlayWidget::setWindowMode(int count)
{
    m_display->setWindowMode(count);
}

void CRealPlayWidget::setCurrentWindow(int window)
{
    // Clamped below only: a number under the page's first window becomes m_firstWindow.
    m_activeWindow = qMax(window, m_firstWindow);
}

int CRealPlayWidget::chooseStream(int stream, int source) const
{
    // Source 1, or automatic choice turned off, keeps the requested stream. Otherwise the split
    // decides: up to 4 windows use stream 0, 9 and more use 1, and 6 or 8 use 0 only for the
    // page's first window. Example: with 6 windows and the second window active, stream 1 is
    // chosen.
    if (source == 1 || !LiveSettings::autoStream())
        return stream;
    const int n = m_display->getWindowMode();
    if (n <= 4)
        return 0;
    if (n >= 9)
        return 1;
    return m_activeWindow == m_firstWindow ? 0 : 1;
}

bool CRealPlayWidget::checkPower(int rightBit)
{
    // Any positive power level for the right is enough; a refusal is told to the operator and
    // returns false.
    if (CGlobalLogic::instance()->getUserPower(rightBit) > 0)
        return true;
    FancyMessageBox::showMessage(tr("Permission denied."));
    return false;
}

void CRealPlayWidget::onMaximizeWindow()
{
    emit emitMaximizeWindow(true);
}

void CRealPlayWidget::onNormalWindow()
{
    emit emitMaximizeWindow(false);
}

void CRealPlayWidget::onToggleDeviceTree()
{
    m_tree->setVisible(!m_tree->isVisible());
}

void CRealPlayWidget::onTriggerFunction(int id)
{
    // Tool bar ids: 0 maximizes, 1 saves the view and 2 starts or stops the tour; other ids do
    // nothing.
    switch (id) {
    case 0:
        emit emitMaximizeWindow(true);
        break;
    case 1:
        saveView();
        break;
    case 2:
        switchTour();
        break;
    default:
        break;
    }
}

void CRealPlayWidget::onRealPlay(long device, int channel, int stream, int source)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    const int chosen = chooseStream(stream, source);
    // Source 1 starts in the active window at once, without the already-shown check, and the
    // selection stays where it is.
    if (source == 1) {
        logic->startPreview(device, channel, m_activeWindow, chosen);
        return;
    }
    // The channel shows in the selected window already: it stays there as
    // it is (its recordings go on), and the next cell is selected.
    if (showsAlready(m_activeWindow, device, channel, chosen)) {
        m_display->activeNext(false);
        return;
    }
    // Where it plays elsewhere it moves here: that window closes first.
    logic->stopPreview(device, channel);
    // The selection moves on only when the core reports a start above 0.
    if (logic->startPreview(device, channel, m_activeWindow, chosen) > 0)
        m_display->activeNext(false);
}

void CRealPlayWidget::onStopRealPlay(long device, int channel)
{
    CGlobalLogic::instance()->stopPreview(device, channel);
}

void CRealPlayWidget::onStopVideo(int window)
{
    // The value is taken as a global window number and raised to m_firstWindow when lower.
    setCurrentWindow(window);
    stopWindow(m_activeWindow);
}

void CRealPlayWidget::onPlayDevice(long device, int stream)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    const int n = m_display->getWindowMode();
    // Every channel of the device closes before the device opens again from the active window over
    // the n shown windows.
    logic->stopPreviewByDevice(device);
    if (logic->startPreviewByDevice(device, m_activeWindow, m_firstWindow, stream, n) <= 0)
        return;
    // The channels go into the shown windows from the active one on; the
    // operator hears of those that found no window.
    Tamber_DeviceInfo record;
    Tamber_DeviceInfo_SetDefault(&record);
    // Only a successful info read can give the channel count; on failure nothing is said.
    if (logic->getDeviceInfo(device, &record) <= 0)
        return;
    const int channels = record.AnalogChan + record.DigitalChan;
    // Example: first window 0, 4 windows shown and window 2 active leave room for 2; a device of 8
    // channels is told that 2 of 8 opened.
    const int room = qMax(0, m_firstWindow + n - m_activeWindow);
    if (channels > room)
        FancyMessageBox::showMessage(
            tr("%1 of the %2 channels opened: the view shows no more windows. Choose more windows to open them all.")
                .arg(room)
                .arg(channels));
}

void CRealPlayWidget::onStopDevice(long device)
{
    CGlobalLogic::instance()->stopPreviewByDevice(device);
}

void CRealPlayWidget::onActiveWnd(int index)
{
    setCurrentWindow(m_firstWindow + index);
    // The PTZ panel steers the active window's channel: its presets show.
    showPresetsOfActiveWindow();
    // A cell's id packs the device in its low 24 bits and the channel above them, so id 0x03000105
    // is device 261, channel 3. Cells with id 0 or less select nothing in the tree.
    const int id = m_display->videoIdOf(index);
    if (id > 0)
        emit emitSelectDeviceChannel(id & 0xFFFFFF, static_cast<unsigned>(id) >> 24);
}

void CRealPlayWidget::onCapture(int index)
{
    // Negative indexes mean no cell and are ignored; the other cell handlers do the same.
    if (index < 0)
        return;
    setCurrentWindow(m_firstWindow + index);
    CGlobalLogic::instance()->captureByWnd(m_activeWindow, 0, QString());
}

void CRealPlayWidget::onStartRecord(int index)
{
    // The right is checked before the active window moves, so a refused request leaves the
    // selection as it was.
    if (index < 0 || !checkPower(RightRecord))
        return;
    setCurrentWindow(m_firstWindow + index);
    CGlobalLogic::instance()->startRecord(m_activeWindow);
}

void CRealPlayWidget::onStopRecord(int index)
{
    if (index < 0 || !checkPower(RightRecord))
        return;
    setCurrentWindow(m_firstWindow + index);
    CGlobalLogic::instance()->stopRecord(m_activeWindow);
}

void CRealPlayWidget::onOpenSound(int index)
{
    if (index < 0)
        return;
    setCurrentWindow(m_firstWindow + index);
    CGlobalLogic::instance()->openSound(m_activeWindow);
}

void CRealPlayWidget::onCloseSound(int index)
{
    if (index < 0)
        return;
    setCurrentWindow(m_firstWindow + index);
    CGlobalLogic::instance()->closeSound(m_activeWindow);
}

void CRealPlayWidget::onPTZControl(int code, int value)
{
    int command = -1;
    int sent = value;
    // Pad and lens codes 0 to 13 go out as the same command with the value flipped: 0 sends 1, and
    // anything else sends 0.
    if (code >= 0 && code <= 13) {
        command = code;
        sent = value == 0 ? 1 : 0;
    } else {
        // Panel and cruise codes become device commands: goto 14 to 19, add 15 to 17, delete 16 to
        // 18, cruise start 17 to 28 and stop 18 to 29, and cruise editor codes 19, 20 and 21 to
        // 26, 27 and 30. Code 23 sends 24 for a nonzero value, else 25. Their values pass
        // unchanged.
        switch (code) {
        case 14:
            command = 19;
            break;
        case 15:
            command = 17;
            break;
        case 16:
            command = 18;
            break;
        case 17:
            command = 28;
            break;
        case 18:
            command = 29;
            break;
        case 19:
            command = 26;
            break;
        case 20:
            command = 27;
            break;
        case 21:
            command = 30;
            break;
        case 23:
            command = value != 0 ? 24 : 25;
            break;
        case 24:
            // Code 24 only stores the step used by every later command; it sends nothing and needs
            // no right.
            m_ptzSpeed = value;
            return;
        default:
            return;
        }
    }
    // The PTZ right is asked only for commands that will be sent.
    if (command < 0 || !checkPower(RightPTZ))
        return;
    // The step comes from m_ptzSpeed, not from the value, and the command goes to the active
    // window.
    const int result = CGlobalLogic::instance()->sendPTZCommand(m_activeWindow, command, m_ptzSpeed, sent);
    if (result == TAMBER_ERR_NOT_SUPPORTED) {
        // Said over the panel, once per press: a move's release has nothing
        // new to say. No preset is marked.
        if (command > 13 || sent == 0)
            FancyMessageBox::showMessageOverWidget(m_display->videoWnd()->ptzPanel()->pad(),
                                                   CGlobalLogic::notSupportedByDeviceText());
        return;
    }
    // A preset command is told, and marked, once the device has answered it:
    // kept under the device and channel the core sent it to.
    int device = 0;
    int channel = 0;
    // Only a sent command in the AddPoint to GotoPoint range, on a window the core plays with a
    // real device, is remembered. It is kept with the value sent (the preset number for panel
    // codes 14 to 16) until onPtzPresetAnswered matches it.
    if (result > 0 && command >= AddPoint && command <= GotoPoint
        && CGlobalLogic::instance()->getWndChannelInfo(m_activeWindow, &device, &channel) == 1 && device > 0)
        m_pendingPresets.append({device, channel, command, sent});
}

void CRealPlayWidget::onPtzPresetAnswered(long device, int channel, int command, int preset, bool done)
{
    const PendingPreset answered{device, channel, command, preset};
    // All four fields must match. Only the first match goes, so two like commands are answered one
    // at a time.
    const int at = m_pendingPresets.indexOf(answered);
    if (at < 0)
        return; // another page's command
    m_pendingPresets.removeAt(at);
    QString text;
    // A done add or delete updates the stored presets (added only for AddPoint) and the marks; a
    // done goto says nothing.
    if (done && command != GotoPoint) {
        CGlobalData::instance()->setPtzPreset(device, channel, preset, command == AddPoint);
        showPresetsOfActiveWindow();
        text = command == AddPoint ? tr("Preset %1 set").arg(preset) : tr("Preset %1 deleted").arg(preset);
    } else if (!done) {
        if (command == AddPoint)
            text = tr("Preset %1 could not be set.").arg(preset);
        else if (command == DelPoint)
            text = tr("Preset %1 could not be deleted.").arg(preset);
        else
            text = tr("Could not go to preset %1: the device does not have it, or did not answer.").arg(preset);
    }
    // Said over the panel the person works in, on its direction pad: the
    // preset row stays in sight with its new mark.
    if (!text.isEmpty())
        FancyMessageBox::showMessageOverWidget(m_display->videoWnd()->ptzPanel()->pad(), text);
}

void CRealPlayWidget::showPresetsOfActiveWindow()
{
    // The channel the core plays in the window (the cell learns of a new one
    // only when its picture comes).
    int device = 0;
    int channel = 0;
    // Any result but 1, or no device, gives an empty list, which clears every mark.
    const bool playing = CGlobalLogic::instance()->getWndChannelInfo(m_activeWindow, &device, &channel) == 1;
    const QList<int> presets =
        playing && device > 0 ? CGlobalData::instance()->ptzPresets(device, channel) : QList<int>();
    m_display->videoWnd()->ptzPanel()->showPresets(presets);
}

void CRealPlayWidget::onCruiseControl(int code, int cruise, int preset, int stay)
{
    // The cruise goes in bits 0 to 7, the preset in bits 8 to 15 and the stay time from bit 16, so
    // cruise and preset must stay under 256 to keep apart. Example: cruise 1, preset 3 and stay 5
    // send 1 + 768 + 327680 = 328449. Codes 19 to 21 are above 13, so the value is not flipped.
    onPTZControl(code, cruise | (preset << 8) | (stay << 16));
}

void CRealPlayWidget::onRebootDevice(long device)
{
    if (!checkPower(RightDeviceConfig))
        return;
    CGlobalLogic* logic = CGlobalLogic::instance();
    Tamber_DeviceInfo record;
    std::memset(&record, 0, sizeof record);
    if (logic->getDeviceInfo(device, &record) <= 0)
        return;
    const QString text =
        tr("Restart the device %1?").arg(FixedText::read(record.Name, sizeof record.Name));
    // Any answer other than 0 (Yes) stops here.
    if (CMessageBox::question(QApplication::activeWindow(), tr("Confirm"), text, tr("Yes"), tr("No"), QString(), 0,
                              1)
        != 0)
        return;
    const int result = logic->rebootDevice(device);
    // Only negative results are told; the core turns them into text.
    if (result < 0)
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
}

void CRealPlayWidget::onSynDeviceTime(long device)
{
    if (!checkPower(RightDeviceConfig))
        return;
    const int result = CGlobalLogic::instance()->sycDeviceTime(device, true);
    if (result < 0)
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
}

void CRealPlayWidget::onSyncDeviceTimeByGroup(long group)
{
    GroupCommands::syncTime(static_cast<int>(group));
}

void CRealPlayWidget::onTalk(long device)
{
    CGlobalData* data = CGlobalData::instance();
    CGlobalLogic* logic = CGlobalLogic::instance();
    // One device talks at a time; -1 means none.
    const int talking = data->talkingDevice();
    DeviceStateInfo* current = talking >= 0 ? data->deviceState(talking) : nullptr;
    auto start = [&] {
        DeviceStateInfo* wanted = data->deviceState(static_cast<int>(device));
        // A device with no state record is not started and leaves nobody talking.
        if (!wanted) {
            data->setTalkingDevice(-1);
            return;
        }
        wanted->Talking = true;
        data->setTalkingDevice(static_cast<int>(device));
        logic->startTalk(device);
    };
    // Asking for the device that talks already ends its talk.
    if (talking >= 0 && talking == device) {
        logic->stopTalk(talking);
        if (current)
            current->Talking = false;
        data->setTalkingDevice(-1);
        return;
    }
    // Another device's talk ends before the new one starts.
    if (talking >= 0) {
        logic->stopTalk(talking);
        if (current)
            current->Talking = false;
    }
    start();
}

void CRealPlayWidget::onTalkStartFailed(long device, int)
{
    CGlobalData* data = CGlobalData::instance();
    // The flag clears on the device's state, and the talking device resets only if it is this one.
    if (DeviceStateInfo* state = data->deviceState(static_cast<int>(device)))
        state->Talking = false;
    if (data->talkingDevice() == device)
        data->setTalkingDevice(-1);
}

void CRealPlayWidget::onRemoveGroup(long group)
{
    GroupCommands::removeGroup(window(), static_cast<int>(group));
}

void CRealPlayWidget::onRenameGroup(long group)
{
    if (!checkPower(RightDeviceManger))
        return;
    Tamber_DeviceGroupInfo info;
    std::memset(&info, 0, sizeof info);
    // Group 0, and groups whose info cannot be read, open no dialog.
    if (group == 0 || CGlobalLogic::instance()->getGroupInfo(static_cast<int>(group), &info) <= 0)
        return;
    CAddGroupDlg dialog(this);
    dialog.setRenamedGroup(static_cast<int>(group), FixedText::read(info.Name));
    dialog.exec();
}

void CRealPlayWidget::saveView()
{
    CAddViewProjectDlg dialog(this);
    // The dialog lives on the stack, so its connection ends when exec returns.
    connect(&dialog, &CAddViewProjectDlg::viewSaved, this, &CRealPlayWidget::onViewSaved);
    dialog.exec();
}

void CRealPlayWidget::onViewSaved(const QString& name)
{
    // The view keeps this page's first window and split.
    const int result =
        CGlobalLogic::instance()->createViewProject(name, m_firstWindow, m_display->getWindowMode());
    // Results other than 1 and above, -23 and -33 are not told.
    if (result >= 1)
        FancyMessageBox::showMessage(tr("View added"));
    else if (result == -23)
        FancyMessageBox::showMessage(tr("The view was not added: no video is playing"));
    else if (result == -33)
        FancyMessageBox::showMessage(tr("The view was not added: a view of that name exists"));
}

void CRealPlayWidget::onPlayView(int viewId)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    Tamber_ProjectInfo project;
    std::memset(&project, 0, sizeof project);
    if (logic->getViewProject(viewId, &project) < 1) {
        FancyMessageBox::showMessage(tr("Could not read the view."));
        return;
    }
    // A window that shows what the view holds for it already keeps it, and
    // its recordings go on in their files; every other window of the page
    // closes (its recordings end whole) before the view's channels open.
    bool kept[CDisplayWidget::kWindows] = {};
    for (int i = 0; i < CDisplayWidget::kWindows; ++i) {
        const Tamber_ProjectWindow& entry = project.View.Windows[i];
        kept[i] = entry.isValid && showsAlready(m_firstWindow + i, entry.DeviceID, entry.Channel, entry.Stream);
    }
    for (int i = 0; i < CDisplayWidget::kWindows; ++i)
        if (!kept[i])
            stopWindow(m_firstWindow + i);
    emit emitChangeWindowMode(project.View.WindowMode);
    for (int i = 0; i < CDisplayWidget::kWindows; ++i) {
        const Tamber_ProjectWindow& entry = project.View.Windows[i];
        if (!entry.isValid || kept[i])
            continue;
        // A channel playing in some other window is closed first so that it moves here.
        logic->stopPreview(entry.DeviceID, entry.Channel);
        logic->startPreview(entry.DeviceID, entry.Channel, m_firstWindow + i, entry.Stream);
    }
}

bool CRealPlayWidget::showsAlready(int window, long device, int channel, int stream) const
{
    int shownDevice = 0;
    int shownChannel = 0;
    // Core and program must agree. The core must play the same device and channel there, and the
    // program's first record for the window must name them with the same stream; a window with no
    // record counts as not shown.
    if (CGlobalLogic::instance()->getWndChannelInfo(window, &shownDevice, &shownChannel) != 1
        || shownDevice != device || shownChannel != channel)
        return false;
    // The stream it shows is the one the program asked for there.
    for (const PreviewWndInfo& r : CGlobalData::instance()->previewWindows())
        if (r.WndNo == window)
            return r.DeviceID == device && r.Channel == channel && r.Stream == stream;
    return false;
}

void CRealPlayWidget::stopWindow(int window)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    // A cell that still shows something of a window the core has closed
    // already empties here: nothing else would clear it.
    const bool live = logic->isWindowPlaying(window);
    // isWindowPlaying is read before the stop, after which it could no longer tell.
    logic->stopPreviewByWnd(window);
    if (!live)
        m_display->onCloseVideo(window);
}

void CRealPlayWidget::setTourPage(CRealPlayWidget* page)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    // The tour's split changes reach one page only: the old owner's connection is cut before the
    // new owner's is made. A null page just releases ownership.
    if (auto* old = qobject_cast<CRealPlayWidget*>(logic->tourOwner()))
        disconnect(logic, &CGlobalLogic::tourChangeWindowMode, old, &CRealPlayWidget::emitChangeWindowMode);
    logic->setTourOwner(page);
    if (page)
        connect(logic, &CGlobalLogic::tourChangeWindowMode, page, &CRealPlayWidget::emitChangeWindowMode);
}

void CRealPlayWidget::switchTour()
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    if (logic->isTouring()) {
        const int result = logic->stopTour();
        setTourPage(nullptr);
        // A stop result of 0 or less counts as failed, so the tour buttons still show the tour
        // running.
        const bool running = result <= 0;
        // The tour runs for every page: each page's tour button follows it.
        for (const QPointer<CRealPlayWidget>& page : qAsConst(s_pages)) {
            if (page)
                emit page->emitUpdateTourStatus(running);
        }
        return;
    }
    // With nothing to tour, the button is set back off.
    if (logic->getTourProjectsCount() == 0) {
        FancyMessageBox::showMessage(tr("No tour projects"));
        emit emitUpdateTourStatus(false);
        return;
    }
    // The page takes ownership whatever startTour returns; the button shows on only for a result
    // above 0.
    const int result = logic->startTour(m_firstWindow);
    setTourPage(this);
    emit emitUpdateTourStatus(result > 0);
}

void CRealPlayWidget::onChangeFishMode(int window, int mode)
{
    CGlobalLogic::instance()->setFishEyeMode(window, mode);
}

void CRealPlayWidget::onUpdateRecordStatus(long, int, int window, bool started)
{
    // The button shows what the window records now: one recording of it
    // (by plan, by hand) may end while another goes on. Window -1 speaks of
    // every window (the record disks ran out of room).
    if (window < 0) {
        // Here i is a cell index and m_firstWindow + i is its global window.
        for (int i = 0; i < CDisplayWidget::kWindows; ++i)
            m_display->setRecordCheck(i, CGlobalLogic::instance()->isRecording(m_firstWindow + i));
        return;
    }
    const int index = m_display->indexOfWindow(window);
    // A window of another page maps to -1 and is ignored.
    if (index < 0)
        return;
    const bool recording = CGlobalLogic::instance()->isRecording(window);
    m_display->setRecordCheck(index, recording);
    // A window that records again has nothing more to say of the last stop.
    if (recording || started)
        m_display->setRecordNote(window, QString(), QString());
}

void CRealPlayWidget::onRecordingPrevented(int window, int reason)
{
    // Window -1 speaks of every window: Record Settings says what the disks lack.
    if (window < 0 || m_display->indexOfWindow(window) < 0)
        return;
    QString brief;
    // Only these three reasons leave a note; any other reason leaves the cell as it is.
    if (reason == TAMBER_RECORD_NO_ROOM)
        brief = tr("Not recording: disk full");
    else if (reason == TAMBER_RECORD_NO_DISK)
        brief = tr("Not recording: no record disk");
    else if (reason == TAMBER_RECORD_NOT_WRITTEN)
        brief = tr("Not recording: not written");
    else
        return;
    const QString when = QLocale().toString(QTime::currentTime(), QLocale::ShortFormat);
    // Two texts are given: a long one with the local short time and the core's reason, and a brief
    // one.
    m_display->setRecordNote(window,
                             tr("Not recording since %1: %2").arg(when, CGlobalLogic::recordingPreventedText(reason)),
                             brief);
}

void CRealPlayWidget::onShowFishEyeEnable(int, long, int)
{
}

void CRealPlayWidget::showEvent(QShowEvent* event)
{
    CDropWidget::showEvent(event);
    // Rendering of the page's windows, from m_firstWindow to m_firstWindow + kWindows, runs only
    // while the page is shown; hideEvent turns it off again.
    CGlobalLogic::instance()->setPlayRenderStatus(m_firstWindow, m_firstWindow + CDisplayWidget::kWindows, true);
}

void CRealPlayWidget::hideEvent(QHideEvent* event)
{
    CDropWidget::hideEvent(event);
    CGlobalLogic::instance()->setPlayRenderStatus(m_firstWindow, m_firstWindow + CDisplayWidget::kWindows, false);
}

/*
 * Builds the playback page and wires its parts together: the video cells, a seek slider, the
 * control strip, a file list or time view below, and the Local and Device search tabs. Searches
 * from either tab go to the core, and each answer comes back through recordSearched into
 * deliverSearched. The list receives every answer at once; the time view receives successful
 * answers in timed slices. Playback starts from the list, the time view, a picked file or an alarm
 * record, and always targets a window counted from m_firstWindow. The core reports time, stop,
 * start failure, pause and speed; the page maps these onto the cells, the slider and the strip.
 * m_currentWindow, set by onActiveWnd, is the window on which the buttons, the slider and the
 * speed display act.
 */
#include "CPlaybackWidget.h"

#include "app/FixedText.h"
#include "app/SkinLoader.h"
#include "devices/CModelManager.h"
#include "devices/ItemRole.h"
#include "liveview/CDisplayWidget.h"
#include "playback/CPlaybackRecordList.h"
#include "playback/CPlaybackRecordTime.h"
#include "playback/CPlaybackToolBtnPanel.h"
#include "playback/CTimePanel.h"
#include "playback/CPlaybackSearchDevice.h"
#include "playback/CPlaybackSearchLocal.h"
#include "shell/CFileChooser.h"
#include "shell/FancyMessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QSlider>
#include <QStandardItem>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QTimer>
#include <QToolButton>

#include <cstring>

namespace {

// The playback status of a window that plays on (not paused, not stepping).
constexpr int kPlaybackPlaying = 1;
// The speed code of normal speed.
constexpr int kNormalSpeed = 1024;

// Default of m_picker, used by onOpenFile.
QString pickRecordFile(QWidget* parent)
{
    // Recordings of devices are downloaded into the download folder.
    return CFileChooser::openFile(parent, CPlaybackWidget::tr("Open File"), CGlobalLogic::instance()->getDownloadPath(),
                                  CPlaybackWidget::tr("Record File") + QStringLiteral(" (*.h264 *.avi)"));
}

// Builds the narrow panel toggle. The vertical one shows a left arrow when checked and a right
// arrow when unchecked; the horizontal one shows a down arrow when checked and an up arrow when
// unchecked.
QToolButton* toggleButton(QWidget* parent, bool vertical)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("ToggleButton"));
    button->setCheckable(true);
    button->setToolTip(CPlaybackWidget::tr("Toggle"));
    QIcon icon;
    const QString skin = skinPath();
    if (vertical) {
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        button->setFixedWidth(9);
        icon.addFile(skin + QStringLiteral("/icons/PanelLeftArrow.png"), QSize(), QIcon::Normal, QIcon::On);
        icon.addFile(skin + QStringLiteral("/icons/PanelRightArrow.png"), QSize(), QIcon::Normal, QIcon::Off);
        button->setIconSize(QSize(9, 192));
    } else {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFixedHeight(9);
        icon.addFile(skin + QStringLiteral("/icons/PanelUpArrow.png"), QSize(), QIcon::Normal, QIcon::Off);
        icon.addFile(skin + QStringLiteral("/icons/PanelDownArrow.png"), QSize(), QIcon::Normal, QIcon::On);
        button->setIconSize(QSize(192, 9));
    }
    button->setIcon(icon);
    return button;
}

bool deviceOnline(long device)
{
    // A device that the tree model does not know counts as online; a known device counts as online
    // only while its online role is above 0.
    const QStandardItem* row = CModelManager::instance()->findDeviceItem(ModelCheckableTree, static_cast<int>(device));
    return !row || row->data(RoleOnline).toInt() > 0;
}

} // namespace

QWidget* CPlaybackWidget::create(int)
{
    // The argument is ignored; every page made here starts at kFirstWindow.
    return new CPlaybackWidget(nullptr, kFirstWindow);
}

CPlaybackWidget::CPlaybackWidget(QWidget* parent, int firstWindow)
    : CDropWidget(parent)
    , m_firstWindow(firstWindow)
    , m_currentWindow(firstWindow)
    , m_picker(&pickRecordFile)
{
    setAcceptDrops(true);
    CGlobalLogic* logic = CGlobalLogic::instance();
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);

    m_display = new CDisplayWidget(this, 2, firstWindow, CDisplayWidget::kWindows);
    m_display->setStyleSheet(QStringLiteral("#CVideoWnd{background-color:rgb(92,101,118);}"));
    m_display->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_display->setWindowMode(4);
    grid->addWidget(m_display, 0, 0);

    m_slider = new QSlider(Qt::Horizontal, this);
    // The 0 to 1000 range matches the bounds that onSeek applies.
    m_slider->setRange(0, 1000);
    // The filter implements click-to-position seeking in eventFilter.
    m_slider->installEventFilter(this);
    grid->addWidget(m_slider, 1, 0);

    m_tools = new CPlaybackToolBtnPanel(this);
    m_tools->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_tools->setFixedHeight(52);
    grid->addWidget(m_tools, 2, 0);

    auto* sideToggle = toggleButton(this, true);
    // The side toggle spans grid rows 0 to 3 in its own column, beside the cells, the slider and
    // the strip.
    grid->addWidget(sideToggle, 0, 1, 4, 1);
    m_bottomToggle = toggleButton(this, false);
    grid->addWidget(m_bottomToggle, 3, 0);

    m_list = new CPlaybackRecordList(firstWindow, this);
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Titles and four whole rows (a four-window split's channels).
    m_list->setFixedHeight(m_list->heightForRows(4));
    m_list->hide();
    grid->addWidget(m_list, 4, 0);

    m_time = new CPlaybackRecordTime(firstWindow, this);
    m_time->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_time->setFixedHeight(m_time->panel()->heightForRows(4));
    m_time->hide();
    grid->addWidget(m_time, 5, 0);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TabSearchRecord"));
    m_tabs->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_tabs->setFixedWidth(210);
    m_localPanel = new CPlaybackSearchLocal(m_tabs);
    m_devicePanel = new CPlaybackSearchDevice(m_tabs);
    m_localPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_devicePanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tabs->addTab(m_localPanel, tr("Local"));
    m_tabs->addTab(m_devicePanel, tr("Device"));
    grid->addWidget(m_tabs, 0, 2, 6, 1);

    // The strip's first mode item (the file view) was emitted before any connection existed, so
    // the list is chosen here by hand to match it.
    m_current = m_list;
    m_bottomToggle->setChecked(false);

    // Checking the side toggle hides the search tabs; unchecking shows them.
    connect(sideToggle, &QToolButton::toggled, m_tabs, &QWidget::setHidden);
    connect(m_bottomToggle, &QToolButton::toggled, this, &CPlaybackWidget::onToggleRecordPannel);
    connect(m_display, &CDisplayWidget::activeWnd, this, &CPlaybackWidget::onActiveWnd);
    connect(m_display, &CDisplayWidget::activeWnd, m_time, &CPlaybackRecordTime::onChangeCurrentItem);
    connect(m_localPanel, &CPlaybackSearchLocal::preSearchRecord, m_list, &CPlaybackRecordList::onClearRecordList);
    connect(m_localPanel, &CPlaybackSearchLocal::preSearchRecord, this, &CPlaybackWidget::clearTimeView);
    // A search that needs the record panel checks the bottom toggle, which shows m_current through
    // onToggleRecordPannel.
    connect(m_localPanel, &CPlaybackSearchLocal::noticeHasSelectedChannels, m_bottomToggle,
            &QToolButton::setChecked);
    connect(m_devicePanel, &CPlaybackSearchDevice::preSearchRecord, m_list, &CPlaybackRecordList::onClearRecordList);
    connect(m_devicePanel, &CPlaybackSearchDevice::preSearchRecord, this, &CPlaybackWidget::clearTimeView);
    connect(m_devicePanel, &CPlaybackSearchDevice::isDownloading, m_list, &CPlaybackRecordList::onIsDownloading);
    connect(m_devicePanel, &CPlaybackSearchDevice::recordTypeSearch, m_list,
            &CPlaybackRecordList::onRecordTypeSearch);
    connect(m_devicePanel, &CPlaybackSearchDevice::recordTypeSearch, m_time,
            &CPlaybackRecordTime::onRecordTypeSearch);
    connect(m_devicePanel, &CPlaybackSearchDevice::noticeHasSelectedChannels, m_bottomToggle,
            &QToolButton::setChecked);
    connect(m_localPanel, &CPlaybackSearchLocal::queryRecord, this, &CPlaybackWidget::onQueryLocalRecord);
    connect(m_devicePanel, &CPlaybackSearchDevice::queryRecord, this, &CPlaybackWidget::onQueryDeviceRecord);
    // Both searches answer through the core's single recordSearched signal, whichever tab started
    // them.
    connect(logic, &CGlobalLogic::recordSearched, this,
            [this](long device, long channel, Tamber_RecordInfo record, int result) {
                deliverSearched(device, channel, record, result);
            });
    connect(m_list, &CPlaybackRecordList::playAlarmRecord, this, &CPlaybackWidget::onPlaybackAlarmRecord);
    connect(m_list, &CPlaybackRecordList::playRecords, this, &CPlaybackWidget::onPlaybackRecordsByFile);
    connect(m_time, &CPlaybackRecordTime::playRecords, this, &CPlaybackWidget::onPlaybackRecordsByTime);
    connect(m_time, &CPlaybackRecordTime::currentItemChanged, this, &CPlaybackWidget::onActiveWnd);
    connect(logic, &CGlobalLogic::playbackStoped, this, &CPlaybackWidget::onStoped);
    connect(logic, &CGlobalLogic::playbackStartFailed, this, &CPlaybackWidget::onPlayStartFailed);
    connect(logic, &CGlobalLogic::emitChangedStopedStyle, m_tools, &CPlaybackToolBtnPanel::emitChangedStopedStyle);
    // The bridge's pause notices concern any window; the play button shows
    // the state of the current one.
    connect(logic, &CGlobalLogic::emitChangedPausedStyle, this, [this](bool) { showPlayState(); });
    // Speed codes reach the strip from the core and from showSpeed here; the strip updates both
    // tool tips and the label each time.
    connect(logic, &CGlobalLogic::playbackSlowedSpeed, m_tools, &CPlaybackToolBtnPanel::onSlowedSpeed);
    connect(logic, &CGlobalLogic::playbackFastedSpeed, m_tools, &CPlaybackToolBtnPanel::onFastedSpeed);
    connect(this, &CPlaybackWidget::playbackSlowedSpeed, m_tools, &CPlaybackToolBtnPanel::onSlowedSpeed);
    connect(this, &CPlaybackWidget::playbackFastedSpeed, m_tools, &CPlaybackToolBtnPanel::onFastedSpeed);
    connect(this, &CPlaybackWidget::emitChangedStopedStyle, m_tools, &CPlaybackToolBtnPanel::emitChangedStopedStyle);
    connect(this, &CPlaybackWidget::emitChangedPausedStyle, m_tools, &CPlaybackToolBtnPanel::emitChangedPausedStyle);
    connect(logic, &CGlobalLogic::playbackTimePos, this, &CPlaybackWidget::onPlayTimeChanged);
    connect(m_tools, &CPlaybackToolBtnPanel::playOrPause, this, &CPlaybackWidget::onPlayOrPause);
    connect(m_tools, &CPlaybackToolBtnPanel::stop, this, &CPlaybackWidget::onStopBtnClicked);
    connect(m_tools, &CPlaybackToolBtnPanel::nextFrame, this, &CPlaybackWidget::onNextFrame);
    connect(m_tools, &CPlaybackToolBtnPanel::preFrame, this, &CPlaybackWidget::onPreFrame);
    connect(m_tools, &CPlaybackToolBtnPanel::slow, this, &CPlaybackWidget::onSlowBtnClicked);
    connect(m_tools, &CPlaybackToolBtnPanel::fast, this, &CPlaybackWidget::onFastBtnClicked);
    // The list is told the tab index, so it knows which search its records come from.
    connect(m_tabs, &QTabWidget::currentChanged, m_list, &CPlaybackRecordList::onGetRecordSource);
    connect(logic, &CGlobalLogic::openPlaybackRsp, m_display, &CDisplayWidget::onOpenVideo);
    connect(logic, &CGlobalLogic::closePlayBackRsp, m_display, &CDisplayWidget::onCloseVideo);
    connect(m_tools, &CPlaybackToolBtnPanel::emitPlayLocalFile, this, &CPlaybackWidget::onPlayLocalFile);
    connect(this, &CPlaybackWidget::emitclosePlayWnd, m_display, &CDisplayWidget::onCloseVideo);
    connect(m_list, &CPlaybackRecordList::playbackStoped, m_tools, &CPlaybackToolBtnPanel::emitChangedStopedStyle);
    connect(m_list, &CPlaybackRecordList::playbackPaused, m_tools, &CPlaybackToolBtnPanel::emitChangedPausedStyle);
    connect(m_tools, &CPlaybackToolBtnPanel::emitChangeRecordPanelType, this,
            &CPlaybackWidget::onToggleRecordPanelType);
    // The strip's split choice reaches the cells directly, and the cells ask the strip back
    // through setWndModeNum.
    connect(m_tools, &CPlaybackToolBtnPanel::changeWindowMode, m_display, &CDisplayWidget::changeWindowMode);
    connect(m_tools, &CPlaybackToolBtnPanel::emitChangeRecordPanelType, m_localPanel,
            &CPlaybackSearchLocal::onChangeRecordPannelType);
    connect(m_tools, &CPlaybackToolBtnPanel::emitChangeRecordPanelType, m_devicePanel,
            &CPlaybackSearchDevice::onChangeRecordPannelType);
    connect(m_tools, &CPlaybackToolBtnPanel::changeSynPlayState, m_time, &CPlaybackRecordTime::onSynPlayStateChanged);
    connect(m_tools, &CPlaybackToolBtnPanel::emitMaximizeWindow, m_display, &CDisplayWidget::onShowFullScreen);
    connect(m_display, &CDisplayWidget::setWndModeNum, m_tools, &CPlaybackToolBtnPanel::onSetWndModeNum);
}

CPlaybackWidget::~CPlaybackWidget() = default;

// The list receives every answer, failures included, in the order the answers arrive.
void CPlaybackWidget::deliverSearched(long device, long channel, const Tamber_RecordInfo& record, int result)
{
    m_list->onRecordSearched(device, channel, record, result);
    // The time view files its records in slices too (it ignores failures).
    if (result < 0)
        return;
    // Records are queued, and at most one zero-delay timer is pending at a time; the flag prevents
    // a second one for a burst of answers.
    m_timePending.enqueue(record);
    if (!m_timeSliceQueued) {
        m_timeSliceQueued = true;
        QTimer::singleShot(0, this, &CPlaybackWidget::fileTimeSlice);
    }
}

void CPlaybackWidget::fileTimeSlice()
{
    // The flag is cleared first, so answers that arrive while this slice runs may schedule the
    // next one.
    m_timeSliceQueued = false;
    QElapsedTimer spent;
    spent.start();
    // Each slice files records until kSliceMs has passed, then returns to the event loop so the
    // page stays responsive; the rest waits for the next slice.
    while (!m_timePending.isEmpty() && spent.elapsed() < CPlaybackRecordList::kSliceMs) {
        const Tamber_RecordInfo r = m_timePending.dequeue();
        // The device and channel are taken from the record itself, and the result is always 0,
        // because only successes were queued.
        m_time->onRecordSearched(r.DeviceID, r.Channel, r, 0);
    }
    if (!m_timePending.isEmpty() && !m_timeSliceQueued) {
        m_timeSliceQueued = true;
        QTimer::singleShot(0, this, &CPlaybackWidget::fileTimeSlice);
    }
}

void CPlaybackWidget::clearTimeView()
{
    // Records still queued from the previous search are dropped; a timer that is already pending
    // then finds the queue empty.
    m_timePending.clear();
    m_time->onClearRecordList();
}

void CPlaybackWidget::onOpenFile()
{
    // A cell that is already playing is not replaced with a file.
    if (m_display->isActiveWndPlaying()) {
        FancyMessageBox::showMessage(tr("This window is playing. Close the video first."));
        return;
    }
    const QString path = m_picker ? m_picker(this) : QString();
    if (path.isEmpty())
        return;
    onPlayLocalFile(path);
}

void CPlaybackWidget::onPlayLocalFile(const QString& path)
{
    Tamber_RecordInfo record;
    // Zeroing leaves Location at 0, the value that onPlaybackRecordsByFile uses to recognise such
    // local records.
    std::memset(&record, 0, sizeof record);
    record.FileSize = path.size();
    // The path must fit kMaxPathLength and the fixed FileName field; Refuse makes write fail
    // instead of truncating, so a cut-off path never plays.
    if (path.size() > kMaxPathLength
        || !FixedText::write(record.FileName, path, FixedText::Overflow::Refuse)) {
        FancyMessageBox::showMessage(tr("Could not open the file: the recording's path is too long."));
        return;
    }
    CGlobalLogic::instance()->playbackByFile(m_currentWindow, {record}, QDateTime());
    // The core's call has returned by this point, so the play status already tells whether the
    // file started.
    tellWhenLocalFileFailed(path);
}

void CPlaybackWidget::tellWhenLocalFileFailed(const QString& path)
{
    // A local file plays, or fails, inside the core's call.
    int kind = 0;
    // A positive status with kind 3 counts as started; any other result produces the message.
    if (CGlobalLogic::instance()->getPlayStatus(m_currentWindow, &kind) > 0 && kind == 3)
        return;
    // Said in a tip with the whole path, and in the cell, which stays idle,
    // with the file's name, until something plays there.
    const QFileInfo file(path);
    // Reasons are checked in order: a missing path, then something that is not a readable file,
    // and otherwise content the program cannot play.
    const auto why = [&](const QString& shown) {
        if (!file.exists())
            return tr("Cannot play %1: the file does not exist").arg(shown);
        if (!file.isFile() || !file.isReadable())
            return tr("Cannot play %1: the file cannot be read").arg(shown);
        return tr("Cannot play %1: the file holds no video that this program reads").arg(shown);
    };
    FancyMessageBox::showMessage(why(QDir::toNativeSeparators(path)));
    // The tip shows the full path with native separators; the cell shows only the file name.
    m_display->setCellNote(m_currentWindow, why(file.fileName()));
}

void CPlaybackWidget::onPlaybackRecordsByFile(QList<Tamber_RecordInfo> records)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    for (const Tamber_RecordInfo& r : qAsConst(records)) {
        // The check for already-playing channels covers only the records before the first one with
        // Location 0.
        if (r.Location == 0)
            break;
        // A channel already playing in any cell aborts the whole list, and nothing is started.
        if (m_display->isChannelPlaying(r.DeviceID, r.Channel)) {
            Tamber_DeviceInfo info;
            std::memset(&info, 0, sizeof info);
            logic->getDeviceInfo(r.DeviceID, &info);
            FancyMessageBox::showMessage(tr("Device %1, channel %2 is playing. Close this channel first.")
                                             .arg(FixedText::read(info.Name))
                                             .arg(r.Channel + 1));
            return;
        }
    }
    // The active cell stays on the cell that now plays: the tool bar, the
    // slider and the speed act on the active cell, so that they reach the
    // file just started. Another cell is chosen with a click.
    if (logic->playbackByFile(m_currentWindow, records, QDateTime()) > 0)
        m_time->onPlayRecordsDirect(index(), records);
    // A list headed by a Location 0 record is checked the way a picked local file is, using that
    // record's stored name.
    if (!records.isEmpty() && records.first().Location == 0)
        tellWhenLocalFileFailed(FixedText::read(records.first().FileName));
}

void CPlaybackWidget::onPlaybackAlarmRecord(Tamber_RecordInfo record)
{
    // The alarm record starts at its StartTime, read as seconds since the epoch, rather than at
    // the file's start.
    if (CGlobalLogic::instance()->playbackByFile(m_currentWindow, {record},
                                                 QDateTime::fromSecsSinceEpoch(record.StartTime))
        > 0)
        m_time->onPlayRecordsDirect(index(), {record});
}

void CPlaybackWidget::onPlaybackRecordsByTime(int index, QList<Tamber_RecordInfo> records, QDateTime time)
{
    // index counts from the page's first window, as in the time view's items.
    CGlobalLogic::instance()->playbackByFile(m_firstWindow + index, records, time);
}

void CPlaybackWidget::onActiveWnd(int index)
{
    // A negative index falls back to the first window; for example, index -1 selects
    // m_firstWindow.
    m_currentWindow = qMax(m_firstWindow + index, m_firstWindow);
    CGlobalLogic* logic = CGlobalLogic::instance();
    int kind = 0;
    const int status = logic->getPlayStatus(m_currentWindow, &kind);
    // For kind 3, status 0 resets the slider, and status 1 shows the core's speed when that speed
    // is positive.
    if (kind == 3) {
        if (status == 0) {
            m_slider->setValue(0);
        } else if (status == 1) {
            const int speed = logic->getPlaySpeed(m_currentWindow);
            if (speed > 0)
                showSpeed(speed);
        }
    } else if (status <= 0) {
        // An idle cell plays at no other speed than the normal one.
        showSpeed(kNormalSpeed);
    }
    // The play button shows the state of the cell that it now acts on.
    showPlayState();
    // The cells are told last, after the strip shows the new cell's state.
    m_display->onActiveWnd(index);
}

void CPlaybackWidget::showPlayState()
{
    // Every status other than kPlaybackPlaying (1), idle included, shows the paused style, that
    // is, the play image.
    emit emitChangedPausedStyle(CGlobalLogic::instance()->getPlaybackStatus(m_currentWindow) != kPlaybackPlaying);
}

void CPlaybackWidget::onToggleRecordPannel(bool show)
{
    m_current->setVisible(show);
}

void CPlaybackWidget::onPlayTimeChanged(long window, long position, long time)
{
    // A position of -1 ends the window's playback: its cell closes, the strip restyles, and the
    // slider returns to 0.
    if (position == -1) {
        emit emitclosePlayWnd(static_cast<int>(window));
        emit emitChangedStopedStyle(true);
        showPlayState();
        m_slider->setValue(0);
        return;
    }
    // The time view takes the window relative to m_firstWindow; the time is in seconds since the
    // epoch.
    m_time->setItemCurrentTime(static_cast<int>(window - m_firstWindow), QDateTime::fromSecsSinceEpoch(time));
    // Only the current window moves the slider, and only while the slider is visible in the file
    // view.
    if (m_slider->isVisible() && window == m_currentWindow)
        m_slider->setValue(static_cast<int>(position));
}

void CPlaybackWidget::onSeek(int value)
{
    CGlobalLogic::instance()->seekPlayback(m_currentWindow, qBound(0, value, 1000));
}

void CPlaybackWidget::onPlayOrPause()
{
    const int status = CGlobalLogic::instance()->getPlaybackStatus(m_currentWindow);
    // For status 0 or 3, the click starts the selected record through the current panel instead of
    // toggling pause.
    if (status == 0 || status == 3) {
        m_current->onPlayRecord(index());
        // The click toggled the button; until a start is reported it shows
        // the cell's state again, also when nothing could be started.
        showPlayState();
        return;
    }
    // Toggling pause shows normal speed, because the speed shown before the toggle is treated as
    // no longer current.
    showSpeed(kNormalSpeed);
    m_current->onPlayOrPause(index());
}

void CPlaybackWidget::onStopBtnClicked()
{
    // Stop, next frame, slow and fast go through the current panel (list or time view); only the
    // previous frame goes straight to the core.
    m_current->StopPlayback(m_currentWindow);
}

void CPlaybackWidget::onNextFrame()
{
    m_current->onNextFrame(m_currentWindow);
}

void CPlaybackWidget::onPreFrame()
{
    CGlobalLogic::instance()->playbackPreFrame(m_currentWindow);
}

void CPlaybackWidget::onSlowBtnClicked()
{
    m_current->onPlaybackSlowed(index());
}

void CPlaybackWidget::onFastBtnClicked()
{
    m_current->onPlaybackFasted(index());
}

void CPlaybackWidget::showSpeed(int speed)
{
    // Both signals reach the strip, so the slow and fast tips and the label all show the same
    // code.
    emit playbackSlowedSpeed(speed);
    emit playbackFastedSpeed(speed);
}

void CPlaybackWidget::onStoped(bool stopped, long device, int channel, int window)
{
    // A playback starts at the normal speed, and a stopped one has none:
    // the speed shown for the current cell is no longer the one before.
    if (window == m_currentWindow)
        showSpeed(kNormalSpeed);
    if (stopped) {
        m_display->onCloseVideo(window);
        return;
    }
    // The notice names the window that started.
    m_display->onOpenVideo(window, device | (static_cast<long>(channel) << 24));
}

void CPlaybackWidget::onPlayStartFailed(int window, int reason)
{
    // Failures for windows that are not part of this display are ignored.
    if (m_display->indexOfWindow(window) < 0)
        return;
    m_display->onCloseVideo(window);
    // Reason -25 has its own text; every other reason is turned into text by the core's errorText.
    FancyMessageBox::showMessage(reason == -25 ? tr("This function is not supported.") : CGlobalLogic::errorText(reason));
}

void CPlaybackWidget::onToggleRecordPanelType(int type)
{
    // Type 0 is the file view with the slider; any other type is the time view without the slider.
    if (type == 0) {
        // Panels are swapped only while the bottom panel is open; otherwise both stay hidden, and
        // m_current records which one the toggle will show.
        if (!m_current->isHidden()) {
            m_time->hide();
            m_list->show();
        }
        m_current = m_list;
        m_slider->show();
        return;
    }
    if (!m_current->isHidden()) {
        m_list->hide();
        m_time->show();
    }
    m_slider->hide();
    m_current = m_time;
}

void CPlaybackWidget::onQueryLocalRecord(long device, int channel, QDateTime begin, QDateTime end, int type)
{
    CGlobalLogic::instance()->qureyLocalRecordByChannel(device, channel, begin, end, type);
}

void CPlaybackWidget::onQueryDeviceRecord(long device, int channel, QDateTime begin, QDateTime end, int type,
                                          int searchNumber)
{
    // A device that is not online would never answer.
    if (!deviceOnline(device)) {
        Tamber_RecordInfo none;
        std::memset(&none, 0, sizeof none);
        deliverSearched(device, channel, none, -1);
        return;
    }
    CGlobalLogic::instance()->queryDeviceRecord(device, channel, begin, end, type, searchNumber);
}

bool CPlaybackWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Only a mouse release on a slider with nonzero width is handled; every event is still passed
    // on below, so the slider's own handling still runs.
    if (watched == m_slider && event->type() == QEvent::MouseButtonRelease && m_slider->width() > 0) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const double share = static_cast<double>(mouse->pos().x()) / m_slider->width();
        // The click's x position maps linearly onto the range; for example, x = 125 on a 500-pixel
        // slider gives 0 + 0.25 × 1000 = 250.
        const int value = static_cast<int>(m_slider->minimum() + share * (m_slider->maximum() - m_slider->minimum()));
        const int held = qBound(m_slider->minimum(), value, m_slider->maximum());
        // The core is asked to seek only when the value actually changes.
        if (held != m_slider->value()) {
            m_slider->setValue(held);
            onSeek(held);
        }
    }
    return QObject::eventFilter(watched, event);
}

void CPlaybackWidget::showEvent(QShowEvent* event)
{
    CDropWidget::showEvent(event);
    const int shown = m_display->getWindowMode();
    CGlobalLogic* logic = CGlobalLogic::instance();
    // Rendering is switched on from m_firstWindow to m_firstWindow + shown, and off from there to
    // m_firstWindow + kWindows; for example, with 4 cells shown, the first four windows render.
    logic->setPlayRenderStatus(m_firstWindow, m_firstWindow + shown, true);
    logic->setPlayRenderStatus(m_firstWindow + shown, m_firstWindow + CDisplayWidget::kWindows, false);
}

void CPlaybackWidget::hideEvent(QHideEvent* event)
{
    CDropWidget::hideEvent(event);
    // While the page is hidden, none of its windows render.
    CGlobalLogic::instance()->setPlayRenderStatus(m_firstWindow, m_firstWindow + CDisplayWidget::kWindows, false);
}

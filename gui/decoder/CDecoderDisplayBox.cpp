/*
 * Shows and edits one decoder's output channels as a grid of cells in a tool window. setDecoder
 * reads the decoder's channel counts and its digital-channel table, labels analog cells and gives
 * each digital cell its state or source. A drop on a cell reaches onDropChannel through the cell
 * event filter, and setChannel re-reads that one table entry, binds the dragged source and writes
 * the entry back. sendSplit asks the decoder for a split and records the decoder id, which
 * onConfigSaved then matches against the later answer. m_table is shared by these paths and zeroed
 * on hide and destruction.
 */
#include "CDecoderDisplayBox.h"

#include "DigitChannelTable.h"

#include "app/CGlobalLogic.h"
#include "app/SkinLoader.h"
#include "devices/CModelManager.h"
#include "devices/DeviceKind.h"
#include "devices/ItemRole.h"
#include "liveview/CMonitorToolBar.h"
#include "liveview/CVideoWnd.h"
#include "liveview/QSubWidget.h"
#include "shell/CDialogTitle.h"
#include "shell/FancyMessageBox.h"
#include "shell/ItemModelDragData.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QMimeData>

#include <cstring>

namespace {

constexpr int kCellKind = 2;
constexpr int kMaxCells = 64;
constexpr int kStyleLevel = 6;
constexpr int kCellsAtStart = 36;
constexpr int kSingleCameraType = DeviceKind::kCamera;
// The configuration type of the split block.
constexpr int kSplitType = 0;

const char* const kBarStyle =
    "CMonitorToolBar{background:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(107, 107, 107, "
    "255), stop:1 rgba(60, 60, 60, 255))}";
const char* const kCheckStyle =
    "QCheckBox{background:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(107, 107, 107, 255), "
    "stop:1 rgba(60, 60, 60, 255)); border-top:1px solid rgb(128,128,128); border-bottom:1px solid "
    "rgb(128,128,128);}";

// Zeroes the info first, so a failed lookup leaves no stale fields behind; true only when the
// lookup returns exactly 1.
bool readDevice(long id, Tamber_DeviceInfo* d)
{
    std::memset(d, 0, sizeof *d);
    return CGlobalLogic::instance()->getDeviceInfo(id, d) == 1;
}

// A configured output names its source as every page names a channel when
// the source is an added device; a source added elsewhere by its address.
QString sourceTitle(const DigitChannelTable::Shown& s)
{
    CModelManager* models = CModelManager::instance();
    const long device = models->deviceAt(s.address, s.port);
    const QString title = device > 0 ? models->channelTitle(device, s.channel) : QString();
    return title.isEmpty() ? QStringLiteral("%1 - %2").arg(s.address).arg(qint64(s.channel) + 1) : title;
}

} // namespace

CDecoderDisplayBox::CDecoderDisplayBox(QWidget* parent)
    : QFrame(parent)
    , m_table(DigitChannelTable::kBlockSize, '\0')
{
    m_title = new CDialogTitle(this);
    m_title->setSkinPath(skinPath());
    m_title->setTitleColor(getSkinColor(5));
    m_title->setTitle(QString());
    m_title->setFixedHeight(20);

    m_video = new CVideoWnd(this);
    m_video->init(kCellKind, kMaxCells, kStyleLevel);
    m_video->SetShowWndNum(kCellsAtStart);
    m_video->SetShowWndNum(1);
    takeDropsOnCells();

    m_toolBar = new CMonitorToolBar(this);
    m_toolBar->setStyleSheet(QLatin1String(kBarStyle));
    m_toolBar->hide();
    m_sync = new QCheckBox(tr("Sync Window Mode"), this);
    m_sync->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_sync->setStyleSheet(QLatin1String(kCheckStyle));
    m_sync->hide();

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 0);
    grid->setSpacing(0);
    grid->addWidget(m_title, 0, 0, 1, 2);
    grid->addWidget(m_video, 1, 0, 1, 2);
    grid->addWidget(m_toolBar, 2, 0);
    grid->addWidget(m_sync, 2, 1);

    // Transient for the decoder page's main window, which a window manager
    // keeps it above (a plain window falls behind it at the first click
    // there, in the camera tree say).
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("CDecoderDisplayBox{border:1px solid black;}"));

    connect(m_sync, &QCheckBox::clicked, this, &CDecoderDisplayBox::onSyncWndMode);
    connect(m_video, &CVideoWnd::sig_OnRightMouseClick, this, &CDecoderDisplayBox::onRightMenu);
    connect(CGlobalLogic::instance(), &CGlobalLogic::deviceConfigSaved, this, &CDecoderDisplayBox::onConfigSaved);
}

CDecoderDisplayBox::~CDecoderDisplayBox()
{
    clearTable();
}

void CDecoderDisplayBox::clearTable()
{
    m_table.fill('\0');
}

// Rounds a channel count up to a grid size: 3 gives 4, 6 gives 8, 9 stays 9, 10 gives 16, 30 gives
// 36, and 40 gives 64. Zero or negative counts give 1.
int CDecoderDisplayBox::windowCountFor(int channels)
{
    if (channels <= 1)
        return 1;
    if (channels <= 4)
        return 4;
    if (channels <= 8)
        return 8;
    if (channels == 9)
        return 9;
    if (channels <= 16)
        return 16;
    if (channels <= 25)
        return 25;
    if (channels <= 36)
        return 36;
    return 64;
}

// Runs after every change of the cell count, because a new count can bring in cell widgets that
// are not yet filtered.
void CDecoderDisplayBox::takeDropsOnCells()
{
    // The cell widget takes the drop: its surface and native video frame do
    // not accept drops, so a drop over them reaches the cell.
    for (CVideoWidget* cell : m_video->allCells()) {
        cell->setAcceptDrops(true);
        cell->installEventFilter(this);
    }
}

QString CDecoderDisplayBox::cellText(int i) const
{
    CVideoWidget* cell = m_video->cellOfWnd(m_video->getWndHandle(i));
    return cell ? cell->surface()->text() : QString();
}

bool CDecoderDisplayBox::setDecoder(long id)
{
    // The id is stored before the lookup, so a failed call still leaves this box on the new id.
    m_decoderId = id;
    Tamber_DeviceInfo d;
    if (!readDevice(id, &d)) {
        FancyMessageBox::showMessage(
            tr("The device no longer exists. Delete this scheme and add the device again."));
        return false;
    }
    // Negative counts count as zero. For example, 4 analog and 12 digital channels give 16 cells,
    // and cell 5 shows digital entry 1.
    const int analog = qMax(d.AnalogChan, 0);
    const int channels = analog + qMax(d.DigitalChan, 0);
    m_windowCount = windowCountFor(channels);
    if (CGlobalLogic::instance()->getDeviceConfigV2(id, -1, DigitChannelTable::kType, m_table.data(),
                                                    m_table.size(), -1) <= 0) {
        // Returns before the grid is resized, so a failed read keeps the old cells and labels and
        // leaves the table zeroed.
        clearTable();
        FancyMessageBox::showMessage(tr("Could not read the digital channel settings."));
        return false;
    }
    m_video->SetShowWndNum(m_windowCount);
    takeDropsOnCells();
    const CBlockView table = CBlockView::reader(m_table);
    for (int i = 0; i < m_windowCount; ++i) {
        QString text;
        if (i < analog) {
            text = tr("Analog Channel");
        } else {
            const DigitChannelTable::Shown s = DigitChannelTable::shown(table, i - analog);
            switch (s.state) {
            case DigitChannelTable::State::Configured:
                text = sourceTitle(s);
                break;
            case DigitChannelTable::State::NotConfigured:
                text = tr("Not Configured");
                break;
            case DigitChannelTable::State::Tour:
                text = tr("Tour Configured");
                break;
            case DigitChannelTable::State::UnEnable:
                text = tr("Disabled");
                break;
            }
        }
        m_video->setWndText(m_video->getWndHandle(i), text);
    }
    // Resizes again to the same count; with "Sync Window Mode" checked this also sends the split
    // to the decoder.
    changePageNo(m_windowCount);
    return true;
}

bool CDecoderDisplayBox::eventFilter(QObject* watched, QEvent* event)
{
    auto* cell = qobject_cast<CVideoWidget*>(watched);
    if (cell) {
        // Drag enter and move are accepted for any data, so the cursor shows a drop target. The
        // format is checked only on drop, and returning true keeps the cell's own handlers out.
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            return true;
        case QEvent::Drop:
            onDropChannel(cell->wndHandle(), static_cast<QDropEvent*>(event));
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CDecoderDisplayBox::onDropChannel(void* hWnd, QDropEvent* event)
{
    if (!event->mimeData() || !event->mimeData()->hasFormat(QLatin1String(ItemModelDragData::kMimeType)))
        return;
    // Every dragged row is handled in order, so a drag of several rows binds the same cell more
    // than once and the last one wins. An accepted drop reports IgnoreAction, so the drag source
    // is told nothing moved.
    for (const auto& row : ItemModelDragData::decode(event->mimeData())) {
        if (row.roles.value(RoleTreeDeviceType).toInt() == kSingleCameraType) {
            event->setDropAction(Qt::IgnoreAction);
            event->accept();
            // A whole camera binds its channel 0. A channel row carries its device id and its
            // channel number in separate roles.
            setChannel(hWnd, row.roles.value(RoleId).toLongLong(), 0);
        } else if (row.roles.value(RoleKind).toInt() == RowKindChannel) {
            event->setDropAction(Qt::IgnoreAction);
            event->accept();
            setChannel(hWnd, row.roles.value(RoleChannelDeviceId).toLongLong(), row.roles.value(RoleId).toInt());
        }
    }
}

void CDecoderDisplayBox::setChannel(void* hWnd, long sourceId, int sourceChannel)
{
    Tamber_DeviceInfo decoder;
    const bool known = readDevice(m_decoderId, &decoder);
    const int i = m_video->indexOfWnd(hWnd);
    const int analog = qMax(decoder.AnalogChan, 0);
    const int channels = analog + qMax(decoder.DigitalChan, 0);
    // Only digital cells inside the table can be bound. With 4 analog and 8 digital channels, cell
    // 2 gets the analog tip, cell 12 fails the range check, and cell 6 maps to entry 2.
    if (!known || i < 0 || i >= channels || i - analog >= DigitChannelTable::kMaxChannels) {
        FancyMessageBox::showMessage(tr("Could not set the channel. Check that the channel exists."));
        return;
    }
    if (i < analog) {
        FancyMessageBox::showMessage(tr("This channel is an analog channel."));
        return;
    }
    const int j = i - analog;
    CGlobalLogic* logic = CGlobalLogic::instance();
    // Re-reads only entry j before changing it, so the write sends the decoder's current settings
    // plus this binding.
    if (logic->getDeviceConfigV2(m_decoderId, j, DigitChannelTable::kType, m_table.data(), m_table.size(), -1)
        < 0) {
        FancyMessageBox::showMessage(tr("Could not set the channel."));
        return;
    }
    Tamber_DeviceInfo source;
    // The source must be logged in (LoginHandle at least 1), and its info is zeroed on every exit
    // once read.
    if (!readDevice(sourceId, &source) || source.LoginHandle < 1) {
        std::memset(&source, 0, sizeof source);
        FancyMessageBox::showMessage(tr("The device is offline."));
        return;
    }
    // The source channel must fall below the source's analog count, so channels past that count
    // are refused.
    if (sourceChannel < 0 || sourceChannel >= source.AnalogChan) {
        std::memset(&source, 0, sizeof source);
        FancyMessageBox::showMessage(tr("A digital channel cannot be set."));
        return;
    }
    CBlockView table(&m_table);
    DigitChannelTable::bindSource(table, j, source, sourceChannel);
    std::memset(&source, 0, sizeof source);
    if (logic->setDeviceConfigV2(m_decoderId, j, DigitChannelTable::kType, m_table.constData(), m_table.size())
        < 0) {
        FancyMessageBox::showMessage(tr("Could not set the channel."));
        return;
    }
    // The cell's label changes only after the decoder accepted the write.
    m_video->setWndText(hWnd, CModelManager::instance()->channelTitle(sourceId, sourceChannel));
}

void CDecoderDisplayBox::sendSplit(int count)
{
    // A negative result is an immediate refusal. Any other result means the answer comes later
    // through onConfigSaved.
    const int result = CGlobalLogic::instance()->setSplitMode(m_decoderId, count, 0);
    if (result < 0) {
        FancyMessageBox::showMessage(tr("The configuration failed. The device may not support this split."));
        return;
    }
    // The core takes the block and answers later; a refusal comes then.
    m_splitPending = m_decoderId;
    // The grid takes the new count at once, without waiting for the decoder's answer.
    m_video->SetShowWndNum(count);
    takeDropsOnCells();
}

void CDecoderDisplayBox::changePageNo(int nCount)
{
    m_windowCount = nCount;
    if (m_sync->isChecked()) {
        sendSplit(nCount);
        return;
    }
    m_video->SetShowWndNum(nCount);
    takeDropsOnCells();
}

void CDecoderDisplayBox::onSyncWndMode(bool checked)
{
    if (checked)
        sendSplit(m_windowCount);
}

void CDecoderDisplayBox::onConfigSaved(long device, int, int type, int result)
{
    // Ignores saves of other configuration types and other decoders, so the tip appears once for
    // the awaited split.
    if (type != kSplitType || device != m_splitPending)
        return;
    m_splitPending = -1;
    if (result < 0)
        FancyMessageBox::showMessage(tr("The configuration failed. The device may not support this split."));
}

void CDecoderDisplayBox::onRightMenu(void*)
{
}

void CDecoderDisplayBox::onVideoClosed(QString, void* hWnd)
{
    m_video->updateWnd(hWnd);
}

void CDecoderDisplayBox::onShowModeChanged(void*, int)
{
}

void CDecoderDisplayBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void CDecoderDisplayBox::hideEvent(QHideEvent*)
{
    clearTable();
}

/*
 * Builds a table of recordings from search results and drives their downloads. Results come one at
 * a time through onRecordSearched, wait in a queue, and are added to the model in slices on the
 * event loop. Each row's first item keeps the record's fields in roles; recordOfRow rebuilds a
 * record from them for playing and downloading. Whole-file downloads are tracked in m_running,
 * keyed by device, channel and file name. Downloads by time are tracked in m_runningByTime, keyed
 * by device and channel. CGlobalLogic's signals then move progress and state roles, which the two
 * column delegates draw.
 */
#include "CPlaybackRecordList.h"

#include "app/FixedText.h"
#include "devices/CItemProcessbarDelegate.h"
#include "devices/ColumnWidth.h"
#include "devices/ItemRole.h"
#include "playback/CDownloadByTimeDialog.h"
#include "playback/CDownloadByTimeFinishedDialog.h"
#include "playback/CRecordOperationDelegate.h"
#include "playback/ShowInFolder.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"
#include "shell/FolderCheck.h"
#include "shell/LocaleTexts.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QDebug>
#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <cstring>

namespace {

QString timeText(qint64 seconds)
{
    // Local time in one fixed format, whatever the language.
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd,hh:mm:ss"));
}

} // namespace

CPlaybackRecordList::CPlaybackRecordList(int firstWindow, QWidget* parent)
    : CPlaybackRecordBase(firstWindow, parent)
{
    // Registered so records and record lists can travel through queued signal connections.
    qRegisterMetaType<Tamber_RecordInfo>();
    qRegisterMetaType<QList<Tamber_RecordInfo>>();
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_model = new QStandardItemModel(0, ColumnCount, this);
    m_model->setHorizontalHeaderLabels({tr("Device Name"), tr("Channel Name"), tr("Record Type"), tr("Begin Time"),
                                        tr("End Time"), tr("Record Length"), tr("Operation")});
    m_table = new QTableView(this);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The last width hardly matters, since the last section stretches.
    const int widths[ColumnCount] = {120, 120, 120, 150, 150, 120, 25};
    for (int c = 0; c < ColumnCount; ++c)
        m_table->setColumnWidth(c, widths[c]);
    // The length and the last column as wide as their titles and usual
    // texts need in the language.
    // A download in progress adds its share to the length: "30 min 109.9 MB
    // (100%)" is seen whole, never cut at both ends.
    ColumnWidth::fit(m_table, ColLength, widths[ColLength],
                     {CItemProcessbarDelegate::cellText(durationText(1800) + QLatin1Char(' ') + sizeText(112537), 1000)});
    ColumnWidth::fit(m_table, ColOperation, widths[ColOperation]);
    // Only kinds 1 to 4 have names; the column fits the longest of them.
    ColumnWidth::fit(m_table, ColType, widths[ColType], {typeText(1), typeText(2), typeText(3), typeText(4)});
    m_progress = new CItemProcessbarDelegate(this);
    // The length column draws from RoleProgress, and the operation column emits buttonClicked(row,
    // button), handled by onOperation.
    m_table->setItemDelegateForColumn(ColLength, m_progress);
    m_operation = new CRecordOperationDelegate(this);
    m_table->setItemDelegateForColumn(ColOperation, m_operation);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed 20 px rows; heightForRows counts on this default size.
    m_table->verticalHeader()->setDefaultSectionSize(20);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setMouseTracking(true);
    layout->addWidget(m_table, 0, 0);

    connect(m_table, &QTableView::doubleClicked, this, &CPlaybackRecordList::onDoubleClickedRow);
    connect(m_operation, &CRecordOperationDelegate::buttonClicked, this, &CPlaybackRecordList::onOperation);
    CGlobalLogic* logic = CGlobalLogic::instance();
    connect(logic, &CGlobalLogic::updateDownloadFilesPos, this, &CPlaybackRecordList::onUpdateDownloadFilesPos);
    connect(logic, &CGlobalLogic::downloadFileEnded, this, &CPlaybackRecordList::onDownloadFileEnded);
    connect(logic, &CGlobalLogic::downloadByTimePosChanged, this, &CPlaybackRecordList::onDownloadByTimePosChanged);
    connect(logic, &CGlobalLogic::downloadByTimeState, this, &CPlaybackRecordList::onDownloadByTimeState);
    // Empty askers install the dialog-based defaults, so both members always hold a callable.
    setRangeAsker({});
    setFinishedAsker({});
}

void CPlaybackRecordList::setRangeAsker(RangeAsker asker)
{
    // The asker gets the record and the begin and end to adjust; false means cancelled, and the
    // two times are then left unread.
    if (!asker)
        asker = [](const Tamber_RecordInfo& record, QDateTime& begin, QDateTime& end) {
            CDownloadByTimeDialog dialog(&record);
            if (dialog.exec() != QDialog::Accepted)
                return false;
            begin = dialog.beginTime();
            end = dialog.endTime();
            return true;
        };
    m_rangeAsker = std::move(asker);
}

void CPlaybackRecordList::setFinishedAsker(FinishedAsker asker)
{
    if (!asker)
        asker = [] {
            CDownloadByTimeFinishedDialog dialog;
            dialog.exec();
            return dialog.choice();
        };
    m_finishedAsker = std::move(asker);
}

CPlaybackRecordList::~CPlaybackRecordList() = default;

int CPlaybackRecordList::heightForRows(int rows) const
{
    // Polished first, so that style-dependent sizes are final before they are measured.
    m_table->ensurePolished();
    m_table->horizontalHeader()->ensurePolished();
    m_table->horizontalScrollBar()->ensurePolished();
    // Two frame widths, the header, rows at 20 px each and the horizontal scroll bar: 5 rows take
    // 100 px plus the rest.
    return 2 * m_table->frameWidth() + m_table->horizontalHeader()->sizeHint().height() +
           rows * m_table->verticalHeader()->defaultSectionSize() + m_table->horizontalScrollBar()->sizeHint().height();
}

QString CPlaybackRecordList::sizeText(qint64 kb)
{
    // Zero gives empty text, so the length cell shows the duration alone once the trimmed() call
    // drops the trailing space.
    if (kb == 0)
        return QString();
    return LocaleTexts::kilobytes(kb, 1);
}

QString CPlaybackRecordList::durationText(qint64 d)
{
    return LocaleTexts::duration(d);
}

QString CPlaybackRecordList::typeText(int type)
{
    // In the language of the moment; only the row's own text is looked up.
    // A local recording indexed before its kind was kept has 0: no kind is
    // known ("All" names the search filter, never a recording).
    switch (type) {
    case 0:
        return QString();
    case 1:
        return tr("IO Alarm");
    case 2:
        return tr("Motion Alarm");
    case 3:
        return tr("Regular");
    case 4:
        return tr("Manual");
    default:
        return QString::number(type);
    }
}

quint64 CPlaybackRecordList::channelKey(long device, int channel)
{
    // Device in the high 32 bits, channel in the low: device 3, channel 1 gives
    // 0x0000000300000001.
    return (static_cast<quint64>(static_cast<quint32>(device)) << 32) | static_cast<quint32>(channel);
}

void CPlaybackRecordList::onRecordSearched(long device, long channel, Tamber_RecordInfo record, int result)
{
    // Negative results carry no record; each is reported once and nothing is queued.
    if (result < 0) {
        if (result == -25) {
            FancyMessageBox::showMessage(tr("This function is not supported."));
        } else if (result == -1) {
            // A channel whose files filled whole pages ends with one more
            // "nothing found": that is no failure.
            if (!m_channelsWithRows.contains(channelKey(device, static_cast<int>(channel)))) {
                const QString name = deviceNameOf(device);
                FancyMessageBox::showMessage(
                    name.isEmpty() ? tr("Channel %1: no record file").arg(channel + 1)
                                   : tr("%1 channel %2: no record file").arg(name).arg(channel + 1));
            }
        } else {
            FancyMessageBox::showMessage(QString());
        }
        return;
    }
    // Keyed by the record's own device and channel.
    m_channelsWithRows.insert(channelKey(record.DeviceID, record.Channel));
    m_pending.enqueue(record);
    scheduleSlice();
}

void CPlaybackRecordList::scheduleSlice()
{
    // At most one slice waits on the event loop at a time; appendSlice clears the flag before it
    // works.
    if (m_sliceQueued)
        return;
    m_sliceQueued = true;
    QTimer::singleShot(0, this, &CPlaybackRecordList::appendSlice);
}

void CPlaybackRecordList::appendSlice()
{
    // Rows are added in bounded slices, and the rest are left for a later turn of the event loop,
    // so long results do not freeze the window.
    m_sliceQueued = false;
    const Qt::Alignment centred = Qt::AlignCenter;
    // A slice ends after kSliceRows rows or kSliceMs, whichever comes first.
    QElapsedTimer spent;
    spent.start();
    for (int n = 0; n < kSliceRows && !m_pending.isEmpty() && spent.elapsed() < kSliceMs; ++n) {
        const Tamber_RecordInfo r = m_pending.dequeue();
        // Each device's name is looked up once per list, then cached until onClearRecordList.
        auto name = m_deviceNames.find(r.DeviceID);
        if (name == m_deviceNames.end())
            name = m_deviceNames.insert(r.DeviceID, deviceNameOf(r.DeviceID));
        QList<QStandardItem*> row;
        row << new QStandardItem(name.value());
        row << new QStandardItem(tr("Channel %1").arg(r.Channel + 1));
        row << new QStandardItem(typeText(r.RecordType));
        row << new QStandardItem(timeText(r.StartTime));
        row << new QStandardItem(timeText(r.EndTime));
        row << new QStandardItem(
            QStringLiteral("%1 %2").arg(durationText(r.EndTime - r.StartTime), sizeText(r.FileSize)).trimmed());
        for (QStandardItem* item : qAsConst(row))
            item->setTextAlignment(centred);
        row.at(ColLength)->setTextAlignment(Qt::AlignHCenter);
        row.at(ColLength)->setEditable(false);
        // The operation cell holds no data; its delegate draws the buttons.
        row << new QStandardItem;
        QStandardItem* first = row.at(0);
        // The first item carries the whole record; recordOfRow and all the download handlers read
        // these roles.
        first->setData(r.DeviceID, RoleRecordDeviceId);
        first->setData(r.Channel, RoleRecordChannel);
        first->setData(r.RecordType, RoleRecordType);
        first->setData(static_cast<qlonglong>(r.StartTime), RoleRecordBegin);
        first->setData(static_cast<qlonglong>(r.EndTime), RoleRecordEnd);
        first->setData(r.FileSize, RoleRecordSize);
        // Any non-zero location is stored as 1, meaning remote; 0 is a local file.
        first->setData(r.Location != 0 ? 1 : 0, RoleRecordRemote);
        first->setData(r.Window, RoleRecordWindow);
        first->setData(FixedText::read(r.FileName), RoleRecordFileName);
        first->setData(r.Vendor, RoleRecordVendor);
        const QString key = fileKey(r.DeviceID, r.Channel, first->data(RoleRecordFileName).toString());
        // m_running and m_runningByTime outlive onClearRecordList, so a row shown again after a
        // new search picks up a download that is still running.
        if (m_running.contains(key))
            first->setData(1, RoleDownloadState);
        const auto byTime = m_runningByTime.constFind(channelKey(r.DeviceID, r.Channel));
        if (byTime != m_runningByTime.cend() && byTime.value() == first->data(RoleRecordFileName).toString())
            first->setData(1, RoleTimeDownloadState);
        // The row count before the append is the new row's index. A repeated key points at the
        // latest row.
        m_rowOf.insert(key, m_model->rowCount());
        m_model->appendRow(row);
    }
    if (!m_pending.isEmpty())
        scheduleSlice();
}

Tamber_RecordInfo CPlaybackRecordList::recordOfRow(int row, bool forPlay) const
{
    Tamber_RecordInfo r;
    // An invalid row returns this all-zero record.
    std::memset(&r, 0, sizeof r);
    const QStandardItem* first = m_model->item(row, 0);
    if (!first)
        return r;
    r.DeviceID = first->data(RoleRecordDeviceId).toInt();
    r.Channel = first->data(RoleRecordChannel).toInt();
    r.Window = first->data(RoleRecordWindow).toInt();
    r.Location = first->data(RoleRecordRemote).toInt();
    r.RecordType = first->data(RoleRecordType).toInt();
    r.FileSize = first->data(RoleRecordSize).toInt();
    r.Vendor = first->data(RoleRecordVendor).toInt();
    r.StartTime = first->data(RoleRecordBegin).toLongLong();
    r.EndTime = first->data(RoleRecordEnd).toLongLong();
    FixedText::write(r.FileName, first->data(RoleRecordFileName).toString(), FixedText::Overflow::Cut,
                     forPlay ? 108 : 0);
    return r;
}

void CPlaybackRecordList::onClearRecordList()
{
    // The running download tables are kept, so progress events still find their rows once a later
    // search shows them again.
    m_pending.clear();
    m_channelsWithRows.clear();
    m_deviceNames.clear();
    m_rowOf.clear();
    m_model->removeRows(0, m_model->rowCount());
}

void CPlaybackRecordList::onIsDownloading(bool& downloading)
{
    // Reports through an out parameter, for callers that ask through a signal.
    downloading = busy();
}

void CPlaybackRecordList::onDoubleClickedRow(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const Tamber_RecordInfo r = recordOfRow(index.row(), true);
    qDebug() << "begin:" << r.StartTime << "end:" << r.EndTime;
    // Records of type 2 go to playAlarmRecord; every other type plays as a list of one.
    if (r.RecordType == 2)
        emit playAlarmRecord(r);
    else
        emit playRecords({r});
}

QString CPlaybackRecordList::fileKey(long device, int channel, const QString& fileName)
{
    // For example "3/0/" followed by the file name; the key used by m_running and m_rowOf.
    return QStringLiteral("%1/%2/%3").arg(device).arg(channel).arg(fileName);
}

int CPlaybackRecordList::rowOf(long device, int channel, const QString& fileName) const
{
    // -1 when no shown row has this file.
    return m_rowOf.value(fileKey(device, channel, fileName), -1);
}

void CPlaybackRecordList::setProgress(int row, int perMille)
{
    // Set on the first item too, where onDownloadClicked reads it to choose what a click does.
    m_model->item(row, ColDevice)->setData(perMille, RoleProgress);
    m_model->item(row, ColLength)->setData(perMille, RoleProgress);
}

void CPlaybackRecordList::onOperation(int row, int button)
{
    const QStandardItem* first = m_model->item(row, 0);
    if (!first)
        return;
    // Download and time download apply only to remote rows.
    if (first->data(RoleRecordRemote).toInt() == 0) {
        // A local file is never downloaded: its buttons open its folder.
        if (button == CRecordOperationDelegate::GoToFile)
            ShowInFolder::show(first->data(RoleRecordFileName).toString());
        return;
    }
    if (button == CRecordOperationDelegate::Download)
        onDownloadClicked(row);
    else if (button == CRecordOperationDelegate::TimeDownload)
        onTimeDownloadBtnClicked(row);
}

QString CPlaybackRecordList::inDownloadFolder(const QString& file)
{
    // Canonical paths resolve links and "..", and are empty for missing files, so a missing file
    // returns empty text.
    const QString folder = QDir(CGlobalLogic::instance()->getDownloadPath()).canonicalPath();
    const QString path = QFileInfo(file).canonicalFilePath();
    // The trailing '/' stops a folder "/d/dl" from accepting "/d/dl2/x".
    if (folder.isEmpty() || !path.startsWith(folder + QLatin1Char('/')))
        return QString();
    return path;
}

void CPlaybackRecordList::onDownloadClicked(int row)
{
    QStandardItem* first = m_model->item(row, 0);
    const int progress = first->data(RoleProgress).toInt();
    CGlobalLogic* logic = CGlobalLogic::instance();
    // Progress is per mille. Not started and not running: start a download. Below 1000, or started
    // with no progress yet: offer to cancel. At 1000: show the file.
    if (progress <= 0 && first->data(RoleDownloadState).toInt() != 1) {
        if (busy()) {
            FancyMessageBox::showMessage(tr("The recording is downloading. Please wait."));
            return;
        }
        const Tamber_RecordInfo r = recordOfRow(row);
        // A result above zero is taken as started; the task id and path are filled in by the first
        // position update.
        if (logic->startDownloadRecordFile(r) > 0) {
            first->setData(1, RoleDownloadState);
            m_running.insert(fileKey(r.DeviceID, r.Channel, first->data(RoleRecordFileName).toString()), Running());
            m_table->viewport()->update();
        }
        return;
    }
    if (progress < 1000) {
        const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Confirm"),
                                                 tr("Cancel the download?"), tr("Yes"), tr("No"));
        // Answer 0 is the first button, "Yes".
        if (answer == 0)
            logic->stopDownloadRecordFile(first->data(RoleDownloadTaskId).toInt());
        return;
    }
    // Finished: the written file, if it lies in the download folder.
    const QString file = inDownloadFolder(first->data(RoleDownloadPath).toString());
    if (!file.isEmpty())
        ShowInFolder::show(file);
}

void CPlaybackRecordList::onUpdateDownloadFilesPos(long device, int channel, int taskId, QString fileName,
                                                   QString path, long pos)
{
    const QString key = fileKey(device, channel, fileName);
    auto running = m_running.find(key);
    if (running != m_running.end()) {
        // The running entry is updated even when no row shows the file.
        running->taskId = taskId;
        running->path = path;
    }
    const int row = rowOf(device, channel, fileName);
    if (row < 0)
        return;
    QStandardItem* first = m_model->item(row, 0);
    first->setData(path, RoleDownloadPath);
    first->setData(taskId, RoleDownloadTaskId);
    // Path and task id are always stored, but progress moves only while the row is marked running.
    if (first->data(RoleDownloadState).toInt() != 1)
        return;
    setProgress(row, static_cast<int>(qMin<long>(pos, 1000)));
    // At 1000 the state returns to 0, so later position events leave the finished progress alone.
    if (pos >= 1000)
        first->setData(0, RoleDownloadState);
    m_table->viewport()->update();
}

QString CPlaybackRecordList::downloadFailedText(int reason)
{
    if (reason == TAMBER_ERR_NOT_SUPPORTED)
        return tr("This function is not supported.");
    if (reason == TAMBER_ERR_FOLDER) {
        // No file could be made in the download folder: the folder and why.
        const QString folder = CGlobalLogic::instance()->getDownloadPath();
        const QString why = FolderCheck::sentence(FolderCheck::diagnose(folder));
        return tr("Download failed! %1")
            .arg(why.isEmpty() ? FolderCheck::sentence({FolderCheck::Problem::NotWritable, folder}) : why);
    }
    return CGlobalLogic::errorText(reason);
}

void CPlaybackRecordList::onDownloadFileEnded(long device, int channel, QString fileName, int state, int reason)
{
    // Only states -1 to -4 end a download here; all other values are ignored.
    if (state > -1 || state < -4)
        return;
    // Each handled end removes the running entry, even the refusal in -1.
    m_running.remove(fileKey(device, channel, fileName));
    const int row = rowOf(device, channel, fileName);
    QStandardItem* first = row < 0 ? nullptr : m_model->item(row, 0);
    switch (state) {
    case -1:
        // The channel downloads already: this request did not start.
        if (first)
            first->setData(-1, RoleDownloadState);
        FancyMessageBox::showMessage(tr("This channel is already downloading. Please wait."));
        break;
    case -2:
        // A row already back at state 0, such as a finished one, keeps its progress; -2 shows no
        // message.
        if (first && first->data(RoleDownloadState).toInt() != 0) {
            first->setData(-1, RoleDownloadState);
            setProgress(row, 0);
        }
        break;
    default: // -3 not started, -4 stalled: the row goes back to its start
        if (first) {
            first->setData(-1, RoleDownloadState);
            setProgress(row, 0);
        }
        FancyMessageBox::showMessage(downloadFailedText(reason));
        break;
    }
    m_table->viewport()->update();
}

QString CPlaybackRecordList::timeDownloadIcon(int span, long position)
{
    // One of 16 icons for the share done. Span 1000, position 300: for n = 4, 250 <= 300 <= 312,
    // so icon 5. Positions past span keep icon 16.
    int icon = 16;
    for (int n = 0; n < 16; ++n) {
        if (static_cast<long>(span) * n / 16 <= position && position <= static_cast<long>(span) * (n + 1) / 16) {
            icon = n + 1;
            break;
        }
    }
    return QStringLiteral("/icons/TimeDownload%1.png").arg(icon);
}

Tamber_RecordInfo CPlaybackRecordList::timeRangeRequest(const Tamber_RecordInfo& record, qint64 begin, qint64 end)
{
    Tamber_RecordInfo request;
    // Zeroed, so every field not set below is zero.
    std::memset(&request, 0, sizeof request);
    request.DeviceID = record.DeviceID;
    request.Channel = record.Channel;
    // The type takes the third field; offsets 16 and 24 carry the range.
    request.Window = record.RecordType;
    const std::int64_t range[2] = {begin, end};
    static_assert(sizeof range == 16, "two 64-bit times");
    std::memcpy(reinterpret_cast<char*>(&request) + 16, range, sizeof range);
    // The name is copied up to 108 bytes and always terminated.
    std::memcpy(request.FileName, record.FileName, 108);
    request.FileName[108] = '\0';
    return request;
}

void CPlaybackRecordList::onTimeDownloadBtnClicked(int row)
{
    QStandardItem* first = m_model->item(row, 0);
    if (!first || first->data(RoleRecordRemote).toInt() == 0)
        return;
    // Time download state: 1 running, 2 finished, anything else idle.
    switch (first->data(RoleTimeDownloadState).toInt()) {
    case 1:
        FancyMessageBox::showMessage(tr("The recording is downloading. Please wait."));
        return;
    case 2: {
        // The finished dialog; "Continue download" asks for another range of the same row.
        const int choice = m_finishedAsker();
        if (choice == CDownloadByTimeFinishedDialog::OpenFilePath) {
            const QString file = inDownloadFolder(first->data(RoleTimeDownloadFile).toString());
            if (!file.isEmpty())
                ShowInFolder::show(file);
        } else if (choice == CDownloadByTimeFinishedDialog::ContinueDownload) {
            askTimeRange(row);
        }
        return;
    }
    default:
        askTimeRange(row);
        return;
    }
}

void CPlaybackRecordList::askTimeRange(int row)
{
    // Only one download at a time: the record length and requested length below are single members
    // and describe the one that runs.
    if (busy()) {
        FancyMessageBox::showMessage(tr("The recording is downloading. Please wait."));
        return;
    }
    const Tamber_RecordInfo r = recordOfRow(row);
    // Kept for onDownloadByTimePosChanged, whose events do not name the range.
    m_recordLength = r.EndTime - r.StartTime;
    QDateTime begin = QDateTime::fromSecsSinceEpoch(r.StartTime);
    QDateTime end = QDateTime::fromSecsSinceEpoch(r.EndTime);
    if (!m_rangeAsker(r, begin, end))
        return;
    const qint64 from = begin.toSecsSinceEpoch();
    const qint64 to = end.toSecsSinceEpoch();
    // The dialog holds the range to the record and refuses an empty one.
    if (to <= from || from < r.StartTime || to > r.EndTime)
        return;
    m_requestedLength = to - from;
    QStandardItem* first = m_model->item(row, 0);
    if (CGlobalLogic::instance()->downloadByTime(timeRangeRequest(r, from, to)) > 0) {
        first->setData(1, RoleTimeDownloadState);
        // State events name only the device and channel, so the file running on each channel is
        // kept here.
        m_runningByTime.insert(channelKey(r.DeviceID, r.Channel), first->data(RoleRecordFileName).toString());
    }
}

void CPlaybackRecordList::onDownloadByTimePosChanged(long device, int channel, int, QString path, QString fileName,
                                                     long pos)
{
    // Positions below 1 are ignored.
    if (pos < 1)
        return;
    // At 1000 the channel is free again, even if no row shows the file.
    if (pos >= 1000)
        m_runningByTime.remove(channelKey(device, static_cast<int>(channel)));
    const int row = rowOf(device, channel, fileName);
    if (row < 0)
        return;
    QStandardItem* first = m_model->item(row, 0);
    if (pos >= 1000) {
        // The full path written, kept as it came.
        first->setData(path, RoleTimeDownloadFile);
        first->setData(2, RoleTimeDownloadState);
        first->setData(QStringLiteral("/icons/flag.png"), RoleTimeDownloadIcon);
    } else {
        first->setData(1, RoleTimeDownloadState);
        // A record without length counts as the whole range.
        const int span = m_recordLength <= 0 ? 1000 : static_cast<int>(m_requestedLength * 1000 / m_recordLength);
        first->setData(timeDownloadIcon(span, pos), RoleTimeDownloadIcon);
    }
    m_table->viewport()->update();
}

void CPlaybackRecordList::onDownloadByTimeState(long device, int channel, int state, int, int reason)
{
    // The event names no file: the channel's running download is the one.
    const QString fileName = m_runningByTime.take(channelKey(device, channel));
    int row = fileName.isNull() ? -1 : rowOf(device, channel, fileName);
    if (row < 0) {
        // Without a stored file name, the first row of this channel still marked running is taken.
        for (int r = 0; r < m_model->rowCount() && row < 0; ++r) {
            const QStandardItem* item = m_model->item(r, 0);
            if (item->data(RoleRecordDeviceId).toLongLong() == device
                && item->data(RoleRecordChannel).toInt() == channel
                && item->data(RoleTimeDownloadState).toInt() == 1)
                row = r;
        }
    }
    QStandardItem* first = row < 0 ? nullptr : m_model->item(row, 0);
    // A finished row keeps its flag and file; any other row returns to idle.
    if (first && first->data(RoleTimeDownloadState).toInt() != 2) {
        first->setData(0, RoleTimeDownloadState);
        first->setData(QVariant(), RoleTimeDownloadIcon);
    }
    // Messages only for -1, -3 and -4; other states end silently.
    switch (state) {
    case -1:
        FancyMessageBox::showMessage(tr("This channel is already downloading. Please wait."));
        break;
    case -3:
    case -4:
        FancyMessageBox::showMessage(downloadFailedText(reason));
        break;
    default:
        break;
    }
    m_table->viewport()->update();
}

void CPlaybackRecordList::onPlayOrPause(int nIndex)
{
    // Cell index plus the first window gives the window number; fast and slow below do the same.
    CGlobalLogic::instance()->pasuePlayback(getFirstWindow() + nIndex);
}

void CPlaybackRecordList::StopPlayback(int nIndex)
{
    // Takes a window number, as the base class states, so no offset is added; the same goes for
    // onNextFrame.
    CGlobalLogic::instance()->stopPlayback(nIndex);
}

void CPlaybackRecordList::onPreFrame(int) {}

void CPlaybackRecordList::onNextFrame(int nIndex)
{
    CGlobalLogic::instance()->playbackNextFrame(nIndex);
}

void CPlaybackRecordList::onPlayRecord(int)
{
    // Whole rows with single selection, so every selected index is on one row.
    const QModelIndexList selected = m_table->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select a record file!"));
        // No file to play: both states are reported as true.
        emit playbackStoped(true);
        emit playbackPaused(true);
        return;
    }
    emit playRecords({recordOfRow(selected.last().row(), true)});
}

void CPlaybackRecordList::onPlaybackFasted(int nIndex)
{
    CGlobalLogic::instance()->fastPlayback(getFirstWindow() + nIndex);
}

void CPlaybackRecordList::onPlaybackSlowed(int nIndex)
{
    CGlobalLogic::instance()->slowPlayback(getFirstWindow() + nIndex);
}

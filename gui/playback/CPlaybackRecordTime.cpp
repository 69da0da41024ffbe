/*
 * Shows found recordings as coloured spans on the time panel, one row per device and channel, and
 * turns panel clicks and the page's play controls into playback requests. onRecordSearched files
 * each answer under its channel's row, which m_channelKeys finds, and in that row's map keyed by
 * start time, so a row's records stay in start order. onSeekTime picks the records still running
 * at the clicked time and emits playRecords. onPlayRecordsDirect rebuilds a row when its cell
 * plays a channel the search put elsewhere. m_lastRow bounds the loops over rows in use, and
 * m_synchronous makes the controls act on rows 0 to m_lastRow.
 */
#include "CPlaybackRecordTime.h"

#include "app/SkinLoader.h"
#include "playback/CTimePanel.h"
#include "playback/CTimePanelItem.h"
#include "shell/FancyMessageBox.h"

#include <QGridLayout>


namespace {

// fromSecsSinceEpoch yields local time, so spans, keys and the panel's day are all in local time.
QDateTime timeOf(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds);
}

} // namespace

CPlaybackRecordTime::CPlaybackRecordTime(int firstWindow, QWidget* parent)
    : CPlaybackRecordBase(firstWindow, parent)
{
    // The registrations let a record and a list of records pass through queued signal connections.
    qRegisterMetaType<Tamber_RecordInfo>();
    qRegisterMetaType<QList<Tamber_RecordInfo>>();
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_panel = new CTimePanel(this);
    m_panel->setObjectName(QStringLiteral("TimePanel"));
    layout->addWidget(m_panel, 0, 0);
    connect(m_panel, &CTimePanel::currentTimeChanged, this, &CPlaybackRecordTime::onSeekTime);
    connect(m_panel, &CTimePanel::currentRowChanged, this, &CPlaybackRecordTime::currentItemChanged);
}

CPlaybackRecordTime::~CPlaybackRecordTime() = default;

// Type 0 and any unknown type fall to colour 14.
QColor CPlaybackRecordTime::typeColour(int type)
{
    switch (type) {
    case 1:
        return getSkinColor(17);
    case 2:
        return getSkinColor(16);
    case 3:
        return getSkinColor(15);
    default:
        return getSkinColor(14);
    }
}

// Fourteen digits from year to second sort as text in time order, so the QMap iterates by start;
// two records of one row that start in the same second share a key, and the later insert replaces
// the earlier.
QString CPlaybackRecordTime::startKey(const Tamber_RecordInfo& record)
{
    return timeOf(record.StartTime).toString(QStringLiteral("yyyyMMddhhmmss"));
}

// Device 12, channel 0 gives "12-0"; the channel stays zero based here and only the label adds 1.
QString CPlaybackRecordTime::channelKey(long device, int channel)
{
    return QStringLiteral("%1-%2").arg(device).arg(channel);
}

QList<Tamber_RecordInfo> CPlaybackRecordTime::rowRecords(int row) const
{
    if (row < 0 || row >= kRows)
        return {};
    return m_records[row].values();
}

// Clearing m_day lets the next answer set the panel's date, and m_lastRow -1 makes rows be handed
// out again from 0.
void CPlaybackRecordTime::onClearRecordList()
{
    for (auto& map : m_records)
        map.clear();
    m_panel->clear();
    m_channelKeys.clear();
    m_earliest = QDateTime();
    m_day = QDate();
    m_lastRow = -1;
}

void CPlaybackRecordTime::labelRow(int row, const Tamber_RecordInfo& record)
{
    while (m_panel->rowCount() <= row)
        m_panel->addRow(QString());
    m_panel->setRowText(row, QStringLiteral("%1-%2").arg(deviceNameOf(record.DeviceID)).arg(record.Channel + 1));
}

void CPlaybackRecordTime::onRecordSearched(long, long, Tamber_RecordInfo record, int result)
{
    // Negative results carry no record and are dropped.
    if (result < 0)
        return;
    // Each channel keeps its own row, whatever order the answers come in.
    const QString key = channelKey(record.DeviceID, record.Channel);
    int row = m_channelKeys.indexOf(key);
    const bool newRow = row < 0;
    if (newRow) {
        // Once all nine rows are taken, records of a further channel are dropped.
        if (m_lastRow >= kRows - 1)
            return;
        row = ++m_lastRow;
        m_channelKeys.append(key);
    }
    m_records[row].insert(startKey(record), record);
    const QDateTime start = timeOf(record.StartTime);
    // Only the first record after a clear sets the panel's day; records of other days are drawn on
    // the same panel.
    if (!m_day.isValid()) {
        m_panel->setDate(start.date());
        m_day = start.date();
    }
    // A row's label changes only with its channel: thousands of records of
    // one channel relabel nothing.
    if (newRow)
        labelRow(row, record);
    drawSpan(row, record);
    if (!m_earliest.isValid() || m_earliest > start)
        m_earliest = start;
    // Only this row's cursor moves to the earliest start seen so far; rows answered earlier keep
    // the earliest start known when they last got a record.
    if (m_panel->row(row)->currentTime() != m_earliest)
        m_panel->setCurrentTime(row, m_earliest);
}

// With records 08:00 to 09:00 and 10:00 to 11:00, a click at 08:30 emits both, a click at 09:30
// only the second, and a click at 07:30 nothing.
void CPlaybackRecordTime::seekRow(int row, const QDateTime& time)
{
    const QMap<QString, Tamber_RecordInfo>& map = m_records[row];
    const qint64 t = time.toSecsSinceEpoch();
    if (map.isEmpty() || map.first().StartTime > t)
        return;
    QList<Tamber_RecordInfo> records;
    for (const Tamber_RecordInfo& r : map)
        if (r.EndTime > t)
            records.append(r);
    if (!records.isEmpty())
        emit playRecords(row, records, time);
}

void CPlaybackRecordTime::onSeekTime(int row, QDateTime time)
{
    // In synchronous play every row in use seeks to the clicked time, whatever row was clicked.
    if (time.isNull() || !time.isValid())
        return;
    if (m_synchronous) {
        for (int r = 0; r <= m_lastRow; ++r)
            seekRow(r, time);
        return;
    }
    if (row >= 0 && row <= m_lastRow)
        seekRow(row, time);
}

void CPlaybackRecordTime::onChangeCurrentItem(int row)
{
    m_panel->setCurrentRow(row);
}

void CPlaybackRecordTime::setItemCurrentTime(int row, QDateTime time)
{
    m_panel->setCurrentTime(row, time);
}

// A record from 23:30 to 00:40 is drawn from 23:30 to 23:59:59.
void CPlaybackRecordTime::drawSpan(int row, const Tamber_RecordInfo& record)
{
    // A record that ends on another day is drawn to the end of its first.
    const QDateTime start = timeOf(record.StartTime);
    QDateTime end = timeOf(record.EndTime);
    if (end.date() != start.date())
        end = QDateTime(start.date(), QTime(23, 59, 59));
    m_panel->addTime(row, start, end, typeColour(record.RecordType));
}

void CPlaybackRecordTime::onPlayRecordsDirect(int row, QList<Tamber_RecordInfo> records)
{
    if (records.isEmpty() || row < 0 || row >= kRows)
        return;
    const Tamber_RecordInfo& record = records.first();
    const QString key = channelKey(record.DeviceID, record.Channel);
    // The row shows the channel that now plays in its cell, with every
    // recording of it that the search found, so that a click on the row
    // plays from any of them; the played record is among them.
    const int searched = m_channelKeys.indexOf(key);
    // When the record's channel already owns this row, the record joins it and is drawn only if
    // its start is new.
    if (searched == row) {
        if (!m_records[row].contains(startKey(record)))
            drawSpan(row, record);
        m_records[row].insert(startKey(record), record);
    } else {
        // Otherwise the row takes the searched row's records plus this one and is redrawn; the
        // searched row keeps its own, so one key can stand in m_channelKeys twice and indexOf then
        // finds the lower row.
        QMap<QString, Tamber_RecordInfo> shown;
        if (searched >= 0)
            shown = m_records[searched];
        shown.insert(startKey(record), record);
        m_records[row] = shown;
        m_panel->clear(row);
        for (const Tamber_RecordInfo& r : qAsConst(shown))
            drawSpan(row, r);
        // Rows skipped on the way get an empty key.
        while (m_channelKeys.size() <= row)
            m_channelKeys.append(QString());
        m_channelKeys[row] = key;
        m_lastRow = qMax(m_lastRow, row);
    }
    // The panel jumps to the played record's day and puts the row's cursor at its start.
    const QDateTime start = timeOf(record.StartTime);
    m_panel->setDate(start.date());
    m_day = start.date();
    labelRow(row, record);
    m_earliest = start;
    m_panel->setCurrentTime(row, start);
}

template <typename Action>
void CPlaybackRecordTime::forEveryRow(Action action)
{
    for (int r = 0; r <= m_lastRow; ++r)
        action(getFirstWindow() + r);
}

void CPlaybackRecordTime::onPlayOrPause(int nIndex)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    if (m_synchronous)
        forEveryRow([logic](int w) { logic->pasuePlayback(w); });
    else
        logic->pasuePlayback(getFirstWindow() + nIndex);
}

void CPlaybackRecordTime::StopPlayback(int nIndex)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    if (m_synchronous)
        forEveryRow([logic](int w) { logic->stopPlayback(w); });
    else
        logic->stopPlayback(nIndex);
}

// Stepping back a frame does nothing in this view.
void CPlaybackRecordTime::onPreFrame(int) {}

void CPlaybackRecordTime::onNextFrame(int nIndex)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    if (m_synchronous)
        forEveryRow([logic](int w) { logic->playbackNextFrame(w); });
    else
        logic->playbackNextFrame(nIndex);
}

void CPlaybackRecordTime::onPlayRecord(int nIndex)
{
    // A null from time asks each non-empty row to play from its first record.
    if (m_synchronous) {
        for (int r = 0; r <= m_lastRow; ++r)
            if (!m_records[r].isEmpty())
                emit playRecords(r, m_records[r].values(), QDateTime());
        return;
    }
    // Rows past the last one in use are ignored without a tip.
    if (nIndex < 0 || nIndex > m_lastRow)
        return;
    if (m_records[nIndex].isEmpty()) {
        FancyMessageBox::showMessage(tr("This channel has no recordings."));
        return;
    }
    emit playRecords(nIndex, m_records[nIndex].values(), QDateTime());
}

void CPlaybackRecordTime::onPlaybackFasted(int nIndex)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    if (m_synchronous)
        forEveryRow([logic](int w) { logic->fastPlayback(w); });
    else if (nIndex >= 0 && nIndex <= m_lastRow)
        logic->fastPlayback(getFirstWindow() + nIndex);
}

void CPlaybackRecordTime::onPlaybackSlowed(int nIndex)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    if (m_synchronous)
        forEveryRow([logic](int w) { logic->slowPlayback(w); });
    else if (nIndex >= 0 && nIndex <= m_lastRow)
        logic->slowPlayback(getFirstWindow() + nIndex);
}

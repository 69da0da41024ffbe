#pragma once
// The time view of the playback page: found recordings as coloured spans on
// up to nine channel rows (row i plays in window first + i). A click on a
// row plays that channel from the clicked time; with synchronous play the
// play controls and a click act on every row in use.
#include "playback/CPlaybackRecordBase.h"

#include "app/CGlobalLogic.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QStringList>

class CTimePanel;

class CPlaybackRecordTime : public CPlaybackRecordBase {
    Q_OBJECT
public:
    static constexpr int kRows = 9;

    CPlaybackRecordTime(int firstWindow, QWidget* parent);
    ~CPlaybackRecordTime() override;

    CTimePanel* panel() const { return m_panel; }
    // The last row in use, -1 when none.
    int lastRow() const { return m_lastRow; }
    // The records of a row in start order.
    QList<Tamber_RecordInfo> rowRecords(int row) const;
    QStringList channelKeys() const { return m_channelKeys; }
    // The colour of a record type's spans (skin colours 17, 16, 15, 14).
    static QColor typeColour(int type);

signals:
    void playRecords(int row, QList<Tamber_RecordInfo> records, QDateTime from);
    void currentItemChanged(int row);

public slots:
    void onClearRecordList();
    void onRecordSearched(long device, long channel, Tamber_RecordInfo record, int result);
    void onSeekTime(int row, QDateTime time);
    void onChangeCurrentItem(int row);
    void setItemCurrentTime(int row, QDateTime time);
    void onPlayRecordsDirect(int row, QList<Tamber_RecordInfo> records);
    void onSynPlayStateChanged(int state) { m_synchronous = state; }
    void onRecordTypeSearch(int) {}

    void onPlayOrPause(int nIndex) override;
    void StopPlayback(int nIndex) override;
    void onPreFrame(int nIndex) override;
    void onNextFrame(int nIndex) override;
    void onPlayRecord(int nIndex) override;
    void onPlaybackFasted(int nIndex) override;
    void onPlaybackSlowed(int nIndex) override;

private:
    static QString startKey(const Tamber_RecordInfo& record);
    static QString channelKey(long device, int channel);
    // Emits playRecords for row when it has records at time t.
    void seekRow(int row, const QDateTime& time);
    // Calls action with the window of every row in use.
    template <typename Action>
    void forEveryRow(Action action);
    // Adds the panel's row if it is missing and labels it with the record's
    // device and channel.
    void labelRow(int row, const Tamber_RecordInfo& record);
    // Draws the record's span on the row.
    void drawSpan(int row, const Tamber_RecordInfo& record);

    CTimePanel* m_panel = nullptr;
    QMap<QString, Tamber_RecordInfo> m_records[kRows];
    // The channel of each row ("device-channel"), filled by a search and by
    // the records played in a row's cell; "" for a row of neither.
    QStringList m_channelKeys;
    QDate m_day;
    int m_synchronous = 0;
    int m_lastRow = -1;
    QDateTime m_earliest;
};

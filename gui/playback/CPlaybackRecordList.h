#pragma once
// The record file list of the playback page: one row per found recording,
// appended in slices so that a search of many channels never blocks the GUI
// thread for long; play, double click and the play controls of the page.
//
// Column 0's item keeps the record (Item_Role RoleRecord*); the remote flag
// kept there is the record's own, so a device file always plays and
// downloads from its device and a local file is never downloaded.
#include "playback/CPlaybackRecordBase.h"

#include "app/CGlobalLogic.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QQueue>
#include <QSet>

#include <functional>

class CItemProcessbarDelegate;
class CRecordOperationDelegate;
class QStandardItemModel;
class QTableView;

class CPlaybackRecordList : public CPlaybackRecordBase {
    Q_OBJECT
public:
    enum Column { ColDevice, ColChannel, ColType, ColBegin, ColEnd, ColLength, ColOperation, ColumnCount };
    // Rows appended per turn of the event loop, at most, and the time a turn
    // may take.
    static constexpr int kSliceRows = 256;
    static constexpr int kSliceMs = 5;

    CPlaybackRecordList(int firstWindow, QWidget* parent);
    ~CPlaybackRecordList() override;

    // The height that shows the titles and exactly that many whole rows.
    int heightForRows(int rows) const;

    // Texts of the "Record Length" and "Record Type" cells.
    static QString sizeText(qint64 kilobytes);
    static QString durationText(qint64 seconds);
    static QString typeText(int type);

    // The record kept by a row (at most 108 bytes of its file name when
    // forPlay is set).
    Tamber_RecordInfo recordOfRow(int row, bool forPlay = false) const;

    // The "Download by Time" button's icon at a position of a running download
    // by time; span is the requested share of the record in per mille.
    static QString timeDownloadIcon(int span, long position);
    // The request of a download by time: the record's device, channel and
    // type, the range at offsets 16 and 24, at most 108 bytes of file name.
    static Tamber_RecordInfo timeRangeRequest(const Tamber_RecordInfo& record, qint64 begin, qint64 end);
    // What a download that did not start says, by the core's reason; for a
    // download folder that takes no file, the folder and why.
    static QString downloadFailedText(int reason);

    // The range dialog and the finished dialog of downloads by time (seams
    // for tests). The range asker returns false when cancelled.
    using RangeAsker = std::function<bool(const Tamber_RecordInfo& record, QDateTime& begin, QDateTime& end)>;
    using FinishedAsker = std::function<int()>;
    void setRangeAsker(RangeAsker asker);
    void setFinishedAsker(FinishedAsker asker);

    QStandardItemModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }
    // Records received and not yet appended.
    int pendingRows() const { return m_pending.size(); }

signals:
    void playRecords(QList<Tamber_RecordInfo> records);
    void playAlarmRecord(Tamber_RecordInfo record);
    void playbackStoped(bool stopped);
    void playbackPaused(bool paused);

public slots:
    void onRecordSearched(long device, long channel, Tamber_RecordInfo record, int result);
    void onClearRecordList();
    void onIsDownloading(bool& downloading);
    void onDoubleClickedRow(const QModelIndex& index);
    void onRecordTypeSearch(int type) { m_searchedType = type; }
    void onGetRecordSource(int source) { m_recordSource = source; }
    void onOperation(int row, int button);
    // Downloads of device files.
    void onUpdateDownloadFilesPos(long device, int channel, int taskId, QString fileName, QString path, long pos);
    void onDownloadFileEnded(long device, int channel, QString fileName, int state, int reason);
    // Downloads by time.
    void onTimeDownloadBtnClicked(int row);
    void onDownloadByTimePosChanged(long device, int channel, int taskId, QString path, QString fileName, long pos);
    void onDownloadByTimeState(long device, int channel, int state, int perMille, int reason);

    void onPlayOrPause(int nIndex) override;
    void StopPlayback(int nIndex) override;
    void onPreFrame(int nIndex) override;
    void onNextFrame(int nIndex) override;
    void onPlayRecord(int nIndex) override;
    void onPlaybackFasted(int nIndex) override;
    void onPlaybackSlowed(int nIndex) override;

private:
    void scheduleSlice();
    void appendSlice();
    static quint64 channelKey(long device, int channel);
    static QString fileKey(long device, int channel, const QString& fileName);
    void onDownloadClicked(int row);
    void setProgress(int row, int perMille);
    // The row of a device file, -1 when the list does not show it.
    int rowOf(long device, int channel, const QString& fileName) const;
    bool busy() const { return !m_running.isEmpty() || !m_runningByTime.isEmpty(); }
    void askTimeRange(int row);
    // The canonical path of file when it lies in the download folder, else
    // empty.
    static QString inDownloadFolder(const QString& file);

    struct Running {
        int taskId = 0;
        QString path;
    };

    QStandardItemModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    CItemProcessbarDelegate* m_progress = nullptr;
    CRecordOperationDelegate* m_operation = nullptr;
    QQueue<Tamber_RecordInfo> m_pending;
    bool m_sliceQueued = false;
    // Channels that delivered files since the last clear: their closing
    // "nothing more" answer is no failure.
    QSet<quint64> m_channelsWithRows;
    QHash<long, QString> m_deviceNames;
    int m_searchedType = 0;
    int m_recordSource = 0;
    // The rows of the shown files by device, channel and file name.
    QHash<QString, int> m_rowOf;
    // Downloads started from this view that have not ended, by the same key;
    // they outlive a clear of the rows.
    QHash<QString, Running> m_running;
    // Downloads by time started from this view that have not ended: the
    // file name of the request by device and channel (one per channel).
    QHash<quint64, QString> m_runningByTime;
    // Seconds of the record whose range was last asked for, and of the
    // range requested (the progress icons' share).
    qint64 m_recordLength = 1000;
    qint64 m_requestedLength = 1000;
    RangeAsker m_rangeAsker;
    FinishedAsker m_finishedAsker;
};

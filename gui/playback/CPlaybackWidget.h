#pragma once
// The playback page (function 7): 64 playback cells (windows 256-319), a
// position slider, the result views and the search tabs. It hands search
// requests to the core, plays what a result view hands it in the active cell
// and keeps slider, speed display and cells in step with the notices.
//
// While hidden the core draws none of its windows; playbacks go on decoding.
#include "app/CGlobalLogic.h"
#include "shell/CDropWidget.h"

#include <QDateTime>
#include <QList>
#include <QQueue>

class CDisplayWidget;
class CPlaybackRecordBase;
class CPlaybackRecordList;
class CPlaybackRecordTime;
class CPlaybackToolBtnPanel;
class CPlaybackSearchDevice;
class CPlaybackSearchLocal;
class QSlider;
class QTabWidget;
class QToolButton;

class CPlaybackWidget : public CDropWidget {
    Q_OBJECT
public:
    static constexpr int kFirstWindow = 256;
    // Longest local path that plays (bytes of the record's file name field).
    static constexpr int kMaxPathLength = 108;

    CPlaybackWidget(QWidget* parent, int firstWindow = kFirstWindow);
    ~CPlaybackWidget() override;

    // The function table's factory.
    static QWidget* create(int functionId);

    CDisplayWidget* displayArea() const { return m_display; }
    QSlider* slider() const { return m_slider; }
    QTabWidget* searchTabs() const { return m_tabs; }
    CPlaybackRecordList* fileList() const { return m_list; }
    CPlaybackRecordTime* timeView() const { return m_time; }
    CPlaybackToolBtnPanel* toolPanel() const { return m_tools; }
    CPlaybackRecordBase* currentView() const { return m_current; }
    CPlaybackSearchDevice* devicePanel() const { return m_devicePanel; }
    CPlaybackSearchLocal* localPanel() const { return m_localPanel; }
    int currentWindow() const { return m_currentWindow; }

    // The file picker of "Open File" (a seam for tests).
    using FilePicker = QString (*)(QWidget* parent);
    void setFilePicker(FilePicker picker) { m_picker = picker; }

signals:
    void emitclosePlayWnd(int window);
    void emitChangedPausedStyle(bool paused);
    void emitChangedStopedStyle(bool stopped);
    void playbackSlowedSpeed(int speed);
    void playbackFastedSpeed(int speed);

public slots:
    void onOpenFile();
    void onPlaybackRecordsByFile(QList<Tamber_RecordInfo> records);
    void onPlaybackAlarmRecord(Tamber_RecordInfo record);
    void onPlaybackRecordsByTime(int index, QList<Tamber_RecordInfo> records, QDateTime time);
    void onActiveWnd(int index);
    void onToggleRecordPannel(bool show);
    void onPlayTimeChanged(long window, long position, long time);
    void onSeek(int value);
    void onPlayOrPause();
    void onStopBtnClicked();
    void onNextFrame();
    void onPreFrame();
    void onSlowBtnClicked();
    void onFastBtnClicked();
    void onStoped(bool stopped, long device, int channel, int window);
    void onPlayStartFailed(int window, int reason);
    void onPlayLocalFile(const QString& path);
    void onToggleRecordPanelType(int type);
    void onQueryLocalRecord(long device, int channel, QDateTime begin, QDateTime end, int type);
    void onQueryDeviceRecord(long device, int channel, QDateTime begin, QDateTime end, int type, int searchNumber);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int index() const { return m_currentWindow - m_firstWindow; }
    // Sets the play button to the state of the current window: playing, or
    // paused, stepping or idle (the look that offers "Play").
    void showPlayState();
    // Shows a speed on the tool bar (both speed signals, slow then fast).
    void showSpeed(int speed);
    // Gives every result view one search answer; both views take many
    // answers in slices of the event loop.
    void deliverSearched(long device, long channel, const Tamber_RecordInfo& record, int result);
    void fileTimeSlice();
    // Empties the time view and the records it has not filed yet.
    void clearTimeView();
    // Tells the person when the local file just asked for does not play in
    // the current window.
    void tellWhenLocalFileFailed(const QString& path);

    QTabWidget* m_tabs = nullptr;
    CDisplayWidget* m_display = nullptr;
    QSlider* m_slider = nullptr;
    QToolButton* m_bottomToggle = nullptr;
    CPlaybackRecordList* m_list = nullptr;
    CPlaybackRecordTime* m_time = nullptr;
    CPlaybackToolBtnPanel* m_tools = nullptr;
    CPlaybackSearchDevice* m_devicePanel = nullptr;
    CPlaybackSearchLocal* m_localPanel = nullptr;
    CPlaybackRecordBase* m_current = nullptr;
    const int m_firstWindow;
    int m_currentWindow;
    FilePicker m_picker = nullptr;
    QQueue<Tamber_RecordInfo> m_timePending;
    bool m_timeSliceQueued = false;
};

#pragma once
// The control strip of the playback page: file or time view, "Sync Play",
// open file, slow, play/pause, fast, stop, and the split of the cells. It
// keeps no playback state: it emits requests and shows what it is told.
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

class CPlaybackToolBtnPanel : public QWidget {
    Q_OBJECT
public:
    enum ButtonId { OpenFileBtn, SlowBtn, PlayBtn, FastBtn, StopBtn };
    // Longest local path that plays (bytes of the record's file name field).
    static constexpr int kMaxPathLength = 108;

    explicit CPlaybackToolBtnPanel(QWidget* parent);
    ~CPlaybackToolBtnPanel() override;

    QToolButton* button(int id) const;
    QComboBox* modeBox() const { return m_mode; }
    QComboBox* splitBox() const { return m_split; }
    QCheckBox* syncBox() const { return m_sync; }
    QLabel* spareLabel() const { return m_spare; }
    // The speed of the playback beside the buttons: empty at normal speed,
    // "X2" ... "X8" faster, "X1/2" ... "X1/8" slower.
    QLabel* speedLabel() const { return m_speed; }

    // The file picker of the panel's own "Open File" (a seam for tests).
    using FilePicker = QString (*)(QWidget* parent);
    void setFilePicker(FilePicker picker) { m_picker = picker; }

signals:
    void playOrPause();
    void stop();
    void nextFrame();
    void preFrame();
    void fast();
    void slow();
    void emitPlayLocalFile(QString path);
    void emitChangeRecordPanelType(int type);
    void changeWindowMode(int cells);
    void changeSynPlayState(int state);
    void emitMaximizeWindow(bool maximize);
    void setCurWndMode(int index);
    void setCurModexIndex(int index);
    void emitChangedPausedStyle(bool paused);
    void emitChangedStopedStyle(bool stopped);

public slots:
    void onOpenFile();
    void onLocalStyle() {}
    void onRemoteStyle() {}
    void onWndModeChanged(int index);
    void onPlayModeChanged(int index);
    void onSlowedSpeed(int speed);
    void onFastedSpeed(int speed);
    void onSetWndModeNum();
    void onPlayOrPauseState(bool paused);

private:
    void showSpeed(int speed);

    QButtonGroup* m_buttons = nullptr;
    QCheckBox* m_sync = nullptr;
    QLabel* m_spare = nullptr;
    QLabel* m_speed = nullptr;
    QComboBox* m_mode = nullptr;
    QComboBox* m_split = nullptr;
    int m_splitIndex = 1;
    FilePicker m_picker = nullptr;
};

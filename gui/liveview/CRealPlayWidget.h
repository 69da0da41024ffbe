#pragma once
// A monitor page (function ids 2 to 5): a display area of up to 64 cells on
// the page's block of play windows (first window (id - 2) x 64), the split
// and tool buttons, the CPU strip and the device tree. It turns the tree's
// requests into preview requests for the active window and carries the
// page's commands: PTZ and cruise, device commands, talk, saved views, the
// tour, fish eye and record marks.

#include "shell/CDropWidget.h"

#include <QList>
#include <QPointer>

class CDeviceTreeWidget;
class CDisplayWidget;
class CSystemState;
class CVToolBtnPanel;
class QToolButton;

class CRealPlayWidget : public CDropWidget {
    Q_OBJECT
public:
    CRealPlayWidget(QWidget* parent, int firstWindow);
    ~CRealPlayWidget() override;

    // The function-window manager's factory for ids 2 to 5.
    static QWidget* create(int functionId);

    // Invokable: the tab bar records the split of the open pages by name.
    Q_INVOKABLE int getWindowMode() const;
    // Invokable: the start-up restores a saved page at its split by name.
    Q_INVOKABLE void setWindowMode(int count);
    void setCurrentWindow(int window);
    int currentWindow() const { return m_activeWindow; }
    int firstWindow() const { return m_firstWindow; }
    void setPtzSpeed(int speed) { m_ptzSpeed = speed; }
    int ptzSpeed() const { return m_ptzSpeed; }
    int chooseStream(int stream, int source) const;

    CDisplayWidget* displayArea() const { return m_display; }
    CVToolBtnPanel* toolBar() const { return m_toolBar; }
    CDeviceTreeWidget* deviceTree() const { return m_tree; }
    QToolButton* toggleButton() const { return m_toggle; }

    // The split counts of the page's tool bar.
    static const int kSplits[9];

signals:
    void emitChangeWindowMode(int n);
    void emitMaximizeWindow(bool on);
    void emitUpdateTourStatus(bool running);
    void emitSelectDeviceChannel(long device, int channel);
    void emitGotoFunctionWidget(int id);
    void emitUpdateRecordStatus(bool recording);
    void UpdateTalkStatus(long device, int status);

public slots:
    void onMaximizeWindow();
    void onNormalWindow();
    void onToggleDeviceTree();
    void onTriggerFunction(int id);
    void onRealPlay(long device, int channel, int stream, int source);
    void onStopRealPlay(long device, int channel);
    void onStopVideo(int window);
    void onPlayDevice(long device, int stream);
    void onStopDevice(long device);
    void onActiveWnd(int index);
    void onCapture(int index);
    void onStartRecord(int index);
    void onStopRecord(int index);
    void onOpenSound(int index);
    void onCloseSound(int index);
    void onPTZControl(int code, int value);
    void onCruiseControl(int code, int cruise, int preset, int stay);
    void onViewSaved(const QString& name);
    void onPlayView(int viewId);
    void onRebootDevice(long device);
    void onSynDeviceTime(long device);
    void onSyncDeviceTimeByGroup(long group);
    void onTalk(long device);
    void onRemoveGroup(long group);
    void onRenameGroup(long group);
    void onUpdateRecordStatus(long device, int channel, int window, bool recording);
    // A window's recording ended or could not start for want of a record
    // disk with room: its cell keeps the reason until it records again.
    void onRecordingPrevented(int window, int reason);
    void onChangeFishMode(int window, int mode);
    void onShowFishEyeEnable(int window, long device, int channel);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onTalkStartFailed(long device, int result);
    // The device's answer to a preset command: a preset set or deleted is
    // kept for the PTZ panel, which marks it; the outcome of the page's own
    // commands is told over the panel.
    void onPtzPresetAnswered(long device, int channel, int command, int preset, bool done);

private:
    void showPresetsOfActiveWindow();
    // Without the right bit: the tip "Permission denied." and false.
    bool checkPower(int rightBit);
    void setTourPage(CRealPlayWidget* page);
    void saveView();
    void switchTour();
    // The core shows the channel in the window, with the stream the program
    // asked for there.
    bool showsAlready(int window, long device, int channel, int stream) const;
    // Closes what the window shows; a cell left showing a window that the
    // core has closed already empties too.
    void stopWindow(int window);

    // The preset commands this page sent that the device has not answered yet.
    struct PendingPreset {
        long device;
        int channel;
        int command;
        int preset;
        bool operator==(const PendingPreset& o) const
        {
            return device == o.device && channel == o.channel && command == o.command && preset == o.preset;
        }
    };
    QList<PendingPreset> m_pendingPresets;

    int m_activeWindow = 0;
    int m_firstWindow = 0;
    int m_ptzSpeed = 5;
    CDeviceTreeWidget* m_tree = nullptr;
    CDisplayWidget* m_display = nullptr;
    CVToolBtnPanel* m_toolBar = nullptr;
    CSystemState* m_state = nullptr;
    QToolButton* m_toggle = nullptr;

    static QList<QPointer<CRealPlayWidget>> s_pages;
};

#pragma once
// Window and preview state of the GUI (GUI thread only): the live windows
// asked to play, the windows waiting to be reopened (closed by a disconnect,
// or saved in the last run's "preview.xml"), the live-view pages' layout for
// saving, per-device states and the talking device.

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

struct PreviewWndInfo {
    int DeviceID = 0;
    int Channel = 0;
    int WndNo = 0;
    int Stream = 0;
    bool Record = false;
    bool Audio = false;
};

struct DeviceStateInfo {
    int Vendor = 0;
    int DeviceID = 0;
    bool Talking = false;
};

class CGlobalData : public QObject {
    Q_OBJECT

public:
    static constexpr int kPageCount = 4;
    static constexpr int kWindowsPerPage = 64;

    static CGlobalData* instance();

    QString soundPath() const { return m_soundPath; }
    void setSoundPath(const QString& path) { m_soundPath = path; }
    bool resumePreview() const { return m_resumePreview; }
    void setResumePreview(bool on) { m_resumePreview = on; }
    // Live-view pages 0-3; other page numbers are ignored (false / 0).
    void setMonitorPageOpen(int page, bool open);
    bool isMonitorPageOpen(int page) const;
    void setMonitorPageWndCount(int page, int count);
    int monitorPageWndCount(int page) const;
    // The live-view page (0-3) that was shown when the pages were recorded,
    // -1 for none; saved as the page's "Actived" flag.
    void setActiveMonitorPage(int page) { m_activePage = page; }
    int activeMonitorPage() const { return m_activePage; }
    int talkingDevice() const { return m_talkingDevice; }
    void setTalkingDevice(int device) { m_talkingDevice = device; }

    // Keeps the first record of a device; a later one for the same id is dropped.
    void setDeviceState(const DeviceStateInfo& state);
    void removeDeviceState(int device);
    // Null when the device has none; valid until it is removed.
    DeviceStateInfo* deviceState(int device);

    void addPreviewWindow(int device, int channel, int window, int stream, bool record, bool audio);
    void removePreviewWindow(int window);
    void removePreviewChannel(int device, int channel);
    QList<PreviewWndInfo> previewWindows() const { return m_previewWindows; }

    void addSavedWindow(int device, int channel, int window, int stream, bool record, bool audio);
    // Takes (removes) the first saved window of the channel.
    bool takeSavedWindow(int device, int channel, int* window, int* stream);
    QList<PreviewWndInfo> savedWindows() const { return m_savedWindows; }

    void addReconnectWindow(const PreviewWndInfo& record);
    // record (when given): the window recorded by hand when the connection
    // was lost, and records again once it reopens.
    bool findReconnectWindow(int device, int channel, int* window, int* stream, bool* record = nullptr) const;
    // Marks the window waiting for its device as recording by hand; false
    // when no window waits for that channel there.
    bool markReconnectRecording(int device, int channel, int window);
    void removeReconnectWindow(int device, int channel);
    // Whether a window waits for the device to come back.
    bool waitsForDevice(int device) const;
    QList<PreviewWndInfo> reconnectWindowsOf(int device) const;

    // What "preview.xml" keeps for the next start: every open page with its
    // windows that play or wait for their device (the views resume), or only
    // the windows that record by their plan, with their pages, so that the
    // plans go on.
    enum class Kept { EveryWindow, PlannedWindows };

    // Writes userFolder + "/preview.xml" whole (a failed write leaves the old
    // file). A window's Record attribute is 1 when recordsByPlan (when given)
    // says that its plan records it. With PlannedWindows and no such window
    // playing, no file is left. False when it could not be written.
    static bool savePreview(const QString& userFolder, const std::function<bool(int)>& recordsByPlan = {},
                            Kept kept = Kept::EveryWindow);
    // Reads userFolder + "/preview.xml": for each page calls openPage(page,
    // window count) (the caller shows that live-view page at that split) and
    // adds its windows to the saved list; nothing plays here. activePage
    // (when given) gets the page saved as shown, or -1 when none was. With
    // PlannedWindows only the windows saved as recording by their plan are
    // taken, and only their pages opened. False when there is no readable
    // file with a "preview" root.
    static bool loadPreview(const QString& userFolder, const std::function<void(int, int)>& openPage,
                            int* activePage = nullptr, Kept kept = Kept::EveryWindow);

    // The PTZ presets set from this program on a device channel (and not
    // deleted since), for the PTZ panel to show; kept while the program runs.
    void setPtzPreset(int device, int channel, int preset, bool set);
    QList<int> ptzPresets(int device, int channel) const;

    // Empties every list and flag (tests; a new login of the same process).
    void clear();

private:
    CGlobalData() = default;

    QString m_soundPath;
    bool m_resumePreview = false;
    bool m_pageOpen[kPageCount] = {false, false, false, false};
    int m_pageWndCount[kPageCount] = {0, 0, 0, 0};
    int m_activePage = -1;
    QList<PreviewWndInfo> m_previewWindows;
    QList<PreviewWndInfo> m_savedWindows;
    QMap<int, DeviceStateInfo> m_deviceStates;
    int m_talkingDevice = -1;
    QList<PreviewWndInfo> m_reconnectWindows;
    QMap<QPair<int, int>, QList<int>> m_ptzPresets;
};

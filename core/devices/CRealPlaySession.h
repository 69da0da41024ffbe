#pragma once
// The live stream of one device channel bound to the decoding channel of one
// window. The live-view module creates one per device channel and owns it.
// The device is known by id; its record is copied from the data store each
// time the login handle, vendor or device type is needed to open a stream.
// The open stream keeps the connector and login handle it was started with,
// so that it is stopped even when the device has left the data store (its
// removal, another user's login). Stream blocks come
// from the connector on the SDK's thread and go straight into the decoding
// channel of the current window; the connector's stop returns only once no
// block of the stream is being delivered, so no block reaches a session that
// is being closed or destroyed.

#include <QByteArray>

#include <atomic>
#include <cstdint>

class CDecodeChannel;

class CRealPlaySession {
public:
    // The pool's hidden channel: snapshots of channels no window shows.
    static constexpr int kSnapshotWindow = 490;

    CRealPlaySession(int deviceId, int channel, int recordWindow);
    ~CRealPlaySession();
    CRealPlaySession(const CRealPlaySession&) = delete;
    CRealPlaySession& operator=(const CRealPlaySession&) = delete;

    // Opens the window's decoding channel on the native window with the
    // player of the device's vendor and starts the device stream.
    bool OpenVideo(intptr_t nativeWindow, int window);
    // Stops the stream (through the connector it was opened with, whatever
    // the data store now holds) and the decoding channel; 0, or -100 when the
    // connector refused to stop the stream (the session is reset all the same).
    int CloseVideo();

    void SetWindowHandle(intptr_t nativeWindow);
    void SetStreamType(int stream) { m_streamType = stream; }
    int GetStreamType() const { return m_streamType; }
    void SetTourFlag(bool on) { m_tourFlag = on; }
    bool CapturePicture(const char* path);
    bool OpenSound();
    bool CloseSound();
    bool SetColor(int brightness, int contrast, int saturation, int hue);
    bool SetDisplayRegion(int x1, int y1, int x2, int y2, bool enable);
    bool SetRenderStatus(bool render);
    // Sound level 0-10.
    bool SetVolume(int level);
    bool GetVolume(int* level);

    bool StartManualRecord(int type, const QByteArray& root);
    void StopManualRecord();
    bool StartPlanRecord(const QByteArray& root);
    // why: the TAMBER_RECORD_ code that the window's event (3, 4) reports.
    bool StopPlanRecord(int why = 0);
    bool IsPlanRecording();
    bool isManualRecording() const { return m_manualRecording.load(); }
    // Seconds since 1970 and names of the current record files.
    uint32_t manualStart() const { return m_manualStart; }
    uint32_t manualEnd() const { return m_manualEnd; }
    const QByteArray& manualFileName() const { return m_manualFile; }
    const QByteArray& manualRoot() const { return m_manualRoot; }
    uint32_t planStart() const { return m_planStart; }
    uint32_t planEnd() const { return m_planEnd; }
    const QByteArray& planFileName() const { return m_planFile; }
    const QByteArray& planRoot() const { return m_planRoot; }

    // The client was told that a recording of this kind started and not yet
    // that it ended: a recording is one start and one end however many files
    // it is cut into.
    bool recordingLogged(bool manual) const { return manual ? m_manualLogged : m_planLogged; }
    void setRecordingLogged(bool manual, bool on) { (manual ? m_manualLogged : m_planLogged) = on; }

    bool hasStream() const { return m_realHandle != 0; }
    int32_t realHandle() const { return m_realHandle; }
    // The vendor and login handle the open stream was started with.
    int streamVendor() const { return m_streamVendor; }
    int32_t streamLogin() const { return m_streamLogin; }
    // Milliseconds (steady clock) since the open stream last delivered a
    // block, or since it opened when it has delivered none; 0 without a
    // stream.
    int64_t silentForMs(int64_t nowMs) const;
    static int64_t steadyNowMs();
    // The stream's silence was reported as a lost connection (once per stream).
    bool takeSilenceReport() { return !m_silenceReported.exchange(true); }
    // Blocks the session's streams delivered so far (diagnostics and tests).
    uint64_t blocksDelivered() const { return m_blocks.load(); }
    int deviceId() const { return m_deviceId; }
    int channel() const { return m_channel; }
    int recordWindow() const { return m_recordWindow; }
    // Vendor code of the device the recordings come from.
    int recordVendor() const { return m_recordVendor; }
    // The window whose folder the next record files go to.
    void SetRecordWindow(int window) { m_recordWindow = window; }
    int currentWindow() const { return m_currentWindow.load(); }
    // The token of the open that gave the session its current window (the
    // window record keeps the token of the open it waits for or shows).
    int32_t windowToken() const { return m_windowToken; }
    void setWindowToken(int32_t token) { m_windowToken = token; }

    void OnStreamData(int32_t handle, int32_t dataType, const uint8_t* data, int32_t size);
    static void realPlayDataCallback(int32_t handle, int32_t dataType, const uint8_t* data, int32_t size, void* user);

private:
    CDecodeChannel* channelOf(int window) const;
    CDecodeChannel* currentChannel() const { return channelOf(m_currentWindow.load()); }
    // Stops the window's decoding channel drawing and closes it.
    void closeChannel(int window) const;
    // Stops the open stream through the connector and login handle it was
    // opened with; without a stream, asks the device's current connector (a
    // stop of handle 0 that changes nothing). False when the connector refused.
    bool disconnectStream();
    QByteArray recordFolder(const QByteArray& root) const;
    // Makes the record folder; the current window's decoding channel when the
    // device and the channel exist (the device's vendor is taken for the
    // recording).
    CDecodeChannel* recordChannel(const QByteArray& folder);
    // Notes the file just opened in the index's list of open recordings, so
    // that a crash before its close leaves it to be mended at the next start.
    void noteOpenFile(const QByteArray& folder, const QByteArray& name, uint32_t start, int kind) const;

    const int m_deviceId;
    const int m_channel;
    int m_recordWindow;
    int m_recordVendor = 0;
    int32_t m_realHandle = 0;
    // What the open stream was started with (valid while m_realHandle != 0).
    int m_streamVendor = -1;
    int m_streamDeviceType = 0;
    int32_t m_streamLogin = 0;
    int m_streamType = 0;
    std::atomic<int> m_currentWindow{-1};
    int32_t m_windowToken = 0;
    std::atomic<bool> m_manualRecording{false};
    bool m_sound = false;
    uint32_t m_manualStart = 0, m_manualEnd = 0;
    QByteArray m_manualFile, m_manualRoot;
    std::atomic<bool> m_planRecording{false};
    uint32_t m_planStart = 0, m_planEnd = 0;
    QByteArray m_planFile, m_planRoot;
    std::atomic<int> m_lastWidth{0}, m_lastHeight{0};
    // Steady-clock milliseconds of the open stream's last block (its open
    // before the first).
    std::atomic<int64_t> m_lastBlockMs{0};
    std::atomic<bool> m_silenceReported{false};
    std::atomic<uint64_t> m_blocks{0};
    bool m_tourFlag = false;
    bool m_manualLogged = false;
    bool m_planLogged = false;
};

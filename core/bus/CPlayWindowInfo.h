#pragma once
// The core library's record of one play window: which native window it is,
// what it shows, its play state and flags. Records are shared by the caller's
// threads, the dispatcher and the worker modules; every access takes the
// record's own lock, and snapshot()/update() give a consistent view of several
// fields at once.

#include <QMutex>
#include <QString>

#include <cstdint>

struct PlayWindowFields {
    intptr_t handle = 0;      // native window handle, 0 until bound
    int32_t index = 0;        // window number, never changes
    int32_t playStatus = 0;   // 0 none, 1 playing, 2 paused, 4 stepping
    int32_t playState = 0;    // 0 idle, 1 live, 2 device playback, 3 local playback
    int32_t pendingOpen = 0;  // live video asked for and not stopped since
    int32_t streamType = 0;
    uint8_t reconnectFlag = 0; // being reopened after its device came back
    int32_t deviceId = 0;
    int32_t channel = 0;
    int32_t speed = 1024;
    int32_t playbackA = 0;
    int32_t playbackB = 0;
    int32_t playHandle = 0;
    int32_t playId = 0;       // playback or download task id
    int32_t playbackC = 0;
    int32_t playbackD = 0;
    int32_t playbackE = 0;
    uint8_t byTime = 0;
    uint8_t manualRecord = 0;
    uint8_t sound = 0;
    int64_t openTime = 0;
};

class CPlayWindowInfo {
public:
    explicit CPlayWindowInfo(int index);

    // Clears every field but the handle and the number; speed back to 1024.
    void reset();
    void copy(const CPlayWindowInfo& other);
    PlayWindowFields snapshot() const;
    // The name of the record's device, passed through the translation
    // function; false when no such device is known.
    bool getDeviceName(QString* out) const;
    // Runs fn on the fields under the record's lock (several fields at once).
    template <typename Fn> void update(Fn fn)
    {
        QMutexLocker l(&m_mutex);
        const intptr_t h = m_f.handle;
        const int32_t i = m_f.index;
        fn(m_f);
        m_f.handle = h; // neither changes through update()
        m_f.index = i;
    }

#define PLAYWND_FIELD(Type, Name, field)                                                                             \
    Type get##Name() const                                                                                             \
    {                                                                                                                  \
        QMutexLocker l(&m_mutex);                                                                                      \
        return m_f.field;                                                                                              \
    }                                                                                                                  \
    void set##Name(Type v)                                                                                             \
    {                                                                                                                  \
        QMutexLocker l(&m_mutex);                                                                                      \
        m_f.field = v;                                                                                                 \
    }
    PLAYWND_FIELD(intptr_t, Handle, handle)
    PLAYWND_FIELD(int32_t, PlayStatus, playStatus)
    PLAYWND_FIELD(int32_t, PlayState, playState)
    PLAYWND_FIELD(int32_t, StreamType, streamType)
    PLAYWND_FIELD(uint8_t, ReconnectFlag, reconnectFlag)
    PLAYWND_FIELD(int32_t, DeviceId, deviceId)
    PLAYWND_FIELD(int32_t, Channel, channel)
    PLAYWND_FIELD(int32_t, Speed, speed)
    PLAYWND_FIELD(int32_t, PlaybackA, playbackA)
    PLAYWND_FIELD(int32_t, PlaybackB, playbackB)
    PLAYWND_FIELD(int32_t, PlayHandle, playHandle)
    PLAYWND_FIELD(int32_t, PlayId, playId)
    PLAYWND_FIELD(int32_t, PlaybackC, playbackC)
    PLAYWND_FIELD(int32_t, PlaybackD, playbackD)
    PLAYWND_FIELD(int32_t, PlaybackE, playbackE)
    PLAYWND_FIELD(uint8_t, ByTime, byTime)
    PLAYWND_FIELD(uint8_t, ManualRecord, manualRecord)
    PLAYWND_FIELD(uint8_t, Sound, sound)
    PLAYWND_FIELD(int64_t, OpenTime, openTime)
#undef PLAYWND_FIELD

    int32_t getIndex() const { return m_index; }
    bool isPendingOpen() const
    {
        QMutexLocker l(&m_mutex);
        return m_f.pendingOpen != 0;
    }
    void setPendingOpen(bool v)
    {
        QMutexLocker l(&m_mutex);
        m_f.pendingOpen = v ? 1 : 0;
    }

private:
    const int32_t m_index;
    mutable QMutex m_mutex;
    PlayWindowFields m_f;
};

#pragma once
// A short recording of one device channel after an alarm: start asks the core
// to record, and after `duration` ticks the recording is stopped. A further
// start while it runs changes nothing.
//
// The tick interval and the start and stop calls are constructor parameters
// (by default one second and the bridge's alarm record wrappers).

#include <QObject>

#include <functional>

class CAlarmRecord : public QObject {
    Q_OBJECT

public:
    // (device id, channel, alarm kind) -> result, which is not examined.
    using Call = std::function<int(long, int, int)>;
    struct Calls {
        Call start;    // empty: CGlobalLogic::startAlarmRecord
        Call stop;     // empty: CGlobalLogic::stopAlarmRecord
        int tickMs = 1000;
    };

    CAlarmRecord(long device, int channel, int kind, int duration);
    CAlarmRecord(long device, int channel, int kind, int duration, Calls calls);
    ~CAlarmRecord() override;

    void start();
    bool isRecording() const { return m_timerId >= 0; }
    // The running tick timer, -1 while idle.
    int timerId() const { return m_timerId; }
    int kind() const { return m_kind; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    long m_device;
    int m_channel;
    int m_timerId = -1;
    int m_duration;
    int m_elapsed = 0;
    int m_kind;
    Calls m_calls;
};

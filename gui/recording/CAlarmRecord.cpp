/*
 * Runs one timed alarm recording. Start calls the start function once and begins a tick timer,
 * each tick raises a count, and once the count has reached the duration the stop function runs and
 * the timer ends. The constructor fills empty start or stop functions with the CGlobalLogic alarm
 * record wrappers.
 */
#include "CAlarmRecord.h"

#include "app/CGlobalLogic.h"

#include <QTimerEvent>

CAlarmRecord::CAlarmRecord(long device, int channel, int kind, int duration)
    : CAlarmRecord(device, channel, kind, duration, Calls())
{
}

CAlarmRecord::CAlarmRecord(long device, int channel, int kind, int duration, Calls calls)
    : m_device(device)
    , m_channel(channel)
    , m_duration(duration)
    , m_kind(kind)
    , m_calls(std::move(calls))
{
    if (!m_calls.start)
        m_calls.start = [](long d, int c, int k) { return CGlobalLogic::instance()->startAlarmRecord(d, c, k); };
    if (!m_calls.stop)
        m_calls.stop = [](long d, int c, int k) { return CGlobalLogic::instance()->stopAlarmRecord(d, c, k); };
}

CAlarmRecord::~CAlarmRecord()
{
    if (m_timerId >= 0)
        killTimer(m_timerId);
}

void CAlarmRecord::start()
{
    // A running timer makes a repeated start a no-op, so the count is not reset.
    if (m_timerId >= 0)
        return;
    m_elapsed = 0;
    m_calls.start(m_device, m_channel, m_kind);
    m_timerId = startTimer(m_calls.tickMs);
}

void CAlarmRecord::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId || m_timerId < 0)
        return;
    // The count is tested before it grows. With duration 15, ticks 1 to 15 see 0 to 14 and return,
    // and the 16th tick stops.
    const int before = m_elapsed++;
    if (before < m_duration)
        return;
    m_calls.stop(m_device, m_channel, m_kind);
    killTimer(m_timerId);
    m_timerId = -1;
}

/*
 * Keeps every event the callback receives in a mutex-guarded list that tests read or wait on.
 * callback copies its arguments into a RecordedEvent and hands it to the recorder whose address
 * came as user. add appends the event and wakes all waiters. waitFor checks its predicate under
 * the same mutex after each wake until the deadline. The other readers copy, count or filter under
 * that mutex.
 */
#include "EventRecorder.h"

#include "Deadline.h"

#include <QElapsedTimer>

int EventRecorder::callback(int category, int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5,
                            intptr_t p6, intptr_t user)
{
    RecordedEvent e;
    e.category = category;
    e.code = code;
    e.p[0] = p1;
    e.p[1] = p2;
    e.p[2] = p3;
    e.p[3] = p4;
    e.p[4] = p5;
    e.p[5] = p6;
    e.user = user;
    // Only record-disk window events read p4 as UTF-8 text, and only when it is non-null. The text
    // is copied, not the pointer.
    if (category == TAMBER_CAT_WINDOW && code == TAMBER_WND_RECORD_DISK && p4)
        e.text = QString::fromUtf8(reinterpret_cast<const char*>(p4));
    // user must be the address of a living EventRecorder.
    reinterpret_cast<EventRecorder*>(user)->add(e);
    return 0;
}

void EventRecorder::add(const RecordedEvent& e)
{
    QMutexLocker l(&m_mutex);
    m_events.push_back(e);
    m_cond.wakeAll();
}

std::vector<RecordedEvent> EventRecorder::events() const
{
    QMutexLocker l(&m_mutex);
    return m_events;
}

size_t EventRecorder::count() const
{
    QMutexLocker l(&m_mutex);
    return m_events.size();
}

void EventRecorder::clear()
{
    QMutexLocker l(&m_mutex);
    m_events.clear();
}

bool EventRecorder::waitFor(const std::function<bool(const std::vector<RecordedEvent>&)>& pred, int ms)
{
    // Waits of 2000 ms or more are stretched by generousDeadline.
    ms = generousDeadline(ms);
    QElapsedTimer t;
    t.start();
    QMutexLocker l(&m_mutex);
    while (!pred(m_events)) {
        const qint64 left = ms - t.elapsed();
        if (left <= 0)
            return false;
        // The wait releases the mutex while sleeping. A wake from add and a timeout both lead to a
        // fresh predicate check with the time still left.
        m_cond.wait(&m_mutex, static_cast<unsigned long>(left));
    }
    return true;
}

size_t EventRecorder::countOf(int category, int code) const
{
    QMutexLocker l(&m_mutex);
    size_t n = 0;
    for (const auto& e : m_events)
        if (e.category == category && e.code == code)
            ++n;
    return n;
}

size_t EventRecorder::waitForEvent(int category, int code, int ms)
{
    // The wait's result is dropped: the count taken after it is 0 when the event never came.
    waitFor(
        [&](const std::vector<RecordedEvent>& ev) {
            for (const auto& e : ev)
                if (e.category == category && e.code == code)
                    return true;
            return false;
        },
        ms);
    return countOf(category, code);
}

std::vector<RecordedEvent> EventRecorder::eventsOf(int category, int code) const
{
    QMutexLocker l(&m_mutex);
    std::vector<RecordedEvent> out;
    for (const auto& e : m_events)
        if (e.category == category && e.code == code)
            out.push_back(e);
    return out;
}

bool EventRecorder::waitForEventWith(int category, int code, int index, intptr_t value, int ms)
{
    return waitFor(
        [&](const std::vector<RecordedEvent>& all) {
            for (const auto& e : all)
                if (e.category == category && e.code == code && e.p[index] == value)
                    return true;
            return false;
        },
        ms);
}

#pragma once
// Collects the core library's events from any thread; tests wait for the
// events they expect with a bound in time.

#include "TamberClient.h"

#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <functional>
#include <vector>

struct RecordedEvent {
    int category = 0;
    int code = 0;
    intptr_t p[6] = {0, 0, 0, 0, 0, 0};
    intptr_t user = 0;
    QString text; // the text an event passes by address (a record disk's path), copied
};

class EventRecorder {
public:
    // The callback to hand to Tamber_Client_Init, with `this` as user value.
    static int callback(int category, int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5,
                        intptr_t p6, intptr_t user);
    intptr_t user() { return reinterpret_cast<intptr_t>(this); }

    std::vector<RecordedEvent> events() const;
    size_t count() const;
    void clear();
    // Waits up to `ms` until pred holds for the events seen so far.
    bool waitFor(const std::function<bool(const std::vector<RecordedEvent>&)>& pred, int ms = 5000);
    // Waits for an event of that category and code; returns how many there are.
    size_t waitForEvent(int category, int code, int ms = 5000);
    size_t countOf(int category, int code) const;
    // The events of that category and code seen so far, in order.
    std::vector<RecordedEvent> eventsOf(int category, int code) const;
    // Waits up to `ms` for an event of that category and code whose
    // parameter `index` (0 for p1) is `value`.
    bool waitForEventWith(int category, int code, int index, intptr_t value, int ms = 5000);

private:
    void add(const RecordedEvent& e);

    mutable QMutex m_mutex;
    QWaitCondition m_cond;
    std::vector<RecordedEvent> m_events;
};

#pragma once
// A signal spy for the bridge's signals, which the core's threads emit.
// QSignalSpy appends on the emitting thread, so a test that reads it while a
// core thread appends reads a list being resized. This one records on the
// thread that made it (the test's): an emit from another thread comes
// through a queued connection and is counted when the test's event loop
// turns (waitFor, QTRY_*, wait()); an emit on the test's own thread is
// counted at once, as with QSignalSpy. Read it like a QSignalSpy: a list of
// argument lists.
//
//   QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
//   ASSERT_TRUE(waitFor([&] { return saved.count() == 1; }));

#include <QList>
#include <QObject>
#include <QTest>
#include <QVariant>

#include <type_traits>

class QueuedSpy : public QObject, public QList<QList<QVariant>> {
public:
    template <typename Sender, typename... Args>
    QueuedSpy(const Sender* sender, void (Sender::*signal)(Args...))
    {
        // The default connection: queued when the sender emits on another
        // thread, direct on this one.
        m_valid = bool(QObject::connect(sender, signal, this, [this](Args... args) {
            append(QList<QVariant>{QVariant::fromValue(std::decay_t<Args>(args))...});
        }));
    }
    QueuedSpy(const QueuedSpy&) = delete;
    QueuedSpy& operator=(const QueuedSpy&) = delete;

    bool isValid() const { return m_valid; }
    // Waits until one more emit is counted; true when one was within
    // timeoutMs.
    bool wait(int timeoutMs = 30000)
    {
        const int before = size();
        return QTest::qWaitFor([&] { return size() > before; }, timeoutMs);
    }

private:
    bool m_valid = false;
};

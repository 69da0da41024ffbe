#pragma once
// Timed snapshots: while on, every playing live window is captured at a fixed
// interval into "<capture folder>/<device name>_<channel + 1>/<yyyyMMddhhmmsszzz>.bmp",
// named after the channel whose picture the file holds.
// Device names are made safe as folder names. The pictures are the user's:
// the snapshot handler asks takeTimed to show no dialog for them and never
// deletes them. Snapshots that fail are told once per run of failures (the
// first of them), not at every interval: a picture saved again, or the
// setting applied again, starts a new run.
//
// A test outside the program drives the interval's clock: when
// OSTREL_CAPTURE_CLOCK names a file at the program's start, the whole
// seconds written in it are the time (while it holds a number), and a
// capture is due each time that time has moved on by the interval.

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

class CAutoCapture : public QObject {
    Q_OBJECT

public:
    static CAutoCapture* instance();
    static void destroy();

    bool isRunning() const { return m_timerId != -1; }
    int intervalSeconds() const { return m_intervalSeconds; }
    // True (once per path) for a picture asked by the timer; the core took it
    // of the device channel given, and a file named after another channel is
    // moved into that channel's folder.
    bool takeTimedSnapshot(const QString& path, long device, int channel);
    // The same for the running instance; false when there is none.
    static bool takeTimed(const QString& path, long device, int channel);
    // For a picture that was not saved: true (once per path) when the timer
    // asked for it; *tell then says whether it is the first failure of a run
    // (to be told to the person). Any thread.
    static bool takeTimedFailure(const QString& path, bool* tell);
    // The snapshots asked so far (tests).
    int requestedCount() const { return m_requested; }
    // Captures every playing window now, as the timer does.
    void captureAll();

public slots:
    // Stops the running timer; with enable starts one of seconds x 1000 ms
    // (an interval below 1 s counts as 1 s).
    void onAutoCapture(bool enable, int seconds);

protected:
    void timerEvent(class QTimerEvent* event) override;

private:
    CAutoCapture() = default;
    ~CAutoCapture() override;

    // The seconds of the test's clock file, or -1 without one.
    static qint64 testClock();
    // "<capture folder>/<device name>_<channel + 1>".
    static QString folderOf(const QString& captureFolder, long device, int channel);

    static constexpr int kLiveWindows = 256;

    int m_timerId = -1;
    int m_intervalSeconds = 0;
    qint64 m_lastCapture = 0; // on the test's clock
    int m_requested = 0;
    mutable QMutex m_pathsMutex;
    QSet<QString> m_paths;
    bool m_failing = false; // a failure of this run was told
};

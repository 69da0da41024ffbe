#pragma once
// The installed program's version (from "version.txt" in the data root) and
// the check for a newer one: one second after the check thread starts, then
// about every ten minutes, it asks the core's update check with the version
// text "<first - 1>.20.<third>.<fourth>" and emits appUpdated(true) when a
// newer version is offered and this installation may be updated.
//
// Threads: the singleton is made in the GUI thread (it creates the bridge
// there first); checkUpdate runs in the object's own thread. info() is
// written only by the constructor. The flags the GUI thread writes
// (runUpdater) are atomics that the check thread reads.

#include "AppVersionRecord.h"

#include <QMutex>
#include <QThread>

#include <atomic>

class CAppVersionInfo : public QThread {
    Q_OBJECT

public:
    // Passes of 100 ms between two checks; the first check comes after
    // kFirstCheckPasses passes.
    static constexpr int kPassMs = 100;
    static constexpr int kPassesBetweenChecks = 6000;
    static constexpr int kFirstCheckPasses = 10;

    // Built on first use: reads the data root's "version.txt" and starts the
    // check thread. Never destroyed.
    static CAppVersionInfo* instance();
    // True once instance() made the object (for code that must not make it).
    static bool exists();

    // A version object of that file, checks not started (tests make their own).
    explicit CAppVersionInfo(const QString& versionFile, QObject* parent = nullptr);
    // Stops the check loop and waits for the thread.
    ~CAppVersionInfo() override;

    const AppVersionRecord& info() const { return m_info; }
    bool versionFileExists() const { return m_versionFileExists; }
    // The offered version's record (downloadText of the last check).
    AppVersionRecord offered() const;

    // One check; true when a newer version is offered.
    bool checkUpdate();
    // Starts "AppUpdate" from the data root when an update is offered, with
    // the download text, the "updates/" folder (created), the application
    // name and the data root; stops the checks and emits appUpdated(false).
    // False when nothing is offered or the program could not be started (a
    // missing updater is said in a tip).
    bool runUpdater();
    // Starts the check loop in the object's thread.
    void startCheck();
    // Ends the check loop (at the end of its current pass) and waits for it;
    // the shut-down calls it before the bridge goes.
    void stopCheck();
    // Number of checks done so far.
    int checkCount() const { return m_checkCount.load(); }

signals:
    // True after a check that found an update the program may install; false
    // after the updater was started.
    void appUpdated(bool available);

protected:
    void run() override;

private:
    AppVersionRecord m_info;
    bool m_versionFileExists = false;
    std::atomic<bool> m_updateAvailable{false};
    std::atomic<bool> m_running{false};
    std::atomic<int> m_checkCount{0};
    mutable QMutex m_offeredLock; // guards m_offered (written by the check thread)
    AppVersionRecord m_offered;
};

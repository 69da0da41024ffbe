#pragma once
// One search for devices on the local network, outside the GUI thread.
//
// The search and the delivery of its results are the bridge's searchDevice;
// the rows go to the shared searched-device model, which every instance
// clears when its search starts. Searches of all instances run one after the
// other (a second start waits for the running one), so the model is never
// filled by two searches at once.
//
// Lifetime: the owner (a page or the main window, GUI thread) owns the
// object. A search is never terminated: the destructor waits for it to end,
// which the core's time-out bounds.
#include <QThread>

#include <atomic>

class CSearchDeviceThread : public QThread {
    Q_OBJECT
public:
    explicit CSearchDeviceThread(QObject* parent = nullptr);
    ~CSearchDeviceThread() override;

    // Starts the search (as QThread::start) and counts it under way in the
    // model manager until its end, after the rows it found, reaches the GUI
    // thread. Call it from the GUI thread.
    void start(QThread::Priority priority = QThread::InheritPriority);

    // Milliseconds the core searches; a running search keeps the value it started with.
    void setTimeout(int timeoutMs);
    int timeout() const;
    // True asks the core to report devices that are already added as well.
    void setShowAddedDevices(bool show);

    // Blocks until no search of any instance runs (shut-down, before the
    // bridge goes). Returns at once when none runs.
    static void waitForRunningSearches();

signals:
    void searchStateChanged(bool searching);
    void searchStarted();
    void searchEnded();

protected:
    void run() override;

private:
    // Written in the GUI thread, read by run() once when it starts.
    std::atomic<int> m_timeoutMs{5000};
    std::atomic<bool> m_showAdded{false};
};

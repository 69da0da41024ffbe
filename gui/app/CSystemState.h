#pragma once
// A small fixed panel, refreshed once a second: the CPU use of this program
// (share of all processors), the CPU use of the whole machine and this
// program's resident memory, read from /proc.
//
// GUI thread only: the samples are taken in the widget's timer event.

#include <QWidget>

#include <cstdint>

class QLabel;

class CSystemState : public QWidget {
    Q_OBJECT

public:
    // One reading of the statistics. A part whose *Ok flag is false could
    // not be read and leaves its label alone (memory: clears it).
    struct Sample {
        int64_t tickMs = 0;           // a monotonic clock
        bool processOk = false;
        uint64_t processCpuMs = 0;    // this program's user + system time
        int processors = 1;
        bool systemOk = false;
        uint64_t systemBusyTicks = 0; // all cpu time but idle and iowait
        uint64_t systemTotalTicks = 0;
        bool memoryOk = false;
        uint64_t residentBytes = 0;
    };

    static constexpr int kPeriodMs = 1000;

    explicit CSystemState(QWidget* parent = nullptr);
    ~CSystemState() override;

    // Reads /proc now.
    static Sample readSample();
    // Shows the figures of a sample against the previous one and keeps it as
    // the new baseline. A sample with no time passed since the previous one
    // (or no system time) changes neither its figures nor the baseline.
    void applySample(const Sample& sample);

    QString processCpuText() const;
    QString systemCpuText() const;
    QString memoryText() const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QLabel* m_lbProcessCpu = nullptr;
    QLabel* m_lbSystemCpu = nullptr;
    QLabel* m_lbMemory = nullptr;
    int m_timerId = 0;
    Sample m_last;
};

#pragma once
// A QProcess for tests and benchmarks whose child ends with the thread that
// started it: the kernel sends the child SIGTERM when that thread ends, also
// when the test crashes or is killed for its time, so no program, probe or
// tool that a test started outlives it. Start it from the test's thread.

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

class ChildProcess : public QProcess {
public:
    using QProcess::QProcess;
    ~ChildProcess() override
    {
        // Ends a child still running with the object (QProcess would only
        // kill it and warn).
        if (state() != QProcess::NotRunning) {
            terminate();
            if (!waitForFinished(10000))
                kill();
            waitForFinished(5000);
        }
    }

protected:
    void setupChildProcess() override
    {
        // Runs in the child between fork and exec.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != m_parent)
            ::_exit(1);
    }

private:
    const pid_t m_parent = ::getpid();
};

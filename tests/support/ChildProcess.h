#pragma once
// A QProcess for tests and benchmarks whose child ends with the thread that
// started it: the kernel sends the child SIGTERM when that thread ends, also
// when the test crashes or is killed for its time, so no program, probe or
// tool that a test started outlives it. Start it from the test's thread.
//
// setCredentials makes the child run as another account (a test running as
// root starting the program as an ordinary user).

#include "Deadline.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>

#include <csignal>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/types.h>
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

    // The child leaves this process's rights between fork and exec: it runs
    // with this user and group id and no supplementary groups. A child that
    // cannot (the test is not root) ends at once with exit code 126.
    void setCredentials(uid_t uid, gid_t gid)
    {
        m_switch = true;
        m_uid = uid;
        m_gid = gid;
    }

protected:
    void setupChildProcess() override
    {
        // Runs in the child between fork and exec.
        if (m_switch
            && (::setgroups(0, nullptr) != 0 || ::setresgid(m_gid, m_gid, m_gid) != 0
                || ::setresuid(m_uid, m_uid, m_uid) != 0))
            ::_exit(126);
        // After the change of rights, which clears the parent-death signal.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != m_parent)
            ::_exit(1);
    }

private:
    const pid_t m_parent = ::getpid();
    bool m_switch = false;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
};

// What a process says on its standard error until the text comes or it ends
// (all of it, read as it comes).
inline QByteArray saysUntil(QProcess& p, const QByteArray& text, int timeoutMs = 60000)
{
    QByteArray said;
    for (QDeadlineTimer deadline(generousDeadline(timeoutMs)); !said.contains(text) && !deadline.hasExpired();) {
        if (p.state() == QProcess::NotRunning) {
            said += p.readAllStandardError();
            break;
        }
        p.waitForReadyRead(200);
        said += p.readAllStandardError();
    }
    return said;
}

#pragma once
// A program that the program under test starts again after it ends (the
// restore program, which becomes the program): it becomes a child of the
// test when its parents end (the test sets PR_SET_CHILD_SUBREAPER), is found
// by the data root's single-instance lock and ended with the test.

#include "Deadline.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>

#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>

namespace adopted {

// The process id that holds the data root's single-instance lock; 0 when
// none does.
inline qint64 lockHolder(const QString& dataRoot)
{
    QFile lock(dataRoot + QStringLiteral("/Ostrel.lock"));
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    return lock.readLine().trimmed().toLongLong();
}

// Ends a process that the test adopted: terminated, and reaped.
inline void end(qint64 pid)
{
    if (pid <= 0)
        return;
    ::kill(pid_t(pid), SIGTERM);
    for (QDeadlineTimer deadline(generousDeadline(20000)); !deadline.hasExpired(); QThread::msleep(50)) {
        if (::waitpid(pid_t(pid), nullptr, WNOHANG) != 0)
            return;
    }
    ::kill(pid_t(pid), SIGKILL);
    ::waitpid(pid_t(pid), nullptr, 0);
}

} // namespace adopted

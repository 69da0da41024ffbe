#pragma once
// CPU time and context switches of this process's threads, summed by the
// kind of thread their name tells (/proc/self/task/<tid>/comm, schedstat
// (CPU time in nanoseconds, not rounded to clock ticks) and status).
// The process's main thread is the kind "main" whatever its name. Threads
// that end between two readings take their share with them, so take
// readings while the threads of interest run.

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <unistd.h>

#include <map>
#include <string>

struct ThreadUse {
    double cpu = 0;           // seconds
    double switches = 0;      // voluntary and involuntary context switches
};

using ThreadKindOf = std::string (*)(const std::string& threadName);

inline std::map<std::string, ThreadUse> threadUseByKind(ThreadKindOf kindOf)
{
    std::map<std::string, ThreadUse> use;
    const QStringList tids = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& tid : tids) {
        QFile comm("/proc/self/task/" + tid + "/comm");
        QFile sched("/proc/self/task/" + tid + "/schedstat");
        if (!comm.open(QIODevice::ReadOnly) || !sched.open(QIODevice::ReadOnly))
            continue;
        const std::string name = comm.readAll().trimmed().toStdString();
        ThreadUse& u = use[tid.toLongLong() == getpid() ? std::string("main") : kindOf(name)];
        u.cpu += sched.readAll().split(' ').value(0).toDouble() * 1e-9;
        QFile status("/proc/self/task/" + tid + "/status");
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& l : status.readAll().split('\n'))
                if (l.startsWith("voluntary_ctxt_switches:") || l.startsWith("nonvoluntary_ctxt_switches:"))
                    u.switches += l.mid(l.indexOf(':') + 1).trimmed().toDouble();
        }
    }
    return use;
}

// b - a, kind by kind.
inline std::map<std::string, ThreadUse> threadUseSince(const std::map<std::string, ThreadUse>& a,
                                                       const std::map<std::string, ThreadUse>& b)
{
    std::map<std::string, ThreadUse> d = b;
    for (const auto& [kind, u] : a) {
        d[kind].cpu -= u.cpu;
        d[kind].switches -= u.switches;
    }
    return d;
}

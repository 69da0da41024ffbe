#pragma once
// Helpers of the device tests: devsim started for the test with the network
// library's directory pointed at it, and a bounded wait for a condition that
// library threads make true.

#include "DevSimProcess.h"
#include "PollUntil.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <string>

// Starts devsim with the INI and makes serial/UUID logins and local searches
// ask its directory.
inline bool startDevsimForLogins(DevSimProcess& sim, const std::string& ini, std::string* error)
{
    if (!sim.start(ini, error))
        return false;
    const std::string control = sim.control().ip + ":" + std::to_string(sim.control().port);
    ::setenv("OSTREL_DEVSIM_CONTROL", control.c_str(), 1);
    return true;
}

// Polls done() for at most ms milliseconds (stretched as every state's wait).
inline bool waitUntil(const std::function<bool()>& done, int ms = 10000) { return pollUntil(done, ms); }

// A firmware file of size bytes in dir that starts with head (devsim takes a
// file that starts with "SIMFW"); its path, empty when it cannot be written.
inline QString firmwareFile(const QTemporaryDir& dir, const char* name, const QByteArray& head, int size)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QByteArray bytes = head;
    bytes.append(QByteArray(size - head.size(), 'f'));
    f.write(bytes);
    return path;
}

#pragma once
// Helpers of the device tests: devsim started for the test with the network
// library's directory pointed at it, and a bounded wait for a condition that
// library threads make true.

#include "Deadline.h"
#include "DevSimProcess.h"

#include <QThread>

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

// Polls done() every 10 ms for at most ms milliseconds.
inline bool waitUntil(const std::function<bool()>& done, int ms = 10000)
{
    ms = generousDeadline(ms);
    for (int waited = 0; waited < ms; waited += 10) {
        if (done())
            return true;
        QThread::msleep(10);
    }
    return done();
}

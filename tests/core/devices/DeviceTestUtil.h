#pragma once
// Helpers of the device tests: devsim started for the test with the network
// library's directory pointed at it, and a bounded wait for a condition that
// library threads make true.

#include "DevSimProcess.h"
#include "PollUntil.h"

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

#pragma once
// The deadline of a test's wait for a state.
//
// A wait of two seconds or more waits for something that must happen (a
// login, a page filled, a picture drawn). Under the sanitizers on a machine
// kept busy by other work it can take several times as long as on an idle
// one, and a wait returns as soon as its state holds, so such deadlines are
// stretched by OSTREL_TEST_DEADLINE_SCALE (default 4): only a real fault
// reaches them. Shorter waits are left as written: they are the checks that
// something does not happen within a moment, which would only get slower.

#include <cstdlib>

inline int generousDeadline(int ms)
{
    static const int scale = [] {
        const char* text = std::getenv("OSTREL_TEST_DEADLINE_SCALE");
        const int value = text ? std::atoi(text) : 0;
        return value > 0 ? value : 4;
    }();
    if (ms < 2000)
        return ms;
    const long long stretched = static_cast<long long>(ms) * scale;
    return stretched > 2000000000LL ? 2000000000 : static_cast<int>(stretched);
}

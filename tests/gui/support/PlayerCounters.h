#pragma once
// The player's counters of the play windows (a window number is its player
// port): frames decoded and drawn. Tests wait for the counters to move or to
// stand still, never for a time: the pictures a window decodes are the
// clock of a check that it draws nothing.

#include "StandsStill.h"
#include "Velnix.h"

#include <QTest>

#include <vector>

inline VELNIX_PortStats stats(int window)
{
    VELNIX_PortStats s{};
    VELNIX_GetPortStats(window, &s);
    return s;
}

// Waits until each window of [first, first + n) has counted at least one
// more frame than when called; true when all did within timeoutMs.
inline bool eachGrows(int first, int n, uint64_t VELNIX_PortStats::*counter, int timeoutMs = 30000)
{
    std::vector<uint64_t> before(n);
    for (int i = 0; i < n; ++i)
        before[i] = stats(first + i).*counter;
    return QTest::qWaitFor([&] {
        for (int i = 0; i < n; ++i)
            if (stats(first + i).*counter <= before[i])
                return false;
        return true;
    }, timeoutMs);
}

// Each window draws (or decodes) a new picture within timeoutMs.
inline bool eachDraws(int first, int n, int timeoutMs = 30000)
{
    return eachGrows(first, n, &VELNIX_PortStats::framesDrawn, timeoutMs);
}

inline bool eachDecodes(int first, int n, int timeoutMs = 30000)
{
    return eachGrows(first, n, &VELNIX_PortStats::framesDecoded, timeoutMs);
}

// The windows of [first, first + n) decode on but draw nothing: each one's
// drawn counter stands still with its decoded pictures as the clock
// (standStill). True when none drew in its checked stretch; the window that
// did, or whose decoding did not go on, into *failed when given.
inline bool drawNothingWhileDecoding(int first, int n, int* failed = nullptr, int frames = 3,
                                     int timeoutMs = 60000)
{
    std::vector<StillCounter> counters;
    for (int i = 0; i < n; ++i) {
        const int window = first + i;
        counters.push_back({[window] { return static_cast<long long>(stats(window).framesDrawn); },
                            [window] { return static_cast<long long>(stats(window).framesDecoded); }});
    }
    int index = 0;
    const bool still = standStill(counters, frames, timeoutMs, &index);
    if (failed)
        *failed = first + index;
    return still;
}

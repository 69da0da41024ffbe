#pragma once
// The player's counters of the play windows (a window number is its player
// port): frames decoded and drawn, and their growth over a period.

#include "Velnix.h"

#include <QTest>

#include <vector>

inline VELNIX_PortStats stats(int window)
{
    VELNIX_PortStats s{};
    VELNIX_GetPortStats(window, &s);
    return s;
}

// Frames drawn (or decoded) into each window of [first, first + n) over a
// period.
inline std::vector<long long> countedOver(int first, int n, int ms, uint64_t VELNIX_PortStats::*counter)
{
    std::vector<long long> before(n), out(n);
    for (int i = 0; i < n; ++i)
        before[i] = static_cast<long long>(stats(first + i).*counter);
    QTest::qWait(ms);
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<long long>(stats(first + i).*counter) - before[i];
    return out;
}

inline std::vector<long long> drawnOver(int first, int n, int ms)
{
    return countedOver(first, n, ms, &VELNIX_PortStats::framesDrawn);
}

inline std::vector<long long> decodedOver(int first, int n, int ms)
{
    return countedOver(first, n, ms, &VELNIX_PortStats::framesDecoded);
}

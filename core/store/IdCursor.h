#pragma once
// A cursor over a map keyed by ascending id that survives removals: it holds
// the id from which the next step looks, not an iterator.

#include <climits>
#include <cstdint>

namespace idcursor {

constexpr int64_t kStart = INT_MIN;

// The entry at or after the cursor (end() when there is none); the cursor
// moves behind it. The cursor is wider than an id, so that the step behind an
// entry of id INT_MAX ends the walk instead of meeting that entry again.
template <typename Map> typename Map::iterator next(Map& map, int64_t& cursor)
{
    if (cursor > INT_MAX)
        return map.end();
    auto it = map.lower_bound(static_cast<int>(cursor < INT_MIN ? INT_MIN : cursor));
    cursor = it == map.end() ? int64_t(INT_MAX) + 1 : int64_t(it->first) + 1;
    return it;
}

} // namespace idcursor

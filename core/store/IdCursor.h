#pragma once
// A cursor over a map keyed by ascending id that survives removals: it holds
// the id from which the next step looks, not an iterator.

#include <climits>

namespace idcursor {

constexpr int kStart = INT_MIN;

// The entry at or after the cursor (end() when there is none); the cursor
// moves behind it.
template <typename Map> typename Map::iterator next(Map& map, int& cursor)
{
    auto it = map.lower_bound(cursor);
    if (it == map.end())
        cursor = INT_MAX;
    else
        cursor = it->first == INT_MAX ? INT_MAX : it->first + 1;
    return it;
}

} // namespace idcursor

/*
 * Hands byte blocks between threads by id through one mutex-guarded map; each block put is taken
 * out at most once.
 */
#include "ConfigBlockTable.h"

#include <QMutex>

#include <map>

namespace {
QMutex g_mutex;
std::map<int32_t, QByteArray> g_blocks;
int32_t g_next = 0;
} // namespace

int32_t ConfigBlockTable::put(QByteArray block)
{
    QMutexLocker l(&g_mutex);
    do {
        // Ids run from 1 to INT32_MAX, then restart at 1, skipping ids still held; 0 and negatives
        // never occur.
        g_next = g_next >= INT32_MAX ? 1 : g_next + 1;
    } while (g_blocks.count(g_next));
    g_blocks[g_next] = std::move(block);
    return g_next;
}

QByteArray ConfigBlockTable::take(int32_t id)
{
    QMutexLocker l(&g_mutex);
    const auto it = g_blocks.find(id);
    // An unknown id and a stored empty block both yield an empty array.
    if (it == g_blocks.end())
        return QByteArray();
    QByteArray b = std::move(it->second);
    g_blocks.erase(it);
    return b;
}

size_t ConfigBlockTable::size()
{
    QMutexLocker l(&g_mutex);
    return g_blocks.size();
}

void ConfigBlockTable::clear()
{
    QMutexLocker l(&g_mutex);
    g_blocks.clear();
}

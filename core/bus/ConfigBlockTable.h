#pragma once
// Configuration blocks that cross threads by copy. A write export puts a copy
// of the caller's block here and the request carries its id; the worker takes
// it. A worker puts each block it answers with here and its notice carries the
// id; the dispatcher takes it, passes its address to the client's callback and
// frees it when the callback has returned. Ids are positive; 0 is no block.

#include <QByteArray>

#include <cstdint>

namespace ConfigBlockTable {
// Keeps the block and returns its id.
int32_t put(QByteArray block);
// Takes the block of an id out of the table; empty when there is none.
QByteArray take(int32_t id);
// Number of blocks held (tests and diagnostics).
size_t size();
// Frees every block (the library's stop).
void clear();
}

#pragma once
// Blocks of the schedule, disk and restore tests, and giving a block to a
// simulated device through a core write.

#include "DevConfigFixture.h"
#include "devconfig/frame/CBlockView.h"

namespace storage_test {

// A record (33) or snapshot (34) schedule: section s of every day from
// begin to end (hours and minutes) with the kind word.
inline void setEveryDay(QByteArray& block, int sectionsAt, int kindsAt, int s, int bh, int bm, int eh, int em,
                        quint32 kinds)
{
    CBlockView v(&block);
    for (int d = 0; d < 7; ++d) {
        const int at = sectionsAt + 168 * d + 28 * s;
        v.setI32(at + 4, bh);
        v.setI32(at + 8, bm);
        v.setI32(at + 16, eh);
        v.setI32(at + 20, em);
        v.setU32(kindsAt + 24 * d + 4 * s, kinds);
    }
}

struct Partition {
    int kind;
    int total;
    int free;
    int state;
};

// A disk block with one disk (number 0) and these partitions; both flags set.
inline QByteArray diskBlock(const QList<Partition>& parts)
{
    QByteArray b = zeroBlock(10408);
    CBlockView v(&b);
    v.setU8(0, 1);
    v.setU8(1, 1);
    v.setI32(4, 1);
    v.setI32(8, 0);
    v.setI32(12, parts.size());
    for (int j = 0; j < parts.size(); ++j) {
        const int at = 16 + 160 * j;
        v.setI32(at, parts.at(j).kind);
        v.setI32(at + 8, parts.at(j).total);
        v.setI32(at + 12, parts.at(j).free);
        v.setI32(at + 16, parts.at(j).state);
    }
    return b;
}

} // namespace storage_test

#pragma once
// Configuration blocks the simulator's devices start with: blocks/<type>.bin
// in the simulator's folder, written before it starts.

#include "DevSimProcess.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace devconfig_test {

// True when the block was written.
inline bool seedSimBlock(const DevSimProcess& sim, int type, const QByteArray& block)
{
    const QString folder = QString::fromStdString(sim.folder()) + QStringLiteral("/blocks");
    QDir().mkpath(folder);
    QFile f(folder + QStringLiteral("/%1.bin").arg(type));
    return f.open(QIODevice::WriteOnly) && f.write(block) == block.size();
}

} // namespace devconfig_test

// What the store's fuzz targets share: a Qt application object, a private
// data root (OSTREL_HOME) and SQLite connections that skip syncing to disk.
#pragma once

#include "FuzzTemp.h"

#include <QString>
#include <QStringList>

class CDatabase;

namespace fuzz {
// Once per process: the application object, OSTREL_HOME and the cipher keys.
void initStore();
// The temporary folder as a QString, with a sub folder made when named.
QString storeDir(const QString& sub = QString());
// Faster statements for a fuzz run (no sync, journal in memory).
void quickSqlite(CDatabase& db);
// Every row of a table as text, in id order; empty when the statement fails.
QStringList dumpRows(CDatabase& db, const QString& table);
}  // namespace fuzz

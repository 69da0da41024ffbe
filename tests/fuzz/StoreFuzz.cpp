/*
 * Sets up the store fuzz targets once per process: OSTREL_HOME is set to the temporary folder
 * before the application object exists and before the cipher keys reload. It also offers per-run
 * helpers for folders, faster SQLite and a row dump that lets a test compare a table before and
 * after.
 */
#include "StoreFuzz.h"

#include "store/CDatabase.h"
#include "store/PasswordCipher.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdlib>

namespace fuzz {

void initStore()
{
    static bool done = false;
    if (done)
        return;
    // The flag is set before any setup runs and nothing locks it.
    done = true;
    ::setenv("OSTREL_HOME", tempDir().c_str(), 1);
    ::setenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false", 1);
    // Static because QCoreApplication needs argc and argv to outlive it.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    reloadCipherKeys();
}

QString storeDir(const QString& sub)
{
    const QString dir = QString::fromStdString(tempDir()) + (sub.isEmpty() ? QString() : QLatin1Char('/') + sub);
    QDir().mkpath(dir);
    return dir;
}

void quickSqlite(CDatabase& db)
{
    db.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    db.exec(QStringLiteral("PRAGMA journal_mode=MEMORY"));
}

QStringList dumpRows(CDatabase& db, const QString& table)
{
    QSqlQuery q;
    QStringList rows;
    // Fails, and returns an empty list, if the table has no ID column.
    if (!db.exec(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(table), {}, &q))
        return rows;
    while (q.next()) {
        QStringList cols;
        for (int i = 0; i < q.record().count(); ++i)
            cols << q.value(i).toString();
        rows << cols.join(QLatin1Char('|'));
    }
    return rows;
}

}  // namespace fuzz

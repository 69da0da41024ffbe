/*
 * Opens a database in the current user's data folder, taken from the data center, and reports an
 * open that fails to the error log and, when a request router exists, to the client as a tip event
 * carrying the error text.
 */
#include "UserDatabase.h"

#include "CDataCenter.h"
#include "CWriteLogThread.h"
#include "bus/CRequestRouter.h"

QString currentUserFolder()
{
    CDataCenter* dc = CDataCenter::instanceIfAny();
    return dc ? dc->userDataFolder() : QString();
}

void reportDatabaseOpenFailure(const QString& label, const QString& error)
{
    errorLog(QStringLiteral("database %1 open failed, last error = %2").arg(label, error));
    if (CRequestRouter* r = CRequestRouter::instanceIfAny()) {
        const QByteArray text = error.toLocal8Bit();
        r->notifyClient(TAMBER_CAT_TIP, TAMBER_TIP_TEXT, 0, 0, 0, reinterpret_cast<intptr_t>(text.constData()));
    }
}

CUserDatabase::CUserDatabase(const QString& connection, const QString& file, const QStringList& schema)
    : CDatabase(connection), m_label(connection), m_file(file), m_schema(schema)
{
}

bool CUserDatabase::openForCurrentUser()
{
    const QString folder = currentUserFolder();
    if (folder.isEmpty()) {
        // Without a user folder, any open database is closed, so no earlier user's file stays in
        // use.
        close();
        return false;
    }
    const QString path = folder + QLatin1Char('/') + m_file;
    // Already open on this same path: nothing to do. A path in another user's folder falls through
    // to a new open.
    if (isOpen() && filePath() == path)
        return true;
    if (open(path, m_schema))
        return true;
    reportDatabaseOpenFailure(m_label, lastError());
    return false;
}

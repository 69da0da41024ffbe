#pragma once
// A database file in the logged-in user's data folder. It is opened on the
// folder that the data center holds for the user and opened again on the new
// folder when another user has logged in since, so one user never reads or
// writes another's file. A file that does not open is reported to the error
// log and to the client (event category 7 code 0 with the driver's text).

#include "CDatabase.h"

#include <QStringList>

// The data center's user data folder; empty before a login.
QString currentUserFolder();

// Reports a database that did not open: error log line and tip event.
void reportDatabaseOpenFailure(const QString& label, const QString& error);

class CUserDatabase : public CDatabase {
public:
    // connection: the connection name; file: the file name in the user folder;
    // schema: CREATE statements run on every open (their failure is ignored).
    CUserDatabase(const QString& connection, const QString& file, const QStringList& schema);

    // Opens <user folder>/<file> unless it is open on that path already.
    // Without a user folder the database is closed. False when not open.
    bool openForCurrentUser();

private:
    const QString m_label;
    const QString m_file;
    const QStringList m_schema;
};

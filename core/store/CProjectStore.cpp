/*
 * Stores tour steps or view projects, depending on the Kind given at construction, which picks the
 * database name, the table schemas and the statement set. loadProjects rebuilds an id-ordered map
 * of records from the Projects and ProjectVideo tables. insertProject, updateProject and
 * deleteProject write the database first, through one transaction each, and change the map only
 * once that succeeded. key, windows and windowMode select the matching member of the Tour or View
 * layout of a record. getFirstProject and getNextProject share one cursor over the map.
 */
#include "CProjectStore.h"

#include "TextField.h"

#include <QSqlQuery>

#include <cstring>

namespace {
// In both schemas the autoincrement ID is separate from the project key (TourIndex or ProjectID),
// and ProjectVideo rows point at that key, not at ID.
const char* const kTourProjects = "CREATE TABLE Projects (ID INTEGER PRIMARY KEY AUTOINCREMENT,TourIndex INTEGER NOT "
                                  "NULL,Name VARCHAR(64) NOT NULL,StayTime INTEGER NOT NULL,WindowMode INTEGER NOT "
                                  "NULL,isValid INTEGER NOT NULL)";
const char* const kTourVideo = "CREATE TABLE ProjectVideo (ID INTEGER PRIMARY KEY AUTOINCREMENT,ProjectIndex INTEGER "
                               "NOT NULL,WndNo INTEGER NOT NULL,DeviceID INTEGER NOT NULL,Channel INTEGER NOT "
                               "NULL,Stream INTEGER NOT NULL,isValid INTEGER)";
const char* const kViewProjects = "CREATE TABLE Projects (ID INTEGER PRIMARY KEY AUTOINCREMENT,ProjectID INTEGER,Name "
                                  "VARCHAR(64) NOT NULL,WindowMode INTEGER NOT NULL,isValid INTEGER NOT NULL)";
const char* const kViewVideo = "CREATE TABLE ProjectVideo (ID INTEGER PRIMARY KEY AUTOINCREMENT,ProjectID INTEGER NOT "
                               "NULL,WndNo INTEGER NOT NULL,DeviceID INTEGER NOT NULL,Channel INTEGER NOT NULL,Stream "
                               "INTEGER NOT NULL,isValid INTEGER)";

// The statements of each kind; every value is bound.
struct Statements {
    const char* insertVideo;
    const char* insertProject;
    const char* updateVideo;
    const char* updateProject;
    const char* deleteProject;
    const char* deleteVideo;
    const char* selectVideo;
};
// Parameter order matters: writeRows binds update values with the key columns last (project key,
// then window number) to match the WHERE clauses.
const Statements kTour = {
    "INSERT INTO ProjectVideo (ProjectIndex, WndNo, DeviceID, Channel, Stream, isValid)VALUES(?, ?, ?, ?, ?, ?)",
    "INSERT INTO Projects (TourIndex, Name, StayTime, WindowMode,isValid)VALUES(?,?,?, ?, ?)",
    "UPDATE ProjectVideo SET DeviceID=?, Channel=?,Stream=?,isValid=? WHERE ProjectIndex=? AND WndNo=?",
    "UPDATE Projects SET Name=?,StayTime = ?, WindowMode=?,isValid=? WHERE TourIndex=?",
    "DELETE From Projects WHERE TourIndex=?",
    "DELETE From ProjectVideo WHERE ProjectIndex=?",
    "SELECT * FROM ProjectVideo WHERE ProjectIndex = ?",
};
const Statements kView = {
    "INSERT INTO ProjectVideo (ProjectID, WndNo, DeviceID, Channel, Stream, isValid)VALUES(?, ?, ?, ?, ?, ?)",
    "INSERT INTO Projects (ProjectID, Name, WindowMode,isValid)VALUES(?,?,?, ?)",
    "UPDATE ProjectVideo SET DeviceID=?, Channel=?,Stream=?,isValid=? WHERE ProjectID=? AND WndNo=?",
    "UPDATE Projects SET Name=?, WindowMode = ?,isValid=? WHERE ProjectID=?",
    "DELETE From Projects WHERE ProjectID=?",
    "DELETE From ProjectVideo WHERE ProjectID=?",
    "SELECT * FROM ProjectVideo WHERE ProjectID = ?",
};
} // namespace

CProjectStore::CProjectStore(Kind kind)
    : m_kind(kind),
      m_db(kind == Tour ? QStringLiteral("tour") : QStringLiteral("view"),
           kind == Tour ? QStringLiteral("tour.db") : QStringLiteral("view.db"),
           kind == Tour ? QStringList{QString::fromLatin1(kTourProjects), QString::fromLatin1(kTourVideo)}
                        : QStringList{QString::fromLatin1(kViewProjects), QString::fromLatin1(kViewVideo)})
{
    // loadProjects calls openForCurrentUser again before each read, so this first open only
    // prepares the file.
    m_db.openForCurrentUser();
}

CProjectStore::~CProjectStore() { m_db.close(); }

// A reference, so insertProject and updateProject can write the id into whichever layout this
// store's kind uses.
int32_t& CProjectStore::key(Tamber_ProjectInfo& p) const { return m_kind == Tour ? p.Tour.TourIndex : p.View.ProjectID; }

Tamber_ProjectWindow* CProjectStore::windows(Tamber_ProjectInfo& p) const
{
    return m_kind == Tour ? p.Tour.Windows : p.View.Windows;
}

const Tamber_ProjectWindow* CProjectStore::windows(const Tamber_ProjectInfo& p) const
{
    return m_kind == Tour ? p.Tour.Windows : p.View.Windows;
}

int32_t CProjectStore::windowMode(const Tamber_ProjectInfo& p) const
{
    return m_kind == Tour ? p.Tour.WindowMode : p.View.WindowMode;
}

int CProjectStore::loadProjects()
{
    // The map is held from the read to the swap: a project stored meanwhile
    // (right after a login, while the loader thread runs) is either in what
    // the read finds or stored after the swap, never dropped from the map,
    // where its id would be handed out a second time.
    QMutexLocker l(&m_mutex);
    // When the user's file does not open, the map is emptied and the cursor set past the end, so
    // getNextProject returns null until getFirstProject.
    if (!m_db.openForCurrentUser()) {
        m_projects.clear();
        m_cursor = INT64_MAX;
        return 0;
    }
    QSqlQuery q;
    // A failed query returns 0 with the map and the cursor as they were.
    if (!m_db.exec(QStringLiteral("SELECT * FROM Projects"), {}, &q))
        return 0;
    const Statements& st = m_kind == Tour ? kTour : kView;
    // Records are built in a separate map and swapped in; the old records are freed when fresh
    // goes out of scope, so pointers handed out before the reload no longer point at the map's
    // records.
    std::map<int, std::unique_ptr<Tamber_ProjectInfo>> fresh;
    while (q.next()) {
        auto p = std::make_unique<Tamber_ProjectInfo>();
        // Zeroing makes windows that have no row read as DeviceID 0 and isValid 0.
        std::memset(p.get(), 0, sizeof *p);
        // Column 0 is the autoincrement ID; column 1 is the project key (TourIndex or ProjectID).
        const int id = q.value(1).toInt();
        key(*p) = id;
        setField(p->Tour.Name, q.value(2).toString()); // Name lies at the same place in both layouts
        if (m_kind == Tour) {
            // Tour rows hold StayTime at column 3 and WindowMode at 4; view rows hold WindowMode
            // at 3.
            p->Tour.StayTime = q.value(3).toInt();
            p->Tour.WindowMode = q.value(4).toInt();
        } else {
            p->View.WindowMode = q.value(3).toInt();
        }
        // For a duplicate key, the later row is dropped before its window rows are read.
        if (fresh.count(id))
            continue; // the first row of an id wins
        QSqlQuery w;
        // If the window query fails, the project is still kept, with all windows zeroed.
        if (m_db.exec(QString::fromLatin1(st.selectVideo), {id}, &w)) {
            Tamber_ProjectWindow* win = windows(*p);
            while (w.next()) {
                // ProjectVideo columns in both schemas: 2 WndNo, 3 DeviceID, 4 Channel, 5 Stream,
                // 6 isValid.
                const int n = w.value(2).toInt();
                if (n < 0 || n >= 64)
                    continue; // a row outside the record's windows
                win[n].DeviceID = w.value(3).toInt();
                win[n].Channel = w.value(4).toInt();
                win[n].Stream = w.value(5).toInt();
                // Any nonzero stored value becomes 1, e.g. 5 reads as 1.
                win[n].isValid = w.value(6).toInt() != 0 ? 1 : 0;
            }
        }
        fresh[id] = std::move(p);
    }
    m_projects.swap(fresh);
    // Iteration has to restart with getFirstProject after a reload.
    m_cursor = INT64_MAX;
    return 1;
}

int CProjectStore::getProjectsCount() const
{
    QMutexLocker l(&m_mutex);
    return static_cast<int>(m_projects.size());
}

Tamber_ProjectInfo* CProjectStore::getProject(int id)
{
    QMutexLocker l(&m_mutex);
    auto it = m_projects.find(id);
    // The pointer outlives the lock; it stays valid until that project is deleted or the map is
    // reloaded.
    return it == m_projects.end() ? nullptr : it->second.get();
}

Tamber_ProjectInfo* CProjectStore::getFirstProject()
{
    QMutexLocker l(&m_mutex);
    m_cursor = INT64_MIN;
    return getNextProject();
}

Tamber_ProjectInfo* CProjectStore::getNextProject()
{
    QMutexLocker l(&m_mutex);
    // The cursor is 64-bit so that it can sit one past INT32_MAX: after id 7 it becomes 8 and
    // lower_bound finds the next id of 8 or more, while after id INT32_MAX it becomes 2147483648
    // and iteration ends without an int overflow.
    if (m_cursor > INT32_MAX)
        return nullptr;
    // The clamp turns the INT64_MIN start into INT32_MIN, so the first lower_bound covers every
    // id.
    auto it = m_projects.lower_bound(static_cast<int>(std::max<int64_t>(m_cursor, INT32_MIN)));
    if (it == m_projects.end()) {
        m_cursor = INT64_MAX;
        return nullptr;
    }
    m_cursor = static_cast<int64_t>(it->first) + 1;
    return it->second.get();
}

bool CProjectStore::writeRows(const Tamber_ProjectInfo& p, int id, bool insert)
{
    const Statements& st = m_kind == Tour ? kTour : kView;
    // The name is taken from the Tour layout for both kinds, as loadProjects stores it, and its
    // bytes are read as local 8-bit text.
    const QString name = QString::fromLocal8Bit(fieldBytes(p.Tour.Name));
    const Tamber_ProjectWindow* win = windows(p);
    // All 64 window rows and the project row go through one transaction; any failed statement
    // makes the lambda return false, and writeRows returns the transaction's result.
    return m_db.transaction([&](QSqlDatabase&) {
        for (int i = 0; i < 64; ++i) {
            // Insert binds the key and window number first; update binds them last, for the WHERE
            // clause.
            const QVariantList v = insert ? QVariantList{id, i, win[i].DeviceID, win[i].Channel, win[i].Stream,
                                                         int(win[i].isValid)}
                                          : QVariantList{win[i].DeviceID, win[i].Channel, win[i].Stream,
                                                         int(win[i].isValid), id, i};
            if (!m_db.exec(QString::fromLatin1(insert ? st.insertVideo : st.updateVideo), v))
                return false;
        }
        QVariantList v;
        // The project's isValid column is always written as 1.
        if (insert)
            v = m_kind == Tour ? QVariantList{id, name, p.Tour.StayTime, p.Tour.WindowMode, 1}
                               : QVariantList{id, name, p.View.WindowMode, 1};
        else
            v = m_kind == Tour ? QVariantList{name, p.Tour.StayTime, p.Tour.WindowMode, 1, id}
                               : QVariantList{name, p.View.WindowMode, 1, id};
        return m_db.exec(QString::fromLatin1(insert ? st.insertProject : st.updateProject), v);
    });
}

int CProjectStore::insertProject(Tamber_ProjectInfo* p)
{
    if (!p)
        return 0;
    // The lock is held across the database write, so two inserts cannot compute the same id.
    QMutexLocker l(&m_mutex); // no other insert may take the same id meanwhile
    // Ids below the highest are not reused: with ids 1, 2 and 5 the next is 6.
    const int id = m_projects.empty() ? 1 : m_projects.rbegin()->first + 1;
    if (id <= 0)
        return 0;
    // The caller's record keeps this id even when the write below fails.
    key(*p) = id;
    if (!writeRows(*p, id, true))
        return 0;
    // The map keeps its own copy, so later changes to the caller's record do not reach it.
    auto rec = std::make_unique<Tamber_ProjectInfo>(*p);
    key(*rec) = id;
    m_projects[id] = std::move(rec);
    return id;
}

bool CProjectStore::updateProject(int id, const Tamber_ProjectInfo* p)
{
    if (!p)
        return false;
    {
        // The lock is released during the database write; the project is looked up again
        // afterwards, and false is returned if it was removed meanwhile, even though its rows were
        // written.
        QMutexLocker l(&m_mutex);
        if (!m_projects.count(id))
            return false;
    }
    if (!writeRows(*p, id, false))
        return false;
    QMutexLocker l(&m_mutex);
    auto it = m_projects.find(id);
    if (it == m_projects.end())
        return false;
    *it->second = *p; // in place: pointers handed out stay valid
    // The key is set again because the caller's record may carry a different key than the id it is
    // stored under.
    key(*it->second) = id;
    return true;
}

bool CProjectStore::deleteProject(int id, void (*beforeErase)(const Tamber_ProjectInfo*))
{
    const Statements& st = m_kind == Tour ? kTour : kView;
    // Both deletes run in one transaction; an id with no rows deletes nothing and still counts as
    // success.
    const bool ok = m_db.transaction([&](QSqlDatabase&) {
        return m_db.exec(QString::fromLatin1(st.deleteProject), {id})
            && m_db.exec(QString::fromLatin1(st.deleteVideo), {id});
    });
    if (!ok)
        return false;
    // The map changes only after the rows are gone; beforeErase sees the record with the lock
    // held, just before the unique_ptr frees it.
    QMutexLocker l(&m_mutex);
    auto it = m_projects.find(id);
    if (it != m_projects.end()) {
        if (beforeErase)
            beforeErase(it->second.get());
        m_projects.erase(it);
    }
    return true;
}

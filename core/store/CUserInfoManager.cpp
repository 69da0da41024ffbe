/*
 * Keeps the local user accounts of users.db and a cache of them keyed by id. The constructor opens
 * the file and, when the Users table is new, creates it with a first administrator. loadUsers
 * fills the cache from the table. Add, edit and remove run their statement first and change the
 * cache only when it succeeded, under m_mutex. Look-ups and checkPassword read only the cache.
 * getFirstUser and getNextUser walk it through the shared m_cursor, so getFirstUser must come
 * first.
 */
#include "CUserInfoManager.h"

#include "AppPaths.h"
#include "CWriteLogThread.h"
#include "IdCursor.h"
#include "PasswordCipher.h"
#include "TextField.h"
#include "bus/CRequestRouter.h"
#include "bus/DebugLog.h"

#include <QSettings>
#include <QSqlQuery>

#include <cstring>

namespace {
const char* const kCreateUsers = "CREATE TABLE Users (ID INTEGER PRIMARY KEY AUTOINCREMENT,Name VARCHAR(64) NOT NULL "
                                 "UNIQUE,Password VARCHAR(64),Type INTEGER NOT NULL,Right INTEGER NOT NULL)";

// The hex text that column Password holds: the user's password field enciphered, which loadUsers
// deciphers again.
QString storedUserPassword(const Tamber_UserInfo& u)
{
    QByteArray hex;
    encryptUserPassword(fieldBytes(u.Password), &hex);
    return QString::fromLatin1(hex);
}
} // namespace

CUserInfoManager::CUserInfoManager() : m_db(QStringLiteral("users"))
{
    const QString dir = AppPaths::usersDir();
    AppPaths::makePrivateFolder(dir);
    // When the file cannot be opened, the error text goes to the client as a tip and no table or
    // administrator is made.
    if (!m_db.open(dir + QStringLiteral("/users.db"))) {
        if (CRequestRouter* r = CRequestRouter::instanceIfAny()) {
            const QByteArray text = m_db.lastError().toLocal8Bit();
            // text is a local, so the pointer handed over as an integer lives only until this
            // block ends.
            r->notifyClient(TAMBER_CAT_TIP, TAMBER_TIP_TEXT, 0, 0, 0, reinterpret_cast<intptr_t>(text.constData()));
        }
        return;
    }
    createAdministrator();
}

CUserInfoManager::~CUserInfoManager() { m_db.close(); }

void CUserInfoManager::createAdministrator()
{
    // CREATE TABLE fails when the table exists, so its success marks a new file and the
    // administrator is made only then.
    if (!m_db.exec(QString::fromLatin1(kCreateUsers))) {
        debugLine(QStringLiteral("users table exists: %1").arg(m_db.lastError()));
        return; // not a new table: no administrator is made again
    }
    QSqlQuery q;
    // No administrator is inserted when the look-up fails or already finds a Type 0 row.
    if (!m_db.exec(QStringLiteral("SELECT * FROM Users WHERE Type=0"), {}, &q) || q.next())
        return;
    const QSettings s(AppPaths::appRoot() + QStringLiteral("/config.ini"), QSettings::IniFormat);
    const QString name = s.value(QStringLiteral("Security/AdminName"), QStringLiteral("admin")).toString();
    const QString password = s.value(QStringLiteral("Security/AdminInitialPassword"), QStringLiteral("tuvek")).toString();
    QByteArray hex;
    encryptUserPassword(password.toLocal8Bit(), &hex);
    // Right 65535 sets all 16 low bits, so any mask given to getUserPower keeps its low bits, e.g.
    // mask 0x0004 gives 4.
    m_db.exec(QStringLiteral("INSERT INTO Users (Name, Password, Type, Right)VALUES(?,?, 0, 65535)"),
              {name, QString::fromLatin1(hex)});
}

bool CUserInfoManager::loadUsers()
{
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("SELECT * FROM Users"), {}, &q))
        return false;
    // The rows go into local containers that are swapped in under the lock at the end, so a failed
    // SELECT leaves the old cache and readers never see a half-filled one.
    std::map<int, Tamber_UserInfo> users;
    std::set<int> unusable;
    while (q.next()) {
        // The lambda lets the check see the ids that earlier rows already took; a non-empty reply
        // skips the row.
        const QString bad = rowIdProblem(q.value(0), [&](int id) { return users.count(id) > 0; });
        if (!bad.isEmpty()) {
            errorLog(QStringLiteral("user row skipped: %1").arg(bad));
            continue;
        }
        Tamber_UserInfo u;
        // Zeroing leaves every field not read below empty, Password included when it does not
        // decipher.
        std::memset(&u, 0, sizeof u);
        u.ID = q.value(0).toInt();
        setField(u.Name, q.value(1).toString());
        QByteArray clear;
        // An undeciphered password leaves Password empty; marking the id unusable keeps an empty
        // password from matching it.
        if (decryptUserPassword(q.value(2).toString().toLatin1(), &clear))
            setField(u.Password, clear);
        else
            unusable.insert(u.ID);
        u.Type = q.value(3).toInt();
        u.Right = q.value(4).toInt();
        users[u.ID] = u;
    }
    QMutexLocker l(&m_mutex);
    m_users.swap(users);
    m_unusable.swap(unusable);
    m_cursor = 0;
    return true;
}

int CUserInfoManager::addUser(const Tamber_UserInfo& user)
{
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("INSERT INTO Users (Name, Password, Type, Right)VALUES(?,?,?,?)"),
                   {fieldText(user.Name), storedUserPassword(user), user.Type, user.Right}, &q))
        return 0;
    const int id = q.lastInsertId().toInt();
    if (id <= 0)
        return 0;
    // The cache keeps the password in clear, as loadUsers would after deciphering it.
    Tamber_UserInfo rec = user;
    rec.ID = id;
    rec.AccountType = 0;
    QMutexLocker l(&m_mutex);
    m_users[id] = rec;
    // The password just stored is readable, so the id may log in again.
    m_unusable.erase(id);
    return id;
}

int CUserInfoManager::editUser(int id, const Tamber_UserInfo& user)
{
    // A name held by another user is found by a look-up, not by the wording
    // of the database's error text.
    QSqlQuery check;
    // ID<>? lets a user keep its own name.
    if (!m_db.exec(QStringLiteral("SELECT ID FROM Users WHERE Name=? AND ID<>?"), {fieldText(user.Name), id}, &check))
        return -1;
    if (check.next())
        return -2;
    QSqlQuery q;
    // Type is not changed by an edit.
    if (!m_db.exec(QStringLiteral("UPDATE Users SET Name=?,Password=?, Right=? WHERE ID=?"),
                   {fieldText(user.Name), storedUserPassword(user), user.Right, id}, &q))
        return -1;
    QMutexLocker l(&m_mutex);
    m_unusable.erase(id);
    auto it = m_users.find(id);
    if (it != m_users.end()) {
        setField(it->second.Name, fieldBytes(user.Name)); // keeps the field terminated
        setField(it->second.Password, fieldBytes(user.Password));
        it->second.Right = user.Right;
        return 1;
    }
    // An id missing from the cache gets a record made from the new values, with Type 1, and 0 is
    // returned.
    Tamber_UserInfo rec;
    std::memset(&rec, 0, sizeof rec);
    rec.ID = id;
    setField(rec.Name, fieldBytes(user.Name));
    setField(rec.Password, fieldBytes(user.Password));
    rec.Right = user.Right;
    rec.Type = 1;
    m_users[id] = rec;
    return 0;
}

bool CUserInfoManager::removeUser(const QByteArray& name)
{
    if (!m_db.exec(QStringLiteral("DELETE From Users WHERE name=?"), {QString::fromLocal8Bit(name)}))
        return false;
    QMutexLocker l(&m_mutex);
    for (auto it = m_users.begin(); it != m_users.end(); ++it) {
        // Name is UNIQUE, so at most one record matches and the loop stops there.
        if (fieldBytes(it->second.Name) == name) {
            m_unusable.erase(it->first);
            m_users.erase(it);
            break;
        }
    }
    return true;
}

bool CUserInfoManager::findUser(const QByteArray& name, Tamber_UserInfo* out) const
{
    QMutexLocker l(&m_mutex);
    for (const auto& u : m_users) {
        if (fieldBytes(u.second.Name) == name) {
            if (out)
                *out = u.second;
            return true;
        }
    }
    return false;
}

// getNextUser locks m_mutex again on this thread, which the recursive mutex allows.
bool CUserInfoManager::getFirstUser(Tamber_UserInfo* out)
{
    QMutexLocker l(&m_mutex);
    m_cursor = idcursor::kStart;
    return getNextUser(out);
}

bool CUserInfoManager::getNextUser(Tamber_UserInfo* out)
{
    QMutexLocker l(&m_mutex);
    auto it = idcursor::next(m_users, m_cursor);
    if (it == m_users.end())
        return false;
    if (out)
        *out = it->second;
    return true;
}

int CUserInfoManager::checkPassword(const QByteArray& name, const QByteArray& password) const
{
    QMutexLocker l(&m_mutex);
    for (const auto& u : m_users) {
        if (fieldBytes(u.second.Name) != name)
            continue;
        // Checked before comparing, so an unusable account fails even with an empty password.
        if (m_unusable.count(u.first))
            return -7;
        // A wrong password and an undeciphered one both give -7.
        return fieldBytes(u.second.Password) == password ? 1 : -7;
    }
    return -8;
}

int CUserInfoManager::userCount() const
{
    QMutexLocker l(&m_mutex);
    return static_cast<int>(m_users.size());
}

bool CUserInfoManager::firstAdministrator(Tamber_UserInfo* out) const
{
    QMutexLocker l(&m_mutex);
    for (const auto& entry : m_users) {
        // The map is in ascending id, so the first Type 0 record has the lowest id.
        if (entry.second.Type == 0) {
            if (out)
                *out = entry.second;
            return true;
        }
    }
    return false;
}

bool CUserInfoManager::getUserById(int id, Tamber_UserInfo* out) const
{
    QMutexLocker l(&m_mutex);
    auto it = m_users.find(id);
    if (it == m_users.end())
        return false;
    if (out)
        *out = it->second;
    return true;
}

int CUserInfoManager::removeUserById(int id)
{
    // 1 also when no row had the id.
    if (!m_db.exec(QStringLiteral("DELETE From Users WHERE ID=?"), {id}))
        return 0;
    QMutexLocker l(&m_mutex);
    m_users.erase(id);
    m_unusable.erase(id);
    return 1;
}

int CUserInfoManager::getUserPower(const QByteArray& name, int16_t mask) const
{
    Tamber_UserInfo u;
    if (!findUser(name, &u))
        return -8;
    // The mask is sign-extended: mask -32768 becomes 0xFFFF8000, so with Right 65535 the result is
    // 32768.
    return static_cast<int32_t>(mask) & u.Right;
}

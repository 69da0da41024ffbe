#pragma once
// The client's local user accounts in "users.db" (table Users) below
// <root>/data/users, shared by every account of the machine, mirrored in an
// in-memory cache in ascending id. Passwords are stored enciphered with the
// user-password cipher and held deciphered in the cache. A row whose stored
// password does not decipher is kept but cannot log in.
//
// The first administrator ("Security/AdminName", default "admin") is created
// with "Security/AdminInitialPassword" (default "tuvek") of the program
// folder's config.ini when the table is new.

#include "CDatabase.h"
#include "api/TamberClient.h"
#include "bus/Singleton.h"

#include <QRecursiveMutex>

#include <map>
#include <set>

class CUserInfoManager {
public:
    static CUserInfoManager* getInstance() { return Singleton<CUserInfoManager>::getInstance(); }
    static CUserInfoManager* instanceIfAny() { return Singleton<CUserInfoManager>::instanceIfAny(); }
    static void destroyInstance() { Singleton<CUserInfoManager>::destroyInstance(); }
    ~CUserInfoManager();

    bool loadUsers();
    // The new user id, 0 when no row was added (a name in use included).
    int addUser(const Tamber_UserInfo& user);
    // 1 updated; 0 row updated but not cached; -1 statement failed; -2 the new
    // name belongs to another user.
    int editUser(int id, const Tamber_UserInfo& user);
    bool removeUser(const QByteArray& name);

    // Copies of cached records; false when there is none.
    bool findUser(const QByteArray& name, Tamber_UserInfo* out) const;
    bool getFirstUser(Tamber_UserInfo* out);
    bool getNextUser(Tamber_UserInfo* out);
    // -8 no such user, -7 wrong password or a password that did not
    // decipher, 1 matching.
    int checkPassword(const QByteArray& name, const QByteArray& password) const;
    int userCount() const;
    // A copy of the cached record of an id; false when there is none.
    bool getUserById(int id, Tamber_UserInfo* out) const;
    // A copy of the first administrator (Type 0, lowest id); false when
    // there is none.
    bool firstAdministrator(Tamber_UserInfo* out) const;
    // Deletes the row and the cached record of an id: 1, or 0 when the
    // statement failed.
    int removeUserById(int id);
    // -8 for a name without a user, else the mask (sign-extended from 16 bits)
    // AND the user's Right.
    int getUserPower(const QByteArray& name, int16_t mask) const;

private:
    friend class Singleton<CUserInfoManager>;
    CUserInfoManager();
    void createAdministrator();

    CDatabase m_db;
    mutable QRecursiveMutex m_mutex;
    std::map<int, Tamber_UserInfo> m_users;
    std::set<int> m_unusable; // ids whose stored password did not decipher
    int64_t m_cursor = 0;
};

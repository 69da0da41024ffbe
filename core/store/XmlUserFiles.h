#pragma once
// Two small XML files about users outside users.db: one user's details with
// the user's devices (CXmlUserInfo), and a list of user names with ids and the
// next id to give (CXmlUserIdList). Results: 0 success; -101 no file name;
// -102 not read and parsed, or not written; -201 no root "Userinfo"; -401 a
// required number is missing; -402 a required text is missing; -1 the entry
// asked for does not exist, or (adding) exists already.

#include <map>
#include <memory>
#include <vector>

struct UserDeviceEntry {
    char DeviceName[256] = {0};
    char DeviceIP[256] = {0};
    int DevicePort = 0;
    int DeviceType = 0;
};

class CXmlUserInfo {
public:
    int load(const char* fileName);
    int save(const char* fileName) const;
    bool hasDevice(const char* ip) const;
    int addDevice(const UserDeviceEntry& e);
    int editDevice(const UserDeviceEntry& e);
    int removeDevice(const char* ip);
    int clearDevices();
    int getFirstDevice(UserDeviceEntry* out);
    int getNextDevice(UserDeviceEntry* out);
    int deviceCount() const { return static_cast<int>(m_devices.size()); }
    int copyFrom(const CXmlUserInfo* other);
    std::unique_ptr<CXmlUserInfo> clone() const;

    int UserID = 0;
    char UserName[256] = {0};
    char UserPassword[256] = {0};
    char PicturePath[256] = {0};
    char UserPhone[128] = {0};
    int UserType = 0;
    int UserPower = 0;

private:
    std::vector<UserDeviceEntry> m_devices;
    size_t m_cursor = 0;
};

struct UserIdEntry {
    char UserName[256] = {0};
    int UserID = 0;
};

class CXmlUserIdList {
public:
    // 0; -101/-102 no file, -201 no root, -401/-402 a missing attribute, -403
    // an id twice. The next id given lies above every id read.
    int load(const char* fileName);
    int save(const char* fileName) const;
    bool containsName(const UserIdEntry& e) const;
    // The new id, -1 when the name is there (letter case ignored), -2 when
    // no id is left.
    int addUser(UserIdEntry& e);
    int removeUserByName(const char* name);
    int removeUserById(int id);
    int clear();
    int getFirstUser(UserIdEntry* out);
    int getNextUser(UserIdEntry* out, bool removeCurrent);
    int copyFrom(const CXmlUserIdList* other);
    std::unique_ptr<CXmlUserIdList> clone() const;
    int nextId() const { return m_nextId; }
    int count() const { return static_cast<int>(m_users.size()); }

private:
    std::map<int, UserIdEntry> m_users;
    std::map<int, UserIdEntry>::iterator m_cursor = m_users.end();
    int m_nextId = 1;
};

/*
 * Reads, edits and writes the two user XML files through the xmlutil helpers. load() fills the
 * fields and lists from a parsed document, and save() builds a new document from them and writes
 * it out. CXmlUserInfo keeps its devices in a vector, keyed by IP and walked with an index cursor.
 * CXmlUserIdList keeps users in a std::map ordered by id and walks it with a map iterator. Every
 * call that erases or replaces entries resets or moves that iterator.
 */
#include "XmlUserFiles.h"

#include "TextField.h"
#include "XmlUtil.h"

#include <QString>

#include <climits>
#include <cstring>

using xmlutil::intAttr;
using xmlutil::textAttr;

// ------------------------------------------------------------------ CXmlUserInfo

int CXmlUserInfo::load(const char* fileName)
{
    // A null name returns before any state changes.
    if (!fileName)
        return -101;
    TiXmlDocument doc;
    if (!xmlutil::loadDocument(doc, fileName))
        return -102;
    // Cleared only after the file has parsed, so -101 and -102 keep the old contents. A later
    // -201, -401 or -402 leaves whatever was read up to that point.
    m_devices.clear();
    m_cursor = 0;
    const TiXmlElement* root = doc.FirstChildElement("Userinfo");
    if (!root)
        return -201;
    // The texts are checked before the numbers, so a root lacking both kinds of attribute gives
    // -402. textAttr cuts each text to its field size.
    if (!textAttr(root, "UserName", UserName, sizeof UserName)
        || !textAttr(root, "PicturePath", PicturePath, sizeof PicturePath)
        || !textAttr(root, "UserPhone", UserPhone, sizeof UserPhone)
        || !textAttr(root, "UserPassword", UserPassword, sizeof UserPassword))
        return -402;
    if (!intAttr(root, "UserID", &UserID) || !intAttr(root, "UserType", &UserType)
        || !intAttr(root, "UserPower", &UserPower))
        return -401;
    // Devices are appended in document order. The first incomplete entry stops the load and keeps
    // the devices before it.
    for (const TiXmlElement* d = root->FirstChildElement("UserDevice"); d; d = d->NextSiblingElement("UserDevice")) {
        UserDeviceEntry e;
        if (!textAttr(d, "DeviceName", e.DeviceName, sizeof e.DeviceName)
            || !textAttr(d, "DeviceIP", e.DeviceIP, sizeof e.DeviceIP))
            return -402;
        if (!intAttr(d, "DeviceType", &e.DeviceType) || !intAttr(d, "DevicePort", &e.DevicePort))
            return -401;
        m_devices.push_back(e);
    }
    return 0;
}

int CXmlUserInfo::save(const char* fileName) const
{
    if (!fileName)
        return -101;
    TiXmlDocument doc;
    xmlutil::addDeclaration(doc);
    auto* root = new TiXmlElement("Userinfo");
    root->SetAttribute("UserName", UserName);
    root->SetAttribute("PicturePath", PicturePath);
    root->SetAttribute("UserPhone", UserPhone);
    root->SetAttribute("UserPassword", UserPassword);
    // Written as unsigned decimal, so an id of -1 is stored as 4294967295.
    root->SetAttribute("UserID", std::to_string(static_cast<unsigned>(UserID)));
    root->SetAttribute("UserType", UserType);
    root->SetAttribute("UserPower", UserPower);
    // The document takes ownership of each element linked into it and deletes it with the
    // document.
    doc.LinkEndChild(root);
    for (const auto& d : m_devices) {
        auto* e = new TiXmlElement("UserDevice");
        e->SetAttribute("DeviceName", d.DeviceName);
        e->SetAttribute("DeviceIP", d.DeviceIP);
        e->SetAttribute("DeviceType", d.DeviceType);
        e->SetAttribute("DevicePort", d.DevicePort);
        root->LinkEndChild(e);
    }
    return xmlutil::saveDocument(doc, fileName) ? 0 : -102;
}

// Exact byte comparison of the IP, the key that addDevice, editDevice and removeDevice use. A null
// IP matches nothing.
bool CXmlUserInfo::hasDevice(const char* ip) const
{
    if (!ip)
        return false;
    for (const auto& d : m_devices) {
        if (std::strcmp(d.DeviceIP, ip) == 0)
            return true;
    }
    return false;
}

// Only a duplicate IP is rejected; the other fields are stored as given.
int CXmlUserInfo::addDevice(const UserDeviceEntry& e)
{
    if (hasDevice(e.DeviceIP))
        return -1;
    m_devices.push_back(e);
    return 0;
}

// Finds the entry by IP and replaces it whole, including its name, port and type.
int CXmlUserInfo::editDevice(const UserDeviceEntry& e)
{
    for (auto& d : m_devices) {
        if (std::strcmp(d.DeviceIP, e.DeviceIP) == 0) {
            d = e;
            return 0;
        }
    }
    return -1;
}

int CXmlUserInfo::removeDevice(const char* ip)
{
    for (size_t i = 0; ip && i < m_devices.size(); ++i) {
        if (std::strcmp(m_devices[i].DeviceIP, ip) == 0) {
            m_devices.erase(m_devices.begin() + static_cast<long>(i));
            // The erase shifts later entries down, so the cursor returns to index 0. A following
            // getNextDevice then returns the entry now at index 1.
            m_cursor = 0;
            return 0;
        }
    }
    return -1;
}

int CXmlUserInfo::clearDevices()
{
    m_devices.clear();
    m_cursor = 0;
    return 0;
}

// Resets the cursor even when the list is empty; on -1, out is left untouched.
int CXmlUserInfo::getFirstDevice(UserDeviceEntry* out)
{
    m_cursor = 0;
    if (m_devices.empty())
        return -1;
    if (out)
        *out = m_devices[0];
    return 0;
}

// The first check keeps an ended walk at its end; the second catches the step past the last entry.
// With 2 devices: first gives index 0, next gives index 1, and the next call moves the cursor to 2
// and returns -1.
int CXmlUserInfo::getNextDevice(UserDeviceEntry* out)
{
    if (m_cursor >= m_devices.size())
        return -1;
    if (++m_cursor >= m_devices.size())
        return -1;
    if (out)
        *out = m_devices[m_cursor];
    return 0;
}

int CXmlUserInfo::copyFrom(const CXmlUserInfo* other)
{
    if (!other)
        return -1;
    *this = *other;
    // The assignment also copied the other object's cursor; resetting it makes walks here start
    // fresh.
    m_cursor = 0;
    return 0;
}

std::unique_ptr<CXmlUserInfo> CXmlUserInfo::clone() const
{
    auto c = std::make_unique<CXmlUserInfo>();
    c->copyFrom(this);
    return c;
}

// ------------------------------------------------------------------ CXmlUserIdList

int CXmlUserIdList::load(const char* fileName)
{
    if (!fileName)
        return -101;
    TiXmlDocument doc;
    if (!xmlutil::loadDocument(doc, fileName))
        return -102;
    // Cleared only once the file has parsed. The counter returns to 1 so that a file without
    // GlobalID starts numbering at 1.
    m_users.clear();
    // clear() invalidates every map iterator, so the cursor must be reset to end().
    m_cursor = m_users.end();
    m_nextId = 1;
    const TiXmlElement* root = doc.FirstChildElement("Userinfo");
    if (!root)
        return -201;
    // GlobalID is optional, but if it is present without an ID attribute the load returns -401.
    if (const TiXmlElement* g = root->FirstChildElement("GlobalID")) {
        if (!intAttr(g, "ID", &m_nextId))
            return -401;
    }
    for (const TiXmlElement* u = root->FirstChildElement("User"); u; u = u->NextSiblingElement("User")) {
        UserIdEntry e;
        if (!intAttr(u, "UserID", &e.UserID))
            return -401;
        if (!textAttr(u, "UserName", e.UserName, sizeof e.UserName))
            return -402;
        // emplace leaves the map unchanged and returns false when the key already exists.
        if (!m_users.emplace(e.UserID, e).second)
            return -403; // two users with one id: which one is meant cannot be known
    }
    // The next id lies above every id read, whatever the file's counter says
    // (or when it has none), so no id is given twice.
    if (!m_users.empty() && m_users.rbegin()->first >= m_nextId)
        m_nextId = m_users.rbegin()->first == INT_MAX ? INT_MAX : m_users.rbegin()->first + 1;
    // Guards against a counter read as zero or negative. For example, ID="-5" with no users gives
    // 1, while users 3 and 7 with ID="4" give 8 on the line above.
    if (m_nextId < 1)
        m_nextId = 1;
    return 0;
}

int CXmlUserIdList::save(const char* fileName) const
{
    if (!fileName)
        return -101;
    TiXmlDocument doc;
    xmlutil::addDeclaration(doc);
    auto* root = new TiXmlElement("Userinfo");
    doc.LinkEndChild(root);
    auto* g = new TiXmlElement("GlobalID");
    // Written as unsigned decimal, like UserID in CXmlUserInfo.
    g->SetAttribute("ID", std::to_string(static_cast<unsigned>(m_nextId)));
    root->LinkEndChild(g);
    // Map order, so users are written in ascending id order.
    for (const auto& u : m_users) {
        auto* e = new TiXmlElement("User");
        e->SetAttribute("UserID", std::to_string(static_cast<unsigned>(u.second.UserID)));
        e->SetAttribute("UserName", u.second.UserName);
        root->LinkEndChild(e);
    }
    return xmlutil::saveDocument(doc, fileName) ? 0 : -102;
}

// Both names are decoded from UTF-8 and compared without regard to letter case, scanning every
// user.
bool CXmlUserIdList::containsName(const UserIdEntry& e) const
{
    const QString name = QString::fromUtf8(e.UserName);
    for (const auto& u : m_users) {
        if (QString::fromUtf8(u.second.UserName).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// e is in and out: its UserID is overwritten with the new id only on success. The name check runs
// first, so a duplicate name gives -1 even when no id is left.
int CXmlUserIdList::addUser(UserIdEntry& e)
{
    if (containsName(e))
        return -1;
    if (m_nextId == INT_MAX || m_users.count(m_nextId))
        return -2; // no free id left
    e.UserID = m_nextId++;
    m_users[e.UserID] = e;
    return e.UserID;
}

// Exact byte comparison, unlike containsName. Only the first user with that name is removed.
int CXmlUserIdList::removeUserByName(const char* name)
{
    for (auto it = m_users.begin(); name && it != m_users.end(); ++it) {
        if (std::strcmp(it->second.UserName, name) == 0) {
            // Erasing the element under the cursor would leave the cursor dangling, so the walk
            // ends instead. Erasing any other element leaves std::map iterators valid.
            if (m_cursor == it)
                m_cursor = m_users.end();
            m_users.erase(it);
            return 0;
        }
    }
    return -1;
}

int CXmlUserIdList::removeUserById(int id)
{
    auto it = m_users.find(id);
    if (it == m_users.end())
        return -1;
    if (m_cursor == it)
        m_cursor = m_users.end();
    m_users.erase(it);
    return 0;
}

int CXmlUserIdList::clear()
{
    m_users.clear();
    m_cursor = m_users.end();
    return 0;
}

int CXmlUserIdList::getFirstUser(UserIdEntry* out)
{
    m_cursor = m_users.begin();
    if (m_cursor == m_users.end())
        return -1;
    if (out)
        *out = m_cursor->second;
    return 0;
}

// With removeCurrent, the entry last returned is erased and the cursor moves to the one after it.
// For ids 1, 2 and 3: first returns 1, then next(true) erases 1 and returns 2.
int CXmlUserIdList::getNextUser(UserIdEntry* out, bool removeCurrent)
{
    if (m_cursor == m_users.end())
        return -1;
    if (removeCurrent)
        m_cursor = m_users.erase(m_cursor);
    else
        ++m_cursor;
    if (m_cursor == m_users.end())
        return -1;
    if (out)
        *out = m_cursor->second;
    return 0;
}

int CXmlUserIdList::copyFrom(const CXmlUserIdList* other)
{
    if (!other)
        return -1;
    m_users = other->m_users;
    m_nextId = other->m_nextId;
    // The cursor points into this map, never into the other object's map.
    m_cursor = m_users.end();
    return 0;
}

std::unique_ptr<CXmlUserIdList> CXmlUserIdList::clone() const
{
    auto c = std::make_unique<CXmlUserIdList>();
    c->copyFrom(this);
    return c;
}

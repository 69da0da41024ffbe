/*
 * Reads and writes the backup plan files and the drive path list with TinyXML. CXmlBackUpManager
 * and CXmlBackupPeriodTimeManager remember the path given to load, so save writes back to the same
 * file; CXmlDrivesInfo takes a path on each call. Each load empties its lists before reading any
 * element, then rebuilds them through the same add methods that callers use. Entries are owned by
 * vectors of unique_ptr, and each list has its own cursor that the first/next walks move.
 */
#include "XmlBackupFiles.h"

#include "TextField.h"
#include "XmlUtil.h"

#include <cstring>

using xmlutil::firstOf;
using xmlutil::intAttr;
using xmlutil::nextOf;

namespace {
// v starts at 0, so the result is 0 whenever intAttr leaves it unset. An absent attribute in a
// backup file therefore reads as 0 instead of failing the load.
int intOr0(const TiXmlElement* e, const char* name)
{
    int v = 0;
    intAttr(e, name, &v);
    return v;
}
} // namespace

// ------------------------------------------------------------------ backup.xml

int CXmlBackUpManager::load(const char* path)
{
    if (!path)
        return -101;
    // Lists and cursors are dropped before the file is read, so a failed load leaves no disks or
    // channels. PacketTime and the other main values are not reset here and keep their old values
    // when the file has no Maininfo.
    m_channels.clear();
    m_disks.clear();
    m_channelCursor = m_diskCursor = 0;
    // The path is remembered before reading, so even after -102 or -201 a later save() writes to
    // this path. A path over 255 bytes is cut.
    setFieldBytes(m_path, sizeof m_path, QByteArray(path));
    TiXmlDocument doc;
    if (!xmlutil::loadDocument(doc, path))
        return -102;
    const TiXmlElement* root = doc.FirstChildElement("BackupManager");
    if (!root)
        return -201;
    // Maininfo is optional; without it the plan keeps its values and has no disks.
    if (const TiXmlElement* main = root->FirstChildElement("Maininfo")) {
        PacketTime = intOr0(main, "PacketTime");
        // Any nonzero Cover counts as true; save writes it back as 1 or 0.
        Cover = intOr0(main, "Cover") != 0;
        Reservetime = intOr0(main, "Reservetime");
        Linkpackettime = intOr0(main, "Linkpackettime");
        const QByteArray n = xmlutil::utf8Attr(main, "Name");
        // A missing Name leaves the name held before as it is.
        if (!n.isNull())
            setName(n.constData());
        // Disk ids are added as found, repeats included, since addDisk does not check hasDisk.
        for (const TiXmlElement* d = main->FirstChildElement("Disk"); d; d = d->NextSiblingElement("Disk"))
            addDisk(intOr0(d, "Diskid"));
    }
    const TiXmlElement* chans = root->FirstChildElement("ChannelS");
    // A plan with no ChannelS element loads with success and no channels. save leaves the element
    // out when the list is empty, so such a file reads back the same.
    if (!chans)
        return 0;
    for (const TiXmlElement* c = chans->FirstChildElement("Channel"); c; c = c->NextSiblingElement("Channel")) {
        const QByteArray n = xmlutil::utf8Attr(c, "Name");
        // A channel without Name stops the load with -202; channels read before it stay in the
        // list.
        if (n.isNull())
            return -202;
        addChannel(intOr0(c, "DevID"), intOr0(c, "ChannelNo"), n.constData(), intOr0(c, "channeltype"));
    }
    return 0;
}

int CXmlBackUpManager::save()
{
    // Needs the path of an earlier load(); a manager never loaded has an empty m_path and gets
    // -101.
    if (!m_path[0])
        return -101;
    TiXmlDocument doc;
    xmlutil::addDeclaration(doc);
    // Elements made with new are handed to LinkEndChild, which gives their ownership to the
    // document, so nothing is deleted here.
    auto* root = new TiXmlElement("BackupManager");
    doc.LinkEndChild(root);
    auto* main = new TiXmlElement("Maininfo");
    main->SetAttribute("Name", m_name);
    main->SetAttribute("PacketTime", PacketTime);
    main->SetAttribute("Cover", Cover ? 1 : 0);
    main->SetAttribute("Reservetime", Reservetime);
    main->SetAttribute("Linkpackettime", Linkpackettime);
    root->LinkEndChild(main);
    // Disks are written inside Maininfo, where load looks for them.
    for (const auto& d : m_disks) {
        auto* e = new TiXmlElement("Disk");
        e->SetAttribute("Diskid", d->Diskid);
        main->LinkEndChild(e);
    }
    if (!m_channels.empty()) {
        auto* chans = new TiXmlElement("ChannelS");
        root->LinkEndChild(chans);
        for (const auto& c : m_channels) {
            auto* e = new TiXmlElement("Channel");
            e->SetAttribute("DevID", c->DevID);
            e->SetAttribute("ChannelNo", c->ChannelNo);
            e->SetAttribute("Name", c->Name);
            e->SetAttribute("channeltype", c->channeltype);
            chans->LinkEndChild(e);
        }
    }
    return xmlutil::saveDocument(doc, m_path) ? 0 : -102;
}

void CXmlBackUpManager::setName(const char* name)
{
    if (name)
        setFieldBytes(m_name, sizeof m_name, QByteArray(name));
}

CXmlBackupChannel* CXmlBackUpManager::addChannel(int devId, int channelNo, const char* name, int channelType)
{
    auto c = std::make_unique<CXmlBackupChannel>();
    c->DevID = devId;
    c->ChannelNo = channelNo;
    c->channeltype = channelType;
    // A null name is stored as an empty name; a name over 35 bytes is cut on a UTF-8 character
    // boundary.
    setFieldBytes(c->Name, sizeof c->Name, QByteArray(name ? name : ""));
    m_channels.push_back(std::move(c));
    // The pointer stays valid while the entry is in the list: the vector holds unique_ptrs, so
    // growing it moves only the pointers.
    return m_channels.back().get();
}

// Matches on the device and channel number pair; names are not compared.
bool CXmlBackUpManager::hasChannel(int devId, int channelNo) const
{
    for (const auto& c : m_channels) {
        if (c->DevID == devId && c->ChannelNo == channelNo)
            return true;
    }
    return false;
}

CXmlBackupChannel* CXmlBackUpManager::firstChannel() { return firstOf(m_channels, m_channelCursor); }
CXmlBackupChannel* CXmlBackUpManager::nextChannel() { return nextOf(m_channels, m_channelCursor); }

CXmlBackupDisk* CXmlBackUpManager::addDisk(int diskId)
{
    auto d = std::make_unique<CXmlBackupDisk>();
    d->Diskid = diskId;
    m_disks.push_back(std::move(d));
    return m_disks.back().get();
}

bool CXmlBackUpManager::hasDisk(int diskId) const
{
    for (const auto& d : m_disks) {
        if (d->Diskid == diskId)
            return true;
    }
    return false;
}

void CXmlBackUpManager::removeDisk(int diskId)
{
    for (auto it = m_disks.begin(); it != m_disks.end(); ++it) {
        // Only the first disk with this id is removed. The walk cursor returns to 0 because the
        // erase shifts the entries after it.
        if ((*it)->Diskid == diskId) {
            m_disks.erase(it);
            m_diskCursor = 0;
            return;
        }
    }
}

CXmlBackupDisk* CXmlBackUpManager::firstDisk() { return firstOf(m_disks, m_diskCursor); }
CXmlBackupDisk* CXmlBackUpManager::nextDisk() { return nextOf(m_disks, m_diskCursor); }

// ------------------------------------------------------------------ backupPeriod.xml

CXmlBackupPeriod* CXmlBackupWeek::addPeriod(int index, int status, int startTime, int endTime)
{
    // index is whatever the caller passes. load passes the position in the week, and findPeriod
    // looks periods up by it.
    auto p = std::make_unique<CXmlBackupPeriod>();
    p->index = index;
    p->Status = status;
    p->StartTime = startTime;
    p->EndTime = endTime;
    m_periods.push_back(std::move(p));
    return m_periods.back().get();
}

CXmlBackupPeriod* CXmlBackupWeek::findPeriod(int index) const
{
    for (const auto& p : m_periods) {
        if (p->index == index)
            return p.get();
    }
    return nullptr;
}

CXmlBackupPeriod* CXmlBackupWeek::firstPeriod() { return firstOf(m_periods, m_cursor); }
CXmlBackupPeriod* CXmlBackupWeek::nextPeriod() { return nextOf(m_periods, m_cursor); }

int CXmlBackupPeriodTimeManager::load(const char* path)
{
    if (!path)
        return -101;
    // Weeks are dropped and the path remembered before reading, so a failed load leaves no weeks,
    // yet save() still targets this path.
    m_weeks.clear();
    setFieldBytes(m_path, sizeof m_path, QByteArray(path));
    TiXmlDocument doc;
    if (!xmlutil::loadDocument(doc, path))
        return -102;
    const TiXmlElement* root = doc.FirstChildElement("BackupManager");
    if (!root)
        return -201;
    const TiXmlElement* weeks = root->FirstChildElement("Weeks");
    if (!weeks)
        return 0;
    for (const TiXmlElement* w = weeks->FirstChildElement("Week"); w; w = w->NextSiblingElement("Week")) {
        // A repeated WeekNo is not checked; findWeek returns the first.
        CXmlBackupWeek* week = addWeek(intOr0(w, "WeekNo"));
        // The file stores no index, so periods are numbered from 0 in file order. A save and
        // reload therefore renumbers them in list order.
        int index = 0;
        for (const TiXmlElement* p = w->FirstChildElement("Period"); p; p = p->NextSiblingElement("Period"))
            week->addPeriod(index++, intOr0(p, "Status"), intOr0(p, "StartTime"), intOr0(p, "EndTime"));
    }
    return 0;
}

int CXmlBackupPeriodTimeManager::save()
{
    if (!m_path[0])
        return -101;
    TiXmlDocument doc;
    xmlutil::addDeclaration(doc);
    auto* root = new TiXmlElement("BackupManager");
    doc.LinkEndChild(root);
    if (!m_weeks.empty()) {
        auto* weeks = new TiXmlElement("Weeks");
        root->LinkEndChild(weeks);
        for (const auto& w : m_weeks) {
            auto* we = new TiXmlElement("Week");
            we->SetAttribute("WeekNo", w->WeekNo);
            weeks->LinkEndChild(we);
            // The walk uses the week's own period cursor, so a walk the caller had in progress on
            // that week is moved.
            for (CXmlBackupPeriod* p = w->firstPeriod(); p; p = w->nextPeriod()) {
                auto* pe = new TiXmlElement("Period");
                pe->SetAttribute("Status", p->Status);
                pe->SetAttribute("StartTime", p->StartTime);
                pe->SetAttribute("EndTime", p->EndTime);
                we->LinkEndChild(pe);
            }
        }
    }
    return xmlutil::saveDocument(doc, m_path) ? 0 : -102;
}

CXmlBackupWeek* CXmlBackupPeriodTimeManager::addWeek(int weekNo)
{
    auto w = std::make_unique<CXmlBackupWeek>();
    w->WeekNo = weekNo;
    m_weeks.push_back(std::move(w));
    return m_weeks.back().get();
}

CXmlBackupWeek* CXmlBackupPeriodTimeManager::findWeek(int weekNo) const
{
    for (const auto& w : m_weeks) {
        if (w->WeekNo == weekNo)
            return w.get();
    }
    return nullptr;
}

CXmlBackupWeek* CXmlBackupPeriodTimeManager::weekAt(int i) const
{
    // Any i outside 0..weekCount()-1, negative included, gives null without touching the vector.
    return i >= 0 && i < weekCount() ? m_weeks[static_cast<size_t>(i)].get() : nullptr;
}

// ------------------------------------------------------------------ DrivesInfo

int CXmlDrivesInfo::load(const char* path)
{
    if (!path)
        return -101;
    TiXmlDocument doc;
    if (!xmlutil::loadDocument(doc, path))
        return -102;
    // The list is cleared only once the file has parsed, so -102 keeps the old paths, while a
    // missing root (-201) leaves the list empty.
    m_paths.clear();
    m_cursor = 0;
    const TiXmlElement* root = doc.FirstChildElement("DrivesInfo");
    if (!root)
        return -201;
    for (const TiXmlElement* d = root->FirstChildElement("Drive"); d; d = d->NextSiblingElement("Drive")) {
        const char* p = d->Attribute("FilePath");
        if (!p)
            return -202;
        // Paths are UTF-8 in the file. add skips a path already listed, so a path repeated in the
        // file is loaded once.
        add(QString::fromUtf8(p));
    }
    return 0;
}

// The path is not remembered; the caller names the file each time.
int CXmlDrivesInfo::save(const char* path) const
{
    if (!path)
        return -101;
    TiXmlDocument doc;
    xmlutil::addDeclaration(doc);
    auto* root = new TiXmlElement("DrivesInfo");
    doc.LinkEndChild(root);
    for (const QString& p : m_paths) {
        auto* e = new TiXmlElement("Drive");
        e->SetAttribute("FilePath", p.toUtf8().constData());
        root->LinkEndChild(e);
    }
    return xmlutil::saveDocument(doc, path) ? 0 : -102;
}

int CXmlDrivesInfo::first(QString* path)
{
    // Starts a walk: the cursor goes to 0 and path gets the first entry. An empty list gives -1
    // and leaves path untouched, and a null path only moves the cursor.
    m_cursor = 0;
    if (m_paths.isEmpty())
        return -1;
    if (path)
        *path = m_paths.first();
    return 0;
}

int CXmlDrivesInfo::next(QString* path)
{
    // Moves one past the cursor before reading, so after first() it returns index 1. With paths A,
    // B: first gives A and next gives B. The next call moves the cursor to 2 and returns -1, and
    // later calls return -1 without moving it further.
    if (m_cursor >= m_paths.size())
        return -1;
    ++m_cursor;
    if (m_cursor >= m_paths.size())
        return -1;
    if (path)
        *path = m_paths.at(m_cursor);
    return 0;
}

bool CXmlDrivesInfo::contains(const QString& path) const { return m_paths.contains(path); }

bool CXmlDrivesInfo::add(const QString& path)
{
    // A repeat is refused with false. The comparison is exact, case included.
    if (m_paths.contains(path))
        return false;
    m_paths.append(path);
    return true;
}

// Removes the first equal path only. m_paths grows only through add, which refuses repeats, so
// there is no second one.
void CXmlDrivesInfo::remove(const QString& path) { m_paths.removeOne(path); }

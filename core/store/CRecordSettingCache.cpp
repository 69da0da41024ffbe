/*
 * Turns per-window record plans into start and stop calls, and picks a record disk by free space.
 * CRecordSettingCache keeps the settings, the record folder, the disk-ready flag, the plans and
 * the start/stop hooks under one mutex. CPlanCheckThread waits on that mutex's condition and runs
 * runPlanPass() each period while a disk is ready. Each CLocalRecordPlan remembers its last
 * decision and calls a hook only when the decision changes. The cache mutex is always taken before
 * a plan's own mutex.
 */
#include "CRecordSettingCache.h"

#include "AppPaths.h"
#include "CStorageManager.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>

#include <sys/statvfs.h>

// ------------------------------------------------------------------ CLocalRecordPlan

CLocalRecordPlan::CLocalRecordPlan(CRecordSettingCache* owner, const RecordPlanInfo& plan)
    : m_owner(owner), m_plan(plan)
{
}

// Days are numbered as QDate::dayOfWeek gives them: 1 is Monday and 7 is Sunday.
static bool dayFlag(const RecordPlanInfo& p, int day)
{
    switch (day) {
    case 1: return p.bMon;
    case 2: return p.bTue;
    case 3: return p.bWedn;
    case 4: return p.bThur;
    case 5: return p.bFri;
    case 6: return p.bSat;
    case 7: return p.bSun;
    default: return false;
    }
}

// bDaysWeek means every day. Begin and End are seconds since midnight, and both ends count. For
// example, 08:30:15 gives 30615, which falls inside 28800-36000. A range with Begin > End matches
// no second, unless both are 0.
bool CLocalRecordPlan::wantsRecording(const RecordPlanInfo& p, const QDateTime& now)
{
    if (!p.Enable)
        return false;
    if (!p.bDaysWeek && !dayFlag(p, now.date().dayOfWeek()))
        return false;
    const QTime t = now.time();
    const int s = t.hour() * 3600 + t.minute() * 60 + t.second();
    if (p.Begin == 0 && p.End == 0)
        return true; // the whole day
    return p.Begin <= s && s <= p.End;
}

bool CLocalRecordPlan::isDayEnabled(int day) const
{
    QMutexLocker l(&m_mutex);
    return dayFlag(m_plan, day);
}

// m_done is -1 when no decision is known, 0 when stopped and 1 when started. A failed start or
// stop leaves it unchanged, so the next pass tries again. This runs with the cache mutex held,
// which start() needs.
void CLocalRecordPlan::checkRecordTime(const QDateTime& now)
{
    QMutexLocker l(&m_mutex);
    const int want = wantsRecording(m_plan, now) ? 1 : 0;
    if (want == m_done)
        return;
    const bool done = want ? m_owner->start(m_plan.Wnd) : m_owner->stop(m_plan.Wnd);
    if (done)
        m_done = want;
}

// The window number is kept whatever the new plan says. The cached plan changes only after the
// storage manager writes it.
bool CLocalRecordPlan::setPlan(const RecordPlanInfo& plan)
{
    QMutexLocker l(&m_mutex);
    RecordPlanInfo p = plan;
    p.Wnd = m_plan.Wnd;
    if (!CStorageManager::getInstance()->writePlan(&p))
        return false;
    m_plan = p;
    return true;
}

RecordPlanInfo CLocalRecordPlan::plan() const
{
    QMutexLocker l(&m_mutex);
    return m_plan;
}

void CLocalRecordPlan::resetDecision()
{
    QMutexLocker l(&m_mutex);
    m_done = -1;
}

// ------------------------------------------------------------------ CRecordSettingCache

void CRecordSettingCache::getSettings(Tamber_RecordSettings* out) const
{
    if (!out)
        return;
    QMutexLocker l(&m_mutex);
    out->IsCover = m_settings.IsCover;
    out->Disks = m_settings.Disks;
    out->LeaveSpace = m_settings.LeaveSpace;
    out->PackageTime = m_settings.PackageTime;
}

QStringList CRecordSettingCache::disks() const
{
    QMutexLocker l(&m_mutex);
    QStringList out;
    for (const std::string& d : m_settings.Disks)
        out << QString::fromLocal8Bit(d.c_str());
    return out;
}

void CRecordSettingCache::setSettings(const Tamber_RecordSettings& s)
{
    QMutexLocker l(&m_mutex);
    m_settings.IsCover = s.IsCover ? 1 : 0;
    m_settings.Disks = s.Disks;
    m_settings.LeaveSpace = s.LeaveSpace;
    m_settings.PackageTime = s.PackageTime;
    m_wake.wakeAll();
}

// The defaults are IsCover off, LeaveSpace 0, PackageTime 30 and no disks.
void CRecordSettingCache::loadSettings(const QString& iniFile)
{
    const QSettings ini(iniFile, QSettings::IniFormat);
    Tamber_RecordSettings s;
    s.IsCover = ini.value(QStringLiteral("Record/IsCover"), false).toBool() ? 1 : 0;
    s.LeaveSpace = ini.value(QStringLiteral("Record/LeaveSpace"), 0).toInt();
    s.PackageTime = ini.value(QStringLiteral("Record/PackageTime"), 30).toInt();
    for (const QString& d : ini.value(QStringLiteral("Record/Disks")).toStringList())
        s.Disks.push_back(d.toLocal8Bit().toStdString());
    setSettings(s);
}

bool CRecordSettingCache::saveSettings(const QString& iniFile) const
{
    Tamber_RecordSettings s;
    getSettings(&s);
    QStringList disks;
    for (const std::string& d : s.Disks)
        disks << QString::fromLocal8Bit(d.c_str());
    AppPaths::makePrivateFile(iniFile);
    QSettings ini(iniFile, QSettings::IniFormat);
    ini.setValue(QStringLiteral("Record/IsCover"), s.IsCover != 0);
    ini.setValue(QStringLiteral("Record/LeaveSpace"), s.LeaveSpace);
    ini.setValue(QStringLiteral("Record/PackageTime"), s.PackageTime);
    ini.setValue(QStringLiteral("Record/Disks"), disks);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

// A PackageTime of 0 or less falls back to 30 minutes.
int CRecordSettingCache::packageMinutes() const
{
    QMutexLocker l(&m_mutex);
    return m_settings.PackageTime > 0 ? m_settings.PackageTime : 30;
}

QString CRecordSettingCache::recordFolder() const
{
    QMutexLocker l(&m_mutex);
    return m_folder;
}

// A new folder clears every decision, so started plans are started again with the new folder.
void CRecordSettingCache::setRecordFolder(const QString& folder)
{
    QMutexLocker l(&m_mutex);
    if (folder == m_folder)
        return;
    m_folder = folder;
    for (auto& p : m_plans)
        p.second->resetDecision();
}

bool CRecordSettingCache::isRecordDiskReady() const
{
    QMutexLocker l(&m_mutex);
    return m_ready;
}

void CRecordSettingCache::setRecordDiskReady(bool ready)
{
    QMutexLocker l(&m_mutex);
    if (ready != m_ready && ready) {
        // Recording was stopped while no disk was ready: ask the plans again.
        for (auto& p : m_plans)
            p.second->resetDecision();
    }
    m_ready = ready;
    // The wake lets the check thread switch between its unbounded and timed waits.
    m_wake.wakeAll();
}

int CRecordSettingCache::getPlan(int window, RecordPlanInfo* out) const
{
    QMutexLocker l(&m_mutex);
    auto it = m_plans.find(window);
    if (it == m_plans.end())
        return -1;
    if (out)
        *out = it->second->plan();
    return 1;
}

// A new window is saved through the storage manager before it is cached. An existing plan is
// updated after the cache lock is released; the shared_ptr keeps it alive even if replacePlans()
// drops it meanwhile.
bool CRecordSettingCache::setPlan(const RecordPlanInfo& plan)
{
    if (plan.Wnd < 0 || plan.Wnd > 255)
        return false;
    std::shared_ptr<CLocalRecordPlan> p;
    {
        QMutexLocker l(&m_mutex);
        auto it = m_plans.find(plan.Wnd);
        if (it == m_plans.end()) {
            RecordPlanInfo copy = plan;
            if (!CStorageManager::getInstance()->savePlans(&copy))
                return false;
            m_plans[plan.Wnd] = std::make_shared<CLocalRecordPlan>(this, copy);
            return true;
        }
        p = it->second;
    }
    return p->setPlan(plan);
}

void CRecordSettingCache::replacePlans(const std::vector<RecordPlanInfo>& plans)
{
    QMutexLocker l(&m_mutex);
    m_plans.clear();
    for (const RecordPlanInfo& p : plans)
        m_plans[p.Wnd] = std::make_shared<CLocalRecordPlan>(this, p);
}

std::vector<int> CRecordSettingCache::planWindows() const
{
    QMutexLocker l(&m_mutex);
    std::vector<int> out;
    for (const auto& p : m_plans)
        out.push_back(p.first);
    return out;
}

void CRecordSettingCache::resetPlanState(int window)
{
    QMutexLocker l(&m_mutex);
    auto it = m_plans.find(window);
    if (it != m_plans.end())
        it->second->resetDecision();
}

void CRecordSettingCache::setRecordActions(StartFn start, StopFn stop)
{
    QMutexLocker l(&m_mutex);
    m_start = std::move(start);
    m_stop = std::move(stop);
    for (auto& p : m_plans)
        p.second->resetDecision();
}

bool CRecordSettingCache::start(int window) const
{
    // Called with the cache's mutex held.
    if (m_folder.isEmpty() || !m_start)
        return false;
    return m_start(window, m_folder.toLocal8Bit());
}

// Returns false when no stop hook is set.
bool CRecordSettingCache::stop(int window) const { return m_stop ? m_stop(window) : false; }

void CRecordSettingCache::runPlanPass(const QDateTime& now)
{
    QMutexLocker l(&m_mutex);
    if (!m_ready)
        return;
    for (auto& p : m_plans)
        p.second->checkRecordTime(now);
}

// The caller must hold m_mutex. A negative ms waits with no time limit.
void CRecordSettingCache::waitForWork(int ms)
{
    m_wake.wait(&m_mutex, ms < 0 ? ULONG_MAX : static_cast<unsigned long>(ms));
}

// ------------------------------------------------------------------ CPlanCheckThread

CPlanCheckThread::~CPlanCheckThread()
{
    stop();
    wait();
}

// The flag is set under the cache mutex, so it cannot slip between run()'s test and its wait.
void CPlanCheckThread::stop()
{
    CRecordSettingCache* c = CRecordSettingCache::getInstance();
    QMutexLocker l(&c->mutex());
    m_stop = true;
    c->wakeWaitersLocked();
}

// m_stop is tested again after the wait, because a stop wakes the thread. The pass runs outside
// this lock, since runPlanPass() takes it itself.
void CPlanCheckThread::run()
{
    CRecordSettingCache* c = CRecordSettingCache::getInstance();
    for (;;) {
        {
            QMutexLocker l(&c->mutex());
            if (m_stop)
                return;
            // With no ready disk there is nothing to check: sleep until that changes.
            c->waitForWork(c->readyLocked() ? kPeriodMs : -1);
            if (m_stop)
                return;
        }
        c->runPlanPass(QDateTime::currentDateTime());
    }
}

// ------------------------------------------------------------------ record disks

namespace RecordDisks {

// Trailing slashes are removed but a lone "/" is kept, so "/mnt/disk1/" becomes "/mnt/disk1".
QString normalize(const QString& disk)
{
    if (disk.isEmpty())
        return QString();
    QString d = QDir::cleanPath(QDir::fromNativeSeparators(disk));
    while (d.size() > 1 && d.endsWith(QLatin1Char('/')))
        d.chop(1);
    return d;
}

// For example, "/" gives "/Records" and "/mnt/a" gives "/mnt/a/Records".
QString recordFolderOf(const QString& disk)
{
    const QString d = normalize(disk);
    if (d.isEmpty())
        return QString();
    return d.endsWith(QLatin1Char('/')) ? d + QStringLiteral("Records") : d + QStringLiteral("/Records");
}

namespace {
QMutex g_measureLock;
std::function<qint64(const QString&)> g_measure;

// Multiplies the blocks free to unprivileged users by the fragment size and shifts right by 20 to
// get mebibytes. Returns 0 when the path is empty or statvfs fails.
qint64 statvfsMegabytes(const QString& path)
{
    struct statvfs st;
    const QByteArray p = QFile::encodeName(path);
    if (p.isEmpty() || statvfs(p.constData(), &st) != 0)
        return 0;
    return static_cast<qint64>((static_cast<unsigned long long>(st.f_bavail) * st.f_frsize) >> 20);
}
} // namespace

qint64 freeMegabytes(const QString& path)
{
    std::function<qint64(const QString&)> measure;
    {
        QMutexLocker l(&g_measureLock);
        measure = g_measure;
    }
    // The measure is copied under the lock and run without it. Its result is clamped at 0.
    return measure ? qMax<qint64>(0, measure(path)) : statvfsMegabytes(path);
}

void setFreeMeasure(std::function<qint64(const QString&)> measure)
{
    QMutexLocker l(&g_measureLock);
    g_measure = std::move(measure);
}

// The longest matching disk wins. With disks "/mnt" and "/mnt/a", the path "/mnt/a/Records/x"
// gives "/mnt/a". The disk path itself does not match; no match gives an empty string.
QString diskOf(const QString& path, const QStringList& disks)
{
    const QString file = QDir::cleanPath(QDir::fromNativeSeparators(path));
    QString best;
    for (const QString& disk : disks) {
        const QString d = normalize(disk);
        if (d.isEmpty())
            continue;
        const QString prefix = d.endsWith(QLatin1Char('/')) ? d : d + QLatin1Char('/');
        if (file.startsWith(prefix) && d.size() > best.size())
            best = d;
    }
    return best;
}

qint64 room(const QString& disk, int leaveSpace) { return freeMegabytes(disk) - leaveSpace; }

// For example, a room of 100 and recordings of 700 give (100 + 700) / 4 = 200, capped at
// kRoomToRecord.
qint64 overwriteHeadroom(qint64 roomMb, qint64 recordingsMb)
{
    return qMin(kRoomToRecord, (roomMb + recordingsMb) / 4);
}

// The first disk with more than kRoomToRecord wins. Otherwise the current disk is kept if
// canRecord allows it, else the first disk that canRecord allows. When none is chosen, room
// reports the largest room.
Choice choose(const QList<qint64>& rooms, int current)
{
    Choice c;
    int firstAble = -1;
    for (int i = 0; i < rooms.size(); ++i) {
        if (rooms.at(i) > kRoomToRecord) {
            c.chosen = i;
            break;
        }
        if (firstAble < 0 && canRecord(rooms.at(i)))
            firstAble = i;
    }
    if (c.chosen < 0)
        c.chosen = current >= 0 && current < rooms.size() && canRecord(rooms.at(current)) ? current : firstAble;
    if (c.chosen >= 0) {
        c.room = rooms.at(c.chosen);
    } else if (!rooms.isEmpty()) {
        c.room = *std::max_element(rooms.cbegin(), rooms.cend());
    }
    return c;
}

Choice chooseDisk(const QStringList& disks, int leaveSpace, const QString& currentFolder)
{
    QList<qint64> rooms;
    for (const QString& d : disks)
        rooms << room(d, leaveSpace);
    return choose(rooms, indexOfFolder(disks, currentFolder));
}

// The folder is compared with each disk's Records folder after normalizing, so "/mnt/a/Records/"
// matches disk "/mnt/a". Returns -1 when the folder is empty or unmatched.
int indexOfFolder(const QStringList& disks, const QString& folder)
{
    if (folder.isEmpty())
        return -1;
    const QString f = normalize(folder);
    for (int i = 0; i < disks.size(); ++i)
        if (recordFolderOf(disks.at(i)) == f)
            return i;
    return -1;
}

} // namespace RecordDisks

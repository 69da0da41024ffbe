/*
 * Reads the installed version once, when the object is built, and polls the core's update check
 * from the object's own thread. instance() makes the bridge and the object in the GUI thread, then
 * startCheck sets m_running and starts run(). run() sleeps in 100 ms passes and calls checkUpdate
 * every kPassesBetweenChecks passes. checkUpdate stores its result in an atomic and the offered
 * download text under m_offeredLock; runUpdater reads both from the GUI thread and ends the loop.
 */
#include "CAppVersionInfo.h"

#include "CGlobalLogic.h"
#include "DataRoot.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cstring>

namespace {
CAppVersionInfo* s_instance = nullptr;
}

bool CAppVersionInfo::exists()
{
    return s_instance != nullptr;
}

CAppVersionInfo* CAppVersionInfo::instance()
{
    if (!s_instance) {
        // The bridge is made here, in the GUI thread, before the check
        // thread first uses it.
        CGlobalLogic::instance();
        s_instance = new CAppVersionInfo(DataRoot::programFile(QStringLiteral("version.txt")));
        s_instance->startCheck();
    }
    return s_instance;
}

CAppVersionInfo::CAppVersionInfo(const QString& versionFile, QObject* parent)
    : QThread(parent)
    , m_info(readAppVersionFile(versionFile))
    , m_versionFileExists(QFileInfo::exists(versionFile))
{
}

CAppVersionInfo::~CAppVersionInfo()
{
    stopCheck();
}

AppVersionRecord CAppVersionInfo::offered() const
{
    QMutexLocker lock(&m_offeredLock);
    return m_offered;
}

bool CAppVersionInfo::checkUpdate()
{
    // The service compares "<first - 1>.20.<third>.<fourth>" with its offer;
    // the second and fifth numbers are not sent.
    Tamber_AppUpdateInfo query;
    // The zeroed buffer keeps a terminator, since strncpy below copies at most size - 1 bytes.
    std::memset(&query, 0, sizeof query);
    const QByteArray version = QStringLiteral("%1.20.%2.%3")
                                   .arg(qint64(m_info.version[0]) - 1)
                                   .arg(m_info.version[2])
                                   .arg(m_info.version[3])
                                   .toLocal8Bit();
    std::strncpy(query.Version, version.constData(), sizeof query.Version - 1);

    // Never made from this thread: without the bridge (before the start-up
    // made it, after the shut-down ended it) nothing is asked.
    const bool available = CGlobalLogic::exists() && CGlobalLogic::instance()->checkAppUpdate(&query);
    m_updateAvailable.store(available);
    {
        QMutexLocker lock(&m_offeredLock);
        // strnlen keeps the read inside the buffer when the core fills Download to its end with no
        // terminator.
        m_offered.downloadText = QString::fromLocal8Bit(query.Download, int(strnlen(query.Download, sizeof query.Download)));
    }
    m_checkCount.fetch_add(1);
    return available;
}

bool CAppVersionInfo::runUpdater()
{
    if (!m_updateAvailable.load())
        return false;
    qDebug() << "start run update";
    const QString root = DataRoot::path();
    const QString updates = root + QLatin1String("/updates/");
    QDir().mkpath(updates);
    const QString program = DataRoot::helperProgram(QStringLiteral("AppUpdate"));
    bool started = false;
    if (QFileInfo(program).isExecutable())
        started = QProcess::startDetached(program, {offered().downloadText, updates, m_info.appName, root});
    else if (CGlobalLogic::exists())
        emit CGlobalLogic::instance()->tipMessage(tr("The updater AppUpdate is not installed beside the program"));
    // The flag is cleared whether or not the updater started, and clearing m_running ends the
    // check loop at its next pass without waiting for it.
    m_updateAvailable.store(false);
    m_running.store(false);
    emit appUpdated(false);
    return started;
}

void CAppVersionInfo::startCheck()
{
    m_running.store(true);
    start(QThread::InheritPriority);
}

void CAppVersionInfo::stopCheck()
{
    m_running.store(false);
    // Called from run() itself, wait() would block on its own thread, so it is skipped there.
    if (QThread::currentThread() != this)
        wait();
}

void CAppVersionInfo::run()
{
    // Starting 10 passes short of a full interval puts the first check about 1 s after start;
    // later checks come about 6000 passes (ten minutes) apart, since pass restarts at 0.
    int pass = kPassesBetweenChecks - kFirstCheckPasses;
    while (m_running.load()) {
        if (pass++ == kPassesBetweenChecks) {
            if (checkUpdate() && m_info.updatable)
                emit appUpdated(true);
            pass = 0;
        }
        QThread::msleep(kPassMs);
    }
}

#include "CAutoCapture.h"

#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "DataRoot.h"
#include "FixedText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimerEvent>

namespace {
CAutoCapture* g_instance = nullptr;
constexpr int kMaxPendingPaths = 4096;
// How often the test's clock file is read.
constexpr int kClockPollMs = 50;

// The file that OSTREL_CAPTURE_CLOCK names at the first look, else empty.
const QString& clockFile()
{
    static const QString file = QString::fromLocal8Bit(qgetenv("OSTREL_CAPTURE_CLOCK"));
    return file;
}
} // namespace

qint64 CAutoCapture::testClock()
{
    if (clockFile().isEmpty())
        return -1;
    QFile file(clockFile());
    bool ok = false;
    const qint64 seconds = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong(&ok) : 0;
    return ok ? seconds : -1;
}

CAutoCapture* CAutoCapture::instance()
{
    if (!g_instance)
        g_instance = new CAutoCapture();
    return g_instance;
}

void CAutoCapture::destroy()
{
    delete g_instance;
    g_instance = nullptr;
}

CAutoCapture::~CAutoCapture()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
}

void CAutoCapture::onAutoCapture(bool enable, int seconds)
{
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = -1;
    m_intervalSeconds = 0;
    {
        QMutexLocker lock(&m_pathsMutex);
        m_failing = false;
    }
    if (!enable)
        return;
    m_intervalSeconds = seconds < 1 ? 1 : seconds;
    if (!clockFile().isEmpty()) {
        // The interval counts from now on the test's clock.
        m_lastCapture = qMax<qint64>(testClock(), 0);
        m_timerId = startTimer(kClockPollMs);
        return;
    }
    m_timerId = startTimer(m_intervalSeconds * 1000);
}

void CAutoCapture::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId)
        return;
    if (!clockFile().isEmpty()) {
        const qint64 now = testClock();
        if (now < m_lastCapture + m_intervalSeconds)
            return;
        m_lastCapture = now;
    }
    captureAll();
}

QString CAutoCapture::folderOf(const QString& captureFolder, long device, int channel)
{
    Tamber_DeviceInfo record;
    Tamber_DeviceInfo_SetDefault(&record);
    CGlobalLogic::instance()->getDeviceInfo(device, &record);
    return QStringLiteral("%1/%2_%3")
        .arg(captureFolder, DataRoot::safeFolderName(FixedText::read(record.Name)))
        .arg(channel + 1);
}

void CAutoCapture::captureAll()
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    const QString folder = logic->getCapturePath();
    if (folder.isEmpty())
        return;
    // What every live window shows now, as the core shows it: a tour or a
    // reopen changes windows without the program asking.
    for (int window = 0; window < kLiveWindows; ++window) {
        int device = 0;
        int channel = 0;
        if (logic->getWndChannelInfo(window, &device, &channel) != 1)
            continue;
        const QString dir = folderOf(folder, device, channel);
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")) +
                             QStringLiteral(".bmp");
        {
            // Pictures that never came back (failed snapshots) are not kept for ever.
            QMutexLocker lock(&m_pathsMutex);
            if (m_paths.size() >= kMaxPendingPaths)
                m_paths.clear();
            m_paths.insert(path);
        }
        ++m_requested;
        logic->captureByWnd(window, 0, path);
    }
}

bool CAutoCapture::takeTimed(const QString& path, long device, int channel)
{
    return g_instance && g_instance->takeTimedSnapshot(path, device, channel);
}

bool CAutoCapture::takeTimedSnapshot(const QString& path, long device, int channel)
{
    {
        QMutexLocker lock(&m_pathsMutex);
        if (!m_paths.remove(path))
            return false;
        m_failing = false;
    }
    // The picture is the channel's that the core took it of: when the
    // window changed channel between the name and the picture (a tour's
    // switch), the file goes into the folder of the channel it shows.
    const QFileInfo taken(path);
    const QString folder = folderOf(taken.dir().absolutePath().section(QLatin1Char('/'), 0, -2), device, channel);
    if (taken.exists() && QDir(folder) != taken.dir()) {
        QDir().mkpath(folder);
        // Two windows captured in the same millisecond give the same name:
        // a picture already there keeps it, this one is numbered.
        QString target = folder + QLatin1Char('/') + taken.fileName();
        for (int n = 1; QFileInfo::exists(target); ++n)
            target = QStringLiteral("%1/%2_%3.%4").arg(folder, taken.completeBaseName()).arg(n).arg(taken.suffix());
        QFile::rename(path, target);
    }
    return true;
}

bool CAutoCapture::takeTimedFailure(const QString& path, bool* tell)
{
    if (tell)
        *tell = true;
    if (!g_instance)
        return false;
    QMutexLocker lock(&g_instance->m_pathsMutex);
    if (!g_instance->m_paths.remove(path))
        return false;
    if (tell)
        *tell = !g_instance->m_failing;
    g_instance->m_failing = true;
    return true;
}

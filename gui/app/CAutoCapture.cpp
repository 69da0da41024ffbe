#include "CAutoCapture.h"

#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "DataRoot.h"
#include "FixedText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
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

void CAutoCapture::captureAll()
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    const QString folder = logic->getCapturePath();
    if (folder.isEmpty())
        return;
    const QList<PreviewWndInfo> windows = CGlobalData::instance()->previewWindows();
    for (const PreviewWndInfo& w : windows) {
        Tamber_DeviceInfo device;
        Tamber_DeviceInfo_SetDefault(&device);
        logic->getDeviceInfo(w.DeviceID, &device);
        const QString dir = QStringLiteral("%1/%2_%3")
                                .arg(folder, DataRoot::safeFolderName(FixedText::read(device.Name)))
                                .arg(w.Channel + 1);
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
        logic->captureByWnd(w.WndNo, 0, path);
    }
}

bool CAutoCapture::takeTimed(const QString& path)
{
    return g_instance && g_instance->takeTimedSnapshot(path);
}

bool CAutoCapture::takeTimedSnapshot(const QString& path)
{
    QMutexLocker lock(&m_pathsMutex);
    if (!m_paths.remove(path))
        return false;
    m_failing = false;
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

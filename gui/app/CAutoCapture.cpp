#include "CAutoCapture.h"

#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "DataRoot.h"
#include "FixedText.h"

#include <QDateTime>
#include <QDir>
#include <QTimerEvent>

namespace {
CAutoCapture* g_instance = nullptr;
constexpr int kMaxPendingPaths = 4096;
} // namespace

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
    if (!enable)
        return;
    m_intervalSeconds = seconds < 1 ? 1 : seconds;
    m_timerId = startTimer(m_intervalSeconds * 1000);
}

void CAutoCapture::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId)
        return;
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

bool CAutoCapture::takeTimedSnapshot(const QString& path)
{
    QMutexLocker lock(&m_pathsMutex);
    return m_paths.remove(path);
}

/*
 * Implements the locked reset, copy, snapshot and device-name lookup of one play window record,
 * keeping the window number fixed through each of them.
 */
#include "CPlayWindowInfo.h"

#include "store/CDeviceInfoManager.h"
#include "store/TextField.h"

#include <QCoreApplication>

CPlayWindowInfo::CPlayWindowInfo(int index) : m_index(index)
{
    m_f.index = index;
    reset();
}

void CPlayWindowInfo::reset()
{
    QMutexLocker l(&m_mutex);
    // The native handle survives reset() because the window stays bound to it, and the number is
    // restored from m_index.
    const intptr_t handle = m_f.handle;
    m_f = PlayWindowFields();
    m_f.handle = handle;
    m_f.index = m_index;
}

void CPlayWindowInfo::copy(const CPlayWindowInfo& other)
{
    if (&other == this)
        return;
    // The other record is read under its own lock before this lock is taken, so the two records'
    // locks are never held together.
    const PlayWindowFields f = other.snapshot();
    QMutexLocker l(&m_mutex);
    m_f = f;
    m_f.index = m_index;
}

PlayWindowFields CPlayWindowInfo::snapshot() const
{
    QMutexLocker l(&m_mutex);
    return m_f;
}

bool CPlayWindowInfo::getDeviceName(QString* out) const
{
    CDeviceInfoManager* devices = CDeviceInfoManager::instanceIfAny();
    Tamber_DeviceInfo d;
    if (!out || !devices || !devices->copyDevice(getDeviceId(), &d))
        return false;
    // The device's name field is used as the translation key, so an untranslated name comes back
    // as it is.
    const QByteArray name = fieldBytes(d.Name);
    *out = QCoreApplication::translate("CPlayWindowInfo", name.constData());
    return true;
}

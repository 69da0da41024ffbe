#include "CDataCenter.h"

void CDataCenter::setClientMode(int mode)
{
    QMutexLocker l(&m_mutex);
    m_clientMode = mode;
}

int CDataCenter::clientMode() const
{
    QMutexLocker l(&m_mutex);
    return m_clientMode;
}

void CDataCenter::setRegisteredCallback(int type, void* fn, intptr_t user)
{
    if (type != 0 && type != 1)
        return;
    QMutexLocker l(&m_mutex);
    m_callbacks[type] = fn;
    m_callbackUser = user;
}

void* CDataCenter::registeredCallback(int type) const
{
    if (type != 0 && type != 1)
        return nullptr;
    QMutexLocker l(&m_mutex);
    return m_callbacks[type];
}

intptr_t CDataCenter::registeredUser() const
{
    QMutexLocker l(&m_mutex);
    return m_callbackUser;
}

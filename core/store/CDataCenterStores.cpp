// The data center's ways into the alarm link file and the tour and view
// project stores.

#include "CDataCenter.h"
#include "CTourInfoManager.h"
#include "CViewProjectInfoManager.h"

// Loads and saves the logged-in user's alarmlink.xml and looks up its links, each under the alarm
// link mutex that readers of alarmLink() also hold. The tour and view project methods pass
// straight to the CTourInfoManager and CViewProjectInfoManager singletons and return their results
// and pointers unchanged.
int CDataCenter::loadAlarmLink()
{
    // The folder is read before the alarm link lock is taken; an empty folder returns -101 and the
    // file is not touched.
    const QString folder = userDataFolder();
    QMutexLocker l(&m_alarmLinkMutex);
    if (folder.isEmpty())
        return -101;
    // Path is the folder plus "/alarmlink.xml", handed over as UTF-8; the load result is returned
    // as it is.
    return m_alarmLink.load((folder + QStringLiteral("/alarmlink.xml")).toUtf8().constData());
}

int CDataCenter::saveAlarmLink()
{
    const QString folder = userDataFolder();
    QMutexLocker l(&m_alarmLinkMutex);
    if (folder.isEmpty())
        return -101;
    // Same path as loadAlarmLink, so a save writes the file that a load reads.
    return m_alarmLink.save((folder + QStringLiteral("/alarmlink.xml")).toUtf8().constData());
}

bool CDataCenter::hasAlarmLink(uint32_t devId, int channel, int channelType)
{
    // Held so a lookup cannot run while a load or save changes the links.
    QMutexLocker l(&m_alarmLinkMutex);
    return m_alarmLink.findAlarmLink(devId, channel, channelType) != nullptr;
}

// Tour projects are addressed by index, and the returned pointers point into the manager's map.
Tamber_ProjectInfo* CDataCenter::getTourProject(int index) { return CTourInfoManager::getInstance()->getProject(index); }
Tamber_ProjectInfo* CDataCenter::getFirstTourProject() { return CTourInfoManager::getInstance()->getFirstProject(); }
Tamber_ProjectInfo* CDataCenter::getNextTourProject() { return CTourInfoManager::getInstance()->getNextProject(); }
bool CDataCenter::appendTourProject(Tamber_ProjectInfo* p) { return CTourInfoManager::getInstance()->appendProject(p); }
bool CDataCenter::editTourProject(int index, const Tamber_ProjectInfo* p)
{
    return CTourInfoManager::getInstance()->editProject(index, p);
}
bool CDataCenter::removeTourProject(int index) { return CTourInfoManager::getInstance()->removeProject(index); }
int CDataCenter::getTourProjectsCount() { return CTourInfoManager::getInstance()->getProjectsCount(); }

// View projects are addressed by id, or by name, instead of by index.
Tamber_ProjectInfo* CDataCenter::getViewProject(int id) { return CViewProjectInfoManager::getInstance()->getProject(id); }
Tamber_ProjectInfo* CDataCenter::getViewProjectByName(const char* name)
{
    return CViewProjectInfoManager::getInstance()->getProjectByName(name);
}
Tamber_ProjectInfo* CDataCenter::getFirstViewProject() { return CViewProjectInfoManager::getInstance()->getFirstProject(); }
Tamber_ProjectInfo* CDataCenter::getNextViewProject() { return CViewProjectInfoManager::getInstance()->getNextProject(); }
int CDataCenter::createViewProject(Tamber_ProjectInfo* p) { return CViewProjectInfoManager::getInstance()->createProject(p); }
bool CDataCenter::editViewProject(int id, const Tamber_ProjectInfo* p)
{
    return CViewProjectInfoManager::getInstance()->editProject(id, p);
}
bool CDataCenter::removeViewProject(int id) { return CViewProjectInfoManager::getInstance()->removeProject(id); }
int CDataCenter::getViewProjectsCount() { return CViewProjectInfoManager::getInstance()->getProjectsCount(); }

/*
 * Finds, creates and removes view projects through the shared project store, walking its cached
 * projects by view name under its mutex, and tells the client of each removed project.
 */
#include "CViewProjectInfoManager.h"

#include "TextField.h"
#include "bus/CRequestRouter.h"

Tamber_ProjectInfo* CViewProjectInfoManager::getProjectByName(const char* name)
{
    if (!name)
        return nullptr;
    const QByteArray wanted(name);
    QMutexLocker l(&mutex());
    for (const auto& p : projects()) {
        if (fieldBytes(p.second->View.Name) == wanted)
            return p.second.get();
    }
    return nullptr;
}

int CViewProjectInfoManager::createProject(Tamber_ProjectInfo* p)
{
    const int id = insertProject(p);
    return id > 0 ? id : -1;
}

bool CViewProjectInfoManager::removeProject(int id)
{
    // The callback hands the removed project to the client as an integer-cast pointer.
    return deleteProject(id, [](const Tamber_ProjectInfo* rec) {
        if (CRequestRouter* r = CRequestRouter::instanceIfAny())
            r->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_VIEW_REMOVED, -1, -1, -1, reinterpret_cast<intptr_t>(rec),
                            0, 0);
    });
}

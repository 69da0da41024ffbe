#pragma once
// The view projects (saved views) of the logged-in user in "view.db" (view
// layout of Tamber_ProjectInfo, keyed by ProjectID).

#include "CProjectStore.h"
#include "bus/Singleton.h"

#include <QByteArray>

class CViewProjectInfoManager : public CProjectStore {
public:
    static CViewProjectInfoManager* getInstance() { return Singleton<CViewProjectInfoManager>::getInstance(); }
    static CViewProjectInfoManager* instanceIfAny() { return Singleton<CViewProjectInfoManager>::instanceIfAny(); }
    static void releaseInstance() { Singleton<CViewProjectInfoManager>::destroyInstance(); }

    // The first view (ascending id) whose name equals the text byte for byte;
    // null for a null name or none.
    Tamber_ProjectInfo* getProjectByName(const char* name);
    // The new ProjectID (also written into p), -1 when nothing was stored.
    int createProject(Tamber_ProjectInfo* p);
    // Rewrites view `id`; false when unknown or a statement failed.
    bool editProject(int id, const Tamber_ProjectInfo* p) { return updateProject(id, p); }
    // Deletes the view; an existing view is announced first with event (3, 22)
    // whose p4 is the record, valid during the callback. True unless a
    // statement failed.
    bool removeProject(int id);

private:
    friend class Singleton<CViewProjectInfoManager>;
    CViewProjectInfoManager() : CProjectStore(View) {}
};

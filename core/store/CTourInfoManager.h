#pragma once
// The tour projects of the logged-in user in "tour.db" (tour layout of
// Tamber_ProjectInfo, keyed by TourIndex). The tour thread walks them with the
// shared cursor while a tour runs.

#include "CProjectStore.h"
#include "bus/Singleton.h"

class CTourInfoManager : public CProjectStore {
public:
    static CTourInfoManager* getInstance() { return Singleton<CTourInfoManager>::getInstance(); }
    static CTourInfoManager* instanceIfAny() { return Singleton<CTourInfoManager>::instanceIfAny(); }
    static void releaseInstance() { Singleton<CTourInfoManager>::destroyInstance(); }

    // Stores the project under the next TourIndex, written into p as well.
    bool appendProject(Tamber_ProjectInfo* p) { return insertProject(p) > 0; }
    // Replaces project `index` (which keeps its index, whatever p holds).
    bool editProject(int index, const Tamber_ProjectInfo* p) { return updateProject(index, p); }
    // True unless a statement failed, also when no project has the index.
    bool removeProject(int index) { return deleteProject(index); }

private:
    friend class Singleton<CTourInfoManager>;
    CTourInfoManager() : CProjectStore(Tour) {}
};

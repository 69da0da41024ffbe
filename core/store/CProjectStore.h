#pragma once
// Saved window layouts of the logged-in user: tour steps in "tour.db" and view
// projects in "view.db". Both files have a table Projects (one row per
// project) and a table ProjectVideo (64 rows per project, one per window
// 0-63); a project and its window rows always change together in one
// transaction. The projects are mirrored in an ordered map keyed by the
// project's id; returned pointers point at the map's own records and stay
// valid until that project is removed or the projects are reloaded.

#include "UserDatabase.h"
#include "api/TamberClient.h"

#include <QRecursiveMutex>

#include <map>
#include <memory>

class CProjectStore {
public:
    enum Kind { Tour, View };

    explicit CProjectStore(Kind kind);
    virtual ~CProjectStore();
    CProjectStore(const CProjectStore&) = delete;
    CProjectStore& operator=(const CProjectStore&) = delete;

    // Replaces the map with the file's projects (opening the current user's
    // file first). 1 when the project query ran, 0 otherwise (the map is
    // then left as it was, or emptied when the user's file does not open).
    int loadProjects();
    int getProjectsCount() const;
    Tamber_ProjectInfo* getProject(int id);
    // Lowest id; the shared cursor moves to the project after it.
    Tamber_ProjectInfo* getFirstProject();
    Tamber_ProjectInfo* getNextProject();

protected:
    // Stores a new project under the next id (highest + 1, or 1), which is
    // written into the caller's record. 0 when nothing was stored.
    int insertProject(Tamber_ProjectInfo* p);
    // Rewrites the project with that id; false when it is not in memory or a
    // statement failed (nothing changes then).
    bool updateProject(int id, const Tamber_ProjectInfo* p);
    // Deletes the project and its window rows; true unless a statement failed.
    // beforeErase runs with the map locked while the record still exists.
    bool deleteProject(int id, void (*beforeErase)(const Tamber_ProjectInfo*) = nullptr);
    QRecursiveMutex& mutex() const { return m_mutex; }
    const std::map<int, std::unique_ptr<Tamber_ProjectInfo>>& projects() const { return m_projects; }

    int32_t& key(Tamber_ProjectInfo& p) const;
    Tamber_ProjectWindow* windows(Tamber_ProjectInfo& p) const;
    const Tamber_ProjectWindow* windows(const Tamber_ProjectInfo& p) const;
    int32_t windowMode(const Tamber_ProjectInfo& p) const;

private:
    bool writeRows(const Tamber_ProjectInfo& p, int id, bool insert);

    const Kind m_kind;
    CUserDatabase m_db;
    mutable QRecursiveMutex m_mutex;
    std::map<int, std::unique_ptr<Tamber_ProjectInfo>> m_projects;
    int64_t m_cursor = INT64_MAX; // key of the next project to return
};

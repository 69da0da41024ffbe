/*
 * Tests the tour and view project stores, which keep Tamber_ProjectInfo records both in memory and
 * in tour.db or view.db. Each project is one Projects row plus 64 ProjectVideo window rows. Each
 * manager is a singleton: loadProjects fills memory from the file, and after releaseInstance a new
 * instance reads back what was stored. The tests expect a new project to get one more than the
 * highest index present. They expect edits and removals to change file and memory together or not
 * at all, and they use SQLite triggers added with exec to make single statements fail.
 */
#include "store/CTourInfoManager.h"
#include "store/CViewProjectInfoManager.h"
#include "store/TextField.h"

#include "UserStoreFixture.h"

#include <QDir>

#include <atomic>
#include <set>
#include <string>
#include <thread>

#include <cstring>

namespace {
// The window initializers give isValid, three zeros, DeviceID, Channel and Stream, as the row
// check of window 0 below shows. Only windows 0 and 63 are filled; the memset leaves every other
// window zeroed, which means not valid.
Tamber_ProjectInfo tour(const char* name, int stay, int mode)
{
    Tamber_ProjectInfo p;
    std::memset(&p, 0, sizeof p);
    setField(p.Tour.Name, name);
    p.Tour.StayTime = stay;
    p.Tour.WindowMode = mode;
    p.Tour.Windows[0] = {1, {0, 0, 0}, 7, 2, 1};
    p.Tour.Windows[63] = {1, {0, 0, 0}, 9, 0, 0};
    return p;
}

Tamber_ProjectInfo view(const char* name, int mode)
{
    Tamber_ProjectInfo p;
    std::memset(&p, 0, sizeof p);
    setField(p.View.Name, name);
    p.View.WindowMode = mode;
    p.View.Windows[5] = {1, {0, 0, 0}, 3, 4, 1};
    return p;
}

class ProjectsTest : public UserStoreTest {
protected:
    // Registers the release before getInstance, so the singleton is dropped at the end even if a
    // later expectation fails. A successful load returns 1.
    CTourInfoManager* tours()
    {
        atEnd([] { CTourInfoManager::releaseInstance(); });
        CTourInfoManager* m = CTourInfoManager::getInstance();
        EXPECT_EQ(m->loadProjects(), 1);
        return m;
    }
    CViewProjectInfoManager* views()
    {
        atEnd([] { CViewProjectInfoManager::releaseInstance(); });
        CViewProjectInfoManager* m = CViewProjectInfoManager::getInstance();
        EXPECT_EQ(m->loadProjects(), 1);
        return m;
    }
};
} // namespace

TEST_F(ProjectsTest, TourProjectsRoundTripThroughTheFile)
{
    CTourInfoManager* m = tours();
    // The quote and semicolons must come back byte for byte, so the name has to be bound as a
    // value and not spliced into the SQL text.
    Tamber_ProjectInfo a = tour("it's; DROP TABLE Projects; --", 5, 4);
    ASSERT_TRUE(m->appendProject(&a));
    // The assigned index is written back into the argument.
    EXPECT_EQ(a.Tour.TourIndex, 1);
    Tamber_ProjectInfo b = tour("second", 9, 16);
    ASSERT_TRUE(m->appendProject(&b));
    EXPECT_EQ(b.Tour.TourIndex, 2);

    // 64 window rows per project, empty windows stored as not valid.
    const auto video = rows("tour.db", "SELECT WndNo, DeviceID, Channel, Stream, isValid FROM ProjectVideo "
                                       "WHERE ProjectIndex=1 ORDER BY WndNo");
    ASSERT_EQ(video.size(), 64);
    EXPECT_EQ(video[0], (QStringList{"0", "7", "2", "1", "1"}));
    EXPECT_EQ(video[1], (QStringList{"1", "0", "0", "0", "0"}));
    EXPECT_EQ(video[63], (QStringList{"63", "9", "0", "0", "1"}));

    CTourInfoManager::releaseInstance();
    m = CTourInfoManager::getInstance();
    ASSERT_EQ(m->loadProjects(), 1);
    ASSERT_EQ(m->getProjectsCount(), 2);
    const Tamber_ProjectInfo* back = m->getProject(1);
    ASSERT_NE(back, nullptr);
    // The whole record is compared byte for byte, including the zeroed tail of the name. This
    // relies on the memset in tour().
    EXPECT_EQ(std::memcmp(back, &a, sizeof a), 0);
    EXPECT_EQ(std::memcmp(m->getProject(2), &b, sizeof b), 0);
    EXPECT_EQ(m->getProject(3), nullptr);

    // Iteration in ascending index; the first call restarts it.
    EXPECT_EQ(m->getFirstProject()->Tour.TourIndex, 1);
    EXPECT_EQ(m->getNextProject()->Tour.TourIndex, 2);
    // Past the last project the iteration gives nullptr.
    EXPECT_EQ(m->getNextProject(), nullptr);
    EXPECT_EQ(m->getFirstProject()->Tour.TourIndex, 1);
}

TEST_F(ProjectsTest, TourEditRemoveAndIndexReuse)
{
    CTourInfoManager* m = tours();
    for (const char* n : {"a", "b", "c"}) {
        Tamber_ProjectInfo p = tour(n, 1, 1);
        ASSERT_TRUE(m->appendProject(&p));
    }
    Tamber_ProjectInfo* stored = m->getProject(2);
    Tamber_ProjectInfo changed = tour("b2", 30, 9);
    changed.Tour.TourIndex = 77; // the argument's index wins
    changed.Tour.Windows[0].isValid = 0;
    EXPECT_TRUE(m->editProject(2, &changed));
    EXPECT_EQ(m->getProject(2), stored); // edited in place
    EXPECT_EQ(stored->Tour.TourIndex, 2);
    EXPECT_STREQ(stored->Tour.Name, "b2");
    // Editing an index that no project has fails.
    EXPECT_FALSE(m->editProject(9, &changed));

    EXPECT_TRUE(m->removeProject(3));
    // Removing an index that does not exist still reports success.
    EXPECT_TRUE(m->removeProject(42));
    Tamber_ProjectInfo again = tour("d", 1, 1);
    ASSERT_TRUE(m->appendProject(&again));
    // After index 3 is removed the highest index left is 2, so the new project gets 3 again.
    EXPECT_EQ(again.Tour.TourIndex, 3);

    EXPECT_EQ(rows("tour.db", "SELECT Name, StayTime, WindowMode FROM Projects WHERE TourIndex=2"),
              (QList<QStringList>{{"b2", "30", "9"}}));
    EXPECT_EQ(rows("tour.db", "SELECT isValid FROM ProjectVideo WHERE ProjectIndex=2 AND WndNo=0"),
              (QList<QStringList>{{"0"}}));
    EXPECT_EQ(rows("tour.db", "SELECT count(*) FROM ProjectVideo WHERE ProjectIndex=3")[0][0], "64");
    // Three projects times 64 rows gives 192. So the removal deleted its window rows, and the edit
    // replaced the rows rather than adding more.
    EXPECT_EQ(rows("tour.db", "SELECT count(*) FROM ProjectVideo").at(0).at(0), "192");
}

TEST_F(ProjectsTest, AProjectAndItsWindowsChangeInOneTransaction)
{
    CTourInfoManager* m = tours();
    Tamber_ProjectInfo a = tour("kept", 5, 4);
    ASSERT_TRUE(m->appendProject(&a));

    // The project row is refused after the window rows were written: nothing stays.
    exec("tour.db", "CREATE TRIGGER no_insert BEFORE INSERT ON Projects BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Tamber_ProjectInfo b = tour("lost", 1, 1);
    // The window rows go in first and the project row is then refused. Because the count stays at
    // 1 and index 2 has no window rows, both were rolled back.
    EXPECT_FALSE(m->appendProject(&b));
    EXPECT_EQ(m->getProjectsCount(), 1);
    EXPECT_EQ(rows("tour.db", "SELECT count(*) FROM ProjectVideo WHERE ProjectIndex=2")[0][0], "0");

    // An edit whose project update fails leaves the windows and the memory as they were.
    exec("tour.db", "CREATE TRIGGER no_update BEFORE UPDATE ON Projects BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Tamber_ProjectInfo c = tour("changed", 8, 8);
    c.Tour.Windows[0].DeviceID = 99;
    EXPECT_FALSE(m->editProject(1, &c));
    EXPECT_STREQ(m->getProject(1)->Tour.Name, "kept");
    // Window 0 still has DeviceID 7, the value tour("kept") set, so the window update was undone
    // as well.
    EXPECT_EQ(rows("tour.db", "SELECT DeviceID FROM ProjectVideo WHERE ProjectIndex=1 AND WndNo=0")[0][0], "7");

    // A removal whose window delete fails keeps the project row too.
    exec("tour.db", "CREATE TRIGGER no_delete BEFORE DELETE ON ProjectVideo BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(m->removeProject(1));
    EXPECT_NE(m->getProject(1), nullptr);
    EXPECT_EQ(rows("tour.db", "SELECT count(*) FROM Projects")[0][0], "1");

    exec("tour.db", "DROP TRIGGER no_insert");
    // With the insert trigger gone, b gets index 2, so the failed attempt did not use up an index.
    // The update and delete triggers remain but do not touch an append.
    ASSERT_TRUE(m->appendProject(&b));
    EXPECT_EQ(b.Tour.TourIndex, 2);
    EXPECT_EQ(rows("tour.db", "SELECT count(*) FROM ProjectVideo WHERE ProjectIndex=2")[0][0], "64");
}

// Projects stored while another thread loads the file again (the loader
// after a login) keep ids of their own: none is dropped from memory and
// none is merged into another under a reused id.
TEST_F(ProjectsTest, ProjectsStoredDuringALoadKeepIdsOfTheirOwn)
{
    CTourInfoManager* m = tours();
    std::atomic<bool> storing{true};
    std::atomic<int> loads{0};
    // Reloads the file again and again while the main thread appends. Every append therefore races
    // with a load.
    std::thread loader([&] {
        while (storing.load()) {
            m->loadProjects();
            ++loads;
        }
    });
    constexpr int kProjects = 30;
    std::set<int> ids;
    for (int i = 0; i < kProjects; ++i) {
        const std::string name = "step " + std::to_string(i);
        Tamber_ProjectInfo p = tour(name.c_str(), 5, 1);
        p.Tour.Windows[0].Channel = i;
        ASSERT_TRUE(m->appendProject(&p));
        ids.insert(p.Tour.TourIndex);
    }
    storing.store(false);
    loader.join();
    EXPECT_GT(loads.load(), 0);
    // Thirty distinct indices prove that no index was handed out twice during the reloads.
    EXPECT_EQ(int(ids.size()), kProjects);
    EXPECT_EQ(m->getProjectsCount(), kProjects);

    // The file holds each project once, with its own window.
    ASSERT_EQ(m->loadProjects(), 1);
    ASSERT_EQ(m->getProjectsCount(), kProjects);
    for (int id : ids) {
        const Tamber_ProjectInfo* back = m->getProject(id);
        ASSERT_NE(back, nullptr) << "id " << id;
        // Each name carries the channel set in its window 0. A record that had taken another
        // project's windows would therefore not match.
        EXPECT_EQ(QString::fromLatin1(back->Tour.Name), QStringLiteral("step %1").arg(back->Tour.Windows[0].Channel))
            << "id " << id;
    }
}

TEST_F(ProjectsTest, LoadingKeepsWindowRowsInsideTheRecord)
{
    CTourInfoManager* m = tours();
    // Project 4 has isValid 0 and is still loaded. Its window rows with WndNo -1, 64 and 1000000
    // fall outside 0..63, and window 2 has two rows, the later one with DeviceID 9 and isValid 1.
    exec("tour.db", "INSERT INTO Projects (TourIndex, Name, StayTime, WindowMode, isValid) VALUES (4, 'odd', 3, 1, 0)");
    for (const char* row : {"(4, -1, 5, 5, 5, 1)", "(4, 64, 6, 6, 6, 1)", "(4, 1000000, 6, 6, 6, 1)",
                            "(4, 2, 8, 1, 0, 2)", "(4, 2, 9, 1, 0, 1)"})
        exec("tour.db", QString("INSERT INTO ProjectVideo (ProjectIndex, WndNo, DeviceID, Channel, Stream, isValid) "
                               "VALUES %1").arg(row));
    // Project 6 has no window rows at all.
    exec("tour.db", "INSERT INTO Projects (TourIndex, Name, StayTime, WindowMode, isValid) VALUES (6, 'bare', 3, 1, 1)");
    ASSERT_EQ(m->loadProjects(), 1);
    const Tamber_ProjectInfo* p = m->getProject(4);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Tour.Windows[2].DeviceID, 9); // the later row of a window wins
    EXPECT_EQ(p->Tour.Windows[2].isValid, 1);
    for (int i = 0; i < 64; ++i) {
        if (i != 2) {
            // The out-of-range rows fill no window, so only window 2 is valid.
            EXPECT_EQ(p->Tour.Windows[i].isValid, 0) << i;
        }
    }
    EXPECT_EQ(p->Tour.WindowMode, 1);
    const Tamber_ProjectInfo* bare = m->getProject(6);
    ASSERT_NE(bare, nullptr);
    for (const auto& w : bare->Tour.Windows)
        EXPECT_EQ(w.isValid, 0);
    Tamber_ProjectInfo next = tour("n", 1, 1);
    ASSERT_TRUE(m->appendProject(&next));
    // The highest loaded index is 6, so the next project gets 7, even though lower indices are
    // free.
    EXPECT_EQ(next.Tour.TourIndex, 7);
}

TEST_F(ProjectsTest, ViewProjectsCreateFindAndAnnounceRemoval)
{
    CViewProjectInfoManager* m = views();
    Tamber_ProjectInfo a = view("Lobby 'A'", 4);
    // createProject returns the new ProjectID and also writes it into the record.
    EXPECT_EQ(m->createProject(&a), 1);
    EXPECT_EQ(a.View.ProjectID, 1);
    Tamber_ProjectInfo b = view("yard", 9);
    EXPECT_EQ(m->createProject(&b), 2);
    EXPECT_EQ(rows("view.db", "SELECT ProjectID, Name, WindowMode, isValid FROM Projects ORDER BY ProjectID"),
              (QList<QStringList>{{"1", "Lobby 'A'", "4", "1"}, {"2", "yard", "9", "1"}}));
    EXPECT_EQ(rows("view.db", "SELECT WndNo, DeviceID, Channel, Stream, isValid FROM ProjectVideo "
                              "WHERE ProjectID=1 AND isValid<>0"),
              (QList<QStringList>{{"5", "3", "4", "1", "1"}}));

    EXPECT_EQ(m->getProjectByName("Lobby 'A'"), m->getProject(1));
    // The name lookup is case sensitive, and a null name finds nothing.
    EXPECT_EQ(m->getProjectByName("YARD"), nullptr);
    EXPECT_EQ(m->getProjectByName(nullptr), nullptr);

    CViewProjectInfoManager::releaseInstance();
    m = CViewProjectInfoManager::getInstance();
    ASSERT_EQ(m->loadProjects(), 1);
    EXPECT_EQ(std::memcmp(m->getProject(1), &a, sizeof a), 0);
    EXPECT_EQ(m->getFirstProject()->View.ProjectID, 1);
    EXPECT_EQ(m->getNextProject()->View.ProjectID, 2);
    EXPECT_EQ(m->getNextProject(), nullptr);

    // The removal event carries the record while the callback runs.
    struct Seen {
        int count = 0;
        QByteArray name;
        // u carries the address of seen. A removal shows as a window event with p1 of -1 and p4
        // pointing at the record, and the name is copied out before the callback returns.
        static int cb(int cat, int code, intptr_t p1, intptr_t, intptr_t, intptr_t p4, intptr_t, intptr_t, intptr_t u)
        {
            auto* s = reinterpret_cast<Seen*>(u);
            if (cat == TAMBER_CAT_WINDOW && code == TAMBER_WND_VIEW_REMOVED && p1 == -1) {
                ++s->count;
                s->name = fieldBytes(reinterpret_cast<const Tamber_ProjectInfo*>(p4)->View.Name);
            }
            return 0;
        }
    } seen;
    CRequestRouter::getInstance()->setCallback(&Seen::cb, reinterpret_cast<intptr_t>(&seen));
    EXPECT_TRUE(m->removeProject(2));
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.name, "yard");
    // Removing the same ID again still returns true but fires no second event.
    EXPECT_TRUE(m->removeProject(2));
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(rows("view.db", "SELECT count(*) FROM ProjectVideo WHERE ProjectID=2")[0][0], "0");
    Tamber_ProjectInfo c = view("c", 1);
    // With ProjectID 2 gone the highest ID is 1, so the new project gets 2.
    EXPECT_EQ(m->createProject(&c), 2);
}

TEST_F(ProjectsTest, AFileThatDoesNotOpenIsReportedAndStoresNothing)
{
    ASSERT_TRUE(QDir().mkpath(folder + "/view.db")); // a folder where the file should be
    atEnd([] { CViewProjectInfoManager::releaseInstance(); });
    CViewProjectInfoManager* m = CViewProjectInfoManager::getInstance();
    // Opening the file fails, which is reported as a tip event. loadProjects then returns 0,
    // createProject returns -1, and the project list stays empty.
    EXPECT_GE(events.countOf(TAMBER_CAT_TIP, TAMBER_TIP_TEXT), 1u);
    EXPECT_EQ(m->loadProjects(), 0);
    Tamber_ProjectInfo a = view("x", 1);
    EXPECT_EQ(m->createProject(&a), -1);
    EXPECT_EQ(m->getFirstProject(), nullptr);
}

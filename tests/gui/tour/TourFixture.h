#pragma once
// The live view fixture with the tour devices, and helpers that store and
// read tour projects through the core.

#include "../liveview/LiveFixture.h"

#include "devices/CModelManager.h"
#include "tour/CTourConfigWidget.h"
#include "tour/CTourNodeWidget.h"
#include "tour/CTourNodeWnd.h"
#include "tour/CTourProjectConfig.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QToolButton>

#include <cstring>

// Holds an exclusive lock on the user's "tour.db" through its own SQLite
// connection, so that the core's writes fail after its busy time-out.
class TourDbLock {
public:
    TourDbLock()
    {
        const QString file = DataRoot::currentUserFile(QStringLiteral("tour.db"));
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        locked = q.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        EXPECT_TRUE(locked);
    }
    ~TourDbLock()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(kName);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(kName);
    }
    bool locked = false;

private:
    const QString kName = QStringLiteral("tour-lock");
};

class TourTest : public LiveTest {
protected:
    // Gate: a recorder of 4 channels; Cam: 2 channels.
    std::string ini() const override
    {
        return "[device.Gate]\naddress = 127.0.0.71\npassword = gate\nanalog = 4\nwidth = 352\nheight = 288\n"
               "[device.Cam]\naddress = 127.0.0.72\npassword = cam\nanalog = 2\nwidth = 352\nheight = 288\n";
    }
    // The editor's device tree makes the shared models; they go with the bridge.
    void TearDown() override
    {
        CModelManager::destroy();
        LiveTest::TearDown();
    }
    // Stores a project with the given name and stay time through the core.
    int storeProject(const char* name, int stay = 10, int split = 4)
    {
        Tamber_ProjectInfo p;
        std::memset(&p, 0, sizeof p);
        std::strncpy(p.Tour.Name, name, sizeof p.Tour.Name - 1);
        p.Tour.StayTime = stay;
        p.Tour.WindowMode = split;
        EXPECT_EQ(Tamber_Client_AppendTourProject(&p), 1);
        return p.Tour.TourIndex;
    }
    static bool stored(int index, Tamber_ProjectInfo* out)
    {
        std::memset(out, 0, sizeof *out);
        return Tamber_Client_GetTourProject(index, out) > 0;
    }
    // Row and column of a widget in a grid layout; (-1, -1) when absent.
    static QPair<int, int> cellOf(QGridLayout* grid, QWidget* w)
    {
        const int i = grid->indexOf(w);
        if (i < 0)
            return {-1, -1};
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        return {row, column};
    }
};

// The function-window manager: one window per id, the live-view pages, and
// the rights check with its "Permission denied." tip, against the core's own users.
#include "QueuedSpy.h"
#include "app/CFuncWidgetManager.h"
#include "app/CGlobalLogic.h"
#include "app/FunctionId.h"

#include "TempHome.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a fresh temporary data root and the manager singleton; the logic singleton is
// created only by the tests that log in, so TearDown destroys it only when it exists, and the root
// is dropped last, after both singletons are gone.
class FuncWidgetManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_home = std::make_unique<TempHome>();
        m_manager = CFuncWidgetManager::instance();
    }
    void TearDown() override
    {
        // The manager is destroyed first; then every page the factory built, as recorded in
        // m_made, is deleted by the test.
        CFuncWidgetManager::destroy();
        qDeleteAll(m_made);
        m_made.clear();
        if (CGlobalLogic::exists())
            CGlobalLogic::destroy();
        m_home.reset();
    }
    // A stand-in page for an id; counts what it made.
    void standIn(int id)
    {
        // The factory records each page it builds in m_made, so a test can count how many pages
        // were built. A second getFunctionWidget for the same id that adds nothing to m_made shows
        // the window was reused. Each page is named after its id, for example "page5" for id 5.
        m_manager->setFactory(id, [this](int functionId) {
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("page%1").arg(functionId));
            m_made.append(page);
            return page;
        });
    }

    std::unique_ptr<TempHome> m_home;
    CFuncWidgetManager* m_manager = nullptr;
    QList<QWidget*> m_made;
};

} // namespace

TEST_F(FuncWidgetManagerTest, OneWindowPerIdAndNullWithoutPage)
{
    standIn(FuncDeviceManager);
    QWidget* first = m_manager->getFunctionWidget(FuncDeviceManager);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_manager->getFunctionWidget(FuncDeviceManager), first);
    EXPECT_EQ(m_made.size(), 1);
    EXPECT_EQ(first->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(first->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

    // ids that are no function, the home page, the new-page request and a
    // give null
    for (int id : {-1, 0, 1, 17, 20, 33, 40, 1000})
        EXPECT_EQ(m_manager->getFunctionWidget(id), nullptr) << id;
    // None of the refused ids reached a factory, so the count is still the one page built above.
    EXPECT_EQ(m_made.size(), 1);
}

TEST_F(FuncWidgetManagerTest, LiveViewPages)
{
    // A factory for every live-view page id, from FuncMonitorPage1 to FuncMonitorPage4.
    for (int id = FuncMonitorPage1; id <= FuncMonitorPage4; ++id)
        standIn(id);
    // Getting a page's window marks that page used. The page indexes are zero-based:
    // allocMonitorPage returns one, and isMonitorPageUsed(1) means FuncMonitorPage2. So with
    // indexes 0 and 1 taken, the first allocation returns 2.
    ASSERT_NE(m_manager->getFunctionWidget(FuncMonitorPage1), nullptr);
    ASSERT_NE(m_manager->getFunctionWidget(FuncMonitorPage2), nullptr);
    // pages 1 and 2 in use: a new live view takes page 3 (id 4)
    EXPECT_EQ(m_manager->allocMonitorPage(FuncNewMonitorPage), 2);
    EXPECT_EQ(m_manager->allocMonitorPage(FuncNewMonitorPage), 3);
    // After indexes 2 and 3 are handed out, all four are marked, so a new live view gets -1.
    EXPECT_EQ(m_manager->allocMonitorPage(FuncNewMonitorPage), -1);
    // Asking with a specific page id instead of FuncNewMonitorPage also gives -1 here.
    EXPECT_EQ(m_manager->allocMonitorPage(FuncMonitorPage1), -1);

    // closing page 2's tab frees it; getting it again marks it, same window
    QWidget* page2 = m_manager->getFunctionWidget(FuncMonitorPage2);
    // Releasing clears only the used mark: the next get returns the same pointer and builds
    // nothing, and marks the page again.
    m_manager->releaseMonitorPage(FuncMonitorPage2);
    EXPECT_FALSE(m_manager->isMonitorPageUsed(1));
    EXPECT_EQ(m_manager->getFunctionWidget(FuncMonitorPage2), page2);
    EXPECT_TRUE(m_manager->isMonitorPageUsed(1));
    m_manager->releaseMonitorPage(FuncMonitorPage2);
    // Indexes 0, 2 and 3 are still marked, so the released index 1 is the one handed out.
    EXPECT_EQ(m_manager->allocMonitorPage(FuncNewMonitorPage), 1);
    m_manager->releaseMonitorPage(FuncDeviceManager); // not a page: nothing
    // Allocation only marks indexes and builds no window: pages 1 and 2 are the only ones ever
    // built.
    EXPECT_EQ(m_made.size(), 2);
}

// One get for the desktop tip builds the alarm-information page as well (m_made reaches 2) and
// leaves it hidden. The later get for FuncAlarmInfo returns that first-built page without building
// another.
TEST_F(FuncWidgetManagerTest, DesktopTipMakesAlarmInformationHidden)
{
    standIn(FuncAlarmInfo);
    standIn(FuncDesktopAlarmTip);
    QWidget* tip = m_manager->getFunctionWidget(FuncDesktopAlarmTip);
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(m_made.size(), 2);
    QWidget* alarmInfo = m_manager->getFunctionWidget(FuncAlarmInfo);
    EXPECT_EQ(alarmInfo, m_made.first());
    EXPECT_TRUE(alarmInfo->isHidden());
    EXPECT_EQ(m_made.size(), 2);
}

TEST_F(FuncWidgetManagerTest, RightsOfLoggedInUsers)
{
    CGlobalLogic* bridge = CGlobalLogic::instance();
    ASSERT_EQ(bridge->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()), 1);
    // Rights are a bit mask. Each restricted user lacks one bit: 5 (nolog), 8 (noconfig), 3
    // (nodevcfg) or 9 (norecord). By the cases below, bit 5 gates FuncLog, bit 8 FuncSystemConfig,
    // bit 3 the decoder, device configuration and batch upgrade, and bit 9 the record plan and
    // settings.
    const int all = 0xffff;
    struct User {
        const char* name;
        int rights;
    };
    const User users[] = {
        {"nolog", all & ~(1 << 5)},
        {"noconfig", all & ~(1 << 8)},
        {"nodevcfg", all & ~(1 << 3)},
        {"norecord", all & ~(1 << 9)},
        {"everything", all},
        {"nothing", 0},
    };
    // The users are added while the built-in administrator is logged in; each add must return a
    // positive result.
    for (const User& u : users)
        ASSERT_GT(bridge->addUser(QString::fromLatin1(u.name), QStringLiteral("pw"), u.rights), 0) << u.name;

    // The built-in administrator of a local login may do everything.
    for (int id = FuncNewMonitorPage; id <= FuncLast; ++id)
        EXPECT_TRUE(m_manager->hasPower(id)) << "admin, id " << id;

    struct Case {
        const char* user;
        int id;
        bool allowed;
    };
    // Some functions answer to no bit: alarm information, cloud and the desktop tip are open even
    // to "nothing". Others are open only to the built-in administrator: backup and user management
    // are refused even to "everything".
    const Case cases[] = {
        {"nolog", FuncLog, false},
        {"nolog", FuncSystemConfig, true},
        {"noconfig", FuncSystemConfig, false},
        {"noconfig", FuncLog, true},
        {"nodevcfg", FuncDecoder, false},
        {"nodevcfg", FuncDeviceConfig, false},
        {"nodevcfg", FuncRecordPlan, true},
        {"norecord", FuncRecordPlan, false},
        {"norecord", FuncRecordSettings, false},
        {"norecord", FuncDecoder, true},
        {"everything", FuncBackup, false}, // an added user has no backup
        {"everything", FuncEMap, true},
        {"nothing", FuncMonitorPage1, false},
        {"nothing", FuncNewMonitorPage, false},
        {"nothing", FuncDeviceManager, false},
        {"nothing", FuncPlayback, false},
        {"nothing", FuncAlarmConfig, false},
        {"nothing", FuncEMap, false},
        // Tours are projects of the live view; a batch upgrade flashes
        // firmware as the device configuration does; the users are the
        // administrator's.
        {"nothing", FuncTourConfig, false},
        {"nodevcfg", FuncBatchUpgrade, false},
        {"nodevcfg", FuncTourConfig, true},
        {"norecord", FuncBatchUpgrade, true},
        {"everything", FuncUserManage, false},
        {"nothing", FuncAlarmInfo, true},
        {"nothing", FuncUserManage, false},
        {"nothing", FuncCloud, true},
        {"nothing", FuncDesktopAlarmTip, true},
        {"nothing", FuncBatchUpgrade, false},
        {"nothing", FuncBackup, false},
    };
    for (const Case& c : cases) {
        // Each case logs in as its own user, replacing the previous login, so hasPower judges that
        // user.
        ASSERT_EQ(bridge->userLogin(QString::fromLatin1(c.user), QStringLiteral("pw"), 0, QString()), 1) << c.user;
        EXPECT_EQ(m_manager->hasPower(c.id), c.allowed) << c.user << ", id " << c.id;
    }
}

TEST_F(FuncWidgetManagerTest, OpenWithoutRightShowsNoPowerAndMakesNothing)
{
    CGlobalLogic* bridge = CGlobalLogic::instance();
    ASSERT_EQ(bridge->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()), 1);
    // The viewer holds only bit 0, which is enough for the tour configuration but not for the
    // device manager.
    ASSERT_GT(bridge->addUser(QStringLiteral("viewer"), QStringLiteral("pw"), 1 << 0), 0);
    ASSERT_EQ(bridge->userLogin(QStringLiteral("viewer"), QStringLiteral("pw"), 0, QString()), 1);
    standIn(FuncDeviceManager);
    standIn(FuncTourConfig);
    QueuedSpy tips(bridge, &CGlobalLogic::tipMessage);

    // A refused open returns null, raises exactly one tip and never calls the factory.
    EXPECT_EQ(m_manager->openFunction(FuncDeviceManager), nullptr);
    ASSERT_EQ(tips.count(), 1);
    EXPECT_EQ(tips.at(0).at(0).toString(), QStringLiteral("Permission denied."));
    EXPECT_TRUE(m_made.isEmpty());

    QWidget* tour = m_manager->openFunction(FuncTourConfig);
    EXPECT_NE(tour, nullptr);
    // A permitted open builds its page and adds no tip.
    EXPECT_EQ(tips.count(), 1);
    EXPECT_EQ(m_made.size(), 1);
}

TEST_F(FuncWidgetManagerTest, CapturedPictureKeptOnlyWhenThePreviewIsAccepted)
{
    CGlobalLogic* bridge = CGlobalLogic::instance();
    QueuedSpy tips(bridge, &CGlobalLogic::tipMessage);
    struct Case {
        int result;
        bool kept;
        int tips;
    };
    // Pictures are deleted only from the core's capture folder (which a
    // logged-in user with the right sets).
    ASSERT_EQ(bridge->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()), 1);
    const QString captures = m_home->file(QStringLiteral("captures"));
    ASSERT_TRUE(QDir().mkpath(captures));
    // The capture folder is set only after the administrator's login; deletion is limited to this
    // folder.
    bridge->setCapturePath(captures);
    ASSERT_EQ(QDir(bridge->getCapturePath()).canonicalPath(), QDir(captures).canonicalPath());
    // The preview's answer picks the outcome. Accepted keeps the file and Rejected deletes it
    // silently. -1 deletes it and raises the "Could not load the picture." tip.
    const Case cases[] = {{QDialog::Accepted, true, 0}, {QDialog::Rejected, false, 0}, {-1, false, 1}};
    int n = 0;
    for (const Case& c : cases) {
        const QString path = captures + QStringLiteral("/shot%1.bmp").arg(++n);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BM");
        file.close();
        QString shown;
        // The preview receives the device, channel, window and path carried by the signal, and
        // returns a dialog result.
        m_manager->setPicturePreview([&](long device, int channel, int window, const QString& picture) {
            EXPECT_EQ(device, 7);
            EXPECT_EQ(channel, 1);
            EXPECT_EQ(window, 3);
            shown = picture;
            return c.result;
        });
        // as the bridge reports a snapshot
        emit bridge->capturePicture(7, 1, 3, path);
        // Checked right after the emit: the manager has handled the snapshot, preview and file
        // decision included, before emit returns.
        EXPECT_EQ(shown, path);
        EXPECT_EQ(QFile::exists(path), c.kept) << c.result;
        EXPECT_EQ(tips.count(), c.tips) << c.result;
        if (c.tips) {
            EXPECT_EQ(tips.last().at(0).toString(), QStringLiteral("Could not load the picture."));
        }
        tips.clear();
    }
    // A rejected picture outside the capture folder stays.
    const QString outside = m_home->file(QStringLiteral("elsewhere.bmp"));
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Even a rejecting answer leaves a file outside the capture folder in place.
    m_manager->setPicturePreview([](long, int, int, const QString&) { return int(QDialog::Rejected); });
    emit bridge->capturePicture(7, 1, 3, outside);
    EXPECT_TRUE(QFile::exists(outside));
}

// The preview shows one picture at a time: snapshots that come while it is
// open (another cell's snapshot, a second click) are shown after it, each
// kept or deleted by its own answer.
TEST_F(FuncWidgetManagerTest, SnapshotsThatComeDuringAPreviewAreShownAfterIt)
{
    CGlobalLogic* bridge = CGlobalLogic::instance();
    ASSERT_EQ(bridge->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()), 1);
    const QString captures = m_home->file(QStringLiteral("captures"));
    ASSERT_TRUE(QDir().mkpath(captures));
    bridge->setCapturePath(captures);
    QStringList paths;
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) {
        paths << captures + QLatin1Char('/') + QLatin1String(name);
        QFile file(paths.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BM");
    }
    QStringList shown;
    int open = 0;
    int mostOpen = 0;
    // open counts previews in progress. Two more snapshots arrive while the first preview is
    // running; mostOpen staying at 1 shows they were queued and shown one after another, not
    // nested.
    m_manager->setPicturePreview([&](long, int, int, const QString& picture) {
        mostOpen = qMax(mostOpen, ++open);
        shown << QFileInfo(picture).fileName();
        if (shown.size() == 1) {
            emit bridge->capturePicture(7, 1, 3, paths.at(1));
            emit bridge->capturePicture(7, 2, 4, paths.at(2));
        }
        --open;
        // Only b.bmp is accepted, so a.bmp and c.bmp are each deleted by their own answer.
        return picture == paths.at(1) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    emit bridge->capturePicture(7, 0, 2, paths.at(0));
    EXPECT_EQ(shown, QStringList({"a.bmp", "b.bmp", "c.bmp"}));
    EXPECT_EQ(mostOpen, 1) << "a preview opened inside another";
    EXPECT_FALSE(QFile::exists(paths.at(0)));
    EXPECT_TRUE(QFile::exists(paths.at(1)));
    EXPECT_FALSE(QFile::exists(paths.at(2)));
}

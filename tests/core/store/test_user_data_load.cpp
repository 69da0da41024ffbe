/*
 * These tests check that loadUserData refills every per-user store from the current user's data
 * folder: view and tour projects, the record plan and settings, alarm settings and alarm links.
 * Each test first writes through the live stores and plain files (config.ini, alarmlink.xml), then
 * tears the singletons down so the reload can only read what reached disk. dc, folder, events and
 * atEnd come from the UserStoreTest fixture. destroyStores is also registered with atEnd, so no
 * singleton carries into the next test.
 */
#include "store/CAlarmManager.h"
#include "store/CRecordSettingCache.h"
#include "store/CStorageManager.h"
#include "store/CTourInfoManager.h"
#include "store/CViewProjectInfoManager.h"
#include "store/TextField.h"

#include "UserStoreFixture.h"

#include <QFile>
#include <QSettings>

#include <cstring>

namespace {
// Drops each store singleton, so the next getInstance or loadUserData call starts from nothing; it
// runs both in the middle of a test and at its end.
void destroyStores()
{
    CViewProjectInfoManager::releaseInstance();
    CTourInfoManager::releaseInstance();
    CStorageManager::destroyInstance();
    CRecordSettingCache::destroyInstance();
    CAlarmManager::destroyInstance();
    CAlarmSettingCache::destroyInstance();
}
} // namespace

TEST_F(UserStoreTest, TheDataLoadFillsEveryStoreOfTheUser)
{
    atEnd(destroyStores);
    Tamber_ProjectInfo p;
    // Zeroing leaves every field not set here at 0; the struct is zeroed again before it is reused
    // for the tour.
    std::memset(&p, 0, sizeof p);
    setField(p.View.Name, "front");
    ASSERT_EQ(dc->createViewProject(&p), 1);
    std::memset(&p, 0, sizeof p);
    setField(p.Tour.Name, "round");
    ASSERT_TRUE(dc->appendTourProject(&p));
    RecordPlanInfo plan;
    plan.Wnd = 3;
    plan.Enable = 1;
    ASSERT_TRUE(CRecordSettingCache::getInstance()->setPlan(plan));
    // Device 2, channel 1, the same pair that getSettings checks after the reload.
    ASSERT_TRUE(CAlarmSettingCache::getInstance()->setEntries(2, 1, AlarmSettings()));
    {
        // The block ends the QSettings object, which writes the values to the file before the
        // stores reload.
        QSettings ini(folder + "/config.ini", QSettings::IniFormat);
        ini.setValue("Record/Disks", QStringList{"/srv/one", "/srv/two"});
        ini.setValue("Record/IsCover", true);
    }
    {
        // Closing the file at the end of the block puts the link on disk; its DevID, Channel and
        // ChannelType match hasAlarmLink(2, 1, 0).
        QFile f(folder + "/alarmlink.xml");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<AlarmLink><AlarmDevice DevID=\"2\" Channel=\"1\" ChannelType=\"0\"/></AlarmLink>");
    }
    destroyStores();

    // Clearing first makes the count below see only the event that this load sends.
    events.clear();
    dc->loadUserData();
    EXPECT_EQ(events.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED), 1u);
    ASSERT_NE(dc->getViewProjectByName("front"), nullptr);
    EXPECT_EQ(dc->getTourProjectsCount(), 1);
    EXPECT_STREQ(dc->getFirstTourProject()->Tour.Name, "round");
    EXPECT_TRUE(dc->hasAlarmLink(2, 1, 0));
    RecordPlanInfo back;
    EXPECT_EQ(CRecordSettingCache::getInstance()->getPlan(3, &back), 1);
    EXPECT_EQ(back.Enable, 1);
    EXPECT_TRUE(CAlarmSettingCache::getInstance()->getSettings(2, 1, nullptr));
    Tamber_RecordSettings s;
    CRecordSettingCache::getInstance()->getSettings(&s);
    EXPECT_EQ(s.Disks, (std::list<std::string>{"/srv/one", "/srv/two"}));
    EXPECT_EQ(s.IsCover, 1);
    // PackageTime is never written in this test, so 30 is what the loaded settings report when
    // config.ini lacks it.
    EXPECT_EQ(s.PackageTime, 30);
}

TEST_F(UserStoreTest, AnotherUserGetsTheirOwnFiles)
{
    atEnd(destroyStores);
    Tamber_ProjectInfo p;
    std::memset(&p, 0, sizeof p);
    setField(p.View.Name, "admin's view");
    ASSERT_EQ(dc->createViewProject(&p), 1);
    RecordPlanInfo plan;
    plan.Wnd = 3;
    ASSERT_TRUE(CRecordSettingCache::getInstance()->setPlan(plan));

    // A positive return is the new user's id; switching the folder to guard's makes the following
    // load read that user's files only.
    ASSERT_GT(dc->addUser("guard", "pw", 1), 0);
    Tamber_UserInfo guard;
    ASSERT_TRUE(dc->findUser("guard", &guard));
    ASSERT_TRUE(dc->setUserDataFolder(guard));
    dc->loadUserData();
    EXPECT_EQ(dc->getViewProjectByName("admin's view"), nullptr);
    // getPlan takes nullptr and reports -1 for a window without a plan.
    EXPECT_EQ(CRecordSettingCache::getInstance()->getPlan(3, nullptr), -1);
    ASSERT_EQ(dc->createViewProject(&p), 1);
    // Creating a project writes view.db into the new folder, which differs from the fixture's
    // folder.
    EXPECT_TRUE(QFile::exists(dc->userDataFolder() + "/view.db"));
    EXPECT_NE(dc->userDataFolder(), folder);
}

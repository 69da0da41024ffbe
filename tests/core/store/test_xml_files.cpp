/*
 * These tests cover the XML-backed stores: backup plans, backup periods, drive lists, monitor
 * schemes, per-user info and user id lists. Each test writes or builds a file in a temporary home,
 * then loads, saves and loads it again to compare fields. The load codes seen are: -101 for no
 * path, -102 for a missing or unparseable file, -201 for a wrong root, -202 and -401/-402 for a
 * missing attribute, and -203/-403 for a repeated id. A load keeps its path, so a later save()
 * needs no argument. Other tests check how new ids are chosen and how bytes that are not valid
 * UTF-8 are handled.
 */
#include "store/XmlBackupFiles.h"
#include "store/XmlMonitorScheme.h"
#include "store/XmlUserFiles.h"

#include "TempHome.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Replaces the whole file; the QFile closes when it leaves scope, so the bytes are on disk before
// the load that follows.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}
// The path is kept as a QByteArray so that constData stays valid for as long as the caller holds
// it.
QByteArray path8(const TempHome& h, const char* name) { return h.file(name).toUtf8(); }
} // namespace

TEST(BackupPlanFiles, SaveAndLoadGiveTheSamePlan)
{
    TempHome home;
    const QByteArray p = path8(home, "backup.xml");
    CXmlBackUpManager plan;
    EXPECT_EQ(plan.save(), -101); // no path yet
    // Because the path is kept, the save below writes to p.
    EXPECT_EQ(plan.load(p.constData()), -102); // missing file; the path is kept
    plan.setName("nightly");
    plan.PacketTime = 20;
    plan.Cover = true;
    plan.Reservetime = 7;
    plan.Linkpackettime = 3;
    // Disks come back in the order they were added: 2, then 5.
    plan.addDisk(2);
    plan.addDisk(5);
    plan.addChannel(1, 0, "front door", 1);
    plan.addChannel(1, 3, "yard", 0);
    ASSERT_EQ(plan.save(), 0);

    CXmlBackUpManager back;
    ASSERT_EQ(back.load(p.constData()), 0);
    EXPECT_STREQ(back.name(), "nightly");
    EXPECT_EQ(back.PacketTime, 20);
    EXPECT_TRUE(back.Cover);
    EXPECT_EQ(back.Reservetime, 7);
    EXPECT_EQ(back.Linkpackettime, 3);
    ASSERT_EQ(back.diskCount(), 2);
    EXPECT_EQ(back.firstDisk()->Diskid, 2);
    EXPECT_EQ(back.nextDisk()->Diskid, 5);
    // Past the last disk, nextDisk gives nullptr.
    EXPECT_EQ(back.nextDisk(), nullptr);
    ASSERT_EQ(back.channelCount(), 2);
    EXPECT_STREQ(back.firstChannel()->Name, "front door");
    EXPECT_TRUE(back.hasChannel(1, 3));
}

TEST(BackupPlanFiles, RootAndAttributeFailures)
{
    TempHome home;
    const QByteArray p = path8(home, "backup.xml");
    CXmlBackUpManager plan;
    // A null path gives the same -101 as save without a path.
    EXPECT_EQ(plan.load(nullptr), -101);
    writeFile(home.file("backup.xml"), "<?xml version=\"1.0\"?><Other/>");
    EXPECT_EQ(plan.load(p.constData()), -201);
    writeFile(home.file("backup.xml"), "not xml at all <");
    // Unparseable text gives -102, the same code as a missing file.
    EXPECT_EQ(plan.load(p.constData()), -102);
    writeFile(home.file("backup.xml"),
              "<BackupManager><Maininfo Name=\"x\"/><ChannelS><Channel DevID=\"1\" Name=\"a\"/>"
              "<Channel DevID=\"2\"/><Channel DevID=\"3\" Name=\"c\"/></ChannelS></BackupManager>");
    // The second channel lacks Name, so the load stops with -202; the first channel stays and the
    // third is never read, which leaves the count at 1.
    EXPECT_EQ(plan.load(p.constData()), -202);
    EXPECT_EQ(plan.channelCount(), 1);
    EXPECT_EQ(plan.PacketTime, 0); // a Maininfo without it reads 0
    EXPECT_FALSE(plan.Cover);
    CXmlBackUpManager fresh;
    // A fresh object keeps its defaults; a Disk placed straight under the root is not read, so the
    // count stays 0.
    writeFile(home.file("backup.xml"), "<BackupManager><Disk Diskid=\"4\"/></BackupManager>");
    EXPECT_EQ(fresh.load(p.constData()), 0);
    EXPECT_EQ(fresh.PacketTime, 15); // no Maininfo: the defaults stay
    EXPECT_EQ(fresh.diskCount(), 0);
}

TEST(BackupPlanFiles, PeriodsRoundTripWithIndexesPerWeek)
{
    TempHome home;
    const QByteArray p = path8(home, "backupPeriod.xml");
    CXmlBackupPeriodTimeManager periods;
    EXPECT_EQ(periods.load(p.constData()), -102);
    CXmlBackupWeek* mon = periods.addWeek(1);
    // The first argument is the period's index, which findPeriod looks up; the third comes back as
    // StartTime, as findPeriod(1) giving 7200 shows.
    mon->addPeriod(0, 1, 0, 3600);
    mon->addPeriod(1, 0, 7200, 9000);
    periods.addWeek(3)->addPeriod(0, 1, 60, 120);
    ASSERT_EQ(periods.save(), 0);
    CXmlBackupPeriodTimeManager back;
    ASSERT_EQ(back.load(p.constData()), 0);
    ASSERT_EQ(back.weekCount(), 2);
    CXmlBackupWeek* w = back.findWeek(1);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->periodCount(), 2);
    EXPECT_EQ(w->findPeriod(1)->StartTime, 7200);
    EXPECT_EQ(back.findWeek(3)->firstPeriod()->index, 0);
    writeFile(home.file("backupPeriod.xml"), "<Nope/>");
    // A wrong root fails with -201 even on an object that already holds a loaded file.
    EXPECT_EQ(back.load(p.constData()), -201);
}

TEST(BackupPlanFiles, DrivesInfoKeepsEachPathOnce)
{
    TempHome home;
    const QByteArray p = path8(home, "drives.xml");
    // The repeated /rec/a is kept once, so three Drive elements give a count of 2, and adding an
    // existing path returns false.
    writeFile(home.file("drives.xml"), "<DrivesInfo><Drive FilePath=\"/rec/a\"/><Drive FilePath=\"/rec/a\"/>"
                                       "<Drive FilePath=\"/rec/b\"/></DrivesInfo>");
    CXmlDrivesInfo d;
    ASSERT_EQ(d.load(p.constData()), 0);
    EXPECT_EQ(d.count(), 2);
    EXPECT_FALSE(d.add("/rec/b"));
    writeFile(home.file("drives.xml"), "<DrivesInfo><Drive/></DrivesInfo>");
    // A Drive without FilePath fails with -202.
    EXPECT_EQ(d.load(p.constData()), -202);
}

TEST(MonitorSchemeFile, SaveAndLoadGiveTheSameScheme)
{
    TempHome home;
    const QByteArray p = path8(home, "scheme.xml");
    XMLMonitorScheme s;
    EXPECT_EQ(s.load(p.constData()), -102);
    // Besides its code, a failed load leaves a readable message in lastError.
    EXPECT_STREQ(s.lastError(), "Load File Failed");
    // The second argument sets the number of windows, which windowCount reads back as 4.
    XMLTask* t = s.addTask("four", 4);
    ASSERT_NE(t, nullptr);
    t->getWindow(0)->addChannel(3, 1, 0, 10, -1);
    t->getWindow(2)->addChannel(4, 2, 1, 20, 5);
    XMLTask* t2 = s.addTask("one", 1);
    XMLProject* pr = s.addProject("day");
    pr->addItemTask(t->id, 3600, 7200);
    // A begin time of 4000000000 lies above INT32_MAX, so the round trip shows it is kept as an
    // unsigned 32-bit value.
    pr->addItemTask(t2->id, 4000000000u, 0);
    ASSERT_EQ(s.save(), 0);

    XMLMonitorScheme back;
    ASSERT_EQ(back.load(p.constData()), 0);
    // After two tasks, the counter saved with the scheme reads 2.
    EXPECT_EQ(back.idCreator(), 2);
    XMLTask* bt = back.findTask("four");
    ASSERT_NE(bt, nullptr);
    EXPECT_EQ(bt->windowCount(), 4);
    ASSERT_EQ(bt->getWindow(2)->channelCount(), 1);
    EXPECT_EQ(bt->getWindow(2)->firstChannel()->presetPos, 5);
    XMLProject* bp = back.findProject("day");
    ASSERT_NE(bp, nullptr);
    EXPECT_TRUE(bp->hasItemTask(t->id, 3600));
    EXPECT_EQ(bp->findItemTask(t->id, 3600)->endTime, 7200u); // every field read back
    EXPECT_TRUE(bp->hasItemTask(t2->id, 4000000000u));
    // Removing a task removes its item tasks from every project.
    EXPECT_EQ(back.removeTask("four"), 0);
    // Only the item task of the second task remains.
    EXPECT_EQ(bp->itemTaskCount(), 1);
}

TEST(MonitorSchemeFile, FailuresNameWhatIsMissing)
{
    TempHome home;
    const QByteArray p = path8(home, "scheme.xml");
    XMLMonitorScheme s;
    writeFile(home.file("scheme.xml"), "<Other/>");
    EXPECT_EQ(s.load(p.constData()), -201);
    EXPECT_STREQ(s.lastError(), "Not Found Root Node");
    writeFile(home.file("scheme.xml"), "<MonitorScheme><Tasks idCreator=\"1\"><Task id=\"1\" windows=\"2\"/>"
                                       "</Tasks></MonitorScheme>");
    EXPECT_EQ(s.load(p.constData()), -202);
    // The message names the attribute that is missing, here the task's name.
    EXPECT_STREQ(s.lastError(), "Not Found Attribute=[name]");
    // wndNO counts from 1: the window numbered 0 is skipped with its channel, and wndNO 2 fills
    // getWindow(1) with channel 9.
    writeFile(home.file("scheme.xml"),
              "<MonitorScheme><Tasks idCreator=\"1\"><Task id=\"1\" name=\"t\" windows=\"2\">"
              "<Window wndNO=\"0\"><Channel id=\"1\" no=\"1\" subStream=\"0\" timeSpan=\"0\" presetPos=\"0\"/></Window>"
              "<Window wndNO=\"3\"/><Window wndNO=\"2\"><Channel id=\"9\" no=\"1\" subStream=\"0\" timeSpan=\"0\" "
              "presetPos=\"0\"/></Window></Task></Tasks></MonitorScheme>");
    ASSERT_EQ(s.load(p.constData()), 0);
    XMLTask* t = s.findTaskById(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getWindow(0)->channelCount(), 0); // wndNO 0 skipped
    EXPECT_EQ(t->getWindow(1)->firstChannel()->id, 9);
    XMLWindow w;
    // On an empty window, nextChannelInTurn gives nullptr.
    EXPECT_EQ(w.nextChannelInTurn(true), nullptr);
    w.addChannel(1, 0, 0, 0, 0);
    w.addChannel(2, 0, 0, 0, 0);
    // With false the call returns the current channel without moving; with true it moves first and
    // wraps at the end, giving 1, then 2, then 1 again.
    EXPECT_EQ(w.nextChannelInTurn(false)->id, 1);
    EXPECT_EQ(w.nextChannelInTurn(true)->id, 2);
    EXPECT_EQ(w.nextChannelInTurn(true)->id, 1);
}

TEST(UserInfoFiles, UserAndIdListRoundTripAndFailures)
{
    TempHome home;
    const QByteArray p = path8(home, "user.xml");
    CXmlUserInfo u;
    u.UserID = 12;
    std::strcpy(u.UserName, "anna");
    std::strcpy(u.UserPhone, "123");
    u.UserPower = 5;
    UserDeviceEntry e;
    std::strcpy(e.DeviceName, "cam");
    std::strcpy(e.DeviceIP, "127.0.0.3");
    e.DevicePort = 34567;
    EXPECT_EQ(u.addDevice(e), 0);
    // Adding the same device entry a second time is refused with -1.
    EXPECT_EQ(u.addDevice(e), -1);
    ASSERT_EQ(u.save(p.constData()), 0);
    CXmlUserInfo back;
    ASSERT_EQ(back.load(p.constData()), 0);
    EXPECT_EQ(back.UserID, 12);
    EXPECT_STREQ(back.UserPhone, "123");
    UserDeviceEntry got;
    ASSERT_EQ(back.getFirstDevice(&got), 0);
    EXPECT_EQ(got.DevicePort, 34567);
    // Past the last device, getNextDevice returns -1.
    EXPECT_EQ(back.getNextDevice(&got), -1);

    writeFile(home.file("user.xml"), "<Userinfo UserName=\"a\" PicturePath=\"\" UserPassword=\"\" UserID=\"1\" "
                                     "UserType=\"1\" UserPower=\"1\"/>");
    EXPECT_EQ(back.load(p.constData()), -402); // no UserPhone
    writeFile(home.file("user.xml"), "<Userinfo UserName=\"a\" PicturePath=\"\" UserPhone=\"\" UserPassword=\"\" "
                                     "UserID=\"1\" UserType=\"1\"/>");
    EXPECT_EQ(back.load(p.constData()), -401); // no UserPower
    EXPECT_EQ(back.load(nullptr), -101);

    const QByteArray lp = path8(home, "ids.xml");
    CXmlUserIdList list;
    UserIdEntry a, b, c;
    std::strcpy(a.UserName, "Anna");
    std::strcpy(b.UserName, "anna");
    std::strcpy(c.UserName, "carl");
    // addUser returns the new id; names are compared without case for duplicates, so "anna" is
    // refused after "Anna".
    EXPECT_EQ(list.addUser(a), 1);
    EXPECT_EQ(list.addUser(b), -1);
    EXPECT_EQ(list.addUser(c), 2);
    // removeUserByName does not find "anna" (-1), so Anna stays and the saved list holds 2 users.
    EXPECT_EQ(list.removeUserByName("anna"), -1);
    ASSERT_EQ(list.save(lp.constData()), 0);
    CXmlUserIdList lback;
    ASSERT_EQ(lback.load(lp.constData()), 0);
    EXPECT_EQ(lback.count(), 2);
    // With ids 1 and 2 loaded, the next id is 3.
    EXPECT_EQ(lback.nextId(), 3);
    writeFile(home.file("ids.xml"), "<Userinfo><User UserID=\"4\" UserName=\"x\"/><User UserName=\"y\"/></Userinfo>");
    // The second User lacks UserID: the load fails with -401 and keeps only the first user.
    EXPECT_EQ(lback.load(lp.constData()), -401);
    EXPECT_EQ(lback.count(), 1);
}

// New ids lie above every id read, whatever the file's counter says: a list
// without its GlobalID, or a scheme whose idCreator lies below its task ids,
// never hands out an id that a loaded entry holds.
TEST(XmlFileIds, NewIdsLieAboveEveryIdRead)
{
    TempHome home;
    const QByteArray lp = path8(home, "ids.xml");
    struct {
        const char* text;
        // next is the id that addUser must give. Each case fits max(GlobalID, largest id read + 1,
        // 1): 4, then max(2, 4) = 4, then max(9, 2) = 9, then max(-7, 1) = 1.
        int next;
    } lists[] = {
        {"<Userinfo><User UserID=\"1\" UserName=\"admin\"/><User UserID=\"3\" UserName=\"b\"/></Userinfo>", 4},
        {"<Userinfo><GlobalID ID=\"2\"/><User UserID=\"1\" UserName=\"admin\"/><User UserID=\"3\" "
         "UserName=\"b\"/></Userinfo>", 4},
        {"<Userinfo><GlobalID ID=\"9\"/><User UserID=\"1\" UserName=\"admin\"/></Userinfo>", 9},
        {"<Userinfo><GlobalID ID=\"-7\"/></Userinfo>", 1},
    };
    for (const auto& c : lists) {
        writeFile(home.file("ids.xml"), c.text);
        CXmlUserIdList list;
        ASSERT_EQ(list.load(lp.constData()), 0) << c.text;
        UserIdEntry e;
        std::strcpy(e.UserName, "new");
        EXPECT_EQ(list.addUser(e), c.next) << c.text;
        UserIdEntry first;
        ASSERT_EQ(list.getFirstUser(&first), 0);
        // In the case with no users the new entry comes first; otherwise the first entry must
        // still be admin.
        if (std::strcmp(first.UserName, "new") != 0) {
            EXPECT_STREQ(first.UserName, "admin"); // not replaced
        }
    }
    // Two users with one id: refused, which one is meant cannot be known.
    writeFile(home.file("ids.xml"), "<Userinfo><User UserID=\"1\" UserName=\"a\"/><User UserID=\"1\" "
                                    "UserName=\"b\"/></Userinfo>");
    CXmlUserIdList list;
    EXPECT_EQ(list.load(lp.constData()), -403);
    // The last id: no id is left, nothing wraps.
    writeFile(home.file("ids.xml"), "<Userinfo><User UserID=\"2147483647\" UserName=\"a\"/></Userinfo>");
    // The same list object is reused; the load replaces what it held.
    ASSERT_EQ(list.load(lp.constData()), 0);
    UserIdEntry e;
    std::strcpy(e.UserName, "new");
    EXPECT_EQ(list.addUser(e), -2);

    const QByteArray sp = path8(home, "scheme.xml");
    // idCreator 1 lies below the task ids 5 and 2, so the next task gets 6.
    writeFile(home.file("scheme.xml"), "<MonitorScheme><Tasks idCreator=\"1\"><Task id=\"5\" name=\"a\" "
                                       "windows=\"1\"/><Task id=\"2\" name=\"b\" windows=\"1\"/></Tasks>"
                                       "</MonitorScheme>");
    XMLMonitorScheme s;
    ASSERT_EQ(s.load(sp.constData()), 0);
    XMLTask* t = s.addTask("c", 1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->id, 6);
    // The counter survives the removal of every task.
    ASSERT_EQ(s.removeTask("a"), 0);
    ASSERT_EQ(s.removeTask("b"), 0);
    ASSERT_EQ(s.removeTask("c"), 0);
    // The counter is saved with no task left, so the reload below hands out 7.
    ASSERT_EQ(s.save(), 0);
    XMLMonitorScheme back;
    ASSERT_EQ(back.load(sp.constData()), 0);
    EXPECT_EQ(back.addTask("d", 1)->id, 7);
    writeFile(home.file("scheme.xml"), "<MonitorScheme><Tasks idCreator=\"9\"><Task id=\"5\" name=\"a\" "
                                       "windows=\"1\"/><Task id=\"5\" name=\"b\" windows=\"1\"/></Tasks>"
                                       "</MonitorScheme>");
    // Two tasks sharing id 5 are refused with -203.
    EXPECT_EQ(back.load(sp.constData()), -203);
}

// A task's end time read from the file is written back (7200 stays 7200).
TEST(XmlFileIds, ItemTaskEndTimeSurvivesLoadAndSave)
{
    TempHome home;
    const QByteArray sp = path8(home, "scheme.xml");
    // 4294967295 is the largest 32-bit unsigned value; both it and a begin time of 4000000000 must
    // survive a load and a save.
    writeFile(home.file("scheme.xml"),
              "<MonitorScheme><Tasks idCreator=\"1\"><Task id=\"1\" name=\"a\" windows=\"1\"/></Tasks>"
              "<Projects><Project name=\"p\"><ITask id=\"1\" beginTime=\"3600\" endTime=\"7200\"/>"
              "<ITask id=\"1\" beginTime=\"4000000000\" endTime=\"4294967295\"/></Project></Projects>"
              "</MonitorScheme>");
    XMLMonitorScheme s;
    ASSERT_EQ(s.load(sp.constData()), 0);
    ASSERT_EQ(s.save(), 0);
    XMLMonitorScheme back;
    ASSERT_EQ(back.load(sp.constData()), 0);
    XMLProject* p = back.findProject("p");
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->findItemTask(1, 3600), nullptr);
    EXPECT_EQ(p->findItemTask(1, 3600)->endTime, 7200u);
    ASSERT_NE(p->findItemTask(1, 4000000000u), nullptr);
    EXPECT_EQ(p->findItemTask(1, 4000000000u)->endTime, 4294967295u);
}

// Texts with bytes that are no part of a UTF-8 character (a damaged file):
// those bytes are left out on load, so what is saved loads and saves again to
// the same file (before, a stray lead byte swallowed the entity after it and
// each save changed the name again).
TEST(XmlFileTexts, BrokenUtf8IsLeftOutAndTheFileIsStable)
{
    TempHome home;
    const QByteArray p = path8(home, "backup.xml");
    // The literal is split after \xFF because a hex escape would otherwise swallow the following a
    // as another digit. In the channel name, \xEB\xEA\xE3 is not a valid UTF-8 sequence and is
    // dropped, the &#x15; entities become byte 0x15 each, and \xC3\xA9 is a valid two-byte
    // character that is kept.
    writeFile(home.file("backup.xml"),
              "<BackupManager><Maininfo Name=\"pl\xFF" "an\" PacketTime=\"30\" Cover=\"1\" Reservetime=\"7\" "
              "Linkpackettime=\"5\"/><ChannelS><Channel DevID=\"1\" ChannelNo=\"0\" Name=\"cam&#x15;\xEB\xEA\xE3&#x15;"
              "\xC3\xA9\" channeltype=\"0\"/></ChannelS></BackupManager>");
    CXmlBackUpManager plan;
    ASSERT_EQ(plan.load(p.constData()), 0);
    ASSERT_NE(plan.firstChannel(), nullptr);
    EXPECT_STREQ(plan.firstChannel()->Name, "cam\x15\x15\xC3\xA9");
    ASSERT_EQ(plan.save(), 0);
    QFile f(home.file("backup.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes of the first save must match those of a second load and save exactly.
    const QByteArray once = f.readAll();
    f.close();
    CXmlBackUpManager again;
    ASSERT_EQ(again.load(p.constData()), 0);
    ASSERT_EQ(again.save(), 0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), once);
    EXPECT_STREQ(again.firstChannel()->Name, "cam\x15\x15\xC3\xA9");
}

// A damaged file whose stray UTF-8 lead bytes lie just before its end made
// the XML library read past its buffer (the fuzz target's input below); such
// bytes are left out before the file is parsed, so it is refused without a
// read outside the file.
TEST(XmlFileTexts, StrayLeadBytesAtTheEndStayInsideTheFile)
{
    TempHome home;
    const QByteArray p = path8(home, "ids.xml");
    static const char kDamaged[] =
        "\x3C\x3F\x78\x6D\x6C\x20\x76\x67\x72\x73\x69\x6F\x6E\x3D\x22\x31\x2E\x30\x22\x20\x65\x6E\x63\x6F"
        "\x64\x69\x9D\x67\x3D\x22\x55\x54\x46\x2D\x38\x22\x20\x3F\x3E\x0A\x3C\x55\x73\x65\x72\x69\x6E\x66"
        "\x6F\x3E\x3C\x47\x20\x2F\x3E\x3C\x55\x73\x65\x72\x20\x55\x73\x65\x72\x49\x44\x3D\x22\x31\x22\x20"
        "\x55\x73\x65\x72\x4E\x61\x6D\x65\x3D\x22\x41\x6E\x3B\x3B\x3B\x3B\x3B\x3B\x3B\xF4\xF4\xF4\xF4\xF4"
        "\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\x3B\x3B"
        "\x3B\x3B\x3B\x3B\x3B\x3B\xC3\xC4\xC4\xC4\xC4\x3B\x3B\x3B\x3B\x3B\x31\xC5\xBD\xC4\xC4\xC4\xC4\xC4"
        "\xC4\xC4\x3B\x3B\x3B\x3B\x3B\x3B\xC5\xBD\x3B\xC5\xC4\xC4\xBD\x3B\x3B\x3B\x3B\xC5\xBD\x3B\xC5\xC4"
        "\xC4\xBD\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\xBB\x3B\x3B\xC5\xC4\xC4\xBD\x3B\x3B\x3B"
        "\x3B\xC5\xBD\x3B\xC5\xC4\xC4\xBD\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x40\x3B\x3B\xBB\x3B\x3B"
        "\x30\xC5\xBD\xC4\xC4\xC4\xC4\xC4\xC4\xC4\x3B\x3B\x3B\x3B\x3B\x3B\xC5\xBD\x3B\xC5\xC4\xC4\xBD\x3B"
        "\x3B\x3B\x3B\xC5\xBD\x3B\xC5\xC4\xC4\xBD\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\xBB\x3B"
        "\x3B\xC5\xC4\xC4\xBD\x3B\x3B\x3B\x3B\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
        "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x3B\x3B\x3B\x3B\x3B\x3B\x3B"
        "\x3B\x3B\x3B\x3B\xF4\xF4\xF4\xBD\x8F\x8F\x8F\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B\x3B"
        "\x3B\xF4";
    // Subtracting 1 from sizeof drops the literal's terminating zero, so the file ends on the last
    // byte listed.
    writeFile(home.file("ids.xml"), QByteArray(kDamaged, int(sizeof kDamaged - 1)));
    CXmlUserIdList list;
    EXPECT_EQ(list.load(p.constData()), -102); // no closing quote: not a document
    // Stray \xF4 bytes sit inside the name and after the closing tag, and the name also holds a CR
    // LF pair.
    writeFile(home.file("ids.xml"), "<Userinfo><User UserID=\"1\" UserName=\"A\xF4\xF4n\r\nB\" /></Userinfo>\xF4");
    ASSERT_EQ(list.load(p.constData()), 0);
    UserIdEntry e;
    ASSERT_EQ(list.getFirstUser(&e), 0);
    EXPECT_STREQ(e.UserName, "An\nB"); // stray bytes left out, CR LF read as LF
}

// The log page: the device log texts, the client log tab over the client's
// own log database, and the device log tab against simulated devices.

#include "BridgeFixture.h"

#include "MediaProbe.h"

#include "DevSimProcess.h"
#include "QueuedSpy.h"
#include "admin/CLogInfoClient.h"
#include "admin/CLogInfoDevice.h"
#include "admin/CLogInfoWidget.h"
#include "app/CFuncWidgetManager.h"
#include "app/FunctionId.h"
#include "shell/FancyMessageBox.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QMap>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>

#include <cstring>
#include <memory>

namespace {

// Returns the text the shared message box holds now; a check made after an action sees only that
// action's notice if clearTip ran before it, and an empty text means no notice was given.
QString tip()
{
    return FancyMessageBox::instance()->text();
}

// Empties the shared message box's text, so the next tip() shows only what was set after this
// call.
void clearTip()
{
    FancyMessageBox::instance()->setText(QString());
}

// Gives an empty string for a cell with no item, so a check on a row past the model's end fails as
// a mismatch instead of dereferencing null.
QString cell(const QStandardItemModel* m, int row, int column)
{
    const QStandardItem* item = m->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

// ---- Device log texts -----------------------------------------------------------

class LogTextsTest : public BridgeTest {
protected:
    // Turns off the fixture's login at start; these cases call only the text translation of the
    // device tab and the static remark lookup.
    LogTextsTest() { loginOnStart = false; }
};

// Feeds category, status and info to translateLogInfo and checks typeText and remarkText; an empty
// expected text marks a code with no row, e.g. categories 0, 8, INT_MIN and -1 give no type and no
// remark, while 1/12 keeps the type "System" but leaves the remark empty.
TEST_F(LogTextsTest, TranslateLogInfoTable)
{
    CLogInfoDevice tab;
    struct Case {
        int category;
        int status;
        const char* info;
        const char* type;
        const char* remark;
    };
    // The rows show how info is matched: "NetDNS" becomes "DNS" but "NetDNS2" and "netdns" are
    // kept as they stand, so only the whole, exact word is translated. Some statuses ignore info,
    // e.g. 1/3 gives "Recover Time" and 6/1 "Logout". Alarm status 36 shows "[] Local Alarm,
    // channel 1", with info taken as the channel, while -1 gives no remark.
    const Case cases[] = {
        {0, 0, "x", "", ""},
        {8, 1, "x", "", ""},
        {INT_MIN, 1, "x", "", ""}, // any number a device sends
        {-1, 1, "x", "", ""},
        {1, 0, "Normal", "System", "[Shut Down] Normal"},
        {1, 1, "TimeChanged", "System", "[Time Changed] Check Time"},
        {1, 1, "other", "System", "[Time Changed] other"},
        {1, 3, "ignored", "System", "Recover Time"},
        {1, 4, "ServerError", "System", "[NTP] Server Error"},
        {1, 5, "All", "System", "[Clear Log] All"},
        {1, 6, "User", "System", "[Reboot] User"},
        {1, 11, "Ok", "System", "[Save System State] OK"},
        {1, 12, "x", "System", ""},
        {2, 0, "NetDNS", "Configuration", "[Save Config] DNS"},
        {2, 0, "NetDNS2", "Configuration", "[Save Config] NetDNS2"},
        {2, 0, "netdns", "Configuration", "[Save Config] netdns"},
        {2, 0, "BlindDetect", "Configuration", "[Save Config] Camera Masking"},
        {2, 0, "GUISet", "Configuration", "[Save Config] GUI"},
        {2, 0, "TranCommData", "Configuration", "[Save Config] Serial Data Channel"},
        {2, 0, "Custom", "Configuration", "[Save Config] Custom"},
        {2, 1, "NetDNS", "Configuration", ""},
        {3, 2, "x", "Storage", "Disk Full"},
        {3, 4, "x", "Storage", "[Disk Error] x"},
        {4, 36, "1", "Alarm Events", "[] Local Alarm, channel 1"},
        {4, 12, "2", "Alarm Events", "[Event Stop] Local Alarm, channel 2"},
        {4, 47, "z", "Alarm Events", "[] IP Conflict z"},
        {4, 6, "", "Alarm Events", "[Event Start] Video Split"},
        {4, -12, "5", "Alarm Events", "[] Local Alarm, channel 5"},
        {4, -1, "5", "Alarm Events", ""},
        {5, 0, "anything", "Recording", "[Record] Manual Record"},
        {5, 3, "", "Recording", "[Record] Unknown"},
        {5, 4, "", "Recording", ""},
        {6, 0, "admin", "Accounts", "[Login] admin"},
        {6, 1, "admin", "Accounts", "Logout"},
        {7, 2, "PlayBack", "Files", "[File Access] Playback"},
        {7, 3, "x", "Files", ""},
    };
    // Each case first translates a known row (1/0 "prior"), so a case that expects empty texts
    // proves the texts are cleared and not left from the previous call.
    for (const Case& c : cases) {
        // A code without a row right after one with a row keeps nothing.
        tab.translateLogInfo(1, 0, QStringLiteral("prior"));
        // The failure message carries category/status, and for the remark also info, so a failing
        // row can be found in the table.
        tab.translateLogInfo(c.category, c.status, QString::fromUtf8(c.info));
        EXPECT_EQ(tab.typeText(), QString::fromUtf8(c.type)) << c.category << "/" << c.status;
        EXPECT_EQ(tab.remarkText(), QString::fromUtf8(c.remark)) << c.category << "/" << c.status << " " << c.info;
    }

    // The object of an entry: a user only for an account's entry; what any
    // other entry is about stands in its remark, in words.
    const struct {
        // This table passes the entry's object as a fourth argument to translateLogInfo; only the
        // Accounts row (category 6) fills the user column, and the other rows must show their
        // object inside the remark.
        int category;
        int status;
        const char* info;
        const char* object;
        const char* remark;
        const char* user;
    } objects[] = {
        {2, 0, ":Main", "Encode", "[Save Config] Encoding (Main Stream)", ""},
        {2, 0, ":Extra", "Encode", "[Save Config] Encoding (Extra Stream)", ""},
        {3, 0, "ReadWrite", "ReadWrite", "[Disk Setup] Read/Write", ""},
        {1, 0, "1", "Normal", "[Shut Down] Normal", ""},
        {1, 10, "", "&Update host ip", "[NAT Server] Host Address Updated", ""},
        {6, 0, "Userislocked!", "admin", "[Login] The user is locked!", "admin"},
        {7, 2, "Download", "Download", "[File Access] Download", ""},
    };
    // No priming call precedes these cases, so every row here has to produce its remark by itself.
    for (const auto& o : objects) {
        tab.translateLogInfo(o.category, o.status, QString::fromUtf8(o.info), QString::fromUtf8(o.object));
        EXPECT_EQ(tab.remarkText(), QString::fromUtf8(o.remark)) << o.object;
        EXPECT_EQ(tab.userText(), QString::fromUtf8(o.user)) << o.object;
    }
}

// The remarks the program stores in English stay the keys older logs hold;
// the page shows each with its display text.
TEST_F(LogTextsTest, StoredClientRemarksShowTheirDisplayText)
{
    // Each stored text is the English key that log rows in the database hold, and each shown text
    // is what the page displays for it; the last pair is no known key and must come back
    // unchanged.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"Stream Type:Main Stream", "Stream type: main stream"},
        {"Stream Type:Sub Stream", "Stream type: sub stream"},
        {"Unknow", "Unknown"},
        {"View Name : Hall 2", "View name: Hall 2"},
        {"Local Playback", "Local Playback"},
        {"Regular", "Regular"},
        {"Regular, disk full", "Regular, record disk full"},
        {"Manual, no record disk", "Manual, no record disk"},
        // Not a stored remark: shown as it stands.
        {"Stream Type:Other", "Stream Type:Other"},
    };
    // remarkText is called as a static member, with no tab or database behind it.
    for (const auto& c : cases)
        EXPECT_EQ(CLogInfoClient::remarkText(QString::fromLatin1(c.stored)), QString::fromLatin1(c.shown)) << c.stored;
}

// ---- Client log tab -----------------------------------------------------------

namespace {

// Builds one operation log record (LogType 0) with the given sub type, time, device and channel;
// tests hand it to addLog and find its Info text "remark" in column 6 of the tab.
Tamber_LogInfo operation(int subType, const QDateTime& t, int device, int channel)
{
    Tamber_LogInfo r;
    // Zeroes every field the helper does not set, so the record carries no leftover bytes into the
    // database.
    std::memset(&r, 0, sizeof r);
    r.LogType = 0;
    r.SubLogType = subType;
    CSqlLogManager::setLogTime(&r, t);
    r.DeviceID = device;
    r.ChannelID = channel;
    // Copies at most sizeof Info - 1 bytes, so the last byte, zeroed by the memset, keeps Info
    // terminated.
    std::strncpy(r.Info, "remark", sizeof r.Info - 1);
    return r;
}

} // namespace

// Builds a fresh log page for each test on top of the fixture and keeps a pointer to its client
// tab; the page owns the tab, so tab is valid only while page lives.
class ClientLogTabTest : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        // Creates the shared message box before its text is cleared and before the page is built.
        FancyMessageBox::instance();
        clearTip();
        page = std::make_unique<CLogInfoWidget>();
        tab = page->clientTab();
    }
    void TearDown() override
    {
        // Destroys the page before the fixture tears down what its SetUp made.
        page.reset();
        BridgeTest::TearDown();
    }
    std::unique_ptr<CLogInfoWidget> page;
    CLogInfoClient* tab = nullptr;
};

// Adds 300 records at one time t: record 0 with device 0 and channel -1, the other 299 for device
// 4242 and channel 0. Pages hold 128 rows, so 300 = 128 + 128 + 44: search shows page 1, next
// shows page 2, next shows the last page of 44 with next off, and previous returns to page 2.
TEST_F(ClientLogTabTest, ThreeHundredRowsPageBy128AndAnEmptySubtypeSaysNoLogs)
{
    CSqlLogManager* log = CSqlLogManager::instance();
    const QDateTime t = QDateTime::currentDateTime().addSecs(-120);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(log->addLog(operation(9, t, i == 0 ? 0 : 4242, i == 0 ? -1 : 0)), 1);
    ASSERT_TRUE(log->flush(10000));

    // One entry in the type combo and 19 in the sub type combo; index 1 is "Login" and index 18 is
    // "Call View", and index 0 is used below to search every sub type again.
    EXPECT_EQ(tab->typeCombo()->count(), 1);
    EXPECT_EQ(tab->subTypeCombo()->count(), 19);
    EXPECT_EQ(tab->subTypeCombo()->itemText(1), QStringLiteral("Login"));
    EXPECT_EQ(tab->subTypeCombo()->itemText(18), QStringLiteral("Call View"));

    // The window runs from t - 1 s to t + 1 s and holds all 300 records; t lies two minutes back,
    // so rows written at the time of the test fall outside it.
    tab->beginEdit()->setDateTime(t.addSecs(-1));
    tab->endEdit()->setDateTime(t.addSecs(1));
    QStandardItemModel* m = tab->model();
    struct Step {
        QToolButton* button;
        int rows;
        bool previous;
        bool next;
    };
    // Each step clicks a button and expects the row count and both buttons' states, e.g. page 1
    // has previous off and next on, and the 44-row page has next off.
    const Step steps[] = {
        {tab->searchButton(), 128, false, true},
        {tab->nextButton(), 128, true, true},
        {tab->nextButton(), 44, true, false},
        {tab->previousButton(), 128, true, true},
    };
    int n = 0;
    for (const Step& s : steps) {
        s.button->click();
        EXPECT_EQ(m->rowCount(), s.rows) << "step " << n;
        EXPECT_EQ(tab->previousButton()->isEnabled(), s.previous) << "step " << n;
        EXPECT_EQ(tab->nextButton()->isEnabled(), s.next) << "step " << n;
        // Column 0 numbers rows within the page, so every page starts at "1".
        EXPECT_EQ(cell(m, 0, 0), QStringLiteral("1")) << "step " << n;
        ++n;
    }
    // After the last step (page 2), row 127 is numbered 128.
    EXPECT_EQ(cell(m, 127, 0), QStringLiteral("128"));
    // Sub type 9 shows as "Download Record", and the user column holds the fixture's user "admin".
    EXPECT_EQ(cell(m, 0, 2), QStringLiteral("admin"));
    EXPECT_EQ(cell(m, 0, 3), QStringLiteral("Download Record"));
    // A device the core does not have: the lookup's error text.
    Tamber_DeviceInfo d;
    std::memset(&d, 0, sizeof d);
    // Device 4242 is unknown to the core, so the device cell holds the error text of this lookup's
    // failing code; the code is taken at run time rather than written out.
    const int lookup = logic->getDeviceInfo(4242, &d);
    ASSERT_LE(lookup, 0);
    EXPECT_EQ(cell(m, 0, 4), CGlobalLogic::errorText(lookup));
    EXPECT_FALSE(cell(m, 0, 4).isEmpty());
    // Channel 0 is shown as "1", one-based.
    EXPECT_EQ(cell(m, 0, 5), QStringLiteral("1"));
    EXPECT_EQ(cell(m, 0, 6), QStringLiteral("remark"));
    // The time column uses the form yyyy-MM-dd hh:mm:ss.
    EXPECT_EQ(cell(m, 0, 1), t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    // Searching and paging through rows gives no notice.
    EXPECT_TRUE(tip().isEmpty());

    // The first record (no device, no channel) leaves both cells empty.
    tab->searchButton()->click();
    EXPECT_TRUE(cell(m, 0, 4).isEmpty());
    EXPECT_TRUE(cell(m, 0, 5).isEmpty());

    // "Login" has no row in the range.
    tab->subTypeCombo()->setCurrentIndex(1);
    tab->searchButton()->click();
    EXPECT_EQ(m->rowCount(), 0);
    EXPECT_EQ(tip(), QStringLiteral("No logs"));
    EXPECT_FALSE(tab->previousButton()->isEnabled());
    EXPECT_FALSE(tab->nextButton()->isEnabled());

    // A range whose begin is not before its end is refused; nothing changes.
    tab->subTypeCombo()->setCurrentIndex(0);
    tab->searchButton()->click();
    clearTip();
    tab->endEdit()->setDateTime(tab->beginEdit()->dateTime());
    tab->searchButton()->click();
    EXPECT_EQ(tip(), QStringLiteral("The begin time is later than the end time."));
    EXPECT_EQ(m->rowCount(), 128);
}

// Record rows keep the device's name written with them, so they still show "Gate" after the device
// is removed and added again under a new id. writeRecordLog takes a zero-based channel (0 shows
// "1", 1 shows "2") and its last argument picks the remark, manual giving "Manual" and plan giving
// "Regular".
TEST_F(ClientLogTabTest, RowsOfARemovedDeviceKeepItsNameAndRecordRowsTellTheirKind)
{
    const QString name = QStringLiteral("Gate");
    const long gate = logic->addDevice(0, 0, QStringLiteral("127.0.0.2"), 34567, QString(), QStringLiteral("admin"),
                                       QStringLiteral("x"), name, 0);
    // addDevice returns a positive id on success.
    ASSERT_GT(gate, 0);
    const QDateTime begin = QDateTime::currentDateTime().addSecs(-2);
    logic->writeRecordLog(gate, 0, 5, TAMBER_LOCAL_RECORD_MANUAL);
    logic->writeRecordLog(gate, 1, 6, TAMBER_LOCAL_RECORD_PLAN);
    // A row of an older version: no name noted.
    CSqlLogManager* log = CSqlLogManager::instance();
    // A sub type 6 row for device 4242 written through operation() carries no device name, so the
    // tab can only look the device up by id.
    ASSERT_EQ(log->addLog(operation(6, QDateTime::currentDateTime(), 4242, 0)), 1);
    ASSERT_TRUE(log->flush(10000));
    // Reads logs.db directly: the device's rows must hold DeviceName "Gate" and the stored English
    // remark keys, joined here as "Gate:Manual,Gate:Regular".
    EXPECT_EQ(sqliteAnswer(home.file("data/users/admin/logs.db"),
                           QString("SELECT group_concat(DeviceName || ':' || Info) FROM operateLogInfo WHERE "
                                   "DeviceID=%1")
                               .arg(gate)),
              QStringLiteral("Gate:Manual,Gate:Regular"));

    // The device is removed and added again, under a new id.
    ASSERT_EQ(logic->removeDevice(gate), 0);
    const long again = logic->addDevice(0, 0, QStringLiteral("127.0.0.2"), 34567, QString(), QStringLiteral("admin"),
                                        QStringLiteral("x"), name, 0);
    ASSERT_GT(again, 0);
    ASSERT_NE(again, gate);

    tab->beginEdit()->setDateTime(begin);
    tab->endEdit()->setDateTime(begin.addSecs(120));
    tab->searchButton()->click();
    QStandardItemModel* m = tab->model();
    // The rows of this test (the login's own row may stand among them).
    QList<int> rows;
    // Skips "Login" rows, since the fixture's own login may fall inside this window.
    for (int r = 0; r < m->rowCount(); ++r)
        if (cell(m, r, 3) != QStringLiteral("Login"))
            rows << r;
    // Exactly the three rows written by this test must remain.
    ASSERT_EQ(rows.size(), 3);
    struct Want {
        const char* type;
        QString device;
        const char* channel;
        const char* remark;
    };
    // Sub types 5 and 6 show as "Start Record" and "Stop Record"; the name-less row shows the
    // error text of code -2 for its unknown device and its Info "remark".
    const Want want[] = {{"Start Record", name, "1", "Manual"},
                         {"Stop Record", name, "2", "Regular"},
                         {"Stop Record", CGlobalLogic::errorText(-2), "1", "remark"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int r = rows.at(i);
        EXPECT_EQ(cell(m, r, 3), QString::fromLatin1(want[i].type));
        EXPECT_EQ(cell(m, r, 4), want[i].device);
        EXPECT_EQ(cell(m, r, 5), QString::fromLatin1(want[i].channel));
        EXPECT_EQ(cell(m, r, 6), QString::fromLatin1(want[i].remark));
    }
}

// A recording that ended because the record disks took no more says why in
// its row, and a record disk that turns full, or whose recordings cannot make
// the room to overwrite, gets a row of its own, once per turn.
TEST_F(ClientLogTabTest, RecordingsEndedForWantOfRoomAndDisksThatTakeNoMoreAreLogged)
{
    const long gate = logic->addDevice(0, 0, QStringLiteral("127.0.0.2"), 34567, QString(), QStringLiteral("admin"),
                                       QStringLiteral("x"), QStringLiteral("Gate"), 0);
    ASSERT_GT(gate, 0);
    const QDateTime begin = QDateTime::currentDateTime().addSecs(-2);
    // Passes logic as the callback's user value, which every call below repeats.
    const intptr_t user = reinterpret_cast<intptr_t>(logic);
    CGlobalLogic::clientEventCallback(TAMBER_CAT_DEVICE, TAMBER_DEV_RECORD_STOPPED, gate, 1, -1,
                                      TAMBER_LOCAL_RECORD_PLAN, TAMBER_RECORD_NO_ROOM, 0, user);
    CGlobalLogic::clientEventCallback(TAMBER_CAT_DEVICE, TAMBER_DEV_RECORD_STOPPED, gate, 0, -1,
                                      TAMBER_LOCAL_RECORD_MANUAL, TAMBER_RECORD_NO_ROOM, 0, user);
    // The disk path goes through the callback as a pointer cast to intptr_t; the QByteArray lives
    // until the end of the test, so the pointer stays valid for each call.
    const QByteArray disk = QByteArrayLiteral("/media/rec");
    // Full; told again; then full where overwriting cannot make the room
    // (what it needed, in p5); told again; room again.
    const std::pair<int, int> told[] = {{TAMBER_DISK_FULL, 0},   {TAMBER_DISK_FULL, 0},  {TAMBER_DISK_FULL, 300},
                                        {TAMBER_DISK_FULL, 300}, {TAMBER_DISK_ROOM, 0}};
    for (const auto& t : told)
        CGlobalLogic::clientEventCallback(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_DISK, t.first, -5, 20,
                                          reinterpret_cast<intptr_t>(disk.constData()), t.second, 0, user);
    // Waits until logic tracks no disk state, i.e. the closing "room" notice has been handled,
    // then flushes the log so the tab can read the rows.
    ASSERT_TRUE(waitFor([&] { return logic->recordDiskStates().isEmpty(); }));
    CSqlLogManager* log = CSqlLogManager::instance();
    ASSERT_TRUE(log->flush(10000));

    tab->beginEdit()->setDateTime(begin);
    tab->endEdit()->setDateTime(begin.addSecs(120));
    tab->searchButton()->click();
    QStandardItemModel* m = tab->model();
    QStringList shown;
    for (int r = 0; r < m->rowCount(); ++r)
        if (cell(m, r, 3) != QStringLiteral("Login"))
            shown << QStringList{cell(m, r, 3), cell(m, r, 4), cell(m, r, 5), cell(m, r, 6)}.join('|');
    // Stop rows come in the order sent (channel 1 shows "2", channel 0 shows "1"); disk rows leave
    // device and channel empty and hold the disk's path as the remark.
    EXPECT_EQ(shown, (QStringList{"Stop Record|Gate|2|Regular, record disk full",
                                  "Stop Record|Gate|1|Manual, record disk full", "Record Disk Full|||/media/rec",
                                  "Cannot Overwrite|||/media/rec"}));
}

TEST_F(ClientLogTabTest, TheLogPageIsFunctionNine)
{
    // The log page is the widget for FuncLog; the test deletes it itself and then destroys the
    // manager.
    QWidget* w = CFuncWidgetManager::instance()->getFunctionWidget(FuncLog);
    auto* logPage = qobject_cast<CLogInfoWidget*>(w);
    ASSERT_TRUE(logPage);
    EXPECT_EQ(logPage->tabs()->count(), 2);
    EXPECT_EQ(logPage->tabs()->tabText(0), QStringLiteral("Client"));
    EXPECT_EQ(logPage->tabs()->tabText(1), QStringLiteral("Device"));
    delete w;
    CFuncWidgetManager::destroy();
}

// ---- Device log tab against the simulator -----------------------------------

namespace {

// Three simulated devices on distinct loopback addresses holding 37, 130 and 3 log entries: 37
// stays under one 128-row page, 130 spills 2 rows onto a second page, and 3 is the later, short
// answer in the ignored-answers test.
const char* const kDevicesIni = "[device.Log37]\n"
                                "address = 127.0.0.71\n"
                                "password = pw\n"
                                "log_count = 37\n"
                                "[device.Log130]\n"
                                "address = 127.0.0.72\n"
                                "password = pw\n"
                                "log_count = 130\n"
                                "[device.Log3]\n"
                                "address = 127.0.0.73\n"
                                "password = pw\n"
                                "log_count = 3\n";

} // namespace

// Starts the simulator before the fixture's own SetUp and adds all three devices online before
// building the page, so the device combo, filled at the first switch to tab 1, lists all three.
class DeviceLogTabTest : public BridgeTest {
protected:
    void SetUp() override
    {
        std::string error;
        // On a failed start the ASSERT returns from SetUp before the fixture's setup runs,
        // printing the simulator's error.
        ASSERT_TRUE(sim.start(kDevicesIni, &error)) << error;
        BridgeTest::SetUp();
        FancyMessageBox::instance();
        clearTip();
        for (const char* name : {"Log37", "Log130", "Log3"})
            ids[name] = addOnline(name);
        page = std::make_unique<CLogInfoWidget>();
        tab = page->deviceTab();
        // The combo stays empty until the device tab is first shown, then holds the three devices.
        EXPECT_EQ(tab->deviceCombo()->count(), 0); // filled at the first switch of tab
        page->tabs()->setCurrentIndex(1);
        EXPECT_EQ(tab->deviceCombo()->count(), 3);
        // The search window runs from a day back to an hour ahead, so it holds every entry the
        // simulator has.
        tab->beginEdit()->setDateTime(QDateTime::currentDateTime().addDays(-1));
        tab->endEdit()->setDateTime(QDateTime::currentDateTime().addSecs(3600));
    }
    void TearDown() override
    {
        page.reset();
        BridgeTest::TearDown();
    }
    // Creates the spy before addDevice so a deviceConnected emitted at once is not missed, then
    // waits up to 20 s for a signal whose first argument is the new id; it returns the id even
    // when the wait fails, which is marked by the EXPECT.
    long addOnline(const char* name)
    {
        const auto address = sim.device(name);
        QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
        const int id = logic->addDevice(0, 0, QString::fromStdString(address.ip), address.port, QString(), "admin",
                                        "pw", QString::fromLatin1(name), 0);
        EXPECT_GT(id, 0);
        EXPECT_TRUE(waitFor([&] {
            for (const auto& args : connected)
                if (args.at(0).toLongLong() == id)
                    return true;
            return false;
        }, 20000)) << name << " never came online";
        return id;
    }
    // Selects a device in the combo by its shown name; a failed ASSERT returns only from this
    // helper, and the test goes on with the previous selection.
    void choose(const char* name)
    {
        const int i = tab->deviceCombo()->findText(QString::fromLatin1(name));
        ASSERT_GE(i, 0) << name;
        tab->deviceCombo()->setCurrentIndex(i);
    }
    // Waits up to 15 s for at least n rows, since device answers arrive asynchronously; callers
    // check the exact count afterwards.
    bool rows(int n) { return waitFor([&] { return tab->model()->rowCount() >= n; }, 15000); }

    DevSimProcess sim;
    std::map<std::string, long> ids;
    std::unique_ptr<CLogInfoWidget> page;
    CLogInfoDevice* tab = nullptr;
};

// Entries are numbered from 1, so entry k sits at model row k - 1; columns are 0 number, 1 time, 2
// user, 3 type and 4 remark, and only the Accounts row has a user.
TEST_F(DeviceLogTabTest, OneOfEachKindReadsAsTheTable)
{
    choose("Log37");
    tab->searchButton()->click();
    ASSERT_TRUE(rows(37));
    QStandardItemModel* m = tab->model();
    EXPECT_EQ(m->rowCount(), 37);
    struct Row {
        int row;
        const char* type;
        const char* remark;
        const char* user;
    };
    const Row expected[] = {
        {6, "System", "[NTP] Server Error", ""},
        {8, "System", "[Reboot] User", ""},
        {14, "Configuration", "[Save Config] Encoding (Main Stream)", ""},
        {15, "Storage", "[Disk Setup] Read/Write", ""},
        {21, "Alarm Events", "[Event Stop] Motion Detect, channel 3", ""},
        {24, "Accounts", "[Login] The user is locked!", "admin"},
    };
    for (const Row& r : expected) {
        EXPECT_EQ(cell(m, r.row - 1, 0), QString::number(r.row));
        EXPECT_EQ(cell(m, r.row - 1, 3), QString::fromLatin1(r.type)) << r.row;
        EXPECT_EQ(cell(m, r.row - 1, 4), QString::fromLatin1(r.remark)) << r.row;
        EXPECT_EQ(cell(m, r.row - 1, 2), QString::fromLatin1(r.user)) << r.row;
    }
    EXPECT_FALSE(cell(m, 0, 1).isEmpty());
    // 37 entries fit on one page, so next stays off.
    EXPECT_FALSE(tab->nextButton()->isEnabled());

    // A range in 2001 holds nothing.
    tab->beginEdit()->setDateTime(QDateTime(QDate(2001, 3, 1), QTime(0, 0)));
    tab->endEdit()->setDateTime(QDateTime(QDate(2001, 3, 2), QTime(0, 0)));
    // The model empties at once on the search, while the "No logs" notice comes with the device's
    // answer, so only the notice is waited for before the model is checked again.
    tab->searchButton()->click();
    EXPECT_EQ(m->rowCount(), 0);
    EXPECT_TRUE(waitFor([] { return tip() == QStringLiteral("No logs"); }, 15000)) << tip().toStdString();
    EXPECT_EQ(m->rowCount(), 0);

    // Begin not before end: refused.
    clearTip();
    // An equal begin and end is refused at once, with no device request and no wait.
    tab->endEdit()->setDateTime(tab->beginEdit()->dateTime());
    tab->searchButton()->click();
    EXPECT_EQ(tip(), QStringLiteral("The begin time is later than the end time."));
}

// 130 entries: the first page has 128 rows with next on and previous off, the next page the last 2
// numbered 1 and 2, and previous brings back the first page with the same first time.
TEST_F(DeviceLogTabTest, PagesOf128AndBack)
{
    choose("Log130");
    tab->searchButton()->click();
    ASSERT_TRUE(waitFor([&] { return tab->model()->rowCount() == 128 && tab->nextButton()->isEnabled(); }, 15000));
    EXPECT_FALSE(tab->previousButton()->isEnabled());
    const QString firstTime = cell(tab->model(), 0, 1);

    // A changed criterion disables paging; setting it back restores it.
    const QDateTime end = tab->endEdit()->dateTime();
    tab->endEdit()->setDateTime(end.addSecs(60));
    EXPECT_FALSE(tab->nextButton()->isEnabled());
    tab->endEdit()->setDateTime(end);
    EXPECT_TRUE(tab->nextButton()->isEnabled());

    tab->nextButton()->click();
    ASSERT_TRUE(waitFor([&] { return tab->model()->rowCount() == 2 && tab->previousButton()->isEnabled(); }, 15000));
    EXPECT_EQ(cell(tab->model(), 0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(tab->model(), 1, 0), QStringLiteral("2"));
    EXPECT_FALSE(tab->nextButton()->isEnabled());

    tab->previousButton()->click();
    ASSERT_TRUE(waitFor([&] { return tab->model()->rowCount() == 128 && tab->nextButton()->isEnabled(); }, 15000));
    EXPECT_EQ(cell(tab->model(), 0, 1), firstTime);
    EXPECT_FALSE(tab->previousButton()->isEnabled());
}

// Searches Log130 and then Log3 straight after; both devices answer, and the tab must show only
// Log3's 3 rows with next off, although Log130 sent a full page of 128.
TEST_F(DeviceLogTabTest, AnswersOfAnEarlierDeviceAreIgnored)
{
    // Counted on this thread: the records come from the core's threads, and
    // a spy read here while one of them appends would race with it.
    QMap<long, int> counts;
    // The context object ties the connection to this test; its destruction at the end disconnects
    // the lambda, which holds counts by reference.
    QObject context;
    QObject::connect(logic, &CGlobalLogic::deviceLogInfoSearch, &context,
                     [&](Tamber_LogInfo log, int) { ++counts[long(log.DeviceID)]; }, Qt::QueuedConnection);
    choose("Log130");
    tab->searchButton()->click();
    choose("Log3");
    tab->searchButton()->click();
    // QMap::value gives 0 for a device not yet counted.
    auto seen = [&](long device) { return counts.value(device); };
    ASSERT_TRUE(waitFor([&] { return seen(ids["Log3"]) == 3 && seen(ids["Log130"]) == 128; }, 20000))
        << seen(ids["Log3"]) << " " << seen(ids["Log130"]);
    // Delivers any queued answer still pending before the model is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(tab->model()->rowCount(), 3);
    EXPECT_FALSE(tab->nextButton()->isEnabled());
}

// Clearing the combo leaves no device: search gives "There is no device!", and so does next, which
// is forced on here so its handler runs and which that handler turns off again.
TEST_F(DeviceLogTabTest, WithoutDevicesTheSearchSaysSo)
{
    tab->deviceCombo()->clear();
    tab->searchButton()->click();
    EXPECT_EQ(tip(), QStringLiteral("There is no device!"));
    clearTip();
    tab->nextButton()->setEnabled(true);
    tab->nextButton()->click();
    EXPECT_EQ(tip(), QStringLiteral("There is no device!"));
    EXPECT_FALSE(tab->nextButton()->isEnabled());
}

// The network and system pages on their own, with blocks handed to them as
// the configuration window would: bounded counts, texts left as read, no
// account data in the debug output, and the combos whose stored value has
// no item.

#include "devconfig/frame/CBlockView.h"
#include "devconfig/frame/ConfigContext.h"
#include "devconfig/network/CNetDASConfig.h"
#include "devconfig/network/CNetDDNSConfig.h"
#include "devconfig/network/CNetPPOEConfig.h"
#include "devconfig/network/CNetRTSPConfig.h"
#include "devconfig/network/CNetTCPIPConfig.h"
#include "devconfig/system/COtherToolFunctionConfig.h"
#include "devconfig/system/CSystemConfig.h"
#include "shell/FancyMessageBox.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStringList>

#include <sys/stat.h>

namespace {

// The same device id goes into the global current device and into every answer, so each answer
// matches the page's target.
constexpr long kDevice = 7;

// Hands a block to a page as the answer to its read for the target.
template <class Page>
void answer(Page& page, const QByteArray& block)
{
    // The globals have to name the target before requestConfig. The answer then repeats that
    // device with channel -1, and holdsCurrentTarget confirms the page took the block as its own.
    g_lCurrentDeviceID = kDevice;
    g_nCurrentChannel = -1;
    page.requestConfig();
    page.onUpdateConfig(page.configType(), kDevice, -1, block);
    ASSERT_TRUE(page.holdsCurrentTarget());
}

// The block the page saves, or an empty one when it sends nothing.
template <class Page>
QByteArray saved(Page& page)
{
    // The spy only records emissions made after it exists, so it is created before onSaveConfig.
    // Argument 1 of the first emission is the block. No emission gives an empty array.
    QSignalSpy saves(&page, &CConfigPageBase::saveConfig);
    page.onSaveConfig();
    return saves.isEmpty() ? QByteArray() : saves.at(0).at(1).toByteArray();
}

// This list is shared by every test in the file. Only the account test fills it, so that test
// clears it first.
QStringList debugLines;

// The handler keeps every message whatever its type, so the account test can search all of them.
void keepDebug(QtMsgType, const QMessageLogContext&, const QString& text)
{
    debugLines << text;
}

class PageTest : public ::testing::Test {
protected:
    // Runs resetContext after each fixture test, because answer and the tests write the device
    // globals.
    void TearDown() override { DeviceConfig::resetContext(); }
};

} // namespace

TEST_F(PageTest, DdnsTypesAreBoundedAndNoEntryIsWrittenWithoutOne)
{
    CNetDDNSConfig page;
    // The count sits at 0, followed by 64-byte type names from offset 4. A stored count of 9 still
    // yields five items.
    QByteArray b(2004, '\0');
    CBlockView v(&b);
    v.setI32(0, 9);
    for (int i = 0; i < 5; ++i)
        v.setText(4 + 64 * i, 64, QStringLiteral("T%1").arg(i));
    answer(page, b);
    auto* types = page.findChild<QComboBox*>("comboBoxDDNSType");
    ASSERT_TRUE(types);
    EXPECT_EQ(types->count(), 5);

    // A negative count empties the combo. With no type to write, saving emits nothing.
    v.setI32(0, -1);
    answer(page, b);
    EXPECT_EQ(types->count(), 0);
    EXPECT_TRUE(saved(page).isEmpty());
}

TEST_F(PageTest, FullTextsWithoutNulGoBackAsRead)
{
    CNetPPOEConfig page;
    // The user text at 76 and the password at 140 each fill all 64 bytes with no NUL. Left
    // unedited, both come back byte for byte.
    QByteArray b(212, '\0');
    b.replace(76, 64, QByteArray(64, 'u'));
    b.replace(140, 64, QByteArray(64, 'p'));
    answer(page, b);
    const QByteArray out = saved(page);
    ASSERT_EQ(out.size(), 212);
    EXPECT_EQ(out.mid(76, 128), b.mid(76, 128));
    // An edited password is cut to 63 bytes and keeps its NUL.
    auto* password = page.findChild<QLineEdit*>("lineEditPassword");
    // 70 characters go out as 63 bytes plus a NUL, which fills the 64-byte field.
    password->setText(QString(70, QLatin1Char('q')));
    const QByteArray edited = saved(page);
    EXPECT_EQ(edited.mid(140, 64), QByteArray(63, 'q') + '\0');
    // An address with an empty part goes out as 0.0.0.0.
    auto* ip = page.findChild<QLineEdit*>("lineEditIP");
    // The address is the 4 bytes at 208. A three-part text does not parse, so zeros are written.
    ip->setText("127.0.0");
    EXPECT_EQ(saved(page).mid(208, 4), QByteArray(4, '\0'));
}

TEST_F(PageTest, RtspChecksPortsOfItsOwnCopy)
{
    // The message box exists before the page, so each case can read the last tip it was given.
    FancyMessageBox::instance();
    CNetRTSPConfig page;
    QByteArray net(2980, '\0');
    CBlockView n(&net);
    // HTTP port 80 sits at 80, TCP port 34567 at 84, a flag at 2568 and RTSP port 554 at 2640. The
    // page checks the typed port against these values in the block it read.
    n.setI32(80, 80);
    n.setI32(84, 34567);
    n.setU8(2568, 1);
    n.setI32(2640, 554);
    answer(page, net);
    auto* port = page.findChild<QLineEdit*>("lineEditPort");
    EXPECT_EQ(port->text(), "554");
    const struct {
        const char* port;
        const char* tip; // empty: saved
    } cases[] = {{"34567", "TCP Port and RTSP Port are the same"}, {"34570", "Port Conflict"}, {"80", "HTTP Port and RTSP Port are the same"}, {"8554", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        // The tip is cleared before each case, so an empty text afterwards means no tip was shown.
        FancyMessageBox::instance()->setText(QString());
        port->setText(c.port);
        const QByteArray out = saved(page);
        EXPECT_EQ(FancyMessageBox::instance()->text(), c.tip);
        // An empty tip means the case must save a block; any tip means nothing goes out. 34570 is
        // refused as a conflict even though it equals neither stored port.
        EXPECT_EQ(out.isEmpty(), *c.tip != 0);
    }
    // Emptied, the field shows "1" at once; the switch enables it.
    port->clear();
    EXPECT_EQ(port->text(), "1");
    page.findChild<QCheckBox*>("checkBoxEnable")->setChecked(false);
    EXPECT_FALSE(port->isEnabled());
}

TEST_F(PageTest, NoAccountDataInTheDebugOutput)
{
    CNetDASConfig page;
    QByteArray b(264, '\0');
    CBlockView v(&b);
    // The enable byte is at 0, and the user, password and serial are 64 bytes each at 72, 136 and
    // 200.
    v.setU8(0, 1);
    v.setText(72, 64, "secretuser");
    v.setText(136, 64, "secretpass");
    v.setText(200, 64, "SERIAL9");
    debugLines.clear();
    // The handler is installed before the answer and restored right after the save. That catches
    // every message from reading, editing and saving, while failures below still print normally.
    const QtMessageHandler previous = qInstallMessageHandler(keepDebug);
    answer(page, b);
    page.findChild<QLineEdit*>("lineEditPassword")->setText("otherpass");
    const QByteArray out = saved(page);
    qInstallMessageHandler(previous);
    EXPECT_EQ(CBlockView::reader(out).text(136, 64), "otherpass");
    // Both the value as read and the edited password must be absent from every line.
    for (const QString& line : debugLines) {
        EXPECT_FALSE(line.contains("secret")) << line.toStdString();
        EXPECT_FALSE(line.contains("otherpass")) << line.toStdString();
    }
}

TEST_F(PageTest, StoredValuesWithoutAnItemGoBackAsRead)
{
    CNetTCPIPConfig tcp;
    QByteArray net(2980, '\0');
    CBlockView n(&net);
    for (int at : {68, 72, 76, 280, 284})
        n.setIp4(at, 0x7F000001u);
    n.setI32(80, 80);
    n.setI32(84, 34567);
    n.setI32(2640, 554);
    n.setI32(108, 3); // "TransMission" exists only on device type 2
    // Device type 0 has no item for value 3, so the combo shows no selection, yet the saved block
    // keeps 3 at 108.
    g_nCurrentDeviceType = 0;
    answer(tcp, net);
    EXPECT_EQ(tcp.findChild<QComboBox*>("comboBoxTransPolicy")->currentIndex(), -1);
    EXPECT_EQ(CBlockView::reader(saved(tcp)).i32(108), 3);

    CSystemConfig system;
    QByteArray general(8812, '\0');
    CBlockView g(&general);
    // A stored count of 1000 with one name present still yields a single language item.
    g.setI32(228, 1000); // more languages than the block holds
    g.setText(232, 64, "English");
    g.setI32(8424, 50);
    g.setI32(8740, 3);   // Italian, which the device does not list
    g.setI32(8752, -4);
    answer(system, general);
    auto* language = system.findChild<QComboBox*>("comboBoxLanguage");
    EXPECT_EQ(language->count(), 1);
    EXPECT_EQ(language->currentIndex(), -1);
    // The video standard combo holds kMaxVideoStandards items whatever the block says.
    EXPECT_EQ(system.findChild<QComboBox*>("comboBoxVideoStandard")->count(), CSystemConfig::kMaxVideoStandards);
    // Both values without an item, 3 at 8740 and -4 at 8752, come back unchanged.
    const QByteArray out = saved(system);
    const CBlockView o = CBlockView::reader(out);
    EXPECT_EQ(o.i32(8740), 3);
    EXPECT_EQ(o.i32(8752), -4);
}

TEST_F(PageTest, UpgradeGroupFollowsTheFirmwareAndTheOnlineCheck)
{
    COtherToolFunctionConfig page;
    // Each case sets the build name, the build day in month 9 of 2014, whether an online check is
    // offered, its state and newer flag, and the record's name and date. It then expects whether
    // the local path shows, what the online label reads, and whether the button shows.
    struct Case {
        const char* build;
        int day;
        int offered;
        int state;
        int newer;
        const char* recordDate;
        const char* recordName;
        bool local;
        const char* online; // nullptr: online part hidden
        bool button;
    } cases[] = {
        {"HI3518E_72K41M_T85", 26, 0, 0, 0, "", "", false, nullptr, false},
        {"HI3518E_72K41M_T85", 27, 0, 0, 0, "", "", true, nullptr, false},
        {"hi3518e_72k41m_t85", 26, 0, 0, 0, "", "", true, nullptr, false},
        {"X", 26, 1, 0, 2, "2015-01-10", "NAME_V1.2", true, "Online upgrade failed", false},
        {"X", 26, 1, 1, 0, "2015-01-10", "NAME_V1.2", true, "The latest version is installed.", false},
        {"X", 26, 1, 1, 2, "2014-09-26", "NAME_V1.2", true, "The latest version is installed.", false},
        {"X", 26, 1, 1, 2, "2015-01-10", "NAME_V1.2", true, "V1.2", true},
        {"X", 26, 1, 1, 2, "2015-01-10", "PLAINNAME", true, "PLAINNAME", true},
    };
    auto* group = page.findChild<QGroupBox*>("groupBoxUpgrade");
    auto* path = page.findChild<QLineEdit*>("lineEditFilePath");
    auto* version = page.findChild<QLabel*>("labelOnlineUpgradeVersion");
    auto* button = page.findChild<QToolButton*>("toolButtonOnlineUpgrade");
    // In the first three rows only the day and the case of the build name decide whether the local
    // part shows. The other rows vary the online state and the record date.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.build) + " " + c.recordDate + " " + c.recordName);
        QByteArray b(3084, '\0');
        CBlockView v(&b);
        v.setText(96, 64, c.build);
        v.setI32(160, 2014);
        v.setI32(164, 9);
        v.setI32(168, c.day);
        v.setU8(196, quint8(c.offered));
        v.setI32(192, c.state);
        v.setI32(200, c.newer);
        v.setText(204, 128, c.recordName);
        v.setText(332, 16, c.recordDate);
        // Each answer must clear a path left from the previous case.
        path->setText("left from before");
        answer(page, b);
        EXPECT_TRUE(path->text().isEmpty());
        EXPECT_EQ(path->isVisibleTo(&page), c.local);
        // The group shows when either the local part or the online part does.
        EXPECT_EQ(group->isVisibleTo(&page), c.local || c.online);
        EXPECT_EQ(version->isVisibleTo(&page), c.online != nullptr);
        if (c.online) {
            EXPECT_EQ(version->text(), c.online);
        }
        EXPECT_EQ(button->isVisibleTo(&page), c.button);
    }
}

TEST_F(PageTest, DaysAgoStaysInRangeAndDeleteNeverSavesZero)
{
    COtherToolFunctionConfig page;
    QByteArray b(3084, '\0');
    // Offset 12 holds the days value, here 30.
    CBlockView(&b).setI32(12, 30);
    answer(page, b);
    auto* days = page.findChild<QLineEdit*>("lineEditDaysAgo");
    auto* mode = page.findChild<QComboBox*>("comboBoxAutoDelete");
    EXPECT_EQ(days->text(), "30");
    // An emptied field shows 1 at once, 0 becomes 1, and 999 is capped at 255, which is also what
    // gets saved.
    days->clear();
    EXPECT_EQ(days->text(), "1");
    days->setText("0");
    EXPECT_EQ(days->text(), "1");
    days->setText("999");
    EXPECT_EQ(days->text(), "255");
    EXPECT_EQ(CBlockView::reader(saved(page)).i32(12), 255);
    // Mode index 0 hides the days field, and the save then writes 0 at offset 12.
    mode->setCurrentIndex(0);
    EXPECT_FALSE(days->isVisibleTo(&page));
    EXPECT_EQ(CBlockView::reader(saved(page)).i32(12), 0);
}

TEST(ConfigFiles, ExportReplacesAFileOfTheSameNameAndImportReadsAtMostOneBlock)
{
    QTemporaryDir dir;
    // The name is Cfg_, the device name, the time stamp as year, month, day, hour and minute with
    // no separators, and then _.cfg.
    const QString path = dir.filePath(
        COtherToolFunctionConfig::exportFileName("NVR01", QDateTime(QDate(2016, 1, 5), QTime(21, 30))));
    EXPECT_TRUE(path.endsWith("/Cfg_NVR01_201601052130_.cfg"));
    ASSERT_TRUE(COtherToolFunctionConfig::writeConfigFile(path, "FIRST EXPORT"));
    // The shorter second write must replace the longer first one completely, so the read returns
    // exactly "SECOND" with no leftover tail.
    ASSERT_TRUE(COtherToolFunctionConfig::writeConfigFile(path, "SECOND"));
    QByteArray back;
    ASSERT_TRUE(COtherToolFunctionConfig::readConfigFile(path, &back));
    EXPECT_EQ(back, QByteArray("SECOND"));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // Only the owner may read and write the file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // 70000 bytes are written, but reading returns just kMaxConfigBytes of them.
    ASSERT_TRUE(COtherToolFunctionConfig::writeConfigFile(path, QByteArray(70000, 'x')));
    ASSERT_TRUE(COtherToolFunctionConfig::readConfigFile(path, &back));
    EXPECT_EQ(back.size(), COtherToolFunctionConfig::kMaxConfigBytes);
    EXPECT_FALSE(COtherToolFunctionConfig::readConfigFile(dir.filePath("missing.cfg"), &back));
    // "../a/b" turns into "_._a_b" in the file name.
    EXPECT_EQ(COtherToolFunctionConfig::exportFileName("../a/b", QDateTime(QDate(2016, 1, 5), QTime(9, 7))),
              "Cfg__._a_b_201601050907_.cfg");
}

TEST_F(PageTest, BrowsedUpgradePathsAreBounded)
{
    FancyMessageBox::instance();
    COtherToolFunctionConfig page;
    answer(page, QByteArray(3084, '\0'));
    // One slash plus kMaxUpgradePathBytes letters makes the path one byte over the limit.
    QString chosen = QLatin1Char('/') + QString(COtherToolFunctionConfig::kMaxUpgradePathBytes, QLatin1Char('a'));
    // The chooser returns the prepared path and checks that it was asked for an upgrade file.
    page.setChooser([&chosen](COtherToolFunctionConfig::Choice choice) {
        EXPECT_EQ(choice, COtherToolFunctionConfig::Choice::UpgradeFile);
        return chosen;
    });
    auto* path = page.findChild<QLineEdit*>("lineEditFilePath");
    path->setText("kept");
    FancyMessageBox::instance()->setText(QString());
    // The over-long path raises the tip and leaves "kept" in the field.
    page.onBtnLocalUpgradeBrowse();
    EXPECT_EQ(FancyMessageBox::instance()->text(), "The path of the upgrade file is too long!");
    EXPECT_EQ(path->text(), "kept");
    // One byte shorter fits exactly and is taken as the path.
    chosen.chop(1);
    page.onBtnLocalUpgradeBrowse();
    EXPECT_EQ(path->text(), chosen);
    // An empty choice leaves the previous path in place, so its length stays at the limit.
    chosen.clear();
    page.onBtnLocalUpgradeBrowse();
    EXPECT_EQ(path->text().size(), COtherToolFunctionConfig::kMaxUpgradePathBytes);
}

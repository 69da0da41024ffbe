// The network window and its tabs, the system and version pages and the
// maintenance window's other functions against simulated devices: tabs
// from the ability block, checks before a save, saves read back through
// the core, the mail test, export and import of the whole configuration,
// and firmware upgrades.

#include "DevConfigFixture.h"

#include "QueuedSpy.h"
#include "devconfig/frame/CBlockView.h"
#include "devconfig/frame/CDeviceConfigPanel.h"
#include "devconfig/frame/CEntrySelector.h"
#include "devconfig/image/CDSTSettingDlg.h"
#include "devconfig/network/CNetDDNSConfig.h"
#include "devconfig/network/CNetEmailConfig.h"
#include "devconfig/network/CNetRTSPConfig.h"
#include "devconfig/network/CNetTCPIPConfig.h"
#include "devconfig/network/CNetworkConfig.h"
#include "devconfig/system/COtherToolFunctionConfig.h"
#include "devconfig/system/CSystemConfig.h"
#include "devconfig/system/CSystemVersion.h"
#include "devconfig/system/CToolManagerConfig.h"
#include "shell/CButtonPanel.h"
#include "shell/CMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstring>
#include <functional>

#include <sys/stat.h>

namespace {

// Three simulated devices. Box offers every network service and two Wi-Fi networks. Bare lists
// only motion among its features, and the tabs test expects TCP/IP alone for it. Rebooter lists
// commands 2 and 29; the reboot tests expect both a TCP/IP save (type 2) and an import (written as
// block 29) on it to end in a restart.
const char* const kIni = "[device.Box]\n"
                         "address = 127.0.0.61\n"
                         "password = pw\n"
                         "analog = 4\n"
                         "dev_type = 0\n"
                         "wifi_networks = HomeNet,Office\n"
                         "[device.Bare]\n"
                         "address = 127.0.0.62\n"
                         "password = pw\n"
                         "analog = 4\n"
                         "features = motion\n"
                         "[device.Rebooter]\n"
                         "address = 127.0.0.63\n"
                         "password = pw\n"
                         "analog = 4\n"
                         "reboot_commands = 2,29\n";

// Titles in tab order, so comparing against a QStringList checks the order as well as which tabs
// exist.
QStringList tabTitles(const QTabWidget* tabs)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

// Searches all descendants of the page by object name. EXPECT_TRUE records a non-fatal failure
// that names the missing widget, so the test goes on to report more.
template <class T>
T* child(QWidget* page, const char* name)
{
    T* w = page->findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(w) << name;
    return w;
}

// The device command of a net service's block: 8192 plus its service code.
constexpr int kEmailCommand = 8192 + 3;
// These are the numbers the simulator stores blocks under, not the configuration types the pages
// read. The e-mail block is seeded under 8192 + 3 = 8195 and read back as type 5. The mail test is
// looked up under 8192 + 1006 = 9198.
constexpr int kMailTestCommand = 8192 + 1006;

} // namespace

// Runs every test below against the three devices of kIni.
class NetSysTest : public DevConfigFixture {
protected:
    const char* ini() const override { return kIni; }

    // Function 17 opens the network window with its tab widget.
    CNetworkConfig* openNetwork()
    {
        auto* net = open<CNetworkConfig>(17);
        return net;
    }
    // Makes the tab of that title current and returns its page.
    template <class T>
    T* tab(CNetworkConfig* net, const char* title)
    {
        // Matches the title exactly and makes that tab current before returning. A test therefore
        // acts on the page the window shows, and that page reads its block. If the page is not a
        // T, qobject_cast yields null.
        QTabWidget* tabs = net->tabWidget();
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == QLatin1String(title)) {
                tabs->setCurrentIndex(i);
                return qobject_cast<T*>(tabs->widget(i));
            }
        }
        // An unknown title is a non-fatal failure with a null result, so the caller's ASSERT_TRUE
        // stops the test.
        ADD_FAILURE() << "no tab " << title;
        return nullptr;
    }
    // The TCP/IP page's field.
    static QLineEdit* field(QWidget* page, const char* name) { return child<QLineEdit>(page, name); }
};

// ---- Network window ------------------------------------------------------------

TEST_F(NetSysTest, TabsFollowTheAbilityBlockAndPagesAreKept)
{
    // Box becomes the configuration target before any window opens. Every test starts this way, or
    // with another device's handle.
    click(box, -1);
    CNetworkConfig* net = openNetwork();
    ASSERT_TRUE(net);
    QTabWidget* tabs = net->tabWidget();
    // Box has all eight services, so the tabs come in this order.
    EXPECT_EQ(tabTitles(tabs), QStringList({"TCP/IP", "DAS", "Cloud", "Email", "FTP", "DDNS", "PPPoE", "RTSP"}));
    auto* tcp = qobject_cast<CNetTCPIPConfig*>(tabs->widget(0));
    ASSERT_TRUE(tcp);
    // Waits until the first page has read its block. Otherwise later steps would compare against a
    // page still loading.
    ASSERT_TRUE(ready(tcp));
    auto* rtsp = tab<CNetRTSPConfig>(net, "RTSP");
    ASSERT_TRUE(rtsp);
    ASSERT_TRUE(ready(rtsp));

    // Reopened after "RTSP": TCP/IP is current and type 2 is read again.
    window->onReturnMainPanel();
    QSignalSpy reads(window, &CDeviceConfigWidget::updateConfig);
    window->onFunctionSelected(17);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(waitFor([&] {
        for (const auto& r : reads)
            if (r.at(0).toInt() == 2)
                return true;
        return false;
    }, 15000));

    // A device without the services: TCP/IP alone; the pages stay.
    const long bare = addOnline("Bare");
    window->onReturnMainPanel();
    click(bare, -1);
    window->onFunctionSelected(17);
    EXPECT_EQ(tabTitles(tabs), QStringList({"TCP/IP"}));
    // The QPointer turns null if the RTSP page is deleted. Its staying set shows that removing the
    // tab only took the page out of the widget.
    QPointer<CNetRTSPConfig> kept(rtsp);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(rtsp->isVisible());

    // Back to the first device: the regained tab has the same page.
    window->onReturnMainPanel();
    click(box, -1);
    window->onFunctionSelected(17);
    // Box again gets all eight tabs, and the pointer checks show they reuse the pages made earlier
    // rather than new ones.
    EXPECT_EQ(tabs->count(), 8);
    EXPECT_EQ(tabs->widget(7), rtsp);
    EXPECT_EQ(tabs->widget(0), tcp);
}

// Every tab: what was typed and applied is what the tab shows once the
// window is left and the device's block read again; a save never reported
// without the device holding it.
TEST_F(NetSysTest, EveryTabShowsWhatItSavedOnceReadAgain)
{
    click(box, -1);
    CNetworkConfig* net = openNetwork();
    ASSERT_TRUE(net);
    // Each case gives the tab title, the configuration type its block is read under, an optional
    // checkbox to switch on first, and one line edit with the value to save.
    const struct Case {
        const char* tab;
        int type;
        const char* enable;
        const char* edit;
        const char* value;
    } cases[] = {
        {"TCP/IP", 2, nullptr, "lineEditHttpPort", "8081"},
        {"DAS", 3, "checkBoxEnable", "lineEditServerPort", "7001"},
        {"Cloud", 4, "checkBoxEnabe", "lineEditMTU", "1400"},
        {"Email", 5, "checkBoxEnable", "lineEditSMTPPort", "465"},
        {"FTP", 7, "checkBoxEnable", "lineEditServerPort", "2121"},
        {"DDNS", 8, "checkBoxEnable", "lineEditDomain", "cam.example.net"},
        {"PPPoE", 9, "checkBoxEnable", "lineEditUserName", "dsl"},
        {"RTSP", 10, "checkBoxEnable", "lineEditPort", "5540"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Pages are reached through their common base, since the loop only needs ready(), a
        // checkbox and a line edit.
        auto* page = tab<CConfigPageBase>(net, c.tab);
        ASSERT_TRUE(page);
        ASSERT_TRUE(ready(page));
        if (c.enable)
            child<QCheckBox>(page, c.enable)->setChecked(true);
        child<QLineEdit>(page, c.edit)->setText(QString::fromLatin1(c.value));
        clearTip();
        // The write count is taken before Apply. The wait then needs both a new write and a tip,
        // so a success tip shown without anything sent fails the case.
        const long long before = writes();
        press(net, "Apply");
        ASSERT_TRUE(waitFor([&] { return writes() > before && !tip().isEmpty(); }, 15000)) << tip().toStdString();
        EXPECT_TRUE(tip().contains("Success")) << tip().toStdString();

        // Leaving and reopening the window drops what the page holds on screen. The value can then
        // only come back from the device's block.
        window->onReturnMainPanel();
        QSignalSpy reads(window, &CDeviceConfigWidget::updateConfig);
        window->onFunctionSelected(17);
        page = tab<CConfigPageBase>(net, c.tab);
        ASSERT_TRUE(page);
        // The wait is for a read of this tab's own type. Checking earlier could see the text still
        // left in the widget from the edit.
        ASSERT_TRUE(waitFor([&] {
            for (const auto& r : reads)
                if (r.at(0).toInt() == c.type)
                    return true;
            return false;
        }, 15000));
        ASSERT_TRUE(ready(page));
        // The typed value survives only if the save wrote it and the reread parsed it into the
        // same field.
        EXPECT_EQ(child<QLineEdit>(page, c.edit)->text(), QString::fromLatin1(c.value));
        if (c.enable) {
            EXPECT_TRUE(child<QCheckBox>(page, c.enable)->isChecked());
        }
    }
}

TEST_F(NetSysTest, TcpIpChecksStopTheSaveWithTheirTips)
{
    click(box, -1);
    CNetworkConfig* net = openNetwork();
    auto* tcp = qobject_cast<CNetTCPIPConfig*>(net->tabWidget()->widget(0));
    ASSERT_TRUE(tcp && ready(tcp));
    // The block as read. Its size is checked at the end to show the page held a full TCP/IP block
    // while each check refused.
    const QByteArray before = tcp->configBlock();
    const struct {
        const char* tcpPort;
        const char* httpPort;
        const char* gateway;
        const char* tip;
    } cases[] = {
        {"8000", "8000", nullptr, "TCP Port and HTTP Port are the same"},
        {"34568", "80", nullptr, "Port Conflict"},
        {"34567", "34570", nullptr, "Port Conflict"},
        {"34567", "554", nullptr, "HTTP Port and RTSP Port are the same"},
        {"34567", "80", "127.0.0", "Gateway address error"},
    };
    // Each case expects its tip right after Apply with no wait, so these checks run before
    // anything is sent. In the third case a TCP port of 34567 with an HTTP port of 34570 is also
    // reported as a conflict.
    const long long writesBefore = writes("Box");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        field(tcp, "lineEditTCPPort")->setText(c.tcpPort);
        field(tcp, "lineEditHttpPort")->setText(c.httpPort);
        // Cases without their own gateway get a well-formed one, so only the named check can fail.
        // The short "127.0.0" is the malformed gateway case.
        field(tcp, "lineEditGateway")->setText(c.gateway ? c.gateway : "127.0.0.1");
        clearTip();
        press(net, "Apply");
        EXPECT_EQ(tip(), c.tip);
    }
    // Any write started by the loop has reached the simulator by now, so an unchanged count proves
    // none of the five presses sent a block.
    settleConfiguration(box); // a save sent has reached the device by now
    EXPECT_EQ(writes("Box"), writesBefore);
    EXPECT_EQ(before.size(), 2980);
}

TEST_F(NetSysTest, TcpIpSaveWritesTheAddressAndKeepsTheRest)
{
    click(box, -1);
    CNetworkConfig* net = openNetwork();
    auto* tcp = qobject_cast<CNetTCPIPConfig*>(net->tabWidget()->widget(0));
    ASSERT_TRUE(tcp && ready(tcp));
    const QByteArray before = tcp->configBlock();
    // Only the IP field changes. The read-back below shows which bytes of the 2980-byte block that
    // edit touches.
    field(tcp, "lineEditIP")->setText("127.0.0.42");
    clearTip();
    press(net, "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the TCP/IP settings: Success"; }, 15000)) << tip().toStdString();
    // Reads type 2 back from the device itself, not from the page, so this is what was stored.
    const QByteArray after = readBack(box, 2, -1);
    ASSERT_EQ(after.size(), 2980);
    // The address sits at offsets 68 to 71, stored as the four octets 127, 0, 0, 42 in order.
    // Everything before and after is byte-for-byte as read.
    EXPECT_EQ(after.mid(68, 4), QByteArray("\x7f\x00\x00\x2a", 4));
    EXPECT_EQ(after.left(68), before.left(68));
    EXPECT_EQ(after.mid(72), before.mid(72));
}

TEST_F(NetSysTest, TcpIpSaveThatNeedsARebootAsksAndReboots)
{
    const long rebooter = addOnline("Rebooter");
    click(rebooter, -1);
    CNetworkConfig* net = openNetwork();
    auto* tcp = qobject_cast<CNetTCPIPConfig*>(net->tabWidget()->widget(0));
    ASSERT_TRUE(tcp && ready(tcp));
    QString question;
    // Registers a handler for the next message box before Apply. It records the question and
    // answers Yes, so the save goes on to the restart.
    auto asked = whenShown<CMessageBox>([&question](CMessageBox* b) {
        question = b->text();
        buttonWithText(b, "Yes")->click();
    });
    press(net, "Apply");
    ASSERT_TRUE(waitFor([&] { return asked->seen; }, 15000));
    EXPECT_TRUE(question.endsWith("Restart now?")) << question.toStdString();
    // The simulator's reboot counter shows the device was really told to restart after the Yes.
    EXPECT_TRUE(waitFor([&] { return sim.stat("Rebooter", "reboots") == 1; }, 15000));
}

TEST_F(NetSysTest, WifiSearchAndPushClearRelays)
{
    click(box, -1);
    CNetworkConfig* net = openNetwork();
    // The answer to a Wi-Fi search comes back through this signal, carrying the device's raw list
    // block.
    QSignalSpy found(net, &CNetworkConfig::getSeviceWifiDevices);
    emit net->emitSearchWifiDevices();
    ASSERT_TRUE(waitFor([&] { return found.size() == 1; }, 15000));
    const QByteArray points = found.at(0).at(0).toByteArray();
    // A 4484-byte block whose first int is the count of networks: 2, for the two names in kIni.
    // The first name sits in a 36-byte field at offset 4.
    ASSERT_EQ(points.size(), 4484);
    EXPECT_EQ(CBlockView::reader(points).i32(0), 2);
    EXPECT_EQ(CBlockView::reader(points).text(4, 36), "HomeNet");

    QSignalSpy cleared(net, &CNetworkConfig::updateNetPMSClearPhoneInfoNum);
    // Command 23 with a four-byte zero argument. The relayed result is 1.
    emit net->emitclearPhoneInfoNum(23, QByteArray(4, '\0'));
    ASSERT_TRUE(waitFor([&] { return cleared.size() == 1; }, 15000));
    EXPECT_EQ(cleared.at(0).at(0).toInt(), 1);
}

TEST_F(NetSysTest, OkAndCancelReturnToTheStartPanel)
{
    click(box, -1);
    CNetworkConfig* net = openNetwork();
    auto* tcp = qobject_cast<CNetTCPIPConfig*>(net->tabWidget()->widget(0));
    ASSERT_TRUE(tcp && ready(tcp));
    // OK with a failing check: the tip, nothing sent, back on the panel.
    field(tcp, "lineEditIP")->setText("127.0");
    const long long before = writes("Box");
    clearTip();
    // OK runs the same checks as Apply. On failure it still shows the tip and returns to the start
    // panel rather than staying on the page.
    press(net, "OK");
    EXPECT_EQ(tip(), "IP address error");
    EXPECT_EQ(window->currentPage(), window->panel());

    // Functions 29 and 30 open the system and version pages. Cancel on one and OK on the other
    // each return to the panel, and neither is expected to send anything, as the unchanged write
    // count below confirms.
    auto* system = open<CSystemConfig>(29);
    ASSERT_TRUE(system && ready(system));
    press(system, "Cancel");
    EXPECT_EQ(window->currentPage(), window->panel());
    auto* version = open<CSystemVersion>(30);
    ASSERT_TRUE(version && ready(version));
    press(version, "OK");
    EXPECT_EQ(window->currentPage(), window->panel());
    settleConfiguration(box);
    EXPECT_EQ(writes("Box"), before);
}

// ---- E-mail test -----------------------------------------------------------------

class MailTest : public NetSysTest {
protected:
    void seed() override
    {
        // A 716-byte e-mail block. It holds a flag at 0, the server text at 4 in 64 bytes, port 25
        // at 72, and "none" in the recipient field at 273. The page shows that recipient as empty.
        QByteArray b = zeroBlock(716);
        CBlockView v(&b);
        v.setU8(0, 1);
        v.setText(4, 64, "127.0.0.1");
        v.setI32(72, 25);
        v.setText(273, 320, "none");
        seedBlock(kEmailCommand, b);
    }
};

TEST_F(MailTest, TestResultsFromTheDeviceTheBridgeAndAfterADeviceChange)
{
    click(box, -1);
    CNetworkConfig* net = openNetwork();
    auto* mail = tab<CNetEmailConfig>(net, "Email");
    ASSERT_TRUE(mail && ready(mail));
    EXPECT_EQ(field(mail, "lineEditRecipient")->text(), "");
    auto* status = child<QLabel>(mail, "labelStatus");
    auto* test = child<QPushButton>(mail, "pushButtonTest");
    // The mail test is expected to add exactly one write to the device, checked after the pass.
    const long long before = writes("Box");
    field(mail, "lineEditRecipient")->setText("ops@example.test");
    test->click();
    // Both the checking status and the disabled button appear as soon as the button is clicked,
    // before any answer.
    EXPECT_EQ(status->text(), "Checking...");
    EXPECT_FALSE(test->isEnabled());
    ASSERT_TRUE(waitFor([&] { return status->text() == "Test passed."; }, 15000)) << status->text().toStdString();
    EXPECT_EQ(writes("Box"), before + 1);
    // The simulator keeps the mail test's block under 9198. Its size shows the whole 716-byte mail
    // block is sent with the test.
    const std::string hex = sim.command("block Box " + std::to_string(kMailTestCommand) + " -1");
    EXPECT_EQ(QByteArray::fromHex(QByteArray::fromStdString(hex).trimmed()).size(), 716) << hex;
    EXPECT_TRUE(test->isEnabled());

    // A failure fed through the bridge.
    test->click();
    // Result 0 for type 6, fed through the logic's signal before the device answers, shows the
    // failure text at once. The device's own later pass then still replaces it.
    emit logic->deviceConfigSaved(box, -1, 6, 0);
    EXPECT_EQ(status->text(), "Could not connect to the server.");
    ASSERT_TRUE(waitFor([&] { return status->text() == "Test passed."; }, 15000));

    // The page now holds another device's block: an answer for the first
    // device is a failed check.
    const long other = addOnline("Rebooter");
    window->onReturnMainPanel();
    click(other, -1);
    window->onFunctionSelected(17);
    ASSERT_EQ(tab<CNetEmailConfig>(net, "Email"), mail);
    ASSERT_TRUE(waitFor([&] { return mail->heldDevice() == other && mail->isEnabled(); }, 15000))
        << mail->heldDevice() << " " << other << " " << int(mail->state()) << " " << mail->isVisible() << " "
        << tip().toStdString();
    // An answer naming Box now arrives while the page holds Rebooter. Even with result 1 it is
    // shown as a failed check.
    emit logic->deviceConfigSaved(box, -1, 6, 1);
    EXPECT_EQ(status->text(), "Check failed.");
}

TEST_F(MailTest, RecipientGoesWithItsNulAndTextsAsRead)
{
    click(box, -1);
    CNetworkConfig* net = openNetwork();
    auto* mail = tab<CNetEmailConfig>(net, "Email");
    ASSERT_TRUE(mail && ready(mail));
    QLineEdit* recipient = field(mail, "lineEditRecipient");
    recipient->clear();
    // Forty characters are typed, but the field keeps 31, leaving room for the NUL in the 32 bytes
    // written at 273.
    QTest::keyClicks(recipient, "abcdefghijabcdefghijabcdefghijabcdefghij");
    EXPECT_EQ(recipient->text().size(), 31);
    clearTip();
    press(net, "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the Email settings: Success"; }, 15000)) << tip().toStdString();
    const QByteArray after = readBack(box, 5, -1);
    ASSERT_EQ(after.size(), 716);
    // 31 characters followed by a NUL, which replaces the seeded "none" at the start of the field.
    EXPECT_EQ(after.mid(273, 32), QByteArray("abcdefghijabcdefghijabcdefghija") + '\0');
    // "none" was overwritten and nothing of it follows.
    EXPECT_EQ(after.mid(305, 4), QByteArray(4, '\0'));
    // The server text at 4 goes back as seeded, with its terminating NUL.
    EXPECT_EQ(after.mid(4, 10), QByteArray("127.0.0.1") + '\0');
}

// ---- DDNS -------------------------------------------------------------------------

class DdnsTest : public NetSysTest {
protected:
    void seed() override
    {
        // Head (service 1001): three types; entries (service 2).
        QByteArray head = zeroBlock(324);
        CBlockView h(&head);
        h.setI32(0, 3);
        h.setText(4, 64, "Oray");
        h.setText(68, 64, "NoIp");
        h.setText(132, 64, "DynDns");
        seedBlock(8192 + 1001, head);
        // Five 336-byte entries, one per type slot, with each domain at offset 66 of its entry:
        // 336 * 2 + 66 = 738 for the third.
        QByteArray entries = zeroBlock(1680);
        CBlockView e(&entries);
        for (int i = 0; i < 5; ++i)
            e.setText(336 * i + 66, 64, QStringLiteral("host%1.example.test").arg(i));
        seedBlock(8192 + 2, entries);
    }
};

TEST_F(DdnsTest, EditsOfEveryTypeAreKeptAndSaved)
{
    click(box, -1);
    CNetworkConfig* net = openNetwork();
    auto* ddns = tab<CNetDDNSConfig>(net, "DDNS");
    ASSERT_TRUE(ddns && ready(ddns));
    auto* types = child<QComboBox>(ddns, "comboBoxDDNSType");
    // The combo lists only as many types as the head's count says.
    EXPECT_EQ(items(types), QStringList({"Oray", "NoIp", "DynDns"}));
    QLineEdit* domain = field(ddns, "lineEditDomain");
    EXPECT_EQ(domain->text(), "host0.example.test");
    domain->setText("edited0.example.test");
    // Switching type shows that type's entry. Switching back restores the earlier edit, so each
    // type's edits are kept in the held entries, not lost on a switch.
    types->setCurrentIndex(2);
    EXPECT_EQ(domain->text(), "host2.example.test");
    domain->setText("edited2.example.test");
    types->setCurrentIndex(0);
    EXPECT_EQ(domain->text(), "edited0.example.test");
    clearTip();
    press(net, "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the DDNS settings: Success"; }, 15000)) << tip().toStdString();
    const QByteArray after = readBack(box, 8, -1);
    // The saved block is the head followed by the entries, 324 + 1680 = 2004 bytes, so entry
    // offsets below are shifted by 324.
    ASSERT_EQ(after.size(), 2004);
    const CBlockView v = CBlockView::reader(after);
    EXPECT_EQ(v.text(324 + 66, 64), "edited0.example.test");
    // The second entry was never shown or edited and goes back as seeded.
    EXPECT_EQ(v.text(324 + 336 + 66, 64), "host1.example.test");
    EXPECT_EQ(v.text(324 + 672 + 66, 64), "edited2.example.test");
    EXPECT_EQ(v.i32(0), 3);
}

// ---- System page -------------------------------------------------------------------

class SystemTest : public NetSysTest {
protected:
    void seed() override
    {
        // An 8812-byte system block. It holds the time-zone bias -330 at 220, a language count of
        // 4 at 228, then 64-byte names from 232, and 2 video standards at 8424 with names from
        // 8428.
        QByteArray b = zeroBlock(8812);
        CBlockView v(&b);
        v.setU8(0, 1);
        v.setI32(220, -330);
        v.setI32(228, 4);
        v.setText(232, 64, "English");
        v.setText(296, 64, "Klingon");
        v.setText(360, 64, "German");
        // An unknown language is seeded alongside known ones, and the page's combo is expected to
        // leave it out.
        v.setText(424, 64, "SimpChinese"); // the device's key; shown by its display text
        v.setI32(8424, 2);
        v.setText(8428, 64, "PAL");
        v.setText(8492, 64, "NTSC");
        // Seven ints from 8620. The page reads year, month and day from the first three, and
        // hours, minutes and seconds from the last three.
        const int clock[] = {2020, 2, 3, 0, 4, 5, 6};
        for (int i = 0; i < 7; ++i)
            v.setI32(8620 + 4 * i, clock[i]);
        v.setI32(8656, 9);  // no such disk-full action
        v.setI32(8736, 5);  // no such video standard
        // 8740 is the current language. 8 is German's code, as SystemZones checks below.
        v.setI32(8740, 8);
        v.setI32(8744, 7);  // no such date format
        v.setI32(8748, 1);
        // 8732 is the standby time the page shows.
        v.setI32(8732, 120);
        seedBlock(35, b);
    }
};

TEST_F(SystemTest, ZonesLanguagesAndALanguageOnlySave)
{
    click(box, -1);
    auto* page = open<CSystemConfig>(29);
    ASSERT_TRUE(page && ready(page));
    auto* zone = child<QComboBox>(page, "comboBoxTimeZone");
    // A bias of -330 minutes is shown as five and a half hours ahead of UTC.
    EXPECT_EQ(zone->currentText(), "[UTC+05:30]");
    EXPECT_TRUE(zone->isVisibleTo(page));
    auto* language = child<QComboBox>(page, "comboBoxLanguage");
    // The page shows display texts, "Chinese (Simplified)" for the device's SimpChinese, and drops
    // the unknown name.
    EXPECT_EQ(items(language), QStringList({"English", "German", "Chinese (Simplified)"}));
    EXPECT_EQ(language->currentText(), "German");
    // Values with no matching item leave the combo at index -1 rather than picking an item.
    EXPECT_EQ(child<QComboBox>(page, "comboBoxDateFormat")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(page, "comboBoxVideoStandard")->currentIndex(), -1);
    EXPECT_EQ(field(page, "lineEditStandbyTime")->text(), "120");
    // The page's held block, whose clock is the device's time when it was read. It is compared
    // below with what was sent.
    const QByteArray before = page->configBlock();

    clearTip();
    press(page, "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the System settings: Success"; }, 15000)) << tip().toStdString();
    // Apply without edits. The read-back shows which values go back unchanged.
    const QByteArray after = readBack(box, 35, -1);
    ASSERT_EQ(after.size(), 8812);
    const CBlockView v = CBlockView::reader(after);
    EXPECT_EQ(v.i32(8740), 8);
    EXPECT_EQ(v.i32(220), -330);
    // Values without an item go back as read; the clock is not set back.
    EXPECT_EQ(v.i32(8744), 7);
    EXPECT_EQ(v.i32(8656), 9);
    EXPECT_EQ(v.i32(8736), 5);
    // The clock goes out as read, so the device keeps its own time (which
    // every read tells, a little later than the page's).
    const QByteArray sent = QByteArray::fromHex(QByteArray::fromStdString(sim.command("block Box 35 -1")).trimmed());
    ASSERT_EQ(sent.size(), 8812);
    EXPECT_EQ(sent.mid(8620, 28), before.mid(8620, 28));
    // Builds a time from the clock ints, skipping the int at 8632.
    const auto clockOf = [](const CBlockView& b) {
        return QDateTime(QDate(b.i32(8620), b.i32(8624), b.i32(8628)), QTime(b.i32(8636), b.i32(8640), b.i32(8644)));
    };
    const QDateTime read = clockOf(CBlockView::reader(before));
    // The device's clock keeps running, so a later read must be at or after the one the page held,
    // and within ten minutes of it.
    EXPECT_GE(clockOf(v), read);
    EXPECT_LE(read.secsTo(clockOf(v)), 600);
    EXPECT_EQ(v.i32(8732), 120);

    // The DST dialog: cancelled, the records still take the clock's year;
    // accepted, they take the dialog's points (until the next save).
    auto* dstOn = child<QCheckBox>(page, "checkBoxDST");
    auto* setting = child<QToolButton>(page, "toolButtonDSTSetting");
    // The setting button follows the checkbox, enabled only while DST is on.
    dstOn->setChecked(false);
    EXPECT_FALSE(setting->isEnabled());
    dstOn->setChecked(true);
    ASSERT_TRUE(setting->isEnabled());
    for (const char* button : {"Cancel", "OK"}) {
        SCOPED_TRACE(button);
        // Runs the dialog once with each button. The handler clicks that button as soon as the
        // dialog shows, so setting->click() returns only after it closes.
        auto shown = whenShown<CDSTSettingDlg>([button](CDSTSettingDlg* d) { buttonWithText(d, button)->click(); });
        setting->click();
        EXPECT_TRUE(shown->seen);
        const CBlockView held = CBlockView::reader(page->configBlock());
        if (QLatin1String(button) == QLatin1String("Cancel")) {
            // After Cancel, the year fields at 8764 and 8788 equal the clock's year at 8620.
            EXPECT_EQ(held.i32(8764), held.i32(8620));
            EXPECT_EQ(held.i32(8788), held.i32(8620));
            EXPECT_GE(held.i32(8620), 2026);
        } else {
            // The seeded points have no date: the dialog's defaults, 1 May
            // and 1 October.
            EXPECT_EQ(held.i32(8768), 5);
            EXPECT_EQ(held.i32(8792), 10);
        }
    }
}

TEST_F(SystemTest, ABiasWithoutAZoneRoundTrips)
{
    // Reads the system block straight from the device and writes it back through the logic with
    // bias 180. The page then opens on a value the test chose, not on the seed.
    QByteArray b = readBack(box, 35, -1);
    ASSERT_EQ(b.size(), 8812);
    CBlockView(&b).setI32(220, 180);
    // QueuedSpy records the save's completion, so the wait below ends only once the device holds
    // the new bias.
    QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
    logic->setDeviceConfig(box, -1, 35, b.constData(), b.size());
    ASSERT_TRUE(waitFor([&] { return saved.size() == 1; }, 15000));
    click(box, -1);
    auto* page = open<CSystemConfig>(29);
    ASSERT_TRUE(page && ready(page));
    auto* zone = child<QComboBox>(page, "comboBoxTimeZone");
    // A bias of 180 minutes is shown as three hours behind UTC, in a list of 33 zones.
    EXPECT_EQ(zone->currentText(), "[UTC-03:00]");
    EXPECT_EQ(zone->count(), 33);
    clearTip();
    press(page, "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the System settings: Success"; }, 15000));
    const QByteArray roundTrip = readBack(box, 35, -1);
    // An Apply without edits writes the same bias back.
    EXPECT_EQ(CBlockView::reader(roundTrip).i32(220), 180);
    // Changing the date sends the clock.
    auto* date = child<QDateEdit>(page, "dateEditDate");
    // Editing the date makes the next save carry the page's clock instead of the one read.
    date->setDate(QDate(2021, 6, 7));
    clearTip();
    press(page, "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the System settings: Success"; }, 15000));
    const QByteArray clockSet = readBack(box, 35, -1);
    const CBlockView v = CBlockView::reader(clockSet);
    EXPECT_EQ(v.i32(8620), 2021);
    EXPECT_EQ(v.i32(8624), 6);
    EXPECT_EQ(v.i32(8628), 7);
}

TEST(SystemZones, EveryZoneRoundTrips)
{
    // Each bias maps to a zone value and back to itself, including quarter-hour and half-hour
    // offsets such as -345 and -525.
    for (int bias : {720, 660, 210, 0, -330, -345, -780, 180, -525}) {
        SCOPED_TRACE(bias);
        EXPECT_EQ(CSystemConfig::biasOfZoneValue(CSystemConfig::zoneValueOfBias(bias)), bias);
    }
    // Bias and shown offset have opposite signs. -330 gives UTC+05:30 and 210 (three and a half
    // hours) gives UTC-03:30.
    EXPECT_EQ(CSystemConfig::zoneText(CSystemConfig::zoneValueOfBias(-330)), "[UTC+05:30]");
    EXPECT_EQ(CSystemConfig::zoneText(CSystemConfig::zoneValueOfBias(210)), "[UTC-03:30]");
    EXPECT_EQ(CSystemConfig::languageCode("German"), 8);
    // Lookup is case-sensitive: "german" has no code.
    EXPECT_EQ(CSystemConfig::languageCode("german"), -1);
    // The device's names are the keys, never their display texts.
    EXPECT_EQ(CSystemConfig::languageCode("Poland"), 11);
    EXPECT_EQ(CSystemConfig::languageCode("Polish"), -1);
}

// ---- Version page -------------------------------------------------------------------

class VersionTest : public NetSysTest {
protected:
    void seed() override
    {
        // A 632-byte version block: the version text at 0, ints at 64, 68, 80 and 116, and texts
        // at 120 and 376. Offset 504 is left zero.
        QByteArray b = zeroBlock(632);
        CBlockView v(&b);
        v.setText(0, 64, "V4.02.R11");
        v.setI32(64, 4);
        v.setI32(68, 4);
        // 11040 is shown as "184 h", which is 11040 / 60.
        v.setI32(80, 11040);
        v.setI32(116, 3);
        v.setText(120, 256, "x");
        v.setText(376, 128, "shown only with 504");
        seedBlock(1, b);
    }
};

TEST_F(VersionTest, ShowsWhatTheDeviceSays)
{
    click(box, -1);
    // A cloud serial that fills its 64 bytes without a NUL.
    std::memset(g_szCurrentCloudID, 'S', sizeof g_szCurrentCloudID);
    auto* page = open<CSystemVersion>(30);
    ASSERT_TRUE(page && ready(page));
    // With 4 at both 64 and 68, the page shows 8 record channels.
    EXPECT_EQ(child<QLabel>(page, "labelRecordChansInfo")->text(), "8");
    EXPECT_EQ(child<QLabel>(page, "labelRunStatusInfo")->text(), "184 h");
    // The text at 120 is shown before "/Connected".
    EXPECT_EQ(child<QLabel>(page, "labelNatStatus")->text(), "x/Connected");
    EXPECT_EQ(child<QLabel>(page, "labelVersionInfo")->text(), "V4.02.R11");
    // An empty text at 504: the configuration target's cloud serial.
    EXPECT_EQ(child<QLabel>(page, "labelCloudID")->text(), QString(64, QLatin1Char('S')));
    EXPECT_FALSE(child<QLabel>(page, "labelExChansInfo")->isVisibleTo(page));
}

// ---- Maintenance window ----------------------------------------------------------------

class MaintainTest : public NetSysTest {
protected:
    void seed() override
    {
        // A 3084-byte maintenance block. Day and hour are out of range, 300 days sit at 12, the
        // build text at 96 decides whether local upgrade is offered, and the online upgrade record
        // starts at 204.
        QByteArray b = zeroBlock(3084);
        CBlockView v(&b);
        v.setU8(0, 1);
        v.setI32(4, 12); // no such reboot day
        v.setI32(8, 30); // no such hour
        v.setI32(12, 300);
        v.setU8(16, 1);
        v.setText(96, 64, "V2 HI3518E_72K41M_T85 build");
        v.setI32(160, 2014);
        v.setI32(164, 9);
        v.setI32(168, 26);
        v.setI32(192, 1);
        v.setU8(196, 1);
        v.setI32(200, 2);
        v.setText(204, 128, "NAME_V1.2");
        v.setText(332, 16, "2015-01-10");
        v.setU8(340, 0x5a); // a byte behind the date's text
        seedBlock(64, b);
        // The export record: a length of 5 at 0, the device name at 4, and the bytes from 68. The
        // export test expects the file to hold exactly those five bytes.
        QByteArray record = zeroBlock(COtherToolFunctionConfig::kRecordSize);
        CBlockView r(&record);
        r.setI32(0, 5);
        r.setText(4, 64, "NVR01");
        r.setBytes(68, "HELLO");
        seedBlock(65, record);
    }
    COtherToolFunctionConfig* openOther()
    {
        // Function 31 is the tool manager. Its third tab is the page these tests use.
        auto* tools = open<CToolManagerConfig>(31);
        if (!tools)
            return nullptr;
        EXPECT_EQ(tabTitles(tools->tabWidget()), QStringList({"Restore Defaults", "User Manager", "Other Function"}));
        // Tab 0 on every show; Apply acts on the current tab.
        EXPECT_EQ(tools->tabWidget()->currentIndex(), 0);
        // The window opens on tab 0. Switching to tab 2 makes its page current, so the tool
        // manager's Apply saves this page.
        tools->tabWidget()->setCurrentIndex(2);
        return qobject_cast<COtherToolFunctionConfig*>(tools->tabWidget()->widget(2));
    }
    // A fresh temporary folder per test, removed with the fixture, for exported, imported and
    // firmware files.
    QTemporaryDir dir;
};

TEST_F(MaintainTest, AutoMaintenanceAndTheUpgradeGroup)
{
    click(box, -1);
    COtherToolFunctionConfig* page = openOther();
    ASSERT_TRUE(page && ready(page));
    auto* reboot = child<QComboBox>(page, "comboBoxAutoReboot");
    auto* hour = child<QComboBox>(page, "comboBoxAtTime");
    // Seeded values outside the combos' ranges leave them at index -1.
    EXPECT_EQ(reboot->currentIndex(), -1);
    EXPECT_EQ(hour->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(page, "comboBoxAutoDelete")->currentIndex(), 1);
    // The seeded 300 days is shown as 255.
    EXPECT_EQ(field(page, "lineEditDaysAgo")->text(), "255");
    auto* autoUpgrade = child<QCheckBox>(page, "checkBoxAutoUpgrade");
    EXPECT_TRUE(autoUpgrade->isVisibleTo(page));
    autoUpgrade->setChecked(true);

    // The blocked build hides the local part; the online part offers V1.2.
    EXPECT_FALSE(field(page, "lineEditFilePath")->isVisibleTo(page));
    EXPECT_TRUE(child<QGroupBox>(page, "groupBoxUpgrade")->isVisibleTo(page));
    EXPECT_EQ(child<QLabel>(page, "labelOnlineUpgradeVersion")->text(), "V1.2");
    EXPECT_TRUE(child<QToolButton>(page, "toolButtonOnlineUpgrade")->isVisibleTo(page));

    clearTip();
    // Apply belongs to the tool manager window, not to the tab, so it is pressed there.
    press(window->page(31), "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the Auto Maintenance settings: Success"; }, 15000)) << tip().toStdString();
    const QByteArray after = readBack(box, 64, -1);
    ASSERT_EQ(after.size(), 3084);
    const CBlockView v = CBlockView::reader(after);
    // Values with no item, and the unedited days, go back as the device had them.
    EXPECT_EQ(v.i32(4), 12);
    EXPECT_EQ(v.i32(8), 30);
    // The days shown as 255 were not edited: the device's 300 goes back.
    EXPECT_EQ(v.i32(12), 300);
    // The auto-upgrade checkbox set above is stored in byte 84.
    EXPECT_EQ(v.u8(84), 1);
    EXPECT_EQ(v.text(204, 128), "NAME_V1.2");

    // The online upgrade hands over the first record whole and leaves.
    auto* tools = qobject_cast<CToolManagerConfig*>(window->page(31));
    // The online upgrade does not write a block. It emits startUpgrade with the 144 bytes from 204
    // and the number 1, then returns to the panel.
    QSignalSpy upgrades(tools, &CToolManagerConfig::startUpgrade);
    child<QToolButton>(page, "toolButtonOnlineUpgrade")->click();
    ASSERT_EQ(upgrades.size(), 1);
    EXPECT_EQ(upgrades.at(0).at(0).toByteArray(), page->configBlock().mid(204, 144));
    EXPECT_EQ(upgrades.at(0).at(1).toInt(), 1);
    EXPECT_EQ(window->currentPage(), window->panel());
}

TEST_F(MaintainTest, ExportWritesTheAnswersBytesOwnerOnlyInsideTheFolder)
{
    click(box, -1);
    COtherToolFunctionConfig* page = openOther();
    ASSERT_TRUE(page && ready(page));
    QString folder = dir.path();
    // The chooser replaces the folder dialog. It captures folder by reference, so later
    // assignments to folder change where the next export goes.
    page->setChooser([&folder](COtherToolFunctionConfig::Choice) { return folder; });
    // Taken before and after the export, to bound the minute-resolution time stamp in the file
    // name.
    const QString startedAt = QDateTime::currentDateTime().toString("yyyyMMddhhmm");
    clearTip();
    child<QToolButton>(page, "toolButtonExportConfig")->click();
    ASSERT_TRUE(waitFor([] { return tip() == "Settings exported."; }, 15000)) << tip().toStdString();
    const QString endedAt = QDateTime::currentDateTime().toString("yyyyMMddhhmm");
    const QStringList files = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // Files are named Cfg_ followed by the device name from the record, a twelve-digit time stamp,
    // and _.cfg.
    const QRegularExpression name("^Cfg_NVR01_(\\d{12})_\\.cfg$");
    const auto m = name.match(files.at(0));
    ASSERT_TRUE(m.hasMatch()) << files.at(0).toStdString();
    EXPECT_GE(m.captured(1), startedAt);
    EXPECT_LE(m.captured(1), endedAt);
    QFile file(QDir(folder).filePath(files.at(0)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds the record's five data bytes from 68, not the whole record.
    EXPECT_EQ(file.readAll(), QByteArray("HELLO"));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(file.fileName()).constData(), &st), 0);
    // Only the owner may read and write the file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Answers fed before the device's own: a name with separators stays a
    // file of the folder; a length out of range fails; a folder that takes
    // no file is refused before the device is asked, one gone meanwhile is
    // named when the file cannot be written.
    auto feed = [&](const QByteArray& deviceName, int length, const std::function<void()>& meanwhile = {}) {
        QByteArray record = zeroBlock(COtherToolFunctionConfig::kRecordSize);
        CBlockView r(&record);
        r.setI32(0, length);
        r.setBytes(4, deviceName);
        child<QToolButton>(page, "toolButtonExportConfig")->click();
        ASSERT_TRUE(page->exportPending());
        if (meanwhile)
            meanwhile();
        emit window->updateDeviceExportConfig(box, -1, 65, record, 1);
        EXPECT_FALSE(page->exportPending());
    };
    clearTip();
    // A name with path separators still yields one more file in the folder and no subfolder.
    feed("../up/name", 3);
    EXPECT_EQ(tip(), "Settings exported.");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllDirs | QDir::NoDotAndDotDot).isEmpty());
    clearTip();
    // 65537 is beyond the largest length, so the export fails.
    feed("NVR01", 65537);
    EXPECT_EQ(tip(), "Export Config Failed!");
    // A plain file named "plain" makes "plain/sub" a path that cannot be a folder.
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Both refusals happen on the click, with nothing pending. A missing folder and an unwritable
    // one get different tips.
    for (const QString& refused : {dir.filePath("plain/sub"), QStringLiteral("/sys")}) {
        folder = refused;
        clearTip();
        child<QToolButton>(page, "toolButtonExportConfig")->click();
        EXPECT_FALSE(page->exportPending());
        EXPECT_EQ(tip(), refused == "/sys" ? QStringLiteral("Export Config Failed! The folder /sys cannot be written.")
                                           : "Export Config Failed! The folder " + refused + " does not exist.");
    }
    folder = dir.filePath("gone");
    ASSERT_TRUE(QDir().mkpath(folder));
    clearTip();
    // The folder exists when the export starts and is removed before the answer comes, so the
    // failure is found only when the file is written.
    feed("NVR01", 5, [&] { QDir(folder).removeRecursively(); });
    const QString gone = "Export Config Failed! The folder " + folder + " does not exist.";
    EXPECT_EQ(tip(), gone);
    // The device's own answers, arriving later, are no longer waited for.
    settleConfiguration(box);
    EXPECT_EQ(tip(), gone);
}

// A device as reset exports its configuration under its own name: the
// file holds what the device answered, never an empty file without a name.
class ResetDeviceMaintainTest : public MaintainTest {
protected:
    // Nothing is seeded, so the simulator answers with the device as it would be after a reset.
    void seed() override {}
};

TEST_F(ResetDeviceMaintainTest, ExportNamesTheFileAfterTheDeviceAndHoldsItsConfiguration)
{
    click(box, -1);
    COtherToolFunctionConfig* page = openOther();
    ASSERT_TRUE(page && ready(page));
    const QString folder = dir.path();
    page->setChooser([&folder](COtherToolFunctionConfig::Choice) { return folder; });
    clearTip();
    child<QToolButton>(page, "toolButtonExportConfig")->click();
    ASSERT_TRUE(waitFor([] { return tip() == "Settings exported."; }, 15000)) << tip().toStdString();
    const QStringList files = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // The file takes the device's name from kIni, not an empty name.
    EXPECT_TRUE(QRegularExpression("^Cfg_Box_\\d{12}_\\.cfg$").match(files.at(0)).hasMatch())
        << files.at(0).toStdString();
    QFile file(QDir(folder).filePath(files.at(0)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // The content is the simulator's configuration text for Box, including its four channels from
    // analog = 4.
    EXPECT_TRUE(content.startsWith("[device]\nname=Box\n")) << content.constData();
    EXPECT_TRUE(content.contains("channels=4\n")) << content.constData();
}

TEST_F(MaintainTest, ImportSendsTheFirstBytesAndTakesItsOwnResult)
{
    click(box, -1);
    COtherToolFunctionConfig* page = openOther();
    ASSERT_TRUE(page && ready(page));
    // 70000 bytes of a repeating pattern. This is more than one record can carry, so the sent
    // bytes show where the import cuts off.
    QByteArray content(70000, '\0');
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7);
    const QString path = dir.filePath("big.cfg");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    // The chooser first returns a path that does not exist. The assignment on a later line
    // switches it to the real file.
    QString chosen = dir.filePath("missing.cfg");
    page->setChooser([&chosen](COtherToolFunctionConfig::Choice) { return chosen; });

    // An unreadable file is not sent.
    const long long before = writes("Box");
    clearTip();
    child<QToolButton>(page, "toolButtonImportConfig")->click();
    // The failure is shown at once, with nothing pending and no write.
    EXPECT_EQ(tip(), "Import Config Failed!");
    EXPECT_FALSE(page->importPending());

    chosen = path;
    clearTip();
    child<QToolButton>(page, "toolButtonImportConfig")->click();
    ASSERT_TRUE(waitFor([] { return tip() == "Settings imported."; }, 15000)) << tip().toStdString();
    EXPECT_EQ(writes("Box"), before + 1);
    const QByteArray sent =
        QByteArray::fromHex(QByteArray::fromStdString(sim.command("block Box 29 -1")).trimmed());
    ASSERT_EQ(sent.size(), COtherToolFunctionConfig::kRecordSize);
    // The length field holds 65536, and the bytes from 68 are the file's first 65536. A record is
    // therefore 68 + 65536 = 65604 bytes.
    EXPECT_EQ(CBlockView::reader(sent).i32(0), 65536);
    EXPECT_EQ(sent.mid(68), content.left(65536));

    // A result for another device is not this import's.
    child<QToolButton>(page, "toolButtonImportConfig")->click();
    clearTip();
    // A result for another device's handle changes nothing. The import stays pending until its own
    // answer comes.
    emit logic->deviceConfigSaved(box + 100, -1, 65, 1);
    EXPECT_EQ(tip(), "");
    EXPECT_TRUE(page->importPending());
    ASSERT_TRUE(waitFor([] { return tip() == "Settings imported."; }, 15000)) << tip().toStdString();

    // A result fed through the bridge before the device's: a failure.
    clearTip();
    child<QToolButton>(page, "toolButtonImportConfig")->click();
    // A negative result through the bridge fails the import at once. The device's later answer is
    // no longer taken as this import's.
    emit logic->deviceConfigSaved(box, -1, 65, -3);
    EXPECT_EQ(tip(), "Import Config Failed!");
    settleConfiguration(box); // the device's own answer has come by now
    EXPECT_EQ(tip(), "Import Config Failed!");
}

TEST_F(MaintainTest, ImportThatNeedsARebootRebootsAndLeaves)
{
    const long rebooter = addOnline("Rebooter");
    click(rebooter, -1);
    COtherToolFunctionConfig* page = openOther();
    ASSERT_TRUE(page && ready(page));
    const QString path = dir.filePath("small.cfg");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("CONFIG");
    f.close();
    page->setChooser([&path](COtherToolFunctionConfig::Choice) { return path; });
    // Rejects any message box that appears. The check that none was seen shows this import
    // restarts the device without asking.
    auto asked = whenShown<CMessageBox>([](CMessageBox* b) { b->reject(); });
    clearTip();
    child<QToolButton>(page, "toolButtonImportConfig")->click();
    ASSERT_TRUE(waitFor([] { return tip() == "Settings imported."; }, 15000)) << tip().toStdString();
    EXPECT_TRUE(waitFor([&] { return sim.stat("Rebooter", "reboots") == 1; }, 15000));
    EXPECT_EQ(window->currentPage(), window->panel());
    EXPECT_FALSE(asked->seen);
    // Marks the watcher cancelled once its check is done.
    asked->cancelled = true;
}

TEST_F(MaintainTest, LocalUpgradeChecksTheFileAndEndsOnTheStartPanel)
{
    click(box, -1);
    COtherToolFunctionConfig* page = openOther();
    ASSERT_TRUE(page && ready(page));
    QLineEdit* path = field(page, "lineEditFilePath");
    clearTip();
    // Each check shows its tip right away. A 600-character path that does not exist gets the
    // length tip, so length is checked before existence.
    page->onBtnLocalUpgradeUpgrade();
    EXPECT_EQ(tip(), "Please select an upgrade file!");
    path->setText(dir.filePath("none.bin"));
    page->onBtnLocalUpgradeUpgrade();
    EXPECT_EQ(tip(), "The upgrade file does not exist!");
    path->setText(QString(600, QLatin1Char('a')));
    page->onBtnLocalUpgradeUpgrade();
    EXPECT_EQ(tip(), "The path of the upgrade file is too long!");

    // Writes a file starting with the given head followed by 20000 bytes. The QFile closes when
    // the lambda returns, so the file is complete before its path is used.
    auto firmware = [&](const char* name, const QByteArray& head) {
        const QString file = dir.filePath(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(head + QByteArray(20000, 'f'));
        return file;
    };
    const QString address = QString::fromStdString(sim.device("Box").ip);
    // A head the simulator rejects. The page still leaves for the panel at once, and the result
    // comes later as a tip naming the device's address.
    path->setText(firmware("bad.bin", "NOTFW"));
    clearTip();
    page->onBtnLocalUpgradeUpgrade();
    EXPECT_EQ(window->currentPage(), window->panel());
    EXPECT_TRUE(waitFor([&] { return tip() == "Device " + address + ": upgrade failed"; }, 60000))
        << tip().toStdString();

    // Reopening function 31 brings back the same page for the second upgrade.
    window->onFunctionSelected(31);
    ASSERT_TRUE(ready(page));
    // A head the simulator accepts, so the upgrade completes.
    path->setText(firmware("good.bin", "SIMFW"));
    clearTip();
    page->onBtnLocalUpgradeUpgrade();
    EXPECT_EQ(window->currentPage(), window->panel());
    EXPECT_TRUE(waitFor([&] { return tip() == "Device " + address + ": upgrade complete"; }, 60000))
        << tip().toStdString();
    // The upgrade greys the start panel's buttons; the device restarts and,
    // once it is back, they come back without another click.
    CDeviceConfigPanel* panel = window->panel();
    // After the upgrade the device restarts once. The panel's general group must become enabled
    // again for Box without any further selection.
    EXPECT_TRUE(waitFor([&] {
        return sim.stat("Box", "reboots") == 1 && window->currentDevice() == box && panel->holdsCurrentTarget() &&
               panel->group(CDeviceConfigPanel::GeneralGroup)->isEnabled();
    }, 60000)) << "the panel stayed grey after the restart";
}

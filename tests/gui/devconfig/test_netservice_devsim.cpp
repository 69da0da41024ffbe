// The network service pages, hosted in the configuration window on a
// simulated device: each reads its block once, fills its form from it and
// sends it back unchanged; edits survive other pages' answers; and the
// pages' own checks, lists and commands (IP filter, Wi-Fi search, push
// clear, NTP, VPN).

#include "DevConfigFixture.h"

#include "QueuedSpy.h"
#include "devconfig/frame/CBlockView.h"
#include "devconfig/frame/CFieldBinding.h"
#include "devconfig/frame/CEntrySelector.h"
#include "devconfig/netservice/CNet3GConfig.h"
#include "devconfig/netservice/CNetARSPConfig.h"
#include "devconfig/netservice/CNetAlarmCenterConfig.h"
#include "devconfig/netservice/CNetDHCPConfig.h"
#include "devconfig/netservice/CNetDomainServerSetConfig.h"
#include "devconfig/netservice/CNetIPFiliter.h"
#include "devconfig/netservice/CNetKeyBoardConfig.h"
#include "devconfig/netservice/CNetLocalSDKPlatformConfig.h"
#include "devconfig/netservice/CNetMobileConfig.h"
#include "devconfig/netservice/CNetMultiCast.h"
#include "devconfig/netservice/CNetNTPConfig.h"
#include "devconfig/netservice/CNetPMSConfig.h"
#include "devconfig/netservice/CNetPhoneConfig.h"
#include "devconfig/netservice/CNetPhoneMultiMediaMsgConfig.h"
#include "devconfig/netservice/CNetSPVMNConfig.h"
#include "devconfig/netservice/CNetUPNPConfig.h"
#include "devconfig/netservice/CNetVPNConfig.h"
#include "devconfig/netservice/CNetWifiConfig.h"
#include "devconfig/netservice/CNetZezEzaConfig.h"
#include "devconfig/network/CNetworkConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

// The simulated device every test here talks to: one device named Box with an address, a password,
// four analog channels and three Wi-Fi network names. The Wi-Fi search test expects exactly these
// three names, in this order, in its first search result.
const char* const kIni = "[device.Box]\n"
                         "address = 127.0.0.61\n"
                         "password = pw\n"
                         "analog = 4\n"
                         "wifi_networks = Home,Office,Lab\n";

// A block of patterned bytes; flags at the given offsets hold 0 or 1 in
// turn, and each text field begins with a short text whose NUL is followed
// by more pattern bytes.
QByteArray patterned(int size, std::initializer_list<int> flags, std::initializer_list<int> texts)
{
    // The block starts zeroed and is then overwritten byte by byte, so every byte holds the
    // pattern before any flag or text is placed.
    QByteArray block(size, '\0');
    // Each byte is (i * 37 + 11) & 0xFF: byte 0 is 11, byte 1 is 48 and byte 7 is 270 & 0xFF = 14.
    // Because the pattern is not zero, a page that rewrites bytes it should leave alone shows up
    // in the byte-for-byte comparisons.
    for (int i = 0; i < size; ++i)
        block[i] = char((i * 37 + 11) & 0xFF);
    CBlockView b(&block);
    int n = 0;
    // Flags alternate starting at 1: the offsets {0, 1, 67, 136} get 1, 0, 1, 0, in the order they
    // are listed.
    for (int at : flags)
        b.setU8(at, quint8(n++ % 2 == 0 ? 1 : 0));
    // Each text is "t" plus its offset and a NUL; offset 137 gets "t137\0". The pattern bytes
    // behind the NUL stay in the expected block, so a page that pads a field with zeros on save
    // fails the unchanged-save check.
    for (int at : texts)
        b.setBytes(at, QByteArray("t", 1) + QByteArray::number(at) + QByteArray(1, '\0'));
    return block;
}

// The first offset where two blocks differ, for the failure text.
std::string firstDifference(const QByteArray& a, const QByteArray& b)
{
    // Compares only over the shorter length. When that prefix matches, the result is "same" only
    // if the sizes match too.
    for (int i = 0; i < qMin(a.size(), b.size()); ++i)
        if (a.at(i) != b.at(i))
            return "first difference at " + std::to_string(i);
    // Reached only when no byte of the common prefix differs.
    return a.size() == b.size() ? "same" : "sizes differ";
}

// Reads the display text of every row through the model, so rows count even when they are not
// scrolled into view.
QStringList columnTexts(const QTableView* table, int column)
{
    QStringList out;
    const QAbstractItemModel* m = table->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, column).data().toString();
    return out;
}

// Finds a widget by object name. A miss is recorded as a failure naming the widget, and the null
// pointer is still returned.
template <class T>
T* child(QWidget* page, const char* name)
{
    T* w = page->findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(w) << name;
    return w;
}

} // namespace

// Fixture for pages hosted in the configuration window on the device Box from kIni. Its helpers
// write a block to the device, read it back, show a page and save through a page.
class NetServiceTest : public DevConfigFixture {
protected:
    // Replaces the fixture's device list with kIni.
    const char* ini() const override { return kIni; }

    // Gives the device a block through the core and waits for its result.
    void writeBlock(int type, const QByteArray& block, int channel = -1)
    {
        // The spy exists before the request, so a result that arrives at once is not missed.
        QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
        // The request must be accepted (return 1) before any result is awaited. Channel -1 is the
        // default when no channel is given.
        ASSERT_EQ(logic->setDeviceConfig(box, channel, type, block.constData(), block.size()), 1);
        // Results of other types are skipped. The first result of this type decides, and it passes
        // only when its result argument is 1.
        ASSERT_TRUE(waitFor([&] {
            for (const auto& a : saved)
                if (a.at(2).toInt() == type)
                    return a.at(3).toInt() == 1;
            return false;
        }, 15000));
    }
    // The block as the device holds it, read through the core.
    QByteArray readBack(int type) { return DevConfigFixture::readBack(box, type, -1); }
    // The page as a child of the configuration window, shown, with its answer.
    template <class T>
    T* host(QSignalSpy** reads = nullptr)
    {
        // Each page is a child of the configuration window and gets the same geometry as in the
        // every-page test.
        auto* page = new T(window);
        page->setGeometry(210, 0, 880, 700);
        // The spy is attached before show, so the read request that showing starts is counted. The
        // caller gets a spy without a parent and must delete it.
        if (reads)
            *reads = new QSignalSpy(page, &CConfigPageBase::getConfig);
        page->show();
        // Failing readiness is only an expectation, so the page is still returned and the test
        // goes on.
        EXPECT_TRUE(ready(page));
        return page;
    }
    // Saves through the page and waits for its result; true on success.
    bool save(CConfigPageBase* page)
    {
        // Listening starts before onSaveConfig, because the result can come back while the wait is
        // still being set up.
        QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
        page->onSaveConfig();
        // The wait ends on any result of the page's configType, success or failure, so false means
        // only that the 15 s timeout passed.
        return waitFor([&] {
            for (const auto& a : saved)
                if (a.at(2).toInt() == page->configType())
                    return true;
            return false;
        }, 15000);
    }
};

// ---- Every page of one block --------------------------------------------------

namespace {

// One row of the every-page test: the trace name, the block type, how to build the page, the block
// to write first, and the block expected back after an unchanged save.
struct PageCase {
    const char* name;
    int type;
    // Builds a fresh page under the given parent, so no state carries over between rows.
    std::function<CConfigPageBase*(QWidget*)> make;
    std::function<QByteArray()> block;
    // The block the device holds after an unchanged save (the block itself
    // unless the page's rules say otherwise).
    std::function<QByteArray(QByteArray)> expected;
};

// Gives a factory for any page class, so each table row can name its page by type alone.
template <class T>
std::function<CConfigPageBase*(QWidget*)> maker()
{
    return [](QWidget* parent) { return new T(parent); };
}

// The expected block for rows whose unchanged save must return exactly what was written.
QByteArray same(QByteArray b)
{
    return b;
}

// A 420-byte Wi-Fi block. The flag at 136 is overwritten by the enabled argument. The 32-byte
// encryption field at 212 is cleared and then holds "WEP", or "AES" followed by a NUL and the
// bytes "xy". The key type is at 276, and the three IPv4 values are at 408, 412 and 416.
QByteArray wifiBlock(bool wep, bool enabled, int keyType)
{
    QByteArray block = patterned(420, {0, 1, 67, 136}, {137, 180, 244, 280});
    CBlockView b(&block);
    b.setU8(136, enabled ? 1 : 0);
    // Clearing first leaves only zeros behind "WEP", while "AES" keeps non-zero bytes after its
    // NUL.
    b.fill(212, 32, '\0');
    b.setBytes(212, wep ? QByteArray("WEP") : QByteArray("AES\0xy", 6));
    b.setI32(276, keyType);
    // The address (408) and the gateway (416) differ only in their last byte. Under the mask at
    // 412 they share a subnet, so an unchanged save passes the page's gateway check.
    b.setIp4(408, 0x7F000A05u);
    b.setIp4(412, 0xFFFFFF00u);
    b.setIp4(416, 0x7F000A01u);
    return block;
}

// Five entries of a server list: a name each, an address text with more
// bytes behind its NUL, flags 0 or 1, texts at the given offsets in entries.
QByteArray entryBlock(int entrySize, const QStringList& names, int addressAt, std::initializer_list<int> flags,
                      std::initializer_list<int> texts)
{
    // The block is five entries of entrySize bytes. The whole of it is patterned, with no
    // block-level flags or texts.
    QByteArray block = patterned(entrySize * 5, {}, {});
    CBlockView b(&block);
    for (int n = 0; n < 5; ++n) {
        const int e = entrySize * n;
        // Clears the 67 name bytes at offset 1 of each entry before the name goes in, so nothing
        // of the pattern is left behind the name.
        b.fill(e + 1, 67, '\0');
        b.setText(e + 1, 67, names.at(n));
        int k = n;
        // The first flag of entry n is n % 2, and further flags in the same entry alternate from
        // there. Entry 0 starts at 0 and entry 1 starts at 1.
        for (int f : flags)
            b.setU8(e + f, quint8(k++ % 2));
        // Each entry's texts are "u" plus the entry number and a NUL; entry 2 holds "u2". The ARSP
        // test expects "u2" back after switching entries.
        for (int t : texts)
            b.setBytes(e + t, QByteArray("u") + QByteArray::number(n) + QByteArray(1, '\0'));
        b.setBytes(e + addressAt, QByteArray("127.0.0.") + QByteArray::number(20 + n) + QByteArray(1, '\0'));
    }
    return block;
}

QByteArray arspBlock()
{
    // Entries of 344 bytes with the address at 136 and texts at 208 and 272. Entries 0 and 3 are
    // named "None". The ARSP test expects only entries 1, 2 and 4 in the list, with "NanRui" shown
    // as "IPServer".
    return entryBlock(344, {"None", "NanRui", "A", "None", "B"}, 136, {0}, {208, 272});
}

QByteArray alarmCenterBlock()
{
    // Entries of 276 bytes with the address at 68 and flags at 0, 272 and 273. Entries 0 and 2 are
    // named "NONE", and the alarm centre list is expected to hold entries 1, 3 and 4.
    return entryBlock(276, {"NONE", "Ka", "NONE", "Kb", "Kc"}, 68, {0, 272, 273}, {});
}

// Several rows share a block type but differ in content. For the VPN, {0, 4} gives byte 0 = 1 and
// byte 4 = 0, while {4, 0} gives byte 4 = 1 and byte 0 = 0; byte 0 picks the server form. Every
// row currently expects its block back unchanged.
const PageCase kPages[] = {
    {"Phone", 24, maker<CNetPhoneConfig>(), [] { return patterned(56, {0}, {1, 17, 33}); }, same},
    {"MultiMedia", 25, maker<CNetPhoneMultiMediaMsgConfig>(), [] { return patterned(140, {0}, {1, 17, 33, 49, 96}); },
     same},
    {"3G", 16, maker<CNet3GConfig>(),
     [] {
         QByteArray b = patterned(332, {0}, {8, 72, 136, 200});
         CBlockView(&b).setI32(4, 9); // no item: left as read
         return b;
     },
     same},
    {"Mobile", 17, maker<CNetMobileConfig>(), [] { return patterned(208, {0}, {}); }, same},
    {"UPnP", 18, maker<CNetUPNPConfig>(), [] { return patterned(16, {0, 1}, {}); }, same},
    {"Platform", 29, maker<CNetLocalSDKPlatformConfig>(),
     [] {
         // Texts at 8, 40, 72 and 104, with no flags, and small values at 0 and 4.
         QByteArray b = patterned(144, {}, {8, 40, 72, 104});
         CBlockView v(&b);
         v.setI32(0, 1);
         v.setI32(4, 2);
         return b;
     },
     same},
    {"PlatformOddOperator", 29, maker<CNetLocalSDKPlatformConfig>(),
     [] {
         // Same layout as the row above, with other values at 0 and 4. The save must still return
         // them unchanged.
         QByteArray b = patterned(144, {}, {8, 40, 72, 104});
         CBlockView v(&b);
         v.setI32(0, 0);
         v.setI32(4, 17);
         return b;
     },
     same},
    {"ZezEza", 27, maker<CNetZezEzaConfig>(), [] { return patterned(140, {0}, {1, 72}); }, same},
    {"Domain", 26, maker<CNetDomainServerSetConfig>(), [] { return patterned(228, {0}, {8, 76, 140}); }, same},
    {"Keyboard", 28, maker<CNetKeyBoardConfig>(),
     [] {
         // A count of 2 at 48, with names 32 bytes apart at 52 and 84. The chosen name at offset 1
         // has three stray bytes after its NUL, and these too must survive the save.
         QByteArray b = patterned(2104, {0}, {12});
         CBlockView v(&b);
         v.setI32(48, 2);
         v.setBytes(52, QByteArray("TCP\0", 4));
         v.setBytes(84, QByteArray("UDP\0", 4));
         v.setBytes(1, QByteArray("UDP\0\x7f\x7e\x7d", 7));
         v.setI32(1076, 40); // more than the list holds
         return b;
     },
     same},
    {"NTP", 14, maker<CNetNTPConfig>(), [] { return patterned(216, {0}, {4}); }, same},
    {"VPNByName", 31,  maker<CNetVPNConfig>(), [] { return patterned(212, {0, 4}, {12, 76, 144}); }, same},
    {"VPNByAddress", 31, maker<CNetVPNConfig>(), [] { return patterned(212, {4, 0}, {12, 76, 144}); }, same},
    {"Push", 22, maker<CNetPMSConfig>(), [] { return patterned(232, {4}, {5, 76}); }, same},
    {"ARSP", 15, maker<CNetARSPConfig>(), arspBlock, same},
    {"ARSPNoneOffered", 15, maker<CNetARSPConfig>(),
     [] { return entryBlock(344, {"None", "None", "None", "None", "None"}, 136, {0}, {208, 272}); }, same},
    {"AlarmCenter", 21, maker<CNetAlarmCenterConfig>(), alarmCenterBlock, same},
    {"IPFilter", 11, maker<CNetIPFiliter>(), [] { return patterned(516, {0}, {}); }, same},
    {"SPVMN", 30, maker<CNetSPVMNConfig>(), [] { return patterned(9064, {}, {}); }, same},
    {"WifiWepOn", 19, maker<CNetWifiConfig>(), [] { return wifiBlock(true, true, 0); }, same},
    // The key type shown for another encryption is not written unedited.
    {"WifiWepOff", 19, maker<CNetWifiConfig>(), [] { return wifiBlock(true, false, 0); }, same},
    {"WifiAes", 19, maker<CNetWifiConfig>(), [] { return wifiBlock(false, true, 0); }, same},
};

} // namespace

// Runs every row of kPages on one device connection, building and deleting one page per row.
TEST_F(NetServiceTest, EveryPageReadsOnceFillsAndSavesTheBlockUnchanged)
{
    click(box, -1);
    // The type whose answer is requested while a page waits for its own. When a row has this type
    // itself, 25 is used instead, so the two answers never share a type.
    int otherType = 24;
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.name);
        // Built once, so the write and every comparison use the same bytes.
        const QByteArray block = c.block();
        writeBlock(c.type, block);
        CConfigPageBase* page = c.make(window);
        // Counts read requests from the moment of showing; each page must read its block exactly
        // once.
        QSignalSpy reads(page, &CConfigPageBase::getConfig);
        page->setGeometry(210, 0, 880, 700);
        page->show();
        ASSERT_TRUE(ready(page));
        EXPECT_EQ(reads.size(), 1);
        EXPECT_EQ(page->configBlock(), block) << firstDifference(page->configBlock(), block);
        // The form shows the block: every bound text, number and flag.
        if (auto* plain = dynamic_cast<CNetServiceForm*>(page)) {
            const CBlockView b = CBlockView::reader(block);
            for (const CFieldBinding& row : plain->bindings()) {
                // A row whose shownIf rejects the block is not expected to show anything, so it is
                // skipped.
                if (row.shownIf && !row.shownIf(b))
                    continue;
                if (auto* e = qobject_cast<QLineEdit*>(row.widget.data())) {
                    // Text rows read the field's text at its width; other kinds read an i32 shown
                    // in decimal. Only Text and IntEdit rows are compared.
                    const QString shown = row.kind == CFieldBinding::Text ? b.text(row.offset, row.width)
                                                                          : QString::number(b.i32(row.offset));
                    if (row.kind == CFieldBinding::Text || row.kind == CFieldBinding::IntEdit) {
                        EXPECT_EQ(e->text(), shown) << e->objectName().toStdString();
                    }
                } else if (auto* box = qobject_cast<QCheckBox*>(row.widget.data())) {
                    // A check box must be ticked exactly when its byte is non-zero.
                    EXPECT_EQ(box->isChecked(), b.u8(row.offset) != 0) << box->objectName().toStdString();
                }
            }
        }
        // Exactly one write per save: an unchanged page still sends its block once.
        const long long before = writes();
        ASSERT_TRUE(save(page));
        EXPECT_EQ(writes(), before + 1);
        const QByteArray back = readBack(c.type);
        EXPECT_EQ(back, c.expected(block)) << firstDifference(back, c.expected(block));

        // An edit survives an answer of another type that arrives while the
        // page waits for its own (read again: the other answer comes first).
        QLineEdit* edit = nullptr;
        // Picks the first editable line edit the user could type into. Edits with an input mask
        // are passed over, because a mask can reshape the typed "9".
        for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
            if (e->isVisibleTo(page) && e->isEnabled() && !e->isReadOnly() && e->inputMask().isEmpty()) {
                edit = e;
                break;
            }
        }
        if (edit) {
            // Typed before either request, so it is in place when the other type's answer arrives.
            edit->setText(QStringLiteral("9"));
            const int other = c.type == otherType ? 25 : otherType;
            QString seen;
            bool ownAnswer = false;
            // Records the edit's text when the other type's answer passes the window, and notes
            // when the page's own answer passes. The page is the context object of the connection.
            const auto watch = QObject::connect(window, &CDeviceConfigWidget::updateConfig, page,
                                                [&](int type, long, int, QByteArray) {
                                                    if (type == other)
                                                        seen = edit->text();
                                                    else if (type == c.type)
                                                        ownAnswer = true;
                                                });
            // The buffer is sized from the other type's own block size, as getDeviceConfig
            // expects.
            QByteArray buffer(DeviceConfig::configTypeInfo(other).size, '\0');
            // The other request is sent first, so its answer comes before the page's own.
            logic->getDeviceConfig(box, -1, other, buffer.data(), buffer.size(), -1);
            page->requestConfig();
            // Both answers in, so that the page's own one cannot reach the
            // next case's page of the same type.
            EXPECT_TRUE(waitFor([&] { return !seen.isEmpty() && ownAnswer && page->isEnabled(); }, 15000));
            QObject::disconnect(watch);
            // The page must ignore an answer of another type: the typed "9" is still there.
            EXPECT_EQ(seen, "9") << edit->objectName().toStdString();
            // After its own answer the page holds the device's block again, without the typed "9".
            EXPECT_EQ(page->configBlock(), c.expected(block));
        }
        // Deleted before the next row, so no later page of the same type shares its answers.
        delete page;
    }
}

// ---- Entry pages ------------------------------------------------------------------

namespace {

// The entry number each combo item stands for, taken from its item data. Items skip unoffered
// entries, so the item index and the entry number can differ.
QList<int> itemEntries(const QComboBox* combo)
{
    QList<int> out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemData(i).toInt();
    return out;
}

} // namespace

// Item 0 "IPServer" is entry 1, item 1 is entry 2 and item 2 is entry 4. The address edit on entry
// 2 and the user edit on entry 4 must both survive switching between items, and both must reach
// the block.
TEST_F(NetServiceTest, ArspListsOfferedEntriesAndKeepsEditsWhileSwitching)
{
    click(box, -1);
    const QByteArray sent = arspBlock();
    writeBlock(15, sent);
    auto* page = host<CNetARSPConfig>();
    auto* list = child<QComboBox>(page, "comboBoxDDNSType");
    auto* address = child<QLineEdit>(page, "lineEditHostIP");
    auto* user = child<QLineEdit>(page, "lineEditFtpUser");
    EXPECT_EQ(devconfig_test::items(list), QStringList({"IPServer", "A", "B"}));
    EXPECT_EQ(itemEntries(list), QList<int>({1, 2, 4}));
    EXPECT_EQ(address->text(), "127.0.0.21");
    // Index 1 is entry 2, so its address is 127.0.0.22.
    list->setCurrentIndex(1);
    EXPECT_EQ(address->text(), "127.0.0.22");
    address->setText(QStringLiteral("127.0.0.99"));
    list->setCurrentIndex(2);
    EXPECT_EQ(page->selector()->currentEntry(), 4);
    EXPECT_EQ(address->text(), "127.0.0.24");
    user->setText(QStringLiteral("bee"));
    // Back on entry 2: its edited address is kept, and its user text is still the "u2" it was read
    // with.
    list->setCurrentIndex(1);
    EXPECT_EQ(address->text(), "127.0.0.99");
    EXPECT_EQ(user->text(), "u2");
    ASSERT_TRUE(save(page));
    const QByteArray back = readBack(15);
    // Five entries of 344 bytes: 1720.
    ASSERT_EQ(back.size(), 1720);
    const CBlockView v = CBlockView::reader(back);
    // Entry 2's address field starts at 344 * 2 + 136 = 824.
    EXPECT_EQ(v.text(344 * 2 + 136, 68), "127.0.0.99");
    EXPECT_EQ(v.text(344 * 4 + 208, 64), "bee");
    // Everything else as the device had it.
    QByteArray expected = sent;
    CBlockView e(&expected);
    e.setText(344 * 2 + 136, 68, "127.0.0.99");
    e.setText(344 * 4 + 208, 64, "bee");
    EXPECT_EQ(back, expected) << firstDifference(back, expected);
}

// Entries 0 and 2 are "NONE", so the items Ka, Kb and Kc stand for entries 1, 3 and 4. Item 1
// therefore edits entry 3, whose address is 127.0.0.23.
TEST_F(NetServiceTest, AlarmCentreSecondItemEditsEntryThree)
{
    click(box, -1);
    const QByteArray sent = alarmCenterBlock();
    writeBlock(21, sent);
    auto* page = host<CNetAlarmCenterConfig>();
    auto* list = child<QComboBox>(page, "comboBoxProtoType");
    EXPECT_EQ(devconfig_test::items(list), QStringList({"Ka", "Kb", "Kc"}));
    EXPECT_EQ(itemEntries(list), QList<int>({1, 3, 4}));
    list->setCurrentIndex(1);
    EXPECT_EQ(child<QLineEdit>(page, "lineEditServerName")->text(), "127.0.0.23");
    child<QLineEdit>(page, "lineEditFtpHostPort")->setText(QStringLiteral("4321"));
    ASSERT_TRUE(save(page));
    QByteArray expected = sent;
    // The port edit lands in entry 3 at 276 * 3 + 136 = 964. No other byte may change.
    CBlockView(&expected).setI32(276 * 3 + 136, 4321);
    const QByteArray back = readBack(21);
    EXPECT_EQ(back, expected) << firstDifference(back, expected);
}

// ---- IP filter ----------------------------------------------------------------------

TEST_F(NetServiceTest, IpFilterChecksListsAndSavesBothListsPacked)
{
    // Layout of the 516-byte block: a flag at 0, three more header bytes, then the block list of
    // 64 four-byte slots at 4 and the trusted list of 64 slots at 260 (4 + 2 * 256 = 516).
    click(box, -1);
    QByteArray sent(516, '\0');
    CBlockView s(&sent);
    s.setU8(0, 1);
    // Arbitrary header bytes; the save must keep them as read.
    s.setBytes(1, QByteArray("\xA1\xA2\xA3", 3));
    s.setIp4(4, 0x7F000005u);     // black slot 0
    s.setIp4(4 + 8, 0x7F000006u); // black slot 2, after an empty slot
    s.setIp4(260 + 4, 0x7F000008u);
    writeBlock(11, sent);
    auto* page = host<CNetIPFiliter>();
    auto* table = child<QTableView>(page, "tableViewIPAddressList");
    auto* type = child<QComboBox>(page, "comboBoxRestrictType");
    auto* entry = child<QLineEdit>(page, "lineEditIPAddress");
    // The zero slot between the two addresses is not listed.
    EXPECT_EQ(columnTexts(table, 1), QStringList({"127.0.0.5", "127.0.0.6"}));

    // Each step chooses a list (0 = block list, 1 = trusted list), types an address, presses Add
    // and expects a tip. An empty tip means the address was added; only the third step adds
    // anything.
    struct Step {
        int list;
        const char* text;
        const char* tip;
    } steps[] = {
        {0, "", "Enter an IP address"},
        {0, "127.0.0.1", "That is the device's own IP address!"},
        {0, "127.0.0.7", ""},
        {1, "127.0.0.7", "The IP address is in the block list!"},
        {0, "127.0.0.8", "The IP address is in the trusted list!"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        type->setCurrentIndex(step.list);
        entry->setText(QString::fromLatin1(step.text));
        clearTip();
        press(page, "Add");
        EXPECT_EQ(tip(), QString::fromLatin1(step.tip));
    }
    type->setCurrentIndex(0);
    EXPECT_EQ(columnTexts(table, 1), QStringList({"127.0.0.5", "127.0.0.6", "127.0.0.7"}));

    // Delete needs a ticked row; the white list's only row goes.
    type->setCurrentIndex(1);
    clearTip();
    press(page, "Delete");
    EXPECT_EQ(tip(), "Please select one item!");
    auto* model = qobject_cast<QStandardItemModel*>(table->model());
    ASSERT_EQ(model->rowCount(), 1);
    model->item(0, 0)->setCheckState(Qt::Checked);
    press(page, "Delete");
    EXPECT_EQ(model->rowCount(), 0);

    // The black list fills up to 64; a 65th address is refused.
    type->setCurrentIndex(0);
    for (int i = 1; model->rowCount() < 64; ++i) {
        entry->setText(QStringLiteral("127.0.1.%1").arg(i));
        press(page, "Add");
    }
    clearTip();
    entry->setText(QStringLiteral("127.0.2.1"));
    press(page, "Add");
    EXPECT_EQ(tip(), "The list is full!");
    EXPECT_EQ(model->rowCount(), 64);

    // Both lists are written packed, with no empty slots between addresses.
    ASSERT_TRUE(save(page));
    const QByteArray back = readBack(11);
    ASSERT_EQ(back.size(), 516);
    const CBlockView v = CBlockView::reader(back);
    // The flag and the three header bytes come back as sent.
    EXPECT_EQ(back.left(4), sent.left(4));
    EXPECT_EQ(v.ip4(4), 0x7F000005u);
    EXPECT_EQ(v.ip4(8), 0x7F000006u);
    EXPECT_EQ(v.ip4(12), 0x7F000007u);
    for (int i = 3; i < 64; ++i)
        EXPECT_EQ(v.ip4(4 + 4 * i), 0x7F000100u + quint32(i - 2)) << i;
    // The trusted list is all zeros once its only row has gone.
    EXPECT_EQ(back.mid(260, 256), QByteArray(256, '\0'));
}

// ---- Wi-Fi ------------------------------------------------------------------------------

namespace {

// An access point list of the search: count, then records of SSID, level and
// encryption.
QByteArray pointList(const QList<std::tuple<QByteArray, int, QByteArray>>& points)
{
    // 4484 bytes is a 4-byte count followed by 32 records of 140 bytes each (4 + 32 * 140).
    QByteArray list(4484, '\0');
    CBlockView b(&list);
    b.setI32(0, points.size());
    int i = 0;
    for (const auto& [ssid, level, encryption] : points) {
        // Within a record: SSID at 0, level at 36, "Infra" at 44, encryption at 76 and "OPEN" at
        // 108.
        const int rec = 4 + 140 * i++;
        b.setBytes(rec, ssid);
        b.setI32(rec + 36, level);
        b.setBytes(rec + 44, "Infra");
        b.setBytes(rec + 76, encryption);
        b.setBytes(rec + 108, "OPEN");
    }
    return list;
}

} // namespace

// Starts from AES with key type 1, then chooses a WEP point and saves. The saved block must show
// the point's network and key type 0.
TEST_F(NetServiceTest, WifiSearchChoiceAndGatewayCheck)
{
    click(box, -1);
    writeBlock(19, wifiBlock(false, true, 1));
    auto* page = host<CNetWifiConfig>();
    // The Wi-Fi page is plugged into the window's page 17, cast to CNetworkConfig.
    page->plugInto(qobject_cast<CNetworkConfig*>(window->page(17)));
    auto* table = child<QTableView>(page, "tableViewAPList");
    auto rows = [&] { return table->model()->rowCount(); };

    // The first search answers with the simulated device's three networks from kIni.
    press(page, "Search");
    ASSERT_TRUE(waitFor([&] { return rows() == 3; }, 15000));
    EXPECT_EQ(columnTexts(table, 0), QStringList({"Home", "Office", "Lab"}));
    EXPECT_EQ(columnTexts(table, 1), QStringList({"WPA2PSK", "WPA2PSK", "WPA2PSK"}));
    EXPECT_EQ(columnTexts(table, 2), QStringList({"Excellent", "Very Good", "Good"}));
    auto clickRow = [&](int row) {
        const QModelIndex index = table->model()->index(row, 0);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
    };
    // Clicking a row chooses that point and puts its SSID into the form.
    clickRow(1);
    EXPECT_EQ(page->chosenPoint(), 1);
    EXPECT_EQ(child<QLineEdit>(page, "lineEditSSID")->text(), "Office");

    // A new answer: the choice goes; levels outside 0 to 5 show no signal.
    seedBlock(20, pointList({{"Far", 6, "AES"}, {"Gone", -1, "AES"}, {"Wep", 2, "WEP"}}));
    press(page, "Search");
    ASSERT_TRUE(waitFor([&] { return columnTexts(table, 0).value(0) == "Far"; }, 15000));
    EXPECT_EQ(page->chosenPoint(), -1);
    EXPECT_EQ(columnTexts(table, 2), QStringList({"No Signal", "No Signal", "Weak"}));
    auto* keyType = child<QComboBox>(page, "comboBoxKeyType");
    // The key type box stays hidden until a WEP point is chosen, and then shows "Hex".
    EXPECT_FALSE(keyType->isVisibleTo(page));
    clickRow(2);
    EXPECT_TRUE(keyType->isVisibleTo(page));
    EXPECT_EQ(keyType->currentText(), "Hex");

    // A gateway outside the subnet of address and mask sends nothing.
    auto* gateway = child<QLineEdit>(page, "lineEditDefaultGateWay");
    gateway->setText(QStringLiteral("127.0.11.1"));
    const long long before = writes();
    clearTip();
    page->onSaveConfig();
    EXPECT_EQ(tip(), "Setting the gateway failed!");
    // Lets all pending traffic finish before the write count is compared.
    settleConfiguration(box);
    EXPECT_EQ(writes(), before);
    gateway->setText(QStringLiteral("127.0.10.9"));
    ASSERT_TRUE(save(page));
    const QByteArray back = readBack(19);
    const CBlockView v = CBlockView::reader(back);
    EXPECT_EQ(v.ip4(416), 0x7F000A09u);
    // The chosen point's network went with it.
    EXPECT_EQ(v.text(137, 36), "Wep");
    EXPECT_EQ(v.text(212, 32), "WEP");
    EXPECT_EQ(v.i32(276), 0);

    // A fill forgets the choice too; a count past 32 lists 32 points.
    clickRow(1);
    EXPECT_EQ(page->chosenPoint(), 1);
    // Hiding and showing starts a fresh read and fill, and the fill clears the chosen point.
    page->hide();
    page->show();
    ASSERT_TRUE(ready(page));
    EXPECT_EQ(page->chosenPoint(), -1);
    QByteArray many = pointList({{"P", 3, "AES"}});
    // The count claims 99 points, but the table stops at the 32 records the list holds.
    CBlockView(&many).setI32(0, 99);
    seedBlock(20, many);
    press(page, "Search");
    ASSERT_TRUE(waitFor([&] { return rows() == 32; }, 15000));
}

// ---- Push message -----------------------------------------------------------------------

TEST_F(NetServiceTest, PushClearSetsTheCountAndAnUnchangedSaveKeepsTheServer)
{
    // Push block: the flag at 4 is set by patterned, texts are at 5 and 76, 9000 is at 72 and the
    // count 7 is at 228.
    click(box, -1);
    QByteArray sent = patterned(232, {4}, {5, 76});
    CBlockView(&sent).setI32(72, 9000);
    CBlockView(&sent).setI32(228, 7);
    writeBlock(22, sent);
    auto* page = host<CNetPMSConfig>();
    page->plugInto(qobject_cast<CNetworkConfig*>(window->page(17)));
    auto* maxSub = child<QLabel>(page, "labelMaxSub");
    auto* enable = child<QCheckBox>(page, "checkBoxEnable");
    // Every direct child except the enable box and the busy overlay must be hidden.
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (w != enable && w->parentWidget() == page && !w->inherits("CBusyOverlay")) {
            EXPECT_FALSE(w->isVisibleTo(page)) << w->objectName().toStdString();
        }
    }

    // Opened here so the result of the later clear, made after the device is gone, is also caught.
    QueuedSpy results(logic, &CGlobalLogic::deviceConfigSaved);
    QSignalSpy clears(page, &CNetPMSConfig::emitclearPhoneInfoNum);
    const long long before = writes();
    // The clear goes out as type 23 with four zero bytes and one write. The label then reads
    // "MaxSub 0" and the page's count at 228 becomes 0.
    page->onbtnClear();
    ASSERT_EQ(clears.size(), 1);
    EXPECT_EQ(clears.at(0).at(0).toInt(), 23);
    EXPECT_EQ(clears.at(0).at(1).toByteArray(), QByteArray(4, '\0'));
    ASSERT_TRUE(waitFor([&] { return writes() == before + 1; }, 15000));
    ASSERT_TRUE(waitFor([&] { return maxSub->text() == "MaxSub 0"; }, 15000));
    EXPECT_EQ(CBlockView::reader(page->configBlock()).i32(228), 0);

    // Saved without change: server, port and box ID as read, the count as
    // the page holds it.
    enable->setChecked(false);
    ASSERT_TRUE(save(page));
    QByteArray expected = sent;
    CBlockView(&expected).setU8(4, 0);
    CBlockView(&expected).setI32(228, 0);
    const QByteArray back = readBack(22);
    EXPECT_EQ(back, expected) << firstDifference(back, expected);

    // Read again (count 0 on the device now), then a clear the device
    // cannot take: nothing changes.
    writeBlock(22, sent);
    page->hide();
    page->show();
    ASSERT_TRUE(ready(page));
    sim.command("offline Box 60");
    sim.command("drop Box");
    // The window's current device must become 0 before the next clear is sent.
    ASSERT_TRUE(waitFor([&] { return window->currentDevice() == 0; }, 20000));
    click(box, -1, false);
    results.clear();
    // With the device gone, the clear's result for type 23 must be -3.
    page->onbtnClear();
    ASSERT_TRUE(waitFor([&] {
        for (const auto& a : results)
            if (a.at(2).toInt() == 23)
                return true;
        return false;
    }, 15000));
    // Runs queued handlers of that result before the page's state is checked.
    QCoreApplication::sendPostedEvents();
    for (const auto& a : results) {
        if (a.at(2).toInt() == 23) {
            EXPECT_EQ(a.at(3).toInt(), -3);
        }
    }
    // After the failed clear the count stays 7 in the page's block and the label is not changed.
    EXPECT_EQ(CBlockView::reader(page->configBlock()).i32(228), 7);
    EXPECT_EQ(maxSub->text(), "MaxSub 0");
}

// ---- NTP and VPN ----------------------------------------------------------------------------

TEST_F(NetServiceTest, NtpServerNameAndZoneWithoutItemSurviveASave)
{
    // The server name is at 4 (68 bytes, zeroed first). The zone value 40 at 212 has no item in
    // the combo.
    click(box, -1);
    QByteArray sent = patterned(216, {0}, {});
    CBlockView s(&sent);
    s.fill(4, 68, '\0');
    s.setText(4, 68, "time.invalid");
    s.setI32(212, 40);
    writeBlock(14, sent);
    auto* page = host<CNetNTPConfig>();
    auto* server = child<QLineEdit>(page, "lineEditHostIP");
    EXPECT_EQ(server->text(), "time.invalid");
    // Index -1: no zone item is chosen, yet the value 40 is written back as read.
    EXPECT_EQ(child<QComboBox>(page, "comboBoxTimeZone")->currentIndex(), -1);
    ASSERT_TRUE(save(page));
    QByteArray back = readBack(14);
    EXPECT_EQ(back, sent) << firstDifference(back, sent);
    EXPECT_EQ(CBlockView::reader(back).i32(212), 40);

    // A changed server goes with its NUL and nothing of the old name.
    server->setText(QStringLiteral("pool.invalid"));
    ASSERT_TRUE(save(page));
    back = readBack(14);
    // "pool.invalid" is 12 bytes, so the field is the text and 56 zeros (12 + 56 = 68).
    EXPECT_EQ(back.mid(4, 68), QByteArray("pool.invalid") + QByteArray(56, '\0'));
}

// Byte 0 = 1 shows the name form: name and read-only port (i32 at 208), with the host address
// hidden. Byte 0 = 0 shows the host address at 8 and hides name and port.
TEST_F(NetServiceTest, VpnServerFormFollowsByteZero)
{
    click(box, -1);
    QByteArray named = patterned(212, {0, 4}, {12, 76, 144});
    writeBlock(31, named);
    auto* page = host<CNetVPNConfig>();
    auto* name = child<QLineEdit>(page, "lineEditServerName");
    auto* port = child<QLineEdit>(page, "lineEditPort");
    auto* host = child<QLineEdit>(page, "lineEditHostIP");
    auto* address = child<QLineEdit>(page, "lineEditIPAddress");
    EXPECT_TRUE(name->isVisibleTo(page));
    EXPECT_TRUE(port->isVisibleTo(page));
    EXPECT_TRUE(port->isReadOnly());
    EXPECT_EQ(port->text(), QString::number(CBlockView::reader(named).i32(208)));
    EXPECT_FALSE(host->isVisibleTo(page));
    EXPECT_FALSE(child<QLabel>(page, "labelHostIP")->isVisibleTo(page));
    EXPECT_TRUE(address->isVisibleTo(page));

    QByteArray byAddress = named;
    CBlockView(&byAddress).setU8(0, 0);
    CBlockView(&byAddress).setIp4(8, 0x7F000042u);
    writeBlock(31, byAddress);
    page->hide();
    page->show();
    ASSERT_TRUE(ready(page));
    EXPECT_TRUE(host->isVisibleTo(page));
    EXPECT_EQ(host->text(), "127.0.0.66");
    EXPECT_FALSE(name->isVisibleTo(page));
    EXPECT_FALSE(port->isVisibleTo(page));
    address->setText(QStringLiteral("127.0.0.77"));
    host->setText(QStringLiteral("127.0.0.88"));
    // Only the address field at 140 changes, to 127.0.0.77. The expected block has no other edit.
    ASSERT_TRUE(save(page));
    QByteArray expected = byAddress;
    CBlockView(&expected).setIp4(140, 0x7F00004Du);
    const QByteArray back = readBack(31);
    EXPECT_EQ(back, expected) << firstDifference(back, expected);
}

// ---- Texts, passwords and the empty forms -------------------------------------------------------

TEST_F(NetServiceTest, TypedTextsStayInsideTheirFields)
{
    // The user name field is at 12 (64 bytes) and the password field is at 76.
    click(box, -1);
    QByteArray sent = patterned(212, {4}, {12, 76});
    writeBlock(31, sent);
    auto* vpn = host<CNetVPNConfig>();
    auto* user = child<QLineEdit>(vpn, "lineEditUserName");
    user->clear();
    user->setFocus();
    // 70 typed characters stop at 63 bytes, leaving room for the NUL in the 64-byte field.
    QTest::keyClicks(user, QString(70, QLatin1Char('n')));
    EXPECT_EQ(user->text().toUtf8().size(), 63);
    ASSERT_TRUE(save(vpn));
    QByteArray back = readBack(31);
    EXPECT_EQ(back.mid(12, 64), QByteArray(63, 'n') + QByteArray(1, '\0'));
    // The password must survive the user name filling its field completely.
    EXPECT_EQ(back.mid(76, 64), sent.mid(76, 64)) << "the password behind the user name";

    // A keyboard protocol name longer than the field's room is cut there.
    QByteArray keys(2104, '\0');
    CBlockView k(&keys);
    // A value at 8 that no case here edits; it must come back as 5001.
    k.setI32(8, 5001);
    k.setI32(48, 2);
    k.setText(52, 32, "TCP");
    k.setText(84, 32, "LONGNAME");
    k.setText(1, 7, "TCP");
    // The protocol box then holds kMaxNames items, not 50.
    k.setI32(1076, 50); // past the 32 names the block holds
    writeBlock(28, keys);
    auto* keyboard = host<CNetKeyBoardConfig>();
    EXPECT_EQ(devconfig_test::items(child<QComboBox>(keyboard, "comboBoxTransferPro")), QStringList({"TCP", "LONGNAME"}));
    EXPECT_EQ(child<QComboBox>(keyboard, "comboBoxProtocol")->count(), CNetKeyBoardConfig::kMaxNames);
    child<QComboBox>(keyboard, "comboBoxTransferPro")->setCurrentIndex(1);
    ASSERT_TRUE(save(keyboard));
    back = readBack(28);
    // "LONGNAME" is cut to 6 bytes plus a NUL to fit the 7-byte field at offset 1.
    EXPECT_EQ(back.mid(1, 7), QByteArray("LONGNA\0", 7));
    EXPECT_EQ(CBlockView::reader(back).i32(8), 5001);
}

TEST_F(NetServiceTest, PasswordsAreMaskedAndTheEmptyFormsSendNothing)
{
    // Password fields must echo masked on pages built without a parent or a device.
    struct Case {
        std::function<QWidget*()> make;
        const char* field;
    } cases[] = {
        {[] { return new CNet3GConfig; }, "lineEditPassWord"},
        {[] { return new CNetLocalSDKPlatformConfig; }, "lineEditPassWord"},
        {[] { return new CNetARSPConfig; }, "lineEditPassWord"},
        {[] { return new CNetDomainServerSetConfig; }, "lineEditPassword"},
        {[] { return new CNetVPNConfig; }, "lineEditPassword"},
        {[] { return new CNetSPVMNConfig; }, "lineEditRegPasswd"},
        {[] { return new CNetWifiConfig; }, "lineEditPPPoEPassWord"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> page(c.make());
        auto* field = page->findChild<QLineEdit*>(QLatin1String(c.field));
        ASSERT_TRUE(field) << c.field;
        EXPECT_EQ(field->echoMode(), QLineEdit::Password) << page->objectName().toStdString();
    }

    click(box, -1);
    const long long before = writes();
    // Counts every answer of the core; the empty forms must cause none beyond those
    // answersBesideSentinels leaves out.
    QueuedSpy reads(logic, &CGlobalLogic::deviceConfigUpdated);
    // Parented to the window, which deletes them.
    const QList<QPair<QWidget*, QString>> forms = {{new CNetDHCPConfig(window), QStringLiteral("DHCP Settings")},
                                                   {new CNetMultiCast(window), QStringLiteral("Multicast")}};
    for (const auto& [form, title] : forms) {
        const QString name = QString::fromLatin1(form->metaObject()->className());
        // Each empty form is 400 x 300, has its title, takes its class name as object name and has
        // no child widgets.
        EXPECT_EQ(form->size(), QSize(400, 300));
        EXPECT_EQ(form->windowTitle(), title);
        EXPECT_EQ(form->objectName(), name);
        EXPECT_TRUE(form->findChildren<QWidget*>().isEmpty());
        form->show();
    }
    // Showing them must send no write and get no answer once all traffic has settled.
    settleConfiguration(box);
    EXPECT_EQ(writes(), before);
    EXPECT_EQ(answersBesideSentinels(reads), 0);
}

// ---- Enable switches ------------------------------------------------------------------------

TEST(NetServiceSwitchTest, FieldsFollowTheEnableBox)
{
    // Pages that set the fields after every fill, and pages whose fields
    // follow only a change of the box (a first answer with the service off
    // leaves them enabled).
    struct Case {
        // afterFill true: a fill with the service off disables the field. afterFill false: the
        // field changes only when the box changes, so a zero fill leaves it enabled.
        std::function<CConfigPageBase*()> make;
        const char* box;
        const char* field;
        bool afterFill;
    } cases[] = {
        {[] { return new CNetPhoneConfig; }, "checkBoxEnable", "lineEditSendTimes", true},
        {[] { return new CNetPhoneMultiMediaMsgConfig; }, "checkBoxEnable", "lineEditMmscPort", true},
        {[] { return new CNet3GConfig; }, "checkBoxEnableWireless", "comboBoxWirelessType", true},
        {[] { return new CNetMobileConfig; }, "checkBoxEnableMobile", "lineEditHostPort", true},
        {[] { return new CNetLocalSDKPlatformConfig; }, "checkBoxEnable", "comboBoxNetISP", true},
        {[] { return new CNetNTPConfig; }, "checkBoxEnableNtp", "lineEditHostIP", true},
        {[] { return new CNetVPNConfig; }, "checkBoxEnable", "lineEditPassword", true},
        {[] { return new CNetIPFiliter; }, "checkBoxEnableIPFiliter", "toolButtonAddIPAddress", true},
        {[] { return new CNetARSPConfig; }, "checkBoxEnableDDNS", "lineEditHostIP", true},
        {[] { return new CNetAlarmCenterConfig; }, "checkBoxEnableAlarmCenter", "checkBoxEnableAlarmReport", true},
        {[] { return new CNetZezEzaConfig; }, "checkBoxEnable", "lineEditExtraPort", false},
        {[] { return new CNetDomainServerSetConfig; }, "checkBoxEnable", "lineEditPassword", false},
        {[] { return new CNetKeyBoardConfig; }, "checkBox", "comboBoxProtocol", false},
    };
    // Device 7, channel -1 match the onUpdateConfig calls below. resetContext undoes this at the
    // end.
    g_lCurrentDeviceID = 7;
    g_nCurrentChannel = -1;
    for (const Case& c : cases) {
        std::unique_ptr<CConfigPageBase> page(c.make());
        SCOPED_TRACE(page->objectName().toStdString());
        auto* box = page->findChild<QCheckBox*>(QLatin1String(c.box));
        auto* field = page->findChild<QWidget*>(QLatin1String(c.field));
        ASSERT_TRUE(box && field);
        // The page asks first and then gets an all-zero block of its own size directly, without a
        // device.
        page->requestConfig();
        page->onUpdateConfig(page->configType(), 7, -1, QByteArray(page->configBlock().size(), '\0'));
        ASSERT_EQ(page->state(), CConfigPageBase::State::Ready);
        EXPECT_FALSE(box->isChecked());
        // With afterFill true the field is disabled after the zero fill; with false it is enabled.
        EXPECT_EQ(field->isEnabled(), !c.afterFill);
        // Both kinds follow a change of the box in the same way.
        box->setChecked(true);
        EXPECT_TRUE(field->isEnabled());
        box->setChecked(false);
        EXPECT_FALSE(field->isEnabled());
    }
    DeviceConfig::resetContext();
}

TEST(NetServiceSwitchTest, UpnpShowsMappedPortsAndSavesOnlyTheSwitch)
{
    // Block: byte 0 is on, byte 1 is mapped, and i32s are at 4 (80), 8 (34567) and 12 (8888).
    g_lCurrentDeviceID = 7;
    g_nCurrentChannel = -1;
    CNetUPNPConfig page;
    auto* http = page.findChild<QLineEdit*>(QStringLiteral("lineEditHttpPort"));
    auto* tcp = page.findChild<QLineEdit*>(QStringLiteral("lineEditTcpPort"));
    QByteArray block(16, '\0');
    CBlockView b(&block);
    b.setI32(4, 80);
    b.setI32(8, 34567);
    b.setI32(12, 8888);
    // The HTTP field shows 80 only when both bytes are 1; (1, 0) and (0, 1) show "0".
    for (auto [on, mapped, shown] : {std::tuple{1, 1, "80"}, std::tuple{1, 0, "0"}, std::tuple{0, 1, "0"}}) {
        b.setU8(0, quint8(on));
        b.setU8(1, quint8(mapped));
        page.requestConfig();
        page.onUpdateConfig(18, 7, -1, block);
        EXPECT_EQ(http->text(), shown) << on << mapped;
    }
    // Typed port values are not written. Only the switch at byte 0 changes the saved block.
    http->setText(QStringLiteral("81"));
    tcp->setText(QStringLiteral("9"));
    page.findChild<QCheckBox*>(QStringLiteral("checkBoxEnableUPNP"))->setChecked(true);
    QSignalSpy saves(&page, &CConfigPageBase::saveConfig);
    page.onSaveConfig();
    ASSERT_EQ(saves.size(), 1);
    // The last fill had byte 0 = 0 and byte 1 = 1, so the expected block differs from it only in
    // byte 0.
    QByteArray expected = block;
    CBlockView(&expected).setU8(0, 1);
    EXPECT_EQ(saves.at(0).at(1).toByteArray(), expected);
    DeviceConfig::resetContext();
}

// The validator lets the first three parts go up to 255 and the last part only up to 254.
TEST(NetServiceSwitchTest, FilterAddressStopsItsLastPartAt254)
{
    CNetIPFiliter page;
    const QValidator* v = page.findChild<QLineEdit*>(QStringLiteral("lineEditIPAddress"))->validator();
    ASSERT_TRUE(v);
    struct Case {
        const char* text;
        QValidator::State state;
    } cases[] = {{"127.0.0.254", QValidator::Acceptable},
                 {"127.0.0.255", QValidator::Invalid},
                 {"255.255.255.1", QValidator::Acceptable},
                 {"127.0.256.1", QValidator::Invalid}};
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.text);
        int pos = 0;
        EXPECT_EQ(v->validate(text, pos), c.state) << c.text;
    }
    EXPECT_EQ(CNetIPFiliter::parseAddress(QStringLiteral("001.002.003.004")), 0x01020304u);
    // Three parts, or a part above 255, give 0.
    EXPECT_EQ(CNetIPFiliter::parseAddress(QStringLiteral("1.2.3")), 0u);
    EXPECT_EQ(CNetIPFiliter::parseAddress(QStringLiteral("1.2.3.300")), 0u);
}

// The network service pages, hosted in the configuration window on a
// simulated device: each reads its block once, fills its form from it and
// sends it back unchanged; edits survive other pages' answers; and the
// pages' own checks, lists and commands (IP filter, Wi-Fi search, push
// clear, NTP, VPN).

#include "DevConfigFixture.h"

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

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include <functional>

namespace {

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
    QByteArray block(size, '\0');
    for (int i = 0; i < size; ++i)
        block[i] = char((i * 37 + 11) & 0xFF);
    CBlockView b(&block);
    int n = 0;
    for (int at : flags)
        b.setU8(at, quint8(n++ % 2 == 0 ? 1 : 0));
    for (int at : texts)
        b.setBytes(at, QByteArray("t", 1) + QByteArray::number(at) + QByteArray(1, '\0'));
    return block;
}

// The first offset where two blocks differ, for the failure text.
std::string firstDifference(const QByteArray& a, const QByteArray& b)
{
    for (int i = 0; i < qMin(a.size(), b.size()); ++i)
        if (a.at(i) != b.at(i))
            return "first difference at " + std::to_string(i);
    return a.size() == b.size() ? "same" : "sizes differ";
}

QStringList columnTexts(const QTableView* table, int column)
{
    QStringList out;
    const QAbstractItemModel* m = table->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, column).data().toString();
    return out;
}

template <class T>
T* child(QWidget* page, const char* name)
{
    T* w = page->findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(w) << name;
    return w;
}

} // namespace

class NetServiceTest : public DevConfigFixture {
protected:
    const char* ini() const override { return kIni; }

    // Gives the device a block through the core and waits for its result.
    void writeBlock(int type, const QByteArray& block, int channel = -1)
    {
        QSignalSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
        ASSERT_EQ(logic->setDeviceConfig(box, channel, type, block.constData(), block.size()), 1);
        ASSERT_TRUE(waitFor([&] {
            for (const auto& a : saved)
                if (a.at(2).toInt() == type)
                    return a.at(3).toInt() == 1;
            return false;
        }, 15000));
    }
    // The block as the device holds it, read through the core; the window
    // has taken the answer too before this returns (the spy hears it on the
    // core's thread, the window through the event loop), so the answer never
    // reaches a page shown afterwards.
    QByteArray readBack(int type)
    {
        const QByteArray block = DevConfigFixture::readBack(box, type, -1);
        QCoreApplication::sendPostedEvents();
        return block;
    }
    // The page as a child of the configuration window, shown, with its answer.
    template <class T>
    T* host(QSignalSpy** reads = nullptr)
    {
        auto* page = new T(window);
        page->setGeometry(210, 0, 880, 700);
        if (reads)
            *reads = new QSignalSpy(page, &CConfigPageBase::getConfig);
        page->show();
        EXPECT_TRUE(ready(page));
        return page;
    }
    // Saves through the page and waits for its result; true on success.
    bool save(CConfigPageBase* page)
    {
        QSignalSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
        page->onSaveConfig();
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

struct PageCase {
    const char* name;
    int type;
    std::function<CConfigPageBase*(QWidget*)> make;
    std::function<QByteArray()> block;
    // The block the device holds after an unchanged save (the block itself
    // unless the page's rules say otherwise).
    std::function<QByteArray(QByteArray)> expected;
};

template <class T>
std::function<CConfigPageBase*(QWidget*)> maker()
{
    return [](QWidget* parent) { return new T(parent); };
}

QByteArray same(QByteArray b)
{
    return b;
}

QByteArray wifiBlock(bool wep, bool enabled, int keyType)
{
    QByteArray block = patterned(420, {0, 1, 67, 136}, {137, 180, 244, 280});
    CBlockView b(&block);
    b.setU8(136, enabled ? 1 : 0);
    b.fill(212, 32, '\0');
    b.setBytes(212, wep ? QByteArray("WEP") : QByteArray("AES\0xy", 6));
    b.setI32(276, keyType);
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
    QByteArray block = patterned(entrySize * 5, {}, {});
    CBlockView b(&block);
    for (int n = 0; n < 5; ++n) {
        const int e = entrySize * n;
        b.fill(e + 1, 67, '\0');
        b.setText(e + 1, 67, names.at(n));
        int k = n;
        for (int f : flags)
            b.setU8(e + f, quint8(k++ % 2));
        for (int t : texts)
            b.setBytes(e + t, QByteArray("u") + QByteArray::number(n) + QByteArray(1, '\0'));
        b.setBytes(e + addressAt, QByteArray("127.0.0.") + QByteArray::number(20 + n) + QByteArray(1, '\0'));
    }
    return block;
}

QByteArray arspBlock()
{
    return entryBlock(344, {"None", "NanRui", "A", "None", "B"}, 136, {0}, {208, 272});
}

QByteArray alarmCenterBlock()
{
    return entryBlock(276, {"NONE", "Ka", "NONE", "Kb", "Kc"}, 68, {0, 272, 273}, {});
}

QByteArray withKeyType(QByteArray block, int keyType)
{
    CBlockView(&block).setI32(276, keyType);
    return block;
}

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
         QByteArray b = patterned(144, {}, {8, 40, 72, 104});
         CBlockView v(&b);
         v.setI32(0, 1);
         v.setI32(4, 2);
         return b;
     },
     same},
    {"PlatformOddOperator", 29, maker<CNetLocalSDKPlatformConfig>(),
     [] {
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
    {"WifiWepOff", 19, maker<CNetWifiConfig>(), [] { return wifiBlock(true, false, 0); },
     [](QByteArray b) { return withKeyType(b, 1); }},
    {"WifiAes", 19, maker<CNetWifiConfig>(), [] { return wifiBlock(false, true, 0); },
     [](QByteArray b) { return withKeyType(b, 1); }},
};

} // namespace

TEST_F(NetServiceTest, EveryPageReadsOnceFillsAndSavesTheBlockUnchanged)
{
    click(box, -1);
    int otherType = 24;
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.name);
        const QByteArray block = c.block();
        writeBlock(c.type, block);
        CConfigPageBase* page = c.make(window);
        QSignalSpy reads(page, &CConfigPageBase::getConfig);
        page->setGeometry(210, 0, 880, 700);
        page->show();
        ASSERT_TRUE(ready(page));
        EXPECT_EQ(reads.size(), 1);
        EXPECT_EQ(page->configBlock(), block) << firstDifference(page->configBlock(), block);
        // The form shows the block: every bound text, number and flag.
        if (auto* plain = dynamic_cast<CNetServicePage*>(page)) {
            const CBlockView b = CBlockView::reader(block);
            for (const CFieldBinding& row : plain->bindings()) {
                if (row.shownIf && !row.shownIf(b))
                    continue;
                if (auto* e = qobject_cast<QLineEdit*>(row.widget.data())) {
                    const QString shown = row.kind == CFieldBinding::Text ? b.text(row.offset, row.width)
                                                                          : QString::number(b.i32(row.offset));
                    if (row.kind == CFieldBinding::Text || row.kind == CFieldBinding::IntEdit)
                        EXPECT_EQ(e->text(), shown) << e->objectName().toStdString();
                } else if (auto* box = qobject_cast<QCheckBox*>(row.widget.data())) {
                    EXPECT_EQ(box->isChecked(), b.u8(row.offset) != 0) << box->objectName().toStdString();
                }
            }
        }
        const long long before = writes();
        ASSERT_TRUE(save(page));
        EXPECT_EQ(writes(), before + 1);
        const QByteArray back = readBack(c.type);
        EXPECT_EQ(back, c.expected(block)) << firstDifference(back, c.expected(block));

        // An edit survives an answer of another type.
        QLineEdit* edit = nullptr;
        for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
            if (e->isVisibleTo(page) && e->isEnabled() && !e->isReadOnly() && e->inputMask().isEmpty()) {
                edit = e;
                break;
            }
        }
        if (edit) {
            edit->setText(QStringLiteral("9"));
            const int other = c.type == otherType ? 25 : otherType;
            readBack(other);
            EXPECT_EQ(edit->text(), "9") << edit->objectName().toStdString();
        }
        delete page;
    }
}

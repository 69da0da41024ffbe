// The digital channel page, the remote channel dialog and the remote address
// dialog: alone with blocks and answers of their own, then in the channel
// container against a simulated recorder and its cameras (reads of types
// 59 and 60, both device searches, the address change and the save read
// back).

#include "DevConfigFixture.h"
#include "Legibility.h"

#include "QueuedSpy.h"
#include "devconfig/frame/CBlockView.h"
#include "devconfig/frame/ConfigContext.h"
#include "devconfig/image/CChannelManagerConfig.h"
#include "devconfig/image/CDigitalChannelConfig.h"
#include "devconfig/image/CRemoteChannelDlg.h"
#include "devconfig/image/CRemoteNetSetDlg.h"
#include "devconfig/image/RemoteDeviceRecords.h"
#include "shell/CLoadingTableView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

using namespace RemoteDevice;

namespace {

// Byte size of one digital channel block, which save() results are checked against. The 64 channel
// records placed by channelAt end at 296 + 64 × 19,356 = 1,239,080, the offset the tests write the
// time mode at, which leaves 256 bytes to the end of the block.
constexpr int kDigitalSize = 1239336;

// Offset of channel c's record: 296 bytes of block header, then 19,356 bytes per channel, so
// channel 1 starts at 19,652. The tests reach the enable byte at +0, the link mode at +4, the tour
// time at +8 and the one-based chosen record at +12 from here.
int channelAt(int c)
{
    return 296 + 19356 * c;
}

// Offset of record slot s in channel c: 20 bytes into the channel, then 604 bytes per slot. Slot 2
// of channel 1 is 19,652 + 20 + 1,208 = 20,880. The 32 slots the add test fills end at 20 + 32 ×
// 604 = 19,348, inside the channel's 19,356 bytes.
int slotAt(int c, int s)
{
    return channelAt(c) + 20 + 604 * s;
}

// Builds one remote device record: the given name, address, password, protocol, port and device
// type, and the user always "admin". Every other byte is zero except the tail pattern written
// below.
QByteArray remoteRecord(const char* name, const char* address, int type = 0, int protocol = 0, int port = 34567,
                        const char* password = "")
{
    QByteArray r(kRecordSize, '\0');
    CBlockView v(&r);
    v.setText(kRemoteName, kTextWidth, name);
    v.setText(kRemoteAddress, kAddressWidth, address);
    v.setText(kRemoteUser, kTextWidth, "admin");
    v.setText(kRemotePassword, kTextWidth, password);
    v.setI32(kRemoteProtocol, protocol);
    v.setI32(kRemotePort, port);
    v.setI32(kRemoteDeviceType, type);
    // Each byte from 348 to 603 holds its own index cut to a char, so 348 becomes 92. The edit
    // tests compare this pattern after a save to show that the page and the dialog carry those
    // bytes through unchanged.
    for (int i = 348; i < 604; ++i)
        r[i] = char(i); // bytes the program never touches
    return r;
}

// A recorder's digital channel block: n channels numbered from 5, the seven
// decode levels 1..7, every channel enabled and single link.
QByteArray digitalBlock(int channels)
{
    // Starts all zero, so any field not set below reads as 0 on the page.
    QByteArray block(kDigitalSize, '\0');
    CBlockView b(&block);
    b.setU8(3, 1);
    // Channel count the page's channel list is built from; fill() on a changed copy of the block
    // reruns the list with a new count.
    b.setI32(4, channels);
    b.setI32(8, 4);
    // Decode levels 1..7 at offsets 12 to 36. Because of this, a stored decode value of 3 is list
    // index 2, and 9 matches no item.
    for (int k = 0; k < 7; ++k)
        b.setU32(12 + 4 * k, quint32(k + 1));
    // Fills all 64 channels, not only the counted ones, so the "All" test can show that channels
    // past the count keep their bytes.
    for (int c = 0; c < 64; ++c) {
        // Per-channel decode value at 40 + 4c, each 3 unless a test overwrites it.
        b.setU32(40 + 4 * c, 3);
        b.setU8(channelAt(c), 1);
        // Tour time 10, the lowest value the page's clamp leaves standing.
        b.setI32(channelAt(c) + 8, 10);
    }
    return block;
}

// Builds the recorder information answer the remote dialog reads as type 60. It holds a 64-byte
// ident text, then six flag bytes at 64..69 in parameter order; the rest stays zero unless a test
// writes into it.
QByteArray info(const char* ident, int choice, int mac, int nat, int byProtocol, int netConfig, int hideStream)
{
    QByteArray i(kInfoSize, '\0');
    CBlockView v(&i);
    v.setText(0, 64, ident);
    const int bytes[] = {choice, mac, nat, byProtocol, netConfig, hideStream};
    for (int k = 0; k < 6; ++k)
        v.setU8(64 + k, quint8(bytes[k]));
    return i;
}

// Four raw address bytes in dotted order, so ip(127, 0, 0, 72) compares with the address field of
// a record or request.
QByteArray ip(int a, int b, int c, int d)
{
    QByteArray four(4, '\0');
    four[0] = char(a);
    four[1] = char(b);
    four[2] = char(c);
    four[3] = char(d);
    return four;
}

// One device record as a search answer lists it. The MAC text is fixed so that the "MAC" protocol
// choice has a known value to put in the address field.
QByteArray found(const char* name, QByteArray address, int port, int kind = 0)
{
    QByteArray r(kNetSize, '\0');
    CBlockView v(&r);
    v.setText(0, 64, name);
    v.setBytes(kNetAddress, address);
    v.setI32(kNetTcpPort, port);
    v.setI32(kNetKind, kind);
    v.setText(kNetMac, 35, "00:11:22:33:44:55");
    return r;
}

// Display text of column c for every row, top to bottom; an empty model gives an empty list.
QStringList column(const QStandardItemModel* model, int c)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, c).data().toString();
    return out;
}

// Recursive lookup of a child widget by object name; it returns null when no child of that type
// has the name.
template <class T>
T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

} // namespace

// ---- The digital channel page with a block of its own ----------------------

class DigitalPageTest : public BridgeTest {
protected:
    // The current device 7 and channel 0 are set before the page is built, and they match the
    // device and channel that fill() answers for.
    void SetUp() override
    {
        BridgeTest::SetUp();
        g_lCurrentDeviceID = 7;
        g_nCurrentChannel = 0;
        page = new CDigitalChannelConfig;
        page->resize(900, 700);
        page->show();
    }
    // The page is deleted before the context reset and the bridge teardown, so it is gone before
    // what it was built against.
    void TearDown() override
    {
        delete page;
        DeviceConfig::resetContext();
        BridgeTest::TearDown();
    }
    // Issues the page's read, then hands it the type-59 answer for device 7, channel 0. Calling it
    // again with another block refills the page, as the channel count cases do.
    void fill(const QByteArray& block)
    {
        page->requestConfig();
        page->onUpdateConfig(59, 7, 0, block);
    }
    // onSaveConfig emits saveConfig while it runs, and the spy catches it; argument 1 is the block
    // to send. With no emission the result is an empty array, which fails any size or content
    // check that follows.
    QByteArray save()
    {
        QSignalSpy saves(page, &CConfigPageBase::saveConfig);
        page->onSaveConfig();
        return saves.isEmpty() ? QByteArray() : saves.at(0).at(1).toByteArray();
    }
    QComboBox* combo(const char* name) { return child<QComboBox>(page, name); }
    QStandardItemModel* model() { return page->model(); }
    // Tick of a row's first column: the chosen record in single link mode, the tour mark in tour
    // mode.
    Qt::CheckState check(int row) { return model()->item(row, 0)->checkState(); }

    CDigitalChannelConfig* page = nullptr;
};

// Three channels, records in slots 0 and 2, and chosen record 3 (one-based), which is slot 2. Rows
// exist only for filled slots and are numbered slot + 1. Column 2 shows type 0 as "IPC" and type 4
// as "NVR", and column 4 shows the stored remote channel 0 as 1.
TEST_F(DigitalPageTest, RowsKeepTheirSlotsAndSingleLinkIsOneChoice)
{
    QByteArray block = digitalBlock(3);
    CBlockView b(&block);
    b.setBytes(slotAt(0, 0), remoteRecord("Door", "127.0.0.61"));
    b.setBytes(slotAt(0, 2), remoteRecord("Yard", "127.0.0.63", 4));
    b.setI32(channelAt(0) + 12, 3);
    fill(block);
    ASSERT_TRUE(page->isEnabled());
    EXPECT_EQ(items(combo("comboBoxChannel")), (QStringList{"5", "6", "7", "All"}));
    EXPECT_EQ(column(model(), 0), (QStringList{"1", "3"}));
    EXPECT_EQ(column(model(), 1), (QStringList{"Door", "Yard"}));
    EXPECT_EQ(column(model(), 2), (QStringList{"IPC", "NVR"}));
    EXPECT_EQ(column(model(), 4), (QStringList{"1", "1"}));
    EXPECT_EQ(check(0), Qt::Unchecked);
    EXPECT_EQ(check(1), Qt::Checked); // the chosen record is slot 2's
    // Decode value 3 against levels 1..7 gives index 2.
    EXPECT_EQ(combo("comboBoxDecode")->currentIndex(), 2);
    // Link mode 0 is single link, which hides the tour time.
    EXPECT_FALSE(child<QLineEdit>(page, "lineEditTourTime")->isVisibleTo(page));

    // Checking the first row unchecks the other and chooses slot 0.
    model()->item(0, 0)->setCheckState(Qt::Checked);
    // A tick only counts once onClickedRow runs, so the test makes the click the view would make.
    page->onClickedRow(model()->index(0, 1));
    EXPECT_EQ(check(1), Qt::Unchecked);
    // Slot 0 is stored one-based as 1; 0 means no record is chosen.
    EXPECT_EQ(CBlockView::reader(save()).i32(channelAt(0) + 12), 1);
    // Unchecking it leaves none chosen.
    model()->item(0, 0)->setCheckState(Qt::Unchecked);
    page->onClickedRow(model()->index(0, 0));
    EXPECT_EQ(CBlockView::reader(save()).i32(channelAt(0) + 12), 0);

    // One channel: no "All"; none: "All" alone; more than 64: 64 and "All".
    struct Case {
        int count;
        int items;
        QString last;
    } cases[] = {{1, 1, "5"}, {0, 1, "All"}, {100, 65, "All"}};
    // Trace for 100: the list caps at 64 numbers, 5 to 68, plus "All", 65 items in all. A count of
    // 1 has no "All"; a count of 0 shows "All" alone.
    for (const Case& c : cases) {
        CBlockView(&block).setI32(4, c.count);
        fill(block);
        EXPECT_EQ(combo("comboBoxChannel")->count(), c.items) << c.count;
        EXPECT_EQ(combo("comboBoxChannel")->itemText(c.items - 1), c.last) << c.count;
    }
    // After the last case (100 channels), item 63 reads 5 + 63 = 68.
    EXPECT_EQ(combo("comboBoxChannel")->itemText(63), "68");
}

// Every value out of its list's range leaves that list at index -1, and save writes the stored
// value back, so the sent block equals the one read byte for byte.
TEST_F(DigitalPageTest, ListsWithoutAValidValueKeepTheirFields)
{
    QByteArray block = digitalBlock(2);
    CBlockView b(&block);
    b.setU32(40, 9);                 // above the highest decode level
    b.setI32(channelAt(0) + 4, 5);   // no such link mode
    b.setU8(1, 1);                   // time modes in use ...
    b.setU8(2, 1);
    // The time mode field sits just past the 64 channel records, at 1,239,080.
    b.setI32(1239080, 7);            // ... and no such time mode
    b.setU8(channelAt(0) + 16, 1);
    fill(block);
    EXPECT_EQ(combo("comboBoxDecode")->currentIndex(), -1);
    EXPECT_EQ(combo("comboBoxMode")->currentIndex(), -1);
    EXPECT_EQ(combo("comboBoxTime")->currentIndex(), -1);
    const QByteArray sent = save();
    const CBlockView s = CBlockView::reader(sent);
    EXPECT_EQ(s.u32(40), 9u);
    EXPECT_EQ(s.i32(channelAt(0) + 4), 5);
    EXPECT_EQ(s.i32(1239080), 7);
    EXPECT_EQ(s.u8(channelAt(0) + 16), 1);
    EXPECT_EQ(sent, block);
}

// With three channels, index 3 is "All". It shows channel 0's rows, and save copies channel 0's
// whole 19,356-byte record over every other counted channel.
TEST_F(DigitalPageTest, AllSavesChannelZeroOverTheOthers)
{
    QByteArray block = digitalBlock(3);
    CBlockView b(&block);
    b.setBytes(slotAt(0, 0), remoteRecord("Door", "127.0.0.61"));
    b.setI32(channelAt(0) + 12, 1);
    b.setBytes(slotAt(1, 0), remoteRecord("Hall", "127.0.0.62"));
    b.setU32(40 + 4 * 1, 6);
    fill(block);
    combo("comboBoxChannel")->setCurrentIndex(3); // "All"
    EXPECT_EQ(column(model(), 1), (QStringList{"Door"}));
    child<QCheckBox>(page, "checkBoxEnable")->setChecked(false);
    combo("comboBoxMode")->setCurrentIndex(1);
    child<QLineEdit>(page, "lineEditTourTime")->setText("45");
    const QByteArray sent = save();
    ASSERT_EQ(sent.size(), kDigitalSize);
    const CBlockView s = CBlockView::reader(sent);
    EXPECT_EQ(s.u8(channelAt(0)), 0);
    EXPECT_EQ(s.i32(channelAt(0) + 4), 1);
    EXPECT_EQ(s.i32(channelAt(0) + 8), 45);
    for (int c : {1, 2})
        EXPECT_EQ(sent.mid(channelAt(c), 19356), sent.mid(channelAt(0), 19356)) << c;
    // Door, from channel 0's slot 0, now sits in channel 2's slot 0 too.
    EXPECT_EQ(s.text(slotAt(2, 0) + kRemoteAddress, kAddressWidth), "127.0.0.61");
    // The per-channel decode values at 40 + 4c lie outside the channel records, so "All" leaves
    // them alone.
    EXPECT_EQ(s.u32(40 + 4), 6u); // decode values of the others stay
    // Channel 3 is past the count of 3 and keeps the bytes read.
    EXPECT_EQ(sent.mid(channelAt(3), 19356), block.mid(channelAt(3), 19356));

    // Back to a real channel: the shown settings go into channel 0 first.
    fill(block);
    // Leaving "All" for channel 1 first writes the settings shown into channel 0: decode index 6
    // is value 7 at offset 40.
    combo("comboBoxChannel")->setCurrentIndex(3);
    combo("comboBoxDecode")->setCurrentIndex(6);
    combo("comboBoxChannel")->setCurrentIndex(1);
    EXPECT_EQ(column(model(), 1), (QStringList{"Hall"}));
    EXPECT_EQ(CBlockView::reader(save()).u32(40), 7u);
}

// Link mode 1 is tour mode, with a tour time of 30. Hall's first byte is 1, which marks it in the
// tour, and its device type is 3.
TEST_F(DigitalPageTest, TourTimeAndTourMarks)
{
    QByteArray block = digitalBlock(2);
    CBlockView b(&block);
    b.setI32(channelAt(0) + 4, 1);
    b.setI32(channelAt(0) + 8, 30);
    b.setBytes(slotAt(0, 0), remoteRecord("Door", "127.0.0.61"));
    QByteArray inTour = remoteRecord("Hall", "127.0.0.62", 3);
    inTour[0] = 1;
    b.setBytes(slotAt(0, 1), inTour);
    b.setU8(1, 1); // time modes in use
    b.setU8(2, 1);
    b.setI32(1239080, 2);
    fill(block);
    auto* tour = child<QLineEdit>(page, "lineEditTourTime");
    ASSERT_TRUE(tour->isVisibleTo(page));
    EXPECT_EQ(tour->text(), "30");
    EXPECT_EQ(check(0), Qt::Unchecked);
    EXPECT_EQ(check(1), Qt::Checked);
    // A device of type 3 in the tour locks the time mode, which still shows the stored one.
    EXPECT_FALSE(combo("comboBoxTime")->isEnabled());
    EXPECT_EQ(combo("comboBoxTime")->currentIndex(), 2);
    EXPECT_FALSE(child<QCheckBox>(page, "checkBoxSync")->isVisibleTo(page));

    // Text above 600 is cut to 600 at once, as it is typed.
    tour->setText("700");
    EXPECT_EQ(tour->text(), "600");
    // Text below 10 is raised to 10 only when editing finishes; an empty field also becomes 10.
    tour->setText("5");
    page->onTourTimeEditingFinished();
    EXPECT_EQ(tour->text(), "10");
    tour->setText("");
    page->onTourTimeEditingFinished();
    EXPECT_EQ(tour->text(), "10");
    // "7" is left without editing finished; save applies the same clamp, so 10 is both shown and
    // stored.
    tour->setText("7");
    model()->item(0, 0)->setCheckState(Qt::Checked);
    const QByteArray saved = save();
    const CBlockView s = CBlockView::reader(saved);
    EXPECT_EQ(tour->text(), "10");
    EXPECT_EQ(s.i32(channelAt(0) + 8), 10);
    // In tour mode a tick is written as the record's first byte: 1 for slot 0, just ticked, and 1
    // for slot 1, as read.
    EXPECT_EQ(s.u8(slotAt(0, 0)), 1);
    EXPECT_EQ(s.u8(slotAt(0, 1)), 1);
    EXPECT_EQ(s.i32(1239080), 2);

    // Single link shows the chosen record's check instead.
    combo("comboBoxMode")->setCurrentIndex(0);
    EXPECT_FALSE(tour->isVisibleTo(page));
    EXPECT_EQ(check(0), Qt::Unchecked);
    EXPECT_EQ(check(1), Qt::Unchecked);
}

// One channel holding Door and Hall, with Hall (one-based 2) chosen.
TEST_F(DigitalPageTest, DeleteRenumbersTheChosenRecord)
{
    QByteArray block = digitalBlock(1);
    CBlockView b(&block);
    b.setBytes(slotAt(0, 0), remoteRecord("Door", "127.0.0.61"));
    b.setBytes(slotAt(0, 1), remoteRecord("Hall", "127.0.0.62"));
    b.setI32(channelAt(0) + 12, 2);
    fill(block);
    ASSERT_EQ(check(1), Qt::Checked);
    page->onClickedRow(model()->index(0, 1)); // chooses the row, changes no mark
    // Deleting row 0 removes Door. Hall moves down to slot 0, the chosen record follows it from 2
    // to 1, and the freed slot 1 is zeroed.
    child<QToolButton>(page, "toolButtonDelete")->click();
    ASSERT_EQ(model()->rowCount(), 1);
    EXPECT_EQ(column(model(), 1), (QStringList{"Hall"}));
    EXPECT_EQ(check(0), Qt::Checked);
    QByteArray sent = save();
    CBlockView s = CBlockView::reader(sent);
    EXPECT_EQ(s.i32(channelAt(0) + 12), 1);
    EXPECT_EQ(s.text(slotAt(0, 0) + kRemoteName, kTextWidth), "Hall");
    EXPECT_EQ(sent.mid(slotAt(0, 1), 604), QByteArray(604, '\0'));

    // Deleting the chosen record leaves none chosen; without a chosen row nothing goes.
    child<QToolButton>(page, "toolButtonDelete")->click();
    EXPECT_EQ(model()->rowCount(), 1);
    // With Hall chosen and deleted, no rows are left and the chosen record becomes 0.
    page->onClickedRow(model()->index(0, 2));
    child<QToolButton>(page, "toolButtonDelete")->click();
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_EQ(CBlockView::reader(save()).i32(channelAt(0) + 12), 0);
}

// Records sit in slots 0 and 2, and none is chosen. The dialog opens with a proposed name, user
// "admin", port 34567 and remote channel 1.
TEST_F(DigitalPageTest, AddProposesANameAndRefusesAThirtyThird)
{
    QByteArray block = digitalBlock(2);
    CBlockView b(&block);
    b.setBytes(slotAt(0, 0), remoteRecord("Door", "127.0.0.61"));
    b.setBytes(slotAt(0, 2), remoteRecord("Hall", "127.0.0.62"));
    fill(block);
    auto watch = whenShown<CRemoteChannelDlg>([](CRemoteChannelDlg* dlg) {
        EXPECT_EQ(child<QLineEdit>(dlg, "lineEditCfgName")->text(), "Configuration 3");
        EXPECT_EQ(child<QLineEdit>(dlg, "lineEditUserName")->text(), "admin");
        EXPECT_EQ(child<QLineEdit>(dlg, "lineEditPortNum")->text(), "34567");
        EXPECT_EQ(child<QLineEdit>(dlg, "lineEditRemoteChannel")->text(), "1");
        EXPECT_EQ(child<QLineEdit>(dlg, "lineEditIPAddress")->text(), "");
        EXPECT_EQ(child<QLineEdit>(dlg, "lineEditPassword")->text(), "");
        EXPECT_EQ(child<QLineEdit>(dlg, "lineEditPassword")->echoMode(), QLineEdit::Password);
        child<QLineEdit>(dlg, "lineEditIPAddress")->setText("127.0.0.64");
        // The channel is typed one-based; "2" is stored as 1.
        child<QLineEdit>(dlg, "lineEditRemoteChannel")->setText("2");
        dlg->onbtnOK();
    });
    child<QToolButton>(page, "toolButtonAdd")->click();
    ASSERT_TRUE(watch->seen);
    // The new record takes the free slot 1; rows follow the slots.
    EXPECT_EQ(column(model(), 0), (QStringList{"1", "2", "3"}));
    const QByteArray saved = save();
    const CBlockView s = CBlockView::reader(saved);
    EXPECT_EQ(s.text(slotAt(0, 1) + kRemoteAddress, kAddressWidth), "127.0.0.64");
    EXPECT_EQ(s.text(slotAt(0, 1) + kRemoteName, kTextWidth), "Configuration 3");
    EXPECT_EQ(s.i32(slotAt(0, 1) + kRemoteChannel), 1);
    EXPECT_EQ(s.i32(slotAt(0, 1) + kRemotePort), 34567);
    EXPECT_EQ(s.text(slotAt(0, 1) + kRemoteUser, kTextWidth), "admin");
    EXPECT_EQ(s.text(slotAt(0, 2) + kRemoteName, kTextWidth), "Hall");
    // No device was chosen for the channel: the added one is, its row ticked.
    EXPECT_EQ(s.i32(channelAt(0) + 12), 2);
    EXPECT_EQ(model()->item(1, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(model()->item(0, 0)->checkState(), Qt::Unchecked);

    // A full list opens no dialog.
    for (int slot = 0; slot < 32; ++slot)
        b.setBytes(slotAt(0, slot), remoteRecord("Cam", "127.0.0.65"));
    fill(block);
    auto refused = whenShown<CRemoteChannelDlg>([](CRemoteChannelDlg* dlg) { dlg->onbtnCancel(); });
    page->onBtnAdd();
    EXPECT_FALSE(refused->seen);
    refused->cancelled = true;
    EXPECT_EQ(model()->rowCount(), 32);
}

// A record with device type 4, protocol 3 and port 1000. The dialog shows port 34567 and no device
// type item, and Cancel leaves the page's slot byte for byte as read.
TEST_F(DigitalPageTest, EditingANatRecordKeepsThePageRecordOnCancel)
{
    QByteArray block = digitalBlock(1);
    const QByteArray nat = remoteRecord("Far", "SN0001", 4, 3, 1000);
    CBlockView(&block).setBytes(slotAt(0, 0), nat);
    fill(block);
    auto watch = whenShown<CRemoteChannelDlg>([](CRemoteChannelDlg* dlg) {
        EXPECT_EQ(child<QLineEdit>(dlg, "lineEditPortNum")->text(), "34567");
        EXPECT_EQ(child<QComboBox>(dlg, "comboBoxDevType")->currentIndex(), -1);
        dlg->onbtnCancel();
    });
    page->onDoubleClickedRow(model()->index(0, 1));
    ASSERT_TRUE(watch->seen);
    EXPECT_EQ(save().mid(slotAt(0, 0), 604), nat);

    // OK keeps the device type that no item shows and the untouched bytes.
    auto edit = whenShown<CRemoteChannelDlg>([](CRemoteChannelDlg* dlg) {
        child<QLineEdit>(dlg, "lineEditCfgName")->setText("Far away");
        dlg->onbtnOK();
    });
    page->onDoubleClickedRow(model()->index(0, 1));
    ASSERT_TRUE(edit->seen);
    EXPECT_EQ(model()->item(0, 1)->text(), "Far away");
    const QByteArray sent = save().mid(slotAt(0, 0), 604);
    const CBlockView s = CBlockView::reader(sent);
    EXPECT_EQ(s.i32(kRemoteDeviceType), 4);
    EXPECT_EQ(s.i32(kRemoteProtocol), 3);
    EXPECT_EQ(s.i32(kRemotePort), 34567);
    EXPECT_EQ(sent.mid(348), nat.mid(348));
    EXPECT_EQ(sent.mid(272, 4), nat.mid(272, 4));
}

// ---- The remote channel dialog with answers of its own ---------------------

class RemoteDialogTest : public BridgeTest {
protected:
    // A new dialog for each test, shown so that visibility checks hold.
    void SetUp() override
    {
        BridgeTest::SetUp();
        dlg = new CRemoteChannelDlg;
        dlg->show();
    }
    void TearDown() override
    {
        delete dlg;
        BridgeTest::TearDown();
    }
    // Opens a use for device 7, channel 1, and answers its information read.
    void open(const QByteArray* record, int index, const QByteArray& answer)
    {
        // One use for record index, device 7 and channel 1.
        dlg->setRemoteConfig(record, index, 7, 1);
        // Answers with channel -1 and type 60, the form in which the dialog's own information read
        // is counted.
        dlg->onUpdateDeviceCofnig(7, -1, 60, answer, 1);
    }
    QComboBox* combo(const char* name) { return child<QComboBox>(dlg, name); }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(dlg, name); }
    // Text of the shared tip box; tests clear it first, so a new tip is seen apart from any
    // earlier one.
    static QString tip() { return FancyMessageBox::instance()->text(); }

    CRemoteChannelDlg* dlg = nullptr;
};

// A recorder that changes a found device's address offers "Network
// Settings": the button shows its whole text, not cut at both ends.
TEST_F(RemoteDialogTest, TheNetworkSettingsButtonShowsItsWholeText)
{
    // processEvents lets the layout settle, so the button's width is its final one before it is
    // compared.
    open(nullptr, 0, info("SIMNVR", 1, 1, 1, 0, 1, 0));
    QCoreApplication::processEvents();
    auto* button = child<QToolButton>(dlg, "toolButtonNetCommonConfig");
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), "Network Settings");
    // A width at least the size hint means the text is not cut.
    EXPECT_GE(button->width(), button->sizeHint().width());
    // (Its colours are the skin's, which the screen walk reads in both.)
    for (const legibility::Finding& f : legibility::check(dlg, QStringLiteral("remote-channel"))) {
        if (f.kind == legibility::Kind::Cut && f.path.endsWith(QLatin1String("toolButtonNetCommonConfig")))
            ADD_FAILURE() << legibility::describe(f).toStdString();
    }
}

// Ident "NVR-R09-X" gives a single locked "TCP" choice. Index 2 proposes "Configuration 3".
TEST_F(RemoteDialogTest, ProtocolChoicesFromTheRecorder)
{
    open(nullptr, 2, info("NVR-R09-X", 1, 1, 1, 0, 1, 0));
    EXPECT_EQ(items(combo("comboBoxProtocol")), (QStringList{"TCP"}));
    EXPECT_FALSE(combo("comboBoxProtocol")->isEnabled());
    EXPECT_EQ(edit("lineEditCfgName")->text(), "Configuration 3");
    edit("lineEditIPAddress")->setText("127.0.0.70");
    dlg->onbtnOK();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    const QByteArray record = dlg->getRemoteConfig();
    const CBlockView r = CBlockView::reader(record);
    // Protocol 0 and remote channel 0: the shown "1" minus one.
    EXPECT_EQ(r.i32(kRemoteProtocol), 0);
    EXPECT_EQ(r.text(kRemoteAddress, kAddressWidth), "127.0.0.70");
    EXPECT_EQ(r.i32(kRemoteChannel), 0);

    // OK closed the dialog, so it is shown again before the next use.
    dlg->show();
    open(nullptr, 0, info("SIMNVR", 1, 1, 1, 0, 1, 0));
    EXPECT_EQ(items(combo("comboBoxProtocol")), (QStringList{"NETIP", "ONVIF", "MAC", "NAT"}));
    EXPECT_EQ(items(combo("comboBoxProtocol1")), (QStringList{"NETIP", "ONVIF", "MAC", "All"}));
    EXPECT_TRUE(child<QToolButton>(dlg, "toolButtonNetCommonConfig")->isVisibleTo(dlg));
    // Index 3, "NAT", relabels the address field and hides the port, the second protocol list, the
    // search and the table.
    combo("comboBoxProtocol")->setCurrentIndex(3);
    EXPECT_EQ(child<QLabel>(dlg, "labelIPAddress")->text(), "Serial No.");
    for (const char* name : {"lineEditPortNum", "labelPortNum", "comboBoxProtocol1", "toolButtonSearch", "tableViewDevice"})
        EXPECT_FALSE(dlg->findChild<QWidget*>(QLatin1String(name))->isVisibleTo(dlg)) << name;
    combo("comboBoxProtocol")->setCurrentIndex(0);
    EXPECT_EQ(child<QLabel>(dlg, "labelIPAddress")->text(), "IP Address");
    for (const char* name : {"lineEditPortNum", "toolButtonSearch", "tableViewDevice"})
        EXPECT_TRUE(dlg->findChild<QWidget*>(QLatin1String(name))->isVisibleTo(dlg)) << name;

    // Only the answer to the dialog's own read counts.
    dlg->setRemoteConfig(nullptr, 0, 7, 1);
    dlg->onUpdateDeviceCofnig(8, -1, 60, info("R09", 1, 1, 1, 0, 1, 0), 1);
    dlg->onUpdateDeviceCofnig(7, 1, 60, info("R09", 1, 1, 1, 0, 1, 0), 1);
    EXPECT_EQ(items(combo("comboBoxProtocol")), (QStringList{"NETIP", "ONVIF"}));
    dlg->onUpdateDeviceCofnig(7, -1, 60, info("R09", 1, 1, 1, 0, 1, 0), 1);
    EXPECT_EQ(items(combo("comboBoxProtocol")), (QStringList{"TCP"}));
    // Only one answer is counted per use, so a later one changes nothing until setRemoteConfig
    // runs again.
    dlg->onUpdateDeviceCofnig(7, -1, 60, info("SIMNVR", 1, 1, 1, 0, 1, 0), 1); // not asked for again
    EXPECT_EQ(items(combo("comboBoxProtocol")), (QStringList{"TCP"}));
}

// The read fails with -25, which shows as "Function is not supported". The fields come from the
// record: stored channel 3 shows as 4, and stream 1 and type 1 are list index 1.
TEST_F(RemoteDialogTest, AFailedReadShowsTheRecordNeverTheLastUse)
{
    QByteArray record = remoteRecord("Gate cam", "127.0.0.71", 1, 0, 1000, "secret");
    CBlockView(&record).setI32(kRemoteStream, 1);
    CBlockView(&record).setI32(kRemoteChannel, 3);
    dlg->setRemoteConfig(&record, 0, 7, 1);
    FancyMessageBox::instance()->setText(QString());
    dlg->onUpdateConfigFailed(60, -25);
    EXPECT_EQ(tip(), "Could not read the settings: Function is not supported");
    EXPECT_EQ(edit("lineEditCfgName")->text(), "Gate cam");
    EXPECT_EQ(edit("lineEditIPAddress")->text(), "127.0.0.71");
    EXPECT_EQ(edit("lineEditPortNum")->text(), "1000");
    EXPECT_EQ(edit("lineEditRemoteChannel")->text(), "4");
    EXPECT_EQ(edit("lineEditPassword")->text(), "secret");
    EXPECT_EQ(combo("comboBoxStream")->currentIndex(), 1);
    EXPECT_EQ(combo("comboBoxDevType")->currentIndex(), 1);

    // A new record after it: nothing of the earlier use.
    dlg->setRemoteConfig(nullptr, 0, 7, 1);
    dlg->onUpdateConfigFailed(60, -4);
    EXPECT_EQ(edit("lineEditCfgName")->text(), "Configuration 1");
    EXPECT_EQ(edit("lineEditIPAddress")->text(), "");
    EXPECT_EQ(edit("lineEditPassword")->text(), "");
    EXPECT_EQ(edit("lineEditPortNum")->text(), "34567");

    // Texts go in cut to their fields; empty numbers store 0 and -1.
    edit("lineEditCfgName")->setText(QString(70, QLatin1Char('n')));
    edit("lineEditPassword")->setText(QString(80, QLatin1Char('p')));
    edit("lineEditIPAddress")->setText(QString(140, QLatin1Char('a')));
    edit("lineEditPortNum")->setText("");
    edit("lineEditRemoteChannel")->setText("x");
    dlg->onbtnOK();
    const QByteArray out = dlg->getRemoteConfig();
    const CBlockView r = CBlockView::reader(out);
    EXPECT_EQ(r.text(kRemoteName, kTextWidth), QString(63, QLatin1Char('n')));
    EXPECT_EQ(r.text(kRemotePassword, kTextWidth), QString(63, QLatin1Char('p')));
    EXPECT_EQ(r.text(kRemoteAddress, kAddressWidth), QString(130, QLatin1Char('a')));
    EXPECT_EQ(r.i32(kRemotePort), 0);
    EXPECT_EQ(r.i32(kRemoteChannel), -1);
}

// A search answer with the NAT flag off.
TEST_F(RemoteDialogTest, LocalAnswerKeepsEveryDeviceAndOneSearchRuns)
{
    open(nullptr, 0, info("SIMNVR", 1, 1, 0, 0, 1, 0));
    auto* search = child<QToolButton>(dlg, "toolButtonSearch");
    QSignalSpy states(dlg, &CRemoteChannelDlg::searchStateChanged);
    // A running search disables the table and the button.
    search->click();
    ASSERT_TRUE(dlg->searchRunning());
    EXPECT_FALSE(dlg->deviceTable()->isEnabled());
    EXPECT_FALSE(search->isEnabled());
    // A second search while one runs is dropped, so only one state change is seen.
    dlg->onbtnSearch(); // a second one waits for the first
    EXPECT_EQ(states.size(), 1);

    // Records lie at kNetSize strides in a kLocalSearchSize answer. Slot 3 stays empty, and
    // "After" in slot 4 is never listed.
    QByteArray answer(kLocalSearchSize, '\0');
    answer.replace(0, kNetSize, found("CamA", ip(127, 0, 0, 72), 34567));
    answer.replace(kNetSize, kNetSize, found("CamB", ip(127, 0, 0, 72), 34568, 1));
    answer.replace(2 * kNetSize, kNetSize, found("CamC", ip(127, 0, 0, 73), 34567, 2));
    answer.replace(4 * kNetSize, kNetSize, found("After", ip(127, 0, 0, 74), 34567));
    // Another size, device or channel answers another request.
    dlg->onUpdateSearchDevice(7, 1, 61, answer, 1, kNetDevListSize);
    dlg->onUpdateSearchDevice(8, 1, 61, answer, 1, kLocalSearchSize);
    dlg->onUpdateSearchDevice(7, 2, 61, answer, 1, kLocalSearchSize);
    EXPECT_TRUE(dlg->searchRunning());
    dlg->onUpdateSearchDevice(7, 1, 61, answer, 1, kLocalSearchSize);
    EXPECT_FALSE(dlg->searchRunning());
    EXPECT_TRUE(dlg->deviceTable()->isEnabled());
    EXPECT_TRUE(search->isEnabled());
    QStandardItemModel* m = dlg->deviceModel();
    EXPECT_EQ(column(m, 1), (QStringList{"CamA", "CamB", "CamC"}));
    EXPECT_EQ(column(m, 3), (QStringList{"127.0.0.72", "127.0.0.72", "127.0.0.73"}));
    EXPECT_EQ(column(m, 4), (QStringList{"34567", "34568", "34567"}));
    // Rows are numbered from 1 in answer order.
    EXPECT_EQ(column(m, 0), (QStringList{"1", "2", "3"}));

    auto* netConfig = child<QToolButton>(dlg, "toolButtonNetCommonConfig");
    // Clicking a row fills the address and port from the found device.
    dlg->onClickedRow(m->index(1, 1));
    EXPECT_EQ(edit("lineEditIPAddress")->text(), "127.0.0.72");
    EXPECT_EQ(edit("lineEditPortNum")->text(), "34568");
    // Device kind 1 disables "Network Settings"; kind 2, below, enables it.
    EXPECT_FALSE(netConfig->isEnabled()); // kind 1
    dlg->onClickedRow(m->index(2, 1));
    EXPECT_TRUE(netConfig->isEnabled());
    // "MAC" on a found device puts the device's MAC text in the address field.
    combo("comboBoxProtocol")->setCurrentIndex(2); // "MAC" on a device of kind 2
    EXPECT_EQ(edit("lineEditIPAddress")->text(), "00:11:22:33:44:55");
    EXPECT_EQ(child<QLabel>(dlg, "labelIPAddress")->text(), "MAC Address");

    // A failed search gives the table back with the tip.
    FancyMessageBox::instance()->setText(QString());
    // A new search empties the table first. Its failure for type 61 with -4 ends the search, gives
    // the table back and shows "Timeout".
    search->click();
    ASSERT_TRUE(dlg->searchRunning());
    EXPECT_EQ(m->rowCount(), 0);
    dlg->onUpdateConfigFailed(61, -4);
    EXPECT_FALSE(dlg->searchRunning());
    EXPECT_TRUE(dlg->deviceTable()->isEnabled());
    EXPECT_EQ(tip(), "Could not read the settings: Timeout");
}

// The recorder's information with four-byte addresses written at offsets 136 and 140.
TEST_F(RemoteDialogTest, AddressChangeAnswers)
{
    QByteArray recorder = info("SIMNVR", 1, 1, 0, 0, 1, 0);
    CBlockView(&recorder).setBytes(136, ip(127, 0, 0, 80));
    CBlockView(&recorder).setBytes(140, ip(255, 255, 255, 0));
    open(nullptr, 0, recorder);
    child<QToolButton>(dlg, "toolButtonSearch")->click();
    QByteArray answer(kLocalSearchSize, '\0');
    answer.replace(0, kNetSize, found("CamA", ip(127, 0, 0, 81), 34567));
    dlg->onUpdateSearchDevice(7, 1, 61, answer, 1, kLocalSearchSize);
    QStandardItemModel* m = dlg->deviceModel();
    ASSERT_EQ(m->rowCount(), 1);
    dlg->onClickedRow(m->index(0, 0));
    edit("lineEditPassword")->setText("cama");
    // Opens the address dialog from "Network Settings", types an address and presses OK; it
    // returns whether the dialog was shown.
    auto change = [&](const char* address) {
        auto net = whenShown<CRemoteNetSetDlg>([address](CRemoteNetSetDlg* n) {
            n->addressEdit()->setText(address);
            n->onbtnOK();
        });
        child<QToolButton>(dlg, "toolButtonNetCommonConfig")->click();
        return net->seen;
    };
    ASSERT_TRUE(change("127.0.0.82"));
    const QByteArray request = dlg->netDialog()->request();
    EXPECT_EQ(request.mid(kIPSetNet + kNetAddress, 4), ip(127, 0, 0, 82));
    // The request's first int is the channel, as the address dialog test shows with setChannel(2);
    // here it is channel 1. The password comes from the remote dialog's field.
    EXPECT_EQ(CBlockView::reader(request).i32(0), 1);
    EXPECT_EQ(CBlockView::reader(request).text(kIPSetPassword, 32), "cama");

    // Answers for another device, channel or type are not this change's.
    FancyMessageBox::instance()->setText(QString());
    // Answers for device 8, channel 2 or type 38 leave the tip empty.
    dlg->onUpdateModifyDeviceIP(8, 1, 62, 1);
    dlg->onUpdateModifyDeviceIP(7, 2, 62, 1);
    dlg->onUpdateModifyDeviceIP(7, 1, 38, 1);
    EXPECT_EQ(tip(), "");
    // A failing result, -5, shows the failure tip and keeps the row's old address.
    dlg->onUpdateModifyDeviceIP(7, 1, 62, -5);
    EXPECT_EQ(tip(), "Could not change the device's IP address.");
    EXPECT_EQ(m->index(0, 3).data().toString(), "127.0.0.81");
    // The failure ended the pending change, so a later success answer changes nothing.
    dlg->onUpdateModifyDeviceIP(7, 1, 62, 1); // no change pending any more
    EXPECT_EQ(m->index(0, 3).data().toString(), "127.0.0.81");

    // A success updates the row, the address field and the address the address dialog holds.
    ASSERT_TRUE(change("127.0.0.83"));
    dlg->onUpdateModifyDeviceIP(7, 1, 62, 1);
    EXPECT_EQ(tip(), "Device IP address changed.");
    EXPECT_EQ(m->index(0, 3).data().toString(), "127.0.0.83");
    EXPECT_EQ(edit("lineEditIPAddress")->text(), "127.0.0.83");
    EXPECT_EQ(dlg->netDialog()->currentAddress(), "127.0.0.83");
    // The found device now has the new address: the next change starts from it.
    auto again = whenShown<CRemoteNetSetDlg>([](CRemoteNetSetDlg* n) {
        EXPECT_EQ(n->addressEdit()->text(), "127.0.0.83");
        n->onbtnCancel();
    });
    child<QToolButton>(dlg, "toolButtonNetCommonConfig")->click();
    EXPECT_TRUE(again->seen);

    // The tip names what changed, and only that.
    const struct {
        const char* address;
        const char* mask;
        const char* gateway;
        const char* tip;
    } changes[] = {
        {nullptr, "255.255.0.0", nullptr, "Device subnet mask changed."},
        {nullptr, nullptr, "127.0.0.254", "Device default gateway changed."},
        {"127.0.0.84", "255.255.255.0", nullptr, "Device network settings changed."},
    };
    // Each change gives its own tip: the mask alone, the gateway alone, or more than one value at
    // once.
    for (const auto& c : changes) {
        auto net = whenShown<CRemoteNetSetDlg>([&c](CRemoteNetSetDlg* n) {
            if (c.address)
                n->addressEdit()->setText(c.address);
            if (c.mask)
                n->maskEdit()->setText(c.mask);
            if (c.gateway)
                n->gatewayEdit()->setText(c.gateway);
            n->onbtnOK();
        });
        child<QToolButton>(dlg, "toolButtonNetCommonConfig")->click();
        ASSERT_TRUE(net->seen) << c.tip;
        FancyMessageBox::instance()->setText(QString());
        dlg->onUpdateModifyDeviceIP(7, 1, 62, 1);
        EXPECT_EQ(tip(), c.tip);
    }
    EXPECT_EQ(m->index(0, 3).data().toString(), "127.0.0.84");
}

// ---- The address dialog --------------------------------------------------------

TEST_F(RemoteDialogTest, AddressDialogChecksBuildsAndProposes)
{
    CRemoteNetSetDlg net;
    net.setRecorder(ip(127, 0, 0, 7), ip(255, 255, 255, 0), ip(127, 0, 0, 1));
    net.onBtnAuto();
    EXPECT_EQ(net.addressEdit()->text(), "127.0.0.8");
    EXPECT_EQ(net.maskEdit()->text(), "255.255.255.0");
    EXPECT_EQ(net.gatewayEdit()->text(), "127.0.0.1");
    // Past the broadcast and the network address, never the recorder's own.
    net.setRecorder(ip(127, 0, 0, 254), ip(255, 255, 255, 0), ip(127, 0, 0, 1));
    net.onBtnAuto();
    EXPECT_EQ(net.addressEdit()->text(), "127.0.0.1");
    net.setRecorder(ip(127, 0, 1, 6), ip(255, 255, 255, 252), ip(127, 0, 1, 5));
    net.onBtnAuto();
    EXPECT_EQ(net.addressEdit()->text(), "127.0.1.5");
    net.addressEdit()->setText("127.0.0.9");
    // Under a /32 there is no other host, so the typed address stays.
    net.setRecorder(ip(127, 0, 0, 9), ip(255, 255, 255, 255), ip(127, 0, 0, 1));
    net.onBtnAuto(); // a /32 has no other host: the address stays
    EXPECT_EQ(net.addressEdit()->text(), "127.0.0.9");

    struct Case {
        const char* address;
        const char* mask;
        const char* gateway;
        const char* tip;
    } bad[] = {
        {"5", "255.255.255.0", "127.0.0.1", "IP address error"},
        {"127.0.0.300", "255.255.255.0", "127.0.0.1", "IP address error"},
        {"127.0.0.9", "255.255.255.0.", "127.0.0.1", "Invalid subnet mask"},
        // A mask is ones, then zeros.
        {"127.0.0.9", "255.0.255.0", "127.0.0.1", "Invalid subnet mask"},
        {"127.0.0.9", "255.255.255.1", "127.0.0.1", "Invalid subnet mask"},
        {"127.0.0.9", "0.255.255.255", "127.0.0.1", "Invalid subnet mask"},
        {"127.0.0.9", "255.255.255.0", "1.2", "Gateway address error"},
        {"127.0.0.9", "255.255.255.0", "", "Gateway address error"},
    };
    // setResult(0) resets the result each round, so every refusal shows on its own; the request
    // stays all zero bytes.
    for (const Case& c : bad) {
        net.setResult(0);
        net.addressEdit()->setText(c.address);
        net.maskEdit()->setText(c.mask);
        net.gatewayEdit()->setText(c.gateway);
        net.onbtnOK();
        EXPECT_EQ(tip(), c.tip) << c.address << " " << c.mask << " " << c.gateway;
        EXPECT_NE(net.result(), QDialog::Accepted);
        EXPECT_EQ(net.request(), QByteArray(kIPSetSize, '\0'));
    }

    // Not found by the search: the request carries the stock ports.
    QByteArray record(kNetSize, '\0');
    CBlockView(&record).setI32(76, 1111);
    net.setNetworkRecord(record);
    net.setFoundDevice(false);
    net.setDeviceType(3);
    net.setChannel(2);
    net.setUser(QString(40, QLatin1Char('u')), "pw");
    net.addressEdit()->setText("127.0.0.9");
    net.maskEdit()->setText("255.255.255.0");
    net.gatewayEdit()->setText("127.0.0.1");
    net.onbtnOK();
    EXPECT_EQ(net.result(), QDialog::Accepted);
    QByteArray request = net.request();
    CBlockView r = CBlockView::reader(request);
    EXPECT_EQ(r.i32(0), 2);
    EXPECT_EQ(r.i32(4), 3);
    EXPECT_EQ(request.mid(kIPSetNet + kNetAddress, 4), ip(127, 0, 0, 9));
    EXPECT_EQ(request.mid(kIPSetNet + kNetMask, 4), ip(255, 255, 255, 0));
    const int stock[] = {80, 34567, 8443, 34562, 10, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(r.i32(kIPSetNet + 76 + 4 * i), stock[i]) << i;
    EXPECT_EQ(r.text(kIPSetUser, 32), QString(31, QLatin1Char('u')));
    EXPECT_EQ(r.text(kIPSetPassword, 32), "pw");
    EXPECT_EQ(r.i32(kIPSetOne), 1);

    // Found: its own ports; Cancel leaves the request of the last OK.
    net.setFoundDevice(true);
    net.onbtnOK();
    EXPECT_EQ(CBlockView::reader(net.request()).i32(kIPSetNet + 76), 1111);
    request = net.request();
    // Cancel after OK keeps the request built by that OK.
    net.show();
    net.onbtnCancel();
    EXPECT_EQ(net.request(), request);
}

// OK tells which values differ from those the dialog showed; with none,
// nothing is to be sent and the dialog closes as cancelled.
TEST_F(RemoteDialogTest, AddressDialogTellsWhatChanged)
{
    // The dialog starts from a record with an address, mask and gateway, on a device found by the
    // search.
    CRemoteNetSetDlg net;
    QByteArray record(kNetSize, '\0');
    record.replace(kNetAddress, 4, ip(127, 0, 0, 81));
    record.replace(kNetMask, 4, ip(255, 255, 255, 0));
    record.replace(kNetGateway, 4, ip(127, 0, 0, 1));
    net.setFoundDevice(true);
    using C = CRemoteNetSetDlg;
    const struct {
        const char* address;
        const char* mask;
        const char* gateway;
        int changes;
    } cases[] = {
        {"127.0.0.81", "255.255.0.0", "127.0.0.1", C::MaskChanged},
        {"127.0.0.82", "255.255.255.0", "127.0.0.1", C::AddressChanged},
        {"127.0.0.81", "255.255.255.0", "127.0.0.254", C::GatewayChanged},
        {"127.0.0.82", "255.255.0.0", "127.0.0.1", C::AddressChanged | C::MaskChanged},
        {"127.0.0.81", "255.255.255.0", "127.0.0.1", 0},
        {" 127.0.0.81", "255.255.255.0 ", "127.0.0.1", 0}, // the same addresses, blanks around
    };
    for (const auto& c : cases) {
        // Reloading the record each round resets the three fields to what the dialog shows.
        net.setNetworkRecord(record);
        net.show();
        ASSERT_EQ(net.maskEdit()->text(), "255.255.255.0");
        const QByteArray before = net.request();
        net.addressEdit()->setText(c.address);
        net.maskEdit()->setText(c.mask);
        net.gatewayEdit()->setText(c.gateway);
        FancyMessageBox::instance()->setText(QString());
        net.onbtnOK();
        if (c.changes) {
            EXPECT_EQ(net.result(), QDialog::Accepted) << c.address << " " << c.mask << " " << c.gateway;
            EXPECT_EQ(net.changes(), c.changes) << c.address << " " << c.mask << " " << c.gateway;
            // The request carries all three as typed.
            const QByteArray wide = (c.changes & C::MaskChanged) ? ip(255, 255, 0, 0) : ip(255, 255, 255, 0);
            EXPECT_EQ(net.request().mid(kIPSetNet + kNetMask, 4), wide);
        } else {
            EXPECT_EQ(net.result(), QDialog::Rejected) << c.address;
            EXPECT_EQ(tip(), "The network settings are unchanged.");
            EXPECT_EQ(net.request(), before) << "nothing built";
        }
        // The dialog closes in both cases.
        EXPECT_FALSE(net.isVisible());
    }
}

// ---- In the channel container against the simulator --------------------------

namespace {

// Box is a recorder with no analog and four digital channels, type 3, and three cameras. CamA and
// CamB share one address on different ports; CamC has its own.
const char* const kNvrIni = "[device.Box]\n"
                            "address = 127.0.0.53\n"
                            "password = pw\n"
                            "analog = 0\n"
                            "digital = 4\n"
                            "dev_type = 3\n"
                            "cameras = CamA,CamB,CamC\n"
                            "[device.CamA]\n"
                            "address = 127.0.0.54\n"
                            "port = 34567\n"
                            "password = cama\n"
                            "analog = 1\n"
                            "[device.CamB]\n"
                            "address = 127.0.0.54\n"
                            "port = 34577\n"
                            "password = camb\n"
                            "analog = 1\n"
                            "[device.CamC]\n"
                            "address = 127.0.0.55\n"
                            "port = 34567\n"
                            "password = camc\n"
                            "analog = 1\n";

// Channel 0's slots 0 and 1 hold CamA and CamB with their passwords, CamA chosen as record 1;
// every other channel is empty.
QByteArray nvrDigitalBlock()
{
    QByteArray block = digitalBlock(4);
    CBlockView b(&block);
    b.setBytes(slotAt(0, 0), remoteRecord("chConfig1", "127.0.0.54", 0, 0, 34567, "cama"));
    b.setBytes(slotAt(0, 1), remoteRecord("chConfig2", "127.0.0.54", 0, 0, 34577, "camb"));
    b.setI32(channelAt(0) + 12, 1);
    return block;
}

} // namespace

class DigitalDevsimTest : public DevConfigFixture {
protected:
    // The simulator's devices for this fixture.
    const char* ini() const override { return kNvrIni; }
    // Box gets this digital block as its type-59 answer.
    void seed() override { seedBlock(59, nvrDigitalBlock()); }
    // Selects Box at row 0 of the tree and opens function 32. It uses EXPECT and returns null on a
    // miss, so the caller's ASSERT ends the test.
    CDigitalChannelConfig* openDigital()
    {
        click(box, 0);
        window->onFunctionSelected(32);
        container = qobject_cast<CChannelManagerConfig*>(window->page(32));
        EXPECT_TRUE(container);
        if (!container)
            return nullptr;
        CDigitalChannelConfig* page = container->digitalPage();
        EXPECT_TRUE(page);
        if (page) {
            EXPECT_TRUE(ready(page));
        }
        return page;
    }
    // Runs a search in the open dialog and waits for its rows.
    static bool searchIn(CRemoteChannelDlg* dlg, int rows)
    {
        child<QToolButton>(dlg, "toolButtonSearch")->click();
        return waitFor([&] { return !dlg->searchRunning() && dlg->deviceModel()->rowCount() >= rows; }, 15000);
    }
    CChannelManagerConfig* container = nullptr;
};

// Lists the container's tabs, the four channels plus "All", and the two seeded records before
// anything is added.
TEST_F(DigitalDevsimTest, AddFromTheLocalSearchWithAnAddressChangeAndSave)
{
    CDigitalChannelConfig* page = openDigital();
    ASSERT_TRUE(page);
    QStringList tabs;
    for (int i = 0; i < container->tabWidget()->count(); ++i)
        tabs << container->tabWidget()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Digital Channel", "Channel Status", "Channel Mode"}));
    EXPECT_EQ(items(child<QComboBox>(page, "comboBoxChannel")), (QStringList{"5", "6", "7", "8", "All"}));
    EXPECT_EQ(column(page->model(), 1), (QStringList{"chConfig1", "chConfig2"}));

    QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
    auto watch = whenShown<CRemoteChannelDlg>([&](CRemoteChannelDlg* dlg) {
        // The recorder's answer: the local search, MAC offered, NetConfig shown.
        EXPECT_TRUE(waitFor([&] { return child<QComboBox>(dlg, "comboBoxProtocol")->count() == 3; }, 15000));
        EXPECT_EQ(child<QLineEdit>(dlg, "lineEditCfgName")->text(), "Configuration 3");
        EXPECT_EQ(child<QLineEdit>(dlg, "lineEditUserName")->text(), "admin");
        EXPECT_EQ(child<QLineEdit>(dlg, "lineEditPortNum")->text(), "34567");
        EXPECT_EQ(child<QLineEdit>(dlg, "lineEditRemoteChannel")->text(), "1");
        EXPECT_TRUE(searchIn(dlg, 3));
        QStandardItemModel* m = dlg->deviceModel();
        QStringList names = column(m, 1);
        names.sort();
        EXPECT_EQ(names, (QStringList{"CamA", "CamB", "CamC"}));
        // Two cameras on one address give two rows.
        EXPECT_EQ(column(m, 3).count("127.0.0.54"), 2); // two cameras on one address: two rows
        // The row is looked up by name, because the search order is not fixed; -1 skips the block.
        const int camC = column(m, 1).indexOf("CamC");
        child<QLineEdit>(dlg, "lineEditPassword")->setText("camc");
        if (camC >= 0) {
            dlg->onClickedRow(m->index(camC, 1));
            EXPECT_EQ(child<QLineEdit>(dlg, "lineEditIPAddress")->text(), "127.0.0.55");
            auto net = whenShown<CRemoteNetSetDlg>([](CRemoteNetSetDlg* n) {
                EXPECT_EQ(n->addressEdit()->text(), "127.0.0.55");
                n->addressEdit()->setText("127.0.0.56");
                n->onbtnOK();
            });
            clearTip();
            child<QToolButton>(dlg, "toolButtonNetCommonConfig")->click();
            EXPECT_TRUE(net->seen);
            EXPECT_TRUE(waitFor([] { return tip() == "Device IP address changed."; }, 15000)) << tip().toStdString();
            EXPECT_EQ(m->index(camC, 3).data().toString(), "127.0.0.56");
            EXPECT_EQ(child<QLineEdit>(dlg, "lineEditIPAddress")->text(), "127.0.0.56");

            // A mask that is no mask is refused before anything is sent.
            const std::string sentBefore = sim.command("block Box 62 -1");
            QString refused;
            auto bad = whenShown<CRemoteNetSetDlg>([&refused](CRemoteNetSetDlg* n) {
                n->maskEdit()->setText("255.0.255.0");
                clearTip();
                n->onbtnOK();
                refused = tip();
                n->onbtnCancel();
            });
            child<QToolButton>(dlg, "toolButtonNetCommonConfig")->click();
            EXPECT_TRUE(bad->seen);
            EXPECT_EQ(refused, "Invalid subnet mask");
            EXPECT_EQ(sim.command("block Box 62 -1"), sentBefore);

            // Only the mask: the tip says so, and the device gets the address it has.
            auto maskOnly = whenShown<CRemoteNetSetDlg>([](CRemoteNetSetDlg* n) {
                EXPECT_EQ(n->addressEdit()->text(), "127.0.0.56");
                // The dialog shows the mask the first change left, 255.0.0.0.
                EXPECT_EQ(n->maskEdit()->text(), "255.0.0.0");
                n->maskEdit()->setText("255.255.0.0");
                n->onbtnOK();
            });
            clearTip();
            child<QToolButton>(dlg, "toolButtonNetCommonConfig")->click();
            EXPECT_TRUE(maskOnly->seen);
            EXPECT_TRUE(waitFor([] { return tip() == "Device subnet mask changed."; }, 15000)) << tip().toStdString();
            // The mask-only request still carries the device's current address.
            const QByteArray maskRequest =
                QByteArray::fromHex(QByteArray::fromStdString(sim.command("block Box 62 -1")));
            ASSERT_EQ(maskRequest.size(), kIPSetSize);
            EXPECT_EQ(maskRequest.mid(kIPSetNet + kNetAddress, 4), ip(127, 0, 0, 56));
            EXPECT_EQ(maskRequest.mid(kIPSetNet + kNetMask, 4), ip(255, 255, 0, 0));
            EXPECT_EQ(m->index(camC, 3).data().toString(), "127.0.0.56");
        }
        dlg->onbtnOK();
    });
    child<QToolButton>(page, "toolButtonAdd")->click();
    ASSERT_TRUE(watch->seen);
    EXPECT_EQ(column(page->model(), 3), (QStringList{"127.0.0.54", "127.0.0.54", "127.0.0.56"}));

    // The address change went to the recorder as one type-62 save.
    bool changed = false;
    for (const auto& a : saved)
        changed = changed || (a.at(2).toInt() == 62 && a.at(3).toInt() == 1);
    EXPECT_TRUE(changed);
    const QByteArray request =
        QByteArray::fromHex(QByteArray::fromStdString(sim.command("block Box 62 -1")).trimmed());
    ASSERT_EQ(request.size(), kIPSetSize) << sim.command("block Box 62 -1");
    EXPECT_EQ(request.mid(kIPSetNet + kNetAddress, 4), ip(127, 0, 0, 56));
    EXPECT_EQ(CBlockView::reader(request).text(kIPSetNet, 64), "CamC");
    EXPECT_EQ(CBlockView::reader(request).text(kIPSetPassword, 32), "camc");

    // Apply saves the block; the device has the new record in slot 2.
    const long long before = writes();
    container->applyButton()->click();
    ASSERT_TRUE(waitFor([&] { return writes() == before + 1; }, 15000));
    const QByteArray back = readBack(box, 59, 0);
    ASSERT_EQ(back.size(), kDigitalSize);
    const CBlockView v = CBlockView::reader(back);
    EXPECT_EQ(v.text(slotAt(0, 2) + kRemoteAddress, kAddressWidth), "127.0.0.56");
    EXPECT_EQ(v.text(slotAt(0, 2) + kRemoteName, kTextWidth), "Configuration 3");
    EXPECT_EQ(v.text(slotAt(0, 2) + kRemotePassword, kTextWidth), "camc");
    EXPECT_EQ(v.text(slotAt(0, 0) + kRemoteName, kTextWidth), "chConfig1");

    // OK returns and the page waits for its next answer.
    container->okButton()->click();
    EXPECT_EQ(window->currentPage(), window->panel());
    EXPECT_FALSE(page->isFilled());
    // Reopened: the first tab again, read again.
    container->tabWidget()->setCurrentIndex(2);
    window->onFunctionSelected(32);
    EXPECT_EQ(container->tabWidget()->currentIndex(), 0);
    EXPECT_TRUE(waitFor([&] { return page->isFilled() && page->isEnabled(); }, 15000));
    EXPECT_EQ(page->model()->rowCount(), 3);
    container->cancelButton()->click();
    EXPECT_FALSE(page->isFilled());
}

// Applies the seeded block unchanged. Row 0 of the status table then reads "Connected", and row 1,
// with no record, "Not Configured".
TEST_F(DigitalDevsimTest, SavedRecordConnectsTheChannel)
{
    // Slot 0 of the first digital channel is CamA with its password: once
    // the recorder holds the block, the status page says it is connected.
    CDigitalChannelConfig* page = openDigital();
    ASSERT_TRUE(page);
    const long long before = writes();
    container->applyButton()->click();
    ASSERT_TRUE(waitFor([&] { return writes() == before + 1; }, 15000));
    container->tabWidget()->setCurrentIndex(1);
    auto* status = qobject_cast<CConfigPageBase*>(container->tabWidget()->currentWidget());
    ASSERT_TRUE(status);
    ASSERT_TRUE(ready(status));
    auto* table = status->findChild<QTableView*>("tableViewDigitalChannelStatus");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->model()->index(0, 3).data().toString(), "Connected");
    EXPECT_EQ(table->model()->index(1, 3).data().toString(), "Not Configured");
}

// A camera added through the dialog to a channel that has none is the
// channel's camera once applied: no tick is needed for it to connect.
TEST_F(DigitalDevsimTest, ACameraAddedToAnEmptyChannelConnectsOnceApplied)
{
    CDigitalChannelConfig* page = openDigital();
    ASSERT_TRUE(page);
    auto* channel = child<QComboBox>(page, "comboBoxChannel");
    // Index 1 is channel "6", which has no records.
    channel->setCurrentIndex(1);
    EXPECT_EQ(page->model()->rowCount(), 0);
    auto watch = whenShown<CRemoteChannelDlg>([&](CRemoteChannelDlg* dlg) {
        EXPECT_TRUE(waitFor([&] { return child<QComboBox>(dlg, "comboBoxProtocol")->count() == 3; }, 15000));
        child<QLineEdit>(dlg, "lineEditIPAddress")->setText("127.0.0.55");
        child<QLineEdit>(dlg, "lineEditPortNum")->setText("34567");
        child<QLineEdit>(dlg, "lineEditPassword")->setText("camc");
        dlg->onbtnOK();
    });
    child<QToolButton>(page, "toolButtonAdd")->click();
    ASSERT_TRUE(watch->seen);
    ASSERT_EQ(page->model()->rowCount(), 1);
    // The only record of an empty channel is ticked without a click, so applying connects it.
    EXPECT_EQ(page->model()->item(0, 0)->checkState(), Qt::Checked);
    const long long before = writes();
    container->applyButton()->click();
    ASSERT_TRUE(waitFor([&] { return writes() == before + 1; }, 15000));
    container->tabWidget()->setCurrentIndex(1);
    auto* status = qobject_cast<CConfigPageBase*>(container->tabWidget()->currentWidget());
    ASSERT_TRUE(status);
    ASSERT_TRUE(ready(status));
    auto* table = status->findChild<QTableView*>("tableViewDigitalChannelStatus");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->model()->index(1, 3).data().toString(), "Connected");
}

namespace {

// Information with the search by protocol flag set and three four-byte addresses at offsets 136,
// 140 and 144.
QByteArray protocolInfo()
{
    QByteArray i = info("SIMNVR", 1, 1, 0, 1, 1, 0);
    CBlockView v(&i);
    v.setBytes(136, ip(127, 0, 0, 53));
    v.setBytes(140, ip(255, 255, 255, 0));
    v.setBytes(144, ip(127, 0, 0, 1));
    return i;
}

} // namespace

// Also seeds type 60, so the recorder answers the dialog's read with protocolInfo.
class DigitalProtocolDevsimTest : public DigitalDevsimTest {
protected:
    void seed() override
    {
        seedBlock(59, nvrDigitalBlock());
        seedBlock(60, protocolInfo());
    }
};

// The second protocol list has four entries; index 3 is "All". Clicking CamB fills address, port
// 34577 and NETIP, and all three rows show remote channel 1.
TEST_F(DigitalProtocolDevsimTest, SearchByProtocolListsTheCameras)
{
    CDigitalChannelConfig* page = openDigital();
    ASSERT_TRUE(page);
    auto watch = whenShown<CRemoteChannelDlg>([&](CRemoteChannelDlg* dlg) {
        auto* protocols = child<QComboBox>(dlg, "comboBoxProtocol1");
        EXPECT_TRUE(waitFor([&] { return protocols->count() == 4; }, 15000));
        protocols->setCurrentIndex(3); // "All"
        EXPECT_TRUE(searchIn(dlg, 3));
        QStandardItemModel* m = dlg->deviceModel();
        QStringList names = column(m, 1);
        names.sort();
        EXPECT_EQ(names, (QStringList{"CamA", "CamB", "CamC"}));
        EXPECT_EQ(column(m, 3).count("127.0.0.54"), 2);
        const int camB = column(m, 1).indexOf("CamB");
        if (camB >= 0) {
            dlg->onClickedRow(m->index(camB, 0));
            EXPECT_EQ(child<QLineEdit>(dlg, "lineEditIPAddress")->text(), "127.0.0.54");
            EXPECT_EQ(child<QLineEdit>(dlg, "lineEditPortNum")->text(), "34577");
            EXPECT_EQ(child<QComboBox>(dlg, "comboBoxProtocol")->currentText(), "NETIP");
        }
        child<QLineEdit>(dlg, "lineEditPassword")->setText("camb");
        dlg->onbtnOK();
    });
    child<QToolButton>(page, "toolButtonAdd")->click();
    ASSERT_TRUE(watch->seen);
    EXPECT_EQ(column(page->model(), 4), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(page->model()->rowCount(), 3);
}

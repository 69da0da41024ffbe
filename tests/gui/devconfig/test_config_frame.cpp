// The frame's parts on their own: the type table, the bounded block view,
// the two helpers, the alarm-input read argument, field bindings and the
// event-linkage controls.

#include "devconfig/alarm/CAlarmIOConfig.h"
#include "devconfig/alarm/CAlarmInputConfig.h"
#include "devconfig/frame/CBlockView.h"
#include "devconfig/frame/CEventLinkageWidget.h"
#include "devconfig/frame/CFieldBinding.h"
#include "devconfig/frame/ConfigContext.h"
#include "devconfig/frame/ConfigPageHelpers.h"
#include "devconfig/frame/ConfigTypes.h"
#include "shell/FancyMessageBox.h"

#include <TamberClient.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QtEndian>

#include <cstring>

using namespace DeviceConfig;

// Each case pairs a config type number with its block size and with whether its size test demands
// that exact size.
TEST(ConfigTypes, SizesAndSizeTests)
{
    struct Case {
        int type;
        int size;
        bool exact;
    };
    const Case cases[] = {{0, 148, true},     {1, 632, true},    {35, 8812, true},   {42, 12828, true},
                          {43, 2720, true},   {44, 2580, true},  {45, 2576, true},   {46, 166432, true},
                          {47, 528, true},    {61, 210000, false}, {67, 2188, false}, {37, 3915212, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(configTypeInfo(c.type).size, c.size);
        EXPECT_EQ(configTypeInfo(c.type).sizeTest == SizeExact, c.exact);
    }
    // Exact type 42 passes only at 12828; both one byte short and 28 bytes short fail.
    EXPECT_TRUE(sizeTestPasses(42, 12828));
    EXPECT_FALSE(sizeTestPasses(42, 12827));
    EXPECT_FALSE(sizeTestPasses(42, 12800));
    // Non-exact types accept other lengths: type 61 passes at 102404 against its table size of
    // 210000, and type 67 at 10 against 2188.
    EXPECT_TRUE(sizeTestPasses(61, 102404));
    EXPECT_TRUE(sizeTestPasses(67, 10));
    // Type 68 has no entry: its info carries type -1, and even a size of 0 fails.
    EXPECT_EQ(configTypeInfo(68).type, -1);
    EXPECT_FALSE(sizeTestPasses(68, 0));
    EXPECT_STREQ(configTypeInfo(42).readName, "Exception");
    // Type 33 has a save name but no read name.
    EXPECT_EQ(configTypeInfo(33).readName, nullptr);
    EXPECT_STREQ(configTypeInfo(33).saveName, "Recording");
    EXPECT_STREQ(configTypeInfo(64).saveName, "Auto Maintenance");
}

TEST(CBlockView, BoundedAccessRefusesOutsideAndCutsTexts)
{
    // Every accessor checks its offset and width against this 16-byte block.
    QByteArray block(16, '\0');
    CBlockView v(&block);
    // An int at offset 12 ends exactly at byte 16, so it fits.
    EXPECT_TRUE(v.setI32(12, -2));
    EXPECT_EQ(v.i32(12), -2);
    // Out-of-range reads give 0 and out-of-range writes return false, and the array never grows.
    EXPECT_FALSE(v.setI32(13, 5)); // would end past the block
    EXPECT_EQ(v.i32(13), 0);
    EXPECT_FALSE(v.setU8(16, 1));
    EXPECT_FALSE(v.setU8(-1, 1));
    EXPECT_EQ(v.u8(-1), 0);
    EXPECT_EQ(block.size(), 16);

    // A sub-view is bounded by its own length.
    CBlockView sub = v.sub(4, 4);
    ASSERT_TRUE(sub.isValid());
    // Stored little-endian: 0x01020304 puts 0x04 at parent byte 4, and byte 8 past the sub-view
    // stays 0.
    EXPECT_TRUE(sub.setU32(0, 0x01020304u));
    EXPECT_FALSE(sub.setU8(4, 9));
    EXPECT_EQ(static_cast<quint8>(block[4]), 0x04);
    EXPECT_EQ(static_cast<quint8>(block[8]), 0);
    // A sub-view at 10 with length 8 would end past byte 16, so it is invalid.
    EXPECT_FALSE(v.sub(10, 8).isValid());

    // Text: at most width - 1 bytes, cut on a character boundary, NUL after.
    std::memset(block.data(), 'x', 16);
    // Width 6 leaves room for 5 bytes. "ab" plus one two-byte é makes 4 bytes, and the next é
    // would need 6, so it is dropped; NULs then pad the field to its width.
    EXPECT_TRUE(v.setText(0, 6, QString::fromUtf8("ab\xC3\xA9\xC3\xA9z")));
    EXPECT_EQ(block.left(6), QByteArray("ab\xC3\xA9\0\0", 6));
    EXPECT_EQ(v.text(0, 6), QString::fromUtf8("ab\xC3\xA9"));
    // A field at 14 with width 4 would end past the block, so it is refused.
    EXPECT_FALSE(v.setText(14, 4, QStringLiteral("a")));
    // A field without a NUL is read within its width.
    std::memset(block.data(), 'y', 16);
    // With no NUL present, the read stops at the width and gives three 'y'.
    EXPECT_EQ(v.text(2, 3), QStringLiteral("yyy"));

    // Read-only views never write.
    const QByteArray fixed(4, '\0');
    // A reader over a const array refuses every write.
    CBlockView r = CBlockView::reader(fixed);
    EXPECT_FALSE(r.setU8(0, 1));
    EXPECT_EQ(fixed, QByteArray(4, '\0'));
}

TEST(ConfigPageHelpers, SwapIpByteOrder)
{
    // swapIPByteOrder reverses the four bytes of the value, and applying it twice gives the value
    // back.
    const unsigned char bytes[4] = {0xC0, 0xA8, 0x00, 0x01};
    quint32 value;
    std::memcpy(&value, bytes, 4);
    const quint32 swapped = swapIPByteOrder(value);
    unsigned char out[4];
    std::memcpy(out, &swapped, 4);
    EXPECT_EQ(out[0], 0x01);
    EXPECT_EQ(out[1], 0x00);
    EXPECT_EQ(out[2], 0xA8);
    EXPECT_EQ(out[3], 0xC0);
    EXPECT_EQ(swapIPByteOrder(swapIPByteOrder(0x12345678u)), 0x12345678u);

    // ip4 gives QHostAddress's host order from the block's network order.
    QByteArray block(reinterpret_cast<const char*>(bytes), 4);
    CBlockView v(&block);
    EXPECT_EQ(v.ip4(0), 0xC0A80001u);
    EXPECT_TRUE(v.setIp4(0, 0x7F000005u));
    EXPECT_EQ(block, QByteArray("\x7F\x00\x00\x05", 4));
}

TEST(ConfigPageHelpers, EditedChannelMask)
{
    // Only the first 128 bytes form the mask view; the last two bytes show that nothing is written
    // past it.
    QByteArray block(130, '\x07');
    QComboBox combo;
    for (int i = 0; i < 130; ++i)
        combo.addItem(QString::number(i), false);
    // Items never marked as filled count as edited: every byte of the mask.
    quint8 linked = 9;
    // Before markFilledItems, every item inside the view counts as edited, so all 128 bytes are
    // written from the item data (false gives 0) and linked becomes 0 because no item is on.
    EXPECT_TRUE(gatherEditedChannelMask(CBlockView(&block).sub(0, 128), &combo, &linked));
    EXPECT_EQ(block.left(128), QByteArray(128, '\0'));
    EXPECT_EQ(block.mid(128), QByteArray(2, '\x07'));
    EXPECT_EQ(linked, 0);

    // After the fill only what the person changed is written.
    block = QByteArray(130, '\x07');
    // Records the items' present data as filled, so later gathers write only items whose data has
    // changed since.
    CFieldBinding::markFilledItems(&combo);
    // With nothing changed, the call returns false and leaves the block untouched.
    EXPECT_FALSE(gatherEditedChannelMask(CBlockView(&block).sub(0, 128), &combo, &linked));
    EXPECT_EQ(block, QByteArray(130, '\x07'));
    // Turning item 5 on writes byte 5 as 1 and sets linked to 1; item 129 lies past the 128-byte
    // view and is not written.
    combo.setItemData(5, true);
    combo.setItemData(129, true); // beyond the mask's room: not stored
    linked = 9;
    EXPECT_TRUE(gatherEditedChannelMask(CBlockView(&block).sub(0, 128), &combo, &linked));
    for (int i = 0; i < 130; ++i)
        EXPECT_EQ(block[i], i == 5 ? 1 : 7) << i;
    EXPECT_EQ(linked, 1);

    // No list, or a view too short for a mask, writes nothing.
    block.fill('\x03');
    EXPECT_FALSE(gatherEditedChannelMask(CBlockView(&block).sub(0, 128), nullptr, &linked));
    EXPECT_FALSE(gatherEditedChannelMask(CBlockView(&block).sub(0, 64), &combo, &linked));
    EXPECT_EQ(block, QByteArray(130, '\x03'));
}

TEST(ConfigContext, AlarmInputReadArgument)
{
    // The record is zeroed, so only the channel counts set below affect the result.
    Tamber_DeviceInfo record;
    std::memset(&record, 0, sizeof record);
    record.AnalogChan = 4;
    record.AlarmInputChan = 4;
    // With 4 alarm inputs in the record, input 2 gives 0.
    EXPECT_EQ(alarmInReadExtra(record, 2), 0);
    record.AlarmInputChan = 0;
    record.DigitalChan = 4;
    // With no alarm inputs but 4 digital channels, input 5 gives 1 and input 3 gives -1; once the
    // digital count is 0, input 5 gives -1 too.
    EXPECT_EQ(alarmInReadExtra(record, 5), 1);
    EXPECT_EQ(alarmInReadExtra(record, 3), -1);
    record.DigitalChan = 0;
    EXPECT_EQ(alarmInReadExtra(record, 5), -1);
}

TEST(CFieldBinding, FillAndGatherEveryKind)
{
    // One field for each binding kind, at fixed offsets in a 64-byte block.
    QByteArray block(64, '\0');
    CBlockView v(&block);
    v.setU8(0, 1);
    v.setI32(4, 42);
    // With indexOffset 1, the stored value is the index plus 1: a stored 3 selects index 2, and
    // gathering index 0 stores 1.
    v.setI32(8, 3);  // combo index 2 with offset 1
    // ComboData matches by item data, so 7 selects "seven"; gathering index 0 stores that item's
    // data, 5.
    v.setI32(12, 7); // combo data
    v.setText(16, 8, QStringLiteral("B"));
    v.setI32(24, 55);
    v.setText(28, 8, QStringLiteral("name"));
    v.setIp4(36, 0x7F000009u);
    v.setU8(40, 1);
    // A byte of 9 matches neither item, so the combo is left at -1, and gather keeps the byte as
    // read.
    v.setU8(41, 9); // an on/off byte that is neither: no selection, kept
    v.setU8(44, 3); // shown only when byte 45 is set: hidden

    QCheckBox flag;
    QLineEdit number, text, ip;
    QComboBox index, data, textCombo, onOff, onOffOdd;
    QSlider slider;
    slider.setRange(0, 100);
    index.addItems({"a", "b", "c"});
    data.addItem("five", 5);
    data.addItem("seven", 7);
    textCombo.addItems({"A", "B"});
    onOff.addItems({"OFF", "ON"});
    onOffOdd.addItems({"OFF", "ON"});
    QCheckBox hidden;
    QLabel hiddenLabel;
    // Sets only offset, kind, width and widget; the other members keep their defaults.
    auto row = [](int offset, CFieldBinding::Kind kind, int width, QWidget* w) {
        CFieldBinding b;
        b.offset = offset;
        b.kind = kind;
        b.width = width;
        b.widget = w;
        return b;
    };
    QList<CFieldBinding> rows = {row(0, CFieldBinding::Flag, 1, &flag),
                                 row(4, CFieldBinding::IntEdit, 4, &number),
                                 row(8, CFieldBinding::ComboIndex, 4, &index),
                                 row(12, CFieldBinding::ComboData, 4, &data),
                                 row(16, CFieldBinding::ComboText, 8, &textCombo),
                                 row(24, CFieldBinding::Slider, 4, &slider),
                                 row(28, CFieldBinding::Text, 8, &text),
                                 row(36, CFieldBinding::IPv4, 4, &ip),
                                 row(40, CFieldBinding::OnOff, 1, &onOff),
                                 row(41, CFieldBinding::OnOff, 1, &onOffOdd),
                                 row(44, CFieldBinding::Flag, 1, &hidden)};
    rows[2].indexOffset = 1;
    // Byte 45 is 0, so fill hides this flag and its label and gather skips it; byte 44 keeps 3
    // even after the box is ticked.
    rows.last().shownIf = [](const CBlockView& b) { return b.u8(45) != 0; };
    rows.last().label = &hiddenLabel;

    CFieldBinding::fill(v, rows);
    EXPECT_TRUE(flag.isChecked());
    EXPECT_EQ(number.text(), "42");
    EXPECT_EQ(index.currentIndex(), 2);
    EXPECT_EQ(data.currentText(), "seven");
    EXPECT_EQ(textCombo.currentText(), "B");
    EXPECT_EQ(slider.value(), 55);
    EXPECT_EQ(text.text(), "name");
    // The stored value 0x7F000009 shows in dotted form.
    EXPECT_EQ(ip.text(), "127.0.0.9");
    EXPECT_EQ(onOff.currentIndex(), 1);
    EXPECT_EQ(onOffOdd.currentIndex(), -1);
    EXPECT_TRUE(hidden.isHidden());
    EXPECT_TRUE(hiddenLabel.isHidden());

    flag.setChecked(false);
    // An emptied number edit is stored as 0.
    number.setText("");
    index.setCurrentIndex(0);
    data.setCurrentIndex(0);
    textCombo.setCurrentIndex(0);
    slider.setValue(9);
    // In the 8-byte field only 7 bytes of the text fit, followed by a NUL.
    text.setText("a much longer name");
    // Stored as 0x7F000021, since 33 is 0x21.
    ip.setText("127.0.0.33");
    onOff.setCurrentIndex(0);
    hidden.setChecked(true);
    CFieldBinding::gather(v, rows);
    EXPECT_EQ(v.u8(0), 0);
    EXPECT_EQ(v.i32(4), 0);
    EXPECT_EQ(v.i32(8), 1);
    EXPECT_EQ(v.i32(12), 5);
    EXPECT_EQ(v.text(16, 8), "A");
    EXPECT_EQ(v.i32(24), 9);
    EXPECT_EQ(block.mid(28, 8), QByteArray("a much \0", 8));
    EXPECT_EQ(v.ip4(36), 0x7F000021u);
    EXPECT_EQ(v.u8(40), 0);
    EXPECT_EQ(v.u8(41), 9); // no selection: kept as read
    EXPECT_EQ(v.u8(44), 3); // hidden row: not gathered
}

TEST(CFieldBinding, AWidgetLeftAsFilledLeavesItsFieldAsRead)
{
    // Values a widget cannot show as read: an address edit with an input
    // mask (an empty text reads "..."), a flag byte of 5, a number beyond a
    // slider's range, a text longer than its edit takes. Saved unedited, the
    // block stays as the device sent it; an edit is still written.
    QByteArray block(64, '\0');
    CBlockView v(&block);
    v.setU8(0, 5);
    v.setI32(4, 500);
    v.setText(8, 16, QStringLiteral("a long name"));
    const QByteArray read = block;

    QLineEdit masked, cut;
    masked.setInputMask(QStringLiteral("000.000.000.000"));
    cut.setMaxLength(4);
    QCheckBox flag;
    QSlider slider;
    slider.setRange(0, 100);
    const QList<CFieldBinding> rows = {CFieldBinding::row(0, CFieldBinding::Flag, 1, &flag),
                                       CFieldBinding::row(4, CFieldBinding::Slider, 4, &slider),
                                       CFieldBinding::row(8, CFieldBinding::Text, 16, &cut),
                                       CFieldBinding::row(32, CFieldBinding::Text, 16, &masked)};
    // Left unedited, every field keeps the device's bytes even where the widget shows something
    // else: the flag of 5, a slider clamped from 500 to 100, a name cut to four characters, and
    // "..." under the address mask.
    CFieldBinding::fill(v, rows);
    EXPECT_EQ(masked.text(), "...");
    EXPECT_EQ(slider.value(), 100);
    CFieldBinding::gather(v, rows);
    EXPECT_EQ(block, read);

    // Only the edited slider and address are written; the flag, never touched, keeps 5.
    slider.setValue(7);
    masked.setText(QStringLiteral("127.0.0.1"));
    CFieldBinding::gather(v, rows);
    EXPECT_EQ(v.i32(4), 7);
    EXPECT_EQ(v.text(32, 16), "127.0.0.1");
    EXPECT_EQ(v.u8(0), 5) << "the untouched flag";
}

namespace {

// A linkage with the given counts filled into a fresh widget.
struct LinkageFixture {
    // Only the interval option is turned on; the other options keep their defaults.
    LinkageFixture()
    {
        options.interval = true;
    }
    CEventLinkageWidget::Options options;
};

} // namespace

TEST(CEventLinkageWidget, ListsPtzAndSwitches)
{
    LinkageFixture f;
    CEventLinkageWidget w(f.options);
    QByteArray block(CEventLinkageWidget::kSize, '\0');
    CBlockView v(&block);
    // One mask byte per channel; byte 2 set to 5 marks channel 3 "(on)".
    v.setU8(CEventLinkageWidget::RecordMask + 2, 5); // any non-zero value links
    v.setI32(CEventLinkageWidget::RecordDelay, 20);
    v.setI32(CEventLinkageWidget::AlarmOutDelay, 30);
    // Each PTZ entry takes 8 bytes, an operation int and then a parameter int; entry 1 is
    // operation 1 with parameter 9, shown as "Preset-9".
    v.setI32(CEventLinkageWidget::PtzTable + 8 * 1, 1);
    v.setI32(CEventLinkageWidget::PtzTable + 8 * 1 + 4, 9);
    // Entry 4 lies past the 4 listed channels, so it is not shown and gather leaves it as stored.
    v.setI32(CEventLinkageWidget::PtzTable + 8 * 4, 2); // entry 4: beyond the 4 channels, kept
    v.setU8(CEventLinkageWidget::Buzzer, 1);
    // A byte of 7 matches neither OFF nor ON, so nothing is selected and the byte is kept on
    // gather.
    v.setU8(CEventLinkageWidget::SendEmail, 7); // neither 0 nor 1: kept
    v.setU8(CEventLinkageWidget::Interval + 0, 30);
    v.setU8(CEventLinkageWidget::MobileMsg + 1, 0x11);
    CEventLinkageWidget::Rows rows;
    rows.channels = 4;
    // With no outputs, the alarm-output combo is hidden and its list is empty.
    rows.outputs = 0;
    w.fill(v, rows);

    QComboBox* record = w.recordList();
    ASSERT_EQ(record->count(), 4);
    EXPECT_EQ(record->itemText(0), "Channel 1");
    EXPECT_EQ(record->itemText(2), "Channel 3 (on)");
    EXPECT_TRUE(w.findChild<QComboBox*>("comboBoxAlarmOutChannel")->isHidden());
    EXPECT_EQ(w.alarmOutList()->count(), 0);
    EXPECT_EQ(w.ptzList()->itemText(0), "Channel 1-None");
    EXPECT_EQ(w.ptzList()->itemText(1), "Channel 2-Preset-9");
    EXPECT_TRUE(w.ptzParam()->isHidden()); // item 0 has no action
    EXPECT_EQ(w.switchCombo(CEventLinkageWidget::Buzzer)->currentIndex(), 1);
    EXPECT_EQ(w.switchCombo(CEventLinkageWidget::SendEmail)->currentIndex(), -1);
    EXPECT_EQ(w.interval()->text(), "30");

    // Record item 2 ticked; PTZ item 2 preset 5 typed.
    record->setCurrentIndex(1);
    w.recordEnable()->setChecked(true);
    EXPECT_EQ(record->itemText(1), "Channel 2 (on)");
    record->setCurrentIndex(2);
    w.recordEnable()->setChecked(false);
    w.ptzList()->setCurrentIndex(1);
    EXPECT_FALSE(w.ptzParam()->isHidden());
    EXPECT_EQ(w.ptzParam()->text(), "9");
    w.ptzParam()->setText("");
    // The slot is called directly with "5" after the edit is cleared, and it updates the item's
    // text.
    w.onPTZActivitionParamEdit("5");
    EXPECT_EQ(w.ptzList()->itemText(1), "Channel 2-Preset-5");
    // Action 0 hides the number but keeps it in the item.
    w.ptzList()->setCurrentIndex(0);
    // Operation index 3 on item 0 gives "Pattern" with the kept parameter 0; operation 0 hides the
    // number edit.
    w.ptzAction()->setCurrentIndex(3);
    EXPECT_EQ(w.ptzList()->itemText(0), "Channel 1-Pattern-0");
    w.ptzAction()->setCurrentIndex(0);
    EXPECT_TRUE(w.ptzParam()->isHidden());

    // gather returns true once its checks pass. The record and PTZ linked bytes become 1 because a
    // record channel and PTZ entry 1 are set.
    ASSERT_TRUE(w.gather(v));
    EXPECT_EQ(v.u8(CEventLinkageWidget::RecordMask + 1), 1);
    EXPECT_EQ(v.u8(CEventLinkageWidget::RecordMask + 2), 0);
    EXPECT_EQ(v.u8(CEventLinkageWidget::RecordLinked), 1);
    EXPECT_EQ(v.u8(CEventLinkageWidget::PtzLinked), 1);
    EXPECT_EQ(v.i32(CEventLinkageWidget::PtzTable + 8), 1);
    EXPECT_EQ(v.i32(CEventLinkageWidget::PtzTable + 12), 5);
    EXPECT_EQ(v.i32(CEventLinkageWidget::PtzTable + 8 * 4), 2);
    EXPECT_EQ(v.u8(CEventLinkageWidget::SendEmail), 7);
    EXPECT_EQ(v.u8(CEventLinkageWidget::MobileMsg + 1), 0x11);
    // Without outputs the alarm-out delay is neither checked nor written.
    EXPECT_EQ(v.i32(CEventLinkageWidget::AlarmOutDelay), 30);
}

// A stored operation code the page does not know (above 3) reads "None" with
// its value, selects no operation and is saved back as stored; choosing an
// operation for it then replaces the code.
TEST(CEventLinkageWidget, UnknownPtzOperationIsShownAsNoneAndKeptUnlessEdited)
{
    LinkageFixture f;
    CEventLinkageWidget w(f.options);
    QByteArray block(CEventLinkageWidget::kSize, '\0');
    CBlockView v(&block);
    v.setI32(CEventLinkageWidget::RecordDelay, 20);
    // Operation code 9 on channels 2 and 3 is unknown, so both are shown as "None" with their
    // parameters.
    v.setI32(CEventLinkageWidget::PtzTable + 8 * 1, 9);
    v.setI32(CEventLinkageWidget::PtzTable + 8 * 1 + 4, 7);
    v.setI32(CEventLinkageWidget::PtzTable + 8 * 2, 9);
    v.setI32(CEventLinkageWidget::PtzTable + 8 * 2 + 4, 3);
    CEventLinkageWidget::Rows rows;
    rows.channels = 4;
    rows.outputs = 0;
    w.fill(v, rows);
    EXPECT_EQ(w.ptzList()->itemText(1), "Channel 2-None-7");
    w.ptzList()->setCurrentIndex(1);
    EXPECT_EQ(w.ptzAction()->currentIndex(), -1) << "no operation selected";
    EXPECT_EQ(w.ptzList()->itemText(1), "Channel 2-None-7");
    // Channel 3: "Preset" chosen replaces its code.
    w.ptzList()->setCurrentIndex(2);
    EXPECT_EQ(w.ptzAction()->currentIndex(), -1);
    // Choosing index 1, "Preset", on channel 3 stores operation 1 there, while channel 2 keeps 9
    // and 7.
    w.ptzAction()->setCurrentIndex(1);
    EXPECT_EQ(w.ptzList()->itemText(2), "Channel 3-Preset-3");
    ASSERT_TRUE(w.gather(v));
    EXPECT_EQ(v.i32(CEventLinkageWidget::PtzTable + 8 * 1), 9);
    EXPECT_EQ(v.i32(CEventLinkageWidget::PtzTable + 8 * 1 + 4), 7);
    EXPECT_EQ(v.i32(CEventLinkageWidget::PtzTable + 8 * 2), 1);
    EXPECT_EQ(v.i32(CEventLinkageWidget::PtzTable + 8 * 2 + 4), 3);
}

TEST(CEventLinkageWidget, DelayChecksOfShownRows)
{
    FancyMessageBox::instance();
    struct Case {
        const char* alarmOut;
        const char* record;
        const char* message; // empty: the save passes
    };
    // Each case gives the texts for the alarm-output and record delay edits and the notice
    // expected from gather. The ranges 10–3000 and 10–300 include their bounds, and the alarm
    // output is checked first, as the "9"/"300" case shows.
    const Case cases[] = {
        // The notice names the range the page takes, bounds included.
        {"5", "10", "The alarm output delay must be from 10 to 3000 seconds."},
        {"9", "300", "The alarm output delay must be from 10 to 3000 seconds."},
        {"3001", "10", "The alarm output delay must be from 10 to 3000 seconds."},
        {"10", "5", "The record delay must be from 10 to 300 seconds."},
        {"10", "", "The record delay must be from 10 to 300 seconds."},
        {"3000", "301", "The record delay must be from 10 to 300 seconds."},
        {"10", "10", ""},
        {"3000", "300", ""},
    };
    LinkageFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.alarmOut) + "/" + c.record);
        CEventLinkageWidget w(f.options);
        QByteArray block(CEventLinkageWidget::kSize, '\0');
        CEventLinkageWidget::Rows rows;
        rows.channels = 4;
        // Two outputs make the alarm-output row shown, so its delay is checked as well.
        rows.outputs = 2;
        w.fill(CBlockView(&block), rows);
        w.alarmOutDelay()->setText(c.alarmOut);
        w.recordDelay()->setText(c.record);
        // Cleared so that only this case's notice is compared.
        FancyMessageBox::instance()->setText(QString());
        const QByteArray before = block;
        const bool saved = w.gather(CBlockView(&block));
        EXPECT_EQ(saved, QByteArray(c.message).isEmpty());
        EXPECT_EQ(FancyMessageBox::instance()->text(), QString::fromLatin1(c.message));
        // A refused save leaves the block as it was, and a passed one stores the typed record
        // delay.
        if (!saved)
            EXPECT_EQ(block, before);
        else
            EXPECT_EQ(CBlockView(&block).i32(CEventLinkageWidget::RecordDelay), QByteArray(c.record).toInt());
    }
}

TEST(CEventLinkageWidget, ListsStopAtTheBlocksRoom)
{
    LinkageFixture f;
    CEventLinkageWidget w(f.options);
    QByteArray block(CEventLinkageWidget::kSize, '\0');
    CEventLinkageWidget::Rows rows;
    // Counts beyond the block's room are cut to 128 record items, 128 alarm-output items and 64
    // PTZ entries.
    rows.channels = 300;
    rows.outputs = 200;
    w.fill(CBlockView(&block), rows);
    EXPECT_EQ(w.recordList()->count(), 128);
    EXPECT_EQ(w.alarmOutList()->count(), 128);
    EXPECT_EQ(w.ptzList()->count(), 64);
    // An alarm output is named as one, never as a video channel.
    EXPECT_EQ(w.alarmOutList()->itemText(127), "Alarm Output 128");
    EXPECT_EQ(w.recordList()->itemText(127), "Channel 128");
    w.alarmOutDelay()->setText("10");
    w.recordDelay()->setText("10");
    // The bytes from the schedule offset onward are copied before gather, to show that the PTZ
    // table's last entry does not spill into them.
    const QByteArray tail = block.mid(CEventLinkageWidget::Schedule);
    EXPECT_TRUE(w.gather(CBlockView(&block)));
    // The PTZ table's 64 entries end at the schedule, which stays as it was.
    EXPECT_EQ(block.mid(CEventLinkageWidget::Schedule, CEventLinkageWidget::kScheduleSize),
              tail.left(CEventLinkageWidget::kScheduleSize));
}

TEST(CConfigTabWindow, AlarmTabsAreMadeAnewOnEveryShowAndSaveNothingUnread)
{
    CAlarmIOConfig tabs;
    tabs.show();
    ASSERT_EQ(tabs.tabWidget()->count(), 2);
    EXPECT_EQ(tabs.tabWidget()->tabText(0), "Alarm Input");
    EXPECT_EQ(tabs.tabWidget()->tabText(1), "Alarm Output");
    // The window builds its two tab pages when shown; QPointer tracks the first page so that its
    // deletion can be checked after the next show.
    QPointer<QWidget> input = tabs.tabWidget()->widget(0);
    auto* page = qobject_cast<CAlarmInputConfig*>(input.data());
    ASSERT_TRUE(page);
    // A page stays disabled until its block arrives.
    EXPECT_FALSE(page->isEnabled()); // waiting for its block
    // Apply before any answer sends nothing.
    QSignalSpy saves(page, &CConfigPageBase::saveConfig);
    // Apply with an unfilled page emits no saveConfig, while OK still asks to return to the main
    // panel.
    tabs.applyButton()->click();
    EXPECT_EQ(saves.size(), 0);
    QSignalSpy back(&tabs, &CConfigTabWindow::returnToMainPanel);
    tabs.okButton()->click();
    EXPECT_EQ(back.size(), 1);

    // Hiding and showing again deletes the old pages and builds new ones, opening at tab 0.
    tabs.hide();
    tabs.show();
    EXPECT_TRUE(input.isNull());
    EXPECT_EQ(tabs.tabWidget()->count(), 2);
    EXPECT_EQ(tabs.tabWidget()->currentIndex(), 0);
}

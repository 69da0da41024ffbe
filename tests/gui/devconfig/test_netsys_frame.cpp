// What the network and system pages add to the configuration frame, on its
// own: the entry selector (one of several equal records of a block, edits
// kept while switching), the port field's correction, the byte-length limit
// of text fields, texts left unchanged going back as read, and the address
// field.

#include "devconfig/frame/CBlockView.h"
#include "devconfig/frame/CByteLengthValidator.h"
#include "devconfig/frame/CEntrySelector.h"
#include "devconfig/frame/CFieldBinding.h"
#include "devconfig/frame/ConfigPageHelpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Three records of 40 bytes behind an 8-byte head: a flag at 0, a text of
// 16 at 4, a number at 20.
struct Records {
    QByteArray block = QByteArray(8 + 3 * 40, '\0');
    QComboBox combo;
    QCheckBox flag;
    QLineEdit text;
    QLineEdit number;
    CEntrySelector selector{&combo, &block, 8, 40, 3,
                            {CFieldBinding::row(0, CFieldBinding::Flag, 1, &flag),
                             CFieldBinding::row(4, CFieldBinding::Text, 16, &text),
                             CFieldBinding::row(20, CFieldBinding::IntEdit, 4, &number)}};

    Records()
    {
        CBlockView v(&block);
        for (int i = 0; i < 3; ++i) {
            v.setU8(8 + 40 * i, i == 1 ? 1 : 0);
            v.setText(8 + 40 * i + 4, 16, QStringLiteral("host%1").arg(i));
            v.setI32(8 + 40 * i + 20, 100 + i);
        }
    }
};

} // namespace

TEST(EntrySelector, EditsAreKeptWhileSwitching)
{
    Records r;
    QSignalSpy shown(&r.selector, &CEntrySelector::entryShown);
    r.selector.setEntries({{"A", 0}, {"B", 1}, {"C", 2}});
    EXPECT_EQ(r.selector.currentEntry(), 0);
    EXPECT_EQ(r.text.text(), "host0");
    EXPECT_EQ(r.number.text(), "100");
    ASSERT_EQ(shown.count(), 1);

    r.text.setText("edited0");
    r.combo.setCurrentIndex(2);
    EXPECT_EQ(r.selector.currentEntry(), 2);
    EXPECT_EQ(r.text.text(), "host2");
    r.number.setText("7");
    r.combo.setCurrentIndex(0);
    EXPECT_EQ(r.text.text(), "edited0");
    r.combo.setCurrentIndex(2);
    EXPECT_EQ(r.number.text(), "7");
    ASSERT_TRUE(r.selector.gather());

    const CBlockView v = CBlockView::reader(r.block);
    EXPECT_EQ(v.text(8 + 4, 16), "edited0");
    EXPECT_EQ(v.text(8 + 40 + 4, 16), "host1");
    EXPECT_EQ(v.i32(8 + 80 + 20), 7);
    EXPECT_EQ(v.u8(8 + 40), 1);
}

TEST(EntrySelector, NewEntriesDropTheShownRecordAndBoundTheRange)
{
    Records r;
    r.selector.setEntries({{"A", 0}, {"B", 1}});
    r.text.setText("typed before the answer");
    // A new answer: the typed text must not land in the fresh block.
    r.selector.setEntries({{"B", 1}, {"far", 3}, {"neg", -1}});
    EXPECT_EQ(r.combo.count(), 1);
    EXPECT_EQ(r.selector.currentEntry(), 1);
    EXPECT_EQ(r.flag.isChecked(), true);
    EXPECT_EQ(CBlockView::reader(r.block).text(8 + 4, 16), "host0");

    // No record: nothing shown and nothing written.
    r.text.setText("stays");
    r.selector.setEntries({});
    EXPECT_EQ(r.selector.currentEntry(), -1);
    EXPECT_FALSE(r.selector.gather());
    EXPECT_EQ(r.text.text(), "stays");
    EXPECT_EQ(CBlockView::reader(r.block).text(8 + 40 + 4, 16), "host1");
}

TEST(PortField, CorrectsAsItChanges)
{
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"", "1"}, {"0", "1"}, {"8000", "8000"}, {"65535", "65535"}, {"65536", "65535"}, {"99999", "65535"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(correctedPortText(QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown));
    }
    QLineEdit edit;
    makePortField(&edit);
    edit.setText("8000");
    edit.clear();
    EXPECT_EQ(edit.text(), "1");
    edit.setText("70000");
    EXPECT_EQ(edit.text(), "65535");
    // The validator refuses what is no port at all.
    edit.setText("80");
    QTest::keyClicks(&edit, "x");
    EXPECT_EQ(edit.text(), "80");
}

TEST(TextLimit, TypedTextsFitTheFieldWithItsNul)
{
    QLineEdit edit;
    limitTextBytes(&edit, 8);
    QTest::keyClicks(&edit, "abcdefghij");
    EXPECT_EQ(edit.text(), "abcdefg");
    edit.clear();
    // Two-byte characters: three fit in seven bytes.
    for (int i = 0; i < 4; ++i) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("ä"));
        QApplication::sendEvent(&edit, &press);
    }
    EXPECT_EQ(edit.text().toUtf8().size(), 6);
    CByteLengthValidator limit(5);
    QString pasted = QString::fromUtf8("abcdä");
    limit.fixup(pasted);
    EXPECT_EQ(pasted, "abcd");
}

TEST(FieldBindingText, UnchangedTextGoesBackAsRead)
{
    // A full 8-byte field without NUL, then bytes of another field.
    QByteArray block("ABCDEFGH" "xy", 10);
    QLineEdit edit;
    const QList<CFieldBinding> rows = {CFieldBinding::row(0, CFieldBinding::Text, 8, &edit)};
    CBlockView v(&block);
    CFieldBinding::fill(v, rows);
    EXPECT_EQ(edit.text(), "ABCDEFGH");
    CFieldBinding::gather(v, rows);
    EXPECT_EQ(block, QByteArray("ABCDEFGH" "xy", 10));
    edit.setText("new");
    CFieldBinding::gather(v, rows);
    EXPECT_EQ(block, QByteArray("new\0\0\0\0\0xy", 10));
}

TEST(AddressField, ParsesFourPartsOnly)
{
    QLineEdit edit;
    makeAddressField(&edit);
    const struct {
        const char* text;
        bool ok;
        quint32 value;
    } cases[] = {{"127.0.0.42", true, 0x7F00002Au}, {"127.0.0", false, 0}, {"", false, 0}, {"0.0.0.0", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        edit.setText(QString::fromLatin1(c.text));
        quint32 value = 1;
        EXPECT_EQ(addressOfField(&edit, &value), c.ok);
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
    EXPECT_EQ(swapIPByteOrder(0x7F00002Au), 0x2A00007Fu);
}

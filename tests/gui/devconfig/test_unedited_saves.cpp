// Every configuration page saved without an edit sends back the block the
// device sent, byte for byte: filled from the simulator's own block, from a
// block of zeros and from blocks of values out of every range. Then one
// edit per kind of field binding (and of the event linkage's controls)
// changes exactly the bytes of the edited field.

#include "DevConfigFixture.h"
#include "GuiPages.h"

#include "devconfig/frame/CBlockView.h"
#include "devconfig/frame/CEventLinkageWidget.h"
#include "devconfig/frame/CFieldBinding.h"
#include "devconfig/frame/ConfigContext.h"
#include "devconfig/frame/ConfigTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <memory>

namespace {

const char* const kUneditedIni = "[device.Box]\n"
                                 "address = 127.0.0.43\n"
                                 "password = pw\n"
                                 "analog = 4\n"
                                 "alarm_in = 4\n"
                                 "alarm_out = 3\n"
                                 "ptz = 1\n";

// The bytes where two blocks differ, as "offset: a -> b" lines (at most 12).
std::string differences(const QByteArray& read, const QByteArray& sent)
{
    std::string out;
    int shown = 0;
    for (int i = 0; i < qMin(read.size(), sent.size()) && shown < 12; ++i) {
        if (read.at(i) == sent.at(i))
            continue;
        out += std::to_string(i) + ": " + std::to_string(quint8(read.at(i))) + " -> " +
               std::to_string(quint8(sent.at(i))) + "\n";
        ++shown;
    }
    return out;
}

// What a page held after its fill, and what its unedited save sent.
struct UneditedSave {
    int type = -1;
    QByteArray held;
    QByteArray sent;
    int saves = 0;
};

// Fills the page from answer as the window would hand it over for the
// context's target, then presses save without touching a widget.
UneditedSave saveUnedited(CConfigPageBase& page, const QByteArray& answer)
{
    UneditedSave out;
    out.type = page.configType();
    QObject::connect(&page, &CConfigPageBase::saveConfig, [&out](int type, QByteArray block) {
        if (type == out.type) {
            out.sent = block;
            ++out.saves;
        }
    });
    page.requestConfig();
    page.onUpdateConfig(out.type, g_lCurrentDeviceID, g_nCurrentChannel, answer);
    out.held = page.configBlock();
    QCoreApplication::processEvents();
    page.onSaveConfig();
    QCoreApplication::processEvents();
    return out;
}

} // namespace

class UneditedSaves : public DevConfigFixture {
protected:
    const char* ini() const override { return kUneditedIni; }
    void SetUp() override
    {
        DevConfigFixture::SetUp();
        ability = QByteArray(148, '\1');
    }
    void TearDown() override
    {
        DeviceConfig::resetContext();
        DevConfigFixture::TearDown();
    }
    // The context of the simulated device's first channel, every ability on
    // (every row a page may offer is filled and saved).
    void bindContext()
    {
        g_lCurrentDeviceID = box;
        g_nCurrentChannel = 0;
        g_nCurrentDeviceType = 0;
        g_nAnalogChannelNum = 4;
        g_nDigitalChannelNum = 0;
        g_nAlarmInNum = 4;
        g_nAlarmOutNum = 3;
        g_pSystemFunction = &ability;
    }
    QByteArray ability;
};

TEST_F(UneditedSaves, EveryPageSendsBackTheBlockItRead)
{
    // The simulator's block of each page's type first; then blocks no page
    // can show as they are: zeros, and fills whose numbers, counts, flags,
    // indexes and texts lie outside every range a page offers (the lowest
    // 32-bit number in every field among them).
    struct Kind {
        const char* name;
        QByteArray pattern; // repeated over the block; empty: the simulator's block
    };
    const Kind kinds[] = {{"simulator", QByteArray()},
                          {"zeros", QByteArray(1, '\0')},
                          {"0xFF", QByteArray(1, '\xFF')},
                          {"0x5A", QByteArray(1, '\x5A')},
                          {"0x80", QByteArray(1, '\x80')},
                          {"INT_MIN", QByteArray("\0\0\0\x80", 4)}};
    int defaultSaves = 0;
    for (size_t i = 0; i < fuzz::pages().size(); ++i) {
        std::unique_ptr<CConfigPageBase> probe(fuzz::pages()[i]());
        const int type = probe->configType();
        const int size = probe->configBlock().size();
        probe.reset();
        if (type < 0 || size <= 0)
            continue;
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(testing::Message() << "page " << i << " (type " << type << "), block " << kind.name);
            QByteArray answer;
            if (kind.pattern.isEmpty()) {
                answer = readBack(box, type, 0, type == 46 ? 0 : -1);
                if (answer.isEmpty())
                    continue; // the simulated device does not offer this type
            } else {
                answer = kind.pattern.repeated(size / kind.pattern.size() + 1).left(size);
            }
            bindContext();
            std::unique_ptr<CConfigPageBase> page(fuzz::pages()[i]());
            const UneditedSave save = saveUnedited(*page, answer);
            if (page->state() == CConfigPageBase::State::Ready) {
                QByteArray expected(save.held.size(), '\0');
                expected.replace(0, answer.size(), answer);
                EXPECT_EQ(save.held, expected) << "the page did not hold the answer";
            }
            if (kind.pattern.isEmpty())
                defaultSaves += save.saves;
            if (save.saves == 0)
                continue; // the page refused the save (and said why)
            EXPECT_LE(save.sent.size(), save.held.size());
            EXPECT_TRUE(save.sent == save.held.left(save.sent.size()))
                << "changed bytes:\n" << differences(save.held, save.sent);
        }
    }
    EXPECT_GT(defaultSaves, 30) << "most pages save the simulator's block";
}

namespace {

// One row of every binding kind, each over its own field of a block whose
// values no widget shows as they are (0x5A in every byte: a flag of 90, a
// number beyond every list and range, a text without its NUL).
struct EveryKind {
    QCheckBox flag;
    QLineEdit number, text, address;
    QComboBox index, data, textChoice, onOff;
    QSlider slider;
    QList<CFieldBinding> rows;

    EveryKind()
    {
        index.addItems({"a", "b", "c"});
        data.addItem("five", 5);
        data.addItem("seven", 7);
        textChoice.addItems({"A", "B"});
        onOff.addItems({"OFF", "ON"});
        slider.setRange(0, 100);
        using B = CFieldBinding;
        rows = {B::row(0, B::Flag, 1, &flag),         B::row(4, B::IntEdit, 4, &number),
                B::row(8, B::ComboIndex, 4, &index),  B::row(12, B::ComboData, 4, &data),
                B::row(16, B::ComboText, 8, &textChoice), B::row(24, B::Slider, 4, &slider),
                B::row(28, B::Text, 8, &text),        B::row(36, B::IPv4, 4, &address),
                B::row(40, B::OnOff, 1, &onOff)};
    }
};

} // namespace

TEST(UneditedSavesEdits, EachKindOfEditChangesOnlyItsField)
{
    struct Case {
        const char* kind;
        std::function<void(EveryKind&)> edit;
        std::function<void(CBlockView&)> expected; // the edit's bytes in the read block
    };
    const Case cases[] = {
        {"Flag", [](EveryKind& k) { k.flag.setChecked(false); }, [](CBlockView& v) { v.setU8(0, 0); }},
        {"IntEdit", [](EveryKind& k) { k.number.setText("77"); }, [](CBlockView& v) { v.setI32(4, 77); }},
        {"ComboIndex", [](EveryKind& k) { k.index.setCurrentIndex(1); }, [](CBlockView& v) { v.setI32(8, 1); }},
        {"ComboData", [](EveryKind& k) { k.data.setCurrentIndex(1); }, [](CBlockView& v) { v.setI32(12, 7); }},
        {"ComboText", [](EveryKind& k) { k.textChoice.setCurrentIndex(1); },
         [](CBlockView& v) { v.setText(16, 8, "B"); }},
        {"Slider", [](EveryKind& k) { k.slider.setValue(7); }, [](CBlockView& v) { v.setI32(24, 7); }},
        {"Text", [](EveryKind& k) { k.text.setText("ab"); }, [](CBlockView& v) { v.setText(28, 8, "ab"); }},
        {"IPv4", [](EveryKind& k) { k.address.setText("127.0.0.5"); },
         [](CBlockView& v) { v.setIp4(36, 0x7F000005u); }},
        {"OnOff", [](EveryKind& k) { k.onOff.setCurrentIndex(0); }, [](CBlockView& v) { v.setU8(40, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        QByteArray block(48, '\x5A');
        const QByteArray read = block;
        CBlockView v(&block);
        EveryKind k;
        CFieldBinding::fill(v, k.rows);
        CFieldBinding::gather(v, k.rows);
        ASSERT_EQ(block, read) << "unedited";
        c.edit(k);
        CFieldBinding::gather(v, k.rows);
        QByteArray expected = read;
        CBlockView e(&expected);
        c.expected(e);
        EXPECT_NE(expected, read) << "the edit changes something";
        EXPECT_EQ(block, expected) << "changed bytes:\n" << differences(expected, block);
    }
}

TEST(UneditedSavesEdits, EachLinkageEditChangesOnlyItsBytes)
{
    using L = CEventLinkageWidget;
    struct Case {
        const char* what;
        std::function<void(L&)> edit;
        std::function<void(CBlockView&)> expected;
    };
    const Case cases[] = {
        {"record channel 3 unlinked",
         [](L& w) {
             w.recordList()->setCurrentIndex(2);
             w.recordEnable()->setChecked(false);
         },
         [](CBlockView& v) {
             v.setU8(L::RecordMask + 2, 0);
             v.setU8(L::RecordLinked, 1); // the other channels still link
         }},
        {"alarm output 2 linked and unlinked again", [](L& w) {
             w.alarmOutList()->setCurrentIndex(1);
             w.alarmOutEnable()->setChecked(false);
             w.alarmOutEnable()->setChecked(true);
         }, [](CBlockView&) {}},
        {"record delay", [](L& w) { w.recordDelay()->setText("45"); },
         [](CBlockView& v) { v.setI32(L::RecordDelay, 45); }},
        {"interval", [](L& w) { w.interval()->setText("6"); }, [](CBlockView& v) { v.setI32(L::Interval, 6); }},
        {"buzzer off", [](L& w) { w.switchCombo(L::Buzzer)->setCurrentIndex(0); },
         [](CBlockView& v) { v.setU8(L::Buzzer, 0); }},
        {"PTZ channel 2 preset", [](L& w) {
             w.ptzList()->setCurrentIndex(1);
             w.ptzAction()->setCurrentIndex(1);
         },
         [](CBlockView& v) {
             v.setI32(L::PtzTable + 8, 1);
             v.setI32(L::PtzTable + 12, 0x5A5A);
             v.setU8(L::PtzLinked, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every byte 0x5A (masks, switches and PTZ codes no control shows as
        // they are), the delays within their ranges so that a save passes.
        QByteArray block(L::kSize, '\x5A');
        CBlockView v(&block);
        v.setI32(L::RecordDelay, 20);
        v.setI32(L::AlarmOutDelay, 30);
        const QByteArray read = block;
        L::Options options;
        options.interval = true;
        L w(options);
        L::Rows rows;
        rows.channels = 4;
        rows.outputs = 2;
        w.fill(v, rows);
        ASSERT_TRUE(w.gather(v));
        ASSERT_EQ(block, read) << "unedited:\n" << differences(read, block);
        c.edit(w);
        ASSERT_TRUE(w.gather(v));
        QByteArray expected = read;
        CBlockView e(&expected);
        c.expected(e);
        EXPECT_EQ(block, expected) << "changed bytes:\n" << differences(expected, block);
    }
}

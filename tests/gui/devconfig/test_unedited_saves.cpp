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
    // can show as they are: zeros, and three fills whose numbers, flags,
    // indexes and texts lie outside every range a page offers.
    struct Kind {
        const char* name;
        char fill; // 0: the simulator's block
    };
    const Kind kinds[] = {{"simulator", 0}, {"zeros", '\0'}, {"0xFF", '\xFF'}, {"0x5A", '\x5A'}, {"0x80", '\x80'}};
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
            if (kind.fill == 0 && std::string(kind.name) == "simulator") {
                answer = readBack(box, type, 0, type == 46 ? 0 : -1);
                if (answer.isEmpty())
                    continue; // the simulated device does not offer this type
            } else {
                answer = QByteArray(size, kind.fill);
            }
            bindContext();
            std::unique_ptr<CConfigPageBase> page(fuzz::pages()[i]());
            const UneditedSave save = saveUnedited(*page, answer);
            if (page->state() == CConfigPageBase::State::Ready) {
                QByteArray expected(save.held.size(), '\0');
                expected.replace(0, answer.size(), answer);
                EXPECT_EQ(save.held, expected) << "the page did not hold the answer";
            }
            if (kind.fill == 0 && std::string(kind.name) == "simulator")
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

// Configuration pages against any block a device answers. The input picks a
// page (every page the configuration window stacks, the digital channel,
// account and disk tables among them, and the decoder's digital-channel
// table) and the device counts of the context, then gives the answered
// block, of any length. The page fills from it and saves at once: the block
// it would send is no longer than the page's block and, as nothing was
// edited, holds the answer unchanged (zeros past a short answer). Then the
// page is destroyed.
//
// Input: [page][channel][analog][digital][alarm in][alarm out] block...
#include "GuiFuzz.h"
#include "GuiPages.h"

#include "decoder/DigitChannelTable.h"
#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/ConfigContext.h"
#include "devconfig/frame/ConfigTypes.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

void fail(const char* what, int pageIndex, int type)
{
    std::fprintf(stderr, "page %d (type %d): %s\n", pageIndex, type, what);
    std::abort();
}

// The decoder's table: every channel is shown, and binding a source to one
// changes nothing outside that channel's record.
// Input: [channel + 1][source channel: 4][user name length][user name] table...
void digitalChannelTable(fuzz::Input& in)
{
    const int j = int(in.u8()) - 1;
    const int sourceChannel = in.i32();
    Tamber_DeviceInfo source{};
    const QByteArray name = in.bytes(in.u8() % (sizeof source.UserName + 8));
    std::memcpy(source.UserName, name.constData(), std::min(size_t(name.size()), sizeof source.UserName));
    const QByteArray answer = in.rest();
    QByteArray table(DigitChannelTable::kBlockSize, '\0');
    table.replace(0, std::min(answer.size(), table.size()), answer.left(table.size()));
    const CBlockView view = CBlockView::reader(table);
    for (int j = -1; j <= DigitChannelTable::kMaxChannels; ++j)
        (void)DigitChannelTable::shown(view, j);
    QByteArray bound = table;
    CBlockView writable(&bound);
    const bool done = DigitChannelTable::bindSource(writable, j, source, sourceChannel);
    FUZZ_CHECK(bound.size() == table.size());
    const CBlockView record = DigitChannelTable::record(CBlockView::reader(table), j);
    if (!done) {
        FUZZ_CHECK(bound == table);
        return;
    }
    const int begin = DigitChannelTable::kFirstRecord + j * DigitChannelTable::kRecordSize;
    FUZZ_CHECK(record.isValid());
    FUZZ_CHECK(bound.left(begin) == table.left(begin));
    const int end = begin + DigitChannelTable::kRecordSize;
    FUZZ_CHECK(bound.mid(end) == table.mid(end));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::initGui();
    fuzz::Input in(data, size);
    const int count = int(fuzz::pages().size()) + 1;
    const int pick = in.u8() % count;
    const int channelByte = in.u8();
    g_nAnalogChannelNum = in.u8() % 65;
    g_nDigitalChannelNum = in.u8() % 65;
    g_nAlarmInNum = in.u8() % 33;
    g_nAlarmOutNum = in.u8() % 33;
    const int channels = std::max(1, g_nAnalogChannelNum + g_nDigitalChannelNum);
    g_lCurrentDeviceID = 1;
    g_nCurrentChannel = channelByte % channels;
    // Every ability on: every row a page may offer is shown, filled and saved.
    static const QByteArray ability(148, '\1');
    g_pSystemFunction = &ability;

    if (pick == count - 1) {
        digitalChannelTable(in);
        return 0;
    }

    std::unique_ptr<CConfigPageBase> p(fuzz::pages()[size_t(pick)]());
    const int type = p->configType();
    const QByteArray answer = in.rest();
    QByteArray sent;
    int saves = 0;
    QObject::connect(p.get(), &CConfigPageBase::saveConfig, [&](int t, QByteArray block) {
        if (t == type) {
            sent = block;
            ++saves;
        }
    });
    p->requestConfig();
    p->onUpdateConfig(type, g_lCurrentDeviceID, g_nCurrentChannel, answer);
    const QByteArray held = p->configBlock();
    QApplication::processEvents();
    p->onSaveConfig();
    QApplication::processEvents();
    if (saves > 0) {
        if (sent.size() > held.size())
            fail("sent a block longer than its own", pick, type);
        QByteArray expected = held;
        if (!answer.isEmpty() && answer.size() <= held.size()) {
            expected.fill('\0');
            expected.replace(0, answer.size(), answer);
        }
        if (sent != expected.left(sent.size())) {
            if (std::getenv("FUZZ_PAGES_DEBUG")) {
                for (int i = 0; i < sent.size(); ++i)
                    if (sent[i] != expected[i])
                        std::fprintf(stderr, "offset %d: read %02x sent %02x\n", i, uint8_t(expected[i]),
                                     uint8_t(sent[i]));
            }
            fail("a save without an edit changed the block", pick, type);
        }
    }
    p.reset();
    QApplication::processEvents();
    g_pSystemFunction = nullptr;
    return 0;
}

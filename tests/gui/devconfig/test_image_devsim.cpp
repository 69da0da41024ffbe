// The image and encoding pages: the encode block's helpers on their own,
// the stream encode page with a block of its own, and the encode container
// in the configuration window against a simulated recorder (reads, bit-rate
// requests and answers through the core, saves read back).

#include "DevConfigFixture.h"

#include "QueuedSpy.h"
#include "app/FixedText.h"
#include "devconfig/frame/CBlockView.h"
#include "devconfig/frame/CDeviceConfigPanel.h"
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devconfig/frame/ConfigContext.h"
#include "devconfig/image/CCameraParamConfig.h"
#include "devconfig/image/CChannelManagerConfig.h"
#include "devconfig/image/CChannelModeConfig.h"
#include "devconfig/image/CDigitalChannelStatusConfig.h"
#include "devconfig/image/RemoteDeviceRecords.h"
#include "devconfig/image/cuartconfig.h"
#include "devconfig/image/CChannelNameSet.h"
#include "devconfig/image/CDSTSettingDlg.h"
#include "devconfig/image/CEncodeConfig.h"
#include "devconfig/image/CEncodeMediaConfig.h"
#include "devconfig/image/CEncodeSnapShotConfig.h"
#include "devconfig/image/COutputModeConfig.h"
#include "devconfig/image/COverplayOSDWidget.h"
#include "devconfig/image/CPTZConfig.h"
#include "devconfig/image/CRegionalCoverageWidget.h"
#include "devconfig/image/EncodeBlock.h"
#include "devices/CDeviceTreeWidget.h"
#include "shell/FancyMessageBox.h"

#include "SimMedia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

using namespace EncodeBlock;

namespace {

// Builds a zero-filled 128-byte rate table with the given rates as 32-bit values in consecutive
// four-byte slots, so it has room for 32 entries. The unset tail reads as 0, and bitRates stops at
// the first zero: rateList({512, 768, 1024, 0, 2048}) yields only 512, 768 and 1024.
QByteArray rateList(std::initializer_list<int> rates)
{
    QByteArray list(128, '\0');
    // The view holds a pointer to list, so every setI32 lands in list itself and the returned
    // array carries the writes.
    CBlockView v(&list);
    int i = 0;
    for (int r : rates)
        v.setI32(4 * i++, r);
    return list;
}

// Writes one complete stream record for a channel, with stream 0 as the main stream and 1 as the
// extra one. Compression 7 matches the only compression flag that encodeBlock sets, so the page
// shows it as "H.264". Quality 4 and interval 2 are fixed for every stream, and only resolution,
// rate, bit rate and the video byte vary.
void setStream(CBlockView& b, int channel, int stream, int res, int rate, int bitRate, bool video = true)
{
    // Every field below is an offset from the start of this record, so the same field names serve
    // any channel and stream.
    const int at = streamOffset(channel, stream);
    b.setI32(at + Compression, 7);
    b.setI32(at + Resolution, res);
    // Control 0 leaves the bit-rate combo enabled and the quality combo disabled on the page.
    // FillListsAndResolutionRequest sets 1 on the extra stream to get the opposite.
    b.setI32(at + Control, 0);
    b.setI32(at + Quality, 4);
    b.setI32(at + Rate, rate);
    b.setI32(at + BitRate, bitRate);
    b.setI32(at + Interval, 2);
    // kVideoOn is a single byte, so it is written with setU8. The fit tests clear it to leave a
    // stream out of what the capacity has to cover.
    b.setU8(at + kVideoOn, video ? 1 : 0);
}

// Four channels, main resolutions D1, CIF and 4M, extra CIF and QCIF, H.264.
QByteArray encodeBlock()
{
    // Every field not set below reads as 0, including the video standard (PAL, capped at 25
    // pictures a second) and the equal-share switch.
    QByteArray block(kSize, '\0');
    CBlockView b(&block);
    // Four channels, matching the four analog channels of the simulated recorder in kIni.
    b.setI32(kChannelCount, 4);
    // A maximum rate of 25 on both streams: a stored rate of 30 shows as 25, the highest rate
    // offered.
    b.setI32(kMaxRateMain, 25);
    b.setI32(kMaxRateExtra, 25);
    // Generous on purpose. All four channels at D1 and CIF, 25 pictures each, need 4 × (405504 +
    // 101376) × 25 = 50,688,000, well under the 400,000,000 set here, so the default block never
    // restricts the extra stream.
    b.setU32(kCapacity, 4000000u * 25u * 4u);
    // Main resolution flags at indices 0, 3 and 20 appear in that order as D1, CIF and 4M. Main
    // combo index 2 therefore maps back to resolution value 20.
    for (int i : {0, 3, 20})
        b.setI32(kResolutionFlags[0] + 4 * i, 1);
    // Extra-stream flags at indices 3 and 4 give the extra list CIF and QCIF.
    for (int i : {3, 4})
        b.setI32(kResolutionFlags[1] + 4 * i, 1);
    // Compression index 7 is the only flag set on either stream, so each compression combo holds a
    // single entry.
    b.setI32(kCompressionFlags[0] + 4 * 7, 1);
    b.setI32(kCompressionFlags[1] + 4 * 7, 1);
    for (int ch = 0; ch < 4; ++ch) {
        // Each channel has a 128-byte row of 32-bit masks, one per resolution index. 0x18 sets
        // bits 3 and 4, the CIF and QCIF entries, so both extra choices are allowed under any main
        // resolution.
        for (int r = 0; r < kResolutions; ++r)
            b.setU32(kExtraMasks + 128 * ch + 4 * r, 0x18);
        // Main stream D1 at 25 with 576, which is the fifth entry of the six-rate list used later.
        // The extra stream is CIF at 25 with 256.
        setStream(b, ch, 0, 0, 25, 576);
        setStream(b, ch, 1, 3, 25, 256);
    }
    return block;
}

} // namespace

// ---- The block's helpers ----------------------------------------------------

TEST(EncodeBlockTest, BitRateChoice)
{
    // Each case gives a rate list, a reference rate and the index bitRateIndex must return. An
    // exact match keeps its own index (576 gives 4). A reference between two rates takes the next
    // one up (600 gives 5, 700 in the short list gives 1 for 768). A reference above the list
    // takes the last index, and an empty list gives -1.
    struct Case {
        QList<int> rates;
        int reference;
        int index;
    } cases[] = {
        {{96, 192, 288, 384, 576, 768}, 576, 4},
        {{96, 192, 288, 384, 576, 768}, 600, 5},
        {{96, 192, 288, 384, 576, 768}, 1024, 5},
        {{96, 192, 288, 384, 576, 768}, 384, 3},
        {{512, 768, 1024}, 700, 1},
        {{512, 768, 1024}, 2000, 2}, // a shorter list: its last rate
        {{}, 100, -1},
    };
    // Streaming the reference into the expectation names the failing case in the output.
    for (const Case& c : cases)
        EXPECT_EQ(bitRateIndex(c.rates, c.reference), c.index) << c.reference;
    // The zero in the fourth slot ends the list, so 2048 after it is never read.
    EXPECT_EQ(bitRates(rateList({512, 768, 1024, 0, 2048})), (QList<int>{512, 768, 1024}));
    // Seven nonzero rates yield six: bitRates takes at most six entries.
    EXPECT_EQ(bitRates(rateList({1, 2, 3, 4, 5, 6, 7})).size(), 6);
    // Three bytes cannot hold one 32-bit entry, so the list comes back empty.
    EXPECT_TRUE(bitRates(QByteArray(3, '\1')).isEmpty());
}

// Budget arithmetic for the first case: the capacity is 405504 × 25 for the D1 main stream plus
// 101376 × 10. After the main stream the remaining 1,013,760 divided by 101376 per CIF picture
// gives exactly 10.
TEST(EncodeBlockTest, ExtraStreamFit)
{
    // D1 at 25 on the main stream leaves ten CIF pictures a second.
    QByteArray block(kSize, '\0');
    CBlockView b(&block);
    b.setI32(kChannelCount, 1);
    // Only channel 0 is counted, so the capacity here is shared by no other stream.
    b.setU32(kCapacity, 405504u * 25u + 101376u * 10u);
    b.setU32(kExtraMasks, 0x18);
    setStream(b, 0, 0, 0, 25, 1024);
    setStream(b, 0, 1, 3, 25, 256);
    // The fit is computed for channel 0 from the block alone. It returns the allowed mask, a
    // resolution and a rate, or valid false.
    ExtraFit fit = fitExtraStream(b, 0);
    ASSERT_TRUE(fit.valid);
    EXPECT_EQ(fit.allowed, 0x18u);
    EXPECT_EQ(fit.resolution, 11); // the largest entry within the budget
    EXPECT_EQ(fit.rate, 10);

    // An NTSC device with room to spare caps the rate at 30, PAL at 25.
    b.setU32(kCapacity, 400000000u);
    EXPECT_EQ(fitExtraStream(b, 0).rate, 25);
    // kVideoStandard 1 is the NTSC case named in the comment above, so the cap rises from 25 to
    // 30.
    b.setI32(kVideoStandard, 1);
    EXPECT_EQ(fitExtraStream(b, 0).rate, 30);

    // Not even the current extra resolution fits: nothing changes.
    b.setU32(kCapacity, 405504u * 25u + 1000u);
    EXPECT_FALSE(fitExtraStream(b, 0).valid);
    // An extra resolution without a pixel count never divides.
    b.setU32(kCapacity, 400000000u);
    b.setI32(streamOffset(0, 1) + Resolution, 27);
    EXPECT_FALSE(fitExtraStream(b, 0).valid);
    // Equal share with no channels: no share taken, no division.
    b.setI32(streamOffset(0, 1) + Resolution, 3);
    // Without a guard, equal share would divide the capacity among zero channels.
    b.setI32(kEqualShare, 1);
    b.setI32(kChannelCount, 0);
    EXPECT_TRUE(fitExtraStream(b, 0).valid);
    // Channel indices outside the block are refused: 64 and -1 both give an invalid fit, though
    // the rest of the block would fit.
    EXPECT_FALSE(fitExtraStream(b, 64).valid);
    EXPECT_FALSE(fitExtraStream(b, -1).valid);
}

// ---- The page with a block of its own -------------------------------------------

class EncodePageTest : public BridgeTest {
protected:
    // The globals name device 7 and channel 2 before the page is built. Every test feeds answers
    // for that pair and reads channel 2's records back through field().
    void SetUp() override
    {
        BridgeTest::SetUp();
        g_lCurrentDeviceID = 7;
        g_nCurrentChannel = 2;
        page = new CEncodeMediaConfig;
        page->resize(900, 700);
        page->show(); // asks for its block (no window: nothing is sent)
    }
    void TearDown() override
    {
        // The page is deleted before the context is reset, so it never outlives the state it was
        // filled from.
        delete page;
        DeviceConfig::resetContext();
        BridgeTest::TearDown();
    }
    // requestConfig comes before the answer, the order every page test here keeps, so that the
    // page receives the block as the reply to its own request. Type 37 is the encode block.
    void fill(const QByteArray& block)
    {
        page->requestConfig();
        page->onUpdateConfig(37, 7, 2, block);
    }
    // Widgets are found by object name, so a renamed widget in the page's form turns these lookups
    // into null pointers.
    QComboBox* combo(const char* name) { return page->findChild<QComboBox*>(QLatin1String(name)); }
    // Reads a 32-bit field of channel 2's main (0) or extra (1) stream from the block the page
    // currently holds, not from the answer that was passed in.
    qint32 field(int stream, int f) const { return CBlockView::reader(page->configBlock()).i32(streamOffset(2, stream) + f); }

    CEncodeMediaConfig* page = nullptr;
};

TEST_F(EncodePageTest, FillListsAndResolutionRequest)
{
    QByteArray block = encodeBlock();
    // A stored main rate of 30 exceeds the block's maximum of 25.
    CBlockView(&block).setI32(streamOffset(2, 0) + Rate, 30);
    // Control 1 on the extra stream is the VBR case: the bit rate is disabled and the quality is
    // enabled.
    CBlockView(&block).setI32(streamOffset(2, 1) + Control, 1);
    fill(block);
    ASSERT_TRUE(page->isEnabled());
    EXPECT_EQ(items(combo("comboBoxResolutionMain")), (QStringList{"D1", "CIF", "4M"}));
    EXPECT_EQ(combo("comboBoxResolutionMain")->currentText(), "D1");
    EXPECT_EQ(items(combo("comboBoxResolutionExtra")), (QStringList{"CIF", "QCIF"}));
    EXPECT_EQ(items(combo("comboBoxCompressionMain")), (QStringList{"H.264"}));
    EXPECT_EQ(combo("comboBoxFPSMain")->currentText(), "25"); // 30 above the highest offered
    EXPECT_TRUE(combo("comboBoxBitRateMain")->isEnabled());
    EXPECT_FALSE(combo("comboBoxQualityMain")->isEnabled());
    EXPECT_FALSE(combo("comboBoxBitRateExtra")->isEnabled()); // VBR
    EXPECT_TRUE(combo("comboBoxQualityExtra")->isEnabled());
    // kProfileMask is zero in this block, so the profile combo is not shown.
    // ExtraVideoAudioAndSaveKeepsFieldsWithoutAChoice sets it and gets two entries.
    EXPECT_FALSE(page->findChild<QComboBox*>("comboBoxStaticEncodeMain")->isVisibleTo(page));

    // The signal name is used as it stands in the page's interface.
    QSignalSpy requests(page, &CEncodeMediaConfig::getCodeStearmValue);
    // Index 2 is 4M, so resolution value 20 is written into the page's block at once, before any
    // answer comes.
    combo("comboBoxResolutionMain")->setCurrentIndex(2);
    EXPECT_EQ(field(0, Resolution), 20);
    // One request carries the whole block with the new resolution (argument 0), channel 2
    // (argument 1) and stream 0 (argument 2).
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0).at(1).toInt(), 2);
    EXPECT_EQ(requests.at(0).at(2).toInt(), 0);
    EXPECT_EQ(CBlockView::reader(requests.at(0).at(0).toByteArray()).i32(streamOffset(2, 0) + Resolution), 20);
    // The pending flag stays set until the main stream's bit-rate answer arrives;
    // BitRateAnswersAndTheExtraFit sees it cleared after that answer.
    EXPECT_TRUE(page->resolutionChangePending());

    // A frame-rate change carries the page's channel and the format as loaded.
    QSignalSpy byFrame(page, &CEncodeMediaConfig::getCodeStreamValueByFrameChanged);
    // The frame-rate list starts at 1, so index 9 is 10 pictures a second.
    combo("comboBoxFPSExtra")->setCurrentIndex(9);
    EXPECT_EQ(field(1, Rate), 10);
    ASSERT_EQ(byFrame.size(), 1);
    EXPECT_EQ(byFrame.at(0).at(1).toInt(), 2);
    // Argument 2 is a single stream record, read from offset 0. It still holds the rate as loaded,
    // 25, not the 10 just chosen. Argument 3 names the stream, 1 for the extra one.
    EXPECT_EQ(CBlockView::reader(byFrame.at(0).at(2).toByteArray()).i32(Rate), 25);
    EXPECT_EQ(byFrame.at(0).at(3).toInt(), 1);
}

TEST_F(EncodePageTest, TheAnswerIsSharedNotCopiedAndWritesStayThePages)
{
    const QByteArray answer = encodeBlock();
    const QByteArray before = QByteArray(answer.constData(), answer.size()); // a deep copy to compare
    fill(answer);
    // Filling keeps a shallow QByteArray copy: the page's block points at the answer's own bytes.
    EXPECT_EQ(page->configBlock().constData(), answer.constData());
    combo("comboBoxResolutionMain")->setCurrentIndex(2);
    EXPECT_EQ(field(0, Resolution), 20);
    // The first write detaches the page's block under QByteArray's copy-on-write, so the caller's
    // array keeps its bytes.
    EXPECT_NE(page->configBlock().constData(), answer.constData());
    EXPECT_EQ(answer, before);
}

TEST_F(EncodePageTest, BitRateAnswersAndTheExtraFit)
{
    QByteArray block = encodeBlock();
    fill(block);
    const QByteArray list = rateList({96, 192, 288, 384, 576, 768});
    // The qualified-rate answer for stream 0 selects the stored 576, the fifth entry of the list.
    page->onUpdateQualifiedRate(0, list); // stored 576
    EXPECT_EQ(combo("comboBoxBitRateMain")->currentText(), "576");
    // A bit-rate answer with a suggested rate makes that rate current in the same list.
    page->onUpdateEncodeBitRateValue(0, list, 384);
    EXPECT_EQ(combo("comboBoxBitRateMain")->currentText(), "384");
    // A negative suggestion marks a failed answer. Neither its two-entry list nor the rate is
    // taken, so the six entries and 384 remain.
    page->onUpdateEncodeBitRateValue(0, rateList({1, 2}), -3);
    EXPECT_EQ(items(combo("comboBoxBitRateMain")).size(), 6);
    EXPECT_EQ(combo("comboBoxBitRateMain")->currentText(), "384");
    // 200 is not in the extra list, so the next rate up, 256, becomes current, as bitRateIndex
    // chooses.
    page->onUpdateEncodeBitRateValue(1, rateList({64, 128, 256}), 200);
    EXPECT_EQ(combo("comboBoxBitRateExtra")->currentText(), "256");

    // 4M at 25 on channel 2 leaves room for CIF at 6 pictures a second only.
    QByteArray tight = encodeBlock();
    CBlockView t(&tight);
    // Channels 0, 1 and 3 have a stream each that uses the rest.
    for (int ch : {0, 1, 3}) {
        t.setU8(streamOffset(ch, 0) + kVideoOn, 0);
        // Only channel 0's extra stream stays on among the other channels. Channel 2 keeps both of
        // its streams on.
        t.setU8(streamOffset(ch, 1) + kVideoOn, ch == 0 ? 1 : 0);
    }
    // The first term stands for channel 2's main stream at 4M and 25, and the last for channel 0's
    // extra CIF stream at 25. What remains is exactly six CIF pictures a second for channel 2's
    // extra stream.
    t.setU32(kCapacity, 3939840u * 25u + 101376u * 6u + 101376u * 25u);
    fill(tight);
    QSignalSpy requests(page, &CEncodeMediaConfig::getCodeStearmValue);
    // The switch to 4M is the first request, and its answer below triggers the extra-stream fit.
    combo("comboBoxResolutionMain")->setCurrentIndex(2);
    ASSERT_EQ(requests.size(), 1);
    // The main stream's answer runs fitExtraStream, which narrows the extra rates to the six that
    // fit and writes rate 6 with CIF (3) into the block.
    page->onUpdateEncodeBitRateValue(0, rateList({1024, 2048, 4096}), 4096);
    EXPECT_EQ(items(combo("comboBoxResolutionExtra")), (QStringList{"CIF", "QCIF"}));
    EXPECT_EQ(combo("comboBoxFPSExtra")->count(), 6);
    EXPECT_EQ(combo("comboBoxFPSExtra")->currentText(), "6");
    EXPECT_EQ(field(1, Rate), 6);
    EXPECT_EQ(field(1, Resolution), 3);
    // The page chose the extra resolution itself: element 7 is set.
    ASSERT_GE(requests.size(), 2);
    const QList<QVariant>& own = requests.at(1);
    EXPECT_EQ(own.at(2).toInt(), 1);
    EXPECT_EQ(CBlockView::reader(own.at(3).toByteArray()).i32(28), 1);
    // The main answer has arrived, so the pending resolution change is over.
    EXPECT_FALSE(page->resolutionChangePending());
}

TEST_F(EncodePageTest, ExtraVideoAudioAndSaveKeepsFieldsWithoutAChoice)
{
    QByteArray block = encodeBlock();
    // Audio and video on for the extra stream, so the audio box starts checked.
    CBlockView(&block).setU8(streamOffset(2, 1) + kAudioOn, 1);
    CBlockView(&block).setU8(streamOffset(2, 1) + kVideoOn, 1);
    // Mask 6 has two bits set, giving two profile entries, and choice 1 selects the second of
    // them.
    CBlockView(&block).setI32(kProfileMask, 6);
    CBlockView(&block).setI32(kProfileChoice, 1);
    fill(block);
    auto* video = page->findChild<QCheckBox*>("checkBoxVideoExtra");
    auto* audio = page->findChild<QCheckBox*>("checkBoxAudioExtra");
    // Each box of the "Video/Audio" row says which it is.
    for (const char* stream : {"Main", "Extra"}) {
        EXPECT_EQ(page->findChild<QCheckBox*>(QStringLiteral("checkBoxVideo%1").arg(stream))->text(), "Video");
        EXPECT_EQ(page->findChild<QCheckBox*>(QStringLiteral("checkBoxAudio%1").arg(stream))->text(), "Audio");
    }
    ASSERT_TRUE(audio->isChecked());
    // Turning video off also clears and disables audio, and turning it back on checks audio again.
    video->setChecked(false);
    EXPECT_FALSE(audio->isChecked());
    EXPECT_FALSE(audio->isEnabled());
    video->setChecked(true);
    EXPECT_TRUE(audio->isChecked());
    EXPECT_EQ(items(combo("comboBoxStaticEncodeMain")), (QStringList{"main profile", "high profile"}));
    EXPECT_EQ(combo("comboBoxStaticEncodeMain")->currentText(), "high profile");

    // No bit-rate list yet: the stored bit rate stays; the profile index is written.
    QSignalSpy saves(page, &CConfigPageBase::saveConfig);
    // No bit-rate list was answered, so the save cannot take a rate from a combo and keeps the
    // stored 576 and 256.
    page->onSaveConfig();
    ASSERT_EQ(saves.size(), 1);
    // Argument 1 of saveConfig is the full block, still kSize bytes long.
    const QByteArray sent = saves.at(0).at(1).toByteArray();
    ASSERT_EQ(sent.size(), kSize);
    const CBlockView s = CBlockView::reader(sent);
    EXPECT_EQ(s.i32(streamOffset(2, 0) + BitRate), 576);
    EXPECT_EQ(s.i32(streamOffset(2, 1) + BitRate), 256);
    EXPECT_EQ(s.i32(kProfileChoice), 1);
    EXPECT_EQ(s.i32(streamOffset(2, 0) + Compression), 7);
    // Bytes the page does not own go back as read.
    EXPECT_EQ(sent.mid(0, streamOffset(2, 0)), block.mid(0, streamOffset(2, 0)));
}

TEST_F(EncodePageTest, AChannelOutsideTheBlocksFillsAndSavesNothing)
{
    // Channel 64 has no record in the encode, overlay and PTZ blocks.
    g_nCurrentChannel = 64;
    // The same rule is checked on three pages: the encode page (type 37), PTZ (40) and the overlay
    // page (38), each with its own block size.
    CPTZConfig ptz;
    COutputModeConfig overlay;
    struct Case {
        CConfigPageBase* page;
        int type;
        int size;
    } cases[] = {{page, 37, kSize}, {&ptz, 40, 17172}, {&overlay, 38, 1376640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        c.page->show();
        // Every byte is 0x01 except a 32-bit 4 written at offset 8, so the page has no valid
        // channel-64 record to fall back on.
        QByteArray block(c.size, '\x01');
        CBlockView(&block).setI32(8, 4);
        QSignalSpy saves(c.page, &CConfigPageBase::saveConfig);
        c.page->requestConfig();
        c.page->onUpdateConfig(c.type, 7, 64, block);
        // The page stays enabled, but with no record for the channel onSaveConfig emits nothing.
        EXPECT_TRUE(c.page->isEnabled());
        c.page->onSaveConfig();
        EXPECT_TRUE(saves.isEmpty());
    }
    // No protocol names were taken from the 0x01 block for channel 64.
    EXPECT_EQ(ptz.findChild<QComboBox*>("comboBoxProtocol")->count(), 0);

    // Channel counts and protocol lists are bounded by what the blocks hold.
    QByteArray encode(kSize, '\0');
    // A channel count of 100 is clamped to 64, the number of records the block holds.
    CBlockView(&encode).setI32(kChannelCount, 100);
    EXPECT_EQ(channelCount(CBlockView::reader(encode)), 64);
    g_nCurrentChannel = 1;
    QByteArray protocols(17172, '\0');
    // Offset 6924 holds the protocol count, as in ptzBlock where 2 there gives two names. A count
    // of 1000 is capped at kMaxProtocols.
    CBlockView(&protocols).setI32(6924, 1000);
    ptz.requestConfig();
    ptz.onUpdateConfig(40, 7, 1, protocols);
    EXPECT_EQ(ptz.findChild<QComboBox*>("comboBoxProtocol")->count(), CPTZConfig::kMaxProtocols);
}

// ---- The encode container against the simulator ---------------------------

namespace {

// One simulated device with four analog channels and device type 0, used by the encode, camera,
// overlay and PTZ fixtures. Its four channels match encodeBlock's channel count.
const char* const kIni = "[device.Box]\n"
                         "address = 127.0.0.51\n"
                         "password = pw\n"
                         "analog = 4\n"
                         "dev_type = 0\n";

} // namespace

// The fixture builds the window against the simulator from ini(). seed() stores the block the
// simulator answers for type 37, so every read starts from encodeBlock.
class EncodeDevsimTest : public DevConfigFixture {
protected:
    const char* ini() const override { return kIni; }
    void seed() override { seedBlock(37, encodeBlock()); }
};

TEST_F(EncodeDevsimTest, BitRatesFromTheCoreAndOkSavesChannelTwo)
{
    // Selecting channel 2 of the device comes first, so the encode container opened through
    // function 18 fills for that channel.
    click(box, 2);
    window->onFunctionSelected(18);
    auto* container = qobject_cast<CEncodeConfig*>(window->page(18));
    ASSERT_TRUE(container);
    // Only the media tab is added. The snapshot page exists but is never shown or filled, so it
    // stays Empty.
    ASSERT_EQ(container->tabWidget()->count(), 1);
    EXPECT_EQ(container->tabWidget()->tabText(0), "Media");
    ASSERT_TRUE(container->snapshotPage());
    EXPECT_FALSE(container->snapshotPage()->isVisible());
    EXPECT_EQ(container->snapshotPage()->state(), CConfigPageBase::State::Empty);
    CEncodeMediaConfig* media = container->mediaPage();
    ASSERT_TRUE(media);
    ASSERT_TRUE(ready(media));
    EXPECT_EQ(media->channel(), 2);
    auto* mainRates = media->findChild<QComboBox*>("comboBoxBitRateMain");
    auto* extraRates = media->findChild<QComboBox*>("comboBoxBitRateExtra");
    // The lists the core sends after the read.
    ASSERT_TRUE(waitFor([&] { return mainRates->count() > 0 && extraRates->count() > 0; }, 15000));

    // A resolution change: the answer ascends and its suggested rate is current.
    QueuedSpy computed(logic, &CGlobalLogic::deviceConfigGetEncodeBitRateValue);
    media->findChild<QComboBox*>("comboBoxResolutionMain")->setCurrentIndex(2);
    // Extra-stream answers can arrive as well, so the wait is for any answer with stream 0.
    ASSERT_TRUE(waitFor([&] {
        for (const auto& a : computed)
            if (a.at(2).toInt() == 0)
                return true;
        return false;
    }, 15000));
    // The loop keeps overwriting answer, so the last stream-0 answer is the one checked.
    QList<QVariant> answer;
    for (const auto& a : computed)
        if (a.at(2).toInt() == 0)
            answer = a;
    EXPECT_EQ(answer.at(0).toLongLong(), box);
    EXPECT_EQ(answer.at(1).toInt(), 2);
    const QList<int> rates = bitRates(answer.at(3).toByteArray());
    ASSERT_FALSE(rates.isEmpty());
    EXPECT_TRUE(std::is_sorted(rates.begin(), rates.end()));
    const int suggested = answer.at(4).toInt();
    ASSERT_GT(suggested, 0);
    ASSERT_TRUE(waitFor([&] { return mainRates->currentText() == QString::number(suggested); }, 30000))
        << mainRates->currentText().toStdString() << " " << suggested;

    // An answer for another channel, or a failed one, changes nothing.
    const QStringList before = items(mainRates);
    // Neither an answer for channel 1 nor a failed answer (suggested -1) on channel 2 may touch
    // the combo.
    emit logic->deviceConfigGetEncodeBitRateValue(box, 1, 0, rateList({5, 6}), 5);
    emit logic->deviceConfigGetEncodeBitRateValue(box, 2, 0, rateList({5, 6}), -1);
    EXPECT_EQ(items(mainRates), before);

    // A frame-rate change on channel 2 is answered for channel 2.
    // Answers of the extra stream to the earlier change may still come: the
    // main stream's answer (stream 0) is the one the main list follows.
    computed.clear();
    // The frame-rate list starts at 1, so index 11 is 12 pictures a second, the rate read back
    // after OK.
    media->findChild<QComboBox*>("comboBoxFPSMain")->setCurrentIndex(11);
    QList<QVariant> fpsAnswer;
    // Unlike the wait above, this one takes the first stream-0 answer after clear(), which belongs
    // to the frame-rate change.
    ASSERT_TRUE(waitFor([&] {
        for (const auto& a : computed)
            if (a.at(2).toInt() == 0) {
                fpsAnswer = a;
                return true;
            }
        return false;
    }, 15000));
    EXPECT_EQ(fpsAnswer.at(1).toInt(), 2);
    EXPECT_EQ(fpsAnswer.at(0).toLongLong(), box);
    const int atTwelve = fpsAnswer.at(4).toInt();
    ASSERT_GT(atTwelve, 0);
    ASSERT_TRUE(waitFor([&] { return mainRates->currentText() == QString::number(atTwelve); }, 30000));

    // OK: one save of type 37, back at the start panel, the change read back.
    const long long writesBefore = writes();
    QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
    clearTip();
    // OK returns to the start panel at once, before the save's answer comes back.
    container->okButton()->click();
    EXPECT_EQ(window->currentPage(), window->panel());
    ASSERT_TRUE(waitFor([&] { return !saved.isEmpty(); }, 15000));
    settleConfiguration(box);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.at(0).at(2).toInt(), 37);
    // Argument 3 is the save's result, 1 here, which the tip below reports as Success.
    EXPECT_EQ(saved.at(0).at(3).toInt(), 1);
    EXPECT_TRUE(waitFor([&] { return writes() == writesBefore + 1; }, 30000));
    EXPECT_TRUE(waitFor([] { return tip() == "Saving the Encode settings: Success"; }, 30000))
        << tip().toStdString();
    // Reading channel 2 back from the simulator checks what was stored, not what the page holds.
    const QByteArray back = readBack(box, 37, 2);
    ASSERT_EQ(back.size(), kSize);
    const CBlockView v = CBlockView::reader(back);
    EXPECT_EQ(v.i32(streamOffset(2, 0) + Resolution), 20);
    EXPECT_EQ(v.i32(streamOffset(2, 0) + Rate), 12);
    EXPECT_EQ(v.i32(streamOffset(2, 0) + BitRate), atTwelve);
    // Channel 1's main resolution is still D1 (0): the save changed only channel 2's record.
    EXPECT_EQ(v.i32(streamOffset(1, 0) + Resolution), 0);

    // Cancel sends nothing.
    window->onFunctionSelected(18);
    ASSERT_TRUE(ready(media));
    container->cancelButton()->click();
    EXPECT_EQ(window->currentPage(), window->panel());
    settleConfiguration(box);
    EXPECT_EQ(writes(), writesBefore + 1);
}

// A frame-rate change makes the page choose another rate in the new list
// (here at the place the read's rate had in the old one): what the page
// shows is what Apply writes, and what the page shows when read again.
class EncodeRateDevsimTest : public EncodeDevsimTest {
protected:
    // Channel 2's main stream at 1000 kbit/s: at 25 frames a second the page
    // shows the next rate up (1024, the second), at 22 the core suggests the
    // nearest (896, the second too).
    void seed() override
    {
        // 1000 is not in the list for 25, so the page shows 1024, the next rate up, as the
        // fixture's note says.
        QByteArray block = encodeBlock();
        CBlockView b(&block);
        b.setI32(streamOffset(2, 0) + BitRate, 1000);
        seedBlock(37, block);
    }
};

TEST_F(EncodeRateDevsimTest, AFrameRateChangeSavesTheRateThePageShows)
{
    click(box, 2);
    auto* container = open<CEncodeConfig>(18);
    ASSERT_TRUE(container);
    CEncodeMediaConfig* media = container->mediaPage();
    ASSERT_TRUE(media);
    ASSERT_TRUE(ready(media));
    auto* mainRates = media->findChild<QComboBox*>("comboBoxBitRateMain");
    ASSERT_TRUE(waitFor([&] { return mainRates->count() > 0; }, 15000));
    // The index and text as read, kept to compare with the list after the frame-rate change.
    const int readIndex = mainRates->currentIndex();
    const QString readRate = mainRates->currentText();

    // 25 to 22 frames a second: the page shows the core's suggested rate.
    QueuedSpy computed(logic, &CGlobalLogic::deviceConfigGetEncodeBitRateValue);
    // Index 21 is 22 pictures a second, the rate read back after Apply.
    media->findChild<QComboBox*>("comboBoxFPSMain")->setCurrentIndex(21);
    int suggested = 0;
    // suggested keeps the latest stream-0 suggestion, and the wait ends once the combo shows it.
    ASSERT_TRUE(waitFor([&] {
        for (const auto& a : computed)
            if (a.at(2).toInt() == 0)
                suggested = a.at(4).toInt();
        return suggested > 0 && mainRates->currentText() == QString::number(suggested);
    }, 30000)) << mainRates->currentText().toStdString();
    // The list for 22 differs from the one for 25: the rate shown changes while its place stays
    // the second, 1024 before and 896 after, per the fixture's note.
    EXPECT_NE(mainRates->currentText(), readRate);
    EXPECT_EQ(mainRates->currentIndex(), readIndex) << "the case of the fault: the rate at the read's place";

    QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
    // Apply saves without leaving the page, so the container's Cancel is still there afterwards.
    press(container, "Apply");
    ASSERT_TRUE(waitFor([&] { return !saved.isEmpty(); }, 15000));
    EXPECT_EQ(saved.at(0).at(3).toInt(), 1);
    const QByteArray back = readBack(box, 37, 2);
    const CBlockView v = CBlockView::reader(back);
    EXPECT_EQ(v.i32(streamOffset(2, 0) + Rate), 22);
    EXPECT_EQ(v.i32(streamOffset(2, 0) + BitRate), suggested);

    // Opened again, the page reads the rate it wrote.
    container->cancelButton()->click();
    window->onFunctionSelected(18);
    ASSERT_TRUE(ready(media));
    EXPECT_TRUE(waitFor([&] { return mainRates->currentText() == QString::number(suggested); }, 15000))
        << mainRates->currentText().toStdString();
    EXPECT_EQ(media->findChild<QComboBox*>("comboBoxFPSMain")->currentText(), "22");
}

// ---- Camera parameters --------------------------------------------------------

namespace {

// A 23288-byte camera block with three exposure times, not in order, at 22284 and their count at
// 22280. The page lists them longest first as Manual 1/25, 1/50 and 1/100.
QByteArray cameraBlock()
{
    QByteArray block(23288, '\0');
    CBlockView b(&block);
    b.setI32(22280, 3);
    b.setU32(22284, 20000);
    b.setU32(22288, 40000);
    b.setU32(22292, 10000);
    b.setI32(16940, 7);     // AGC switch outside the combo
    b.setU32(16956, 3);     // slow shutter 3 shows "Low"
    b.setI32(16964, 20);
    b.setU8(22456, 1);      // clear fog switch and level, not offered
    b.setI32(22460, 9);
    return block;
}

} // namespace

// Builds on EncodePageTest for its globals (device 7, channel 2) and adds a camera page, filled as
// type 41.
class CameraPageTest : public EncodePageTest {
protected:
    void SetUp() override
    {
        EncodePageTest::SetUp();
        camera = new CCameraParamConfig;
        camera->show();
    }
    void TearDown() override
    {
        delete camera;
        EncodePageTest::TearDown();
    }
    void fillCamera(const QByteArray& block)
    {
        camera->requestConfig();
        camera->onUpdateConfig(41, 7, 2, block);
    }
    template <class T>
    T* child(const char* name)
    {
        return camera->findChild<T*>(QLatin1String(name));
    }
    CCameraParamConfig* camera = nullptr;
};

TEST_F(CameraPageTest, ExposureListTimesAndRows)
{
    QByteArray block = cameraBlock();
    // Mode 2 is the third combo entry, Manual 1/50, with a lower time of 50000 and an upper time
    // of 30000.
    CBlockView(&block).setI32(16924, 2);
    CBlockView(&block).setI32(16928, 50000);
    CBlockView(&block).setI32(16932, 30000);
    fillCamera(block);
    auto* mode = child<QComboBox>("comboBoxExposureMode");
    EXPECT_EQ(items(mode), (QStringList{"Auto", "Manual 1/25", "Manual 1/50", "Manual 1/100"}));
    EXPECT_EQ(mode->currentText(), "Manual 1/50");
    // In a manual mode the time row is hidden but still filled. Shown values are divided by 1000
    // with three decimals, so 50000 reads "50.000". The upper time is raised to the lower one, so
    // it shows 50.000, not 30.000.
    EXPECT_FALSE(child<QLineEdit>("lineEditExposureModeTimeLower")->isVisibleTo(camera));
    EXPECT_EQ(child<QLineEdit>("lineEditExposureModeTimeLower")->text(), "50.000");
    EXPECT_EQ(child<QLineEdit>("lineEditExposureModeTimeUpper")->text(), "50.000");
    EXPECT_EQ(child<QComboBox>("comboBoxSlowShutter")->currentText(), "Low");
    // An AGC value the combo lacks selects nothing.
    EXPECT_EQ(child<QComboBox>("comboBoxAGC")->currentIndex(), -1);
    EXPECT_FALSE(child<QComboBox>("comboBoxClearFog")->isVisibleTo(camera));
    EXPECT_EQ(child<QLabel>("label_13")->text(), "20");

    // A zero time has no fraction; the count is bounded by the list's room.
    CBlockView(&block).setI32(22280, 1000);
    CBlockView(&block).setU32(22292, 0);
    CBlockView(&block).setU8(4, 1);
    CBlockView(&block).setI32(23224, 2);
    CBlockView(&block).setI32(23228, 6);
    fillCamera(block);
    EXPECT_EQ(mode->count(), 1 + CCameraParamConfig::kMaxExposureTimes);
    EXPECT_TRUE(items(mode).contains("Manual 0"));
    // The stored scene 6 has no entry, so the page shows "Original", whose data is 3. The save
    // below still writes 6.
    EXPECT_EQ(items(child<QComboBox>("comboBoxFisheyeSecene")), (QStringList{"Original"}));
    EXPECT_EQ(child<QComboBox>("comboBoxFisheyeSecene")->currentData().toInt(), 3);
    EXPECT_EQ(child<QComboBox>("comboBoxFisheyeApp")->currentText(), "Wall");

    // Auto: the row shows; a lower time above the upper one is copied up.
    mode->setCurrentIndex(0);
    EXPECT_TRUE(child<QLineEdit>("lineEditExposureModeTimeLower")->isVisibleTo(camera));
    child<QLineEdit>("lineEditExposureModeTimeLower")->setText("1.5");
    child<QLineEdit>("lineEditExposureModeTimeUpper")->setText("1.2");
    EXPECT_EQ(child<QLineEdit>("lineEditExposureModeTimeUpper")->text(), "1.5");
    QSignalSpy saves(camera, &CConfigPageBase::saveConfig);
    camera->onApply();
    ASSERT_EQ(saves.size(), 1);
    const QByteArray sent = saves.at(0).at(1).toByteArray();
    const CBlockView s = CBlockView::reader(sent);
    // 1.5 in the field is saved as 1500, the same thousandfold scale as the display.
    EXPECT_EQ(s.i32(16928), 1500);
    EXPECT_EQ(s.i32(16932), 1500);
    EXPECT_EQ(s.i32(16924), 0);
    // The choice of a mode sends the times it indexes, longest first.
    EXPECT_EQ(s.u32(22284), 40000u);
    EXPECT_EQ(s.u32(22288), 20000u);
    // The scene shown for a value the list lacks is not the person's choice:
    // it goes back as read.
    EXPECT_EQ(s.i32(23228), 6);
    EXPECT_EQ(s.i32(23224), 2);
}

class CameraDevsimTest : public DevConfigFixture {
protected:
    const char* ini() const override { return kIni; }
    void seed() override { seedBlock(41, cameraBlock()); }
};

// Camera parameters for channel 1 through function 20, against the seeded cameraBlock.
TEST_F(CameraDevsimTest, UnchangedSaveKeepsWhatItCannotShow)
{
    click(box, 1);
    auto* page = open<CCameraParamConfig>(20);
    ASSERT_TRUE(page);
    ASSERT_TRUE(ready(page));
    auto* lower = page->findChild<QLineEdit*>("lineEditExposureModeTimeLower");
    // Both stored times are 0, yet the upper field shows 80.0, a value the device never sent.
    EXPECT_EQ(lower->text(), "0");
    EXPECT_EQ(page->findChild<QLineEdit*>("lineEditExposureModeTimeUpper")->text(), "80.0");
    EXPECT_TRUE(lower->isVisibleTo(page));
    const long long before = writes();
    QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
    clearTip();
    // With no edit made, Apply must still write exactly once.
    press(page, "Apply");
    ASSERT_TRUE(waitFor([&] { return !saved.isEmpty(); }, 15000));
    EXPECT_EQ(saved.at(0).at(2).toInt(), 41);
    EXPECT_TRUE(waitFor([] { return tip() == "Saving the Camera settings: Success"; }, 30000)) << tip().toStdString();
    EXPECT_EQ(writes(), before + 1);
    const QByteArray back = readBack(box, 41, 1);
    ASSERT_EQ(back.size(), 23288);
    // Nothing was edited: the device gets back what it sent, the times it
    // cannot show (0 to 80.0 shown), its slow shutter and the order of its
    // exposure times included.
    EXPECT_EQ(back, cameraBlock());
    const CBlockView v = CBlockView::reader(back);
    EXPECT_EQ(v.i32(16928), 0);
    EXPECT_EQ(v.i32(16932), 0);
    EXPECT_EQ(v.i32(16940), 7);
    EXPECT_EQ(v.u32(16956), 3u);
    EXPECT_EQ(v.u32(22284), 20000u);
    EXPECT_EQ(v.u32(22288), 40000u);
    EXPECT_EQ(v.u32(22292), 10000u);
    EXPECT_EQ(v.u8(22456), 1);
    EXPECT_EQ(v.i32(22460), 9);
    EXPECT_EQ(v.i32(16964), 20);
}

// ---- Overlay --------------------------------------------------------------------

namespace {

// Records follow a 16-byte header at 360 bytes each, so channel 2's starts at 16 + 720 = 736.
constexpr int kOverlayRecord = 16 + 360 * 2; // channel 2

// Inside a channel record the areas start at 28 (mask 1), 224 (title) and 252 (time). Each has an
// enable byte at +25 and edges at +8, +12, +16 and +20 on a 0 to 8192 scale. Channel names are
// 64-byte slots from 23056.
QByteArray overlayBlock()
{
    QByteArray block(1376640, '\0');
    CBlockView b(&block);
    b.setI32(8, 4);
    b.setU8(kOverlayRecord + 224 + 25, 1); // title shown at 0, 0
    b.setText(kOverlayRecord + 280, 80, "CH1");
    b.setU8(kOverlayRecord + 252 + 25, 1);
    // 8192 is the bottom of the scale, so the time label would start below the picture.
    b.setI32(kOverlayRecord + 252 + 12, 8192); // time below the picture
    b.setText(23056 + 64 * 2, 64, "CAM3");
    b.setI32(27152, 200);
    // Mask 1 on the right half, top quarter.
    b.setU8(kOverlayRecord + 28 + 25, 1);
    b.setI32(kOverlayRecord + 28 + 8, 4096);
    b.setI32(kOverlayRecord + 28 + 12, 0);
    b.setI32(kOverlayRecord + 28 + 16, 8192);
    b.setI32(kOverlayRecord + 28 + 20, 2048);
    // The seven values at g + 8620 produce the time label "2015-03-07 14:05:09" on the page.
    const int g = 1367824;
    const int time[] = {2015, 3, 7, 0, 14, 5, 9};
    for (int i = 0; i < 7; ++i)
        b.setI32(g + 8620 + 4 * i, time[i]);
    b.setI32(g + 8748, 1);
    return block;
}

// Sends press, move and release directly with sendEvent, so the widget's handlers have run before
// drag returns. The move has no button of its own but carries the left button as held.
void drag(QWidget* w, int dx, int dy)
{
    const QPoint local(5, 5);
    const QPoint global = w->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent move(QEvent::MouseMove, local + QPoint(dx, dy), global + QPoint(dx, dy), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local + QPoint(dx, dy), global + QPoint(dx, dy), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

} // namespace

TEST(OverlayTextTest, TimeTexts)
{
    // Cases read from the table: order 0 is year-month-day, 1 month/day/year, 2 day.month.year and
    // 3 time only. Separator 1 is '-', 2 is '/', 0 is '.' and 7 is none. Format 0 is 24-hour, 1 is
    // 12-hour with AM or PM (hour 0 shows 12 AM, 12 shows 12 PM) and 2 is the date alone.
    struct Case {
        int hour, order, separator, format;
        const char* text;
    } cases[] = {
        {14, 0, 1, 0, "2015-03-07 14:05:09"}, {9, 0, 1, 0, "2015-03-07 09:05:09"},
        {14, 0, 1, 1, "2015-03-07 02:05:09 PM"}, {12, 1, 2, 1, "03/07/2015 12:05:09 PM"},
        {0, 2, 0, 1, "07.03.2015 12:05:09 AM"}, {11, 2, 0, 1, "07.03.2015 11:05:09 AM"},
        {13, 3, 0, 0, " 13:05:09"}, {13, 0, 7, 2, "20150307 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(COutputModeConfig::timeText(2015, 3, 7, c.hour, 5, 9, c.order, c.separator, c.format), c.text);
}

class OverlayPageTest : public EncodePageTest {
protected:
    // Pending events are processed after show(), so the layout has placed the preview before
    // pictureRect() is read.
    void SetUp() override
    {
        EncodePageTest::SetUp();
        overlay = new COutputModeConfig;
        overlay->resize(1100, 700);
        overlay->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        delete overlay;
        EncodePageTest::TearDown();
    }
    void fillOverlay(const QByteArray& block)
    {
        overlay->requestConfig();
        overlay->onUpdateConfig(38, 7, 2, block);
    }
    // Returns an empty array when onApply emits no saveConfig, so a refused save shows as size 0.
    QByteArray save()
    {
        QSignalSpy saves(overlay, &CConfigPageBase::saveConfig);
        overlay->onApply();
        return saves.isEmpty() ? QByteArray() : saves.at(0).at(1).toByteArray();
    }
    COutputModeConfig* overlay = nullptr;
};

TEST_F(OverlayPageTest, DragPlacesAndStoresInDeviceUnits)
{
    fillOverlay(overlayBlock());
    const QRect pic = overlay->pictureRect();
    ASSERT_EQ(pic.size(), QSize(500, 350));
    COverplayOSDWidget* title = overlay->textLabel(0);
    ASSERT_TRUE(title);
    // The title is the channel's name (the device's title text reads "CH1").
    EXPECT_EQ(title->text(), "CAM3");
    // Labels are eight pixels a byte and 24 high: the four bytes of "CAM3" give 32 × 24.
    EXPECT_EQ(title->size(), QSize(32, 24));
    EXPECT_EQ(title->pos(), pic.topLeft());
    COverplayOSDWidget* time = overlay->textLabel(1);
    EXPECT_EQ(time->text(), "2015-03-07 14:05:09");
    EXPECT_EQ(time->y(), pic.bottom() + 1 - 24); // kept inside the picture
    CRegionalCoverageWidget* mask = overlay->mask(1);
    ASSERT_TRUE(mask && mask->isVisibleTo(overlay));
    // Mask 1 maps from the 8192 scale onto the 500 × 350 picture: 4096 gives x 250 and width 250,
    // and 2048 of 350 gives 87.5, which becomes 87 pixels.
    EXPECT_EQ(mask->geometry(), QRect(pic.x() + 250, pic.y(), 250, 87));
    EXPECT_FALSE(overlay->mask(0)->isVisibleTo(overlay));

    // 250 of 500 pixels is 4096 on the 8192 scale, the title's stored x after the save.
    drag(title, 250, 0);
    EXPECT_EQ(title->pos(), pic.topLeft() + QPoint(250, 0));
    drag(time, 0, 100); // beyond the bottom: stays
    const QByteArray saved = save();
    ASSERT_EQ(saved.size(), 1376640);
    const CBlockView s = CBlockView::reader(saved);
    EXPECT_EQ(s.i32(kOverlayRecord + 224 + 8), 4096);
    EXPECT_EQ(s.i32(kOverlayRecord + 224 + 12), 0);
    EXPECT_EQ(s.i32(kOverlayRecord + 28 + 8), 4096);
    EXPECT_EQ(s.u8(kOverlayRecord + 28 + 25), 1);
    // The name was not changed: its slot stays as read.
    EXPECT_EQ(s.text(23056 + 128, 64), "CAM3");
    // The title image of "CAM3": 64 x 24 with set bits.
    EXPECT_EQ(s.i32(78472), 64);
    EXPECT_EQ(s.i32(78476), 24);
    EXPECT_NE(saved.mid(78480, 64 * 24 / 8).count('\0'), 64 * 24 / 8);

    // Refilling from the saved block puts the title back where it was dragged: placement survives
    // the round trip.
    fillOverlay(saved);
    EXPECT_EQ(overlay->textLabel(0)->pos(), pic.topLeft() + QPoint(250, 0));

    // Mask overlay off clears the enable bytes, edges stay.
    overlay->findChild<QCheckBox*>("checkBoxReginMaskOverLay")->setChecked(false);
    const QByteArray cleared = save();
    const CBlockView off = CBlockView::reader(cleared);
    EXPECT_EQ(off.u8(kOverlayRecord + 28 + 25), 0);
    EXPECT_EQ(off.i32(kOverlayRecord + 28 + 16), 8192);
}

TEST_F(OverlayPageTest, NameChecks)
{
    fillOverlay(overlayBlock());
    auto* name = overlay->findChild<QLineEdit*>("lineEditChannelName");
    EXPECT_EQ(name->text(), "CAM3");
    // The message box text is cleared first, so any text after the edit comes from this check.
    FancyMessageBox::instance()->setText(QString());
    // A backslash is refused: the message appears and the field returns to the last accepted name.
    name->setText("CAM\\3");
    EXPECT_EQ(FancyMessageBox::instance()->text(), "Unsupported character");
    EXPECT_EQ(name->text(), "CAM3");
    name->setText("Gate");
    EXPECT_EQ(overlay->textLabel(0)->text(), "Gate");
    // Four bytes give 32 pixels, as for "CAM3".
    EXPECT_EQ(overlay->textLabel(0)->width(), 32);
    const QByteArray renamed = save();
    EXPECT_EQ(CBlockView::reader(renamed).text(23056 + 128, 64), "Gate");
}

class OverlayDevsimTest : public DevConfigFixture {
protected:
    const char* ini() const override { return kIni; }
    void seed() override { seedBlock(38, overlayBlock()); }
};

TEST_F(OverlayDevsimTest, RenameRoundTripAndTheLongNameAnswer)
{
    click(box, 2);
    // The overlay page is function 33, opened for channel 2, the record kOverlayRecord describes.
    auto* page = open<COutputModeConfig>(33);
    ASSERT_TRUE(page);
    ASSERT_TRUE(ready(page));
    // The picture is a snapshot of the channel: the simulator's colour of channel 2.
    ASSERT_TRUE(waitFor([&] { return !page->picture()->pixmap(Qt::ReturnByValue).isNull(); }, 15000));
    {
        const QImage shot = page->picture()->pixmap(Qt::ReturnByValue).toImage();
        int x = 0, y = 0;
        // The probe picks a point of the simulated picture's background. The sum of the three
        // channel differences must stay under 60 to allow for the snapshot's encoding.
        simmedia::backgroundProbe(shot.width(), shot.height(), &x, &y);
        const QColor got = shot.pixelColor(x, y);
        const simmedia::Rgb want = simmedia::channelColour(2);
        EXPECT_LT(std::abs(got.red() - want.r) + std::abs(got.green() - want.g) + std::abs(got.blue() - want.b), 60)
            << got.name().toStdString();
    }
    // The region mask row shows for a device with analog channels only.
    auto* maskRow = page->findChild<QCheckBox*>("checkBoxReginMaskOverLay");
    auto* addMask = page->findChild<QToolButton*>("toolButtonAddReginMask");
    ASSERT_TRUE(maskRow && addMask);
    EXPECT_TRUE(maskRow->isVisible());
    EXPECT_TRUE(addMask->isVisible());
    // A second device with no analog channels. Switching the page to it must hide the mask row,
    // and switching back must show it again.
    const int noAnalog = logic->addDevice(0, 0, QStringLiteral("127.0.0.52"), 1, QString(), QStringLiteral("admin"),
                                          QStringLiteral("x"), QStringLiteral("NoAnalog"), 0);
    ASSERT_GT(noAnalog, 0);
    page->onDeviceChanged(noAnalog, 0);
    EXPECT_FALSE(maskRow->isVisible());
    EXPECT_FALSE(addMask->isVisible());
    page->onDeviceChanged(box, 2);
    EXPECT_TRUE(maskRow->isVisible());
    EXPECT_TRUE(addMask->isVisible());
    auto* name = page->findChild<QLineEdit*>("lineEditChannelName");
    EXPECT_EQ(name->text(), "CAM3");
    name->setText("Gate 3");
    const long long before = writes();
    QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
    QueuedSpy overlaySaved(logic, &CGlobalLogic::outputModeConfigChanged);
    press(page, "Apply");
    ASSERT_TRUE(waitFor([&] { return !saved.isEmpty(); }, 15000));
    EXPECT_EQ(saved.at(0).at(2).toInt(), 38);
    EXPECT_EQ(writes(), before + 1);
    const QByteArray back = readBack(box, 38, 2);
    ASSERT_EQ(back.size(), 1376640);
    EXPECT_EQ(CBlockView::reader(back).text(23056 + 128, 64), "Gate 3");
    // Channel 1's slot stays empty: only channel 2's name is written.
    EXPECT_EQ(CBlockView::reader(back).text(23056 + 64, 64), "");
    // The device took the name: it draws it as the channel's title, and
    // the saved overlay tells the device tree to ask for the channel names
    // (which the tree and the live titles take): they hold it, as they do
    // at every later request (a restart).
    EXPECT_EQ(CBlockView::reader(back).text(16 + 360 * 2 + 280, 80), "Gate 3");
    ASSERT_TRUE(waitFor([&] { return !overlaySaved.isEmpty(); }, 15000));
    // outputModeConfigChanged carries the device the overlay was saved for.
    EXPECT_EQ(overlaySaved.at(0).at(0).value<long>(), box);
    QueuedSpy names(logic, &CGlobalLogic::updateChannelNames);
    logic->onGetChannelName(box);
    ASSERT_TRUE(waitFor([&] { return !names.isEmpty(); }, 15000));
    // The names answer holds 64-byte slots, so channel 2's name starts 128 bytes in.
    EXPECT_EQ(FixedText::read(names.at(0).at(1).toByteArray().constData() + 64 * 2, 64), "Gate 3");
    // Hiding and showing the page refills it from the device, as a restart would.
    page->hide();
    page->show();
    ASSERT_TRUE(ready(page));
    EXPECT_EQ(page->textLabel(0)->text(), "Gate 3") << "the preview's title";

    clearTip();
    // A save answer of -40 for type 38 is the case reported as a name that is too long.
    emit logic->deviceConfigSaved(box, 2, 38, -40);
    EXPECT_TRUE(waitFor([] { return tip() == "The channel name is too long."; }, 30000)) << tip().toStdString();
}

// A page filled afresh (a restart) by a device whose title text lags behind
// the channel's name shows the name over the picture, as the name field, the
// device tree and the live title do; unedited, a save keeps the title text
// and the title image as read.
TEST_F(OverlayPageTest, ThePreviewTitleIsTheChannelsName)
{
    QByteArray block = overlayBlock();
    CBlockView b(&block);
    // The title text and the channel name now differ, so the test can tell which one the preview
    // uses.
    b.setText(kOverlayRecord + 280, 80, "CAM1");
    b.setText(23056 + 64 * 2, 64, QStringLiteral("Вход"));
    fillOverlay(block);
    EXPECT_EQ(overlay->findChild<QLineEdit*>("lineEditChannelName")->text(), QStringLiteral("Вход"));
    COverplayOSDWidget* title = overlay->textLabel(0);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), QStringLiteral("Вход"));
    // The four Cyrillic letters take eight bytes of UTF-8, and labels are eight pixels a byte.
    EXPECT_EQ(title->width(), 8 * 8); // eight bytes of UTF-8
    const QByteArray saved = save();
    ASSERT_EQ(saved.size(), block.size());
    EXPECT_EQ(CBlockView::reader(saved).text(kOverlayRecord + 280, 80), "CAM1");
    // The title image starts at 78472 with its width and height (8 bytes) followed by a 64 × 24
    // bitmap. An unedited save keeps it byte for byte.
    EXPECT_EQ(saved.mid(78472, 8 + 64 * 24 / 8), block.mid(78472, 8 + 64 * 24 / 8));
}

TEST_F(OverlayPageTest, ChannelNameDialogStoresNamesForTheNextSave)
{
    CChannelNameSet big;
    // Room for 64 names of 64 bytes. "Yard" sits in slot 4.
    QByteArray table(4096, '\0');
    CBlockView(&table).setText(64 * 4, 64, "Yard");
    // A count of 100 is clamped to the 64 names the table holds.
    big.setChannelNames(table, 100);
    EXPECT_EQ(big.count(), 64);
    CChannelNameSet five;
    five.setChannelNames(table, 5);
    auto* grid = qobject_cast<QGridLayout*>(five.layout());
    ASSERT_TRUE(grid);
    // Five names fill three rows of two, and the buttons take row 3, so the grid has four rows.
    EXPECT_EQ(grid->rowCount(), 4); // three rows of names, the buttons in row 3
    EXPECT_EQ(five.edits().at(4)->text(), "Yard");
    FancyMessageBox::instance()->setText(QString());
    five.edits().at(0)->setText(QString(63, QLatin1Char('a')));
    EXPECT_EQ(FancyMessageBox::instance()->text(), "");
    five.edits().at(0)->setText(QString(64, QLatin1Char('a')));
    // 63 characters are accepted, but 64 raise the message. The stored name keeps the last
    // accepted 63.
    EXPECT_EQ(FancyMessageBox::instance()->text(), "The channel name is too long!");
    EXPECT_EQ(CBlockView::reader(five.names()).text(0, 64), QString(63, QLatin1Char('a')));

    fillOverlay(overlayBlock());
    // The hook runs when the dialog is shown: it edits channels 0 and 2 and accepts before
    // onChannelNameSetting returns.
    auto watch = whenShown<CChannelNameSet>([](CChannelNameSet* dialog) {
        dialog->edits().at(0)->setText("Door");
        dialog->edits().at(2)->setText("Hall");
        dialog->onBtnOk();
    });
    overlay->onChannelNameSetting();
    ASSERT_TRUE(watch->seen);
    // The dialog's name for channel 2 also becomes the page's name field, and the next save writes
    // both slots.
    EXPECT_EQ(overlay->findChild<QLineEdit*>("lineEditChannelName")->text(), "Hall");
    const QByteArray saved = save();
    EXPECT_EQ(CBlockView::reader(saved).text(23056, 64), "Door");
    EXPECT_EQ(CBlockView::reader(saved).text(23056 + 128, 64), "Hall");
}

// ---- Channels -----------------------------------------------------------------

TEST_F(EncodePageTest, ChannelModeCaptionsWidthsAndChoice)
{
    CChannelModeConfig mode;
    mode.resize(800, 600);
    mode.show();
    mode.table()->setFixedWidth(600);
    // A mode table of 2188 bytes: three modes counted at 132, the current mode at 2184, and
    // 64-byte mode records from 136.
    QByteArray block(2188, '\0');
    CBlockView b(&block);
    b.setU8(0, 1);
    b.setI32(132, 3);
    b.setI32(2184, 1);
    for (int m = 0; m < 3; ++m) {
        const int at = 136 + 64 * m;
        // Bytes at +32 of a mode record hold analog counts by resolution, and bytes from +0 hold
        // network counts. A count of 0 shows as ".".
        b.setU8(at + 32 + 3, 4); // analog AHDH
        // +6 and +38 feed the two playback labels. Only mode 1 has both at 8, so with mode 1
        // current the counts are equal.
        b.setU8(at + 6, 8);
        b.setU8(at + 38, m == 1 ? 8 : 4);
    }
    b.setU8(136 + 32 + 0, 2); // analog D1 in mode 0
    b.setU8(136 + 64 + 3, 2); // network 1080P in mode 1
    mode.requestConfig();
    mode.onUpdateConfig(67, 7, 2, block);
    EXPECT_EQ(mode.captions(), (QStringList{" ", "AHDH", "D1", " ", "1080P"}));
    // The check box column and the blank column that opens the network
    // section are narrow; the counts share the rest.
    QTableView* table = mode.table();
    // Column 0 holds the check box and column 3 opens the network section. The three count columns
    // share the viewport minus 30 + 12 = 42.
    EXPECT_EQ(table->columnWidth(0), 30);
    EXPECT_EQ(table->columnWidth(3), 12);
    EXPECT_EQ(table->columnWidth(1), (table->viewport()->width() - 42) / 3);
    EXPECT_EQ(table->columnWidth(2), table->columnWidth(1));
    EXPECT_EQ(mode.analogColumns(), qMakePair(0, 2));
    EXPECT_EQ(mode.netColumns(), qMakePair(3, 4));
    // Each section's caption stands over its own columns.
    QCoreApplication::processEvents();
    const QHeaderView* header = table->horizontalHeader();
    auto span = [&](int first, int last) {
        // Measures a run of header sections in the mode page's coordinates, so the caption labels
        // can be compared with it.
        const QPoint left = header->viewport()->mapTo(&mode, QPoint(header->sectionViewportPosition(first), 0));
        const int right = left.x() + header->sectionViewportPosition(last) + header->sectionSize(last)
                          - header->sectionViewportPosition(first);
        return qMakePair(left.x(), right);
    };
    for (const auto& section : {qMakePair(QStringLiteral("labelVirtualChannel"), span(0, 2)),
                                qMakePair(QStringLiteral("labelNetChannel"), span(3, 4))}) {
        auto* label = mode.findChild<QLabel*>(section.first);
        ASSERT_TRUE(label && label->isVisibleTo(&mode)) << section.first.toStdString();
        const QRect r(label->mapTo(&mode, QPoint(0, 0)), label->size());
        EXPECT_LE(qAbs(r.center().x() - (section.second.first + section.second.second) / 2), 1)
            << section.first.toStdString();
        EXPECT_LT(r.bottom(), table->mapTo(&mode, QPoint(0, 0)).y()) << "above the table";
    }
    QStandardItemModel* model = mode.model();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->item(1, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(model->item(0, 4)->text(), ".");
    EXPECT_EQ(model->item(1, 4)->text(), "2");
    EXPECT_FALSE(model->item(0, 3)->isCheckable());
    // Equal counts: only the maximum shows.
    EXPECT_TRUE(mode.findChild<QLabel*>("labelPlsybackNum")->isVisibleTo(&mode));
    EXPECT_FALSE(mode.findChild<QLabel*>("labelPlaybackDefault")->isVisibleTo(&mode));
    // Clicking any cell of row 2 makes it the only checked mode. Its counts are 8 and 4, so the
    // default label appears with "4".
    mode.onClickedDevicesTable(model->index(2, 3));
    EXPECT_EQ(model->item(1, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(model->item(2, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(mode.findChild<QLabel*>("labelPlaybackDefaultNum")->text(), "4");
    QSignalSpy saves(&mode, &CConfigPageBase::saveConfig);
    mode.onSaveConfig();
    ASSERT_EQ(saves.size(), 1);
    const QByteArray sent = saves.at(0).at(1).toByteArray();
    // The checked row's index, 2, is saved as the current mode.
    EXPECT_EQ(CBlockView::reader(sent).i32(2184), 2);

    // A current mode outside the rows: nothing checked, the save keeps it.
    b.setI32(2184, 40);
    mode.requestConfig();
    mode.onUpdateConfig(67, 7, 2, block);
    EXPECT_EQ(model->item(0, 0)->checkState(), Qt::Unchecked);
    mode.onSaveConfig();
    const QByteArray kept = saves.at(1).at(1).toByteArray();
    EXPECT_EQ(CBlockView::reader(kept).i32(2184), 40);
}

TEST_F(EncodePageTest, ChannelStatusRows)
{
    CDigitalChannelStatusConfig status;
    status.show();
    QByteArray block(13696, '\0');
    CBlockView b(&block);
    // Rows are 214 bytes: a 64-byte name and three 50-byte fields at +64, +114 and +164. A
    // resolution of "0x0" shows as "Unknown".
    const char* rows[][4] = {{"IPC1", "0x0", "0x0", "Connected"},
                             {"IPC2", "1920x1080", "Unknown", "Unknown"},
                             {"IPC3", "", "", "ExceedMaxLink"},
                             {"", "", "", ""},
                             {"IPC5", "", "", ""}};
    for (int r = 0; r < 5; ++r) {
        b.setText(214 * r, 64, rows[r][0]);
        b.setText(214 * r + 64, 50, rows[r][1]);
        b.setText(214 * r + 114, 50, rows[r][2]);
        b.setText(214 * r + 164, 50, rows[r][3]);
    }
    status.requestConfig();
    status.onUpdateConfig(66, 7, 2, block);
    QStandardItemModel* m = status.model();
    // The row with an empty name stops the list, so IPC5 after it is never shown.
    ASSERT_EQ(m->rowCount(), 3); // the first empty name ends the list
    EXPECT_EQ(m->item(0, 1)->text(), "Unknown");
    EXPECT_EQ(m->item(0, 2)->text(), "Unknown");
    EXPECT_EQ(m->item(0, 3)->text(), "Connected");
    EXPECT_EQ(m->item(1, 2)->text(), "Unknown");
    EXPECT_EQ(m->item(1, 3)->text(), "Unknown"); // no such code: as it is
    // The device's state words are keys, shown by their display texts.
    EXPECT_EQ(m->item(2, 3)->text(), "Too Many Connections");
}

TEST(RemoteDeviceRecordsTest, SearchCountIsBounded)
{
    QByteArray answer(int(sizeof(RemoteDevice::SDK_NetDevList)), '\0');
    CBlockView(&answer).setI32(0, 1000);
    // The count is kept within 0 to 256, and an answer too short to hold it gives 0.
    EXPECT_EQ(RemoteDevice::netDevCount(answer), 256);
    CBlockView(&answer).setI32(0, -3);
    EXPECT_EQ(RemoteDevice::netDevCount(answer), 0);
    CBlockView(&answer).setI32(0, 2);
    EXPECT_EQ(RemoteDevice::netDevCount(answer), 2);
    EXPECT_EQ(RemoteDevice::netDevCount(QByteArray(2, '\1')), 0);
}

namespace {

// A recorder with four analog and four digital channels and device type 3, used where the channel
// tabs depend on both.
const char* const kRecorderIni = "[device.Box]\n"
                                 "address = 127.0.0.52\n"
                                 "password = pw\n"
                                 "analog = 4\n"
                                 "digital = 4\n"
                                 "dev_type = 3\n";

} // namespace

class ChannelDevsimTest : public DevConfigFixture {
protected:
    const char* ini() const override { return kRecorderIni; }
};

TEST_F(ChannelDevsimTest, TabsByTargetAndStatusApply)
{
    // Channel 0 is selected and the recorder's digital channels must be known before function 32
    // builds its tabs.
    click(box, 0);
    ASSERT_GT(g_nDigitalChannelNum, 0);
    window->onFunctionSelected(32);
    auto* container = qobject_cast<CChannelManagerConfig*>(window->page(32));
    ASSERT_TRUE(container);
    auto tabs = [container] {
        QStringList out;
        for (int i = 0; i < container->tabWidget()->count(); ++i)
            out << container->tabWidget()->tabText(i);
        return out;
    };
    EXPECT_EQ(tabs(), (QStringList{"Digital Channel", "Channel Status", "Channel Mode"}));
    EXPECT_EQ(container->tabWidget()->currentIndex(), 0);
    container->tabWidget()->setCurrentIndex(1);
    auto* status = qobject_cast<CDigitalChannelStatusConfig*>(container->tabWidget()->currentWidget());
    ASSERT_TRUE(status);
    ASSERT_TRUE(ready(status));
    EXPECT_GT(status->model()->rowCount(), 0);
    clearTip();
    container->applyButton()->click();
    // The status tab has nothing to save: Apply on it reports the function as unsupported.
    EXPECT_TRUE(waitFor([] { return tip() == "Saving the settings: Function is not supported"; }, 15000))
        << tip().toStdString();

    container->tabWidget()->setCurrentIndex(2);
    auto* mode = qobject_cast<CChannelModeConfig*>(container->tabWidget()->currentWidget());
    ASSERT_TRUE(mode);
    ASSERT_TRUE(ready(mode));

    // Digital channels on a device of another type: no digital channel tab;
    // the first tab is current again.
    window->onReturnMainPanel();
    // Reopening rebuilds the tabs: with another device type the digital channel tab is dropped and
    // the first remaining tab becomes current.
    g_nCurrentDeviceType = 0;
    window->onFunctionSelected(32);
    EXPECT_EQ(tabs(), (QStringList{"Channel Status", "Channel Mode"}));
    EXPECT_EQ(container->tabWidget()->currentIndex(), 0);

    // Without digital channels only the mode tab is offered.
    window->onReturnMainPanel();
    g_nDigitalChannelNum = 0;
    window->onFunctionSelected(32);
    EXPECT_EQ(tabs(), (QStringList{"Channel Mode"}));

    // The serial port page exists, hidden: its id shows nothing and it never reads.
    auto* uart = qobject_cast<cuartconfig*>(window->page(21));
    ASSERT_TRUE(uart);
    // Asking for function 21 must leave the current page in place and never read the serial port
    // block.
    QWidget* shown = window->currentPage();
    window->onFunctionSelected(21);
    EXPECT_EQ(window->currentPage(), shown);
    EXPECT_FALSE(uart->isVisible());
    EXPECT_EQ(uart->state(), CConfigPageBase::State::Empty);
}

// ---- PTZ ------------------------------------------------------------------------

namespace {

QByteArray ptzBlock()
{
    // The first 3084 bytes get a running pattern, so any change to them by the save shows.
    QByteArray block(17172, '\0');
    CBlockView b(&block);
    for (int i = 0; i < 3084; ++i)
        block[i] = char(i * 7 + 1);
    for (int ch = 0; ch < 64; ++ch) {
        // 64 records of 60 bytes from 3084. +32 is the address, which the page shows within 1 to
        // 255. +44, +48, +52 and +56 are data bits, stop bits, parity and baud rate.
        const int rec = 3084 + 60 * ch;
        b.setText(rec, 32, ch == 1 ? "PELCOP" : "NONE");
        b.setI32(rec + 32, ch == 1 ? 300 : ch);
        b.setI32(rec + 36, 1000 + ch);
        b.setI32(rec + 40, 2000 + ch);
        b.setI32(rec + 44, 8);
        b.setI32(rec + 48, 2);
        b.setI32(rec + 52, 2);
        b.setI32(rec + 56, ch == 1 ? 9600 : 300);
    }
    // The protocol count at 6924 is followed by 32-byte names, so the combo lists PELCOD and
    // PELCOP.
    b.setI32(6924, 2);
    b.setText(6928, 32, "PELCOD");
    b.setText(6960, 32, "PELCOP");
    return block;
}

} // namespace

class PtzDevsimTest : public DevConfigFixture {
protected:
    const char* ini() const override { return kIni; }
    void seed() override { seedBlock(40, ptzBlock()); }
};

TEST_F(PtzDevsimTest, FillAndAnUnchangedSaveKeepsTheRest)
{
    click(box, 1);
    auto* page = open<CPTZConfig>(19);
    ASSERT_TRUE(page);
    ASSERT_TRUE(ready(page));
    auto* protocol = page->findChild<QComboBox*>("comboBoxProtocol");
    EXPECT_EQ(items(protocol), (QStringList{"PELCOD", "PELCOP"}));
    EXPECT_EQ(protocol->currentIndex(), 1);
    // Channel 1's stored address of 300 is shown as 255.
    EXPECT_EQ(page->findChild<QLineEdit*>("lineEditAddress")->text(), "255");
    EXPECT_EQ(page->findChild<QComboBox*>("comboBoxDataBits")->currentText(), "8");
    EXPECT_EQ(page->findChild<QComboBox*>("comboBoxStopBits")->currentText(), "2");
    EXPECT_EQ(page->findChild<QComboBox*>("comboBoxPartity")->currentText(), "Even");
    EXPECT_EQ(page->findChild<QComboBox*>("comboBoxBaudRate")->currentText(), "9600");
    // "-4" is replaced by "1" in the field, and that 1 is the only byte change the save makes.
    page->findChild<QLineEdit*>("lineEditAddress")->setText("-4");
    EXPECT_EQ(page->findChild<QLineEdit*>("lineEditAddress")->text(), "1");

    const long long before = writes();
    QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
    clearTip();
    press(page, "Apply");
    ASSERT_TRUE(waitFor([&] { return !saved.isEmpty(); }, 15000));
    EXPECT_TRUE(waitFor([] { return tip() == "Saving the PTZ settings: Success"; }, 30000)) << tip().toStdString();
    EXPECT_EQ(writes(), before + 1);
    const QByteArray back = readBack(box, 40, 1);
    ASSERT_EQ(back.size(), 17172);
    QByteArray expected = ptzBlock();
    CBlockView(&expected).setI32(3084 + 60 + 32, 1);
    EXPECT_EQ(back.left(3084), expected.left(3084));
    EXPECT_EQ(back, expected);

    // A stored baud rate outside the list shows none and is kept.
    click(box, 2);
    window->onFunctionSelected(19);
    ASSERT_TRUE(ready(page));
    EXPECT_EQ(page->findChild<QComboBox*>("comboBoxBaudRate")->currentIndex(), -1);
    EXPECT_EQ(protocol->currentIndex(), -1);
}

// ---- Daylight saving --------------------------------------------------------------

namespace {

// Builds a 24-byte point as six 32-bit fields: year, month, week of month, weekday, hour and
// minute.
QByteArray point(int year, int month, int week, int day, int hour, int minute)
{
    QByteArray p(24, '\0');
    CBlockView v(&p);
    const int f[] = {year, month, week, day, hour, minute};
    for (int i = 0; i < 6; ++i)
        v.setI32(4 * i, f[i]);
    return p;
}

} // namespace

TEST_F(EncodePageTest, DaylightSavingPoints)
{
    CDSTSettingDlg dlg;
    // Week 2 shows "Second" and weekday 0 "Sunday". The end point's week 5 shows "Last", and
    // weekday 9 shows Saturday and is saved as 6.
    const QByteArray begin = point(2024, 3, 2, 0, 2, 0);
    const QByteArray end = point(2024, 10, 5, 9, 3, 0);
    ASSERT_TRUE(dlg.setDSTInfo(begin, end));
    auto combo = [&](const char* name) { return dlg.findChild<QComboBox*>(QLatin1String(name)); };
    EXPECT_TRUE(dlg.findChild<QRadioButton*>("radioButtonWeek")->isChecked());
    EXPECT_EQ(combo("comboBoxMonthBegin")->currentText(), "March");
    EXPECT_EQ(combo("comboBoxIndexBegin")->currentText(), "Second");
    EXPECT_EQ(combo("comboBoxWeekBegin")->currentText(), "Sunday");
    EXPECT_EQ(dlg.findChild<QTimeEdit*>("timeEditBegin")->time(), QTime(2, 0));
    EXPECT_EQ(combo("comboBoxIndexEnd")->currentText(), "Last");
    EXPECT_EQ(combo("comboBoxWeekEnd")->currentText(), "Saturday"); // weekday 9
    dlg.onSaveConfig();
    QByteArray b, e;
    ASSERT_TRUE(dlg.getDSTInfo(&b, &e));
    EXPECT_EQ(b, begin);
    EXPECT_EQ(e, point(2024, 10, 5, 6, 3, 0));

    // All-zero points: by date, 1 May and 1 October of this year.
    CDSTSettingDlg zero;
    // All-zero points select the date mode with 1 May and 1 October of the current year. Saved, a
    // date is week 0 with the day of month in the weekday field.
    ASSERT_TRUE(zero.setDSTInfo(QByteArray(24, '\0'), QByteArray(24, '\0')));
    EXPECT_TRUE(zero.findChild<QRadioButton*>("radioButtonDate")->isChecked());
    const int year = QDate::currentDate().year();
    EXPECT_EQ(zero.findChild<QDateEdit*>("dateEditBegin")->date(), QDate(year, 5, 1));
    EXPECT_EQ(zero.findChild<QDateEdit*>("dateEditEnd")->date(), QDate(year, 10, 1));
    zero.onSaveConfig();
    ASSERT_TRUE(zero.getDSTInfo(&b, &e));
    EXPECT_EQ(b, point(year, 5, 0, 1, 0, 0));
    EXPECT_EQ(e, point(year, 10, 0, 1, 0, 0));

    // Switching such points to "Week" shows the rules their dates follow:
    // no month or week is left empty, and saving writes those rules.
    {
        CDSTSettingDlg byDate;
        // The begin point is all zero. The end point is 31 March 2024 by date, with week 0 and day
        // 31.
        ASSERT_TRUE(byDate.setDSTInfo(QByteArray(24, '\0'), point(2024, 3, 0, 31, 3, 0)));
        byDate.show();
        auto* week = byDate.findChild<QRadioButton*>("radioButtonWeek");
        // A real mouse click, so the change goes through the button's own click handling. It lands
        // eight pixels in, on the indicator.
        QTest::mouseClick(week, Qt::LeftButton, {}, QPoint(8, week->height() / 2));
        ASSERT_TRUE(week->isChecked());
        auto text = [&](const char* name) { return byDate.findChild<QComboBox*>(QLatin1String(name))->currentText(); };
        const QDate may1(year, 5, 1);
        const QString weekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        EXPECT_EQ(text("comboBoxMonthBegin"), "May");
        EXPECT_EQ(text("comboBoxIndexBegin"), "First");
        // Qt numbers Monday 1 to Sunday 7, and % 7 turns that into the dialog's Sunday 0 to
        // Saturday 6.
        EXPECT_EQ(text("comboBoxWeekBegin"), weekdays[may1.dayOfWeek() % 7]);
        EXPECT_EQ(text("comboBoxMonthEnd"), "March");
        EXPECT_EQ(text("comboBoxIndexEnd"), "Last"); // 31 March 2024: the last Sunday
        EXPECT_EQ(text("comboBoxWeekEnd"), "Sunday");
        byDate.onSaveConfig();
        ASSERT_TRUE(byDate.getDSTInfo(&b, &e));
        EXPECT_EQ(b, point(year, 5, 1, may1.dayOfWeek() % 7, 0, 0));
        // 31 March 2024 is a Sunday in the month's last week, saved as week 5, weekday 0.
        EXPECT_EQ(e, point(2024, 3, 5, 0, 3, 0));
    }

    // A week of month without an item is kept as held.
    CDSTSettingDlg odd;
    ASSERT_TRUE(odd.setDSTInfo(point(2024, 3, 7, 0, 1, 0), point(2024, 10, 1, 0, 1, 0)));
    odd.onSaveConfig();
    ASSERT_TRUE(odd.getDSTInfo(&b, &e));
    EXPECT_EQ(CBlockView::reader(b).i32(8), 7);
    // A 10-byte point is shorter than the six fields, so setDSTInfo refuses it.
    EXPECT_FALSE(odd.setDSTInfo(QByteArray(10, '\0'), e));
}

// ---- Snapshot encode ------------------------------------------------------------

TEST_F(EncodePageTest, SnapshotListsAndSave)
{
    CEncodeSnapShotConfig snap;
    // Filling the page on its own needs it shown, since the encode container never shows it.
    snap.show(); // the encode container never shows it
    QByteArray block(kSize, '\0');
    CBlockView b(&block);
    // With device type 2 the list holds only the entries for values 3 and 4, though 0x19 also sets
    // bit 0.
    b.setU32(kSnapMask, 0x19);
    b.setI32(0x3B32D0, 3);
    b.setI32(0x3B32D8, 7);
    b.setI32(0x3B32DC, -600);
    g_nCurrentDeviceType = 2;
    snap.requestConfig();
    snap.onUpdateConfig(39, 7, 2, block);
    auto combo = [&](const char* name) { return snap.findChild<QComboBox*>(QLatin1String(name)); };
    EXPECT_EQ(items(combo("comboBoxResolution")), (QStringList{"CIF(352x288)", "QCIF(176x144)"}));
    EXPECT_EQ(combo("comboBoxResolution")->currentText(), "CIF(352x288)");
    EXPECT_EQ(combo("comboBoxInterval")->count(), 128);
    EXPECT_EQ(combo("comboBoxInterval")->currentText(), "600");
    EXPECT_EQ(combo("comboBoxQuality")->currentIndex(), -1);
    // Index 1 is QCIF, saved as value 4.
    combo("comboBoxResolution")->setCurrentIndex(1);
    QSignalSpy saves(&snap, &CConfigPageBase::saveConfig);
    snap.onSaveConfig();
    ASSERT_EQ(saves.size(), 1);
    const QByteArray sent = saves.at(0).at(1).toByteArray();
    EXPECT_EQ(saves.at(0).at(0).toInt(), 39);
    EXPECT_EQ(CBlockView::reader(sent).i32(0x3B32D0), 4);
    EXPECT_EQ(CBlockView::reader(sent).i32(0x3B32D8), 7); // no item: kept
    EXPECT_EQ(CBlockView::reader(sent).i32(0x3B32DC), -600);

    // NTSC names; the fallback mask when the first is 0.
    b.setI32(kVideoStandard, 1);
    // A zero first mask makes the page use the fallback mask, here all bits. Device type 0 then
    // lists D1 first, with NTSC's 480 lines.
    b.setU32(kSnapMask, 0);
    b.setU32(kSnapMaskFallback, 0x7FFFF);
    b.setI32(0x3B32D0, 0);
    g_nCurrentDeviceType = 0;
    b.setI32(0x3B32DC, 2);
    snap.requestConfig();
    snap.onUpdateConfig(39, 7, 2, block);
    EXPECT_EQ(combo("comboBoxResolution")->itemText(0), "D1(704x480)");
    EXPECT_EQ(combo("comboBoxInterval")->currentText(), "0.5");
}

// ---- Serial port ----------------------------------------------------------------

TEST_F(EncodePageTest, SerialPortLineAndFunction)
{
    cuartconfig uart;
    uart.show();
    QByteArray block(3256, '\0');
    // Everything from byte 52 gets a pattern, so the save must return those bytes untouched.
    for (int i = 52; i < 3256; ++i)
        block[i] = char(i);
    CBlockView b(&block);
    // Data bits 8, stop bits 1, parity 0 and baud rate 9600 at 36 to 48. The function is the
    // 32-byte text at 0.
    b.setI32(32, 77);
    b.setI32(36, 8);
    b.setI32(40, 1);
    b.setI32(44, 0);
    b.setI32(48, 9600);
    uart.requestConfig();
    uart.onUpdateConfig(63, 7, 2, block);
    auto combo = [&](const char* name) { return uart.findChild<QComboBox*>(QLatin1String(name)); };
    EXPECT_EQ(combo("comboBoxBaudRate")->currentText(), "9600");
    EXPECT_EQ(combo("comboBoxDataBits")->currentText(), "8");
    EXPECT_EQ(combo("comboBoxStopBits")->currentText(), "1");
    EXPECT_EQ(combo("comboBoxPartity")->currentText(), "None");
    // Function index 4 is written as the text "Transparent" into the first 32 bytes, and nothing
    // else changes.
    combo("comboBoxFunction")->setCurrentIndex(4);
    QSignalSpy saves(&uart, &CConfigPageBase::saveConfig);
    uart.onApply();
    ASSERT_EQ(saves.size(), 1);
    const QByteArray sent = saves.at(0).at(1).toByteArray();
    QByteArray expected = block;
    CBlockView(&expected).setText(0, 32, "Transparent");
    EXPECT_EQ(sent, expected);

    // Values outside the lists show none and go back as read.
    b.setI32(40, 0);
    b.setI32(48, 300);
    uart.requestConfig();
    uart.onUpdateConfig(63, 7, 2, block);
    EXPECT_EQ(combo("comboBoxStopBits")->currentIndex(), -1);
    uart.onApply();
    const QByteArray kept = saves.at(1).at(1).toByteArray();
    EXPECT_EQ(CBlockView::reader(kept).i32(40), 0);
    EXPECT_EQ(CBlockView::reader(kept).i32(48), 300);
}

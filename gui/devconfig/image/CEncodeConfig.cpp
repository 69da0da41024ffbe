/*
 * Builds the encode container with a single Media tab and routes bit-rate traffic between that
 * page and the core library. The tab's setup lambda ties the page's two request signals to this
 * class's slots. Those slots check the block and area sizes, then call CGlobalLogic with the
 * page's held device. The library's answers arrive as CGlobalLogic signals and are re-emitted to
 * the page only while forMediaPage holds: the page is Ready and has the same device and channel.
 */
#include "CEncodeConfig.h"

#include "CEncodeMediaConfig.h"
#include "CEncodeSnapShotConfig.h"
#include "EncodeBlock.h"
#include "app/CGlobalLogic.h"
#include "devconfig/frame/CBlockView.h"

#include <QTabWidget>

CEncodeConfig::CEncodeConfig(QWidget* parent)
    : CConfigTabWindow("CEncodeConfig",
                       {{QT_TRANSLATE_NOOP("CEncodeConfig", "Media"), {},
                         [](QWidget* p) -> QWidget* { return new CEncodeMediaConfig(p); },
                         [this](QWidget* page) {
                             // The cast relies on the factory just above, which always creates a
                             // CEncodeMediaConfig for this tab.
                             auto* media = static_cast<CEncodeMediaConfig*>(page);
                             connect(this, &CEncodeConfig::updateEncodeBitRateValue, media,
                                     &CEncodeMediaConfig::onUpdateEncodeBitRateValue);
                             connect(this, &CEncodeConfig::updateQualifiedRate, media,
                                     &CEncodeMediaConfig::onUpdateQualifiedRate);
                             connect(media, &CEncodeMediaConfig::getCodeStearmValue, this,
                                     &CEncodeConfig::ongetCodeStearmValue);
                             connect(media, &CEncodeMediaConfig::getCodeStreamValueByFrameChanged, this,
                                     &CEncodeConfig::ongetCodeStearmValueByFrameChanged);
                         }}},
                       PageLife::Kept, parent)
{
    setObjectName(QStringLiteral("CEncodeConfig"));
    // Built but kept out of the tabs: it never asks for its block.
    m_snapshot = new CEncodeSnapShotConfig(this);
    m_snapshot->hide();
    CGlobalLogic* logic = CGlobalLogic::instance();
    connect(logic, &CGlobalLogic::getQualifiedRate, this,
            [this](long device, int channel, int stream, QByteArray list) {
                // Answers carry their device and channel, so an answer for a channel the page has
                // since left, or one arriving before the page is Ready, is dropped.
                if (forMediaPage(device, channel))
                    emit updateQualifiedRate(stream, list);
            });
    connect(logic, &CGlobalLogic::deviceConfigGetEncodeBitRateValue, this,
            [this](long device, int channel, int stream, QByteArray list, int result) {
                if (forMediaPage(device, channel))
                    emit updateEncodeBitRateValue(stream, list, result);
            });
}

CEncodeMediaConfig* CEncodeConfig::mediaPage() const
{
    // Tab 0 is the Media page built by the factory; callers still check for null.
    return static_cast<CEncodeMediaConfig*>(page(0));
}

bool CEncodeConfig::forMediaPage(long device, int channel) const
{
    const CEncodeMediaConfig* media = mediaPage();
    return media && media->state() == CConfigPageBase::State::Ready && media->heldDevice() == device &&
           media->channel() == channel;
}

void CEncodeConfig::ongetCodeStearmValue(QByteArray block, int channel, int stream, QByteArray area)
{
    const CEncodeMediaConfig* media = mediaPage();
    // The block must be exactly EncodeBlock::kSize bytes, and the area must hold at least eight
    // int32 values (32 bytes), since it is passed as an int32 pointer; the page sends 128 bytes.
    if (!media || block.size() != EncodeBlock::kSize || area.size() < 32)
        return;
    CGlobalLogic::instance()->getDeviceEncodeConfigBitRateValue(
        media->heldDevice(), channel, block.constData(), channel, stream,
        reinterpret_cast<const int32_t*>(area.constData()));
}

void CEncodeConfig::ongetCodeStearmValueByFrameChanged(QByteArray block, int channel, QByteArray previous, int stream,
                                                       QByteArray)
{
    const CEncodeMediaConfig* media = mediaPage();
    // The previous format is read as int32 values, so it must hold a whole stream format of
    // kFormatSize bytes.
    if (!media || block.size() != EncodeBlock::kSize || previous.size() < EncodeBlock::kFormatSize)
        return;
    CGlobalLogic::instance()->getDeviceEncodeConfigBitRateValueByFrameChanged(
        media->heldDevice(), channel, block.constData(), channel,
        reinterpret_cast<const int32_t*>(previous.constData()), stream, 0);
}

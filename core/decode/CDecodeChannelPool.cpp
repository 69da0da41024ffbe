/*
 * Implements the pool with one lock over a channel table filled on demand, and passes the talk,
 * capture and conversion calls straight to the Velnix player library; the talk and capture calls
 * first check the vendor.
 */
#include "CDecodeChannelPool.h"

#include "Velnix.h"

namespace {

constexpr uint32_t kTalkBuffer = 1024000;
constexpr int kTalkOption = 6;

// True for the maker's own devices and for ONVIF ones; capture below accepts only the maker.
bool makerVendor(int vendor) { return vendor == DecodeVendorMaker || vendor == DecodeVendorOnvif; }

} // namespace

CDecodeChannelPool* CDecodeChannelPool::getInstance()
{
    // Lives until the process ends: channels keep their player ports, which
    // sessions of a later library start find again.
    static CDecodeChannelPool* pool = new CDecodeChannelPool();
    return pool;
}

bool CDecodeChannelPool::create(int count)
{
    // A refused count leaves the earlier count and channels as they were. A negative count becomes
    // 0. A lower count hides channels above it but keeps them.
    if (count > kMaxChannels)
        return false;
    QMutexLocker l(&m_lock);
    m_count = count < 0 ? 0 : count;
    if (!m_snapshot)
        m_snapshot.reset(new CDecodeSoftChannel(kSnapshotChannel));
    return true;
}

CDecodeChannel* CDecodeChannelPool::getChannel(int window)
{
    QMutexLocker l(&m_lock);
    // The snapshot number is checked before the range, and its channel stays null until create has
    // run.
    if (window == kSnapshotChannel)
        return m_snapshot.get();
    if (window < 0 || window >= m_count)
        return nullptr;
    if (!m_channels[window])
        m_channels[window].reset(new CDecodeSoftChannel(window));
    return m_channels[window].get();
}

bool CDecodeChannelPool::openTalkPlayer(int port, int vendor)
{
    if (!makerVendor(vendor))
        return false;
    // Each later failure undoes the steps done so far: the stream is closed, and playback is
    // stopped only once it has started.
    if (!VELNIX_OpenStream(port, nullptr, 0, kTalkBuffer))
        return false;
    if (!VELNIX_SetStreamOpenMode(port, VELNIX_STREAM_REALTIME) || !VELNIX_SetOption(port, kTalkOption) ||
        !VELNIX_Play(port, 0)) {
        VELNIX_CloseStream(port);
        return false;
    }
    if (!VELNIX_PlaySound(port)) {
        VELNIX_Stop(port);
        VELNIX_CloseStream(port);
        return false;
    }
    return true;
}

bool CDecodeChannelPool::closeTalkPlayer(int port, int vendor)
{
    if (!makerVendor(vendor))
        return false;
    // All three calls run even when one fails, so the stream is always closed; the result is true
    // only if all three succeeded.
    const bool sound = VELNIX_StopTalkSound() != 0;
    const bool stop = VELNIX_Stop(port) != 0;
    const bool close = VELNIX_CloseStream(port) != 0;
    return sound && stop && close;
}

bool CDecodeChannelPool::inputTalkData(int port, int vendor, const uint8_t* data, uint32_t length)
{
    return makerVendor(vendor) && VELNIX_InputData(port, data, length) != 0;
}

bool CDecodeChannelPool::startPlayerCapture(CaptureCallback fn, int bits, int rate, int blockBytes, int, void* user,
                                            int vendor)
{
    if (vendor != DecodeVendorMaker)
        return false;
    return VELNIX_OpenAudioRecord(fn, bits, rate, blockBytes, user) != 0;
}

bool CDecodeChannelPool::stopPlayerCapture(int vendor)
{
    return vendor == DecodeVendorMaker && VELNIX_CloseAudioRecord() != 0;
}

bool CDecodeChannelPool::convertFile(const char* source, const char* target, int, ConvertCallback fn, void* user)
{
    if (!source || !target)
        return false;
    // The type argument is ignored and the conversion always uses mode 2; fn and user are handed
    // to the library.
    return VELNIX_ConvertToAvi(source, target, 2, fn, user) != 0;
}

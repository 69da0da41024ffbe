/*
 * Routes each channel operation to the stream player chosen by the vendor code that open or
 * OpenFile stores: VELNIX_* for vendors 0, 1, 5 and 6, PlayM4_* for vendor 2 and DHPLAY_* for
 * vendor 3, each call addressed by the channel's port. m_opened records whether a stream or file
 * is open, and close, ChangeWindow and StartSaveStream consult it. For vendors 0 and 1, data given
 * to InputData goes to VELNIX and then, under m_recordLock, to both stream recorders, which the
 * record and save-stream calls start and stop under the same lock. Files a player library is asked
 * to write are wrapped in AppPaths::PrivateTarget and discarded when the library reports failure.
 */
#include "CDecodeChannel.h"

#include "bus/DebugLog.h"

#include "Dornix.h"
#include "PlayM4.h"
#include "Velnix.h"
#include "dhplay.h"
#include "store/AppPaths.h"
#include "store/CommonFunc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

// Vendor 2 streams play in Hikvision's player (PlayM4_*), vendor 3 streams in
// Dahua's (DHPLAY_*); each operation has its branch for them. Operations a
// player lacks answer false.

namespace {

// Source buffer size passed to each OpenStream call in open, whichever player serves the vendor.
constexpr uint32_t kStreamBuffer = 4096000;
// Option handed to VELNIX_SetOption just before VELNIX_Play in StartPreview.
constexpr int kPreviewOption = 8;

// Stream header that Hikvision's player is opened with: "4HKH", then the
// stream's description (16000 little-endian at byte 24).
const uint8_t kHikHeader[40] = {0x34, 0x48, 0x4B, 0x48, 0xFE, 0xB3, 0xD0, 0xD6, 0x08, 0x03, 0x04, 0x20, 0x00, 0x00,
                                0x00, 0x00, 0x03, 0x10, 0x01, 0x10, 0x01, 0x10, 0x10, 0x00, 0x80, 0x3E, 0x00, 0x00,
                                0x60, 0x01, 0x20, 0x01, 0x11, 0x10, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00};

// The players report success as nonzero, so any zero return reads as failure.
bool ok(int r) { return r != 0; }

} // namespace

// Stops both recordings under the same lock that InputData feeds them under; the player's stream
// or file is not closed here.
CDecodeSoftChannel::~CDecodeSoftChannel()
{
    QMutexLocker l(&m_recordLock);
    m_record.stop();
    m_save.stop();
}

// Only vendors 0 and 1 count here; callers that also serve vendors 5 and 6 test those codes
// themselves, so the sound, colour and playback calls answer false for them.
bool CDecodeSoftChannel::makerPlays() const
{
    const int v = vendor();
    return v == DecodeVendorMaker || v == DecodeVendorOnvif;
}

bool CDecodeSoftChannel::dahuaPlays() const { return vendor() == DecodeVendorDahua; }

// Registered by OpenFile with the DHPLAY player; it ignores both the port and the user pointer.
void CDecodeSoftChannel::ignoreFileEnd(int, void*) {}

bool CDecodeSoftChannel::SetPlayerFlag(int flag)
{
    // Every vendor's channel tells the maker's player; the answer is not used.
    return ok(VELNIX_SetFlag(GetPort(), flag));
}

// Only vendor 0 takes a region. With enable false or rect null, a null rect and flag 0 go to
// VELNIX; otherwise the four values are copied in order, e.g. {10, 20, 330, 260} as left 10, top
// 20, right 330, bottom 260.
bool CDecodeSoftChannel::SetDisplayRegion(int, const int32_t* rect, int, int, bool enable)
{
    if (vendor() != DecodeVendorMaker)
        return false;
    VELNIX_Rect r{0, 0, 0, 0};
    const VELNIX_Rect* p = nullptr;
    if (enable && rect) {
        r = VELNIX_Rect{rect[0], rect[1], rect[2], rect[3]};
        p = &r;
    }
    return ok(VELNIX_SetDisplayRegion(GetPort(), 0, p, 0, enable ? 1 : 0));
}

// The vendor is stored even when the channel is open already, and then true is returned without
// opening anything.
bool CDecodeSoftChannel::open(int, int vendor, bool realTime)
{
    m_vendor.store(vendor);
    if (isOpened())
        return true;
    // This mode applies to the VELNIX vendors; the other branches map realTime to their own
    // players' constants.
    const int mode = realTime ? VELNIX_STREAM_REALTIME : VELNIX_STREAM_FILE;
    bool result = false;
    switch (vendor) {
    case DecodeVendorMaker:
    case DecodeVendorOnvif:
    // VELNIX opens with a one-byte zero header, and the open mode is set only once the stream has
    // opened, so result then reflects the mode call.
    case DecodeVendorJc: {
        const uint8_t header[1] = {0};
        if (ok(VELNIX_OpenStream(GetPort(), header, 1, kStreamBuffer)))
            result = ok(VELNIX_SetStreamOpenMode(GetPort(), mode));
        break;
    }
    // No player is touched, yet m_opened becomes true.
    case DecodeVendorNone:
        result = true;
        break;
    case DecodeVendorHik:
        // The result reflects only PlayM4_OpenStream; the open-mode call comes after it and its
        // answer is not used.
        result = ok(PlayM4_OpenStream(GetPort(), kHikHeader, sizeof kHikHeader, kStreamBuffer));
        PlayM4_SetStreamOpenMode(GetPort(), realTime ? STREAME_REALTIME : STREAME_FILE);
        break;
    case DecodeVendorDahua:
        // DHPLAY's open mode is set before its stream opens, and the stream opens with no header.
        DHPLAY_SetStreamOpenMode(GetPort(), realTime ? DHPLAY_STREAM_REALTIME : DHPLAY_STREAM_FILE);
        result = ok(DHPLAY_OpenStream(GetPort(), nullptr, 0, kStreamBuffer));
        break;
    default:
        result = false;
        break;
    }
    // On failure m_opened stays false, so a later close returns true without calling any player.
    if (result)
        m_opened.store(true);
    return result;
}

// Closes the stream of the stored vendor; vendors 6 and 7 and unknown codes only clear m_opened.
// True is returned whatever the player answers.
bool CDecodeSoftChannel::close(int)
{
    if (!isOpened())
        return true;
    const int v = vendor();
    if (v == DecodeVendorMaker || v == DecodeVendorOnvif || v == DecodeVendorJc)
        VELNIX_CloseStream(GetPort());
    else if (v == DecodeVendorHik)
        PlayM4_CloseStream(GetPort());
    else if (v == DecodeVendorDahua)
        DHPLAY_CloseStream(GetPort());
    m_opened.store(false);
    return true;
}

// The path is copied into a 256-byte zeroed buffer, so a longer path is cut to 255 bytes and stays
// terminated.
bool CDecodeSoftChannel::OpenFile(int, int vendor, const char* path)
{
    m_vendor.store(vendor);
    if (!path)
        return false;
    char file[256] = {};
    std::strncpy(file, path, sizeof(file) - 1);
    bool result = false;
    if (vendor == DecodeVendorMaker || vendor == DecodeVendorOnvif || vendor == DecodeVendorJc ||
        vendor == DecodeVendorFileOnly) {
        // For VELNIX the file-index callback is set to null, with this channel as user data,
        // before the file opens.
        VELNIX_SetFileIndexCallback(GetPort(), nullptr, this);
        result = ok(VELNIX_OpenFile(GetPort(), file));
    } else if (vendor == DecodeVendorHik) {
        result = ok(PlayM4_OpenFile(GetPort(), file));
    } else if (vendor == DecodeVendorDahua) {
        DHPLAY_SetFileEndCallback(GetPort(), &CDecodeSoftChannel::ignoreFileEnd, this);
        result = ok(DHPLAY_OpenFile(GetPort(), file));
    }
    // m_opened mirrors this open's result; vendor 7 and unknown codes open nothing and answer
    // false.
    m_opened.store(result);
    return result;
}

// m_opened is cleared whatever the player answers; vendor 7 answers false.
bool CDecodeSoftChannel::CloseFile(int)
{
    const int v = vendor();
    bool result = false;
    if (v == DecodeVendorMaker || v == DecodeVendorOnvif || v == DecodeVendorJc || v == DecodeVendorFileOnly)
        result = ok(VELNIX_CloseFile(GetPort()));
    else if (v == DecodeVendorHik)
        result = ok(PlayM4_CloseFile(GetPort()));
    else if (v == DecodeVendorDahua)
        result = ok(DHPLAY_CloseFile(GetPort()));
    m_opened.store(false);
    return result;
}

// Vendor 7 succeeds without a player. PlayM4 and DHPLAY play into the stored window; the VELNIX
// vendors get kPreviewOption first and, on failure, log the player's last error.
bool CDecodeSoftChannel::StartPreview(int)
{
    const int v = vendor();
    if (v == DecodeVendorNone)
        return true;
    const auto window = static_cast<unsigned long>(GetWindowHandle());
    if (v == DecodeVendorHik)
        return ok(PlayM4_Play(GetPort(), window));
    if (v == DecodeVendorDahua)
        return ok(DHPLAY_Play(GetPort(), window));
    if (!(makerPlays() || v == DecodeVendorJc || v == DecodeVendorFileOnly))
        return false;
    VELNIX_SetOption(GetPort(), kPreviewOption);
    if (ok(VELNIX_Play(GetPort(), static_cast<unsigned long>(GetWindowHandle()))))
        return true;
    debugLine(QString("VELNIX_Play:%1").arg(VELNIX_GetLastError(GetPort())));
    return false;
}

bool CDecodeSoftChannel::ChangeWindow(intptr_t handle)
{
    if (handle == 0)
        return false;
    SetWindowHandle(handle);
    if (!isOpened())
        return false; // the next open draws there
    const int v = vendor();
    const auto window = static_cast<unsigned long>(handle);
    // The other makers' players take a new window through their play call,
    // which also resumes: used for live streams only, which never pause.
    if (v == DecodeVendorHik)
        return GetPort() < 256 && ok(PlayM4_Play(GetPort(), window));
    if (v == DecodeVendorDahua)
        return GetPort() < 256 && ok(DHPLAY_Play(GetPort(), window));
    if (!(makerPlays() || v == DecodeVendorJc || v == DecodeVendorFileOnly))
        return false;
    return ok(VELNIX_SetPlayWindow(GetPort(), window));
}

// Stops the player of the stored vendor; vendor 7 and unknown codes answer false.
bool CDecodeSoftChannel::StopPreview(int, int)
{
    const int v = vendor();
    if (makerPlays() || v == DecodeVendorJc || v == DecodeVendorFileOnly)
        return ok(VELNIX_Stop(GetPort()));
    if (v == DecodeVendorHik)
        return ok(PlayM4_Stop(GetPort()));
    if (v == DecodeVendorDahua)
        return ok(DHPLAY_Stop(GetPort()));
    return false;
}

// Null or empty input is refused. PlayM4 and DHPLAY get the data and nothing is recorded; for
// vendors 0 and 1 VELNIX gets it, and both recorders are then fed whatever the player answered.
// Vendors 5, 6 and 7 answer false and feed nothing.
bool CDecodeSoftChannel::InputData(int, const uint8_t* data, uint32_t length, int, int, int, int)
{
    if (!data || length == 0)
        return false;
    if (vendor() == DecodeVendorHik)
        return ok(PlayM4_InputData(GetPort(), data, length));
    if (vendor() == DecodeVendorDahua)
        return ok(DHPLAY_InputData(GetPort(), data, length));
    if (!makerPlays())
        return false;
    const bool result = ok(VELNIX_InputData(GetPort(), data, length));

    QMutexLocker l(&m_recordLock);
    m_record.feed(data, length);
    m_save.feed(data, length);
    return result;
}

// Like most calls below, DHPLAY serves vendor 3 and VELNIX serves vendors 0 and 1; every other
// vendor answers false.
bool CDecodeSoftChannel::OpenSound(int)
{
    if (dahuaPlays())
        return ok(DHPLAY_PlaySound(GetPort()));
    return makerPlays() && ok(VELNIX_PlaySound(GetPort()));
}

bool CDecodeSoftChannel::CloseSound(int)
{
    if (dahuaPlays())
        return ok(DHPLAY_StopSound(GetPort()));
    return makerPlays() && ok(VELNIX_StopSound(GetPort()));
}

namespace {
// The player library's answer for a file it was to write: a file made for
// it and left unwritten goes again.
bool written(const AppPaths::PrivateTarget& file, bool ok)
{
    if (!ok)
        file.discard();
    return ok;
}
} // namespace

// Vendor 5 is also accepted and captures through VELNIX; the target is made from the path before
// the library writes to it.
bool CDecodeSoftChannel::CapturePicture(int, const char* path)
{
    if (!path || !(dahuaPlays() || makerPlays() || vendor() == DecodeVendorJc))
        return false;
    const AppPaths::PrivateTarget file(QFile::decodeName(path));
    if (dahuaPlays())
        return written(file, ok(DHPLAY_CatchPic(GetPort(), path)));
    return written(file, ok(VELNIX_CapturePicture(GetPort(), path, 0)));
}

bool CDecodeSoftChannel::SetColor(int, int brightness, int contrast, int saturation, int hue)
{
    if (dahuaPlays())
        return ok(DHPLAY_SetColor(GetPort(), 0, brightness, contrast, saturation, hue));
    return makerPlays() && ok(VELNIX_SetColor(GetPort(), 0, brightness, contrast, saturation, hue));
}

bool CDecodeSoftChannel::GetColor(int, int* brightness, int* contrast, int* saturation, int* hue)
{
    if (dahuaPlays())
        return ok(DHPLAY_GetColor(GetPort(), 0, brightness, contrast, saturation, hue));
    return makerPlays() && ok(VELNIX_GetColor(GetPort(), 0, brightness, contrast, saturation, hue));
}

bool CDecodeSoftChannel::Fast(int)
{
    return dahuaPlays() ? ok(DHPLAY_Fast(GetPort())) : makerPlays() && ok(VELNIX_Fast(GetPort()));
}
bool CDecodeSoftChannel::Slow(int)
{
    return dahuaPlays() ? ok(DHPLAY_Slow(GetPort())) : makerPlays() && ok(VELNIX_Slow(GetPort()));
}

// Resuming also calls VELNIX_Play with window 0; that answer is not used, and r reports only the
// pause call.
bool CDecodeSoftChannel::Pause(int, bool pause)
{
    if (dahuaPlays())
        return ok(DHPLAY_Pause(GetPort(), pause ? 1 : 0));
    if (!makerPlays())
        return false;
    const bool r = ok(VELNIX_Pause(GetPort(), pause ? 1 : 0));
    if (!pause)
        VELNIX_Play(GetPort(), 0); // resumes in the window it plays in
    return r;
}

bool CDecodeSoftChannel::SetPlayPos(int, float position)
{
    if (dahuaPlays())
        return ok(DHPLAY_SetPlayPos(GetPort(), position));
    return makerPlays() && ok(VELNIX_SetPlayPos(GetPort(), position));
}

// Vendors other than 0, 1 and 3 report position 0.
float CDecodeSoftChannel::GetPlayPos(int)
{
    if (dahuaPlays())
        return DHPLAY_GetPlayPos(GetPort());
    return makerPlays() ? VELNIX_GetPlayPos(GetPort()) : 0.0f;
}

// Only VELNIX supplies a frame time here: negative answers become 0, and vendor 3 gets 0 as well.
int64_t CDecodeSoftChannel::GetPlayTime(int)
{
    if (!makerPlays())
        return 0;
    const int64_t t = VELNIX_GetCurrentFrameTime(GetPort());
    return t < 0 ? 0 : t;
}

bool CDecodeSoftChannel::NextFrame(int)
{
    return dahuaPlays() ? ok(DHPLAY_OneByOne(GetPort())) : makerPlays() && ok(VELNIX_OneByOne(GetPort()));
}
bool CDecodeSoftChannel::PrevFrame(int)
{
    return dahuaPlays() ? ok(DHPLAY_OneByOneBack(GetPort())) : makerPlays() && ok(VELNIX_OneByOneBack(GetPort()));
}

bool CDecodeSoftChannel::PlayerPortCall(int)
{
    if (dahuaPlays())
        return ok(DHPLAY_ResetSourceBuffer(GetPort()));
    return makerPlays() && ok(VELNIX_ResetSourceBuffer(GetPort()));
}

// True only when both buffers reset; when the first reset fails, the && skips the second.
bool CDecodeSoftChannel::PlayerCodeCall(int)
{
    if (dahuaPlays())
        return ok(DHPLAY_ResetBuffer(GetPort(), DHPLAY_BUF_VIDEO_RENDER)) &&
               ok(DHPLAY_ResetBuffer(GetPort(), DHPLAY_BUF_VIDEO_SOURCE));
    return makerPlays() && ok(VELNIX_ResetBuffer(GetPort(), 3)) && ok(VELNIX_ResetBuffer(GetPort(), 1));
}

// Only DHPLAY's time query and VELNIX type 1 are served. For VELNIX, *needed is set to 24 before
// the buffer is checked, so a null buffer or one under 24 bytes still receives it and the call
// answers false. The frame time is taken as seconds for localtime_r, and the fields are then
// shifted to calendar values: tm_mon 0 becomes month 1, and tm_year gains 1900.
bool CDecodeSoftChannel::QueryPlayInfo(int, int type, char* buffer, int size, int* needed)
{
    if (dahuaPlays() && type == DHPLAY_QUERY_TIME)
        return ok(DHPLAY_QueryInfo(GetPort(), type, buffer, size, needed));
    if (!makerPlays() || type != 1)
        return false;
    if (needed)
        *needed = 24;
    if (!buffer || size < 24)
        return false;
    const std::time_t t = static_cast<std::time_t>(VELNIX_GetCurrentFrameTime(GetPort()));
    std::tm tmv{};
    if (!localtime_r(&t, &tmv))
        return false;
    const int32_t v[6] = {tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday, tmv.tm_hour, tmv.tm_min, tmv.tm_sec};
    std::memcpy(buffer, v, sizeof(v));
    return true;
}

bool CDecodeSoftChannel::savesStreamItself() const
{
    return makerPlays() || vendor() == DecodeVendorJc;
}

// Requires an open channel. Vendors 0, 1 and 5 start m_save under the lock. For DHPLAY the path is
// converted from UTF-8 to the local encoding in a 512-byte buffer, and its target is discarded
// when recording does not start. Vendors 2, 6 and 7 answer false.
bool CDecodeSoftChannel::StartSaveStream(int, const char* path, int type)
{
    if (!isOpened() || !path)
        return false;
    if (savesStreamItself()) {
        QMutexLocker l(&m_recordLock);
        return m_save.start(path);
    }
    if (dahuaPlays()) {
        char local[512] = {};
        utf8ToLocal(path, std::strlen(path), local, sizeof local);
        const AppPaths::PrivateTarget file(QFile::decodeName(local));
        return written(file, ok(DHPLAY_StartDataRecord(GetPort(), local, type)));
    }
    return false;
}

bool CDecodeSoftChannel::StopSaveStream(int)
{
    if (savesStreamItself()) {
        QMutexLocker l(&m_recordLock);
        return m_save.stop();
    }
    if (dahuaPlays())
        return ok(DHPLAY_StopDataRecord(GetPort()));
    return false;
}

// Unlike StartSaveStream, the record starts for any vendor and whether or not a stream is open; a
// null or empty path is refused.
bool CDecodeSoftChannel::StartRecord(int, const char* path)
{
    if (!path || !*path)
        return false;
    QMutexLocker l(&m_recordLock);
    return m_record.start(path);
}

bool CDecodeSoftChannel::StopRecord(int)
{
    QMutexLocker l(&m_recordLock);
    return m_record.stop();
}

bool CDecodeSoftChannel::IsRecording()
{
    QMutexLocker l(&m_recordLock);
    return m_record.isRecording();
}

std::string CDecodeSoftChannel::GetRecordFileName()
{
    QMutexLocker l(&m_recordLock);
    return m_record.startedPath();
}

std::string CDecodeSoftChannel::CurrentRecordFile()
{
    QMutexLocker l(&m_recordLock);
    return m_record.currentFile();
}

std::string CDecodeSoftChannel::CurrentSaveFile()
{
    QMutexLocker l(&m_recordLock);
    return m_save.currentFile();
}

bool CDecodeSoftChannel::SetVolume(int, uint16_t volume)
{
    if (dahuaPlays())
        return ok(DHPLAY_SetVolume(GetPort(), volume));
    return makerPlays() && ok(VELNIX_SetVolume(GetPort(), volume));
}

// Only the low 16 bits of the player's volume are kept.
uint16_t CDecodeSoftChannel::GetVolume(int)
{
    if (dahuaPlays())
        return static_cast<uint16_t>(DHPLAY_GetVolume(GetPort()) & 0xFFFF);
    return makerPlays() ? static_cast<uint16_t>(VELNIX_GetVolume(GetPort()) & 0xFFFF) : 0;
}

// Only vendors 3 and 0 are asked; vendors 1 and 5 answer false here, unlike the other VELNIX
// calls.
bool CDecodeSoftChannel::GetVideoSize(int, int* width, int* height)
{
    if (!width || !height)
        return false;
    if (dahuaPlays())
        return ok(DHPLAY_GetPictureSize(GetPort(), width, height));
    if (vendor() != DecodeVendorMaker)
        return false;
    return ok(VELNIX_GetPictureSize(GetPort(), width, height));
}

bool CDecodeSoftChannel::SetFileEndCallback(int, FileEndCallback fn, void* user)
{
    if (dahuaPlays())
        return ok(DHPLAY_SetFileEndCallback(GetPort(), fn, user));
    return makerPlays() && ok(VELNIX_SetFileEndCallback(GetPort(), fn, user));
}

// Takes no action for any vendor and answers true.
bool CDecodeSoftChannel::SetEventCallback(int, void*, void*) { return true; }

// The render flag goes to VELNIX as an int 1 or 0 by pointer; vendors 2, 3 and 7 answer false.
bool CDecodeSoftChannel::SetRenderStatus(bool render)
{
    const int v = vendor();
    if (!(makerPlays() || v == DecodeVendorJc || v == DecodeVendorFileOnly))
        return false;
    int value = render ? 1 : 0;
    return ok(VELNIX_SetPlayerSetting(GetPort(), VELNIX_SETTING_RENDER, &value));
}

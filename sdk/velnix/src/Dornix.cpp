// The Dornix stream-file reader over the private-framing splitter.
#include "Dornix.h"

#include "SimMedia.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>

// Fails the build if the struct stops matching the byte offsets noted in Dornix.h: an 8-byte data
// pointer, then twelve 4-byte fields, so 8 + 48 = 56.
static_assert(sizeof(DORNIX_FrameInfo) == 56, "DORNIX_FrameInfo layout");
static_assert(offsetof(DORNIX_FrameInfo, length) == 8 && offsetof(DORNIX_FrameInfo, valid) == 12 &&
                  offsetof(DORNIX_FrameInfo, encoding) == 24 && offsetof(DORNIX_FrameInfo, dateWord) == 40 &&
                  offsetof(DORNIX_FrameInfo, audioChannels) == 52,
              "DORNIX_FrameInfo offsets");

namespace {

// One per handle. m serializes PutData and GetNextFrame, and info is the storage whose address
// GetNextFrame returns, overwritten by each frame. skippedSeen holds the splitter's skipped-byte
// count as of the last frame returned. encoding carries the last key frame's encoding over to
// later frames and is H.264 until a key frame comes.
struct Reader {
    explicit Reader(size_t capacity) : splitter(capacity) {}
    std::mutex m;
    simmedia::FrameSplitter splitter;
    DORNIX_FrameInfo info{};
    uint64_t skippedSeen = 0;
    int32_t encoding = simmedia::kEncodingH264;
};

// g_mutex guards only the map and g_next. Readers are shared_ptr, so a Destroy racing a call on
// another thread leaves the Reader alive until that call's copy is dropped.
std::mutex g_mutex;
std::map<int32_t, std::shared_ptr<Reader>> g_readers;
int32_t g_next = 1;

std::shared_ptr<Reader> find(int32_t handle)
{
    std::lock_guard<std::mutex> lk(g_mutex);
    auto it = g_readers.find(handle);
    return it == g_readers.end() ? nullptr : it->second;
}

}  // namespace

extern "C" {

int32_t DORNIX_Create(uint32_t bufferSize)
{
    // Sizes outside 64 bytes to 256 MiB answer 0, a value never handed out as a handle.
    if (bufferSize < 64 || bufferSize > 256u * 1024 * 1024)
        return 0;
    auto r = std::make_shared<Reader>(bufferSize);
    std::lock_guard<std::mutex> lk(g_mutex);
    if (g_next <= 0)
        g_next = 1;  // after 2^31 readers: start again
    // Skips handles still in use: with 1 and 2 alive and g_next at 1, the loop stops at 3, which
    // is returned.
    while (g_readers.count(g_next))
        ++g_next;
    int32_t h = g_next++;
    g_readers.emplace(h, std::move(r));
    return h;
}

int DORNIX_Destroy(int32_t handle)
{
    std::lock_guard<std::mutex> lk(g_mutex);
    return g_readers.erase(handle) ? 1 : 0;
}

int DORNIX_PutData(int32_t handle, const uint8_t* data, uint32_t length)
{
    auto r = find(handle);
    // Null data is accepted only with zero length.
    if (!r || (!data && length))
        return 0;
    std::lock_guard<std::mutex> lk(r->m);
    // A block that does not fit answers 0; the caller must take frames out before retrying.
    return r->splitter.put(data, length) ? 1 : 0;
}

const DORNIX_FrameInfo* DORNIX_GetNextFrame(int32_t handle)
{
    auto r = find(handle);
    if (!r)
        return nullptr;
    std::lock_guard<std::mutex> lk(r->m);
    simmedia::Frame f;
    if (!r->splitter.next(f))
        return nullptr;
    DORNIX_FrameInfo& i = r->info;
    // Cleared first so fields that don't belong to this frame's kind read 0.
    i = DORNIX_FrameInfo{};
    // Points into the splitter's buffer, so it is only good until the next call on this handle.
    i.data = f.header;
    i.length = uint32_t(f.totalLen());
    // bytes skipped before this frame mean a gap: the frame cannot follow on
    i.valid = r->splitter.skippedBytes() == r->skippedSeen ? 1 : 0;
    // If the skipped count went from 0 to 10, this frame gets valid 0; the next frame, with the
    // count still 10, gets valid 1.
    r->skippedSeen = r->splitter.skippedBytes();
    switch (f.kind) {
    case simmedia::FrameKind::KeyFrame:
        // Remembered so that following P and audio frames report the same encoding.
        r->encoding = f.encoding;
        i.frameType = DORNIX_FRAME_VIDEO;
        i.subType = DORNIX_VIDEO_KEY;
        i.width = f.width;
        i.height = f.height;
        i.fps = f.fps;
        i.dateWord = f.dateWord;
        break;
    case simmedia::FrameKind::PFrame:
        i.frameType = DORNIX_FRAME_VIDEO;
        i.subType = DORNIX_VIDEO_P;
        break;
    case simmedia::FrameKind::Audio:
        i.frameType = DORNIX_FRAME_AUDIO;
        i.audioBits = 16;
        i.audioRate = 8000;
        i.audioChannels = 1;
        break;
    }
    // Set after the switch so every frame carries the latest key frame's encoding, or H.264 if
    // none has arrived yet.
    i.encoding = r->encoding;
    return &i;
}

}  // extern "C"

// Hikvision's player calls over the shared player core.
#include "PlayM4.h"

#include "PlayerCore.h"

namespace pc = playercore;

namespace {
// Maps the core's bool result onto the player API's non-zero-on-success convention.
int ok(bool b) { return b ? 1 : 0; }
}  // namespace

extern "C" {

// The header and its length are ignored, because the stream describes itself.
int PlayM4_OpenStream(int port, const uint8_t*, uint32_t, uint32_t bufferSize)
{
    return ok(pc::openStream(port, bufferSize));
}

int PlayM4_SetStreamOpenMode(int port, uint32_t mode)
{
    // Any other mode value is refused without touching the port. STREAME_FILE selects the core's
    // Paced mode.
    if (mode != STREAME_REALTIME && mode != STREAME_FILE) return 0;
    return ok(pc::setStreamMode(port, mode == STREAME_FILE ? pc::StreamMode::Paced : pc::StreamMode::RealTime));
}

int PlayM4_InputData(int port, const uint8_t* data, uint32_t length) { return ok(pc::inputData(port, data, length)); }
int PlayM4_Play(int port, unsigned long window) { return ok(pc::play(port, window)); }
int PlayM4_Stop(int port) { return ok(pc::stop(port)); }
int PlayM4_CloseStream(int port) { return ok(pc::closeStream(port)); }
// A null path returns 0 before it reaches the core, because building a std::string from a null
// pointer is undefined.
int PlayM4_OpenFile(int port, const char* path) { return path ? ok(pc::openFile(port, path)) : 0; }
int PlayM4_CloseFile(int port) { return ok(pc::closeFile(port)); }
// The record type argument is dropped. A null path fails the same way as in PlayM4_OpenFile.
int PlayM4_StartDataRecord(int port, const char* path, int) { return path ? ok(pc::startSave(port, path)) : 0; }
int PlayM4_StopDataRecord(int port) { return ok(pc::stopSave(port)); }

}  // extern "C"

// The player core's input: a stream file it opens (raw private framing, a
// plain H.264 stream or AVI), the conversion of such a file to AVI, and bytes
// fed to a stream port.
#include "FuzzTemp.h"
#include "MediaFile.h"
#include "PlayerCore.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    ++data;
    --size;
    if (mode % 2 == 0) {
        const std::string src = fuzz::tempFile("input.bin"), avi = fuzz::tempFile("converted.avi");
        fuzz::check(fuzz::writeFile(src, data, size));
        playercore::MediaFile mf;
        std::string error;
        if (mf.open(src, &error)) {
            std::vector<uint8_t> buf;
            for (size_t i = 0; i < mf.frames().size(); ++i) {
                const playercore::FileFrame& f = mf.frames()[i];
                fuzz::check(f.dataOffset + f.dataLen <= mf.size());
                fuzz::check(mf.read(i, buf) && buf.size() == f.dataLen);
                fuzz::check(mf.keyAtOrBefore(i) <= i);
            }
            for (double p : {0.0, 0.25, 0.5, 1.0}) {
                const uint64_t off = mf.offsetOf(p);
                fuzz::check(mf.indexAtOffset(off) <= mf.frames().size());
                (void)mf.positionOf(off);
            }
        }
        if (!mf.isAvi())
            (void)playercore::convertToAvi(src, avi, &error);
        std::remove(avi.c_str());
        // The same file played on a port: seeks and steps over its index.
        constexpr int kFilePort = 8;
        if (playercore::openFile(kFilePort, src)) {
            playercore::play(kFilePort, 0);
            playercore::setPosition(kFilePort, double(mode % 5) / 4);
            playercore::stepForward(kFilePort);
            playercore::stepBack(kFilePort);
            (void)playercore::position(kFilePort);
            playercore::closeFile(kFilePort);
        }
        return 0;
    }
    // A stream port decoding what a device sends, cut into blocks.
    constexpr int kPort = 7;
    fuzz::check(playercore::openStream(kPort, 256 * 1024));
    playercore::setStreamMode(kPort, (mode & 2) ? playercore::StreamMode::Paced : playercore::StreamMode::RealTime);
    fuzz::check(playercore::play(kPort, 0));
    const size_t step = size_t(mode >> 2) + 1;
    for (size_t off = 0; off < size; off += step)
        playercore::inputData(kPort, data + off, std::min(step, size - off));
    playercore::closeStream(kPort);
    return 0;
}

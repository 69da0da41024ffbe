// Internals shared by the player core's parts.
#pragma once

#include "PlayerCore.h"

#include <string>

extern "C" {
#include <libavutil/frame.h>
}

namespace playercore {

// What the renderer needs to draw one picture of a port.
struct DrawJob {
    AVFrame* frame = nullptr;  // the caller's empty frame, given a reference to the picture
    unsigned long window = 0;
    bool regionOn = false;
    Rect region{0, 0, 0, 0};
    int brightness = 64;
    int contrast = 64;
};

// Port side, called by the renderer thread.
bool takeFrameForDraw(int port, DrawJob& job);
void frameDrawn(int port);

// Renderer side, called by the ports.
namespace render {
// Starts the renderer thread on first use; false when there is no display.
bool start();
void markDirty(int port);
// Drops a pending draw of the port and waits for one in progress to end.
void forget(int port);
// Window images of a size the renderer keeps.
int windowImages(int width, int height);
}  // namespace render

// Writes a picture as a 24-bit bottom-up BMP at its own size.
bool writeBmp(const AVFrame* frame, const std::string& path);
// Makes the parent folders of a file path.
bool makeParentDirs(const std::string& path);

}  // namespace playercore

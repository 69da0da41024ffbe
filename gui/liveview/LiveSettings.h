#pragma once
// The live view's per-user options, read from the logged-in user's
// "config.ini" at every use (the client settings pages write them).

namespace LiveSettings {

// "Monitor/AutoStream": choose the stream by the split count; false when the
// key, the file or a logged-in user is missing.
bool autoStream();

} // namespace LiveSettings

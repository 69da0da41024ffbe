#pragma once
// Opens the folder of an existing local file in the desktop's file manager.
// Tests replace the opener with a hook that receives the folder.
#include <QString>

#include <functional>

namespace ShowInFolder {

// False (nothing opened) when file names no existing regular file.
bool show(const QString& file);
// Replaces the opener; an empty function restores the desktop's.
void setHook(std::function<void(const QString& folder)> hook);

} // namespace ShowInFolder

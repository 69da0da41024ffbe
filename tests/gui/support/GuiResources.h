#pragma once
// The program's own files (skins, "version.txt", ...) that the build puts
// beside the programs, for tests that need them in their data root.

#include <QString>

namespace GuiResources {

// The folder the build copied the GUI's resources into (beside the test).
QString builtFolder();

// Copies the built resources (skin/, version.txt, ...) into the folder, as
// they lie beside the program; false when something could not be copied.
bool installInto(const QString& dataRoot);

} // namespace GuiResources

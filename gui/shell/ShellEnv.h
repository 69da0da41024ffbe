#pragma once
// What the shared widgets take from the rest of the program: the loaded
// skin's folder and colours, the main windows' frame setting and a device's
// address. The shared widgets ask only through these functions, so that they
// follow whatever the program has loaded.

#include <QColor>
#include <QString>

// Colour ids of the skin (named colours of "skin.xml").
enum ShellSkinColor {
    SkinStaticText = 0,
    SkinButtonText = 2,
    SkinBorder = 3,
    SkinDarkBorder = 4,
    SkinTitleTextColor = 5,
    SkinTitleBackBegin = 9,
    SkinTitleBackEnd = 10,
    SkinMainTitleBackBegin = 11,
    SkinMainTitleBackEnd = 12,
    SkinLoginTitleBackBegin = 18,
    SkinLoginTitleBackEnd = 19,
    SkinLoginTitlePartBack = 20,
    SkinLoginBack = 21,
};

// Folder of the loaded skin; file names are appended beginning with "/".
QString shellSkinPath();
// Colour of the loaded skin by id; the skin's default colour when it has none.
QColor shellSkinColor(int id);
// GUI/hasframe: main windows keep the system frame and its buttons.
bool shellHasFrame();
// The address field of a stored device, empty when there is no such device.
QString shellDeviceAddress(long deviceId);

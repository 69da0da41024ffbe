#pragma once
// The skin: one folder per theme below <data root>/skin/, chosen by the client
// setting GUI/theme. Its "skin.xml" names colours (#Border, #LoginBack, ...),
// its "style.ss" is the application's style sheet, in which the colour names
// and "@skinpath" are replaced by their values, and its images are loaded by
// path from the skin folder.
//
// GUI thread only: the colour maps and the folder are plain file-scope state.

#include <QColor>
#include <QPalette>
#include <QString>

// The colour ids that widgets ask for; 1, 6, 7, 8 and 13 have no name and
// always give the default colour.
enum SkinColorId {
    SkinStaticText = 0,
    SkinButtonText = 2,
    SkinBorder = 3,
    SkinDarkBorder = 4,
    SkinTitleTextColor = 5,
    SkinTitleBackBegin = 9,
    SkinTitleBackEnd = 10,
    SkinMainTitleBackBegin = 11,
    SkinMainTitleBackEnd = 12,
    SkinTimePanel = 13,
    SkinRecordMannal = 14,
    SkinRecordRegular = 15,
    SkinRecordMotion = 16,
    SkinRecordIOAlarm = 17,
    SkinLoginTitleBackBegin = 18,
    SkinLoginTitleBackEnd = 19,
    SkinLoginTitlePartBack = 20,
    SkinLoginBack = 21,
    SkinVideoWidgetSelected = 22,
    SkinVideoWidgetUnSelected = 23,
};

// Reads GUI/theme from the client settings and loads that skin of the data
// root (see loadSkinFrom).
void loadSkin();

// Sets the skin folder to <appFolder>/skin/<theme> (even when the rest
// fails) and fills the colours from its "skin.xml". A "skin.xml" that cannot
// be read is named once in the error log and the "default" skin is loaded in
// its place (the default skin's own damaged file gives what could be read).
// Only the loaded skin's colours remain: a name it lacks is left unreplaced
// in style sheets and its id gives the fallback colour.
void loadSkinFrom(const QString& appFolder, const QString& theme);

// The colour of the id, or Qt::darkBlue when it has none.
QColor getSkinColor(int id);

// The colour of a name of "skin.xml" (such as "#TileText"); invalid when the
// loaded skin has no such name.
QColor skinColorNamed(const QString& name);

// Replaces, in name order, every colour name of "skin.xml" by its text, then
// "@skinpath" by the skin folder.
void applySkinPath(QString& styleSheet);

// The skin folder (forward slashes, no trailing slash); empty before a load.
QString skinPath();

// "#RRGGBB" or "rgb(r, g, b)" (any case); anything else is an invalid colour.
QColor skinColorFromText(const QString& text);

// The palette from the loaded skin: links in the colour of #Link (else of
// #Border), and the window, base, text, button and highlight roles from the
// skin's colours, for what the style draws without a rule of the style
// sheet.
QPalette skinPalette(const QPalette& base);

// The style sheet of the loaded skin with its names and "@skinpath" filled
// in; empty when the skin has no "style.ss".
QString skinStyleSheet();

#pragma once
// The pictures of the function tiles (home page, device configuration panel,
// tabs): the skin's blank tile ("buttons/tile.png") with the function's short
// label drawn on it in the language of the program, so that a tile reads "Log"
// in English and «日志» in Chinese. A skin without a blank tile, or a picture
// that has no label, shows the picture as it is.
//
// The tile is drawn at each size it is shown at: the skin's own, the home
// page's and the panels' (kPanelSide) and the tabs' (kTabSide); QIcon takes
// the one of the size asked. Scaled down from a larger one, a label of a
// whole word would be a few pixels high; each tile draws its label in a font
// fitted to its own frame, or no label when that font would be below
// kLegiblePixels (the name under the tile or beside the tab names the
// function).
//
// GUI thread only.

#include <QIcon>
#include <QString>

namespace TileIcon {

// The side of a tab's icon, in pixels.
constexpr int kTabSide = 38;

// The side of a tile's picture on the home page and the panels, in pixels.
constexpr int kPanelSide = 60;

// The smallest pixel size of a label's font that a person reads.
constexpr int kLegiblePixels = 9;

// The tile for the skin picture at path (relative to the skin folder, such
// as "/buttons/Log.png").
QIcon icon(const QString& path);

// The tile's label of that picture in the present language (empty when the
// picture has none).
QString label(const QString& path);

} // namespace TileIcon

#pragma once
// The pictures of the function tiles (home page, device configuration panel,
// tabs): the skin's blank tile ("buttons/tile.png") with the function's short
// label drawn on it in the language of the program, so that a tile reads "Log"
// in English and «日志» in Chinese. A skin without a blank tile, or a picture
// that has no label, shows the picture as it is.
//
// The tile is drawn twice: at the skin's own size for the home page and the
// panels, and at the tabs' size (kTabSide), where QIcon takes the small one.
// Scaled down from the large one, a label of a whole word would be a few
// pixels high; the small tile draws its label in a font fitted to the small
// frame, or no label when that font would be below kLegiblePixels (the tab's
// own name beside the icon names the function).
//
// GUI thread only.

#include <QIcon>
#include <QString>

namespace TileIcon {

// The side of a tab's icon, in pixels.
constexpr int kTabSide = 38;

// The smallest pixel size of a label's font that a person reads.
constexpr int kLegiblePixels = 9;

// The tile for the skin picture at path (relative to the skin folder, such
// as "/buttons/Log.png").
QIcon icon(const QString& path);

// The tile's label of that picture in the present language (empty when the
// picture has none).
QString label(const QString& path);

} // namespace TileIcon

#pragma once
// The pictures of the function tiles (home page, device configuration panel,
// tabs): the skin's blank tile ("buttons/tile.png") with the function's short
// label drawn on it in the language of the program, so that a tile reads "Log"
// in English and «日志» in Chinese. A skin without a blank tile, or a picture
// that has no label, shows the picture as it is.
//
// GUI thread only.

#include <QIcon>
#include <QString>

namespace TileIcon {

// The tile for the skin picture at path (relative to the skin folder, such
// as "/buttons/Log.png").
QIcon icon(const QString& path);

// The tile's label of that picture in the present language (empty when the
// picture has none).
QString label(const QString& path);

} // namespace TileIcon

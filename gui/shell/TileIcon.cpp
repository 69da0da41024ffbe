#include "TileIcon.h"

#include "app/SkinLoader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

namespace TileIcon {

namespace {

// The label of each tile picture; the disambiguation names the function, as
// two tiles may share a label in one language and not in another.
struct Tile {
    const char* file;
    struct {
        const char* label;
        const char* function;
    } text;
};

const Tile kTiles[] = {
    {"AlarmConfig.png", QT_TRANSLATE_NOOP3("TileIcon", "AC", "Alarm Config")},
    {"AlarmInput.png", QT_TRANSLATE_NOOP3("TileIcon", "IN", "Alarm Input")},
    {"AlarmOutput.png", QT_TRANSLATE_NOOP3("TileIcon", "OUT", "Alarm Output")},
    {"AlarmInfo.png", QT_TRANSLATE_NOOP3("TileIcon", "AI", "Alarm Info")},
    {"Backup.png", QT_TRANSLATE_NOOP3("TileIcon", "BK", "Backup")},
    {"BatchUpgrade.png", QT_TRANSLATE_NOOP3("TileIcon", "BU", "Batch Upgrade")},
    {"CameraParam.png", QT_TRANSLATE_NOOP3("TileIcon", "CP", "Camera Param")},
    {"ChannelManager.png", QT_TRANSLATE_NOOP3("TileIcon", "CM", "Channel Manager")},
    {"DeviceConfig.png", QT_TRANSLATE_NOOP3("TileIcon", "DC", "Device Config")},
    {"DeviceManager.png", QT_TRANSLATE_NOOP3("TileIcon", "DM", "Device Manager")},
    {"DiskManager.png", QT_TRANSLATE_NOOP3("TileIcon", "DM", "Disk Manager")},
    {"EncodeConfig.png", QT_TRANSLATE_NOOP3("TileIcon", "EC", "Encode Config")},
    {"ExceptionHandling.png", QT_TRANSLATE_NOOP3("TileIcon", "EX", "Exception Handling")},
    {"Home.png", QT_TRANSLATE_NOOP3("TileIcon", "H", "Home")},
    {"Log.png", QT_TRANSLATE_NOOP3("TileIcon", "Log", "Log")},
    {"Map.png", QT_TRANSLATE_NOOP3("TileIcon", "Map", "Map")},
    {"Monitor.png", QT_TRANSLATE_NOOP3("TileIcon", "M", "Monitor")},
    {"Network.png", QT_TRANSLATE_NOOP3("TileIcon", "NW", "Network")},
    {"OutputMode.png", QT_TRANSLATE_NOOP3("TileIcon", "OV", "Overlay")},
    {"PTZConfig.png", QT_TRANSLATE_NOOP3("TileIcon", "PT", "PTZ Config")},
    {"PlayBack.png", QT_TRANSLATE_NOOP3("TileIcon", "PB", "Playback")},
    {"Pictures.png", QT_TRANSLATE_NOOP3("TileIcon", "SN", "Snap Config")},
    {"RecordSettings.png", QT_TRANSLATE_NOOP3("TileIcon", "RS", "Record Settings")},
    {"SystemConfig.png", QT_TRANSLATE_NOOP3("TileIcon", "SC", "System Config")},
    {"TourConfig.png", QT_TRANSLATE_NOOP3("TileIcon", "TC", "Tour Config")},
    {"UserManager.png", QT_TRANSLATE_NOOP3("TileIcon", "UM", "User Manager")},
    {"VersionInfo.png", QT_TRANSLATE_NOOP3("TileIcon", "VI", "Version Info")},
    {"VideoDetect.png", QT_TRANSLATE_NOOP3("TileIcon", "VD", "Video Detect")},
    {"ToolManager.png", QT_TRANSLATE_NOOP3("TileIcon", "TM", "Tool Manager")},
    {"decoder.png", QT_TRANSLATE_NOOP3("TileIcon", "Dec", "Decoder")},
};

const Tile* tileOf(const QString& path)
{
    const QString file = QFileInfo(path).fileName();
    for (const Tile& t : kTiles) {
        if (file == QLatin1String(t.file))
            return &t;
    }
    return nullptr;
}

// The largest bold face, from 36 pixels down to the smallest pixel size given,
// in which every line of the label fits the width and all lines the height.
// When none fits, the face at the smallest size, and *fits is false.
QFont fittedFont(const QStringList& lines, const QSize& room, int smallest, bool* fits)
{
    QFont font;
    font.setBold(true);
    for (int pixels = 36; pixels >= smallest; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& line : lines)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        if (widest <= room.width() && metrics.height() * lines.size() <= room.height()) {
            *fits = true;
            return font;
        }
    }
    *fits = false;
    return font;
}

// The blank tile with the label inside its frame (a sixth of its side on each
// side) in the skin's tile text colour; a label that fits the frame only in
// a face below the smallest legible size is left out.
QPixmap drawTile(QPixmap tile, const QString& text)
{
    const QRect inside = tile.rect().adjusted(tile.width() / 6, tile.height() / 6, -tile.width() / 6,
                                              -tile.height() / 6);
    const QStringList lines = text.split(QLatin1Char('\n'));
    bool fits = false;
    const QFont font = fittedFont(lines, inside.size(), kLegiblePixels, &fits);
    if (!fits)
        return tile;
    QColor colour = skinColorNamed(QStringLiteral("#TileText"));
    if (!colour.isValid())
        colour = getSkinColor(SkinButtonText);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(inside, Qt::AlignCenter, text);
    painter.end();
    return tile;
}

} // namespace

QString label(const QString& path)
{
    const Tile* tile = tileOf(path);
    return tile ? QCoreApplication::translate("TileIcon", tile->text.label, tile->text.function) : QString();
}

QIcon icon(const QString& path)
{
    const QString folder = skinPath();
    const QString blank = folder + QLatin1String("/buttons/tile.png");
    const QString text = label(path);
    QPixmap tile;
    if (text.isEmpty() || !QFile::exists(blank) || !tile.load(blank))
        return QIcon(folder + path);
    // Each size drawn at that size: a label shrunk with its picture would be
    // a few pixels high.
    QIcon result(drawTile(tile, text));
    for (int side : {kPanelSide, kTabSide}) {
        if (tile.width() > side)
            result.addPixmap(drawTile(tile.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation), text));
    }
    return result;
}

} // namespace TileIcon

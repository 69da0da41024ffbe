#include "SkinLoader.h"

#include "CLocalSettings.h"
#include "DamagedFile.h"
#include "DataRoot.h"
#include "XmlFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include <tinyxml.h>

namespace {

QString g_skinFolder;
QMap<QString, QString> g_colorTexts; // name -> value text, sorted by name
QMap<int, QColor> g_colors;          // id -> colour (invalid when none)

struct NamedColor {
    int id;
    const char* name;
};

// The order in which the named ids are filled.
const NamedColor kNamedColors[] = {
    {SkinStaticText, "#StaticText"},
    {SkinButtonText, "#ButtonText"},
    {SkinTitleBackBegin, "#TitleBackBegin"},
    {SkinTitleBackEnd, "#TitleBackEnd"},
    {SkinMainTitleBackBegin, "#MainTitleBackBegin"},
    {SkinMainTitleBackEnd, "#MainTitleBackEnd"},
    {SkinLoginBack, "#LoginBack"},
    {SkinVideoWidgetSelected, "#VideoWidgetSelected"},
    {SkinVideoWidgetUnSelected, "#VideoWidgetUnSelected"},
    {SkinBorder, "#Border"},
    {SkinDarkBorder, "#DarkBorder"},
    {SkinTitleTextColor, "#TitleTextColor"},
    {SkinRecordMannal, "#RecordMannal"},
    {SkinRecordRegular, "#RecordRegular"},
    {SkinRecordMotion, "#RecordMotion"},
    {SkinRecordIOAlarm, "#RecordIOAlarm"},
    {SkinLoginTitleBackBegin, "#LoginTitleBackBegin"},
    {SkinLoginTitleBackEnd, "#LoginTitleBackEnd"},
    {SkinLoginTitlePartBack, "#LoginTitlePartBack"},
};

QColor colorFromComponents(uint r, uint g, uint b)
{
    if (r > 255 || g > 255 || b > 255)
        return QColor();
    return QColor(int(r), int(g), int(b), 255);
}

} // namespace

QColor skinColorNamed(const QString& name)
{
    const auto text = g_colorTexts.constFind(name);
    return text == g_colorTexts.constEnd() ? QColor() : skinColorFromText(text.value());
}

QColor skinColorFromText(const QString& rawText)
{
    const QString text = rawText.trimmed();
    if (text.size() == 7 && text.startsWith(QLatin1Char('#'))) {
        // a pair that is no hexadecimal number reads as 0
        return colorFromComponents(text.mid(1, 2).toUInt(nullptr, 16), text.mid(3, 2).toUInt(nullptr, 16),
                                   text.mid(5, 2).toUInt(nullptr, 16));
    }
    if (text.left(3).compare(QLatin1String("rgb"), Qt::CaseInsensitive) == 0) {
        QString rest = text.mid(3);
        rest.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        const QStringList parts = rest.split(QLatin1Char(','), Qt::KeepEmptyParts);
        if (parts.size() != 3)
            return QColor();
        return colorFromComponents(parts[0].trimmed().toUInt(), parts[1].trimmed().toUInt(),
                                   parts[2].trimmed().toUInt());
    }
    return QColor();
}

void loadSkinFrom(const QString& appFolder, const QString& theme)
{
    // The folder is set first, so images are looked for there even when the
    // colours cannot be read.
    g_skinFolder = appFolder + QLatin1String("/skin/") + theme;
    // Only this skin's colours: a name that an earlier skin defined and this
    // one does not must not be replaced with the earlier skin's value.
    g_colorTexts.clear();
    g_colors.clear();

    TiXmlDocument doc;
    const QString file = g_skinFolder + QLatin1String("/skin.xml");
    if (!XmlFile::load(doc, file)) {
        if (!QFileInfo::exists(file))
            return;
        // A damaged skin: named in the error log (the program never writes
        // its skins, so there is no copy to keep), and the program takes the
        // default skin whole, its pictures and style sheet too. The default
        // skin itself gives what could be read of it.
        DamagedFile::report(file, QString::fromUtf8(doc.ErrorDesc()), false, false);
        const QString fallback = QStringLiteral("default");
        if (theme != fallback && QFileInfo::exists(appFolder + QLatin1String("/skin/") + fallback
                                                   + QLatin1String("/skin.xml"))) {
            loadSkinFrom(appFolder, fallback);
            return;
        }
    }
    const TiXmlElement* root = doc.FirstChildElement();
    if (!root)
        return;
    const TiXmlElement* colors = root->FirstChildElement("Color");
    if (!colors)
        return;
    for (const TiXmlElement* e = colors->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* name = e->Attribute("name");
        const char* value = e->Attribute("value");
        if (name && value)
            g_colorTexts.insert(QString::fromLocal8Bit(name), QString::fromLocal8Bit(value));
    }
    for (const NamedColor& named : kNamedColors)
        g_colors.insert(named.id, skinColorFromText(g_colorTexts.value(QLatin1String(named.name))));
}

void loadSkin()
{
    // The theme names a folder below skin/: a name that could leave it
    // falls back to the default skin.
    QString theme = CLocalSettings::getTheme();
    if (!DataRoot::isSafeName(theme))
        theme = QStringLiteral("default");
    loadSkinFrom(DataRoot::programFolder(), theme);
}

QColor getSkinColor(int id)
{
    const QColor color = g_colors.value(id);
    return color.isValid() ? color : QColor(Qt::darkBlue);
}

void applySkinPath(QString& styleSheet)
{
    // QMap iterates in ascending name order: a name that begins a longer one
    // is replaced inside the longer name too, as the style sheets expect.
    for (auto it = g_colorTexts.constBegin(); it != g_colorTexts.constEnd(); ++it)
        styleSheet.replace(it.key(), it.value(), Qt::CaseSensitive);
    styleSheet.replace(QLatin1String("@skinpath"), g_skinFolder, Qt::CaseSensitive);
}

QString skinPath()
{
    return g_skinFolder;
}

QPalette skinPalette(const QPalette& base)
{
    QPalette palette = base;
    // Links in the skin's link colour, else in that of #Border.
    QColor link = skinColorFromText(g_colorTexts.value(QStringLiteral("#Link")));
    if (!link.isValid())
        link = getSkinColor(SkinBorder);
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::LinkVisited, link);
    // What the style draws for controls that no rule of the style sheet
    // covers (a plain tool button, a frame, a menu) takes the skin's colours
    // too, so that their texts stand on the skin's backgrounds and not on the
    // style's light grey.
    const struct {
        QPalette::ColorRole role;
        const char* name;
    } roles[] = {
        {QPalette::Window, "#WindowBack"},     {QPalette::WindowText, "#StaticText"},
        {QPalette::Base, "#EditBack"},         {QPalette::AlternateBase, "#WindowBack"},
        {QPalette::Text, "#StaticText"},       {QPalette::Button, "#TitleBackEnd"},
        {QPalette::ButtonText, "#ButtonText"}, {QPalette::Highlight, "#Border"},
        {QPalette::HighlightedText, "#ButtonText"}, {QPalette::ToolTipBase, "#LoginBack"},
        {QPalette::ToolTipText, "#StaticText"},
    };
    for (const auto& r : roles) {
        const QColor color = skinColorFromText(g_colorTexts.value(QLatin1String(r.name)));
        if (color.isValid()) {
            palette.setColor(QPalette::Active, r.role, color);
            palette.setColor(QPalette::Inactive, r.role, color);
            palette.setColor(QPalette::Disabled, r.role, color);
        }
    }
    // Disabled controls: their texts faint, yet readable, on the window's
    // background.
    const QColor disabled = skinColorFromText(g_colorTexts.value(QStringLiteral("#DisabledText")));
    const QColor window = skinColorFromText(g_colorTexts.value(QStringLiteral("#WindowBack")));
    if (disabled.isValid()) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(QPalette::Disabled, role, disabled);
    }
    if (window.isValid())
        palette.setColor(QPalette::Disabled, QPalette::Button, window);
    return palette;
}

QString skinStyleSheet()
{
    QFile file(g_skinFolder + QLatin1String("/style.ss"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    applySkinPath(text);
    return text;
}

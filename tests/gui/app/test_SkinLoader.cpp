// The skin loader: colour texts, the named colours of "skin.xml", the style
// sheet's names and "@skinpath", and the skins the program ships.
#include "app/SkinLoader.h"

#include "app/DamagedFile.h"

#include "GuiResources.h"
#include "TempHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Creates the theme folder and writes its skin.xml, truncating any earlier one, with the given
// entries inside a <Color> element under a root of arbitrary name. The "#Border" entry in <Other>
// is green: because the empty-value case below expects dark blue, entries outside <Color> must be
// ignored.
void writeSkin(const QString& root, const QString& theme, const QByteArray& colors)
{
    QDir().mkpath(root + "/skin/" + theme);
    QFile file(root + "/skin/" + theme + "/skin.xml");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<?xml version=\"1.0\"?>\n<AnyName>\n<Other><C name=\"#Border\" value=\"#00FF00\"/></Other>\n<Color>\n" +
               colors + "</Color>\n</AnyName>\n");
}

const QColor kRed(255, 0, 0);
// The colour the loader gives for an id that has no valid entry in the loaded skin; most fallback
// expectations below compare against it.
const QColor kDarkBlue(Qt::darkBlue);

// The 19 named colours of a skin.
const char* const kColorNames[] = {
    "#StaticText", "#ButtonText", "#Border", "#DarkBorder", "#TitleTextColor", "#TitleBackBegin",
    "#TitleBackEnd", "#MainTitleBackBegin", "#MainTitleBackEnd", "#RecordMannal", "#RecordRegular",
    "#RecordMotion", "#RecordIOAlarm", "#LoginTitleBackBegin", "#LoginTitleBackEnd", "#LoginTitlePartBack",
    "#LoginBack", "#VideoWidgetSelected", "#VideoWidgetUnSelected",
};
// Nineteen ids, the same count as the names above. The gaps 1, 6, 7, 8 and 13 are ids that the
// test below expects to stay dark blue even when other names are set.
const int kColorIds[] = {0, 2, 3, 4, 5, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

} // namespace

// Accepted texts are six hex digits or rgb() with exactly three parts from 0 to 255,
// case-insensitive and trimmed. Short hex, two or four parts, 256, colour words and empty text all
// fall back to dark blue, and alpha is always opaque.
TEST(SkinLoader, BorderColourTexts)
{
    struct Case {
        const char* value;
        QColor expected;
    };
    const Case cases[] = {
        {"#FF0000", kRed},
        {"rgb(255, 0, 0)", kRed},
        {"RGB(255,0,0)", kRed},
        {"  #ff0000  ", kRed},
        {"Rgb((255),0,0)", kRed},
        {"#102030", QColor(0x10, 0x20, 0x30)},
        {"#F00", kDarkBlue},
        {"rgb(1,2)", kDarkBlue},
        {"rgb(1,2,3,4)", kDarkBlue},
        {"rgb(256,0,0)", kDarkBlue},
        {"red", kDarkBlue},
        {"", kDarkBlue},
        {"#GG0000", QColor(0, 0, 0)}, // a pair that is no number reads as 0
    };
    // One home serves every case: each writeSkin truncates skin.xml and each load replaces the
    // previous skin, so no case sees another's colour.
    TempHome home;
    for (const Case& c : cases) {
        writeSkin(home.path(), "t", QByteArray("<Border name=\"#Border\" value=\"") + c.value + "\"/>\n");
        loadSkinFrom(home.path(), "t");
        EXPECT_EQ(getSkinColor(SkinBorder), c.expected) << c.value;
        EXPECT_EQ(getSkinColor(SkinBorder).alpha(), 255) << c.value;
    }
}

TEST(SkinLoader, NamedIdsLaterEntriesAndIdsWithoutName)
{
    TempHome home;
    // A is overwritten by B; an entry lacking value or name is dropped, so #RecordMotion stays at
    // the fallback.
    writeSkin(home.path(), "t",
              "<A name=\"#LoginBack\" value=\"#010203\"/>\n"
              "<B name=\"#LoginBack\" value=\"#040506\"/>\n" // a later entry replaces an earlier one
              "<C name=\"#RecordMotion\"/>\n"                  // no value: skipped
              "<D value=\"#FFFFFF\"/>\n"                       // no name: skipped
              "<E name=\"#VideoWidgetSelected\" value=\"rgb(7, 8, 9)\"/>\n");
    loadSkinFrom(home.path(), "t");
    EXPECT_EQ(getSkinColor(SkinLoginBack), QColor(4, 5, 6));
    EXPECT_EQ(getSkinColor(SkinVideoWidgetSelected), QColor(7, 8, 9));
    EXPECT_EQ(getSkinColor(SkinRecordMotion), kDarkBlue);
    // Ids that no entry names, plus a negative id and one far out of range, all give the fallback
    // rather than failing.
    for (int id : {1, 6, 7, 8, 13, 24, -1, 1000})
        EXPECT_EQ(getSkinColor(id), kDarkBlue) << id;
    // The skin path is the root, "/skin/" and the theme, with no trailing slash.
    EXPECT_EQ(skinPath(), home.path() + "/skin/t");
}

TEST(SkinLoader, StyleSheetNamesInNameOrderAndSkinPath)
{
    TempHome home;
    writeSkin(home.path(), "t",
              "<A name=\"#Title\" value=\"#111111\"/>\n"
              "<B name=\"#TitleBackBegin\" value=\"#222222\"/>\n"
              "<C name=\"#Custom\" value=\"rgb(1, 2, 3)\"/>\n");
    loadSkinFrom(home.path(), "t");
    QString sheet = "a { color: #Custom; background: #Title; border: #TitleBackBegin; image: url(@skinpath/x.png); }"
                    " b { image: url(@skinpath/y.png); color: #Unknown; }";
    // Names are replaced one after another in name order, plain text within text, so the shorter
    // "#Title" reaches "#TitleBackBegin" first. The unknown name is left untouched, and every
    // "@skinpath" becomes the skin folder.
    applySkinPath(sheet);
    // "#Title" comes first in name order and is replaced inside the longer
    // name too
    EXPECT_EQ(sheet, "a { color: rgb(1, 2, 3); background: #111111; border: #111111BackBegin; image: url(" +
                         home.path() + "/skin/t/x.png); }" + " b { image: url(" + home.path() +
                         "/skin/t/y.png); color: #Unknown; }");
    EXPECT_FALSE(skinPath().endsWith('/'));
}

TEST(SkinLoader, AnotherSkinKeepsNoneOfTheEarlierSkinsColours)
{
    TempHome home;
    writeSkin(home.path(), "first",
              "<A name=\"#Title\" value=\"#111111\"/>\n"
              "<B name=\"#LoginBack\" value=\"#010203\"/>\n");
    writeSkin(home.path(), "second", "<A name=\"#TitleBackBegin\" value=\"#222222\"/>\n");
    loadSkinFrom(home.path(), "first");
    ASSERT_EQ(getSkinColor(SkinLoginBack), QColor(1, 2, 3));
    // Loading "second" must clear the first skin's names and colours, not merge with them.
    loadSkinFrom(home.path(), "second");
    // The first skin's "#Title" would turn "#TitleBackBegin" into
    // "#111111BackBegin" before the second skin's own name is seen.
    QString sheet = "a { border: #TitleBackBegin; color: #Title; }";
    applySkinPath(sheet);
    // "#Title" stays as written because only the second skin's names apply now.
    EXPECT_EQ(sheet, "a { border: #222222; color: #Title; }");
    // The first skin's LoginBack does not carry over, so the id falls back to dark blue.
    EXPECT_EQ(getSkinColor(SkinLoginBack), kDarkBlue);
    EXPECT_EQ(getSkinColor(SkinTitleBackBegin), QColor(0x22, 0x22, 0x22));
}

TEST(SkinLoader, MissingThemeKeepsFolderAndGivesEmptyStyleSheet)
{
    TempHome home;
    // No skin.xml exists and no default skin was written, so there is nothing to fall back to. The
    // folder is still taken as the skin path and the style sheet is empty.
    loadSkinFrom(home.path(), "nothing-here");
    EXPECT_EQ(skinPath(), home.path() + "/skin/nothing-here");
    EXPECT_TRUE(skinStyleSheet().isEmpty());
    QString sheet = "url(@skinpath/a.png)";
    applySkinPath(sheet);
    // "@skinpath" is replaced even with no sheet loaded, using the missing theme's folder.
    EXPECT_EQ(sheet, "url(" + home.path() + "/skin/nothing-here/a.png)");
}

// A skin.xml that cannot be read (left cut short by a crash, overwritten)
// is named once in the error log, and the program takes the default skin
// whole in its place; never a crash.
TEST(SkinLoader, ADamagedSkinIsNamedOnceAndTheDefaultSkinTakesItsPlace)
{
    TempHome home;
    QDir().mkpath(home.path() + "/ErrorLog");
    // The empty log is created first so each case can truncate it and count the damaged file's
    // path in what is written.
    const QString errorLog = home.path() + "/ErrorLog/Ostrel_Error_Log_1.txt";
    {
        QFile log(errorLog);
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    }
    writeSkin(home.path(), "default", "<A name=\"#LoginBack\" value=\"#0A0B0C\"/>\n");
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"cut inside a character",
         "<?xml version=\"1.0\"?>\n<Skin><Color><A name=\"#LoginBack\" value=\"#FF0000\"/>\xc3"},
        {"no XML", QByteArray("\x01\x02\x03\xff\xfe", 5)},
        {"empty", ""},
        {"unclosed", "<Skin><Color><A name=\"#LoginBack\" value=\"#FF0000\"/>"},
    };
    const QString file = home.path() + "/skin/t/skin.xml";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what was already reported. Without this, every case after the first would log
        // nothing and its count of one would fail.
        DamagedFile::resetReported();
        QFile::resize(errorLog, 0);
        QDir().mkpath(home.path() + "/skin/t");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        // The second load of the same damaged file must still fall back but add no second log
        // line.
        for (int i = 0; i < 2; ++i) {
            loadSkinFrom(home.path(), "t");
            // The fallback switches the whole skin: the path moves to "default" and the default's
            // #LoginBack (0A0B0C = 10, 11, 12) replaces the damaged file's red.
            EXPECT_EQ(skinPath(), home.path() + "/skin/default");
            EXPECT_EQ(getSkinColor(SkinLoginBack), QColor(10, 11, 12));
        }
        QFile log(errorLog);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        // Counts occurrences of the damaged file's full path in the log bytes; exactly 1 means it
        // is named once across both loads.
        EXPECT_EQ(log.readAll().count(file.toLocal8Bit()), 1) << "named once";
    }
}

// The shipped skins: every named colour is a colour, the two skins differ,
// and their style sheets leave no colour name and no missing picture behind.
TEST(SkinLoader, ShippedSkinsAreComplete)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    EXPECT_TRUE(QFileInfo::exists(home.file("version.txt")));
    // Filled only on the "default" pass. The "light" pass compares against it, so the theme order
    // in the loop matters.
    QMap<int, QColor> first;
    for (const char* theme : {"default", "light"}) {
        SCOPED_TRACE(theme);
        const QString folder = home.path() + "/skin/" + theme;
        QFile xml(folder + "/skin.xml");
        ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
        const QByteArray text = xml.readAll();
        for (const char* name : kColorNames)
            EXPECT_TRUE(text.contains(QByteArray("name=\"") + name + "\"")) << name;

        loadSkinFrom(home.path(), theme);
        int differing = 0;
        for (int id : kColorIds) {
            // dark blue is what an id without a valid colour gives
            EXPECT_NE(getSkinColor(id), kDarkBlue) << id;
            // On the default pass the map is still empty, so nothing is counted; only the light
            // pass counts ids whose colour differs.
            if (!first.isEmpty() && first.value(id) != getSkinColor(id))
                ++differing;
            if (QString(theme) == "default")
                first.insert(id, getSkinColor(id));
        }
        if (QString(theme) == "light") {
            // At least 15 of the 19 ids must differ between the two skins.
            EXPECT_GE(differing, 15);
        }

        const QString sheet = skinStyleSheet();
        ASSERT_FALSE(sheet.isEmpty());
        EXPECT_FALSE(sheet.contains("@skinpath"));
        // what is left after a "#" is a hexadecimal colour
        const QRegularExpression leftover("#(?![0-9A-Fa-f]{6}\\b)[A-Za-z]\\w*");
        EXPECT_FALSE(leftover.match(sheet).hasMatch()) << leftover.match(sheet).captured().toStdString();
        const QRegularExpression url("url\\(([^)]*)\\)");
        for (auto it = url.globalMatch(sheet); it.hasNext();) {
            const QString file = it.next().captured(1);
            // Every url() must point inside this theme's folder and name an existing file, which
            // also proves "@skinpath" was expanded.
            EXPECT_TRUE(file.startsWith(folder + "/")) << file.toStdString();
            EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        }
        EXPECT_TRUE(QFileInfo::exists(folder + "/icons/ostrel.png"));
    }
}

// In every skin the selected tab of a tab widget stands out from the others:
// the mean colours of the two tabs' pictures lie apart.
TEST(SkinLoader, TheSelectedTabStandsOutInEverySkin)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    for (const char* theme : {"default", "light"}) {
        SCOPED_TRACE(theme);
        loadSkinFrom(home.path(), theme);
        QTabWidget tabs;
        // The skin's style sheet is applied to a real tab widget, so the tabs are drawn as the
        // program would draw them.
        tabs.setStyleSheet(skinStyleSheet());
        tabs.addTab(new QWidget, QStringLiteral("General"));
        tabs.addTab(new QWidget, QStringLiteral("Network"));
        tabs.resize(400, 200);
        tabs.setCurrentIndex(0);
        tabs.show();
        // Lets the shown widget polish and lay out before grab() renders it.
        QApplication::processEvents();
        const QImage shot = tabs.grab().toImage();
        QTabBar* bar = tabs.tabBar();
        auto mean = [&](int index) {
            // The tab's rectangle in the tab bar is mapped to the widget's coordinates and shrunk
            // by 3 pixels on each side, which keeps its border out of the mean.
            const QRect r = bar->tabRect(index).translated(bar->mapTo(&tabs, QPoint())).adjusted(3, 3, -3, -3);
            long long red = 0, green = 0, blue = 0, n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    red += c.red(), green += c.green(), blue += c.blue(), ++n;
                }
            return QColor(int(red / n), int(green / n), int(blue / n));
        };
        const QColor selected = mean(0);
        const QColor other = mean(1);
        // Sum of the absolute channel differences. For example, (200, 200, 200) against (170, 180,
        // 190) gives 30 + 20 + 10 = 60, just enough to pass.
        const int distance = qAbs(selected.red() - other.red()) + qAbs(selected.green() - other.green())
                             + qAbs(selected.blue() - other.blue());
        EXPECT_GE(distance, 60) << selected.name().toStdString() << " against " << other.name().toStdString();
    }
}

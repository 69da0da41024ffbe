// Every image the shared widgets name lies in both skins and loads, and so
// does every image the code asks a skin for.
#include "ShellSkin.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QMovie>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

TEST(SkinImagesTest, BothSkinsCarryTheSharedWidgetsImages)
{
    SkinnedHome home;
    const char* const images[] = {"/buttons/sys_min.png", "/buttons/sys_max.png", "/buttons/sys_normal.png",
                                  "/buttons/sys_cls.png", "/buttons/skin.png", "/icons/cleartext.png"};
    const char* const movies[] = {"/image/loading_124_124.gif", "/image/alarmtip.gif"};
    for (const char* theme : {"default", "light"}) {
        const QString folder = home.home.path() + "/skin/" + theme;
        for (const char* image : images) {
            QImageReader reader(folder + image);
            EXPECT_FALSE(reader.read().isNull()) << theme << image;
        }
        for (const char* movie : movies) {
            QMovie m(folder + movie);
            EXPECT_TRUE(m.isValid()) << theme << movie;
            EXPECT_GT(m.frameCount(), 1) << theme << movie;
        }
    }
}

namespace {

// Every double-quoted string of the GUI's sources, with the file it is in.
QList<QPair<QString, QString>> sourceLiterals()
{
    QList<QPair<QString, QString>> out;
    const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QDirIterator it(QStringLiteral(OSTREL_SOURCE_DIR "/gui"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = literal.globalMatch(text); m.hasNext();)
            out << qMakePair(m.next().captured(1), it.filePath());
    }
    return out;
}

// The files of a skin below its folder ("icons/Group.png", ...).
QStringList skinFiles(const QString& skin)
{
    QStringList out;
    const QDir root(GuiResources::builtFolder() + "/skin/" + skin);
    for (QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        out << root.relativeFilePath(it.next());
    return out;
}

} // namespace

// Every image name the code asks a skin for lies in both skins beside the
// program: full names ("/icons/Group.png"), numbered names
// ("/buttons/split%1.png": the same numbers in both), names put together
// from a folder and a table of names in one file ("/buttons/" + "SaveView" +
// ".png"), bare file names that one skin has, and every "@skinpath" picture
// of either style sheet. The face pictures lie beside the program.
TEST(SkinImagesTest, EveryImageTheCodeAsksASkinForIsInBothSkins)
{
    const QStringList skins = {"default", "light"};
    QMap<QString, QStringList> files;
    for (const QString& skin : skins) {
        files[skin] = skinFiles(skin);
        ASSERT_GT(files[skin].size(), 50) << skin.toStdString();
    }
    const QRegularExpression skinImage(QStringLiteral("^/((icons|icon|buttons|image|logos)/[^/\"]+\\.(png|gif))$"));
    const QRegularExpression folderOnly(QStringLiteral("^/(icons|icon|buttons|image|logos)/$"));
    const QRegularExpression word(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const auto literals = sourceLiterals();
    ASSERT_GT(literals.size(), 1000);

    QSet<QString> folderFiles; // files that put names together with a folder literal
    for (const auto& l : literals) {
        if (folderOnly.match(l.first).hasMatch())
            folderFiles << l.second;
    }
    int asked = 0;
    auto expectInBoth = [&](const QString& relative, const QString& where) {
        ++asked;
        for (const QString& skin : skins)
            EXPECT_TRUE(files[skin].contains(relative)) << skin.toStdString() << " lacks " << relative.toStdString()
                                                        << " (" << where.toStdString() << ")";
    };
    for (const auto& l : literals) {
        const QString& text = l.first;
        const auto full = skinImage.match(text);
        if (full.hasMatch()) {
            QString relative = full.captured(1);
            if (!relative.contains('%')) {
                expectInBoth(relative, l.second);
                continue;
            }
            // Numbered names: each skin has some, and the same ones.
            QStringList pieces = relative.split(QRegularExpression("%\\d"));
            for (QString& piece : pieces)
                piece = QRegularExpression::escape(piece);
            const QRegularExpression numbered("^" + pieces.join("\\d+") + "$");
            QStringList found[2];
            for (int s = 0; s < 2; ++s)
                found[s] = files[skins[s]].filter(numbered);
            EXPECT_FALSE(found[0].isEmpty()) << relative.toStdString();
            EXPECT_EQ(found[0], found[1]) << relative.toStdString();
            asked += found[0].size();
            continue;
        }
        if (text.startsWith('/') || text.contains(' '))
            continue;
        if (text.endsWith(".png") || text.endsWith(".gif")) {
            // A bare name: where one skin has it, the other has it too.
            for (const QString& skin : skins) {
                for (const QString& relative : files[skin]) {
                    if (QFileInfo(relative).fileName() == text)
                        expectInBoth(relative, l.second);
                }
            }
        } else if (folderFiles.contains(l.second) && word.match(text).hasMatch()) {
            for (const QString& skin : skins) {
                for (const QString& relative : files[skin]) {
                    if (QFileInfo(relative).completeBaseName() == text)
                        expectInBoth(relative, l.second);
                }
            }
        }
    }
    // The style sheets' pictures.
    const QRegularExpression url(QStringLiteral("url\\(@skinpath/([^)]+)\\)"));
    for (const QString& skin : skins) {
        QFile sheet(GuiResources::builtFolder() + "/skin/" + skin + "/style.ss");
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly)) << skin.toStdString();
        const QString text = QString::fromUtf8(sheet.readAll());
        for (auto m = url.globalMatch(text); m.hasNext();)
            expectInBoth(m.next().captured(1), skin + "/style.ss");
    }
    EXPECT_GT(asked, 100);

    // The face attribute pictures: application folder + "/face/MGSH.png".
    for (int bits = 0; bits < 16; ++bits) {
        const QString name = QStringLiteral("%1%2%3%4.png")
                                 .arg(bits >> 3 & 1).arg(bits >> 2 & 1).arg(bits >> 1 & 1).arg(bits & 1);
        EXPECT_FALSE(QImage(GuiResources::builtFolder() + "/face/" + name).isNull()) << name.toStdString();
    }
}

// The program's own files come from its folder whatever OSTREL_HOME says:
// the login dialog and the main window look the same when the data root is
// the program folder (no OSTREL_HOME) and when it is an empty folder of its
// own, and differ from those of a program folder without its skins.
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A copy of the program in a folder of its own (it finds its libraries by
// their absolute build paths), with or without the built files beside it.
QString copyProgram(const QString& folder, bool withResources)
{
    QDir().mkpath(folder);
    const QString target = folder + QLatin1String("/Ostrel");
    if (!QFile::copy(ProgramUnderXvfb::program(), target))
        return QString();
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner);
    if (withResources && !GuiResources::installInto(folder))
        return QString();
    return target;
}

struct Looks {
    QImage login;
    QImage main;
};

// Starts the program on the data root, keeps the login dialog's picture, logs
// in with the keyboard and keeps the main window's picture.
// The area of the screen once the screen stands still (the windows there
// finished painting); a null image when no screenshot could be taken.
QImage settled(const ProgramUnderXvfb& run, const QString& name, const QRect& area)
{
    if (!run.stillScreenshot(name))
        return QImage();
    return ProgramUnderXvfb::screenshotImage(name).copy(area).convertToFormat(QImage::Format_RGB32);
}

Looks looksOf(const QString& program, const QString& dataRoot, bool withHome, const QString& name)
{
    Looks looks;
    ProgramUnderXvfb run(dataRoot);
    if (!run.hasDisplay())
        return looks;
    QProcessEnvironment env = run.environment();
    if (!withHome)
        env.remove(QStringLiteral("OSTREL_HOME"));
    {
        QSettings s(dataRoot + QLatin1String("/config.ini"), QSettings::IniFormat);
        s.setValue("GUI/showwizard", false);
    }
    if (!run.start(env, program))
        return looks;
    const auto login = run.waitForWindow(QSize(500, 300));
    if (!login.window)
        return looks;
    looks.login = settled(run, name + QLatin1String("_login.png"), login.rect);
    run.key(login.window, "Tab");
    run.type("tuvek");
    run.key(login.window, "Return");
    const auto main = run.waitForWindow(ProgramUnderXvfb::mainWindowSize());
    if (!main.window)
        return looks;
    looks.main = settled(run, name + QLatin1String("_main.png"), main.rect);
    return looks;
}

} // namespace

TEST(ProgramFiles, LoginAndMainWindowLookTheSameWithAndWithoutADataRootOfTheirOwn)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // The program in a folder that is its own data root (no OSTREL_HOME).
    const QString alone = copyProgram(scratch.filePath("alone"), true);
    ASSERT_FALSE(alone.isEmpty());
    const Looks beside = looksOf(alone, scratch.filePath("alone"), false, "files_no_home");
    // The built program with an empty data root of its own.
    QDir().mkpath(scratch.filePath("home"));
    const Looks home = looksOf(ProgramUnderXvfb::program(), scratch.filePath("home"), true, "files_own_home");
    // A program folder without its skins: what a lost skin looks like.
    const QString bare = copyProgram(scratch.filePath("bare"), false);
    ASSERT_FALSE(bare.isEmpty());
    const Looks unskinned = looksOf(bare, scratch.filePath("bare"), false, "files_no_skin");

    ASSERT_FALSE(beside.login.isNull()) << "no login dialog";
    ASSERT_FALSE(beside.main.isNull()) << "no main window";
    ASSERT_FALSE(home.login.isNull()) << "no login dialog with OSTREL_HOME";
    ASSERT_FALSE(home.main.isNull()) << "no main window with OSTREL_HOME";
    ASSERT_FALSE(unskinned.login.isNull());
    ASSERT_FALSE(unskinned.main.isNull());

    EXPECT_LT(ProgramUnderXvfb::differingShare(beside.login, home.login), 0.01);
    EXPECT_LT(ProgramUnderXvfb::differingShare(beside.main, home.main), 0.02);
    // The comparison sees a lost skin.
    EXPECT_GT(ProgramUnderXvfb::differingShare(beside.login, unskinned.login), 0.10);
    EXPECT_GT(ProgramUnderXvfb::differingShare(beside.main, unskinned.main), 0.10);
    // Nothing of the program's own was looked for in the data root.
    EXPECT_FALSE(QFileInfo::exists(scratch.filePath("home/skin")));
}

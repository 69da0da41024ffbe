// The whole program under Xvfb started by an ordinary account (a fresh user
// id with a home of its own), from a program folder it cannot write, as a
// program installed for the whole system, or a tree another account built,
// is started: it keeps the account's data in the account's own data folder
// ($XDG_DATA_HOME/Ostrel, by default ~/.local/share/Ostrel), a second copy
// there brings it forward, and a data root it cannot write is
// named with the reason instead. The install for every account (the
// README's "cmake --install") starts from its own folders.
#include "ChildProcess.h"
#include "ProgramUnderXvfb.h"
#include "UnprivilegedUser.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QSize kLoginDialog(500, 300);

// The box of a copy that ends at once: on the screen, then closed with
// Return; the copy's exit code, or -1 when it did not end.
int closeBoxAndEnd(const ProgramUnderXvfb& program, ChildProcess& copy, const QString& shot)
{
    QByteArray window;
    for (QDeadlineTimer shown(generousDeadline(30000)); window.isEmpty() && !shown.hasExpired(); QThread::msleep(100))
        window = program.onDisplay("xdotool", {"search", "--onlyvisible", "--pid", QString::number(copy.processId())})
                     .trimmed();
    if (window.isEmpty())
        return -1;
    program.screenshot(shot);
    program.onDisplay("xdotool",
                      {"windowfocus", "--sync", QString::fromLatin1(window.split('\n').first()), "key", "Return"});
    if (!copy.waitForFinished(generousDeadline(20000)))
        return -1;
    return copy.exitStatus() == QProcess::NormalExit ? copy.exitCode() : -1;
}

} // namespace

TEST(ProgramAsUser, AProgramFolderItCannotWriteKeepsItsDataInItsOwnDataFolder)
{
    UnprivilegedUser user;
    const QString why = user.whyNotAnInstalledRun(ProgramUnderXvfb::program());
    if (!user.isFresh() && !why.isEmpty())
        GTEST_SKIP() << why.toStdString(); // the tests' own account built the tree
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    const QString programFolder = QFileInfo(ProgramUnderXvfb::program()).absolutePath();

    struct Case {
        const char* xdgDataHome; // relative to the home; none when empty
        const char* dataRoot;    // relative to the home
    };
    const Case cases[] = {{"", ".local/share/Ostrel"}, {"xdg data", "xdg data/Ostrel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataRoot);
        const QString root = user.homeFile(QString::fromUtf8(c.dataRoot));
        ProgramUnderXvfb program(root);
        ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
        program.runAs(user);
        QProcessEnvironment env = program.environment();
        if (*c.xdgDataHome)
            env.insert("XDG_DATA_HOME", user.homeFile(QString::fromUtf8(c.xdgDataHome)));
        env.remove("OSTREL_HOME");
        ASSERT_TRUE(program.start(env));
        ASSERT_NE(program.waitForWindow(kLoginDialog).window, WId(0))
            << "no login dialog; the program " << (program.process().state() == QProcess::Running ? "runs" : "ended");
        EXPECT_TRUE(QFileInfo::exists(root + "/Ostrel.lock"));
        EXPECT_TRUE(QFileInfo::exists(root + "/ErrorLog"));
        EXPECT_EQ(QFileInfo(root).ownerId(), user.uid());
        EXPECT_FALSE(QFileInfo::exists(programFolder + "/Ostrel.lock"));

        if (*c.xdgDataHome)
            continue;
        // A second copy of this account finds the first one's lock there and
        // brings it forward: it ends by itself, with no box.
        ChildProcess second;
        user.apply(second);
        second.setProcessEnvironment(env);
        second.start(ProgramUnderXvfb::program(), QStringList());
        ASSERT_TRUE(second.waitForStarted());
        const QByteArray said = saysUntil(second, "Ostrel is running");
        EXPECT_TRUE(said.contains("Ostrel is running")) << said.constData();
        // (It may have ended while its words were read.)
        ASSERT_TRUE(second.state() == QProcess::NotRunning || second.waitForFinished(generousDeadline(20000)))
            << "the second copy waits (for a box?)";
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_EQ(program.process().state(), QProcess::Running);
    }
}

TEST(ProgramAsUser, ADataRootItCannotWriteIsNamedWithTheReasonNotAsRunning)
{
    UnprivilegedUser user;
    ASSERT_TRUE(user.isReady()) << user.why().toStdString();
    // OSTREL_HOME names a folder that the account may read only: root's,
    // when the test runs as root and the account is a fresh user id; the
    // account's own without the right to write, when an ordinary account
    // runs the test and is the account itself.
    QTemporaryDir readOnly(QDir::cleanPath(user.home() + "/../read-only-XXXXXX"));
    ASSERT_TRUE(readOnly.isValid());
    ::chmod(QFile::encodeName(readOnly.path()).constData(), user.isFresh() ? 0755 : 0555);
    ASSERT_FALSE(user.canWrite(readOnly.path()));

    ProgramUnderXvfb program(readOnly.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    ChildProcess copy;
    user.apply(copy);
    program.runAs(user);
    copy.setProcessEnvironment(program.environment());
    copy.start(ProgramUnderXvfb::program(), QStringList());
    ASSERT_TRUE(copy.waitForStarted());
    const QString expected = QStringLiteral("Ostrel cannot keep its data in %1: Permission denied").arg(readOnly.path());
    const QByteArray said = saysUntil(copy, expected.toUtf8());
    EXPECT_TRUE(said.contains(expected.toUtf8())) << said.constData();
    EXPECT_FALSE(said.contains("is running")) << said.constData();
    EXPECT_EQ(closeBoxAndEnd(program, copy, "program_as_user_data_root_refused.png"), 1);
    EXPECT_TRUE(QDir(readOnly.path()).isEmpty());
}

TEST(ProgramAsUser, TheInstallForEveryAccountStartsFromItsOwnFolders)
{
    UnprivilegedUser user;
    ASSERT_TRUE(user.isReady()) << user.why().toStdString();
    // What the README's install command does, into a folder of root's.
    const QString prefix = QDir::cleanPath(user.home() + "/../opt/ostrel");
    ASSERT_TRUE(QDir().mkpath(prefix));
    const QString build = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..");
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start("cmake", {"--install", build, "--prefix", prefix});
    ASSERT_TRUE(install.waitForFinished(generousDeadline(300000)));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().constData();
    for (const QString& folder : {QDir::cleanPath(prefix + "/.."), prefix})
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    const QString installed = prefix + "/bin/Ostrel";
    for (const char* file : {"RestoreData", "version.txt", "skin/default/style.ss", "translations/Russian.qm",
                             "sound/English/motion.wav"})
        EXPECT_TRUE(QFileInfo::exists(prefix + "/bin/" + file)) << file;
    const QString why = user.whyNotAnInstalledRun(installed);
    if (!user.isFresh() && !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();

    ProgramUnderXvfb program(user.dataFolder());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    program.runAs(user);
    ASSERT_TRUE(program.start(program.environment(), installed));
    ASSERT_NE(program.waitForWindow(kLoginDialog).window, WId(0))
        << "no login dialog; the program " << (program.process().state() == QProcess::Running ? "runs" : "ended");
    EXPECT_TRUE(QFileInfo::exists(user.dataFolder() + "/Ostrel.lock"));
    // The libraries are the installed ones, not the build's.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.pid()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_TRUE(mapped.contains(QFile::encodeName(prefix + "/lib/libTamberClient.so")));
    EXPECT_FALSE(mapped.contains(QFile::encodeName(build + "/lib/")));
}

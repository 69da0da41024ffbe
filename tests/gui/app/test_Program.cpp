// The program as a whole under a private X server: a second copy on the same
// data root shows "Ostrel is running" and ends with 0, the first runs on.
#include "ChildProcess.h"
#include "OnDisplay.h"
#include "TempHome.h"
#include "Xvfb.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QString program()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/Ostrel");
}

QProcessEnvironment programEnvironment(const QString& home, const std::string& display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
    env.insert(QStringLiteral("OSTREL_HOME"), home);
    return env;
}

// Runs a command on the display; its standard output.
QByteArray onDisplay(const std::string& display, const QString& command, const QStringList& args)
{
    QByteArray out;
    screenprobe::runOnDisplay(QString::fromStdString(display), command, args, &out);
    return out;
}

// Screenshots of the whole-program checks go beside the build's programs.
QString screenshotPath(const QString& name)
{
    return screenprobe::screenshotFolder() + QLatin1Char('/') + name;
}

} // namespace

TEST(Program, SecondCopyOnTheSameDataRootSaysRunningAndEndsWith0)
{
    ostrel::test::Xvfb x;
    ASSERT_FALSE(x.display().empty());
    TempHome home;
    ChildProcess first;
    first.setProcessEnvironment(programEnvironment(home.path(), x.display()));
    first.start(program(), QStringList());
    ASSERT_TRUE(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(home.file("Ostrel.lock")), 30000);

    ChildProcess second;
    second.setProcessEnvironment(programEnvironment(home.path(), x.display()));
    second.start(program(), QStringList());
    ASSERT_TRUE(second.waitForStarted());
    QByteArray said;
    QDeadlineTimer deadline(30000);
    while (!said.contains("Ostrel is running") && !deadline.hasExpired() && second.state() == QProcess::Running) {
        second.waitForReadyRead(200);
        said += second.readAllStandardError();
    }
    ASSERT_TRUE(said.contains("Ostrel is running")) << said.constData();

    // the box is on the screen; OK closes it
    QByteArray window;
    for (QDeadlineTimer shown(30000); window.isEmpty() && !shown.hasExpired(); QThread::msleep(100))
        window = onDisplay(x.display(), "xdotool",
                           {"search", "--onlyvisible", "--pid", QString::number(second.processId())})
                     .trimmed();
    ASSERT_FALSE(window.isEmpty());
    onDisplay(x.display(), "import", {"-window", "root", screenshotPath("gui_app_second_copy.png")});
    onDisplay(x.display(), "xdotool", {"windowfocus", "--sync", QString::fromLatin1(window.split('\n').first()), "key", "Return"});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    // the first copy is not disturbed: it runs and still holds the lock
    // (the second copy, ended, can do nothing more to either)
    EXPECT_EQ(first.state(), QProcess::Running);
    QLockFile held(home.file("Ostrel.lock"));
    qint64 holder = 0;
    QString host, application;
    ASSERT_TRUE(held.getLockInfo(&holder, &host, &application));
    EXPECT_EQ(holder, first.processId());
    first.terminate();
    first.waitForFinished(20000);
}

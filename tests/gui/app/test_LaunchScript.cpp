// The launch part of the run command (scripts/launch.sh) on the built tree:
// without an X display it says so and starts nothing; with one it starts the
// example devices and the program, and whatever ends the run, no simulator
// stays behind. A Recovery's program, which the restore program starts
// outside the script, keeps the script's simulator until it ends; a second
// run brings the running program forward and leaves its devices as they are;
// an example address that is taken is named, with whose devices answer there.
#include "ChildProcess.h"
#include "PollUntil.h"
#include "ProgramUnderXvfb.h"
#include "RecoveryRun.h"
#include "TempHome.h"
#include "Xvfb.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <sys/wait.h>

namespace {

const QString kNoDisplayMessage = QStringLiteral(
    "Ostrel needs an X display: run it in a desktop session, or start one with `Xvfb :99 &` and set DISPLAY=:99");
const char* const kDeviceAddresses[] = {"127.0.0.11", "127.0.0.12", "127.0.0.13", "127.0.0.14"};
constexpr quint16 kDevicePort = 34567;
constexpr quint16 kControlPort = 34499;
constexpr quint16 kCloudPort = 15010;

QString launchScript()
{
    return QStringLiteral(OSTREL_SOURCE_DIR "/scripts/launch.sh");
}

QString builtTree()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String("/.."));
}

QProcessEnvironment launchEnvironment(const QString& home, const QString& display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("OSTREL_HOME"), home);
    return env;
}

bool answers(const char* address, quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QString::fromLatin1(address), port);
    return socket.waitForConnected(500);
}

bool portFree(const char* address, quint16 port)
{
    QTcpServer server;
    return server.listen(QHostAddress(QString::fromLatin1(address)), port);
}

// The children of a process by their command name.
std::map<std::string, pid_t> children(qint64 pid)
{
    std::map<std::string, pid_t> result;
    QFile list(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!list.open(QIODevice::ReadOnly))
        return result;
    for (const QByteArray& id : list.readAll().simplified().split(' ')) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(id)));
        if (!id.isEmpty() && comm.open(QIODevice::ReadOnly))
            result[comm.readAll().trimmed().toStdString()] = pid_t(id.toLongLong());
    }
    return result;
}

bool processGone(pid_t pid)
{
    // the script reaps its children: a reaped process has no /proc entry
    return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// The number of processes in the session sid (field 6 of /proc/<pid>/stat).
int sessionMembers(qint64 sid)
{
    int members = 0;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        entry.toLongLong(&number);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid pgrp session: the name may hold spaces, so
        // count from its closing parenthesis.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        members += rest.size() > 3 && rest.at(3).toLongLong() == sid ? 1 : 0;
    }
    return members;
}

void writeStandIn(const QString& path, const QString& marker)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("#!/bin/sh\ntouch '" + marker + "'\nsleep 30\n").toLocal8Bit());
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner);
}

} // namespace

TEST(LaunchScript, WithoutDisplayItSaysSoAndStartsNothing)
{
    TempHome home;
    // a built tree of stand-ins that leave a mark when started
    const QString tree = home.file("tree");
    QDir().mkpath(tree + "/bin");
    writeStandIn(tree + "/bin/Ostrel", home.file("ostrel-started"));
    writeStandIn(tree + "/bin/devsim", home.file("devsim-started"));

    for (const QString& display : {QString(), QStringLiteral(":9876")}) {
        // In a session of its own, so that whatever it started can be told
        // apart and waited for.
        ChildProcess script;
        script.setProcessEnvironment(launchEnvironment(home.path(), display));
        script.start(QStringLiteral("setsid"), {QStringLiteral("bash"), launchScript(), QStringLiteral("--build"), tree});
        ASSERT_TRUE(script.waitForStarted(10000));
        const qint64 session = script.processId();
        ASSERT_TRUE(script.waitForFinished(30000));
        EXPECT_EQ(script.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(script.exitCode(), 1) << display.toStdString();
        const QString output = QString::fromLocal8Bit(script.readAllStandardError() + script.readAllStandardOutput());
        EXPECT_EQ(output.trimmed(), kNoDisplayMessage) << display.toStdString();
        // A stand-in started in the background leaves its mark and stays 30 s
        // in the session: wait until the session is empty or a mark is there.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return sessionMembers(session) == 0 || QFileInfo::exists(home.file("ostrel-started"))
                || QFileInfo::exists(home.file("devsim-started"));
        }, 60000));
    }
    EXPECT_FALSE(QFileInfo::exists(home.file("ostrel-started")));
    EXPECT_FALSE(QFileInfo::exists(home.file("devsim-started")));
}

// Starts the script on the built tree under a private X server and waits
// until the example devices answer and the program runs.
class LaunchedProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_x.display().empty()) << "no Xvfb";
        for (const char* address : kDeviceAddresses)
            ASSERT_TRUE(portFree(address, kDevicePort)) << address << " is taken before the start";
        m_script.setProcessEnvironment(launchEnvironment(m_home.path(), QString::fromStdString(m_x.display())));
        m_script.setProcessChannelMode(QProcess::ForwardedChannels);
        m_script.start(QStringLiteral("bash"), {launchScript(), QStringLiteral("--build"), builtTree()});
        ASSERT_TRUE(m_script.waitForStarted(10000));

        QDeadlineTimer deadline(60000);
        bool up = false;
        while (!up && !deadline.hasExpired() && m_script.state() == QProcess::Running) {
            up = true;
            for (const char* address : kDeviceAddresses)
                up = up && answers(address, kDevicePort);
            if (!up)
                QThread::msleep(100);
        }
        ASSERT_TRUE(up) << "the example devices do not answer";
        // the program runs and holds its data root's lock
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_home.file("Ostrel.lock")), 30000);
        const auto kids = children(m_script.processId());
        ASSERT_EQ(kids.count("devsim"), 1u);
        ASSERT_EQ(kids.count("Ostrel"), 1u);
        m_devsim = kids.at("devsim");
        m_ostrel = kids.at("Ostrel");
        // the program finds the simulator's directory through the control port
        QFile environ(QStringLiteral("/proc/%1/environ").arg(m_ostrel));
        ASSERT_TRUE(environ.open(QIODevice::ReadOnly));
        EXPECT_TRUE(environ.readAll().split('\0').contains("OSTREL_DEVSIM_CONTROL=127.0.0.1:34499"));
    }
    void TearDown() override
    {
        if (m_script.state() != QProcess::NotRunning) {
            m_script.terminate();
            m_script.waitForFinished(20000);
        }
    }
    void expectEverythingStopped()
    {
        EXPECT_TRUE(processGone(m_devsim));
        EXPECT_TRUE(processGone(m_ostrel));
        EXPECT_TRUE(portFree("127.0.0.1", kControlPort));
        EXPECT_TRUE(portFree("127.0.0.1", kCloudPort));
        for (const char* address : kDeviceAddresses)
            EXPECT_TRUE(portFree(address, kDevicePort)) << address;
    }

    ostrel::test::Xvfb m_x;
    TempHome m_home;
    ChildProcess m_script;
    pid_t m_devsim = 0;
    pid_t m_ostrel = 0;
};

TEST_F(LaunchedProgram, ProgramEndingStopsTheSimulator)
{
    // the program ends in order on SIGTERM; the script ends with its code
    ::kill(m_ostrel, SIGTERM);
    ASSERT_TRUE(m_script.waitForFinished(30000));
    EXPECT_EQ(m_script.exitCode(), 0);
    expectEverythingStopped();
    // its client settings were written back at the end
    EXPECT_TRUE(QFileInfo::exists(m_home.file("config.ini")));
    EXPECT_FALSE(QFileInfo::exists(m_home.file("Ostrel.lock")));
}

TEST_F(LaunchedProgram, TerminatingTheScriptStopsBoth)
{
    m_script.terminate();
    ASSERT_TRUE(m_script.waitForFinished(30000));
    expectEverythingStopped();
}

namespace {

// A number of the "stats" line of an example device, asked of the simulator
// on the example control port (-1 when none answers).
long long exampleStat(const QString& device, const QString& key)
{
    QProcess ctl;
    ctl.start(builtTree() + QStringLiteral("/bin/devsimctl"),
              {QStringLiteral("--control"), QStringLiteral("127.0.0.1:%1").arg(kControlPort), QStringLiteral("stats"),
               device});
    if (!ctl.waitForFinished(20000))
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\"%1\":(\\d+)").arg(key)).match(QString::fromUtf8(ctl.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

// What a process says on its standard error until the text comes or it
// ends.
QByteArray saysUntil(QProcess& p, const QByteArray& text, int timeoutMs)
{
    QByteArray said;
    for (QDeadlineTimer deadline(generousDeadline(timeoutMs)); !said.contains(text) && !deadline.hasExpired();) {
        if (p.state() == QProcess::NotRunning) {
            said += p.readAllStandardError();
            break;
        }
        p.waitForReadyRead(200);
        said += p.readAllStandardError();
    }
    return said;
}

} // namespace

// The run command as a person uses it, under a window manager: the
// administrator's login remembered and two example devices stored, the
// script started, the main window of the program it started on the screen
// and both devices logged in.
class LaunchedSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.hasDisplay()) << "no Xvfb or openbox";
        for (const char* address : kDeviceAddresses)
            ASSERT_TRUE(portFree(address, kDevicePort)) << address << " is taken before the start";
        ASSERT_TRUE(ProgramUnderXvfb::storeAdminDevices(
            {{"Gate", "127.0.0.11", kDevicePort, QString()}, {"Yard", "127.0.0.13", kDevicePort, QString()}}));
        m_program.rememberAdminLogin();
        ASSERT_TRUE(m_program.start(m_program.environment(), QStringLiteral("bash"),
                                    {launchScript(), QStringLiteral("--build"), builtTree()}));
        // The program is the script's child that holds the data root.
        ASSERT_TRUE(pollUntil([&] {
            const auto kids = children(m_program.process().processId());
            m_ostrel = kids.count("Ostrel") ? kids.at("Ostrel") : 0;
            m_devsim = kids.count("devsim") ? kids.at("devsim") : 0;
            return m_ostrel > 0 && m_devsim > 0 && adopted::lockHolder(m_home.path()) == m_ostrel;
        }, 60000)) << "the script did not start the simulator and the program";
        m_program.follow(m_ostrel);
        m_main = m_program.waitForWindow(ProgramUnderXvfb::mainWindowSize());
        ASSERT_NE(m_main.window, WId(0)) << "no main window";
        for (const char* device : {"Gate", "Yard"})
            ASSERT_TRUE(pollUntil([&] { return exampleStat(device, "logins") >= 1; }, 60000))
                << device << " never logged in";
    }
    void TearDown() override
    {
        // The script stops what it started or follows; the program object
        // ends the script.
        m_program.stop();
    }
    // The active window of the display.
    WId activeWindow() const
    {
        return WId(m_program.onDisplay("xdotool", {"getactivewindow"}).trimmed().toULongLong());
    }

    TempHome m_home;
    ProgramUnderXvfb m_program{m_home.path()};
    ProgramUnderXvfb::Geometry m_main;
    pid_t m_ostrel = 0;
    pid_t m_devsim = 0;
};

TEST_F(LaunchedSession, ASecondRunBringsTheProgramForwardAndLeavesItsDevicesOnline)
{
    // The main window minimised.
    m_program.onDisplay("xdotool", {"windowminimize", QString::number(m_main.window)});
    ASSERT_TRUE(pollUntil([&] { return !m_program.isShown(m_main.window); }, 20000)) << "the window was not minimised";
    const long long gateLogins = exampleStat("Gate", "logins");

    // The run command again: it ends by itself, with no box to answer.
    ChildProcess second;
    second.setProcessEnvironment(m_program.environment());
    second.start(QStringLiteral("bash"), {launchScript(), QStringLiteral("--build"), builtTree()});
    ASSERT_TRUE(second.waitForStarted(10000));
    ASSERT_TRUE(second.waitForFinished(generousDeadline(30000))) << "the second run waits (for a box?)";
    EXPECT_EQ(second.exitCode(), 0);
    const QString said = QString::fromLocal8Bit(second.readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("Ostrel already runs on this data root and is brought forward; its devices "
                                             "stay as they are (the device simulator on 127.0.0.1:34499 serves Gate "
                                             "127.0.0.11:34567, Hall 127.0.0.12:34567, Yard 127.0.0.13:34567, Depot "
                                             "127.0.0.14:34567)")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Ostrel is running"))) << said.toStdString();

    // The running program's window is back in front.
    EXPECT_TRUE(pollUntil([&] { return m_program.isShown(m_main.window); }, 20000)) << "the window stays minimised";
    EXPECT_TRUE(pollUntil([&] { return activeWindow() == m_main.window; }, 20000)) << "the window is not active";
    m_program.screenshot(QStringLiteral("launch_second_run.png"));

    // The first run's simulator and program go on; the devices were never
    // dropped (no new login).
    EXPECT_EQ(::kill(m_devsim, 0), 0);
    EXPECT_EQ(m_program.process().state(), QProcess::Running);
    EXPECT_EQ(exampleStat("Gate", "logins"), gateLogins);
    EXPECT_GE(exampleStat("Gate", "sessions"), 1);
    EXPECT_EQ(adopted::lockHolder(m_home.path()), m_ostrel);
}

TEST_F(LaunchedSession, ARecoveryKeepsTheSimulatorForTheProgramThatComesBack)
{
    // The restore program and the program it becomes are adopted by the
    // test when their parents end, and ended with it.
    adopted::Parent adopter;
    ASSERT_TRUE(adopter.isSet());
    const QString saved = m_home.file(QStringLiteral("saved"));
    QDir().mkpath(saved);
    const QPoint origin = m_main.rect.topLeft();
    const QRect window(origin, ProgramUnderXvfb::mainWindowSize());
    ASSERT_TRUE(m_program.clickUntilChanged(origin + ProgramUnderXvfb::homeButton(2, 2), window)) << "no backup page";
    ASSERT_TRUE(m_program.chooseInFileDialog(origin + backuppage::kBackupBrowse, saved)) << "no folder chosen";
    ASSERT_TRUE(backuppage::backUp(m_program, origin, QStringLiteral("launch_backup_done.png")));
    std::map<std::string, long long> logins;
    for (const char* device : {"Gate", "Yard"})
        logins[device] = exampleStat(device, "logins");

    QString failure;
    ASSERT_TRUE(backuppage::askForRecovery(m_program, origin, saved, &failure)) << failure.toStdString();
    const auto again = backuppage::comesBack(m_program, m_home.path(), m_ostrel, &adopter.pid, &failure);
    ASSERT_NE(again.window, WId(0)) << failure.toStdString();
    // The program that came back is no child of the script, which runs on
    // with its simulator: the devices log in again.
    EXPECT_EQ(m_program.process().state(), QProcess::Running) << "the script ended with the program it started";
    EXPECT_EQ(::kill(m_devsim, 0), 0) << "the simulator was stopped";
    for (const char* device : {"Gate", "Yard"})
        EXPECT_TRUE(pollUntil([&] { return exampleStat(device, "logins") > logins[device]; }, 60000))
            << device << " did not log in again";
    m_program.screenshot(QStringLiteral("launch_recovered.png"));

    // Terminating the script ends the program that came back, then the
    // simulator.
    m_program.stop();
    EXPECT_EQ(m_program.process().exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(pollUntil([&] { return ::waitpid(pid_t(adopter.pid), nullptr, WNOHANG) == pid_t(adopter.pid); }, 20000))
        << "the program that came back still runs";
    adopter.pid = 0;
    EXPECT_TRUE(processGone(m_devsim));
    for (const char* address : kDeviceAddresses)
        EXPECT_TRUE(portFree(address, kDevicePort)) << address;
}

// A simulator left running on the example addresses, or another program on
// the example control port: the script's simulator cannot start, and the
// script says which address is taken and whose devices the program finds.
TEST(LaunchScript, ATakenExampleAddressIsNamedWithWhoseDevicesAnswer)
{
    ostrel::test::Xvfb x;
    ASSERT_FALSE(x.display().empty()) << "no Xvfb";
    TempHome home;
    struct Case {
        const char* what;
        bool simulator; // else a plain listener on the control port
        const char* said;
    };
    const Case cases[] = {
        {"a simulator left running", true,
         "launch.sh: the device simulator could not start (cannot listen on the control port 127.0.0.1:34499: "
         "Address already in use): another device simulator already answers on 127.0.0.1:34499, with Gate "
         "127.0.0.11:34567, Hall 127.0.0.12:34567, Yard 127.0.0.13:34567, Depot 127.0.0.14:34567; Ostrel finds that "
         "simulator's devices, which this script neither started nor stops"},
        {"another program on the control port", false,
         "launch.sh: the device simulator could not start (cannot listen on the control port 127.0.0.1:34499: "
         "Address already in use); no other simulator answers on 127.0.0.1:34499: Ostrel runs without the example "
         "devices"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChildProcess other;
        QTcpServer listener;
        if (c.simulator) {
            const QString ports = home.file(QStringLiteral("other.ports"));
            other.start(builtTree() + QStringLiteral("/bin/devsim"),
                        {QStringLiteral("--config"), QStringLiteral(OSTREL_SOURCE_DIR "/tools/devsim/example.ini"),
                         QStringLiteral("--ports-file"), ports});
            ASSERT_TRUE(other.waitForStarted(10000));
            ASSERT_TRUE(pollUntil([&] { return QFileInfo(ports).size() > 0; }, 30000)) << "the other simulator";
        } else {
            ASSERT_TRUE(listener.listen(QHostAddress(QStringLiteral("127.0.0.1")), kControlPort));
        }
        ChildProcess script;
        script.setProcessEnvironment(launchEnvironment(home.path(), QString::fromStdString(x.display())));
        script.start(QStringLiteral("bash"), {launchScript(), QStringLiteral("--build"), builtTree()});
        ASSERT_TRUE(script.waitForStarted(10000));
        const QByteArray said = saysUntil(script, c.said, 60000);
        EXPECT_TRUE(said.contains(c.said)) << said.constData();
        EXPECT_FALSE(said.contains("within 10 s")) << said.constData();
        script.terminate();
        ASSERT_TRUE(script.state() == QProcess::NotRunning || script.waitForFinished(30000));
        // What the script did not start, it did not stop.
        if (c.simulator) {
            EXPECT_EQ(other.state(), QProcess::Running);
        }
    }
}

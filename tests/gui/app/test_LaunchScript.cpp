// The launch part of the run command (scripts/launch.sh) on the built tree:
// without an X display it says so and starts nothing; with one it starts the
// example devices and the program, and whatever ends the run, no simulator
// stays behind. A Recovery's program, which the restore program starts
// outside the script, keeps the script's simulator until it ends; a second
// run brings the running program forward and leaves its devices as they are;
// an address of the simulator's configuration that is taken is named, with
// whose devices answer there. The example devices are moved to free loopback
// addresses (--devsim-config): a simulator running on the machine may hold
// the example's own.
#include "ChildProcess.h"
#include "DevSimProcess.h"
#include "FreeLoopbackAddresses.h"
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
// The example's ports (tools/devsim/example.ini).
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

bool portFree(const DevSimProcess::Address& a)
{
    return portFree(a.ip.c_str(), a.port);
}

// Writes the example devices at the free addresses (the simulator's control
// and cloud ports on the first, the devices on the next four, each on
// devicePort, 0 for a free one) into the folder as "devsim.ini"; the file,
// or an empty text when it could not be written.
QString exampleConfigAt(const TempHome& home, const FreeLoopbackAddresses& free, int devicePort)
{
    const std::string ini = DevSimProcess::exampleIniAt(free.addresses(), devicePort);
    const QString config = home.file(QStringLiteral("devsim.ini"));
    QFile file(config);
    if (!free.ok() || ini.empty() || !file.open(QIODevice::WriteOnly)
        || file.write(QByteArray::fromStdString(ini)) != qint64(ini.size()))
        return QString();
    return config;
}

// How the script names the devices of a simulator with the example devices
// at these addresses on the example's port: "Gate 127.0.0.N:34567, ...".
QString exampleDevicesAt(const FreeLoopbackAddresses& free)
{
    return QStringLiteral("Gate %1:%5, Hall %2:%5, Yard %3:%5, Depot %4:%5")
        .arg(QString::fromStdString(free.at(1)), QString::fromStdString(free.at(2)),
             QString::fromStdString(free.at(3)), QString::fromStdString(free.at(4)))
        .arg(kDevicePort);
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

// Starts the script on the built tree under a private X server, with the
// example devices at free loopback addresses and the simulator's control and
// cloud ports on another, and waits until the devices answer where the
// simulator says they are and the program runs.
class LaunchedProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_x.display().empty()) << "no Xvfb";
        ASSERT_TRUE(m_free.ok()) << m_free.why();
        m_control = {m_free.at(0), kControlPort};
        m_cloud = {m_free.at(0), kCloudPort};
        const QString config = exampleConfigAt(m_home, m_free, 0);
        ASSERT_FALSE(config.isEmpty()) << "no example configuration";
        m_script.setProcessEnvironment(launchEnvironment(m_home.path(), QString::fromStdString(m_x.display())));
        m_script.setProcessChannelMode(QProcess::ForwardedChannels);
        m_script.start(QStringLiteral("bash"), {launchScript(), QStringLiteral("--build"), builtTree(),
                                                QStringLiteral("--devsim-config"), config});
        ASSERT_TRUE(m_script.waitForStarted(10000));

        // The devices' addresses and ports as the simulator reports them.
        QDeadlineTimer deadline(60000);
        bool up = false;
        while (!up && !deadline.hasExpired() && m_script.state() == QProcess::Running) {
            m_ports = DevSimProcess::portsOf(m_control);
            up = m_ports.devices.size() == 4;
            for (const auto& [name, a] : m_ports.devices)
                up = up && answers(a.ip.c_str(), a.port);
            if (!up)
                QThread::msleep(100);
        }
        ASSERT_TRUE(up) << "the example devices do not answer";
        std::map<std::string, std::string> where;
        for (const auto& [name, a] : m_ports.devices)
            where[name] = a.ip;
        EXPECT_EQ(where, (std::map<std::string, std::string>{{"Gate", m_free.at(1)}, {"Hall", m_free.at(2)},
                                                              {"Yard", m_free.at(3)}, {"Depot", m_free.at(4)}}));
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
        EXPECT_TRUE(environ.readAll().split('\0').contains(
            QByteArray::fromStdString("OSTREL_DEVSIM_CONTROL=" + m_control.ip + ":" + std::to_string(m_control.port))));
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
        EXPECT_TRUE(portFree(m_control));
        EXPECT_TRUE(portFree(m_cloud));
        for (const auto& [name, a] : m_ports.devices)
            EXPECT_TRUE(portFree(a)) << name << " " << a.ip << ":" << a.port;
    }

    // The simulator's control address and the example devices' addresses.
    FreeLoopbackAddresses m_free{5};
    DevSimProcess::Address m_control;
    DevSimProcess::Address m_cloud;
    DevSimProcess::Ports m_ports;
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
// on the control port at this address (-1 when none answers).
long long exampleStat(const std::string& controlAddress, const QString& device, const QString& key)
{
    QProcess ctl;
    ctl.start(builtTree() + QStringLiteral("/bin/devsimctl"),
              {QStringLiteral("--control"),
               QStringLiteral("%1:%2").arg(QString::fromStdString(controlAddress)).arg(kControlPort),
               QStringLiteral("stats"), device});
    if (!ctl.waitForFinished(20000))
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\"%1\":(\\d+)").arg(key)).match(QString::fromUtf8(ctl.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

} // namespace

// The run command as a person uses it, under a window manager, with the
// example devices at free addresses on the example's port: the
// administrator's login remembered and two example devices stored, the
// script started, the main window of the program it started on the screen
// and both devices logged in.
class LaunchedSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.hasDisplay()) << "no Xvfb or openbox";
        ASSERT_TRUE(m_free.ok()) << m_free.why();
        m_config = exampleConfigAt(m_home, m_free, kDevicePort);
        ASSERT_FALSE(m_config.isEmpty()) << "no example configuration";
        ASSERT_TRUE(ProgramUnderXvfb::storeAdminDevices(
            {{"Gate", QString::fromStdString(m_free.at(1)), kDevicePort, QString()},
             {"Yard", QString::fromStdString(m_free.at(3)), kDevicePort, QString()}}));
        m_program.rememberAdminLogin();
        ASSERT_TRUE(m_program.start(m_program.environment(), QStringLiteral("bash"), runCommand()));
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
            ASSERT_TRUE(pollUntil([&] { return stat(device, "logins") >= 1; }, 60000))
                << device << " never logged in";
    }
    // The script with the example devices at the test's addresses.
    QStringList runCommand() const
    {
        return {launchScript(), QStringLiteral("--build"), builtTree(), QStringLiteral("--devsim-config"), m_config};
    }
    long long stat(const QString& device, const QString& key) const
    {
        return exampleStat(m_free.at(0), device, key);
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

    FreeLoopbackAddresses m_free{5};
    TempHome m_home;
    QString m_config;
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
    const long long gateLogins = stat("Gate", "logins");

    // The run command again: it ends by itself, with no box to answer.
    ChildProcess second;
    second.setProcessEnvironment(m_program.environment());
    second.start(QStringLiteral("bash"), runCommand());
    ASSERT_TRUE(second.waitForStarted(10000));
    ASSERT_TRUE(second.waitForFinished(generousDeadline(30000))) << "the second run waits (for a box?)";
    EXPECT_EQ(second.exitCode(), 0);
    const QString said = QString::fromLocal8Bit(second.readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("Ostrel already runs on this data root and is brought forward; its devices "
                                             "stay as they are (the device simulator on %1:%2 serves %3)")
                                  .arg(QString::fromStdString(m_free.at(0)))
                                  .arg(kControlPort)
                                  .arg(exampleDevicesAt(m_free))))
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
    EXPECT_EQ(stat("Gate", "logins"), gateLogins);
    EXPECT_GE(stat("Gate", "sessions"), 1);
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
        logins[device] = stat(device, "logins");

    QString failure;
    ASSERT_TRUE(backuppage::askForRecovery(m_program, origin, saved, &failure)) << failure.toStdString();
    const auto again = backuppage::comesBack(m_program, m_home.path(), m_ostrel, &adopter.pid, &failure);
    ASSERT_NE(again.window, WId(0)) << failure.toStdString();
    // The program that came back is no child of the script, which runs on
    // with its simulator: the devices log in again.
    EXPECT_EQ(m_program.process().state(), QProcess::Running) << "the script ended with the program it started";
    EXPECT_EQ(::kill(m_devsim, 0), 0) << "the simulator was stopped";
    for (const char* device : {"Gate", "Yard"})
        EXPECT_TRUE(pollUntil([&] { return stat(device, "logins") > logins[device]; }, 60000))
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
    for (size_t i = 1; i <= 4; ++i)
        EXPECT_TRUE(portFree(m_free.at(i).c_str(), kDevicePort)) << m_free.at(i);
}

// A simulator left running on the addresses of the script's configuration,
// or another program on its control port: the script's simulator cannot
// start, and the script says which address is taken and whose devices the
// program finds. (The example devices at free addresses, so that a simulator
// on the example's own, which the test did not start, changes nothing.)
TEST(LaunchScript, ATakenExampleAddressIsNamedWithWhoseDevicesAnswer)
{
    ostrel::test::Xvfb x;
    ASSERT_FALSE(x.display().empty()) << "no Xvfb";
    TempHome home;
    FreeLoopbackAddresses free(5);
    const QString config = exampleConfigAt(home, free, kDevicePort);
    ASSERT_FALSE(config.isEmpty()) << free.why();
    const QString control = QStringLiteral("%1:%2").arg(QString::fromStdString(free.at(0))).arg(kControlPort);
    struct Case {
        const char* what;
        bool simulator; // else a plain listener on the control port
        QString said;
    };
    const Case cases[] = {
        {"a simulator left running", true,
         QStringLiteral("launch.sh: the device simulator could not start (cannot listen on the control port %1: "
                        "Address already in use): another device simulator already answers on %1, with %2; Ostrel "
                        "finds that simulator's devices, which this script neither started nor stops")
             .arg(control, exampleDevicesAt(free))},
        {"another program on the control port", false,
         QStringLiteral("launch.sh: the device simulator could not start (cannot listen on the control port %1: "
                        "Address already in use); no other simulator answers on %1: Ostrel runs without the example "
                        "devices")
             .arg(control)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChildProcess other;
        QTcpServer listener;
        if (c.simulator) {
            const QString ports = home.file(QStringLiteral("other.ports"));
            other.start(builtTree() + QStringLiteral("/bin/devsim"),
                        {QStringLiteral("--config"), config, QStringLiteral("--ports-file"), ports});
            ASSERT_TRUE(other.waitForStarted(10000));
            ASSERT_TRUE(pollUntil([&] { return QFileInfo(ports).size() > 0; }, 30000)) << "the other simulator";
        } else {
            ASSERT_TRUE(listener.listen(QHostAddress(QString::fromStdString(free.at(0))), kControlPort));
        }
        ChildProcess script;
        script.setProcessEnvironment(launchEnvironment(home.path(), QString::fromStdString(x.display())));
        script.start(QStringLiteral("bash"), {launchScript(), QStringLiteral("--build"), builtTree(),
                                              QStringLiteral("--devsim-config"), config});
        ASSERT_TRUE(script.waitForStarted(10000));
        const QByteArray said = saysUntil(script, c.said.toUtf8(), 60000);
        EXPECT_TRUE(said.contains(c.said.toUtf8())) << said.constData();
        EXPECT_FALSE(said.contains("within 10 s")) << said.constData();
        script.terminate();
        ASSERT_TRUE(script.state() == QProcess::NotRunning || script.waitForFinished(30000));
        // What the script did not start, it did not stop.
        if (c.simulator) {
            EXPECT_EQ(other.state(), QProcess::Running);
        }
    }
}

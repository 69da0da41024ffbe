// The launch part of the run command (scripts/launch.sh) on the built tree:
// without an X display it says so and starts nothing; with one it starts the
// example devices and the program, and whatever ends the run, no simulator
// stays behind. The example devices are moved to free loopback addresses
// (--devsim-config): a simulator running on the machine may hold the
// example's own.
#include "ChildProcess.h"
#include "DevSimProcess.h"
#include "FreeLoopbackAddresses.h"
#include "TempHome.h"
#include "Xvfb.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <map>

namespace {

const QString kNoDisplayMessage = QStringLiteral(
    "Ostrel needs an X display: run it in a desktop session, or start one with `Xvfb :99 &` and set DISPLAY=:99");
// The example's addresses and ports (tools/devsim/example.ini).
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

bool portFree(const DevSimProcess::Address& a)
{
    return portFree(a.ip.c_str(), a.port);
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
        const std::string ini = DevSimProcess::exampleIniAt(m_free.addresses());
        ASSERT_FALSE(ini.empty()) << "no example configuration";
        const QString config = m_home.file("devsim.ini");
        {
            QFile file(config);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(ini));
        }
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

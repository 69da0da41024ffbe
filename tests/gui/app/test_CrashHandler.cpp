// The crash handler: a null write in a worker thread leaves the dump, starts
// the reporter with seven arguments and ends the process with 255.
#include "app/AppVersionRecord.h"
#include "app/CrashHandler.h"

#include "TempHome.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cstring>

namespace {

QString writeFile(const QString& path, const QByteArray& text, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(text);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return path;
}

// Waits until the file exists and its content ends with the marker.
QByteArray waitForFile(const QString& path, const QByteArray& marker, int timeoutMs)
{
    // Polls every 20 ms until the deadline. Only content ending in the marker counts, so a file
    // that the reporter is still writing is read again rather than returned half done. On timeout
    // the result is empty, which callers take as "never written".
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray content = file.readAll();
            if (content.endsWith(marker))
                return content;
        }
        QThread::msleep(20);
    }
    return QByteArray();
}

// The defaults describe a failed run: a probe that never finishes keeps exitCode -1 and CrashExit,
// so the NormalExit and 255 assertions fail instead of passing by accident.
struct ProbeRun {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray output;
};

// Points OSTREL_HOME at the temporary home, where the tests then look for the dump and place the
// reporter. Merged channels put stdout and stderr into one output, which the assertions print and
// search. The probe is expected beside the test binary.
ProbeRun runProbe(const QString& home, const QStringList& args = QStringList())
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OSTREL_HOME"), home);
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QCoreApplication::applicationDirPath() + QLatin1String("/crash_probe"), args);
    ProbeRun run;
    // After a 60 s wait the probe is killed and the default run is returned, so a hung handler
    // fails the test instead of blocking it.
    if (!probe.waitForFinished(60000)) {
        probe.kill();
        probe.waitForFinished(5000);
        return run;
    }
    run.exitCode = probe.exitCode();
    run.status = probe.exitStatus();
    run.output = probe.readAll();
    return run;
}

} // namespace

TEST(CrashText, FormatsCodeAddressAndParameterInLowerHex)
{
    struct Case {
        unsigned code;
        uintptr_t address;
        uintptr_t param;
        size_t size;
        const char* expected;
    };
    // Each expected text comes from the same format. With size 20, "Exception Code:0xb\n" has 19
    // characters and the terminator takes the twentieth. With size 1 only the terminator fits, so
    // the result is empty and the length is 0.
    const Case cases[] = {
        {0xb, 0x55d4c0a01f3e, 0, 128, "Exception Code:0xb\nException Address:0x55d4c0a01f3e\nParam:0x0"},
        {0x6, 0, 0xdeadbeef, 128, "Exception Code:0x6\nException Address:0x0\nParam:0xdeadbeef"},
        {0xb, UINTPTR_MAX, UINTPTR_MAX, 128,
         "Exception Code:0xb\nException Address:0xffffffffffffffff\nParam:0xffffffffffffffff"},
        // cut to the buffer, always terminated
        {0xb, 0x1234, 0, 20, "Exception Code:0xb\n"},
        {0xb, 0x1234, 0, 1, ""},
    };
    for (const Case& c : cases) {
        char buf[128];
        // Filling the buffer with 'x' makes a missing terminator visible: EXPECT_STREQ would then
        // read the trailing x's and fail.
        std::memset(buf, 'x', sizeof buf);
        const size_t length = formatCrashText(buf, c.size, c.code, c.address, c.param);
        EXPECT_STREQ(buf, c.expected);
        EXPECT_EQ(length, std::strlen(c.expected));
    }
}

TEST(CrashHandler, NullWriteInWorkerLeavesDumpStartsReporterAndExits255)
{
    // The home gets its own version.txt with a different version; the check that argument 3
    // differs from it proves the version is read from the program folder.
    TempHome home;
    // The version comes from the program folder, whatever the data root
    // holds.
    writeFile(home.file(QStringLiteral("version.txt")),
              "[info]\nappname=Ostrel\nversion=V2.5.7.9.11\nreleasedate=20240506\n");
    const AppVersionRecord built =
        readAppVersionFile(QCoreApplication::applicationDirPath() + QStringLiteral("/version.txt"));
    ASSERT_FALSE(built.versionText.isEmpty()) << "the build puts version.txt beside the programs";
    // The stand-in reporter writes its argument count and arguments, one per
    // line, then a final marker.
    const QString argsFile = home.file(QStringLiteral("report-args.txt"));
    // The script writes the argument count, then each argument followed by a "--" line, then END,
    // all into argsFile. The END marker is what waitForFile waits for.
    writeFile(home.file(QStringLiteral("ErrorReport")),
              "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n--\\n' \"$a\"; done; echo END; } > '" +
                  argsFile.toLocal8Bit() + "'\n",
              true);

    const ProbeRun run = runProbe(home.path());
    ASSERT_EQ(run.status, QProcess::NormalExit) << run.output.constData();
    EXPECT_EQ(run.exitCode, 255) << run.output.constData();
    EXPECT_TRUE(run.output.contains("handler installed")) << run.output.constData();
    EXPECT_FALSE(run.output.contains("survived"));

    QFile dump(home.file(QStringLiteral("CrashDumpFile.dmp")));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QByteArray dumpText = dump.readAll();
    EXPECT_TRUE(dumpText.startsWith("Exception Code:0xb\nException Address:0x")) << dumpText.left(200).constData();
    EXPECT_TRUE(dumpText.contains("\nParam:0x0\n")) << dumpText.left(200).constData();
    EXPECT_TRUE(dumpText.contains("crash_probe")); // the memory map names the program

    // The reporter runs as a separate process and may finish after the probe exits, so its output
    // is awaited for up to 10 s.
    const QByteArray args = waitForFile(argsFile, "END\n", 10000);
    ASSERT_FALSE(args.isEmpty()) << "the reporter was not started";
    const QList<QByteArray> lines = args.split('\n');
    EXPECT_EQ(lines.value(0), "7");
    // Skips the first line, which holds the count, so only argument lines remain.
    const QList<QByteArray> values = args.mid(args.indexOf('\n') + 1).split('\n');
    // each argument is followed by a "--" line; the crash text spans three lines
    QList<QByteArray> arguments;
    QByteArray current;
    // Lines between "--" separators are joined with newlines, because one argument (the crash
    // text) spans three lines.
    for (const QByteArray& line : values) {
        if (line == "--") {
            arguments << current;
            current.clear();
        } else if (line == "END") {
            break;
        } else {
            current += (current.isEmpty() ? QByteArray() : QByteArray("\n")) + line;
        }
    }
    ASSERT_EQ(arguments.size(), 7) << args.constData();
    EXPECT_TRUE(arguments[0].endsWith("/crash_probe")) << arguments[0].constData();
    EXPECT_EQ(arguments[1], "crash_probe");
    EXPECT_EQ(arguments[2], "20");
    EXPECT_EQ(arguments[3], built.versionText.toUtf8());
    EXPECT_NE(arguments[3], "V2.5.7.9.11");
    // Argument 4 must be the fifth number of the built version.
    EXPECT_EQ(arguments[4], QByteArray::number(built.version[4]));
    EXPECT_EQ(arguments[5], built.releaseDate.toString(QStringLiteral("yyyyMMdd")).toUtf8());
    EXPECT_TRUE(arguments[6].startsWith("Exception Code:0xb\nException Address:0x")) << arguments[6].constData();
    EXPECT_TRUE(arguments[6].endsWith("\nParam:0x0")) << arguments[6].constData();
    // the dump begins with the same text
    EXPECT_TRUE(dumpText.startsWith(arguments[6]));
}

TEST(CrashHandler, WithoutReporterOrVersionFileStillDumpsAndExits255)
{
    TempHome home;
    // an old dump is replaced
    writeFile(home.file(QStringLiteral("CrashDumpFile.dmp")), "old dump of an earlier run\n");
    const ProbeRun run = runProbe(home.path());
    ASSERT_EQ(run.status, QProcess::NormalExit) << run.output.constData();
    EXPECT_EQ(run.exitCode, 255) << run.output.constData();
    QFile dump(home.file(QStringLiteral("CrashDumpFile.dmp")));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QByteArray dumpText = dump.readAll();
    EXPECT_TRUE(dumpText.startsWith("Exception Code:0xb\n"));
    EXPECT_FALSE(dumpText.contains("old dump"));
}

TEST(CrashHandler, StackOverflowOfTheMainThreadIsCaughtOnTheAlternateStack)
{
    TempHome home;
    // The "overflow" argument makes the probe exhaust its main thread's stack. The handler can
    // only run if it has a stack of its own, and the result is still reported as 0xb, SIGSEGV's
    // number on Linux.
    const ProbeRun run = runProbe(home.path(), {QStringLiteral("overflow")});
    ASSERT_EQ(run.status, QProcess::NormalExit) << run.output.constData();
    EXPECT_EQ(run.exitCode, 255) << run.output.constData();
    QFile dump(home.file(QStringLiteral("CrashDumpFile.dmp")));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    EXPECT_TRUE(dump.readAll().startsWith("Exception Code:0xb\n"));
}

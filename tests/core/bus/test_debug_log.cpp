// The core library is quiet by default: its debug lines go to the logging
// category "tamber.core", off unless QT_LOGGING_RULES turns them on, while its
// warnings stay visible. A child run of this binary starts and stops the
// library, once with the default rules and once with the category's debug
// lines on, and its whole output is read.

#include "TamberClient.h"

#include "bus/DebugLog.h"

#include "ChildProcess.h"
#include "TempHome.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {
const char* const kChildTest = "QuietLibraryChild.StartsAndStopsTheLibrary";

// The output of a child run of this binary that only starts and stops the
// library; rules: the QT_LOGGING_RULES of the child ("" none).
QString childOutput(const QString& rules)
{
    ChildProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OSTREL_QUIET_CHILD"), QStringLiteral("1"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    env.remove(QStringLiteral("QT_LOGGING_CONF"));
    if (!rules.isEmpty())
        env.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=%1").arg(QLatin1String(kChildTest)), QStringLiteral("--gtest_brief=1")});
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(5000);
        ADD_FAILURE() << "the child run did not end";
    }
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    return QString::fromLocal8Bit(p.readAll());
}

// A debug line of the core ends with its time stamp.
const QRegularExpression kDebugLine(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} *$"),
                                    QRegularExpression::MultilineOption);

struct Captured {
    int debug = 0;
    int warnings = 0;
};
Captured* g_captured = nullptr;
void capture(QtMsgType type, const QMessageLogContext& ctx, const QString&)
{
    if (!g_captured || qstrcmp(ctx.category, "tamber.core") != 0)
        return;
    if (type == QtDebugMsg)
        ++g_captured->debug;
    else if (type == QtWarningMsg)
        ++g_captured->warnings;
}
} // namespace

// Run only as the child of the tests below.
TEST(QuietLibraryChild, StartsAndStopsTheLibrary)
{
    if (qEnvironmentVariableIsEmpty("OSTREL_QUIET_CHILD"))
        GTEST_SKIP() << "runs as a child of QuietLibrary";
    TempHome home;
    ASSERT_EQ(Tamber_Client_Init(0, nullptr, 0, 0), 0);
    ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
    EXPECT_EQ(Tamber_Client_UnInit(), 0);
}

TEST(QuietLibrary, AStartAndStopPrintsNoDebugLine)
{
    const QString quiet = childOutput(QString());
    EXPECT_FALSE(kDebugLine.match(quiet).hasMatch()) << quiet.toStdString();

    // The same run with the category turned on does print the core's debug
    // lines: the look above would have seen them.
    const QString loud = childOutput(QStringLiteral("tamber.core.debug=true"));
    EXPECT_TRUE(kDebugLine.match(loud).hasMatch()) << loud.toStdString();
}

TEST(QuietLibrary, WarningsStayOnDebugLinesAreOff)
{
    if (!qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        GTEST_SKIP() << "QT_LOGGING_RULES is set for this run";
    EXPECT_FALSE(lcTamberCore().isDebugEnabled());
    EXPECT_TRUE(lcTamberCore().isWarningEnabled());
    EXPECT_TRUE(lcTamberCore().isCriticalEnabled());

    Captured got;
    g_captured = &got;
    const QtMessageHandler previous = qInstallMessageHandler(&capture);
    debugLine(QStringLiteral("a step"));
    warningLine(QStringLiteral("a failure"));
    qInstallMessageHandler(previous);
    g_captured = nullptr;
    EXPECT_EQ(got.debug, 0);
    EXPECT_EQ(got.warnings, 1);
}

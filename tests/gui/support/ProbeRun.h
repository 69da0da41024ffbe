#pragma once
// The test side of the screen probes: running a probe program on a test's
// private X display with the test's data root, a quick look that the
// pictures are not empty screens, and the fixture of a screen test (the
// screenshot folder comes from OnDisplay.h).

#include "ChildProcess.h"
#include "GuiResources.h"
#include "OnDisplay.h"
#include "TempHome.h"
#include "Xvfb.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>

namespace screenprobe {

// The environment of a Qt program on the X display, with OSTREL_HOME set to
// home unless that is empty.
inline QProcessEnvironment probeEnvironment(const std::string& display, const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (!home.isEmpty())
        env.insert(QStringLiteral("OSTREL_HOME"), home);
    return env;
}

// Starts the probe program beside the test binary on the X display with
// OSTREL_HOME set to home (unless empty), its channels as mode says; true
// when it started.
inline bool startProbe(QProcess& probe, const QString& program, const std::string& display, const QString& home,
                       const QStringList& arguments,
                       QProcess::ProcessChannelMode mode = QProcess::ForwardedChannels)
{
    probe.setProcessEnvironment(probeEnvironment(display, home));
    probe.setProcessChannelMode(mode);
    probe.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, arguments);
    return probe.waitForStarted(10000);
}

// Runs the probe program to its end; its exit code, or -1 when it did not
// start or end within the time.
inline int runProbe(const QString& program, const std::string& display, const QString& home,
                    const QStringList& arguments, int timeoutMs = 120000)
{
    ChildProcess probe;
    if (!startProbe(probe, program, display, home, arguments))
        return -1;
    if (!probe.waitForFinished(timeoutMs)) {
        probe.kill();
        probe.waitForFinished(5000);
        return -1;
    }
    return probe.exitCode();
}

// Reads the probe's standard output into seen until one of its lines matches
// pattern (that match into match when given), within timeoutMs; true when
// one did.
inline bool waitForLine(QProcess& probe, QByteArray& seen, const QRegularExpression& pattern,
                        QRegularExpressionMatch* match = nullptr, int timeoutMs = 60000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        probe.waitForReadyRead(100);
        seen += probe.readAllStandardOutput();
        const QList<QByteArray> lines = seen.split('\n');
        for (const QByteArray& line : lines) {
            const QRegularExpressionMatch m = pattern.match(QString::fromLatin1(line));
            if (m.hasMatch()) {
                if (match)
                    *match = m;
                return true;
            }
        }
    }
    return false;
}

// Ends a probe that waits for a line on its input; killed when it does not
// end in time.
inline void quitProbe(QProcess& probe)
{
    probe.write("quit\n");
    probe.closeWriteChannel();
    if (!probe.waitForFinished(5000)) {
        probe.kill();
        probe.waitForFinished(2000);
    }
}

// The number of colours in the top-left 1280 x 820 pixels of a screenshot
// (every 7th pixel): an empty screen has one or two.
inline int colourCount(const QImage& shot)
{
    QSet<QRgb> colours;
    for (int y = 0; y < std::min(820, shot.height()); y += 7)
        for (int x = 0; x < std::min(1280, shot.width()); x += 7)
            colours.insert(shot.pixel(x, y));
    return colours.size();
}

// Each named picture in folder was written, is width pixels wide (when
// width is not 0) and is not an empty screen.
inline void expectPictures(const QString& folder, const QStringList& names, int width = 0)
{
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage shot(folder + QLatin1Char('/') + name);
        ASSERT_FALSE(shot.isNull());
        if (width) {
            EXPECT_EQ(shot.width(), width);
        }
        EXPECT_GT(colourCount(shot), 8);
    }
}

// A screen test: a private X server and a data root holding the program's
// resources; its probes run on both. The screen is 1600 x 1200 unless a
// fixture built on it asks for another size ("WxHxDEPTH").
class ScreenTest : public ::testing::Test {
protected:
    explicit ScreenTest(const char* screen = "1600x1200x24") : x(screen) {}
    void SetUp() override
    {
        ASSERT_FALSE(x.display().empty());
        ASSERT_TRUE(GuiResources::installInto(home.path()));
    }
    int runProbe(const QString& program, const QStringList& arguments, int timeoutMs = 120000)
    {
        return screenprobe::runProbe(program, x.display(), home.path(), arguments, timeoutMs);
    }

    ostrel::test::Xvfb x;
    TempHome home;
};

} // namespace screenprobe

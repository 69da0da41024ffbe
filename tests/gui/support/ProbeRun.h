#pragma once
// The test side of the screen probes: the screenshot folder beside the test
// binaries, running a probe program on a test's private X display with the
// test's data root, and a quick look that a picture is not an empty screen.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>

namespace screenprobe {

// build/.../screenshots, made when missing; the named pictures of an
// earlier run are removed first.
inline QString screenshotFolder(const QStringList& pictures)
{
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1String("/../screenshots");
    QDir().mkpath(folder);
    for (const QString& name : pictures)
        QFile::remove(folder + QLatin1Char('/') + name);
    return folder;
}

// Runs the probe program beside the test binary on the X display with
// OSTREL_HOME set to home; its exit code, or -1 when it did not end within
// the time.
inline int runProbe(const QString& program, const std::string& display, const QString& home,
                    const QStringList& arguments, int timeoutMs = 120000)
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("OSTREL_HOME"), home);
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::ForwardedChannels);
    probe.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, arguments);
    if (!probe.waitForFinished(timeoutMs)) {
        probe.kill();
        probe.waitForFinished(5000);
        return -1;
    }
    return probe.exitCode();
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

} // namespace screenprobe

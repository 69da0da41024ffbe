#pragma once
// The shared models against devices of the simulator: a test's own devsim,
// the login of the built-in administrator and devices added by address.

#include "ChildProcess.h"
#include "DevSimProcess.h"
#include "ModelTestUtil.h"
#include "Xvfb.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdlib>
#include <string>

class DevsimModelsTest : public ModelsTest {
protected:
    void startDevsim(const std::string& ini)
    {
        std::string error;
        ASSERT_TRUE(sim.start(ini, &error)) << error;
        const std::string control = sim.control().ip + ":" + std::to_string(sim.control().port);
        ::setenv("OSTREL_DEVSIM_CONTROL", control.c_str(), 1);
    }
    void login()
    {
        ASSERT_EQ(logic->userLogin("admin", "tuvek", 0, QString()), 1);
        // The user's data is loaded in the background: the default group shows it.
        ASSERT_TRUE(waitFor([&] {
            Tamber_DeviceGroupInfo groups[4];
            int count = 4;
            return logic->getGroupList(groups, &count) >= 1;
        }));
        logic->getLocalDeviceList();
    }
    int add(const std::string& name, const char* password, int vendor = 0)
    {
        const auto a = sim.device(name);
        return logic->addDevice(0, 0, QString::fromStdString(a.ip), a.port, QString(), "admin", password,
                                QString::fromStdString(name), vendor);
    }
    QString statusText(int type, int id, int column)
    {
        QStandardItem* check = models->findDeviceItem(type, id);
        if (!check)
            return QString();
        QStandardItem* cell = model(type)->item(check->row(), column);
        return cell ? cell->text() : QString();
    }
    bool online(int type, int id)
    {
        QStandardItem* row = models->findDeviceItem(type, id);
        return row && row->data(RoleOnline).toInt() == 1;
    }

    DevSimProcess sim;
};

// Runs one test of this binary again as a child on a private X server, with
// the file name of its screenshot in the environment variable; the child's
// output when it failed, else empty. Waits up to three minutes.
// How many pixels of the image have exactly this colour.
inline int countPixels(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

inline QString runScreenshotChild(const QString& testFilter, const char* variable, const QString& file)
{
    ostrel::test::Xvfb xvfb;
    if (xvfb.display().empty())
        return QStringLiteral("Xvfb did not start");
    ChildProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(xvfb.display()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert(QString::fromLatin1(variable), file);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + testFilter});
    if (!child.waitForStarted(10000))
        return QStringLiteral("child did not start");
    if (!child.waitForFinished(180000))
        return QStringLiteral("child did not finish");
    const QByteArray output = child.readAll();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return QString::fromLocal8Bit(output.right(3000));
    return QString();
}

// The automatic tour at start-up: with "Gui/AutoStartTour" on and two stored
// tour steps, the first live page opens by itself and its picture switches
// between the steps' channels. The whole program under Xvfb.
#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include "app/CGlobalLogic.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QThread>
#include <QSettings>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The hue (in steps of 30 degrees) that most of the area shows (the
// simulated channels are solid colours of their own); -1 when no hue covers
// a third of it.
int mainHue(const QImage& shot, const QRect& area)
{
    QHash<int, int> counts;
    int samples = 0;
    for (int y = area.top(); y < area.bottom(); y += 6) {
        for (int x = area.left(); x < area.right(); x += 6) {
            ++samples;
            const QColor c = shot.pixelColor(x, y).toHsv();
            if (c.hsvSaturation() > 80 && c.value() > 60)
                ++counts[(c.hsvHue() + 15) / 30 % 12];
        }
    }
    int best = -1;
    int most = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return most > samples / 3 ? best : -1;
}

// Stores a tour step for the logged-in user: one window of the channel.
// Its project index, 0 when it was not stored.
int addStep(CGlobalLogic* logic, const char* name, long device, int channel)
{
    Tamber_ProjectInfo project;
    std::memset(&project, 0, sizeof project);
    std::strcpy(project.Tour.Name, name);
    project.Tour.StayTime = 5;
    project.Tour.WindowMode = 1;
    project.Tour.Windows[0].isValid = 1;
    project.Tour.Windows[0].DeviceID = int(device);
    project.Tour.Windows[0].Channel = channel;
    project.Tour.Windows[0].Stream = 1;
    return logic->appendTourProject(&project) > 0 ? project.Tour.TourIndex : 0;
}

} // namespace

// The steps are stored right after the login, while the login's loader may
// still be reading the tour file: each keeps a project of its own.
TEST(StartupTour, TheFirstLivePageOpensAndItsCellsSwitchBetweenTheSteps)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.174\npassword = gate1\nanalog = 2\n", &error)) << error;
    const auto gate = sim.device("Gate");
    {
        CLocalSettings::load();
        CGlobalLogic* logic = CGlobalLogic::instance();
        ASSERT_EQ(logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()), 1);
        const long id = logic->addDevice(0, 0, QString::fromStdString(gate.ip), gate.port, QString(),
                                         QStringLiteral("admin"), QStringLiteral("gate1"), QStringLiteral("Gate"), 0);
        ASSERT_GT(id, 0);
        const int first = addStep(logic, "First", id, 0);
        const int second = addStep(logic, "Second", id, 1);
        ASSERT_GT(first, 0);
        ASSERT_GT(second, 0);
        ASSERT_NE(first, second);
        ASSERT_EQ(logic->getTourProjectsCount(), 2);
        CGlobalLogic::destroy();
    }

    ProgramUnderXvfb program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    program.rememberAdminLogin();
    {
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("Gui/AutoStartTour", true);
    }
    ASSERT_TRUE(program.start());
    const auto main = program.waitForWindow(ProgramUnderXvfb::mainWindowSize());
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    // The middle of the live page's display area (one window per step).
    const QRect middle = QRect(150, 200, 500, 300).translated(main.rect.topLeft());

    // Nothing is clicked: the page and its tour start by themselves, and the
    // picture shows one channel's colour, then the other's.
    QSet<int> seen;
    for (QDeadlineTimer deadline(120000); !deadline.hasExpired() && seen.size() < 2; QThread::msleep(700)) {
        // A screenshot that a busy machine did not finish is no sample.
        if (!program.screenshot("startup_tour.png"))
            continue;
        const int hue = mainHue(ProgramUnderXvfb::screenshotImage("startup_tour.png"), middle);
        if (hue >= 0 && !seen.contains(hue)) {
            seen.insert(hue);
            program.screenshot(QStringLiteral("startup_tour_%1.png").arg(seen.size()));
        }
    }
    EXPECT_GE(seen.size(), 2) << "the tour's cells never switched";
    EXPECT_GE(sim.stat("Gate", "streams_started"), 2);
    EXPECT_EQ(program.process().state(), QProcess::Running);
}

// The first run as the README tells it, with the example devices of
// tools/devsim/example.ini (on free ports): log in, the wizard's "Add devices
// automatically" adds the four found devices with the default account; Gate
// and Yard keep it and come online, Hall and Depot refuse it. The whole
// program under Xvfb.
#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The example configuration with every fixed port taken out, so that the
// test's devsim binds free ones.
std::string exampleOnFreePorts()
{
    QFile file(QStringLiteral(OSTREL_SOURCE_DIR "/tools/devsim/example.ini"));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QRegularExpression(QStringLiteral("(?m)^(port|control|cloud)\\s*=.*$")));
    return text.toStdString();
}

} // namespace

TEST(FirstRun, TheWizardsAutomaticAddBringsGateAndYardOnlineAndHallAndDepotRefuse)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    const std::string ini = exampleOnFreePorts();
    ASSERT_NE(ini.find("[device.Gate]"), std::string::npos);
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start(ini, &error)) << error;

    ProgramUnderXvfb program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    QProcessEnvironment env = program.environment();
    env.insert("OSTREL_DEVSIM_CONTROL",
               QString::fromStdString(sim.control().ip + ":" + std::to_string(sim.control().port)));
    {
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("GUI/wizardwaittime", 5);
    }
    ASSERT_TRUE(program.start(env));
    // Log in as the first start offers it: "admin" and the initial password.
    const auto login = program.waitForWindow(QSize(500, 300));
    ASSERT_NE(login.window, WId(0)) << "no login dialog";
    program.key(login.window, "Tab");
    program.type("tuvek");
    program.key(login.window, "Return");
    ASSERT_NE(program.waitForWindow(ProgramUnderXvfb::mainWindowSize()).window, WId(0)) << "no main window";

    // The wizard: "Add devices automatically" is chosen; "Ok", then "Yes".
    const auto wizard = program.waitForWindow(QSize(400, 179));
    ASSERT_NE(wizard.window, WId(0)) << "no wizard";
    ASSERT_TRUE(program.screenshot("first_run_wizard.png"));
    const auto beforeQuestion = program.windows();
    program.click(wizard.rect.topLeft() + QPoint(242, 150));
    ASSERT_NE(program.waitForNewWindow(beforeQuestion).window, WId(0)) << "no question";
    program.onDisplay("xdotool", {"key", "Return"});

    // Gate and Yard log in with the default account; Hall and Depot refuse it.
    bool done = false;
    for (QDeadlineTimer deadline(90000); !deadline.hasExpired() && !done; QThread::msleep(500)) {
        done = sim.stat("Gate", "logins") >= 1 && sim.stat("Yard", "logins") >= 1
               && sim.stat("Hall", "login_failures") >= 1 && sim.stat("Depot", "login_failures") >= 1;
    }
    EXPECT_TRUE(done) << "Gate " << sim.stat("Gate", "logins") << ", Yard " << sim.stat("Yard", "logins")
                      << ", Hall refused " << sim.stat("Hall", "login_failures") << ", Depot refused "
                      << sim.stat("Depot", "login_failures");
    EXPECT_EQ(sim.stat("Hall", "logins"), 0);
    EXPECT_EQ(sim.stat("Depot", "logins"), 0);
    program.screenshot("first_run_devices.png");
}

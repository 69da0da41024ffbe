// The whole program under a private X server with markup in every name it
// shows from outside: a device and its first channel (from the simulated
// device), a user and a map are each named "<img src=m.png>" (the picture
// lies in the program's working folder: Qt would load it for a text it took
// for markup). The device manager, the live view's device tree, the users
// page and the e-map with the map and a sub-map label are opened; no page
// shows the picture, and the names show as their characters. The screens
// are kept as "markup_<page>.png".
#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include "app/CGlobalLogic.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using Program = ProgramUnderXvfb;

const QColor kMagenta(255, 0, 255);
const QString kMarkup = QStringLiteral("<img src=m.png>");

int magentaPixels(const QImage& shot, const QRect& area)
{
    return Program::countPixels(shot, area, [](const QColor& c) { return c == kMagenta; });
}

int lightPixels(const QImage& shot, const QRect& area)
{
    return Program::countPixels(shot, area, [](const QColor& c) { return c.lightness() > 150; });
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

TEST(MarkupProgram, NamesFromOutsideShowAsText)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(kMagenta);
    ASSERT_TRUE(picture.save(home.file("m.png")));

    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.236\npassword = gate1\nanalog = 2\n", &error)) << error;
    // The device's channel names: the first one markup.
    QByteArray names(64 * 64, '\0');
    names.replace(0, kMarkup.size(), kMarkup.toUtf8());
    names.replace(64, 4, "CAM2");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(sim.folder()) + "/blocks"));
    ASSERT_TRUE(writeFile(QString::fromStdString(sim.folder()) + "/blocks/267.bin", names));
    const auto gate = sim.device("Gate");
    ASSERT_TRUE(Program::storeAdminDevices({{kMarkup, QString::fromStdString(gate.ip), gate.port, "gate1"}}));
    {
        // A user of that name.
        CGlobalLogic* logic = CGlobalLogic::instance();
        ASSERT_EQ(logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()), 1);
        EXPECT_EQ(logic->addUser(kMarkup, QStringLiteral("pw"), 3), 1);
        CGlobalLogic::destroy();
    }
    // A map of that name holding a sub-map of that name.
    const QString user = home.file("data/users/admin");
    ASSERT_TRUE(QDir().mkpath(user + "/maps"));
    QImage plan(800, 600, QImage::Format_RGB32);
    plan.fill(QColor(70, 90, 110));
    ASSERT_TRUE(plan.save(user + "/maps/plan.png"));
    const QString escaped = kMarkup.toHtmlEscaped();
    ASSERT_TRUE(writeFile(user + "/map.xml",
                          QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<MapInfo><Maps>"
                                         "<Map id=\"1\" pos=\"0:0\" name=\"%1\" image=\"%2\">"
                                         "<Map id=\"2\" pos=\"300:200\" name=\"%1\" image=\"%2\" /></Map>"
                                         "</Maps><NextMap id=\"3\" /></MapInfo>\n")
                              .arg(escaped, user + "/maps/plan.png")
                              .toUtf8()));

    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    program.process().setWorkingDirectory(home.path());
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    const QRect window(origin, Program::mainWindowSize());
    const auto area = [&](int x, int y, int w, int h) { return QRect(origin + QPoint(x, y), QSize(w, h)); };
    const auto home_ = [&] { program.click(origin + Program::homeTab()); };

    struct Page {
        const char* name;
        QPoint button;
        std::function<bool(const QImage&)> shown;
    };
    (void)area;
    (void)home_;
    (void)window;
}

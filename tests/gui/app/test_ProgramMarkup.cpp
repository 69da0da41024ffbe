// Names that look like markup are shown as the text they are: the whole
// program under Xvfb with a simulated recorder, its channels, a local user
// and an e-map whose names hold "<img src=...>", "<a href=...>" and
// "<b>...</b>". The picture that the img names is watched with inotify:
// drawn as markup, a name would open it; shown as text, nothing ever does.
// Every screen kept is also searched for the picture's colour.
#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <initializer_list>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

using Program = ProgramUnderXvfb;

const QColor kPictureColour(255, 0, 255);

// Counts the opens of one file by any process, through inotify.
class OpenWatch {
public:
    explicit OpenWatch(const QString& path)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_wd = inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN);
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool valid() const { return m_fd >= 0 && m_wd >= 0; }
    // The opens seen since the watch began.
    int opens()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->mask & IN_OPEN)
                    ++m_opens;
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        return m_opens;
    }

private:
    int m_fd = -1;
    int m_wd = -1;
    int m_opens = 0;
};

int pictureColour(const QImage& shot)
{
    return Program::countPixels(shot, shot.rect(), [](const QColor& c) { return c == kPictureColour; });
}

// Light pixels (text) in the area.
int textPixels(const QImage& shot, const QRect& area)
{
    return Program::countPixels(shot, area, [](const QColor& c) { return c.lightness() > 150; });
}

} // namespace

TEST(ProgramMarkup, NamesThatLookLikeMarkupShowAsTextAndLoadNoPicture)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    // The picture, in a short folder of its own: the program runs there, so
    // the user's name (which may hold no "/") names it by a relative path.
    QTemporaryDir pictures(QStringLiteral("/tmp/mkXXXXXX"));
    ASSERT_TRUE(pictures.isValid());
    const QString picture = pictures.filePath(QStringLiteral("p.png"));
    {
        QImage image(96, 96, QImage::Format_RGB32);
        image.fill(kPictureColour);
        ASSERT_TRUE(image.save(picture));
    }
    const QString deviceName = QStringLiteral("<img src=%1><a href=x>G</a><b>x</b>").arg(picture);
    const QString userName = QStringLiteral("<img src=p.png><a href=x>u");
    const QString mapName = QStringLiteral("<img src=%1><b>M</b>").arg(picture);
    // The names the recorder reports for its two channels.
    const QString channelNames[] = {QStringLiteral("<img src=%1><b>C</b>1").arg(picture),
                                    QStringLiteral("<a href=x>L</a>2<img src=%1>").arg(picture)};
    ASSERT_LT(deviceName.toUtf8().size(), 64);
    for (const QString& name : channelNames)
        ASSERT_LT(name.toUtf8().size(), 64);

    {
        // The watch sees an open when such a name is drawn as markup.
        OpenWatch control(picture);
        ASSERT_TRUE(control.valid());
        QLabel label;
        label.setTextFormat(Qt::RichText);
        label.setText(deviceName);
        label.resize(label.sizeHint());
        (void)label.grab();
        EXPECT_GT(control.opens(), 0) << "the watch does not see the picture opened";
    }

    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.187\npassword = gate1\nanalog = 2\nchannel_names = "
                          + channelNames[0].toStdString() + "|" + channelNames[1].toStdString() + "\n",
                          &error))
        << error;
    const auto gate = sim.device("Gate");
    ASSERT_TRUE(Program::storeAdminDevices({{deviceName, QString::fromStdString(gate.ip), gate.port,
                                             QStringLiteral("gate1")}},
                                           nullptr, {userName}));

    // The administrator's map, named likewise, with the device's first camera.
    const QString user = home.path() + QStringLiteral("/data/users/admin");
    ASSERT_TRUE(QDir().mkpath(user + QStringLiteral("/maps")));
    const QString plan = user + QStringLiteral("/maps/Lobby.png");
    const QColor planFill(70, 90, 110);
    {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(planFill);
        ASSERT_TRUE(image.save(plan));
        QFile map(user + QStringLiteral("/map.xml"));
        ASSERT_TRUE(map.open(QIODevice::WriteOnly));
        map.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                 "<MapInfo>\n"
                                 "    <Maps>\n"
                                 "        <Map id=\"1\" pos=\"0:0\" name=\"%1\" image=\"%2\">\n"
                                 "            <Camera id=\"1_0\" type=\"1\" direction=\"0\" pos=\"300:200\" />\n"
                                 "        </Map>\n"
                                 "    </Maps>\n"
                                 "    <NextMap id=\"2\" />\n"
                                 "</MapInfo>\n")
                      .arg(mapName.toHtmlEscaped(), plan)
                      .toUtf8());
    }

    OpenWatch watch(picture);
    ASSERT_TRUE(watch.valid());
    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    program.process().setWorkingDirectory(pictures.path());
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    const QRect window(origin, Program::mainWindowSize());
    auto at = [&origin](const QRect& r) { return r.translated(origin); };
    QStringList shots;
    auto keep = [&](const QString& name) {
        shots << name;
        return name;
    };

    // The live page's device tree: the recorder's row and, once it is
    // online, its channels under the names the recorder reports. Shown as
    // text, a name runs on into the row's second half; the recorder's own
    // "CAM1", or a name drawn as markup (a picture and a short word), ends
    // in its first half. The channel lists of the playback page and the
    // e-map are checked alike.
    auto channelsNamed = [&](const QImage& shot, const std::initializer_list<QRect>& rows) {
        bool named = true;
        for (const QRect& row : rows)
            named = named && textPixels(shot, at(row.adjusted(row.width() / 2, 0, 0, 0))) > 30;
        return named;
    };
    const QRect deviceRow(890, 125, 170, 16);
    const QRect channelRows[] = {QRect(930, 145, 130, 15), QRect(930, 165, 130, 15)};
    ASSERT_TRUE(program.clickUntil(origin + Program::homeButton(0, 0), keep("markup_tree.png"), [&](const QImage& shot) {
        return textPixels(shot, at(deviceRow)) > 60 && channelsNamed(shot, {channelRows[0], channelRows[1]});
    }, 90000)) << "no device tree with the device and its channels' names";

    // Each row cuts its name short: its tool tip, shown beside the pointer,
    // holds the whole name as text (Qt wraps a text that looks like markup,
    // so it may take two lines; the picture alone is 96 pixels high).
    const struct {
        QRect row;
        const char* shot;
    } rows[] = {{deviceRow, "markup_tooltip.png"},
                {channelRows[0], "markup_tooltip_channel1.png"},
                {channelRows[1], "markup_tooltip_channel2.png"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.shot);
        const QPoint row = origin + r.row.center();
        const auto before = program.windows();
        Program::Geometry tip;
        for (QDeadlineTimer deadline(generousDeadline(60000)); !deadline.hasExpired() && !tip.window; QThread::msleep(200)) {
            program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(row.x() + 2), QString::number(row.y())});
            program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(row.x()), QString::number(row.y())});
            for (QDeadlineTimer shown(5000); !shown.hasExpired() && !tip.window; QThread::msleep(100)) {
                for (const Program::Geometry& g : program.windows()) {
                    bool known = false;
                    for (const Program::Geometry& b : before)
                        known = known || b.window == g.window;
                    if (!known && g.rect.adjusted(-60, -60, 60, 60).contains(row))
                        tip = g;
                }
            }
        }
        ASSERT_NE(tip.window, WId(0)) << "no tool tip beside the row";
        ASSERT_TRUE(program.screenshot(keep(QLatin1String(r.shot))));
        EXPECT_GT(tip.rect.width(), r.row.width()) << "the tool tip holds the whole name";
        EXPECT_LT(tip.rect.height(), 90) << "the tool tip is a line or two of text, no picture";
        EXPECT_GT(textPixels(Program::screenshotImage(QLatin1String(r.shot)), tip.rect), 100) << "no text in the tool tip";
        // The pointer leaves and the tip goes, so that the next row's tip is
        // a window of its own.
        program.onDisplay("xdotool", {"mousemove", "0", "0"});
        for (QDeadlineTimer gone(generousDeadline(30000)); !gone.hasExpired(); QThread::msleep(100)) {
            bool shown = false;
            for (const Program::Geometry& g : program.windows())
                shown = shown || g.window == tip.window;
            if (!shown)
                break;
        }
    }

    // The first channel played: the cell's title names the device (and the
    // channel by its number, not its name).
    const QPoint channel = origin + QPoint(963, 152);
    const QRect firstCell(3, 73, 432, 282);
    EXPECT_TRUE(program.actUntil(
        [&] {
            program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(channel.x()),
                                          QString::number(channel.y()), "click", "--repeat", "2", "--delay", "80",
                                          "1"});
        },
        keep("markup_cell.png"),
        [&](const QImage& shot) {
            return Program::countPixels(shot, at(firstCell.adjusted(0, 20, 0, 0)), [](const QColor& c) {
                       return c.red() > 150 && c.green() < 90 && c.blue() < 90;
                   }) > firstCell.width() * firstCell.height() / 2;
        }))
        << "the channel does not play";

    // The device manager's list, the playback page's channel list, the user
    // cards and the e-map with its tree, the camera's label and the list of
    // all channels.
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(0, 1), window)) << "no device manager";
    ASSERT_TRUE(program.stillScreenshot(keep("markup_devices.png")));
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(0, 2), window)) << "no playback page";
    EXPECT_TRUE(program.stillScreenshot(keep("markup_playback.png"), [&](const QImage& shot) {
        return channelsNamed(shot, {QRect(953, 155, 112, 14), QRect(953, 175, 112, 14)});
    })) << "the playback page's channel list does not name the channels";
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(1, 3), window)) << "no users page";
    ASSERT_TRUE(program.stillScreenshot(keep("markup_users.png")));
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(2, 0), window)) << "no map page";
    EXPECT_TRUE(program.clickUntil(origin + QPoint(74, 117), keep("markup_map.png"), [&](const QImage& shot) {
        return Program::countPixels(shot, at(QRect(258, 82, 810, 610)),
                                    [&](const QColor& c) { return c == planFill; }) > 100000;
    })) << "the map is not shown";
    ASSERT_TRUE(program.clickUntilChanged(origin + QPoint(119, 93), window)) << "no channel list beside the map";
    EXPECT_TRUE(program.stillScreenshot(keep("markup_map_channels.png"), [&](const QImage& shot) {
        return channelsNamed(shot, {QRect(97, 148, 148, 14), QRect(97, 166, 148, 14)});
    })) << "the e-map's channel list does not name the channels";

    for (const QString& name : shots)
        EXPECT_EQ(pictureColour(Program::screenshotImage(name)), 0) << "the picture shows in " << name.toStdString();
    EXPECT_EQ(watch.opens(), 0) << "the program opened the picture that a name names";
    EXPECT_EQ(program.process().state(), QProcess::Running);
}

// The output box and the wall against a decoder and a camera of the
// simulator: cells from the decoder's channel counts, a camera channel
// dropped on a digital cell written into the decoder's table and read back,
// the refusals, the wall's colours by login state, a refused split, and the
// screenshot of the page with its box under Xvfb.

#include "DecoderFixture.h"

#include "ChildProcess.h"
#include "QueuedSpy.h"
#include "decoder/CDecCofingPanel.h"
#include "decoder/CDecoderDisplayBox.h"
#include "decoder/CDecoderItem.h"
#include "decoder/QTVWallScene.h"
#include "liveview/CVideoWnd.h"

#include "ProbeRun.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>

#include <cstring>
#include <vector>

namespace {

constexpr int kBlockSize = 1239336;
constexpr int kStatusSize = 13696;
constexpr int kRecord0 = 296;
constexpr int kEntry1 = kRecord0 + 20;

const std::string kIni = "[device.Wall]\naddress = 127.0.0.151\npassword = wall1\nanalog = 4\ndigital = 4\n"
                         "dev_type = 6\n"
                         "[device.Cam]\naddress = 127.0.0.152\npassword = cam1\nanalog = 4\n"
                         "[device.Big]\naddress = 127.0.0.153\npassword = big1\nanalog = 0\ndigital = 10\n"
                         "dev_type = 6\n"
                         "[device.Nvr]\naddress = 127.0.0.154\npassword = nvr1\nanalog = 0\ndigital = 2\n"
                         "dev_type = 3\n";

int32_t get32(const std::vector<char>& b, int off)
{
    int32_t v;
    std::memcpy(&v, b.data() + off, 4);
    return v;
}

std::string textAt(const std::vector<char>& b, int off, int n)
{
    return std::string(b.data() + off, strnlen(b.data() + off, size_t(n)));
}

class DecoderBoxTest : public DecoderTest {
protected:
    void SetUp() override
    {
        DecoderTest::SetUp();
        startDevsim(kIni);
        login();
        wall = add("Wall", "wall1");
        cam = add("Cam", "cam1");
        ASSERT_GT(wall, 0);
        ASSERT_GT(cam, 0);
        ASSERT_TRUE(waitFor([&] { return loggedIn(wall) && loggedIn(cam); }));
        ASSERT_TRUE(waitFor([&] {
            QStandardItem* row = models->findDeviceItem(ModelDecoderCameras, cam);
            return row && row->rowCount() == 4 && models->findDeviceItem(ModelDecoderRecorders, wall);
        }));
    }
    bool loggedIn(int id)
    {
        Tamber_DeviceInfo d;
        std::memset(&d, 0, sizeof d);
        return logic->getDeviceInfo(id, &d) == 1 && d.LoginHandle >= 1;
    }
    std::vector<char> table()
    {
        std::vector<char> b(kBlockSize, '\0');
        EXPECT_EQ(Tamber_Client_GetDeviceConfig_V2(wall, -1, 59, b.data(), kBlockSize, -1), 1);
        return b;
    }
    // The state text of the decoder's first digital channel (type 66).
    std::string firstDigitalState()
    {
        std::vector<char> states(kStatusSize, '\0');
        if (Tamber_Client_DevGetConfig(0, 66, states.data(), kStatusSize) != 1)
            return "unread";
        return textAt(states, 164, 50);
    }
    std::unique_ptr<QMimeData> cameraChannel(int channel)
    {
        return dragOf(models->findDeviceItem(ModelDecoderCameras, cam)->child(channel)->index());
    }
    static QWidget* cell(CDecoderDisplayBox& box, int i)
    {
        return box.videoWnd()->cellOfWnd(box.videoWnd()->getWndHandle(i));
    }
    int wall = 0;
    int cam = 0;
};

TEST_F(DecoderBoxTest, ACameraChannelDroppedOnADigitalCell)
{
    CDecoderDisplayBox box;
    ASSERT_TRUE(box.setDecoder(wall));
    EXPECT_EQ(box.windowCount(), 8);
    EXPECT_EQ(box.videoWnd()->shownCellCount(0), 8);
    QStringList texts;
    for (int i = 0; i < 8; ++i)
        texts << box.cellText(i);
    EXPECT_EQ(texts, QStringList({"Analog Channel", "Analog Channel", "Analog Channel", "Analog Channel",
                                  "Not Configured", "Not Configured", "Not Configured", "Not Configured"}));
    EXPECT_EQ(firstDigitalState(), "NoConfig");

    // Channel 1 of the camera onto cell 5: digital channel 0 of the decoder.
    auto second = cameraChannel(1);
    ASSERT_TRUE(dropOnWidget(cell(box, 4), second.get()));
    const std::vector<char> b = table();
    EXPECT_EQ(b[kRecord0], 1) << "enabled";
    EXPECT_EQ(get32(b, kRecord0 + 4), 0) << "link mode kept";
    EXPECT_EQ(get32(b, kRecord0 + 12), 1) << "entry number";
    EXPECT_EQ(b[kEntry1], 1);
    EXPECT_EQ(textAt(b, kEntry1 + 1, 64), "admin");
    EXPECT_EQ(textAt(b, kEntry1 + 65, 64), "cam1");
    EXPECT_EQ(textAt(b, kEntry1 + 129, 131), "127.0.0.152");
    EXPECT_EQ(get32(b, kEntry1 + 264), sim.device("Cam").port);
    EXPECT_EQ(get32(b, kEntry1 + 268), 1);
    EXPECT_EQ(textAt(b, kEntry1 + 276, 64), "Auto");
    EXPECT_EQ(get32(b, kEntry1 + 340), 1);
    EXPECT_EQ(get32(b, kEntry1 + 344), 1);
    EXPECT_TRUE(waitFor([&] { return firstDigitalState() == "Connected"; })) << firstDigitalState();
    EXPECT_EQ(box.cellText(4), "Cam - Channel 2");
    EXPECT_EQ(box.cellText(5), "Not Configured");

    // Opened again: the source read from the table, named as every page
    // names the added camera's channel.
    ASSERT_TRUE(box.setDecoder(wall));
    EXPECT_EQ(box.cellText(4), "Cam - Channel 2");

    // An analog cell, and a decoder row, change nothing.
    auto first = cameraChannel(0);
    ASSERT_TRUE(dropOnWidget(cell(box, 0), first.get()));
    EXPECT_EQ(tip(), "This channel is an analog channel.");
    FancyMessageBox::instance()->clear();
    auto decoder = dragOf(models->findDeviceItem(ModelDecoderRecorders, wall)->index());
    dropOnWidget(cell(box, 5), decoder.get());
    EXPECT_EQ(tip(), "");
    EXPECT_EQ(table(), b);

    // A camera that went away: refused, the table stays as it was.
    ASSERT_EQ(sim.command("offline Cam 120").rfind("OK", 0), 0u);
    ASSERT_TRUE(waitFor([&] { return !loggedIn(cam); }));
    ASSERT_TRUE(dropOnWidget(cell(box, 5), first.get()));
    EXPECT_EQ(tip(), "The device is offline.");
    EXPECT_EQ(box.cellText(5), "Not Configured");
    EXPECT_EQ(table(), b);

    // The box's copy, with every source's password, goes with the box.
    box.show();
    box.hide();
    EXPECT_EQ(box.table(), QByteArray(kBlockSize, '\0'));
}

TEST_F(DecoderBoxTest, TenDigitalOutputs)
{
    const int big = add("Big", "big1");
    ASSERT_GT(big, 0);
    ASSERT_TRUE(waitFor([&] { return loggedIn(big); }));
    CDecoderDisplayBox box;
    ASSERT_TRUE(box.setDecoder(big));
    ASSERT_EQ(box.windowCount(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(box.cellText(i), i < 10 ? "Not Configured" : "Disabled") << i;
    auto channel = cameraChannel(0);
    ASSERT_TRUE(dropOnWidget(cell(box, 12), channel.get()));
    EXPECT_EQ(tip(), "Could not set the channel. Check that the channel exists.");
    // The cell names the source as the camera tree does, by the channel name
    // the camera gives once it is read after its login.
    ASSERT_TRUE(waitFor([&] { return models->channelTitle(cam, 0) == "Cam - CAM1"; }));
    ASSERT_TRUE(dropOnWidget(cell(box, 9), channel.get()));
    EXPECT_EQ(box.cellText(9), "Cam - CAM1");

    // A decoder that is not there.
    EXPECT_FALSE(box.setDecoder(9999));
    EXPECT_EQ(tip(), "The device no longer exists. Delete this scheme and add the device again.");
}

// The decoder tree offers decoders only: a network recorder with digital
// channels is none; and a decoder's analog channels are outputs, not
// cameras for the camera tree.
TEST_F(DecoderBoxTest, OnlyDecodersAreOfferedAsDecoders)
{
    const int nvr = add("Nvr", "nvr1");
    ASSERT_GT(nvr, 0);
    ASSERT_TRUE(waitFor([&] {
        QStandardItem* row = models->findDeviceItem(ModelDeviceTree, nvr);
        return loggedIn(nvr) && row && row->data(RoleOnline).toInt() > 0;
    }));
    Tamber_DeviceInfo d;
    std::memset(&d, 0, sizeof d);
    ASSERT_EQ(logic->getDeviceInfo(nvr, &d), 1);
    EXPECT_EQ(d.DeviceType, DeviceKind::kNetworkRecorder);
    EXPECT_EQ(CModelManager::deviceTypeText(d.DeviceType), "NVR");
    ASSERT_EQ(logic->getDeviceInfo(wall, &d), 1);
    EXPECT_EQ(CModelManager::deviceTypeText(d.DeviceType), "DEC");
    EXPECT_NE(models->findDeviceItem(ModelDecoderRecorders, wall), nullptr);
    EXPECT_EQ(models->findDeviceItem(ModelDecoderRecorders, nvr), nullptr);
    EXPECT_EQ(models->findDeviceItem(ModelDecoderRecorders, cam), nullptr);
    EXPECT_EQ(models->findDeviceItem(ModelDecoderCameras, wall), nullptr);
    EXPECT_NE(models->findDeviceItem(ModelDecoderCameras, cam), nullptr);
}

TEST_F(DecoderBoxTest, WallColoursFollowTheDecodersLogin)
{
    CDecCofingPanel page;
    page.show();
    sPreProgram* scheme = page.schemes()->addScheme("Wall");
    auto wnd = std::make_unique<sPreProgramWnd>();
    wnd->devID = wall;
    wnd->name = "Wall";
    wnd->rect = QRect(100, 100, 200, 120);
    scheme->wnds.push_back(std::move(wnd));
    page.scene()->loadScheme(scheme);
    ASSERT_NE(page.scene()->item(wall), nullptr);
    EXPECT_EQ(page.scene()->item(wall)->color(), CDecoderItem::kConnected);

    // The box opens over the page and goes when the page is hidden.
    page.onShowDecoderDisplay(wall);
    ASSERT_NE(page.displayBox(), nullptr);
    EXPECT_TRUE(page.displayBox()->isVisible());
    page.hide();
    EXPECT_FALSE(page.displayBox()->isVisible());
    page.show();
    EXPECT_FALSE(page.displayBox()->isVisible());

    ASSERT_EQ(sim.command("offline Wall 8").rfind("OK", 0), 0u);
    EXPECT_TRUE(waitFor([&] { return page.scene()->item(wall)->color() == CDecoderItem::kDisconnected; }));
    // Shown while the decoder is away: grey from the start.
    ASSERT_FALSE(loggedIn(wall));
    page.scene()->loadScheme(scheme);
    EXPECT_EQ(page.scene()->item(wall)->color(), CDecoderItem::kDisconnected);
    EXPECT_TRUE(waitFor([&] { return page.scene()->item(wall)->color() == CDecoderItem::kConnected; }, 90000));
}

TEST_F(DecoderBoxTest, ARefusedSplitIsReported)
{
    CDecoderDisplayBox box;
    ASSERT_TRUE(box.setDecoder(wall));
    QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
    box.syncCheckBox()->click();
    ASSERT_TRUE(box.syncCheckBox()->isChecked());
    ASSERT_TRUE(waitFor([&] { return !saved.isEmpty(); }));
    EXPECT_EQ(saved.first().at(2).toInt(), 0);
    EXPECT_EQ(saved.first().at(3).toInt(), -25);
    EXPECT_TRUE(waitFor([&] { return tip() == "The configuration failed. The device may not support this split."; }))
        << tip().toStdString();
    EXPECT_EQ(box.videoWnd()->shownCellCount(0), 8);
}

// Runs the probe on a private X server with the simulator's decoder and
// camera; the picture goes to build/.../screenshots.
class DecoderScreens : public screenprobe::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        std::string error;
        ASSERT_TRUE(sim.start(kIni, &error)) << error;
    }
    // Starts the probe with the picture's name in the screenshot folder; the
    // picture's path.
    QString startProbe(const QString& name, const QStringList& extra = {})
    {
        const QString shot = screenprobe::screenshotFolder({name}) + QLatin1Char('/') + name;
        const auto decoder = sim.device("Wall");
        const auto camera = sim.device("Cam");
        probe.setReadChannel(QProcess::StandardOutput);
        EXPECT_TRUE(screenprobe::startProbe(probe, "decoder_probe", x.display(), home.path(),
                                            QStringList{QString::fromStdString(decoder.ip),
                                                        QString::number(decoder.port),
                                                        QString::fromStdString(camera.ip),
                                                        QString::number(camera.port), shot}
                                                + extra,
                                            QProcess::ForwardedErrorChannel));
        return shot;
    }
    // The words of the probe's next line that starts with prefix; none when
    // the probe ended or timeoutMs passed first. The lines read are kept in
    // output.
    QStringList lineStarting(const QString& prefix, int timeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            while (probe.canReadLine()) {
                const QString line = QString::fromUtf8(probe.readLine()).trimmed();
                output += line.toStdString() + '\n';
                if (line.startsWith(prefix))
                    return line.split(' ');
            }
            if (probe.state() == QProcess::NotRunning) {
                output += "(the probe ended with " + std::to_string(probe.exitCode()) + ")\n";
                return {};
            }
            if (deadline.hasExpired())
                return {};
            probe.waitForReadyRead(200);
        }
    }
    bool xdotool(const QStringList& args)
    {
        return screenprobe::runOnDisplay(QString::fromStdString(x.display()), "xdotool", args, nullptr, 10000);
    }

    DevSimProcess sim;
    ChildProcess probe;
    std::string output; // what the probe printed so far
};

TEST_F(DecoderScreens, WallAndBoxUnderXvfb)
{
    const QString shot = startProbe("decoder_wall_and_box.png");
    // Above the sum of the probe's own bounded steps (each stretched by the
    // deadline scale), so only a probe that hangs reaches it.
    ASSERT_TRUE(probe.waitForFinished(300000));
    EXPECT_EQ(probe.exitCode(), 0);
    QImage image(shot);
    ASSERT_FALSE(image.isNull()) << shot.toStdString();
    // The decoder's blue rectangle on the black wall.
    EXPECT_GE(countPixels(image, QColor(35, 105, 160)), 2000);
}

TEST_F(DecoderScreens, ACameraDraggedOntoAnOutputUnderXvfb)
{
    // A real drag (XTest) from the camera tree onto a cell of the box: the
    // cell widget takes the drop, whatever native surface lies under it.
    const QString shot = startProbe("decoder_channel_dropped.png", {"drag"});
    const QStringList ready = lineStarting("ready", generousDeadline(30000));
    ASSERT_EQ(ready.size(), 5) << "the probe did not get ready:\n" << output;
    const int x1 = ready[1].toInt(), y1 = ready[2].toInt(), x2 = ready[3].toInt(), y2 = ready[4].toInt();
    const auto moveTo = [&](int x, int y) { return xdotool({"mousemove", QString::number(x), QString::number(y)}); };
    ASSERT_TRUE(xdotool({"mousemove", "--sync", QString::number(x1), QString::number(y1)}));
    ASSERT_TRUE(xdotool({"mousedown", "1"}));
    // Along the way to the cell (the program takes the moves in order, however
    // late), then to and fro on it until the drag has reached the cell: the
    // button is let go only then.
    for (int i = 1; i <= 12; ++i)
        ASSERT_TRUE(moveTo(x1 + (x2 - x1) * i / 12, y1 + (y2 - y1) * i / 12));
    bool over = false;
    for (QDeadlineTimer deadline(generousDeadline(30000)); !deadline.hasExpired() && probe.state() != QProcess::NotRunning;) {
        over = !lineStarting("over", 500).isEmpty();
        if (over)
            break;
        ASSERT_TRUE(moveTo(x2 + 1, y2));
        ASSERT_TRUE(moveTo(x2, y2));
    }
    ASSERT_TRUE(over) << "the drag never reached the cell:\n" << output;
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    const QStringList dropped = lineStarting("dropped", generousDeadline(15000));
    EXPECT_EQ(dropped.join(' '), "dropped Cam - CAM1") << output;
    ASSERT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_FALSE(QImage(shot).isNull());
}

} // namespace

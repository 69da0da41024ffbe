// Under Xvfb: the overlay page over a channel's snapshot, the encode page
// and the remote channel dialog after a search with its address dialog, grabbed by the probe into
// build/.../screenshots for a person to look at.

#include "DevSimProcess.h"
#include "ProbeRun.h"
#include "SimBlocks.h"
#include "devconfig/frame/CBlockView.h"

#include <gtest/gtest.h>

using ImageScreens = screenprobe::ScreenTest;

TEST_F(ImageScreens, OverlayEncodeAndRemoteChannel)
{
    DevSimProcess sim;
    // Channel 1's overlay: its title at the top left, the time below the
    // picture and one privacy mask on the right half.
    QByteArray overlay(1376640, '\0');
    CBlockView v(&overlay);
    constexpr int record = 16 + 360 * 1;
    v.setI32(8, 4);
    v.setU8(record + 224 + 25, 1);
    v.setI32(record + 224 + 8, 300);
    v.setI32(record + 224 + 12, 300);
    v.setText(record + 280, 80, "Porch");
    v.setU8(record + 252 + 25, 1);
    v.setI32(record + 252 + 8, 300);
    v.setI32(record + 252 + 12, 7600);
    v.setText(23056 + 64 * 1, 64, "Porch");
    v.setU8(record + 28 + 25, 1);
    v.setI32(record + 28 + 8, 5000);
    v.setI32(record + 28 + 12, 1000);
    v.setI32(record + 28 + 16, 7000);
    v.setI32(record + 28 + 20, 3500);
    // The device's clock and date order come with its general settings.
    QByteArray general(8800, '\0');
    CBlockView g(&general);
    const int time[] = {2026, 12, 13, 0, 14, 5, 9};
    for (int i = 0; i < 7; ++i)
        g.setI32(8620 + 4 * i, time[i]);
    g.setI32(8748, 1);
    ASSERT_TRUE(devconfig_test::seedSimBlock(sim, 35, general));
    ASSERT_TRUE(devconfig_test::seedSimBlock(sim, 38, overlay));
    // The first digital channel takes the two cameras, Porch chosen.
    QByteArray digital(1239336, '\0');
    CBlockView d(&digital);
    d.setU8(3, 1);
    d.setI32(4, 2);
    d.setI32(8, 4);
    for (int k = 0; k < 7; ++k)
        d.setU32(12 + 4 * k, quint32(k + 1));
    d.setU32(40, 3);
    d.setU8(296, 1);
    d.setI32(296 + 8, 10);
    d.setI32(296 + 12, 1);
    const char* const cameras[][3] = {{"Porch", "127.0.0.58", "porch"}, {"Garden", "127.0.0.59", "garden"}};
    for (int j = 0; j < 2; ++j) {
        const int at = 296 + 20 + 604 * j;
        d.setText(at + 1, 64, "admin");
        d.setText(at + 65, 64, cameras[j][2]);
        d.setText(at + 129, 131, cameras[j][1]);
        d.setI32(at + 264, 34567);
        d.setI32(at + 268, j);
        d.setText(at + 276, 64, cameras[j][0]);
    }
    ASSERT_TRUE(devconfig_test::seedSimBlock(sim, 59, digital));
    std::string error;
    ASSERT_TRUE(sim.start("[device.Recorder]\naddress = 127.0.0.57\npassword = pw\nanalog = 4\ndigital = 2\n"
                          "dev_type = 3\ncameras = Porch,Garden\n"
                          "[device.Porch]\naddress = 127.0.0.58\npassword = porch\nanalog = 1\n"
                          "[device.Garden]\naddress = 127.0.0.59\npassword = garden\nanalog = 2\n",
                          &error))
        << error;
    const auto device = sim.device("Recorder");

    const QStringList names = {"image_overlay_page.png", "image_encode_page.png", "image_digital_channel_page.png",
                               "image_remote_channel_dialog.png", "image_remote_address_dialog.png"};
    const QString folder = screenprobe::screenshotFolder(names);
    EXPECT_EQ(runProbe("image_probe", {QString::fromStdString(device.ip), QString::number(device.port), folder}, 180000),
              0);
    screenprobe::expectPictures(folder, names, 1600);
}

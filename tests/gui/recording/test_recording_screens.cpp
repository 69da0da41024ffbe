// Under Xvfb: "Record Settings" and the record plan's "Time Set" after a
// period edit, grabbed by the probe into build/.../screenshots for a person
// to look at.

#include "ProbeRun.h"

#include <gtest/gtest.h>

#include <QImage>

using RecordingScreens = screenprobe::ScreenTest;

TEST_F(RecordingScreens, RecordSettingsAndTimeSet)
{
    const QStringList names = {"recording_settings.png", "recording_period_editor.png", "recording_time_set.png"};
    const QString folder = screenprobe::screenshotFolder(names);
    EXPECT_EQ(runProbe("recording_probe", {folder}), 0);
    screenprobe::expectPictures(folder, names, 1600);
    // The edited Monday shows its "Normal" green on the time set.
    QImage timeSet(folder + "/recording_time_set.png");
    bool green = false;
    for (int y = 0; y < 820 && !green; ++y)
        for (int xx = 0; xx < 1280 && !green; ++xx)
            green = timeSet.pixel(xx, y) == qRgb(0, 255, 0);
    EXPECT_TRUE(green);
}

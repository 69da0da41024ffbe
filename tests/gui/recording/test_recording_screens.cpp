// Under Xvfb: "Record Settings" and the record plan's "Time Set" after a
// period edit, grabbed by the probe into build/.../screenshots for a person
// to look at.

#include "GuiResources.h"
#include "ProbeRun.h"
#include "TempHome.h"
#include "Xvfb.h"

#include <gtest/gtest.h>

#include <QImage>

TEST(RecordingScreens, RecordSettingsAndTimeSet)
{
    ostrel::test::Xvfb x;
    ASSERT_FALSE(x.display().empty());
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));

    const QStringList names = {"recording_settings.png", "recording_period_editor.png", "recording_time_set.png"};
    const QString folder = screenprobe::screenshotFolder(names);
    EXPECT_EQ(screenprobe::runProbe("recording_probe", x.display(), home.path(), {folder}), 0);
    screenprobe::expectPictures(folder, names, 1600);
    // The edited Monday shows its "Normal" green on the time set.
    QImage timeSet(folder + "/recording_time_set.png");
    bool green = false;
    for (int y = 0; y < 820 && !green; ++y)
        for (int xx = 0; xx < 1280 && !green; ++xx)
            green = timeSet.pixel(xx, y) == qRgb(0, 255, 0);
    EXPECT_TRUE(green);
}

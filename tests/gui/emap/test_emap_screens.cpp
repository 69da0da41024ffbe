// Under Xvfb: the e-map with a blinking camera, grabbed by the probe into
// build/.../screenshots for a person to look at (green, then red text).

#include "GuiResources.h"
#include "ProbeRun.h"
#include "TempHome.h"
#include "Xvfb.h"

#include <gtest/gtest.h>

TEST(EMapScreens, AMapWithABlinkingCamera)
{
    ostrel::test::Xvfb x;
    ASSERT_FALSE(x.display().empty());
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));

    const QStringList names = {"emap_alarm_green.png", "emap_alarm_red.png"};
    const QString folder = screenprobe::screenshotFolder(names);
    EXPECT_EQ(screenprobe::runProbe("emap_probe", x.display(), home.path(), {folder}), 0);
    screenprobe::expectPictures(folder, names);
}

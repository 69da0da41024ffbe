// Every image the shared widgets name lies in both skins and loads.
#include "ShellSkin.h"

#include <QFile>
#include <QImageReader>
#include <QMovie>

#include <gtest/gtest.h>

TEST(SkinImagesTest, BothSkinsCarryTheSharedWidgetsImages)
{
    SkinnedHome home;
    const char* const images[] = {"/buttons/sys_min.png", "/buttons/sys_max.png", "/buttons/sys_normal.png",
                                  "/buttons/sys_cls.png", "/buttons/skin.png", "/icons/cleartext.png"};
    const char* const movies[] = {"/image/loading_124_124.gif", "/image/alarmtip.gif"};
    for (const char* theme : {"default", "light"}) {
        const QString folder = home.home.path() + "/skin/" + theme;
        for (const char* image : images) {
            QImageReader reader(folder + image);
            EXPECT_FALSE(reader.read().isNull()) << theme << image;
        }
        for (const char* movie : movies) {
            QMovie m(folder + movie);
            EXPECT_TRUE(m.isValid()) << theme << movie;
            EXPECT_GT(m.frameCount(), 1) << theme << movie;
        }
    }
}

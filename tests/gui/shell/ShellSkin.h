#pragma once
// A fresh data root with the program's resources and the default skin loaded
// from it, as the shared widgets find them in the running program.

#include "TempHome.h"

#include "GuiResources.h"
#include "app/CLocalSettings.h"
#include "app/SkinLoader.h"

#include <gtest/gtest.h>

struct SkinnedHome {
    SkinnedHome()
    {
        EXPECT_TRUE(GuiResources::installInto(home.path()));
        CLocalSettings::load();
        loadSkinFrom(home.path(), "default");
    }
    TempHome home;
};

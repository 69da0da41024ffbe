#pragma once
// A fresh data root for a test of the shared widgets, which find the default
// skin the build put beside the test program.

#include "TempHome.h"

struct SkinnedHome {
    TempHome home;
};

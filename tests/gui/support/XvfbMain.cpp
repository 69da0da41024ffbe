// Entry of the GUI tests that run on X11: a private Xvfb for the whole run, the
// xcb platform on it, then GoogleTest.
#include "Xvfb.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>

int main(int argc, char** argv)
{
    ostrel::test::Xvfb xvfb("1600x1200x24");
    if (xvfb.display().empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    setenv("DISPLAY", xvfb.display().c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

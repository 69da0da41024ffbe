#pragma once
// The main of a GUI benchmark that draws: a private Xvfb (1600 x 1200), the
// xcb platform on it, a temporary data root and the application; then the
// benchmark's own set-up (a message and exit code 1 when it fails), the
// benchmarks and its tear-down.

#include "TempHome.h"
#include "Xvfb.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace guibench {

inline int runUnderXvfb(int argc, char** argv, const std::function<bool()>& setUp, const char* notReady,
                        const std::function<void()>& tearDown)
{
    ostrel::test::Xvfb xvfb("1600x1200x24");
    if (xvfb.display().empty())
        return 1;
    setenv("DISPLAY", xvfb.display().c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "xcb");
    TempHome home;
    QApplication app(argc, argv);
    if (!setUp()) {
        std::fprintf(stderr, "%s\n", notReady);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    tearDown();
    return 0;
}

} // namespace guibench

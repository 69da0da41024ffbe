// A program that crashes on purpose for the crash handler's test: it installs
// the handler as the GUI program does, then writes through a null pointer in
// a worker thread, or with the argument "overflow" overflows the main
// thread's stack. The data root (OSTREL_HOME) holds the stand-in reporter.
#include "app/CrashHandler.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// Not instrumented: the write must reach the processor and fault there.
__attribute__((no_sanitize("address", "undefined"), noinline)) void writeThroughNull(int* volatile* where)
{
    **where = 42;
}

// Recurses until the stack is gone (the limit is never reached); the frame is
// kept by the volatile buffer and the use of the result.
volatile int g_depthLimit = 1 << 30;

__attribute__((no_sanitize("address", "undefined"), noinline)) int recurse(int depth)
{
    volatile char frame[1024];
    frame[0] = char(depth);
    if (depth >= g_depthLimit)
        return frame[0];
    return recurse(depth + 1) + frame[0];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    installCrashHandler(crashHandlerSetupForApp());
    std::printf("crash_probe: handler installed\n");
    std::fflush(stdout);

    if (argc > 1 && std::strcmp(argv[1], "overflow") == 0)
        return recurse(0);

    int* volatile target = nullptr;
    std::thread worker([&target] { writeThroughNull(&target); });
    worker.join();
    std::printf("crash_probe: survived\n");
    return 0;
}

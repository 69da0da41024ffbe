// A program that crashes on purpose for the crash handler's test: it installs
// the handler as the GUI program does, then writes through a null pointer in
// a worker thread. The data root (OSTREL_HOME) holds the stand-in reporter.
#include "app/CrashHandler.h"

#include <QCoreApplication>

#include <cstdio>
#include <thread>

namespace {

// Not instrumented: the write must reach the processor and fault there.
__attribute__((no_sanitize("address", "undefined"), noinline)) void writeThroughNull(int* volatile* where)
{
    **where = 42;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    installCrashHandler(crashHandlerSetupForApp());
    std::printf("crash_probe: handler installed\n");
    std::fflush(stdout);

    int* volatile target = nullptr;
    std::thread worker([&target] { writeThroughNull(&target); });
    worker.join();
    std::printf("crash_probe: survived\n");
    return 0;
}

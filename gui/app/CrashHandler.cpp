/*
 * Installs one handler for the fatal signals that runs on an alternate stack, formats the crash
 * text into a static buffer, writes the dump, forks the report program and ends the process.
 * installCrashHandler copies every path and argument into C strings held in globals before any
 * signal comes, so the handler only reads prepared memory. crashHandlerSetupForApp builds those
 * inputs from the data root and "version.txt". formatCrashText and writeDump share the append
 * helpers, which stop at size - 1 so the closing NUL always fits.
 */
#include "CrashHandler.h"

#include "DataRoot.h"
#include "AppVersionRecord.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>
#include <vector>

namespace {

// The three labels take 47 characters and three 64-bit values at most 48 digits, so 96 bytes with
// the NUL fit.
constexpr size_t kCrashTextSize = 128;
// The handler runs on this stack, so an overflowed thread stack still leaves it room to work.
constexpr size_t kAltStackSize = 256 * 1024;
constexpr int kCrashExitCode = 255;
const int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Prepared by installCrashHandler, read by the handler. The strings are
// allocated once and never freed: the handler may run at any time.
char* g_dumpFile = nullptr;
char* g_reporter = nullptr;
// Index 0 is the program, then each reportArgs entry, then the crash text at size() - 2, then the
// null that execv needs as the end.
std::vector<char*>* g_reporterArgv = nullptr; // program, six arguments, crash text slot, null
char g_crashText[kCrashTextSize];
// Set on entry and never cleared: a second fatal signal during handling exits at once instead of
// running the handler again.
volatile sig_atomic_t g_inHandler = 0;

char* copyText(const QString& text)
{
    // QByteArray keeps a NUL after its data, so size() + 1 bytes copy the text together with its
    // terminator.
    const QByteArray bytes = text.toLocal8Bit();
    char* copy = static_cast<char*>(std::malloc(size_t(bytes.size()) + 1));
    std::memcpy(copy, bytes.constData(), size_t(bytes.size()) + 1);
    return copy;
}

void writeAll(int fd, const char* data, size_t size)
{
    // A write may take fewer bytes than asked, hence the loop; an error or zero ends it silently,
    // since the handler has nowhere to report.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}

void writeText(int fd, const char* text)
{
    writeAll(fd, text, std::strlen(text));
}

// Appends the hexadecimal digits of value (no leading zeros) at buf[*pos].
void appendHex(char* buf, size_t size, size_t* pos, uintptr_t value)
{
    // Digits are gathered lowest nibble first, then emitted in reverse; the do-while turns 0 into
    // "0". For 0x1f0 the array holds '0','f','1' and "1f0" is written.
    char digits[2 * sizeof(uintptr_t)];
    size_t n = 0;
    do {
        digits[n++] = "0123456789abcdef"[value & 0xf];
        value >>= 4;
    } while (value != 0);
    // Stops when only the NUL's byte is left, cutting the remaining digits.
    while (n > 0 && *pos + 1 < size)
        buf[(*pos)++] = digits[--n];
}

void appendText(char* buf, size_t size, size_t* pos, const char* text)
{
    while (*text && *pos + 1 < size)
        buf[(*pos)++] = *text++;
}

uintptr_t instructionAddress(void* context)
{
#if defined(__x86_64__)
    // Reads the saved program counter of the interrupted code; other architectures report 0.
    return uintptr_t(static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return uintptr_t(static_cast<ucontext_t*>(context)->uc_mcontext.pc);
#else
    (void)context;
    return 0;
#endif
}

// The dump: the crash text, the signal details and the process's memory map
// (which a reader needs to turn the addresses into code locations).
void writeDump(int sig, const siginfo_t* info)
{
    if (!g_dumpFile)
        return;
    // O_TRUNC replaces a dump from an earlier crash; mode 0600 leaves it to the owner.
    const int fd = ::open(g_dumpFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    char line[128];
    size_t pos = 0;
    writeText(fd, g_crashText);
    appendText(line, sizeof line, &pos, "\nSignal:0x");
    appendHex(line, sizeof line, &pos, uintptr_t(sig));
    appendText(line, sizeof line, &pos, "\nSignal Code:0x");
    appendHex(line, sizeof line, &pos, uintptr_t(unsigned(info ? info->si_code : 0)));
    appendText(line, sizeof line, &pos, "\nThread:0x");
    appendHex(line, sizeof line, &pos, uintptr_t(::syscall(SYS_gettid)));
    appendText(line, sizeof line, &pos, "\nMaps:\n");
    // The append helpers never terminate, so the NUL is set here before the text is written.
    line[pos] = '\0';
    writeText(fd, line);
    // The map is copied 4096 bytes at a time until read returns 0 or fails.
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps >= 0) {
        char chunk[4096];
        ssize_t n;
        while ((n = ::read(maps, chunk, sizeof chunk)) > 0)
            writeAll(fd, chunk, size_t(n));
        ::close(maps);
    }
    ::close(fd);
}

// Starts the report program without waiting for it. A raw fork: glibc's fork
// would run the fork handlers of the libraries, which are not safe here.
void startReporter()
{
    if (!g_reporter || !g_reporterArgv || ::access(g_reporter, X_OK) != 0)
        return;
    (*g_reporterArgv)[g_reporterArgv->size() - 2] = g_crashText;
    // The child gets the argv whose crash-text slot points at the text formatted just before; the
    // parent does not wait and goes on to exit.
    const long pid = ::syscall(SYS_fork);
    if (pid == 0) {
        ::execv(g_reporter, g_reporterArgv->data());
        ::_exit(127);
    }
}

void crashSignalHandler(int sig, siginfo_t* info, void* context)
{
    // _exit skips atexit handlers and stream flushing.
    if (g_inHandler) // a second fault while handling the first
        ::_exit(kCrashExitCode);
    g_inHandler = 1;
    std::memset(g_crashText, 0, sizeof g_crashText);
    // For SIGSEGV (11) the text starts "Exception Code:0xb"; Param is the fault address, 0 without
    // info.
    formatCrashText(g_crashText, sizeof g_crashText, unsigned(sig), instructionAddress(context),
                    uintptr_t(info ? info->si_addr : nullptr));
    // The dump is written and closed before the report program starts.
    writeDump(sig, info);
    startReporter();
    ::_exit(kCrashExitCode);
}

void installAltStack()
{
    static char* stack = nullptr;
    // Allocated on the first call only; a later install points sigaltstack at the same block.
    if (!stack)
        stack = static_cast<char*>(std::malloc(kAltStackSize));
    stack_t ss{};
    ss.ss_sp = stack;
    ss.ss_size = kAltStackSize;
    ss.ss_flags = 0;
    ::sigaltstack(&ss, nullptr);
}

} // namespace

size_t formatCrashText(char* buf, size_t size, unsigned code, uintptr_t address, uintptr_t param)
{
    // With size 1 the appends add nothing, buf[0] becomes NUL and 0 is returned.
    if (!buf || size == 0)
        return 0;
    size_t pos = 0;
    appendText(buf, size, &pos, "Exception Code:0x");
    appendHex(buf, size, &pos, code);
    appendText(buf, size, &pos, "\nException Address:0x");
    appendHex(buf, size, &pos, address);
    appendText(buf, size, &pos, "\nParam:0x");
    appendHex(buf, size, &pos, param);
    buf[pos] = '\0';
    return pos;
}

void installCrashHandler(const CrashHandlerSetup& setup)
{
    // Replaced pointers are left allocated: a handler running in another
    // thread at this moment may still read them.
    g_dumpFile = copyText(setup.dumpFile);
    // An empty reporter leaves g_reporter null, so startReporter returns at once; argv[0] then
    // holds an empty copy only to keep the layout.
    g_reporter = setup.reporter.isEmpty() ? nullptr : copyText(setup.reporter);
    auto* argv = new std::vector<char*>;
    argv->push_back(g_reporter ? g_reporter : copyText(QString()));
    for (const QString& arg : setup.reportArgs)
        argv->push_back(copyText(arg));
    argv->push_back(g_crashText);
    argv->push_back(nullptr);
    g_reporterArgv = argv;

    installAltStack();
    // SA_SIGINFO gives the handler siginfo and the context; SA_ONSTACK runs it on the alternate
    // stack; the mask blocks all five signals while it runs.
    struct sigaction sa {};
    sa.sa_sigaction = crashSignalHandler;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (int sig : kFatalSignals)
        sigaddset(&sa.sa_mask, sig);
    for (int sig : kFatalSignals)
        ::sigaction(sig, &sa, nullptr);
}

CrashHandlerSetup crashHandlerSetupForApp()
{
    const QString root = DataRoot::path();
    const AppVersionRecord version = readAppVersionFile(DataRoot::programFile(QStringLiteral("version.txt")));
    CrashHandlerSetup setup;
    setup.dumpFile = root + QLatin1String("/CrashDumpFile.dmp");
    setup.reporter = DataRoot::helperProgram(QStringLiteral("ErrorReport"));
    // Six arguments in this order; the date is empty when version.txt gave no valid release date.
    setup.reportArgs << QCoreApplication::applicationFilePath() << QCoreApplication::applicationName()
                     << QStringLiteral("20") << version.versionText << QString::number(version.version[4])
                     << (version.releaseDate.isValid() ? version.releaseDate.toString(QStringLiteral("yyyyMMdd"))
                                                       : QString());
    return setup;
}

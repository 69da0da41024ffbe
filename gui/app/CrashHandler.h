#pragma once
// Crash handling: a fatal signal in any thread (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGABRT) writes "CrashDumpFile.dmp" into the data root, starts the
// outside program "ErrorReport" from the data root with seven arguments and
// ends the process with exit code 255.
//
// The handler runs on an alternate signal stack (so a stack overflow of the
// GUI thread is caught too) and uses only async-signal-safe calls: every
// path, text and argument it needs is prepared by installCrashHandler, only
// the crash text itself is formatted in the handler.
//
// The seven arguments of "ErrorReport": the program path, the application
// name, "20", the version text, the fifth version number, the release date as
// "yyyyMMdd" and the crash text
//   "Exception Code:0x<signal>\nException Address:0x<instruction>\nParam:0x<fault address>"
// (lower-case hexadecimal, no leading zeros).

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

struct CrashHandlerSetup {
    QString dumpFile;       // the dump file to (over)write
    QString reporter;       // the report program; empty or missing: no report
    QStringList reportArgs; // the six arguments before the crash text
};

// Installs the handler for the whole process. Called again, it replaces the
// prepared paths and arguments.
void installCrashHandler(const CrashHandlerSetup& setup);

// The setup of the running program: "CrashDumpFile.dmp" and "ErrorReport" in
// the data root, arguments from the program path, the application name and
// the data root's "version.txt".
CrashHandlerSetup crashHandlerSetupForApp();

// Formats the crash text into buf (always NUL-terminated, cut to size);
// returns its length. Async-signal-safe.
size_t formatCrashText(char* buf, size_t size, unsigned code, uintptr_t address, uintptr_t param);

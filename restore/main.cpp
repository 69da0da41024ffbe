// RestoreData: writes a backup back into a user's data folder, then starts
// the program again. The data backup page starts it with two arguments, the
// backup folder and the user's data folder, and ends the client; this
// program waits until the client has let go of the data root (its
// single-instance lock), holds that lock while it writes, leaves the
// outcome for the next client and becomes that client (the program
// "Ostrel" beside it, in the same process).
#include "DataRestore.h"
#include "store/AppPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace {

// How long the client may take to end.
constexpr int kWaitForClientMs = 120000;

void say(const DataRestore::Result& result)
{
    std::fprintf(stderr, "RestoreData: %s\n", DataRestore::describe(result).toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    // The copies it writes hold the account's data: its own alone.
    AppPaths::keepNewFilesPrivate();
    QString program;
    {
        QCoreApplication app(argc, argv);
        const QStringList args = QCoreApplication::arguments().mid(1);
        DataRestore::Result result;
        if (args.size() != 2) {
            result.reason = DataRestore::Reason::Arguments;
            say(result);
            return 2;
        }
        const QString root = AppPaths::appRoot();
        QLockFile lock(root + QLatin1Char('/') + QLatin1String(DataRestore::kProgramLock));
        // A lock is stale only when its program is gone.
        lock.setStaleLockTime(0);
        if (!lock.tryLock(kWaitForClientMs)) {
            // The client still runs, or the lock cannot be made in the data
            // root: nothing is written and nothing started.
            result.backup = args.at(0);
            if (lock.error() == QLockFile::LockFailedError) {
                result.reason = DataRestore::Reason::ProgramRunning;
            } else {
                result.reason = DataRestore::Reason::WriteFailed;
                result.file = QLatin1String(DataRestore::kProgramLock);
            }
            DataRestore::writeResult(root, result);
            say(result);
            return 3;
        }
        result = DataRestore::restore(args.at(0), args.at(1), root);
        say(result);
        DataRestore::writeResult(root, result);
        lock.unlock();
        program = AppPaths::programDir() + QStringLiteral("/Ostrel");
    }
    // The program again, in this process, with the environment it gave.
    const QByteArray path = QFile::encodeName(program);
    char* const args[] = {const_cast<char*>(path.constData()), nullptr};
    ::execv(path.constData(), args);
    std::perror("RestoreData: cannot start the program");
    return 1;
}

#pragma once
// A recovery in the whole program: the backup page's buttons, and the run
// of "Recovery" to the program that comes back. The program ends, the
// restore program writes the data back and becomes the program again: a
// grandchild of the test, which becomes its child when its parents end
// (while an adopted::Parent lives), is found by the data root's
// single-instance lock and is ended with the test.

#include "Deadline.h"
#include "PollUntil.h"
#include "ProgramUnderXvfb.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>

namespace adopted {

// The process id that holds the data root's single-instance lock; 0 when
// none does.
inline qint64 lockHolder(const QString& dataRoot)
{
    QFile lock(dataRoot + QStringLiteral("/Ostrel.lock"));
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    return lock.readLine().trimmed().toLongLong();
}

// Ends a process that the test adopted: terminated, and reaped.
inline void end(qint64 pid)
{
    if (pid <= 0)
        return;
    ::kill(pid_t(pid), SIGTERM);
    for (QDeadlineTimer deadline(generousDeadline(20000)); !deadline.hasExpired(); QThread::msleep(50)) {
        if (::waitpid(pid_t(pid), nullptr, WNOHANG) != 0)
            return;
    }
    ::kill(pid_t(pid), SIGKILL);
    ::waitpid(pid_t(pid), nullptr, 0);
}

// While it lives, this process adopts the orphans among its descendants;
// the one it names in `pid` is ended when it goes. Declared after the
// program object, it goes first: the program started again ends before its
// X server.
class Parent {
public:
    Parent() : m_set(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0) {}
    ~Parent()
    {
        end(pid);
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    }
    Parent(const Parent&) = delete;
    Parent& operator=(const Parent&) = delete;
    bool isSet() const { return m_set; }

    qint64 pid = 0;

private:
    bool m_set;
};

} // namespace adopted

namespace backuppage {

// The page's buttons, relative to the main window.
const QPoint kBackupBrowse(610, 166);
const QPoint kBackupButton(692, 166);
const QPoint kRecoveryBrowse(610, 222);
const QPoint kRecoveryButton(697, 222);

// On the backup page of the main window at origin, the backup folder chosen:
// "Backup", until the box that tells what the backup holds comes (a click
// can be lost); the box is kept as the screenshot `shot` and closed with
// Return. False when no box named "Backup" came.
inline bool backUp(ProgramUnderXvfb& program, const QPoint& origin, const QString& shot)
{
    for (int i = 0; i < 4; ++i) {
        const QList<ProgramUnderXvfb::Geometry> before = program.windows();
        program.click(origin + kBackupButton);
        const ProgramUnderXvfb::Geometry box = program.waitForNewWindow(before, 15000);
        if (!box.window)
            continue;
        program.screenshot(shot);
        const QByteArray name =
            program.onDisplay("xdotool", {"getwindowname", QString::number(box.window)}).trimmed();
        program.key(box.window, QStringLiteral("Return"));
        return name == "Backup";
    }
    return false;
}

// On the backup page of the main window at origin: the folder chosen for
// the recovery, "Recovery", "Yes" (Return) to the question, which ends the
// program. False with *failure saying what did not happen; the question is
// kept as the screenshot `questionShot` when given.
inline bool askForRecovery(ProgramUnderXvfb& program, const QPoint& origin, const QString& folder, QString* failure,
                           const QString& questionShot = QString())
{
    using Program = ProgramUnderXvfb;
    if (!program.chooseInFileDialog(origin + kRecoveryBrowse, folder)) {
        *failure = QStringLiteral("no folder chosen");
        return false;
    }
    const QList<Program::Geometry> beforeQuestion = program.windows();
    Program::Geometry question;
    for (int i = 0; i < 4 && !question.window; ++i) {
        program.click(origin + kRecoveryButton);
        question = program.waitForNewWindow(beforeQuestion, 15000);
    }
    if (!question.window) {
        *failure = QStringLiteral("no question");
        return false;
    }
    if (!questionShot.isEmpty())
        program.screenshot(questionShot);
    program.key(question.window, QStringLiteral("Return"));
    return true;
}

// After the program with process id `ended` let go of the data root: the
// wait for another process to take it, which the program object follows
// from then on. The main window of the program that came back, or a null
// window with *failure saying what did not happen. *restarted gets the new
// process as soon as it is known (to be ended with the test).
inline ProgramUnderXvfb::Geometry comesBack(ProgramUnderXvfb& program, const QString& dataRoot, qint64 ended,
                                            qint64* restarted, QString* failure)
{
    using Program = ProgramUnderXvfb;
    const bool taken = pollUntil(
        [&] {
            *restarted = adopted::lockHolder(dataRoot);
            return *restarted > 0 && *restarted != ended;
        },
        60000);
    if (!taken) {
        *failure = QStringLiteral("nothing took the data root again");
        return Program::Geometry();
    }
    program.follow(*restarted);
    const Program::Geometry again = program.waitForWindow(Program::mainWindowSize());
    if (!again.window)
        *failure = QStringLiteral("the program did not come back");
    return again;
}

// The whole recovery of the program that the program object started: asked
// for (askForRecovery), the program's end with exit code 0, and the program
// that comes back (comesBack).
inline ProgramUnderXvfb::Geometry recover(ProgramUnderXvfb& program, const QPoint& origin, const QString& folder,
                                          const QString& dataRoot, qint64* restarted, QString* failure,
                                          const QString& questionShot = QString())
{
    using Program = ProgramUnderXvfb;
    const qint64 ended = program.pid();
    if (!askForRecovery(program, origin, folder, failure, questionShot))
        return Program::Geometry();
    if (!program.process().waitForFinished(generousDeadline(60000))) {
        *failure = QStringLiteral("the program did not end");
        return Program::Geometry();
    }
    if (program.process().exitCode() != 0) {
        *failure = QStringLiteral("the program ended with an exit code other than 0");
        return Program::Geometry();
    }
    return comesBack(program, dataRoot, ended, restarted, failure);
}

} // namespace backuppage

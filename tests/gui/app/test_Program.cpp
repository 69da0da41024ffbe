// The program as a whole under a private X server: a second copy on the same
// data root brings the running copy's window forward (un-minimised, as it
// was) and ends with 0, the first runs on; where no copy answers (the
// restore program holds the data root), the second copy shows "Ostrel is
// running" and ends with 0 when the box is closed.
#include "ChildProcess.h"
#include "PollUntil.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

TEST(Program, ASecondCopyBringsTheRunningOneForwardAsItWasAndEndsWith0)
{
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        TempHome home;
        ProgramUnderXvfb first(home.path());
        ASSERT_TRUE(first.hasDisplay()) << "no Xvfb or openbox";
        first.setMaximised(maximised);
        const ProgramUnderXvfb::Geometry main = first.startLoggedIn();
        ASSERT_NE(main.window, WId(0)) << "no main window";

        first.onDisplay("xdotool", {"windowminimize", QString::number(main.window)});
        ASSERT_TRUE(pollUntil([&] { return !first.isShown(main.window); }, 20000)) << "not minimised";

        // The second copy ends by itself: there is no box to answer.
        ChildProcess second;
        second.setProcessEnvironment(first.environment());
        second.start(ProgramUnderXvfb::program(), QStringList());
        ASSERT_TRUE(second.waitForStarted());
        const QByteArray said = saysUntil(second, "Ostrel is running", 30000);
        EXPECT_TRUE(said.contains("Ostrel is running")) << said.constData();
        // (It may have ended while its words were read.)
        ASSERT_TRUE(second.state() == QProcess::NotRunning || second.waitForFinished(generousDeadline(20000)))
            << "the second copy waits (for a box?)";
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);

        // The first copy's window is shown again as it was, in front.
        EXPECT_TRUE(pollUntil([&] { return first.isShown(main.window); }, 20000)) << "it stays minimised";
        EXPECT_TRUE(pollUntil(
            [&] {
                return first.onDisplay("xdotool", {"getactivewindow"}).trimmed().toULongLong()
                       == qulonglong(main.window);
            },
            20000))
            << "it is not the active window";
        const QSize size = maximised ? first.screenSize() : ProgramUnderXvfb::mainWindowSize();
        EXPECT_NE(first.waitForWindow(size, 20000).window, WId(0)) << "not at its size before";
        first.screenshot(maximised ? QStringLiteral("gui_app_second_copy_maximised.png")
                                   : QStringLiteral("gui_app_second_copy.png"));
        EXPECT_EQ(first.process().state(), QProcess::Running);
        QLockFile held(home.file("Ostrel.lock"));
        qint64 holder = 0;
        QString host, application;
        ASSERT_TRUE(held.getLockInfo(&holder, &host, &application));
        EXPECT_EQ(holder, first.process().processId());
    }
}

TEST(Program, ASecondCopyThatNoCopyAnswersSaysRunningInABoxAndEndsWith0)
{
    TempHome home;
    // The data root is held as the restore program holds it while it
    // writes: no copy of the program listens there.
    QLockFile held(home.file("Ostrel.lock"));
    ASSERT_TRUE(held.tryLock(0));
    ProgramUnderXvfb display(home.path());
    ASSERT_TRUE(display.hasDisplay()) << "no Xvfb or openbox";
    ChildProcess second;
    second.setProcessEnvironment(display.environment());
    second.start(ProgramUnderXvfb::program(), QStringList());
    ASSERT_TRUE(second.waitForStarted());
    const QByteArray said = saysUntil(second, "Ostrel is running", 30000);
    ASSERT_TRUE(said.contains("Ostrel is running")) << said.constData();

    // The box is on the screen; OK closes it.
    display.follow(second.processId());
    ProgramUnderXvfb::Geometry box;
    for (QDeadlineTimer shown(generousDeadline(30000)); !box.window && !shown.hasExpired(); QThread::msleep(100)) {
        const QList<ProgramUnderXvfb::Geometry> windows = display.windows();
        if (!windows.isEmpty())
            box = windows.first();
    }
    ASSERT_NE(box.window, WId(0)) << "no box";
    display.screenshot(QStringLiteral("gui_app_second_copy_box.png"));
    EXPECT_TRUE(display.keyUntilGone(box.window, QStringLiteral("Return")));
    ASSERT_TRUE(second.waitForFinished(generousDeadline(20000)));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(held.isLocked());
}

// The start-up before the login: the application name, the data root's
// single-instance lock and the translations.
#include "app/AppStartup.h"
#include "app/CFuncWidgetManager.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/DataRoot.h"

#include "ChildProcess.h"
#include "TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

TEST(AppStartup, ApplicationNameFromProgramPath)
{
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"/opt/ostrel/bin/Ostrel", "Ostrel"},
        {"/opt/ostrel/bin/Ostrel.exe", "Ostrel"},
        {"/opt/x.exe/bin/Viewer", "Viewer"},
        {"/a/b/Ostrel.exe.exe", "Ostrel.exe"},
        {"/a/b/My Client.EXE", "My Client.EXE"}, // case-sensitive
        {"Ostrel", "Ostrel"},
        {"/a/b/", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppStartup::applicationNameFromPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
}

TEST(AppStartup, OneLockPerDataRoot)
{
    TempHome first;
    TempHome second;
    auto lock = AppStartup::lockDataRoot(first.path());
    ASSERT_TRUE(lock);
    EXPECT_TRUE(QFile::exists(first.file("Ostrel.lock")));
    // a second copy on the same data root is refused, another root is free
    EXPECT_FALSE(AppStartup::lockDataRoot(first.path()));
    auto other = AppStartup::lockDataRoot(second.path());
    EXPECT_TRUE(other);
    // an old lock of a running program stays valid, whatever its age
    EXPECT_EQ(lock->staleLockTime(), 0);
    lock.reset();
    EXPECT_TRUE(AppStartup::lockDataRoot(first.path()));
}

TEST(AppStartup, LockOfAProgramThatDiedIsTakenOver)
{
    TempHome home;
    // a program that took the lock and was killed without releasing it
    ChildProcess holder;
    holder.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 30")});
    ASSERT_TRUE(holder.waitForStarted());
    {
        // QLockFile's contents: process id, application name (the program
        // file's name of that process), host name
        const QString program =
            QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(holder.processId()))).fileName();
        QFile file(home.file("Ostrel.lock"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(holder.processId()) + "\n" + program.toUtf8() + "\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n");
    }
    EXPECT_FALSE(AppStartup::lockDataRoot(home.path()));
    holder.kill();
    holder.waitForFinished();
    EXPECT_TRUE(AppStartup::lockDataRoot(home.path()));
}

TEST(AppStartup, MissingTranslationsTranslateNothing)
{
    TempHome home;
    EXPECT_EQ(AppStartup::installTranslations(home.path(), QStringLiteral("Deutsch")), 0);
    // a language that would leave the folder is not looked up
    QDir().mkpath(home.file("x"));
    QFile::copy(QStringLiteral(":/nothing"), home.file("x/evil.qm"));
    EXPECT_EQ(AppStartup::installTranslations(home.path(), QStringLiteral("../x/evil")), 0);
    EXPECT_EQ(AppStartup::alreadyRunningText(QStringLiteral("Ostrel")), QStringLiteral("Ostrel is running"));
}

TEST(AppStartup, ShutDownSavesTheLiveViewsByTheSettingOfTheEnd)
{
    for (const bool resume : {true, false}) {
        TempHome home;
        CLocalSettings::load();
        CGlobalLogic* bridge = CGlobalLogic::instance();
        ASSERT_EQ(bridge->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()), 1);
        const QString userFolder = DataRoot::currentUserFolder(true);
        ASSERT_FALSE(userFolder.isEmpty());
        CFuncWidgetManager::instance();
        {
            // switched on (or off) during the run
            QSettings user(userFolder + "/config.ini", QSettings::IniFormat);
            user.setValue(QStringLiteral("Monitor/ResumePreview"), resume);
        }
        AppStartup::shutDown();
        EXPECT_EQ(QFile::exists(userFolder + "/preview.xml"), resume);
        EXPECT_FALSE(CGlobalLogic::exists());
        EXPECT_FALSE(CFuncWidgetManager::exists());
        EXPECT_TRUE(QFile::exists(home.file("config.ini"))); // the client settings written back
    }
}

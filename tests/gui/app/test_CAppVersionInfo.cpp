// The version file and the update check against devsim's update service.
#include "QueuedSpy.h"
#include "app/CAppVersionInfo.h"
#include "app/CGlobalLogic.h"

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void writeText(const QString& path, const QByteArray& text, bool executable = false)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// devsim offering a version; OSTREL_UPDATE_SERVER points at its cloud
// service for the life of the object.
class UpdateService {
public:
    bool start(const std::string& offered)
    {
        std::string error;
        if (!m_sim.start("[update]\nversion = " + offered +
                             "\ndownload = http://127.0.0.1/ostrel-new.tar\ndescription = newer\n",
                         &error)) {
            ADD_FAILURE() << error;
            return false;
        }
        const auto cloud = m_sim.cloud();
        qputenv("OSTREL_UPDATE_SERVER", QByteArray::fromStdString(cloud.ip + ":" + std::to_string(cloud.port)));
        return true;
    }
    ~UpdateService() { qunsetenv("OSTREL_UPDATE_SERVER"); }

private:
    DevSimProcess m_sim;
};

const QByteArray kVersionFile = "[info]\nappname=Ostrel\nversion=V2.5.7.9.11\nreleasedate=20240506\n"
                                "email=a@b.invalid\nhomepage=http://127.0.0.1/x\nupdatable=true\n";

} // namespace

TEST(AppVersionRecord, ReadsTheVersionFile)
{
    TempHome home;
    struct Case {
        QByteArray version;
        uint32_t numbers[5];
    };
    const Case cases[] = {
        {"V2.5.7.9.11", {2, 5, 7, 9, 11}},
        {"1.2.3.4.5.6", {1, 2, 3, 4, 5}},
        {"V1.2.3.4", {0, 0, 0, 0, 0}}, // four parts: all 0
        {"V1..3.4.5", {1, 0, 3, 4, 5}},
        {"", {0, 0, 0, 0, 0}},
    };
    // one file per case: Qt's settings cache would take a file rewritten
    // within the same second at the same size for the old one
    int n = 0;
    for (const Case& c : cases) {
        const QString file = home.file(QStringLiteral("version%1.txt").arg(++n));
        writeText(file, "[info]\nversion=" + c.version + "\n");
        const AppVersionRecord r = readAppVersionFile(file);
        EXPECT_EQ(r.versionText, QString::fromLatin1(c.version));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(r.version[i], c.numbers[i]) << c.version.constData() << " part " << i;
        EXPECT_FALSE(r.updatable);
    }

    writeText(home.file("version.txt"), kVersionFile);
    AppVersionRecord r = readAppVersionFile(home.file("version.txt"));
    EXPECT_EQ(r.appName, "Ostrel");
    EXPECT_EQ(r.releaseDate.date(), QDate(2024, 5, 6));
    EXPECT_EQ(r.email, "a@b.invalid");
    EXPECT_EQ(r.homePage, "http://127.0.0.1/x");
    EXPECT_TRUE(r.updatable);

    for (const char* date : {"2024-05-06", "20241306", "2024056"}) {
        const QString file = home.file(QStringLiteral("version%1.txt").arg(++n));
        writeText(file, QByteArray("[info]\nreleasedate=") + date + "\n");
        EXPECT_FALSE(readAppVersionFile(file).releaseDate.isValid()) << date;
    }

    // the version file the program ships
    r = readAppVersionFile(GuiResources::builtFolder() + "/version.txt");
    EXPECT_EQ(r.appName, "Ostrel");
    EXPECT_TRUE(r.versionText.startsWith('V'));
    EXPECT_GT(r.version[0] + r.version[1] + r.version[2] + r.version[3] + r.version[4], 0u);
    EXPECT_TRUE(r.releaseDate.isValid());
    EXPECT_FALSE(r.homePage.isEmpty());

    r = readAppVersionFile(home.file("missing.txt"));
    EXPECT_TRUE(r.appName.isEmpty());
    EXPECT_EQ(r.version[0], 0u);
    EXPECT_FALSE(r.releaseDate.isValid());
}

TEST(AppVersionInfo, NewerOfferGivesAppUpdatedAfterTheFirstCheck)
{
    TempHome home;
    writeText(home.file("version.txt"), kVersionFile);
    UpdateService service;
    ASSERT_TRUE(service.start("1.20.7.10"));
    CGlobalLogic::instance();
    {
        CAppVersionInfo version(home.file("version.txt"));
        EXPECT_TRUE(version.versionFileExists());
        QSignalSpy updated(&version, &CAppVersionInfo::appUpdated);
        version.startCheck();
        QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 15000);
        EXPECT_TRUE(updated.at(0).at(0).toBool());
        EXPECT_EQ(version.checkCount(), 1);
        EXPECT_EQ(version.offered().downloadText, "http://127.0.0.1/ostrel-new.tar");

        // the updater: the download text, the updates folder, the name, the root
        writeText(home.file("AppUpdate"),
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + home.file("update-args.txt").toLocal8Bit() + ".tmp'\n"
                  "mv '" + home.file("update-args.txt").toLocal8Bit() + ".tmp' '" +
                      home.file("update-args.txt").toLocal8Bit() + "'\n",
                  true);
        EXPECT_TRUE(version.runUpdater());
        ASSERT_EQ(updated.count(), 2);
        EXPECT_FALSE(updated.at(1).at(0).toBool());
        EXPECT_TRUE(QFileInfo(home.file("updates")).isDir());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(home.file("update-args.txt")), 10000);
        QFile args(home.file("update-args.txt"));
        ASSERT_TRUE(args.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(args.readAll()), QStringLiteral("http://127.0.0.1/ostrel-new.tar\n%1/updates/\nOstrel\n%1\n")
                                                        .arg(home.path()));
        // the checks stop; nothing more is offered
        QTRY_VERIFY_WITH_TIMEOUT(version.isFinished(), 5000);
        EXPECT_FALSE(version.runUpdater());
    }
    {
        // without the updater: a tip says so, and the checks stop all the same
        QFile::remove(home.file("AppUpdate"));
        CAppVersionInfo version(home.file("version.txt"));
        QSignalSpy updated(&version, &CAppVersionInfo::appUpdated);
        QueuedSpy tips(CGlobalLogic::instance(), &CGlobalLogic::tipMessage);
        ASSERT_TRUE(version.checkUpdate());
        EXPECT_FALSE(version.runUpdater());
        ASSERT_EQ(tips.count(), 1);
        EXPECT_TRUE(tips.at(0).at(0).toString().contains("AppUpdate"));
        ASSERT_EQ(updated.count(), 1);
        EXPECT_FALSE(updated.at(0).at(0).toBool());
    }
    CGlobalLogic::destroy();
}

// Runs the check loop of a version file until its first check is done and
// expects no appUpdated; `offered` is what one direct check answers.
void expectNoSignal(const QString& path, bool offered)
{
    CAppVersionInfo version(path);
    QSignalSpy updated(&version, &CAppVersionInfo::appUpdated);
    EXPECT_EQ(version.checkUpdate(), offered);
    version.startCheck();
    QTRY_VERIFY_WITH_TIMEOUT(version.checkCount() >= 2, 15000);
    // The loop ends its pass (a check's signal follows the count) and stops;
    // the spy records on the loop's thread.
    version.stopCheck();
    EXPECT_EQ(updated.count(), 0);
}

TEST(AppVersionInfo, SameVersionOrNotUpdatableNeverSignals)
{
    TempHome home;
    writeText(home.file("version.txt"), kVersionFile);
    writeText(home.file("fixed.txt"), QByteArray(kVersionFile).replace("updatable=true", "updatable=false"));
    CGlobalLogic::instance();
    {
        // 1.20.7.9 is what V2.5.7.9.11 sends: not newer
        UpdateService service;
        ASSERT_TRUE(service.start("1.20.7.9"));
        expectNoSignal(home.file("version.txt"), false);
        expectNoSignal(home.file("fixed.txt"), false);
    }
    {
        // newer, but this installation may not update itself
        UpdateService service;
        ASSERT_TRUE(service.start("1.20.7.10"));
        expectNoSignal(home.file("fixed.txt"), true);
    }
    CGlobalLogic::destroy();
}

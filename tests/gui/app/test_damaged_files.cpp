// Damaged files of the program never lose the user's good data silently:
// each file the program cannot read (or reads only in part) is kept as it
// was beside it ("<file>.bak"), said once in the error log and in a tip, and
// the program goes on with what it could read.

#include "BridgeFixture.h"

#include "app/DamagedFile.h"
#include "decoder/CXmlDecoderPreProgramManager.h"
#include "emap/CMapFile.h"
#include "shell/FancyMessageBox.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <functional>

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The lines of this run's error log that name the file.
int linesNaming(const QString& path)
{
    const QDir dir(DataRoot::file(QStringLiteral("ErrorLog")));
    const QStringList logs = dir.entryList({QStringLiteral("Ostrel_Error_Log_*.txt")}, QDir::Files, QDir::Name);
    if (logs.isEmpty())
        return -1;
    int n = 0;
    for (const QByteArray& line : readFile(dir.filePath(logs.last())).split('\n'))
        n += line.contains(path.toLocal8Bit()) ? 1 : 0;
    return n;
}

class DamagedFileTest : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        DamagedFile::resetReported();
        user = DataRoot::currentUserFolder(true);
        ASSERT_FALSE(user.isEmpty());
    }
    // The tip the person sees.
    QString tip()
    {
        QCoreApplication::processEvents();
        return FancyMessageBox::instance()->isVisible() ? FancyMessageBox::instance()->text() : QString();
    }
    QString user;
};

struct Case {
    const char* what;
    const char* file;
    QByteArray damaged;
    // Reads the file as the program does; true when it read something.
    std::function<void(const QString& path)> read;
};

} // namespace

TEST_F(DamagedFileTest, EachUserFileIsKeptReportedOnceAndTheProgramGoesOn)
{
    const QList<Case> cases = {
        {"map", "map.xml", QByteArray("<MapInfo><Maps><Map id=\"1\" name=\"Lobby\" image=\"a.png\">\xc3"),
         [&](const QString& path) {
             CMapFile f;
             f.setPaths(path, user + QStringLiteral("/maps"));
             EXPECT_FALSE(f.load());
         }},
        {"preview, no document", "preview.xml", QByteArray("\x01\x02 not xml"),
         [&](const QString&) { EXPECT_FALSE(CGlobalData::loadPreview(user, {})); }},
        {"preview, cut short", "preview.xml",
         QByteArray("<preview><Page PageNo=\"0\" WndCount=\"4\"><Wnd DeviceID=\"3\" Channel=\"1\" WndNo=\"2\"/>"
                    "<Wnd DeviceID=\"3\" Chan"),
         [&](const QString&) {
             CGlobalData::instance()->clear();
             EXPECT_TRUE(CGlobalData::loadPreview(user, {}));
             EXPECT_EQ(CGlobalData::instance()->savedWindows().size(), 1) << "what was read before the damage";
         }},
        {"scheme file", "DecoderXml.xml", QByteArray("<PPRPROGRAM><PROGRAM id=\"1\" name=\"A\" used=\"1\">\xc3"),
         [&](const QString& path) {
             CXmlDecoderPreProgramManager m;
             EXPECT_EQ(m.loadFile(path), CXmlDecoderPreProgramManager::FileError);
         }},
        {"user settings", "config.ini", QByteArray("[Monitor]\nResumePreview=true\n[Record\n\x01=\n"),
         [&](const QString& path) { EXPECT_FALSE(DamagedFile::checkSettings(path)) << "seen on every read"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DamagedFile::resetReported();
        const QString path = user + QLatin1Char('/') + QLatin1String(c.file);
        QFile::remove(DamagedFile::backupPath(path));
        ASSERT_TRUE(writeFile(path, c.damaged));
        const int linesBefore = std::max(0, linesNaming(path));
        c.read(path);
        EXPECT_EQ(readFile(DamagedFile::backupPath(path)), c.damaged) << "the file as it was is kept";
        EXPECT_EQ(tip(), DamagedFile::tipText(path, true));
        // Read again: said once.
        c.read(path);
        EXPECT_TRUE(waitFor([&] { return linesNaming(path) == linesBefore + 1; })) << linesNaming(path);
    }
}

TEST_F(DamagedFileTest, TheProgramSettingsAreKeptAndReadAsFarAsTheyGo)
{
    const QString path = CLocalSettings::filePath();
    const QByteArray damaged("[GUI]\ntheme=default\nwidth=900\n[Login\n\x01=\n");
    ASSERT_TRUE(writeFile(path, damaged));
    CLocalSettings::load();
    EXPECT_EQ(readFile(DamagedFile::backupPath(path)), damaged);
    EXPECT_TRUE(waitFor([&] { return linesNaming(path) == 1; }));
    CLocalSettings::load();
    EXPECT_EQ(linesNaming(path), 1);
}

TEST_F(DamagedFileTest, ADamagedClientLogIsKeptAndANewOneBegun)
{
    // The user's client log replaced by something that is no database; the
    // log opens it again at the next login.
    CSqlLogManager::destroy();
    const QString path = user + QStringLiteral("/logs.db");
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    const QByteArray damaged = QByteArray("SQLite format 3") + QByteArray(4096, '\x5a');
    ASSERT_TRUE(writeFile(path, damaged));
    CSqlLogManager* log = CSqlLogManager::instance();
    ASSERT_TRUE(waitFor([&] { return log->isOpened() || log->openFailed(); }));
    EXPECT_TRUE(log->isOpened());
    EXPECT_EQ(readFile(DamagedFile::backupPath(path)), damaged);
    Tamber_LogInfo r{};
    CSqlLogManager::setLogTime(&r, QDateTime::currentDateTime());
    r.LogType = 0;
    r.SubLogType = 1;
    ASSERT_EQ(log->addLog(r), 1);
    ASSERT_TRUE(log->flush(10000));
    EXPECT_EQ(log->writtenCount(), 1);
    EXPECT_EQ(log->failedCount(), 0);
    EXPECT_TRUE(waitFor([&] { return linesNaming(path) == 1; }));
    EXPECT_EQ(tip(), DamagedFile::tipText(path, true));
}

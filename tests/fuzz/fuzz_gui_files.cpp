// The GUI's own files, as a user, a backup or a crash may leave them: the
// e-map's "map.xml", the TV-wall schemes "DecoderXml.xml", the live view's
// "preview.xml", the program's and the user's "config.ini", a skin's
// "skin.xml" with its "style.ss", "version.txt" and the client log
// "logs.db". Each file is read as the program reads it; what the program
// writes back of it reads again to the same content.
//
// Input: [kind] file bytes (the skin: skin.xml, a NUL, style.ss).
#include "GuiFuzz.h"

#include "app/AppVersionRecord.h"
#include "app/CGlobalData.h"
#include "app/CLocalSettings.h"
#include "app/CSqlLogManager.h"
#include "app/DataRoot.h"
#include "app/SkinLoader.h"
#include "alarms/CAlarmInfoWidget.h"
#include "decoder/CXmlDecoderPreProgramManager.h"
#include "emap/CMapFile.h"
#include "liveview/LiveSettings.h"

#include <TamberClient.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPalette>

#include <cstdio>
#include <cstdlib>

namespace {

QString userFolder()
{
    static const QString folder = [] {
        // The core's user login names the user's data folder.
        Tamber_Client_Init(0, nullptr, 0, 0);
        Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr);
        // The core's threads end before the process takes its statics down.
        std::atexit([] {
            CSqlLogManager::destroy();
            Tamber_Client_UnInit();
        });
        const QString f = DataRoot::currentUserFolder(true);
        if (f.isEmpty()) {
            std::fprintf(stderr, "no user folder\n");
            std::abort();
        }
        return f;
    }();
    return folder;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void mapFile(const QByteArray& bytes)
{
    const QString dir = fuzz::guiHome() + QStringLiteral("/map");
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/map.xml");
    FUZZ_CHECK(writeFile(path, bytes));
    CMapFile first;
    first.setPaths(path, dir + QStringLiteral("/maps"));
    if (!first.load()) {
        // Not read: the file stays as it was.
        FUZZ_CHECK(readFile(path) == bytes);
        return;
    }
    FUZZ_CHECK(first.save());
    const QByteArray once = readFile(path);
    CMapFile second;
    second.setPaths(path, dir + QStringLiteral("/maps"));
    FUZZ_CHECK(second.load());
    FUZZ_CHECK(second.save());
    FUZZ_CHECK(readFile(path) == once);
}

void decoderFile(const QByteArray& bytes)
{
    const QString path = userFolder() + QStringLiteral("/DecoderXml.xml");
    QFile::remove(CXmlDecoderPreProgramManager::backupPath(path));
    FUZZ_CHECK(writeFile(path, bytes));
    CXmlDecoderPreProgramManager first;
    const int read = first.loadFile(path);
    if (read == CXmlDecoderPreProgramManager::FileError || read == CXmlDecoderPreProgramManager::NoRoot)
        return;
    for (const auto& scheme : first.getSchemes())
        (void)scheme.second;
    FUZZ_CHECK(first.saveFile() == 0);
    // What was left out is still in the copy of the file as it was.
    if (read != 0)
        FUZZ_CHECK(readFile(CXmlDecoderPreProgramManager::backupPath(path)) == bytes);
    const QByteArray once = readFile(path);
    CXmlDecoderPreProgramManager second;
    FUZZ_CHECK(second.loadFile(path) == 0);
    FUZZ_CHECK(second.getSchemes().size() == first.getSchemes().size());
    FUZZ_CHECK(second.saveFile() == 0);
    // A file without schemes starts its numbering anew when it is read
    // (its next id is not read): only then may the two writes differ.
    if (first.getSchemes().empty())
        return;
    if (std::getenv("FUZZ_FILES_DEBUG") && readFile(path) != once)
        std::fprintf(stderr, "FIRST:\n%s\nSECOND:\n%s\n", once.constData(), readFile(path).constData());
    FUZZ_CHECK(readFile(path) == once);
}

void previewFile(const QByteArray& bytes)
{
    // Read at the login; what it names is only remembered (the live view
    // opens its pages and plays the windows later, each checked there).
    const QString folder = userFolder();
    FUZZ_CHECK(writeFile(folder + QStringLiteral("/preview.xml"), bytes));
    CGlobalData::instance()->clear();
    int pages = 0;
    if (!CGlobalData::loadPreview(folder, [&](int, int) { ++pages; }))
        return;
    for (const auto& w : CGlobalData::instance()->savedWindows())
        (void)w;
    CGlobalData::instance()->clear();
}

struct Settings {
    QString theme, language, user, cloud;
    QSize size;
    int capture = 0, logs = 0, preRecord = 0;
    bool motion = false, wizard = false;
    bool operator==(const Settings& o) const
    {
        return theme == o.theme && language == o.language && user == o.user && cloud == o.cloud && size == o.size
               && capture == o.capture && logs == o.logs && preRecord == o.preRecord && motion == o.motion
               && wizard == o.wizard;
    }
};

Settings readSettings()
{
    Settings s;
    s.theme = CLocalSettings::getTheme();
    s.language = CLocalSettings::getLanguage();
    s.user = CLocalSettings::getLoginInfo().userName;
    s.cloud = CLocalSettings::getCloudUrl();
    s.size = CLocalSettings::getWindowSize();
    s.capture = CLocalSettings::getAutoCaptureTime();
    s.logs = CLocalSettings::getLogsNumType();
    s.preRecord = CLocalSettings::getPreRecordTime();
    s.motion = CLocalSettings::getMotionDetect();
    s.wizard = CLocalSettings::getShowWizard();
    (void)CLocalSettings::getMinimizeSize();
    (void)CLocalSettings::getWizardWaitTime();
    (void)CLocalSettings::getSoundFileMD();
    (void)CLocalSettings::getDefaultPort();
    return s;
}

void configFiles(const QByteArray& bytes)
{
    // The same text as the program's file and as the user's.
    FUZZ_CHECK(writeFile(CLocalSettings::filePath(), bytes));
    FUZZ_CHECK(writeFile(userFolder() + QStringLiteral("/config.ini"), bytes));
    CLocalSettings::load();
    const Settings first = readSettings();
    (void)CLocalSettings::getDiskReserveSpace();
    (void)CLocalSettings::getFilePacketTime();
    (void)CLocalSettings::getDiskNo();
    (void)CAlarmInfoWidget::storedMaxAlarmInfoNum();
    (void)LiveSettings::autoStream();
    CLocalSettings::saveAll();
    CLocalSettings::load();
    FUZZ_CHECK(readSettings() == first);
}

void skinFiles(const QByteArray& bytes)
{
    const int cut = bytes.indexOf('\0');
    const QString folder = fuzz::guiHome() + QStringLiteral("/skin/fuzz");
    QDir().mkpath(folder);
    FUZZ_CHECK(writeFile(folder + QStringLiteral("/skin.xml"), cut < 0 ? bytes : bytes.left(cut)));
    FUZZ_CHECK(writeFile(folder + QStringLiteral("/style.ss"), cut < 0 ? QByteArray() : bytes.mid(cut + 1)));
    loadSkinFrom(fuzz::guiHome(), QStringLiteral("fuzz"));
    for (int id = 0; id < 26; ++id)
        (void)getSkinColor(id);
    (void)skinPalette(QPalette());
    (void)skinStyleSheet().size();
}

void versionFile(const QByteArray& bytes)
{
    const QString path = fuzz::guiHome() + QStringLiteral("/version.txt");
    FUZZ_CHECK(writeFile(path, bytes));
    const AppVersionRecord r = readAppVersionFile(path);
    (void)r.releaseDate.toString();
}

void logDatabase(const QByteArray& bytes)
{
    const QString path = userFolder() + QStringLiteral("/logs.db");
    CSqlLogManager::destroy();
    // A file put in place of the log comes without the old one's journal.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
    FUZZ_CHECK(writeFile(path, bytes));
    CSqlLogManager* logs = CSqlLogManager::instance();
    int rows = 0;
    QObject::connect(logs, &CSqlLogManager::queryLogInfoResult, [&](Tamber_LogInfo) { ++rows; });
    const QDateTime begin = QDateTime::fromSecsSinceEpoch(0), end = QDateTime::currentDateTime().addYears(1);
    for (int type = 0; type < 2; ++type) {
        logs->queryLogInfo(20, begin, end, type, -1, CSqlLogManager::FirstPage);
        logs->queryLogInfo(20, begin, end, type, -1, CSqlLogManager::NextPage);
        logs->queryLogInfo(20, begin, end, type, 2, CSqlLogManager::PreviousPage);
    }
    Tamber_LogInfo log{};
    CSqlLogManager::setLogTime(&log, QDateTime::currentDateTime());
    if (logs->addLog(log) == 1)
        (void)logs->flush(20000);
    CSqlLogManager::destroy();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool once = [] {
        fuzz::initGui();
        CSqlLogManager::setFailureBoxEnabled(false);
        (void)userFolder();
        return true;
    }();
    (void)once;
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    switch (data[0] % 7) {
    case 0: mapFile(bytes); break;
    case 1: decoderFile(bytes); break;
    case 2: previewFile(bytes); break;
    case 3: configFiles(bytes); break;
    case 4: skinFiles(bytes); break;
    case 5: versionFile(bytes); break;
    case 6: logDatabase(bytes); break;
    }
    return 0;
}

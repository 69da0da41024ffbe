/*
 * Keeps the client settings of the data root's config.ini in a process-wide cache. load reads
 * every key once into the cache. The macro-made getters call ensureLoaded and return copies from
 * the cache. The setters update the cache and write their single key at once through writeKey,
 * which records a failed sync in a sticky flag. The four alarm switches live in atomics instead of
 * the cache, saveAll writes part of the cache plus those atomics back, and the record-plan values
 * skip the cache, going to the logged-in user's own config.ini on every call.
 */
#include "CLocalSettings.h"

#include "DamagedFile.h"
#include "DataRoot.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QSettings>

#include <atomic>

namespace CLocalSettings {

namespace {

// The cache. Texts and plain values are touched in the GUI thread only; the
// alarm switches are read on core threads too.
struct Cache {
    // Read from "Gui/showtheme", whose group is spelt differently from the "GUI/..." keys, and
    // written back under the same spelling by saveAll.
    bool showTheme = true;
    QString theme = QStringLiteral("default");
    // The initialisers here match the fallbacks load passes to QSettings, so a cache that load
    // never filled still holds the same values a fresh file would give.
    QSize windowSize{1080, 720};
    QSize minimizeSize{1080, 720};
    bool hasFrame = false;
    int windowStatus = 0;
    // The name, the password as stored and the type; only setLoginInfo and forgetLoginPassword
    // change it, and both write the file first.
    LoginInfo login;
    bool autoLogin = false;
    bool savePassword = false;
    bool showWizard = true;
    int wizardWaitTime = 10;
    QString mainLicence;
    QString loginLicence;
    bool autoCapture = false;
    int autoCaptureTime = 60;
    QString language;
    int logsNumType = 0;
    bool soundMD = false;
    bool soundVL = false;
    bool soundBD = false;
    bool soundIOAlarm = false;
    // The sound file paths are emptied by load when the named file does not exist, so a getter
    // gives either a path that existed at load time or an empty text.
    QString soundFileMD;
    QString soundFileVL;
    QString soundFileBD;
    QString soundFileIOAlarm;
    bool alarmRecord = false;
    int preRecordTime = 0;
    // Fall back to kDefaultCloudRegisterUrl and kDefaultCloudUrl when the file holds no Cloud
    // keys; no setter writes them.
    QString cloudRegisterUrl;
    QString cloudUrl;
    QString defaultCloudName;
    QString defaultVendor;
    QString defaultPort;
    QString defaultUser;
    QString defaultPwd;
};

Cache& cache()
{
    // A function-local static is built on the first call, so the cache exists before any getter
    // reaches it whatever the order of static initialisation.
    static Cache c;
    return c;
}

// Set with release ordering only after the cache and the four switches are stored, so a thread
// that reads it as true with acquire also sees those values.
std::atomic<bool> g_loaded{false};
// The alarm switches are atomics rather than cache fields because core callback threads read them
// while the GUI thread may change them.
std::atomic<bool> g_motionDetect{false};
std::atomic<bool> g_videoLoss{false};
std::atomic<bool> g_blindDetect{false};
std::atomic<bool> g_ioAlarm{false};

// Serialises whole runs of load; it does not stop a second load after the first, which rereads the
// file and replaces the cache again.
QMutex& loadMutex()
{
    static QMutex m;
    return m;
}

const char* const kDefaultCloudRegisterUrl = "http://127.0.0.1:15010/register";
const char* const kDefaultCloudUrl = "127.0.0.1";

// Loads on first use only: once g_loaded is true the cache is trusted until load is called again.
void ensureLoaded()
{
    if (!g_loaded.load(std::memory_order_acquire))
        load();
}

// A sound file that does not exist is forgotten.
QString existingFile(const QString& path)
{
    // An empty path also gives an empty text, since QFile::exists is false for it.
    return QFile::exists(path) ? path : QString();
}

// Sticky: a single failed writeKey sets it and only resetWriteError clears it; the writes of
// setLoginInfo, forgetLoginPassword, saveAll and writeUserKey never touch it.
bool g_writeError = false;

void writeKey(const char* key, const QVariant& value)
{
    // Each write opens the file anew, so a key set here is on disk at once, not held until
    // saveAll.
    QSettings s(filePath(), QSettings::IniFormat);
    s.setValue(QLatin1String(key), value);
    // sync forces the write now so that status reflects whether the key reached the file, not just
    // the in-memory change.
    s.sync();
    if (s.status() != QSettings::NoError)
        g_writeError = true;
}

QString userSettingsFile()
{
    return DataRoot::currentUserFile(QStringLiteral("config.ini"));
}

// Without a logged-in user the path is empty and the caller's fallback comes back unread, e.g. 5
// for DiskReserveSpace.
QVariant readUserKey(const char* key, const QVariant& fallback)
{
    const QString file = userSettingsFile();
    if (file.isEmpty())
        return fallback;
    QSettings s(file, QSettings::IniFormat);
    return s.value(QLatin1String(key), fallback);
}

void writeUserKey(const char* key, const QVariant& value)
{
    // An empty path, as readUserKey sees it without a login, makes the write a silent no-op.
    const QString file = DataRoot::currentUserFile(QStringLiteral("config.ini"), true);
    if (file.isEmpty())
        return;
    QSettings s(file, QSettings::IniFormat);
    // The value reaches the file when the QSettings object is destroyed at the end of this scope.
    s.setValue(QLatin1String(key), value);
}

} // namespace

QString filePath()
{
    return DataRoot::file(QStringLiteral("config.ini"));
}

FirstStart firstStart()
{
    // The system locale's name, then showWizard true, autoLogin, savePassword and autoCapture
    // false, and 60 seconds between captures; load uses these as fallbacks for the matching keys.
    return FirstStart{QLocale::system().name(), true, false, false, false, 60};
}

bool isLoaded()
{
    return g_loaded.load(std::memory_order_acquire);
}

void load()
{
    QMutexLocker lock(&loadMutex());
    // Runs before QSettings opens the file so that DamagedFile can deal with an unreadable file
    // first.
    DamagedFile::checkSettings(filePath());
    QSettings s(filePath(), QSettings::IniFormat);
    const FirstStart first = firstStart();
    // Filled as a local copy and assigned in one step at the end, so the shared cache never holds
    // a mix of old and new values between reads.
    Cache c;
    c.showTheme = s.value(QStringLiteral("Gui/showtheme"), true).toBool();
    c.theme = s.value(QStringLiteral("GUI/theme"), QStringLiteral("default")).toString();
    c.windowSize.setWidth(s.value(QStringLiteral("GUI/width"), 1080).toInt());
    c.windowSize.setHeight(s.value(QStringLiteral("GUI/height"), 720).toInt());
    // Height is read before width here, the reverse of the window size; the order has no effect.
    c.minimizeSize.setHeight(s.value(QStringLiteral("GUI/minimizeheight"), 720).toInt());
    c.minimizeSize.setWidth(s.value(QStringLiteral("GUI/minimizewidth"), 1080).toInt());
    c.hasFrame = s.value(QStringLiteral("GUI/hasframe"), false).toBool();
    c.windowStatus = s.value(QStringLiteral("GUI/windowstatus"), 0).toInt();
    c.login.userName = s.value(QStringLiteral("Login/username"), QStringLiteral("admin")).toString();
    c.login.password = s.value(QStringLiteral("Login/password"), QString()).toString();
    c.login.type = s.value(QStringLiteral("Login/type"), 0).toInt();
    c.autoLogin = s.value(QStringLiteral("Login/autologin"), first.autoLogin).toBool();
    c.savePassword = s.value(QStringLiteral("Login/savepassword"), first.savePassword).toBool();
    c.showWizard = s.value(QStringLiteral("GUI/showwizard"), first.showWizard).toBool();
    c.wizardWaitTime = s.value(QStringLiteral("GUI/wizardwaittime"), 10).toInt();
    c.mainLicence = s.value(QStringLiteral("GUI/mainlicence"), QString()).toString();
    c.loginLicence = s.value(QStringLiteral("GUI/loginlicence"), QString()).toString();
    c.autoCapture = s.value(QStringLiteral("GUI/AutoCapture"), first.autoCapture).toBool();
    c.autoCaptureTime = s.value(QStringLiteral("GUI/AutoCaptureTime"), first.autoCaptureSeconds).toInt();
    c.language = s.value(QStringLiteral("Local/language"), first.language).toString();
    c.logsNumType = s.value(QStringLiteral("AlarmGlobal/LogsNumType"), 0).toInt();
    const bool motion = s.value(QStringLiteral("AlarmGlobal/MotionDetect"), false).toBool();
    c.soundMD = s.value(QStringLiteral("AlarmGlobal/SoundMD"), false).toBool();
    const bool videoLoss = s.value(QStringLiteral("AlarmGlobal/VideoLoss"), false).toBool();
    c.soundVL = s.value(QStringLiteral("AlarmGlobal/SoundVL"), false).toBool();
    const bool blind = s.value(QStringLiteral("AlarmGlobal/BlindDetect"), false).toBool();
    c.soundBD = s.value(QStringLiteral("AlarmGlobal/SoundBD"), false).toBool();
    const bool io = s.value(QStringLiteral("AlarmGlobal/IOAlarm"), false).toBool();
    c.soundIOAlarm = s.value(QStringLiteral("AlarmGlobal/SoundIOAlarm"), false).toBool();
    // Kept raw here and checked by existingFile further down with the other three sound files.
    c.soundFileMD = s.value(QStringLiteral("AlarmGlobal/SoundFileMD"), QString()).toString();
    c.alarmRecord = s.value(QStringLiteral("AlarmGlobal/AlarmRecord"), false).toBool();
    c.preRecordTime = s.value(QStringLiteral("AlarmGlobal/PreRecordTime"), 0).toInt();
    c.cloudRegisterUrl =
        s.value(QStringLiteral("Cloud/RegisterUrl"), QString::fromLatin1(kDefaultCloudRegisterUrl)).toString();
    c.cloudUrl = s.value(QStringLiteral("Cloud/Url"), QString::fromLatin1(kDefaultCloudUrl)).toString();
    c.soundFileMD = existingFile(c.soundFileMD);
    c.soundFileVL = existingFile(s.value(QStringLiteral("AlarmGlobal/SoundFileVL"), QString()).toString());
    c.soundFileBD = existingFile(s.value(QStringLiteral("AlarmGlobal/SoundFileBD"), QString()).toString());
    c.soundFileIOAlarm =
        existingFile(s.value(QStringLiteral("AlarmGlobal/SoundFileIOAlarm"), QString()).toString());
    // Empty when not set: the default name is translated when asked for, as
    // the settings are read before the translators are installed.
    c.defaultCloudName = s.value(QStringLiteral("DefaultDeviceInfo/CloudName"), QString()).toString();
    c.defaultVendor = s.value(QStringLiteral("DefaultDeviceInfo/Vendor"), QStringLiteral("Zarn")).toString();
    c.defaultPort = s.value(QStringLiteral("DefaultDeviceInfo/DefaultPort"), QStringLiteral("34567")).toString();
    c.defaultUser = s.value(QStringLiteral("DefaultDeviceInfo/DefaultUser"), QStringLiteral("admin")).toString();
    c.defaultPwd = s.value(QStringLiteral("DefaultDeviceInfo/DefaultPwd"), QString()).toString();
    // The switches are stored after the cache and g_loaded last, so isLoaded turns true only once
    // every value is in place.
    cache() = c;
    g_motionDetect.store(motion);
    g_videoLoss.store(videoLoss);
    g_blindDetect.store(blind);
    g_ioAlarm.store(io);
    g_loaded.store(true, std::memory_order_release);
}

// Each getter loads on first use and returns a copy of one cache field.
#define CACHED_GETTER(type, name, member) \
    type name()                           \
    {                                     \
        ensureLoaded();                   \
        return cache().member;            \
    }
// Changes the cache before the file, so the getter shows the new value even if writeKey fails and
// sets the error flag.
#define CACHED_SETTER(type, name, member, key) \
    void name(type value)                      \
    {                                          \
        ensureLoaded();                        \
        cache().member = value;                \
        writeKey(key, value);                  \
    }
// Same shape as a cached getter and setter, but the value lives in an atomic that other threads
// may read without the load mutex.
#define ATOMIC_SWITCH(getter, setter, flag, key) \
    bool getter()                                \
    {                                            \
        ensureLoaded();                          \
        return flag.load();                      \
    }                                            \
    void setter(bool on)                         \
    {                                            \
        ensureLoaded();                          \
        flag.store(on);                          \
        writeKey(key, on);                       \
    }

CACHED_GETTER(bool, getShowTheme, showTheme)
CACHED_GETTER(QString, getTheme, theme)
CACHED_SETTER(const QString&, setTheme, theme, "GUI/theme")
CACHED_GETTER(QSize, getWindowSize, windowSize)
CACHED_GETTER(QSize, getMinimizeSize, minimizeSize)
CACHED_GETTER(bool, getHasFrame, hasFrame)
CACHED_GETTER(int, getWindowStatus, windowStatus)
CACHED_SETTER(int, setWindowStatus, windowStatus, "GUI/windowstatus")
CACHED_GETTER(LoginInfo, getLoginInfo, login)
CACHED_GETTER(bool, getAutoLogin, autoLogin)
CACHED_SETTER(bool, setAutoLogin, autoLogin, "Login/autologin")
CACHED_GETTER(bool, getSavePassword, savePassword)
CACHED_SETTER(bool, setSavePassword, savePassword, "Login/savepassword")
CACHED_GETTER(bool, getShowWizard, showWizard)
CACHED_SETTER(bool, setShowWizard, showWizard, "GUI/showwizard")
CACHED_GETTER(int, getWizardWaitTime, wizardWaitTime)
CACHED_GETTER(QString, getMainLicence, mainLicence)
CACHED_GETTER(QString, getLoginLicence, loginLicence)
CACHED_GETTER(bool, getAutoCapture, autoCapture)
CACHED_SETTER(bool, setAutoCapture, autoCapture, "GUI/AutoCapture")
CACHED_GETTER(int, getAutoCaptureTime, autoCaptureTime)
CACHED_SETTER(int, setAutoCaptureTime, autoCaptureTime, "GUI/AutoCaptureTime")
CACHED_GETTER(QString, getLanguage, language)
CACHED_SETTER(const QString&, setLanguage, language, "Local/language")
CACHED_GETTER(int, getLogsNumType, logsNumType)
CACHED_SETTER(int, setLogsNumType, logsNumType, "AlarmGlobal/LogsNumType")
ATOMIC_SWITCH(getMotionDetect, setMotionDetect, g_motionDetect, "AlarmGlobal/MotionDetect")
ATOMIC_SWITCH(getVideoLoss, setVideoLoss, g_videoLoss, "AlarmGlobal/VideoLoss")
ATOMIC_SWITCH(getBlindDetect, setBlindDetect, g_blindDetect, "AlarmGlobal/BlindDetect")
ATOMIC_SWITCH(getIOAlarm, setIOAlarm, g_ioAlarm, "AlarmGlobal/IOAlarm")
CACHED_GETTER(bool, getSoundMD, soundMD)
CACHED_SETTER(bool, setSoundMD, soundMD, "AlarmGlobal/SoundMD")
CACHED_GETTER(bool, getSoundVL, soundVL)
CACHED_SETTER(bool, setSoundVL, soundVL, "AlarmGlobal/SoundVL")
CACHED_GETTER(bool, getSoundBD, soundBD)
CACHED_SETTER(bool, setSoundBD, soundBD, "AlarmGlobal/SoundBD")
CACHED_GETTER(bool, getSoundIOAlarm, soundIOAlarm)
CACHED_SETTER(bool, setSoundIOAlarm, soundIOAlarm, "AlarmGlobal/SoundIOAlarm")
CACHED_GETTER(QString, getSoundFileMD, soundFileMD)
CACHED_GETTER(QString, getSoundFileVL, soundFileVL)
CACHED_GETTER(QString, getSoundFileBD, soundFileBD)
CACHED_GETTER(QString, getSoundFileIOAlarm, soundFileIOAlarm)
CACHED_GETTER(bool, getAlarmRecord, alarmRecord)
CACHED_SETTER(bool, setAlarmRecord, alarmRecord, "AlarmGlobal/AlarmRecord")
CACHED_GETTER(int, getPreRecordTime, preRecordTime)
CACHED_SETTER(int, setPreRecordTime, preRecordTime, "AlarmGlobal/PreRecordTime")
CACHED_GETTER(QString, getCloudRegisterUrl, cloudRegisterUrl)
CACHED_GETTER(QString, getCloudUrl, cloudUrl)
QString getDefaultCloudName()
{
    // The stored name is empty unless set, and translating only here lets the fallback follow
    // whichever translators are installed by the time of the call.
    ensureLoaded();
    const QString stored = cache().defaultCloudName;
    return stored.isEmpty() ? QCoreApplication::translate("CLocalSettings", "Cloud ID") : stored;
}
CACHED_GETTER(QString, getDefaultVendor, defaultVendor)
CACHED_GETTER(QString, getDefaultPort, defaultPort)
CACHED_GETTER(QString, getDefaultUser, defaultUser)
CACHED_GETTER(QString, getDefaultPwd, defaultPwd)

#undef CACHED_GETTER
#undef CACHED_SETTER
#undef ATOMIC_SWITCH

void setLoginInfo(const QString& userName, const QString& password, int type)
{
    // Loads first so a later load cannot replace the cache values set below with older ones from
    // before the write.
    ensureLoaded();
    {
        // The scope ends the QSettings object before the cache is changed, which writes the three
        // keys to the file.
        QSettings s(filePath(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Login/username"), userName);
        s.setValue(QStringLiteral("Login/password"), password);
        s.setValue(QStringLiteral("Login/type"), type);
    }
    cache().login.userName = userName;
    cache().login.password = password;
    cache().login.type = type;
}

void forgetLoginPassword()
{
    ensureLoaded();
    {
        QSettings s(filePath(), QSettings::IniFormat);
        // Only the password key is removed; the user name and type stay in the file and in the
        // cache.
        s.remove(QStringLiteral("Login/password"));
    }
    cache().login.password.clear();
}

void keepPrivate()
{
    // Opening a missing file WriteOnly creates it empty, so setPermissions has a file to apply
    // owner-only read and write to.
    QFile file(filePath());
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.close();
    QFile::setPermissions(filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool hadWriteError()
{
    return g_writeError;
}

void resetWriteError()
{
    g_writeError = false;
}

// Skips ensureLoaded: if nothing was loaded yet, the default values of the cache are written over
// whatever the file held.
void saveAll()
{
    const Cache& c = cache();
    QSettings s(filePath(), QSettings::IniFormat);
    s.setValue(QStringLiteral("Gui/showtheme"), c.showTheme);
    s.setValue(QStringLiteral("GUI/theme"), c.theme);
    s.setValue(QStringLiteral("GUI/width"), c.windowSize.width());
    s.setValue(QStringLiteral("GUI/height"), c.windowSize.height());
    s.setValue(QStringLiteral("GUI/minimizeheight"), c.minimizeSize.height());
    s.setValue(QStringLiteral("GUI/minimizewidth"), c.minimizeSize.width());
    s.setValue(QStringLiteral("GUI/hasframe"), c.hasFrame);
    s.setValue(QStringLiteral("GUI/windowstatus"), c.windowStatus);
    s.setValue(QStringLiteral("Local/language"), c.language);
    s.setValue(QStringLiteral("GUI/showwizard"), c.showWizard);
    s.setValue(QStringLiteral("GUI/wizardwaittime"), c.wizardWaitTime);
    s.setValue(QStringLiteral("GUI/AutoCapture"), c.autoCapture);
    s.setValue(QStringLiteral("GUI/AutoCaptureTime"), c.autoCaptureTime);
    // The four alarm switches come from their atomics, not from the cache, which holds no copy of
    // them.
    s.setValue(QStringLiteral("AlarmGlobal/MotionDetect"), g_motionDetect.load());
    s.setValue(QStringLiteral("AlarmGlobal/SoundMD"), c.soundMD);
    s.setValue(QStringLiteral("AlarmGlobal/VideoLoss"), g_videoLoss.load());
    s.setValue(QStringLiteral("AlarmGlobal/SoundVL"), c.soundVL);
    s.setValue(QStringLiteral("AlarmGlobal/BlindDetect"), g_blindDetect.load());
    s.setValue(QStringLiteral("AlarmGlobal/SoundBD"), c.soundBD);
    s.setValue(QStringLiteral("AlarmGlobal/IOAlarm"), g_ioAlarm.load());
    s.setValue(QStringLiteral("AlarmGlobal/SoundIOAlarm"), c.soundIOAlarm);
    s.setValue(QStringLiteral("AlarmGlobal/SoundFileMD"), c.soundFileMD);
    s.setValue(QStringLiteral("AlarmGlobal/SoundFileVL"), c.soundFileVL);
    s.setValue(QStringLiteral("AlarmGlobal/SoundFileBD"), c.soundFileBD);
    s.setValue(QStringLiteral("AlarmGlobal/SoundFileIOAlarm"), c.soundFileIOAlarm);
    s.setValue(QStringLiteral("AlarmGlobal/AlarmRecord"), c.alarmRecord);
    s.setValue(QStringLiteral("AlarmGlobal/PreRecordTime"), c.preRecordTime);
}

// Not cached: each call reads the user's file, so a change of the logged-in user shows at once.
// Defaults are 5, 60, true, 10 and an empty list.
int getDiskReserveSpace() { return readUserKey("RecordPlan/DiskReserveSpace", 5).toInt(); }
// Written without a sync or a status check, so a failed write leaves hadWriteError false.
void setDiskReserveSpace(int value) { writeUserKey("RecordPlan/DiskReserveSpace", value); }
int getFilePacketTime() { return readUserKey("RecordPlan/FilePacketTime", 60).toInt(); }
void setFilePacketTime(int value) { writeUserKey("RecordPlan/FilePacketTime", value); }
bool getOverWrite() { return readUserKey("RecordPlan/OverWrite", true).toBool(); }
void setOverWrite(bool on) { writeUserKey("RecordPlan/OverWrite", on); }
int getAlarmRecordDelayTime() { return readUserKey("RecordPlan/AlarmRecordDelayTime", 10).toInt(); }
void setAlarmRecordDelayTime(int value) { writeUserKey("RecordPlan/AlarmRecordDelayTime", value); }
// Stored as a QStringList through QSettings, which turns a plain comma-separated text in the file
// into several entries.
QStringList getDiskNo() { return readUserKey("RecordPlan/DiskNo", QStringList()).toStringList(); }
void setDiskNo(const QStringList& value) { writeUserKey("RecordPlan/DiskNo", value); }

} // namespace CLocalSettings

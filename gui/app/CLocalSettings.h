#pragma once
// The client settings of the GUI program: "config.ini" in the data root, read
// once into a process-wide cache and written key by key as settings change;
// saveAll writes the cache back at shut-down. The record-plan keys live in the
// logged-in user's own "config.ini" and are read and written on every call.
//
// The four alarm switches (motion detection, video loss, camera masking, alarm
// input) are also read on the core's callback threads: they are atomics.

#include <QSize>
#include <QString>
#include <QStringList>

struct LoginInfo {
    QString userName = QStringLiteral("admin");
    QString password;  // as stored (the login dialog stores it enciphered)
    int type = 0;      // 0 local, 1 cloud
};

namespace CLocalSettings {

// The client settings a first start has, before anything is stored: what
// the getters give for keys the file does not hold, and what the system
// settings' "Default" brings back.
struct FirstStart {
    QString language;   // the system locale's name ("en_US"): English unless a translation has that name
    bool showWizard;    // the start-up wizard is offered
    bool autoLogin;
    bool savePassword;
    bool autoCapture;       // automatic snapshots of the live windows
    int autoCaptureSeconds; // their interval
};
FirstStart firstStart();

// Reads every key of the client settings file into the cache (again, when
// called again: a test's fresh data root). Getters load on first use.
void load();
bool isLoaded();
// The client settings file: data root + "/config.ini".
QString filePath();

bool getShowTheme();
QString getTheme();
void setTheme(const QString& theme);
QSize getWindowSize();
QSize getMinimizeSize();
bool getHasFrame();
int getWindowStatus();
// 2 when the primary main window was maximised as the last run ended, else 0
// (1, minimised, is only ever written by hand).
void setWindowStatus(int status);
LoginInfo getLoginInfo();
void setLoginInfo(const QString& userName, const QString& password, int type);
// Removes the remembered password ("Login/password"); the name stays.
void forgetLoginPassword();
// Makes the file readable and writable by its owner only (it holds the
// remembered password); a missing file is made first so the mode stays.
void keepPrivate();
bool getAutoLogin();
void setAutoLogin(bool on);
bool getSavePassword();
void setSavePassword(bool on);
bool getShowWizard();
void setShowWizard(bool on);
int getWizardWaitTime();
QString getMainLicence();
QString getLoginLicence();
bool getAutoCapture();
void setAutoCapture(bool on);
int getAutoCaptureTime();
void setAutoCaptureTime(int seconds);
QString getLanguage();
void setLanguage(const QString& language);
int getLogsNumType();
void setLogsNumType(int type);
bool getMotionDetect();
void setMotionDetect(bool on);
bool getSoundMD();
void setSoundMD(bool on);
bool getVideoLoss();
void setVideoLoss(bool on);
bool getSoundVL();
void setSoundVL(bool on);
bool getBlindDetect();
void setBlindDetect(bool on);
bool getSoundBD();
void setSoundBD(bool on);
bool getIOAlarm();
void setIOAlarm(bool on);
bool getSoundIOAlarm();
void setSoundIOAlarm(bool on);
QString getSoundFileMD();
QString getSoundFileVL();
QString getSoundFileBD();
QString getSoundFileIOAlarm();
bool getAlarmRecord();
void setAlarmRecord(bool on);
int getPreRecordTime();
void setPreRecordTime(int seconds);
QString getCloudRegisterUrl();
QString getCloudUrl();
QString getDefaultCloudName();
QString getDefaultVendor();
QString getDefaultPort();
QString getDefaultUser();
QString getDefaultPwd();

// Whether a key written by a setter failed to reach the file (the QSettings
// status after its write) since the last resetWriteError(). Lets a page that
// stores several keys together report a failed store.
bool hadWriteError();
void resetWriteError();

// Writes the 27 keys the program keeps up to date back to the file.
void saveAll();

// Record-plan settings of the logged-in user (its "config.ini"); without a
// login the getters give the defaults and the setters write nothing.
int getDiskReserveSpace();
void setDiskReserveSpace(int value);
int getFilePacketTime();
void setFilePacketTime(int value);
bool getOverWrite();
void setOverWrite(bool on);
int getAlarmRecordDelayTime();
void setAlarmRecordDelayTime(int value);
// DiskNo is a list of mount paths (a path may hold a comma); a plain
// "a,b" text reads as two paths.
QStringList getDiskNo();
void setDiskNo(const QStringList& value);

} // namespace CLocalSettings

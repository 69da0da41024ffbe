#include "store/AppPaths.h"
#include "store/CommonFunc.h"
#include "store/TextField.h"

#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

TEST(TextField, ReadStopsAtTheFieldEndWithoutATerminator)
{
    char field[8];
    std::memset(field, 'x', sizeof field);
    EXPECT_EQ(fieldBytes(field), QByteArray("xxxxxxxx"));
    field[3] = 0;
    EXPECT_EQ(fieldBytes(field), QByteArray("xxx"));
}

TEST(TextField, WriteCutsOnACharacterBoundaryAndTerminates)
{
    char field[6];
    std::memset(field, 'x', sizeof field);
    // "aé€": a (1 byte), é (2 bytes), € (3 bytes) = 6 bytes; 5 fit.
    const QByteArray text = QString::fromUtf8("a\xc3\xa9\xe2\x82\xac").toUtf8();
    EXPECT_FALSE(setField(field, text));
    EXPECT_EQ(fieldBytes(field), QByteArray("a\xc3\xa9"));
    EXPECT_EQ(field[3], 0);
    EXPECT_EQ(field[5], 0);
    EXPECT_TRUE(setField(field, "abc"));
    EXPECT_EQ(QByteArray(field), QByteArray("abc"));
    EXPECT_TRUE(setField(field, static_cast<const char*>(nullptr)));
    EXPECT_EQ(field[0], 0);
}

TEST(AppPaths, RootAndUserFolders)
{
    TempHome home;
    EXPECT_EQ(AppPaths::appRoot(), QDir::cleanPath(home.path()));
    EXPECT_EQ(AppPaths::userDataDir("anna", 0), home.path() + "/data/users/anna");
    EXPECT_EQ(AppPaths::userDataDir("anna", 1), home.path() + "/data/cloudusers/anna");
    EXPECT_TRUE(AppPaths::userDataDir("anna", 2).isEmpty());
    for (const char* bad : {"", "..", "a/b", "a\\b", ".hidden", "x..y", "tab\tname", "nl\n"})
        EXPECT_TRUE(AppPaths::userDataDir(QString::fromUtf8(bad), 0).isEmpty()) << bad;
}

TEST(AppPaths, DataRootByWhoMayWriteTheProgramFolder)
{
    struct Case {
        const char* ostrelHome;
        bool programWritable;
        const char* xdgDataHome;
        const char* home;
        const char* root;
    };
    const Case cases[] = {
        // OSTREL_HOME wins, whoever may write where
        {"/srv/ostrel/", false, "/x", "/home/anna", "/srv/ostrel"},
        {"/srv/ostrel", true, "", "/home/anna", "/srv/ostrel"},
        // a program folder of the account's own keeps everything beside it
        {"", true, "/x", "/home/anna", "/opt/ostrel/bin"},
        // installed for everybody: the account's own data folder
        {"", false, "", "/home/anna", "/home/anna/.local/share/Ostrel"},
        {"", false, "/data/anna/", "/home/anna", "/data/anna/Ostrel"},
        // a relative XDG_DATA_HOME counts as unset
        {"", false, "rel/share", "/home/anna", "/home/anna/.local/share/Ostrel"},
        // nowhere else to go
        {"", false, "", "", "/opt/ostrel/bin"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppPaths::dataRootFor(QString::fromUtf8(c.ostrelHome), QStringLiteral("/opt/ostrel/bin"),
                                        c.programWritable, QString::fromUtf8(c.xdgDataHome),
                                        QString::fromUtf8(c.home)),
                  QString::fromUtf8(c.root))
            << c.ostrelHome << " " << c.programWritable << " " << c.xdgDataHome << " " << c.home;
    }
}

TEST(AppPaths, WritableFolderIsMadeOrTheReasonGiven)
{
    TempHome home;
    QString reason;
    // made with the folders above it
    EXPECT_TRUE(AppPaths::makeWritableFolder(home.file("a/b/c"), &reason)) << reason.toStdString();
    EXPECT_TRUE(QFileInfo(home.file("a/b/c")).isDir());
    // a file stands in the way
    QFile file(home.file("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(AppPaths::makeWritableFolder(home.file("file/sub"), &reason));
    EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(ENOTDIR)));
    EXPECT_FALSE(AppPaths::makeWritableFolder(QString(), &reason));
    EXPECT_FALSE(reason.isEmpty());
}

namespace {

mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 01000000;
}

void make(const QString& path, mode_t mode, bool folder = false)
{
    if (folder) {
        QDir().mkpath(path);
    } else {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    }
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

} // namespace

// What an earlier version made readable by every account in a data root
// becomes its owner's alone at the next start; the program's own files
// beside it, the root folder (unless it is the account's own data folder)
// and whatever a link leads to stay as they are.
TEST(AppPaths, WhatAnEarlierVersionLeftOpenBecomesTheOwnersAlone)
{
    TempHome home;
    // The folders made on the way, as an earlier version made them.
    const mode_t mask = ::umask(022);
    const QString root = home.file("root");
    const QString outside = home.file("outside");
    struct Entry {
        const char* path;
        mode_t before;
        mode_t after;
        bool folder;
    };
    const Entry entries[] = {
        {"root", 0755, 0755, true},
        // the program's folders, with everything in them
        {"root/data", 0755, 0700, true},
        {"root/data/users", 0755, 0700, true},
        {"root/data/users/users.db", 0644, 0600, false},
        {"root/data/users/admin", 0775, 0700, true},
        {"root/data/users/admin/devices.db", 0644, 0600, false},
        {"root/data/users/admin/devices.db-wal", 0666, 0600, false},
        {"root/data/users/admin/map.xml", 0640, 0600, false},
        {"root/data/users/admin/maps", 0755, 0700, true},
        {"root/data/users/admin/maps/floor.png", 0644, 0600, false},
        {"root/data/users/admin/pictures/Gate/1.jpg", 0604, 0600, false},
        {"root/data/users/admin/readonly.ini", 0444, 0400, false},
        {"root/data/cloudusers/anna/config.ini", 0644, 0600, false},
        {"root/ErrorLog", 0755, 0700, true},
        {"root/ErrorLog/Ostrel_Error_Log_2024_03_05_14_07_09.txt", 0644, 0600, false},
        {"root/updates/package.bin", 0644, 0600, false},
        // its files directly in the root
        {"root/config.ini", 0644, 0600, false},
        {"root/Ostrel.lock", 0644, 0600, false},
        {"root/ZarnConnectDeviceLog.txt", 0644, 0600, false},
        {"root/CrashDumpFile.dmp", 0644, 0600, false},
        {"root/RestoreData.result", 0644, 0600, false},
        // a folder already closed to others hides what lies in it: not walked
        {"root/data/users/bob", 0700, 0700, true},
        {"root/data/users/bob/devices.db", 0644, 0644, false},
        // what is not the program's data: the program's own files where the
        // data root is the program folder, a person's file, a folder outside
        {"root/skin", 0755, 0755, true},
        {"root/skin/style.ss", 0644, 0644, false},
        {"root/version.txt", 0644, 0644, false},
        {"root/notes.txt", 0644, 0644, false},
        {"outside", 0755, 0755, true},
        {"outside/record.avi", 0644, 0644, false},
    };
    for (const Entry& e : entries)
        make(home.file(QString::fromUtf8(e.path)), e.before, e.folder);
    // A picture folder and a file that are links to the folder outside.
    ASSERT_TRUE(QFile::link(outside, root + "/data/users/admin/Records"));
    ASSERT_TRUE(QFile::link(outside + "/record.avi", root + "/data/users/admin/record.avi"));

    ::umask(mask);
    // The entries above and the five folders made on their way (pictures,
    // its Gate, cloudusers, anna, updates).
    EXPECT_EQ(AppPaths::tightenDataRoot(root, false), 25);
    for (const Entry& e : entries)
        EXPECT_EQ(modeOf(home.file(QString::fromUtf8(e.path))), e.after) << e.path;
    EXPECT_EQ(AppPaths::tightenDataRoot(root, false), 0) << "nothing left to change";

    // The root folder too when it is the account's own data folder.
    EXPECT_EQ(AppPaths::tightenDataRoot(root, true), 1);
    EXPECT_EQ(modeOf(root), 0700u);
    EXPECT_EQ(AppPaths::tightenDataRoot(home.file("missing"), true), 0);
}

// The data root is the account's own data folder only where the program
// chose it: the folder OSTREL_HOME names is left as it is, the account's
// data folder is closed as well.
TEST(AppPaths, TheRootFolderIsClosedOnlyWhenItIsTheAccountsDataFolder)
{
    TempHome home;
    const mode_t mask = ::umask(022);
    const QByteArray xdgBefore = qgetenv("XDG_DATA_HOME");
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.file("share")));
    const QString own = home.file("share/Ostrel");
    EXPECT_EQ(AppPaths::accountDataFolder(), own);
    for (const QString& root : {home.file("named"), own}) {
        make(root + "/data/users/users.db", 0644);
        make(root, 0755, true);
        qputenv("OSTREL_HOME", QFile::encodeName(root));
        EXPECT_EQ(AppPaths::tightenOwnDataRoot(), root == own ? 4 : 3) << root.toStdString();
        EXPECT_EQ(modeOf(root), root == own ? 0700u : 0755u) << root.toStdString();
        EXPECT_EQ(modeOf(root + "/data/users/users.db"), 0600u);
    }
    if (hadXdg)
        qputenv("XDG_DATA_HOME", xdgBefore);
    else
        qunsetenv("XDG_DATA_HOME");
    ::umask(mask);
}

// From the call on, what the process makes is its owner's alone; a wider
// mask before it is made narrower, a narrower one stays.
TEST(AppPaths, NewFilesAreTheOwnersAlone)
{
    TempHome home;
    const mode_t before = ::umask(022);
    AppPaths::keepNewFilesPrivate();
    QDir().mkpath(home.file("a/b"));
    QFile f(home.file("a/b/file"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(modeOf(home.file("a")), 0700u);
    EXPECT_EQ(modeOf(home.file("a/b/file")), 0600u);
    ::umask(0277);
    AppPaths::keepNewFilesPrivate();
    EXPECT_EQ(::umask(before), mode_t(0277));
}

TEST(CommonFunc, MakePathCreatesEveryLevel)
{
    TempHome home;
    const QString p = home.path() + "/rec/2024/cam1";
    EXPECT_TRUE(makePath(p.toLocal8Bit()));
    EXPECT_TRUE(QDir(p).exists());
    EXPECT_TRUE(makePath(p.toLocal8Bit()));
    // A path far longer than any fixed work buffer.
    QString deep = home.path();
    for (int i = 0; i < 60; ++i)
        deep += "/level_of_some_length";
    EXPECT_TRUE(makePath(deep.toLocal8Bit()));
}

TEST(CommonFunc, TipsAndDrives)
{
    RequestMsg m;
    m.w[0] = 403;
    m.w[3] = 9;
    EXPECT_EQ(getErrorTip(m), "Tip.Unknown error!");
    m.w[3] = 2;
    EXPECT_EQ(getErrorTip(m), "Tip.The channel is opened!");
    m.w[0] = 7;
    EXPECT_EQ(getErrorTip(m), "Tip.Playback or download error!");
    m.w[0] = 5;
    EXPECT_TRUE(getErrorTip(m).isEmpty());
    EXPECT_EQ(driveOfPath("C:/records"), "C");
    EXPECT_TRUE(driveOfPath("/records").isEmpty());
}

TEST(CommonFunc, Utf8DecodingStaysInsideItsBuffers)
{
    char out[16];
    // A stray continuation byte is skipped; decoding goes on.
    EXPECT_EQ(utf8ToLocal("a\x80" "b", 3, out, sizeof out), 2u);
    EXPECT_STREQ(out, "ab");
    // A sequence cut by the NUL is not read past it.
    const char cut[] = {'x', '\xe2', '\x82', 0, 'y', 'z'};
    EXPECT_EQ(utf8ToLocal(cut, sizeof cut, out, sizeof out), 1u);
    EXPECT_STREQ(out, "x");
    // A lead byte followed by a byte that is no continuation byte.
    EXPECT_EQ(utf8ToLocal("\xc3" "A", 2, out, sizeof out), 1u);
    EXPECT_STREQ(out, "A");
    // The output is bounded and never splits a character.
    char small[4];
    utf8ToLocal("\xe2\x82\xac\xe2\x82\xac", 6, small, sizeof small);
    EXPECT_STREQ(small, "\xe2\x82\xac");
    uint32_t code = 0;
    const uint8_t euro[] = {0xe2, 0x82, 0xac};
    EXPECT_EQ(decodeUtf8Char(euro, 2, &code), 0); // too few bytes available
    EXPECT_EQ(decodeUtf8Char(euro, 3, &code), 3);
    EXPECT_EQ(code, 0x20acu);
}

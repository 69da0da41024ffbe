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

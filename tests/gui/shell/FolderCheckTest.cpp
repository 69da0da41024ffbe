// Folders the person chooses: whether the program can write into one, and
// the sentence that says why not, naming the folder; after a failed write,
// the folder that is to blame (a missing folder below one that cannot be
// written is that one's fault). And the folder every file and folder dialog
// opens at: the current choice or the home folder, never the root.
//
// "/sys" stands for a folder the running account cannot write: no account,
// root included, can make a file there.
#include "shell/CFileChooser.h"
#include "shell/FolderCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using FolderCheck::Problem;

const char* name(Problem p)
{
    switch (p) {
    case Problem::None:
        return "None";
    case Problem::Missing:
        return "Missing";
    case Problem::NotFolder:
        return "NotFolder";
    case Problem::NotWritable:
        return "NotWritable";
    case Problem::Full:
        return "Full";
    }
    return "?";
}

class FolderCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile plain(dir.filePath(QStringLiteral("plain")));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("shots"))));
    }
    QString at(const char* relative) const { return dir.filePath(QString::fromLatin1(relative)); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(FolderCheckTest, AChosenFolderIsCheckedAsAWriteWouldFindIt)
{
    struct Case {
        QString folder;
        Problem problem;
        QString named;
        QString sentence;
    };
    const Case cases[] = {
        {at("shots"), Problem::None, at("shots"), QString()},
        {at("shots/"), Problem::None, at("shots"), QString()},
        {at("missing"), Problem::Missing, at("missing"),
         QStringLiteral("The folder %1 does not exist.").arg(at("missing"))},
        {QString(), Problem::Missing, QString(), QStringLiteral("The folder  does not exist.")},
        {at("plain"), Problem::NotFolder, at("plain"), QStringLiteral("%1 is not a folder.").arg(at("plain"))},
        {QStringLiteral("/sys"), Problem::NotWritable, QStringLiteral("/sys"),
         QStringLiteral("The folder /sys cannot be written.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        const FolderCheck::Finding f = FolderCheck::check(c.folder);
        EXPECT_STREQ(name(f.problem), name(c.problem));
        if (!c.named.isEmpty())
            EXPECT_EQ(f.folder, c.named);
        EXPECT_EQ(FolderCheck::sentence(f), c.sentence);
    }
    // The test leaves nothing behind in the folder it checked.
    EXPECT_EQ(QDir(at("shots")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(FolderCheck::sentence({Problem::Full, QStringLiteral("/media/usb")}),
              QStringLiteral("The disk of the folder /media/usb is full."));
}

TEST_F(FolderCheckTest, AFailedWriteIsBlamedOnTheFolderThatStoppedIt)
{
    struct Case {
        QString folder;
        Problem problem;
        QString named;
    };
    const Case cases[] = {
        // A subfolder that was to be made where nothing can be made.
        {QStringLiteral("/sys/Gate_1"), Problem::NotWritable, QStringLiteral("/sys")},
        {QStringLiteral("/sys/a/b"), Problem::NotWritable, QStringLiteral("/sys")},
        // Below a file: the file is the fault.
        {at("plain/shots"), Problem::NotFolder, at("plain")},
        // A folder gone from where it could be made again.
        {at("shots/gone"), Problem::Missing, at("shots/gone")},
        // Nothing wrong with the folder: the failure lies elsewhere.
        {at("shots"), Problem::None, at("shots")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        const FolderCheck::Finding f = FolderCheck::diagnose(c.folder);
        EXPECT_STREQ(name(f.problem), name(c.problem));
        EXPECT_EQ(f.folder, c.named);
    }
    EXPECT_EQ(FolderCheck::folderOf(QStringLiteral("/a/b/c.bmp")), QStringLiteral("/a/b"));
}

TEST_F(FolderCheckTest, DialogsOpenAtTheCurrentChoiceOrTheHomeFolder)
{
    const QString home = QDir::homePath();
    struct Case {
        QString current;
        QString start;
    };
    const Case cases[] = {
        {at("shots"), at("shots")},                  // a folder
        {at("shots/pic.bmp"), at("shots")},          // a file's folder, even when the file is gone
        {at("shots/gone/deeper"), at("shots")},      // the nearest folder that exists
        {at("plain"), dir.path()},                   // a file that exists
        {QString(), home},                           // nothing chosen
        {QStringLiteral("/"), home},                 // never the root
        {QStringLiteral("/nowhere/at/all"), home},   // nothing of it exists but the root
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current.toStdString());
        EXPECT_EQ(CFileChooser::startFolder(c.current), c.start);
    }

    // A question without a current choice opens where it was last answered.
    CFileChooser::forgetAnswers();
    QList<CFileChooser::Request> asked;
    QStringList answers{at("shots"), QString()};
    CFileChooser::setHook([&](const CFileChooser::Request& r) {
        asked << r;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    });
    EXPECT_EQ(CFileChooser::existingFolder(nullptr, QStringLiteral("Export"), QString()), at("shots"));
    EXPECT_EQ(CFileChooser::existingFolder(nullptr, QStringLiteral("Export"), QString()), QString()); // cancelled
    EXPECT_EQ(CFileChooser::existingFolder(nullptr, QStringLiteral("Export"), QString()), QString());
    EXPECT_EQ(CFileChooser::existingFolder(nullptr, QStringLiteral("Other"), QString()), QString());
    CFileChooser::setHook(CFileChooser::Hook());
    ASSERT_EQ(asked.size(), 4);
    EXPECT_EQ(asked.at(0).start, home);
    EXPECT_EQ(asked.at(1).start, at("shots"));
    EXPECT_EQ(asked.at(2).start, at("shots")) << "a cancelled dialog forgets nothing";
    EXPECT_EQ(asked.at(3).start, home) << "another question has its own memory";
    CFileChooser::forgetAnswers();
}

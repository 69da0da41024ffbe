// The data backup page: what a backup copies, a target file that cannot be
// replaced, the user folder refused as target, the recovery program missing
// and present, and the conversion's checks.

#include "BridgeFixture.h"
#include "ChooserAnswers.h"

#include "QueuedSpy.h"
#include "admin/CBackupWidget.h"
#include "app/CFuncWidgetManager.h"
#include "app/FunctionId.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

QString tip()
{
    return FancyMessageBox::instance()->text();
}

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QToolButton* button(QWidget* page, const QString& text)
{
    for (QToolButton* b : page->findChildren<QToolButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Answers the next question box with its first button ("Yes").
void answerYesSoon(QString* question)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, question, tries] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<CMessageBox*>(w);
            if (box && box->isVisible() && !box->buttons().isEmpty()) {
                *question = box->text();
                timer->stop();
                timer->deleteLater();
                box->buttons().first()->click();
                return;
            }
        }
        if (++*tries > 1000) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

} // namespace

class BackupPageTest : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        FancyMessageBox::instance();
        FancyMessageBox::instance()->setText(QString());
        userFolder = home.file(QStringLiteral("data/users/admin"));
        writeFile(userFolder + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=60\n");
        writeFile(userFolder + QStringLiteral("/preview.xml"), "<preview/>");
        writeFile(userFolder + QStringLiteral("/notes.txt"), "not copied");
        writeFile(userFolder + QStringLiteral("/maps/floor.png"), "png");
        writeFile(userFolder + QStringLiteral("/maps/readme.txt"), "not copied");
        target = home.file(QStringLiteral("backup"));
        QDir().mkpath(target);
        page = std::make_unique<CBackupWidget>();
        // Closing the question box must not end the loop by itself.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override
    {
        QApplication::setQuitOnLastWindowClosed(true);
        page.reset();
        CFuncWidgetManager::destroy();
        BridgeTest::TearDown();
    }
    QString userFolder;
    QString target;
    std::unique_ptr<CBackupWidget> page;
};

TEST_F(BackupPageTest, FunctionThirtyFiveIsThisPage)
{
    EXPECT_TRUE(qobject_cast<CBackupWidget*>(CFuncWidgetManager::instance()->getFunctionWidget(FuncBackup)));
}

TEST_F(BackupPageTest, BrowseFillsEachFieldAndRefusesAQuote)
{
    ChooserAnswers chooser;
    QList<QToolButton*> browse;
    for (QToolButton* b : page->findChildren<QToolButton*>())
        if (b->text() == QStringLiteral("Browse"))
            browse << b;
    ASSERT_EQ(browse.size(), 4);
    // Each "Browse" fills its own field: the answer's text shows where it went.
    struct Case {
        QLineEdit* field;
        CFileChooser::Kind kind;
        const char* caption;
        const char* filter;
    };
    const Case cases[] = {
        {page->backupPath, CFileChooser::Kind::ExistingFolder, "browse folder", ""},
        {page->recoveryPath, CFileChooser::Kind::ExistingFolder, "browse folder", ""},
        {page->h264File, CFileChooser::Kind::OpenFile, "Look up File", "H264 Record File(*.h264)"},
        {page->aviPath, CFileChooser::Kind::ExistingFolder, "browse folder", ""},
    };
    QList<QLineEdit*> fields;
    for (const Case& c : cases)
        fields << c.field;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        chooser.requests.clear();
        chooser.answers = QStringList{QStringLiteral("/chosen/%1").arg(i), QStringLiteral("/it's"), QString()};
        browse.at(i)->click();
        ASSERT_EQ(chooser.requests.size(), 1);
        const CFileChooser::Request& r = chooser.requests.at(0);
        EXPECT_EQ(r.kind, cases[i].kind);
        EXPECT_EQ(r.parent, page.get());
        EXPECT_EQ(r.caption, QString::fromLatin1(cases[i].caption));
        EXPECT_EQ(r.start, QStringLiteral("/"));
        EXPECT_EQ(r.filter, QString::fromLatin1(cases[i].filter));
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(fields.at(j)->text(), j == i ? QStringLiteral("/chosen/%1").arg(i) : QString()) << j;
        // A quote is refused and the field keeps its text.
        FancyMessageBox::instance()->setText(QString());
        browse.at(i)->click();
        EXPECT_EQ(tip(), QStringLiteral("path name can't contains American single quotes!"));
        EXPECT_EQ(cases[i].field->text(), QStringLiteral("/chosen/%1").arg(i));
        // A cancelled dialog empties the field.
        browse.at(i)->click();
        EXPECT_TRUE(cases[i].field->text().isEmpty());
    }
}

TEST_F(BackupPageTest, BackupCopiesTheUsersFiles)
{
    writeFile(target + QStringLiteral("/config.ini"), "old");
    page->backupPath->setText(target);
    button(page.get(), QStringLiteral("Backup"))->click();
    EXPECT_EQ(tip(), QStringLiteral("Backup data succeed"));
    EXPECT_EQ(readFile(target + QStringLiteral("/config.ini")), readFile(userFolder + QStringLiteral("/config.ini")));
    EXPECT_EQ(readFile(target + QStringLiteral("/preview.xml")), QByteArray("<preview/>"));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/logs.db")));
    EXPECT_EQ(readFile(target + QStringLiteral("/maps/floor.png")), QByteArray("png"));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/notes.txt")));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/maps/readme.txt")));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".part")), QStringList());
}

TEST_F(BackupPageTest, AFileThatCannotBeReplacedIsReportedAndKept)
{
    // A folder where the backup of "preview.xml" should go: it cannot be
    // replaced by a file.
    writeFile(target + QStringLiteral("/preview.xml/kept.txt"), "kept");
    page->backupPath->setText(target);
    button(page.get(), QStringLiteral("Backup"))->click();
    EXPECT_EQ(tip(), QStringLiteral("Backup data failed: 1 files"));
    EXPECT_EQ(readFile(target + QStringLiteral("/preview.xml/kept.txt")), QByteArray("kept"));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/config.ini"))); // the others still copied
}

TEST_F(BackupPageTest, TheUserFolderIsRefusedAsTarget)
{
    const QByteArray before = readFile(userFolder + QStringLiteral("/config.ini"));
    struct Case {
        QString path;
        const char* expected;
    };
    const Case cases[] = {
        {userFolder, "The backup folder can not be the user data folder"},
        {userFolder + QStringLiteral("/maps"), "The backup folder can not be the user data folder"},
        {home.file(QStringLiteral("data/users/admin/../admin")), "The backup folder can not be the user data folder"},
        {QString(), "please select file path"},
        {home.file(QStringLiteral("missing")), "please select file path"},
        {home.file(QStringLiteral("it's")), "path name can't contains American single quotes!"},
    };
    for (const Case& c : cases) {
        FancyMessageBox::instance()->setText(QString());
        page->backupPath->setText(c.path);
        button(page.get(), QStringLiteral("Backup"))->click();
        EXPECT_EQ(tip(), QString::fromLatin1(c.expected)) << c.path.toStdString();
    }
    EXPECT_EQ(readFile(userFolder + QStringLiteral("/config.ini")), before);
    EXPECT_EQ(readFile(userFolder + QStringLiteral("/maps/floor.png")), QByteArray("png"));
}

TEST_F(BackupPageTest, RecoveryWithoutTheRestoreProgramKeepsTheClient)
{
    page->recoveryPath->setText(target);
    QString question;
    answerYesSoon(&question);
    // The loop runs on until the tip shows; the page must not end it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {
        if (!tip().isEmpty())
            QCoreApplication::exit(-5);
    });
    poll.start(10);
    QTimer::singleShot(0, [&] { button(page.get(), QStringLiteral("Recovery"))->click(); });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(-6); });
    EXPECT_EQ(QCoreApplication::exec(), -5);
    EXPECT_EQ(question, QStringLiteral("Recovery data need reboot the application, do you reboot application now?"));
    EXPECT_EQ(tip(), QStringLiteral("The restore program is missing!"));
}

TEST_F(BackupPageTest, RecoveryStartsTheRestoreProgramWithBothFoldersAndEndsWithZero)
{
    const QString program = home.file(QStringLiteral("RestoreData"));
    const QString out = home.file(QStringLiteral("restore-args.txt"));
    writeFile(program, "#!/bin/sh\nprintf '%s\\n' \"$1\" \"$2\" > \"$(dirname \"$0\")/restore-args.tmp\"\n"
                       "mv \"$(dirname \"$0\")/restore-args.tmp\" \"$(dirname \"$0\")/restore-args.txt\"\n");
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString spaced = home.file(QStringLiteral("saved data; $(x)"));
    QDir().mkpath(spaced);
    page->recoveryPath->setText(spaced);
    QString question;
    answerYesSoon(&question);
    QTimer::singleShot(0, [&] { button(page.get(), QStringLiteral("Recovery"))->click(); });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(-5); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    ASSERT_TRUE(waitFor([&] { return QFile::exists(out); }, 10000));
    EXPECT_EQ(QString::fromUtf8(readFile(out)), spaced + QLatin1Char('\n') + userFolder + QLatin1Char('\n'));
}

TEST_F(BackupPageTest, ConversionChecksItsInputs)
{
    EXPECT_EQ(CBackupWidget::aviTarget(QStringLiteral("/x/a.h264"), QStringLiteral("/y")), QStringLiteral("/y/a.avi"));
    QueuedSpy ended(logic, &CGlobalLogic::recordFormatChanged);
    struct Case {
        QString file;
        QString folder;
        const char* expected;
    };
    const Case cases[] = {
        {QStringLiteral("/x/a.H264"), target, "Please select record file format in h264"},
        {QString(), target, "Please select record file format in h264"},
        {QStringLiteral("/x/a.h264"), QString(), "please select file path"},
        {QStringLiteral("/x/a.h264"), home.file(QStringLiteral("nowhere")), "Directory does not exist"},
    };
    for (const Case& c : cases) {
        page->h264File->setText(c.file);
        page->aviPath->setText(c.folder);
        button(page.get(), QStringLiteral("H264 to avi Convert"))->click();
        EXPECT_EQ(tip(), QString::fromLatin1(c.expected)) << c.file.toStdString();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(ended.count(), 0);
}

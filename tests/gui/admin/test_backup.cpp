// The data backup page: what a backup copies (the client log, which the
// logged-in session writes, with its rows as sqlite3 reads them; the client
// settings without the remembered login; every copy its owner's alone) and
// the box that says what it holds and leaves out, a target file that cannot be
// replaced (named), the user folder and a folder that takes no file refused
// as target, a recovery refused before the client ends (no backup, a damaged
// one, no restore program), the restore program started after a question
// that says what comes back and what stays, the outcome told at the next
// start, the conversion's checks, and where the folder dialogs open.

#include "BridgeFixture.h"
#include "ChooserAnswers.h"

#include "QueuedSpy.h"
#include "Sqlite3Cli.h"
#include "admin/CBackupWidget.h"
#include "app/CFuncWidgetManager.h"
#include "app/CLocalSettings.h"
#include "app/FunctionId.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <memory>
#include <sys/stat.h>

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

// While it lives, answers every box that shows with its button of that
// number (the last one when it has fewer) and keeps the boxes' texts.
class BoxAnswerer {
public:
    explicit BoxAnswerer(int button)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, button] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<CMessageBox*>(w);
                if (box && box->isVisible() && !box->buttons().isEmpty()) {
                    texts << box->text();
                    box->buttons().at(qMin(button, box->buttons().size() - 1))->click();
                }
            }
        });
        m_timer.start(10);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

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
        CBackupWidget::setRestoreProgram(QString());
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
    CFileChooser::forgetAnswers();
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
        {page->backupPath, CFileChooser::Kind::ExistingFolder, "Choose Folder", ""},
        {page->recoveryPath, CFileChooser::Kind::ExistingFolder, "Choose Folder", ""},
        {page->h264File, CFileChooser::Kind::OpenFile, "Look up File", "H.264 Recordings (*.h264)"},
        {page->aviPath, CFileChooser::Kind::ExistingFolder, "Choose Folder", ""},
    };
    QList<QLineEdit*> fields;
    for (const Case& c : cases)
        fields << c.field;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        chooser.requests.clear();
        chooser.answers = QStringList{QStringLiteral("/chosen/%1").arg(i), QStringLiteral("/it's"), QString()};
        // The dialog opens at the field's choice (a file's at its folder).
        cases[i].field->setText(cases[i].kind == CFileChooser::Kind::OpenFile ? target + QStringLiteral("/a.h264")
                                                                                : target);
        browse.at(i)->click();
        ASSERT_EQ(chooser.requests.size(), 1);
        const CFileChooser::Request& r = chooser.requests.at(0);
        EXPECT_EQ(r.kind, cases[i].kind);
        EXPECT_EQ(r.parent, page.get());
        EXPECT_EQ(r.caption, QString::fromLatin1(cases[i].caption));
        EXPECT_EQ(r.start, target);
        EXPECT_EQ(r.filter, QString::fromLatin1(cases[i].filter));
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(fields.at(j)->text(), j == i ? QStringLiteral("/chosen/%1").arg(i) : QString()) << j;
        // A quote is refused and the field keeps its text.
        FancyMessageBox::instance()->setText(QString());
        browse.at(i)->click();
        EXPECT_EQ(tip(), QStringLiteral("A path cannot contain single quotes (')."));
        EXPECT_EQ(cases[i].field->text(), QStringLiteral("/chosen/%1").arg(i));
        // A cancelled dialog empties the field.
        browse.at(i)->click();
        EXPECT_TRUE(cases[i].field->text().isEmpty());
    }
}

// With nothing chosen yet, a folder dialog opens at the home folder, the
// recording's at the download folder; never at the root.
TEST_F(BackupPageTest, DialogsWithoutAChoiceOpenAtHomeOrTheDownloads)
{
    CFileChooser::forgetAnswers();
    ChooserAnswers chooser;
    page->onDevicesExportPathBtnClicked();
    page->onbtnH264BackClicked();
    ASSERT_EQ(chooser.requests.size(), 2);
    EXPECT_EQ(chooser.requests.at(0).start, QDir::homePath());
    EXPECT_EQ(chooser.requests.at(1).start, logic->getDownloadPath());
}

TEST_F(BackupPageTest, BackupCopiesTheUsersFiles)
{
    // Alarm settings (kept in the data root's "config.ini") and a remembered
    // login.
    CLocalSettings::setMotionDetect(true);
    CLocalSettings::setPreRecordTime(7);
    CLocalSettings::setLoginInfo(QStringLiteral("admin"), QStringLiteral("00112233AABBCCDD"), 0);
    writeFile(target + QStringLiteral("/config.ini"), "old");
    // The user's files and an older backup file as every account may read
    // them.
    for (const QString& file : {userFolder + QStringLiteral("/config.ini"), userFolder + QStringLiteral("/maps/floor.png"),
                                target + QStringLiteral("/config.ini")})
        ::chmod(QFile::encodeName(file).constData(), 0644);
    page->backupPath->setText(target);
    {
        // A box tells what the backup holds and what it leaves out.
        BoxAnswerer ok(0);
        button(page.get(), QStringLiteral("Backup"))->click();
        EXPECT_EQ(ok.texts, QStringList(QStringLiteral(
                                "The backup in %1 holds this user's devices, settings, logs, views, tours and maps.\n"
                                "It does not hold the local users, the remembered login, or the recordings, "
                                "snapshots and downloads.")
                                            .arg(target)));
    }
    EXPECT_EQ(tip(), QString());
    // Every copy is the account's alone: the databases hold the stored
    // passwords.
    for (const char* name : {"config.ini", "preview.xml", "logs.db", "maps/floor.png", "client/config.ini"}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(target + QLatin1Char('/') + QLatin1String(name)).constData(), &st), 0)
            << name;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
    EXPECT_EQ(readFile(target + QStringLiteral("/config.ini")), readFile(userFolder + QStringLiteral("/config.ini")));
    EXPECT_EQ(readFile(target + QStringLiteral("/preview.xml")), QByteArray("<preview/>"));
    // The client log, open in write-ahead mode by this session, comes with
    // its rows and opens alone.
    const QString log = target + QStringLiteral("/logs.db");
    const std::string rows = sqlite3cli::query(log, QStringLiteral("select count(*) from operateLogInfo"));
    EXPECT_GT(std::atoll(rows.c_str()), 0) << rows;
    EXPECT_EQ(sqlite3cli::query(log, QStringLiteral("select count(*) from operateLogInfo where SubLogType = 1")), "1")
        << "the login of this session";
    EXPECT_EQ(sqlite3cli::query(log, QStringLiteral("PRAGMA journal_mode")), "delete");
    EXPECT_EQ(readFile(target + QStringLiteral("/maps/floor.png")), QByteArray("png"));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/notes.txt")));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/maps/readme.txt")));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".part")), QStringList());
    // The client settings come along, the remembered login does not.
    const QSettings client(target + QStringLiteral("/client/config.ini"), QSettings::IniFormat);
    EXPECT_TRUE(client.value(QStringLiteral("AlarmGlobal/MotionDetect")).toBool());
    EXPECT_EQ(client.value(QStringLiteral("AlarmGlobal/PreRecordTime")).toInt(), 7);
    EXPECT_FALSE(client.contains(QStringLiteral("Login/password")));
    EXPECT_FALSE(readFile(target + QStringLiteral("/client/config.ini")).contains("00112233AABBCCDD"));
}

TEST_F(BackupPageTest, AFileThatCannotBeReplacedIsReportedAndKept)
{
    // A folder where the backup of "preview.xml" should go: it cannot be
    // replaced by a file.
    writeFile(target + QStringLiteral("/preview.xml/kept.txt"), "kept");
    page->backupPath->setText(target);
    button(page.get(), QStringLiteral("Backup"))->click();
    EXPECT_EQ(tip(), QStringLiteral("Backup failed: preview.xml could not be written to %1.").arg(target));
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
        {userFolder, "The backup folder cannot be the user data folder."},
        {userFolder + QStringLiteral("/maps"), "The backup folder cannot be the user data folder."},
        {home.file(QStringLiteral("data/users/admin/../admin")), "The backup folder cannot be the user data folder."},
        {QString(), "Select a file path."},
        {home.file(QStringLiteral("missing")), "Select a file path."},
        {home.file(QStringLiteral("it's")), "A path cannot contain single quotes (')."},
        {QStringLiteral("/sys"), "Backup failed. The folder /sys cannot be written."},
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

// Without a logged-in user there is nothing to back up, and the page says so.
class BackupWithoutUserTest : public BackupPageTest {
protected:
    BackupWithoutUserTest() { loginOnStart = false; }
};

TEST_F(BackupWithoutUserTest, ABackupWithoutAUserFolderSaysSo)
{
    page->backupPath->setText(target);
    button(page.get(), QStringLiteral("Backup"))->click();
    EXPECT_EQ(tip(), QStringLiteral("The user data folder is not valid"));
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// What cannot go back is refused while the client runs, before the
// question: no backup in the folder, a damaged one, the user's own folder, no
// restore program.
TEST_F(BackupPageTest, ARecoveryThatCannotWorkIsRefusedBeforeTheClientEnds)
{
    ASSERT_EQ(page->backupInto(target), 0);
    const QString empty = home.file(QStringLiteral("empty"));
    writeFile(empty + QStringLiteral("/config.ini"), "[System]\n");
    const QString damaged = home.file(QStringLiteral("damaged"));
    writeFile(damaged + QStringLiteral("/devices.db"), QByteArray("SQLite format 3\0", 16) + QByteArray(5000, 'x'));
    struct Case {
        QString folder;
        QString program;
        const char* expected;
    };
    const QString program = home.file(QStringLiteral("RestoreData"));
    writeFile(program, "#!/bin/sh\n");
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const Case cases[] = {
        {empty, program, "No backup data in this folder"},
        {damaged, program, "The backup file devices.db is damaged"},
        {userFolder, program, "The backup folder cannot be the user data folder."},
        {target, home.file(QStringLiteral("missing/RestoreData")), "The restore program is missing!"},
        {target, userFolder + QStringLiteral("/config.ini"), "The restore program is missing!"}, // not executable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        BoxAnswerer no(1);
        FancyMessageBox::instance()->setText(QString());
        CBackupWidget::setRestoreProgram(c.program);
        page->recoveryPath->setText(c.folder);
        button(page.get(), QStringLiteral("Recovery"))->click();
        EXPECT_EQ(tip(), QString::fromLatin1(c.expected));
        EXPECT_EQ(no.texts, QStringList()) << "no question before a refusal";
    }
    // Beside the program is where it is looked for.
    CBackupWidget::setRestoreProgram(QString());
    EXPECT_EQ(CBackupWidget::restoreProgram(), QCoreApplication::applicationDirPath() + QStringLiteral("/RestoreData"));
}

TEST_F(BackupPageTest, RecoveryStartsTheRestoreProgramWithBothFoldersAndEndsWithZero)
{
    const QString program = home.file(QStringLiteral("RestoreData"));
    const QString out = home.file(QStringLiteral("restore-args.txt"));
    writeFile(program, "#!/bin/sh\nprintf '%s\\n' \"$1\" \"$2\" > \"$(dirname \"$0\")/restore-args.tmp\"\n"
                       "mv \"$(dirname \"$0\")/restore-args.tmp\" \"$(dirname \"$0\")/restore-args.txt\"\n");
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    CBackupWidget::setRestoreProgram(program);
    const QString spaced = home.file(QStringLiteral("saved data; $(x)"));
    QDir().mkpath(spaced);
    ASSERT_EQ(page->backupInto(spaced), 0);
    page->recoveryPath->setText(spaced);
    QString question;
    answerYesSoon(&question);
    QTimer::singleShot(0, [&] { button(page.get(), QStringLiteral("Recovery"))->click(); });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(-5); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(question, QStringLiteral("Recovery puts back this user's devices, settings, record plans, views, tours "
                                       "and maps from %1.\nThe client log, the local recordings (those made since the "
                                       "backup too), the local users and the remembered login stay as they are.\n"
                                       "Restoring the data restarts the program. Restart it now?")
                            .arg(spaced));
    ASSERT_TRUE(waitFor([&] { return QFile::exists(out); }, 10000));
    EXPECT_EQ(QString::fromUtf8(readFile(out)), spaced + QLatin1Char('\n') + userFolder + QLatin1Char('\n'));
}

// The restore program leaves its outcome in the data root; the next start
// tells it once: a tip for data recovered, a message box for a refusal.
TEST_F(BackupPageTest, TheNextStartTellsHowTheRecoveryWent)
{
    DataRestore::Result restored;
    restored.outcome = DataRestore::Outcome::Restored;
    restored.backup = target;
    restored.files = 4;
    restored.clientSettings = true;
    ASSERT_TRUE(DataRestore::writeResult(home.path(), restored));
    CBackupWidget::reportRecovery(page.get());
    EXPECT_EQ(tip(), QStringLiteral("Data recovered from %1; the client log, the local recordings, the local users "
                                    "and the remembered login stay as they were")
                         .arg(target));
    // A backup without the client settings: they stay, and the tip says so.
    restored.clientSettings = false;
    ASSERT_TRUE(DataRestore::writeResult(home.path(), restored));
    CBackupWidget::reportRecovery(page.get());
    EXPECT_EQ(tip(), QStringLiteral("Data recovered from %1; the client settings (the backup holds none), the client "
                                    "log, the local recordings, the local users and the remembered login stay as "
                                    "they were")
                         .arg(target));
    // Record disks of the backup that this account cannot write: a box
    // that stays says so, naming them and the record disks in use, or that
    // none is set.
    restored.clientSettings = true;
    restored.disksNotTaken = QStringList{QStringLiteral("/home/other/Videos"), QStringLiteral("/media/stick")};
    restored.recordDisks = QStringList{QStringLiteral("/home/me/Videos")};
    const QString recovered = QStringLiteral("Data recovered from %1; the client log, the local recordings, the local "
                                             "users and the remembered login stay as they were\n\n")
                                  .arg(target);
    {
        BoxAnswerer read(0);
        FancyMessageBox::instance()->setText(QString());
        ASSERT_TRUE(DataRestore::writeResult(home.path(), restored));
        CBackupWidget::reportRecovery(page.get());
        restored.recordDisks.clear();
        ASSERT_TRUE(DataRestore::writeResult(home.path(), restored));
        CBackupWidget::reportRecovery(page.get());
        EXPECT_EQ(read.texts,
                  QStringList({recovered + QStringLiteral("Record disks of the backup that this account cannot write "
                                                          "were not taken: /home/other/Videos, /media/stick. Record "
                                                          "disks in use: /home/me/Videos."),
                               recovered + QStringLiteral("Record disks of the backup that this account cannot write "
                                                          "were not taken: /home/other/Videos, /media/stick. No "
                                                          "record disk is set: choose one in Record Settings.")}));
        EXPECT_EQ(tip(), QString());
    }

    DataRestore::Result refused;
    refused.outcome = DataRestore::Outcome::Refused;
    refused.reason = DataRestore::Reason::Damaged;
    refused.file = QStringLiteral("devices.db");
    refused.backup = target;
    ASSERT_TRUE(DataRestore::writeResult(home.path(), refused));
    BoxAnswerer ok(0);
    CBackupWidget::reportRecovery(page.get());
    EXPECT_EQ(ok.texts,
              QStringList(QStringLiteral("Data recovery failed, nothing was changed: The backup file devices.db is damaged")));
    EXPECT_FALSE(QFile::exists(DataRestore::resultPath(home.path())));

    // Told once.
    FancyMessageBox::instance()->setText(QString());
    CBackupWidget::reportRecovery(page.get());
    EXPECT_EQ(tip(), QString());
    EXPECT_EQ(ok.texts.size(), 1);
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
        {QStringLiteral("/x/a.H264"), target, "Select a recording file in H.264 format."},
        {QString(), target, "Select a recording file in H.264 format."},
        {QStringLiteral("/x/a.h264"), QString(), "Select a file path."},
        {QStringLiteral("/x/a.h264"), home.file(QStringLiteral("nowhere")), "Directory does not exist"},
        {QStringLiteral("/x/a.h264"), QStringLiteral("/sys"), "Conversion failed! The folder /sys cannot be written."},
    };
    for (const Case& c : cases) {
        page->h264File->setText(c.file);
        page->aviPath->setText(c.folder);
        button(page.get(), QStringLiteral("Convert H.264 to AVI"))->click();
        EXPECT_EQ(tip(), QString::fromLatin1(c.expected)) << c.file.toStdString();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(ended.count(), 0);
}

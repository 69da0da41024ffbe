/*
 * Builds the backup page and carries out its three jobs. The Browse buttons fill read-only path
 * fields and turn away any path with a single quote. A backup copies the user's data files, map
 * pictures and client settings into the chosen folder and names any file that was not copied. A
 * recovery is checked first, then handed to a separate restore program along with the backup and
 * user folders, and the client exits. An H.264 conversion is passed to CGlobalLogic, and its
 * target is noted in m_converting until the recordFormatChanged signal reports how it ended.
 */
#include "CBackupWidget.h"

#include "DataBackup.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/DataRoot.h"
#include "shell/CFileChooser.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"
#include "shell/FolderCheck.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every button on the page gets the same object name, so anything that matches widgets by that
// name treats them all alike.
QToolButton* commonButton(const QString& text, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setObjectName(QStringLiteral("CommonToolButton"));
    return b;
}

// The field is disabled, so it cannot be typed into and gets its text only through a Browse
// button, which has already refused quoted paths. The fields are public, so other code can still
// set them, and each action checks its path again.
QLineEdit* pathField(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setEnabled(false);
    return e;
}

// A test's restore program in place of the one beside the program.
QString g_restoreProgram;

} // namespace

// Builds the page as two group boxes, each made by the group lambda from a list of Row entries.
CBackupWidget::CBackupWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 4);

    // One grid line: the label text, the member field to create and store, the Browse slot, and an
    // optional action button; a null action means the line gets no fourth button.
    struct Row {
        const char* label;
        QLineEdit** field;
        void (CBackupWidget::*browse)();
        const char* action;
        void (CBackupWidget::*act)();
    };
    // The grid sits on a fixed-size widget placed at (30, 30) inside the box rather than in a
    // layout of the box, so the box does not grow to fit it. Grid rows start at 1.
    auto group = [this, layout](const QString& title, int width, std::initializer_list<Row> rows) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(QStringLiteral("ButtonPanelGroup"));
        auto* inner = new QWidget(box);
        inner->setFixedSize(width, 150);
        inner->move(30, 30);
        auto* grid = new QGridLayout(inner);
        int r = 1;
        for (const Row& row : rows) {
            // The labels were only marked with QT_TR_NOOP at the call site; this tr call is what
            // translates them.
            grid->addWidget(new QLabel(tr(row.label), inner), r, 0);
            *row.field = pathField(inner);
            grid->addWidget(*row.field, r, 1);
            QToolButton* browse = commonButton(tr("Browse"), inner);
            connect(browse, &QToolButton::clicked, this, row.browse);
            grid->addWidget(browse, r, 2);
            if (row.action) {
                QToolButton* act = commonButton(tr(row.action), inner);
                connect(act, &QToolButton::clicked, this, row.act);
                grid->addWidget(act, r, 3);
            }
            ++r;
        }
        layout->addWidget(box);
    };
    // A backup line and a recovery line, each with its own folder field and action button.
    group(tr("Database Backup"), 700,
          {{QT_TR_NOOP("Backup data path:"), &backupPath, &CBackupWidget::onDevicesExportPathBtnClicked,
            QT_TR_NOOP("Backup"), &CBackupWidget::onDevicesExportClicked},
           {QT_TR_NOOP("Recovery data path:"), &recoveryPath, &CBackupWidget::onDevicesImportPathBtnClicked,
            QT_TR_NOOP("Recovery"), &CBackupWidget::onDevicesImportClicked}});
    // The H.264 line has only a Browse button; conversion hangs off the AVI folder line.
    group(tr("Record Backup"), 780,
          {{QT_TR_NOOP("H.264 recording file:"), &h264File, &CBackupWidget::onbtnH264BackClicked, nullptr, nullptr},
           {QT_TR_NOOP("AVI file folder:"), &aviPath, &CBackupWidget::onbtnAviBrowseClicked,
            QT_TR_NOOP("Convert H.264 to AVI"), &CBackupWidget::onbtnConvertClicked}});
    // aviPath exists only after group has run, so this call has to come after it.
    aviPath->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // CGlobalLogic reports the end of every conversion here, including ones this page did not
    // start; onConversionEnded drops those.
    connect(CGlobalLogic::instance(), &CGlobalLogic::recordFormatChanged, this, &CBackupWidget::onConversionEnded);
}

CBackupWidget::~CBackupWidget() = default;

// Returns true once it has told the person; an empty path has no quote, so it passes, and the
// caller decides what to do with it.
bool CBackupWidget::refuseQuote(const QString& path)
{
    if (!path.contains(QLatin1Char('\'')))
        return false;
    FancyMessageBox::showMessage(tr("A path cannot contain single quotes (')."));
    return true;
}

// The current text is where the dialog opens; when the choice is refused, the field keeps its old
// path.
void CBackupWidget::chooseFolder(QLineEdit* field)
{
    const QString folder =
        CFileChooser::existingFolder(this, tr("Choose Folder"), field->text(), QFileDialog::ShowDirsOnly);
    if (!refuseQuote(folder))
        field->setText(folder);
}

void CBackupWidget::onDevicesExportPathBtnClicked()
{
    chooseFolder(backupPath);
}

void CBackupWidget::onDevicesImportPathBtnClicked()
{
    chooseFolder(recoveryPath);
}

void CBackupWidget::onbtnAviBrowseClicked()
{
    chooseFolder(aviPath);
}

void CBackupWidget::onbtnH264BackClicked()
{
    // Recordings of devices are downloaded into the download folder.
    const QString current =
        h264File->text().isEmpty() ? CGlobalLogic::instance()->getDownloadPath() : h264File->text();
    const QString file = CFileChooser::openFile(this, tr("Look up File"), current,
                                                tr("H.264 Recordings") + QStringLiteral(" (*.h264)"));
    if (!refuseQuote(file))
        h264File->setText(file);
}

// Returns -1 without touching the target when the user folder is missing. Otherwise data files are
// copied flat into the target and pictures go into the maps subfolder. If that subfolder cannot be
// made, every picture counts as not copied. For example, two pictures and a failed mkpath give a
// result of 2, with each picture listed as the maps folder name, a slash and its file name.
int CBackupWidget::backupInto(const QString& target, QStringList* failed)
{
    const QString source = DataRoot::currentUserFolder();
    if (source.isEmpty() || !QFileInfo(source).isDir())
        return -1;
    QStringList notCopied;
    const DataBackup::Files files = DataBackup::listFiles(source);
    const QDir from(source);
    for (const QString& name : files.data) {
        if (!DataBackup::copyDataFile(from.filePath(name), target + QLatin1Char('/') + name))
            notCopied << name;
    }
    const QString mapsName = QLatin1String(DataBackup::kMapsFolder);
    const QString maps = target + QLatin1Char('/') + mapsName;
    const QDir pictures(from.filePath(mapsName));
    const bool mapsMade = QDir().mkpath(maps);
    for (const QString& name : files.pictures) {
        if (!mapsMade || !DataBackup::copyFile(pictures.filePath(name), maps + QLatin1Char('/') + name))
            notCopied << mapsName + QLatin1Char('/') + name;
    }
    // The client settings the person made (the alarm settings among them),
    // as the program holds them now.
    CLocalSettings::saveAll();
    const QString client = QLatin1String(DataBackup::kClientSettings);
    if (!DataBackup::copyClientSettings(CLocalSettings::filePath(), target + QLatin1Char('/') + client))
        notCopied << client;
    // *failed is set even when nothing failed, so a caller's old list never lingers.
    if (failed)
        *failed = notCopied;
    return notCopied.size();
}

// Checks run from cheapest to most costly: a quote, an existing target, a valid user folder, a
// target outside the user folder, then a target that can take a file. Only then is anything
// copied.
void CBackupWidget::onDevicesExportClicked()
{
    const QString target = backupPath->text();
    if (refuseQuote(target))
        return;
    if (target.isEmpty() || !QFileInfo::exists(target)) {
        FancyMessageBox::showMessage(tr("Select a file path."));
        return;
    }
    const QString source = DataRoot::currentUserFolder();
    if (source.isEmpty() || !QFileInfo(source).isDir()) {
        FancyMessageBox::showMessage(tr("The user data folder is not valid"));
        return;
    }
    if (DataBackup::isSameOrInside(target, source)) {
        FancyMessageBox::showMessage(tr("The backup folder cannot be the user data folder."));
        return;
    }
    // A folder that takes no file is refused before anything is copied.
    const FolderCheck::Finding finding = FolderCheck::check(target);
    if (finding.problem != FolderCheck::Problem::None) {
        FancyMessageBox::showMessage(tr("Backup failed. %1").arg(FolderCheck::sentence(finding)));
        return;
    }
    QStringList failed;
    // A result of zero or less means no file was left out.
    if (backupInto(target, &failed) <= 0) {
        // What the backup holds and what it leaves out, in a box the person
        // reads at leisure: a recovery brings back nothing else.
        CMessageBox::information(QApplication::activeWindow(), tr("Backup"), backupDoneText(target), tr("OK"));
        return;
    }
    // The folder's own problem (a full disk) when it has one, else the files
    // that were not copied.
    const QString why = FolderCheck::sentence(FolderCheck::diagnose(target));
    FancyMessageBox::showMessage(why.isEmpty() ? tr("Backup failed: %1 could not be written to %2.")
                                                     .arg(failed.join(QStringLiteral(", ")), target)
                                               : tr("Backup failed. %1").arg(why));
}

// An empty test path falls back to the RestoreData program found through DataRoot::programFile.
QString CBackupWidget::restoreProgram()
{
    return g_restoreProgram.isEmpty() ? DataRoot::programFile(QStringLiteral("RestoreData")) : g_restoreProgram;
}

void CBackupWidget::setRestoreProgram(const QString& path)
{
    g_restoreProgram = path;
}

// None gives an empty string. Arguments and UserFolder share one text because either way the user
// folder passed was not usable.
QString CBackupWidget::reasonText(const DataRestore::Result& result)
{
    using R = DataRestore::Reason;
    switch (result.reason) {
    case R::None:
        break;
    case R::Arguments:
    case R::UserFolder:
        return tr("The user data folder is not valid");
    case R::BackupMissing:
        return tr("The backup folder does not exist");
    case R::NoBackup:
        return tr("No backup data in this folder");
    case R::Damaged:
        return tr("The backup file %1 is damaged").arg(result.file);
    case R::SameFolder:
        return tr("The backup folder cannot be the user data folder.");
    case R::ProgramRunning:
        return tr("The program did not end");
    case R::WriteFailed:
        return tr("%1 could not be written").arg(result.file);
    }
    return QString();
}

QString CBackupWidget::backupDoneText(const QString& folder)
{
    return tr("The backup in %1 holds this user's devices, settings, logs, views, tours and maps.\n"
              "It does not hold the local users, the remembered login, or the recordings, snapshots and downloads.")
        .arg(QDir::toNativeSeparators(folder));
}

QString CBackupWidget::recoveryQuestion(const QString& folder)
{
    return tr("Recovery puts back this user's devices, settings, record plans, views, tours and maps from %1.\n"
              "The client log, the local recordings (those made since the backup too), the local users and the "
              "remembered login stay as they are.\n"
              "Restoring the data restarts the program. Restart it now?")
        .arg(QDir::toNativeSeparators(folder));
}

// The restore program runs only after a quote check, a valid folder, a DataRestore::check that
// would succeed, an executable program and a Yes answer.
void CBackupWidget::onDevicesImportClicked()
{
    const QString source = recoveryPath->text();
    if (refuseQuote(source))
        return;
    if (source.isEmpty() || !QFileInfo(source).isDir()) {
        FancyMessageBox::showMessage(tr("Select a file path."));
        return;
    }
    // What the restore program would refuse is refused here, while the
    // client still runs.
    const QString userFolder = DataRoot::currentUserFolder();
    // The same check the restore program makes, run against the same user folder and data root, so
    // a refusal shows up while the client can still explain it.
    const DataRestore::Result check = DataRestore::check(source, userFolder, DataRoot::path());
    if (check.outcome != DataRestore::Outcome::Restored) {
        FancyMessageBox::showMessage(reasonText(check));
        return;
    }
    const QString program = restoreProgram();
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        FancyMessageBox::showMessage(tr("The restore program is missing!"));
        return;
    }
    // Only the first button, Yes, returns 0; every other answer stops here.
    const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Confirm"), recoveryQuestion(source),
                                             tr("Yes"), tr("No"), QString(), 0, -1);
    if (answer != 0)
        return;
    // Arguments go as a list: no shell reads them.
    if (!QProcess::startDetached(program, {source, userFolder})) {
        FancyMessageBox::showMessage(tr("The restore program is missing!"));
        return;
    }
    QCoreApplication::exit(0);
}

// takeResult returns false when no recovery result is waiting, and then nothing is shown.
void CBackupWidget::reportRecovery(QWidget* parent)
{
    DataRestore::Result result;
    if (!DataRestore::takeResult(DataRoot::path(), &result))
        return;
    if (result.outcome == DataRestore::Outcome::Restored) {
        // A backup made before the client settings were backed up brings
        // none back: the person hears that they stay as they were.
        const QString text = result.clientSettings
                           ? tr("Data recovered from %1; the client log, the local recordings, the local users and "
                                "the remembered login stay as they were")
                                 .arg(result.backup)
                           : tr("Data recovered from %1; the client settings (the backup holds none), the client "
                                "log, the local recordings, the local users and the remembered login stay as they "
                                "were")
                                 .arg(result.backup);
        const QString disks = recordDisksText(result);
        if (disks.isEmpty()) {
            FancyMessageBox::showMessage(text);
            return;
        }
        // Record disks that were not taken change where the plans record: a
        // box that stays until it is read, not a tip that fades.
        CMessageBox::information(parent, tr("Data Recovery"), text + QStringLiteral("\n\n") + disks, tr("OK"));
        return;
    }
    CMessageBox::warning(parent, tr("Warning"),
                         tr("Data recovery failed, nothing was changed: %1").arg(reasonText(result)), tr("OK"));
}

// For example, disk A not taken with disk B in use gives "... were not taken: A. Record disks in
// use: B." With no disk in use, the text asks for one to be chosen instead.
QString CBackupWidget::recordDisksText(const DataRestore::Result& result)
{
    if (result.disksNotTaken.isEmpty())
        return QString();
    const QString separator = tr(", ");
    const QString notTaken = result.disksNotTaken.join(separator);
    if (result.recordDisks.isEmpty())
        return tr("Record disks of the backup that this account cannot write were not taken: %1. No record disk is "
                  "set: choose one in Record Settings.")
            .arg(notTaken);
    return tr("Record disks of the backup that this account cannot write were not taken: %1. Record disks in use: %2.")
        .arg(notTaken, result.recordDisks.join(separator));
}

// For source "/rec/cam1.h264" and folder "/out", mid keeps "/cam1.h264", chop(5) removes ".h264",
// and the result is "/out/cam1.avi". onbtnConvertClicked has already made sure the source ends in
// ".h264", so chop removes exactly that suffix.
QString CBackupWidget::aviTarget(const QString& source, const QString& folder)
{
    QString part = source.mid(source.lastIndexOf(QLatin1Char('/')));
    part.chop(5);
    return folder + part + QStringLiteral(".avi");
}

// Checks the source suffix, then that the folder is given, exists and can take a file, before any
// conversion starts.
void CBackupWidget::onbtnConvertClicked()
{
    const QString source = h264File->text();
    if (source.isEmpty() || !source.endsWith(QLatin1String(".h264"))) {
        FancyMessageBox::showMessage(tr("Select a recording file in H.264 format."));
        return;
    }
    const QString folder = aviPath->text();
    if (folder.isEmpty()) {
        FancyMessageBox::showMessage(tr("Select a file path."));
        return;
    }
    if (!QFileInfo(folder).isDir()) {
        FancyMessageBox::showMessage(tr("Directory does not exist"));
        return;
    }
    const FolderCheck::Finding finding = FolderCheck::check(folder);
    if (finding.problem != FolderCheck::Problem::None) {
        FancyMessageBox::showMessage(tr("Conversion failed! %1").arg(FolderCheck::sentence(finding)));
        return;
    }
    const QString target = aviTarget(source, folder);
    // The target is listed before the request, so an end reported during the call itself is still
    // recognised as this page's.
    m_converting.append(target);
    CGlobalLogic::instance()->changedRecordFormatFromH264ToAVI(source, target);
}

// removeOne takes out one entry for each end, so two conversions to the same target each get their
// own message. A failure is explained by the folder's problem first, then by an unreadable source,
// and otherwise by a plain failure message.
void CBackupWidget::onConversionEnded(bool done, const QString& source, const QString& target)
{
    // Only the conversions this page started.
    if (!m_converting.removeOne(target))
        return;
    if (done) {
        FancyMessageBox::showMessage(tr("Conversion done: %1").arg(QDir::toNativeSeparators(target)));
        return;
    }
    const QString why = FolderCheck::sentence(FolderCheck::diagnose(FolderCheck::folderOf(target)));
    if (!why.isEmpty())
        FancyMessageBox::showMessage(tr("Conversion failed! %1").arg(why));
    else if (!QFileInfo(source).isReadable())
        FancyMessageBox::showMessage(tr("Conversion failed! The file %1 cannot be read.").arg(source));
    else
        FancyMessageBox::showMessage(tr("Conversion of %1 failed!").arg(source));
}

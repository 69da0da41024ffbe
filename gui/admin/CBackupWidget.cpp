#include "CBackupWidget.h"

#include "app/CGlobalLogic.h"
#include "app/DataRoot.h"
#include "shell/CFileChooser.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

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

#include <cstdio>

namespace {

QToolButton* commonButton(const QString& text, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setObjectName(QStringLiteral("CommonToolButton"));
    return b;
}

QLineEdit* pathField(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setEnabled(false);
    return e;
}

// Copies one file: first under a temporary name beside the target, then in
// its place in one rename. False when the target was not replaced; the old
// target then stays.
bool copyInPlace(const QString& source, const QString& target)
{
    const QString temporary =
        QFileInfo(target).absolutePath() + QStringLiteral("/.") + QFileInfo(target).fileName() + QStringLiteral(".part");
    QFile::remove(temporary);
    if (!QFile::copy(source, temporary))
        return false;
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool isSameOrInside(const QString& path, const QString& folder)
{
    const QString p = QFileInfo(path).canonicalFilePath();
    const QString f = QFileInfo(folder).canonicalFilePath();
    if (p.isEmpty() || f.isEmpty())
        return false;
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

} // namespace

CBackupWidget::CBackupWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 4);

    struct Row {
        const char* label;
        QLineEdit** field;
        void (CBackupWidget::*browse)();
        const char* action;
        void (CBackupWidget::*act)();
    };
    auto group = [this, layout](const QString& title, int width, std::initializer_list<Row> rows) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(QStringLiteral("ButtonPanelGroup"));
        auto* inner = new QWidget(box);
        inner->setFixedSize(width, 150);
        inner->move(30, 30);
        auto* grid = new QGridLayout(inner);
        int r = 1;
        for (const Row& row : rows) {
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
    group(tr("Database Backup"), 700,
          {{QT_TR_NOOP("Backup data path:"), &backupPath, &CBackupWidget::onDevicesExportPathBtnClicked,
            QT_TR_NOOP("Backup"), &CBackupWidget::onDevicesExportClicked},
           {QT_TR_NOOP("Recovery data path:"), &recoveryPath, &CBackupWidget::onDevicesImportPathBtnClicked,
            QT_TR_NOOP("Recovery"), &CBackupWidget::onDevicesImportClicked}});
    group(tr("Record Backup"), 780,
          {{QT_TR_NOOP("H264 Record file:"), &h264File, &CBackupWidget::onbtnH264BackClicked, nullptr, nullptr},
           {QT_TR_NOOP("Save avi File path:"), &aviPath, &CBackupWidget::onbtnAviBrowseClicked,
            QT_TR_NOOP("H264 to avi Convert"), &CBackupWidget::onbtnConvertClicked}});
    aviPath->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

CBackupWidget::~CBackupWidget() = default;

bool CBackupWidget::refuseQuote(const QString& path)
{
    if (!path.contains(QLatin1Char('\'')))
        return false;
    FancyMessageBox::showMessage(tr("path name can't contains American single quotes!"));
    return true;
}

void CBackupWidget::chooseFolder(QLineEdit* field)
{
    const QString folder =
        CFileChooser::existingFolder(this, tr("browse folder"), QStringLiteral("/"), QFileDialog::ShowDirsOnly);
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
    const QString file = CFileChooser::openFile(this, tr("Look up File"), QStringLiteral("/"),
                                                tr("H264 Record File") + QStringLiteral("(*.h264)"));
    if (!refuseQuote(file))
        h264File->setText(file);
}

int CBackupWidget::backupInto(const QString& target)
{
    const QString source = DataRoot::currentUserFolder();
    if (source.isEmpty() || !QFileInfo(source).isDir())
        return -1;
    int failed = 0;
    const QDir from(source);
    for (const QString& name : from.entryList({QStringLiteral("*.db"), QStringLiteral("*.ini"), QStringLiteral("*.xml")},
                                              QDir::Files | QDir::NoSymLinks)) {
        if (!copyInPlace(from.filePath(name), target + QLatin1Char('/') + name))
            ++failed;
    }
    const QString maps = target + QStringLiteral("/maps");
    if (!QDir().mkpath(maps))
        return failed + 1;
    const QDir pictures(source + QStringLiteral("/maps"));
    if (pictures.exists()) {
        for (const QString& name :
             pictures.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.bmp")},
                                QDir::Files | QDir::NoSymLinks)) {
            if (!copyInPlace(pictures.filePath(name), maps + QLatin1Char('/') + name))
                ++failed;
        }
    }
    return failed;
}

void CBackupWidget::onDevicesExportClicked()
{
    const QString target = backupPath->text();
    if (refuseQuote(target))
        return;
    if (target.isEmpty() || !QFileInfo::exists(target)) {
        FancyMessageBox::showMessage(tr("please select file path"));
        return;
    }
    const QString source = DataRoot::currentUserFolder();
    if (source.isEmpty() || !QFileInfo(source).isDir())
        return;
    if (isSameOrInside(target, source)) {
        FancyMessageBox::showMessage(tr("The backup folder can not be the user data folder"));
        return;
    }
    const int failed = backupInto(target);
    if (failed < 0)
        return;
    if (failed > 0)
        FancyMessageBox::showMessage(tr("Backup data failed: %1 files").arg(failed));
    else
        FancyMessageBox::showMessage(tr("Backup data succeed"));
}

void CBackupWidget::onDevicesImportClicked()
{
    const QString source = recoveryPath->text();
    if (refuseQuote(source))
        return;
    if (source.isEmpty() || !QFileInfo(source).isDir()) {
        FancyMessageBox::showMessage(tr("please select file path"));
        return;
    }
    const int answer =
        CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                              tr("Recovery data need reboot the application, do you reboot application now?"),
                              tr("Yes"), tr("No"), QString(), 0, -1);
    if (answer != 0)
        return;
    const QString program = DataRoot::file(QStringLiteral("RestoreData"));
    const QFileInfo info(program);
    // Arguments go as a list: no shell reads them.
    if (!info.isFile() || !info.isExecutable() ||
        !QProcess::startDetached(program, {source, DataRoot::currentUserFolder()})) {
        FancyMessageBox::showMessage(tr("The restore program is missing!"));
        return;
    }
    QCoreApplication::exit(0);
}

QString CBackupWidget::aviTarget(const QString& source, const QString& folder)
{
    QString part = source.mid(source.lastIndexOf(QLatin1Char('/')));
    part.chop(5);
    return folder + part + QStringLiteral(".avi");
}

void CBackupWidget::onbtnConvertClicked()
{
    const QString source = h264File->text();
    if (source.isEmpty() || !source.endsWith(QLatin1String(".h264"))) {
        FancyMessageBox::showMessage(tr("Please select record file format in h264"));
        return;
    }
    const QString folder = aviPath->text();
    if (folder.isEmpty()) {
        FancyMessageBox::showMessage(tr("please select file path"));
        return;
    }
    if (!QFileInfo(folder).isDir()) {
        FancyMessageBox::showMessage(tr("Directory does not exist"));
        return;
    }
    CGlobalLogic::instance()->changedRecordFormatFromH264ToAVI(source, aviTarget(source, folder));
}

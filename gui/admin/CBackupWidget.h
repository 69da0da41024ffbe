#pragma once
// The data backup page (function 35): copies the user's data files into a
// chosen folder, starts the outside "RestoreData" program for a recovery
// (and ends the client), and converts a recorded ".h264" stream into AVI.
//
// A backup copies each file under a temporary name beside its target and
// then puts it in place, so a failed copy keeps the old backup file; the
// files not copied are named. Every copy is its owner's alone. A backup
// done says in a box what it holds and what it leaves out, and the
// recovery's question says the same. The user folder itself (or a folder in it) and
// a folder that takes no file are refused as a target; so is an AVI folder
// that takes no file. A conversion tells where its AVI file is, or why it
// failed.

#include "DataRestore.h"

#include <QStringList>
#include <QWidget>

class QLineEdit;

class CBackupWidget : public QWidget {
    Q_OBJECT

public:
    explicit CBackupWidget(QWidget* parent = nullptr);
    ~CBackupWidget() override;

    // Copies the user's "*.db", "*.ini", "*.xml", map pictures and the
    // client settings into the folder; the number of files that could not
    // be copied (their names in *failed), or -1 when nothing was tried.
    int backupInto(const QString& target, QStringList* failed = nullptr);
    // The conversion's target for a source and a folder.
    static QString aviTarget(const QString& source, const QString& folder);

    // The restore program: "RestoreData" beside the program, or the one a
    // test names (empty: the one beside the program again).
    static QString restoreProgram();
    static void setRestoreProgram(const QString& path);
    // What the person reads about a refused or failed recovery.
    static QString reasonText(const DataRestore::Result& result);
    // What a backup holds and what it leaves out (the local users of the
    // data root, the remembered login, the recordings): said when a backup
    // into the folder is done, and asked before a recovery from it.
    static QString backupDoneText(const QString& folder);
    static QString recoveryQuestion(const QString& folder);
    // Tells the person how a recovery before this start went, when one did:
    // a tip for the data recovered (with what stayed as it was), a message
    // box for a recovery refused or failed, and for one whose record disks
    // were not all taken (with the disks in use). The outcome is shown once.
    static void reportRecovery(QWidget* parent);
    // What the tip of a recovery says of the backup's record disks that
    // this account cannot write (not taken) and of the record disks in use
    // then; empty when every disk of the backup was taken.
    static QString recordDisksText(const DataRestore::Result& result);

    QLineEdit* backupPath = nullptr;
    QLineEdit* recoveryPath = nullptr;
    QLineEdit* h264File = nullptr;
    QLineEdit* aviPath = nullptr;

public slots:
    void onDevicesExportPathBtnClicked();
    void onDevicesExportClicked();
    void onDevicesImportPathBtnClicked();
    void onDevicesImportClicked();
    void onbtnH264BackClicked();
    void onbtnAviBrowseClicked();
    void onbtnConvertClicked();

private:
    void chooseFolder(QLineEdit* field);
    bool refuseQuote(const QString& path);
    // The end of a conversion: where the AVI file is, or why there is none.
    void onConversionEnded(bool done, const QString& source, const QString& target);

    QStringList m_converting; // targets of the conversions started here
};

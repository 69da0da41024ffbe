#pragma once
// The data backup page (function 35): copies the user's data files into a
// chosen folder, starts the outside "RestoreData" program for a recovery
// (and ends the client), and converts a recorded ".h264" stream into AVI.
//
// A backup copies each file under a temporary name beside its target and
// then puts it in place, so a failed copy keeps the old backup file; the
// failures are counted and reported. The user folder itself (or a folder in
// it) is refused as a target.

#include <QStringList>
#include <QWidget>

class QLineEdit;

class CBackupWidget : public QWidget {
    Q_OBJECT

public:
    explicit CBackupWidget(QWidget* parent = nullptr);
    ~CBackupWidget() override;

    // Copies the user's "*.db", "*.ini", "*.xml" and map pictures into the
    // folder; the number of files that could not be copied, or -1 when
    // nothing was tried.
    int backupInto(const QString& target);
    // The conversion's target for a source and a folder.
    static QString aviTarget(const QString& source, const QString& folder);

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
};

#pragma once
// The about box: logo, name, version, release date, e-mail and home page of
// the running program, all from "version.txt" (CAppVersionInfo::info) and
// the loaded skin's logo. Rows whose value is empty are hidden. The tab bar
// builds it on its stack and runs it modally. GUI thread only.

#include "AppVersionRecord.h"

#include <QDialog>

class QLabel;

class CAboutDialog : public QDialog {
    Q_OBJECT

public:
    // The running program's version record.
    explicit CAboutDialog(QWidget* parent = nullptr);
    // A given record (tests).
    CAboutDialog(const AppVersionRecord& record, QWidget* parent);

private:
    void setupUi();
    void retranslateUi();
    void fill(const AppVersionRecord& record);

    QLabel* m_labelLogo = nullptr;
    QLabel* m_label = nullptr;
    QLabel* m_labelName = nullptr;
    QLabel* m_labelVersionTag = nullptr;
    QLabel* m_labelVersion = nullptr;
    QLabel* m_labelReleaseDateTag = nullptr;
    QLabel* m_labelReleaseDate = nullptr;
    QLabel* m_labelEmailTag = nullptr;
    QLabel* m_labelEmail = nullptr;
    QLabel* m_labelHomePageTag = nullptr;
    QLabel* m_labelHomePage = nullptr;
};

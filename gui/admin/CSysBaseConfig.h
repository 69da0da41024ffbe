#pragma once
// The "Basic Config" tab of the system configuration page: log keeping days
// and the alarm list limit (the user's "config.ini"), the language, the
// snapshot and download folders (the core), automatic snapshots, the login
// conveniences, start with the desktop (an XDG autostart entry), two
// live-view options and the start-up wizard. Every show reloads the form;
// Apply stores it. A changed language offers a restart (exit code 799).

#include <QWidget>

class CAlarmInfoWidget;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

class CSysBaseConfig : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxDownloadPathLength = 170;

    explicit CSysBaseConfig(QWidget* parent = nullptr);
    ~CSysBaseConfig() override;

    // Takes a folder chosen for downloads: refused with a tip when longer
    // than 170 characters. True when the field took it.
    bool acceptDownloadFolder(const QString& folder);
    // Reloads every control (what a show does).
    void load();

    QComboBox* comboBoxLogRetentionTime = nullptr;
    QComboBox* comboBoxAlarmInfoNum = nullptr;
    QComboBox* comboBoxLanguage = nullptr;
    QLineEdit* lineEditPicturePath = nullptr;
    QToolButton* toolButtonBrowse = nullptr;
    QLineEdit* lineEditDownloadPath = nullptr;
    QToolButton* toolButtonDownloadBrowse = nullptr;
    QCheckBox* checkBoxAutoCapture = nullptr;
    QLineEdit* lineEditAutoCapture = nullptr;
    QCheckBox* checkBoxRememberPassword = nullptr;
    QCheckBox* checkBoxAutoLogin = nullptr;
    QCheckBox* checkBoxAutoStartApp = nullptr;
    QCheckBox* checkBoxAutoSelectStream = nullptr;
    QCheckBox* checkBoxResumeLastPreviewStatus = nullptr;
    QCheckBox* checkBoxShowWizard = nullptr;
    QToolButton* toolButtonShowWizard = nullptr;
    QToolButton* toolButtonApply = nullptr;
    QToolButton* toolButtonDefault = nullptr;
    // An alarm page of the tab's own, never shown: Apply and Default hand it
    // the new alarm list limit, which then governs the shared list at once.
    CAlarmInfoWidget* alarmInfoWidget = nullptr;

signals:
    void sig_autoCapture(bool enable, int seconds);

public slots:
    void onApply();
    void onOpenFilePath();
    void onSettingDefault();
    void onShowWizard();
    void onOpenDownloadFilePath();
    void onCheckRememberPswStateChanged(int state);
    void onCheckAutoLoginStateChanged(int state);
    void onCheckAutoStartAppStateChanged(int state);
    void onAutoCaptureStateChanged(int state);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void fillLanguages();
    void restartForLanguage();
    // The tip that refuses the picture or download folder (the field's name,
    // the folder and why it cannot be used); empty when both can be written.
    QString refusedFolder() const;
};

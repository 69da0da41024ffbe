/*
 * Runs the client's general settings form. The widgets are built in code, the values are reloaded
 * on every show from the per-user ini file, CLocalSettings and the core, and nothing is stored
 * until Apply. Apply first checks the snapshot interval and both folders, then writes the ini
 * values, local settings, autostart entry, core folders and remembered login, and finally offers a
 * restart when the language needs one. The checkbox slots keep autostart, auto login and remember
 * password linked, and Default fills the form with first-start values without storing them.
 */
#include "CSysBaseConfig.h"

#include "AutoStartEntry.h"
#include "alarms/CAlarmInfoWidget.h"
#include "app/AppStartup.h"
#include "app/CAutoCapture.h"
#include "app/CGlobalData.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/CSqlLogManager.h"
#include "app/DataRoot.h"
#include "app/FixedText.h"
#include "shell/CFileChooser.h"
#include "shell/CLoginDlg.h"
#include "shell/CMainTabBar.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"
#include "shell/FolderCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpacerItem>
#include <QToolButton>
#include <QTranslator>

#include <cstring>
#include <utility>

namespace {

// Combo items in the same order. indexOf maps a stored value to an item, and valueAt maps an item
// back to a value.
const int kLogDays[] = {30, 60, 90};
// The intervals of the automatic snapshots, in seconds.
constexpr int kMinAutoCaptureSeconds = 30;
// The validator in the constructor and the range check in onApply share these bounds.
constexpr int kMaxAutoCaptureSeconds = 6000;
// Alarm list sizes, in the same order as the alarm combo's items.
const int kAlarmNumbers[] = {30000, 60000, 90000};

// Returns the index of the first equal value, else 0. A missing key reads as 0 through toInt and
// selects the first item; for example, 45 selects "30 days".
template <std::size_t N>
int indexOf(const int (&values)[N], int value)
{
    for (std::size_t i = 0; i < N; ++i)
        if (values[i] == value)
            return static_cast<int>(i);
    return 0;
}

// An index outside the array, such as -1 from an empty combo, gives the first value.
template <std::size_t N>
int valueAt(const int (&values)[N], int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? values[index] : values[0];
}

// The logged-in user's name and account type (the password is not kept).
struct LoginedUser {
    QString name;
    int accountType = 0;
};

// Reads the core's logged-in user into a zeroed struct and copies out the name and account type.
// The password is copied only when the caller asks for it. The struct is zeroed again before
// returning, so the password bytes do not remain in it.
LoginedUser loginedUser(QString* password = nullptr)
{
    Tamber_UserInfo user;
    std::memset(&user, 0, sizeof user);
    CGlobalLogic::instance()->getLoginedUser(&user);
    LoginedUser u;
    u.name = FixedText::read(user.Name);
    u.accountType = user.AccountType;
    if (password)
        *password = FixedText::read(user.Password);
    std::memset(&user, 0, sizeof user);
    return u;
}

// The snapshot and download folders the core uses when none is set.
struct DefaultFolders {
    QString pictures;
    QString downloads;
};
DefaultFolders defaultFolders()
{
    const LoginedUser user = loginedUser();
    const QString folder = DataRoot::userFolder(user.name, user.accountType);
    // The user's data folder from DataRoot, followed by "/pictures" and "/downloads". onApply
    // compares the path fields with these to decide whether to create the folders.
    return {folder + QStringLiteral("/pictures"), folder + QStringLiteral("/downloads")};
}

QString userSettingsFile()
{
    return DataRoot::currentUserFile(QStringLiteral("config.ini"), true);
}

// Builds a tool button with the shared object name "CommonToolButton" and the given minimum size.
QToolButton* commonButton(const QString& text, QWidget* parent, int minW, int minH)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setObjectName(QStringLiteral("CommonToolButton"));
    b->setMinimumSize(minW, minH);
    return b;
}

// An expanding horizontal spacer. Placed at column 10 of each row, it keeps that row's widgets
// packed to the left.
QSpacerItem* rowEnd()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

CSysBaseConfig::CSysBaseConfig(QWidget* parent)
    : QWidget(parent)
{
    // Kept hidden so that Apply can pass it the new alarm list size.
    alarmInfoWidget = new CAlarmInfoWidget(this);
    alarmInfoWidget->hide();
    // Must run first, because it creates every widget member that the lines below fill and
    // connect.
    buildForm();
    comboBoxLogRetentionTime->addItems({tr("30 days"), tr("60 days"), tr("90 days")});
    comboBoxAlarmInfoNum->addItems({tr("30000"), tr("60000"), tr("90000")});
    fillLanguages();
    // The validator is owned by the line edit. It limits typing but still lets four digits
    // through, so onApply checks the range again.
    lineEditAutoCapture->setValidator(
        new QIntValidator(kMinAutoCaptureSeconds, kMaxAutoCaptureSeconds, lineEditAutoCapture));

    connect(toolButtonApply, &QToolButton::clicked, this, &CSysBaseConfig::onApply);
    connect(toolButtonDefault, &QToolButton::clicked, this, &CSysBaseConfig::onSettingDefault);
    connect(toolButtonBrowse, &QToolButton::clicked, this, &CSysBaseConfig::onOpenFilePath);
    connect(toolButtonDownloadBrowse, &QToolButton::clicked, this, &CSysBaseConfig::onOpenDownloadFilePath);
    connect(toolButtonShowWizard, &QToolButton::clicked, this, &CSysBaseConfig::onShowWizard);
    connect(checkBoxRememberPassword, &QCheckBox::stateChanged, this,
            &CSysBaseConfig::onCheckRememberPswStateChanged);
    connect(checkBoxAutoLogin, &QCheckBox::stateChanged, this, &CSysBaseConfig::onCheckAutoLoginStateChanged);
    connect(checkBoxAutoStartApp, &QCheckBox::stateChanged, this, &CSysBaseConfig::onCheckAutoStartAppStateChanged);
    connect(checkBoxAutoCapture, &QCheckBox::stateChanged, this, &CSysBaseConfig::onAutoCaptureStateChanged);
    // The capture setting reaches the CAutoCapture singleton only when Apply emits this signal.
    connect(this, &CSysBaseConfig::sig_autoCapture, CAutoCapture::instance(), &CAutoCapture::onAutoCapture);

    toolButtonShowWizard->hide();
    // The wizard checkbox stays visible only when the stored login type is 0.
    if (CLocalSettings::getLoginInfo().type != 0)
        checkBoxShowWizard->hide();
}

CSysBaseConfig::~CSysBaseConfig() = default;

void CSysBaseConfig::buildForm()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    // A minWidth of 0 or less keeps the label's default minimum width.
    auto label = [this](const QString& text, const char* name, int minWidth) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        if (minWidth > 0)
            l->setMinimumWidth(minWidth);
        return l;
    };
    auto check = [this](const QString& text, const char* name) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };

    grid->addWidget(label(tr("Log Saved Time"), "labelLogRetentionTime", 120), 0, 0, 1, 2);
    comboBoxLogRetentionTime = new QComboBox(this);
    comboBoxLogRetentionTime->setObjectName(QStringLiteral("comboBoxLogRetentionTime"));
    comboBoxLogRetentionTime->setFixedWidth(120);
    grid->addWidget(comboBoxLogRetentionTime, 0, 2, 1, 4);
    grid->addWidget(label(tr("Alarms Listed"), "labelAlarmInfoNum", 0), 0, 7);
    comboBoxAlarmInfoNum = new QComboBox(this);
    comboBoxAlarmInfoNum->setObjectName(QStringLiteral("comboBoxAlarmInfoNum"));
    grid->addWidget(comboBoxAlarmInfoNum, 0, 8);

    grid->addWidget(label(tr("Language"), "label_2", 120), 1, 0, 1, 2);
    comboBoxLanguage = new QComboBox(this);
    comboBoxLanguage->setObjectName(QStringLiteral("comboBoxLanguage"));
    comboBoxLanguage->setFixedWidth(120);
    grid->addWidget(comboBoxLanguage, 1, 2, 1, 4);

    grid->addWidget(label(tr("Picture Path"), "label_3", 120), 2, 0, 1, 2);
    lineEditPicturePath = new QLineEdit(this);
    lineEditPicturePath->setObjectName(QStringLiteral("lineEditPicturePath"));
    lineEditPicturePath->setEnabled(false);
    lineEditPicturePath->setMinimumWidth(400);
    lineEditPicturePath->setContextMenuPolicy(Qt::NoContextMenu);
    grid->addWidget(lineEditPicturePath, 2, 2, 1, 7);
    toolButtonBrowse = commonButton(tr("Browse"), this, 80, 25);
    grid->addWidget(toolButtonBrowse, 2, 9);

    grid->addWidget(label(tr("Download Path"), "labelDownloadPath", 0), 3, 0);
    lineEditDownloadPath = new QLineEdit(this);
    lineEditDownloadPath->setObjectName(QStringLiteral("lineEditDownloadPath"));
    lineEditDownloadPath->setEnabled(false);
    grid->addWidget(lineEditDownloadPath, 3, 2, 1, 7);
    toolButtonDownloadBrowse = commonButton(tr("Browse"), this, 80, 25);
    grid->addWidget(toolButtonDownloadBrowse, 3, 9);

    checkBoxAutoCapture = check(tr("Auto capture"), "checkBoxAutoCapture");
    grid->addWidget(checkBoxAutoCapture, 4, 0);
    lineEditAutoCapture = new QLineEdit(this);
    lineEditAutoCapture->setObjectName(QStringLiteral("lineEditAutoCapture"));
    lineEditAutoCapture->setMaximumSize(70, 20);
    grid->addWidget(lineEditAutoCapture, 4, 2, 1, 2);
    grid->addWidget(label(tr("second"), "labelCaptureTime", 0), 4, 4);

    checkBoxRememberPassword = check(tr("Remember login password"), "checkBoxRememberPassword");
    grid->addWidget(checkBoxRememberPassword, 5, 0, 1, 3);
    checkBoxAutoLogin = check(tr("Auto login"), "checkBoxAutoLogin");
    grid->addWidget(checkBoxAutoLogin, 6, 0);
    checkBoxAutoStartApp = check(tr("Auto start application"), "checkBoxAutoStartApp");
    grid->addWidget(checkBoxAutoStartApp, 7, 0, 1, 3);
    checkBoxAutoSelectStream =
        check(tr("Auto Switching between Sub Stream and Main Stream"), "checkBoxAutoSelectStream");
    grid->addWidget(checkBoxAutoSelectStream, 8, 0, 1, 7);
    checkBoxResumeLastPreviewStatus =
        check(tr("Resume the last preview status"), "checkBoxResumeLastPreviewStatus");
    grid->addWidget(checkBoxResumeLastPreviewStatus, 9, 0, 1, 4);
    checkBoxShowWizard = check(tr("Show Startup Wizard"), "checkBoxShowWizard");
    grid->addWidget(checkBoxShowWizard, 10, 0, 1, 3);
    toolButtonShowWizard = new QToolButton(this);
    toolButtonShowWizard->setObjectName(QStringLiteral("toolButtonShowWizard"));
    toolButtonShowWizard->setText(tr("Show Wizard"));
    toolButtonShowWizard->setMinimumHeight(25);
    toolButtonShowWizard->setMaximumHeight(30);
    grid->addWidget(toolButtonShowWizard, 10, 3, 1, 3);
    // Rows 1 to 10 each get an expanding spacer at column 10. Row 0 has none.
    for (int row = 1; row <= 10; ++row)
        grid->addItem(rowEnd(), row, 10);

    // The expanding row 11 pushes the Apply and Default buttons to the bottom of the page.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 11, 0, 1, 11);
    auto* buttons = new QGridLayout;
    buttons->setObjectName(QStringLiteral("gridLayout"));
    buttons->setSpacing(6);
    toolButtonApply = commonButton(tr("Apply"), this, 80, 35);
    toolButtonDefault = commonButton(tr("Default"), this, 80, 35);
    // Spacers on both sides of the two buttons keep them centred.
    buttons->addItem(rowEnd(), 0, 0);
    buttons->addWidget(toolButtonApply, 0, 1);
    buttons->addWidget(toolButtonDefault, 0, 2);
    buttons->addItem(rowEnd(), 0, 3);
    grid->addLayout(buttons, 12, 0, 1, 11);
}

void CSysBaseConfig::fillLanguages()
{
    // Each language is listed under its own name, whatever the language of
    // the page, so that a person finds their language in a list they may not
    // read: the name comes from the language's own translation file (these
    // three texts translate there into the language's name).
    (void)QT_TR_NOOP("SimpChinese");
    (void)QT_TR_NOOP("Russian");
    (void)QT_TR_NOOP("TradChinese");
    // The scan is sorted by name, ignoring case. Files containing "_Qt" are skipped, and so are
    // files without ".qm".
    const QDir dir(DataRoot::programFile(QStringLiteral("translations")));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (QString name : names) {
        if (name.contains(QLatin1String("_Qt")) || !name.contains(QLatin1String(".qm")))
            continue;
        const QString file = dir.filePath(name);
        name.remove(QStringLiteral(".qm"));
        QTranslator own;
        QString ownName;
        if (own.load(file))
            ownName = own.translate("CSysBaseConfig", name.toUtf8().constData());
        comboBoxLanguage->addItem(ownName.isEmpty() ? name : ownName, name);
    }
    // English has no file and is always added last, so findData("English") always finds an item.
    comboBoxLanguage->addItem(QStringLiteral("English"), QStringLiteral("English"));
}

// Reloads on every show, so edits left without Apply are replaced by the stored values when the
// tab is shown again.
void CSysBaseConfig::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    load();
}

void CSysBaseConfig::load()
{
    // The stored language when the list has it (the one in use, or the one
    // chosen for the next start); else the one the program runs in: a
    // stored name without a translation file (the system locale's name on a
    // first start) leaves the texts in English.
    int language = comboBoxLanguage->findData(CLocalSettings::getLanguage());
    if (language < 0)
        language = comboBoxLanguage->findData(AppStartup::languageInUse());
    // When neither language is listed, the current selection is left as it is.
    if (language >= 0)
        comboBoxLanguage->setCurrentIndex(language);
    {
        // Scoped so that the settings object is destroyed right after these reads.
        QSettings user(userSettingsFile(), QSettings::IniFormat);
        comboBoxLogRetentionTime->setCurrentIndex(
            indexOf(kLogDays, user.value(QStringLiteral("System/LogSavingdays")).toInt()));
        comboBoxAlarmInfoNum->setCurrentIndex(
            indexOf(kAlarmNumbers, user.value(QStringLiteral("System/MaxAlarmInfoNum")).toInt()));
        // Read from the installed autostart entry itself, not from a stored setting.
        checkBoxAutoStartApp->setChecked(AutoStartEntry::isInstalled());
        lineEditPicturePath->setText(CGlobalLogic::instance()->getCapturePath());
        lineEditDownloadPath->setText(CGlobalLogic::instance()->getDownloadPath());
        checkBoxAutoSelectStream->setChecked(user.value(QStringLiteral("Monitor/AutoStream")).toBool());
        checkBoxResumeLastPreviewStatus->setChecked(user.value(QStringLiteral("Monitor/ResumePreview")).toBool());
    }
    checkBoxShowWizard->setChecked(CLocalSettings::getShowWizard());
    checkBoxAutoLogin->setChecked(CLocalSettings::getAutoLogin());
    checkBoxRememberPassword->setChecked(CLocalSettings::getSavePassword());
    const bool capture = CLocalSettings::getAutoCapture();
    checkBoxAutoCapture->setChecked(capture);
    // Set explicitly, because setChecked does not emit stateChanged when the state does not
    // change, so onAutoCaptureStateChanged would not run.
    lineEditAutoCapture->setEnabled(capture);
    lineEditAutoCapture->setText(QString::number(CLocalSettings::getAutoCaptureTime()));
}

// Unchecking remember password clears autostart and auto login. Clearing auto login runs its own
// slot, which clears autostart again with no further effect.
void CSysBaseConfig::onCheckRememberPswStateChanged(int state)
{
    if (state != Qt::Checked) {
        checkBoxAutoStartApp->setChecked(false);
        checkBoxAutoLogin->setChecked(false);
    }
}

void CSysBaseConfig::onCheckAutoLoginStateChanged(int state)
{
    if (state != Qt::Checked)
        checkBoxAutoStartApp->setChecked(false);
}

// Checking autostart also checks remember password and auto login. These are set to checked, so
// the unchecking branches of their slots do not run and autostart stays on.
void CSysBaseConfig::onCheckAutoStartAppStateChanged(int state)
{
    if (state == Qt::Checked) {
        checkBoxRememberPassword->setChecked(true);
        checkBoxAutoLogin->setChecked(true);
    }
}

void CSysBaseConfig::onAutoCaptureStateChanged(int state)
{
    lineEditAutoCapture->setEnabled(state == Qt::Checked);
}

void CSysBaseConfig::onShowWizard() {}

void CSysBaseConfig::onOpenFilePath()
{
    const QString folder =
        CFileChooser::existingFolder(this, tr("Open Directory"), lineEditPicturePath->text(),
                                     QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled dialog returns an empty string and leaves the path unchanged.
    if (!folder.isEmpty())
        lineEditPicturePath->setText(folder);
}

void CSysBaseConfig::onOpenDownloadFilePath()
{
    const QString folder =
        CFileChooser::existingFolder(this, tr("Open Directory"), lineEditDownloadPath->text(),
                                     QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // The download folder also goes through the length check in acceptDownloadFolder.
    if (!folder.isEmpty())
        acceptDownloadFolder(folder);
}

bool CSysBaseConfig::acceptDownloadFolder(const QString& folder)
{
    // A folder longer than kMaxDownloadPathLength UTF-16 units is refused, and the field keeps its
    // old text.
    if (folder.size() > kMaxDownloadPathLength) {
        FancyMessageBox::showMessage(tr("Download path is too long, please reset the download path"));
        return false;
    }
    lineEditDownloadPath->setText(folder);
    return true;
}

void CSysBaseConfig::onApply()
{
    QString password;
    const LoginedUser user = loginedUser(&password);
    const bool capture = checkBoxAutoCapture->isChecked();
    bool number = false;
    // Empty or non-numeric text becomes 0, which the range check below refuses. For example, "25"
    // and "6001" are both refused.
    int seconds = lineEditAutoCapture->text().toInt(&number);
    if (!number)
        seconds = 0;
    // The field lets four digits be typed: a number above the top comes
    // this far.
    if (seconds < kMinAutoCaptureSeconds || seconds > kMaxAutoCaptureSeconds) {
        // The password copy is overwritten with zeros before each early return and after its last
        // use.
        password.fill(QLatin1Char('\0'));
        FancyMessageBox::showMessage(tr("The auto capture interval must be from %1 to %2 seconds.")
                                         .arg(kMinAutoCaptureSeconds)
                                         .arg(kMaxAutoCaptureSeconds));
        return;
    }
    // The core's own folders ("Default" chose them) are made as the core
    // makes them, so that they are taken.
    const DefaultFolders defaults = defaultFolders();
    // A folder is created (with its parents) only when its field holds the default path. A folder
    // chosen by the user is checked below but not created.
    for (const auto& chosen : {std::make_pair(lineEditPicturePath, defaults.pictures),
                               std::make_pair(lineEditDownloadPath, defaults.downloads)}) {
        if (chosen.first->text() == chosen.second)
            QDir().mkpath(chosen.second);
    }
    // A folder the program cannot write into is refused here, with the
    // reason, before anything is stored: snapshots and downloads would only
    // fail later.
    const QString refused = refusedFolder();
    // When both folders would be refused, only the message for the picture path is shown.
    if (!refused.isEmpty()) {
        password.fill(QLatin1Char('\0'));
        FancyMessageBox::showMessage(refused);
        return;
    }
    // Stored and sent to CAutoCapture only after every check has passed, so a refused Apply
    // changes nothing.
    CLocalSettings::setAutoCapture(capture);
    CLocalSettings::setAutoCaptureTime(seconds);
    emit sig_autoCapture(capture, seconds);

    // The combo index is mapped to its number; an out-of-range index gives the first value.
    const int days = valueAt(kLogDays, comboBoxLogRetentionTime->currentIndex());
    const int alarms = valueAt(kAlarmNumbers, comboBoxAlarmInfoNum->currentIndex());
    {
        // Scoped so that the writes are flushed when the settings object is destroyed, before the
        // managers below are told the new values.
        QSettings settings(userSettingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("System/LogSavingdays"), days);
        settings.setValue(QStringLiteral("System/MaxAlarmInfoNum"), alarms);
        settings.setValue(QStringLiteral("Monitor/ResumePreview"), checkBoxResumeLastPreviewStatus->isChecked());
        settings.setValue(QStringLiteral("Monitor/AutoStream"), checkBoxAutoSelectStream->isChecked());
    }
    // The new retention and alarm limit take effect at once, not only at the next start.
    CSqlLogManager::instance()->setLogSavingDays(days);
    alarmInfoWidget->setMaxAlarmInfoNum(alarms);

    QString autoStartError;
    // The autostart entry is installed or removed to match the checkbox. A failure does not stop
    // the rest of Apply, and it is reported at the end.
    const bool autoStartOk = checkBoxAutoStartApp->isChecked() ? AutoStartEntry::install(&autoStartError)
                                                               : AutoStartEntry::remove(&autoStartError);

    // Folders go to the core as they are.
    CGlobalLogic::instance()->setCapturePath(lineEditPicturePath->text());
    CGlobalLogic::instance()->setDownloadPath(lineEditDownloadPath->text());

    CLocalSettings::setShowWizard(checkBoxShowWizard->isChecked());
    CLocalSettings::setAutoLogin(checkBoxAutoLogin->isChecked());
    CLocalSettings::setSavePassword(checkBoxRememberPassword->isChecked());
    if (checkBoxRememberPassword->isChecked()) {
        // The form the login dialog reads; the file is private before the
        // password goes in.
        CLocalSettings::keepPrivate();
        CLocalSettings::setLoginInfo(user.name, CLoginDlg::encipherRememberedPassword(password), user.accountType);
        CLocalSettings::keepPrivate();
    } else {
        // With remember password unchecked, the stored password is dropped.
        CLocalSettings::forgetLoginPassword();
    }
    password.fill(QLatin1Char('\0'));

    // A restart is asked for only when the chosen language is neither the
    // stored one nor the one the program runs in.
    const QString language = comboBoxLanguage->currentData().toString();
    // Example: the stored language is "Russian" and the program runs in "English". Choosing
    // "English" stores it and ends with "Saved.", and choosing "Russian" also ends with no
    // question. Choosing "TradChinese" stores it and asks for a restart.
    if (language != CLocalSettings::getLanguage() && language == AppStartup::languageInUse())
        CLocalSettings::setLanguage(language);
    if (language == CLocalSettings::getLanguage()) {
        // When the autostart entry could not be saved, its error message replaces "Saved.".
        if (autoStartOk)
            FancyMessageBox::showMessage(tr("Saved."));
        else
            FancyMessageBox::showMessage(
                tr("The autostart entry %1 could not be saved: %2").arg(AutoStartEntry::path(), autoStartError));
        return;
    }
    // The language is stored before the question, so it takes effect at the next start even when
    // the answer is No.
    CLocalSettings::setLanguage(language);
    if (!autoStartOk)
        FancyMessageBox::showMessage(
            tr("The autostart entry %1 could not be saved: %2").arg(AutoStartEntry::path(), autoStartError));
    const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Confirm"),
                                             tr("Do you want to restart this application immediately?"), tr("Yes"),
                                             tr("No"));
    // 0 is the first button, "Yes".
    if (answer == 0)
        restartForLanguage();
}

// Checks the picture folder first, then the download folder. It returns the first problem found,
// prefixed with the field's name, or an empty string when both folders pass.
QString CSysBaseConfig::refusedFolder() const
{
    FolderCheck::Finding finding = FolderCheck::check(lineEditPicturePath->text());
    if (finding.problem != FolderCheck::Problem::None)
        return tr("Picture Path: %1").arg(FolderCheck::sentence(finding));
    finding = FolderCheck::check(lineEditDownloadPath->text());
    if (finding.problem != FolderCheck::Problem::None)
        return tr("Download Path: %1").arg(FolderCheck::sentence(finding));
    return QString();
}

// Records the open live-view pages, keeps the live views for the next start, and leaves the event
// loop with AppStartup's restart exit code.
void CSysBaseConfig::restartForLanguage()
{
    // The open live-view pages with their split counts, for the next start.
    CMainTabBar::recordOpenMonitorPages();
    AppStartup::keepLiveViews();
    QCoreApplication::exit(AppStartup::kRestartExitCode);
}

void CSysBaseConfig::onSettingDefault()
{
    // The form shows what a first start has; like every other change of the
    // form, it is stored by Apply and lost when the tab is left without it.
    const CLocalSettings::FirstStart first = CLocalSettings::firstStart();
    // The first entries, 30 days and 30000 alarms, are what a first start
    // shows.
    comboBoxLogRetentionTime->setCurrentIndex(0);
    // Example: index 0 in each combo shows "30 days" and "30000".
    comboBoxAlarmInfoNum->setCurrentIndex(0);
    const DefaultFolders folders = defaultFolders();
    lineEditPicturePath->setText(folders.pictures);
    lineEditDownloadPath->setText(folders.downloads);
    // The system's language (English where the program has no translation
    // of that name), the wizard offered, no remembered or automatic login,
    // no automatic snapshots.
    int language = comboBoxLanguage->findData(first.language);
    if (language < 0)
        language = comboBoxLanguage->findData(QStringLiteral("English"));
    // The fallback always finds English, which fillLanguages adds last, so the index here is never
    // -1.
    comboBoxLanguage->setCurrentIndex(language);
    // These three are cleared whatever the first start holds. Clearing autostart first means the
    // nesting slots below find it already off.
    for (QCheckBox* c : {checkBoxAutoStartApp, checkBoxResumeLastPreviewStatus, checkBoxAutoSelectStream})
        c->setChecked(false);
    checkBoxShowWizard->setChecked(first.showWizard);
    checkBoxAutoLogin->setChecked(first.autoLogin);
    // Remember password is set last of the three, so when it ends unchecked its slot also clears
    // auto login and autostart.
    checkBoxRememberPassword->setChecked(first.savePassword);
    checkBoxAutoCapture->setChecked(first.autoCapture);
    // Set explicitly because setChecked emits nothing when the state is unchanged, so
    // onAutoCaptureStateChanged would not run.
    lineEditAutoCapture->setEnabled(first.autoCapture);
    lineEditAutoCapture->setText(QString::number(first.autoCaptureSeconds));
}

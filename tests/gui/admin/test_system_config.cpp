// The system configuration page: the interval check, what Apply stores where,
// the download folder's length, picture and download folders that take no
// file refused on Apply, the folder dialogs' start, the autostart entry, the
// remembered password and the language restart.

#include "BridgeFixture.h"
#include "ChooserAnswers.h"
#include "GuiResources.h"
#include "ModalAnswer.h"

#include "admin/AutoStartEntry.h"
#include "admin/CSysBaseConfig.h"
#include "admin/CSystemConfigWidget.h"
#include "app/AppStartup.h"
#include "alarms/CAlarmInfoWidget.h"
#include "app/CFuncWidgetManager.h"
#include "app/CGlobalData.h"
#include "app/FunctionId.h"
#include "shell/CLoginDlg.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"
#include "liveview/CRealPlayWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// Returns the text the shared message box holds now; an empty text means no notice since it was
// last cleared.
QString tip()
{
    return FancyMessageBox::instance()->text();
}

// Sets an environment variable for the test's life.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Holds the caller's pointer, not a copy, so the name must outlive the object; the callers
    // pass string literals.
    const char* m_name;
    // Whether the variable was set at construction, which decides between restoring and unsetting.
    bool m_had;
    QByteArray m_old;
};

} // namespace

// Stores English as the language and shows the page in SetUp; showing the page reads the stored
// settings into the form, which is why tests hide and show it to read them again.
class SystemConfigTest : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        CLocalSettings::setLanguage(QStringLiteral("English"));
        FancyMessageBox::instance();
        FancyMessageBox::instance()->setText(QString());
        page = std::make_unique<CSystemConfigWidget>();
        tab = page->baseConfig();
        page->show();
    }
    void TearDown() override
    {
        page.reset();
        CFuncWidgetManager::destroy();
        BridgeTest::TearDown();
    }
    // Opens the user's config.ini under data/users/admin anew on each call, so a value read
    // reflects the file at that moment.
    QSettings userSettings() const
    {
        return QSettings(home.file(QStringLiteral("data/users/admin/config.ini")), QSettings::IniFormat);
    }
    // Opens the program's config.ini in the test home anew on each call.
    QSettings programSettings() const
    {
        return QSettings(home.file(QStringLiteral("config.ini")), QSettings::IniFormat);
    }

    // As a member it is set before SetUp and restored after TearDown, so every test keeps
    // XDG_CONFIG_HOME, and with it the autostart entry, inside the test home.
    ScopedEnv xdg{"XDG_CONFIG_HOME", home.file(QStringLiteral("xdg-default")).toUtf8()};
    std::unique_ptr<CSystemConfigWidget> page;
    CSysBaseConfig* tab = nullptr;
};

// The widget for FuncSystemConfig must be this page.
TEST_F(SystemConfigTest, FunctionElevenIsThisPage)
{
    EXPECT_TRUE(qobject_cast<CSystemConfigWidget*>(CFuncWidgetManager::instance()->getFunctionWidget(FuncSystemConfig)));
}

// Item data holds language names: the translations in order, then "English" last; index 3 is
// selected because SetUp stored "English".
TEST_F(SystemConfigTest, LanguagesComeFromTheTranslationsThenEnglish)
{
    // The translations the build puts beside the program, by name; Qt's own
    // ("<language>_Qt.qm") are not languages.
    QStringList names;
    for (int i = 0; i < tab->comboBoxLanguage->count(); ++i)
        names << tab->comboBoxLanguage->itemData(i).toString();
    EXPECT_EQ(names, QStringList({"Russian", "SimpChinese", "TradChinese", "English"}));
    EXPECT_EQ(tab->comboBoxLanguage->currentIndex(), 3); // the stored language
}

// A stored "en_US" has no translation, so the combo shows "English", the language in use. An Apply
// of another setting then stores "English" with no restart question; the 2000 ms limit lets the
// answer helper wait for a question that never comes. Choosing "SimpChinese" does ask, and the
// answer given keeps the language for the next start.
TEST_F(SystemConfigTest, AStoredNameWithoutTranslationShowsTheLanguageInUseAndApplyKeepsIt)
{
    // A first start: the system locale's name is stored, which has no
    // translation, so the program runs in English.
    AppStartup::installTranslations(GuiResources::builtFolder(), QStringLiteral("en_US"));
    ASSERT_EQ(AppStartup::languageInUse(), QStringLiteral("English"));
    CLocalSettings::setLanguage(QStringLiteral("en_US"));
    // Hiding and showing makes the page read the stored settings again.
    page->hide();
    page->show();
    EXPECT_EQ(tab->comboBoxLanguage->currentData().toString(), QStringLiteral("English"));

    // An Apply for another setting keeps the program in English: no restart
    // is asked for, and the language in use is stored.
    QString question;
    answerNextModal(page.get(), 1, &question, 2000);
    tab->lineEditAutoCapture->setText(QStringLiteral("45"));
    tab->toolButtonApply->click();
    EXPECT_EQ(tip(), QStringLiteral("Saved."));
    EXPECT_TRUE(question.isEmpty()) << question.toStdString();
    EXPECT_EQ(CLocalSettings::getLanguage(), QStringLiteral("English"));

    // Another language still asks for the restart ("No": kept for the next
    // start, and shown as chosen).
    tab->comboBoxLanguage->setCurrentIndex(tab->comboBoxLanguage->findData(QStringLiteral("SimpChinese")));
    answerNextModal(page.get(), 1, &question);
    tab->toolButtonApply->click();
    EXPECT_EQ(question, QStringLiteral("Confirm|Do you want to restart this application immediately?"));
    EXPECT_EQ(CLocalSettings::getLanguage(), QStringLiteral("SimpChinese"));
    page->hide();
    page->show();
    EXPECT_EQ(tab->comboBoxLanguage->currentData().toString(), QStringLiteral("SimpChinese"));
}

// Each of "29", "", "6001" and "9999" is refused with the range notice, and since retention is
// also changed each time, the refusal must store no field at all: LogSavingdays stays absent and
// AutoCaptureTime unchanged. Then 30 and 6000, the two ends of the range, are both stored.
TEST_F(SystemConfigTest, AnIntervalOutsideItsRangeStoresNothing)
{
    const QString settingsBefore = programSettings().value(QStringLiteral("GUI/AutoCaptureTime")).toString();
    // Four digits can be typed: 6001 comes as far as Apply.
    for (const char* text : {"29", "", "6001", "9999"}) {
        tab->lineEditAutoCapture->setText(QString::fromLatin1(text));
        tab->comboBoxLogRetentionTime->setCurrentIndex(2);
        tab->toolButtonApply->click();
        EXPECT_EQ(tip(), QStringLiteral("The auto capture interval must be from 30 to 6000 seconds.")) << text;
        EXPECT_FALSE(userSettings().contains(QStringLiteral("System/LogSavingdays"))) << text;
        EXPECT_EQ(programSettings().value(QStringLiteral("GUI/AutoCaptureTime")).toString(), settingsBefore);
    }
    // Both ends of the range are taken.
    for (const int seconds : {30, 6000}) {
        tab->lineEditAutoCapture->setText(QString::number(seconds));
        tab->toolButtonApply->click();
        EXPECT_EQ(tip(), QStringLiteral("Saved.")) << seconds;
        EXPECT_EQ(programSettings().value(QStringLiteral("GUI/AutoCaptureTime")).toInt(), seconds);
    }
}

// The download folder's name holds a backslash and must reach the core unchanged. Log days, alarm
// limit and preview resume go to the user settings, the capture interval to the program settings,
// and the log manager takes 60 days at once.
TEST_F(SystemConfigTest, ApplyStoresEachOptionWhereItBelongs)
{
    const QString downloads = home.file(QStringLiteral("my downloads\\with backslash"));
    QDir().mkpath(downloads);
    tab->lineEditAutoCapture->setText(QStringLiteral("45"));
    tab->comboBoxLogRetentionTime->setCurrentIndex(tab->comboBoxLogRetentionTime->findText(QStringLiteral("60 days")));
    tab->comboBoxAlarmInfoNum->setCurrentIndex(tab->comboBoxAlarmInfoNum->findText(QStringLiteral("60000")));
    tab->checkBoxResumeLastPreviewStatus->setChecked(true);
    ASSERT_TRUE(tab->acceptDownloadFolder(downloads));
    tab->toolButtonApply->click();
    EXPECT_EQ(tip(), QStringLiteral("Saved."));
    EXPECT_EQ(userSettings().value(QStringLiteral("System/LogSavingdays")).toInt(), 60);
    EXPECT_EQ(userSettings().value(QStringLiteral("System/MaxAlarmInfoNum")).toInt(), 60000);
    EXPECT_TRUE(userSettings().value(QStringLiteral("Monitor/ResumePreview")).toBool());
    EXPECT_EQ(programSettings().value(QStringLiteral("GUI/AutoCaptureTime")).toInt(), 45);
    EXPECT_EQ(CSqlLogManager::instance()->logSavingDays(), 60);
    EXPECT_EQ(logic->getDownloadPath(), downloads); // unchanged, backslash included
    // The tab's own alarm page governs the shared list with the new limit
    // at once; Default brings it back.
    EXPECT_EQ(tab->alarmInfoWidget->maxAlarmInfoNum(), 60000);
    EXPECT_TRUE(tab->alarmInfoWidget->isHidden());

    // A new show reads it all back.
    page->hide();
    // Index 0 is set while hidden; showing reads the stored "60 days" back as index 1, overwriting
    // the unsaved change.
    tab->comboBoxLogRetentionTime->setCurrentIndex(0);
    page->show();
    EXPECT_EQ(tab->comboBoxLogRetentionTime->currentIndex(), 1);
    EXPECT_EQ(tab->comboBoxAlarmInfoNum->currentIndex(), 1);
    EXPECT_EQ(tab->lineEditAutoCapture->text(), QStringLiteral("45"));
    EXPECT_EQ(tab->lineEditDownloadPath->text(), downloads);
}

// Index 2 stores 90000. Default changes only the form: the alarm page and the stored value keep
// 90000 until Apply, which stores 30000, the first limit.
TEST_F(SystemConfigTest, DefaultHandsTheAlarmPageTheFirstLimitOnApply)
{
    tab->comboBoxAlarmInfoNum->setCurrentIndex(2);
    tab->toolButtonApply->click();
    ASSERT_EQ(tab->alarmInfoWidget->maxAlarmInfoNum(), 90000);
    tab->toolButtonDefault->click();
    EXPECT_EQ(tab->alarmInfoWidget->maxAlarmInfoNum(), 90000);
    EXPECT_EQ(userSettings().value(QStringLiteral("System/MaxAlarmInfoNum")).toInt(), 90000);
    tab->toolButtonApply->click();
    EXPECT_EQ(tab->alarmInfoWidget->maxAlarmInfoNum(), 30000);
    EXPECT_EQ(userSettings().value(QStringLiteral("System/MaxAlarmInfoNum")).toInt(), 30000);
}

// "Default" fills the form with what a first start shows, automatic
// snapshots off at 60 s among it, and stores nothing: no settings file, no
// folder, no log keeping or alarm limit changes before Apply; Apply then
// stores the first start's values.
TEST_F(SystemConfigTest, DefaultFillsTheFormOfAFirstStartAndStoresNothingBeforeApply)
{
    // Joins every field as objectName=value, marking a disabled line edit " (off)", into one
    // std::string that gtest can print when two forms differ.
    const auto form = [this] {
        QStringList f;
        for (QComboBox* c : {tab->comboBoxLogRetentionTime, tab->comboBoxAlarmInfoNum, tab->comboBoxLanguage})
            f << c->objectName() + QLatin1Char('=') + c->currentText();
        for (QLineEdit* e : {tab->lineEditPicturePath, tab->lineEditDownloadPath, tab->lineEditAutoCapture})
            f << e->objectName() + QLatin1Char('=') + e->text() + (e->isEnabled() ? "" : " (off)");
        for (QCheckBox* c : {tab->checkBoxAutoCapture, tab->checkBoxRememberPassword, tab->checkBoxAutoLogin,
                             tab->checkBoxAutoStartApp, tab->checkBoxAutoSelectStream,
                             tab->checkBoxResumeLastPreviewStatus, tab->checkBoxShowWizard})
            f << c->objectName() + QLatin1Char('=') + (c->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
        return f.join(QLatin1Char('\n')).toStdString();
    };
    // The form of a first start: no client settings, none of the user's. The
    // program runs in English, which a first start's language shows here.
    AppStartup::installTranslations(GuiResources::builtFolder(), QStringLiteral("en_US"));
    // Keeps the default pictures folder before anything changes it.
    const QString defaultPictures = logic->getCapturePath();
    page->hide();
    // Removes both settings files (a missing file also passes), reloads the client settings and
    // shows the page, so the form is read from nothing, as on a first start.
    ASSERT_TRUE(!QFile::exists(CLocalSettings::filePath()) || QFile::remove(CLocalSettings::filePath()));
    ASSERT_TRUE(!QFile::exists(userSettings().fileName()) || QFile::remove(userSettings().fileName()));
    CLocalSettings::load();
    page->show();
    const std::string firstStart = form();
    // A first start has automatic snapshots off with the interval 60 disabled.
    ASSERT_NE(firstStart.find("checkBoxAutoCapture=off"), std::string::npos) << firstStart;
    ASSERT_NE(firstStart.find("lineEditAutoCapture=60 (off)"), std::string::npos) << firstStart;

    // Every option away from it, stored by Apply.
    const QString pictures = home.file(QStringLiteral("shots"));
    const QString downloads = home.file(QStringLiteral("loads"));
    QDir().mkpath(pictures);
    QDir().mkpath(downloads);
    tab->comboBoxLogRetentionTime->setCurrentIndex(2);
    tab->comboBoxAlarmInfoNum->setCurrentIndex(2);
    tab->lineEditPicturePath->setText(pictures);
    ASSERT_TRUE(tab->acceptDownloadFolder(downloads));
    tab->checkBoxAutoCapture->setChecked(true);
    tab->lineEditAutoCapture->setText(QStringLiteral("30"));
    // Checking autostart also checks remembered and automatic login, so these three differ from a
    // first start too.
    tab->checkBoxAutoStartApp->setChecked(true); // remembered and automatic login with it
    tab->checkBoxAutoSelectStream->setChecked(true);
    tab->checkBoxResumeLastPreviewStatus->setChecked(true);
    tab->checkBoxShowWizard->setChecked(!tab->checkBoxShowWizard->isChecked());
    tab->toolButtonApply->click();
    ASSERT_EQ(tip(), QStringLiteral("Saved."));
    ASSERT_NE(form(), firstStart);
    // Removes the default pictures folder so that only Default's Apply can make it again.
    ASSERT_TRUE(QDir(defaultPictures).removeRecursively());
    // Gives "(none)" for a file that cannot be opened, so a missing file still compares equal to
    // itself.
    const auto fileBytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };
    const QByteArray clientBefore = fileBytes(CLocalSettings::filePath());
    const QByteArray userBefore = fileBytes(userSettings().fileName());
    ASSERT_TRUE(AutoStartEntry::isInstalled());

    FancyMessageBox::instance()->setText(QString());
    // Default must give the first start's form and no notice, while everything stored and running
    // stays as the last Apply left it: 90 log days, 90000 alarms, snapshots every 30 s, the
    // autostart entry and the custom pictures folder.
    tab->toolButtonDefault->click();
    EXPECT_EQ(form(), firstStart);
    EXPECT_EQ(tip(), QString()) << "Default says nothing";
    // Nothing stored, nothing acts yet.
    EXPECT_EQ(fileBytes(CLocalSettings::filePath()), clientBefore);
    EXPECT_EQ(fileBytes(userSettings().fileName()), userBefore);
    EXPECT_EQ(CSqlLogManager::instance()->logSavingDays(), 90);
    EXPECT_EQ(tab->alarmInfoWidget->maxAlarmInfoNum(), 90000);
    EXPECT_TRUE(CAutoCapture::instance()->isRunning());
    EXPECT_EQ(CAutoCapture::instance()->intervalSeconds(), 30);
    EXPECT_TRUE(AutoStartEntry::isInstalled());
    EXPECT_EQ(logic->getCapturePath(), pictures);
    EXPECT_FALSE(QFileInfo::exists(defaultPictures)) << "no folder made before Apply";

    // Apply stores what a first start has, and the page shows it again.
    tab->toolButtonApply->click();
    EXPECT_EQ(tip(), QStringLiteral("Saved."));
    EXPECT_FALSE(programSettings().value(QStringLiteral("GUI/AutoCapture")).toBool());
    EXPECT_EQ(programSettings().value(QStringLiteral("GUI/AutoCaptureTime")).toInt(), 60);
    EXPECT_EQ(userSettings().value(QStringLiteral("System/LogSavingdays")).toInt(), 30);
    EXPECT_EQ(userSettings().value(QStringLiteral("System/MaxAlarmInfoNum")).toInt(), 30000);
    EXPECT_FALSE(CAutoCapture::instance()->isRunning());
    EXPECT_EQ(CSqlLogManager::instance()->logSavingDays(), 30);
    EXPECT_FALSE(AutoStartEntry::isInstalled());
    EXPECT_EQ(logic->getCapturePath(), defaultPictures);
    EXPECT_TRUE(QFileInfo(defaultPictures).isDir());
    page->hide();
    page->show();
    EXPECT_EQ(form(), firstStart);
}

// "Default" brings back the client settings of a first start: the language
// the program took from the system (English on this system: no translation
// has its locale's name) and the start-up wizard offered, no remembered or
// automatic login. Apply stores them.
TEST_F(SystemConfigTest, DefaultBringsBackWhatAFirstStartHas)
{
    // A first start: no client settings at all.
    page->hide();
    ASSERT_TRUE(!QFile::exists(CLocalSettings::filePath()) || QFile::remove(CLocalSettings::filePath()));
    CLocalSettings::load();
    const QString systemLanguage = CLocalSettings::getLanguage();
    ASSERT_EQ(tab->comboBoxLanguage->findData(systemLanguage), -1) << systemLanguage.toStdString();
    EXPECT_TRUE(CLocalSettings::getShowWizard());
    EXPECT_FALSE(CLocalSettings::getAutoLogin());
    EXPECT_FALSE(CLocalSettings::getSavePassword());

    // Then another language, no wizard, the login remembered and automatic.
    CLocalSettings::setLanguage(QStringLiteral("SimpChinese"));
    CLocalSettings::setShowWizard(false);
    CLocalSettings::setSavePassword(true);
    CLocalSettings::setAutoLogin(true);
    page->show();
    ASSERT_EQ(tab->comboBoxLanguage->currentData().toString(), QStringLiteral("SimpChinese"));
    ASSERT_FALSE(tab->checkBoxShowWizard->isChecked());
    ASSERT_TRUE(tab->checkBoxAutoLogin->isChecked());

    // Default selects "English", the language in use, rather than the stored system name, offers
    // the wizard and turns off every login option and autostart.
    tab->toolButtonDefault->click();
    EXPECT_EQ(tab->comboBoxLanguage->currentData().toString(), QStringLiteral("English"));
    EXPECT_TRUE(tab->checkBoxShowWizard->isChecked());
    EXPECT_FALSE(tab->checkBoxAutoLogin->isChecked());
    EXPECT_FALSE(tab->checkBoxRememberPassword->isChecked());
    EXPECT_FALSE(tab->checkBoxAutoStartApp->isChecked());

    // The program runs in English already: Apply stores it without asking
    // for a restart.
    QString question;
    answerNextModal(page.get(), 1, &question, 2000);
    tab->toolButtonApply->click();
    EXPECT_EQ(tip(), QStringLiteral("Saved."));
    EXPECT_TRUE(question.isEmpty()) << question.toStdString();
    EXPECT_EQ(CLocalSettings::getLanguage(), QStringLiteral("English"));
    EXPECT_TRUE(CLocalSettings::getShowWizard());
    EXPECT_FALSE(CLocalSettings::getAutoLogin());
    EXPECT_FALSE(CLocalSettings::getSavePassword());
}

TEST_F(SystemConfigTest, BrowseFillsTheFoldersAndACancelChangesNothing)
{
    CFileChooser::forgetAnswers();
    // Each chooser request takes the next queued answer and is recorded; an empty answer acts as a
    // cancel.
    ChooserAnswers chooser;
    const QString pictures = home.file(QStringLiteral("pictures"));
    QDir().mkpath(pictures);
    // Folders of 171 and 170 characters (the second one exists).
    const QString stem = home.file(QStringLiteral("x"));
    const QString tooLong = stem + QString(171 - stem.size(), QLatin1Char('d'));
    const QString longest = stem + QString(170 - stem.size(), QLatin1Char('e'));
    ASSERT_EQ(longest.size(), 170);
    QDir().mkpath(longest);
    chooser.answers << pictures << QString() << tooLong << longest << QString();

    tab->lineEditPicturePath->clear();
    tab->toolButtonBrowse->click();
    ASSERT_EQ(chooser.requests.size(), 1);
    const CFileChooser::Request& first = chooser.requests.at(0);
    EXPECT_EQ(first.kind, CFileChooser::Kind::ExistingFolder);
    EXPECT_EQ(first.parent, tab);
    EXPECT_EQ(first.caption, QStringLiteral("Open Directory"));
    // An empty field starts the dialog at home; the next request starts at the folder the field
    // now holds.
    EXPECT_EQ(first.start, QDir::homePath()); // the empty field starts at home
    EXPECT_EQ(first.options, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    EXPECT_EQ(tab->lineEditPicturePath->text(), pictures);
    tab->toolButtonBrowse->click(); // cancelled
    EXPECT_EQ(chooser.requests.at(1).start, pictures);
    EXPECT_EQ(tab->lineEditPicturePath->text(), pictures);

    const QString downloads = tab->lineEditDownloadPath->text();
    ASSERT_TRUE(QFileInfo(downloads).isDir()) << "the core's own folder";
    // 171 characters are refused with the notice and the field keeps the core's folder; 170
    // characters are taken.
    tab->toolButtonDownloadBrowse->click(); // 171 characters: refused
    EXPECT_EQ(chooser.requests.at(2).start, downloads);
    EXPECT_EQ(tip(), QStringLiteral("Download path is too long, please reset the download path"));
    EXPECT_EQ(tab->lineEditDownloadPath->text(), downloads);
    tab->toolButtonDownloadBrowse->click(); // 170 characters
    EXPECT_EQ(tab->lineEditDownloadPath->text(), longest);
    tab->toolButtonDownloadBrowse->click(); // cancelled
    EXPECT_EQ(tab->lineEditDownloadPath->text(), longest);
    EXPECT_EQ(chooser.requests.size(), 5);
    // Browsing stores nothing; Apply hands both folders to the core.
    EXPECT_NE(logic->getDownloadPath(), longest);
    tab->lineEditAutoCapture->setText(QStringLiteral("45"));
    tab->toolButtonApply->click();
    EXPECT_EQ(logic->getDownloadPath(), longest);
    EXPECT_EQ(logic->getCapturePath(), pictures);
}

// A folder that takes no file is refused on Apply, naming the field, the
// folder and why, and nothing of the form is stored; the folders that
// "Default" brings are made by Apply, so that it takes them.
TEST_F(SystemConfigTest, AFolderThatTakesNoFileIsRefusedOnApply)
{
    // Each case names the field and the folder in its notice: a folder that cannot be written, one
    // that does not exist, a plain file, and an empty picture path, which leaves a double space
    // where the folder goes. The interval and retention are also changed each time, so any stored
    // change would show.
    const QString capture = logic->getCapturePath();
    const QString download = logic->getDownloadPath();
    const QString plain = home.file(QStringLiteral("plain"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString missing = home.file(QStringLiteral("gone"));
    struct Case {
        QString pictures;
        QString downloads;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("/sys"), download, QStringLiteral("Picture Path: The folder /sys cannot be written.")},
        {missing, download, QStringLiteral("Picture Path: The folder %1 does not exist.").arg(missing)},
        {capture, plain, QStringLiteral("Download Path: %1 is not a folder.").arg(plain)},
        {capture, QStringLiteral("/sys"), QStringLiteral("Download Path: The folder /sys cannot be written.")},
        {QString(), download, QStringLiteral("Picture Path: The folder  does not exist.")},
    };
    const QString intervalBefore = programSettings().value(QStringLiteral("GUI/AutoCaptureTime")).toString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        FancyMessageBox::instance()->setText(QString());
        tab->lineEditPicturePath->setText(c.pictures);
        tab->lineEditDownloadPath->setText(c.downloads);
        tab->lineEditAutoCapture->setText(QStringLiteral("77"));
        tab->comboBoxLogRetentionTime->setCurrentIndex(2);
        tab->toolButtonApply->click();
        EXPECT_EQ(tip(), c.expected);
        EXPECT_EQ(logic->getCapturePath(), capture);
        EXPECT_EQ(logic->getDownloadPath(), download);
        EXPECT_EQ(programSettings().value(QStringLiteral("GUI/AutoCaptureTime")).toString(), intervalBefore);
        EXPECT_FALSE(userSettings().contains(QStringLiteral("System/LogSavingdays")));
    }

    // With the default pictures folder removed, Default brings its path back, and Apply makes it,
    // so the folder check passes and "Saved." follows.
    QDir(capture).removeRecursively();
    tab->toolButtonDefault->click();
    EXPECT_EQ(tab->lineEditPicturePath->text(), capture);
    tab->toolButtonApply->click();
    EXPECT_TRUE(QFileInfo(capture).isDir());
    EXPECT_EQ(tip(), QStringLiteral("Saved."));
    EXPECT_EQ(logic->getCapturePath(), capture);
}

// "/" plus 170 characters is 171 and refused with the notice, the field unchanged; "/" plus 169 is
// 170 and taken.
TEST_F(SystemConfigTest, ADownloadFolderOf171CharactersIsRefused)
{
    const QString before = tab->lineEditDownloadPath->text();
    EXPECT_FALSE(tab->acceptDownloadFolder(QStringLiteral("/") + QString(170, QLatin1Char('d'))));
    EXPECT_EQ(tip(), QStringLiteral("Download path is too long, please reset the download path"));
    EXPECT_EQ(tab->lineEditDownloadPath->text(), before);
    EXPECT_TRUE(tab->acceptDownloadFolder(QStringLiteral("/") + QString(169, QLatin1Char('d'))));
}

// This scope overrides the fixture's XDG_CONFIG_HOME, so the entry lies at
// xdg/autostart/<application name>.desktop. Checking autostart checks remembered and automatic
// login too, and Apply writes an Exec line with the quoted program path.
TEST_F(SystemConfigTest, AutoStartEntryIsWrittenAndRemoved)
{
    ScopedEnv here("XDG_CONFIG_HOME", home.file(QStringLiteral("xdg")).toUtf8());
    const QString entry = home.file(QStringLiteral("xdg/autostart/")) + QCoreApplication::applicationName() +
                          QStringLiteral(".desktop");
    EXPECT_EQ(AutoStartEntry::path(), entry);
    tab->checkBoxAutoStartApp->setChecked(true);
    EXPECT_TRUE(tab->checkBoxRememberPassword->isChecked());
    EXPECT_TRUE(tab->checkBoxAutoLogin->isChecked());
    tab->toolButtonApply->click();
    EXPECT_EQ(tip(), QStringLiteral("Saved."));
    ASSERT_TRUE(QFile::exists(entry));
    QFile f(entry);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\"\n"));
    f.close();
    page->hide();
    page->show();
    EXPECT_TRUE(tab->checkBoxAutoStartApp->isChecked());

    // An entry that names another program shows unchecked.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Desktop Entry]\nExec=\"/opt/other/program\"\n");
    f.close();
    page->hide();
    page->show();
    EXPECT_FALSE(tab->checkBoxAutoStartApp->isChecked());

    tab->checkBoxAutoStartApp->setChecked(true);
    tab->toolButtonApply->click();
    // Unchecking automatic login also unchecks autostart, and the following Apply removes the
    // entry.
    tab->checkBoxAutoLogin->setChecked(false); // unchecks autostart too
    EXPECT_FALSE(tab->checkBoxAutoStartApp->isChecked());
    tab->toolButtonApply->click();
    EXPECT_FALSE(QFile::exists(entry));
}

// XDG_CONFIG_HOME lies under a regular file, so no folder can be made there; Apply must not say
// "Saved." and must name the entry's path in its notice.
TEST_F(SystemConfigTest, AFailedAutoStartWriteIsReported)
{
    // The configuration folder lies under a regular file.
    QFile blocker(home.file(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScopedEnv here("XDG_CONFIG_HOME", home.file(QStringLiteral("blocker/xdg")).toUtf8());
    tab->checkBoxAutoStartApp->setChecked(true);
    tab->toolButtonApply->click();
    EXPECT_NE(tip(), QStringLiteral("Saved."));
    EXPECT_TRUE(tip().contains(AutoStartEntry::path())) << tip().toStdString();
}

// The stored password must be non-empty, differ from the plain one and decipher back to it, and
// config.ini must give no read permission to group or others; unchecking removes the password key
// but keeps the user name, with savepassword false.
TEST_F(SystemConfigTest, RememberedPasswordIsEncipheredPrivateAndForgotten)
{
    tab->checkBoxRememberPassword->setChecked(true);
    tab->toolButtonApply->click();
    const QString stored = programSettings().value(QStringLiteral("Login/password")).toString();
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_NE(stored, QStringLiteral("tuvek"));
    EXPECT_EQ(CLoginDlg::decipherRememberedPassword(stored), QStringLiteral("tuvek"));
    EXPECT_EQ(programSettings().value(QStringLiteral("Login/username")).toString(), QStringLiteral("admin"));
    EXPECT_EQ(QFile::permissions(home.file(QStringLiteral("config.ini"))) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());

    tab->checkBoxRememberPassword->setChecked(false);
    tab->toolButtonApply->click();
    EXPECT_FALSE(programSettings().contains(QStringLiteral("Login/password")));
    EXPECT_EQ(programSettings().value(QStringLiteral("Login/username")).toString(), QStringLiteral("admin"));
    EXPECT_FALSE(programSettings().value(QStringLiteral("Login/savepassword")).toBool());
}

TEST_F(SystemConfigTest, ALanguageChangeAsksAndYesEndsTheLoopWith799)
{
    QString question;
    QTimer watcher;
    // Polls every 20 ms for a visible message box with buttons, records its text, clicks its first
    // button and stops.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<CMessageBox*>(w);
            if (box && box->isVisible() && !box->buttons().isEmpty()) {
                question = box->text();
                box->buttons().first()->click();
                watcher.stop();
                return;
            }
        }
    });
    watcher.start(20);
    QTimer guard;
    guard.setSingleShot(true);
    // After 20 s ends the loop with -5, so a question never answered fails the code check instead
    // of hanging.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-5); });
    guard.start(20000);
    // Keeps the event loop from ending with another code when windows close on the way to the
    // restart.
    QApplication::setQuitOnLastWindowClosed(false);
    // Live-view pages 1 and 3 are open with 9 and 16 windows; resume on.
    CFuncWidgetManager* manager = CFuncWidgetManager::instance();
    std::unique_ptr<QWidget> first(manager->getFunctionWidget(FuncMonitorPage1));
    std::unique_ptr<QWidget> third(manager->getFunctionWidget(FuncMonitorPage3));
    ASSERT_TRUE(qobject_cast<CRealPlayWidget*>(first.get()));
    ASSERT_TRUE(qobject_cast<CRealPlayWidget*>(third.get()));
    qobject_cast<CRealPlayWidget*>(first.get())->setWindowMode(9);
    qobject_cast<CRealPlayWidget*>(third.get())->setWindowMode(16);
    tab->checkBoxResumeLastPreviewStatus->setChecked(true);
    tab->lineEditAutoCapture->setText(QStringLiteral("45"));
    // Index 0 is "Russian", the first translation in the combo.
    tab->comboBoxLanguage->setCurrentIndex(0); // "Russian"
    // Queues the click so Apply runs inside exec, whose return value is the code the loop was
    // ended with.
    QTimer::singleShot(0, tab->toolButtonApply, &QToolButton::click);
    const int code = QCoreApplication::exec();
    // Restores the default the rest of the run expects.
    QApplication::setQuitOnLastWindowClosed(true);
    EXPECT_EQ(code, 799);
    EXPECT_EQ(question, QStringLiteral("Do you want to restart this application immediately?"));
    EXPECT_EQ(CLocalSettings::getLanguage(), QStringLiteral("Russian"));
    EXPECT_NE(tip(), QStringLiteral("Saved."));

    // The open pages and their splits were stored, and the preview file
    // written for the next start.
    CGlobalData* data = CGlobalData::instance();
    EXPECT_TRUE(data->isMonitorPageOpen(0));
    EXPECT_FALSE(data->isMonitorPageOpen(1));
    EXPECT_TRUE(data->isMonitorPageOpen(2));
    EXPECT_FALSE(data->isMonitorPageOpen(3));
    EXPECT_EQ(data->monitorPageWndCount(0), 9);
    EXPECT_EQ(data->monitorPageWndCount(2), 16);
    QFile preview(home.file(QStringLiteral("data/users/admin/preview.xml")));
    ASSERT_TRUE(preview.open(QIODevice::ReadOnly));
    const QByteArray xml = preview.readAll();
    EXPECT_TRUE(xml.contains("PageNo=\"0\" WndCount=\"9\"")) << xml.constData();
    EXPECT_TRUE(xml.contains("PageNo=\"2\" WndCount=\"16\"")) << xml.constData();
    EXPECT_FALSE(xml.contains("PageNo=\"1\"")) << xml.constData();
}

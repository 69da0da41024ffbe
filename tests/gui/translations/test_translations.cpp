// The translations beside the program: each shipped language loads with Qt's
// own texts, the language list of the system settings offers them (and
// "Default" picks the language of a first start), and the program's pages,
// built in each language, show no text left in English and ask for no text
// that has no translation, helpers that translate in their caller's context
// included.

#include "BridgeFixture.h"
#include "GuiResources.h"
#include "UntranslatedTexts.h"

#include "admin/CLogInfoClient.h"
#include "admin/CSysBaseConfig.h"
#include "admin/CSystemConfigWidget.h"
#include "app/AppStartup.h"
#include "app/CFuncWidgetManager.h"
#include "app/FunctionId.h"
#include "app/ProgramTranslator.h"
#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/ConfigTypes.h"
#include "shell/CHomeWidget.h"
#include "shell/CLoginDlg.h"
#include "shell/FancyMessageBox.h"
#include "shell/LocaleTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>

#include <memory>

namespace {

struct Language {
    const char* name;
    const char* language;     // the translation of "Language" in CSysBaseConfig
    const char* qtCancel;     // Qt's own "Cancel" of QPlatformTheme
};

const Language kLanguages[] = {
    {"SimpChinese", "语言", "取消"},
    {"TradChinese", "語言", "取消"},
    {"Russian", "Язык", "Отмена"},
};

QString translationFile(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/translations/") + name;
}

// The English texts of the translation table (gui/translations/texts.tsv)
// that the language, the n-th of languages.txt, writes otherwise somewhere.
QSet<QString> translatedSources(const QString& language)
{
    QStringList languages;
    QFile list(QStringLiteral(OSTREL_TRANSLATION_FOLDER "/languages.txt"));
    if (list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'))) {
            const QString name = line.section(QLatin1Char(' '), 0, 0).trimmed();
            if (!name.isEmpty() && !name.startsWith(QLatin1Char('#')))
                languages << name;
        }
    }
    const int column = 3 + int(languages.indexOf(language));
    QSet<QString> sources;
    QFile table(QStringLiteral(OSTREL_TRANSLATION_FOLDER "/texts.tsv"));
    if (column < 3 || !table.open(QIODevice::ReadOnly | QIODevice::Text))
        return sources;
    const auto unescape = [](QString t) {
        return t.replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\t"), QLatin1String("\t"))
            .replace(QLatin1String("\\\\"), QLatin1String("\\"));
    };
    for (const QString& line : QString::fromUtf8(table.readAll()).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (line.startsWith(QLatin1Char('#')) || fields.size() <= column)
            continue;
        if (fields.at(column) != fields.at(1))
            sources.insert(unescape(fields.at(1)));
    }
    return sources;
}

// Installs a language's two translators for the object's life.
class InstalledLanguage {
public:
    explicit InstalledLanguage(const QString& name) : m_translated(translatedSources(name))
    {
        m_ok = m_program.load(translationFile(name + QLatin1String(".qm"))) &&
               m_qt.load(translationFile(name + QLatin1String("_Qt.qm")));
        QCoreApplication::installTranslator(&m_program);
        QCoreApplication::installTranslator(&m_qt);
    }
    ~InstalledLanguage()
    {
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_program);
    }
    bool ok() const { return m_ok && !m_translated.isEmpty(); }
    // True when text is one of the program's English texts that this
    // language writes otherwise somewhere: shown so, it was left English.
    bool leftEnglish(const QString& text) const { return m_translated.contains(text); }

private:
    QSet<QString> m_translated;
    ProgramTranslator m_program;
    QTranslator m_qt;
    bool m_ok = false;
};

// Every text a person reads on the widget and its children.
QStringList shownTexts(QWidget* root)
{
    QStringList texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (w->isWindow() && !w->windowTitle().isEmpty())
            texts << w->windowTitle();
        if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text() << b->toolTip();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << g->title();
        else if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        } else if (auto* e = qobject_cast<QLineEdit*>(w))
            texts << e->placeholderText();
        else if (auto* h = qobject_cast<QHeaderView*>(w)) {
            if (h->model()) {
                for (int i = 0; i < h->count(); ++i)
                    texts << h->model()->headerData(i, h->orientation()).toString();
            }
        }
    }
    texts.removeAll(QString());
    return texts;
}

QStringList leftEnglish(const InstalledLanguage& language, QWidget* root)
{
    QStringList out;
    for (const QString& text : shownTexts(root)) {
        // The language list names English in English.
        if (text != QLatin1String("English") && language.leftEnglish(text))
            out << text;
    }
    out.removeDuplicates();
    return out;
}

} // namespace

TEST(Translations, EachLanguageLoadsWithQtsOwnTexts)
{
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.name);
        InstalledLanguage language(QString::fromLatin1(l.name));
        ASSERT_TRUE(language.ok()) << "missing " << translationFile(QString::fromLatin1(l.name)).toStdString();
        EXPECT_EQ(QCoreApplication::translate("CSysBaseConfig", "Language"), QString::fromUtf8(l.language));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(l.qtCancel));
        // A text asked for in a context where the program has no translation
        // of it stays as it is: nothing falls back on another place's text.
        EXPECT_EQ(QCoreApplication::translate("SomeCallersContext", "Language"), QStringLiteral("Language"));
    }
    // No translator: the English source.
    EXPECT_EQ(QCoreApplication::translate("CSysBaseConfig", "Language"), QStringLiteral("Language"));
}

TEST(Translations, EachTextReadsAsItStands)
{
    // One English word, two places, two meanings: a unit and a window
    // button, a unit and an ordinal, a state and a command.
    struct Case {
        const char* context;
        const char* source;
        const char* texts[3]; // SimpChinese, TradChinese, Russian
    };
    const Case cases[] = {
        {"CNetNTPConfig", "min", {"分钟", "分鐘", "мин"}},
        {"CTitleBar", "Minimize", {"最小化", "最小化", "Свернуть"}},
        {"CRecordConfig", "seconds", {"秒", "秒", "с"}},
        {"CDSTSettingDlg", "Second", {"第二个", "第二個", "2-я неделя"}},
        {"CMainTabBar", "Restore", {"还原", "還原", "Восстановить"}},
        {"CDiskConfig", "Normal", {"正常", "正常", "Исправен"}},
        {"CModelManager", "%1: ended", {"%1 结束", "%1 結束", "%1: конец"}},
        {"CPlaybackToolBtnPanel", "Stop", {"停止", "停止", "Стоп"}},
        // The client right that gates all live video and tours, not the
        // saved views.
        {"CUserAuthorityWidget", "Live View", {"预览", "即時監看", "Просмотр"}},
        // The device account page's buttons are commands, as their
        // neighbours «Удалить пользователя», «Изменить группу».
        {"CUserManagerConfig", "Add User", {"添加用户", "新增使用者", "Добавить пользователя"}},
        {"CUserManagerConfig", "Add Group", {"添加分组", "新增群組", "Добавить группу"}},
        {"CUserManagerConfig", "Edit User", {"修改用户", "修改使用者", "Изменить пользователя"}},
        {"CUserManagerConfig", "Delete Group", {"删除分组", "刪除群組", "Удалить группу"}},
        {"CUserManagerConfig", "Change Password", {"修改密码", "修改密碼", "Сменить пароль"}},
    };
    for (int l = 0; l < 3; ++l) {
        SCOPED_TRACE(kLanguages[l].name);
        InstalledLanguage language(QString::fromLatin1(kLanguages[l].name));
        ASSERT_TRUE(language.ok());
        for (const Case& c : cases)
            EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.texts[l]))
                << c.context << ": " << c.source;
        // A count takes the language's plural form.
        if (QLatin1String(kLanguages[l].name) == QLatin1String("Russian")) {
            EXPECT_EQ(QCoreApplication::translate("CVToolBtnPanel", "%n Split", nullptr, 1), QStringLiteral("1 окно"));
            EXPECT_EQ(QCoreApplication::translate("CVToolBtnPanel", "%n Split", nullptr, 4), QStringLiteral("4 окна"));
            EXPECT_EQ(QCoreApplication::translate("CVToolBtnPanel", "%n Split", nullptr, 9), QStringLiteral("9 окон"));
        }
    }
}

// The tips of a configuration page's read and save name the page's settings
// once: the name of the settings is no second "settings" (English
// "Could not read the Config settings", Chinese 保存录像配置配置).
TEST(Translations, ConfigTipsNameTheirSettingsOnce)
{
    struct Word {
        const char* language; // empty: English
        const char* settings; // the word for settings in the tips
    };
    const Word words[] = {{"", "settings"}, {"SimpChinese", "配置"}, {"TradChinese", "設定"}, {"Russian", "настро"}};
    for (const Word& w : words) {
        SCOPED_TRACE(*w.language ? w.language : "English");
        std::unique_ptr<InstalledLanguage> language;
        if (*w.language) {
            language = std::make_unique<InstalledLanguage>(QString::fromLatin1(w.language));
            ASSERT_TRUE(language->ok());
        }
        int named = 0;
        for (int type = 0; type <= 93; ++type) {
            const DeviceConfig::ConfigTypeInfo& info = DeviceConfig::configTypeInfo(type);
            if (!info.readName && !info.saveName)
                continue;
            ++named;
            for (const QString& tip : {CConfigPageBase::readTip(type, -4), CConfigPageBase::saveTip(type, -4)})
                EXPECT_EQ(tip.count(QString::fromUtf8(w.settings), Qt::CaseInsensitive), 1)
                    << type << ": " << tip.toStdString();
        }
        EXPECT_GE(named, 20);
    }
    EXPECT_EQ(CConfigPageBase::readTip(64, -4).left(46), QStringLiteral("Could not read the Auto Maintenance settings: "));
}

// The client log keeps its remarks in English; the log page shows them in
// the language of the moment, a remark with a value (a failed download's
// range) included, its value as it was written.
TEST(Translations, ClientLogRemarksReadInTheLanguage)
{
    const QString range = QStringLiteral("2026-03-04 10:00:00-10:30:00");
    struct Case {
        QString stored;
        const char* texts[3]; // SimpChinese, TradChinese, Russian
    };
    const Case cases[] = {
        {QStringLiteral("Local Playback"), {"本地回放", "本機回放", "Локальное воспроизведение"}},
        {QStringLiteral("Failed, folder not writable: ") + range,
         {"失败，文件夹不可写：%1", "失敗，資料夾無法寫入：%1", "Не удалось, папка недоступна для записи: %1"}},
        {QStringLiteral("Failed: ") + range, {"失败：%1", "失敗：%1", "Не удалось: %1"}},
        {range, {"%1", "%1", "%1"}},
    };
    for (int l = 0; l < 3; ++l) {
        SCOPED_TRACE(kLanguages[l].name);
        InstalledLanguage language(QString::fromLatin1(kLanguages[l].name));
        ASSERT_TRUE(language.ok());
        for (const Case& c : cases) {
            QString expected = QString::fromUtf8(c.texts[l]);
            expected.replace(QLatin1String("%1"), range);
            EXPECT_EQ(CLogInfoClient::remarkText(c.stored).toStdString(), expected.toStdString());
        }
    }
}

TEST(Translations, NumbersDatesAndSizesTakeTheLanguagesForm)
{
    struct Case {
        const char* language;
        const char* size;       // 1.5 GB
        const char* dateFormat; // of a date edit
    };
    const Case cases[] = {
        {"Russian", "1,5 ГБ", "dd.MM.yyyy"},
        {"SimpChinese", "1.5GB", "yyyy/M/d"},
        {"TradChinese", "1.5 GB", "yyyy/M/d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_EQ(AppStartup::installTranslations(GuiResources::builtFolder(), QString::fromLatin1(c.language)), 2);
        EXPECT_EQ(LocaleTexts::kilobytes(3 * 512 * 1024), QString::fromUtf8(c.size));
        EXPECT_EQ(LocaleTexts::dateFormat(), QString::fromLatin1(c.dateFormat));
        EXPECT_FALSE(LocaleTexts::timeFormat(true).contains(QLatin1Char('t')));
        EXPECT_TRUE(LocaleTexts::timeFormat(true).contains(QLatin1String("ss")));
    }
    AppStartup::installTranslations(GuiResources::builtFolder(), QStringLiteral("English"));
    EXPECT_EQ(LocaleTexts::kilobytes(3 * 512 * 1024), QStringLiteral("1.5 GB"));
}

class TranslatedPagesTest : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        CLocalSettings::setLanguage(QStringLiteral("English"));
        FancyMessageBox::instance();
    }
    void TearDown() override
    {
        CFuncWidgetManager::destroy();
        BridgeTest::TearDown();
    }
};

TEST_F(TranslatedPagesTest, TheLanguageListNamesEachLanguageInItsOwnAndDefaultPicksTheFirstStartsLanguage)
{
    // Each language under its own name, whatever the language of the page,
    // English (no translation file) included (the order of the entries is
    // the system settings test's).
    for (const char* pageLanguage : {"Russian", "English"}) {
        SCOPED_TRACE(pageLanguage);
        std::unique_ptr<InstalledLanguage> language;
        if (QLatin1String(pageLanguage) != QLatin1String("English"))
            language = std::make_unique<InstalledLanguage>(QString::fromLatin1(pageLanguage));
        CSystemConfigWidget page;
        CSysBaseConfig* tab = page.baseConfig();
        page.show();
        QStringList texts;
        for (int i = 0; i < tab->comboBoxLanguage->count(); ++i)
            texts << tab->comboBoxLanguage->itemText(i);
        EXPECT_EQ(texts, QStringList({"Русский", "简体中文", "繁體中文", "English"}));
        EXPECT_EQ(tab->comboBoxLanguage->currentData().toString(), QStringLiteral("English"));

        // "Default" picks the language of a first start, whatever the page's
        // language: this system's locale has no translation, so English.
        tab->comboBoxLanguage->setCurrentIndex(tab->comboBoxLanguage->findData(QStringLiteral("SimpChinese")));
        QMetaObject::invokeMethod(tab, "onSettingDefault");
        EXPECT_EQ(tab->comboBoxLanguage->currentData().toString(), QStringLiteral("English"));
    }
}

TEST_F(TranslatedPagesTest, EveryPageShowsItsTextsTranslated)
{
    // Every function window once, with the login dialog and the home page,
    // in each language.
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.name);
        UntranslatedTexts untranslated;
        InstalledLanguage language(QString::fromLatin1(l.name));
        ASSERT_TRUE(language.ok());
        QList<QWidget*> pages;
        auto login = std::make_unique<CLoginDlg>();
        auto home = std::make_unique<CHomeWidget>();
        pages << login.get() << home.get();
        for (int id = FuncHome; id <= FuncLast; ++id) {
            if (QWidget* w = CFuncWidgetManager::instance()->getFunctionWidget(id))
                pages << w;
        }
        ASSERT_GE(pages.size(), 15);
        int texts = 0;
        for (QWidget* page : pages) {
            page->show();
            QCoreApplication::processEvents();
            texts += shownTexts(page).size();
            const QStringList english = leftEnglish(language, page);
            EXPECT_TRUE(english.isEmpty()) << page->metaObject()->className() << " shows in English: \""
                                           << english.join(QStringLiteral("\", \"")).toStdString() << "\"";
            page->hide();
        }
        EXPECT_GE(texts, 300);
        // Every text the pages asked to translate had a translation (a text
        // a helper translates in its caller's context is listed in
        // gui/app/CallerContextTexts.cpp).
        EXPECT_TRUE(untranslated.texts().isEmpty())
            << "translated nowhere: " << untranslated.texts().join(QStringLiteral(", ")).toStdString();
        // The pages were built in this language: the next one builds its own.
        CFuncWidgetManager::destroy();
    }
}

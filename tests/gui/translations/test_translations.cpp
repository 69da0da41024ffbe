// The translations beside the program: each shipped language loads with Qt's
// own texts, the language list of the system settings offers them (and
// "Default" picks Simplified Chinese), and the program's pages, built in each
// language, show no text left in English and ask for no text that has no
// translation, helpers that translate in their caller's context included.

#include "BridgeFixture.h"

#include "admin/CSysBaseConfig.h"
#include "admin/CSystemConfigWidget.h"
#include "app/CFuncWidgetManager.h"
#include "app/FunctionId.h"
#include "app/ProgramTranslator.h"
#include "shell/CHomeWidget.h"
#include "shell/CLoginDlg.h"
#include "shell/FancyMessageBox.h"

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

// Installs a language's two translators for the object's life.
class InstalledLanguage {
public:
    explicit InstalledLanguage(const QString& name)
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
    bool ok() const { return m_ok; }
    // True when text is one of the program's English texts that this
    // language translates to something else: shown so, it was left English.
    bool leftEnglish(const QString& text) const
    {
        const QByteArray source = text.toUtf8();
        const QString translated = m_program.QTranslator::translate(ProgramTranslator::kAnyContext, source.constData());
        return !translated.isNull() && translated != text;
    }

private:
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

// Installed before the language's translators, it is asked only for what
// none of them translates, and keeps those texts (in their contexts). Texts
// without a letter (numbers, separators) and Qt's own contexts are not kept.
class UntranslatedTexts : public QTranslator {
public:
    UntranslatedTexts() { QCoreApplication::installTranslator(this); }
    ~UntranslatedTexts() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        const QString text = QString::fromUtf8(sourceText);
        const QString where = QString::fromUtf8(context);
        if (text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) && !where.startsWith(QLatin1Char('Q')))
            m_texts.insert(QStringLiteral("%1: \"%2\"").arg(where, text));
        return QString();
    }
    QStringList texts() const
    {
        QStringList list = m_texts.values();
        list.sort();
        return list;
    }

private:
    mutable QSet<QString> m_texts;
};

QStringList leftEnglish(const InstalledLanguage& language, QWidget* root)
{
    QStringList out;
    for (const QString& text : shownTexts(root)) {
        if (language.leftEnglish(text))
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
        // A text asked for in a context that only a caller names at run time.
        EXPECT_EQ(QCoreApplication::translate("SomeCallersContext", "Language"), QString::fromUtf8(l.language));
    }
    // No translator: the English source.
    EXPECT_EQ(QCoreApplication::translate("CSysBaseConfig", "Language"), QStringLiteral("Language"));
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

TEST_F(TranslatedPagesTest, TheLanguageListNamesEachLanguageInItsOwnAndDefaultPicksSimplifiedChinese)
{
    InstalledLanguage russian(QStringLiteral("Russian"));
    CSystemConfigWidget page;
    CSysBaseConfig* tab = page.baseConfig();
    page.show();
    // Each language under its own name, whatever the language of the page
    // (the order of the entries is the system settings test's).
    QStringList texts;
    for (int i = 0; i < tab->comboBoxLanguage->count(); ++i)
        texts << tab->comboBoxLanguage->itemText(i);
    EXPECT_EQ(texts, QStringList({"Русский", "简体中文", "繁體中文", "English"}));
    EXPECT_EQ(tab->comboBoxLanguage->currentData().toString(), QStringLiteral("English"));

    QMetaObject::invokeMethod(tab, "onSettingDefault");
    EXPECT_EQ(tab->comboBoxLanguage->currentData().toString(), QStringLiteral("SimpChinese"));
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

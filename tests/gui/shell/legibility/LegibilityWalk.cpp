// The screen check walked over the program as a person meets it: the login
// dialog, the main window with its home page, and every function window the
// tab bar opens, in each skin and each language the program ships, on a
// private X server with a simulated recorder online. Every finding goes into
// one report (screenshots/legibility/report.txt), each page's picture is kept
// (screenshots/legibility/<skin>-<language>/), with the findings outlined on
// the pictures of failing pages; the test fails for any finding that the
// allow-list beside this file does not name with its reason.
//
// OSTREL_LEGIBILITY_SKINS / OSTREL_LEGIBILITY_LANGUAGES (comma-separated)
// narrow the walk by hand; the suite walks everything.
#include "Legibility.h"

#include "../main/ShellMainFixture.h"
#include "DevSimProcess.h"
#include "OnDisplay.h"

#include "app/AppStartup.h"
#include "app/FunctionId.h"
#include "shell/CLoginDlg.h"
#include "shell/CMainTabBar.h"
#include "shell/COstrelMainWidget.h"

#include <QDir>
#include <QFile>
#include <QStackedLayout>
#include <QStyle>
#include <QTextStream>
#include <QTranslator>

#include <memory>

namespace {

const char* const kIni = "[device.Rec]\n"
                         "address = 127.0.0.61\n"
                         "password = pw\n"
                         "analog = 4\n"
                         "alarm_in = 2\n"
                         "alarm_out = 1\n";

QStringList fromEnvironment(const char* name, const QStringList& all)
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        return all;
    QStringList wanted;
    for (const QString& v : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (all.contains(v))
            wanted << v;
    return wanted;
}

class LegibilityWalk : public ShellMainTest {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(sim.start(kIni, &error)) << error;
        ShellMainTest::SetUp();
        const auto address = sim.device("Rec");
        QSignalSpy connected(logic, &CGlobalLogic::deviceConnected);
        ASSERT_GT(logic->addDevice(0, 0, QString::fromStdString(address.ip), address.port, QString(), "admin", "pw",
                                   QStringLiteral("Rec"), 0),
                  0);
        ASSERT_TRUE(waitUntil([&] { return !connected.isEmpty(); }, 30000)) << "the recorder never came online";
        folder = QDir::cleanPath(screenprobe::screenshotFolder() + QLatin1String("/legibility"));
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        for (QTranslator* t : translators) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        translators.clear();
        ShellMainTest::TearDown();
    }

    // The languages beside the program: English (the source texts) and one
    // per translation file.
    QStringList languages() const
    {
        QStringList out{QStringLiteral("English")};
        const QDir dir(GuiResources::builtFolder() + QLatin1String("/translations"));
        for (const QString& qm : dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
            if (!qm.endsWith(QLatin1String("_Qt.qm")))
                out << qm.chopped(3);
        return out;
    }

    void applySkinAndLanguage(const QString& skin, const QString& language)
    {
        // The video cells load the skin of the client settings again.
        CLocalSettings::setTheme(skin);
        loadSkinFrom(home.path(), skin);
        QApplication::setPalette(skinPalette(QApplication::style()->standardPalette()));
        qApp->setStyleSheet(skinStyleSheet());
        for (QTranslator* t : translators) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        translators.clear();
        if (language == QLatin1String("English"))
            return;
        const QString dir = GuiResources::builtFolder() + QLatin1String("/translations");
        for (const QString& name : {language, language + QLatin1String("_Qt")}) {
            auto* t = new QTranslator;
            if (t->load(name, dir)) {
                QCoreApplication::installTranslator(t);
                translators << t;
            } else {
                delete t;
            }
        }
    }

    // Checks the shown window, keeps its picture and its findings.
    void checkWindow(QWidget* window, const QString& page, const QString& shotFolder)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QList<legibility::Finding> found = legibility::check(window, page);
        const QString name = QString(page).replace(QLatin1Char('/'), QLatin1Char('_'));
        window->grab().save(shotFolder + QLatin1Char('/') + name + QLatin1String(".png"));
        QList<legibility::Finding> failing;
        for (const legibility::Finding& f : found) {
            const bool allowed = allow.allows(f);
            report << (allowed ? QStringLiteral("allowed\t") : QStringLiteral("FINDING\t")) + legibility::describe(f);
            if (!allowed)
                failing << f;
        }
        counts[page.section(QLatin1Char('/'), 0, 1)] += failing.size();
        if (!failing.isEmpty()) {
            legibility::saveOutlined(window, failing, shotFolder + QLatin1Char('/') + name + QLatin1String("-findings.png"));
            findings += failing.size();
        }
    }

    void walk(const QString& skin, const QString& language)
    {
        applySkinAndLanguage(skin, language);
        const QString key = skin + QLatin1Char('/') + language;
        const QString shots = folder + QLatin1Char('/') + skin + QLatin1Char('-') + language;
        QDir().mkpath(shots);

        {
            CLoginDlg login;
            login.show();
            ASSERT_TRUE(waitUntil([&] { return login.isVisible(); }));
            checkWindow(&login, key + QLatin1String("/login"), shots);
        }

        auto window = std::make_unique<COstrelMainWidget>(nullptr, Qt::FramelessWindowHint, false);
        window->resize(1280, 800);
        window->show();
        ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
        checkWindow(window.get(), key + QLatin1String("/home"), shots);
        for (int id = FuncMonitorPage1; id <= FuncLast; ++id) {
            if (!window->hasFunction(id) || id == FuncDesktopAlarmTip)
                continue;
            window->onSelectedFuction(id);
            QWidget* page = window->function(id).page.data();
            if (!page)
                continue;
            ASSERT_TRUE(waitUntil([&] { return page->isVisible(); })) << id;
            checkWindow(window.get(), key + QStringLiteral("/function%1-%2").arg(id, 2, 10, QLatin1Char('0'))
                                          .arg(page->metaObject()->className()),
                        shots);
        }
        window.reset();
        CFuncWidgetManager::destroy();
    }

    DevSimProcess sim;
    QString folder;
    QList<QTranslator*> translators;
    legibility::AllowList allow;
    QStringList report;
    QMap<QString, int> counts;
    int findings = 0;
};

TEST_F(LegibilityWalk, EveryWindowReadsWholeAndClearInEverySkinAndLanguage)
{
    QString error;
    ASSERT_TRUE(allow.load(QStringLiteral(OSTREL_LEGIBILITY_ALLOW), &error)) << error.toStdString();
    const QStringList skins = fromEnvironment("OSTREL_LEGIBILITY_SKINS", {QStringLiteral("default"), QStringLiteral("light")});
    const QStringList langs = fromEnvironment("OSTREL_LEGIBILITY_LANGUAGES", languages());
    for (const QString& skin : skins)
        for (const QString& language : langs)
            walk(skin, language);

    QFile out(folder + QLatin1String("/report.txt"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream ts(&out);
    ts.setCodec("UTF-8");
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        ts << "# " << it.key() << ": " << it.value() << " findings\n";
    for (const QString& line : report)
        ts << line << '\n';
    out.close();
    EXPECT_EQ(findings, 0) << "findings outside the allow-list; see " << out.fileName().toStdString();
}

} // namespace

// The screen check walked over the program as a person meets it: the login
// dialog, the main window with its home page, every function window the tab
// bar opens, the dialogs the pages open with a button and the configuration
// window of a simulated recorder, camera and network recorder, in each skin
// and each language the program ships, on a private X server. The findings
// of each skin and language go into one report
// (screenshots/legibility/report-<skin>-<language>.txt), each page's picture is kept
// (screenshots/legibility/<skin>-<language>/), with the findings outlined on
// the pictures of failing pages; the test fails for any finding that the
// allow-list beside this file does not name with its reason, and in another
// language than English for any text a window asks for that the language
// does not translate where it stands.
//
// OSTREL_LEGIBILITY_LANGUAGES names the languages walked (comma-separated,
// or "all"; English when unset), OSTREL_LEGIBILITY_SKINS the skins (both
// when unset): the suite runs the test once per skin and language, so that
// each run stays short.
#include "Legibility.h"

#include "../main/ShellMainFixture.h"
#include "DevSimProcess.h"
#include "OnDisplay.h"
#include "QueuedSpy.h"
#include "UntranslatedTexts.h"

#include "app/AppStartup.h"
#include "app/CAboutDialog.h"
#include "devconfig/alarm/CAlarmPeriod.h"
#include "devconfig/image/CDSTSettingDlg.h"
#include "devconfig/image/CRegionalCoverageWidget.h"
#include "devconfig/image/CRemoteChannelDlg.h"
#include "devconfig/image/CRemoteNetSetDlg.h"
#include "devconfig/storage/CDiskPartitionWidget.h"
#include "devconfig/users/CAccountDialog.h"
#include "devices/CAddGroupDlg.h"
#include "devices/CDeviceEditDlg.h"
#include "liveview/CAddViewProjectDlg.h"
#include "liveview/CCaptureDialog.h"
#include "liveview/CPointTourDialog.h"
#include "playback/CDownloadByTimeDialog.h"
#include "shell/CMessageBox.h"
#include "shell/CWizardDlg.h"
#include "tour/CTourSchemeDlg.h"
#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CConfigTabWindow.h"
#include "devconfig/frame/CDeviceConfigPanel.h"
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devconfig/frame/ConfigContext.h"
#include "devices/CDeviceTreeWidget.h"
#include "app/FunctionId.h"
#include "shell/CLoginDlg.h"
#include "shell/CMainTabBar.h"
#include "shell/COstrelMainWidget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPair>
#include <QSet>
#include <QTabWidget>
#include <QFile>
#include <QStackedLayout>
#include <QStyle>
#include <QTextStream>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// A recorder, a camera and a network recorder of digital channels.
const char* const kIni = "[device.Rec]\n"
                         "address = 127.0.0.61\n"
                         "password = pw\n"
                         "analog = 4\n"
                         "alarm_in = 2\n"
                         "alarm_out = 1\n"
                         "[device.Cam]\n"
                         "address = 127.0.0.62\n"
                         "password = pw\n"
                         "analog = 1\n"
                         "dev_type = 2\n"
                         "ptz = 1\n"
                         "alarm_in = 1\n"
                         "alarm_out = 1\n"
                         "[device.Nvr]\n"
                         "address = 127.0.0.63\n"
                         "password = pw\n"
                         "analog = 0\n"
                         "digital = 4\n"
                         "dev_type = 3\n";
const char* const kDevices[] = {"Rec", "Cam", "Nvr"};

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
        QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
        for (const char* name : kDevices) {
            const auto address = sim.device(name);
            const long id = logic->addDevice(0, 0, QString::fromStdString(address.ip), address.port, QString(), "admin",
                                             "pw", QString::fromLatin1(name), 0);
            ASSERT_GT(id, 0) << name;
            devices.append(id);
        }
        ASSERT_TRUE(waitUntil([&] {
            QSet<long> online;
            for (const QList<QVariant>& args : connected)
                online.insert(args.at(0).toLongLong());
            return online.size() == devices.size();
        }, 60000)) << "a device never came online";
        // Runs for other languages share the folder: each clears what it
        // writes itself.
        folder = QDir::cleanPath(screenprobe::screenshotFolder() + QLatin1String("/legibility"));
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        // Back to English for the tests that follow.
        AppStartup::installTranslations(GuiResources::builtFolder(), QStringLiteral("English"));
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
        // The program's own translators, so that the texts helpers translate
        // in their caller's context are found as the program finds them.
        // English has no file: the translators are left empty.
        AppStartup::installTranslations(GuiResources::builtFolder(), language);
        // The program picks its language once, before it fills the shared
        // models (headers, group and state texts); so does each walk: the
        // models are built again after the login's device list, and the
        // devices, online already, are entered as the bridge enters a
        // successful login.
        CModelManager::destroy();
        models = CModelManager::instance();
        logic->getLocalDeviceList();
        for (long id : devices) {
            emit logic->updateDeviceStatus(id, 1);
            emit logic->deviceConnected(id);
        }
    }

    // Checks the shown window, keeps its picture and its findings.
    void checkWindow(QWidget* window, const QString& page, const QString& shotFolder)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // A window whose layout needs more room than it was given grows to
        // its layout's minimum through the X server, which answers in its
        // own time: the window is checked at that size.
        if (window->isWindow())
            EXPECT_TRUE(waitUntil([&] {
                return window->width() >= window->minimumWidth() && window->height() >= window->minimumHeight();
            })) << page.toStdString() << ": never reached its layout's minimum size";
        const QList<legibility::Finding> found = legibility::check(window, page);
        const QString name = QString(page).replace(QLatin1Char('/'), QLatin1Char('_'));
        // Light compression: the walk keeps a few hundred pictures.
        window->grab().save(shotFolder + QLatin1Char('/') + name + QLatin1String(".png"), "PNG", 90);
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
        // Every text a window asks for in another language has its
        // translation where it stands (installed before the language's
        // translators, the recorder hears only of texts none of them has).
        std::unique_ptr<UntranslatedTexts> untranslated;
        if (language != QLatin1String("English"))
            untranslated = std::make_unique<UntranslatedTexts>();
        walkWindows(skin, language);
        if (untranslated) {
            const QString key = skin + QLatin1Char('/') + language;
            for (const QString& text : untranslated->texts())
                report << QStringLiteral("UNTRANSLATED\t%1/%2").arg(key, text);
            EXPECT_TRUE(untranslated->texts().isEmpty())
                << key.toStdString() << " asks for texts translated nowhere: "
                << untranslated->texts().join(QStringLiteral(", ")).toStdString();
        }
    }

    void walkWindows(const QString& skin, const QString& language)
    {
        applySkinAndLanguage(skin, language);
        const QString key = skin + QLatin1Char('/') + language;
        const QString shots = folder + QLatin1Char('/') + skin + QLatin1Char('-') + language;
        QDir(shots).removeRecursively();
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
        walkDialogs(key, shots);
        walkDeviceConfig(key, shots);
    }

    // The dialogs the pages open with a button, each shown on its own as the
    // button shows it, then closed.
    void walkDialogs(const QString& key, const QString& shots)
    {
        Tamber_RecordInfo record;
        std::memset(&record, 0, sizeof record);
        const QList<QPair<const char*, std::function<QWidget*()>>> dialogs = {
            {"add-device", [] { return new CDeviceEditDlg; }},
            {"add-group", [] { return new CAddGroupDlg; }},
            {"period", [] { return new CAlarmPeriod; }},
            {"region", [] { return new CRegionalCoverageWidget(QRect(0, 0, 704, 576), nullptr); }},
            {"partition", [] { return new CDiskPartitionWidget; }},
            {"account", [] { return new CAccountDialog; }},
            {"remote-channel", [] { return new CRemoteChannelDlg; }},
            {"address", [] { return new CRemoteNetSetDlg; }},
            {"summer-time", [] { return new CDSTSettingDlg; }},
            {"download-by-time", [&record] { return new CDownloadByTimeDialog(&record); }},
            {"capture", [] { return new CCaptureDialog; }},
            {"about", [] { return new CAboutDialog; }},
            {"wizard", [] { return new CWizardDlg; }},
            {"save-view", [] { return new CAddViewProjectDlg; }},
            {"cruise-point", [] { return new CPointTourDialog; }},
            {"tour-scheme", [] { return new CTourSchemeDlg; }},
            {"question", [] {
                 return new CMessageBox(QMessageBox::Question, QObject::tr("Prompt"),
                                        QObject::tr("Are you sure to delete the selected device?"),
                                        QDialogButtonBox::Ok | QDialogButtonBox::Cancel, nullptr, true);
             }},
        };
        for (const auto& d : dialogs) {
            std::unique_ptr<QWidget> dialog(d.second());
            dialog->show();
            if (!waitUntil([&] { return dialog->isVisible(); }))
                continue;
            checkWindow(dialog.get(), key + QLatin1String("/dialog-") + QLatin1String(d.first), shots);
            dialog->hide();
        }
    }

    // Waits until no configuration page inside the page is still reading
    // (a page that never answers is checked as it stands after the wait).
    static void waitForPages(QWidget* page)
    {
        waitUntil([page] {
            for (CConfigPageBase* p : page->findChildren<CConfigPageBase*>())
                if (p->isVisible() && p->state() == CConfigPageBase::State::Reading)
                    return false;
            auto* self = qobject_cast<CConfigPageBase*>(page);
            return !self || self->state() != CConfigPageBase::State::Reading;
        }, 15000);
    }

    // Every page and tab of the configuration window, for each device at
    // its device level and for its first channel.
    void walkDeviceConfig(const QString& key, const QString& shots)
    {
        auto window = std::make_unique<CDeviceConfigWidget>();
        window->resize(1280, 800);
        window->show();
        ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
        auto* tree = qobject_cast<CDeviceTreeWidget*>(window->tree());
        ASSERT_TRUE(tree);
        for (int d = 0; d < devices.size(); ++d) {
            for (int channel : {-1, 0}) {
                window->onReturnMainPanel();
                emit tree->channelClicked(devices.at(d), channel);
                if (!waitUntil([&] { return window->panel()->holdsCurrentTarget(); }, 15000))
                    continue;
                const QString where = key + QStringLiteral("/config-%1-%2").arg(QLatin1String(kDevices[d]))
                                                .arg(channel < 0 ? QStringLiteral("device") : QStringLiteral("ch%1").arg(channel));
                checkWindow(window.get(), where + QLatin1String("-panel"), shots);
                for (int id = 17; id <= 33; ++id) {
                    if (!window->panel()->isFunctionShown(id))
                        continue;
                    window->onFunctionSelected(id);
                    QWidget* page = window->page(id);
                    if (!page || !page->isVisible())
                        continue;
                    const QString name = where + QStringLiteral("-%1").arg(page->metaObject()->className());
                    if (auto* tabs = qobject_cast<CConfigTabWindow*>(page)) {
                        for (int t = 0; t < tabs->tabWidget()->count(); ++t) {
                            tabs->tabWidget()->setCurrentIndex(t);
                            QWidget* tab = tabs->tabWidget()->currentWidget();
                            if (!tab)
                                continue;
                            waitForPages(tab);
                            checkWindow(window.get(), name + QStringLiteral("-tab%1-%2").arg(t).arg(tab->metaObject()->className()),
                                        shots);
                        }
                    } else {
                        waitForPages(page);
                        checkWindow(window.get(), name, shots);
                    }
                    window->onReturnMainPanel();
                }
            }
        }
        window.reset();
        DeviceConfig::resetContext();
    }

    DevSimProcess sim;
    QList<long> devices;
    QString folder;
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
    const QString wanted = qEnvironmentVariable("OSTREL_LEGIBILITY_LANGUAGES");
    const QStringList langs = wanted == QLatin1String("all") ? languages()
                              : wanted.isEmpty()            ? QStringList{QStringLiteral("English")}
                                                            : fromEnvironment("OSTREL_LEGIBILITY_LANGUAGES", languages());
    // A language named but not shipped walks nothing: that is no pass.
    ASSERT_FALSE(langs.isEmpty()) << "no shipped language in " << wanted.toStdString();
    ASSERT_FALSE(skins.isEmpty());
    QMap<QString, qint64> walkMs;
    for (const QString& skin : skins) {
        for (const QString& language : langs) {
            QElapsedTimer clock;
            clock.start();
            walk(skin, language);
            walkMs[skin + QLatin1Char('/') + language] = clock.elapsed();
        }
    }

    // One report per skin and language.
    QStringList reports;
    for (const QString& skin : skins) {
        for (const QString& language : langs) {
            const QString key = skin + QLatin1Char('/') + language;
            QFile out(folder + QStringLiteral("/report-%1-%2.txt").arg(skin, language));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text)) << out.fileName().toStdString();
            QTextStream ts(&out);
            ts.setCodec("UTF-8");
            ts << "# " << key << ": " << counts.value(key) << " findings, walked in " << walkMs.value(key) / 1000.0
               << " s\n";
            for (const QString& line : report)
                if (line.section(QLatin1Char('\t'), 1, 1).startsWith(key + QLatin1Char('/')))
                    ts << line << '\n';
            reports << out.fileName();
        }
    }
    EXPECT_EQ(findings, 0) << "findings outside the allow-list; see " << reports.join(QLatin1String(", ")).toStdString();
}

} // namespace

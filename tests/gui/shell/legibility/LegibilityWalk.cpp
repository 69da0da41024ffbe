// The screen check walked over the program as a person meets it, on a
// private X server under a window manager (openbox): the login dialog, the
// main window at the size it opens with (its smallest) with its home page and
// every function window the tab bar opens (the alarm list holding alarms, the playback list records, the
// e-map a camera in alarm), what shows for a moment or on top (the fading
// notices, the desktop alarm counter, the PTZ and colour panels, pop-up
// menus), every dialog the pages open and the configuration window of a
// simulated recorder, camera and network recorder, in each skin and each
// language the program ships. The findings of each skin, language and part
// go into one report (screenshots/legibility/report-<skin>-<language>[-<part>].txt),
// each page's picture is kept (screenshots/legibility/<skin>-<language>/),
// with the findings outlined on the pictures of failing pages; the test fails
// for any finding that the allow-list beside this file does not name with
// its reason, and in another language than English for any text a window
// asks for that the language does not translate where it stands.
//
// OSTREL_LEGIBILITY_LANGUAGES names the languages walked (comma-separated,
// or "all"; English when unset), OSTREL_LEGIBILITY_SKINS the skins (both
// when unset), OSTREL_LEGIBILITY_PARTS the parts ("windows", "dialogs",
// "config"; all when unset): the suite runs the test once per skin, language
// and part, so that each run stays short on a busy machine. The report's
// first lines tell where the run's time went.
#include "Legibility.h"

#include "../main/ShellMainFixture.h"
#include "../../emap/EMapDrop.h"
#include "../../emap/EMapScenery.h"
#include "DevSimProcess.h"
#include "OnDisplay.h"
#include "QueuedSpy.h"
#include "UntranslatedTexts.h"

#include "alarms/CAlarmConfigNewPlanWidget.h"
#include "app/AppSession.h"
#include "app/AppStartup.h"
#include "app/CAboutDialog.h"
#include "app/FunctionId.h"
#include "decoder/CDecoderDisplayBox.h"
#include "decoder/CDigiChannelCfgPanel.h"
#include "decoder/CInputDialog.h"
#include "decoder/CRemoteChannelCfgPanel.h"
#include "devconfig/alarm/CAlarmPeriod.h"
#include "devconfig/alarm/CAreaSelect.h"
#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CConfigTabWindow.h"
#include "devconfig/frame/CDeviceConfigPanel.h"
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devconfig/frame/ConfigContext.h"
#include "devconfig/image/CChannelNameSet.h"
#include "devconfig/image/CDSTSettingDlg.h"
#include "devconfig/image/CRegionalCoverageWidget.h"
#include "devconfig/image/CRemoteChannelDlg.h"
#include "devconfig/image/CRemoteNetSetDlg.h"
#include "devconfig/restore/CRebootDialog.h"
#include "devconfig/restore/CResumeDefaultConfig.h"
#include "devconfig/storage/CDiskPartitionWidget.h"
#include "devconfig/users/CUserManagerAddGroup.h"
#include "devconfig/users/CUserManagerAddUser.h"
#include "devconfig/users/CUserManagerDeleteGroup.h"
#include "devconfig/users/CUserManagerModifyPassword.h"
#include "devconfig/users/CUserManagerModifyUser.h"
#include "admin/CUserAuthorityWidget.h"
#include "admin/CUserInfoWidget.h"
#include "devices/CAddGroupDlg.h"
#include "devices/CDeviceEditDlg.h"
#include "devices/CDeviceTree.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CDeviceTreeWidget.h"
#include "emap/CEMapView.h"
#include "emap/CEMapWidget.h"
#include "emap/CEditMapSources.h"
#include "emap/CMapLabelItem.h"
#include "emap/CMapScene.h"
#include "liveview/CAddViewProjectDlg.h"
#include "liveview/CCaptureDialog.h"
#include "liveview/CColorControlWidget.h"
#include "liveview/CDisplayWidget.h"
#include "liveview/CPointTourDialog.h"
#include "liveview/CPtzCtrlPanel.h"
#include "liveview/CVideoWnd.h"
#include "playback/CDownloadByTimeDialog.h"
#include "playback/CDownloadByTimeFinishedDialog.h"
#include "playback/CPlaybackRecordList.h"
#include "playback/CPlaybackRecordTime.h"
#include "playback/CPlaybackToolBtnPanel.h"
#include "recording/plan/CRecordPlanPeriodWidget.h"
#include "shell/CDesktopInfoTipWidget.h"
#include "shell/CLoginDlg.h"
#include "shell/CMainTab.h"
#include "shell/CMainTabBar.h"
#include "shell/CMessageBox.h"
#include "shell/COstrelMainWidget.h"
#include "shell/CWaitingWidget.h"
#include "shell/CWizardDlg.h"
#include "shell/Compositing.h"
#include "shell/WindowPlacement.h"
#include "tour/CTourProjectConfig.h"
#include "tour/CTourSchemeDlg.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPair>
#include <QPointer>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QSet>
#include <QStackedLayout>
#include <QStyle>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <typeinfo>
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
const QStringList kParts = {QStringLiteral("windows"), QStringLiteral("dialogs"), QStringLiteral("config")};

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

// Where a walk's time goes, in milliseconds.
struct Spent {
    qint64 devices = 0; // the simulated devices coming online
    qint64 check = 0; // the screen check's measuring
    qint64 pictures = 0; // keeping the pictures
    qint64 settle = 0; // windows reaching their size, pages their data
    int windows = 0;
};

// One dialog the pages open: the walk's name for it, its class, how a page
// makes it, and what a person has put in it by the time it is read (the
// walk's devices: recorder, camera, network recorder), when anything.
struct WalkedDialog {
    const char* name;
    const char* className;
    std::function<QWidget*()> make;
    std::function<void(QWidget*, const QList<long>&)> fill = {};
};

QList<WalkedDialog> walkedDialogs()
{
    static Tamber_RecordInfo record;
    static RecordPlanTimeInfo plan;
    return {
        {"add-device", "CDeviceEditDlg", [] { return new CDeviceEditDlg; }},
        {"add-group", "CAddGroupDlg", [] { return new CAddGroupDlg; }},
        {"period", "CAlarmPeriod", [] { return new CAlarmPeriod; }},
        {"region", "CRegionalCoverageWidget", [] { return new CRegionalCoverageWidget(QRect(0, 0, 704, 576), nullptr); }},
        {"motion-area", "CAreaSelect", [] { return new CAreaSelect; }},
        {"channel-names", "CChannelNameSet", [] { return new CChannelNameSet; }},
        {"partition", "CDiskPartitionWidget", [] { return new CDiskPartitionWidget; }},
        {"device-add-user", "CUserManagerAddUser", [] { return new CUserManagerAddUser; }},
        {"device-modify-user", "CUserManagerModifyUser", [] { return new CUserManagerModifyUser; }},
        {"device-password", "CUserManagerModifyPassword", [] { return new CUserManagerModifyPassword; }},
        {"device-add-group", "CUserManagerAddGroup", [] { return new CUserManagerAddGroup; }},
        {"device-delete-group", "CUserManagerDeleteGroup", [] { return new CUserManagerDeleteGroup; }},
        {"user-rights", "CUserAuthorityWidget", [] { return new CUserAuthorityWidget; }},
        // For the network recorder, whose answer offers the address change
        // of a found device ("Network Settings").
        {"remote-channel", "CRemoteChannelDlg", [] { return new CRemoteChannelDlg; },
         [](QWidget* w, const QList<long>& devices) {
             auto* dialog = static_cast<CRemoteChannelDlg*>(w);
             QObject::connect(CGlobalLogic::instance(), &CGlobalLogic::deviceConfigUpdated, dialog,
                              [dialog](long device, int channel, int type, const QByteArray& block, int, int result) {
                                  dialog->onUpdateDeviceCofnig(device, channel, type, block, result);
                              });
             dialog->setRemoteConfig(nullptr, 0, devices.at(2), 1);
             auto* button = dialog->findChild<QWidget*>(QStringLiteral("toolButtonNetCommonConfig"));
             EXPECT_TRUE(button && waitUntil([&] { return button->isVisibleTo(dialog); }, 20000))
                 << "the recorder offers no address change";
         }},
        {"address", "CRemoteNetSetDlg", [] { return new CRemoteNetSetDlg; }},
        {"summer-time", "CDSTSettingDlg", [] { return new CDSTSettingDlg; }},
        {"reboot", "CRebootDialog", [] { return new CRebootDialog; }},
        {"download-by-time", "CDownloadByTimeDialog", [] {
             std::memset(&record, 0, sizeof record);
             return new CDownloadByTimeDialog(&record);
         }},
        {"download-finished", "CDownloadByTimeFinishedDialog", [] { return new CDownloadByTimeFinishedDialog; }},
        {"capture", "CCaptureDialog", [] { return new CCaptureDialog; }},
        {"about", "CAboutDialog", [] { return new CAboutDialog; }},
        {"wizard", "CWizardDlg", [] { return new CWizardDlg; }},
        {"save-view", "CAddViewProjectDlg", [] { return new CAddViewProjectDlg; }},
        {"cruise-point", "CPointTourDialog", [] { return new CPointTourDialog; }},
        {"tour-scheme", "CTourSchemeDlg", [] { return new CTourSchemeDlg; }},
        // The tour editor with channels in its cells, and cells left empty.
        {"tour-project", "CTourProjectConfig", [] { return new CTourProjectConfig; },
         [](QWidget* w, const QList<long>& devices) {
             auto* editor = static_cast<CTourProjectConfig*>(w);
             editor->loadProject(-1);
             EXPECT_TRUE(editor->bindChannel(0, devices.at(0), 0, 0));
             EXPECT_TRUE(editor->bindChannel(1, devices.at(1), 0, 1));
         }},
        {"record-plan-period", "CRecordPlanPeriodWidget", [] {
             std::memset(&plan, 0, sizeof plan);
             return new CRecordPlanPeriodWidget(&plan, 0);
         }},
        {"alarm-plan", "CAlarmConfigNewPlanWidget", [] { return new CAlarmConfigNewPlanWidget; }},
        {"map-sources", "CEditMapSources", [] { return new CEditMapSources; }},
        // The outputs of the network recorder as a decoder: one showing a
        // channel of the recorder, the others not set.
        {"decoder-output", "CDecoderDisplayBox", [] { return new CDecoderDisplayBox; },
         [](QWidget* w, const QList<long>& devices) {
             auto* box = static_cast<CDecoderDisplayBox*>(w);
             // As large as the decoder page gives it.
             box->resize(640, 480);
             ASSERT_TRUE(box->setDecoder(devices.at(2)));
             box->setChannel(box->videoWnd()->getWndHandle(0), devices.at(0), 1);
             EXPECT_FALSE(box->cellText(0).isEmpty());
         }},
        {"decoder-digital-channel", "CDigiChannelCfgPanel", [] { return new CDigiChannelCfgPanel; }},
        {"decoder-remote-channel", "CRemoteChannelCfgPanel", [] { return new CRemoteChannelCfgPanel; }},
        {"decoder-name", "CInputDialog", [] { return new CInputDialog; }},
        {"waiting", "CWaitingWidget", [] { return new CWaitingWidget(30, QObject::tr("Adding devices")); }},
        {"question", "CMessageBox", [] {
             return new CMessageBox(QMessageBox::Question, QObject::tr("Confirm"),
                                    QObject::tr("Delete the selected device?"),
                                    QDialogButtonBox::Ok | QDialogButtonBox::Cancel, nullptr, true);
         }},
        // The longest question a configuration page asks: a device-wide
        // restore, every group named, with its warning.
        {"restore-question", "CMessageBox", [] {
             QStringList groups;
             for (const char* group : {"General Config", "Encode Config", "Record Config", "Alarm Config",
                                       "Network Config", "Network Service", "Display Config", "User Manager",
                                       "Common Config", "Camera Parameter"})
                 groups << QCoreApplication::translate("CResumeDefaultConfig", group);
             return new CMessageBox(QMessageBox::Question,
                                    QCoreApplication::translate("CResumeDefaultConfig", "Restore Defaults"),
                                    CResumeDefaultConfig::question(groups, true),
                                    QDialogButtonBox::Yes | QDialogButtonBox::No, nullptr, true);
         }},
    };
}

class LegibilityWalk : public ShellMainTest {
protected:
    void SetUp() override
    {
        // A person's desktop has a window manager.
        ASSERT_TRUE(screenprobe::startWindowManager(qEnvironmentVariable("DISPLAY"), m_windowManager))
            << "openbox did not start";
        // A focused field's text cursor does not blink during the walk: the
        // check reads a window's texts and its picture one after the other,
        // and a blink in between can make the focused field's text read as
        // drawn in its own ground's colour (1.00:1).
        QApplication::setCursorFlashTime(0);
        // As the program does: Qt learns where the window manager shows a
        // window it has just taken.
        keepWindowPlacesTrue();
        QElapsedTimer clock;
        clock.start();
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
        spent.devices = clock.elapsed();
        // Runs for other languages share the folder: each clears what it
        // writes itself.
        folder = QDir::cleanPath(screenprobe::screenshotFolder() + QLatin1String("/legibility"));
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        // Back to English for the tests that follow.
        AppStartup::installTranslations(GuiResources::builtFolder(), QStringLiteral("English"));
        QApplication::setQuitOnLastWindowClosed(false);
        ShellMainTest::TearDown();
        m_windowManager.terminate();
        m_windowManager.waitForFinished(5000);
    }

    // Waits for `what`, turning the event loop. A wait that ends without it
    // says so at once, in the test's output and the report, naming what it
    // waited for and how long: a walk that stops shows where.
    bool waited(const QString& what, const std::function<bool()>& pred, int timeoutMs = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        if (waitUntil(pred, timeoutMs))
            return true;
        sayWaited(what, clock.elapsed());
        return false;
    }
    void sayWaited(const QString& what, qint64 ms)
    {
        const QString line = QStringLiteral("waited %1 s for %2; it never came").arg(ms / 1000.0, 0, 'f', 1).arg(what);
        std::printf("%s: %s\n", qPrintable(key), qPrintable(line));
        std::fflush(stdout);
        report << QStringLiteral("WAITED\t") + line;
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
        // models are built again, to be filled with the device list (by the
        // main window as it opens, or by the part itself).
        CModelManager::destroy();
        models = CModelManager::instance();
    }

    // The devices, online already, entered in the models filled with the
    // device list as the bridge enters a successful login.
    void enterDevices()
    {
        for (long id : devices) {
            emit logic->updateDeviceStatus(id, 1);
            emit logic->deviceConnected(id);
        }
    }

    // Checks the shown window (or a part of one), keeps its picture and its
    // findings.
    void checkWindow(QWidget* window, const QString& page)
    {
        QElapsedTimer clock;
        clock.start();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // A window whose layout needs more room than it was given grows to
        // its layout's minimum through the X server, which answers in its
        // own time: the window is checked at that size.
        if (window->isWindow()) {
            EXPECT_TRUE(waited(page + QStringLiteral(" to reach its layout's minimum size"), [&] {
                return window->width() >= window->minimumWidth() && window->height() >= window->minimumHeight();
            }));
            // The display shows the window where the window manager placed
            // it, and Qt knows where (the check opens its lists there; a
            // place Qt never learns shows as lists away from their boxes).
            EXPECT_TRUE(waited(page + QStringLiteral(" to show on the display"),
                               [&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
            waited(page + QStringLiteral(" to be known where the display shows it"), [&] {
                QRect shown;
                return !displayedGeometry(window->winId(), &shown) || shown.topLeft() == window->mapToGlobal(QPoint(0, 0));
            }, 5000);
        }
        spent.settle += clock.restart();
        QImage picture;
        const QList<legibility::Finding> found = legibility::check(window, page, &picture);
        spent.check += clock.restart();
        const QString name = QString(page).section(QLatin1Char('/'), 2);
        // Fast compression (zlib level 1; Qt's PNG quality 90 and above
        // store the pixels uncompressed, 3 MB a window): the walk keeps a few
        // hundred pictures.
        picture.save(shots + QLatin1Char('/') + name + QLatin1String(".png"), "PNG", 80);
        QList<legibility::Finding> failing;
        for (const legibility::Finding& f : found) {
            const bool allowed = allow.allows(f);
            report << (allowed ? QStringLiteral("allowed\t") : QStringLiteral("FINDING\t")) + legibility::describe(f);
            if (!allowed) {
                failing << f;
                // Also in the test's output: a run elsewhere keeps its log,
                // not its report files.
                std::printf("FINDING\t%s\n", qPrintable(legibility::describe(f)));
            }
        }
        if (!failing.isEmpty()) {
            legibility::saveOutlined(picture, failing, shots + QLatin1Char('/') + name + QLatin1String("-findings.png"));
            findings += failing.size();
        }
        spent.pictures += clock.elapsed();
        ++spent.windows;
    }

    // Runs `open`, which shows a pop-up menu (and may run it to its end),
    // checks the menu once it shows and closes it.
    void checkPopup(const QString& page, const std::function<void()>& open)
    {
        bool checked = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            if (checked || !popup || !popup->isVisible())
                return;
            checked = true;
            poll.stop();
            checkWindow(popup, page);
            popup->close();
        });
        poll.start();
        open();
        EXPECT_TRUE(waited(page + QStringLiteral(": its pop-up to show"), [&] { return checked; }));
        poll.stop();
    }

    void walk(const QString& skin, const QString& language, const QStringList& parts)
    {
        // Every text a window asks for in another language has its
        // translation where it stands (installed before the language's
        // translators, the recorder hears only of texts none of them has).
        std::unique_ptr<UntranslatedTexts> untranslated;
        if (language != QLatin1String("English"))
            untranslated = std::make_unique<UntranslatedTexts>();
        applySkinAndLanguage(skin, language);
        key = skin + QLatin1Char('/') + language;
        shots = folder + QLatin1Char('/') + skin + QLatin1Char('-') + language;
        // Each part clears the pictures it writes itself.
        QDir().mkpath(shots);
        for (const QString& part : parts)
            for (const QString& old : QDir(shots).entryList({part + QLatin1String("-*")}, QDir::Files))
                QFile::remove(shots + QLatin1Char('/') + old);
        if (parts.contains(QLatin1String("windows")))
            walkWindows();
        if (parts.contains(QLatin1String("dialogs")) || parts.contains(QLatin1String("config"))) {
            CModelManager::destroy();
            models = CModelManager::instance();
            logic->getLocalDeviceList();
            enterDevices();
        }
        if (parts.contains(QLatin1String("dialogs")))
            walkDialogs();
        if (parts.contains(QLatin1String("config")))
            walkDeviceConfig();
        if (untranslated) {
            for (const QString& text : untranslated->texts())
                report << QStringLiteral("UNTRANSLATED\t%1/%2").arg(key, text);
            EXPECT_TRUE(untranslated->texts().isEmpty())
                << key.toStdString() << " asks for texts translated nowhere: "
                << untranslated->texts().join(QStringLiteral(", ")).toStdString();
        }
    }

    QString pageName(const QString& part, const QString& what) const
    {
        return key + QLatin1Char('/') + part + QLatin1Char('-') + what;
    }

    // Alarms of the recorder's first channel, as the bridge reports them.
    void raiseAlarms()
    {
        const QDateTime now = QDateTime::currentDateTime();
        for (int type : {1, 2, 3}) {
            Tamber_LogInfo info;
            std::memset(&info, 0, sizeof info);
            info.Year = now.date().year();
            info.Month = now.date().month();
            info.Day = now.date().day();
            info.Hour = now.time().hour();
            info.Minute = now.time().minute();
            info.Second = now.time().second();
            info.DeviceID = int(devices.at(0));
            info.ChannelID = 0;
            info.SubLogType = type;
            info.Status = 0;
            emit logic->alarmInfo(info);
        }
    }

    // Records of the recorder as a search lists them: a half hour of each
    // kind.
    void listRecords(QWidget* playback)
    {
        auto* list = playback->findChild<CPlaybackRecordList*>();
        ASSERT_TRUE(list) << "no record list on the playback page";
        // The list opens under the play controls with the panel's toggle.
        if (!list->isVisible()) {
            for (auto* toggle : playback->findChildren<QToolButton*>(QStringLiteral("ToggleButton")))
                if (toggle->width() > toggle->height())
                    toggle->click();
        }
        ASSERT_TRUE(waited(QStringLiteral("the record list to open"), [&] { return list->isVisible(); }));
        const qint64 start = QDateTime::currentSecsSinceEpoch() - 86400;
        for (int type = 1; type <= 4; ++type) {
            Tamber_RecordInfo record;
            std::memset(&record, 0, sizeof record);
            record.DeviceID = int(devices.at(0));
            record.Channel = 0;
            record.RecordType = type;
            record.StartTime = start + type * 1800;
            record.EndTime = record.StartTime + 1800;
            record.FileSize = 112537;
            record.Location = 1;
            std::snprintf(record.FileName, sizeof record.FileName, "rec%d.h264", type);
            list->onRecordSearched(devices.at(0), 0, record, 1);
        }
        EXPECT_TRUE(waited(QStringLiteral("the four records to show"), [&] {
            auto* view = list->findChild<QAbstractItemView*>();
            return view && view->model() && view->model()->rowCount() == 4;
        }));
    }

    // A map with the recorder's first channel on it, in alarm; its camera
    // is checked in each of its alarm colours.
    void walkMap(QWidget* page)
    {
        auto* map = qobject_cast<CEMapWidget*>(page);
        ASSERT_TRUE(map);
        CEMapView* view = map->view();
        // A map of its own for each walk: the user's map file keeps the
        // maps of the walks before.
        const QString name = QString(key).replace(QLatin1Char('/'), QLatin1Char('-'));
        // A light floor, as most plans have.
        map->onMapAdded(drawPlan(home.file(name + QLatin1String(".png")), 1400, 900, QColor(225, 228, 232)), name);
        ASSERT_TRUE(view->m_currentScene) << "map not shown";
        // A camera stands on one map only: each walk places another channel
        // (of the recorder, then of the network recorder).
        const int n = m_maps++;
        const QString id = QStringLiteral("%1_%2").arg(devices.at(n / 4 % 2 == 0 ? 0 : 2)).arg(n % 4);
        view->editButton()->click();
        dropOnView(view, QPoint(560, 380), id);
        view->editButton()->click();
        CMapLabelItem* camera = view->m_currentScene->itemById(id);
        ASSERT_TRUE(camera) << "camera not placed";
        view->centerOnPoint(560, 380);
        checkWindow(view, pageName(QStringLiteral("windows"), QStringLiteral("map-camera")));
        view->on_emapAlarm(id, 2, 1);
        TimerHold hold;
        camera->installEventFilter(&hold);
        for (int step = 0; step < 2; ++step) {
            camera->blinkStep();
            checkWindow(view, pageName(QStringLiteral("windows"), QStringLiteral("map-camera-%1")
                                                                    .arg(QColor(camera->textColor()).name().mid(1))));
        }
        camera->removeEventFilter(&hold);
        view->on_emapAlarm(id, 2, 0);
    }

    // The login dialog, the main window maximised with every function
    // window, and what shows on top of it.
    void walkWindows()
    {
        const QString part = QStringLiteral("windows");
        {
            CLoginDlg login;
            login.show();
            ASSERT_TRUE(waited(QStringLiteral("the login dialog to show"), [&] { return login.isVisible(); }));
            checkWindow(&login, pageName(part, QStringLiteral("login")));
        }

        // As the program opens it: at its first size, also its smallest,
        // where the pages have the least room.
        std::unique_ptr<COstrelMainWidget> window(AppSession::openMainWindow());
        QApplication::setQuitOnLastWindowClosed(false);
        enterDevices();
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(waited(QStringLiteral("the main window to show at its size"), [&] {
            return window->isVisible() && window->size() == CLocalSettings::getWindowSize();
        }));
        spent.settle += clock.elapsed();
        checkWindow(window.get(), pageName(part, QStringLiteral("home")));
        raiseAlarms();
        // The tour page shows a project, with its delete button.
        if (logic->getTourProjectsCount() == 0) {
            Tamber_ProjectInfo project;
            std::memset(&project, 0, sizeof project);
            std::snprintf(project.Tour.Name, sizeof project.Tour.Name, "Tour 1");
            project.Tour.StayTime = 10;
            project.Tour.WindowMode = 4;
            ASSERT_EQ(Tamber_Client_AppendTourProject(&project), 1);
        }
        for (int id = FuncMonitorPage1; id <= FuncLast; ++id) {
            if (!window->hasFunction(id) || id == FuncDesktopAlarmTip)
                continue;
            window->onSelectedFuction(id);
            QWidget* page = window->function(id).page.data();
            if (!page)
                continue;
            ASSERT_TRUE(waited(QStringLiteral("the function window %1 to show").arg(id), [&] { return page->isVisible(); }));
            if (id == FuncPlayback)
                listRecords(page);
            checkWindow(window.get(), pageName(part, QStringLiteral("function%1-%2")
                                                         .arg(id, 2, 10, QLatin1Char('0'))
                                                         .arg(page->metaObject()->className())));
            if (id == FuncEMap)
                walkMap(page);
            if (id == FuncPlayback)
                walkPlaybackTime(window.get(), page);
            if (id == FuncMonitorPage1) {
                walkLivePanels(page);
                walkTabClose(window.get(), id);
            }
            if (id == FuncUserManage)
                walkPasswordEditing(window.get(), page);
        }
        walkOnTop(window.get());
        window.reset();
        CFuncWidgetManager::destroy();
    }

    // The PTZ and colour panels of a live page, as its cells' buttons show
    // them.
    void walkLivePanels(QWidget* live)
    {
        auto* video = live->findChild<CVideoWnd*>();
        ASSERT_TRUE(video) << "no video window on the live page";
        for (QWidget* panel : {static_cast<QWidget*>(video->ptzPanel()), static_cast<QWidget*>(video->colorPanel())}) {
            panel->show();
            ASSERT_TRUE(waited(QStringLiteral("the panel %1 to show").arg(QLatin1String(panel->metaObject()->className())),
                               [&] { return panel->isVisible(); }));
            checkWindow(panel, pageName(QStringLiteral("windows"), QString::fromLatin1(panel->metaObject()->className())));
            panel->hide();
        }
        // The cell's menu.
        if (auto* display = live->findChild<CDisplayWidget*>()) {
            QPointer<QMenu> menu = display->buildContextMenu(nullptr);
            checkPopup(pageName(QStringLiteral("windows"), QStringLiteral("menu-cell")),
                       [menu] { menu->popup(QPoint(200, 200)); });
            delete menu.data();
        }
    }

    // The playback page with its time lines in place of the list: the
    // ruler's hours and its day.
    void walkPlaybackTime(QWidget* window, QWidget* playback)
    {
        auto* tools = playback->findChild<CPlaybackToolBtnPanel*>();
        ASSERT_TRUE(tools) << "no play controls on the playback page";
        tools->modeBox()->setCurrentIndex(1);
        auto* time = playback->findChild<CPlaybackRecordTime*>();
        ASSERT_TRUE(time) << "no time lines on the playback page";
        ASSERT_TRUE(waited(QStringLiteral("the playback page's time lines to show"), [&] { return time->isVisible(); }));
        checkWindow(window, pageName(QStringLiteral("windows"), QStringLiteral("playback-time")));
        tools->modeBox()->setCurrentIndex(0);
    }

    // The tab of a function window under the pointer: its close button
    // shows on it.
    void walkTabClose(COstrelMainWidget* window, int id)
    {
        CMainTab* tab = window->tabBar()->tab(id);
        ASSERT_TRUE(tab) << "no tab of the function window " << id;
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(tab, &enter);
        ASSERT_TRUE(waited(QStringLiteral("the close button of the tab %1 to show").arg(id),
                           [&] { return tab->closeButton()->isVisible(); }));
        checkWindow(window, pageName(QStringLiteral("windows"), QStringLiteral("tab-close")));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(tab, &leave);
    }

    // A user's card with its password being changed: the confirmation row
    // shows.
    void walkPasswordEditing(QWidget* window, QWidget* users)
    {
        auto* card = users->findChild<CUserInfoWidget*>();
        ASSERT_TRUE(card) << "no user card";
        card->editButton->click();
        ASSERT_TRUE(waited(QStringLiteral("the user card's confirmation row"), [&] { return card->labelConfirm->isVisible(); }));
        checkWindow(window, pageName(QStringLiteral("windows"), QStringLiteral("user-password")));
        card->toolButtonCancel->click();
    }

    // What shows for a moment or stays on top of the main window.
    void walkOnTop(COstrelMainWidget* window)
    {
        const QString part = QStringLiteral("windows");
        // The desktop alarm counter, quiet and counting.
        QWidget* tip = AppSession::showDesktopAlarmTip(window);
        ASSERT_TRUE(tip);
        ASSERT_TRUE(waited(QStringLiteral("the desktop alarm counter to show"), [&] { return tip->isVisible(); }));
        auto* counter = qobject_cast<CDesktopInfoTipWidget*>(tip);
        for (int count : {0, 3, 128}) {
            counter->onUpdateUnprocessedInfoNum(count, count);
            checkWindow(tip, pageName(part, QStringLiteral("alarm-counter-%1").arg(count)));
        }
        // Its menu.
        checkPopup(pageName(part, QStringLiteral("menu-alarm-counter")), [tip] {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), tip->mapToGlobal(QPoint(10, 10)),
                              Qt::RightButton, Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(tip, &press);
        });
        tip->hide();

        // The fading notices, held where they are fully shown.
        window->activateWindow();
        const QList<QPair<const char*, const char*>> notices = {
            {"CGlobalLogic", "The device is restarting."},
            {"COstrelMainWidget", "Permission denied."},
            {"CDiskConfig", "Saved"},
            {"CBackupWidget", "The backup folder cannot be the user data folder."},
            {"CUserManagerModifyPassword", "The new password and its confirmation do not match."},
        };
        FancyMessageBox* notice = FancyMessageBox::instance();
        for (const auto& n : notices) {
            FancyMessageBox::showMessage(QCoreApplication::translate(n.first, n.second));
            notice->fadeAnimation()->pause();
            notice->fadeAnimation()->setCurrentTime(FancyMessageBox::kFadeInEndMs);
            ASSERT_TRUE(waited(QStringLiteral("the notice \"%1\" to show").arg(QLatin1String(n.second)),
                               [&] { return notice->isVisible(); }));
            checkWindow(notice, pageName(part, QStringLiteral("notice-%1").arg(QLatin1String(n.first))));
            notice->fadeAnimation()->stop();
            notice->hide();
        }

        // The menus of the tab bar and the device tree.
        CMainTabBar* bar = window->tabBar();
        // Menus that delete themselves when closed are followed by a guard.
        for (const auto& m : {qMakePair(QStringLiteral("menu-skins"), QPointer<QMenu>(bar->buildSkinMenu())),
                              qMakePair(QStringLiteral("menu-hidden-tabs"), QPointer<QMenu>(bar->buildHiddenTabMenu()))}) {
            QPointer<QMenu> menu = m.second;
            if (!menu->actions().isEmpty())
                checkPopup(pageName(part, m.first), [menu] { menu->popup(QPoint(200, 100)); });
            delete menu.data();
        }
        // The first group's menu and its first device's.
        auto* tree = window->findChild<CDeviceTree*>();
        QAbstractItemModel* model = tree ? tree->view()->model() : nullptr;
        const QModelIndex group = model ? model->index(0, 0) : QModelIndex();
        for (const QModelIndex& index : {group, group.isValid() ? model->index(0, 0, group) : QModelIndex()}) {
            if (!index.isValid())
                continue;
            QPointer<QMenu> menu = tree->buildMenu(index);
            if (menu && !menu->actions().isEmpty())
                checkPopup(pageName(part, QStringLiteral("menu-tree-%1").arg(index.parent().isValid() ? "device" : "group")),
                           [menu] { menu->popup(QPoint(200, 200)); });
            delete menu.data();
        }
    }

    // The dialogs the pages open with a button, each shown on its own as the
    // button shows it, then closed.
    void walkDialogs()
    {
        for (const WalkedDialog& d : walkedDialogs()) {
            std::unique_ptr<QWidget> dialog(d.make());
            // The table names the class it makes (some classes carry no
            // meta-object of their own).
            EXPECT_TRUE(QByteArray(typeid(*dialog).name()).endsWith(d.className)) << d.name;
            if (d.fill)
                d.fill(dialog.get(), devices);
            dialog->show();
            if (!waited(QStringLiteral("the dialog %1 to show").arg(QLatin1String(d.name)),
                        [&] { return dialog->isVisible(); }))
                continue;
            // The window manager draws a framed dialog's title: it names the
            // dialog in the language, never the class or the program.
            if (qobject_cast<QDialog*>(dialog.get()) && !(dialog->windowFlags() & Qt::FramelessWindowHint)) {
                const QString title = dialog->windowTitle();
                EXPECT_FALSE(title.isEmpty() || title == QLatin1String(d.className) ||
                             title == QCoreApplication::applicationName())
                    << key.toStdString() << ": the dialog " << d.name << " is titled \"" << title.toStdString() << '"';
            }
            checkWindow(dialog.get(), pageName(QStringLiteral("dialogs"), QLatin1String(d.name)));
            dialog->hide();
        }
    }

    // Waits until no configuration page inside the page is still reading,
    // also one that shows an earlier answer under its busy overlay while it
    // reads again (a page that never answers is checked as it stands after
    // the wait, and the wait names it).
    void waitForPages(QWidget* page, const QString& name)
    {
        QElapsedTimer clock;
        clock.start();
        QStringList reading;
        const bool done = waitUntil([&] {
            reading.clear();
            QList<CConfigPageBase*> pages = page->findChildren<CConfigPageBase*>();
            if (auto* self = qobject_cast<CConfigPageBase*>(page))
                pages << self; // the page itself, shown or not
            for (CConfigPageBase* p : qAsConst(pages))
                if ((p == page || p->isVisible()) &&
                    (p->state() == CConfigPageBase::State::Reading || p->readPending()))
                    reading << QLatin1String(p->metaObject()->className());
            return reading.isEmpty();
        }, 15000);
        if (!done)
            sayWaited(QStringLiteral("%1 to hold its data (still reading: %2)").arg(name, reading.join(QStringLiteral(", "))),
                      clock.elapsed());
        spent.settle += clock.elapsed();
    }

    // Every page and tab of the configuration window, for each device at
    // its device level and for its first channel.
    void walkDeviceConfig()
    {
        const QString part = QStringLiteral("config");
        auto window = std::make_unique<CDeviceConfigWidget>();
        window->resize(1280, 800);
        window->show();
        ASSERT_TRUE(waited(QStringLiteral("the configuration window to show"), [&] { return window->isVisible(); }));
        auto* tree = qobject_cast<CDeviceTreeWidget*>(window->tree());
        ASSERT_TRUE(tree);
        for (int d = 0; d < devices.size(); ++d) {
            for (int channel : {-1, 0}) {
                window->onReturnMainPanel();
                emit tree->channelClicked(devices.at(d), channel);
                QElapsedTimer clock;
                clock.start();
                const QString where = QStringLiteral("%1-%2").arg(QLatin1String(kDevices[d]))
                                          .arg(channel < 0 ? QStringLiteral("device") : QStringLiteral("ch%1").arg(channel));
                // The wait ends when the panel holds the target's answer or
                // its read failed (the program says so; on a busy machine
                // the device can refuse or time out). A panel still reading
                // at the deadline is a wait that never ends: a fault.
                CDeviceConfigPanel* panel = window->panel();
                const bool settled = waitUntil([&] {
                    return panel->holdsCurrentTarget() || panel->state() == CConfigPageBase::State::Failed;
                }, 15000);
                spent.settle += clock.elapsed();
                if (!panel->holdsCurrentTarget()) {
                    const char* states[] = {"empty", "still reading", "holding another target", "read failed"};
                    sayWaited(QStringLiteral("the panel of %1 to hold its target (%2)")
                                  .arg(where, QLatin1String(states[int(panel->state())])),
                              clock.elapsed());
                    EXPECT_TRUE(settled) << key.toStdString() << ": the panel of " << where.toStdString()
                                         << " never ended its read";
                    continue;
                }
                checkWindow(window.get(), pageName(part, where + QLatin1String("-panel")));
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
                            const QString tabName = name + QStringLiteral("-tab%1-%2").arg(t).arg(tab->metaObject()->className());
                            waitForPages(tab, tabName);
                            checkWindow(window.get(), pageName(part, tabName));
                            notePageButtons(window.get(), tabName);
                        }
                    } else {
                        waitForPages(page, name);
                        checkWindow(window.get(), pageName(part, name));
                        notePageButtons(window.get(), name);
                    }
                    window->onReturnMainPanel();
                }
            }
        }
        window.reset();
        DeviceConfig::resetContext();
        // The page buttons stand in one place on every page, so that a person
        // moving from page to page finds Apply where it was: the heights
        // found are written to the report (a "BUTTONS" line), and more than
        // one fails.
        EXPECT_FALSE(m_applyAt.isEmpty()) << key.toStdString() << ": no configuration page showed its Apply";
        QStringList places;
        for (auto it = m_applyAt.cbegin(); it != m_applyAt.cend(); ++it)
            places << QStringLiteral("y %1: %2").arg(it.key()).arg(it.value().join(QStringLiteral(", ")));
        const QString line = QStringLiteral("the configuration pages' Apply stands at %1 height(s): %2")
                                 .arg(m_applyAt.size())
                                 .arg(places.join(QStringLiteral("; ")));
        report << QStringLiteral("BUTTONS\t") + line;
        if (m_applyAt.size() > 1) {
            std::printf("%s: %s\n", qPrintable(key), qPrintable(line));
            std::fflush(stdout);
            ADD_FAILURE() << key.toStdString() << ": " << line.toStdString();
        }
        m_applyAt.clear();
    }

    // Where the shown page's Apply button stands, in the window.
    void notePageButtons(QWidget* window, const QString& page)
    {
        const QStringList applies = {QCoreApplication::translate("ConfigPageHelpers", "Apply"),
                                     QCoreApplication::translate("CConfigTabWindow", "Apply")};
        for (QToolButton* b : window->findChildren<QToolButton*>()) {
            if (b->isVisible() && applies.contains(b->text())) {
                m_applyAt[b->mapTo(window, QPoint(0, 0)).y()] << page;
                return;
            }
        }
    }

    QProcess m_windowManager;
    DevSimProcess sim;
    QList<long> devices;
    QString folder;
    QString key;
    QString shots;
    legibility::AllowList allow;
    QStringList report;
    int findings = 0;
    int m_maps = 0;
    Spent spent;
    QMap<int, QStringList> m_applyAt;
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
    const QStringList parts = fromEnvironment("OSTREL_LEGIBILITY_PARTS", kParts);
    // A language or part named but not shipped walks nothing: that is no pass.
    ASSERT_FALSE(langs.isEmpty()) << "no shipped language in " << wanted.toStdString();
    ASSERT_FALSE(skins.isEmpty());
    ASSERT_FALSE(parts.isEmpty()) << "no part in " << qEnvironmentVariable("OSTREL_LEGIBILITY_PARTS").toStdString();
    const QString suffix = parts == kParts ? QString() : QLatin1Char('-') + parts.join(QLatin1Char('-'));
    for (const QString& skin : skins) {
        for (const QString& language : langs) {
            QElapsedTimer clock;
            clock.start();
            const int before = findings;
            report.clear();
            const Spent start = spent;
            walk(skin, language, parts);
            const qint64 walked = clock.elapsed();
            QFile out(folder + QStringLiteral("/report-%1-%2%3.txt").arg(skin, language, suffix));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text)) << out.fileName().toStdString();
            QTextStream ts(&out);
            ts.setCodec("UTF-8");
            const QString time = QStringLiteral("%1 windows walked in %2 s: measuring %3 s, pictures %4 s, waiting for "
                                                "sizes and data %5 s (devices online in %6 s before)")
                                     .arg(spent.windows - start.windows)
                                     .arg(walked / 1000.0, 0, 'f', 1)
                                     .arg((spent.check - start.check) / 1000.0, 0, 'f', 1)
                                     .arg((spent.pictures - start.pictures) / 1000.0, 0, 'f', 1)
                                     .arg((spent.settle - start.settle) / 1000.0, 0, 'f', 1)
                                     .arg(spent.devices / 1000.0, 0, 'f', 1);
            ts << "# " << skin << '/' << language << " (" << parts.join(QLatin1String(", ")) << "): "
               << findings - before << " findings; " << time << '\n';
            for (const QString& line : qAsConst(report))
                ts << line << '\n';
            std::printf("%s/%s: %s\n", qPrintable(skin), qPrintable(language), qPrintable(time));
            EXPECT_EQ(findings, before) << "findings outside the allow-list; see " << out.fileName().toStdString();
        }
    }
}

// Every dialog class of the program is walked: one that a page opens but the
// walk does not show is a window no one checks.
TEST(LegibilityWalkCoverage, EveryDialogOfTheProgramIsWalked)
{
    // Bases never shown on their own, and dialogs the walk meets elsewhere:
    // the login dialog first, the PTZ panel on the live page.
    QSet<QString> walked = {QStringLiteral("CFramelessDialog"), QStringLiteral("CFancyDialog"),
                            QStringLiteral("CWindow"), QStringLiteral("CAccountDialog"),
                            QStringLiteral("CLoginDlg"), QStringLiteral("CPtzCtrlPanel")};
    for (const WalkedDialog& d : walkedDialogs())
        walked.insert(QLatin1String(d.className));
    const QRegularExpression dialogClass(QStringLiteral(
        "class\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+(?:QDialog|CFramelessDialog|CAccountDialog|CFancyDialog|CMessageBox|CWindow)\\b"));
    int seen = 0;
    for (QDirIterator it(QStringLiteral(OSTREL_SOURCE_DIR "/gui"), {QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile header(it.next());
        ASSERT_TRUE(header.open(QIODevice::ReadOnly | QIODevice::Text)) << header.fileName().toStdString();
        const QString text = QString::fromUtf8(header.readAll());
        for (auto m = dialogClass.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1);
            ++seen;
            EXPECT_TRUE(walked.contains(name)) << name.toStdString() << " (" << header.fileName().toStdString()
                                               << ") is not walked";
        }
    }
    EXPECT_GT(seen, 30) << "the program's dialogs were not found";
}

} // namespace

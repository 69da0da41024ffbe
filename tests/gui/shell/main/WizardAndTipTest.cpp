// The start-up wizard against devices of the simulator found by a local
// search, the desktop alarm tip with the simulator's motion alarms, and the
// function windows 16 and 34 of the manager.
#include "ShellMainFixture.h"

#include "DevSimProcess.h"

#include "app/FunctionId.h"
#include "devices/CSearchDeviceThread.h"
#include "app/DataRoot.h"
#include "shell/CButtonPanel.h"
#include "shell/CDesktopInfoTipWidget.h"
#include "shell/CHomeWidget.h"
#include "shell/CLoginDlg.h"
#include "shell/CMainTabBar.h"
#include "shell/COstrelMainWidget.h"
#include "shell/CMyCloudWidget.h"
#include "shell/CWaitingWidget.h"
#include "shell/CWizardDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QScreen>
#include <QWindow>

#include <cstdlib>
#include <cstring>

namespace {

// Adds a device simulator to the shell fixture; the simulator's control address reaches the code
// under test through the environment variable OSTREL_DEVSIM_CONTROL, which startDevsim sets and
// TearDown removes.
class WizardTest : public ShellMainTest {
protected:
    void startDevsim(const std::string& ini)
    {
        std::string error;
        // A start failure ends this helper with the simulator's own error text in the message.
        ASSERT_TRUE(sim.start(ini, &error)) << error;
        // The control address is written as "ip:port"; setenv's third argument 1 overwrites any
        // value still set.
        const std::string control = sim.control().ip + ":" + std::to_string(sim.control().port);
        ::setenv("OSTREL_DEVSIM_CONTROL", control.c_str(), 1);
    }
    void TearDown() override
    {
        // The base teardown runs first, so the function windows, models and core are destroyed
        // while the simulator still runs; the simulator stops and the variable goes only after
        // that.
        ShellMainTest::TearDown();
        sim.stop();
        ::unsetenv("OSTREL_DEVSIM_CONTROL");
    }
    // One search of the local network, as the primary window starts it.
    void search()
    {
        // The thread searches for 3000 ms, and the test allows it up to 30000 ms to finish;
        // processEvents then lets this thread handle what the search sent, so the searched-devices
        // model holds the result before the helper returns.
        CSearchDeviceThread thread;
        thread.setTimeout(3000);
        thread.start();
        ASSERT_TRUE(waitUntil([&] { return thread.isFinished(); }, 30000));
        QCoreApplication::processEvents();
    }
    QStringList foundAddresses() const
    {
        QStringList out;
        // Column 0 of each row holds the address under RoleAddress; the list is sorted so
        // comparisons do not depend on the order in which devices answered.
        QStandardItemModel* found = models->getModel(ModelSearchedDevices);
        for (int r = 0; r < found->rowCount(); ++r)
            out << found->item(r, 0)->data(RoleAddress).toString();
        out.sort();
        return out;
    }
    QStringList storedNames()
    {
        QStringList names;
        Tamber_DeviceInfo d;
        // getFirstDevice and getNextDevice go on while they return a positive value; zero or less
        // ends the walk, so an empty store gives an empty list.
        for (int r = logic->getFirstDevice(&d, 0); r > 0; r = logic->getNextDevice(&d, 0))
            names << QString::fromUtf8(d.Name);
        names.sort();
        return names;
    }

    DevSimProcess sim;
};

const char* const kThreeDevices = "[device.Cam1]\naddress = 127.0.0.71\npassword =\nserial = WIZ00071\nanalog = 1\n"
                                  "[device.Cam2]\naddress = 127.0.0.72\npassword =\nserial = WIZ00072\nanalog = 1\n"
                                  "[device.Cam3]\naddress = 127.0.0.73\npassword =\nserial = WIZ00073\nanalog = 1\n";

} // namespace

TEST_F(WizardTest, ManualAndNoOpenTheDeviceManagerAndWriteNothing)
{
    struct Case {
        bool automatic;
        int answer;
    };
    // Answer -2 means no modal is answered, because the manual choice asks nothing; 1 clicks the
    // question's second button and -1 sends Escape. In every case the wizard emits sig_action once
    // with FuncDeviceManager, hides, writes no automodifyip and shows no countdown.
    for (const Case c : {Case{false, -2}, Case{true, 1}, Case{true, -1}}) {
        CWizardDlg wizard;
        EXPECT_EQ(wizard.size(), QSize(400, 179));
        wizard.show();
        QSignalSpy action(&wizard, &CWizardDlg::sig_action);
        (c.automatic ? wizard.radioButtonAutoAdd : wizard.radioButtonManualAdd)->setChecked(true);
        QString question;
        // The answer is armed before the click, since the click returns only after the question
        // box has been closed.
        if (c.answer != -2)
            answerNextModal(c.answer, &question);
        wizard.toolButtonNext->click();
        ASSERT_EQ(action.count(), 1);
        EXPECT_EQ(action.at(0).at(0).toInt(), FuncDeviceManager);
        EXPECT_FALSE(wizard.isVisible());
        if (c.automatic) {
            EXPECT_EQ(question, QStringLiteral("This may change the IP addresses of the devices found. Continue?"));
        }
        EXPECT_FALSE(userSetting("System/automodifyip").isValid());
        EXPECT_FALSE(wizard.countdown()->isVisible());
    }
}

TEST_F(WizardTest, DoNotShowNextTimeIsWrittenAtOnceAndCancelEmitsNothing)
{
    CWizardDlg wizard;
    wizard.show();
    QSignalSpy action(&wizard, &CWizardDlg::sig_action);
    // clientSetting reads config.ini from disk each time, so these checks show that each toggle of
    // the box is written at once.
    wizard.checkBoxDontShow->setChecked(true);
    EXPECT_EQ(clientSetting("GUI/showwizard").toBool(), false);
    wizard.checkBoxDontShow->setChecked(false);
    EXPECT_EQ(clientSetting("GUI/showwizard").toBool(), true);
    wizard.toolButtonCancel->click();
    // Cancel still closes the dialog as Accepted; only the missing sig_action tells it apart from
    // Next.
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(action.count(), 0);
}

TEST_F(WizardTest, YesSwitchesTheCoreCountsDownAndAddsTheFoundDevices)
{
    startDevsim(kThreeDevices);
    logic->setCallLogEnabled(true);
    search();
    ASSERT_EQ(foundAddresses(), QStringList({"127.0.0.71", "127.0.0.72", "127.0.0.73"}));
    // A stored device already has the middle one's name: the core refuses it (-12).
    ASSERT_GT(logic->addDevice(0, 0, "127.0.0.79", 34567, QString(), "admin", QString(), "WIZ00072", 0), 0);
    QStandardItemModel* found = models->getModel(ModelSearchedDevices);
    ASSERT_EQ(found->rowCount(), 3);

    CWizardDlg wizard;
    wizard.show();
    QSignalSpy action(&wizard, &CWizardDlg::sig_action);
    QStringList counts;
    CWaitingWidget* countdown = wizard.countdown();
    QObject::connect(countdown->labelTimer, &QObject::objectNameChanged, [] {});
    QTimer sampler;
    // The sampler keeps each distinct text of the countdown label, polled every 50 ms; it runs
    // during the click below, which returns only when the countdown has ended.
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        const QString t = countdown->labelTimer->text();
        if (counts.isEmpty() || counts.last() != t)
            counts << t;
    });
    sampler.start(50);
    // Button 0 of the question is "Yes".
    answerNextModal(0);
    wizard.toolButtonNext->click(); // returns once the countdown ended
    sampler.stop();

    EXPECT_TRUE(userSetting("System/automodifyip").toBool());
    EXPECT_TRUE(logic->callLog().contains("enableAutoModDeviceIP(1)")) << logic->callLog().join(", ").toStdString();
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_EQ(counts.first(), QStringLiteral("10 s"));
    EXPECT_EQ(counts.last(), QStringLiteral("0 s"));
    // Eleven distinct texts, "10 s" down to "0 s", one per second of the countdown.
    EXPECT_EQ(counts.size(), 11) << counts.join(" ").toStdString();
    ASSERT_EQ(action.count(), 1);
    EXPECT_EQ(action.at(0).at(0).toInt(), FuncDeviceManager);

    // The first and the last were added as "admin" without a password; the
    // middle one stays in the search result.
    EXPECT_EQ(foundAddresses(), QStringList({"127.0.0.72"}));
    EXPECT_EQ(storedNames(), QStringList({"WIZ00071", "WIZ00072", "WIZ00073"}));
    Tamber_DeviceInfo d;
    bool sawFirst = false;
    for (int r = logic->getFirstDevice(&d, 0); r > 0; r = logic->getNextDevice(&d, 0)) {
        if (QString::fromUtf8(d.Name) == "WIZ00071") {
            sawFirst = true;
            EXPECT_STREQ(d.UserName, "admin");
            EXPECT_STREQ(d.Password, "");
        }
    }
    EXPECT_TRUE(sawFirst);
}

TEST_F(WizardTest, ACountdownEndingBeforeTheSearchAddsWhatTheSearchFindsAtItsEnd)
{
    startDevsim(kThreeDevices);
    CWizardDlg wizard;
    CSearchDeviceThread thread;
    thread.setTimeout(3000);
    thread.start();
    // The countdown ends while the search is under way (its end cannot have
    // reached this thread, whose loop has not turned since): nothing is
    // added yet, and everything it finds is added when it ends.
    ASSERT_EQ(models->searchesUnderway(), 1);
    wizard.onAddAllNearbyDevice();
    EXPECT_TRUE(storedNames().isEmpty());
    // The wait allows 60000 ms for the deferred add to store all three devices.
    ASSERT_TRUE(waitUntil([&] { return storedNames().size() == 3; }, 60000)) << storedNames().join(' ').toStdString();
    EXPECT_EQ(storedNames(), QStringList({"WIZ00071", "WIZ00072", "WIZ00073"}));
    EXPECT_EQ(models->searchesUnderway(), 0);
    EXPECT_TRUE(foundAddresses().isEmpty());

    // The wizard added once: a later search's end, which lists a device
    // removed since, adds nothing by itself.
    Tamber_DeviceInfo first;
    ASSERT_GT(logic->getFirstDevice(&first, 0), 0);
    // The removed device is the only one the next search reports as new; stored names stay at 2,
    // so the deferred add ran once and is not repeated at later search ends.
    logic->removeDevice(first.ID);
    ASSERT_EQ(storedNames().size(), 2);
    search();
    EXPECT_EQ(foundAddresses().size(), 1);
    EXPECT_EQ(storedNames().size(), 2);
}

TEST_F(WizardTest, AlarmTipCountsUnprocessedMotionAlarms)
{
    startDevsim("[device.Gate]\naddress = 127.0.0.74\npassword =\nserial = TIP00074\nanalog = 2\n");
    // Motion alarms are turned on in the client settings before the device is added, so its motion
    // alarms count.
    CLocalSettings::setMotionDetect(true);
    logic->getLocalDeviceList();
    const auto gate = sim.device("Gate");
    const int id = logic->addDevice(0, 0, QString::fromStdString(gate.ip), gate.port, QString(), "admin", QString(),
                                    "Gate", 0);
    ASSERT_GT(id, 0);

    auto* tip = qobject_cast<CDesktopInfoTipWidget*>(
        CFuncWidgetManager::instance()->getFunctionWidget(FuncDesktopAlarmTip));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->objectName(), QStringLiteral("DesktopInfoTipWidget"));
    // The tip is connected to the models' unprocessed-alarm signal here; calling the slot with 0
    // first sets the resting state: "0" in black and the animation not running.
    QObject::connect(models, &CModelManager::updateUnprocessedAlarmNum, tip,
                     &CDesktopInfoTipWidget::onUpdateUnprocessedInfoNum);
    tip->show();
    tip->onUpdateUnprocessedInfoNum(0, 0);
    EXPECT_EQ(tip->infoLabel()->text(), QStringLiteral("0"));
    EXPECT_EQ(tip->infoLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_NE(tip->movie()->state(), QMovie::Running);

    // The device must be online before its alarms come.
    ASSERT_TRUE(waitUntil([&] {
        QStandardItem* row = models->findDeviceItem(ModelDeviceTree, id);
        return row && row->data(RoleOnline).toInt() == 1;
    }, 30000));
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(sim.command("alarm Gate 0 4 0").rfind("ERR", 0), 0u);
    // Three accepted alarms show as "3" in the alarm colour, with the animation running.
    ASSERT_TRUE(waitUntil([&] { return tip->infoLabel()->text() == QStringLiteral("3"); }, 20000))
        << tip->infoLabel()->text().toStdString();
    EXPECT_EQ(tip->infoLabel()->palette().color(QPalette::WindowText), CDesktopInfoTipWidget::alarmColour());
    EXPECT_EQ(tip->movie()->state(), QMovie::Running);

    // The tray entry names the next action.
    QSignalSpy texts(tip, &CDesktopInfoTipWidget::setActionText);
    // Each emission toggles the tip: the first hides it and offers "Show alarm tip", the second
    // shows it and offers "Hide alarm tip".
    emit CFuncWidgetManager::instance()->setAlarmTipWidget();
    EXPECT_FALSE(tip->isVisible());
    emit CFuncWidgetManager::instance()->setAlarmTipWidget();
    EXPECT_TRUE(tip->isVisible());
    ASSERT_EQ(texts.count(), 2);
    EXPECT_EQ(texts.at(0).at(0).toString(), QStringLiteral("Show alarm tip"));
    EXPECT_EQ(texts.at(1).at(0).toString(), QStringLiteral("Hide alarm tip"));

    // A double click with the left button asks for "Alarm Info" (12); a drag
    // moves the tip by the cursor's movement.
    QSignalSpy functions(tip, &CDesktopInfoTipWidget::showFunction);
    QTest::mouseDClick(tip, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_GE(functions.count(), 1);
    EXPECT_EQ(functions.last().at(0).toInt(), FuncAlarmInfo);
    const QPoint before = tip->pos();
    // Trace: press at (10,10), move to (30,15); the tip moves by the difference, (20,5).
    QTest::mousePress(tip, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPoint(30, 15), tip->mapToGlobal(QPoint(30, 15)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tip, &move);
    EXPECT_EQ(tip->pos(), before + QPoint(20, 5));
}

TEST_F(WizardTest, CloudFormAndTipAreFunctionWindows)
{
    auto* cloud = qobject_cast<CMyCloudWidget*>(CFuncWidgetManager::instance()->getFunctionWidget(FuncCloud));
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->lineEditPassword->echoMode(), QLineEdit::Password) << "the password is masked";
    EXPECT_EQ(cloud->toolButtonOK->text(), QStringLiteral("OK"));
    // A second request returns the same cloud widget, so the manager keeps one window per
    // function.
    EXPECT_EQ(CFuncWidgetManager::instance()->getFunctionWidget(FuncCloud), cloud);
    QWidget* tip = CFuncWidgetManager::instance()->getFunctionWidget(FuncDesktopAlarmTip);
    ASSERT_NE(qobject_cast<CDesktopInfoTipWidget*>(tip), nullptr);
    // The tip stays on top, and closing it does not count toward quitting the application.
    EXPECT_TRUE(tip->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(tip->testAttribute(Qt::WA_QuitOnClose));
    delete cloud;
    delete tip;
}

TEST_F(WizardTest, ACloudLoginHasNeitherBackupNorUserManager)
{
    // The simulator serves cloud account alice with password secret; the settings written below
    // point the client at it, and CLocalSettings::load rereads them so the login dialog opens with
    // the saved type and user.
    startDevsim("[account.alice]\npassword = secret\ndevices =\n");
    const QString server = QString::fromStdString(sim.cloud().ip + ":" + std::to_string(sim.cloud().port));
    {
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("Cloud/Url", server);
        s.setValue("Login/type", 1);
        s.setValue("Login/username", "alice");
    }
    CLocalSettings::load();
    // Bit 1 of the platform capabilities is the one the message names as cloud logins.
    ASSERT_TRUE(logic->getPlatformCap() & (1 << 1)) << "the core offers cloud logins";

    CLoginDlg dlg;
    dlg.show();
    EXPECT_EQ(dlg.comboBoxAccountType->currentData().toInt(), 1) << "the saved type";
    EXPECT_TRUE(dlg.labelRegister->isVisible());
    EXPECT_TRUE(dlg.labelNoAccount->isVisible());
    EXPECT_EQ(dlg.UserName->text(), QStringLiteral("alice"));
    dlg.Password->setText("secret");
    ASSERT_TRUE(dlg.onAccept());
    Tamber_UserInfo user;
    std::memset(&user, 0, sizeof user);
    ASSERT_EQ(logic->getLoginedUser(&user), 1);
    EXPECT_EQ(user.AccountType, 1);
    // A cloud user's data lives under data/cloudusers/<name>, apart from local users under
    // data/users.
    EXPECT_TRUE(DataRoot::currentUserFolder().endsWith("/data/cloudusers/alice"));

    COstrelMainWidget window(nullptr, Qt::FramelessWindowHint, true);
    EXPECT_FALSE(window.hasFunction(FuncBackup));
    EXPECT_FALSE(window.hasFunction(FuncUserManage));
    QStringList texts;
    // Buttons are read from all three home panels; Backup and User Manager are absent, while Batch
    // Upgrade shows that the panels are filled.
    for (int panel = 0; panel < 3; ++panel) {
        for (QToolButton* b : window.homeWidget()->panel(panel)->buttons())
            texts << b->text();
    }
    EXPECT_FALSE(texts.contains("Backup"));
    EXPECT_FALSE(texts.contains("User Manager"));
    EXPECT_TRUE(texts.contains("Batch Upgrade"));
}

// The alarm tip stands at the desktop's top right, beside the main window;
// where the window covers that place (maximised) it sits in the empty part
// of the window's title band, clear of its tabs and buttons, and goes with
// it, until the person drags it. It is the desktop's notice: no window owns
// it (not transient for the main window, which a window manager would
// minimise it with).
TEST_F(WizardTest, AlarmTipStandsBesideTheMainWindowOrInItsTitleBand)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    COstrelMainWidget window(nullptr, Qt::FramelessWindowHint, false);
    // A small window low on the left leaves the work area's top right free for the tip.
    window.setGeometry(work.x() + 10, work.y() + 200, 300, 300);
    window.show();
    auto* tip = qobject_cast<CDesktopInfoTipWidget*>(
        CFuncWidgetManager::instance()->getFunctionWidget(FuncDesktopAlarmTip));
    ASSERT_NE(tip, nullptr);
    tip->keepBeside(&window);
    tip->show();
    ASSERT_NE(tip->windowHandle(), nullptr);
    // A null transient parent means no window owns the tip.
    EXPECT_EQ(tip->windowHandle()->transientParent(), nullptr);
    QCoreApplication::processEvents();
    // Trace: for a work area 1600 wide at x 0 and a tip 141 wide, x = 1599 + 1 - 141 - 40 = 1419
    // and y = top + 70.
    EXPECT_EQ(tip->pos(), QPoint(work.right() + 1 - tip->width() - 40, work.top() + 70)) << "its own place";

    // The window covers the whole work area: the tip goes into the band.
    window.setGeometry(work);
    CMainTabBar* bar = window.tabBar();
    // Repositioning follows the geometry change, so the test waits until the tip's frame lies
    // inside the bar's free band.
    ASSERT_TRUE(waitUntil([&] { return bar->freeBand().contains(tip->frameGeometry()); }))
        << "not in the band's empty part";
    const QRect tipRect = tip->frameGeometry();
    EXPECT_TRUE(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()).contains(tipRect)) << "not in the title band";
    EXPECT_TRUE(bar->freeBand().contains(tipRect)) << "over a tab or a button of the bar";
    for (QAbstractButton* b : bar->findChildren<QAbstractButton*>()) {
        if (b->isVisible()) {
            EXPECT_FALSE(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()).intersects(tipRect))
                << b->objectName().toStdString();
        }
    }
    // The image keeps clear of the rounded ends.
    EXPECT_GE(tip->movieLabel()->x(), 13);

    // Dragged by the person, it stays where put.
    QTest::mousePress(tip, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPoint(10, 60), tip->mapToGlobal(QPoint(10, 60)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tip, &move);
    QTest::mouseRelease(tip, Qt::LeftButton, Qt::NoModifier, QPoint(10, 60));
    const QPoint put = tip->pos();
    // The press at (10,10) and the move to (10,60) shift the tip 50 pixels down.
    EXPECT_EQ(put, tipRect.topLeft() + QPoint(0, 50));
    window.setGeometry(work.x() + 10, work.y() + 200, 300, 300);
    QCoreApplication::processEvents();
    // After the drag, moving the window leaves the tip where it was put.
    EXPECT_EQ(tip->pos(), put);
    // keepBeside(nullptr) unbinds the tip before the window goes out of scope.
    tip->keepBeside(nullptr);
}

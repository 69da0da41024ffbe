// The device manager page, its dialogs and delegates, the address editor and
// the batch firmware upgrade, against devices of the simulator.

#include "ChooserAnswers.h"
#include "ModalAnswer.h"
#include "DevsimModelsTest.h"
#include "GuiResources.h"
#include "Legibility.h"
#include "QueuedSpy.h"
#include "ScreenProbe.h"

#include "app/AppStartup.h"
#include "app/CFuncWidgetManager.h"
#include "app/DataRoot.h"
#include "app/FunctionId.h"
#include "devices/CAddGroupDlg.h"
#include "devices/CBatchUpgradeWidget.h"
#include "devices/CDeviceEditDlg.h"
#include "devices/CDeviceManagerWidget.h"
#include "devices/CItemDeviceNameDelegate.h"
#include "devices/CItemModifyIPDelegate.h"
#include "devices/CItemProcessbarDelegate.h"
#include "devices/CModifyIPWidget.h"
#include "devices/CSearchDeviceThread.h"
#include "devices/GroupList.h"
#include "shell/CBusyOverlay.h"
#include "shell/CLoadingTableView.h"
#include "shell/FancyMessageBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

class DevicePagesTest : public DevsimModelsTest {
protected:
    void TearDown() override
    {
        FancyMessageBox::destroyInstance();
        DevsimModelsTest::TearDown();
    }
    static QString tip() { return FancyMessageBox::instance()->text(); }
    static void clearTip() { FancyMessageBox::instance()->setText(QString()); }

    // The row of the found device at this address, or -1.
    int foundRow(const std::string& ip) const
    {
        QStandardItemModel* found = model(ModelSearchedDevices);
        for (int r = 0; r < found->rowCount(); ++r) {
            if (found->item(r, 0)->data(RoleAddress).toString() == QString::fromStdString(ip))
                return r;
        }
        return -1;
    }
    // Searches through the page's "Search Again" until every address is
    // listed. A search is judged once its end has arrived here, after all its
    // rows (queued from the search thread in order).
    bool searchUntilListed(CDeviceManagerWidget* page, const std::vector<std::string>& ips)
    {
        int pending = 0;
        QObject context;
        QObject::connect(page->searchThread(), &CSearchDeviceThread::searchEnded, &context, [&] { --pending; });
        return waitFor([&] {
            if (pending > 0 || page->searchThread()->isRunning())
                return false;
            bool all = true;
            for (const std::string& ip : ips)
                all = all && foundRow(ip) >= 0;
            if (all)
                return true;
            ++pending;
            page->searchAgainButton()->click();
            return false;
        }, 60000);
    }
    std::string devices() { return sim.command("devices"); }
    Tamber_DeviceInfo record(int id)
    {
        Tamber_DeviceInfo d;
        Tamber_DeviceInfo_SetDefault(&d);
        logic->getDeviceInfo(id, &d);
        return d;
    }
    // The id of the added device shown under this name, or 0.
    int addedId(const QString& name) const
    {
        QStandardItemModel* added = model(ModelAddedDevices);
        for (int r = 0; r < added->rowCount(); ++r) {
            if (added->item(r, AddedColName)->text() == name)
                return added->item(r, 0)->data(RoleId).toInt();
        }
        return 0;
    }
};

// ---------------------------------------------------------------------------

TEST_F(DevicePagesTest, EditDialogChecksAndSaves)
{
    startDevsim("[device.Cam]\naddress = 127.0.0.71\nanalog = 1\ndev_type = 2\n"
                "[device.Yard]\naddress = 127.0.0.72\nanalog = 1\ndev_type = 2\n");
    login();
    const auto cam = sim.device("Cam");
    CDeviceEditDlg dlg;
    dlg.setDeviceID(-1);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));

    QStringList vendors;
    for (int i = 0; i < dlg.vendorBox()->count(); ++i)
        vendors << dlg.vendorBox()->itemText(i);
    EXPECT_EQ(vendors, QStringList({CLocalSettings::getDefaultVendor(), "HK", "DH", "ONVIF"}));
    EXPECT_EQ(dlg.passwordEdit()->echoMode(), QLineEdit::Password);

    struct Refusal {
        const char* name;
        const char* address;
        const char* port;
        const char* user;
        const char* tip;
    };
    const Refusal refusals[] = {
        {"", "127.0.0.71", "34567", "admin", "Enter a device name."},
        {"Cam", "", "34567", "admin", "Enter an IP address or domain."},
        {"Cam", "127.0.0.71", "34567", "", "Enter a user name."},
        {"Cam", "127.0.0.71", "0", "admin", "The port must be from 1 to 65535."},
        {"Cam", "127.0.0.71", "70000", "admin", "The port must be from 1 to 65535."},
        {"Cam", "127.0.0.71", "port", "admin", "The port must be from 1 to 65535."},
    };
    const int before = model(ModelAddedDevices)->rowCount();
    for (const Refusal& r : refusals) {
        dlg.deviceNameEdit()->setText(r.name);
        dlg.addressEdit()->setText(r.address);
        dlg.portEdit()->setText(r.port);
        dlg.userNameEdit()->setText(r.user);
        clearTip();
        EXPECT_FALSE(dlg.onSaveDeviceInfo()) << r.tip;
        EXPECT_EQ(tip(), r.tip);
        EXPECT_EQ(dlg.deviceNameEdit()->text(), r.name) << "a refused save keeps the fields";
    }
    EXPECT_EQ(model(ModelAddedDevices)->rowCount(), before);

    // The name repeats an address typed into an empty name; a name of the
    // operator's own stays.
    dlg.deviceNameEdit()->clear();
    dlg.addressEdit()->clear();
    QTest::keyClicks(dlg.addressEdit(), "127.0.0.71");
    EXPECT_EQ(dlg.deviceNameEdit()->text(), "127.0.0.71");
    dlg.deviceNameEdit()->setText("Cam");
    QTest::keyClicks(dlg.addressEdit(), "0");
    EXPECT_EQ(dlg.deviceNameEdit()->text(), "Cam");

    // Escape does nothing; "Save and Continue" adds and empties the form.
    dlg.addressEdit()->setText(QString::fromStdString(cam.ip));
    dlg.portEdit()->setText(QString::number(cam.port));
    dlg.userNameEdit()->setText("admin");
    QTest::keyClick(dlg.deviceNameEdit(), Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(model(ModelAddedDevices)->rowCount(), before);
    dlg.saveAndContinueButton()->click();
    EXPECT_EQ(model(ModelAddedDevices)->rowCount(), before + 1);
    EXPECT_NE(addedId("Cam"), 0);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.deviceNameEdit()->text(), "");
    EXPECT_EQ(dlg.addressEdit()->text(), "");
    EXPECT_EQ(dlg.cloudIdEdit()->text(), "");
    EXPECT_EQ(dlg.portEdit()->text(), CLocalSettings::getDefaultPort());

    // A name that exists.
    dlg.deviceNameEdit()->setText("Cam");
    dlg.addressEdit()->setText("127.0.0.72");
    dlg.portEdit()->setText(QString::number(sim.device("Yard").port));
    clearTip();
    EXPECT_FALSE(dlg.onSaveDeviceInfo());
    EXPECT_EQ(tip(), "The device already exists.");

    // Cloud serials: 11 characters are refused, 12 add by serial.
    dlg.loginTypeBox()->setCurrentIndex(1);
    EXPECT_TRUE(dlg.cloudIdEdit()->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.addressEdit()->isVisibleTo(&dlg));
    dlg.deviceNameEdit()->setText("Serial");
    dlg.cloudIdEdit()->setText("0123456789A");
    clearTip();
    EXPECT_FALSE(dlg.onSaveDeviceInfo());
    EXPECT_EQ(tip(), "Wrong serial format!");
    dlg.cloudIdEdit()->setText("0123456789AB");
    EXPECT_TRUE(dlg.onSaveDeviceInfo());
    const int serialId = addedId("Serial");
    ASSERT_NE(serialId, 0);
    Tamber_DeviceInfo d = record(serialId);
    EXPECT_EQ(d.LoginType, 2);
    EXPECT_EQ(FixedText::read(d.CloudID), "0123456789AB");
    EXPECT_EQ(FixedText::read(d.MAC), "000000000000") << "the serial went as S_000000000000";

    // Return saves and closes.
    dlg.loginTypeBox()->setCurrentIndex(0);
    dlg.deviceNameEdit()->setText("Yard");
    dlg.addressEdit()->setText("127.0.0.72");
    dlg.portEdit()->setText(QString::number(sim.device("Yard").port));
    QTest::keyClick(dlg.deviceNameEdit(), Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_NE(addedId("Yard"), 0);
}

// "Add Device" proposes the port of the vendor chosen (each maker's devices
// listen on a port of their own) until the person types one, and opens with
// the vendor of the last device added, never of one shown for editing. With
// the proposed ports a device of each kind is added where it listens.
TEST_F(DevicePagesTest, AddDialogPortFollowsTheVendor)
{
    // Each kind on the port its devices have as they come.
    startDevsim("[device.Onvif]\nvendor = standard\naddress = 127.0.0.78\nport = 8080\nanalog = 1\n"
                "[device.Hik]\nvendor = vendor2\naddress = 127.0.0.78\nport = 8000\nanalog = 1\n"
                "[device.Dh]\nvendor = vendor3\naddress = 127.0.0.78\nport = 37777\nanalog = 1\n");
    login();
    const struct {
        const char* device;
        int vendor;
        QString port;
    } kinds[] = {
        {"", 0, CLocalSettings::getDefaultPort()},
        {"Hik", 2, "8000"},
        {"Dh", 3, "37777"},
        {"Onvif", 1, "8080"},
    };
    CDeviceEditDlg dlg;
    dlg.setDeviceID(-1);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.vendorBox()->currentData().toInt(), 0) << "a first add opens at the maker's vendor";
    EXPECT_EQ(dlg.portEdit()->text(), CLocalSettings::getDefaultPort());
    for (const auto& k : kinds) {
        dlg.vendorBox()->setCurrentIndex(dlg.vendorBox()->findData(k.vendor));
        EXPECT_EQ(dlg.portEdit()->text(), k.port) << k.vendor;
        EXPECT_EQ(CDeviceEditDlg::defaultPort(k.vendor), k.port);
    }

    // A port the person typed stays, whatever vendor is chosen then.
    dlg.portEdit()->selectAll();
    QTest::keyClicks(dlg.portEdit(), "9100");
    for (const auto& k : kinds) {
        dlg.vendorBox()->setCurrentIndex(dlg.vendorBox()->findData(k.vendor));
        EXPECT_EQ(dlg.portEdit()->text(), "9100") << k.vendor;
    }

    // Shown again, the form proposes the port of the vendor it keeps. Each
    // kind added at the port proposed for it comes online; "Save And
    // Continue" proposes the port of the vendor kept for the next one.
    dlg.close();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.vendorBox()->currentData().toInt(), 1);
    EXPECT_EQ(dlg.portEdit()->text(), "8080");
    for (const auto& k : kinds) {
        if (!*k.device)
            continue;
        dlg.vendorBox()->setCurrentIndex(dlg.vendorBox()->findData(k.vendor));
        dlg.deviceNameEdit()->setText(k.device);
        dlg.addressEdit()->setText("127.0.0.78");
        dlg.userNameEdit()->setText("admin");
        dlg.passwordEdit()->clear();
        ASSERT_TRUE(dlg.onSaveDeviceInfo()) << k.device << ": " << tip().toStdString();
        EXPECT_EQ(dlg.vendorBox()->currentData().toInt(), k.vendor);
        EXPECT_EQ(dlg.portEdit()->text(), k.port);
        const int id = addedId(k.device);
        ASSERT_NE(id, 0) << k.device;
        EXPECT_EQ(record(id).Port, k.port.toInt()) << k.device;
        EXPECT_TRUE(waitFor([&] { return online(ModelDeviceTree, id); }, 30000)) << k.device << " is not online";
    }
    dlg.close();

    // Shown for editing, a device shows its own vendor and port; the next add
    // opens with the vendor last added (ONVIF), at its port.
    dlg.setDeviceID(addedId("Hik"));
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.vendorBox()->currentData().toInt(), 2);
    EXPECT_EQ(dlg.portEdit()->text(), "8000");
    dlg.close();
    dlg.setDeviceID(-1);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.vendorBox()->currentData().toInt(), 1);
    EXPECT_EQ(dlg.portEdit()->text(), "8080");
}

TEST_F(DevicePagesTest, EditingAUuidDeviceKeepsItsLoginType)
{
    login();
    const int id = logic->addDevice(0, 4, QString(), 0, "UUID-0001-ABCD", "admin", "pw", "Porch", 0);
    ASSERT_GT(id, 0);
    ASSERT_EQ(record(id).LoginType, 4);
    CDeviceEditDlg dlg;
    dlg.setDeviceID(id);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Edit Device");
    EXPECT_EQ(dlg.loginTypeBox()->currentIndex(), -1);
    EXPECT_TRUE(dlg.uuidEdit()->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.addressEdit()->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.uuidEdit()->text(), "UUID-0001-ABCD");
    EXPECT_EQ(dlg.passwordEdit()->text(), "pw");
    dlg.deviceNameEdit()->setText("Back Porch");
    QTest::keyClick(dlg.deviceNameEdit(), Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
    const Tamber_DeviceInfo d = record(id);
    EXPECT_EQ(FixedText::read(d.Name), "Back Porch");
    EXPECT_EQ(d.LoginType, 4);
    EXPECT_EQ(FixedText::read(d.CloudID), "UUID-0001-ABCD");
}

TEST_F(DevicePagesTest, AddGroupDialog)
{
    login();
    CAddGroupDlg dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    struct Refusal {
        QString name;
        const char* tip;
    };
    const Refusal refusals[] = {
        {"", "Enter a group name."},
        {"a'b", "A group name cannot contain single quotes (')."},
        {QString(32, QChar(0xE9)), "A group name can have at most 64 characters."},
    };
    for (const Refusal& r : refusals) {
        dlg.nameEdit()->setText(r.name);
        clearTip();
        dlg.saveAndContinueButton()->click();
        EXPECT_EQ(tip(), r.tip);
        EXPECT_EQ(dlg.nameEdit()->text(), r.name);
    }
    EXPECT_TRUE(dlg.isVisible());

    dlg.nameEdit()->setText("Lobby \"east\"");
    dlg.saveAndContinueButton()->click();
    EXPECT_EQ(tip(), "Group added.");
    EXPECT_EQ(dlg.nameEdit()->text(), "");
    EXPECT_TRUE(dlg.isVisible());
    for (int type : {ModelDeviceTree, ModelCheckableTree, ModelAlarmConfigTree}) {
        QStandardItem* root = model(type)->invisibleRootItem();
        ASSERT_GT(root->rowCount(), 1) << type;
        QStandardItem* last = root->child(root->rowCount() - 1);
        EXPECT_EQ(last->text(), "Lobby \"east\"") << type;
        EXPECT_EQ(last->data(RoleKind).toInt(), RowKindGroup) << type;
    }

    // A name that exists is refused by both buttons: the dialog stays open
    // with the name typed, and the tip shows over the dialog.
    const int groups = model(ModelDeviceTree)->rowCount();
    for (QToolButton* button : {dlg.saveButton(), dlg.saveAndContinueButton()}) {
        dlg.nameEdit()->setText("Lobby \"east\"");
        clearTip();
        button->click();
        EXPECT_EQ(tip(), "A group with this name already exists.");
        EXPECT_TRUE(dlg.isVisible()) << button->text().toStdString();
        EXPECT_EQ(dlg.nameEdit()->text(), "Lobby \"east\"");
        EXPECT_TRUE(dlg.frameGeometry().contains(FancyMessageBox::instance()->geometry().center()))
            << "the tip stands away from its dialog";
        EXPECT_EQ(model(ModelDeviceTree)->rowCount(), groups);
    }
    dlg.nameEdit()->setText("Lobby west");
    dlg.saveButton()->click();
    EXPECT_FALSE(dlg.isVisible()) << "Save of a new name closes the dialog";
    EXPECT_EQ(model(ModelDeviceTree)->rowCount(), groups + 1);
    ASSERT_GT(logic->removeGroup(model(ModelDeviceTree)->item(groups)->data(RoleId).toInt()), 0);

    // Renaming: the group's rows in every tree and the group cells of its
    // devices follow; a name another group has, or a refused one, keeps the
    // dialog open.
    const int lobby = model(ModelDeviceTree)->item(groups - 1)->data(RoleId).toInt();
    ASSERT_GT(lobby, 0);
    ASSERT_GT(logic->addGroup("Yard"), 0);
    ASSERT_GT(logic->addDevice(lobby, 0, "127.0.0.79", 34567, QString(), "admin", QString(), "Porch", 0), 0);
    CAddGroupDlg rename;
    rename.setRenamedGroup(lobby, "Lobby \"east\"");
    rename.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rename));
    EXPECT_EQ(rename.windowTitle(), "Rename Group");
    EXPECT_FALSE(rename.saveAndContinueButton()->isVisible());
    EXPECT_EQ(rename.nameEdit()->text(), "Lobby \"east\"");
    const struct {
        QString name;
        const char* tip;
    } refused[] = {{"Yard", "A group with this name already exists."}, {"", "Enter a group name."}, {"a'b", "A group name cannot contain single quotes (')."}};
    for (const auto& r : refused) {
        rename.nameEdit()->setText(r.name);
        clearTip();
        rename.saveButton()->click();
        EXPECT_EQ(tip(), r.tip);
        EXPECT_TRUE(rename.isVisible()) << r.tip;
    }
    rename.nameEdit()->setText("Lobby west");
    rename.saveButton()->click();
    EXPECT_FALSE(rename.isVisible());
    EXPECT_EQ(rename.result(), QDialog::Accepted);
    for (int type : {ModelDeviceTree, ModelCheckableTree, ModelAlarmConfigTree}) {
        QStandardItem* row = models->findGroupItem(type, lobby);
        ASSERT_TRUE(row) << type;
        EXPECT_EQ(row->text(), "Lobby west") << type;
        EXPECT_EQ(row->data(RoleName).toString(), "Lobby west") << type;
    }
    const int porch = addedId("Porch");
    ASSERT_NE(porch, 0);
    EXPECT_EQ(statusText(ModelAddedDevices, porch, AddedColGroup), "Lobby west");
    EXPECT_EQ(statusText(ModelBatchUpgrade, porch, UpgradeColGroup), "Lobby west");
    Tamber_DeviceGroupInfo stored;
    ASSERT_EQ(logic->getGroupInfo(lobby, &stored), 1);
    EXPECT_EQ(FixedText::read(stored.Name), "Lobby west");
}

// The default group shows as "Default Group" in the present language: that
// name, and the stored one, are refused for a new group and for a renamed
// one as any group's name is, in every shipped language.
TEST_F(DevicePagesTest, TheDefaultGroupsShownNameIsTaken)
{
    login();
    const int lobby = logic->addGroup(QStringLiteral("Lobby"));
    ASSERT_GT(lobby, 0);
    const struct {
        const char* language;
        QString shown;
    } languages[] = {
        {"English", QStringLiteral("Default Group")},
        {"SimpChinese", QStringLiteral("默认分组")},
        {"TradChinese", QStringLiteral("預設群組")},
        {"Russian", QStringLiteral("Группа по умолчанию")},
    };
    const int groups = model(ModelDeviceTree)->rowCount();
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        AppStartup::installTranslations(QCoreApplication::applicationDirPath(), QString::fromLatin1(l.language));
        ASSERT_EQ(GroupList::displayName(GroupList::Entry{0, QStringLiteral("Default Group")}), l.shown);
        const QString taken = CAddGroupDlg::tr("A group with this name already exists.");
        for (const QString& name : {l.shown, QStringLiteral("Default Group")}) {
            CAddGroupDlg add;
            add.show();
            CAddGroupDlg rename;
            rename.setRenamedGroup(lobby, QStringLiteral("Lobby"));
            rename.show();
            for (CAddGroupDlg* dlg : {&add, &rename}) {
                for (QToolButton* button : {dlg->saveButton(), dlg->saveAndContinueButton()}) {
                    if (!button->isVisible())
                        continue;
                    dlg->nameEdit()->setText(name);
                    clearTip();
                    button->click();
                    EXPECT_EQ(tip(), taken) << name.toStdString();
                    EXPECT_TRUE(dlg->isVisible());
                }
            }
        }
        EXPECT_EQ(model(ModelDeviceTree)->rowCount(), groups);
        Tamber_DeviceGroupInfo stored;
        ASSERT_EQ(logic->getGroupInfo(lobby, &stored), 1);
        EXPECT_EQ(FixedText::read(stored.Name), QStringLiteral("Lobby"));
    }
    AppStartup::installTranslations(QCoreApplication::applicationDirPath(), QStringLiteral("English"));
}

TEST_F(DevicePagesTest, DeviceManagerAddsRenamesAndRemoves)
{
    startDevsim("[device.Alpha]\naddress = 127.0.0.81\nserial = ALPHA081\nanalog = 1\ndev_type = 2\n"
                "[device.Beta]\naddress = 127.0.0.82\nserial = BETA082\nanalog = 1\ndev_type = 2\n"
                "[device.Gamma]\naddress = 127.0.0.83\nserial = GAMMA083\nanalog = 1\ndev_type = 2\n"
                "[device.Delta]\naddress = 127.0.0.84\nserial = DELTA084\nanalog = 1\ndev_type = 2\n");
    login();
    // Delta is added under the name that Gamma's found row will carry: its
    // serial, as the wizard names it.
    const auto delta = sim.device("Delta");
    ASSERT_GT(logic->addDevice(0, 0, QString::fromStdString(delta.ip), delta.port, QString(), "admin", QString(),
                               "GAMMA083", 0),
              0);
    // The stored automatic address change is shown without switching the core.
    {
        QSettings settings(DataRoot::currentUserFile("config.ini", true), QSettings::IniFormat);
        settings.setValue("System/automodifyip", true);
    }
    logic->setCallLogEnabled(true);

    auto page = std::make_unique<CDeviceManagerWidget>();
    page->resize(1115, 578);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    EXPECT_TRUE(page->autoModifyIpBox()->isChecked());
    EXPECT_TRUE(logic->callLog().filter("enableAutoModDeviceIP").isEmpty());
    page->autoModifyIpBox()->setChecked(false);
    EXPECT_EQ(logic->callLog().filter("enableAutoModDeviceIP"), QStringList({"enableAutoModDeviceIP(0)"}));
    EXPECT_FALSE(QSettings(DataRoot::currentUserFile("config.ini"), QSettings::IniFormat)
                     .value("System/automodifyip")
                     .toBool());

    clearTip();
    page->addButton()->click();
    EXPECT_EQ(tip(), "Select an item on the left.");
    clearTip();
    page->removeButton()->click();
    EXPECT_EQ(tip(), "Select an item on the right.");

    // Search Again: button and table disabled, the busy image over the
    // table, as each state change arrives (after the page's own receivers).
    struct Seen {
        bool searching;
        bool buttonEnabled;
        bool tableEnabled;
        bool busyShown;
    };
    QList<Seen> seen;
    QObject context;
    QObject::connect(page->searchThread(), &CSearchDeviceThread::searchStateChanged, &context, [&](bool on) {
        seen.append({on, page->searchAgainButton()->isEnabled(), page->searchedTable()->isEnabled(),
                     page->searchedTable()->overlay()->isVisible()});
    });
    page->searchAgainButton()->click();
    EXPECT_EQ(page->searchThread()->timeout(), CDeviceManagerWidget::kSearchTimeoutMs);
    ASSERT_TRUE(waitFor([&] { return seen.size() == 2; }, CDeviceManagerWidget::kSearchTimeoutMs + 4000));
    EXPECT_TRUE(seen[0].searching);
    EXPECT_FALSE(seen[0].buttonEnabled);
    EXPECT_FALSE(seen[0].tableEnabled);
    EXPECT_TRUE(seen[0].busyShown);
    EXPECT_FALSE(seen[1].searching);
    EXPECT_TRUE(seen[1].buttonEnabled);
    EXPECT_TRUE(seen[1].tableEnabled);
    EXPECT_FALSE(seen[1].busyShown);
    ASSERT_TRUE(searchUntilListed(page.get(), {"127.0.0.81", "127.0.0.82", "127.0.0.83"}));
    EXPECT_EQ(foundRow(delta.ip), -1) << "an added device is not listed";

    QStandardItemModel* found = model(ModelSearchedDevices);
    // Found devices are proposed under their serials.
    EXPECT_EQ(found->item(foundRow("127.0.0.81"), SearchedColName)->text(), "ALPHA081");
    EXPECT_EQ(found->item(foundRow("127.0.0.81"), 0)->data(RoleDeviceName).toString(), "ALPHA081");
    for (const char* ip : {"127.0.0.81", "127.0.0.82", "127.0.0.83"})
        found->item(foundRow(ip), 0)->setCheckState(Qt::Checked);
    clearTip();
    page->addButton()->click();
    EXPECT_EQ(foundRow("127.0.0.81"), -1);
    EXPECT_EQ(foundRow("127.0.0.82"), -1);
    ASSERT_NE(foundRow("127.0.0.83"), -1) << "the refused row stays";
    EXPECT_EQ(found->item(foundRow("127.0.0.83"), 0)->checkState(), Qt::Checked);
    EXPECT_EQ(tip(), "A device with this name already exists.");
    const int alpha = addedId("ALPHA081");
    const int beta = addedId("BETA082");
    ASSERT_NE(alpha, 0);
    ASSERT_NE(beta, 0);
    EXPECT_EQ(statusText(ModelAddedDevices, alpha, AddedColStatus), "Not Connected");
    EXPECT_TRUE(waitFor([&] {
        return statusText(ModelAddedDevices, alpha, AddedColStatus) == "Connected" &&
               statusText(ModelAddedDevices, beta, AddedColStatus) == "Connected";
    }));
    // Each added row has its edit button under its device id.
    ASSERT_NE(page->editButtons()->button(alpha), nullptr);
    QStandardItem* alphaRow = models->findDeviceItem(ModelAddedDevices, alpha);
    EXPECT_NE(page->addedTable()->indexWidget(model(ModelAddedDevices)->index(alphaRow->row(), AddedColOperation)),
              nullptr);

    // The edit button of a row opens the edit dialog for exactly that device.
    long shownFor = 0;
    QString shownTitle;
    QTimer::singleShot(0, page->editDialog(), [&] {
        shownFor = page->editDialog()->deviceID();
        shownTitle = page->editDialog()->windowTitle();
        page->editDialog()->reject();
    });
    page->editButtons()->button(beta)->click();
    EXPECT_EQ(shownFor, beta);
    EXPECT_EQ(shownTitle, "Edit Device");

    // The same device a second time, under another name, is refused: added
    // by hand at Alpha's address, or Beta moved there.
    const auto alphaAt = sim.device("Alpha");
    CDeviceEditDlg* dialog = page->editDialog();
    dialog->setDeviceID(-1);
    dialog->show();
    dialog->deviceNameEdit()->setText("Alpha twice");
    dialog->addressEdit()->setText(QString::fromStdString(alphaAt.ip));
    dialog->portEdit()->setText(QString::number(alphaAt.port));
    dialog->userNameEdit()->setText("admin");
    const int rows = model(ModelAddedDevices)->rowCount();
    clearTip();
    EXPECT_FALSE(dialog->onSaveDeviceInfo());
    EXPECT_EQ(tip(), "The device already exists.");
    // The notice stands over its dialog, not over the page's other list.
    EXPECT_TRUE(dialog->frameGeometry().contains(FancyMessageBox::instance()->geometry().center()));
    EXPECT_EQ(model(ModelAddedDevices)->rowCount(), rows);
    dialog->hide();
    dialog->setDeviceID(beta);
    dialog->show();
    dialog->addressEdit()->setText(QString::fromStdString(alphaAt.ip));
    dialog->portEdit()->setText(QString::number(alphaAt.port));
    clearTip();
    EXPECT_FALSE(dialog->onSaveDeviceInfo());
    EXPECT_EQ(tip(), "The device already exists.");
    EXPECT_EQ(FixedText::read(record(beta).Address), "127.0.0.82");
    dialog->hide();

    // Rename in place: a committed edit renames, Escape stores nothing, a
    // refused name is put back with its tip.
    QTableView* table = page->addedTable();
    // Opens the name editor of Beta's row (found by the row number that the
    // delegate puts in its placeholder).
    auto openNameEditor = [&]() -> QLineEdit* {
        const int row = models->findDeviceItem(ModelAddedDevices, beta)->row();
        const QModelIndex cell = model(ModelAddedDevices)->index(row, AddedColName);
        table->setCurrentIndex(cell);
        table->edit(cell);
        for (QLineEdit* e : table->findChildren<QLineEdit*>()) {
            if (e->isVisible() && e->placeholderText() == QString::number(row))
                return e;
        }
        return nullptr;
    };
    auto finishEdit = [&](QLineEdit* editor, const QString& text, Qt::Key key) {
        editor->setText(text);
        QTest::keyClick(editor, key);
        QCoreApplication::processEvents();
    };
    auto editName = [&](const QString& text, Qt::Key key) {
        QLineEdit* editor = openNameEditor();
        if (!editor)
            return false;
        finishEdit(editor, text, key);
        return true;
    };
    auto nameCell = [&] {
        return model(ModelAddedDevices)->item(models->findDeviceItem(ModelAddedDevices, beta)->row(), AddedColName)->text();
    };
    ASSERT_TRUE(editName("Porch", Qt::Key_Return));
    EXPECT_EQ(FixedText::read(record(beta).Name), "Porch");
    ASSERT_TRUE(editName("Nope", Qt::Key_Escape));
    EXPECT_EQ(FixedText::read(record(beta).Name), "Porch");
    EXPECT_EQ(nameCell(), "Porch");
    clearTip();
    ASSERT_TRUE(editName("", Qt::Key_Return));
    EXPECT_EQ(tip(), "Enter a device name.");
    EXPECT_EQ(FixedText::read(record(beta).Name), "Porch");
    EXPECT_EQ(nameCell(), "Porch");
    // The edit follows its device when the rows move while it is open.
    {
        const int row = models->findDeviceItem(ModelAddedDevices, beta)->row();
        QLineEdit* editor = openNameEditor();
        ASSERT_NE(editor, nullptr);
        model(ModelAddedDevices)->sort(AddedColName, Qt::DescendingOrder);
        if (models->findDeviceItem(ModelAddedDevices, beta)->row() == row)
            model(ModelAddedDevices)->sort(AddedColName, Qt::AscendingOrder);
        ASSERT_NE(models->findDeviceItem(ModelAddedDevices, beta)->row(), row) << "the rows did not move";
        finishEdit(editor, "Porch 2", Qt::Key_Return);
        EXPECT_EQ(FixedText::read(record(beta).Name), "Porch 2");
        EXPECT_EQ(FixedText::read(record(alpha).Name), "ALPHA081");
    }
    clearTip();
    ASSERT_TRUE(editName("GAMMA083", Qt::Key_Return));
    EXPECT_EQ(tip(), "A device with this name already exists.");
    EXPECT_EQ(nameCell(), "Porch 2");

    // Remove asks first, naming the ticked devices; "No" keeps them.
    alphaRow = models->findDeviceItem(ModelAddedDevices, alpha);
    alphaRow->setCheckState(Qt::Checked);
    QString question;
    answerNextModal(page.get(), 1, &question);
    page->removeButton()->click();
    EXPECT_EQ(question, "Confirm|Remove these devices: ALPHA081?");
    EXPECT_NE(models->findDeviceItem(ModelAddedDevices, alpha), nullptr);
    EXPECT_EQ(models->findDeviceItem(ModelAddedDevices, alpha)->checkState(), Qt::Checked);
    // "Yes" takes the ticked rows out of the trees and the batch table.
    answerNextModal(page.get(), 0);
    page->removeButton()->click();
    for (int type : {ModelAddedDevices, ModelDeviceTree, ModelCheckableTree, ModelBatchUpgrade})
        EXPECT_EQ(models->findDeviceItem(type, alpha), nullptr) << type;
    EXPECT_NE(models->findDeviceItem(ModelAddedDevices, beta), nullptr);
    page.reset();
}

// An empty found list says why once a search ended: every device listed is
// added already, or no new device answered on the local network (the core
// leaves out the devices added already).
TEST_F(DevicePagesTest, AnEmptyFoundListSaysWhy)
{
    startDevsim("[device.Solo]\naddress = 127.0.0.89\nserial = SOLO0089\nanalog = 1\ndev_type = 2\n");
    login();
    auto page = std::make_unique<CDeviceManagerWidget>();
    page->resize(1115, 578);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    QLabel* hint = page->searchHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isVisible()) << "no search has ended yet";
    ASSERT_TRUE(searchUntilListed(page.get(), {"127.0.0.89"}));
    EXPECT_FALSE(hint->isVisible()) << "the list holds a device";

    // Added: the list is empty, and says so; a new search finds no device
    // that is not added yet.
    model(ModelSearchedDevices)->item(foundRow("127.0.0.89"), 0)->setCheckState(Qt::Checked);
    page->addButton()->click();
    ASSERT_EQ(model(ModelSearchedDevices)->rowCount(), 0);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), "Every device that answered the search on the local network is added already.");
    const QString noNew = "No new device answered the search on the local network (devices added already are not "
                          "listed). Check that the devices are on and connected, press \"Search Again\", or add a "
                          "device by its address with \"Add Manually\".";
    const auto searchOnce = [&] {
        QSignalSpy ended(models, &CModelManager::searchesEnded);
        page->searchAgainButton()->click();
        EXPECT_FALSE(hint->isVisible()) << "a search is under way";
        return waitFor([&] { return !ended.isEmpty(); }, CDeviceManagerWidget::kSearchTimeoutMs * 3);
    };
    ASSERT_TRUE(searchOnce());
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), noNew);

    // Nothing answers: the same.
    sim.stop();
    ASSERT_TRUE(searchOnce());
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), noNew);
    EXPECT_TRUE(page->searchedTable()->viewport()->rect().contains(hint->geometry()));
    page.reset();
}

TEST_F(DevicePagesTest, AddressEditorMovesFoundAndAddedDevices)
{
    startDevsim("[device.Gate]\naddress = 127.0.0.85\nserial = GATE0085\npassword = gate1\nanalog = 1\ndev_type = 2\n"
                "[device.Yard]\naddress = 127.0.0.86\nserial = YARD0086\nanalog = 1\ndev_type = 2\n");
    login();
    auto page = std::make_unique<CDeviceManagerWidget>();
    page->show();
    ASSERT_TRUE(searchUntilListed(page.get(), {"127.0.0.85", "127.0.0.86"}));
    QStandardItemModel* found = model(ModelSearchedDevices);

    // The found row's name, address and group open their editors on a
    // double click, F2 or Return, as the person tries them.
    const int gateRow = foundRow("127.0.0.85");
    QTableView* table = page->searchedTable();
    auto openEditors = [&] {
        QList<QWidget*> open;
        for (QWidget* w : page->findChildren<QWidget*>())
            if (w->isVisible() && (qobject_cast<CModifyIPWidget*>(w) || qobject_cast<QComboBox*>(w)
                                   || (qobject_cast<QLineEdit*>(w) && w->parentWidget() == table->viewport())))
                open << w;
        return open;
    };
    // A double click as the window system delivers one: press, release,
    // double click, release (QTest's double click alone has no press).
    auto doubleClick = [&](const QModelIndex& i) {
        const QPoint at = table->visualRect(i).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);
    };
    struct Gesture {
        const char* name;
        std::function<void(const QModelIndex&)> act;
    };
    const Gesture gestures[] = {
        {"double click", doubleClick},
        {"F2",
         [&](const QModelIndex& i) {
             table->setCurrentIndex(i);
             QTest::keyClick(table, Qt::Key_F2);
         }},
        {"Return",
         [&](const QModelIndex& i) {
             table->setCurrentIndex(i);
             QTest::keyClick(table, Qt::Key_Return);
         }},
    };
    for (const Gesture& g : gestures) {
        for (int column : {int(SearchedColName), int(SearchedColAddress), models->searchedGroupColumn()}) {
            const QModelIndex cell = found->index(gateRow, column);
            g.act(cell);
            const QList<QWidget*> open = openEditors();
            ASSERT_EQ(open.size(), 1) << g.name << " " << column;
            QWidget* editor = open.first();
            if (column == SearchedColAddress) {
                ASSERT_NE(qobject_cast<CModifyIPWidget*>(editor), nullptr) << g.name;
                // Over its cell in the page: centred on it, from its top.
                const QRect r = table->visualRect(cell);
                const QPoint cellTop = table->viewport()->mapTo(page.get(), QPoint(r.center().x(), r.top()));
                EXPECT_EQ(editor->geometry().top(), cellTop.y()) << g.name;
                EXPECT_LE(qAbs(editor->geometry().center().x() - cellTop.x()), 1) << g.name;
                EXPECT_GE(editor->width(), 170);
                EXPECT_GE(editor->height(), 154);
                EXPECT_TRUE(static_cast<CModifyIPWidget*>(editor)->ipEdit()->hasFocus()) << g.name;
                QTest::keyClick(static_cast<CModifyIPWidget*>(editor)->ipEdit(), Qt::Key_Escape);
            } else {
                QTest::keyClick(editor, Qt::Key_Escape);
            }
            ASSERT_TRUE(waitFor([&] { return openEditors().isEmpty(); })) << g.name << " " << column;
        }
    }
    EXPECT_EQ(foundRow("127.0.0.85"), gateRow) << "Escape changed nothing";

    // The address editor, opened by a double click on Gate's address.
    const QModelIndex cell = found->index(gateRow, SearchedColAddress);
    doubleClick(cell);
    // A closed editor is hidden at once and deleted later: the open one is
    // the visible one.
    auto addressEditor = [&]() -> CModifyIPWidget* {
        for (CModifyIPWidget* e : page->findChildren<CModifyIPWidget*>())
            if (e->isVisible())
                return e;
        return nullptr;
    };
    auto* w = addressEditor();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->row(), gateRow);
    EXPECT_EQ(w->ip(), "127.0.0.85");
    EXPECT_EQ(w->port(), sim.device("Gate").port);
    EXPECT_EQ(w->passwordEdit()->echoMode(), QLineEdit::Password);
    QSignalSpy saved(page->addressDelegate(), &CItemModifyIPDelegate::ipSaved);

    // A refused change keeps the editor open, the fields as typed.
    w->setIP("127.0.0.87");
    QTest::keyClicks(w->passwordEdit(), "wrong");
    clearTip();
    QTest::keyClick(w->passwordEdit(), Qt::Key_Return); // Return is the editor's OK
    EXPECT_EQ(tip(), "Invalid Password");
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_EQ(addressEditor(), w);
    EXPECT_EQ(devices().find("127.0.0.87"), std::string::npos);

    // The fields hold the addresses as typed (no blanks of a mask), and
    // each is wide enough to show the longest address whole.
    EXPECT_EQ(w->ipEdit()->text(), "127.0.0.87");
    EXPECT_TRUE(w->ipEdit()->inputMask().isEmpty());
    for (QLineEdit* field : {w->ipEdit(), w->maskEdit(), w->gatewayEdit()}) {
        const int text = field->fontMetrics().horizontalAdvance(QStringLiteral("255.255.255.255"));
        EXPECT_GE(field->contentsRect().width() - field->textMargins().left() - field->textMargins().right(),
                  text + 4)
            << field->objectName().toStdString();
    }
    w->setIP("27.0.0.87");
    EXPECT_EQ(w->ip(), "27.0.0.87");
    w->setIP("127.0.0.87");

    w->passwordEdit()->setText("gate1");
    w->okButton()->click();
    // Confirmed over the found devices' table, with the new address.
    EXPECT_EQ(tip(), QStringLiteral("The device now has the address 127.0.0.87:%1.").arg(sim.device("Gate").port));
    EXPECT_TRUE(QRect(table->mapToGlobal(QPoint(0, 0)), table->size())
                    .contains(FancyMessageBox::instance()->geometry().center()));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().at(1).toString(), "127.0.0.87");
    EXPECT_NE(devices().find("127.0.0.87"), std::string::npos) << devices();
    // Its work done, the editor closes.
    EXPECT_TRUE(waitFor([&] { return addressEditor() == nullptr; }));
    // The page wrote the new address into the found row; its name is its
    // serial and stays.
    const int movedRow = foundRow("127.0.0.87");
    ASSERT_EQ(movedRow, gateRow);
    EXPECT_EQ(found->item(movedRow, SearchedColName)->text(), "GATE0085");
    EXPECT_EQ(found->item(movedRow, SearchedColAddress)->text(),
              QStringLiteral("127.0.0.87:%1").arg(sim.device("Gate").port));

    // An added device follows its address change without a new search.
    const int yardRow = foundRow("127.0.0.86");
    ASSERT_GE(yardRow, 0);
    const QString serial = found->item(yardRow, 0)->data(RoleCloudId).toString();
    const QString mac = found->item(yardRow, 0)->data(RoleMac).toString();
    const QString mask = found->item(yardRow, 0)->data(RoleSubnetMask).toString();
    const QString gateway = found->item(yardRow, 0)->data(RoleGateway).toString();
    found->item(yardRow, 0)->setCheckState(Qt::Checked);
    page->addButton()->click();
    const int yard = addedId("YARD0086");
    ASSERT_NE(yard, 0);
    ASSERT_TRUE(waitFor([&] { return statusText(ModelAddedDevices, yard, AddedColStatus) == "Connected"; }));
    CModifyIPWidget mover;
    mover.setSearchedDevice(serial, mac, 0);
    mover.setIP("127.0.0.88");
    mover.setPort(sim.device("Yard").port);
    mover.setMask(mask);
    mover.setGateway(gateway);
    clearTip();
    mover.okButton()->click();
    EXPECT_EQ(tip(), QStringLiteral("The device now has the address 127.0.0.88:%1.").arg(sim.device("Yard").port));
    EXPECT_TRUE(waitFor([&] {
        return statusText(ModelAddedDevices, yard, AddedColAddress).startsWith("127.0.0.88") &&
               statusText(ModelAddedDevices, yard, AddedColStatus) == "Connected" &&
               FixedText::read(record(yard).Address) == "127.0.0.88";
    })) << statusText(ModelAddedDevices, yard, AddedColAddress).toStdString() << " "
        << statusText(ModelAddedDevices, yard, AddedColStatus).toStdString();
    page.reset();
}

TEST_F(DevicePagesTest, BatchUpgradeOfThreeDevices)
{
    std::string ini;
    for (int i = 0; i < 3; ++i)
        ini += "[device.Up" + std::to_string(i) + "]\naddress = 127.0.0." + std::to_string(91 + i) +
               "\nanalog = 1\ndev_type = 2\nupgrade_step_ms = 20\n";
    startDevsim(ini);
    login();
    QList<int> ids;
    for (int i = 0; i < 3; ++i) {
        const int id = add("Up" + std::to_string(i), "");
        ASSERT_GT(id, 0);
        ids << id;
    }
    ASSERT_TRUE(waitFor([&] {
        for (int id : ids)
            if (statusText(ModelBatchUpgrade, id, UpgradeColStatus) != "Connected")
                return false;
        return true;
    }));
    QTemporaryDir dir;
    const QString good = dir.filePath("good.bin");
    const QString bad = dir.filePath("bad.bin");
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SIMFW" + QByteArray(4000, 'x'));
        QFile b(bad);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        b.write("NOTFW" + QByteArray(4000, 'x'));
    }

    CBatchUpgradeWidget page;
    page.show();
    QStandardItemModel* table = model(ModelBatchUpgrade);
    page.selectAllBox()->setChecked(true);
    for (int r = 0; r < table->rowCount(); ++r)
        EXPECT_EQ(table->item(r, 0)->checkState(), Qt::Checked);
    QList<int> rowOrder;
    for (int r = 0; r < table->rowCount(); ++r)
        rowOrder << table->item(r, 0)->data(RoleId).toInt();

    QueuedSpy events(logic, &CGlobalLogic::updateDeviceBatchUpgradeProgress);
    ASSERT_TRUE(page.setUpgradeFile(good));
    page.upgradeButton()->click();
    EXPECT_FALSE(page.upgradeButton()->isEnabled());
    EXPECT_EQ(page.selectedDevices(), rowOrder);
    ASSERT_TRUE(waitFor([&] { return page.upgradeButton()->isEnabled(); }, 90000)) << events.size();

    QList<int> finished;
    QList<int> firstPercents;
    for (const QList<QVariant>& e : events) {
        const int device = e.at(0).toInt();
        if (e.at(4).toInt() == 1)
            finished << device;
        if (device == rowOrder.first() && e.at(4).toInt() >= 2)
            firstPercents << e.at(3).toInt();
    }
    EXPECT_EQ(finished, rowOrder) << "one after the other, in row order";
    for (int pct = 0; pct <= 100; pct += 20)
        EXPECT_TRUE(firstPercents.contains(pct)) << pct;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sim.stat("Up" + std::to_string(i), "upgrades_done"), 1);
    for (int id : ids) {
        const int row = models->findDeviceItem(ModelBatchUpgrade, id)->row();
        EXPECT_EQ(table->item(row, UpgradeColProgress)->text(), "Upgraded");
        EXPECT_EQ(table->item(row, UpgradeColProgress)->data(RoleProgress).toInt(), 1000);
        EXPECT_EQ(table->item(row, UpgradeColResult) ? table->item(row, UpgradeColResult)->text() : QString(), "");
    }

    // A file the device refuses: a full red bar, the reason and a tip.
    const int first = rowOrder.first();
    ASSERT_TRUE(waitFor([&] { return statusText(ModelBatchUpgrade, first, UpgradeColStatus) == "Connected"; }, 60000));
    page.selectAllBox()->setChecked(false);
    models->findDeviceItem(ModelBatchUpgrade, first)->setCheckState(Qt::Checked);
    ASSERT_TRUE(page.setUpgradeFile(bad));
    events.clear();
    page.upgradeButton()->click();
    ASSERT_TRUE(waitFor([&] { return page.upgradeButton()->isEnabled(); }, 60000));
    const int row = models->findDeviceItem(ModelBatchUpgrade, first)->row();
    EXPECT_EQ(table->item(row, UpgradeColProgress)->text(), "Upgrade Failed");
    EXPECT_EQ(table->item(row, UpgradeColProgress)->data(RoleProgress).toInt(), CItemProcessbarDelegate::kFailed);
    EXPECT_EQ(table->item(row, UpgradeColResult)->text(), "Invalid Format");
    EXPECT_EQ(tip(), "Device 127.0.0.91: Upgrade Failed");
}

// A user without the rights to configure and to manage devices watches the
// administrator's devices; the batch upgrade refuses him where it acts, and
// no byte of firmware reaches a device.
TEST_F(DevicePagesTest, BatchUpgradeWithoutTheRightFlashesNothing)
{
    startDevsim("[device.Up0]\naddress = 127.0.0.94\nanalog = 1\ndev_type = 2\nupgrade_step_ms = 20\n");
    login();
    const int id = add("Up0", "");
    ASSERT_GT(id, 0);
    ASSERT_GT(logic->addUser(QStringLiteral("watcher"), QStringLiteral("pw"),
                             0x3ff & ~(1 << RightDeviceConfig) & ~(1 << RightDeviceManger)),
              0);
    ASSERT_EQ(logic->userLogin(QStringLiteral("watcher"), QStringLiteral("pw"), 0, QString()), 1);
    logic->getLocalDeviceList();
    ASSERT_TRUE(waitFor([&] { return statusText(ModelBatchUpgrade, id, UpgradeColStatus) == "Connected"; }, 60000))
        << "the administrator's device is not listed for the watcher";
    QTemporaryDir dir;
    const QString firmware = dir.filePath("good.bin");
    {
        QFile f(firmware);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SIMFW" + QByteArray(4000, 'x'));
    }
    // The tips of the bridge reach the notice as in the program.
    QObject::connect(logic, &CGlobalLogic::tipMessage, FancyMessageBox::instance(), &FancyMessageBox::slot_message);

    CBatchUpgradeWidget page;
    page.show();
    page.selectAllBox()->setChecked(true);
    ASSERT_TRUE(page.setUpgradeFile(firmware));
    QueuedSpy events(logic, &CGlobalLogic::updateDeviceBatchUpgradeProgress);
    clearTip();
    page.upgradeButton()->click();
    EXPECT_EQ(tip(), "Permission denied.");
    EXPECT_TRUE(page.upgradeButton()->isEnabled()) << "a batch that never started holds the button";
    // The device worker answers a talk start for a device that does not
    // exist after whatever it was sent before.
    QueuedSpy failed(logic, &CGlobalLogic::talkStartFailed);
    logic->startTalk(999999);
    ASSERT_TRUE(waitFor([&] { return !failed.isEmpty(); }, 60000));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(sim.stat("Up0", "upgrade_bytes"), 0);
    EXPECT_EQ(sim.stat("Up0", "upgrades_done"), 0);
}

// The pages' table logic without devices.
TEST_F(DevicePagesTest, UpgradeRowsAndDelegatesWithoutDevices)
{
    login();
    models->onDeviceAdded(device(7, "Hall", 0, 3, 4));
    CBatchUpgradeWidget page;
    QStandardItemModel* table = model(ModelBatchUpgrade);
    const int row = models->findDeviceItem(ModelBatchUpgrade, 7)->row();

    page.onUpdateDeviceBatchUpgradeProgress(7, 0, 2, 45, 5, 0);
    QStandardItem* cell = table->item(row, UpgradeColProgress);
    EXPECT_EQ(cell->text(), "Upgrading");
    EXPECT_EQ(cell->data(RoleProgress).toInt(), 450);
    EXPECT_EQ(CItemProcessbarDelegate::cellText(cell->text(), 450), "Upgrading (45%)");
    page.onUpdateDeviceBatchUpgradeProgress(7, 0, 2, 60, 6, 0);
    EXPECT_EQ(cell->text(), "Upgrading") << "a state outside the table changes nothing";
    page.onUpdateDeviceBatchUpgradeProgress(7, 0, 2, 0, 0, -11805);
    EXPECT_EQ(cell->text(), "Upgrade Failed");
    EXPECT_EQ(cell->data(RoleProgress).toInt(), CItemProcessbarDelegate::kFailed);
    EXPECT_EQ(table->item(row, UpgradeColResult)->text(), "Invalid Format");

    // Refusals before anything starts.
    clearTip();
    page.upgradeButton()->click();
    EXPECT_EQ(tip(), "Please select one upgrade file");
    ASSERT_TRUE(page.setUpgradeFile("/" + QString(255, 'a')));
    const QString twoByte = "/" + QString(128, QChar(0xE9)); // 257 bytes, 129 characters
    EXPECT_FALSE(page.setUpgradeFile(twoByte));
    EXPECT_EQ(tip(), "The upgrade file path is too long!");
    EXPECT_EQ(page.pathEdit()->text(), "/" + QString(255, 'a'));
    clearTip();
    page.upgradeButton()->click();
    EXPECT_EQ(tip(), "Please select one device");
    EXPECT_TRUE(page.upgradeButton()->isEnabled());

    // Browsing for the file: cancelled keeps the path, a chosen file takes
    // its place, a too long one is refused like a typed one.
    {
        ChooserAnswers chooser;
        chooser.answers = QStringList{QString(), "/fw/new.bin", twoByte};
        page.browseButton()->click();
        EXPECT_EQ(page.pathEdit()->text(), "/" + QString(255, 'a'));
        page.browseButton()->click();
        EXPECT_EQ(page.pathEdit()->text(), "/fw/new.bin");
        clearTip();
        page.browseButton()->click();
        EXPECT_EQ(tip(), "The upgrade file path is too long!");
        EXPECT_EQ(page.pathEdit()->text(), "/fw/new.bin");
        ASSERT_EQ(chooser.requests.size(), 3);
        EXPECT_EQ(chooser.requests[0].kind, CFileChooser::Kind::OpenFile);
        EXPECT_EQ(chooser.requests[0].parent, &page);
        EXPECT_EQ(chooser.requests[0].caption, "Upgrade File");
        EXPECT_EQ(chooser.requests[0].filter, "Bin (*.bin)");
    }

    // The function table makes both pages, once each.
    CFuncWidgetManager* functions = CFuncWidgetManager::instance();
    EXPECT_TRUE(functions->hasPower(FuncDeviceManager));
    std::unique_ptr<QWidget> manager(functions->getFunctionWidget(FuncDeviceManager));
    EXPECT_NE(qobject_cast<CDeviceManagerWidget*>(manager.get()), nullptr);
    EXPECT_EQ(functions->getFunctionWidget(FuncDeviceManager), manager.get());
    std::unique_ptr<QWidget> upgrade(functions->getFunctionWidget(FuncBatchUpgrade));
    EXPECT_NE(qobject_cast<CBatchUpgradeWidget*>(upgrade.get()), nullptr);
    manager.reset();
    upgrade.reset();
    CFuncWidgetManager::destroy();

    // Refused adds and edits.
    struct Failure {
        int result;
        const char* manager;
        const char* dialog;
    };
    const Failure failures[] = {
        {-100, "The limit of 1000 devices is reached!", "The limit of 1000 devices is reached!"},
        {-12, "A device with this name already exists.", "The device already exists."},
        {-13, "The device already exists.", "The device already exists."},
        {-7, "Invalid Password", "Invalid Password"},
        {0, "Unknown error", "Unknown error"},
    };
    for (const Failure& f : failures) {
        EXPECT_EQ(CDeviceManagerWidget::addFailureText(f.result), f.manager) << f.result;
        EXPECT_EQ(CDeviceEditDlg::saveFailureText(f.result), f.dialog) << f.result;
    }

    // Delegates.
    EXPECT_EQ(CItemModifyIPDelegate::editorRect(QRect(300, 10, 124, 22)), QRect(277, 10, 170, 154));
    EXPECT_EQ(CItemModifyIPDelegate::editorRect(QRect(300, 10, 124, 22), QSize(204, 160)), QRect(260, 10, 204, 160));
    CItemDeviceNameDelegate names;
    QStandardItemModel m(10, 2);
    m.setItem(7, 1, new QStandardItem("Gate"));
    QWidget host;
    std::unique_ptr<QWidget> editor(names.createEditor(&host, QStyleOptionViewItem(), m.index(7, 1)));
    names.setEditorData(editor.get(), m.index(7, 1));
    auto* edit = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->placeholderText(), "7");
    EXPECT_EQ(edit->text(), "Gate");
}

// A device that refused its password is not tried again by itself (a wrong
// password tried on and on can lock the account on a real device): the
// window that waited for it is told so and what brings it back, and "OK" in
// Edit Device, with nothing changed, logs it in again once the device takes
// the account: it is online and its live video plays again.
TEST_F(DevicePagesTest, ARefusedPasswordIsTriedAgainByEditDeviceOk)
{
    startDevsim("[device.Gate]\naddress = 127.0.0.96\npassword = gate1\nserial = GATE0096\nanalog = 2\n");
    login();
    const int gate = add("Gate", "gate1");
    ASSERT_GT(gate, 0);
    ASSERT_TRUE(waitFor([&] { return statusText(ModelAddedDevices, gate, AddedColStatus) == "Connected"; }));
    ASSERT_EQ(logic->startPreview(gate, 1, 0, 0), 1);
    ASSERT_TRUE(waitFor([&] { return sim.stat("Gate", "open_streams") == 1; }, 20000));

    QueuedSpy tips(logic, &CGlobalLogic::tipMessage);
    ASSERT_EQ(sim.command("reject Gate 1"), "OK");
    ASSERT_EQ(sim.command("drop Gate"), "OK");
    ASSERT_TRUE(waitFor([&] { return statusText(ModelAddedDevices, gate, AddedColStatus) == "Invalid Password"; }))
        << statusText(ModelAddedDevices, gate, AddedColStatus).toStdString();
    const QString refused = QStringLiteral("Gate: the device refused the user name or password; its live video "
                                           "plays again once it is logged in with OK in Edit Device.");
    ASSERT_TRUE(waitFor([&] { return !tips.isEmpty() && tips.last().at(0).toString() == refused; }))
        << (tips.isEmpty() ? std::string() : tips.last().at(0).toString().toStdString());
    EXPECT_EQ(sim.stat("Gate", "open_streams"), 0);
    EXPECT_EQ(sim.stat("Gate", "login_failures"), 1);

    // The device takes the account again; "OK" with nothing changed.
    ASSERT_EQ(sim.command("reject Gate 0"), "OK");
    const long long started = sim.stat("Gate", "streams_started");
    auto page = std::make_unique<CDeviceManagerWidget>();
    page->resize(1115, 578);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    CDeviceEditDlg* dialog = page->editDialog();
    long shownFor = 0;
    QTimer::singleShot(0, dialog, [&] {
        shownFor = dialog->deviceID();
        dialog->acceptButton()->click();
    });
    page->editButtons()->button(gate)->click();
    EXPECT_EQ(shownFor, gate);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(waitFor([&] { return statusText(ModelAddedDevices, gate, AddedColStatus) == "Connected"; }))
        << statusText(ModelAddedDevices, gate, AddedColStatus).toStdString();
    EXPECT_TRUE(waitFor([&] { return online(ModelDeviceTree, gate); }));
    // Its window plays the channel again.
    EXPECT_TRUE(waitFor([&] {
        return sim.stat("Gate", "open_streams") == 1 && sim.stat("Gate", "streams_started") > started;
    }, 20000)) << sim.command("stats Gate");
    int device = 0;
    int channel = -1;
    EXPECT_TRUE(waitFor([&] { return logic->getWndChannelInfo(0, &device, &channel) == 1; }));
    EXPECT_EQ(device, gate);
    EXPECT_EQ(channel, 1);
}

// Every state a device's login can end in shows whole in the added devices'
// "Status" column, in every language ("Превышено время ожидания" was cut to
// "Превышено врем…"): the column widens for it.
TEST_F(DevicePagesTest, EveryDeviceStateShowsWholeInEveryLanguage)
{
    startDevsim("[device.Gate]\naddress = 127.0.0.97\nanalog = 1\n");
    login();
    const int gate = add("Gate", "");
    ASSERT_GT(gate, 0);
    ASSERT_TRUE(waitFor([&] { return statusText(ModelAddedDevices, gate, AddedColStatus) == "Connected"; }));
    // Connected, offline, and the failures a login reports (offline, timeout,
    // no connection, password, user, locked, blocked).
    const int states[] = {1, 0, -3, -4, -5, -7, -8, -27, -28};
    for (const char* language : {"English", "SimpChinese", "TradChinese", "Russian"}) {
        SCOPED_TRACE(language);
        AppStartup::installTranslations(GuiResources::builtFolder(), QString::fromLatin1(language));
        // As wide as in a maximised window, where the column is in view.
        auto page = std::make_unique<CDeviceManagerWidget>();
        page->resize(1600, 600);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        for (int state : states) {
            // What the bridge passes on from the core's login result.
            models->onDeviceStatusChanged(gate, state);
            const QString text = statusText(ModelAddedDevices, gate, AddedColStatus);
            QCoreApplication::processEvents();
            for (const legibility::Finding& f : legibility::check(page.get(), QStringLiteral("device-manager"))) {
                // Cut off, or elided by the view ("…" in its place).
                const bool state = f.text == text || (f.text.endsWith(QChar(0x2026)) && text.startsWith(f.text.chopped(1)));
                if (f.kind == legibility::Kind::Cut && state)
                    ADD_FAILURE() << state << ": " << legibility::describe(f).toStdString();
            }
        }
    }
    AppStartup::installTranslations(GuiResources::builtFolder(), QStringLiteral("English"));
}

// ---------------------------------------------------------------------------
// A screenshot of the page with found and added devices on a private X server.

constexpr char kShotVariable[] = "OSTREL_DEVICE_MANAGER_SHOT";
// Wide enough for every column of both tables.
const QSize kShotSize(1600, 600);

TEST_F(DevicePagesTest, DeviceManagerScreenshotChild)
{
    const QString out = qEnvironmentVariable(kShotVariable);
    if (out.isEmpty())
        GTEST_SKIP() << "runs as the child of DeviceManagerScreenshot.UnderXvfb";
    startDevsim("[device.Gate]\naddress = 127.0.0.101\nanalog = 4\n"
                "[device.Hall]\naddress = 127.0.0.102\nanalog = 8\n"
                "[device.Yard]\naddress = 127.0.0.103\nanalog = 1\ndev_type = 2\n"
                "[device.Door]\nvendor = standard\naddress = 127.0.0.104\n");
    login();
    ASSERT_GT(add("Gate", ""), 0);
    CDeviceManagerWidget page;
    page.resize(kShotSize);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ASSERT_TRUE(searchUntilListed(&page, {"127.0.0.102", "127.0.0.103", "127.0.0.104"}));
    const int gate = addedId("Gate");
    ASSERT_TRUE(waitFor([&] { return statusText(ModelAddedDevices, gate, AddedColStatus) == "Connected"; }));
    model(ModelSearchedDevices)->item(foundRow("127.0.0.102"), 0)->setCheckState(Qt::Checked);
    screenprobe::syncWithScreen();
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(page.winId()).toImage();
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(shot.save(out));
}

TEST(DeviceManagerScreenshot, UnderXvfb)
{
    const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../screenshots");
    QDir().mkpath(folder);
    const QString file = folder + "/device_manager.png";
    QFile::remove(file);
    const QString failure = runScreenshotChild("DevicePagesTest.DeviceManagerScreenshotChild", kShotVariable, file);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    const QImage shot(file);
    ASSERT_FALSE(shot.isNull()) << file.toStdString();
    EXPECT_EQ(shot.size(), kShotSize);
    // The added row's edit button shows the skin's pencil.
    const QImage pencil(QCoreApplication::applicationDirPath() + "/skin/default/icons/edit.png");
    ASSERT_FALSE(pencil.isNull());
    const QColor wood = pencil.pixelColor(10, 10);
    EXPECT_GE(countPixels(shot, wood), 4) << "no edit button in " << file.toStdString();
}

} // namespace

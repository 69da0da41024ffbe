// The shared models against devices of the simulator: connection state,
// channel names, status texts, play marks, alarms and the local search.

#include "DevsimModelsTest.h"
#include "QueuedSpy.h"
#include "ScreenProbe.h"

#include "Xvfb.h"

#include "devices/CDeviceTreeWidget.h"
#include "devices/CSearchDeviceThread.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>

namespace {

TEST_F(DevsimModelsTest, ARecorderOnlineShowsItsChannelsNamesAndStatus)
{
    startDevsim("[device.Gate]\naddress = 127.0.0.61\npassword = gate1\nserial = GATE0061\nanalog = 4\n");
    login();
    QueuedSpy answers(logic, &CGlobalLogic::updateChannelNames);
    QueuedSpy statuses(logic, &CGlobalLogic::updateDeviceStatus);
    const int gate = add("Gate", "gate1");
    ASSERT_GT(gate, 0);
    ASSERT_NE(models->findDeviceItem(ModelDeviceTree, gate), nullptr);
    EXPECT_EQ(statusText(ModelAddedDevices, gate, AddedColStatus), "Not Connected");

    const QStringList names{"CAM1", "CAM2", "CAM3", "CAM4"};
    ASSERT_TRUE(waitFor([&] { return childTexts(models->findDeviceItem(ModelDeviceTree, gate)) == names; }))
        << childTexts(models->findDeviceItem(ModelDeviceTree, gate)).join(",").toStdString() << "; answers "
        << answers.size() << " last result " << (answers.isEmpty() ? 0 : answers.last().at(2).toInt())
        << "; statuses " << statuses.size() << " last "
        << (statuses.isEmpty() ? 99 : statuses.last().at(1).toInt());
    QStandardItem* row = models->findDeviceItem(ModelDeviceTree, gate);
    EXPECT_EQ(iconOf(row), "DVR_Connected.png");
    EXPECT_EQ(iconOf(row->child(0)), "Channel_Disconnected.png");
    EXPECT_EQ(row->child(2)->data(RoleStream).toInt(), 2);
    EXPECT_TRUE(waitFor([&] { return childTexts(models->findDeviceItem(ModelCheckableTree, gate)) == names; }));
    EXPECT_TRUE(waitFor([&] { return childTexts(models->findDeviceItem(ModelDecoderCameras, gate)) == names; }));
    EXPECT_TRUE(waitFor([&] { return statusText(ModelAddedDevices, gate, AddedColStatus) == "Connected"; }));
    EXPECT_EQ(statusText(ModelBatchUpgrade, gate, UpgradeColStatus), "Connected");

    // A refused login after a drop: the core's text in both status columns.
    EXPECT_EQ(sim.command("reject Gate 1").rfind("OK", 0), 0u);
    EXPECT_EQ(sim.command("drop Gate").rfind("OK", 0), 0u);
    EXPECT_TRUE(waitFor([&] {
        return statusText(ModelAddedDevices, gate, AddedColStatus) == "Invalid Password" &&
               statusText(ModelBatchUpgrade, gate, UpgradeColStatus) == "Invalid Password";
    })) << statusText(ModelAddedDevices, gate, AddedColStatus).toStdString();
    EXPECT_TRUE(waitFor([&] { return !online(ModelDeviceTree, gate); }));
    row = models->findDeviceItem(ModelDeviceTree, gate);
    EXPECT_EQ(iconOf(row), "DVR_Disconnected.png");
    EXPECT_EQ(row->rowCount(), 0) << "model 0 drops the channels of an offline device";
    EXPECT_EQ(models->findDeviceItem(ModelCheckableTree, gate)->rowCount(), 4);
}

TEST_F(DevsimModelsTest, ChannelNamesComeFromTheDevicesBlock)
{
    // 64 names of 64 bytes; the second one empty, the first one filling its
    // field without a closing zero; the device has 66 channels, and the two
    // beyond the 64 names keep their own texts.
    QTemporaryDir blocks;
    QByteArray names(4096, '\0');
    const QByteArray full(64, 'N');
    names.replace(0, 64, full);
    names.replace(128, 4, "Back");
    names.replace(192, 5, "Porch");
    QFile f(QDir(blocks.path()).filePath("267.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(names);
    f.close();
    startDevsim("[simulator]\nblocks = " + blocks.path().toStdString() +
                "\n[device.Hall]\naddress = 127.0.0.62\npassword = hall1\nserial = HALL0062\nanalog = 62\n"
                "digital = 4\ndev_type = 3\n");
    login();
    QueuedSpy answers(logic, &CGlobalLogic::updateChannelNames);
    QueuedSpy statuses(logic, &CGlobalLogic::updateDeviceStatus);
    const int hall = add("Hall", "hall1");
    ASSERT_GT(hall, 0);
    QStringList expected{QString::fromLatin1(full), "", "Back", "Porch"};
    while (expected.size() < 64)
        expected << QString();
    expected << "Channel 65" << "Channel 66";
    EXPECT_TRUE(waitFor([&] { return childTexts(models->findDeviceItem(ModelDeviceTree, hall)) == expected; }))
        << childTexts(models->findDeviceItem(ModelDeviceTree, hall)).mid(0, 6).join(",").toStdString() << "..."
        << childTexts(models->findDeviceItem(ModelDeviceTree, hall)).mid(60).join(",").toStdString() << "; answers "
        << answers.size() << " last result " << (answers.isEmpty() ? 0 : answers.last().at(2).toInt())
        << " first bytes " << (answers.isEmpty() ? "" : answers.last().at(1).toByteArray().left(8).toHex().toStdString())
        << "; statuses " << statuses.size() << " last "
        << (statuses.isEmpty() ? 99 : statuses.last().at(1).toInt());
}

// The channel names that a vendor3 recorder reports show in the trees as
// the maker's do, when it comes online and again when it comes back after a
// lost connection; an ONVIF recorder, whose library reports none, keeps the
// channels' own texts.
TEST_F(DevsimModelsTest, AnotherMakersRecorderShowsTheNamesItsLibraryReports)
{
    startDevsim("[device.Vault]\nvendor = 3\naddress = 127.0.0.65\npassword = vault1\nanalog = 3\n"
                "channel_names = Gate|<b>Dock</b>, north|\n"
                "[device.Store]\nvendor = 1\naddress = 127.0.0.66\npassword = store1\nserial = ONV0066\n"
                "analog = 2\ndev_type = 3\n");
    login();
    QueuedSpy answers(logic, &CGlobalLogic::updateChannelNames);
    const int vault = add("Vault", "vault1", 3);
    const int store = add("Store", "store1", 1);
    ASSERT_GT(vault, 0);
    ASSERT_GT(store, 0);
    const QStringList names{"Gate", "<b>Dock</b>, north", "CAM3"};
    auto shown = [&](int type, int id) { return childTexts(models->findDeviceItem(type, id)); };
    for (int type : {ModelDeviceTree, ModelCheckableTree, ModelDecoderCameras})
        EXPECT_TRUE(waitFor([&] { return shown(type, vault) == names; })) << type << ": "
            << shown(type, vault).join(",").toStdString();
    ASSERT_TRUE(waitFor([&] { return online(ModelDeviceTree, store) && shown(ModelDeviceTree, store).size() == 2; }));
    // The recorder's answer came and named nothing.
    ASSERT_TRUE(waitFor([&] {
        for (const QList<QVariant>& a : answers)
            if (a.at(0).toInt() == store)
                return true;
        return false;
    }));
    EXPECT_EQ(shown(ModelDeviceTree, store), QStringList({"Channel 1", "Channel 2"}));

    // Back after a lost connection, with a name changed on the device. The
    // recorder is logged in again at once, so its offline moment is not
    // waited for in the tree: its login after the drop reads the names anew.
    auto answersOf = [&](int id) {
        int n = 0;
        for (const QList<QVariant>& a : answers)
            n += a.at(0).toInt() == id;
        return n;
    };
    const int before = answersOf(vault);
    ASSERT_EQ(sim.command("set\tVault\tchannel_names\tYard|<b>Dock</b>, north|"), "OK");
    EXPECT_EQ(sim.command("drop Vault").rfind("OK", 0), 0u);
    ASSERT_TRUE(waitFor([&] { return answersOf(vault) > before; }));
    EXPECT_TRUE(waitFor([&] { return shown(ModelDeviceTree, vault) == QStringList({"Yard", "<b>Dock</b>, north", "CAM3"}); }))
        << shown(ModelDeviceTree, vault).join(",").toStdString();
}

TEST_F(DevsimModelsTest, ACameraPlayingOnTheSubStream)
{
    startDevsim("[device.Cam]\naddress = 127.0.0.63\npassword = cam1\nserial = CAM00063\nanalog = 1\n"
                "dev_type = 2\nwidth = 176\nheight = 144\n");
    login();
    const int cam = add("Cam", "cam1");
    ASSERT_GT(cam, 0);
    ASSERT_TRUE(waitFor([&] { return online(ModelDeviceTree, cam); }));
    QStandardItem* row = models->findDeviceItem(ModelDeviceTree, cam);
    EXPECT_EQ(iconOf(row), "IPC_Connected.png");
    EXPECT_EQ(row->rowCount(), 0);
    EXPECT_EQ(row->data(RoleStream).toInt(), 2);

    QueuedSpy opened(logic, &CGlobalLogic::updateRealPlayStatus);
    const int window = 60;
    ASSERT_GT(logic->startPreview(cam, 0, window, 1), 0);
    ASSERT_TRUE(waitFor([&] { return !opened.isEmpty(); }));
    EXPECT_NE(opened.first().at(2).toInt(), -1);
    for (int type : {ModelDeviceTree, ModelCheckableTree}) {
        EXPECT_TRUE(waitFor([&] { return iconOf(models->findDeviceItem(type, cam)) == "IPC_RealPlayed.png"; }))
            << type << " opened " << (opened.isEmpty() ? 99 : opened.first().at(2).toInt()) << " "
            << sim.command("stats Cam");
        EXPECT_EQ(models->findDeviceItem(type, cam)->data(RoleStream).toInt(), 1);
        EXPECT_EQ(models->findDeviceItem(type, cam)->data(RolePlaying).toInt(), 1);
    }
    logic->stopPreviewByWnd(window);
    for (int type : {ModelDeviceTree, ModelCheckableTree}) {
        EXPECT_TRUE(waitFor([&] { return iconOf(models->findDeviceItem(type, cam)) == "IPC_Connected.png"; }))
            << type;
        EXPECT_EQ(models->findDeviceItem(type, cam)->data(RoleStream).toInt(), 2);
        EXPECT_EQ(models->findDeviceItem(type, cam)->data(RolePlaying).toInt(), 0);
    }
}

TEST_F(DevsimModelsTest, AlarmsOfADeviceFillTheAlarmList)
{
    CLocalSettings::setMotionDetect(true);
    CLocalSettings::setIOAlarm(true);
    startDevsim("[device.Gate]\naddress = 127.0.0.64\npassword = gate1\nserial = GATE0064\nanalog = 2\n"
                "alarm_in = 2\n");
    login();
    const int gate = add("Gate", "gate1");
    ASSERT_GT(gate, 0);
    ASSERT_TRUE(waitFor([&] { return statusText(ModelAddedDevices, gate, AddedColStatus) == "Connected"; }));
    QSignalSpy counts(models, &CModelManager::updateUnprocessedAlarmNum);
    QStandardItemModel* alarms = model(ModelAlarmInfo);

    // A device shown connected delivers the first alarm it raises.
    ASSERT_EQ(sim.command("alarm Gate 0 4 0").rfind("OK", 0), 0u);
    ASSERT_TRUE(waitFor([&] { return alarms->rowCount() > 0; }));
    auto cells = [&](int r) {
        QStringList out;
        for (int c = 0; c < AlarmColCount; ++c)
            out << alarms->item(r, c)->text();
        return out;
    };
    QStringList first = cells(0);
    EXPECT_EQ(first.takeAt(AlarmColTime).size(), 19);
    EXPECT_EQ(first, QStringList({"1", "Unprocessed", "Motion Detect: started", "Gate", "1"}));
    EXPECT_EQ(alarms->item(0, AlarmColStatus)->background().color(), QColor(200, 0, 0));
    EXPECT_EQ(alarms->item(0, AlarmColStatus)->foreground().color(), QColor(Qt::white));

    // An alarm input's start and end, as the simulator's README sends them
    // (status 0, then 1): one row that starts, then ends, counted once.
    const int before = alarms->rowCount();
    ASSERT_EQ(sim.command("alarm Gate 1 1 0").rfind("OK", 0), 0u);
    ASSERT_TRUE(waitFor([&] { return alarms->rowCount() > before; }));
    EXPECT_EQ(alarms->item(before, AlarmColType)->text(), "External Alarm: started");
    EXPECT_EQ(alarms->item(before, AlarmColChannel)->text(), "2");
    ASSERT_EQ(sim.command("alarm Gate 1 1 1").rfind("OK", 0), 0u);
    ASSERT_TRUE(waitFor([&] { return alarms->item(before, AlarmColType)->text() == "External Alarm: ended"; }));
    // A marker after the end: everything the device sent before it is in.
    ASSERT_EQ(sim.command("alarm Gate 0 4 1").rfind("OK", 0), 0u);
    ASSERT_TRUE(waitFor([&] { return alarms->item(0, AlarmColType)->text() == "Motion Detect: ended"; }));
    EXPECT_EQ(alarms->rowCount(), before + 1) << "the end was listed as an alarm of its own";
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_EQ(counts.last().at(0).toInt(), alarms->rowCount());
    EXPECT_EQ(counts.last().at(1).toInt(), alarms->rowCount());
}

TEST_F(DevsimModelsTest, SearchesOfTheStartUpAndSearchAgainListEachDeviceOnce)
{
    startDevsim("[device.Gate]\naddress = 127.0.0.65\npassword = gate1\nserial = GATE0065\nanalog = 1\n"
                "[device.Hall]\naddress = 127.0.0.66\npassword = hall1\nserial = HALL0066\nanalog = 1\n"
                "[device.Door]\nvendor = standard\naddress = 127.0.0.67\n");
    login();

    // Started, in the search thread, and the core's end of each search.
    QMutex mutex;
    QStringList order;
    auto note = [&](const QString& what) {
        QMutexLocker lock(&mutex);
        order << what;
    };
    QObject::connect(logic, &CGlobalLogic::searchDeviceEnded, logic, [&] { note("ended"); },
                     Qt::DirectConnection);
    CSearchDeviceThread startUp;
    startUp.setTimeout(4000);
    CSearchDeviceThread again;
    again.setTimeout(6000);
    QStringList againSignals;
    QObject::connect(&again, &CSearchDeviceThread::searchStarted, &again, [&] { note("started"); },
                     Qt::DirectConnection);
    QObject::connect(&startUp, &CSearchDeviceThread::searchStarted, &startUp, [&] { note("started"); },
                     Qt::DirectConnection);
    QObject::connect(&again, &CSearchDeviceThread::searchStateChanged, logic,
                     [&](bool on) { againSignals << (on ? "busy" : "idle"); });
    QObject::connect(&again, &CSearchDeviceThread::searchStarted, logic, [&] { againSignals << "started"; });
    QObject::connect(&again, &CSearchDeviceThread::searchEnded, logic, [&] { againSignals << "ended"; });

    startUp.start();
    again.start();
    again.start();  // a thread that runs starts nothing more
    ASSERT_TRUE(waitFor([&] { return startUp.isFinished() && again.isFinished(); }, 30000));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    EXPECT_EQ(order, QStringList({"started", "ended", "started", "ended"})) << "searches never overlap";
    EXPECT_EQ(againSignals, QStringList({"busy", "started", "idle", "ended"}));

    QStandardItemModel* found = model(ModelSearchedDevices);
    QStringList addresses;
    for (int r = 0; r < found->rowCount(); ++r)
        addresses << found->item(r, 0)->data(RoleAddress).toString();
    addresses.sort();
    EXPECT_EQ(addresses, QStringList({"127.0.0.65", "127.0.0.66", "127.0.0.67"}));
    for (int r = 0; r < found->rowCount(); ++r) {
        // Proposed under the serial its row shows, as the wizard names it;
        // a device of another maker (Door) under its address.
        const QString address = found->item(r, 0)->data(RoleAddress).toString();
        const QString proposed = address == "127.0.0.67" ? address : found->item(r, SearchedColCloud)->text();
        EXPECT_EQ(found->item(r, SearchedColName)->text(), proposed);
        EXPECT_FALSE(proposed.isEmpty());
        EXPECT_EQ(found->item(r, models->searchedGroupColumn())->text(), "Default Group");
        if (found->item(r, 0)->data(RoleAddress).toString() == "127.0.0.65") {
            EXPECT_EQ(found->item(r, SearchedColAddress)->text(),
                      QStringLiteral("127.0.0.65:%1").arg(sim.device("Gate").port));
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------
// A screenshot of the live-view device panel with an online recorder, taken
// on a private X server: the test runs itself again there as a child.

namespace {

constexpr char kShotVariable[] = "OSTREL_TREE_SHOT";

TEST_F(DevsimModelsTest, TreeWithAnOnlineRecorderChild)
{
    const QString out = qEnvironmentVariable(kShotVariable);
    if (out.isEmpty())
        GTEST_SKIP() << "runs as the child of TreeScreenshot.AnOnlineRecorderUnderXvfb";
    startDevsim("[device.Gate]\naddress = 127.0.0.68\npassword = gate1\nserial = GATE0068\nanalog = 4\n");
    login();
    const int gate = add("Gate", "gate1");
    ASSERT_GT(gate, 0);
    CDeviceTreeWidget panel(nullptr, 0);
    panel.resize(260, 360);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    const QStringList names{"CAM1", "CAM2", "CAM3", "CAM4"};
    ASSERT_TRUE(waitFor([&] { return childTexts(models->findDeviceItem(ModelDeviceTree, gate)) == names; }));
    screenprobe::syncWithScreen();
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(panel.winId()).toImage();
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(shot.save(out));
}

TEST(TreeScreenshot, AnOnlineRecorderUnderXvfb)
{
    const QString folder = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(folder);
    const QString file = folder + "/device_tree_online_recorder.png";
    QFile::remove(file);
    const QString failure =
        runScreenshotChild("DevsimModelsTest.TreeWithAnOnlineRecorderChild", kShotVariable, file);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

    // The recorder's row shows the connected recorder icon: its green light.
    QImage shot(file);
    ASSERT_FALSE(shot.isNull()) << file.toStdString();
    QImage icon(QCoreApplication::applicationDirPath() + "/skin/default" +
                CModelManager::iconFile(CModelManager::IconDvrConnected));
    ASSERT_FALSE(icon.isNull());
    const QColor light = icon.pixelColor(11, 9);
    EXPECT_GE(countPixels(shot, light), 4) << "no connected recorder icon in " << file.toStdString();
}

// The example devices of the README, each online with its own password: the
// batch upgrade list names each one's kind as the device reports it, and the
// trees show the camera as one row and the recorders with their channels.
TEST_F(DevsimModelsTest, TheExampleDevicesShowTheirKinds)
{
    startDevsim(DevSimProcess::exampleIni());
    login();
    const struct {
        const char* name;
        const char* password;
        const char* kind;
        int channelRows;
    } devices[] = {
        {"Gate", "", "DVR", 4},
        {"Hall", "hall1", "DVR", 8},
        {"Yard", "", "IPC", 0},
        {"Depot", "depot1", "NVR", 2},
    };
    for (const auto& d : devices) {
        const int id = add(d.name, d.password);
        ASSERT_GT(id, 0) << d.name;
        EXPECT_TRUE(waitFor([&] { return online(ModelDeviceTree, id); }, 30000)) << d.name;
        EXPECT_TRUE(waitFor([&] { return statusText(ModelBatchUpgrade, id, UpgradeColType) == d.kind; }, 30000))
            << d.name << ": " << statusText(ModelBatchUpgrade, id, UpgradeColType).toStdString();
        EXPECT_EQ(models->findDeviceItem(ModelDeviceTree, id)->rowCount(), d.channelRows) << d.name;
        EXPECT_EQ(models->findDeviceItem(ModelDeviceTree, id)->data(RoleIsCamera).toInt(), d.channelRows == 0 ? 1 : 0)
            << d.name;
    }
}

// An ONVIF camera that refuses the account stands as "Invalid Password" in
// both status columns, as the maker's devices do, not as "Offline".
TEST_F(DevsimModelsTest, AnOnvifDeviceThatRefusesTheAccountShowsInvalidPassword)
{
    startDevsim("[device.Cam]\nvendor = standard\naddress = 127.0.0.64\npassword = cam1\n");
    login();
    const auto cam = sim.device("Cam");
    const int id = logic->addDevice(0, 0, QString::fromStdString(cam.ip), cam.port, QString(), "admin", "wrong",
                                    "Cam", 1);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(waitFor([&] {
        return statusText(ModelAddedDevices, id, AddedColStatus) == "Invalid Password" &&
               statusText(ModelBatchUpgrade, id, UpgradeColStatus) == "Invalid Password";
    }, 30000)) << statusText(ModelAddedDevices, id, AddedColStatus).toStdString();
    EXPECT_GE(sim.stat("Cam", "login_failures"), 1);
}

// With "modify ip automatically" on, a device whose address another client
// changes is followed: the device manager's list shows its new address and a
// tip says so; a device that never answers where the search finds it is
// moved by the program once its time has passed, and the tip names it, its
// old and its new address. The list keeps what the tips said (they fade) in
// the address cell's tooltip.
TEST_F(DevsimModelsTest, AFollowedOrMovedDeviceShowsItsNewAddressAndIsTold)
{
    startDevsim("[device.Yard]\naddress = 127.0.0.66\nserial = YARD0066\nmac = 02:00:00:00:0c:66\nanalog = 1\n"
                "[device.Gate]\naddress = 127.0.0.68\nserial = GATE0068\nmac = 02:00:00:00:0c:68\nanalog = 1\n");
    qputenv("OSTREL_ADDRESS_MOVE_AFTER_MS", "2000");
    login();
    logic->enableAutoModDeviceIP(true);
    ASSERT_EQ(sim.command("silent Gate 3600"), "OK");
    logic->searchDevice(3000, 1);
    QueuedSpy tips(logic, &CGlobalLogic::tipMessage);
    const int yard = logic->addDevice(0, 2, QString(), 0, "YARD0066_02:00:00:00:0c:66", "admin", "", "Yard", 0);
    ASSERT_GT(yard, 0);
    ASSERT_TRUE(waitFor([&] { return online(ModelDeviceTree, yard); }, 30000));
    const QString yardPort = QString::number(sim.device("Yard").port), gatePort = QString::number(sim.device("Gate").port);
    EXPECT_EQ(statusText(ModelAddedDevices, yard, AddedColAddress), "127.0.0.66:" + yardPort);
    const auto toldWith = [&](const QString& text) {
        for (const QList<QVariant>& t : tips)
            if (t.at(0).toString() == text)
                return true;
        return false;
    };
    const auto addressTip = [&](int id) {
        QStandardItem* check = models->findDeviceItem(ModelAddedDevices, id);
        QStandardItem* cell = check ? model(ModelAddedDevices)->item(check->row(), AddedColAddress) : nullptr;
        return cell ? cell->toolTip() : QString();
    };

    // Moved by another client: followed.
    ASSERT_EQ(sim.command("setnet\t02:00:00:00:0c:66\t127.0.0.67\t255.0.0.0\t127.0.0.1\t0\tadmin\t"), "OK");
    EXPECT_TRUE(waitFor([&] {
        return statusText(ModelAddedDevices, yard, AddedColAddress) == "127.0.0.67:" + yardPort
               && online(ModelDeviceTree, yard);
    }, 30000)) << statusText(ModelAddedDevices, yard, AddedColAddress).toStdString();
    const QString followed = "Yard has moved from 127.0.0.66 to 127.0.0.67; the program now reaches it there.";
    EXPECT_TRUE(waitFor([&] { return toldWith(followed); }));
    EXPECT_TRUE(addressTip(yard).endsWith(" " + followed)) << addressTip(yard).toStdString();

    // Never answering where the search finds it: moved by the program, to
    // the address the device itself has now, where it logs in.
    const int gate = logic->addDevice(0, 2, QString(), 0, "GATE0068_02:00:00:00:0c:68", "admin", "", "Gate", 0);
    ASSERT_GT(gate, 0);
    std::string moved;
    EXPECT_TRUE(waitFor([&] {
        const std::string stats = sim.command("stats Gate");
        const size_t at = stats.find("\"ip\":\"");
        moved = at == std::string::npos ? std::string() : stats.substr(at + 6, stats.find('"', at + 6) - at - 6);
        return !moved.empty() && moved != "127.0.0.68"
               && statusText(ModelAddedDevices, gate, AddedColAddress) == QString::fromStdString(moved) + ":" + gatePort
               && online(ModelDeviceTree, gate);
    }, 120000)) << moved << " " << statusText(ModelAddedDevices, gate, AddedColAddress).toStdString();
    const QString movedText = QStringLiteral("Gate did not answer at 127.0.0.68; the program changed the device's "
                                             "address to %1.")
                                  .arg(QString::fromStdString(moved));
    EXPECT_TRUE(waitFor([&] { return toldWith(movedText); }));
    EXPECT_TRUE(addressTip(gate).endsWith(" " + movedText)) << addressTip(gate).toStdString();
    qunsetenv("OSTREL_ADDRESS_MOVE_AFTER_MS");
}

// Edit Device with an address where the device does not stand, while the
// automatic change is on: the address typed stays (it was put back within a
// second, with a tip that the device had moved from the address typed), and
// the tip says where the device answers instead, once.
TEST_F(DevsimModelsTest, AnAddressTypedInAnEditStaysAndTheTipSaysWhereTheDeviceAnswers)
{
    startDevsim("[device.Gate]\naddress = 127.0.0.71\nserial = GATE0071\nmac = 02:00:00:00:0c:71\nanalog = 1\n");
    login();
    logic->enableAutoModDeviceIP(true);
    logic->searchDevice(3000, 1);
    const int gate = logic->addDevice(0, 2, QString(), 0, "GATE0071_02:00:00:00:0c:71", "admin", "", "Gate", 0);
    ASSERT_GT(gate, 0);
    ASSERT_TRUE(waitFor([&] { return online(ModelDeviceTree, gate); }, 30000));
    const QString port = QString::number(sim.device("Gate").port);
    QueuedSpy tips(logic, &CGlobalLogic::tipMessage);
    QueuedSpy results(logic, &CGlobalLogic::updateDeviceStatus);
    const auto failedLogins = [&] {
        int n = 0;
        for (const QList<QVariant>& r : results)
            n += r.at(0).toLongLong() == gate && r.at(1).toInt() != 1 ? 1 : 0;
        return n;
    };
    Tamber_DeviceInfo record;
    ASSERT_GT(logic->getDeviceInfo(gate, &record), 0);
    std::strcpy(record.Address, "127.0.0.72");
    ASSERT_EQ(logic->editDevice(gate, record), 1);
    const QString elsewhere = "Gate does not answer at 127.0.0.72, the address it was given; the search on the local "
                              "network finds it at 127.0.0.71. The address stays as given.";
    const auto told = [&](const QString& text) {
        int n = 0;
        for (const QList<QVariant>& t : tips)
            n += t.at(0).toString() == text ? 1 : 0;
        return n;
    };
    EXPECT_TRUE(waitFor([&] { return told(elsewhere) == 1; }, 30000))
        << (tips.isEmpty() ? std::string() : tips.last().at(0).toString().toStdString());
    // Tried there again and again, and said once.
    EXPECT_TRUE(waitFor([&] { return failedLogins() >= 3; }, 60000)) << failedLogins();
    Tamber_DeviceInfo now;
    ASSERT_GT(logic->getDeviceInfo(gate, &now), 0);
    EXPECT_STREQ(now.Address, "127.0.0.72");
    EXPECT_EQ(statusText(ModelAddedDevices, gate, AddedColAddress), "127.0.0.72:" + port);
    EXPECT_FALSE(online(ModelDeviceTree, gate));
    EXPECT_EQ(sim.stat("Gate", "logins"), 1);
    EXPECT_EQ(told(elsewhere), 1);
    for (const QList<QVariant>& t : tips)
        EXPECT_FALSE(t.at(0).toString().contains("has moved")) << t.at(0).toString().toStdString();
    EXPECT_NE(sim.command("stats Gate").find("\"ip\":\"127.0.0.71\""), std::string::npos);
}

} // namespace

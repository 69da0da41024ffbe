// Live windows whose device's connection is gone, on the monitor page against
// the core and simulated devices of every maker (offscreen): a cell opened on
// such a device, or whose device drops, says what it waits for until it plays
// again; the device is logged in again and the cell plays when the device
// answers; a refused password says what brings the video back; an edit that
// logs the device in anew brings its windows back with their recordings; and
// devices lost together are named in one tip.

#include "LiveFixture.h"
#include "QueuedSpy.h"
#include "app/CGlobalData.h"
#include "app/FunctionId.h"
#include "devices/CDeviceTreeWidget.h"
#include "liveview/CMonitorWidget.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstring>

namespace {

class WaitingWindowTest : public LiveTest {
protected:
    // One device of each maker: ours, vendor3, vendor2 and ONVIF.
    std::string ini() const override
    {
        return "[device.Cam]\naddress = 127.0.0.61\npassword = cam1\nanalog = 2\n"
               "[device.Dahua]\nvendor = 3\naddress = 127.0.0.63\npassword = dh1\nanalog = 2\n"
               "[device.Hik]\nvendor = 2\naddress = 127.0.0.64\npassword = hik1\nanalog = 1\n"
               "[device.OnvifCam]\nvendor = 1\naddress = 127.0.0.65\npassword = onv1\nserial = ONV0065\n"
               "analog = 1\n";
    }
    struct Kind {
        const char* name;
        const char* password;
        int vendor;
    };
    static constexpr Kind kKinds[] = {
        {"Cam", "cam1", 0}, {"Dahua", "dh1", 3}, {"Hik", "hik1", 2}, {"OnvifCam", "onv1", 1}};

    void TearDown() override
    {
        delete page;
        page = nullptr;
        LiveTest::TearDown();
    }
    void makePage()
    {
        page = static_cast<CRealPlayWidget*>(CRealPlayWidget::create(FuncMonitorPage1));
        page->resize(1000, 700);
        page->show();
    }
    // Double-clicks the device's channel into the cell.
    void playInCell(long device, int channel, int cell)
    {
        CVideoWnd* wnd = page->displayArea()->videoWnd();
        wnd->SetActiveWnd(wnd->getWndHandle(cell), true);
        emit page->deviceTree()->realPlay(device, channel, 0, 0);
    }
    bool plays(int cell, int channel) { return channelIn(cell) == channel && liveOpenNow(cell); }
    bool liveOpenNow(int cell) { return page->displayArea()->videoIdOf(cell) > 0; }
    QString note(int cell) const { return page->displayArea()->cellNote(cell); }
    long long liveOpen(const char* device, int channel)
    {
        const std::vector<long long> open = sim.statNumbers(device, "live_open");
        return channel < static_cast<int>(open.size()) ? open[size_t(channel)] : -1;
    }
    static QString lostNote(const QString& device)
    {
        return device + QStringLiteral(": the connection to the device was lost; its live video plays again when "
                                       "the device is back.");
    }
    // The device's record as stored.
    Tamber_DeviceInfo record(long device)
    {
        Tamber_DeviceInfo d;
        Tamber_DeviceInfo_SetDefault(&d);
        EXPECT_GT(logic->getDeviceInfo(device, &d), 0);
        return d;
    }
    // A record disk with room for the recordings.
    bool useDisk()
    {
        const QString disk = home.file("disk");
        Tamber_RecordSettings settings;
        settings.LeaveSpace = 0;
        settings.Disks.push_back(disk.toStdString());
        return QDir().mkpath(disk) && logic->setRecordSettings(settings) == 1;
    }

    // The files that the recordings of a cell made on the record disk.
    QStringList filesOfCell(int cell) const
    {
        QStringList out;
        const QString folder = QString::number(cell + 1);
        QDirIterator it(home.file("disk"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (QFileInfo(path).dir().dirName() == folder)
                out.append(path);
        }
        out.sort();
        return out;
    }
    static qint64 sizeOf(const QString& path) { return QFileInfo(path).size(); }

    CRealPlayWidget* page = nullptr;
};

// How a device is lost: the devsim command, and whether it lasts until the
// same command ends it (with 0 seconds) or the device is back at once.
struct LossCase {
    const char* name;
    const char* command;
    bool lasts;
};

class LostRecordingTest : public WaitingWindowTest, public ::testing::WithParamInterface<LossCase> {};

} // namespace

// Every maker's device whose connections all closed while no cell showed it,
// and that takes no new ones: a double click on its channel gives a cell that
// says it waits for the device (the vendor2 camera's library tells of no lost
// connection: its open finds the login gone); once the device answers it is
// logged in again and the cell plays, its note gone.
TEST_F(WaitingWindowTest, ACellOpenedOnADeviceThatIsGoneSaysSoAndPlaysWhenItIsBack)
{
    std::map<std::string, long> ids;
    for (const Kind& k : kKinds)
        ids[k.name] = addOnline(k.name, k.password, 0, k.vendor);
    if (HasFailure())
        return;
    makePage();
    int cell = 0;
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        const long id = ids[k.name];
        const long long logins = sim.stat(k.name, "logins");
        QueuedSpy lost(logic, &CGlobalLogic::deviceDisconected);
        ASSERT_EQ(sim.command(std::string("offline ") + k.name + " 600"), "OK");
        // The other makers' libraries tell of the drop; the vendor2 camera's
        // session stays until something asks for it.
        if (k.vendor != 2)
            ASSERT_TRUE(waitFor([&] { return lost.size() >= 1; }, 20000)) << "the drop was never told";
        else
            ASSERT_TRUE(waitFor([&] { return sim.stat(k.name, "sessions") == 0; }, 20000));

        playInCell(id, 0, cell);
        EXPECT_TRUE(waitFor([&] { return note(cell) == lostNote(QString::fromLatin1(k.name)); }, 20000))
            << "the cell says " << note(cell).toStdString();
        EXPECT_FALSE(logic->isWindowPlaying(cell));

        ASSERT_EQ(sim.command(std::string("offline ") + k.name + " 0"), "OK");
        EXPECT_TRUE(waitFor([&] { return plays(cell, 0) && liveOpen(k.name, 0) == 1; }, 40000))
            << "the cell does not play again";
        EXPECT_TRUE(waitFor([&] { return note(cell).isEmpty(); })) << note(cell).toStdString();
        EXPECT_GT(sim.stat(k.name, "logins"), logins);
        ++cell;
    }
}

// A device that refuses the password after a drop is not tried again by
// itself: its cell says, for as long as it waits, that an OK in Edit Device
// brings it back; the OK does, once the device takes the password again.
TEST_F(WaitingWindowTest, ARefusedPasswordIsSaidInTheCellUntilTheDeviceIsLoggedIn)
{
    const long cam = addOnline("Cam", "cam1");
    makePage();
    playInCell(cam, 0, 0);
    ASSERT_TRUE(waitFor([&] { return plays(0, 0); }, 20000));
    ASSERT_EQ(sim.command("reject Cam 1"), "OK");
    ASSERT_EQ(sim.command("drop Cam"), "OK");
    const QString text = QStringLiteral("Cam: the device refused the user name or password; its live video plays "
                                        "again once it is logged in with OK in Edit Device.");
    ASSERT_TRUE(waitFor([&] { return note(0) == text; }, 30000)) << "the cell says " << note(0).toStdString();
    EXPECT_EQ(liveOpen("Cam", 0), 0);

    ASSERT_EQ(sim.command("reject Cam 0"), "OK");
    const Tamber_DeviceInfo unchanged = record(cam);
    ASSERT_EQ(logic->editDevice(cam, unchanged), TAMBER_OK);
    EXPECT_TRUE(waitFor([&] { return plays(0, 0) && liveOpen("Cam", 0) == 1; }, 30000))
        << "the cell does not play again after the OK";
    EXPECT_TRUE(waitFor([&] { return note(0).isEmpty(); })) << note(0).toStdString();
}

// An address typed in Edit Device where the device does not answer: its cells
// wait for it (and say so), its recording by hand and its plan's recording
// end; once the address is corrected and the device answers there, the cells
// play again and both recordings go on. An edit of the name alone leaves the
// cells playing.
TEST_F(WaitingWindowTest, AnAddressWhereTheDeviceDoesNotAnswerKeepsItsCellsForItsReturn)
{
    const long cam = addOnline("Cam", "cam1");
    ASSERT_TRUE(useDisk());
    RecordPlanInfo plan;
    RecordPlanInfo_SetDefault(&plan);
    plan.Wnd = 1;
    plan.Enable = 1;
    plan.bDaysWeek = 1;
    ASSERT_EQ(Tamber_Client_SetRecordPlan(&plan), 1);
    makePage();
    playInCell(cam, 0, 0);
    ASSERT_TRUE(waitFor([&] { return plays(0, 0); }, 20000));
    playInCell(cam, 1, 1);
    ASSERT_TRUE(waitFor([&] { return plays(1, 1); }, 20000));
    ASSERT_GT(logic->startManualRecord(0, QString()), 0);
    const auto recordsBoth = [&] {
        return (Tamber_Client_isRecording(0) & 2) != 0 && (Tamber_Client_isRecording(1) & 1) != 0;
    };
    ASSERT_TRUE(waitFor(recordsBoth, 20000)) << "the windows do not record";

    Tamber_DeviceInfo d = record(cam);
    std::strcpy(d.Name, "Cam A");
    ASSERT_EQ(logic->editDevice(cam, d), TAMBER_OK);
    QCoreApplication::processEvents();
    EXPECT_TRUE(plays(0, 0) && plays(1, 1)) << "a new name closed the cells";
    EXPECT_TRUE(recordsBoth());

    const QString address = QString::fromLatin1(d.Address);
    std::strcpy(d.Address, "127.0.0.69");
    ASSERT_EQ(logic->editDevice(cam, d), TAMBER_OK);
    ASSERT_TRUE(waitFor([&] { return note(0) == lostNote("Cam A") && note(1) == lostNote("Cam A"); }, 20000))
        << "the cells say " << note(0).toStdString() << " / " << note(1).toStdString();
    EXPECT_TRUE(waitFor([&] { return liveOpen("Cam", 0) == 0 && liveOpen("Cam", 1) == 0; }, 20000));
    EXPECT_EQ(Tamber_Client_isRecording(0), 0);
    EXPECT_EQ(Tamber_Client_isRecording(1), 0);

    std::strcpy(d.Address, address.toLatin1().constData());
    ASSERT_EQ(logic->editDevice(cam, d), TAMBER_OK);
    EXPECT_TRUE(waitFor([&] { return plays(0, 0) && plays(1, 1); }, 30000)) << "the cells do not play again";
    EXPECT_TRUE(waitFor(recordsBoth, 30000)) << "the recordings did not go on: "
                                             << Tamber_Client_isRecording(0) << " " << Tamber_Client_isRecording(1);
    EXPECT_TRUE(note(0).isEmpty() && note(1).isEmpty());
    EXPECT_EQ(liveOpen("Cam", 0), 1);
    EXPECT_EQ(liveOpen("Cam", 1), 1);
    logic->stopManualRecord(0);
}

// Two devices lost together, one of them recording by hand: one tip names
// both and the recording that goes on, and no tip names the device that
// stayed up; both cells play again, their notes gone, once the devices are
// back.
TEST_F(WaitingWindowTest, DevicesLostTogetherAreNamedInOneTip)
{
    const long cam = addOnline("Cam", "cam1");
    const long dahua = addOnline("Dahua", "dh1", 0, 3);
    const long onvif = addOnline("OnvifCam", "onv1", 0, 1);
    ASSERT_TRUE(useDisk());
    makePage();
    playInCell(cam, 0, 0);
    ASSERT_TRUE(waitFor([&] { return plays(0, 0); }, 20000));
    playInCell(dahua, 0, 1);
    ASSERT_TRUE(waitFor([&] { return plays(1, 0); }, 20000));
    playInCell(onvif, 0, 2);
    ASSERT_TRUE(waitFor([&] { return plays(2, 0); }, 20000));
    ASSERT_GT(logic->startManualRecord(0, QString()), 0);
    ASSERT_TRUE(waitFor([&] { return (Tamber_Client_isRecording(0) & 2) != 0; }, 20000));

    QueuedSpy tips(logic, &CGlobalLogic::tipMessage);
    ASSERT_EQ(sim.command("offline Cam 600"), "OK");
    ASSERT_EQ(sim.command("offline Dahua 600"), "OK");
    const QString devices = QStringLiteral(": the connections to the devices were lost; their live video plays "
                                           "again when the devices are back.");
    const QString goesOn = QStringLiteral(
        "Cam channel 1: the connection to the device was lost; the recording goes on when the device is back.");
    const auto namesAll = [&](const QString& text) {
        return (text.startsWith(QStringLiteral("Cam, Dahua") + devices)
                || text.startsWith(QStringLiteral("Dahua, Cam") + devices))
               && text.endsWith(QLatin1Char(' ') + goesOn);
    };
    // Each tip takes the place of the one before: the last one raised shows.
    const auto shown = [&] { return tips.isEmpty() ? QString() : tips.last().at(0).toString(); };
    EXPECT_TRUE(waitFor([&] { return namesAll(shown()); }, 20000)) << "the tip says " << shown().toStdString();
    EXPECT_TRUE(waitFor([&] { return note(0) == lostNote("Cam") && note(1) == lostNote("Dahua"); }, 20000));
    for (const auto& args : tips)
        EXPECT_FALSE(args.at(0).toString().contains(QStringLiteral("OnvifCam"))) << args.at(0).toString().toStdString();
    EXPECT_TRUE(note(2).isEmpty());
    EXPECT_TRUE(plays(2, 0));

    ASSERT_EQ(sim.command("offline Cam 0"), "OK");
    ASSERT_EQ(sim.command("offline Dahua 0"), "OK");
    EXPECT_TRUE(waitFor([&] { return plays(0, 0) && plays(1, 0); }, 40000));
    EXPECT_TRUE(waitFor([&] { return note(0).isEmpty() && note(1).isEmpty(); }));
    EXPECT_TRUE(waitFor([&] { return (Tamber_Client_isRecording(0) & 2) != 0; }, 20000))
        << "the recording by hand did not go on";
    logic->stopManualRecord(0);
}

// A recording by hand of each maker's device, whose device alone is lost: it
// refuses connections for a while, closes them all and takes new ones at
// once, or its stream sends nothing while its connection stays (the vendor2
// camera's library tells of no lost connection: its silent stream shows it).
// The tip says the recording goes on; once the device is back and the cell
// plays again, it records again, in one new file, the first file whole; the
// other cells play and record on.
TEST_P(LostRecordingTest, ARecordingByHandCutByALostConnectionGoesOnInANewFile)
{
    const LossCase& loss = GetParam();
    std::vector<long> ids;
    for (const Kind& k : kKinds)
        ids.push_back(addOnline(k.name, k.password, 0, k.vendor));
    if (HasFailure())
        return;
    ASSERT_TRUE(useDisk());
    makePage();
    const int kinds = static_cast<int>(ids.size());
    for (int cell = 0; cell < kinds; ++cell) {
        playInCell(ids[size_t(cell)], 0, cell);
        ASSERT_TRUE(waitFor([&] { return plays(cell, 0); }, 20000)) << kKinds[cell].name;
        ASSERT_GT(logic->startManualRecord(cell, QString()), 0) << kKinds[cell].name;
    }
    const auto records = [&](int cell) { return (Tamber_Client_isRecording(cell) & 2) != 0; };
    const auto grows = [&](int cell, int files) {
        const QStringList f = filesOfCell(cell);
        return f.size() == files && sizeOf(f.last()) > 20000;
    };
    for (int cell = 0; cell < kinds; ++cell)
        ASSERT_TRUE(waitFor([&] { return records(cell) && grows(cell, 1); }, 20000)) << kKinds[cell].name;

    for (int cell = 0; cell < kinds; ++cell) {
        const Kind& k = kKinds[cell];
        SCOPED_TRACE(k.name);
        const int files = filesOfCell(cell).size();
        const long long logins = sim.stat(k.name, "logins");
        QueuedSpy tips(logic, &CGlobalLogic::tipMessage);
        const QString goesOn = QString::fromLatin1(k.name)
                               + QStringLiteral(" channel 1: the connection to the device was lost; the recording "
                                                "goes on when the device is back.");
        const auto told = [&] {
            for (const auto& args : tips)
                if (args.at(0).toString().contains(goesOn))
                    return true;
            return false;
        };
        const std::string command = std::string(loss.command) + " " + k.name;
        ASSERT_EQ(sim.command(loss.lasts ? command + " 600" : command), "OK");
        ASSERT_TRUE(waitFor(told, 40000)) << "the tip never said the recording goes on";
        const qint64 cut = sizeOf(filesOfCell(cell).last());
        if (loss.lasts) {
            ASSERT_EQ(sim.command(command + " 0"), "OK");
        }
        EXPECT_TRUE(waitFor([&] { return sim.stat(k.name, "logins") > logins; }, 40000)) << "never logged in again";
        EXPECT_TRUE(waitFor([&] { return plays(cell, 0) && records(cell) && grows(cell, files + 1); }, 40000))
            << "the recording by hand did not go on in a new file: " << Tamber_Client_isRecording(cell) << ", "
            << filesOfCell(cell).size() << " files";
        EXPECT_GE(sizeOf(filesOfCell(cell).at(files - 1)), cut) << "the cut file lost its end";
        EXPECT_EQ(logic->startManualRecord(cell, QString()), -1) << "it could be started twice";
        for (int other = 0; other < kinds; ++other) {
            if (other == cell)
                continue;
            EXPECT_TRUE(plays(other, 0) && records(other)) << kKinds[other].name << " stopped";
            const QRegularExpression named(QStringLiteral("(^|[ ,])%1(:| channel)").arg(kKinds[other].name));
            for (const auto& args : tips)
                EXPECT_FALSE(args.at(0).toString().contains(named)) << args.at(0).toString().toStdString();
        }
    }
    for (int cell = 0; cell < kinds; ++cell) {
        logic->stopManualRecord(cell);
        EXPECT_TRUE(waitFor([&] { return Tamber_Client_isRecording(cell) == 0; })) << kKinds[cell].name;
        EXPECT_EQ(filesOfCell(cell).size(), 2) << kKinds[cell].name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWayOfLoss, LostRecordingTest,
                         ::testing::Values(LossCase{"Offline", "offline", true}, LossCase{"Dropped", "drop", false},
                                           LossCase{"Frozen", "freeze", true}),
                         [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

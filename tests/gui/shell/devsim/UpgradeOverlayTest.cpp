// A real firmware upgrade of a simulated device, shown by a page's overlay:
// progress while it runs, then the tip with the device's address and the
// overlay gone, for a good and for a bad firmware file.
#include "../../app/BridgeFixture.h"

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "QueuedSpy.h"
#include "app/SkinLoader.h"
#include "shell/CBusyOverlay.h"
#include "shell/CLoadingWidget.h"
#include "shell/FancyMessageBox.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

namespace {

const char* const kGateIni = "[device.Gate]\n"
                             "address = 127.0.0.11\n"
                             "password = pw1\n"
                             "analog = 1\n";

// Writes `head` and then pads with 'f' up to `size` bytes, e.g. "SIMFW" with 200000 gives 5 +
// 199995 bytes. `size` must be at least `head.size()`. A failed open is only recorded, and the
// path is still returned.
QString firmwareFile(const QTemporaryDir& dir, const QString& name, const QByteArray& head, int size)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(head + QByteArray(size - head.size(), 'f'));
    return path;
}

class UpgradeOverlayTest : public BridgeTest {
protected:
    void SetUp() override
    {
        std::string error;
        // The simulator starts and the skin is installed before the base fixture's SetUp runs.
        ASSERT_TRUE(sim.start(kGateIni, &error)) << error;
        gate = sim.device("Gate");
        ASSERT_FALSE(gate.ip.empty());
        ASSERT_TRUE(GuiResources::installInto(home.path()));
        loadSkinFrom(home.path(), "default");
        BridgeTest::SetUp();
    }
    void TearDown() override
    {
        FancyMessageBox::destroyInstance();
        BridgeTest::TearDown();
    }
    long addGateOnline()
    {
        // The spy exists before addDevice, so a connection that is reported at once is still
        // counted.
        QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
        const long id = logic->addDevice(0, 0, QString::fromStdString(gate.ip), gate.port, QString(),
                                         QStringLiteral("admin"), QStringLiteral("pw1"), QStringLiteral("Gate"), 0);
        EXPECT_GT(id, 0);
        EXPECT_TRUE(waitFor([&] { return connected.size() >= 1; }, 20000)) << "Gate never came online";
        return id;
    }

    DevSimProcess sim;
    DevSimProcess::Address gate;
};

}  // namespace

TEST_F(UpgradeOverlayTest, GoodAndBadFirmwareEndInTheirTipsAndHideTheOverlay)
{
    const long id = addGateOnline();
    FancyMessageBox* tip = FancyMessageBox::instance();
    CLoadingWidget page;
    page.resize(500, 400);
    page.show();
    page.setEnabled(false);
    bool progressShown = false;
    // Only this device's progress reaches the page. `progressShown` latches true once the bar was
    // seen visible after any update.
    QObject::connect(logic, &CGlobalLogic::updateDeviceUpgradeProgress, &page,
                     [&](long device, long handle, int kind, int percent, int state, int error) {
                         if (device != id)
                             return;
                         page.onUpdateDeviceUpgradeProgress(device, handle, kind, percent, state, error);
                         progressShown = progressShown || page.progressBar()->isVisible();
                     });
    QTemporaryDir dir;

    // A return of 1 means the upgrade started. Its outcome comes later, as the tip's text, hence
    // the wait of up to 60 s.
    ASSERT_EQ(logic->startDeviceUpgrade(id, firmwareFile(dir, "good.bin", "SIMFW", 200000), 0, 0), 1);
    EXPECT_TRUE(waitFor([&] { return tip->text() == "Device 127.0.0.11: upgrade complete"; }, 60000))
        << tip->text().toStdString();
    EXPECT_TRUE(progressShown);
    EXPECT_FALSE(page.overlay()->isVisible());
    EXPECT_FALSE(page.progressBar()->isVisible());

    // The device reboots after its upgrade; the next one starts once it is back.
    QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
    // This spy is made after the first tip, so it counts only the reconnection after the reboot.
    EXPECT_TRUE(waitFor([&] { return connected.size() >= 1; }, 40000)) << "Gate did not come back";
    // The first upgrade's end hid the overlay; enabling and disabling again brings it back, which
    // the next line requires.
    page.setEnabled(true);
    page.setEnabled(false);
    ASSERT_TRUE(page.overlay()->isVisible());
    // The "NOTFW" file is still accepted here with 1; its failure shows only in the later tip.
    ASSERT_EQ(logic->startDeviceUpgrade(id, firmwareFile(dir, "bad.bin", "NOTFW", 1000), 0, 0), 1);
    EXPECT_TRUE(waitFor([&] { return tip->text() == "Device 127.0.0.11: upgrade failed"; }, 60000))
        << tip->text().toStdString();
    EXPECT_FALSE(page.overlay()->isVisible());
}

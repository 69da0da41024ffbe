// The backup page's conversion against a simulated device: a recording
// downloaded from the device converts into folder + "/" + name + ".avi", the
// core reports the end and the page tells where the file is.

#include "BridgeFixture.h"

#include "DevSimProcess.h"
#include "QueuedSpy.h"
#include "admin/CBackupWidget.h"
#include "shell/FancyMessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

// Starts the simulated device "Rec" with a day of recordings, then the bridge, sets the download
// folder and adds the device, waiting until it has connected.
class ConversionTest : public BridgeTest {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(sim.start("[device.Rec]\naddress = 127.0.0.74\npassword = pw\nrecord_days = 1\n", &error))
            << error;
        BridgeTest::SetUp();
        // The shared message box is emptied so each text check reads only what this test's clicks
        // put there.
        FancyMessageBox::instance();
        FancyMessageBox::instance()->setText(QString());
        downloads = home.file(QStringLiteral("downloads"));
        QDir().mkpath(downloads);
        ASSERT_EQ(logic->setDownloadPath(downloads), 1);
        const auto address = sim.device("Rec");
        // The spy exists before addDevice, so a connection reported at once is not missed.
        QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
        device = logic->addDevice(0, 0, QString::fromStdString(address.ip), address.port, QString(), "admin", "pw",
                                  QStringLiteral("Rec"), 0);
        ASSERT_GT(device, 0);
        // Only a deviceConnected whose first argument is this device's id counts; others are
        // ignored, for up to 20000 ms.
        ASSERT_TRUE(waitFor([&] {
            for (const auto& args : connected)
                if (args.at(0).toLongLong() == device)
                    return true;
            return false;
        }, 20000));
    }
    DevSimProcess sim;
    QString downloads;
    long device = 0;
};

TEST_F(ConversionTest, ADownloadedRecordingBecomesAnAvi)
{
    QueuedSpy found(logic, &CGlobalLogic::recordSearched);
    const QDateTime now = QDateTime::currentDateTime();
    logic->queryDeviceRecord(device, 0, now.addSecs(-1800), now.addSecs(-60), 0, 77);
    ASSERT_TRUE(waitFor([&] { return !found.isEmpty(); }, 20000));
    Tamber_RecordInfo record;
    bool have = false;
    // Results with a negative fourth argument are skipped; if several results qualify, the last
    // one read is used.
    for (const auto& args : found) {
        if (args.at(3).toInt() >= 0) {
            record = args.at(2).value<Tamber_RecordInfo>();
            have = true;
        }
    }
    ASSERT_TRUE(have) << "no recording found";

    QueuedSpy ended(logic, &CGlobalLogic::updateDownloadFileState);
    ASSERT_EQ(logic->startDownloadRecordFile(record), 1);
    QString source;
    // The download counts as ended only when a state update has arrived and at least one "*.h264"
    // file is in the folder; the first file listed becomes the source.
    ASSERT_TRUE(waitFor([&] {
        const QStringList files = QDir(downloads).entryList({QStringLiteral("*.h264")}, QDir::Files);
        if (ended.isEmpty() || files.isEmpty())
            return false;
        source = downloads + QLatin1Char('/') + files.first();
        return true;
    }, 30000)) << "the download never ended";

    const QString out = home.file(QStringLiteral("avi"));
    QDir().mkpath(out);
    CBackupWidget page;
    QToolButton* convert = nullptr;
    // The button is found by its text, so renaming it makes the assert below fail.
    for (QToolButton* b : page.findChildren<QToolButton*>())
        if (b->text() == QStringLiteral("Convert H.264 to AVI"))
            convert = b;
    ASSERT_TRUE(convert);

    // An upper-case suffix converts nothing.
    QueuedSpy converted(logic, &CGlobalLogic::recordFormatChanged);
    const QString upper = downloads + QStringLiteral("/upper.H264");
    ASSERT_TRUE(QFile::copy(source, upper));
    page.h264File->setText(upper);
    page.aviPath->setText(out);
    convert->click();
    // No waiting here: the refusal is already in the box once click returns.
    EXPECT_EQ(FancyMessageBox::instance()->text(), QStringLiteral("Select a recording file in H.264 format."));

    page.h264File->setText(source);
    convert->click();
    ASSERT_TRUE(waitFor([&] { return !converted.isEmpty(); }, 30000));
    // completeBaseName drops only the last suffix: "a.b.h264" in out "/x" gives "/x/a.b.avi".
    const QString expected = out + QLatin1Char('/') + QFileInfo(source).completeBaseName() + QStringLiteral(".avi");
    ASSERT_EQ(converted.count(), 1);
    // The arguments are success, the source file and the output file.
    EXPECT_TRUE(converted.first().at(0).toBool());
    EXPECT_EQ(converted.first().at(1).toString(), source);
    EXPECT_EQ(converted.first().at(2).toString(), expected);
    EXPECT_GT(QFileInfo(expected).size(), 0);
    EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(FancyMessageBox::instance()->text(), QStringLiteral("Conversion done: %1").arg(expected));

    // A source that cannot be read: the end says so by the file's name.
    converted.clear();
    page.h264File->setText(downloads + QStringLiteral("/gone.h264"));
    convert->click();
    ASSERT_TRUE(waitFor([&] { return !converted.isEmpty(); }, 30000));
    // A failure arrives through the same signal, with false as its first argument.
    EXPECT_FALSE(converted.first().at(0).toBool());
    EXPECT_EQ(FancyMessageBox::instance()->text(),
              QStringLiteral("Conversion failed! The file %1/gone.h264 cannot be read.").arg(downloads));
}

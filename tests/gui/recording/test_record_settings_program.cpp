// The whole program under a private X server: the record settings page
// (home page "Record Settings") on this machine lists its writable volumes,
// the root volume too when it is the only one, so a disk can be ticked and
// applied. The screen is kept as "record_settings_program.png".

#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"
#include "recording/CRecordVolumes.h"

#include <QImage>
#include <QSettings>

#include <gtest/gtest.h>

TEST(RecordSettingsProgram, TheVolumesOfThisMachineAreOffered)
{
    // What the page must offer: the volumes that the program finds here.
    const QList<RecordVolume> volumes = CRecordVolumes::volumes();
    int offered = 0;
    for (const RecordVolume& v : volumes)
        offered += v.system ? 0 : 1;
    ASSERT_GT(offered, 0) << "no writable volume on this machine";

    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    ProgramUnderXvfb program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    const QString shot = QStringLiteral("record_settings_program.png");
    // The disk row of "Storage Setting": one check box per volume, its box
    // drawn in the skin's mark colour.
    const QRect diskRow(origin + QPoint(20, 140), QSize(1040, 34));
    auto boxes = [&](const QImage& image) {
        return ProgramUnderXvfb::countPixels(image, diskRow, [](const QColor& c) {
            return qAbs(c.red() - 0x8A) < 16 && qAbs(c.green() - 0x96) < 16 && qAbs(c.blue() - 0xA3) < 16;
        });
    };
    ASSERT_TRUE(program.clickUntil(origin + ProgramUnderXvfb::homeButton(0, 3), shot,
                                   [&](const QImage& image) { return boxes(image) >= 40 * offered; }))
        << "no record disk offered";

    // The first Apply, nothing ticked yet: its tip comes at once (one
    // click, not repeated) and stands clear of the page's controls.
    const QString noDisk = QStringLiteral("Saved, but no record disk is chosen: nothing can be recorded.");
    program.click(origin + QPoint(476, 677));
    ASSERT_TRUE(program.waitForTip(noDisk, 20000)) << "the first Apply showed no tip; tips: "
                                                   << program.tipTexts().join(QStringLiteral(" | ")).toStdString();
    program.stillScreenshot(QStringLiteral("record_settings_program_tip.png"));

    // The first one ticked and applied: it is stored as the record disk
    // (when it has room beyond the default reserve of 5000 MB).
    QString first;
    for (const RecordVolume& v : volumes)
        if (first.isEmpty() && !v.system)
            first = v.path;
    if (CRecordVolumes::freeGiB(first) < 6)
        GTEST_SKIP() << "the first record volume has under 6 GiB free: Apply is not tried on it";
    program.click(origin + QPoint(35, 156));
    const QString config = home.file("data/users/admin/config.ini");
    ASSERT_TRUE(program.clickUntil(origin + QPoint(476, 677), shot, [&](const QImage&) {
        return QSettings(config, QSettings::IniFormat).value("Record/Disks").toStringList() == QStringList{first};
    })) << "Apply did not store the ticked disk " << first.toStdString();
}

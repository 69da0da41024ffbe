// The about box: values from the version record, empty rows hidden, the
// home page as an escaped link, the skin's logo.
#include "app/CAboutDialog.h"
#include "shell/LocaleTexts.h"
#include "app/SkinLoader.h"

#include "GuiResources.h"
#include "Legibility.h"
#include "OnDisplay.h"
#include "TempHome.h"

#include <QApplication>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

QLabel* label(QWidget& dialog, const char* name)
{
    return dialog.findChild<QLabel*>(QLatin1String(name));
}

AppVersionRecord fullRecord()
{
    AppVersionRecord r;
    r.appName = "Ostrel";
    r.versionText = "V2.5.7.9.11";
    r.releaseDate = QDateTime(QDate(2024, 5, 6), QTime(0, 0));
    r.email = "support@ostrel.invalid";
    r.homePage = "http://127.0.0.1/ostrel";
    return r;
}

} // namespace

TEST(AboutDialog, ShowsTheVersionRecord)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    loadSkinFrom(home.path(), "default");
    CAboutDialog dialog(fullRecord(), nullptr);
    EXPECT_EQ(dialog.objectName(), "CAboutDialog");
    EXPECT_EQ(dialog.minimumSize(), QSize(316, 279));
    EXPECT_EQ(dialog.maximumSize(), QSize(316, 279));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(label(dialog, "labelName")->text(), "Ostrel");
    EXPECT_EQ(label(dialog, "labelVersion")->text(), "V2.5.7.9.11");
    // The date in the language's form, never the file's "20240506".
    EXPECT_EQ(label(dialog, "labelReleaseDate")->text(), QLocale().toString(QDate(2024, 5, 6), LocaleTexts::dateFormat()));
    EXPECT_EQ(dialog.windowTitle(), "About");
    EXPECT_EQ(label(dialog, "labelEmail")->text(), "support@ostrel.invalid");
    EXPECT_TRUE(label(dialog, "labelEmail")->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(label(dialog, "labelHomePage")->text(), "<a href=\"http://127.0.0.1/ostrel\">http://127.0.0.1/ostrel");
    EXPECT_TRUE(label(dialog, "labelHomePage")->openExternalLinks());
    EXPECT_EQ(label(dialog, "label")->text(), "Name:");
    EXPECT_EQ(label(dialog, "labelHomePageTag")->text(), "Home Page:");
    EXPECT_FALSE(label(dialog, "labelLogo")->pixmap(Qt::ReturnByValue).isNull());
    dialog.show();
    for (const char* name : {"labelVersion", "labelReleaseDate", "labelEmail", "labelHomePage", "labelName"})
        EXPECT_TRUE(label(dialog, name)->isVisible()) << name;
}

TEST(AboutDialog, EmptyValuesHideTheirRows)
{
    TempHome home;
    loadSkinFrom(home.path(), "missing"); // no logo
    AppVersionRecord r = fullRecord();
    r.email.clear();
    r.releaseDate = QDateTime();
    r.homePage = "http://127.0.0.1/a\"><b>x</b>";
    CAboutDialog dialog(r, nullptr);
    dialog.show();
    for (const char* name : {"labelEmail", "labelEmailTag", "labelReleaseDate", "labelReleaseDateTag"})
        EXPECT_FALSE(label(dialog, name)->isVisible()) << name;
    for (const char* name : {"labelHomePage", "labelHomePageTag", "labelVersion", "labelName", "labelLogo"})
        EXPECT_TRUE(label(dialog, name)->isVisible()) << name;
    // a home page cannot add markup of its own
    EXPECT_FALSE(label(dialog, "labelHomePage")->text().contains("<b>"));
    EXPECT_TRUE(label(dialog, "labelLogo")->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(dialog.size(), QSize(316, 279));
}

// The about box in both shipped skins, saved for a person to look at
// (screenshots/ beside the build's programs).
TEST(AboutDialog, InBothSkins)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    const QString folder = screenprobe::screenshotFolder();
    QImage previous;
    const QPalette original = QApplication::palette();
    for (const char* theme : {"default", "light"}) {
        loadSkinFrom(home.path(), theme);
        CAboutDialog dialog(fullRecord(), nullptr);
        // as the start-up sets them for the whole program
        QApplication::setPalette(skinPalette(original));
        dialog.setStyleSheet(skinStyleSheet());
        dialog.show();
        // Every text of the box, the home page link too, reads clearly on
        // the skin's background.
        for (const legibility::Finding& f : legibility::check(&dialog, QString::fromLatin1(theme)))
            ADD_FAILURE() << legibility::describe(f).toStdString();
        const QImage shot = dialog.grab().toImage();
        EXPECT_EQ(shot.size(), QSize(316, 279));
        EXPECT_NE(shot, previous); // the skins look different
        previous = shot;
        EXPECT_TRUE(shot.save(folder + "/gui_app_about_" + theme + ".png"));
    }
    QApplication::setPalette(original);
}

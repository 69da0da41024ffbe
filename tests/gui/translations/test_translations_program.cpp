// The whole program under a private X server in each language it offers: the
// login dialog, the home page, a live page and the system settings (and, for
// a look only, four more pages), started
// with "Local/language" set as the settings page stores it. Each language's
// screens differ from the English ones where the texts stand, and the
// screenshots "language_<Language>_<screen>.png" are kept for a look at
// the lengths of the texts.
//
// OSTREL_TRANSLATION_LANGUAGES names the languages run (comma-separated; all
// four when unset): the suite runs English first and then each other
// language as a test of its own, which compares its screens with the English
// screenshots English left in the screenshot folder.

#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QImage>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using Program = ProgramUnderXvfb;

const char* const kLanguages[] = {"English", "SimpChinese", "TradChinese", "Russian"};

QString shotName(const QString& language, const char* screen)
{
    return QStringLiteral("language_%1_%2.png").arg(language, QLatin1String(screen));
}

// Pixels of the rect that differ between two screenshots.
int differingPixels(const QImage& a, const QImage& b, const QRect& area)
{
    int n = 0;
    const QRect inside = area.intersected(a.rect()).intersected(b.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return n;
}

// Light pixels (text and pictures) of the rect.
int lightPixels(const QImage& image, const QRect& area)
{
    return Program::countPixels(image, area, [](const QColor& c) { return c.lightness() > 150; });
}

class LanguageRun {
public:
    LanguageRun(const QString& language, const QString& home) : language(language), program(home)
    {
        QSettings s(home + QLatin1String("/config.ini"), QSettings::IniFormat);
        s.setValue("Local/language", language);
    }
    // Screenshots until one shows the window's area with enough light
    // pixels and no change from the one before (the page has settled).
    bool settled(const char* screen, const QRect& area)
    {
        QImage last;
        const QString name = shotName(language, screen);
        return program.actUntil([] {}, name, [&](const QImage& shot) {
            const bool same = !last.isNull() && differingPixels(last, shot, area) == 0;
            last = shot;
            return same && lightPixels(shot, area) > 500;
        });
    }

    QString language;
    Program program;
};

} // namespace

TEST(TranslationsProgram, EachLanguageShowsItsTextsOnTheLoginHomeLiveAndSettingsScreens)
{
    // Where the texts stand on each screen, relative to its window.
    const QRect loginTexts(0, 0, 500, 300);
    const QRect homeTexts(0, 60, 1080, 620);
    const QRect settingsTexts(0, 60, 1080, 620);
    const QRect liveTexts(0, 60, 1080, 620);
    QMap<QString, QImage> english;
    QStringList languages;
    for (const char* l : kLanguages)
        languages << QString::fromLatin1(l);
    const QString wanted = qEnvironmentVariable("OSTREL_TRANSLATION_LANGUAGES");
    if (!wanted.isEmpty()) {
        const QStringList named = wanted.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& n : named)
            ASSERT_TRUE(languages.contains(n)) << "not a language of the program: " << n.toStdString();
        languages = named;
    }

    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        TempHome home;
        ASSERT_TRUE(GuiResources::installInto(home.path()));

        QPoint loginAt;
        {
            LanguageRun run(language, home.path());
            ASSERT_TRUE(run.program.hasDisplay()) << "no Xvfb";
            ASSERT_TRUE(run.program.start());
            const auto login = run.program.waitForWindow(QSize(500, 300));
            ASSERT_NE(login.window, WId(0)) << "no login dialog";
            loginAt = login.rect.topLeft();
            ASSERT_TRUE(run.settled("login", loginTexts.translated(loginAt)));
        }

        LanguageRun run(language, home.path());
        const auto main = run.program.startLoggedIn();
        ASSERT_NE(main.window, WId(0)) << "no main window";
        const QPoint at = main.rect.topLeft();
        ASSERT_TRUE(run.settled("home", homeTexts.translated(at)));

        // The first live page, from the home page's first button.
        const QRect window(at, main.rect.size());
        ASSERT_TRUE(run.program.clickUntilChanged(at + Program::homeButton(0, 0), window));
        ASSERT_TRUE(run.settled("live", liveTexts.translated(at)));
        ASSERT_TRUE(run.program.clickUntilChanged(at + Program::homeTab(), window));
        ASSERT_TRUE(run.settled("home", homeTexts.translated(at)));
        // The system settings.
        ASSERT_TRUE(run.program.clickUntilChanged(at + Program::homeButton(1, 4), window));
        ASSERT_TRUE(run.settled("settings", settingsTexts.translated(at)));
        // More pages, for a look at the lengths of their texts: the device
        // manager, playback, device configuration and alarm configuration.
        const struct {
            const char* screen;
            int row, column;
        } more[] = {{"devices", 0, 1}, {"playback", 0, 2}, {"deviceconfig", 1, 0}, {"alarmconfig", 1, 1}};
        for (const auto& m : more) {
            ASSERT_TRUE(run.program.clickUntilChanged(at + Program::homeTab(), window)) << m.screen;
            ASSERT_TRUE(run.settled("home", homeTexts.translated(at)));
            ASSERT_TRUE(run.program.clickUntilChanged(at + Program::homeButton(m.row, m.column), window)) << m.screen;
            ASSERT_TRUE(run.settled(m.screen, homeTexts.translated(at))) << m.screen;
        }

        const struct {
            const char* screen;
            QRect area;
        } screens[] = {{"login", loginTexts.translated(loginAt)},
                       {"home", homeTexts.translated(at)},
                       {"live", liveTexts.translated(at)},
                       {"settings", settingsTexts.translated(at)}};
        for (const auto& s : screens) {
            const QImage shot = Program::screenshotImage(shotName(language, s.screen));
            ASSERT_FALSE(shot.isNull()) << s.screen;
            if (language == QLatin1String("English")) {
                english[QLatin1String(s.screen)] = shot;
                continue;
            }
            if (!english.contains(QLatin1String(s.screen))) // English ran before, as a test of its own
                english[QLatin1String(s.screen)] = Program::screenshotImage(shotName(QStringLiteral("English"), s.screen));
            ASSERT_FALSE(english[QLatin1String(s.screen)].isNull()) << s.screen << ": no English screenshot";
            // The texts changed: many pixels differ from the English screen.
            EXPECT_GE(differingPixels(english[QLatin1String(s.screen)], shot, s.area), 1500)
                << s.screen << " looks as in English";
        }
    }
}

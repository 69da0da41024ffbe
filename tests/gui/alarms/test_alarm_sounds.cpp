// The alarm sounds as a person hears them: the sound output is an ALSA "file"
// device (defined in the test's own ALSA configuration) that writes what it
// is given into a file, and the test finds the samples of the expected WAV
// file there.

#include "AlarmSoundCapture.h"
#include "DevsimModelsTest.h"
#include "GuiResources.h"

#include "alarms/CAlarmGlobalConfigWidget.h"
#include "app/AlarmSound.h"
#include "app/CGlobalData.h"
#include "shell/FancyMessageBox.h"

#include <SoundFile.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

class AlarmSoundTest : public DevsimModelsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(capture.valid());
        DevsimModelsTest::SetUp();
    }
    // Waits until the player has played `count` sounds to their end.
    bool playedSounds(uint64_t count)
    {
        return waitFor([&] { return logic->alarmPlayer()->playedToTheEnd() >= count; });
    }
    AlarmSoundCapture capture;
};

const char* const kSounds[] = {"motion.wav", "cover.wav", "lost.wav", "outAlarm.wav"};

} // namespace

TEST_F(AlarmSoundTest, TheFourSoundsAreDistinctWavFilesInEveryLanguagesFolder)
{
    const QDir root(GuiResources::builtFolder() + "/sound");
    const QStringList languages = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_TRUE(languages.contains("English")) << root.path().toStdString();
    QList<QByteArray> seen;
    for (const QString& language : languages) {
        for (const char* name : kSounds) {
            const QString file = root.filePath(language + "/" + name);
            const QByteArray pcm = AlarmSoundCapture::samplesOf(file);
            ASSERT_GT(pcm.size(), 8000) << file.toStdString();
            if (language == "English") {
                for (const QByteArray& other : seen)
                    EXPECT_NE(pcm, other) << name;
                seen << pcm;
            }
        }
    }
}

TEST_F(AlarmSoundTest, EachPlayButtonSoundsItsOwnFile)
{
    CAlarmGlobalConfigWidget page;
    page.show();
    const struct {
        QToolButton* button;
        const char* sound;
    } rows[] = {{page.toolButtonPlayMDSound, "motion.wav"},
                {page.toolButtonPlayBDSound, "cover.wav"},
                {page.toolButtonPlayVLSound, "lost.wav"},
                {page.toolButtonPlayIOASound, "outAlarm.wav"}};
    uint64_t played = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sound);
        const QString out = capture.outputTo(QString::fromLatin1(row.sound) + ".raw");
        QTest::mouseClick(row.button, Qt::LeftButton);
        ASSERT_TRUE(playedSounds(++played));
        const QByteArray written = AlarmSoundCapture::readAll(out);
        EXPECT_TRUE(capture.holds(written, AlarmSound::file(row.sound)));
        for (const char* other : kSounds) {
            if (qstrcmp(other, row.sound) != 0) {
                EXPECT_FALSE(capture.holdsAPieceOf(written, AlarmSound::file(other))) << other;
            }
        }
    }
}

// A sample that cannot be heard says why on screen: without a sound device
// (the device named by OSTREL_AUDIO_OUTPUT cannot be opened) or with a file
// that is no sound; then nothing is played. With the device back the same
// button plays.
TEST_F(AlarmSoundTest, APlayThatCannotBeHeardSaysWhy)
{
    FancyMessageBox::instance();
    logic->setCallLogEnabled(true);
    CAlarmGlobalConfigWidget page;
    page.show();
    const QString notSound = QDir(home.path()).filePath("notes.wav");
    {
        QFile f(notSound);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no sound in here");
    }
    struct Case {
        const char* output; // empty: the capture device
        QString file;       // empty: the row's own sound
        QString tip;        // empty: played
    };
    const Case cases[] = {
        {"no_such_sound_device", QString(),
         QStringLiteral("No sound device (no_such_sound_device): the alarm sound cannot be heard.")},
        {"", notSound, QStringLiteral("The sound file %1 cannot be played.").arg(notSound)},
        {"", QDir(home.path()).filePath("gone.wav"),
         QStringLiteral("The sound file %1 cannot be played.").arg(QDir(home.path()).filePath("gone.wav"))},
        {"", QString(), QString()},
    };
    const QString own = page.lineEditSoundFileVL->text();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip.toStdString());
        if (*c.output)
            qputenv("OSTREL_AUDIO_OUTPUT", c.output);
        else
            capture.outputTo(QStringLiteral("sample.raw"));
        page.lineEditSoundFileVL->setText(c.file.isEmpty() ? own : c.file);
        FancyMessageBox::instance()->setText(QString());
        logic->setCallLogEnabled(true); // an empty log
        QTest::mouseClick(page.toolButtonPlayVLSound, Qt::LeftButton);
        EXPECT_EQ(FancyMessageBox::instance()->text(), c.tip);
        EXPECT_EQ(logic->callLog().filter(QStringLiteral("playSound(")).size(), c.tip.isEmpty() ? 1 : 0);
    }
    ASSERT_TRUE(playedSounds(1));
    FancyMessageBox::destroyInstance();
}

TEST_F(AlarmSoundTest, AMotionAlarmOfASimulatedDeviceSoundsWithItsSwitchOn)
{
    startDevsim("[device.Gate]\naddress = 127.0.0.218\npassword = gate1\nanalog = 2\n");
    login();
    const int gate = add("Gate", "gate1");
    ASSERT_GT(gate, 0);
    ASSERT_TRUE(waitFor([&] { return statusText(ModelAddedDevices, gate, AddedColStatus) == "Connected"; }));
    CLocalSettings::setMotionDetect(true);
    CLocalSettings::setSoundMD(true);
    CLocalSettings::setVideoLoss(true);
    CLocalSettings::setSoundVL(false);
    const QString out = capture.outputTo("alarms.raw");
    const QString motion = AlarmSound::file("motion.wav");
    // The core subscribes to the device's alarms after its login: alarms are
    // sent until the motion sound is heard. Each video loss before it is let
    // in but not sounded.
    bool heard = false;
    for (int i = 0; i < 60 && !heard; ++i) {
        sim.command("alarm Gate 0 5 0");
        sim.command("alarm Gate 0 4 0");
        heard = waitFor([&] { return capture.holds(AlarmSoundCapture::readAll(out), motion); }, 1000);
    }
    ASSERT_TRUE(heard) << "no motion sound in " << out.toStdString();
    EXPECT_FALSE(capture.holdsAPieceOf(AlarmSoundCapture::readAll(out), AlarmSound::file("lost.wav")));
}

TEST_F(AlarmSoundTest, ALanguageWithoutItsOwnSoundPlaysTheEnglishOne)
{
    QTemporaryDir folders;
    ASSERT_TRUE(QDir(folders.path()).mkpath("Russian"));
    {
        QFile own(folders.filePath("Russian/cover.wav"));
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    }
    const QString english = GuiResources::builtFolder() + "/sound/English/";
    const struct {
        QString soundPath;
        const char* name;
        QString expected;
    } cases[] = {
        {folders.filePath("Russian/"), "cover.wav", folders.filePath("Russian/cover.wav")},
        {folders.filePath("Russian/"), "motion.wav", english + "motion.wav"},
        {folders.filePath("en_US/"), "lost.wav", english + "lost.wav"},
        {QString(), "outAlarm.wav", english + "outAlarm.wav"},
        {folders.filePath("C/"), "missing.wav", folders.filePath("C/missing.wav")},
    };
    for (const auto& c : cases) {
        CGlobalData::instance()->setSoundPath(c.soundPath);
        EXPECT_EQ(AlarmSound::file(c.name), c.expected) << c.soundPath.toStdString() << c.name;
    }
}

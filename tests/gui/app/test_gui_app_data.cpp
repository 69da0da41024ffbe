// The data around the bridge: fixed text fields, the user folder, the client
// settings on a first run, and the window state.

#include "BridgeFixture.h"

#include "app/FixedText.h"

#include <QFile>
#include <QLocale>
#include <QSettings>

#include <cstring>

TEST(FixedTextTest, ReadsWithinTheFieldWithoutTrustingANul)
{
    // Filled with all 8 letters and no NUL, so read must stop at the field size. With a NUL at
    // index 2 only "AB" is read; a null pointer gives an empty string.
    char field[8];
    std::memcpy(field, "ABCDEFGH", 8); // no NUL at all
    EXPECT_EQ(FixedText::read(field), QStringLiteral("ABCDEFGH"));
    std::memcpy(field, "AB\0DEFGH", 8);
    EXPECT_EQ(FixedText::read(field), QStringLiteral("AB"));
    EXPECT_EQ(FixedText::read(nullptr, 8), QString());
}

TEST(FixedTextTest, WritesCutOnACharacterBoundaryOrRefuses)
{
    struct Case {
        const char* name;
        QString text;
        std::size_t maxBytes;
        FixedText::Overflow overflow;
        bool result;
        QByteArray stored;
    };
    // The euro sign is given as its UTF-8 bytes.
    const QString euro = QString::fromUtf8("\xE2\x82\xAC"); // three bytes
    // A maxBytes of 0 leaves the field as the limit: an 8-byte field keeps at most 7 bytes plus
    // the NUL. "12345" plus the euro is 8 bytes, so the whole sign is dropped and 5 bytes remain;
    // "1234" plus the euro is 7 bytes and fits. Refuse returns false and leaves "old" as it was.
    const std::vector<Case> cases = {
        {"fits", QStringLiteral("Gate"), 0, FixedText::Overflow::Cut, true, "Gate"},
        {"exactly size - 1", QStringLiteral("1234567"), 0, FixedText::Overflow::Cut, true, "1234567"},
        {"cut plain", QStringLiteral("123456789"), 0, FixedText::Overflow::Cut, true, "1234567"},
        {"cut before a split character", QStringLiteral("12345") + euro, 0, FixedText::Overflow::Cut, true, "12345"},
        {"whole characters kept", QStringLiteral("1234") + euro, 0, FixedText::Overflow::Cut, true,
         QByteArray("1234") + euro.toUtf8()},
        {"limit below the field", QStringLiteral("abcdef"), 3, FixedText::Overflow::Cut, true, "abc"},
        {"refused", QStringLiteral("123456789"), 0, FixedText::Overflow::Refuse, false, "old"},
        {"refused by the limit", QStringLiteral("abcd"), 3, FixedText::Overflow::Refuse, false, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char field[8];
        // The field is filled with 'x' before "old" is copied in, so the check below proves that a
        // write clears every byte after the text, not just one terminator.
        std::memset(field, 'x', sizeof field);
        std::strcpy(field, "old");
        EXPECT_EQ(FixedText::write(field, sizeof field, c.text, c.overflow, c.maxBytes), c.result);
        EXPECT_EQ(FixedText::bytes(field, sizeof field), c.stored);
        // Checked only for accepted writes; refused ones still hold the 'x' bytes past "old".
        if (c.result) {
            for (std::size_t i = static_cast<std::size_t>(c.stored.size()); i < sizeof field; ++i)
                EXPECT_EQ(field[i], '\0');
        }
    }
}

TEST(DataRootTest, NamesAreCheckedBeforeTheyBecomeFolders)
{
    TempHome home;
    // TempHome moves the data root to its own folder.
    EXPECT_EQ(DataRoot::path(), home.path());
    // Kind 0 maps to data/users and kind 1 to data/cloudusers; kind 2 gives an empty path.
    EXPECT_EQ(DataRoot::userFolder(QStringLiteral("admin"), 0), home.path() + QStringLiteral("/data/users/admin"));
    EXPECT_EQ(DataRoot::userFolder(QStringLiteral("ann"), 1), home.path() + QStringLiteral("/data/cloudusers/ann"));
    // Rejected names: empty, "..", either slash, a leading dot, an embedded "..", and a tab.
    for (const char* bad : {"", "..", "a/b", "a\\b", ".hidden", "x..y", "tab\there"})
        EXPECT_TRUE(DataRoot::userFolder(QString::fromLatin1(bad), 0).isEmpty()) << bad;
    EXPECT_TRUE(DataRoot::userFolder(QStringLiteral("admin"), 2).isEmpty());
    // Each slash becomes '_' and so does the leading dot, while the inner dot stays: "../Gate/1"
    // gives "_._Gate_1", which then passes isSafeName.
    EXPECT_EQ(DataRoot::safeFolderName(QStringLiteral("../Gate/1")), QStringLiteral("_._Gate_1"));
    EXPECT_TRUE(DataRoot::isSafeName(DataRoot::safeFolderName(QStringLiteral("../Gate/1"))));
    EXPECT_EQ(DataRoot::safeFolderName(QStringLiteral(".x")), QStringLiteral("_x"));
    // An empty name still yields a usable folder name.
    EXPECT_EQ(DataRoot::safeFolderName(QString()), QStringLiteral("_"));
    EXPECT_EQ(DataRoot::safeFolderName(QStringLiteral("Gate")), QStringLiteral("Gate"));
}

TEST(LocalSettingsTest, AFirstRunWritesTheKeysOfSaveAllAtTheirDefaults)
{
    TempHome home;
    // load alone writes nothing; the file appears only once saveAll runs.
    CLocalSettings::load();
    EXPECT_EQ(CLocalSettings::getWindowSize(), QSize(1080, 720));
    EXPECT_FALSE(CLocalSettings::getHasFrame());
    EXPECT_EQ(CLocalSettings::getLoginInfo().userName, QStringLiteral("admin"));
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("config.ini"))));
    CLocalSettings::saveAll();

    QSettings s(home.file(QStringLiteral("config.ini")), QSettings::IniFormat);
    // The language default is the system locale name, so this entry is compared against the
    // machine running the test.
    const QList<QPair<const char*, QString>> expected = {
        {"Gui/showtheme", "true"},
        {"GUI/theme", "default"},
        {"GUI/width", "1080"},
        {"GUI/height", "720"},
        {"GUI/minimizeheight", "720"},
        {"GUI/minimizewidth", "1080"},
        {"GUI/hasframe", "false"},
        {"GUI/windowstatus", "0"},
        {"Local/language", QLocale::system().name()},
        {"GUI/showwizard", "true"},
        {"GUI/wizardwaittime", "10"},
        {"GUI/AutoCapture", "false"},
        {"GUI/AutoCaptureTime", "60"},
        {"AlarmGlobal/MotionDetect", "false"},
        {"AlarmGlobal/SoundMD", "false"},
        {"AlarmGlobal/VideoLoss", "false"},
        {"AlarmGlobal/SoundVL", "false"},
        {"AlarmGlobal/BlindDetect", "false"},
        {"AlarmGlobal/SoundBD", "false"},
        {"AlarmGlobal/IOAlarm", "false"},
        {"AlarmGlobal/SoundIOAlarm", "false"},
        {"AlarmGlobal/SoundFileMD", ""},
        {"AlarmGlobal/SoundFileVL", ""},
        {"AlarmGlobal/SoundFileBD", ""},
        {"AlarmGlobal/SoundFileIOAlarm", ""},
        {"AlarmGlobal/AlarmRecord", "false"},
        {"AlarmGlobal/PreRecordTime", "0"},
    };
    // Checks the list itself, so the count of 27 on the next line and the list stay in step; on a
    // mismatch the message names every key written.
    ASSERT_EQ(expected.size(), 27);
    EXPECT_EQ(s.allKeys().size(), 27) << s.allKeys().join(QLatin1Char(' ')).toStdString();
    for (const auto& e : expected) {
        EXPECT_TRUE(s.contains(QLatin1String(e.first))) << e.first;
        EXPECT_EQ(s.value(QLatin1String(e.first)).toString(), e.second) << e.first;
    }
    // The login default "admin" is read but not written by saveAll.
    EXPECT_FALSE(s.contains(QStringLiteral("Login/username")));
}

TEST(LocalSettingsTest, MissingSoundFilesAreForgottenAndEditedValuesKept)
{
    TempHome home;
    {
        // The QSettings lives in an inner scope so its values reach the file on destruction,
        // before load reads it.
        QSettings s(home.file(QStringLiteral("config.ini")), QSettings::IniFormat);
        // Points at a file that does not exist; load must forget it, and saveAll then writes it
        // back empty.
        s.setValue(QStringLiteral("AlarmGlobal/SoundFileVL"), home.file(QStringLiteral("missing.wav")));
        s.setValue(QStringLiteral("GUI/width"), 1280);
        s.setValue(QStringLiteral("GUI/height"), 800);
        s.setValue(QStringLiteral("AlarmGlobal/MotionDetect"), true);
    }
    CLocalSettings::load();
    EXPECT_EQ(CLocalSettings::getWindowSize(), QSize(1280, 800));
    EXPECT_TRUE(CLocalSettings::getMotionDetect());
    EXPECT_TRUE(CLocalSettings::getSoundFileVL().isEmpty());
    // A value set after load is saved along with the edited values that were read.
    CLocalSettings::setVideoLoss(true);
    CLocalSettings::saveAll();
    QSettings s(home.file(QStringLiteral("config.ini")), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("AlarmGlobal/SoundFileVL")).toString(), QString());
    EXPECT_EQ(s.value(QStringLiteral("GUI/width")).toInt(), 1280);
    EXPECT_TRUE(s.value(QStringLiteral("AlarmGlobal/VideoLoss")).toBool());
    EXPECT_TRUE(s.value(QStringLiteral("AlarmGlobal/MotionDetect")).toBool());
}

TEST(GlobalDataTest, WindowListsKeepTheirRules)
{
    CGlobalData* d = CGlobalData::instance();
    d->clear();
    // The arguments run device, channel, window, stream: the third is the window number, as the
    // saved-window take at 444 and the XML at 478 show.
    d->addPreviewWindow(5, 0, 3, 0, false, false);
    d->addPreviewWindow(5, 1, 4, 1, false, false);
    d->addPreviewWindow(6, 0, 3, 0, false, false);
    // Removing window 3 drops both entries in it (devices 5 and 6), leaving only window 4.
    d->removePreviewWindow(3);
    ASSERT_EQ(d->previewWindows().size(), 1);
    // The last entry is removed by device and channel instead of window.
    d->removePreviewChannel(5, 1);
    EXPECT_TRUE(d->previewWindows().isEmpty());

    d->addSavedWindow(5, 2, 70, 1, false, false);
    int window = -1;
    int stream = -1;
    // take returns the window and stream and removes the entry, so the second take fails.
    EXPECT_TRUE(d->takeSavedWindow(5, 2, &window, &stream));
    EXPECT_EQ(window, 70);
    EXPECT_EQ(stream, 1);
    EXPECT_FALSE(d->takeSavedWindow(5, 2, &window, &stream)); // once

    DeviceStateInfo first;
    first.DeviceID = 5;
    first.Vendor = 3;
    DeviceStateInfo second = first;
    second.Vendor = 1;
    d->setDeviceState(first);
    // A second state for the same device is ignored: Vendor stays 3 from the first.
    d->setDeviceState(second);
    ASSERT_NE(d->deviceState(5), nullptr);
    EXPECT_EQ(d->deviceState(5)->Vendor, 3);
    d->removeDeviceState(5);
    EXPECT_EQ(d->deviceState(5), nullptr);
    EXPECT_FALSE(d->isMonitorPageOpen(7)); // out of range: no crash, false
    d->clear();
}

TEST(GlobalDataTest, PreviewFileIsWrittenWholeAndPagesNotOpenAreLeftOut)
{
    TempHome home;
    CGlobalData* d = CGlobalData::instance();
    d->clear();
    d->setMonitorPageOpen(0, true);
    d->setMonitorPageWndCount(0, 16);
    d->addPreviewWindow(5, 1, 2, 1, false, false);
    // Page 2 is never opened, so window 130 must be left out of the file.
    d->addPreviewWindow(5, 2, 130, 0, false, false); // page 2 is not open
    ASSERT_TRUE(CGlobalData::savePreview(home.path()));
    QFile f(home.file(QStringLiteral("preview.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_FALSE(xml.contains(QStringLiteral("WndNo=\"130\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Monitor WndNo=\"2\" DeviceID=\"5\" Channel=\"1\" Stream=\"1\"")));

    // A folder that cannot take the file leaves the old one.
    EXPECT_FALSE(CGlobalData::savePreview(home.file(QStringLiteral("preview.xml"))));

    // Any element after a page counts as a page; a file without a preview root restores nothing.
    QFile out(home.file(QStringLiteral("preview.xml")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The "other" element after a page is reported as page 2. Its DeviceID is past the int range
    // and is read back as -1, and Record "1" reads as true.
    out.write("<?xml version=\"1.0\"?><preview><page PageNo=\"0\" WndCount=\"4\"/>"
              "<other PageNo=\"2\" WndCount=\"9\"><Monitor WndNo=\"129\" DeviceID=\"4294967295\" Channel=\"3\" "
              "Stream=\"0\" Record=\"1\" Audio=\"0\"/></other></preview>");
    out.close();
    d->clear();
    QList<int> pages;
    ASSERT_TRUE(CGlobalData::loadPreview(home.path(), [&](int page, int) { pages.append(page); }));
    EXPECT_EQ(pages, (QList<int>{0, 2}));
    ASSERT_EQ(d->savedWindows().size(), 1);
    EXPECT_EQ(d->savedWindows().at(0).DeviceID, -1);
    EXPECT_TRUE(d->savedWindows().at(0).Record);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // A root other than preview restores nothing and makes load return false.
    out.write("<views/>");
    out.close();
    d->clear();
    EXPECT_FALSE(CGlobalData::loadPreview(home.path(), nullptr));
    EXPECT_TRUE(d->savedWindows().isEmpty());
}

// The page on show is saved as "Actived" and read back; a file without one
// names no page.
TEST(GlobalDataTest, TheShownPageIsSavedAndReadBack)
{
    TempHome home;
    CGlobalData* d = CGlobalData::instance();
    d->clear();
    // Pages 0 and 2 are opened with 9 and 16 windows; page 1 stays closed, so only two pages are
    // read back.
    for (int page : {0, 2}) {
        d->setMonitorPageOpen(page, true);
        d->setMonitorPageWndCount(page, page == 0 ? 9 : 16);
    }
    d->setActiveMonitorPage(0);
    ASSERT_TRUE(CGlobalData::savePreview(home.path()));
    d->clear();
    QList<QPair<int, int>> opened;
    // Starts at -2, so reading 0 proves the value came from the file.
    int active = -2;
    ASSERT_TRUE(CGlobalData::loadPreview(
        home.path(), [&](int page, int count) { opened.append({page, count}); }, &active));
    EXPECT_EQ(opened, (QList<QPair<int, int>>{{0, 9}, {2, 16}}));
    EXPECT_EQ(active, 0);

    d->setMonitorPageOpen(1, true);
    // Page 1 is opened with no window count; -1 saved as the shown page reads back as -1.
    d->setActiveMonitorPage(-1);
    ASSERT_TRUE(CGlobalData::savePreview(home.path()));
    ASSERT_TRUE(CGlobalData::loadPreview(home.path(), nullptr, &active));
    EXPECT_EQ(active, -1);
    d->clear();
}

// Without resumed views the file keeps only the windows that record by their
// plan, with their pages; read back that way, only they wait for their
// devices and only their pages open. With resumed views every window is kept,
// those of a plan marked. Nothing to keep leaves no file of an earlier run.
TEST(GlobalDataTest, WithoutResumedViewsOnlyTheWindowsThatRecordByPlanAreKept)
{
    TempHome home;
    CGlobalData* d = CGlobalData::instance();
    d->clear();
    d->setMonitorPageOpen(0, true);
    d->setMonitorPageWndCount(0, 4);
    d->setMonitorPageOpen(1, true);
    d->setMonitorPageWndCount(1, 9);
    // Windows 0 and 1 are on page 0 (4 windows) and window 70 on page 1 (9 windows); planned marks
    // only window 1, so page 1 opens only when every window is kept.
    d->addPreviewWindow(5, 0, 0, 0, false, false);
    d->addPreviewWindow(5, 1, 1, 1, false, false);
    d->addPreviewWindow(6, 2, 70, 0, false, false);
    const auto planned = [](int window) { return window == 1; };
    const QString file = home.file(QStringLiteral("preview.xml"));
    auto windowsOf = [](const QList<PreviewWndInfo>& list) {
        QList<int> out;
        for (const PreviewWndInfo& r : list)
            out << r.WndNo;
        return out;
    };
    struct Case {
        const char* name;
        CGlobalData::Kept saved;
        CGlobalData::Kept read;
        QList<QPair<int, int>> pages;
        QList<int> windows;
    };
    const Case cases[] = {
        {"plans alone", CGlobalData::Kept::PlannedWindows, CGlobalData::Kept::PlannedWindows, {{0, 4}}, {1}},
        {"views resumed", CGlobalData::Kept::EveryWindow, CGlobalData::Kept::EveryWindow, {{0, 4}, {1, 9}},
         {0, 1, 70}},
        // a file of resumed views read at a start that does not resume them
        {"views saved, plans read", CGlobalData::Kept::EveryWindow, CGlobalData::Kept::PlannedWindows, {{0, 4}}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(CGlobalData::savePreview(home.path(), planned, c.saved));
        const QString xml = QString::fromUtf8([&] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }());
        EXPECT_TRUE(xml.contains(QStringLiteral("<Monitor WndNo=\"1\" DeviceID=\"5\" Channel=\"1\" Stream=\"1\" "
                                                "Record=\"1\" Audio=\"0\"/>")))
            << xml.toStdString();
        // Window 0 is in the file, with Record 0, only when every window is kept.
        EXPECT_EQ(xml.contains(QStringLiteral("WndNo=\"0\" DeviceID=\"5\" Channel=\"0\" Stream=\"0\" Record=\"0\"")),
                  c.saved == CGlobalData::Kept::EveryWindow)
            << xml.toStdString();
        // The playing windows are copied before clear and added again at the end of the case, so
        // each case saves the same three windows.
        const QList<PreviewWndInfo> playing = d->previewWindows();
        d->clear();
        QList<QPair<int, int>> opened;
        ASSERT_TRUE(CGlobalData::loadPreview(
            home.path(), [&](int page, int count) { opened.append({page, count}); }, nullptr, c.read));
        EXPECT_EQ(opened, c.pages);
        EXPECT_EQ(windowsOf(d->savedWindows()), c.windows);
        d->clear();
        d->setMonitorPageOpen(0, true);
        d->setMonitorPageWndCount(0, 4);
        d->setMonitorPageOpen(1, true);
        d->setMonitorPageWndCount(1, 9);
        for (const PreviewWndInfo& r : playing)
            d->addPreviewWindow(r.DeviceID, r.Channel, r.WndNo, r.Stream, false, false);
    }

    // No window records by its plan: no file is left to reopen one.
    ASSERT_TRUE(CGlobalData::savePreview(home.path(), [](int) { return false; }, CGlobalData::Kept::PlannedWindows));
    EXPECT_FALSE(QFile::exists(file));
    d->clear();
}

// A window that waits for its device (its connection was lost shortly before
// the end, or it has not come online since the start) is kept as a window
// that plays is: its plan goes on at the next start once the device is back.
// A window number counts once, for what it shows now.
TEST(GlobalDataTest, WindowsWaitingForTheirDeviceAreKeptForTheNextStart)
{
    TempHome home;
    CGlobalData* d = CGlobalData::instance();
    d->clear();
    d->setMonitorPageOpen(0, true);
    d->setMonitorPageWndCount(0, 4);
    // Window 0 now shows device 5, channel 0.
    d->addPreviewWindow(5, 0, 0, 0, false, false);
    PreviewWndInfo lost;
    lost.DeviceID = 6;
    lost.Channel = 1;
    lost.WndNo = 1;
    lost.Stream = 1;
    d->addReconnectWindow(lost);
    // Window 0 waited for device 7 before it was given device 5's channel.
    lost.DeviceID = 7;
    lost.WndNo = 0;
    d->addReconnectWindow(lost);
    // Saved at the last start, its device not online since.
    d->addSavedWindow(8, 2, 2, 0, true, false);
    ASSERT_TRUE(CGlobalData::savePreview(home.path(), [](int) { return true; }, CGlobalData::Kept::PlannedWindows));
    d->clear();
    ASSERT_TRUE(CGlobalData::loadPreview(home.path(), nullptr, nullptr, CGlobalData::Kept::PlannedWindows));
    QList<QList<int>> kept;
    for (const PreviewWndInfo& r : d->savedWindows())
        kept.append({r.WndNo, r.DeviceID, r.Channel, r.Stream});
    // Sorted by window number: window 0 keeps only what it shows now (device 5, not the earlier
    // device 7), and windows 1 and 2 are kept as waiting.
    EXPECT_EQ(kept, (QList<QList<int>>{{0, 5, 0, 0}, {1, 6, 1, 1}, {2, 8, 2, 0}}));
    d->clear();
}

// Runs on BridgeTest so the capture singleton works within the bridge setup.
class AutoCaptureTest : public BridgeTest {
};

TEST_F(AutoCaptureTest, OneTimerWithTheLastIntervalAndNothingWithoutWindows)
{
    CAutoCapture* c = CAutoCapture::instance();
    c->onAutoCapture(true, 60);
    // A second start replaces the interval rather than adding a timer: one timer, 30 seconds.
    c->onAutoCapture(true, 30);
    EXPECT_TRUE(c->isRunning());
    EXPECT_EQ(c->intervalSeconds(), 30);
    // With no preview windows open, a capture requests nothing.
    c->captureAll();
    EXPECT_EQ(c->requestedCount(), 0);
    c->onAutoCapture(false, 60);
    EXPECT_FALSE(c->isRunning());
}

TEST_F(AutoCaptureTest, RecordPlanSettingsFollowTheLoggedInUser)
{
    // 60 is the default; the set value is written to the config.ini in the admin user folder of
    // kind 0, under RecordPlan, not to the program settings.
    EXPECT_EQ(CLocalSettings::getFilePacketTime(), 60);
    CLocalSettings::setFilePacketTime(15);
    EXPECT_EQ(CLocalSettings::getFilePacketTime(), 15);
    QSettings s(DataRoot::userFolder(QStringLiteral("admin"), 0) + QStringLiteral("/config.ini"), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("RecordPlan/FilePacketTime")).toInt(), 15);
}

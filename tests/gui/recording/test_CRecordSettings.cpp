// Record settings window: plans of the 64 windows, record settings, disks,
// limits and restore default, against the core library of a fresh data root.

#include "DevSimProcess.h"
#include "RecordingFixture.h"
#include "app/CFuncWidgetManager.h"
#include "app/FunctionId.h"
#include "recording/CRecordSettings.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStorageInfo>
#include <QTimeEdit>
#include <QToolButton>

#include <cerrno>
#include <functional>
#include <cstring>

namespace {

// Builds the page with injected core calls, so a test can count the plan and settings writes and
// make plan writes fail.
class RecordSettingsTest : public RecordingTest {
protected:
    // The page, shown; calls count what was written and may refuse.
    std::unique_ptr<CRecordSettings> makePage()
    {
        CRecordSettings::Calls calls;
        // Each plan write is counted. While refusePlans is set, planAnswer is returned and the
        // core is never called.
        calls.setPlan = [this](const RecordPlanInfo* p) {
            ++planWrites;
            return refusePlans ? planAnswer : Tamber_Client_SetRecordPlan(p);
        };
        calls.setSettings = [this](const Tamber_RecordSettings* s) {
            ++settingsWrites;
            return Tamber_Client_SetRecordSettings(s);
        };
        // Made with no parent; the returned unique_ptr owns it.
        auto page = std::make_unique<CRecordSettings>(nullptr, calls);
        page->show();
        return page;
    }
    template <typename T> static T* child(QWidget* page, const char* name)
    {
        // A missing widget is reported as a non-fatal failure that names it, and the caller still
        // receives nullptr.
        T* w = page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static QToolButton* button(QWidget* page, const QString& text)
    {
        // Matches on the visible text and returns the first match.
        for (QToolButton* b : page->findChildren<QToolButton*>())
            if (b->text() == text)
                return b;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }
    static void setSpan(QWidget* page, QTime start, QTime end)
    {
        child<QTimeEdit>(page, "m_teStart")->setTime(start);
        child<QTimeEdit>(page, "m_teEnd")->setTime(end);
    }
    static RecordPlanInfo stored(int wnd)
    {
        RecordPlanInfo p;
        // The result code is ignored: the test reads whatever the core put into p.
        Tamber_Client_GetRecordPlan(wnd, &p);
        return p;
    }
    // The current user's config.ini under the data root, where the page keeps its record settings
    // and limits.
    QString userConfig() const { return DataRoot::currentUserFile(QStringLiteral("config.ini")); }

    int planWrites = 0;
    int settingsWrites = 0;
    bool refusePlans = false;
    int planAnswer = 0; // the answer while refusePlans
};

// The tip for an Apply that saved while no disk was ticked.
const QString kNoDiskTip = QStringLiteral("Saved, but no record disk is chosen: nothing can be recorded.");

// The tip that answers Apply stands near Apply, over no control of the page
// (it used to cover "Windows" and "Enable Record"), from the first Apply on,
// at the page's first size and in a wide window alike.
TEST_F(RecordSettingsTest, TheTipOfApplyStandsBesideItOverNoControl)
{
    // For each size, Apply is clicked and the tip is compared against every visible control. The
    // tip must cover none of them, stay within 400 pixels (Manhattan distance) of Apply, and stay
    // inside the page.
    auto page = makePage();
    FancyMessageBox* notice = FancyMessageBox::instance();
    notice->hide();
    for (const QSize& size : {QSize(909, 595), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        page->resize(size);
        QCoreApplication::processEvents();
        // The tip is hidden before each click, so seeing it visible proves this Apply showed it.
        notice->hide();
        QToolButton* apply = button(page.get(), "Apply");
        apply->click();
        ASSERT_TRUE(notice->isVisible()) << "Apply showed no tip";
        EXPECT_EQ(tip(), kNoDiskTip);
        const QRect shown(notice->pos(), notice->size());
        for (QWidget* w : page->findChildren<QWidget*>()) {
            // Labels count only when they hold text, so the tip may pass over empty labels.
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                                 qobject_cast<QAbstractSpinBox*>(w) ||
                                 (qobject_cast<QLabel*>(w) && !static_cast<QLabel*>(w)->text().isEmpty());
            if (!control || !w->isVisible())
                continue;
            const QRect at(w->mapToGlobal(QPoint(0, 0)), w->size());
            EXPECT_FALSE(at.intersects(shown)) << "the tip covers " << w->objectName().toStdString() << " \""
                                               << w->property("text").toString().toStdString() << '"';
        }
        const QRect applyAt(apply->mapToGlobal(QPoint(0, 0)), apply->size());
        // Measured between the centres of the tip and of Apply, both in global coordinates.
        const QPoint d = shown.center() - applyAt.center();
        EXPECT_LT(d.manhattanLength(), 400) << "the tip stands far from Apply";
        EXPECT_TRUE(QRect(page->mapToGlobal(QPoint(0, 0)), page->size()).contains(shown)) << "the tip leaves the page";
    }
}

TEST_F(RecordSettingsTest, ApplyForAllStoresEveryWindowAndTheSettings)
{
    auto page = makePage();
    auto* windows = child<QComboBox>(page.get(), "comboBoxWindow");
    // "All" plus one entry per window: 65 entries, with entry i being window i and entry 64
    // reading "64".
    ASSERT_EQ(windows->count(), 65);
    EXPECT_EQ(windows->currentText(), "All");
    EXPECT_EQ(windows->itemText(64), "64");
    child<QCheckBox>(page.get(), "m_ckbEnable")->setChecked(true);
    setSpan(page.get(), QTime(8, 0, 0), QTime(18, 0, 0));
    child<QCheckBox>(page.get(), "m_ckbMonday")->setChecked(true);
    child<QCheckBox>(page.get(), "m_ckbFriday")->setChecked(true);
    button(page.get(), "Apply")->click();

    // Saved; with no disk ticked it says that nothing can be recorded.
    EXPECT_EQ(tip(), kNoDiskTip);
    for (int w = 0; w < 64; ++w) {
        const RecordPlanInfo p = stored(w);
        SCOPED_TRACE(w);
        EXPECT_EQ(p.Wnd, w);
        EXPECT_EQ(p.Enable, 1);
        // 08:00 is 8*3600 = 28800 seconds and 18:00 is 64800: the plan stores the span as seconds
        // of the day.
        EXPECT_EQ(p.Begin, 28800);
        EXPECT_EQ(p.End, 64800);
        // Only Monday and Friday are ticked, so the every-day flag stays 0.
        EXPECT_EQ(p.bDaysWeek, 0);
        EXPECT_EQ(p.bMon, 1);
        EXPECT_EQ(p.bFri, 1);
        EXPECT_EQ(p.bTue + p.bWedn + p.bThur + p.bSat + p.bSun, 0);
    }
    // The storage settings land in the user's file even when no disk is chosen; the disk list
    // stays empty.
    QSettings ini(userConfig(), QSettings::IniFormat);
    EXPECT_TRUE(ini.contains("Record/LeaveSpace"));
    EXPECT_TRUE(ini.contains("Record/PackageTime"));
    EXPECT_TRUE(ini.contains("Record/IsCover"));
    EXPECT_TRUE(ini.value("Record/Disks").toStringList().isEmpty());

    // Shown again: "All" with window 0's plan.
    page->hide();
    // A new show reloads the page from storage; it stays on "All" and shows window 0's stored
    // plan.
    page->show();
    EXPECT_EQ(windows->currentText(), "All");
    EXPECT_TRUE(child<QCheckBox>(page.get(), "m_ckbEnable")->isChecked());
    EXPECT_EQ(child<QTimeEdit>(page.get(), "m_teEnd")->time(), QTime(18, 0, 0));
}

TEST_F(RecordSettingsTest, RefusedPlanWriteTellsSaveFailed)
{
    auto page = makePage();
    refusePlans = true;
    // 0 and -1 are both refusals, and each leads to the same tip.
    for (int answer : {0, -1}) {
        planAnswer = answer;
        FancyMessageBox::instance()->clear();
        setSpan(page.get(), QTime(8, 0, 0), QTime(9, 0, 0));
        button(page.get(), "Apply")->click();
        EXPECT_EQ(tip(), "Save config failed!") << answer;
    }
}

// The maker's camera plays in window 1, the vendor2 camera in window 3 and
// the vendor3 recorder's second channel in window 6: the plan of windows 3
// and 6 cannot record what they show, and the page says so for each of them
// and for "All"; for window 1 and an empty window it says nothing. When
// window 3 stops, "All" names window 6 alone.
class RecordSettingsWindowsTest : public RecordSettingsTest {
protected:
    // The simulator is started before the base SetUp; if it fails, the ASSERT ends SetUp and the
    // error text is shown.
    void SetUp() override
    {
        std::string error;
        // Three devices: the default vendor, vendor 2 and vendor 3. The last one has two analog
        // channels, so its channel index 1 exists.
        ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.151\npassword = gate1\nanalog = 1\n"
                              "[device.Hik]\nvendor = 2\naddress = 127.0.0.152\npassword = hik1\nanalog = 1\n"
                              "[device.Dahua]\nvendor = 3\naddress = 127.0.0.153\npassword = dh1\nanalog = 2\n",
                              &error))
            << error;
        RecordSettingsTest::SetUp();
    }
    // Adds the device, waits until it is online and plays its channel in the
    // window.
    void play(const char* name, const char* password, int vendor, int channel, int window)
    {
        // The spy is attached before addDevice, so a connect signal that comes early is not
        // missed.
        QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
        const auto a = sim.device(name);
        const int id = logic->addDevice(0, 0, QString::fromStdString(a.ip), a.port, QString(), QStringLiteral("admin"),
                                        QLatin1String(password), QLatin1String(name), vendor);
        ASSERT_GT(id, 0) << name;
        ASSERT_TRUE(waitFor([&] { return countFor(connected, id) >= 1; }, 20000)) << name << " never came online";
        // Window and channel here are 0-based; the page names them 1-based.
        ASSERT_EQ(logic->startPreview(id, channel, window, 0), 1) << name;
        int device = 0, shown = -1;
        // Polls for up to 20 s until the window reports this device as the one it shows.
        ASSERT_TRUE(waitFor([&] { return logic->getWndChannelInfo(window, &device, &shown) == 1 && device == id; },
                            20000))
            << name << " does not play in window " << window + 1;
    }
    // Counts the spied signals whose first argument is this device id.
    static int countFor(const QueuedSpy& spy, long device)
    {
        int n = 0;
        for (const auto& args : spy)
            n += args.at(0).toLongLong() == device ? 1 : 0;
        return n;
    }

    DevSimProcess sim;
};

TEST_F(RecordSettingsWindowsTest, AWindowShowingAStreamThePlanCannotRecordSaysSo)
{
    play("Gate", "gate1", 0, 0, 0);
    play("Hik", "hik1", 2, 0, 2);
    play("Dahua", "dh1", 3, 1, 5);
    // An ASSERT inside play only returns from play; this check ends the test as well.
    if (HasFatalFailure())
        return;
    auto page = makePage();
    auto* windows = child<QComboBox>(page.get(), "comboBoxWindow");
    auto* note = child<QLabel>(page.get(), "labelPlanNotRecorded");
    ASSERT_TRUE(windows && note);
    struct Case {
        int window; // -1 "All"
        QString said; // empty: no note
    };
    // Hik channel 0 in window index 2 is named "window 3 … channel 1", and Dahua channel 1 in
    // window index 5 is named "window 6 … channel 2".
    const QString byHand = QStringLiteral(", a channel whose stream can be recorded only by hand (the window's Record "
                                          "button).");
    const Case cases[] = {
        {-1, QStringLiteral("The plan records nothing in windows 3, 6: they show channels whose streams can be "
                            "recorded only by hand (each window's Record button).")},
        {0, QString()},
        {2, QStringLiteral("The plan records nothing in window 3: it shows Hik channel 1") + byHand},
        {1, QString()},
        {5, QStringLiteral("The plan records nothing in window 6: it shows Dahua channel 2") + byHand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // The item data holds the window index, with -1 for "All"; findData picks the entry.
        windows->setCurrentIndex(windows->findData(c.window));
        EXPECT_EQ(note->isVisible(), !c.said.isEmpty());
        if (!c.said.isEmpty()) {
            EXPECT_EQ(note->text().toStdString(), c.said.toStdString());
        }
    }

    windows->setCurrentIndex(windows->findData(-1));
    // The note changes asynchronously after the stop, so the test waits until it names window 6.
    ASSERT_EQ(logic->stopPreviewByWnd(2), 1);
    ASSERT_TRUE(waitFor([&] { return note->text().contains(QLatin1String("window 6:")); }))
        << note->text().toStdString();
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text().toStdString(),
              (QStringLiteral("The plan records nothing in window 6: it shows Dahua channel 2") + byHand).toStdString());
}

// "All" while the windows' plans differ and a window shows a channel the plan
// cannot record: both notes show, one below the other, at the page's first
// size and in a narrow and a wide window.
TEST_F(RecordSettingsWindowsTest, TheTwoNotesOfAllStandApart)
{
    play("Hik", "hik1", 2, 0, 2);
    if (HasFatalFailure())
        return;
    RecordPlanInfo plan;
    plan.Wnd = 0;
    plan.Enable = 1;
    plan.bDaysWeek = 1;
    // Only window 0 gets a plan; the others keep the default with Enable unset, so the windows'
    // plans differ.
    ASSERT_EQ(Tamber_Client_SetRecordPlan(&plan), 1);
    auto page = makePage();
    auto* differ = child<QLabel>(page.get(), "labelPlansDiffer");
    auto* cannot = child<QLabel>(page.get(), "labelPlanNotRecorded");
    ASSERT_TRUE(differ && cannot);
    // The page's first size, a narrow one and a wide one.
    for (const QSize& size : {QSize(909, 595), QSize(700, 595), QSize(1400, 900)}) {
        SCOPED_TRACE(size.width());
        page->resize(size);
        QCoreApplication::processEvents();
        ASSERT_TRUE(differ->isVisible());
        ASSERT_TRUE(cannot->isVisible());
        // Both notes are mapped into page coordinates so that their rectangles can be compared.
        const QRect a(differ->mapTo(page.get(), QPoint(0, 0)), differ->size());
        const QRect b(cannot->mapTo(page.get(), QPoint(0, 0)), cannot->size());
        EXPECT_FALSE(a.intersects(b)) << "the notes are drawn over each other";
        // Each shows its whole text.
        EXPECT_GE(a.height(), differ->heightForWidth(a.width()));
        // A height at least heightForWidth of the actual width means the wrapped text is not
        // clipped.
        EXPECT_GE(b.height(), cannot->heightForWidth(b.width()));
    }
}

TEST_F(RecordSettingsTest, StartNotBeforeEndWarnsAndStoresNothing)
{
    auto page = makePage();
    const RecordPlanInfo before = stored(3);
    // A start after the end (10:00 to 08:00) and a start equal to it (08:00 to 08:00) are both
    // refused.
    for (const QTime& start : {QTime(10, 0, 0), QTime(8, 0, 0)}) {
        setSpan(page.get(), start, QTime(8, 0, 0));
        QString box;
        // Armed before the click, because the warning box is modal and blocks inside click(). The
        // captured text has the form "title|text".
        answerNextModal(0, &box);
        button(page.get(), "Apply")->click();
        EXPECT_EQ(box, "Warning|The start time must be earlier than the end time. Select another time.");
    }
    // The warning stops Apply before either kind of write.
    EXPECT_EQ(planWrites, 0);
    EXPECT_EQ(settingsWrites, 0);
    EXPECT_NE(tip(), "Saved.");
    // Window 3's stored plan (index 3) is read again and compared with the copy taken before.
    const RecordPlanInfo after = stored(3);
    EXPECT_EQ(after.Enable, before.Enable);
    EXPECT_EQ(after.Begin, before.Begin);
    EXPECT_EQ(after.End, before.End);
}

TEST_F(RecordSettingsTest, LimitsDefaultAndStoredZeroShowsMinimum)
{
    auto page = makePage();
    auto* leave = child<QSpinBox>(page.get(), "m_sbLeaveSpace");
    auto* packet = child<QSpinBox>(page.get(), "m_sbPackageTime");
    // The reserve runs 5000 to 5000000 MB and the packet time 5 to 120 minutes, as the labels
    // beside them state.
    EXPECT_EQ(leave->minimum(), 5000);
    EXPECT_EQ(leave->maximum(), 5000000);
    EXPECT_EQ(packet->minimum(), 5);
    EXPECT_EQ(packet->maximum(), 120);
    EXPECT_EQ(child<QLabel>(page.get(), "labelReseveSpace")->text(), "5000-5000000(MB)");
    EXPECT_EQ(child<QLabel>(page.get(), "labelPacketTime")->text(), "5-120(minute)");
    Tamber_RecordSettings s;
    Tamber_Client_GetRecordSettings(&s);
    // A fresh data root stores a reserve of 0, and the spin box shows it as its minimum, 5000.
    ASSERT_EQ(s.LeaveSpace, 0);
    EXPECT_EQ(leave->value(), 5000);

    // Limits of the user's file.
    {
        // Scoped so that the QSettings object is destroyed, and its values written, before the
        // next page reads the file.
        QSettings ini(userConfig(), QSettings::IniFormat);
        ini.setValue("Record/MinLeaveSpace", 6000);
        ini.setValue("Record/MaxPackageTime", 90);
    }
    // Built without injected calls; only the labels are checked, and they reflect the file's 6000
    // MB minimum and 90-minute maximum.
    CRecordSettings limited;
    EXPECT_EQ(child<QLabel>(&limited, "labelReseveSpace")->text(), "6000-5000000(MB)");
    EXPECT_EQ(child<QLabel>(&limited, "labelPacketTime")->text(), "5-90(minute)");
}

TEST_F(RecordSettingsTest, TickedDiskNeedsFreeSpaceAboveTheReserve)
{
    struct Case {
        int reserveMb;
        qint64 freeGiB;
        bool saved;
    };
    // The free space must reach the reserve's whole GB plus one: 5000/1024 = 4, so 5 GB is needed
    // and 4 is refused. 10240/1024 = 10, so 11 GB is needed and 10 is refused.
    const Case cases[] = {{5000, 4, false}, {5000, 5, true}, {10240, 10, false}, {10240, 11, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeGiB);
        m_volumes.clear();
        // A system volume sits beside each disk; as long as another volume exists, it is not
        // offered.
        addVolume(QStringLiteral("system"), 500, 1000, true);
        const QString disk = addVolume(QStringLiteral("disk%1").arg(c.freeGiB), c.freeGiB);
        // No disk of an earlier case stays chosen.
        Tamber_RecordSettings none;
        // A default settings struct has an empty disk list, so no disk from an earlier case stays
        // ticked.
        ASSERT_EQ(Tamber_Client_SetRecordSettings(&none), 1);
        planWrites = settingsWrites = 0;
        FancyMessageBox::instance()->clear();
        auto page = makePage();
        QList<QCheckBox*> boxes;
        // Disk check boxes are told apart from the page's other check boxes by their text, which
        // is a path under the data root.
        for (QCheckBox* b : page->findChildren<QCheckBox*>())
            if (b->text().startsWith(home.path()))
                boxes << b;
        ASSERT_EQ(boxes.size(), 1); // the system volume is not offered
        ASSERT_EQ(boxes[0]->text(), disk);
        boxes[0]->setChecked(true);
        child<QSpinBox>(page.get(), "m_sbLeaveSpace")->setValue(c.reserveMb);
        button(page.get(), "Apply")->click();
        if (c.saved) {
            EXPECT_EQ(tip(), "Saved.");
            Tamber_RecordSettings s;
            Tamber_Client_GetRecordSettings(&s);
            ASSERT_EQ(s.Disks.size(), 1u);
            EXPECT_EQ(QString::fromLocal8Bit(s.Disks.front().c_str()), disk);
            EXPECT_EQ(s.LeaveSpace, c.reserveMb);
        } else {
            // As much as the rule asks: the reserve's whole GB and one more.
            EXPECT_EQ(tip(), QStringLiteral("Disk %1 does not have enough free space: at least %2 GB must be free.")
                                 .arg(disk)
                                 .arg(c.reserveMb / 1024 + 1));
            // A refused Apply writes neither the plans nor the settings.
            EXPECT_EQ(planWrites, 0);
            EXPECT_EQ(settingsWrites, 0);
        }
    }
}

TEST_F(RecordSettingsTest, TheOnlyVolumeIsOfferedAndTheListIsReadAtEveryShow)
{
    // One file system, the system volume: it is offered.
    const QString root = addVolume(QStringLiteral("root"), 50, 100, true);
    // With the system volume as the only volume, the page offers it.
    auto page = makePage();
    page->show();
    auto offered = [&page, this] {
        QStringList paths;
        for (QCheckBox* b : page->findChildren<QCheckBox*>())
            if (b->text().startsWith(home.path()))
                paths << b->text();
        paths.sort();
        return paths;
    };
    EXPECT_EQ(offered(), QStringList{root});

    // A volume mounted meanwhile: the next show lists it, and the system
    // volume is kept back again.
    page->hide();
    const QString usb = addVolume(QStringLiteral("usb"), 20);
    page->show();
    // The volume list is read again on show. Now that usb exists, the system volume is withheld.
    EXPECT_EQ(offered(), QStringList{usb});

    // Ticked and applied: "Saved."; nothing ticked: the tip says so.
    for (bool tick : {true, false}) {
        SCOPED_TRACE(tick);
        FancyMessageBox::instance()->clear();
        // Ticks or unticks the usb box, then applies; unticked, the saved disk list is empty and
        // the no-disk tip appears.
        for (QCheckBox* b : page->findChildren<QCheckBox*>())
            if (b->text() == usb)
                b->setChecked(tick);
        button(page.get(), "Apply")->click();
        EXPECT_EQ(tip(), tick ? QStringLiteral("Saved.") : kNoDiskTip);
        Tamber_RecordSettings s;
        Tamber_Client_GetRecordSettings(&s);
        EXPECT_EQ(s.Disks.size(), tick ? 1u : 0u);
    }
}

TEST_F(RecordSettingsTest, VolumesLeftOutAreNamedWithTheirReasonsAndAStoredDiskStaysChosen)
{
    // Four volumes: a system disk, an offered usb disk, a read-only mount and a mount this account
    // cannot write to.
    addVolume(QStringLiteral("a-system"), 500, 1000, true);
    const QString usb = addVolume(QStringLiteral("b-usb"), 50);
    // The cd and boot volumes carry only a mount and a reason; with no path, they get no check
    // box.
    RecordVolume cd;
    cd.mount = QStringLiteral("/media/cd");
    cd.left = RecordVolume::Left::ReadOnly;
    RecordVolume boot;
    boot.mount = QStringLiteral("/boot");
    boot.left = RecordVolume::Left::NotWritable;
    m_volumes << cd << boot;
    // A disk chosen earlier that no volume offers now.
    const QString earlier = home.file("earlier-disk");
    // This folder is stored as a disk, but no volume in the list offers it.
    QDir().mkpath(earlier);
    Tamber_RecordSettings before;
    before.Disks.push_back(earlier.toLocal8Bit().toStdString());
    ASSERT_EQ(Tamber_Client_SetRecordSettings(&before), 1);

    auto page = makePage();
    QMap<QString, bool> boxes;
    for (QCheckBox* b : page->findChildren<QCheckBox*>())
        if (b->text().startsWith(home.path()))
            boxes.insert(b->text(), b->isChecked());
    // A stored disk that no volume offers still appears, ticked; the offered usb starts unticked.
    EXPECT_EQ(boxes, (QMap<QString, bool>{{usb, false}, {earlier, true}}));
    QLabel* note = child<QLabel>(page.get(), "labelLeftOutVolumes");
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isHidden());
    // Each left-out volume is named with its reason. The system disk's reason explains that it is
    // offered only when no other volume can take recordings.
    EXPECT_EQ(note->text(), QStringLiteral("Not offered for recording: /boot (this account cannot write there), "
                                           "/media/cd (read-only), %1 (the system disk: it is offered only while no "
                                           "other volume can be recorded to, so that recordings stay off the disk "
                                           "the system runs from)")
                                .arg(home.file("a-system")));

    // Nothing left out: no note.
    m_volumes = {m_volumes.at(1)};
    // With only the usb volume left, re-showing the page leaves nothing to name, and the note
    // hides.
    page->hide();
    page->show();
    EXPECT_TRUE(note->isHidden());
    EXPECT_TRUE(CRecordVolumes::leftOutNote({}).isEmpty());
}

TEST_F(RecordSettingsTest, AChosenFolderIsMadeOnApplyOrRefusedWithTheReason)
{
    // The account's videos folder, offered before it exists.
    RecordVolume videos;
    // Offered under a path that does not exist yet, on the data root's volume.
    videos.path = home.file("Videos");
    videos.mount = home.path();
    videos.bytesFree = qint64(50) << 30;
    videos.bytesTotal = qint64(100) << 30;
    // A folder that cannot be made: a file stands in its way.
    QFile blocker(home.file("blocker"));
    // A plain file named "blocker" makes "blocker/Videos" impossible to create; the failure is
    // ENOTDIR.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RecordVolume blocked = videos;
    blocked.path = home.file("blocker/Videos");
    m_volumes << videos << blocked;
    auto page = makePage();
    auto tick = [&page](const QString& path, bool on) {
        for (QCheckBox* b : page->findChildren<QCheckBox*>())
            if (b->text() == path)
                b->setChecked(on);
    };
    tick(blocked.path, true);
    button(page.get(), "Apply")->click();
    // The tip carries the system's error text, and the settings are not written.
    EXPECT_EQ(tip(), QStringLiteral("The folder %1 cannot be used for recording: %2")
                         .arg(blocked.path, QString::fromLocal8Bit(std::strerror(ENOTDIR))));
    EXPECT_EQ(settingsWrites, 0);

    tick(blocked.path, false);
    tick(videos.path, true);
    button(page.get(), "Apply")->click();
    EXPECT_EQ(tip(), "Saved.");
    // A successful Apply creates the folder before it stores it as the record disk.
    EXPECT_TRUE(QFileInfo(videos.path).isDir());
    Tamber_RecordSettings s;
    Tamber_Client_GetRecordSettings(&s);
    ASSERT_EQ(s.Disks.size(), 1u);
    EXPECT_EQ(QString::fromLocal8Bit(s.Disks.front().c_str()), videos.path);
}

TEST(RecordVolumesOfAnAccount, TheFirstCandidateOnTheVolumeThatCanBeMadeIsOffered)
{
    TempHome home;
    // The root of the volume the temporary home lives on.
    const QString volume = QStorageInfo(home.path()).rootPath();
    const QString videos = home.file("no-such/Videos");
    struct Case {
        QStringList candidates;
        QString offered;
    };
    // Candidates are taken in order. A folder not made yet is accepted when it can be made on that
    // volume. /proc (a different file system) and the relative "Videos" are skipped. With no
    // usable candidate, the result is empty.
    const Case cases[] = {
        // a folder not made yet counts where it can be made
        {{videos, home.path()}, videos},
        // on another volume, or not an absolute path: passed over
        {{QStringLiteral("/proc/videos"), QStringLiteral("Videos"), home.path()}, home.path()},
        {{QStringLiteral("/proc/videos")}, QString()},
        {{}, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRecordVolumes::accountFolderOn(volume, c.candidates), c.offered) << c.candidates.join(',').toStdString();
    // Choosing a candidate only tests it; the folder is not created.
    EXPECT_FALSE(QFileInfo::exists(videos)) << "offering a folder makes nothing";
}

// "Restore Default" names everything it changes before it asks, and on
// "Yes" brings back what a first start holds: no window records by plan (also
// the windows the page never showed), no record disk, the smallest reserve,
// 30-minute files, and "Stop recording" when the space is full.
TEST_F(RecordSettingsTest, RestoreDefaultNamesWhatItChangesAndOnYesBringsBackAFirstStart)
{
    // A page shown on the fresh root records the first-start values for comparison at the end.
    const QString disk = addVolume(QStringLiteral("disk"), 500);
    // What a first start shows.
    auto first = makePage();
    const bool firstStop = child<QRadioButton>(first.get(), "m_rbStopRec")->isChecked();
    const int firstReserve = child<QSpinBox>(first.get(), "m_sbLeaveSpace")->value();
    const int firstPacket = child<QSpinBox>(first.get(), "m_sbPackageTime")->value();
    first.reset();
    ASSERT_TRUE(firstStop);

    // Windows 6 and 40 record by plan; a disk, a reserve, a packet time and
    // "Overwrite" are applied.
    for (int w : {5, 39}) {
        // Windows 6 and 40 (indices 5 and 39) get enabled every-day plans directly in the core.
        RecordPlanInfo plan;
        plan.Wnd = w;
        plan.Enable = 1;
        plan.bDaysWeek = 1;
        ASSERT_EQ(Tamber_Client_SetRecordPlan(&plan), 1);
    }
    auto page = makePage();
    for (QCheckBox* b : page->findChildren<QCheckBox*>())
        if (b->text() == disk)
            b->setChecked(true);
    child<QSpinBox>(page.get(), "m_sbLeaveSpace")->setValue(7000);
    child<QSpinBox>(page.get(), "m_sbPackageTime")->setValue(45);
    child<QRadioButton>(page.get(), "m_rbRecover")->setChecked(true);
    // List entry 6 is window 6, index 5, whose plan is enabled, so m_ckbEnable shows ticked.
    child<QComboBox>(page.get(), "comboBoxWindow")->setCurrentIndex(6);
    button(page.get(), "Apply")->click();
    ASSERT_EQ(tip(), "Saved.");
    // The confirmation names each change; the captured text has the form "title|text".
    const QString question = QStringLiteral(
        "Confirm|Restore the default record settings? The record plans of all 64 windows are deleted, no record "
        "disk stays chosen, the disk reserve space becomes 5000 MB and the file packet time 30 minutes, and "
        "recording stops when the storage space is full. This is saved at once.");

    // Answered "No" or closed: nothing changes.
    for (int answer : {1, -1}) {
        SCOPED_TRACE(answer);
        QString box;
        // 1 answers No and -1 closes the box; in both cases the stored settings, the two plans and
        // the page stay as they were.
        answerNextModal(answer, &box);
        button(page.get(), "Restore Default")->click();
        EXPECT_EQ(box.toStdString(), question.toStdString());
        Tamber_RecordSettings s;
        Tamber_Client_GetRecordSettings(&s);
        EXPECT_EQ(s.LeaveSpace, 7000);
        EXPECT_EQ(s.IsCover, 1);
        EXPECT_EQ(s.Disks.size(), 1u);
        EXPECT_EQ(stored(5).Enable, 1);
        EXPECT_EQ(stored(39).Enable, 1);
        EXPECT_TRUE(child<QCheckBox>(page.get(), "m_ckbEnable")->isChecked());
    }

    QString box;
    answerNextModal(0, &box);
    button(page.get(), "Restore Default")->click();
    EXPECT_EQ(box.toStdString(), question.toStdString());
    Tamber_RecordSettings s;
    Tamber_Client_GetRecordSettings(&s);
    // Only the answer 0 restores: cover off, reserve 5000 MB, 30-minute packets, no disk, and
    // every window's plan disabled.
    EXPECT_EQ(s.IsCover, 0);
    EXPECT_EQ(s.LeaveSpace, 5000);
    EXPECT_EQ(s.PackageTime, 30);
    EXPECT_TRUE(s.Disks.empty());
    // All 64 windows are checked, including windows the page never showed.
    for (int w = 0; w < 64; ++w)
        EXPECT_EQ(stored(w).Enable, 0) << "window " << w + 1;
    // The page shows a first start's state.
    EXPECT_EQ(child<QRadioButton>(page.get(), "m_rbStopRec")->isChecked(), firstStop);
    EXPECT_EQ(child<QSpinBox>(page.get(), "m_sbLeaveSpace")->value(), firstReserve);
    EXPECT_EQ(child<QSpinBox>(page.get(), "m_sbPackageTime")->value(), firstPacket);
    for (QCheckBox* b : page->findChildren<QCheckBox*>()) {
        if (b->text() == disk) {
            EXPECT_FALSE(b->isChecked());
        }
    }
    EXPECT_FALSE(child<QCheckBox>(page.get(), "m_ckbEnable")->isChecked());
    // A restored plan shows the whole day, 00:00:00 to 23:59:59.
    EXPECT_EQ(child<QTimeEdit>(page.get(), "m_teStart")->time(), QTime(0, 0, 0));
    EXPECT_EQ(child<QTimeEdit>(page.get(), "m_teEnd")->time(), QTime(23, 59, 59));
    // Shown again, it holds what is stored.
    page->hide();
    // Re-shown, the page reloads from storage and still selects "Stop recording".
    page->show();
    EXPECT_TRUE(child<QRadioButton>(page.get(), "m_rbStopRec")->isChecked());
}

// "Windows: All" shows the plan that every window holds, or says that they
// differ and offers a fresh plan (Apply gives all 64 windows what it shows).
TEST_F(RecordSettingsTest, AllShowsThePlanOfEveryWindowOrSaysThatTheyDiffer)
{
    struct Case {
        const char* name;
        // The function is applied to a default plan whose Wnd is already set, so a case can vary
        // the plan per window.
        std::function<void(RecordPlanInfo*)> plan; // each window's plan; none when it leaves Enable unset
        bool differ;
        bool enabled;
        QTime begin;
        QTime end;
    };
    // Every-day plans count as equal whatever their single day flags say (case 4 alternates bSun).
    // An end differing in one window, or one window switched off, counts as a difference. When the
    // plans differ, "All" shows a fresh plan: disabled and covering the whole day.
    const Case cases[] = {
        {"no window has a plan", [](RecordPlanInfo*) {}, false, false, QTime(0, 0), QTime(23, 59, 59)},
        {"window 1 alone records every day",
         [](RecordPlanInfo* p) {
             if (p->Wnd == 0) {
                 p->Enable = 1;
                 p->bDaysWeek = 1;
             }
         },
         true, false, QTime(0, 0), QTime(23, 59, 59)},
        {"all record 08:00-18:00 on Mondays",
         [](RecordPlanInfo* p) {
             p->Enable = 1;
             p->Begin = 8 * 3600;
             p->End = 18 * 3600;
             p->bMon = 1;
         },
         false, true, QTime(8, 0), QTime(18, 0)},
        {"all every day, their day flags aside",
         [](RecordPlanInfo* p) {
             p->Enable = 1;
             p->bDaysWeek = 1;
             p->bSun = p->Wnd % 2;
         },
         false, true, QTime(0, 0), QTime(23, 59, 59)},
        {"window 64 ends an hour later",
         [](RecordPlanInfo* p) {
             p->Enable = 1;
             p->bDaysWeek = 1;
             p->End = p->Wnd == 63 ? 19 * 3600 : 18 * 3600;
         },
         true, false, QTime(0, 0), QTime(23, 59, 59)},
        {"window 3 is switched off",
         [](RecordPlanInfo* p) {
             p->Enable = p->Wnd == 2 ? 0 : 1;
             p->bDaysWeek = 1;
         },
         true, false, QTime(0, 0), QTime(23, 59, 59)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every window's plan is rewritten each case, so no case inherits an earlier case's plans.
        for (int w = 0; w < 64; ++w) {
            RecordPlanInfo plan;
            plan.Wnd = w;
            c.plan(&plan);
            ASSERT_EQ(Tamber_Client_SetRecordPlan(&plan), 1);
        }
        auto page = makePage();
        EXPECT_EQ(child<QComboBox>(page.get(), "comboBoxWindow")->currentText(), "All");
        EXPECT_EQ(!child<QLabel>(page.get(), "labelPlansDiffer")->isHidden(), c.differ);
        EXPECT_EQ(child<QCheckBox>(page.get(), "m_ckbEnable")->isChecked(), c.enabled);
        EXPECT_EQ(child<QTimeEdit>(page.get(), "m_teStart")->time(), c.begin);
        EXPECT_EQ(child<QTimeEdit>(page.get(), "m_teEnd")->time(), c.end);
        // Window 1 chosen: its own plan, and no word of the others.
        child<QComboBox>(page.get(), "comboBoxWindow")->setCurrentIndex(1);
        // Entry 1 is window 1, index 0: its own plan is shown, and the difference note is hidden.
        EXPECT_TRUE(child<QLabel>(page.get(), "labelPlansDiffer")->isHidden());
        RecordPlanInfo own;
        own.Wnd = 0;
        c.plan(&own);
        EXPECT_EQ(child<QCheckBox>(page.get(), "m_ckbEnable")->isChecked(), own.Enable != 0);
    }
    // None of the cases wrote a plan: the pages only read them.
    EXPECT_EQ(planWrites, 0) << "showing a plan stored one";
}

// "All" while the windows' plans differ shows a fresh plan: an Apply that
// changes only the storage settings (a disk, the reserve, Overwrite) leaves
// every window's plan as it is, also where the plan shown would be refused
// (window 1's whole day, 00:00:00 to 00:00:00). A change of the plan shown is
// given to all 64 windows.
TEST_F(RecordSettingsTest, ApplyOfTheStorageSettingsAloneLeavesThePlansAsTheyAre)
{
    const QString disk = addVolume(QStringLiteral("disk"), 500);
    RecordPlanInfo plan;
    plan.Wnd = 0;
    plan.Enable = 1;
    plan.bDaysWeek = 1;
    plan.Begin = 0;
    // Begin and End both 0 mean the whole day; the page would refuse this as a span it shows,
    // which is why the test checks that an Apply leaves it alone.
    plan.End = 0; // the whole day
    ASSERT_EQ(Tamber_Client_SetRecordPlan(&plan), 1);
    auto page = makePage();
    auto* windows = child<QComboBox>(page.get(), "comboBoxWindow");
    ASSERT_EQ(windows->currentText(), "All");
    // Window 0 differs from the default plans of the others, so "All" shows a fresh plan.
    ASSERT_FALSE(child<QLabel>(page.get(), "labelPlansDiffer")->isHidden());
    auto tickDisk = [&] {
        for (QCheckBox* b : page->findChildren<QCheckBox*>())
            if (b->text() == disk)
                b->setChecked(true);
    };
    auto planOfWindowOneStays = [] {
        const RecordPlanInfo p = stored(0);
        // Also checks that window 2 was given no plan.
        return p.Enable == 1 && p.bDaysWeek == 1 && p.Begin == 0 && p.End == 0 && stored(1).Enable == 0;
    };
    struct Step {
        int window; // list entry
        std::function<void()> change;
        int reserve;
        bool cover;
    };
    // Three storage-only changes under "All", then one under window 1 (entry 1); none of them
    // changes the plan shown.
    const Step steps[] = {
        {0, tickDisk, 5000, false},
        {0, [&] { child<QRadioButton>(page.get(), "m_rbRecover")->setChecked(true); }, 5000, true},
        {0, [&] { child<QSpinBox>(page.get(), "m_sbLeaveSpace")->setValue(6000); }, 6000, true},
        {1, [&] { child<QRadioButton>(page.get(), "m_rbStopRec")->setChecked(true); }, 6000, false},
    };
    for (const Step& step : steps) {
        // step.reserve*10 + cover gives a distinct label per step: 50000, 50001, 60001, 60000.
        SCOPED_TRACE(step.reserve * 10 + step.cover);
        windows->setCurrentIndex(step.window);
        step.change();
        FancyMessageBox::instance()->clear();
        button(page.get(), "Apply")->click();
        EXPECT_EQ(tip(), "Saved.");
        // Storage-only changes write no plan, even though the page shows a plan under "All".
        EXPECT_EQ(planWrites, 0);
        EXPECT_TRUE(planOfWindowOneStays());
        Tamber_RecordSettings s;
        Tamber_Client_GetRecordSettings(&s);
        ASSERT_EQ(s.Disks.size(), 1u);
        EXPECT_EQ(s.LeaveSpace, step.reserve);
        EXPECT_EQ(s.IsCover, step.cover ? 1 : 0);
    }

    // The plan shown changed: every window gets it.
    windows->setCurrentIndex(0);
    // A change to the plan shown under "All" is written to every window: 64 plan writes.
    child<QCheckBox>(page.get(), "m_ckbEnable")->setChecked(true);
    setSpan(page.get(), QTime(8, 0, 0), QTime(18, 0, 0));
    button(page.get(), "Apply")->click();
    EXPECT_EQ(tip(), "Saved.");
    EXPECT_EQ(planWrites, 64);
    for (int w : {0, 1, 63}) {
        EXPECT_EQ(stored(w).Enable, 1) << w;
        EXPECT_EQ(stored(w).Begin, 8 * 3600) << w;
    }
    // Once all windows hold the same plan, the difference note hides.
    EXPECT_TRUE(child<QLabel>(page.get(), "labelPlansDiffer")->isHidden());
}

// A record disk chosen before keeps the page usable while it is full: the
// plans and "Overwrite" change and are saved with the disk still ticked. A
// full disk ticked anew is refused.
TEST_F(RecordSettingsTest, AFullRecordDiskChosenBeforeLetsThePlansAndOverwriteChange)
{
    // Zero GiB free: below any reserve, so ticking this disk anew would be refused.
    const QString full = addVolume(QStringLiteral("full"), 0);
    Tamber_RecordSettings before;
    before.LeaveSpace = 5000;
    before.IsCover = 0;
    // Stored directly in the core before the page opens, so the page shows it as chosen earlier.
    before.Disks.push_back(full.toLocal8Bit().toStdString());
    ASSERT_EQ(Tamber_Client_SetRecordSettings(&before), 1);
    auto page = makePage();
    QCheckBox* box = nullptr;
    for (QCheckBox* b : page->findChildren<QCheckBox*>())
        if (b->text() == full)
            box = b;
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isChecked());

    // Switching to Overwrite saves even though the ticked disk is full.
    child<QRadioButton>(page.get(), "m_rbRecover")->setChecked(true);
    button(page.get(), "Apply")->click();
    EXPECT_EQ(tip(), "Saved.");
    Tamber_RecordSettings s;
    Tamber_Client_GetRecordSettings(&s);
    EXPECT_EQ(s.IsCover, 1);
    ASSERT_EQ(s.Disks.size(), 1u);
    EXPECT_EQ(QString::fromLocal8Bit(s.Disks.front().c_str()), full);

    FancyMessageBox::instance()->clear();
    // The plan shown under "All" is applied to every window; window 11 (index 10) stands for them
    // all.
    child<QCheckBox>(page.get(), "m_ckbEnable")->setChecked(true);
    setSpan(page.get(), QTime(7, 0, 0), QTime(19, 0, 0));
    button(page.get(), "Apply")->click();
    EXPECT_EQ(tip(), "Saved.");
    EXPECT_EQ(stored(10).Enable, 1);
    EXPECT_EQ(stored(10).Begin, 7 * 3600);

    // Another full disk, ticked now: refused, and nothing changes.
    const QString other = addVolume(QStringLiteral("other-full"), 4);
    // Re-shown so that the page reads the volume list again and offers the new 4 GiB disk.
    page->hide();
    page->show();
    for (QCheckBox* b : page->findChildren<QCheckBox*>())
        if (b->text() == other)
            b->setChecked(true);
    settingsWrites = 0;
    button(page.get(), "Apply")->click();
    // The default 5000 MB reserve asks for 5000/1024 + 1 = 5 GB; 4 falls short, so the settings
    // are not written.
    EXPECT_EQ(tip(), QStringLiteral("Disk %1 does not have enough free space: at least 5 GB must be free.").arg(other));
    EXPECT_EQ(settingsWrites, 0);
    Tamber_Client_GetRecordSettings(&s);
    EXPECT_EQ(s.Disks.size(), 1u);
}

// What the core tells of the record disks shows on the page until it
// changes: a full disk, and a full one whose recordings cannot make the room.
TEST_F(RecordSettingsTest, RecordDisksThatTakeNoMoreAreNamedWithWhy)
{
    auto page = makePage();
    QLabel* note = child<QLabel>(page.get(), "labelRecordDiskState");
    ASSERT_NE(note, nullptr);
    // The disk-state note stays hidden until the core reports a disk.
    EXPECT_TRUE(note->isHidden());
    const QByteArray full = QByteArrayLiteral("/media/full"), kept = QByteArrayLiteral("/srv/rec");
    // Feeds a record-disk event to the global callback, with the state, room, the size of the
    // recordings, a pointer to the path bytes, the space needed, and logic as the context.
    auto tell = [&](int state, const QByteArray& disk, qint64 room, qint64 recordings, qint64 needed) {
        // The path pointer refers to a QByteArray that lives for the whole test, so the page can
        // read it after this call returns.
        CGlobalLogic::clientEventCallback(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_DISK, state, room, recordings,
                                          reinterpret_cast<intptr_t>(disk.constData()), needed, 0,
                                          reinterpret_cast<intptr_t>(logic));
    };
    tell(TAMBER_DISK_FULL, full, -20, 0, 0);
    tell(TAMBER_DISK_FULL, kept, -100, 200, 276);
    // One line per disk, joined by newlines: two disks give one newline.
    ASSERT_TRUE(waitFor([&] { return note->text().count(QLatin1Char('\n')) == 1; }));
    EXPECT_FALSE(note->isHidden());
    const QStringList lines = note->text().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("/media/full is full: it has no free space beyond its reserve, "
                                                      "so nothing is recorded there")))
        << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("/srv/rec is full: it has no free space beyond its reserve, "
                                                      "and overwriting cannot make room there: all its recordings "
                                                      "take 200 MB, less than the 276 MB needed, as other files take "
                                                      "the space. No recording is deleted")))
        << lines.at(1).toStdString();
    // At the page's smallest size four full disks take more than the page
    // can give them: the notes scroll, each line whole, instead of being cut
    // off.
    const QByteArray third = QByteArrayLiteral("/mnt/third"), fourth = QByteArrayLiteral("/mnt/fourth");
    // Four disks give three newlines.
    tell(TAMBER_DISK_FULL, third, -30, 100, 276);
    tell(TAMBER_DISK_FULL, fourth, -40, 100, 276);
    ASSERT_TRUE(waitFor([&] { return note->text().count(QLatin1Char('\n')) == 3; }));
    // The page's smallest size; events are processed several times so the layout can settle before
    // measuring.
    page->resize(909, 595);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_LT(page->height(), 600);
    // The note is at least as tall as its wrapped text, so no line is cut off.
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));

    // A room event removes that disk's line; once all four have reported room, the note hides.
    tell(TAMBER_DISK_ROOM, full, 5000, 0, 0);
    ASSERT_TRUE(waitFor([&] { return !note->text().contains(QStringLiteral("/media/full")); }));
    tell(TAMBER_DISK_ROOM, kept, 5000, 0, 0);
    tell(TAMBER_DISK_ROOM, third, 5000, 0, 0);
    tell(TAMBER_DISK_ROOM, fourth, 5000, 0, 0);
    ASSERT_TRUE(waitFor([&] { return note->isHidden(); }));
}

TEST_F(RecordSettingsTest, FunctionEightIsThePage)
{
    // The function manager hands out this page for function 8.
    QWidget* page = CFuncWidgetManager::instance()->getFunctionWidget(FuncRecordSettings);
    EXPECT_NE(qobject_cast<CRecordSettings*>(page), nullptr);
    // Opening the page requires the record right.
    EXPECT_EQ(CFuncWidgetManager::function(FuncRecordSettings)->rightBit, int(RightRecord));
    // Destroyed so that the next test starts with a fresh manager.
    CFuncWidgetManager::destroy();
}

} // namespace

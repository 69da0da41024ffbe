// The record plan's Time Set and Disk Set tabs and the window.

#include "RecordingFixture.h"
#include "app/CFuncWidgetManager.h"
#include "app/FunctionId.h"
#include "devices/CModelManager.h"
#include "recording/plan/CRecordPlanDeviceSetWidget.h"
#include "recording/plan/CRecordPlanDiskSetWidget.h"
#include "recording/plan/CRecordPlanPeriodWidget.h"
#include "recording/plan/CRecordPlanTimWeekDayWidget.h"
#include "recording/plan/CRecordPlanTimeSetWidget.h"
#include "recording/plan/CRecordPlanWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStorageInfo>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QTranslator>

#include <cstring>
#include <vector>

namespace {

class TimeSetTest : public RecordingTest {
protected:
    // Plan channels Gate (7, channel 0) and Yard (9, channel 1); the calls
    // record what they were asked.
    RecordPlanCalls calls()
    {
        RecordPlanCalls c;
        c.getAllDevices = [this](RecordPlanDeviceInfo* out, int* count) {
            roomAsked = *count;
            // Reports room for *count entries, copies at most that many channels and returns
            // allAnswer when it is set, so a count above the buffer can be faked (80 against a
            // room of 36).
            const int n = std::min<int>(channels.size(), *count);
            for (int i = 0; i < n; ++i)
                out[i] = channels[i];
            return allAnswer >= 0 ? allAnswer : n;
        };
        // Each load is logged as "device:channel", e.g. "7:0"; a channel with no stored plan gets
        // 0 and *out is left as the tab passed it.
        c.getTime = [this](int device, int channel, RecordPlanTimeInfo* out) {
            asked << QStringLiteral("%1:%2").arg(device).arg(channel);
            for (const RecordPlanTimeInfo& t : stored)
                if (t.DeviceID == device && t.Channel == channel) {
                    *out = t;
                    return 1;
                }
            return 0;
        };
        // Every save is copied into sent; timeAnswer decides whether the tab sees success (1) or
        // refusal (0).
        c.addTime = [this](const RecordPlanTimeInfo* t) {
            sent.push_back(*t);
            return timeAnswer;
        };
        return c;
    }
    void SetUp() override
    {
        loginOnStart = false;
        RecordingTest::SetUp();
        channels.push_back(channel(7, 0, "Gate"));
        channels.push_back(channel(9, 1, "Yard"));
        // Yard has a stored plan for day 2: one period of type 2 from 3600 s to 7200 s (01:00 to
        // 02:00). Gate has none, so its load returns 0.
        RecordPlanTimeInfo yard{};
        yard.DeviceID = 9;
        yard.Channel = 1;
        yard.Days[2].Periods[0] = {2, 3600, 7200};
        stored.push_back(yard);
    }
    static RecordPlanDeviceInfo channel(int device, int ch, const char* name)
    {
        RecordPlanDeviceInfo r;
        // Zeroing first makes every byte of Name past the copied text 0; strncpy with size - 1
        // keeps the last byte as the terminator even for a name that fills the field.
        std::memset(&r, 0, sizeof r);
        r.DeviceID = device;
        r.RecordChannel = ch;
        std::strncpy(r.Name, name, sizeof r.Name - 1);
        return r;
    }
    static QToolButton* button(QWidget& w, const char* name) { return w.findChild<QToolButton*>(name); }
    // Runs the period editor of the day: the end of period 1 at 18:00:00,
    // "Normal", then OK.
    void editDay(CRecordPlanTimeSetWidget& tab, int day)
    {
        // Timers are children of m_guard, so a timer still waiting when a test ends is deleted
        // along with it.
        if (!m_guard)
            m_guard = std::make_unique<QObject>();
        // The editor is found by polling every 10 ms. The timer starts before the click below
        // because the click returns only after the editor has closed, and the tests read the
        // edited plan right after.
        auto* timer = new QTimer(m_guard.get());
        QObject::connect(timer, &QTimer::timeout, [timer] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* editor = qobject_cast<CRecordPlanPeriodWidget*>(w);
                if (editor && editor->isVisible()) {
                    timer->stop();
                    timer->deleteLater();
                    // 18:00:00 is 64800 s, the EndTime the tests expect after this edit; ticking
                    // "Normal" gives RecordType 4.
                    editor->findChild<QTimeEdit*>("timeEditEndTime_1")->setTime(QTime(18, 0, 0));
                    editor->findChild<QCheckBox*>("checkBoxNormal_1")->setChecked(true);
                    editor->findChild<QToolButton*>("toolButtonOK")->click();
                    return;
                }
            }
        });
        timer->start(10);
        tab.periodButtons().at(day)->click();
    }

    std::vector<RecordPlanDeviceInfo> channels;
    std::vector<RecordPlanTimeInfo> stored;
    std::vector<RecordPlanTimeInfo> sent;
    QStringList asked;
    int roomAsked = 0;
    int allAnswer = -1; // -1: the number written
    int timeAnswer = 1;
};

// The week's title and the days' names stand whole in their column in a
// language whose words are longer ("План на неделю" needed 91 px of the 80
// the column had), and each day's bar starts at one place.
TEST_F(TimeSetTest, TheWeekColumnHoldsItsLongestName)
{
    // Translates only two source texts of CRecordPlanTimeSetWidget. Every other text gets a null
    // string and keeps its source, which is why "Sunday" stays in English below.
    class Longer : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (qstrcmp(context, "CRecordPlanTimeSetWidget") != 0)
                return QString();
            if (qstrcmp(source, "Week Plan") == 0)
                return QStringLiteral("План на неделю");
            if (qstrcmp(source, "Wednesday") == 0)
                return QStringLiteral("Среда, длинное имя дня");
            return QString();
        }
    } longer;
    QCoreApplication::installTranslator(&longer);
    CRecordPlanTimeSetWidget tab(nullptr, calls());
    // The translator is removed once the tab is built; the labels keep the texts they were given
    // at construction.
    QCoreApplication::removeTranslator(&longer);
    tab.show();
    QList<QLabel*> column;
    for (QLabel* label : tab.findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("План на неделю") || label->text() == QStringLiteral("Среда, длинное имя дня")
            || label->text() == QStringLiteral("Sunday"))
            column << label;
    }
    // One label each: the title, the long day name and an untranslated day.
    ASSERT_EQ(column.size(), 3);
    for (QLabel* label : column) {
        // A width no smaller than the size hint means the text is not clipped. Equal widths for
        // all three put every day's bar at the same x.
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_EQ(label->width(), column.first()->width()) << label->text().toStdString();
    }
}

TEST_F(TimeSetTest, EmptyListLoadsNothingAndOffersNoSave)
{
    // With no channels, the tab still asks for its full room of 36 entries.
    channels.clear();
    CRecordPlanTimeSetWidget tab(nullptr, calls());
    tab.show();
    EXPECT_EQ(roomAsked, 36);
    EXPECT_EQ(tab.channelBox()->count(), 0);
    EXPECT_FALSE(button(tab, "toolButtonSave")->isEnabled());
    EXPECT_FALSE(button(tab, "toolButtonDefault")->isEnabled());
    for (QToolButton* b : tab.periodButtons())
        EXPECT_FALSE(b->isEnabled());
    // Called directly, past the disabled buttons: with no channel selected, neither call sends a
    // plan or loads one.
    tab.onBtnSave();
    tab.onBtnDefault();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(TimeSetTest, CountAboveTheRoomIsClamped)
{
    // getAllDevices claims 80 entries while only two were written into a room of 36; the box is
    // capped at the room.
    allAnswer = 80;
    CRecordPlanTimeSetWidget tab(nullptr, calls());
    tab.show();
    EXPECT_EQ(tab.channelBox()->count(), 36);
}

TEST_F(TimeSetTest, ChannelsListedAndFirstLoaded)
{
    CRecordPlanTimeSetWidget tab(nullptr, calls());
    tab.show();
    ASSERT_EQ(tab.channelBox()->count(), 2);
    // The text numbers channels from 1 (channel 0 reads "Channel 1"), while the item data keeps
    // "device:channel" with channels from 0.
    EXPECT_EQ(tab.channelBox()->itemText(0), "Gate: Channel 1");
    EXPECT_EQ(tab.channelBox()->itemData(0).toString(), "7:0");
    EXPECT_EQ(asked, QStringList{"7:0"});
    EXPECT_EQ(tab.workingPlan().DeviceID, 7);
    EXPECT_TRUE(button(tab, "toolButtonSave")->isEnabled());
    // The same channel again: nothing.
    tab.onRecordChannelChanged(0);
    // Selecting the current index again triggers no second getTime.
    EXPECT_EQ(asked.size(), 1);
    // Choosing Yard loads its stored plan into both the working plan and bar 2, the bar for day 2.
    tab.channelBox()->setCurrentIndex(1);
    EXPECT_EQ(tab.workingPlan().Days[2].Periods[0].RecordType, 2);
    EXPECT_EQ(tab.bars().at(2)->plan().Days[2].Periods[0].EndTime, 7200);
}

TEST_F(TimeSetTest, EditedPlanAsksOnChannelChangeAndSaves)
{
    CRecordPlanTimeSetWidget tab(nullptr, calls());
    tab.show();
    // Edits Gate's day 1 through the period editor, so the working plan now differs from what was
    // loaded.
    editDay(tab, 1);
    EXPECT_EQ(tab.workingPlan().Days[1].Periods[0].RecordType, 4);
    EXPECT_EQ(tab.workingPlan().Days[1].Periods[0].EndTime, 64800);
    EXPECT_EQ(tab.bars().at(1)->plan().Days[1].Periods[0].EndTime, 64800);

    QString box;
    // Answer 0 is taken as yes, and box receives "title|text". Changing channel with unsaved edits
    // asks first, then saves Gate's plan (DeviceID 7) before Yard loads.
    answerNextModal(0, &box);
    tab.channelBox()->setCurrentIndex(1);
    EXPECT_EQ(box, "Confirm|The schedule has changed. Save it?");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].DeviceID, 7);
    EXPECT_EQ(sent[0].Days[1].Periods[0].EndTime, 64800);
    EXPECT_EQ(tip(), "Saved");
    EXPECT_EQ(tab.workingPlan().DeviceID, 9);
}

TEST_F(TimeSetTest, RefusedSaveAndDefaultSayFailed)
{
    CRecordPlanTimeSetWidget tab(nullptr, calls());
    tab.show();
    timeAnswer = 0;
    tab.onBtnSave();
    EXPECT_EQ(tip(), "Save config failed!");
    // Cleared so that the next tip read comes from onBtnDefault and not from the earlier save.
    FancyMessageBox::instance()->clear();
    tab.onBtnDefault();
    EXPECT_EQ(tip(), "Save config failed!");
    // A refused default leaves bar 0 as it was.
    EXPECT_EQ(tab.bars().at(0)->plan().Days[0].Periods[0].RecordType, 0);

    timeAnswer = 1;
    tab.onBtnDefault();
    EXPECT_EQ(tip(), "Defaults restored");
    // Accepted defaults give each of the 7 days one type 4 period ending at 86399 (23:59:59) and
    // nothing in period 1.
    for (int d = 0; d < 7; ++d) {
        const auto& day = tab.bars().at(d)->plan().Days[d];
        EXPECT_EQ(day.Periods[0].RecordType, 4);
        EXPECT_EQ(day.Periods[0].EndTime, 86399);
        EXPECT_EQ(day.Periods[1].RecordType, 0);
    }
}

class DiskSetTest : public RecordingTest {
protected:
    QString userConfig() const { return DataRoot::currentUserFile(QStringLiteral("config.ini")); }
    // Cell (row, column) of the tab's model. Column 0 holds the check box, 1 the volume and 2 to 5
    // its sizes.
    static QStandardItem* item(CRecordPlanDiskSetWidget& tab, int row, int column)
    {
        return tab.model()->item(row, column);
    }
};

TEST_F(DiskSetTest, VolumesSizesAndTheSystemDisk)
{
    // The last argument marks the system volume; "b-big" is given the sizes 100 and 931.
    const QString sys = addVolume("a-system", 500, 1000, true);
    const QString big = addVolume("b-big", 100, 931);
    addVolume("c-tiny", 0, 0);
    const QString comma = addVolume("d-with,comma", 50, 60);
    CLocalSettings::setDiskNo({sys, big, comma});
    CRecordPlanDiskSetWidget tab;
    tab.show();
    ASSERT_EQ(tab.model()->rowCount(), 4);
    EXPECT_EQ(item(tab, 1, 1)->text(), big);
    // Row 1 reads 931, then 831 = 931 - 100, then 100, then 10 = 100 * 100 / 931 rounded down. Row
    // 2, with both sizes 0, shows "-" in place of a ratio.
    EXPECT_EQ(item(tab, 1, 2)->text(), "931");
    EXPECT_EQ(item(tab, 1, 3)->text(), "831");
    EXPECT_EQ(item(tab, 1, 4)->text(), "100");
    EXPECT_EQ(item(tab, 1, 5)->text(), "10");
    EXPECT_EQ(item(tab, 2, 5)->text(), "-");
    // The system volume is disabled and unchecked even though the disk list names it. Listed
    // volumes are checked; "c-tiny", which is not listed, is unchecked.
    EXPECT_FALSE(item(tab, 0, 0)->isEnabled());
    EXPECT_EQ(item(tab, 0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(item(tab, 1, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(item(tab, 3, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(item(tab, 2, 0)->checkState(), Qt::Unchecked);
    // With nothing set, the fields show 5, 60 and Overwrite on.
    EXPECT_EQ(tab.findChild<QLineEdit*>("lineEditDiskReserveSpace")->text(), "5");
    EXPECT_EQ(tab.findChild<QLineEdit*>("lineEditPackageTime")->text(), "60");
    EXPECT_TRUE(tab.findChild<QCheckBox*>("checkBoxOverwrite")->isChecked());

    // A non-numeric package time is saved as 0. The saved disk list drops the system volume and
    // keeps the name containing a comma whole.
    tab.findChild<QLineEdit*>("lineEditPackageTime")->setText("abc");
    tab.findChild<QToolButton*>("toolButtonOK")->click();
    EXPECT_EQ(CLocalSettings::getDiskNo(), (QStringList{big, comma}));
    EXPECT_EQ(CLocalSettings::getFilePacketTime(), 0);
}

TEST_F(DiskSetTest, ReserveAboveEveryDiskAsksAndNoKeepsTheKeys)
{
    const QString a = addVolume("a", 100, 200);
    addVolume("b", 40, 200);
    CLocalSettings::setDiskReserveSpace(3);
    CLocalSettings::setFilePacketTime(45);
    CLocalSettings::setOverWrite(true);
    CLocalSettings::setAlarmRecordDelayTime(12);
    CLocalSettings::setDiskNo({});
    CRecordPlanDiskSetWidget tab;
    tab.show();
    // 2000 is above both volumes' 200; checking row 0 adds "a" to the list.
    tab.findChild<QLineEdit*>("lineEditDiskReserveSpace")->setText("2000");
    tab.findChild<QLineEdit*>("lineEditPackageTime")->setText("15");
    tab.findChild<QLineEdit*>("lineEditAlarmRecordTime")->setText("30");
    tab.findChild<QCheckBox*>("checkBoxOverwrite")->setChecked(false);
    tab.model()->item(0, 0)->setCheckState(Qt::Checked);
    // Answers 1 and -1 both refuse: each click asks again, and every key keeps its earlier value.
    for (int answer : {1, -1}) {
        QString box;
        answerNextModal(answer, &box);
        tab.findChild<QToolButton*>("toolButtonOK")->click();
        EXPECT_TRUE(box.endsWith("The reserved space is larger than a disk. Save anyway?")) << box.toStdString();
        EXPECT_EQ(CLocalSettings::getDiskReserveSpace(), 3);
        EXPECT_EQ(CLocalSettings::getFilePacketTime(), 45);
        EXPECT_TRUE(CLocalSettings::getOverWrite());
        EXPECT_EQ(CLocalSettings::getAlarmRecordDelayTime(), 12);
        EXPECT_TRUE(CLocalSettings::getDiskNo().isEmpty());
    }
    // Only answer 0 saves all the edited values together.
    answerNextModal(0);
    tab.findChild<QToolButton*>("toolButtonOK")->click();
    EXPECT_EQ(CLocalSettings::getDiskReserveSpace(), 2000);
    EXPECT_EQ(CLocalSettings::getFilePacketTime(), 15);
    EXPECT_EQ(CLocalSettings::getAlarmRecordDelayTime(), 30);
    EXPECT_FALSE(CLocalSettings::getOverWrite());
    EXPECT_EQ(CLocalSettings::getDiskNo(), QStringList{a});
}

class RecordPlanWindowTest : public RecordingTest {
protected:
    // Both singletons are destroyed before the base TearDown, so the next test starts with new
    // instances.
    void TearDown() override
    {
        CFuncWidgetManager::destroy();
        CModelManager::destroy();
        RecordingTest::TearDown();
    }
};

TEST_F(RecordPlanWindowTest, FunctionThirtyEightOpensOnDeviceSet)
{
    QWidget* page = CFuncWidgetManager::instance()->getFunctionWidget(FuncRecordPlan);
    auto* window = qobject_cast<CRecordPlanWidget*>(page);
    ASSERT_NE(window, nullptr);
    // The record-plan function is gated by the record right.
    EXPECT_EQ(CFuncWidgetManager::function(FuncRecordPlan)->rightBit, int(RightRecord));
    window->show();
    ASSERT_EQ(window->tabs()->count(), 3);
    EXPECT_EQ(window->tabs()->tabText(0), "Device Set");
    EXPECT_EQ(window->tabs()->tabText(1), "Disk Set");
    EXPECT_EQ(window->tabs()->tabText(2), "Time Set");
    EXPECT_EQ(window->tabs()->currentIndex(), 0);
    // Device Set, shown first, lists 36 rows; Time Set, opened after it, lists no channel here.
    EXPECT_EQ(window->deviceSet()->model()->rowCount(), 36);
    window->tabs()->setCurrentIndex(2);
    EXPECT_EQ(window->timeSet()->channelBox()->count(), 0);
}

} // namespace

namespace {

TEST(RecordVolumes, MountedVolumesOfferWritableFoldersAndLeaveNothingBehind)
{
    // The volumes come from the live system, so each check must hold for every volume found,
    // however many there are.
    const QList<RecordVolume> volumes = CRecordVolumes::mountedVolumes();
    for (const RecordVolume& v : volumes) {
        SCOPED_TRACE(v.volume().toStdString());
        QStorageInfo info(v.mount);
        // Each mount is the root path of its own file system, and that file system is never proc
        // or tmpfs.
        EXPECT_EQ(info.rootPath(), v.mount);
        EXPECT_NE(info.fileSystemType(), QByteArray("proc"));
        EXPECT_NE(info.fileSystemType(), QByteArray("tmpfs"));
        EXPECT_EQ(v.system, v.mount == "/");
        EXPECT_GE(v.bytesTotal, v.bytesFree);
        // Probing a volume must leave no hidden ".ostrel-disktest-*" folder behind.
        EXPECT_TRUE(QDir(v.mount).entryList({".ostrel-disktest-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
        // A volume whose left is anything but No offers no path.
        if (v.left != RecordVolume::Left::No) {
            EXPECT_TRUE(v.path.isEmpty());
            continue;
        }
        // The offered folder lies on the volume: its root, or a folder of
        // this account there (made only when chosen).
        EXPECT_FALSE(info.isReadOnly());
        // The prefix ends in a slash so that "/mnt/a" does not accept "/mnt/ab/x"; "/" already
        // ends in one.
        EXPECT_TRUE(v.path == v.mount || v.path.startsWith(v.mount == "/" ? v.mount : v.mount + "/"))
            << v.path.toStdString();
    }
    // No source set: the mounted volumes, in path order.
    CRecordVolumes::setSource({});
    QStringList paths;
    for (const RecordVolume& v : CRecordVolumes::volumes())
        paths << v.path;
    QStringList sorted = paths;
    sorted.sort();
    // The listing must equal its own sorted copy.
    EXPECT_EQ(paths, sorted);
    // A path that is not a volume gives -1.
    EXPECT_EQ(CRecordVolumes::freeGiB(QStringLiteral("/no/such/volume")), -1);
    // One byte under 5 GiB gives 4, because toGiB rounds down.
    EXPECT_EQ(CRecordVolumes::toGiB((qint64(5) << 30) - 1), 4u);
}

} // namespace

// The record and snapshot schedules, the disk page with its partition
// dialog, and the restore-defaults page against a simulated device: blocks
// given by a core write, pages filled and saved through the configuration
// window, blocks read back through the core.

#include "DevConfigFixture.h"
#include "QueuedSpy.h"
#include "SimBlocks.h"
#include "StorageBlocks.h"

#include "devconfig/frame/CBlockView.h"
#include "devconfig/system/CToolManagerConfig.h"
#include "devconfig/restore/CRebootDevcie.h"
#include "devconfig/restore/CResumeDefaultConfig.h"
#include "devconfig/storage/CDiskConfig.h"
#include "devconfig/storage/CDiskPartitionWidget.h"
#include "devconfig/storage/CRecordConfig.h"
#include "devconfig/storage/CScheduleEditor.h"
#include "devconfig/storage/CSnapConfig.h"
#include "shell/CMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>

using namespace storage_test;

namespace {

const char* const kIni = "[device.Box]\n"
                         "address = 127.0.0.141\n"
                         "password = pw\n"
                         "analog = 4\n"
                         "dev_type = 0\n"
                         "[device.Mute]\n"
                         "address = 127.0.0.142\n"
                         "password = pw\n"
                         "analog = 4\n"
                         "dev_type = 0\n"
                         "fail_read_commands = 32,33,34,36\n";

} // namespace

class StorageTest : public DevConfigFixture {
protected:
    const char* ini() const override { return kIni; }

    // The device's disks as it starts: a disk write is an operation on them,
    // not a block the device keeps.
    void seedDisks(const QByteArray& block) { ASSERT_TRUE(devconfig_test::seedSimBlock(sim, 32, block)); }
    // Gives the device a block through a core write and waits for its answer.
    void give(long device, int type, int channel, const QByteArray& block)
    {
        QueuedSpy saved(logic, &CGlobalLogic::deviceConfigSaved);
        logic->setDeviceConfig(device, channel, type, block.constData(), block.size());
        ASSERT_TRUE(waitFor([&] {
            for (const auto& a : saved)
                if (a.at(0).toLongLong() == device && a.at(2).toInt() == type)
                    return true;
            return false;
        }, 15000));
    }
    static int countAnswers(const QList<QVariantList>& spy, int type)
    {
        int n = 0;
        for (const auto& a : spy)
            n += a.at(2).toInt() == type ? 1 : 0;
        return n;
    }
    // Answers the next question box with its text kept.
    std::shared_ptr<devconfig_test::Watch> answer(const char* button, QString* text)
    {
        return whenShown<CMessageBox>([button, text](CMessageBox* b) {
            if (text)
                *text = b->text();
            buttonWithText(b, QString::fromLatin1(button))->click();
        });
    }
};

// ---- Record schedule --------------------------------------------------------

namespace {

QByteArray recordBlock()
{
    QByteArray b = zeroBlock(1372);
    CBlockView v(&b);
    v.setU8(0, 1);
    v.setU8(1, 1);
    v.setU8(2, 1);
    v.setU8(5, 0x5A);       // not the page's: goes back as read
    v.setI32(8, 5);
    v.setU8(12, 1);
    v.setI32(16, 60);
    v.setI32(20, 2);
    setEveryDay(b, 24, 1200, 0, 0, 0, 24, 0, 1);
    for (int d = 0; d < 7; ++d)
        v.setI32(24 + 168 * d + 12, 77); // a section int the page does not touch
    v.setU8(1370, 1);
    v.setU8(1371, 9);
    return b;
}

} // namespace

TEST_F(StorageTest, RecordScheduleFillsAndGoesBackAsServed)
{
    const QByteArray served = recordBlock();
    give(box, 33, 0, served);
    click(box, 0);
    auto* page = open<CRecordConfig>(27);
    ASSERT_TRUE(ready(page));
    CScheduleEditor* s = page->schedule();
    EXPECT_EQ(s->weekCombo()->currentText(), "All days");
    EXPECT_TRUE(page->redundancy()->isChecked());
    EXPECT_TRUE(page->sd()->isChecked());
    EXPECT_FALSE(page->usb()->isChecked());
    EXPECT_EQ(page->recordLength()->text(), "60");
    EXPECT_EQ(page->preRecord()->text(), "5");
    EXPECT_TRUE(s->modeButton(CScheduleEditor::Auto)->isChecked());
    EXPECT_EQ(s->beginEdit(0)->text(), "00:00");
    EXPECT_EQ(s->endEdit(0)->text(), "23:59");
    EXPECT_TRUE(s->kindBox(0, CScheduleEditor::General)->isChecked());
    EXPECT_FALSE(s->kindBox(0, CScheduleEditor::Alarm)->isHidden());
    EXPECT_TRUE(s->beginEdit(4)->isHidden());

    clearTip();
    const long long before = writes();
    press(page, "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the Recording settings: Success"; })) << tip().toStdString();
    EXPECT_EQ(writes(), before + 1);
    const QByteArray stored = readBack(box, 33, 0);
    ASSERT_EQ(stored.size(), 1372);
    EXPECT_EQ(stored, served);

    // A block without alarm recording hides the Alarm column; it still
    // carries its values.
    QByteArray noAlarm = served;
    noAlarm[0] = 0;
    noAlarm[1] = 0;
    give(box, 33, 1, noAlarm);
    click(box, 1);
    ASSERT_TRUE(ready(page));
    EXPECT_TRUE(s->kindBox(0, CScheduleEditor::Alarm)->isHidden());
    EXPECT_TRUE(page->sd()->isHidden());
    // The next channel's block, with alarm recording, shows the column again.
    click(box, 0);
    ASSERT_TRUE(ready(page));
    EXPECT_FALSE(s->kindBox(0, CScheduleEditor::Alarm)->isHidden());
}

TEST_F(StorageTest, RecordChecksBeforeASave)
{
    QByteArray b = recordBlock();
    // A hidden section 5 that begins where it ends, with a kind ticked.
    setEveryDay(b, 24, 1200, 4, 8, 0, 8, 0, 1);
    give(box, 33, 0, b);
    click(box, 0);
    auto* page = open<CRecordConfig>(27);
    ASSERT_TRUE(ready(page));
    const long long before = writes();

    struct Case {
        const char* length;
        const char* tip;
    };
    // A length outside the range the page takes is refused with that range;
    // three digits can be typed into the field.
    for (const Case& c : {Case{"0", "The record length must be from 1 to 120 minutes."},
                          Case{"121", "The record length must be from 1 to 120 minutes."},
                          Case{"999", "The record length must be from 1 to 120 minutes."},
                          Case{"", "Enter the record length"}}) {
        page->recordLength()->setText(QString::fromLatin1(c.length));
        clearTip();
        press(page, "Apply");
        EXPECT_EQ(tip(), QString::fromLatin1(c.tip));
        // In every mode.
        page->schedule()->modeButton(CScheduleEditor::Manual)->click();
        clearTip();
        press(page, "OK");
        EXPECT_EQ(tip(), QString::fromLatin1(c.tip));
        page->schedule()->modeButton(CScheduleEditor::Auto)->click();
    }
    window->onFunctionSelected(27);
    page->recordLength()->setText("60");

    // Monday, Auto, 08:00 to 08:00 General.
    CScheduleEditor* s = page->schedule();
    s->weekCombo()->setCurrentIndex(1);
    s->beginEdit(0)->setTime(QTime(8, 0));
    s->endEdit(0)->setTime(QTime(8, 0));
    s->kindBox(0, CScheduleEditor::General)->setChecked(true);
    clearTip();
    press(page, "Apply");
    EXPECT_EQ(tip(), "The begin time must be earlier than the end time.");
    // Without a kind ticked it passes; in Manual any times pass.
    s->kindBox(0, CScheduleEditor::General)->setChecked(false);
    EXPECT_TRUE(s->timesValid());
    s->kindBox(0, CScheduleEditor::General)->setChecked(true);
    s->modeButton(CScheduleEditor::Manual)->click();
    EXPECT_TRUE(s->timesValid());
    s->modeButton(CScheduleEditor::Auto)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(writes(), before);

    // The hidden section 5 does not block a save, and goes back as read.
    s->endEdit(0)->setTime(QTime(9, 30));
    clearTip();
    press(page, "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the Recording settings: Success"; })) << tip().toStdString();
    const QByteArray stored = readBack(box, 33, 0);
    ASSERT_EQ(stored.size(), 1372);
    const CBlockView v = CBlockView::reader(stored);
    const int monday = 24 + 168 * 1;
    EXPECT_EQ(v.i32(monday + 4), 8);
    EXPECT_EQ(v.i32(monday + 16), 9);
    EXPECT_EQ(v.i32(monday + 20), 30);
    EXPECT_EQ(v.i32(monday + 28 * 4 + 4), 8);   // section 5 as read
    EXPECT_EQ(v.i32(monday + 28 * 4 + 16), 8);
    EXPECT_EQ(v.i32(24 + 16), 24);              // Sunday untouched: 24:00
    EXPECT_EQ(v.u8(5), 0x5A);

    // -40 through the window's result signal.
    clearTip();
    press(page, "Apply");
    emit logic->deviceConfigSaved(box, 0, 33, -40);
    QCoreApplication::processEvents();
    EXPECT_EQ(tip(), "The time must be greater than 0 seconds.");
}

TEST_F(StorageTest, ScheduleTimesThatAreNoTimeOfDayGoBackAsRead)
{
    QByteArray b = recordBlock();
    CBlockView v(&b);
    // Sunday's section 2 begins at 25:70; Monday's ends at 24:30.
    v.setI32(24 + 28 + 4, 25);
    v.setI32(24 + 28 + 8, 70);
    v.setU32(1200 + 4, 1);
    v.setI32(24 + 168 + 28 + 16, 24);
    v.setI32(24 + 168 + 28 + 20, 30);
    give(box, 33, 0, b);
    click(box, 0);
    auto* page = open<CRecordConfig>(27);
    ASSERT_TRUE(ready(page));
    CScheduleEditor* s = page->schedule();
    s->weekCombo()->setCurrentIndex(0);
    EXPECT_EQ(s->beginEdit(1)->text(), "00:00");
    // Not checked, and sent back as read.
    EXPECT_TRUE(s->timesValid());
    s->weekCombo()->setCurrentIndex(1);
    EXPECT_EQ(s->endEdit(1)->text(), "00:00");
    clearTip();
    press(page, "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the Recording settings: Success"; })) << tip().toStdString();
    const QByteArray stored = readBack(box, 33, 0);
    EXPECT_EQ(stored, b);

    // An edited section is the operator's.
    s->weekCombo()->setCurrentIndex(0);
    s->beginEdit(1)->setTime(QTime(1, 0));
    s->endEdit(1)->setTime(QTime(2, 0));
    clearTip();
    press(page, "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the Recording settings: Success"; })) << tip().toStdString();
    const QByteArray read1 = readBack(box, 33, 0);
    const CBlockView after = CBlockView::reader(read1);
    EXPECT_EQ(after.i32(24 + 28 + 4), 1);
    EXPECT_EQ(after.i32(24 + 28 + 8), 0);
    EXPECT_EQ(after.i32(24 + 28 + 16), 2);
}

TEST_F(StorageTest, ScheduleDaySwitchAndAllDays)
{
    QByteArray b = recordBlock();
    CBlockView(&b).setI32(24 + 168 * 3 + 8, 15); // Wednesday begins 00:15
    give(box, 33, 0, b);
    click(box, 0);
    auto* page = open<CRecordConfig>(27);
    ASSERT_TRUE(ready(page));
    CScheduleEditor* s = page->schedule();
    EXPECT_EQ(s->weekCombo()->currentIndex(), CScheduleEditor::today());
    s->weekCombo()->setCurrentIndex(3);
    EXPECT_EQ(s->beginEdit(0)->text(), "00:15");
    s->beginEdit(0)->setTime(QTime(6, 0));
    s->weekCombo()->setCurrentIndex(4);   // Wednesday written back
    s->weekCombo()->setCurrentIndex(3);
    EXPECT_EQ(s->beginEdit(0)->text(), "06:00");
    // Answers of other types, or of its own type unasked, leave the
    // unsaved schedule alone.
    s->beginEdit(0)->setTime(QTime(7, 0));
    window->onDeviceConfigUpdate(box, 0, 34, zeroBlock(1356), 1356, 1);
    window->onDeviceConfigUpdate(box, 0, 33, zeroBlock(1372), 1372, 1);
    EXPECT_EQ(s->beginEdit(0)->text(), "07:00");
    EXPECT_EQ(s->weekCombo()->currentIndex(), 3);
    s->beginEdit(0)->setTime(QTime(6, 0));
    // "All days" shows Sunday; a save writes it into every day.
    s->weekCombo()->setCurrentIndex(7);
    EXPECT_EQ(s->beginEdit(0)->text(), "00:00");
    s->endEdit(0)->setTime(QTime(20, 0));
    clearTip();
    press(page, "Apply");
    ASSERT_TRUE(waitFor([] { return tip() == "Saving the Recording settings: Success"; })) << tip().toStdString();
    const QByteArray read2 = readBack(box, 33, 0);
    const CBlockView v = CBlockView::reader(read2);
    for (int d = 0; d < 7; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(v.i32(24 + 168 * d + 8), 0);
        EXPECT_EQ(v.i32(24 + 168 * d + 16), 20);
        EXPECT_EQ(v.i32(24 + 168 * d + 12), 77);
    }
}

// ---- Snapshot schedule ------------------------------------------------------

TEST_F(StorageTest, SnapshotPreCountKeptWithinOneToThree)
{
    QByteArray b = zeroBlock(1356);
    CBlockView(&b).setI32(8, 2);
    setEveryDay(b, 12, 1188, 0, 8, 0, 24, 0, 4);
    QByteArray five = b;
    CBlockView(&five).setI32(0, 5);
    give(box, 34, 0, b);
    give(box, 34, 1, five);

    struct Case {
        int channel;
        const char* shown;
        int stored;
    };
    // Shown within 1 to 3; not edited, the device's own count goes back.
    for (const Case& c : {Case{0, "1", 0}, Case{1, "3", 5}}) {
        SCOPED_TRACE(c.channel);
        click(box, c.channel);
        auto* page = open<CSnapConfig>(28);
        ASSERT_TRUE(ready(page));
        EXPECT_EQ(page->preSnap()->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(page->schedule()->endEdit(0)->text(), "23:59");
        EXPECT_TRUE(page->schedule()->kindBox(0, CScheduleEditor::Detect)->isChecked());
        clearTip();
        press(page, "Apply");
        ASSERT_TRUE(waitFor([] { return tip() == "Saving the settings: Success"; })) << tip().toStdString();
        const QByteArray read3 = readBack(box, 34, c.channel);
        const CBlockView v = CBlockView::reader(read3);
        EXPECT_EQ(v.i32(0), c.stored);
        EXPECT_EQ(v.i32(12 + 16), 24);
        EXPECT_EQ(v.u32(1188), 4u);
    }
}

// ---- Failed reads -----------------------------------------------------------

TEST_F(StorageTest, AfterAFailedReadNothingCanBeSent)
{
    const long mute = addOnline("Mute");
    click(mute, 0);
    auto* record = open<CRecordConfig>(27);
    ASSERT_TRUE(waitFor([&] { return record->state() == CConfigPageBase::State::Failed; }, 15000));
    EXPECT_FALSE(buttonWithText(record, "Apply")->isEnabled());
    EXPECT_FALSE(buttonWithText(record, "OK")->isEnabled());
    EXPECT_TRUE(buttonWithText(record, "Cancel")->isEnabled());
    record->onApply();
    click(mute, -1);
    auto* disk = open<CDiskConfig>(26);
    ASSERT_TRUE(waitFor([&] { return disk->state() == CConfigPageBase::State::Failed; }, 15000));
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(disk->operationButton(i)->isEnabled()) << i;
    QCoreApplication::processEvents();
    EXPECT_EQ(writes("Mute"), 0);
}

// ---- Disks ------------------------------------------------------------------

TEST_F(StorageTest, DiskRowsFormatAndRebootResult)
{
    QByteArray served = diskBlock({{0, 1536, 1024, 0}, {4, 1023, 1023, 1}});
    CBlockView v(&served);
    v.setI32(16 + 24, 2015);
    v.setI32(16 + 28, 6);
    v.setI32(16 + 32, 1);
    v.setI32(16 + 40, 8);
    v.setI32(16 + 44, 5);
    v.setI32(16 + 48, 9);
    seedDisks(served);
    click(box, -1);
    auto* page = open<CDiskConfig>(26);
    ASSERT_TRUE(ready(page));
    QStandardItemModel* m = page->model();
    ASSERT_EQ(m->rowCount(), 3);
    auto row = [m](int r) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << m->item(r, c)->text();
        return cells;
    };
    EXPECT_EQ(row(0), QStringList({"All", "--", "", "2.50 GB", "2.00 GB"}));
    EXPECT_EQ(row(1), QStringList({"1-1", "Read/Write", "Normal", "1.50 GB", "1.00 GB"}));
    EXPECT_EQ(row(2), QStringList({"1-2", "Snapshot", "Error", "1023 MB", "1023 MB"}));
    EXPECT_EQ(m->item(1, 5)->text(), "2015-06-01 08:05:09");
    EXPECT_EQ(m->item(1, 6)->text(), "0000-00-00 00:00:00");

    // The summary row is no storage.
    page->onClickedTableViewDisk(m->index(0, 0));
    clearTip();
    page->onClickedBtnFormatDisk();
    EXPECT_EQ(tip(), "Select a storage device.");

    // "No" sends nothing.
    page->onClickedTableViewDisk(m->index(1, 0));
    auto no = answer("No", nullptr);
    page->onClickedBtnFormatDisk();
    EXPECT_TRUE(no->seen);
    QCoreApplication::processEvents();
    EXPECT_EQ(writes(), 0);

    QueuedSpy answers(logic, &CGlobalLogic::deviceConfigUpdated);
    QString question;
    auto yes = answer("Yes", &question);
    clearTip();
    page->onClickedBtnFormatDisk();
    EXPECT_EQ(question, "This erases all recordings on the storage device. Continue?");
    ASSERT_TRUE(waitFor([] { return tip() == "Saved"; })) << tip().toStdString();
    ASSERT_TRUE(waitFor([&] { return countAnswers(answers, 32) == 1 && page->isEnabled(); }));
    settleConfiguration(box);
    EXPECT_EQ(countAnswers(answers, 32), 1);
    // The device formatted 1-1 (the whole partition free, no recordings)
    // and the table, read again, shows it.
    const QByteArray sent = QByteArray::fromHex(QByteArray::fromStdString(sim.command("block Box 32 -1")).trimmed());
    ASSERT_EQ(sent.size(), 10408);
    EXPECT_EQ(sent.left(10376), served.left(10376));
    const CBlockView op = CBlockView::reader(sent);
    EXPECT_EQ(op.i32(10376), 3);
    EXPECT_EQ(op.i32(10380), 0);
    EXPECT_EQ(op.i32(10384), 0);
    EXPECT_EQ(row(1), QStringList({"1-1", "Read/Write", "Normal", "1.50 GB", "1.50 GB"}));
    EXPECT_EQ(m->item(1, 5)->text(), "0000-00-00 00:00:00");
    const QByteArray stored = readBack(box, 32, -1);
    ASSERT_EQ(stored.size(), 10408);
    const CBlockView s = CBlockView::reader(stored);
    EXPECT_EQ(s.i32(16 + 12), 1536);
    EXPECT_EQ(s.i32(10376), 0) << "the operation was carried out";
    EXPECT_EQ(stored.mid(16 + 160, 160), served.mid(16 + 160, 160)) << "1-2 untouched";

    // -100 from the device: the tip of the action and a reboot at once.
    ASSERT_EQ(sim.command("set Box reboot_commands 32").substr(0, 2), "OK");
    page->onClickedTableViewDisk(m->index(1, 0));
    const long long reboots = sim.stat("Box", "reboots");
    auto again = answer("Yes", nullptr);
    clearTip();
    page->onClickedBtnFormatDisk();
    ASSERT_TRUE(waitFor([] { return tip() == "Formatting finished."; }, 15000)) << tip().toStdString();
    EXPECT_TRUE(waitFor([&] { return sim.stat("Box", "reboots") == reboots + 1; }, 15000));
}

TEST_F(StorageTest, DiskResultsOtherThanSuccess)
{
    seedDisks(diskBlock({{0, 3000, 100, 0}}));
    click(box, -1);
    auto* page = open<CDiskConfig>(26);
    ASSERT_TRUE(ready(page));
    QueuedSpy answers(logic, &CGlobalLogic::deviceConfigUpdated);
    auto feed = [&](long device, int result) {
        page->onClickedTableViewDisk(page->model()->index(1, 0));
        // A pending operation, answered before the device's own answer.
        auto yes = answer("Yes", nullptr);
        page->onClickedBtnRecoverDisk();
        clearTip();
        window->onDeviceConfigSaved(device, -1, 32, result);
    };
    // 0 is a failure, with no re-read.
    feed(box, 0);
    EXPECT_EQ(tip(), "Save config failed!");
    settleConfiguration(box);
    EXPECT_EQ(countAnswers(answers, 32), 0);
    // Another device's result is not this page's.
    feed(box + 100, 1);
    EXPECT_EQ(tip(), QString());
    feed(box, -15);
    EXPECT_EQ(tip(), "Permission denied.");
    feed(box, -4);
    EXPECT_EQ(tip(), "Timeout");
}

TEST_F(StorageTest, DiskCountsBeyondTheBlockAreClamped)
{
    QByteArray b = diskBlock({{0, 100, 50, 0}, {0, 200, 50, 0}, {0, 300, 50, 0}, {0, 400, 50, 0}});
    CBlockView v(&b);
    v.setI32(4, 100);      // disks
    v.setI32(12, 50);      // partitions of disk 0
    for (int i = 1; i < 16; ++i) {
        v.setI32(8 + 648 * i, i);
        v.setI32(8 + 648 * i + 4, 9);
        for (int j = 0; j < 4; ++j)
            v.setI32(8 + 648 * i + 8 + 160 * j, 5); // not listed
    }
    seedDisks(b);
    click(box, -1);
    auto* page = open<CDiskConfig>(26);
    ASSERT_TRUE(ready(page));
    ASSERT_EQ(page->model()->rowCount(), 5);
    EXPECT_EQ(page->model()->item(4, 0)->text(), "1-4");
    EXPECT_EQ(page->model()->item(0, 3)->text(), "1000 MB");
}

TEST_F(StorageTest, PartitionDialogSplitsTheDisk)
{
    const QByteArray served = diskBlock({{0, 3000, 10, 0}, {0, 2000, 10, 0}, {4, 1000, 10, 0}});
    seedDisks(served);
    click(box, -1);
    auto* page = open<CDiskConfig>(26);
    ASSERT_TRUE(ready(page));
    page->onClickedTableViewDisk(page->model()->index(1, 0));

    // 5500 leaves 500 for snapshots: refused, the dialog stays.
    QString refused;
    auto first = whenShown<CDiskPartitionWidget>([&refused](CDiskPartitionWidget* d) {
        d->recordEdit()->setText("5500");
        clearTip();
        d->findChild<QToolButton*>("toolButtonOK")->click();
        refused = tip() + (d->isVisible() ? " (open)" : "");
        d->findChild<QToolButton*>("toolButtonCancel")->click();
    });
    page->onClickedBtnPartitionDisk();
    EXPECT_TRUE(first->seen);
    EXPECT_EQ(refused, "The snapshot partition must be 0 MB (none) or at least 1024 MB. (open)");
    QCoreApplication::processEvents();
    EXPECT_EQ(writes(), 0);

    QString title, opened, follows, question;
    std::shared_ptr<devconfig_test::Watch> yes;
    auto dialog = whenShown<CDiskPartitionWidget>([&](CDiskPartitionWidget* d) {
        title = d->windowTitle();
        opened = d->recordEdit()->text() + "/" + d->pictureEdit()->text();
        d->recordEdit()->setText("4000");
        follows = d->pictureEdit()->text();
        yes = answer("Yes", &question);
        d->findChild<QToolButton*>("toolButtonOK")->click();
    });
    clearTip();
    page->onClickedBtnPartitionDisk();
    EXPECT_TRUE(dialog->seen);
    EXPECT_EQ(title, "Partition");
    EXPECT_EQ(opened, "5000/1000");
    EXPECT_EQ(follows, "2000");
    EXPECT_EQ(question, "The disk is split into a record partition of 4000 MB and a snapshot partition of 2000 MB. "
                        "Everything stored on it is erased. Continue?");
    ASSERT_TRUE(waitFor([] { return tip() == "Saved"; })) << tip().toStdString();
    const QByteArray sent = QByteArray::fromHex(QByteArray::fromStdString(sim.command("block Box 32 -1")).trimmed());
    const CBlockView op = CBlockView::reader(sent);
    EXPECT_EQ(op.i32(10376), 2);
    EXPECT_EQ(op.i32(10384), 0);
    EXPECT_EQ(op.i32(10392), 4000);
    EXPECT_EQ(op.i32(10396), 2000);
    // The disk is split so: a record and a snapshot partition.
    const QByteArray split = readBack(box, 32, -1);
    const CBlockView s = CBlockView::reader(split);
    EXPECT_EQ(s.i32(12), 2);
    EXPECT_EQ(s.i32(16), 0);
    EXPECT_EQ(s.i32(16 + 8), 4000);
    EXPECT_EQ(s.i32(16 + 160), 4);
    EXPECT_EQ(s.i32(16 + 160 + 8), 2000);
}

// A disk that has no snapshot partition opens the dialog with none, and OK
// takes it as it opened: the device keeps one record partition.
TEST_F(StorageTest, ADiskWithoutSnapshotPartitionIsTakenAsItOpens)
{
    seedDisks(diskBlock({{0, 3000, 10, 0}, {0, 2000, 10, 0}}));
    click(box, -1);
    auto* page = open<CDiskConfig>(26);
    ASSERT_TRUE(ready(page));
    page->onClickedTableViewDisk(page->model()->index(1, 0));
    QString opened, refused, question;
    std::shared_ptr<devconfig_test::Watch> yes;
    auto dialog = whenShown<CDiskPartitionWidget>([&](CDiskPartitionWidget* d) {
        opened = d->recordEdit()->text() + "/" + d->pictureEdit()->text();
        yes = answer("Yes", &question);
        clearTip();
        d->findChild<QToolButton*>("toolButtonOK")->click();
        refused = tip();
    });
    page->onClickedBtnPartitionDisk();
    EXPECT_TRUE(dialog->seen);
    EXPECT_EQ(opened, "5000/0");
    EXPECT_EQ(refused, QString());
    EXPECT_EQ(question, "The disk becomes one record partition of 5000 MB. Everything stored on it is erased. "
                        "Continue?");
    ASSERT_TRUE(waitFor([] { return tip() == "Saved"; })) << tip().toStdString();
    const QByteArray split = readBack(box, 32, -1);
    const CBlockView s = CBlockView::reader(split);
    EXPECT_EQ(s.i32(12), 1);
    EXPECT_EQ(s.i32(16), 0);
    EXPECT_EQ(s.i32(16 + 8), 5000);
}

// Every operation of the page asks what it does, never a bare "Continue?";
// "No" sends nothing.
TEST_F(StorageTest, EachDiskOperationSaysWhatItDoes)
{
    seedDisks(diskBlock({{0, 3000, 100, 0}}));
    click(box, -1);
    auto* page = open<CDiskConfig>(26);
    ASSERT_TRUE(ready(page));
    struct Case {
        void (CDiskConfig::*press)();
        const char* question;
    };
    const Case cases[] = {
        {&CDiskConfig::onClickedBtnReadWriteDisk,
         "The storage device becomes a working disk for reading and writing. Continue?"},
        {&CDiskConfig::onClickedBtnReadOnlyDisk,
         "The storage device becomes read-only; no recording on it is overwritten. Continue?"},
        {&CDiskConfig::onClickedBtnRedundantDisk,
         "The storage device becomes a redundant disk and keeps redundant recordings only. Continue?"},
        {&CDiskConfig::onClickedBtnSnapshotDisk,
         "The storage device becomes a snapshot disk and keeps snapshots only. Continue?"},
        {&CDiskConfig::onClickedBtnFormatDisk, "This erases all recordings on the storage device. Continue?"},
        {&CDiskConfig::onClickedBtnRecoverDisk,
         "This clears the error state of the storage device, which is then used again. Continue?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        page->onClickedTableViewDisk(page->model()->index(1, 0));
        QString question;
        auto no = answer("No", &question);
        (page->*c.press)();
        EXPECT_TRUE(no->seen);
        EXPECT_EQ(question, QString::fromLatin1(c.question));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(writes(), 0);
}

// A kind set on the page is what the page shows when it reads the disks
// again after the save, and again when it is opened anew: read-only, then
// read/write.
TEST_F(StorageTest, AKindSetIsKeptByTheDevice)
{
    seedDisks(diskBlock({{0, 3000, 1000, 0}, {0, 2000, 2000, 0}}));
    click(box, -1);
    auto* page = open<CDiskConfig>(26);
    ASSERT_TRUE(ready(page));
    QStandardItemModel* m = page->model();
    const auto kindOf = [&](int row) { return m->item(row, 1)->text().toStdString(); };
    ASSERT_EQ(kindOf(1), "Read/Write");
    struct Step {
        void (CDiskConfig::*press)();
        const char* shown;
    };
    for (const Step& step : {Step{&CDiskConfig::onClickedBtnReadOnlyDisk, "Read Only"},
                             Step{&CDiskConfig::onClickedBtnReadWriteDisk, "Read/Write"}}) {
        SCOPED_TRACE(step.shown);
        QueuedSpy answers(logic, &CGlobalLogic::deviceConfigUpdated);
        page->onClickedTableViewDisk(m->index(1, 0));
        auto yes = answer("Yes", nullptr);
        clearTip();
        (page->*step.press)();
        ASSERT_TRUE(waitFor([] { return tip() == "Saved"; }, 15000)) << tip().toStdString();
        ASSERT_TRUE(waitFor([&] { return countAnswers(answers, 32) == 1 && page->isEnabled(); }, 15000));
        EXPECT_EQ(kindOf(1), step.shown);
        EXPECT_EQ(kindOf(2), "Read/Write");
        // Opened anew: the page reads the disks again.
        QueuedSpy reread(logic, &CGlobalLogic::deviceConfigUpdated);
        window->onReturnMainPanel();
        page = open<CDiskConfig>(26);
        ASSERT_TRUE(waitFor([&] { return countAnswers(reread, 32) == 1 && page->isEnabled(); }, 15000));
        m = page->model();
        EXPECT_EQ(kindOf(1), step.shown);
    }
}

TEST_F(StorageTest, PartitionDialogClampsAndRefusals)
{
    CDiskPartitionWidget d;
    d.m_nRecordSize = 5000;
    d.m_nSnapSize = 1000;
    d.m_nDiskSize = 6000;
    d.show();
    EXPECT_EQ(d.recordEdit()->text(), "5000");
    struct Case {
        const char* typed;
        const char* record;
        const char* picture;
        int recordSize;
    };
    for (const Case& c : {Case{"7000", "6000", "0", 6000}, Case{"-5", "0", "6000", 0}, Case{"abc", "abc", "6000", 0},
                          Case{"4000", "4000", "2000", 4000}}) {
        SCOPED_TRACE(c.typed);
        d.recordEdit()->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(d.recordEdit()->text(), QString::fromLatin1(c.record));
        EXPECT_EQ(d.pictureEdit()->text(), QString::fromLatin1(c.picture));
        EXPECT_EQ(d.m_nRecordSize, c.recordSize);
        EXPECT_EQ(d.m_nRecordSize + d.m_nSnapSize, 6000);
    }
    // What OK takes: a record partition of 1024 MB or more, and a snapshot
    // partition of none or 1024 MB or more.
    struct Split {
        int record;
        const char* refused; // empty: accepted
    };
    for (const Split& c : {Split{0, "The record partition must be at least 1024 MB."},
                           Split{1023, "The record partition must be at least 1024 MB."},
                           Split{1024, ""}, Split{4976, ""}, Split{4977, "The snapshot partition must be 0 MB (none) "
                                                                         "or at least 1024 MB."},
                           Split{5999, "The snapshot partition must be 0 MB (none) or at least 1024 MB."},
                           Split{6000, ""}}) {
        SCOPED_TRACE(c.record);
        d.show();
        d.recordEdit()->setText(QString::number(c.record));
        ASSERT_EQ(d.m_nRecordSize + d.m_nSnapSize, 6000);
        clearTip();
        d.onBtnOK();
        EXPECT_EQ(tip(), QString::fromLatin1(c.refused));
        EXPECT_EQ(d.isVisible(), *c.refused != '\0');
        EXPECT_EQ(d.result(), *c.refused ? int(QDialog::Rejected) : int(QDialog::Accepted));
        d.setResult(QDialog::Rejected);
    }
    d.show();
    // The second field holds the snapshot partition, and says so.
    EXPECT_EQ(d.findChild<QLabel*>("labelPicturePartition")->text(), "Snapshot Partition");
    // The frame of the account dialogs: band ending at 151, dragged by its band.
    EXPECT_EQ(d.titleBand().gradientEnd, QColor(151, 151, 151));
    EXPECT_TRUE(d.isDragSpot(QPoint(100, 10)));
    EXPECT_FALSE(d.isDragSpot(d.recordEdit()->geometry().center()));
}

// ---- Restore defaults -------------------------------------------------------

// The groups the device offers decide what "All Default" checks and what
// goes out: a hidden group is never sent, nothing goes out without a checked
// group, and Apply asks first, naming the groups (and saying when they can
// cut the device off from this program). The device gets bytes 0 to 2 back
// as it gave them.
TEST_F(StorageTest, RestoreSendsOnlyTheShownGroupsAfterAQuestion)
{
    const struct {
        const char* offers; // bytes 0 to 2: Common Config, Camera Parameter, Encode Config
        QList<int> hidden;
    } cases[] = {
        {"\0\0\0", {9, 12, 4}},
        {"\1\0\1", {12}},
    };
    const QList<int> cutsOff = {7, 10}; // Network Config, User Manager
    for (const auto& c : cases) {
        SCOPED_TRACE(QByteArray(c.offers, 3).toHex().toStdString());
        give(box, 36, -1, QByteArray(c.offers, 3) + QByteArray(10, '\0'));
        window->onReturnMainPanel();
        click(box, -1);
        // The maintenance window shows its first tab, "Restore Defaults".
        auto* tabs = open<CToolManagerConfig>(31);
        ASSERT_TRUE(tabs);
        EXPECT_EQ(tabs->tabWidget()->currentIndex(), 0);
        auto* page = qobject_cast<CResumeDefaultConfig*>(tabs->tabWidget()->currentWidget());
        ASSERT_TRUE(page);
        ASSERT_TRUE(ready(page));
        for (int offset = 3; offset <= 12; ++offset)
            EXPECT_EQ(page->box(offset)->isHidden(), c.hidden.contains(offset)) << offset;

        // "All Default" checks the groups shown, and only them.
        page->allDefault()->click();
        for (int offset = 3; offset <= 12; ++offset)
            EXPECT_EQ(page->box(offset)->isChecked(), !c.hidden.contains(offset)) << offset;
        // Every shown box unchecked: nothing goes out, and the page says why.
        for (int offset = 3; offset <= 12; ++offset)
            page->box(offset)->setChecked(false);
        EXPECT_FALSE(page->allDefault()->isChecked());
        const long long before = writes();
        auto unasked = whenShown<CMessageBox>([](CMessageBox* b) { b->reject(); });
        clearTip();
        tabs->applyButton()->click();
        EXPECT_EQ(tip(), "Select the items to restore to their defaults.");
        EXPECT_FALSE(unasked->seen);
        unasked->cancelled = true;

        // Two groups: the question names them; "No" and closing the box
        // send nothing.
        page->box(3)->setChecked(true);
        page->box(5)->setChecked(true);
        QString question;
        for (const char* way : {"No", ""}) {
            auto asked = whenShown<CMessageBox>([way, &question](CMessageBox* b) {
                question = b->text();
                if (*way)
                    buttonWithText(b, QString::fromLatin1(way))->click();
                else
                    b->reject();
            });
            tabs->applyButton()->click();
            EXPECT_TRUE(asked->seen) << way;
        }
        EXPECT_EQ(question, CResumeDefaultConfig::question({"General Config", "Record Config"}, false));
        settleConfiguration(box);
        EXPECT_EQ(writes(), before);

        // "Yes": the two groups go out, in the device's restore words.
        auto yes = answer("Yes", &question);
        clearTip();
        tabs->applyButton()->click();
        EXPECT_TRUE(yes->seen);
        ASSERT_TRUE(waitFor([] { return tip() == "Restoring the defaults: Success"; })) << tip().toStdString();
        QByteArray expected = QByteArray(c.offers, 3) + QByteArray(10, '\0');
        expected[3] = 1;
        expected[5] = 1;
        EXPECT_EQ(QByteArray::fromHex(QByteArray::fromStdString(sim.command("block Box 36 -1")).trimmed()), expected);

        // "All Default" with the network and the accounts among the groups:
        // the question says they can cut the device off.
        page->allDefault()->click();
        yes = answer("Yes", &question);
        clearTip();
        tabs->applyButton()->click();
        EXPECT_TRUE(yes->seen);
        EXPECT_TRUE(question.contains("cut the device off")) << question.toStdString();
        ASSERT_TRUE(waitFor([] { return tip() == "Restoring the defaults: Success"; })) << tip().toStdString();
        expected = QByteArray(c.offers, 3);
        for (int offset = 3; offset <= 12; ++offset)
            expected += c.hidden.contains(offset) ? '\0' : '\1';
        EXPECT_EQ(QByteArray::fromHex(QByteArray::fromStdString(sim.command("block Box 36 -1")).trimmed()), expected);
        for (int offset : cutsOff)
            EXPECT_TRUE(question.contains(page->box(offset)->text())) << offset;
        // Unchecking one box clears "All Default".
        page->box(5)->setChecked(false);
        EXPECT_FALSE(page->allDefault()->isChecked());
    }
}

// A restore that takes effect after a restart asks in restore words.
TEST_F(StorageTest, RestoreThatNeedsARestartSaysSo)
{
    give(box, 36, -1, zeroBlock(13));
    sim.command("set Box reboot_commands 36");
    click(box, -1);
    auto* tabs = open<CToolManagerConfig>(31);
    ASSERT_TRUE(tabs);
    auto* page = qobject_cast<CResumeDefaultConfig*>(tabs->tabWidget()->currentWidget());
    ASSERT_TRUE(page && ready(page));
    page->box(3)->setChecked(true);
    QString restart;
    auto yes = answer("Yes", nullptr);
    tabs->applyButton()->click();
    EXPECT_TRUE(yes->seen);
    auto no = answer("No", &restart);
    EXPECT_TRUE(waitFor([&] { return no->seen; }, 15000));
    EXPECT_EQ(restart, "Defaults restored. They take effect after the device restarts. Restart now?");
    settleConfiguration(box);
    EXPECT_EQ(sim.stat("Box", "reboots"), 0);
}

// ---- Reboot page ------------------------------------------------------------

TEST_F(StorageTest, RebootPageOpensAnEmptyDialogAndSendsNothing)
{
    click(box, -1);
    const long long reads = sim.stat("Box", "config_reads");
    QueuedSpy answers(logic, &CGlobalLogic::deviceConfigUpdated);
    auto* page = new CRebootDevcie(window);
    int children = -1;
    bool enabled = false;
    bool modal = false;
    auto shown = whenShown<QDialog>([&](QDialog* d) {
        modal = d->isModal();
        children = d->findChildren<QWidget*>().size();
        enabled = page->isEnabled();
        d->reject();
    });
    page->show();
    EXPECT_TRUE(shown->seen);
    EXPECT_TRUE(modal);
    EXPECT_EQ(children, 0);
    EXPECT_TRUE(enabled);
    settleConfiguration(box);
    EXPECT_EQ(answersBesideSentinels(answers), 0);
    EXPECT_EQ(writes(), 0);
    if (reads >= 0) {
        EXPECT_EQ(sim.stat("Box", "config_reads"), reads);
    }
    delete page;
}

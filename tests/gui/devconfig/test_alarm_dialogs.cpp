// The alarm period dialog and the motion region dialog on their own.

#include "devconfig/alarm/CAlarmPeriod.h"
#include "devconfig/alarm/CAreaSelect.h"
#include "devconfig/alarm/CMotionDetectArea.h"
#include "devconfig/frame/CBlockView.h"
#include "shell/FancyMessageBox.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

namespace {

// Each day takes 168 bytes: six sections of 28 bytes, each holding seven 4-byte ints. For example,
// day 2, section 1, field 5 sits at offset 2*168 + 1*28 + 5*4 = 384.
qint32 field(const QByteArray& s, int day, int section, int f)
{
    return CBlockView::reader(s).i32(day * 168 + section * 28 + f * 4);
}

// Writes with the same layout through a CBlockView on the array.
void setField(QByteArray& s, int day, int section, int f, qint32 v)
{
    CBlockView(&s).setI32(day * 168 + section * 28 + f * 4, v);
}

} // namespace

TEST(CAlarmPeriod, LoadShowsTodayAndCorrectsTypedTimes)
{
    CAlarmPeriod dialog;
    QByteArray schedule(CAlarmPeriod::kScheduleSize, '\0');
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so % 7 turns Sunday into 0 to match the
    // day combo's index.
    const int today = QDate::currentDate().dayOfWeek() % 7;
    // Fields 0, 1 and 5 are the section's tick, its begin hour (shown in time field 0) and its end
    // minute (shown in time field 3).
    setField(schedule, today, 0, 0, 1);
    setField(schedule, today, 0, 1, 5);
    setField(schedule, today, 0, 5, 30);
    // Field 3 has no time field, so its value must come through the edits below unchanged.
    setField(schedule, today, 5, 3, 77); // section 6 passes through
    dialog.setTimePreiod(schedule, true);
    EXPECT_EQ(dialog.weekCombo()->currentIndex(), today);
    EXPECT_TRUE(dialog.sectionBox(0)->isChecked());
    EXPECT_EQ(dialog.timeField(0, 0)->text(), "5");
    EXPECT_EQ(dialog.timeField(0, 3)->text(), "30");

    // "30" in a begin hour gives "24" and minute "0"; "75" in a minute "59";
    // an emptied field "0".
    dialog.timeField(1, 0)->selectAll();
    // Typed as keystrokes so that the dialog's text handlers run: a begin hour of 30 is clamped to
    // 24, and 24 forces the begin minute to 0.
    QTest::keyClicks(dialog.timeField(1, 0), "30");
    EXPECT_EQ(dialog.timeField(1, 0)->text(), "24");
    EXPECT_EQ(dialog.timeField(1, 1)->text(), "0");
    dialog.timeField(1, 3)->selectAll();
    QTest::keyClicks(dialog.timeField(1, 3), "75");
    EXPECT_EQ(dialog.timeField(1, 3)->text(), "59");
    // Clearing the text also goes through the handler, which writes "0" back.
    dialog.timeField(2, 2)->setText("");
    EXPECT_EQ(dialog.timeField(2, 2)->text(), "0");
    // No minus sign gets in.
    dialog.timeField(2, 0)->selectAll();
    // The minus sign is dropped and only the digit stays.
    QTest::keyClicks(dialog.timeField(2, 0), "-3");
    EXPECT_EQ(dialog.timeField(2, 0)->text(), "3");

    // The edits reach the working schedule before OK: section 1 holds begin hour 24 and end minute
    // 59.
    const QByteArray& w = dialog.workingSchedule();
    EXPECT_EQ(field(w, today, 1, 1), 24);
    EXPECT_EQ(field(w, today, 1, 5), 59);
    EXPECT_EQ(field(w, today, 5, 3), 77);

    // Cancel restores the loaded schedule and emits nothing.
    QSignalSpy confirmed(&dialog, &CAlarmPeriod::getAlarmPeriod);
    // After Cancel, the working schedule equals the loaded array byte for byte.
    dialog.onbtnCancel();
    EXPECT_EQ(dialog.workingSchedule(), schedule);
    EXPECT_EQ(confirmed.size(), 0);
}

TEST(CAlarmPeriod, OkChecksTickedSectionsAndAllDaysCopiesSunday)
{
    // Created before the dialog so that its notice lands in the singleton whose text is read after
    // OK.
    FancyMessageBox::instance();
    CAlarmPeriod dialog;
    QByteArray schedule(CAlarmPeriod::kScheduleSize, '\0');
    // Each day gets a different field-3 value, 40 to 46, so a copy across all days that overwrote
    // the field would show.
    for (int d = 0; d < 7; ++d)
        setField(schedule, d, 2, 3, 40 + d); // begin seconds stay per day
    // Sunday's section 1 is ticked, with begin hour 8 and end hour 9.
    setField(schedule, 0, 1, 0, 1);
    setField(schedule, 0, 1, 1, 8);
    setField(schedule, 0, 1, 4, 9);
    dialog.setTimePreiod(schedule, true);
    QSignalSpy confirmed(&dialog, &CAlarmPeriod::getAlarmPeriod);

    // On Monday, section 0 is given begin 08:01 and end 08:00, which OK refuses.
    dialog.weekCombo()->setCurrentIndex(1);
    dialog.sectionBox(0)->setChecked(true);
    dialog.timeField(0, 0)->setText("8");
    dialog.timeField(0, 1)->setText("1");
    dialog.timeField(0, 2)->setText("8");
    dialog.timeField(0, 3)->setText("0");
    // Cleared so the check below sees only the notice this OK raises.
    FancyMessageBox::instance()->setText(QString());
    dialog.onbtnOK();
    EXPECT_EQ(FancyMessageBox::instance()->text(), "The begin time is later than the end time.");
    EXPECT_EQ(confirmed.size(), 0);
    // A day change with the bad section keeps Monday shown.
    dialog.weekCombo()->setCurrentIndex(3);
    EXPECT_EQ(dialog.weekCombo()->currentIndex(), 1);
    EXPECT_EQ(dialog.timeField(0, 1)->text(), "1");
    // 08:00 to 08:00 passes.
    dialog.timeField(0, 1)->setText("0");
    // Index 7 lies past the seven days 0 to 6; it shows Sunday's sections, so section 1 reads hour
    // 8.
    dialog.weekCombo()->setCurrentIndex(7);
    EXPECT_EQ(dialog.timeField(1, 0)->text(), "8"); // Sunday shown
    // With index 7 chosen, OK copies Sunday's shown fields to every day, so Monday's ticked
    // section 0 becomes unticked, while each day keeps its own field 3.
    dialog.onbtnOK();
    ASSERT_EQ(confirmed.size(), 1);
    const QByteArray& w = dialog.workingSchedule();
    for (int d = 0; d < 7; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(field(w, d, 1, 0), 1);
        EXPECT_EQ(field(w, d, 1, 1), 8);
        EXPECT_EQ(field(w, d, 1, 4), 9);
        EXPECT_EQ(field(w, d, 0, 0), 0); // Monday's edit replaced by Sunday's
        EXPECT_EQ(field(w, d, 2, 3), 40 + d);
    }
}

TEST(CAlarmPeriod, TimeLineGeometry)
{
    CAlarmPeriod dialog;
    // Maps minutes of the day to an x position: 0 gives 120, 720 gives 390, and 1440 gives 661.
    EXPECT_EQ(dialog.timeLineX(12 * 60), 390);
    EXPECT_EQ(dialog.timeLineX(24 * 60), 661);
    EXPECT_EQ(dialog.timeLineX(0), 120);
}

TEST(CAlarmPeriod, FillTimeFieldsShowsSundaysSections)
{
    CAlarmPeriod dialog;
    QByteArray schedule(CAlarmPeriod::kScheduleSize, '\0');
    setField(schedule, 0, 3, 0, 1);
    setField(schedule, 0, 3, 1, 7);
    setField(schedule, 0, 3, 2, 30);
    setField(schedule, 0, 3, 4, 19);
    setField(schedule, 0, 3, 5, 45);
    setField(schedule, 2, 3, 1, 5); // Tuesday's section 4 stays Tuesday's
    dialog.setTimePreiod(schedule, true);
    // Even with Tuesday chosen, fillTimeFields shows Sunday's section 3 (7:30 to 19:45), not
    // Tuesday's own field, and the all-zero section 0 shows unticked with "0".
    dialog.weekCombo()->setCurrentIndex(2);
    dialog.fillTimeFields();
    EXPECT_TRUE(dialog.sectionBox(3)->isChecked());
    EXPECT_EQ(dialog.timeField(3, 0)->text(), "7");
    EXPECT_EQ(dialog.timeField(3, 1)->text(), "30");
    EXPECT_EQ(dialog.timeField(3, 2)->text(), "19");
    EXPECT_EQ(dialog.timeField(3, 3)->text(), "45");
    EXPECT_FALSE(dialog.sectionBox(0)->isChecked());
    EXPECT_EQ(dialog.timeField(0, 0)->text(), "0");
}

TEST(CMotionDetectArea, CellSizeFollowsTheGrid)
{
    // A 352 by 288 area; its cell size stays (0, 0) until computeCellSize runs.
    CMotionDetectArea area(nullptr, 352, 288);
    EXPECT_EQ(area.cellSize(), QPoint(0, 0)) << "not computed yet";
    area.computeCellSize();
    // The default grid is 12 rows by 16 columns: 352/16 = 22 and 288/12 = 24.
    EXPECT_EQ(area.cellSize(), QPoint(352 / 16, 288 / 12));
    // setGridSize takes rows, then columns: 352/22 = 16 and 288/18 = 16.
    ASSERT_TRUE(area.setGridSize(18, 22));
    area.computeCellSize();
    EXPECT_EQ(area.cellSize(), QPoint(352 / 22, 288 / 18));
}

TEST(CAreaSelect, RegionLoadsDragsAndStores)
{
    CAreaSelect dialog;
    // The 128 bytes hold 32 little-endian 32-bit row masks, in which bit c marks column c.
    QByteArray masks(128, '\0');
    masks[0] = 1;
    // Row 20's mask lies past the 18 rows loaded, so none of its bits show.
    masks[4 * 20] = 0x55; // beyond 18 rows: not taken
    dialog.setRegion(18, 22, masks);
    dialog.show();
    CMotionDetectArea* area = dialog.area();
    EXPECT_EQ(area->rows(), 18);
    EXPECT_EQ(area->columns(), 22);
    EXPECT_TRUE(area->cell(0, 0));
    int selected = 0;
    for (int r = 0; r < 18; ++r)
        for (int c = 0; c < 22; ++c)
            selected += area->cell(r, c) ? 1 : 0;
    EXPECT_EQ(selected, 1);

    // A drag from (2, 3) to (5, 7) selects rows 2-5, columns 3-7.
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, area->cellCentre(2, 3));
    // A move with the left button held, sent straight to the area, carries the drag to cell (5,
    // 7).
    QMouseEvent move(QEvent::MouseMove, area->cellCentre(5, 7), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, area->cellCentre(5, 7));
    dialog.onbtnOK();
    const QByteArray out = dialog.getRegion();
    auto mask = [&out](int r) { return qFromLittleEndian<quint32>(out.constData() + 4 * r); };
    // Row 0 keeps its loaded bit, and rows 2 to 5 get 0xF8, which is bits 3 to 7.
    EXPECT_EQ(mask(0), 1u);
    EXPECT_EQ(mask(1), 0u);
    for (int r = 2; r <= 5; ++r)
        EXPECT_EQ(mask(r), 0xF8u) << r; // bits 3-7
    EXPECT_EQ(mask(6), 0u);

    // A region outside 1-32 rows is not taken.
    dialog.setRegion(0, 0, QByteArray(128, '\0'));
    EXPECT_EQ(dialog.rows(), 18);
    dialog.setRegion(40, 10, QByteArray(128, '\0'));
    EXPECT_EQ(dialog.rows(), 18);

    // Cancel keeps the masks; Select All sets the shown rows' bits.
    dialog.show();
    // Select All followed by Cancel leaves the region as the last OK stored it.
    dialog.onSelectAll();
    dialog.onbtnCancel();
    EXPECT_EQ(dialog.getRegion(), out);
    dialog.show();
    dialog.onSelectAll();
    dialog.onbtnOK();
    // After OK, row 0 has all 22 column bits set: (1 << 22) - 1.
    EXPECT_EQ(qFromLittleEndian<quint32>(dialog.getRegion().constData()), (1u << 22) - 1);
}

// The week plan record, its day bars and hour ruler (read from rendered
#include <QtTest/QtTest>
// images) and the period editor.

#include "recording/plan/CRecordPlanPeriodTextWidget.h"
#include "recording/plan/CRecordPlanPeriodWidget.h"
#include "recording/plan/CRecordPlanTimWeekDayWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QTimeEdit>
#include <QToolButton>

#include <cstring>

namespace {

// Reads the 4-byte word at a byte offset; memcpy avoids an unaligned or type-punned read.
int32_t wordAt(const RecordPlanTimeInfo& plan, size_t offset)
{
    int32_t v;
    std::memcpy(&v, reinterpret_cast<const char*>(&plan) + offset, sizeof v);
    return v;
}

// Checks the record's layout word by word: DeviceID at 0, Channel at 4, and the type, start and
// end of Days[1]'s first period at 88, 92 and 96.
TEST(RecordPlanTimeRecord, MondayPeriodLiesAtEightyEight)
{
    RecordPlanTimeInfo plan{};
    plan.DeviceID = 7;
    plan.Channel = 2;
    plan.Days[1].Periods[0] = {4, 28800, 64800};
    // Every other 4-byte word must read 0, since the record was value-initialized.
    for (size_t off = 0; off < sizeof plan; off += 4) {
        int32_t want = 0;
        if (off == 0)
            want = 7;
        else if (off == 4)
            want = 2;
        else if (off == 88)
            want = 4;
        else if (off == 92)
            want = 28800;
        else if (off == 96)
            want = 64800;
        EXPECT_EQ(wordAt(plan, off), want) << off;
    }
}

QImage render(QWidget& w)
{
    // The white fill comes first, so pixels the widget does not paint read as white.
    QImage image(w.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    w.render(&image);
    return image;
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    // Counts paint events and returns false, so the widget still paints.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST(RecordPlanBars, HourLinesCellsAndLanes)
{
    // The expected colours of the grid lines, the empty cells and the normal, motion and alarm
    // lanes.
    const QColor grid(240, 240, 240), cell(112, 146, 190), normal(0, 255, 0), motion(128, 238, 255),
        alarm(255, 0, 0);
    CRecordPlanTimWeekDayWidget bar(3);
    // 252 px wide: a 6 px margin on each side and 240 px for 24 hours, 10 px an hour, so hour h
    // sits at x = 6 + 10h. 42 px high gives three lanes of 14 px.
    bar.resize(252, 42);
    QImage zero = render(bar);
    for (int h = 0; h <= 24; ++h)
        EXPECT_EQ(QColor(zero.pixel(6 + 10 * h, 20)), grid) << h;
    // A zero plan: every cell in its colour, nothing else between the lines.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 24; ++c)
            EXPECT_EQ(QColor(zero.pixel(6 + 10 * c + 5, 14 * r + 7)), cell) << r << ":" << c;

    RecordPlanTimeInfo plan{};
    // Type 5 = 4 + 1 fills lane 0 (normal) and lane 2 (alarm) and leaves lane 1 empty; type 2,
    // below, fills lane 1.
    plan.Days[3].Periods[0] = {5, 0, 86399};
    plan.Days[2].Periods[0] = {2, 0, 86399}; // another day: never drawn
    bar.setPlan(&plan);
    QImage drawn = render(bar);
    EXPECT_EQ(QColor(drawn.pixel(100, 7)), normal);
    EXPECT_EQ(QColor(drawn.pixel(100, 21)), cell);
    EXPECT_EQ(QColor(drawn.pixel(100, 35)), alarm);
    // The last pixel of a period ending at 86399 s: 240 * 86399 / 86400 = 239 in integer division,
    // so x = 6 + 239 - 1 = 244.
    EXPECT_EQ(QColor(drawn.pixel(6 + 240 * 86399 / 86400 - 1, 7)), normal);

    // 08:00 to 10:00 covers x 86 to 106. x 91 (8.5 h) is in motion colour, and x 81 (7.5 h) is an
    // empty cell.
    plan.Days[3].Periods[0] = {2, 8 * 3600, 10 * 3600};
    bar.setPlan(&plan);
    drawn = render(bar);
    EXPECT_EQ(QColor(drawn.pixel(6 + 85, 21)), motion);
    EXPECT_EQ(QColor(drawn.pixel(6 + 75, 21)), cell);
}

TEST(RecordPlanBars, RepaintsOnlyWhenGivenAPlan)
{
    CRecordPlanTimWeekDayWidget bar(0);
    bar.resize(252, 42);
    PaintCounter counter;
    bar.installEventFilter(&counter);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QCoreApplication::processEvents();
    // Counts the paints after exposure; five more event rounds must add none, so the bar does not
    // keep repainting itself.
    const int settled = counter.paints;
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, settled);
    RecordPlanTimeInfo plan{};
    bar.setPlan(&plan);
    // setPlan schedules a repaint that arrives later, so the count is polled.
    QTRY_VERIFY(counter.paints > settled);
    const int after = counter.paints;
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, after);
}

TEST(RecordPlanBars, RulerTicksStandOverTheHourLines)
{
    CRecordPlanPeriodTextWidget ruler;
    ruler.resize(252, 20);
    const QImage image = render(ruler);
    // 48 half-hour ticks 5 px apart, starting at the bar's 6 px margin, so each hour tick stands
    // over an hour line.
    for (int k = 0; k <= 48; ++k) {
        const int x = 6 + 5 * k;
        EXPECT_EQ(QColor(image.pixel(x, 18)), QColor(Qt::black)) << k;
        // Full ticks on the hours, short ones (from y 16) on the half hours.
        EXPECT_EQ(QColor(image.pixel(x, 13)) == QColor(Qt::black), k % 2 == 0) << k;
    }
}

class PeriodEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Day 3 has two periods: 01:00 to 02:00 of type 4, and 36000 to 40000 s of type 3.
        plan.DeviceID = 7;
        plan.Channel = 2;
        plan.Days[3].PeriodNum = 2;
        plan.Days[3].Periods[0] = {4, 3600, 7200};
        plan.Days[3].Periods[1] = {3, 36000, 40000};
    }
    template <typename T> static T* child(QWidget* w, const QString& name)
    {
        T* c = w->findChild<T*>(name);
        // Reports a missing child by name but still returns null.
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    RecordPlanTimeInfo plan{};
};

TEST_F(PeriodEditorTest, EditedDayDisabledAndAllWeekTicksTheOthers)
{
    // The editor is for day 3, so the Wednesday box belongs to the edited day and stays disabled.
    CRecordPlanPeriodWidget editor(&plan, 3);
    editor.show();
    EXPECT_EQ(editor.windowTitle(), "Record Plan Time");
    EXPECT_FALSE(child<QCheckBox>(&editor, "checkBoxWednesday")->isEnabled());
    // The first period's end, 7200 s, shows as 02:00. Type 4 ticks Normal; type 3 ticks Alarm and
    // Montion but not Normal.
    EXPECT_EQ(child<QTimeEdit>(&editor, "timeEditEndTime_1")->time(), QTime(2, 0, 0));
    EXPECT_TRUE(child<QCheckBox>(&editor, "checkBoxNormal_1")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(&editor, "checkBoxAlarm_2")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(&editor, "checkBoxMontion_2")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(&editor, "checkBoxNormal_2")->isChecked());
    const char* others[] = {"checkBoxSunday", "checkBoxMonday", "checkBoxTuesday", "checkBoxThursday",
                            "checkBoxFriday", "checkBoxSaturday"};
    // All Week ticks and unticks the six other days, never the edited one.
    child<QCheckBox>(&editor, "checkBoxAllWeek")->setChecked(true);
    for (const char* n : others)
        EXPECT_TRUE(child<QCheckBox>(&editor, n)->isChecked()) << n;
    EXPECT_FALSE(child<QCheckBox>(&editor, "checkBoxWednesday")->isChecked());
    child<QCheckBox>(&editor, "checkBoxAllWeek")->setChecked(false);
    for (const char* n : others)
        EXPECT_FALSE(child<QCheckBox>(&editor, n)->isChecked()) << n;
}

TEST_F(PeriodEditorTest, AcceptCopiesTheDayAndCancelKeepsThePlan)
{
    CRecordPlanPeriodWidget editor(&plan, 3);
    editor.show();
    // Period 3 gets only an end time, 23:59:59 = 86399 s, and no type box, so its RecordType is 0.
    child<QTimeEdit>(&editor, "timeEditEndTime_3")->setTime(QTime(23, 59, 59));
    child<QCheckBox>(&editor, "checkBoxFriday")->setChecked(true);
    child<QCheckBox>(&editor, "checkBoxSaturday")->setChecked(true);
    child<QToolButton>(&editor, "toolButtonOK")->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    RecordPlanTimeInfo out{};
    ASSERT_TRUE(editor.getPlan(&out));
    EXPECT_EQ(out.Days[3].Periods[2].EndTime, 86399);
    EXPECT_EQ(out.Days[3].Periods[2].RecordType, 0);
    EXPECT_EQ(out.Days[3].Periods[1].RecordType, 3);
    // Friday and Saturday (days 5 and 6) become byte-for-byte copies of day 3, PeriodNum 2
    // included, while Thursday stays as in plan.
    for (int d : {5, 6})
        EXPECT_EQ(std::memcmp(&out.Days[d], &out.Days[3], sizeof out.Days[3]), 0) << d;
    EXPECT_EQ(out.Days[5].PeriodNum, 2);
    EXPECT_EQ(std::memcmp(&out.Days[4], &plan.Days[4], sizeof plan.Days[4]), 0);
    EXPECT_EQ(out.DeviceID, 7);

    // Both ways of cancelling, the button and Escape, reject the dialog after edits.
    for (int way = 0; way < 2; ++way) {
        CRecordPlanPeriodWidget cancelled(&plan, 3);
        cancelled.show();
        child<QTimeEdit>(&cancelled, "timeEditStartTime_1")->setTime(QTime(5, 0, 0));
        child<QCheckBox>(&cancelled, "checkBoxFriday")->setChecked(true);
        if (way == 0) {
            child<QToolButton>(&cancelled, "toolButtonCancel")->click();
        } else {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&cancelled, &esc);
        }
        EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    }
}

} // namespace

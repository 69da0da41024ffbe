/*
 * Dialog that edits the six recording periods of one weekday in a private copy of a week plan, and
 * can copy them to other ticked weekdays. The constructor copies the given plan into m_plan,
 * builds the form and disables the edited day's box. Every show loads that day's periods into the
 * controls; OK writes them back into m_plan and accepts, and getPlan hands the copy out. The
 * caller's plan is never written, so it must call getPlan after OK to take the edit.
 */
#include "CRecordPlanPeriodWidget.h"

#include "recording/DayTime.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTime>
#include <QTimeEdit>
#include <QToolButton>

#include <cstring>

CRecordPlanPeriodWidget::CRecordPlanPeriodWidget(const RecordPlanTimeInfo* plan, int day, QWidget* parent)
    : CFramelessDialog(parent)
    , m_day(day)
{
    // With a null plan, m_plan keeps its initial value.
    if (plan)
        std::memcpy(&m_plan, plan, sizeof m_plan);
    setTitleBand(greyBand());
    buildForm();
    setWindowTitle(tr("Record Plan Time"));
    // The edited day's own box is disabled: that day is always saved, and All Week skips it.
    if (day >= 0 && day < 7)
        m_dayBoxes[day]->setEnabled(false);
    connect(m_ok, &QToolButton::clicked, this, &CRecordPlanPeriodWidget::onBtnOK);
    connect(m_cancel, &QToolButton::clicked, this, &CRecordPlanPeriodWidget::onBtnCancel);
    connect(m_allWeek, &QCheckBox::stateChanged, this, &CRecordPlanPeriodWidget::onSelectAllWeek);
}

void CRecordPlanPeriodWidget::buildForm()
{
    setObjectName(QStringLiteral("CRecordPlanPeriodWidget"));
    resize(552, 497);
    auto* outer = new QGridLayout(this);
    outer->setSpacing(10);
    outer->setContentsMargins(55, 40, 40, 20);

    auto* periods = new QGridLayout;
    periods->setSpacing(20);
    periods->addWidget(new QLabel(tr("Normal"), this), 0, 4);
    periods->addWidget(new QLabel(tr("Motion"), this), 0, 5);
    periods->addWidget(new QLabel(tr("Alarm"), this), 0, 6);
    // The five lists are filled in period order, so index p in each refers to period p + 1 on
    // screen.
    for (int n = 1; n <= 6; ++n) {
        auto* label = new QLabel(tr("Period %1").arg(n), this);
        label->setObjectName(QStringLiteral("labelPeriod_%1").arg(n));
        periods->addWidget(label, n, 0);
        auto* start = new QTimeEdit(this);
        start->setObjectName(QStringLiteral("timeEditStartTime_%1").arg(n));
        periods->addWidget(start, n, 1);
        periods->addWidget(new QLabel(QStringLiteral("--"), this), n, 2);
        auto* end = new QTimeEdit(this);
        end->setObjectName(QStringLiteral("timeEditEndTime_%1").arg(n));
        periods->addWidget(end, n, 3);
        auto* normal = new QCheckBox(this);
        normal->setObjectName(QStringLiteral("checkBoxNormal_%1").arg(n));
        auto* motion = new QCheckBox(this);
        motion->setObjectName(QStringLiteral("checkBoxMontion_%1").arg(n));
        auto* alarm = new QCheckBox(this);
        alarm->setObjectName(QStringLiteral("checkBoxAlarm_%1").arg(n));
        periods->addWidget(normal, n, 4);
        periods->addWidget(motion, n, 5);
        periods->addWidget(alarm, n, 6);
        m_startEdits << start;
        m_endEdits << end;
        m_normalBoxes << normal;
        m_motionBoxes << motion;
        m_alarmBoxes << alarm;
    }
    outer->addLayout(periods, 0, 0);

    auto* week = new QGroupBox(tr("Week Day"), this);
    week->setObjectName(QStringLiteral("groupBox"));
    week->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    week->setMinimumSize(450, 100);
    auto* holder = new QWidget(week);
    holder->setObjectName(QStringLiteral("layoutWidget"));
    holder->setGeometry(20, 30, 421, 61);
    auto* days = new QGridLayout(holder);
    days->setSpacing(10);
    days->setContentsMargins(0, 0, 0, 0);
    const char* names[7] = {"checkBoxSunday",   "checkBoxMonday", "checkBoxTuesday", "checkBoxWednesday",
                            "checkBoxThursday", "checkBoxFriday", "checkBoxSaturday"};
    const QString texts[7] = {tr("Sunday"),   tr("Monday"), tr("Tuesday"), tr("Wednesday"),
                              tr("Thursday"), tr("Friday"), tr("Saturday")};
    for (int d = 0; d < 7; ++d) {
        auto* box = new QCheckBox(texts[d], holder);
        box->setObjectName(QLatin1String(names[d]));
        // Four columns: Sunday to Wednesday on row 0, Thursday to Saturday on row 1, and All Week
        // in the free cell at row 1, column 3.
        days->addWidget(box, d / 4, d % 4);
        m_dayBoxes << box;
    }
    m_allWeek = new QCheckBox(tr("All Week"), holder);
    m_allWeek->setObjectName(QStringLiteral("checkBoxAllWeek"));
    days->addWidget(m_allWeek, 1, 3);
    outer->addWidget(week, 1, 0);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_ok = new QToolButton(this);
    m_ok->setObjectName(QStringLiteral("toolButtonOK"));
    m_ok->setText(tr("OK"));
    m_ok->setFixedSize(75, 25);
    m_cancel = new QToolButton(this);
    m_cancel->setObjectName(QStringLiteral("toolButtonCancel"));
    m_cancel->setText(tr("Cancel"));
    m_cancel->setFixedSize(75, 25);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(buttons, 2, 0);
}

bool CRecordPlanPeriodWidget::getPlan(RecordPlanTimeInfo* out) const
{
    if (out)
        std::memcpy(out, &m_plan, sizeof m_plan);
    // Always true; a null out only skips the copy.
    return true;
}

void CRecordPlanPeriodWidget::showEvent(QShowEvent* event)
{
    // Reloading on every show resets the controls to m_plan, dropping edits left by a cancel.
    if (event->type() == QEvent::Show)
        loadPeriods();
    CFramelessDialog::showEvent(event);
}

void CRecordPlanPeriodWidget::loadPeriods()
{
    // A day outside 0 to 6 leaves the controls at their defaults.
    if (m_day < 0 || m_day >= 7)
        return;
    const RecordPlanDayInfo& day = m_plan.Days[m_day];
    for (int p = 0; p < 6; ++p) {
        const auto& period = day.Periods[p];
        m_startEdits[p]->setTime(DayTime::timeOf(period.StartTime));
        m_endEdits[p]->setTime(DayTime::timeOf(period.EndTime));
        // RecordType is a bit set: 4 normal, 2 motion, 1 alarm; e.g. 5 ticks Normal and Alarm.
        m_normalBoxes[p]->setChecked(period.RecordType & 4);
        m_motionBoxes[p]->setChecked(period.RecordType & 2);
        m_alarmBoxes[p]->setChecked(period.RecordType & 1);
    }
}

void CRecordPlanPeriodWidget::savePeriods()
{
    if (m_day < 0 || m_day >= 7)
        return;
    RecordPlanDayInfo& day = m_plan.Days[m_day];
    for (int p = 0; p < 6; ++p) {
        auto& period = day.Periods[p];
        period.StartTime = DayTime::secondsOf(m_startEdits[p]->time());
        period.EndTime = DayTime::secondsOf(m_endEdits[p]->time());
        // Builds the same bits back, so Motion and Alarm ticked stores 3.
        period.RecordType = (m_alarmBoxes[p]->isChecked() ? 1 : 0) + (m_motionBoxes[p]->isChecked() ? 2 : 0)
                            + (m_normalBoxes[p]->isChecked() ? 4 : 0);
    }
    // Each ticked day gets a whole copy of the edited day, replacing all six of its periods.
    for (int j = 0; j < 7; ++j) {
        if (j != m_day && m_dayBoxes[j]->isChecked())
            m_plan.Days[j] = day;
    }
}

void CRecordPlanPeriodWidget::onBtnOK()
{
    savePeriods();
    accept();
}

void CRecordPlanPeriodWidget::onBtnCancel()
{
    // Closes without savePeriods, so m_plan keeps its last accepted state.
    close();
}

// Any state above Unchecked, partial included, ticks every day but m_day; Unchecked clears them.
// The edited day is left alone.
void CRecordPlanPeriodWidget::onSelectAllWeek(int state)
{
    for (int d = 0; d < 7; ++d) {
        if (d != m_day)
            m_dayBoxes[d]->setChecked(state > 0);
    }
}

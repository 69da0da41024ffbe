/*
 * Edits a weekly schedule held in m_working as little-endian 32-bit fields, seven days of four
 * sections each, with m_saved as the copy that Cancel restores. setTimePreiod loads a schedule and
 * shows today. showDay copies one day into the section check boxes and the hour and minute fields.
 * Edits are corrected by correctFields and written by storeSections to the selected day, or to all
 * seven days for All days. OK checks the enabled sections, then emits getAlarmPeriod, and
 * paintEvent draws each enabled section as a green bar.
 */
#include "CAlarmPeriod.h"

#include "shell/FancyMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QtEndian>

namespace {

constexpr int kSections = 4;
constexpr int kDays = 7;
// The index of the All days item, one past Saturday.
constexpr int kAllDays = 7;

// Field index of the schedule record: 0 enabled, 1 begin hour, 2 begin
// minute, 3 begin second, 4 end hour, 5 end minute, 6 end second.
constexpr int kTimeField[4] = {1, 2, 4, 5};

} // namespace

CAlarmPeriod::CAlarmPeriod(QWidget* parent)
    : CFramelessDialog(parent)
{
    setObjectName(QStringLiteral("PeriodSettingDlg"));
    setWindowTitle(tr("Alarm Schedule"));
    setTitleBand(greyBand());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(785, 615);
    // A zero-filled schedule lets value() and paintEvent read before the first load.
    m_working = QByteArray(kScheduleSize, '\0');
    m_saved = m_working;

    auto* week = new QLabel(tr("Week"), this);
    week->setObjectName(QStringLiteral("labelWeek"));
    week->setGeometry(40, 80, 78, 21);
    m_week = new QComboBox(this);
    m_week->setObjectName(QStringLiteral("comboBoxWeek"));
    m_week->setGeometry(120, 80, 161, 22);
    m_week->setStyleSheet(QStringLiteral("QComboBox::drop-list{height:30}"));
    const char* days[] = {QT_TR_NOOP("Sunday"),   QT_TR_NOOP("Monday"), QT_TR_NOOP("Tuesday"),
                          QT_TR_NOOP("Wednesday"), QT_TR_NOOP("Thursday"), QT_TR_NOOP("Friday"),
                          QT_TR_NOOP("Saturday"), QT_TR_NOOP("All days")};
    for (int i = 0; i < 8; ++i)
        m_week->addItem(tr(days[i]), i);

    // Allows empty text, which correctFields then turns into 0; the minute fields use the same
    // pattern.
    const QRegularExpression hour(QStringLiteral("^[0-9]{0,2}$"));
    for (int s = 0; s < kSections; ++s) {
        // Sections 0 and 2 sit in the left column and 1 and 3 in the right; sections 0-1 are at y
        // 120 and 2-3 at y 160.
        const int x = (s % 2) ? 360 : 40;
        const int y = 120 + (s / 2) * 40;
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("checkBoxTime%1").arg(s + 1));
        box->setGeometry(x, y, 71, 16);
        m_boxes << box;
        auto* group = new QWidget(this);
        group->setGeometry(x + 80, y, 218, 22);
        auto* row = new QHBoxLayout(group);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        const char* names[] = {"lineEditBeginHour%1", "lineEditBeginMinter%1", "lineEditEndHour%1",
                               "lineEditEndMinter%1"};
        const char* separators[] = {":", "--", ":"};
        for (int k = 0; k < 4; ++k) {
            auto* edit = new QLineEdit(group);
            edit->setObjectName(QString::fromLatin1(names[k]).arg(s + 1));
            edit->setMaxLength(2);
            // Digits only: the corrections keep hours within 0-24 and minutes within 0-59.
            edit->setValidator(new QRegularExpressionValidator(hour, edit));
            row->addWidget(edit);
            if (k < 3)
                row->addWidget(new QLabel(QLatin1String(separators[k]), group));
            // Appended four per section, in the order begin hour, begin minute, end hour, end
            // minute.
            m_fields << edit;
        }
    }
    const char* labels[] = {"labelSunday", "labelMonday", "labelTuesday", "labelWednesday",
                            "labelThursday", "labelFriday", "labelSaturday"};
    for (int d = 0; d < kDays; ++d) {
        auto* label = new QLabel(tr(days[d]), this);
        label->setObjectName(QLatin1String(labels[d]));
        // Room for the longest day name (and its translations) left of
        // the time line, centred on the day's row.
        label->setGeometry(16, 244 + 30 * d, 98, 24);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_timeLine = new QWidget(this);
    m_timeLine->setObjectName(QStringLiteral("widgetTimeLine"));
    m_timeLine->setGeometry(120, 250, 541, 201);
    // Only its geometry is used, by paintEvent; mouse events pass through to the dialog.
    m_timeLine->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* ok = new QToolButton(this);
    ok->setObjectName(QStringLiteral("toolButtonOK"));
    ok->setText(tr("OK"));
    ok->setGeometry(270, 480, 81, 31);
    auto* cancel = new QToolButton(this);
    cancel->setObjectName(QStringLiteral("toolButtonCancel"));
    cancel->setText(tr("Cancel"));
    cancel->setGeometry(410, 480, 81, 31);

    connect(ok, &QToolButton::clicked, this, &CAlarmPeriod::onbtnOK);
    connect(cancel, &QToolButton::clicked, this, &CAlarmPeriod::onbtnCancel);
    connect(m_week, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CAlarmPeriod::onWeekChanged);
    // Connected once: loading again never doubles them.
    for (QLineEdit* edit : qAsConst(m_fields))
        connect(edit, &QLineEdit::textChanged, this, &CAlarmPeriod::onTimeChanged);
    for (QCheckBox* box : qAsConst(m_boxes))
        connect(box, &QCheckBox::stateChanged, this, &CAlarmPeriod::onTimeStateChanged);
}

qint32 CAlarmPeriod::value(int day, int section, int field) const
{
    return qFromLittleEndian<qint32>(m_working.constData() + at(day, section, field));
}

void CAlarmPeriod::setValue(int day, int section, int field, qint32 v)
{
    qToLittleEndian<qint32>(v, m_working.data() + at(day, section, field));
}

void CAlarmPeriod::setTimePreiod(const QByteArray& schedule, bool flag)
{
    m_working = QByteArray(kScheduleSize, '\0');
    // A shorter schedule is replaced by zeros; a longer one is cut to kScheduleSize.
    if (schedule.size() >= kScheduleSize)
        m_working = schedule.left(kScheduleSize);
    m_saved = m_working;
    m_flag = flag;
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday). Modulo 7 maps Sunday to 0 to match the combo,
    // so Wednesday gives 3.
    const int today = QDate::currentDate().dayOfWeek() % 7;
    m_shownIndex = -1; // a load shows the new day without checking the old fields
    // Signals are blocked and onWeekChanged is called directly, so it runs even when today's index
    // is already selected.
    m_week->blockSignals(true);
    m_week->setCurrentIndex(today);
    m_week->blockSignals(false);
    onWeekChanged(today);
}

bool CAlarmPeriod::checkTimeSections() const
{
    for (int s = 0; s < kSections; ++s) {
        if (!m_boxes.at(s)->isChecked())
            continue;
        const int begin = timeField(s, 0)->text().toInt() * 60 + timeField(s, 1)->text().toInt();
        const int end = timeField(s, 2)->text().toInt() * 60 + timeField(s, 3)->text().toInt();
        // Begin and end are compared in minutes, and equal times pass. Example: 10:30 (630) to
        // 09:00 (540) fails.
        if (begin > end)
            return false;
    }
    return true;
}

void CAlarmPeriod::onWeekChanged(int index)
{
    if (index < 0)
        return;
    // Leaving a day that has an invalid enabled section puts the selection back; reselecting the
    // same index skips the check.
    if (m_shownIndex >= 0 && index != m_shownIndex && !checkTimeSections()) {
        // The fields stay with the day they belong to.
        m_week->blockSignals(true);
        m_week->setCurrentIndex(m_shownIndex);
        m_week->blockSignals(false);
        FancyMessageBox::showMessage(tr("The begin time is later than the end time."));
        return;
    }
    // m_guard keeps the field and box signals that showDay causes from correcting and storing the
    // values back.
    m_guard = true;
    // All days shows Sunday's values.
    showDay(index == kAllDays ? 0 : index);
    m_shownIndex = index;
    m_guard = false;
    update();
}

void CAlarmPeriod::fillTimeFields()
{
    showDay(0);
}

void CAlarmPeriod::showDay(int day)
{
    for (int s = 0; s < kSections; ++s) {
        for (int k = 0; k < 4; ++k)
            timeField(s, k)->setText(QString::number(value(day, s, kTimeField[k])));
        m_boxes.at(s)->setChecked(value(day, s, 0) != 0);
    }
}

void CAlarmPeriod::correctFields()
{
    for (int s = 0; s < kSections; ++s) {
        for (int k = 0; k < 4; ++k) {
            QLineEdit* field = timeField(s, k);
            if (field->text().isEmpty())
                field->setText(QStringLiteral("0"));
            const int v = field->text().toInt();
            const bool hourField = k == 0 || k == 2;
            // Hours of 25 or more become 24:00, and an hour of exactly 24 forces its minute to 0;
            // k + 1 is the minute field beside an hour field. Example: typing 30 as the begin hour
            // gives 24 and minute 0.
            if (hourField && v >= 25) {
                field->setText(QStringLiteral("24"));
                timeField(s, k + 1)->setText(QStringLiteral("0"));
            } else if (!hourField && v >= 60) {
                field->setText(QStringLiteral("59"));
            } else if (hourField && v == 24 && timeField(s, k + 1)->text() != QLatin1String("0")) {
                timeField(s, k + 1)->setText(QStringLiteral("0"));
            }
        }
    }
}

void CAlarmPeriod::storeSections()
{
    const int index = m_week->currentIndex();
    if (index < 0)
        return;
    // All days writes the same values into days 0 to 6.
    const int first = index == kAllDays ? 0 : index;
    const int last = index == kAllDays ? kDays - 1 : index;
    for (int d = first; d <= last; ++d) {
        for (int s = 0; s < kSections; ++s) {
            // Field 0 is the enabled flag, followed by the four shown time fields; the seconds are
            // left untouched.
            setValue(d, s, 0, m_boxes.at(s)->isChecked() ? 1 : 0);
            for (int k = 0; k < 4; ++k)
                setValue(d, s, kTimeField[k], timeField(s, k)->text().toInt());
        }
    }
}

void CAlarmPeriod::onTimeChanged(const QString&)
{
    if (m_guard)
        return;
    // Guarded because correcting sets text, which would re-enter this slot through textChanged.
    m_guard = true;
    correctFields();
    m_guard = false;
    storeSections();
    update();
}

void CAlarmPeriod::onTimeStateChanged(int)
{
    if (m_guard)
        return;
    storeSections();
    update();
}

void CAlarmPeriod::onbtnOK()
{
    if (!checkTimeSections()) {
        FancyMessageBox::showMessage(tr("The begin time is later than the end time."));
        return;
    }
    // Choosing All days only shows Sunday's values without storing them. This copy makes an
    // untouched All days view still apply Sunday to the whole week, seconds excepted.
    if (m_week->currentIndex() == kAllDays) {
        for (int d = 1; d < kDays; ++d) {
            for (int s = 0; s < kSections; ++s) {
                for (int f : {0, 1, 2, 4, 5})
                    setValue(d, s, f, value(0, s, f));
            }
        }
    }
    accept();
    // Emitted after accept; the alarm input page's handler then reads workingSchedule().
    emit getAlarmPeriod();
}

void CAlarmPeriod::onbtnCancel()
{
    // Edits made since the last load are dropped.
    m_working = m_saved;
    reject();
}

int CAlarmPeriod::timeLineX(int minutes) const
{
    const QRect r = m_timeLine->geometry();
    // Maps minutes of the day onto the time line's width. Example: noon, 720, gives 120 + 720 ×
    // 541 / 1440 = 390.
    return r.x() + (minutes * r.width()) / 1440;
}

void CAlarmPeriod::paintEvent(QPaintEvent* event)
{
    CFramelessDialog::paintEvent(event);
    QPainter painter(this);
    const QRect r = m_timeLine->geometry();
    const int left = r.x();
    const int right = r.x() + r.width();
    const int top = r.y();
    const int bottom = r.y() + r.height();
    // With the 541 × 201 time line, rows are 28 pixels high and columns 45 wide. rowY(7) is the
    // bottom, so the last row takes the remainder, 33 pixels.
    const int rowHeight = (bottom - top) / 7;
    const int columnWidth = (right - left) / 12;
    auto rowY = [&](int i) { return i >= 7 ? bottom : top + i * rowHeight; };
    painter.fillRect(QRect(left, top, right - left + 1, bottom - top + 1), Qt::white);
    for (int d = 0; d < kDays; ++d) {
        for (int s = 0; s < kSections; ++s) {
            if (value(d, s, 0) == 0)
                continue;
            const int begin = value(d, s, 1) * 60 + value(d, s, 2);
            const int end = value(d, s, 4) * 60 + value(d, s, 5);
            const int xb = timeLineX(begin);
            // The end is clamped to the right edge, and a section whose begin lies past its end is
            // not drawn.
            const int xe = qMin(timeLineX(end), right);
            if (xb > xe)
                continue;
            painter.fillRect(QRect(xb, rowY(d) + 1, xe - xb + 1, rowY(d + 1) - rowY(d) - 1), QColor(0, 128, 0));
        }
    }
    painter.setPen(Qt::black);
    for (int i = 0; i <= 7; ++i)
        painter.drawLine(left, rowY(i), right, rowY(i));
    painter.drawLine(left, top, left, bottom);
    for (int d = 0; d < kDays; ++d) {
        for (int i = 1; i <= 11; ++i) {
            // Eleven ticks, each 7 pixels tall, split each row into twelve two-hour columns.
            const int x = left + i * columnWidth;
            painter.drawLine(x, rowY(d), x, rowY(d) + 7);
        }
    }
    painter.drawLine(right, top, right, bottom);
}

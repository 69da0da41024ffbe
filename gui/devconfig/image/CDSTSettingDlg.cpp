/*
 * Edits the begin and end points of daylight-saving time, each held as a 24-byte copy of six
 * 32-bit fields at the Field offsets. setDSTInfo takes both points and sets up the radio buttons,
 * combos, date and time edits from them. Toggling the Week radio button switches each row between
 * the three rule combos and the date edit. onSaveConfig writes the controls back into the held
 * copies and accepts, and getDSTInfo hands those copies out. dateOf turns a held point into the
 * date shown, falling back to a default when the bytes do not form a valid date.
 */
#include "CDSTSettingDlg.h"

#include "CChannelNameSet.h"

#include "devconfig/frame/CBlockView.h"
#include "shell/LocaleTexts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Byte offsets of the 32-bit fields inside a point. Minute at 20 ends at byte 24, which is
// kPointSize.
enum Field { Year = 0, Month = 4, Week = 8, Day = 12, Hour = 16, Minute = 20 };

} // namespace

CDSTSettingDlg::CDSTSettingDlg(QWidget* parent)
    : CFramelessDialog(parent)
{
    setTitleBand(CChannelNameSet::dialogBand());
    setWindowTitle(tr("DST Setting"));
    resize(521, 234);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(20, 50, 20, 15);
    auto* modes = new QHBoxLayout;
    m_week = new QRadioButton(tr("Week"), this);
    m_week->setObjectName(QStringLiteral("radioButtonWeek"));
    m_date = new QRadioButton(tr("Date"), this);
    m_date->setObjectName(QStringLiteral("radioButtonDate"));
    for (QRadioButton* r : {m_week, m_date}) {
        r->setMinimumWidth(80);
        modes->addWidget(r);
    }
    modes->addStretch(1);
    box->addLayout(modes);
    const QStringList months = {tr("January"), tr("February"), tr("March"),     tr("April"),
                                tr("May"),     tr("June"),     tr("July"),      tr("August"),
                                tr("September"), tr("October"), tr("November"), tr("December")};
    const QStringList indexes = {tr("First"), tr("Second"), tr("Third"), tr("Fourth"), tr("Last")};
    const QStringList weekdays = {tr("Sunday"),   tr("Monday"), tr("Tuesday"), tr("Wednesday"),
                                  tr("Thursday"), tr("Friday"), tr("Saturday")};
    const QString suffix[2] = {QStringLiteral("Begin"), QStringLiteral("End")};
    for (int p = 0; p < 2; ++p) {
        Row& row = m_rows[p];
        auto* line = new QHBoxLayout;
        auto* label = new QLabel(p == 0 ? tr("Begin") : tr("End"), this);
        label->setFixedWidth(70);
        line->addWidget(label);
        // Each item carries first + i as data, which gives months 1–12, indexes 1–5 and weekdays
        // 0–6 with Sunday as 0. The object name joins the field and the row, for example
        // "comboBoxMonthBegin".
        auto combo = [&](const char* name, const QStringList& items, int first) {
            auto* c = new QComboBox(this);
            c->setObjectName(QStringLiteral("comboBox%1%2").arg(QLatin1String(name), suffix[p]));
            for (int i = 0; i < items.size(); ++i)
                c->addItem(items.at(i), first + i);
            line->addWidget(c);
            return c;
        };
        row.month = combo("Month", months, 1);
        row.index = combo("Index", indexes, 1);
        row.weekday = combo("Week", weekdays, 0);
        row.date = new QDateEdit(this);
        row.date->setObjectName(QStringLiteral("dateEdit%1").arg(suffix[p]));
        row.date->setDisplayFormat(LocaleTexts::dateFormat());
        row.time = new QTimeEdit(this);
        row.time->setObjectName(QStringLiteral("timeEdit%1").arg(suffix[p]));
        row.time->setDisplayFormat(QStringLiteral("hh:mm"));
        line->addWidget(row.date);
        line->addWidget(row.time);
        line->addStretch(1);
        box->addLayout(line);
    }
    auto* buttons = new QHBoxLayout;
    auto* ok = new QToolButton(this);
    ok->setObjectName(QStringLiteral("toolButtonOK"));
    ok->setText(tr("OK"));
    auto* cancel = new QToolButton(this);
    cancel->setObjectName(QStringLiteral("toolButtonCancel"));
    cancel->setText(tr("Cancel"));
    buttons->addStretch(1);
    for (QToolButton* b : {ok, cancel}) {
        b->setFixedSize(80, 25);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    box->addLayout(buttons);
    connect(ok, &QToolButton::clicked, this, &QDialog::accept);
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
    connect(m_week, &QRadioButton::toggled, this, &CDSTSettingDlg::onSelectWeek);
    // Both points start as 24 zero bytes, so the fixed offsets stay inside them even before
    // setDSTInfo is called.
    m_points[0] = m_points[1] = QByteArray(kPointSize, '\0');
}

// A Day of 0 is read as day 1, so a week-mode point, whose Day is a weekday, still yields the
// first of its month. Bytes that give no valid date fall back to the first of May for the begin
// point and the first of October for the end point, in the current year. A year of 0, for example,
// is invalid.
QDate CDSTSettingDlg::dateOf(int point) const
{
    const CBlockView p = CBlockView::reader(m_points[point]);
    const int day = p.i32(Day);
    const QDate date(p.i32(Year), p.i32(Month), day == 0 ? 1 : day);
    if (date.isValid())
        return date;
    return QDate(QDate::currentDate().year(), point == 0 ? 5 : 10, 1);
}

void CDSTSettingDlg::setDates()
{
    for (int p = 0; p < 2; ++p)
        m_rows[p].date->setDate(dateOf(p));
}

bool CDSTSettingDlg::setDSTInfo(const QByteArray& begin, const QByteArray& end)
{
    // Longer arrays are accepted and cut to their first 24 bytes.
    if (begin.size() < kPointSize || end.size() < kPointSize)
        return false;
    m_points[0] = begin.left(kPointSize);
    m_points[1] = end.left(kPointSize);
    // Only the begin point's Week field picks the mode, and the end point is shown the same way.
    const bool byWeek = CBlockView::reader(m_points[0]).i32(Week) != 0;
    (byWeek ? m_week : m_date)->setChecked(true);
    for (int p = 0; p < 2; ++p) {
        const Row& row = m_rows[p];
        const CBlockView v = CBlockView::reader(m_points[p]);
        row.date->setVisible(!byWeek);
        for (QComboBox* c : {row.month, row.index, row.weekday})
            c->setVisible(byWeek);
        // Widened to 64 bits so that subtracting 1 from the smallest 32-bit value cannot overflow.
        // A month of 0 gives -1, which leaves the combo with no choice.
        const qint64 month = qint64(v.i32(Month)) - 1;
        row.month->setCurrentIndex(month >= 0 && month < 12 ? int(month) : -1);
        if (byWeek) {
            const qint64 index = qint64(v.i32(Week)) - 1;
            row.index->setCurrentIndex(index >= 0 && index < 5 ? int(index) : -1);
            const int weekday = v.i32(Day);
            // A weekday of 7 or more shows Saturday, and a negative one shows no choice.
            row.weekday->setCurrentIndex(weekday >= 7 ? 6 : qMax(-1, weekday));
        }
        // Out-of-range values are clamped. For example, hour 25 and minute 75 show as 23:59.
        row.time->setTime(QTime(qBound(0, int(v.i32(Hour)), 23), qBound(0, int(v.i32(Minute)), 59)));
    }
    setDates();
    return true;
}

bool CDSTSettingDlg::getDSTInfo(QByteArray* begin, QByteArray* end) const
{
    if (!begin || !end)
        return false;
    *begin = m_points[0];
    *end = m_points[1];
    return true;
}

// Runs on both toggles. Unchecking Week, that is choosing Date, only swaps the visible controls
// and resets the date edits from the held points.
void CDSTSettingDlg::onSelectWeek(bool checked)
{
    for (const Row& row : m_rows) {
        row.date->setVisible(!checked);
        for (QComboBox* c : {row.month, row.index, row.weekday})
            c->setVisible(checked);
    }
    if (checked) {
        for (int p = 0; p < 2; ++p) {
            const Row& row = m_rows[p];
            const CBlockView held = CBlockView::reader(m_points[p]);
            if (held.i32(Week) == 0) {
                // A point held as a date becomes the rule that its date
                // follows (the last Sunday of March for 31 March), so that
                // no month or week is left unchosen.
                const QDate date = row.date->date();
                row.month->setCurrentIndex(date.month() - 1);
                // A day with fewer than 7 days left in its month maps to "Last", otherwise to its
                // week of the month. For example, day 31 of a 31-day month gives 38 > 31, so Last.
                // Day 10 of a 30-day month gives 17 ≤ 30, so (10 − 1) / 7 = 1, which is Second.
                row.index->setCurrentIndex(date.day() + 7 > date.daysInMonth() ? 4 : (date.day() - 1) / 7);
                // QDate numbers Monday 1 to Sunday 7, so % 7 turns Sunday into 0, matching the
                // weekday combo's order.
                row.weekday->setCurrentIndex(date.dayOfWeek() % 7);
                continue;
            }
            const int weekday = held.i32(Day);
            row.weekday->setCurrentIndex(weekday > 6 ? 6 : qMax(-1, weekday));
        }
    }
    // The date edits are reset from the held bytes, so a date typed but not yet saved is replaced.
    setDates();
}

// Writes back only into the held copies. The caller still has to fetch them with getDSTInfo.
void CDSTSettingDlg::onSaveConfig()
{
    const bool byWeek = m_week->isChecked();
    for (int p = 0; p < 2; ++p) {
        const Row& row = m_rows[p];
        CBlockView v(&m_points[p]);
        const QDate date = row.date->date();
        // A combo without a choice leaves its field as held.
        if (byWeek) {
            if (row.month->currentIndex() >= 0)
                v.setI32(Month, row.month->currentIndex() + 1);
            if (row.index->currentIndex() >= 0)
                v.setI32(Week, row.index->currentIndex() + 1);
            if (row.weekday->currentIndex() >= 0)
                v.setI32(Day, row.weekday->currentIndex());
        } else {
            v.setI32(Month, date.month());
            // Week 0 is what marks a point as a date. setDSTInfo reads the begin point's Week to
            // choose the mode again.
            v.setI32(Week, 0);
            v.setI32(Day, date.day());
        }
        // The year comes from the date edit in both modes, even though the week rule itself does
        // not use it.
        v.setI32(Year, date.year());
        v.setI32(Hour, row.time->time().hour());
        v.setI32(Minute, row.time->time().minute());
    }
    accept();
}

/*
 * Edits a weekly schedule held in a caller's QByteArray: a mode, plus, for each day, a fixed
 * number of time sections, each with begin and end times and a word of kind bits. One day is shown
 * at a time, or all days together when they are identical, and switching the week combo writes the
 * shown day back before loading the next. fill must run first, because it loads the block and
 * connects the combo. gather writes the shown day and the mode back, timesValid checks the shown
 * times, and values that cannot be shown stay as read unless edited.
 */
#include "CScheduleEditor.h"

#include "devconfig/frame/CBlockView.h"
#include "devconfig/frame/CFieldBinding.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Offsets in a section record.
constexpr int kBeginHour = 4;
// Offsets within a section record; only these four values are read or written.
constexpr int kBeginMinute = 8;
constexpr int kEndHour = 16;
constexpr int kEndMinute = 20;

// Index 0 is Sunday, to match today(), and the last entry, at kAllDays, edits every day at once.
const char* const kDayNames[] = {QT_TRANSLATE_NOOP("CScheduleEditor", "Sunday"),
                                 QT_TRANSLATE_NOOP("CScheduleEditor", "Monday"),
                                 QT_TRANSLATE_NOOP("CScheduleEditor", "Tuesday"),
                                 QT_TRANSLATE_NOOP("CScheduleEditor", "Wednesday"),
                                 QT_TRANSLATE_NOOP("CScheduleEditor", "Thursday"),
                                 QT_TRANSLATE_NOOP("CScheduleEditor", "Friday"),
                                 QT_TRANSLATE_NOOP("CScheduleEditor", "Saturday"),
                                 QT_TRANSLATE_NOOP("CScheduleEditor", "All days")};

bool validTime(int hour, int minute)
{
    // 24:00 fails this check; showDay treats that value on its own.
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60;
}

} // namespace

CScheduleEditor::CScheduleEditor(Offsets offsets, QByteArray* block, QWidget* parent)
    : QWidget(parent), m_block(block), m_at(offsets)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(15);

    auto* modeRow = new QHBoxLayout;
    auto* modeLabel = new QLabel(tr("Mode"), this);
    modeLabel->setObjectName(QStringLiteral("labelMode"));
    modeRow->addWidget(modeLabel);
    m_auto = new QRadioButton(tr("Auto"), this);
    m_auto->setObjectName(QStringLiteral("radioButtonAuto"));
    m_manual = new QRadioButton(tr("Manual"), this);
    m_manual->setObjectName(QStringLiteral("radioButtonManual"));
    m_closed = new QRadioButton(tr("Off"), this);
    m_closed->setObjectName(QStringLiteral("radioButtonClosed"));
    auto* modes = new QButtonGroup(this);
    for (QRadioButton* b : {m_auto, m_manual, m_closed}) {
        modes->addButton(b);
        modeRow->addWidget(b);
        connect(b, &QRadioButton::clicked, this, &CScheduleEditor::onModeChanged);
    }
    modeRow->addStretch(1);
    column->addLayout(modeRow);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(10);
    m_weekLabel = new QLabel(tr("Week"), this);
    m_weekLabel->setObjectName(QStringLiteral("labelWeek"));
    m_week = new QComboBox(this);
    m_week->setObjectName(QStringLiteral("comboBoxWeek"));
    for (int d = 0; d <= kAllDays; ++d)
        m_week->addItem(QCoreApplication::translate("CScheduleEditor", kDayNames[d]), d);
    grid->addWidget(m_weekLabel, 0, 0);
    grid->addWidget(m_week, 0, 1);
    const char* headers[] = {QT_TRANSLATE_NOOP("CScheduleEditor", "Regular"),
                             QT_TRANSLATE_NOOP("CScheduleEditor", "Detect"),
                             QT_TRANSLATE_NOOP("CScheduleEditor", "Alarm")};
    const char* headerNames[] = {"labelGeneral", "labelDetect", "labelAlarm"};
    // Grid columns of the three kind boxes and their headers.
    const int kindColumns[] = {4, 6, 7};
    for (int k = 0; k < 3; ++k) {
        auto* header = new QLabel(tr(headers[k]), this);
        header->setObjectName(QString::fromLatin1(headerNames[k]));
        header->setAlignment(Qt::AlignCenter);
        m_headers << header;
        grid->addWidget(header, 0, kindColumns[k], Qt::AlignCenter);
    }
    const char* boxNames[] = {"checkBoxGeneral%1", "checkBoxDetect%1", "checkBoxAlarm%1"};
    // m_kinds holds three boxes per section, General, Detect and Alarm, so section s and kind k
    // sit at 3 * s + k.
    for (int s = 0; s < kSections; ++s) {
        auto* label = new QLabel(tr("Period %1").arg(s + 1), this);
        label->setObjectName(QStringLiteral("labelTimeSection%1").arg(s + 1));
        m_labels << label;
        grid->addWidget(label, s + 1, 0);
        for (int which = 0; which < 2; ++which) {
            auto* edit = new QTimeEdit(this);
            edit->setObjectName((which == 0 ? QStringLiteral("timeEditBeginTime%1") : QStringLiteral("timeEditEndTime%1"))
                                    .arg(s + 1));
            edit->setDisplayFormat(QStringLiteral("HH:mm"));
            edit->setTimeRange(QTime(0, 0), QTime(23, 59));
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            (which == 0 ? m_begin : m_end) << edit;
            grid->addWidget(edit, s + 1, 1 + which);
            // Marks the section as edited by the operator, so saveDay writes its times even when
            // they were read as invalid. showDay blocks signals so that loading does not set this
            // flag.
            connect(edit, &QTimeEdit::timeChanged, this, [this, s] { m_edited[s] = true; });
        }
        for (int k = 0; k < 3; ++k) {
            auto* box = new QCheckBox(this);
            box->setObjectName(QString::fromLatin1(boxNames[k]).arg(s + 1));
            m_kinds << box;
            grid->addWidget(box, s + 1, kindColumns[k], Qt::AlignCenter);
        }
        // Sections 5 and 6 are never shown.
        if (s >= kShownSections) {
            label->hide();
            m_begin.last()->hide();
            m_end.last()->hide();
            for (int k = 0; k < 3; ++k)
                m_kinds.at(3 * s + k)->hide();
        }
    }
    grid->setColumnStretch(8, 1);
    column->addLayout(grid);
}

int CScheduleEditor::today()
{
    // dayOfWeek gives 1 for Monday up to 7 for Sunday, and % 7 turns Sunday into 0 (7 % 7 = 0).
    return QDate::currentDate().dayOfWeek() % 7;
}

QCheckBox* CScheduleEditor::kindBox(int section, Kind kind) const
{
    // Kind values are bit masks in the kind word, so they are mapped to a box index from 0 to 2
    // here.
    const int k = kind == General ? 0 : kind == Detect ? 1 : 2;
    return m_kinds.value(3 * section + k);
}

QRadioButton* CScheduleEditor::modeButton(Mode mode) const
{
    // Any value other than Auto or Manual gives the Off button.
    return mode == Auto ? m_auto : mode == Manual ? m_manual : m_closed;
}

int CScheduleEditor::sectionAt(int day, int section) const
{
    // Days lie one after another, each made of kSections records of kSectionSize bytes.
    return m_at.sections + kSectionSize * kSections * day + kSectionSize * section;
}

int CScheduleEditor::kindAt(int day, int section) const
{
    // One 32-bit kind word per section, so kSections words per day.
    return m_at.kinds + 4 * kSections * day + 4 * section;
}

void CScheduleEditor::setAlarmShown(bool shown)
{
    // Sections beyond kShownSections are left alone, so they stay hidden.
    m_headers.at(2)->setVisible(shown);
    for (int s = 0; s < kShownSections; ++s)
        m_kinds.at(3 * s + 2)->setVisible(shown);
}

void CScheduleEditor::fill()
{
    const CBlockView b = CBlockView::reader(*m_block);
    bool same = true;
    // Compares every day's section records and kind words with day 0's. A week of identical days
    // opens on All days, otherwise the editor opens on today.
    for (int d = 1; d < kDays && same; ++d) {
        same = b.bytes(sectionAt(d, 0), kSectionSize * kSections) == b.bytes(sectionAt(0, 0), kSectionSize * kSections) &&
               b.bytes(kindAt(d, 0), 4 * kSections) == b.bytes(kindAt(0, 0), 4 * kSections);
    }
    const int day = today();
    m_shownDay = same ? kAllDays : day;
    // Signals are blocked so that setting the combo does not save the old view over the block just
    // loaded.
    m_week->blockSignals(true);
    m_week->setCurrentIndex(m_shownDay);
    m_week->blockSignals(false);
    // Loads today; when all days are equal, this is also day 0's content shown under All days.
    showDay(day);
    const int mode = b.i32(m_at.mode);
    // A mode outside the three values leaves the buttons and their enabled states as they were.
    if (mode == Closed || mode == Manual || mode == Auto) {
        modeButton(Mode(mode))->setChecked(true);
        applyMode(Mode(mode));
    }
    // Marked so that gather can tell whether the operator changed the mode.
    for (QWidget* w : {static_cast<QWidget*>(m_auto), static_cast<QWidget*>(m_manual),
                       static_cast<QWidget*>(m_closed)})
        CFieldBinding::markFilled(w);
    // Connected only once, after the first load, so the combo cannot save anything before data has
    // been shown.
    if (!m_filled) {
        m_filled = true;
        connect(m_week, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CScheduleEditor::onWeekChanged);
    }
}

void CScheduleEditor::showDay(int day)
{
    const CBlockView b = CBlockView::reader(*m_block);
    for (int s = 0; s < kSections; ++s) {
        const CBlockView section = b.sub(sectionAt(day, s), kSectionSize);
        const int bh = section.i32(kBeginHour), bm = section.i32(kBeginMinute);
        int eh = section.i32(kEndHour), em = section.i32(kEndMinute);
        const bool beginValid = validTime(bh, bm);
        bool endValid = validTime(eh, em);
        // 24:00 marks the end of the day. The edit stops at 23:59, so the value shows as 23:59 and
        // saveDay writes 24:00 back.
        if (eh == 24 && em == 0) {
            eh = 23;
            em = 59;
            endValid = true;
        }
        // An invalid begin or end shows as 00:00 and flags the section, so saveDay leaves its
        // stored times untouched unless they are edited.
        m_invalid[s] = !beginValid || !endValid;
        for (QTimeEdit* e : {m_begin.at(s), m_end.at(s)})
            e->blockSignals(true);
        m_begin.at(s)->setTime(beginValid ? QTime(bh, bm) : QTime(0, 0));
        m_end.at(s)->setTime(endValid ? QTime(eh, em) : QTime(0, 0));
        for (QTimeEdit* e : {m_begin.at(s), m_end.at(s)})
            e->blockSignals(false);
        m_edited[s] = false;
        const quint32 kinds = b.u32(kindAt(day, s));
        kindBox(s, General)->setChecked(kinds & General);
        kindBox(s, Detect)->setChecked(kinds & Detect);
        kindBox(s, Alarm)->setChecked(kinds & Alarm);
        for (Kind k : {General, Detect, Alarm})
            CFieldBinding::markFilled(kindBox(s, k));
    }
}

void CScheduleEditor::saveDay(int day)
{
    CBlockView b(m_block);
    // The hidden sections go back as read.
    for (int s = 0; s < kShownSections; ++s) {
        CBlockView section = b.sub(sectionAt(day, s), kSectionSize);
        // A section read as invalid is written only once its times have been edited. An end of
        // 23:59 is stored as 24:00, so 08:00 to 23:59 becomes begin 8:00 and end 24:00.
        if (!m_invalid[s] || m_edited[s]) {
            const QTime begin = m_begin.at(s)->time();
            const QTime end = m_end.at(s)->time();
            section.setI32(kBeginHour, begin.hour());
            section.setI32(kBeginMinute, begin.minute());
            const bool endOfDay = end == QTime(23, 59);
            section.setI32(kEndHour, endOfDay ? 24 : end.hour());
            section.setI32(kEndMinute, endOfDay ? 0 : end.minute());
        }
        // The kinds are written only when a box of the section was changed,
        // and then only their three bits: other bits stay as read.
        bool kindEdited = false;
        quint32 kinds = b.u32(kindAt(day, s)) & ~quint32(General | Detect | Alarm);
        for (Kind k : {General, Detect, Alarm}) {
            kindEdited = kindEdited || !CFieldBinding::showsFilled(kindBox(s, k));
            if (kindBox(s, k)->isChecked())
                kinds |= k;
        }
        if (kindEdited)
            b.setU32(kindAt(day, s), kinds);
    }
}

void CScheduleEditor::saveShown()
{
    // All days writes the same shown sections into every day; any other valid index writes only
    // that day.
    if (m_shownDay == kAllDays) {
        for (int d = 0; d < kDays; ++d)
            saveDay(d);
    } else if (m_shownDay >= 0 && m_shownDay < kDays) {
        saveDay(m_shownDay);
    }
}

void CScheduleEditor::onWeekChanged(int index)
{
    if (index < 0 || index > kAllDays)
        return;
    // The previously shown day is written before its edits are replaced. All days shows day 0's
    // data.
    if (index != m_shownDay)
        saveShown();
    m_shownDay = index;
    showDay(index == kAllDays ? 0 : index);
}

void CScheduleEditor::gather()
{
    // Takes the combo's current index, because the data on screen belongs to that entry.
    m_shownDay = m_week->currentIndex();
    saveShown();
    CBlockView b(m_block);
    // A mode the buttons cannot show, or one left as shown, stays as read.
    if (CFieldBinding::showsFilled(m_auto) && CFieldBinding::showsFilled(m_manual) &&
        CFieldBinding::showsFilled(m_closed))
        return;
    if (m_auto->isChecked())
        b.setI32(m_at.mode, Auto);
    else if (m_manual->isChecked())
        b.setI32(m_at.mode, Manual);
    else if (m_closed->isChecked())
        b.setI32(m_at.mode, Closed);
}

bool CScheduleEditor::timesValid() const
{
    if (!m_auto->isChecked())
        return true;
    for (int s = 0; s < kShownSections; ++s) {
        // A section that goes back as read is not the operator's.
        if (m_invalid[s] && !m_edited[s])
            continue;
        bool ticked = false;
        for (int k = 0; k < 3; ++k)
            ticked = ticked || m_kinds.at(3 * s + k)->isChecked();
        // Only sections with a ticked kind need the begin before the end: 08:00 to 08:00 fails
        // with Detect ticked and passes with no box ticked.
        if (ticked && m_begin.at(s)->time() >= m_end.at(s)->time())
            return false;
    }
    return true;
}

void CScheduleEditor::onModeChanged()
{
    if (m_auto->isChecked())
        applyMode(Auto);
    else if (m_manual->isChecked())
        applyMode(Manual);
    else if (m_closed->isChecked())
        applyMode(Closed);
}

void CScheduleEditor::applyMode(Mode mode)
{
    // Every section, the hidden ones included, is enabled only in Auto.
    const bool on = mode == Auto;
    for (int s = 0; s < kSections; ++s) {
        m_labels.at(s)->setEnabled(on);
        m_begin.at(s)->setEnabled(on);
        m_end.at(s)->setEnabled(on);
        for (int k = 0; k < 3; ++k)
            m_kinds.at(3 * s + k)->setEnabled(on);
    }
    m_weekLabel->setEnabled(on);
    m_week->setEnabled(on);
    for (QLabel* header : qAsConst(m_headers))
        header->setEnabled(on);
}

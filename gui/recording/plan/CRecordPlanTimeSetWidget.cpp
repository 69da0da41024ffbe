/*
 * Shows and edits the week plan of one plan channel at a time. Two copies are kept: m_saved, as
 * last read from or written to the core through m_calls, and m_working, as changed by the period
 * editor; the bars draw m_working once a channel is loaded. Each show reads the channel list into
 * m_channelBuffer and refills the combo box, and the combo box's change of index loads that
 * channel's plan. m_currentIndex is -1 while no channel is loaded, and every button-driven slot
 * returns early then.
 */
#include "CRecordPlanTimeSetWidget.h"

#include "CRecordPlanPeriodTextWidget.h"
#include "CRecordPlanPeriodWidget.h"
#include "CRecordPlanTimWeekDayWidget.h"
#include "app/SkinLoader.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QToolButton>

#include <cstring>

CRecordPlanTimeSetWidget::CRecordPlanTimeSetWidget(QWidget* parent)
    : CRecordPlanTimeSetWidget(parent, RecordPlanCalls())
{
}

// The calls are kept by value; the parameterless constructor passes a default RecordPlanCalls,
// which uses the core's exports.
CRecordPlanTimeSetWidget::CRecordPlanTimeSetWidget(QWidget* parent, RecordPlanCalls calls)
    : QWidget(parent)
    , m_calls(std::move(calls))
    , m_channelBuffer(RecordPlanCalls::kChannels)
{
    // The buffer holds kChannels records and is zeroed before any read, so entries past the count
    // read stay zero.
    std::memset(m_channelBuffer.data(), 0, m_channelBuffer.size() * sizeof(RecordPlanDeviceInfo));
    buildForm();
    // Until a channel loads, the bars draw the zero-initialised m_saved, that is, no periods at
    // all.
    for (CRecordPlanTimWeekDayWidget* bar : qAsConst(m_bars))
        bar->setPlan(&m_saved);
    connect(m_mapper, &QSignalMapper::mappedInt, this,
            &CRecordPlanTimeSetWidget::onPeriodSetSignalMapper);
    connect(m_channels, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRecordPlanTimeSetWidget::onRecordChannelChanged);
    connect(m_default, &QToolButton::clicked, this, &CRecordPlanTimeSetWidget::onBtnDefault);
    connect(m_save, &QToolButton::clicked, this, &CRecordPlanTimeSetWidget::onBtnSave);
    // m_currentIndex is still -1 here, so Save, Default and the period buttons start disabled.
    updateButtons();
}

CRecordPlanTimeSetWidget::~CRecordPlanTimeSetWidget() = default;

void CRecordPlanTimeSetWidget::buildForm()
{
    setObjectName(QStringLiteral("CRecordPlanTimeSetWidget"));
    resize(928, 544);
    auto* outer = new QGridLayout(this);
    outer->setSpacing(10);
    outer->setContentsMargins(20, 20, 20, 20);

    auto* top = new QGridLayout;
    top->setSpacing(6);
    top->addWidget(new QLabel(tr("Record Channel"), this), 0, 0);
    m_channels = new QComboBox(this);
    m_channels->setObjectName(QStringLiteral("comboBoxRecordChannel"));
    m_channels->setMinimumSize(150, 25);
    top->addWidget(m_channels, 0, 1);
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    int column = 3;
    // These four boxes are built and hidden, and nothing here keeps or reads them.
    for (const QString& text : {tr("Normal"), tr("Motion"), tr("Alarm"), tr("Motion Alarm")}) {
        auto* box = new QCheckBox(text, this);
        box->hide();
        top->addWidget(box, 0, column++);
    }
    outer->addLayout(top, 0, 0);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line, 1, 0);

    auto* period = new QWidget(this);
    period->setObjectName(QStringLiteral("widgetPeriod"));
    period->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* week = new QGridLayout(period);
    auto* header = new QGridLayout;
    header->setVerticalSpacing(0);
    auto* weekLabel = new QLabel(tr("Week Plan"), period);
    header->addWidget(weekLabel, 0, 0);
    auto* ruler = new CRecordPlanPeriodTextWidget(period);
    ruler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ruler->setFixedHeight(20);
    header->addWidget(ruler, 0, 1);
    week->addLayout(header, 0, 0, 1, 3);

    m_mapper = new QSignalMapper(this);
    const QString names[7] = {tr("Sunday"),   tr("Monday"), tr("Tuesday"), tr("Wednesday"),
                              tr("Thursday"), tr("Friday"), tr("Saturday")};
    // The first column holds the title and the days' names, at least 80 px
    // and as wide as the widest of them in the language loaded, so that each
    // day's bar starts at one place.
    QLabel* dayLabels[7];
    int labelWidth = 80;
    // The pass with d = -1 measures the title label along with the day names. ensurePolished
    // applies the style's font first, so the size hint matches what is drawn.
    for (int d = -1; d < 7; ++d) {
        QLabel* label = d < 0 ? weekLabel : (dayLabels[d] = new QLabel(names[d], period));
        label->ensurePolished();
        labelWidth = qMax(labelWidth, label->sizeHint().width());
    }
    weekLabel->setFixedSize(labelWidth, 20);
    const QIcon icon(skinPath() + QStringLiteral("/icons/periodset.png"));
    for (int d = 0; d < 7; ++d) {
        QLabel* label = dayLabels[d];
        label->setFixedSize(labelWidth, 25);
        auto* bar = new CRecordPlanTimWeekDayWidget(d, period);
        bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        bar->setFixedHeight(42);
        auto* button = new QToolButton(period);
        button->setFixedSize(25, 25);
        button->setIcon(icon);
        connect(button, &QToolButton::clicked, m_mapper, QOverload<>::of(&QSignalMapper::map));
        // The mapper turns each button's click into onPeriodSetSignalMapper(d), with d running
        // from 0 for Sunday to 6 for Saturday.
        m_mapper->setMapping(button, d);
        // Sunday's row goes in the header grid, whose vertical spacing is 0, right under the
        // ruler. Rows 1 to 6 of the week grid take Monday to Saturday. In both grids the label,
        // bar and button use columns 0, 1 and 2.
        if (d == 0) {
            header->addWidget(label, 1, 0);
            header->addWidget(bar, 1, 1);
            header->addWidget(button, 1, 2);
        } else {
            week->addWidget(label, d, 0);
            week->addWidget(bar, d, 1);
            week->addWidget(button, d, 2);
        }
        m_bars << bar;
        m_periodButtons << button;
    }
    outer->addWidget(period, 2, 0);

    auto* bottom = new QGridLayout;
    bottom->setSpacing(6);
    auto* copyLabel = new QLabel(tr("Copy"), this);
    // The copy label and box are hidden, and nothing here fills them.
    copyLabel->hide();
    auto* copyBox = new QComboBox(this);
    copyBox->setFixedSize(150, 25);
    copyBox->hide();
    bottom->addWidget(copyLabel, 0, 0);
    bottom->addWidget(copyBox, 0, 1);
    bottom->addItem(new QSpacerItem(288, 18, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    m_default = new QToolButton(this);
    m_default->setObjectName(QStringLiteral("toolButtonDefault"));
    m_default->setText(tr("Default"));
    m_default->setMinimumSize(80, 25);
    m_save = new QToolButton(this);
    m_save->setObjectName(QStringLiteral("toolButtonSave"));
    m_save->setText(tr("Save"));
    m_save->setMinimumSize(80, 25);
    bottom->addWidget(m_default, 0, 3);
    bottom->addWidget(m_save, 0, 4);
    outer->addLayout(bottom, 3, 0);
}

void CRecordPlanTimeSetWidget::showEvent(QShowEvent* event)
{
    std::memset(m_channelBuffer.data(), 0, m_channelBuffer.size() * sizeof(RecordPlanDeviceInfo));
    // readAllDevices clamps the count to 0..kChannels, so loadChannels never reads past the
    // buffer.
    m_channelCount = m_calls.readAllDevices(m_channelBuffer.data());
    loadChannels(m_channelBuffer.data(), m_channelCount);
    QWidget::showEvent(event);
}

bool CRecordPlanTimeSetWidget::loadChannels(const RecordPlanDeviceInfo* records, int count)
{
    // With m_ready false, the index changes that clear and addItem emit land in the early branch
    // of onRecordChannelChanged, which only resets m_currentIndex to -1, so no plan is read while
    // the list is half built. Because m_currentIndex ends at -1 this way, a reload on show
    // replaces m_working without asking about unsaved changes.
    m_ready = false;
    m_channels->clear();
    m_channels->setCurrentIndex(-1);
    for (int i = 0; i < count; ++i) {
        const RecordPlanDeviceInfo& r = records[i];
        // strnlen bounds the name to its fixed field, so a name that fills the field without a NUL
        // is read in full and no further.
        const QString name = QString::fromLocal8Bit(r.Name, int(strnlen(r.Name, sizeof r.Name)));
        // The channel is shown one-based while the item data keeps the raw ids: a record with
        // DeviceID 3 and RecordChannel 1 shows "name: Channel 2" and carries the data "3:1".
        m_channels->addItem(tr("%1: Channel %2").arg(name).arg(r.RecordChannel + 1),
                            QStringLiteral("%1:%2").arg(r.DeviceID).arg(r.RecordChannel));
    }
    m_ready = true;
    m_currentIndex = -1;
    // Passing through -1 to 0 forces a currentIndexChanged for row 0 even when the combo box
    // already sat on it, so the first channel's plan loads. With no items the index stays -1 and
    // the buttons stay disabled.
    m_channels->setCurrentIndex(-1);
    m_channels->setCurrentIndex(0);
    updateButtons();
    return true;
}

bool CRecordPlanTimeSetWidget::isPlanChanged() const
{
    // A different device or channel counts as a change; otherwise the periods are compared field
    // by field over 7 days of 6 periods each.
    if (m_working.DeviceID != m_saved.DeviceID || m_working.Channel != m_saved.Channel)
        return true;
    for (int d = 0; d < 7; ++d) {
        for (int p = 0; p < 6; ++p) {
            const auto& a = m_working.Days[d].Periods[p];
            const auto& b = m_saved.Days[d].Periods[p];
            if (a.RecordType != b.RecordType || a.StartTime != b.StartTime || a.EndTime != b.EndTime)
                return true;
        }
    }
    return false;
}

void CRecordPlanTimeSetWidget::showPlan()
{
    for (CRecordPlanTimWeekDayWidget* bar : qAsConst(m_bars))
        bar->setPlan(&m_working);
}

void CRecordPlanTimeSetWidget::updateButtons()
{
    const bool loaded = m_currentIndex >= 0;
    m_save->setEnabled(loaded);
    m_default->setEnabled(loaded);
    for (QToolButton* b : qAsConst(m_periodButtons))
        b->setEnabled(loaded);
}

void CRecordPlanTimeSetWidget::onRecordChannelChanged(int index)
{
    if (index < 0 || !m_ready) {
        m_currentIndex = -1;
        updateButtons();
        return;
    }
    // Choosing the row that is already loaded does nothing and keeps m_working as it is.
    if (index == m_currentIndex)
        return;
    // The question comes before the new plan is read, because reading overwrites both m_saved and
    // m_working. Answer 0 is the first button, "Yes", and it saves the plan of the channel being
    // left.
    if (m_currentIndex != -1 && isPlanChanged()) {
        if (CMessageBox::question(QApplication::activeWindow(), tr("Confirm"),
                                  tr("The schedule has changed. Save it?"), tr("Yes"), tr("No"))
            == 0)
            onBtnSave();
    }
    // The item data is "DeviceID:RecordChannel"; a missing part reads as 0.
    const QStringList parts = m_channels->itemData(index).toString().split(QLatin1Char(':'));
    const long deviceId = parts.value(0).toLong();
    const int channel = parts.value(1).toInt();
    // A result of 0 from getTime is taken as no plan. m_saved then becomes an empty plan with only
    // the device and channel set.
    if (m_calls.getTime(int(deviceId), channel, &m_saved) == 0) {
        std::memset(&m_saved, 0, sizeof m_saved);
        m_saved.DeviceID = int(deviceId);
        m_saved.Channel = channel;
    }
    // Both copies start out equal, so isPlanChanged stays false until an edit.
    m_working = m_saved;
    m_currentIndex = index;
    showPlan();
    updateButtons();
}

void CRecordPlanTimeSetWidget::onPeriodSetSignalMapper(int day)
{
    if (m_currentIndex < 0)
        return;
    // The editor works on its own copy of m_working, and only an accepted end writes it back.
    // Nothing reaches the core until Save.
    CRecordPlanPeriodWidget editor(&m_working, day, nullptr);
    if (editor.exec() == QDialog::Accepted) {
        editor.getPlan(&m_working);
        showPlan();
    }
}

void CRecordPlanTimeSetWidget::onBtnSave()
{
    if (m_currentIndex < 0)
        return;
    // A nonzero result from addTime counts as success, and only then does m_saved follow
    // m_working. After a failure isPlanChanged still reports the edits, so switching channel asks
    // again.
    if (m_calls.addTime(&m_working) != 0) {
        m_saved = m_working;
        FancyMessageBox::showMessage(tr("Saved"));
    } else {
        FancyMessageBox::showMessage(tr("Save config failed!"));
    }
}

void CRecordPlanTimeSetWidget::onBtnDefault()
{
    if (m_currentIndex < 0)
        return;
    // Every day gets period 0 as type 4 over the whole day, seconds 0 to 86399, which the bars
    // draw in lane 0. Periods 1 to 5 get type 0 over the same span, and type 0 draws in no lane.
    for (auto& day : m_working.Days) {
        for (int p = 0; p < 6; ++p) {
            day.Periods[p].RecordType = p == 0 ? 4 : 0;
            day.Periods[p].StartTime = 0;
            day.Periods[p].EndTime = 86399;
        }
    }
    // The defaults are sent to the core at once. After a failure m_working holds the defaults
    // while m_saved does not, so isPlanChanged reports a change.
    if (m_calls.addTime(&m_working) != 0) {
        m_saved = m_working;
        FancyMessageBox::showMessage(tr("Defaults restored"));
        showPlan();
    } else {
        FancyMessageBox::showMessage(tr("Save config failed!"));
    }
}

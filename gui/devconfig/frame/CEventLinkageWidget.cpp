/*
 * Builds the event linkage grid that alarm pages share. It has four channel rows (alarm output,
 * record, snapshot, tour), each with a list and an Enable box, plus delays on the first two, a PTZ
 * row, and OFF/ON switches in three rows. fill reads a linkage block into the widgets, keeps each
 * channel's linked flag and each PTZ entry as item data, and marks what it filled. The slots
 * change only item data and texts. gather checks the delays and then writes back only what the
 * operator changed.
 */
#include "CEventLinkageWidget.h"

#include "ConfigContext.h"
#include "CFieldBinding.h"
#include "ConfigPageHelpers.h"
#include "shell/FancyMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// The delays the device takes, in seconds.
constexpr int kMinDelay = 10;
// Top values of the delay validators and of delayProblem. The validators start at 0, so a value
// below kMinDelay can be typed and is refused only when gathering.
constexpr int kMaxAlarmOutDelay = 3000;
constexpr int kMaxRecordDelay = 300;

QLabel* makeLabel(QWidget* parent, const QString& text, const char* name)
{
    auto* label = new QLabel(text, parent);
    // A null name leaves the label without an object name.
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

QComboBox* makeCombo(QWidget* parent, const char* name, int minWidth)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setMinimumWidth(minWidth);
    // The lists are filled after the page first shows (the device's outputs
    // and channels come with its answer): as wide as their longest entry
    // then, not as the empty list was.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, int bottom, int top)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(80);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    // The validator limits typing to bottom .. top. An empty field still reads as 0 through
    // text().toInt().
    edit->setValidator(new QIntValidator(bottom, top, edit));
    return edit;
}

QCheckBox* makeRowCheck(QWidget* parent, const QString& text, const char* name)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    // Right to left puts the box after its text.
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

} // namespace

CEventLinkageWidget::CEventLinkageWidget(const Options& options, QWidget* parent)
    : QWidget(parent), m_options(options)
{
    setObjectName(QStringLiteral("EventLinkageWidget"));
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(15);
    // firstRow leaves the rows above free for the page's own widgets, which addPageWidget puts
    // into the same grid.
    int row = options.firstRow;

    m_grid->addWidget(makeLabel(this, tr("Period"), "labelPeriod"), row, 0);
    m_period = new QToolButton(this);
    m_period->setObjectName(QLatin1String(options.periodButtonName));
    m_period->setText(tr("Setting"));
    m_period->setMinimumSize(80, 25);
    m_grid->addWidget(m_period, row, 1);
    ++row;

    // Without this option m_interval stays null, and every later use checks for that.
    if (options.interval) {
        m_grid->addWidget(makeLabel(this, tr("Interval"), "labelInterval"), row, 0);
        m_interval = makeEdit(this, "lineEditInterval", 0, 600);
        m_grid->addWidget(m_interval, row, 1);
        m_grid->addWidget(makeLabel(this, tr("Seconds"), "labelSecondsInterval"), row, 2);
        ++row;
    }

    // Puts the label, list and Enable box into columns 0 to 2 and collects them, so fill can hide
    // the whole row at once.
    auto channelRow = [this, &row](const char* title, const char* labelName, const char* listName,
                                   const char* checkName, QComboBox*& list, QCheckBox*& check,
                                   QList<QWidget*>& widgets) {
        QLabel* label = makeLabel(this, tr(title), labelName);
        list = makeCombo(this, listName, 130);
        check = makeRowCheck(this, tr("Enable"), checkName);
        m_grid->addWidget(label, row, 0);
        m_grid->addWidget(list, row, 1);
        m_grid->addWidget(check, row, 2);
        widgets << label << list << check;
    };
    // Adds columns 3 to 5 on the same row and to the same widget list, so hiding the row hides the
    // delay too.
    auto delayColumns = [this, &row](const char* delayLabel, const char* editName, const char* secondsName, int top,
                                     QLineEdit*& edit, QList<QWidget*>& widgets) {
        QLabel* delay = makeLabel(this, tr("Delay"), delayLabel);
        delay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit = makeEdit(this, editName, 0, top);
        QLabel* seconds = makeLabel(this, tr("Seconds"), secondsName);
        m_grid->addWidget(delay, row, 3);
        m_grid->addWidget(edit, row, 4);
        m_grid->addWidget(seconds, row, 5);
        widgets << delay << edit << seconds;
    };

    // The titles are marked with QT_TR_NOOP and translated by tr inside channelRow.
    channelRow(QT_TR_NOOP("Alarm Output"), "labelAlarmOut", "comboBoxAlarmOutChannel", "checkBoxEnableAlarmOut",
               m_alarmOutList, m_alarmOutEnable, m_alarmOutRow);
    delayColumns("labelDelayAlarmOut", "lineEditAlarmOutDelay", "labelSecondAlarmOut", kMaxAlarmOutDelay,
                 m_alarmOutDelay, m_alarmOutRow);
    ++row;
    channelRow(QT_TR_NOOP("Record"), "labelRecord", "comboBoxRecordChannel", "checkBoxEnableRecord", m_recordList,
               m_recordEnable, m_recordRow);
    delayColumns("labelDelayRecord", "lineEditRecordDelay", "labelSecondRecord", kMaxRecordDelay, m_recordDelay,
                 m_recordRow);
    ++row;
    channelRow(QT_TR_NOOP("Snapshot"), "labelSnapshot", "comboBoxSnapshotChannel", "checkBoxEnableSnapshot",
               m_snapshotList, m_snapshotEnable, m_snapshotRow);
    ++row;
    channelRow(QT_TR_NOOP("Tour"), "labelTour", "comboBoxTourChannel", "checkBoxEnableTour", m_tourList, m_tourEnable,
               m_tourRow);
    ++row;

    // PTZ row: a channel list, an action list and a number edit limited to 0 .. 255.
    QLabel* ptzLabel = makeLabel(this, tr("PTZ Activation"), "labelPTZLink");
    m_ptzList = makeCombo(this, "comboBoxPTZActivitionChannel", 130);
    m_ptzAction = makeCombo(this, "comboBoxPTZActionOpr", 80);
    m_ptzParam = makeEdit(this, "lineEditPTZActivitionParam", 0, 255);
    m_grid->addWidget(ptzLabel, row, 0);
    m_grid->addWidget(m_ptzList, row, 1);
    m_grid->addWidget(m_ptzAction, row, 2);
    m_grid->addWidget(m_ptzParam, row, 3);
    m_ptzRow << ptzLabel << m_ptzList << m_ptzAction << m_ptzParam;
    ++row;

    // The switches in rows that close up around the hidden ones.
    QHBoxLayout* rows[3];
    // Each row spans six columns and ends in a stretch, so a hidden switch leaves no gap between
    // the ones shown.
    for (QHBoxLayout*& r : rows) {
        r = new QHBoxLayout;
        r->setSpacing(6);
        m_grid->addLayout(r, row++, 0, 1, 6);
    }
    addSwitch(QT_TR_NOOP("Write Log"), "labelWriteLog", "comboBoxWriteLog", rows[0]);
    addSwitch(QT_TR_NOOP("Show Message"), "labelShowMessage", "comboBoxShowMessage", rows[0]);
    addSwitch(QT_TR_NOOP("Send Email"), "labelSendEmail", "comboBoxSendEmail", rows[0]);
    addSwitch(QT_TR_NOOP("Buzzer"), "labelBuzzer", "comboBoxBuzzer", rows[1]);
    addSwitch(QT_TR_NOOP("FTP"), "labelFTP", "comboBoxFTP", rows[1]);
    // These two switches exist only with the option, and fill hides them again each time.
    if (options.mobileAndMultiMedia)
        addSwitch(QT_TR_NOOP("Mobile Message"), "labelMobileMsg", "comboBoxMobileMsg", rows[1]);
    addSwitch(QT_TR_NOOP("Phone Report"), "labelPMS", "comboBoxPhoneReport", rows[2]);
    if (options.mobileAndMultiMedia)
        addSwitch(QT_TR_NOOP("Multimedia"), "labelMultiMedia", "comboBoxMultiMedia", rows[2]);
    for (QHBoxLayout* r : rows)
        r->addStretch(1);
    // The empty column 7 takes the spare width, so the used columns stay at their natural size on
    // the left.
    m_grid->setColumnStretch(7, 1);

    // A list's selection sets its Enable box, and the box's stateChanged rewrites the selected
    // item. Setting the box from the list rewrites the item with the flag it already has.
    connect(m_recordList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEventLinkageWidget::onRecordChannelSelected);
    connect(m_alarmOutList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEventLinkageWidget::onAlarmOutChannelSelected);
    connect(m_snapshotList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEventLinkageWidget::onSnapshotChannelSelected);
    connect(m_tourList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEventLinkageWidget::onTourChannelSelected);
    connect(m_recordEnable, &QCheckBox::stateChanged, this, &CEventLinkageWidget::onRecordEnableStatusChanged);
    connect(m_alarmOutEnable, &QCheckBox::stateChanged, this, &CEventLinkageWidget::onAlarmOutEnableStatusChanged);
    connect(m_snapshotEnable, &QCheckBox::stateChanged, this, &CEventLinkageWidget::onSnapshotEnableStatusChanged);
    connect(m_tourEnable, &QCheckBox::stateChanged, this, &CEventLinkageWidget::onTourEnableStatusChanged);
    connect(m_ptzList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEventLinkageWidget::onPTZActivitionChannelSelected);
    connect(m_ptzAction, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEventLinkageWidget::onPTZActiveOprSelected);
    connect(m_ptzParam, &QLineEdit::textEdited, this, &CEventLinkageWidget::onPTZActivitionParamEdit);
    connect(m_period, &QToolButton::clicked, this, &CEventLinkageWidget::periodSettingClicked);
}

void CEventLinkageWidget::addPageWidget(QWidget* widget, int row, int column, int rowSpan, int columnSpan)
{
    m_grid->addWidget(widget, row, column, rowSpan, columnSpan);
}

// The block offset is found from comboName, so a new switch needs its name in this chain. A name
// not in it keeps offset 0.
QComboBox* CEventLinkageWidget::addSwitch(const char* label, const char* labelName, const char* comboName,
                                          QBoxLayout* row)
{
    QLabel* l = makeLabel(this, tr(label), labelName);
    l->setMinimumWidth(80);
    QComboBox* combo = makeCombo(this, comboName, 80);
    combo->addItem(tr("OFF"));
    combo->addItem(tr("ON"));
    row->addWidget(l);
    row->addWidget(combo);
    row->addSpacing(12);
    int offset = 0;
    const QByteArray name(comboName);
    if (name == "comboBoxWriteLog")
        offset = WriteLog;
    else if (name == "comboBoxShowMessage")
        offset = ShowMessage;
    else if (name == "comboBoxSendEmail")
        offset = SendEmail;
    else if (name == "comboBoxBuzzer")
        offset = Buzzer;
    else if (name == "comboBoxFTP")
        offset = Ftp;
    else if (name == "comboBoxPhoneReport")
        offset = PhoneReport;
    else if (name == "comboBoxMobileMsg")
        offset = MobileMsg;
    else if (name == "comboBoxMultiMedia")
        offset = MultiMedia;
    // Both lists grow together, so index i pairs a combo with its label; switchLabel depends on
    // this.
    m_switches.append({offset, combo});
    m_switchLabels.append(l);
    return combo;
}

// Null when no switch of that offset was added, such as the mobile switches without the option.
QComboBox* CEventLinkageWidget::switchCombo(Offset which) const
{
    for (const auto& s : m_switches) {
        if (s.first == which)
            return s.second;
    }
    return nullptr;
}

QLabel* CEventLinkageWidget::switchLabel(Offset which) const
{
    for (int i = 0; i < m_switches.size(); ++i) {
        if (m_switches.at(i).first == which)
            return m_switchLabels.at(i);
    }
    return nullptr;
}

// Item texts count from 1: index 0 reads "Channel 1".
QString CEventLinkageWidget::channelText(const QComboBox* list, int index, bool linked) const
{
    // The alarm outputs are no video channels: their list names them so.
    if (list == m_alarmOutList)
        return linked ? tr("Alarm Output %1 (on)").arg(index + 1) : tr("Alarm Output %1").arg(index + 1);
    return linked ? tr("Channel %1 (on)").arg(index + 1) : tr("Channel %1").arg(index + 1);
}

// Puts the action above the low 16 bits. Example: action 1, number 7 gives 65543, and the
// unpacking >> 16 and & 0xFFFF give back 1 and 7. Bits of number above 16 are lost.
qint64 CEventLinkageWidget::ptzData(qint64 action, int number)
{
    return action * 65536 + (number & 0xFFFF);
}

QString CEventLinkageWidget::actionName(int action) const
{
    switch (action) {
    case 1:
        return tr("Preset");
    case 2:
        return tr("Cruise");
    case 3:
        return tr("Pattern");
    default:
        return tr("None");
    }
}

// Action 0 leaves out the number: "Channel 1-None".
QString CEventLinkageWidget::ptzText(int index, int action, const QString& number) const
{
    if (action == 0)
        return tr("Channel %1-%2").arg(index + 1).arg(actionName(action));
    return tr("Channel %1-%2-%3").arg(index + 1).arg(actionName(action), number);
}

// Item i carries mask byte i as its linked flag. count is clamped to 0 .. kMaxChannels, and
// markFilledItems comes after the selection slot has already run for item 0.
void CEventLinkageWidget::fillList(QComboBox* list, const CBlockView& mask, int count)
{
    list->clear();
    const int n = qBound(0, count, kMaxChannels);
    for (int i = 0; i < n; ++i) {
        const bool linked = mask.u8(i) != 0;
        list->addItem(channelText(list, i, linked), linked);
    }
    if (n > 0)
        list->setCurrentIndex(0);
    CFieldBinding::markFilledItems(list);
}

void CEventLinkageWidget::fill(const CBlockView& linkage, const Rows& rows)
{
    // Negative or oversized counts from the rows are clamped before they size any list.
    const int outputs = qBound(0, rows.outputs, kMaxChannels);
    const int channels = qBound(0, rows.channels, kMaxChannels);

    // The alarm output row shows only when the device has outputs. m_alarmOutShown also decides
    // whether delayProblem checks that delay and whether gather writes it.
    m_alarmOutShown = outputs > 0;
    for (QWidget* w : qAsConst(m_alarmOutRow))
        w->setVisible(m_alarmOutShown);
    fillList(m_alarmOutList, linkage.sub(AlarmOutMask, kMaxChannels), outputs);
    m_alarmOutDelay->setText(QString::number(linkage.i32(AlarmOutDelay)));
    if (m_interval)
        m_interval->setText(QString::number(linkage.i32(Interval)));

    m_recordShown = rows.record;
    for (QWidget* w : qAsConst(m_recordRow))
        w->setVisible(m_recordShown);
    fillList(m_recordList, linkage.sub(RecordMask, kMaxChannels), channels);
    m_recordDelay->setText(QString::number(linkage.i32(RecordDelay)));

    for (QWidget* w : qAsConst(m_snapshotRow))
        w->setVisible(rows.snapshot);
    fillList(m_snapshotList, linkage.sub(SnapshotMask, kMaxChannels), channels);

    // The tour row shows only for more than one channel. Its list is still filled, as hidden
    // snapshot and tour lists are.
    for (QWidget* w : qAsConst(m_tourRow))
        w->setVisible(rows.channels > 1);
    fillList(m_tourList, linkage.sub(TourMask, kMaxChannels), channels);

    for (QWidget* w : qAsConst(m_ptzRow))
        w->setVisible(rows.ptz);
    // Rebuilt on each fill so that index equals the stored action code 0 .. 3, which
    // onPTZActivitionChannelSelected relies on.
    m_ptzAction->clear();
    m_ptzAction->addItems({tr("None"), tr("Preset"), tr("Cruise"), tr("Pattern")});
    // Hidden until an entry with an action other than 0 is selected.
    m_ptzParam->setVisible(false);
    m_ptzList->clear();
    // One 8-byte entry per channel up to kMaxPtz: the action at +0 and the number at +4. For
    // example, entry 2 sits at PtzTable + 16 and + 20.
    const int ptzCount = qMin(channels, kMaxPtz);
    for (int i = 0; i < ptzCount; ++i) {
        const int action = linkage.i32(PtzTable + 8 * i);
        const int number = linkage.i32(PtzTable + 8 * i + 4);
        // An unknown code reads "None" with its value ("Channel2-None-7") and
        // is kept as stored.
        m_ptzList->addItem(ptzText(i, action, QString::number(number)), ptzData(action, number));
    }
    // Selecting runs onPTZActivitionChannelSelected, which sets the action list and number edit
    // from entry 0.
    if (ptzCount > 0)
        m_ptzList->setCurrentIndex(0);
    CFieldBinding::markFilledItems(m_ptzList);
    CFieldBinding::markFilled(m_alarmOutDelay);
    CFieldBinding::markFilled(m_recordDelay);
    if (m_interval)
        CFieldBinding::markFilled(m_interval);

    // A switch that was never added is skipped.
    auto showSwitch = [this](Offset which, bool visible) {
        QComboBox* combo = switchCombo(which);
        if (!combo)
            return;
        combo->setVisible(visible);
        if (QLabel* label = switchLabel(which))
            label->setVisible(visible);
    };
    showSwitch(WriteLog, rows.writeLog);
    showSwitch(PhoneReport, rows.phoneReport);
    showSwitch(Ftp, rows.ftp);
    // The Show Message switch is touched only when the rows ask for it, and is hidden while
    // g_nCurrentDeviceType is 2.
    if (rows.applyShowMessageRule)
        showSwitch(ShowMessage, g_nCurrentDeviceType != 2);
    if (m_options.mobileAndMultiMedia) {
        showSwitch(MobileMsg, false);
        showSwitch(MultiMedia, false);
    }
    // A stored 0 or 1 selects OFF or ON. Any other byte leaves no selection, so gather skips that
    // switch and the byte goes back unchanged.
    for (const auto& s : qAsConst(m_switches)) {
        const int value = linkage.u8(s.first);
        s.second->setCurrentIndex(value <= 1 ? value : -1);
        CFieldBinding::markFilled(s.second);
    }
}

// Checks only the delays whose rows are shown and returns the first message. Example: an alarm
// output delay of 5, or an empty field read as 0, fails against 10 .. 3000.
QString CEventLinkageWidget::delayProblem() const
{
    if (m_alarmOutShown) {
        const int delay = m_alarmOutDelay->text().toInt();
        if (delay < kMinDelay || delay > kMaxAlarmOutDelay)
            return tr("The alarm output delay must be from %1 to %2 seconds.").arg(kMinDelay).arg(kMaxAlarmOutDelay);
    }
    if (m_recordShown) {
        const int delay = m_recordDelay->text().toInt();
        if (delay < kMinDelay || delay > kMaxRecordDelay)
            return tr("The record delay must be from %1 to %2 seconds.").arg(kMinDelay).arg(kMaxRecordDelay);
    }
    return QString();
}

bool CEventLinkageWidget::gather(CBlockView linkage)
{
    // A block shorter than kSize gets nothing written and gather reports false.
    if (!linkage.contains(0, kSize))
        return false;
    // The delays are checked before any write, so a refused delay leaves the block as it was.
    const QString problem = delayProblem();
    if (!problem.isEmpty()) {
        FancyMessageBox::showMessage(problem);
        return false;
    }
    // Only what the person edited is written: a mask byte of an untouched
    // channel (5, or a channel beyond the list), a delay, a PTZ entry or a
    // switch left as filled goes back as read, and the linked bytes follow
    // a mask only when one of its channels was edited.
    auto gatherList = [&linkage](int mask, int linked, const QComboBox* list) {
        quint8 any = 0;
        if (gatherEditedChannelMask(linkage.sub(mask, kMaxChannels), list, &any))
            linkage.setU8(linked, any);
    };
    gatherList(AlarmOutMask, AlarmOutLinked, m_alarmOutList);
    if (m_alarmOutShown && !CFieldBinding::showsFilled(m_alarmOutDelay))
        linkage.setI32(AlarmOutDelay, m_alarmOutDelay->text().toInt());
    gatherList(RecordMask, RecordLinked, m_recordList);
    if (m_recordShown && !CFieldBinding::showsFilled(m_recordDelay))
        linkage.setI32(RecordDelay, m_recordDelay->text().toInt());
    if (m_interval && !CFieldBinding::showsFilled(m_interval))
        linkage.setI32(Interval, m_interval->text().toInt());
    gatherList(SnapshotMask, SnapshotLinked, m_snapshotList);
    gatherList(TourMask, TourLinked, m_tourList);
    // Each edited PTZ entry is unpacked from its item data into action and number. PtzLinked is
    // set to 1 when any entry is written and is otherwise left as read.
    const int ptzCount = qMin(m_ptzList->count(), kMaxPtz);
    bool ptzEdited = false;
    for (int i = 0; i < ptzCount; ++i) {
        if (CFieldBinding::itemShowsFilled(m_ptzList, i))
            continue;
        const qint64 data = m_ptzList->itemData(i).toLongLong();
        linkage.setI32(PtzTable + 8 * i, qint32(data >> 16));
        linkage.setI32(PtzTable + 8 * i + 4, qint32(data & 0xFFFF));
        ptzEdited = true;
    }
    if (ptzEdited)
        linkage.setU8(PtzLinked, 1);
    for (const auto& s : qAsConst(m_switches)) {
        if (s.first == MobileMsg || s.first == MultiMedia)
            continue; // read only
        // A switch with no selection or with its filled value keeps its byte. Any selection other
        // than OFF writes 1.
        if (s.second->currentIndex() >= 0 && !CFieldBinding::showsFilled(s.second))
            linkage.setU8(s.first, s.second->currentIndex() != 0 ? 1 : 0);
    }
    return true;
}

// Widgets a page adds through addPageWidget also become direct children and are covered. The
// switches count too, because layouts do not own widgets.
void CEventLinkageWidget::setControlsEnabled(bool enabled)
{
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->setEnabled(enabled);
}

void CEventLinkageWidget::onRecordChannelSelected(int index)
{
    // A selection with no item, such as the index -1 after clear, unchecks the box.
    m_recordEnable->setChecked(index >= 0 && m_recordList->itemData(index).toBool());
}

void CEventLinkageWidget::onAlarmOutChannelSelected(int index)
{
    m_alarmOutEnable->setChecked(index >= 0 && m_alarmOutList->itemData(index).toBool());
}

void CEventLinkageWidget::onSnapshotChannelSelected(int index)
{
    m_snapshotEnable->setChecked(index >= 0 && m_snapshotList->itemData(index).toBool());
}

void CEventLinkageWidget::onTourChannelSelected(int index)
{
    m_tourEnable->setChecked(index >= 0 && m_tourList->itemData(index).toBool());
}

// Rewrites the text and linked flag of the selected item only. With no selection, nothing changes.
void CEventLinkageWidget::toggleItem(QComboBox* list, int state)
{
    const int index = list->currentIndex();
    if (index < 0)
        return;
    const bool linked = state == Qt::Checked;
    list->setItemText(index, channelText(list, index, linked));
    list->setItemData(index, linked);
}

void CEventLinkageWidget::onRecordEnableStatusChanged(int state)
{
    toggleItem(m_recordList, state);
}

void CEventLinkageWidget::onAlarmOutEnableStatusChanged(int state)
{
    toggleItem(m_alarmOutList, state);
}

void CEventLinkageWidget::onSnapshotEnableStatusChanged(int state)
{
    toggleItem(m_snapshotList, state);
}

void CEventLinkageWidget::onTourEnableStatusChanged(int state)
{
    toggleItem(m_tourList, state);
}

// Loads the entry's number into the edit, then brings the action list to its code in one of three
// ways.
void CEventLinkageWidget::onPTZActivitionChannelSelected(int index)
{
    if (index < 0)
        return;
    const qint64 data = m_ptzList->itemData(index).toLongLong();
    m_ptzParam->setText(QString::number(data & 0xFFFF));
    const qint64 action = data >> 16;
    if (action < 0 || action >= m_ptzAction->count()) {
        // An operation code the list does not know: nothing is selected, so
        // the item keeps its code until the operator chooses one.
        m_ptzAction->setCurrentIndex(-1);
        m_ptzParam->setVisible(false);
    } else if (m_ptzAction->currentIndex() == action) {
        onPTZActiveOprSelected(action); // the number field follows the item even without a change
    } else {
        m_ptzAction->setCurrentIndex(int(action));
    }
}

// Keeps the item's number and replaces its action. Example: an item with action 0 and number 3,
// changed to Cruise (2), gets data 2 * 65536 + 3 = 131075 and the text "Channel 1-Cruise-3". The
// number edit shows for any action except None.
void CEventLinkageWidget::onPTZActiveOprSelected(int action)
{
    if (action < 0 || m_ptzList->count() == 0 || m_ptzList->currentIndex() < 0)
        return;
    m_ptzParam->setVisible(action != 0);
    const int index = m_ptzList->currentIndex();
    const int number = int(m_ptzList->itemData(index).toLongLong() & 0xFFFF);
    m_ptzParam->setText(QString::number(number));
    m_ptzList->setItemData(index, ptzData(action, number));
    m_ptzList->setItemText(index, ptzText(index, action, QString::number(number)));
}

// Repacks the selected item with the edited number. Empty text packs as 0.
void CEventLinkageWidget::onPTZActivitionParamEdit(const QString& text)
{
    const int index = m_ptzList->currentIndex();
    const int action = m_ptzAction->currentIndex();
    if (index < 0 || action < 0)
        return;
    m_ptzList->setItemText(index, tr("Channel %1-%2-%3").arg(index + 1).arg(actionName(action), text));
    m_ptzList->setItemData(index, ptzData(action, text.toInt()));
}

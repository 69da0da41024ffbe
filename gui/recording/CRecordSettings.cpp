/*
 * Builds and drives the record settings page. It covers the storage options and record disks, the
 * per-window record plans, and notes on windows and disks that cannot record. Each show re-reads
 * the volumes, the stored settings, the window list and the disk states. Plans live in entries
 * made on demand by entry(). m_planEdited marks changes made through the plan widgets, and
 * m_showingPlan keeps showEntry's own fills from counting. Apply checks the span and any newly
 * chosen disks before anything is stored, writes plans only after an edit, and always writes the
 * storage settings.
 */
#include "CRecordSettings.h"

#include "CRecordVolumes.h"
#include "DayTime.h"
#include "app/CGlobalLogic.h"
#include "app/DataRoot.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"
#include "store/AppPaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QShowEvent>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTime>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Holds the record disks and their notes: as tall as they need while the page
// has the room, scrolled where it has not (two full disks explained in a long
// language at the page's smallest size), never cut off.
class FittingScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Height depends on width only if the content's does, so wrapped notes can grow taller as the
    // area narrows.
    bool hasHeightForWidth() const override { return widget() && widget()->hasHeightForWidth(); }
    int heightForWidth(int width) const override
    {
        // The content is asked at the width inside both frame edges, and the frames are added
        // back. With a 1-pixel frame and width 400, the content is measured at 398 and 2 is added.
        const int frame = 2 * frameWidth();
        return widget()->heightForWidth(width - frame) + frame;
    }
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const QSize content = widget()->sizeHint();
        const int frame = 2 * frameWidth();
        // Before layout the viewport has no width, so the content's own hint width stands in.
        const int width = viewport()->width() > 0 ? viewport()->width() : content.width();
        const int height = widget()->hasHeightForWidth() ? widget()->heightForWidth(width) : content.height();
        return QSize(content.width() + frame, height + frame);
    }
    // Four lines at least: the notes scroll below that, and the rest of the
    // page keeps its place.
    QSize minimumSizeHint() const override
    {
        // Example: with 16-pixel lines the floor is 64. Content whose hint is 40 high asks for
        // only 40.
        return QSize(0, std::min(sizeHint().height(), 4 * fontMetrics().height()));
    }
};

// Two plans record alike: the same switch, span and days (with "every day"
// the day flags do not count).
bool sameSchedule(const RecordPlanInfo& a, const RecordPlanInfo& b)
{
    auto days = [](const RecordPlanInfo& p) {
        // Monday is bit 0 and Sunday bit 6, so Monday plus Friday gives 1 | 16 = 17.
        const uint8_t flags[7] = {p.bMon, p.bTue, p.bWedn, p.bThur, p.bFri, p.bSat, p.bSun};
        int mask = 0;
        for (int i = 0; i < 7; ++i)
            mask |= flags[i] ? 1 << i : 0;
        return mask;
    };
    // Enable and every-day are compared as booleans, and the span exactly. The day masks count
    // only when neither plan is every-day, since the every-day flags must already match. Wnd is
    // not compared.
    return (a.Enable != 0) == (b.Enable != 0) && a.Begin == b.Begin && a.End == b.End
           && (a.bDaysWeek != 0) == (b.bDaysWeek != 0) && (a.bDaysWeek != 0 || days(a) == days(b));
}

QToolButton* toolButton(const QString& text, QWidget* parent, int minW, int minH)
{
    // Every button made here shares the object name "CommonToolButton".
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setObjectName(QStringLiteral("CommonToolButton"));
    b->setMinimumSize(minW, minH);
    return b;
}

} // namespace

CRecordSettings::CRecordSettings(QWidget* parent)
    : CRecordSettings(parent, Calls())
{
}

CRecordSettings::CRecordSettings(QWidget* parent, Calls calls)
    : CDropWidget(parent)
    , m_calls(std::move(calls))
{
    // The form must exist before the limits can set the spin boxes' ranges. The ranges read from
    // config replace the ones buildForm sets.
    buildForm();
    readLimits();
    m_sbLeaveSpace->setRange(int(m_minLeaveSpace), int(m_maxLeaveSpace));
    m_sbPackageTime->setRange(int(m_minPackageTime), int(m_maxPackageTime));
    labelReseveSpace->setText(tr("%1-%2(MB)").arg(m_minLeaveSpace).arg(m_maxLeaveSpace));
    labelPacketTime->setText(tr("%1-%2(minute)").arg(m_minPackageTime).arg(m_maxPackageTime));
    // The disk boxes are made before any stored settings are loaded.
    initDiskList();

    connect(comboBoxWindow, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRecordSettings::onCurrentWindow);
    connect(m_btnApply, &QToolButton::clicked, this, &CRecordSettings::onApply);
    connect(m_btnCopy, &QToolButton::clicked, this, &CRecordSettings::onCopy);
    connect(m_btnPaste, &QToolButton::clicked, this, &CRecordSettings::onPaste);
    connect(m_btnCopyALL, &QToolButton::clicked, this, &CRecordSettings::onCopyAll);
    connect(m_btnDefault, &QToolButton::clicked, this, &CRecordSettings::onDefault);
    // stateChanged drives the week frame and the day boxes. The planEdited hookup below marks the
    // edit.
    connect(m_ckbEveryDay, &QCheckBox::stateChanged, this, &CRecordSettings::onCheckEveryDay);
    // What the person changes of the plan shown.
    const auto planEdited = [this] {
        // While showEntry fills the widgets, their signals must not count as the person's edit, or
        // showing a plan would make Apply write it.
        if (!m_showingPlan)
            m_planEdited = true;
    };
    connect(m_ckbEnable, &QCheckBox::toggled, this, planEdited);
    connect(m_ckbEveryDay, &QCheckBox::toggled, this, planEdited);
    // Ticking Every Day ticks all seven boxes through onCheckEveryDay, and each of those toggles
    // marks the edit too.
    for (QCheckBox* b : dayBoxes())
        connect(b, &QCheckBox::toggled, this, planEdited);
    connect(m_teStart, &QTimeEdit::timeChanged, this, planEdited);
    connect(m_teEnd, &QTimeEdit::timeChanged, this, planEdited);
    // The note follows what the windows show.
    CGlobalLogic* logic = CGlobalLogic::instance();
    // Starting or stopping playback changes which windows show a plan-unrecordable channel.
    connect(logic, &CGlobalLogic::realPlayStarted, this, [this] { showPlanNote(); });
    connect(logic, &CGlobalLogic::realPlayStoped, this, [this] { showPlanNote(); });
    connect(logic, &CGlobalLogic::recordDiskStateChanged, this, [this] { showDiskStates(); });

    // The path row and the copy, paste and copy-to-others buttons are built but hidden from the
    // start.
    for (QWidget* w : m_pathRow)
        w->hide();
    m_btnCopy->hide();
    m_btnPaste->hide();
    m_btnCopyALL->hide();
}

CRecordSettings::~CRecordSettings()
{
    // The disk boxes and the plan entries are owned through their maps and deleted here.
    clearDiskList();
    qDeleteAll(m_planMap);
}

// Lays out four rows in the page grid: storage, the week days, the window plan, and the Apply and
// Restore Default buttons. It keeps member pointers to every widget the other methods read or
// change.
void CRecordSettings::buildForm()
{
    setObjectName(QStringLiteral("CRecordSettings"));
    resize(909, 595);
    setFocusPolicy(Qt::ClickFocus);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);

    // Storage
    auto* storage = new QGroupBox(tr("Storage Setting"), this);
    storage->setObjectName(QStringLiteral("ButtonPanelGroup"));
    auto* sg = new QGridLayout(storage);
    auto* disks = new QGroupBox(storage);
    disks->setStyleSheet(QStringLiteral("QGroupBox{border:0px;}"));
    auto* diskColumn = new QVBoxLayout(disks);
    diskColumn->setContentsMargins(9, 15, 9, 9);
    // The disk check boxes go into this grid, nine to a row, above the two notes.
    m_diskGrid = new QGridLayout;
    m_diskGrid->setContentsMargins(0, 0, 0, 0);
    diskColumn->addLayout(m_diskGrid);
    // The volumes that offer no folder, and why.
    m_leftOutNote = new QLabel(disks);
    m_leftOutNote->setObjectName(QStringLiteral("labelLeftOutVolumes"));
    m_leftOutNote->setWordWrap(true);
    m_leftOutNote->hide();
    diskColumn->addWidget(m_leftOutNote);
    // The record disks that take no recordings as they should, and why.
    m_diskStateNote = new QLabel(disks);
    m_diskStateNote->setObjectName(QStringLiteral("labelRecordDiskState"));
    m_diskStateNote->setWordWrap(true);
    m_diskStateNote->hide();
    diskColumn->addWidget(m_diskStateNote);
    auto* diskScroll = new FittingScrollArea(storage);
    diskScroll->setObjectName(QStringLiteral("scrollRecordDisks"));
    diskScroll->setFrameShape(QFrame::NoFrame);
    diskScroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred); // no more than it needs
    diskScroll->setWidgetResizable(true);
    diskScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    diskScroll->setWidget(disks);
    // The box shows through, as it did before it scrolled.
    diskScroll->viewport()->setAutoFillBackground(false);
    disks->setAutoFillBackground(false);
    m_diskScroll = diskScroll;
    sg->addWidget(diskScroll, 0, 0, 1, 8);
    auto* pathLabel = new QLabel(tr("Record Path"), storage);
    auto* pathEdit = new QLineEdit(storage);
    pathEdit->setObjectName(QStringLiteral("lineEditRecordPaths"));
    auto* browse = new QPushButton(tr("Browse"), storage);
    browse->setMaximumSize(80, 40);
    auto* go = new QPushButton(tr("Go to"), storage);
    go->setMaximumWidth(80);
    // The path row's widgets are kept together only to be hidden in the constructor.
    m_pathRow[0] = pathLabel;
    m_pathRow[1] = pathEdit;
    m_pathRow[2] = browse;
    m_pathRow[3] = go;
    sg->addWidget(pathLabel, 1, 0);
    sg->addWidget(pathEdit, 1, 1, 1, 5);
    sg->addWidget(browse, 1, 6);
    sg->addWidget(go, 1, 7);
    sg->addWidget(new QLabel(tr("Disk Reserve Space:"), storage), 2, 0);
    m_sbLeaveSpace = new QSpinBox(storage);
    m_sbLeaveSpace->setObjectName(QStringLiteral("m_sbLeaveSpace"));
    m_sbLeaveSpace->setMaximumWidth(60);
    m_sbLeaveSpace->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_sbLeaveSpace->setContextMenuPolicy(Qt::NoContextMenu);
    // A placeholder range. The constructor replaces it with the limits from config.
    m_sbLeaveSpace->setRange(5000, 5000000);
    sg->addWidget(m_sbLeaveSpace, 2, 1);
    labelReseveSpace = new QLabel(storage);
    labelReseveSpace->setObjectName(QStringLiteral("labelReseveSpace"));
    sg->addWidget(labelReseveSpace, 2, 2);
    sg->addWidget(new QLabel(tr("File Packet Time:"), storage), 2, 3);
    m_sbPackageTime = new QSpinBox(storage);
    m_sbPackageTime->setObjectName(QStringLiteral("m_sbPackageTime"));
    m_sbPackageTime->setSingleStep(5);
    m_sbPackageTime->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_sbPackageTime->setContextMenuPolicy(Qt::NoContextMenu);
    m_sbPackageTime->setRange(10, 60);
    sg->addWidget(m_sbPackageTime, 2, 4);
    labelPacketTime = new QLabel(storage);
    labelPacketTime->setObjectName(QStringLiteral("labelPacketTime"));
    sg->addWidget(labelPacketTime, 2, 5);
    // The packet time is that of the plan's recordings; a recording started
    // by hand is cut into files of its own fixed length.
    auto* manualPacket = new QLabel(
        tr("Recordings started by hand are cut every %1 minutes.").arg(TAMBER_MANUAL_RECORD_MINUTES), storage);
    manualPacket->setObjectName(QStringLiteral("labelManualPacketTime"));
    manualPacket->setWordWrap(true);
    sg->addWidget(manualPacket, 3, 3, 1, 5);
    sg->addWidget(new QLabel(tr("When the storage space is full"), storage), 3, 0);
    m_rbStopRec = new QRadioButton(tr("Stop recording"), storage);
    m_rbStopRec->setObjectName(QStringLiteral("m_rbStopRec"));
    m_rbRecover = new QRadioButton(tr("Overwrite"), storage);
    m_rbRecover->setObjectName(QStringLiteral("m_rbRecover"));
    // Overwrite stays the choice shown until loadRecordSettings sets the stored one.
    m_rbRecover->setChecked(true);
    sg->addWidget(m_rbStopRec, 3, 1);
    sg->addWidget(m_rbRecover, 3, 2);
    grid->addWidget(storage, 0, 0, 1, 3);

    // Week days
    auto* planning = new QGroupBox(tr("Record Plan"), this);
    planning->setObjectName(QStringLiteral("ButtonPanelGroup"));
    auto* pv = new QVBoxLayout(planning);
    m_ckbEveryDay = new QCheckBox(tr("Every Day"), planning);
    m_ckbEveryDay->setObjectName(QStringLiteral("m_ckbEveryDay"));
    pv->addWidget(m_ckbEveryDay);
    m_weekFrame = new QFrame(planning);
    m_weekFrame->setObjectName(QStringLiteral("m_weekFrame"));
    m_weekFrame->setFrameShape(QFrame::StyledPanel);
    m_weekFrame->setFrameShadow(QFrame::Raised);
    auto* wh = new QHBoxLayout(m_weekFrame);
    // The box is taken by reference to the member pointer, so each call fills its member.
    auto day = [this, wh](QCheckBox*& box, const QString& text, const char* name) {
        box = new QCheckBox(text, m_weekFrame);
        box->setObjectName(QLatin1String(name));
        wh->addWidget(box);
    };
    day(m_ckbMonday, tr("Monday"), "m_ckbMonday");
    day(m_ckbTuesday, tr("Tuesday"), "m_ckbTuesday");
    day(m_ckbWednesday, tr("Wednesday"), "m_ckbWednesday");
    day(m_ckbThursday, tr("Thursday"), "m_ckbThursday");
    day(m_ckbFriday, tr("Friday"), "m_ckbFriday");
    day(m_ckbSaturday, tr("Saturday"), "m_ckbSaturday");
    day(m_ckbSunday, tr("Sunday"), "m_ckbSunday");
    pv->addWidget(m_weekFrame);
    grid->addWidget(planning, 1, 0, 1, 3);

    // Window plan
    auto* setting = new QGroupBox(tr("Record Settings"), this);
    setting->setObjectName(QStringLiteral("ButtonPanelGroup"));
    auto* rg = new QGridLayout(setting);
    rg->addWidget(new QLabel(tr("Windows"), setting), 0, 0);
    comboBoxWindow = new QComboBox(setting);
    comboBoxWindow->setObjectName(QStringLiteral("comboBoxWindow"));
    rg->addWidget(comboBoxWindow, 0, 1);
    m_ckbEnable = new QCheckBox(tr("Enable Record"), setting);
    m_ckbEnable->setObjectName(QStringLiteral("m_ckbEnable"));
    rg->addWidget(m_ckbEnable, 0, 2);
    rg->addWidget(new QLabel(tr("Time Span:"), setting), 1, 0);
    m_teStart = new QTimeEdit(setting);
    m_teStart->setObjectName(QStringLiteral("m_teStart"));
    m_teStart->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_teStart->setContextMenuPolicy(Qt::NoContextMenu);
    rg->addWidget(m_teStart, 1, 1);
    rg->addWidget(new QLabel(tr("To"), setting), 1, 2);
    m_teEnd = new QTimeEdit(setting);
    m_teEnd->setObjectName(QStringLiteral("m_teEnd"));
    m_teEnd->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_teEnd->setContextMenuPolicy(Qt::NoContextMenu);
    // The span shown before any plan is loaded is a whole day ending at 23:59:59.
    m_teEnd->setTime(QTime(23, 59, 59));
    rg->addWidget(m_teEnd, 1, 3);
    // What the plan of the chosen window cannot record.
    m_planNote = new QLabel(setting);
    m_planNote->setObjectName(QStringLiteral("labelPlanNotRecorded"));
    m_planNote->setWordWrap(true);
    m_planNote->hide();
    // The disagreement note sits in row 3 and the unrecordable-window note in row 4, both under
    // the copy buttons in row 2.
    rg->addWidget(m_planNote, 4, 0, 1, 4);
    m_btnCopy = toolButton(tr("Copy Plan"), setting, 60, 26);
    m_btnPaste = toolButton(tr("Paste Plan"), setting, 60, 26);
    m_btnCopyALL = toolButton(tr("Copy to Others"), setting, 60, 26);
    rg->addWidget(m_btnCopy, 2, 0);
    rg->addWidget(m_btnPaste, 2, 1);
    rg->addWidget(m_btnCopyALL, 2, 2);
    // "All" while the windows' plans differ; the note of the windows the plan
    // cannot record stands in the row below it.
    m_plansDiffer = new QLabel(
        tr("The windows have different record plans: choose a window to see its own. A plan changed here is given "
           "to all 64 windows by Apply; a change of the storage settings alone leaves every window's plan as it "
           "is."),
        setting);
    m_plansDiffer->setObjectName(QStringLiteral("labelPlansDiffer"));
    m_plansDiffer->setWordWrap(true);
    m_plansDiffer->hide();
    rg->addWidget(m_plansDiffer, 3, 0, 1, 4);
    grid->addWidget(setting, 2, 0, 1, 3);

    // Buttons
    auto* bh = new QHBoxLayout;
    bh->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnApply = toolButton(tr("Apply"), this, 70, 35);
    m_btnDefault = toolButton(tr("Restore Default"), this, 60, 35);
    bh->addWidget(m_btnApply);
    bh->addWidget(m_btnDefault);
    bh->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(bh, 3, 0, 1, 3);
}

void CRecordSettings::readLimits()
{
    // Without a user config file the limits keep the values they already hold.
    const QString file = DataRoot::currentUserFile(QStringLiteral("config.ini"));
    if (file.isEmpty())
        return;
    QSettings ini(file, QSettings::IniFormat);
    // A key that is missing or not a whole number gives the fallback. The fallbacks are 5000 to
    // 5000000 MB of reserve and 5 to 120 minutes per file.
    auto read = [&ini](const char* key, unsigned fallback) {
        bool ok = false;
        const unsigned v = ini.value(QLatin1String(key), fallback).toUInt(&ok);
        return ok ? v : fallback;
    };
    m_minLeaveSpace = read("Record/MinLeaveSpace", 5000);
    m_maxLeaveSpace = read("Record/MaxLeaveSpace", 5000000);
    m_minPackageTime = read("Record/MinPackageTime", 5);
    m_maxPackageTime = read("Record/MaxPackageTime", 120);
}

void CRecordSettings::clearDiskList()
{
    // Deleting the boxes also takes them out of the disk grid, so later boxes start again at cell
    // 0.
    qDeleteAll(m_diskMap);
    m_diskMap.clear();
}

void CRecordSettings::initDiskList()
{
    clearDiskList();
    QList<RecordVolume> left = CRecordVolumes::leftOut();
    for (const RecordVolume& v : CRecordVolumes::volumes()) {
        // System volumes get no box. They join the left-out list marked SystemDisk, so the note
        // explains why they are missing.
        if (!v.system) {
            addDiskBox(v.path);
            continue;
        }
        RecordVolume kept = v;
        kept.left = RecordVolume::Left::SystemDisk;
        left.append(kept);
    }
    const QString note = CRecordVolumes::leftOutNote(left);
    m_leftOutNote->setText(note);
    // An empty note hides the label, so no blank space is left under the disks.
    m_leftOutNote->setVisible(!note.isEmpty());
    m_diskScroll->updateGeometry();
}

QCheckBox* CRecordSettings::addDiskBox(const QString& path)
{
    auto* box = new QCheckBox(path, this);
    // The count before insertion gives the cell. The 10th box (cell 9) lands at row 1, column 0.
    const int cell = int(m_diskMap.size());
    m_diskGrid->addWidget(box, cell / 9, cell % 9);
    m_diskMap.insert(path, box);
    // The scroll area's hint follows its content, so the page layout must ask again.
    m_diskScroll->updateGeometry();
    return box;
}

void CRecordSettings::loadRecordSettings()
{
    Tamber_RecordSettings s;
    CGlobalLogic::instance()->getRecordSettings(&s);
    m_sbLeaveSpace->setValue(s.LeaveSpace);
    m_sbPackageTime->setValue(s.PackageTime);
    if (s.IsCover)
        m_rbRecover->setChecked(true);
    else
        m_rbStopRec->setChecked(true);
    QStringList stored;
    // Disk paths are stored in the local 8-bit encoding and read back the same way.
    for (const std::string& d : s.Disks)
        stored << QString::fromLocal8Bit(d.c_str());
    // A stored disk that no volume offers now stays chosen until unticked.
    for (const QString& disk : qAsConst(stored)) {
        // Without this, a stored disk on a volume that is absent now would have no box and would
        // be dropped at the next Apply.
        if (!disk.isEmpty() && !m_diskMap.contains(disk))
            addDiskBox(disk);
    }
    // A box is ticked exactly when its path is among the stored disks. Boxes for new volumes start
    // unticked.
    for (auto it = m_diskMap.cbegin(); it != m_diskMap.cend(); ++it)
        it.value()->setChecked(stored.contains(it.key()));
}

void CRecordSettings::initWindowList()
{
    // Blocked so that clearing and refilling the list don't show a plan per added item. The one
    // call below shows "All".
    QSignalBlocker block(comboBoxWindow);
    comboBoxWindow->clear();
    // Item data -1 stands for "All". Windows 1 to 64 carry 0 to 63, the indices the plan calls
    // use.
    comboBoxWindow->addItem(tr("All"), -1);
    for (int i = 0; i < 64; ++i)
        comboBoxWindow->addItem(QString::number(i + 1), i);
    comboBoxWindow->setCurrentIndex(0);
    block.unblock();
    onCurrentWindow(0);
}

void CRecordSettings::showEvent(QShowEvent* event)
{
    if (event->type() == QEvent::Show) {
        // Volumes come and go while the program runs: the list is read again.
        initDiskList();
        loadRecordSettings();
        initWindowList();
        showDiskStates();
    }
    CDropWidget::showEvent(event);
}

void CRecordSettings::onUpdateDevices()
{
    // A hidden page is rebuilt on its next show anyway.
    if (isVisible())
        initWindowList();
}

RecordPlanInfo* CRecordSettings::entry(int wnd)
{
    // Entries are made on first use with their window set, and the map owns them. The "All" entry
    // has Wnd -1.
    RecordPlanInfo*& plan = m_planMap[wnd];
    if (!plan) {
        plan = new RecordPlanInfo;
        plan->Wnd = wnd;
    }
    return plan;
}

QList<QCheckBox*> CRecordSettings::dayBoxes() const
{
    return {m_ckbMonday, m_ckbTuesday, m_ckbWednesday, m_ckbThursday, m_ckbFriday, m_ckbSaturday, m_ckbSunday};
}

void CRecordSettings::showEntry(const RecordPlanInfo& plan)
{
    m_showingPlan = true;
    // What follows may fire the edit hookups, and the guard set just above makes them harmless.
    m_ckbEnable->setChecked(plan.Enable != 0);
    m_teStart->setTime(DayTime::timeOf(plan.Begin));
    m_teEnd->setTime(DayTime::timeOf(plan.End));
    if (plan.bDaysWeek) {
        m_ckbEveryDay->setChecked(true);
        // Called directly because setChecked emits nothing when Every Day is already ticked. The
        // week frame and day boxes must still be set.
        onCheckEveryDay(Qt::Checked);
    } else {
        // Unticking emits stateChanged(0) when the box was ticked, which enables the week frame
        // again before the day flags are shown.
        m_ckbEveryDay->setChecked(false);
        const uint8_t flags[7] = {plan.bMon, plan.bTue, plan.bWedn, plan.bThur, plan.bFri, plan.bSat, plan.bSun};
        const QList<QCheckBox*> boxes = dayBoxes();
        for (int i = 0; i < 7; ++i)
            boxes[i]->setChecked(flags[i] != 0);
    }
    m_showingPlan = false;
    // The plan just shown counts as unedited, whatever the widgets' signals did.
    m_planEdited = false;
}

void CRecordSettings::takeDays(RecordPlanInfo* plan) const
{
    const QList<QCheckBox*> boxes = dayBoxes();
    // With Every Day ticked all seven boxes are ticked as well, so the day flags are all stored as
    // 1.
    plan->bDaysWeek = m_ckbEveryDay->isChecked() ? 1 : 0;
    uint8_t* flags[7] = {&plan->bMon, &plan->bTue, &plan->bWedn, &plan->bThur, &plan->bFri, &plan->bSat, &plan->bSun};
    for (int i = 0; i < 7; ++i)
        *flags[i] = boxes[i]->isChecked() ? 1 : 0;
}

// Succeeds only if all 64 windows share one schedule by sameSchedule, giving window 0's plan under
// Wnd -1. On the first difference it returns false and leaves *plan as it was.
bool CRecordSettings::commonPlan(RecordPlanInfo* plan) const
{
    RecordPlanInfo first;
    for (int w = 0; w < 64; ++w) {
        // A window without a stored plan records nothing, as a fresh plan.
        RecordPlanInfo own;
        own.Wnd = w;
        RecordPlanInfo stored;
        // A plan counts as stored only when the call returns 1.
        if (m_calls.getPlan(w, &stored) == 1)
            own = stored;
        if (w == 0)
            first = own;
        else if (!sameSchedule(first, own))
            return false;
    }
    *plan = first;
    plan->Wnd = -1;
    return true;
}

void CRecordSettings::onCurrentWindow(int index)
{
    // A negative index means no item is chosen, and there is no window to show.
    if (index < 0)
        return;
    m_currentWnd = comboBoxWindow->itemData(index).toInt();
    RecordPlanInfo* plan = entry(m_currentWnd);
    bool differ = false;
    if (m_currentWnd < 0) {
        // "All" shows the plan that every window holds; where they differ,
        // a fresh plan, which Apply would give to every window.
        RecordPlanInfo common;
        differ = !commonPlan(&common);
        *plan = differ ? RecordPlanInfo() : common;
        // The "All" entry must stay at -1 so Apply never writes it as a window's plan.
        plan->Wnd = -1;
    } else {
        RecordPlanInfo stored;
        // If the read fails, the entry keeps what it held before, such as pasted values or a fresh
        // plan.
        if (m_calls.getPlan(m_currentWnd, &stored) == 1)
            *plan = stored;
    }
    m_plansDiffer->setVisible(differ);
    showEntry(*plan);
    showPlanNote();
}

void CRecordSettings::showPlanNote()
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    QStringList windows;
    QString shown;
    // "All" checks windows 0 to 63, and a single window checks only itself.
    const int first = m_currentWnd < 0 ? 0 : m_currentWnd;
    const int last = m_currentWnd < 0 ? 63 : m_currentWnd;
    for (int wnd = first; wnd <= last; ++wnd) {
        int device = 0;
        int channel = -1;
        Tamber_DeviceInfo d;
        Tamber_DeviceInfo_SetDefault(&d);
        // A window is named only if it is playing, its channel and device can be read with a
        // positive device id, and the device's vendor is one the plan does not record.
        if (!logic->isWindowPlaying(wnd) || logic->getWndChannelInfo(wnd, &device, &channel) != 1 || device <= 0
            || logic->getDeviceInfo(device, &d) <= 0 || CGlobalLogic::planRecordsVendor(d.Vendor))
            continue;
        // Windows are named from 1, so window indices 2 and 6 read "3, 7".
        windows << QString::number(wnd + 1);
        // Only used when a single window is named, so keeping the last channel's text is enough.
        shown = logic->channelText(device, channel);
    }
    if (windows.size() == 1)
        m_planNote->setText(tr("The plan records nothing in window %1: it shows %2, a channel whose stream can be "
                               "recorded only by hand (the window's Record button).")
                                .arg(windows.first(), shown));
    else if (!windows.isEmpty())
        m_planNote->setText(tr("The plan records nothing in windows %1: they show channels whose streams can be "
                               "recorded only by hand (each window's Record button).")
                                .arg(windows.join(QStringLiteral(", "))));
    // With no window named, the old text stays but is hidden.
    m_planNote->setVisible(!windows.isEmpty());
}

void CRecordSettings::showDiskStates()
{
    const QMap<QString, CGlobalLogic::RecordDiskState> states = CGlobalLogic::instance()->recordDiskStates();
    QStringList lines;
    for (auto it = states.cbegin(); it != states.cend(); ++it)
        lines << CGlobalLogic::recordDiskText(it.key(), it.value());
    // Disks whose text comes back empty give no line, so the note shows only disks with something
    // to report.
    lines.removeAll(QString());
    m_diskStateNote->setText(lines.join(QLatin1Char('\n')));
    m_diskStateNote->setVisible(!lines.isEmpty());
    // The note's height changes, so the scroll area's hint is asked for again.
    m_diskScroll->updateGeometry();
}

void CRecordSettings::onCheckEveryDay(int state)
{
    // Any nonzero state ticks every day and locks the week. Unticking unlocks the week but leaves
    // the days ticked.
    if (state != 0) {
        m_weekFrame->setEnabled(false);
        for (QCheckBox* b : dayBoxes())
            b->setChecked(true);
    } else {
        m_weekFrame->setEnabled(true);
    }
}

void CRecordSettings::onAddWeek()
{
    if (m_weekFrame->isHidden())
        m_weekFrame->show();
}

void CRecordSettings::onApply()
{
    const QTime start = m_teStart->time();
    const QTime end = m_teEnd->time();
    // Both times become seconds, which the span check compares and the plans store.
    const int begin = DayTime::secondsOf(start);
    const int finish = DayTime::secondsOf(end);
    qDebug() << "begin time = " << start << begin << "end time = " << end << finish << "nCurrent = "
             << m_currentWnd;
    // Plans are written only when the plan shown was changed: "All" may show
    // a fresh plan where the windows' plans differ, which would replace them.
    const bool writePlans = m_planEdited;
    // A span that can never record is refused before anything is stored.
    if (writePlans && begin >= finish) {
        QMessageBox::warning(this, tr("Warning"),
                             tr("The start time must be earlier than the end time. Select another time."),
                             QMessageBox::Ok);
        return;
    }

    Tamber_RecordSettings stored;
    CGlobalLogic::instance()->getRecordSettings(&stored);
    Tamber_RecordSettings settings;
    settings.IsCover = m_rbRecover->isChecked() ? 1 : 0;
    settings.LeaveSpace = m_sbLeaveSpace->value();
    settings.PackageTime = m_sbPackageTime->value();
    for (auto it = m_diskMap.cbegin(); it != m_diskMap.cend(); ++it) {
        if (!it.value()->isChecked())
            continue;
        const std::string disk = it.key().toLocal8Bit().toStdString();
        // A disk chosen before stays chosen whatever its room: a full disk
        // must not keep the plans or "Overwrite" from being changed. A disk
        // chosen now needs room to record.
        const bool chosenBefore = std::find(stored.Disks.cbegin(), stored.Disks.cend(), disk) != stored.Disks.cend();
        if (!chosenBefore) {
            // An account's own folder on a volume (its videos folder) is made
            // when it is chosen.
            QString reason;
            // Every early return here comes before any write, so a refused disk leaves all
            // settings and plans as they were.
            if (!AppPaths::makeWritableFolder(it.key(), &reason)) {
                FancyMessageBox::showMessageBeside(
                    m_btnApply, tr("The folder %1 cannot be used for recording: %2").arg(it.key(), reason));
                return;
            }
            const qint64 freeGiB = CRecordVolumes::freeGiB(it.key());
            // The reserve is whole GiB by integer division. With a 5000 MB reserve that is 4, so a
            // disk with 5 GiB free passes and one with 4 is refused, the message asking for 5 GB.
            if (freeGiB - settings.LeaveSpace / 1024 < 1) {
                FancyMessageBox::showMessageBeside(
                    m_btnApply, tr("Disk %1 does not have enough free space: at least %2 GB must be free.")
                                    .arg(it.key())
                                    .arg(settings.LeaveSpace / 1024 + 1));
                return;
            }
        }
        settings.Disks.push_back(disk);
    }

    bool saved = true;
    if (writePlans) {
        // The entry takes the widgets' values. Under "All" every window's entry then gets the same
        // span, switch and days.
        RecordPlanInfo* current = entry(m_currentWnd);
        current->Begin = begin;
        current->End = finish;
        current->Enable = m_ckbEnable->isChecked() ? 1 : 0;
        takeDays(current);
        if (m_currentWnd == -1) {
            for (int w = 0; w < 64; ++w) {
                RecordPlanInfo* plan = entry(w);
                plan->Begin = begin;
                plan->End = finish;
                plan->Enable = current->Enable;
                takeDays(plan);
            }
        }
        // Every window entry made so far is written back, not only the current one. The -1 entry
        // of "All" is skipped.
        for (auto it = m_planMap.cbegin(); it != m_planMap.cend(); ++it) {
            if (it.value()->Wnd >= 0 && m_calls.setPlan(it.value()) != 1)
                saved = false;
        }
    }
    // The storage settings are written even when a plan write failed. Any failure gives one
    // message.
    if (m_calls.setSettings(&settings) != 1)
        saved = false;
    if (!saved) {
        FancyMessageBox::showMessageBeside(m_btnApply, tr("Save config failed!"));
        // After a failure m_planEdited stays set, so the next Apply tries the plans again.
        return;
    }
    m_planEdited = false;
    if (writePlans && m_currentWnd == -1)
        m_plansDiffer->hide(); // every window holds the plan shown now
    if (settings.Disks.empty())
        FancyMessageBox::showMessageBeside(m_btnApply, tr("Saved, but no record disk is chosen: nothing can be recorded."));
    else
        FancyMessageBox::showMessageBeside(m_btnApply, tr("Saved."));
}

void CRecordSettings::onCopy()
{
    // Copies from the entry, so widget edits not yet applied are not part of the copy.
    const RecordPlanInfo* plan = entry(m_currentWnd);
    m_copyPlan.Wnd = plan->Wnd;
    m_copyPlan.Enable = plan->Enable;
    m_copyPlan.DaysOfWeek = plan->DaysOfWeek;
    m_copyPlan.Begin = plan->Begin;
    m_copyPlan.End = plan->End;
    m_hasCopy = true;
}

void CRecordSettings::onPaste()
{
    if (!m_hasCopy) {
        FancyMessageBox::showMessage(tr("Please select a plan to copy first!"));
        return;
    }
    RecordPlanInfo* plan = entry(m_currentWnd);
    plan->Enable = m_copyPlan.Enable;
    plan->DaysOfWeek = m_copyPlan.DaysOfWeek;
    plan->Begin = m_copyPlan.Begin;
    plan->End = m_copyPlan.End;
    // The pasted values stay in the entry until Apply.
    showEntry(*plan);
    // Set after showEntry, which clears it, so that Apply writes the pasted plan.
    m_planEdited = true;
}

void CRecordSettings::onCopyAll()
{
}

void CRecordSettings::onDefault()
{
    // What a first start holds: no plan, no record disk, the smallest
    // reserve, 30-minute files, and recording stops when the disks are full.
    Tamber_RecordSettings defaults;
    defaults.IsCover = 0;
    defaults.LeaveSpace = int(m_minLeaveSpace);
    // The file time is 30 minutes held inside the limits. With limits 5 to 120 it is 30, and with
    // a 20-minute maximum it is 20.
    defaults.PackageTime = qBound(int(m_minPackageTime), 30, int(m_maxPackageTime));
    const QString question =
        tr("Restore the default record settings? The record plans of all 64 windows are deleted, no record disk "
           "stays chosen, the disk reserve space becomes %1 MB and the file packet time %2 minutes, and recording "
           "stops when the storage space is full. This is saved at once.")
            .arg(defaults.LeaveSpace)
            .arg(defaults.PackageTime);
    // Any answer but 0 leaves everything as it was.
    if (CMessageBox::question(QApplication::activeWindow(), tr("Confirm"), question, tr("Yes"), tr("No")) != 0)
        return;
    bool saved = true;
    for (int w = 0; w < 64; ++w) {
        // Each window's entry is reset to a fresh plan with its own window index and written at
        // once.
        RecordPlanInfo* plan = entry(w);
        *plan = RecordPlanInfo();
        plan->Wnd = w;
        if (m_calls.setPlan(plan) != 1)
            saved = false;
    }
    if (m_calls.setSettings(&defaults) != 1)
        saved = false;
    // The page shows what was stored whether or not the writes succeeded. Re-showing the chosen
    // window also clears m_planEdited.
    loadRecordSettings();
    onCurrentWindow(comboBoxWindow->currentIndex());
    if (!saved)
        FancyMessageBox::showMessageBeside(m_btnDefault, tr("Save config failed!"));
}

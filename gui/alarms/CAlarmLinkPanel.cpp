/*
 * Edits the alarm linkage policies of one alarm unit's record. A type combo picks one of the
 * record's entries, and a table shows that entry's policies with a delete button per row.
 * Double-clicking a suitable device-tree node adds a row. Table edits live only in the widget
 * until savePolicies copies them into the entry named by m_policyIndex, so changing the unit,
 * changing the alarm type and releaseUnit each save first. The owner calls setUnit to attach a
 * record and releaseUnit to detach it.
 */
#include "CAlarmLinkPanel.h"

#include "CAlarmLinkDelegate.h"
#include "app/CGlobalLogic.h"
#include "app/SkinLoader.h"
#include "devices/CModelManager.h"
#include "devices/ItemRole.h"

#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QTableWidget>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <cstring>

namespace {

QLabel* title(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(25);
    return label;
}

// Key for a linked device and channel: device 7, channel 2 gives "7-2". onTreeDoubleClicked
// compares it to refuse duplicates.
QString rowTag(long device, int channel)
{
    return QStringLiteral("%1-%2").arg(device).arg(channel);
}

} // namespace

CAlarmLinkPanel::CAlarmLinkPanel(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("CAlarmLinkPanel"));
    resize(772, 613);
    setMinimumHeight(285);
    setStyleSheet(QStringLiteral("color:rgb(135,135,135);"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(title(tr("Link Config"), this), 0, 0);
    grid->addWidget(new QWidget(this), 0, 1);
    QLabel* listTitle = title(tr("Link List"), this);
    QLabel* deviceTitle = title(tr("Link Device"), this);
    for (QLabel* l : {listTitle, deviceTitle})
        l->setStyleSheet(QStringLiteral("border-bottom:1px solid rgb(211,211,211);"));
    grid->addWidget(listTitle, 0, 2);
    grid->addWidget(deviceTitle, 0, 4);

    auto* typeArea = new QWidget(this);
    typeArea->setObjectName(QStringLiteral("m_widgetAlarmType"));
    typeArea->setMinimumHeight(28);
    typeArea->setStyleSheet(QStringLiteral("#m_widgetAlarmType{border-top:1px solid rgb(200,200,200);}"));
    auto* typeGrid = new QGridLayout(typeArea);
    typeGrid->setSpacing(6);
    typeGrid->setContentsMargins(6, 6, 6, 6);
    typeGrid->addWidget(new QLabel(tr("Alarm Type"), typeArea), 0, 0);
    m_cmbAlarmType = new QComboBox(typeArea);
    m_cmbAlarmType->setMinimumWidth(90);
    m_cmbAlarmType->setContextMenuPolicy(Qt::NoContextMenu);
    typeGrid->addWidget(m_cmbAlarmType, 0, 1, 1, 2);
    typeGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    grid->addWidget(typeArea, 1, 0, 2, 1);

    m_linkList = new QTableWidget(0, ColCount, this);
    m_linkList->setAlternatingRowColors(true);
    m_linkList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_linkList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_linkList->setShowGrid(false);
    m_linkList->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section{color:white;background:rgb(136,136,136);}"));
    m_linkList->verticalHeader()->hide();
    m_linkList->verticalHeader()->setDefaultSectionSize(25);
    m_linkList->horizontalHeader()->setDefaultSectionSize(100);
    m_linkList->setColumnWidth(ColDevice, 140);
    m_linkList->setColumnWidth(ColChannel, 180);
    // The unlabeled last column stretches to fill the remaining width.
    m_linkList->horizontalHeader()->setStretchLastSection(true);
    m_linkList->setHorizontalHeaderLabels(
        {tr("Device"), tr("Channel"), tr("Window"), tr("Preset Point"), tr("Stay Time"), QString()});
    m_linkList->setItemDelegate(new CAlarmLinkDelegate(m_linkList));
    grid->addWidget(m_linkList, 1, 2, 2, 2);

    m_deviceTree = new QTreeView(this);
    m_deviceTree->setFixedWidth(150);
    m_deviceTree->header()->hide();
    m_deviceTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_deviceTree->setModel(CModelManager::instance()->getModel(ModelDeviceTree));
    grid->addWidget(m_deviceTree, 1, 4, 2, 1);

    connect(m_cmbAlarmType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAlarmLinkPanel::onPolicyAlarmType);
    connect(m_deviceTree, &QTreeView::doubleClicked, this, &CAlarmLinkPanel::onTreeDoubleClicked);
}

CAlarmLinkPanel::~CAlarmLinkPanel() = default;

void CAlarmLinkPanel::setUnit(long device, int kind, int channel, AlarmArmConfig* record)
{
    // Stores the previous unit's rows into its own record before m_record is replaced; otherwise
    // edits to the old list would be lost.
    savePolicies();
    m_device = device;
    m_channel = channel;
    m_record = record;
    // The list index still names the previous unit's list: nothing is
    // stored into the new record while the combo is refilled.
    m_switching = true;
    changeAlarmTypeCmb(kind);
    m_switching = false;
    loadPolicies();
}

void CAlarmLinkPanel::releaseUnit()
{
    // Edits are kept first. Setting m_policyIndex to -1 then makes any later savePolicies return
    // at once until setUnit supplies a record again.
    savePolicies();
    m_record = nullptr;
    m_policyIndex = -1;
    m_linkList->setRowCount(0);
}

void CAlarmLinkPanel::changeAlarmTypeCmb(int kind)
{
    // The combo is rebuilt only when its entry count differs: IO units get one entry, other units
    // three. Moving between two non-IO units keeps the items and only returns to the first.
    if (kind == AlarmUnitIO) {
        if (m_cmbAlarmType->count() != 1) {
            m_cmbAlarmType->clear();
            m_cmbAlarmType->addItem(tr("IO Alarm"), int(ArmEntryIO));
        }
    } else if (m_cmbAlarmType->count() != 3) {
        m_cmbAlarmType->clear();
        m_cmbAlarmType->addItem(tr("Motion Detect"), int(ArmEntryMotion));
        m_cmbAlarmType->addItem(tr("Camera Masking"), int(ArmEntryMasking));
        m_cmbAlarmType->addItem(tr("Video Loss"), int(ArmEntryVideoLoss));
    }
    m_cmbAlarmType->setCurrentIndex(0);
}

void CAlarmLinkPanel::onPolicyAlarmType(int)
{
    if (m_switching)
        return;
    // savePolicies still uses the previous m_policyIndex, so the rows go back to the type they
    // were loaded for before loadPolicies switches to the new one.
    savePolicies();
    loadPolicies();
}

void CAlarmLinkPanel::savePolicies()
{
    // Nothing is stored without a record, or with an index outside the record's entries, as after
    // releaseUnit.
    if (!m_record || m_policyIndex < 0 || m_policyIndex >= AlarmArmConfig::kEntries)
        return;
    AlarmLinkPolicyList& list = m_record->Entries[m_policyIndex];
    // Rows beyond kMaxPolicies are not written, and Count becomes the number written; older
    // policies past Count are no longer counted.
    const int rows = std::min(m_linkList->rowCount(), AlarmLinkPolicyList::kMaxPolicies);
    list.Count = rows;
    for (int r = 0; r < rows; ++r) {
        AlarmLinkPolicy& p = list.Policies[r];
        QTableWidgetItem* first = m_linkList->item(r, ColDevice);
        auto number = [&](int column) {
            QTableWidgetItem* item = m_linkList->item(r, column);
            return item ? item->text().toInt() : 0;
        };
        p.DeviceID = first ? first->data(RoleDevice).toInt() : 0;
        p.Channel = first ? first->data(RoleChannel).toInt() : 0;
        p.Reserved = 0;
        // The table shows windows counting from 1 and the record counts from 0, so text "3" stores
        // 2. Preset text "None" reads as 0.
        p.Window = number(ColWindow) - 1;
        p.Preset = number(ColPreset);
        p.StayTime = number(ColStayTime);
    }
}

void CAlarmLinkPanel::loadPolicies()
{
    m_linkList->setRowCount(0);
    if (!m_record)
        return;
    // The combo's item data is the entry index. With no current item, or an out-of-range value,
    // entry 0 is used.
    const int index = m_cmbAlarmType->currentIndex() >= 0 ? m_cmbAlarmType->currentData().toInt() : 0;
    m_policyIndex = index >= 0 && index < AlarmArmConfig::kEntries ? index : 0;
    const AlarmLinkPolicyList& list = m_record->Entries[m_policyIndex];
    // A stored Count above kMaxPolicies is read only up to kMaxPolicies policies.
    const int count = std::min<int>(list.Count, AlarmLinkPolicyList::kMaxPolicies);
    for (int i = 0; i < count; ++i)
        addPolicyRow(list.Policies[i]);
}

void CAlarmLinkPanel::addPolicyRow(AlarmLinkPolicy policy)
{
    Tamber_DeviceInfo device;
    Tamber_DeviceInfo_SetDefault(&device);
    // A policy whose device info cannot be fetched gets no row, so the next savePolicies writes
    // the list without it.
    if (CGlobalLogic::instance()->getDeviceInfo(policy.DeviceID, &device) <= 0)
        return;
    // strnlen limits the name to the array's size, so a name filling the whole buffer is cut at
    // its end.
    const QString name = QString::fromLocal8Bit(device.Name, int(strnlen(device.Name, sizeof device.Name)));
    // texts is indexed by column from ColDevice to ColStayTime. Channel and window show counting
    // from 1, and a preset of 0 or below, such as a new row's -1, shows "None".
    const QString texts[] = {name, QString::number(policy.Channel + 1), QString::number(policy.Window + 1),
                             policy.Preset <= 0 ? tr("None") : QString::number(policy.Preset),
                             QString::number(policy.StayTime)};
    const int row = m_linkList->rowCount();
    m_linkList->insertRow(row);
    for (int c = ColDevice; c <= ColStayTime; ++c) {
        auto* item = new QTableWidgetItem(texts[c]);
        item->setTextAlignment(Qt::AlignCenter);
        // The Device and Channel cells are read-only; only Window, Preset and Stay Time reach the
        // delegate.
        if (c < ColWindow)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_linkList->setItem(row, c, item);
    }
    auto* remove = new QToolButton(m_linkList);
    remove->setAutoRaise(true);
    remove->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    remove->setIcon(QIcon(skinPath() + QStringLiteral("/buttons/tab_close.png")));
    connect(remove, &QToolButton::clicked, this, &CAlarmLinkPanel::onDeletePolicy);
    m_linkList->setCellWidget(row, ColDelete, remove);
    QTableWidgetItem* first = m_linkList->item(row, ColDevice);
    // The device and channel are kept as roles on the first cell because its text is the device
    // name, which savePolicies could not turn back into an ID.
    first->setData(RoleRowTag, rowTag(policy.DeviceID, policy.Channel));
    first->setData(RoleDevice, policy.DeviceID);
    first->setData(RoleChannel, policy.Channel);
}

void CAlarmLinkPanel::onDeletePolicy()
{
    auto* button = qobject_cast<QWidget*>(sender());
    if (!button)
        return;
    // The button carries no row number and rows shift as others are removed, so its row is found
    // from where it sits in the viewport.
    const QPoint corner = button->mapTo(m_linkList->viewport(), QPoint(0, 0));
    const int row = m_linkList->rowAt(corner.y());
    if (row < 0)
        return;
    m_linkList->removeRow(row);
    m_linkList->setCurrentCell(-1, -1);
}

void CAlarmLinkPanel::onTreeDoubleClicked(QModelIndex index)
{
    const int kind = index.data(RoleKind).toInt();
    long device = 0;
    int channel = 0;
    // Kind 2 takes its device from RoleChannelDeviceId and its channel from RoleId. Kind 1 counts
    // only when RoleIsCamera is 1 and links the device itself with channel 0. Any other node adds
    // nothing.
    if (kind == 2) {
        device = index.data(RoleChannelDeviceId).toInt();
        channel = index.data(RoleId).toInt();
    } else if (kind == 1 && index.data(RoleIsCamera).toInt() == 1) {
        device = index.data(RoleId).toInt();
    } else {
        return;
    }
    // A full list, or a device and channel already listed, adds no row.
    if (m_linkList->rowCount() >= AlarmLinkPolicyList::kMaxPolicies)
        return;
    const QString tag = rowTag(device, channel);
    int highest = 0;
    for (int r = 0; r < m_linkList->rowCount(); ++r) {
        QTableWidgetItem* first = m_linkList->item(r, ColDevice);
        if (first && first->data(RoleRowTag).toString() == tag) {
            qDebug() << "Channel Has Linked!";
            return;
        }
        QTableWidgetItem* window = m_linkList->item(r, ColWindow);
        highest = std::max(highest, window ? window->text().toInt() : 0);
    }
    AlarmLinkPolicy p{};
    p.DeviceID = int32_t(device);
    p.Channel = channel;
    // The new window is one past the highest shown, capped at 9. Shown windows 1 and 3 give
    // highest 3, stored Window 3, shown "4"; an empty list gives stored 0, shown "1".
    p.Window = std::min(highest, 8);
    // Preset -1 shows as "None"; the stay time starts at kNewStayTime.
    p.Preset = -1;
    p.StayTime = kNewStayTime;
    addPolicyRow(p);
}

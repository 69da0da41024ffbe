/*
 * Owns the application's shared QStandardItemModels: the device trees, the added and searched
 * device tables, batch upgrade, alarms, plans and view projects. It keeps their rows in step with
 * the core's signals from CGlobalLogic. Trees are built in three tiers: group rows from
 * onGroupAdded, device rows from onDeviceAdded or, for the decoder trees, from onDeviceConnected,
 * and channel rows from connects (plus onDeviceAdded in the checkable tree). Row lookups scan
 * these tiers by RoleKind and RoleId. Besides the models it keeps the check-mark bookkeeping role,
 * a dirty-flagged index for filtering search answers, and the open-alarm map with the unprocessed
 * count. The single instance is made lazily by instance() and dropped by destroy().
 */
#include "devices/CModelManager.h"

#include "app/CGlobalLogic.h"
#include "app/CGlobalData.h"
#include "app/CLocalSettings.h"
#include "app/FixedText.h"
#include "app/SkinLoader.h"
#include "devices/DeviceKind.h"
#include "shell/CentredItem.h"

#include <QDateTime>
#include <QDebug>
#include <QMetaType>
#include <QSignalBlocker>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QScopedValueRollback>
#include <QTimer>

#include <cstring>

namespace {

CModelManager* g_instance = nullptr;

// The five tree models that group, device and channel updates walk; ModelViewProjects and the
// tables are handled separately.
constexpr int kTreeTypes[] = {ModelDeviceTree, ModelCheckableTree, ModelDecoderRecorders, ModelDecoderCameras,
                              ModelAlarmConfigTree};
constexpr int kCameraType = DeviceKind::kCamera;

// Relies on every tree type lying between ModelDeviceTree and ModelAlarmConfigTree in the enum.
bool isTreeType(int type) { return type >= ModelDeviceTree && type <= ModelAlarmConfigTree; }

// Fixed text fields of the core's records, read within their size.
template <size_t N> QString text(const char (&field)[N]) { return FixedText::read(field, N); }

QString channelText(int channel)
{
    return CModelManager::tr("Channel %1").arg(channel + 1);
}

// A record with, for example, 4 analog and 8 digital channels gives 12; a negative sum counts as
// 0, so no channel rows are made.
int channelCount(const Tamber_DeviceInfo& d)
{
    const int n = d.AnalogChan + d.DigitalChan;
    return n > 0 ? n : 0;
}

// The record is reset to its defaults first, so a failed lookup leaves default values rather than
// stale ones. Only a positive result from the core counts as found.
bool readDevice(long deviceId, Tamber_DeviceInfo* out)
{
    Tamber_DeviceInfo_SetDefault(out);
    return CGlobalLogic::instance()->getDeviceInfo(deviceId, out) > 0;
}

} // namespace

// Made on first use without a Qt parent; it lives until destroy().
CModelManager* CModelManager::instance()
{
    if (!g_instance)
        g_instance = new CModelManager();
    return g_instance;
}

// After this, the next instance() call builds a fresh manager with new, empty models.
void CModelManager::destroy()
{
    delete g_instance;
    g_instance = nullptr;
}

CModelManager::CModelManager(QObject* parent, int vendorMask) : QObject(parent)
{
    // Declaration order of the models: 0, 1, 2, 3, 5, 6, 7, 4, 8, 9, 10, 11.
    for (int type : {0, 1, 2, 3, 5, 6, 7, 4, 8, 9, 10, 11})
        m_models[type] = new QStandardItemModel(this);
    // Each model is parented to the manager, so they are all deleted with it.
    m_unprocessedAlarms = 0;

    // A negative vendorMask, the default path, asks the core which makers are supported.
    setHeaders(vendorMask >= 0 ? vendorMask : CGlobalLogic::instance()->getVendorCap());

    // Only the checkable tree reacts to check marks; the other trees' items are never checkable.
    connect(m_models[ModelCheckableTree], &QStandardItemModel::itemChanged, this,
            &CModelManager::onTreeItemChanged);
    // Pages change the two device tables too: the search's lookups are
    // rebuilt after any change but the rows the search slot appends itself.
    auto watch = [this](QStandardItemModel* m, bool* dirty, bool ownAppends) {
        // The flag is read when the signal fires, so appends made inside onDeviceSearched's
        // rollback scope leave the searched index untouched, while edits, removals and the
        // clearing in onStartSearchDevice still mark it.
        auto mark = [this, dirty, ownAppends] {
            if (!(ownAppends && m_appendingSearched))
                *dirty = true;
        };
        connect(m, &QAbstractItemModel::rowsInserted, this, mark);
        connect(m, &QAbstractItemModel::rowsRemoved, this, mark);
        connect(m, &QAbstractItemModel::dataChanged, this, mark);
        connect(m, &QAbstractItemModel::modelReset, this, mark);
        connect(m, &QAbstractItemModel::layoutChanged, this, mark);
        connect(m, &QAbstractItemModel::rowsMoved, this, mark);
    };
    // The added table has no appends of its own to skip, so every change makes the next search
    // answer rebuild its address and serial sets.
    watch(m_models[ModelAddedDevices], &m_addedIndexDirty, false);
    watch(m_models[ModelSearchedDevices], &m_listedIndexDirty, true);

    CGlobalLogic* logic = CGlobalLogic::instance();
    // The channel-name request goes to the core as a signal; its answer comes back through
    // onUpdateChannelName.
    connect(this, &CModelManager::getChannelName, logic, &CGlobalLogic::onGetChannelName);
    connect(logic, &CGlobalLogic::updateChannelNames, this, &CModelManager::onUpdateChannelName);
    connect(logic, &CGlobalLogic::updateFishEyeEnable, this, &CModelManager::onUpdateFishEyeEnable);
    connect(logic, &CGlobalLogic::outputModeConfigChanged, this, &CModelManager::onOutputModeConfigChanged);
    connect(logic, &CGlobalLogic::groupAdded, this, &CModelManager::onGroupAdded);
    connect(logic, &CGlobalLogic::deviceAdded, this, &CModelManager::onDeviceAdded);
    connect(logic, &CGlobalLogic::deviceRemoved, this, &CModelManager::onDeviceRemoved);
    connect(logic, &CGlobalLogic::groupRemoved, this, &CModelManager::onGroupRemoved);
    connect(logic, &CGlobalLogic::groupRenamed, this, &CModelManager::onGroupRenamed);
    connect(logic, &CGlobalLogic::deviceConnected, this, &CModelManager::onDeviceConnected);
    connect(logic, &CGlobalLogic::deviceDisconected, this, &CModelManager::onDeviceDisconnected);
    connect(logic, &CGlobalLogic::realPlayStarted, this, &CModelManager::onRealPlayStarted);
    connect(logic, &CGlobalLogic::realPlayStoped, this, &CModelManager::onRealPlayStoped);
    connect(logic, &CGlobalLogic::viewProjectAdded, this, &CModelManager::onViewProjectAdded);
    connect(logic, &CGlobalLogic::searchedOneDevice, this, &CModelManager::onDeviceSearched);
    connect(logic, &CGlobalLogic::updateDeviceStatus, this, &CModelManager::onDeviceStatusChanged);
    connect(logic, &CGlobalLogic::updateDeviceInfo, this, &CModelManager::onUpdateDeviceInfo);
    connect(logic, &CGlobalLogic::addressChangeTold, this, &CModelManager::onAddressChangeTold);
    // Registers the record type so that alarm records can be carried by queued signal connections.
    qRegisterMetaType<Tamber_LogInfo>("Tamber_LogInfo");
    connect(logic, &CGlobalLogic::alarmInfo, this, &CModelManager::onAlarmInfo);
}

CModelManager::~CModelManager() = default;

// Bit 0 of the mask stands for the default maker. A mask of 1 hides the Vendor column, while 3
// shows it, which shifts the searched table's Group column from 4 to 5.
void CModelManager::setHeaders(int vendorMask)
{
    // The vendor column shows when any maker besides our own is supported.
    m_searchedHasVendor = (vendorMask & ~1) != 0;
    // The first column carries no title; it holds the row's check box and the row's data roles.
    QStringList searched{QString(), tr("Name"), CLocalSettings::getDefaultCloudName(), tr("IP/Port")};
    if (m_searchedHasVendor)
        searched << tr("Vendor");
    searched << tr("Group");
    m_models[ModelSearchedDevices]->setHorizontalHeaderLabels(searched);
    // The added table's header has seven titles, but onDeviceAdded fills six cells, leaving
    // Operation to the page.
    m_models[ModelAddedDevices]->setHorizontalHeaderLabels(
        {QString(), tr("Name"), CLocalSettings::getDefaultCloudName(), tr("IP/Port"), tr("Group"), tr("Status"), tr("Operation")});
    m_models[ModelAlarmInfo]->setHorizontalHeaderLabels(
        {tr("No."), tr("Processing Status"), tr("Alarm Type"), tr("Time"), tr("Device"), tr("Channel")});
    // Asked once while empty; later rows are appended in arrival order.
    m_models[ModelAlarmInfo]->sort(AlarmColNumber, Qt::DescendingOrder);
    m_models[ModelPlanList]->setHorizontalHeaderLabels({tr("Plan Name"), tr("Plan Description"), tr("Operation")});
    m_models[ModelBatchUpgrade]->setHorizontalHeaderLabels({QString(), tr("Device Name"), tr("Device Status"),
                                                            tr("Device Type"), tr("Group"), tr("Upgrade Progress"),
                                                            tr("Result")});
}

// ---------------------------------------------------------------------------
// Lookups

QStandardItemModel* CModelManager::getModel(int type) const
{
    // Out-of-range types give nullptr, which setAllRowsChecked and onGroupAdded check for.
    if (type < 0 || type >= ModelTypeCount)
        return nullptr;
    return m_models[type];
}

// Only the column-0 item of each top-level row is marked; tree children are not reached. A null
// model leaves the loop at once.
void CModelManager::setAllRowsChecked(int type, Qt::CheckState state)
{
    QStandardItemModel* m = getModel(type);
    for (int r = 0; m && r < m->rowCount(); ++r) {
        if (QStandardItem* check = m->item(r, 0))
            check->setCheckState(state);
    }
}

QStandardItem* CModelManager::findGroupItem(int type, int groupId) const
{
    // Only top-level rows of a tree model are groups, so tables and other models give nullptr.
    if (!isTreeType(type))
        return nullptr;
    QStandardItem* root = m_models[type]->invisibleRootItem();
    for (int r = 0; r < root->rowCount(); ++r) {
        QStandardItem* g = root->child(r);
        if (g && g->data(RoleKind).toInt() == RowKindGroup && g->data(RoleId).toInt() == groupId)
            return g;
    }
    return nullptr;
}

// In trees the search goes two levels down, from groups to devices; in the added and upgrade
// tables it matches the column-0 item's RoleId. Every other model type gives nullptr. Each lookup
// is a linear scan.
QStandardItem* CModelManager::findDeviceItem(int type, int deviceId) const
{
    if (isTreeType(type)) {
        QStandardItem* root = m_models[type]->invisibleRootItem();
        for (int g = 0; g < root->rowCount(); ++g) {
            QStandardItem* group = root->child(g);
            if (!group)
                continue;
            for (int r = 0; r < group->rowCount(); ++r) {
                QStandardItem* d = group->child(r);
                if (d && d->data(RoleKind).toInt() == RowKindDevice && d->data(RoleId).toInt() == deviceId)
                    return d;
            }
        }
        return nullptr;
    }
    // Here the returned item is the row's first cell; callers use its row() to reach the other
    // columns.
    if (type == ModelAddedDevices || type == ModelBatchUpgrade) {
        QStandardItemModel* m = m_models[type];
        for (int r = 0; r < m->rowCount(); ++r) {
            QStandardItem* item = m->item(r, 0);
            if (item && item->data(RoleId).toInt() == deviceId)
                return item;
        }
    }
    return nullptr;
}

QStandardItem* CModelManager::findChannelItem(int type, int deviceId, int channel, int kind) const
{
    // A channel row matches on both its RoleKind and its channel number in RoleId, so the same
    // number can be used for rows of different kinds.
    QStandardItem* device = findDeviceItem(type, deviceId);
    if (!device)
        return nullptr;
    // A camera stands for its only channel.
    if (device->rowCount() == 0 && device->data(RoleIsCamera).toInt() == 1)
        return device;
    for (int r = 0; r < device->rowCount(); ++r) {
        QStandardItem* c = device->child(r);
        if (c && c->data(RoleKind).toInt() == kind && c->data(RoleId).toInt() == channel)
            return c;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Icons and texts

QString CModelManager::iconFile(Icon icon)
{
    // Paths are relative to the skin folder that icon() puts in front of them.
    switch (icon) {
    case IconGroup: return QStringLiteral("/icons/Group.png");
    case IconDvrDisconnected: return QStringLiteral("/icons/DVR_Disconnected.png");
    case IconDvrConnected: return QStringLiteral("/icons/DVR_Connected.png");
    case IconIpcDisconnected: return QStringLiteral("/icons/IPC_Disconnected.png");
    case IconIpcConnected: return QStringLiteral("/icons/IPC_Connected.png");
    case IconIpcRealPlayed: return QStringLiteral("/icons/IPC_RealPlayed.png");
    case IconChannelDisconnected: return QStringLiteral("/icons/Channel_Disconnected.png");
    case IconChannelConnected: return QStringLiteral("/icons/Channel_Connected.png");
    case IconView: return QStringLiteral("/icons/View.png");
    case IconCount: break;
    }
    return QString();
}

// The icon list is filled once, on the first call, from the skin path current at that moment, and
// is reused afterwards even by const callers.
QIcon CModelManager::icon(Icon which) const
{
    if (which < 0 || which >= IconCount)
        return QIcon();
    if (m_icons.isEmpty()) {
        const QString skin = skinPath();
        for (int i = 0; i < IconCount; ++i)
            m_icons.append(QIcon(skin + iconFile(Icon(i))));
    }
    return m_icons.at(which);
}

// Any code not listed, including negative ones, reads as the translated "Unknown".
QString CModelManager::deviceTypeText(int deviceType)
{
    switch (deviceType) {
    case 0: case 4: case 5: return QStringLiteral("DVR");
    case 1: case 3: return QStringLiteral("NVR");
    case 2: return QStringLiteral("IPC");
    case DeviceKind::kDecoder: return QStringLiteral("DEC");
    default: return tr("Unknown");
    }
}

// With updating true, a failed lookup falls back to "Default Group"; with false, the name is read
// from the zero-filled record as it stands.
QString CModelManager::groupText(int groupId, bool updating)
{
    if (groupId == 0)
        return tr("Default Group");
    Tamber_DeviceGroupInfo group;
    std::memset(&group, 0, sizeof group);
    const int r = CGlobalLogic::instance()->getGroupInfo(groupId, &group);
    if (updating && r < 1)
        return tr("Default Group");
    return text(group.Name);
}

// For example, cloud id "S1" and MAC "M1" give "S1_M1".
QString CModelManager::rowKey(const QString& cloudId, const QString& mac)
{
    return QStringLiteral("%1_%2").arg(cloudId, mac);
}

QString CModelManager::proposedName(const QString& serial, const QString& address, int vendor)
{
    // A serial stays the device's own when its address changes (by hand or
    // by the automatic address change); an address as a name would not.
    return (vendor == 0 || vendor == 5) && !serial.isEmpty() ? serial : address;
}

// A channel is found by its position under the device, not by its RoleId. A missing device, a
// camera or a negative channel gives an empty name.
QString CModelManager::channelName(int deviceId, int channel) const
{
    // The checkable tree keeps the channel rows of offline devices too.
    const QStandardItem* device = findDeviceItem(ModelCheckableTree, deviceId);
    if (!device || device->data(RoleIsCamera).toInt() == 1 || channel < 0)
        return QString();
    const QStandardItem* row = device->child(channel);
    return row ? row->text() : QString();
}

QString CModelManager::channelTitle(int deviceId, int channel) const
{
    Tamber_DeviceInfo d;
    if (!readDevice(deviceId, &d))
        return QString();
    const QString name = channelName(deviceId, channel);
    // The widening to qint64 keeps channel + 1 from overflowing. Channel 2 without a name under
    // device "N" gives "N - 3".
    return QStringLiteral("%1 - %2").arg(text(d.Name), name.isEmpty() ? QString::number(qint64(channel) + 1) : name);
}

// Each added row's device record is read from the core and compared on both address and port; the
// first match wins. An empty address or no match gives 0.
long CModelManager::deviceAt(const QString& address, int port) const
{
    const QStandardItemModel* m = m_models[ModelAddedDevices];
    if (!m || address.isEmpty())
        return 0;
    for (int r = 0; r < m->rowCount(); ++r) {
        const QStandardItem* item = m->item(r, 0);
        const long id = item ? item->data(RoleId).toLongLong() : 0;
        Tamber_DeviceInfo d;
        if (id > 0 && readDevice(id, &d) && text(d.Address) == address && d.Port == port)
            return id;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Groups and devices

QStandardItem* CModelManager::makeChannelRow(int type, int deviceId, int channel, int vendor) const
{
    // Every channel row starts with the disconnected icon and the text "Channel n+1";
    // onUpdateChannelName later replaces the text.
    auto* c = new QStandardItem(icon(IconChannelDisconnected), channelText(channel));
    c->setData(RowKindChannel, RoleKind);
    c->setData(0, RoleIsCamera);
    c->setData(channel, RoleId);
    c->setData(int(deviceId), RoleChannelDeviceId);
    c->setData(vendor, RoleVendor);
    c->setEditable(false);
    if (type == ModelCheckableTree) {
        c->setCheckable(true);
        c->setCheckState(Qt::Unchecked);
        // The remembered mark equals the new mark, so onTreeItemChanged ignores later changes to
        // this item that do not touch its check state.
        c->setData(Qt::Unchecked, RoleSeenCheckState);
    }
    return c;
}

QStandardItem* CModelManager::makeDeviceRow(int type, const Tamber_DeviceInfo& d) const
{
    // Only the camera kind counts as a camera here; other kinds get the recorder icon and may have
    // channel rows.
    const bool camera = d.DeviceType == kCameraType;
    const QString name = text(d.Name);
    auto* row = new QStandardItem(icon(camera ? IconIpcDisconnected : IconDvrDisconnected), name);
    row->setData(RowKindDevice, RoleKind);
    row->setData(camera ? 1 : 0, RoleIsCamera);
    row->setData(d.ID, RoleId);
    row->setData(name, RoleName);
    row->setData(0, RoleOnline);
    row->setData(d.Vendor, RoleVendor);
    row->setData(d.GroupID, RoleGroupId);
    // Only the decoder recorder tree gets the device type at creation; onUpdateDeviceInfo sets it
    // on every tree's row.
    if (type == ModelDecoderRecorders)
        row->setData(d.DeviceType, RoleTreeDeviceType);
    row->setSelectable(true);
    row->setEditable(false);
    if (type == ModelCheckableTree) {
        row->setCheckable(true);
        row->setCheckState(Qt::Unchecked);
        row->setData(Qt::Unchecked, RoleSeenCheckState);
    }
    return row;
}

// The first cell carries the device's record fields, so pages read them from the row without
// asking the core again.
void CModelManager::setAddedDeviceRoles(QStandardItem* check, const Tamber_DeviceInfo& d)
{
    const QString cloudId = text(d.CloudID);
    check->setData(d.ID, RoleId);
    check->setData(text(d.Name), RoleDeviceName);
    check->setData(text(d.Address), RoleAddress);
    check->setData(d.Port, RolePort);
    check->setData(cloudId, RoleCloudId);
    check->setData(d.DeviceType, RoleDeviceType);
    check->setData(d.Vendor, RoleVendor);
    check->setData(rowKey(cloudId, text(d.MAC)), RoleRowKey);
    check->setData(d.GroupID, RoleGroupId);
    check->setData(text(d.UserName), RoleUserName);
    // No password in a shared model: the edit dialog reads the device record.
}

void CModelManager::onGroupAdded(Tamber_DeviceGroupInfo group)
{
    // Group 0 always shows the translated default name, whatever name the core gives it.
    const QString name = group.ID != 0 ? text(group.Name) : tr("Default Group");
    // Every tree gets its own new row. No check is made for an existing row with the same group
    // id.
    for (int type : kTreeTypes) {
        QStandardItemModel* m = getModel(type);
        if (!m)
            continue;
        auto* row = new QStandardItem(icon(IconGroup), name);
        row->setData(RowKindGroup, RoleKind);
        row->setData(group.ID, RoleId);
        row->setData(name, RoleName);
        row->setEditable(false);
        if (type == ModelCheckableTree) {
            row->setCheckable(true);
            row->setCheckState(Qt::Unchecked);
            row->setData(Qt::Unchecked, RoleSeenCheckState);
        }
        m->appendRow(row);
    }
}

void CModelManager::onGroupRenamed(Tamber_DeviceGroupInfo group)
{
    // Group 0 keeps its translated name.
    if (group.ID == 0)
        return;
    const QString name = text(group.Name);
    for (int type : kTreeTypes) {
        if (QStandardItem* row = findGroupItem(type, group.ID)) {
            row->setText(name);
            row->setData(name, RoleName);
        }
    }
    for (int type : {ModelAddedDevices, ModelBatchUpgrade}) {
        QStandardItemModel* m = m_models[type];
        const int column = type == ModelAddedDevices ? int(AddedColGroup) : int(UpgradeColGroup);
        for (int r = 0; r < m->rowCount(); ++r) {
            const QStandardItem* check = m->item(r, 0);
            if (!check)
                continue;
            Tamber_DeviceInfo d;
            // Added rows keep their group id, while upgrade rows do not, so the device record is
            // read. A record that cannot be read gives -1.
            const int groupId = type == ModelAddedDevices ? check->data(RoleGroupId).toInt()
                                : readDevice(check->data(RoleId).toInt(), &d) ? d.GroupID
                                                                              : -1;
            if (groupId == group.ID) {
                if (QStandardItem* cell = m->item(r, column))
                    cell->setText(name);
            }
        }
    }
}

void CModelManager::onDeviceAdded(Tamber_DeviceInfo d)
{
    const bool camera = d.DeviceType == kCameraType;
    const QString name = text(d.Name);
    // The device tree gets no channel rows here: onDeviceConnected adds them when the device comes
    // online. The checkable tree lists channels at once, so they can be marked while the device is
    // offline. A device whose group row is missing is left out of that tree.
    for (int type : {ModelDeviceTree, ModelCheckableTree, ModelAlarmConfigTree}) {
        QStandardItem* group = findGroupItem(type, d.GroupID);
        if (!group)
            continue;
        QStandardItem* row = makeDeviceRow(type, d);
        if (type == ModelCheckableTree && !camera) {
            QList<QStandardItem*> channels;
            for (int n = 0; n < channelCount(d); ++n)
                channels << makeChannelRow(type, d.ID, n, d.Vendor);
            if (!channels.isEmpty())
                row->appendRows(channels);
        }
        group->appendRow(row);
    }
    // The decoder-wall trees get their device rows when the device connects.

    const QString cloudId = text(d.CloudID);
    const QString address = text(d.Address);
    const QString group = groupText(d.GroupID, false);

    // Both tables key their rows on the column-0 item's RoleId, which findDeviceItem and
    // onDeviceStatusChanged rely on.
    auto* check = centredItem(QString());
    check->setCheckable(true);
    setAddedDeviceRoles(check, d);
    check->setData(-1, RoleUnused48);
    check->setData(0, RoleStatus);
    check->setData(0, RolePlaying);
    // The cloud column shows the cloud id only for vendor 0; other makers read "Not Available".
    m_models[ModelAddedDevices]->appendRow(
        {check, centredItem(name, true), centredItem(d.Vendor == 0 ? cloudId : tr("Not Available")),
         centredItem(QStringLiteral("%1:%2").arg(address).arg(d.Port)), centredItem(group), centredItem(tr("Not Connected"))});

    auto* upgradeCheck = centredItem(QString());
    upgradeCheck->setCheckable(true);
    upgradeCheck->setData(d.ID, RoleId);
    upgradeCheck->setData(0, RoleStatus);
    auto* status = new QStandardItem(tr("Not Connected"));
    status->setTextAlignment(Qt::AlignCenter);
    QStandardItemModel* upgrade = m_models[ModelBatchUpgrade];
    upgrade->appendRow({upgradeCheck, centredItem(name), status, centredItem(deviceTypeText(d.DeviceType)), centredItem(group)});
    // The progress cell is left to the upgrade page.
    upgrade->setItem(upgrade->rowCount() - 1, UpgradeColResult, centredItem(QString()));

    // The device tree's menu reads the vendor and the talk state from it.
    DeviceStateInfo state;
    state.Vendor = d.Vendor;
    state.DeviceID = d.ID;
    state.Talking = false;
    CGlobalData::instance()->setDeviceState(state);
}

// The address cell's tooltip shows the latest notice with a local time stamp in the form
// yyyy-MM-dd hh:mm:ss; a device without an added row is ignored.
void CModelManager::onAddressChangeTold(long device, const QString& text)
{
    QStandardItem* check = findDeviceItem(ModelAddedDevices, static_cast<int>(device));
    if (!check)
        return;
    if (QStandardItem* c = m_models[ModelAddedDevices]->item(check->row(), AddedColAddress))
        c->setToolTip(QStringLiteral("%1 %2").arg(
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), text));
}

void CModelManager::onUpdateDeviceInfo(Tamber_DeviceInfo d)
{
    const bool camera = d.DeviceType == kCameraType;
    const QString name = text(d.Name);
    for (int type : kTreeTypes) {
        QStandardItem* row = findDeviceItem(type, d.ID);
        if (!row)
            continue;
        // A group change moves the row only when both the old parent and the new group row exist.
        // Otherwise RoleGroupId keeps its old value, so the next update tries the move again.
        if (row->data(RoleGroupId).toInt() != d.GroupID) {
            QStandardItem* newGroup = findGroupItem(type, d.GroupID);
            QStandardItem* oldParent = row->parent();
            if (newGroup && oldParent) {
                // The row moves with its channel rows and their marks.
                const QList<QStandardItem*> taken = oldParent->takeRow(row->row());
                newGroup->appendRow(taken);
                row->setData(d.GroupID, RoleGroupId);
            }
        }
        // Texts and roles are set whether or not the row moved; the icon and online state are left
        // to the connection slots.
        row->setText(name);
        row->setData(RowKindDevice, RoleKind);
        row->setData(camera ? 1 : 0, RoleIsCamera);
        row->setData(d.ID, RoleId);
        row->setData(name, RoleName);
        row->setData(d.Vendor, RoleVendor);
        row->setData(d.DeviceType, RoleTreeDeviceType);
    }

    // updating is true here, so a group that can no longer be read shows as "Default Group".
    const QString group = groupText(d.GroupID, true);
    if (QStandardItem* check = findDeviceItem(ModelAddedDevices, d.ID)) {
        QStandardItemModel* m = m_models[ModelAddedDevices];
        const int r = check->row();
        const QString cloudId = text(d.CloudID);
        const QString address = text(d.Address);
        if (QStandardItem* c = m->item(r, AddedColName))
            c->setText(name);
        if (QStandardItem* c = m->item(r, AddedColCloud))
            c->setText(d.Vendor == 0 && !cloudId.isEmpty() ? cloudId : tr("Not Available"));
        if (QStandardItem* c = m->item(r, AddedColAddress))
            c->setText(QStringLiteral("%1:%2").arg(address).arg(d.Port));
        if (QStandardItem* c = m->item(r, AddedColGroup))
            c->setText(group);
        // The roles are rewritten after the visible cells, so RoleRowKey follows a new cloud id or
        // MAC.
        setAddedDeviceRoles(check, d);
    }
    if (QStandardItem* check = findDeviceItem(ModelBatchUpgrade, d.ID)) {
        QStandardItemModel* m = m_models[ModelBatchUpgrade];
        const int r = check->row();
        if (QStandardItem* c = m->item(r, UpgradeColName))
            c->setText(name);
        if (QStandardItem* c = m->item(r, UpgradeColType))
            c->setText(deviceTypeText(d.DeviceType));
        if (QStandardItem* c = m->item(r, UpgradeColGroup))
            c->setText(group);
        check->setData(d.ID, RoleId);
        check->setData(1, RoleStatus);
    }
}

void CModelManager::onDeviceRemoved(Tamber_DeviceInfo d)
{
    // A tree row is removed only when it sits under the group named in the record, so the record
    // must carry the device's current group.
    for (int type : kTreeTypes) {
        QStandardItem* group = findGroupItem(type, d.GroupID);
        QStandardItem* row = findDeviceItem(type, d.ID);
        if (group && row && row->parent() == group)
            group->removeRow(row->row());
    }
    for (int type : {ModelAddedDevices, ModelBatchUpgrade}) {
        QStandardItemModel* m = m_models[type];
        // Walking backwards keeps removeRow from shifting rows that are still to be checked; every
        // row with the id is removed.
        for (int r = m->rowCount() - 1; r >= 0; --r) {
            QStandardItem* item = m->item(r, 0);
            if (item && item->data(RoleId).toInt() == d.ID)
                m->removeRow(r);
        }
    }
    CGlobalData::instance()->removeDeviceState(d.ID);
}

void CModelManager::onGroupRemoved(long groupId)
{
    for (int type : kTreeTypes) {
        // Removing the group row also removes the device and channel rows beneath it.
        if (QStandardItem* group = findGroupItem(type, int(groupId)))
            m_models[type]->removeRow(group->row());
    }
}

// ---------------------------------------------------------------------------
// Check marks of the checkable tree

void CModelManager::rememberCheckState(QStandardItem* item)
{
    // Bookkeeping only: no view shows this role.
    QSignalBlocker block(item->model());
    // The signal blocker keeps this bookkeeping write from reaching onTreeItemChanged again
    // through itemChanged.
    item->setData(int(item->checkState()), RoleSeenCheckState);
}

void CModelManager::onTreeItemChanged(QStandardItem* item)
{
    if (!item || !item->isCheckable())
        return;
    // Only a change of the mark is acted on: new names, icons, roles or a
    // move to another group keep the marks as they are.
    const QVariant seen = item->data(RoleSeenCheckState);
    // The remembered mark also ends the chain that follows: when a child pushes its parent to a
    // mark the parent already holds, the repeated itemChanged stops here.
    if (seen.isValid() && seen.toInt() == int(item->checkState()))
        return;
    rememberCheckState(item);
    // Marks go down from group and device rows, and go up only from channel rows to their device.
    // A device's change therefore never recalculates its group's mark.
    if (item->data(RoleKind).toInt() != RowKindChannel)
        setCheckStateDown(item, item->checkState() == Qt::Checked);
    else
        onTreeCheckChildChanged(item);
}

// Children are set before the item itself. Each child's itemChanged runs onTreeItemChanged for it,
// so channel children also recompute their parent along the way.
void CModelManager::setCheckStateDown(QStandardItem* item, bool checked)
{
    for (int r = 0; r < item->rowCount(); ++r) {
        if (QStandardItem* child = item->child(r))
            setCheckStateDown(child, checked);
    }
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Any partly checked sibling, or a mix of checked and unchecked ones, gives PartiallyChecked. For
// example, 4 channels with 2 checked give PartiallyChecked, while 4 checked give Checked. A parent
// with only null children also gives Checked.
Qt::CheckState CModelManager::siblingsCheckState(QStandardItem* item)
{
    QStandardItem* parent = item->parent();
    if (!parent)
        return item->checkState();
    bool anyChecked = false;
    bool anyUnchecked = false;
    for (int r = 0; r < parent->rowCount(); ++r) {
        QStandardItem* c = parent->child(r);
        if (!c)
            continue;
        switch (c->checkState()) {
        case Qt::PartiallyChecked: return Qt::PartiallyChecked;
        case Qt::Checked: anyChecked = true; break;
        case Qt::Unchecked: anyUnchecked = true; break;
        }
        if (anyChecked && anyUnchecked)
            return Qt::PartiallyChecked;
    }
    return anyUnchecked ? Qt::Unchecked : Qt::Checked;
}

// A partial result changes the parent only when it is tristate. Otherwise the parent keeps its
// mark: unchecking one channel of a fully checked device leaves the device checked, and only once
// all channels agree does the device follow.
void CModelManager::onTreeCheckChildChanged(QStandardItem* item)
{
    QStandardItem* parent = item ? item->parent() : nullptr;
    if (!parent || !parent->isCheckable())
        return;
    const Qt::CheckState state = siblingsCheckState(item);
    if (state == Qt::PartiallyChecked) {
        if (parent->isUserTristate() || parent->isAutoTristate())
            parent->setCheckState(Qt::PartiallyChecked);
        return;
    }
    parent->setCheckState(state);
}

// ---------------------------------------------------------------------------
// Connection state, play marks, channel names

void CModelManager::onDeviceConnected(long deviceId)
{
    Tamber_DeviceInfo d;
    Tamber_DeviceInfo_SetDefault(&d);
    // Only a negative result stops here; a result of 0 goes on with whatever the record holds.
    const int r = CGlobalLogic::instance()->getDeviceInfo(deviceId, &d);
    qDebug() << "id = " << d.ID << "ip = " << text(d.Address) << "type = " << d.DeviceType;
    if (r < 0)
        return;
    const bool camera = d.DeviceType == kCameraType;

    // Decoder tree rows are made only once, on the device's first connect, and only when the group
    // row exists.
    auto addDecoderRow = [&](int type, Icon rowIcon) {
        QStandardItem* group = findGroupItem(type, d.GroupID);
        if (!group || findDeviceItem(type, d.ID))
            return;
        QStandardItem* row = makeDeviceRow(type, d);
        row->setIcon(icon(rowIcon));
        row->setData(d.DeviceType, RoleTreeDeviceType);
        group->appendRow(row);
    };
    // The decoder page's trees: decoders, and the devices whose cameras a
    // decoder can show (a decoder's own analog channels are outputs).
    const bool decoder = d.DeviceType == DeviceKind::kDecoder;
    if (decoder && d.DigitalChan > 0)
        addDecoderRow(ModelDecoderRecorders, IconDvrConnected);
    if (!decoder && (camera || d.AnalogChan > 0))
        addDecoderRow(ModelDecoderCameras, IconIpcConnected);

    for (int type : kTreeTypes) {
        QStandardItem* row = findDeviceItem(type, d.ID);
        if (!row)
            continue;
        // A device tree row already online keeps its channel rows, so a repeated connect does not
        // rebuild them.
        if (type == ModelDeviceTree && row->data(RoleOnline).toInt() > 0)
            continue;
        // The other trees get fresh channel rows on each connect; in the checkable tree the new
        // rows start unchecked, replacing earlier marks.
        if (type != ModelDeviceTree && row->rowCount() > 0)
            row->removeRows(0, row->rowCount());
        row->setData(1, RoleOnline);
        row->setData(camera ? 1 : 0, RoleIsCamera);
        row->setIcon(icon(camera ? IconIpcConnected : IconDvrConnected));
        // Cameras, decoder recorder rows and alarm config rows carry no channel rows; the stream
        // mark sits on the device row itself.
        if (camera || type == ModelDecoderRecorders || type == ModelAlarmConfigTree) {
            if (row->rowCount() > 0)
                row->removeRows(0, row->rowCount());
            row->setData(2, RoleStream);
            continue;
        }
        // The camera tree of the decoder page lists only the analog channels: 4 analog and 8
        // digital give 4 rows there and 12 in the other trees.
        const int count = type == ModelDecoderCameras ? qMin(channelCount(d), qMax(d.AnalogChan, 0))
                                                      : channelCount(d);
        QList<QStandardItem*> channels;
        for (int n = 0; n < count; ++n) {
            QStandardItem* c = makeChannelRow(type, d.ID, n, d.Vendor);
            c->setData(2, RoleStream);
            channels << c;
        }
        if (!channels.isEmpty())
            row->appendRows(channels);
    }
    // A new connection starts the name retries from zero before the names are asked for.
    m_nameRetries.remove(int(deviceId));
    emit getChannelName(deviceId);
}

void CModelManager::onDeviceDisconnected(long deviceId)
{
    for (int type : kTreeTypes) {
        // The online flag and icon change in every tree, but only the device tree drops its
        // channel rows; the checkable tree keeps them for channelName.
        QStandardItem* row = findDeviceItem(type, int(deviceId));
        if (!row)
            continue;
        row->setData(0, RoleOnline);
        row->setIcon(icon(row->data(RoleIsCamera).toInt() == 1 ? IconIpcDisconnected : IconDvrDisconnected));
        if (type == ModelDeviceTree && row->rowCount() > 0)
            row->removeRows(0, row->rowCount());
    }
}

void CModelManager::onDeviceStatusChanged(long deviceId, int status)
{
    // A positive status reads Connected, zero reads Offline, and a negative one is an error code
    // turned into text by the core.
    const QString statusText = status > 0 ? tr("Connected") : status == 0 ? tr("Offline")
                                                                          : CGlobalLogic::errorText(status);
    const struct { int type; int column; } tables[] = {{ModelAddedDevices, AddedColStatus},
                                                       {ModelBatchUpgrade, UpgradeColStatus}};
    for (const auto& t : tables) {
        QStandardItemModel* m = m_models[t.type];
        for (int r = 0; r < m->rowCount(); ++r) {
            QStandardItem* check = m->item(r, 0);
            if (!check || check->data(RoleId).toInt() != deviceId)
                continue;
            // A missing status cell is created, so a status can arrive before the row's later
            // columns exist.
            if (QStandardItem* cell = m->item(r, t.column))
                cell->setText(statusText);
            else
                m->setItem(r, t.column, centredItem(statusText));
            // The raw status is kept in RoleStatus next to the text, so pages can test it without
            // parsing.
            check->setData(status, RoleStatus);
        }
    }
}

namespace {

void setPlayMark(QStandardItem* item, const QIcon& icon, int playing, int stream)
{
    item->setIcon(icon);
    item->setData(playing, RolePlaying);
    item->setData(stream, RoleStream);
}

} // namespace

// Recorder channels are found by their position under the device. A device row whose channel rows
// are not built yet is left unchanged.
void CModelManager::onRealPlayStarted(long deviceId, int channel, int stream)
{
    for (int type : {ModelDeviceTree, ModelCheckableTree}) {
        QStandardItem* row = findDeviceItem(type, int(deviceId));
        if (!row)
            continue;
        if (row->data(RoleIsCamera).toInt() == 0) {
            if (QStandardItem* c = row->child(channel))
                setPlayMark(c, icon(IconChannelConnected), 1, stream);
            continue;
        }
        if (stream == -1) {
            // No picture: the marks change, the icon stays.
            row->setData(1, RolePlaying);
            row->setData(stream, RoleStream);
            return;
        }
        setPlayMark(row, icon(IconIpcRealPlayed), 1, stream);
    }
}

// Stopping puts every mark back to not playing with stream 2, the value channel rows get on
// connect.
void CModelManager::onRealPlayStoped(long deviceId, int channel)
{
    for (int type : {ModelDeviceTree, ModelCheckableTree}) {
        QStandardItem* row = findDeviceItem(type, int(deviceId));
        if (!row)
            continue;
        if (row->data(RoleIsCamera).toInt() == 0) {
            if (QStandardItem* c = row->child(channel))
                setPlayMark(c, icon(IconChannelDisconnected), 0, 2);
        } else {
            setPlayMark(row, icon(IconIpcConnected), 0, 2);
        }
    }
}

void CModelManager::onVideoChannelRecordStatusChannged(long, int, int) {}

void CModelManager::onUpdateChannelName(long deviceId, QByteArray names, int result)
{
    // Only offline and timeout errors are retried, and only while the device tree shows the device
    // online. Retries stop at kChannelNameRetries per device, and the count is cleared on success
    // or on the next connect.
    if (result <= 0) {
        // Just after a login the device's configuration session may not be up
        // yet: ask again a few times while the device is still online.
        const bool transient = result == TAMBER_ERR_OFFLINE || result == TAMBER_ERR_TIMEOUT;
        QStandardItem* row = findDeviceItem(ModelDeviceTree, int(deviceId));
        int& tries = m_nameRetries[int(deviceId)];
        if (transient && row && row->data(RoleOnline).toInt() > 0 && tries < kChannelNameRetries) {
            ++tries;
            // With the manager as context, the delayed request is dropped if the manager is
            // destroyed first; the online check is repeated when the timer fires.
            QTimer::singleShot(kChannelNameRetryMs, this, [this, deviceId] {
                QStandardItem* still = findDeviceItem(ModelDeviceTree, int(deviceId));
                if (still && still->data(RoleOnline).toInt() > 0)
                    emit getChannelName(deviceId);
            });
        }
        return;
    }
    m_nameRetries.remove(int(deviceId));
    Tamber_DeviceInfo d;
    if (!readDevice(deviceId, &d) || d.DeviceType == kCameraType)
        return;
    // At most 64 names, each within its 64 bytes; channels beyond keep their
    // "ChannelN" text.
    const int count = qMin(channelCount(d), kChannelNameEntries);
    for (int type : {ModelDeviceTree, ModelCheckableTree, ModelDecoderRecorders, ModelDecoderCameras}) {
        QStandardItem* row = findDeviceItem(type, int(deviceId));
        if (!row)
            continue;
        for (int n = 0; n < count; ++n) {
            QStandardItem* c = row->child(n);
            if (!c)
                continue;
            // Names lie in fixed slots of kChannelNameBytes each: channel n starts at n *
            // kChannelNameBytes. A short last slot is read only as far as the data goes, and a
            // slot wholly past the end sets an empty text.
            const int offset = n * kChannelNameBytes;
            const int available = qBound(0, names.size() - offset, kChannelNameBytes);
            c->setText(available > 0 ? FixedText::read(names.constData() + offset, size_t(available)) : QString());
        }
    }
    // Sent only after a successful reply has updated the rows.
    emit channelNamesChanged(deviceId);
}

void CModelManager::onOutputModeConfigChanged(long deviceId, int)
{
    // A changed output mode may change the channels' names, so they are asked for again.
    emit getChannelName(deviceId);
}

void CModelManager::onUpdateFishEyeEnable(long deviceId, bool enable, int value, int result)
{
    // A failed query shows fish-eye as off, but the reported value is still stored.
    if (result < 1)
        enable = false;
    Tamber_DeviceInfo d;
    if (!readDevice(deviceId, &d))
        return;
    const bool camera = d.DeviceType == kCameraType;
    for (int type : {ModelDeviceTree, ModelCheckableTree, ModelDecoderRecorders, ModelDecoderCameras}) {
        QStandardItem* row = findDeviceItem(type, int(deviceId));
        if (!row)
            continue;
        row->setData(enable ? 1 : 0, RoleFishEye);
        row->setData(value, RoleFishEyeValue);
        if (camera)
            continue;
        // Channel rows are reached by position up to the record's channel count; missing rows are
        // skipped.
        for (int n = 0; n < channelCount(d); ++n) {
            if (QStandardItem* c = row->child(n)) {
                c->setData(enable ? 1 : 0, RoleFishEye);
                c->setData(value, RoleFishEyeValue);
            }
        }
    }
}

void CModelManager::onViewProjectAdded(int projectId, QString name)
{
    auto* row = new QStandardItem(icon(IconView), name);
    // Project rows are not editable and carry the project id in RoleViewProjectId.
    row->setTextAlignment(Qt::AlignHCenter);
    row->setEditable(false);
    row->setData(projectId, RoleViewProjectId);
    m_models[ModelViewProjects]->appendRow(row);
}

// ---------------------------------------------------------------------------
// Searched devices

void CModelManager::onStartSearchDevice()
{
    // The answer count restarts with each search. Removing the rows marks the searched index
    // dirty, so the next answer rebuilds it empty.
    QStandardItemModel* m = m_models[ModelSearchedDevices];
    m_searchAnswers = 0;
    m->removeRows(0, m->rowCount());
}

void CModelManager::onSearchEnded()
{
    // m_searchHasEnded stays set, while searchesEnded fires only when the last running search
    // ends; an end with no search running sends nothing.
    m_searchHasEnded = true;
    if (m_searchesUnderway > 0 && --m_searchesUnderway == 0)
        emit searchesEnded();
}

namespace {

// The dedup key of a found row: its row key when it holds a serial, else
// nothing (such rows are told apart by their address).
QString listedKey(const QString& key, const QString& serial)
{
    return !key.isEmpty() && !serial.isEmpty() ? key : QString();
}

} // namespace

// Each run rebuilds the added sets, the searched sets, or both, depending on which table was
// changed by others since the last run.
void CModelManager::rebuildSearchIndex()
{
    // Rebuilt only after pages changed the tables; the search slot keeps the
    // index of the found devices up to date for the rows it appends.
    if (m_addedIndexDirty) {
        m_addedAddresses.clear();
        m_addedSerials.clear();
        QStandardItemModel* added = m_models[ModelAddedDevices];
        for (int r = 0; r < added->rowCount(); ++r) {
            if (QStandardItem* item = added->item(r, 0)) {
                // Empty addresses and serials are stored too; onDeviceSearched never looks up an
                // empty text, so they cannot match.
                m_addedAddresses.insert(item->data(RoleAddress).toString());
                m_addedSerials.insert(item->data(RoleCloudId).toString());
            }
        }
        m_addedIndexDirty = false;
    }
    if (m_listedIndexDirty) {
        m_listedKeys.clear();
        m_listedAddresses.clear();
        QStandardItemModel* found = m_models[ModelSearchedDevices];
        for (int r = 0; r < found->rowCount(); ++r) {
            if (QStandardItem* item = found->item(r, 0)) {
                const QString key =
                    listedKey(item->data(RoleRowKey).toString(), item->data(RoleCloudId).toString());
                if (!key.isEmpty())
                    m_listedKeys.insert(key);
                else
                    m_listedAddresses.insert(item->data(RoleAddress).toString());
            }
        }
        m_listedIndexDirty = false;
    }
}

// Each answer is filtered against the added devices and then against the rows already listed, and
// only then appended as a new row.
void CModelManager::onDeviceSearched(Tamber_LanDeviceInfo dev)
{
    const QString address = text(dev.IPAddress);
    const QString serial = text(dev.SerialNo);
    const QString mac = text(dev.MAC);
    const QString mask = text(dev.SubMask);
    const QString gateway = text(dev.Gateway);
    const int vendor = dev.SearchVendor;
    ++m_searchAnswers;

    // Left out when an added device has the same address or cloud serial. An
    // empty text never matches: a device without a serial is not hidden by
    // every other device without one.
    rebuildSearchIndex();
    if (!address.isEmpty() && m_addedAddresses.contains(address))
        return;
    if (!serial.isEmpty() && m_addedSerials.contains(serial))
        return;

    QString key;
    // Vendor 0 keys on serial and MAC, and vendors 1 and 5 on the serial alone: serial "S1" gives
    // "S1_S1". Other vendors get no key and are told apart by address, as is any answer without a
    // serial, since listedKey drops a key such as "_M1".
    if (vendor == 0)
        key = rowKey(serial, mac);
    else if (vendor == 1 || vendor == 5)
        key = rowKey(serial, serial);
    // A device reported again (by this search or one that ran just before) is
    // listed once: the same key, or the same address when there is no key.
    const QString dedupKey = listedKey(key, serial);
    if (!dedupKey.isEmpty() ? m_listedKeys.contains(dedupKey) : m_listedAddresses.contains(address))
        return;

    QString vendorText;
    // Vendor codes without a case leave the vendor cell empty.
    switch (vendor) {
    case 0: vendorText = CLocalSettings::getDefaultVendor(); break;
    case 1: vendorText = tr("ONVIF"); break;
    case 3: vendorText = tr("DH"); break;
    case 5: vendorText = tr("JC"); break;
    default: break;
    }

    auto* check = centredItem(QString());
    check->setCheckable(true);
    // The address cell carries the network settings as well, for the address change editor of that
    // column.
    auto* addressCell = centredItem(QStringLiteral("%1:%2").arg(address).arg(dev.TCPPort), vendor == 0);
    addressCell->setData(address, RoleAddress);
    addressCell->setData(dev.TCPPort, RolePort);
    addressCell->setData(mask, RoleSubnetMask);
    addressCell->setData(gateway, RoleGateway);
    addressCell->setData(mac, RoleMac);
    addressCell->setData(serial, RoleCloudId);
    // The proposed name fills both the Name cell and RoleDeviceName, so adding the device uses
    // what the row shows.
    const QString name = proposedName(serial, address, vendor);
    QList<QStandardItem*> row{check, centredItem(name, true),
                              centredItem(vendor == 0 || vendor == 5 ? serial : tr("Not Available")), addressCell};
    // The Vendor cell exists only when setHeaders chose that column, keeping the cells in line
    // with the header.
    if (m_searchedHasVendor) {
        auto* vendorCell = centredItem(vendorText);
        vendorCell->setData(vendor, RoleVendor);
        row << vendorCell;
    }
    auto* groupCell = centredItem(tr("Default Group"), true);
    groupCell->setData(0, RoleGroupId);
    row << groupCell;

    check->setData(name, RoleDeviceName);
    check->setData(address, RoleAddress);
    check->setData(dev.TCPPort, RolePort);
    check->setData(mask, RoleSubnetMask);
    check->setData(gateway, RoleGateway);
    check->setData(mac, RoleMac);
    check->setData(serial, RoleCloudId);
    // The core puts a maker's device type into the last of the further ports.
    check->setData(dev.OtherPorts[5], RoleDeviceType);
    check->setData(vendor, RoleVendor);
    check->setData(key, RoleRowKey);
    check->setData(-1, RoleUnused48);
    check->setData(0, RoleStatus);
    check->setData(0, RoleGroupId);
    // A found device starts with user "admin", an empty password and the default group.
    check->setData(QStringLiteral("admin"), RoleUserName);
    check->setData(QString(), RolePassword);
    check->setData(0, RolePlaying);
    {
        // The rollback clears m_appendingSearched again when the block ends, so only this append
        // skips the dirty mark.
        QScopedValueRollback<bool> own(m_appendingSearched, true);
        m_models[ModelSearchedDevices]->appendRow(row);
    }
    // The new row is added to the index by hand, which is what lets the append skip the rebuild.
    if (!dedupKey.isEmpty())
        m_listedKeys.insert(dedupKey);
    else
        m_listedAddresses.insert(address);
}

// ---------------------------------------------------------------------------
// Alarms

namespace {

QString alarmTypeName(int type)
{
    static const char* const kNames[] = {QT_TRANSLATE_NOOP("CModelManager", "Video Loss"),
                                         QT_TRANSLATE_NOOP("CModelManager", "External Alarm"),
                                         QT_TRANSLATE_NOOP("CModelManager", "Motion Detect"),
                                         QT_TRANSLATE_NOOP("CModelManager", "Video Analysis"),
                                         QT_TRANSLATE_NOOP("CModelManager", "Video Blind"),
                                         QT_TRANSLATE_NOOP("CModelManager", "Disk Full"),
                                         QT_TRANSLATE_NOOP("CModelManager", "Disk Error")};
    // Types outside the table read "Unknown"; known ones are translated at call time from the
    // untranslated texts.
    if (type < 0 || type >= int(sizeof kNames / sizeof kNames[0]))
        return CModelManager::tr("Unknown");
    return CModelManager::tr(kNames[type]);
}

// An alarm record's state: 0 when its alarm begins, 1 when it ends, for
// every kind of alarm (an alarm input's as well).
bool alarmEnds(int status)
{
    return status == 1;
}

// The alarm's kind with its state, as one sentence of the language; only the
// states 0 and 1 have names.
QString alarmTypeAndState(int type, int status)
{
    // For example, type 2 with status 0 reads "Motion Detect: started".
    const QString name = alarmTypeName(type);
    if (status != 0 && status != 1)
        return CModelManager::tr("%1: unknown state").arg(name);
    return alarmEnds(status) ? CModelManager::tr("%1: ended").arg(name) : CModelManager::tr("%1: started").arg(name);
}

// Unprocessed: white on a deep red (6:1), which a pure red (4:1) is too
// bright for.
void paintAlarmStatus(QStandardItem* cell, bool processed)
{
    cell->setForeground(QBrush(processed ? QColor(Qt::black) : QColor(Qt::white)));
    cell->setBackground(QBrush(processed ? QColor(219, 221, 225) : QColor(200, 0, 0)));
}

} // namespace

// Alarm rows are keyed by device, channel and alarm type. A begin adds a row and is counted as
// unprocessed; its end only rewrites that row's type text. The count goes out through
// updateUnprocessedAlarmNum, and onClearList bumps m_alarmClears so a clear made inside the signal
// can be noticed here.
void CModelManager::onAlarmInfo(Tamber_LogInfo info)
{
    QStandardItemModel* m = m_models[ModelAlarmInfo];
    if (!m)
        return;
    const AlarmKey key{info.DeviceID, info.ChannelID, info.SubLogType};
    const QString typeText = alarmTypeAndState(info.SubLogType, info.Status);
    if (alarmEnds(info.Status)) {
        // One alarm is one row: its end changes the state its row shows, and
        // is neither listed nor counted again. An end whose row was cleared
        // away stays away; an end of an alarm that began unseen (before the
        // program ran) is listed as that alarm.
        const auto open = m_openAlarms.find(key);
        if (open != m_openAlarms.end()) {
            const int r = open.value();
            m_openAlarms.erase(open);
            // An entry of -1 stands for a row removed by onClearList, so the end changes nothing.
            if (QStandardItem* cell = r >= 0 ? m->item(r, AlarmColType) : nullptr)
                cell->setText(typeText);
            return;
        }
    }
    const int clearsBefore = m_alarmClears;
    ++m_unprocessedAlarms;
    // The row count sent includes the row about to be added.
    emit updateUnprocessedAlarmNum(m->rowCount() + 1, m_unprocessedAlarms);
    // A receiver may have cleared the list on that signal (its limit): the
    // alarm is still added, as the first row of the new list, and counted.
    const bool clearedMeanwhile = m_alarmClears != clearsBefore;
    // The clear set the count to 0, so this alarm is counted again. For example, with 3 rows and 2
    // unprocessed, the first signal sends (4, 3); a clear on it makes the row No. 1 and the second
    // signal sends (1, 1).
    if (clearedMeanwhile)
        ++m_unprocessedAlarms;

    // The row count is read after the signal, so numbering restarts from 1 after a clear made
    // there.
    const int n = m->rowCount();
    // The date and time come from the record's own fields, not from the time of arrival.
    const QDateTime when(QDate(info.Year, info.Month, info.Day), QTime(info.Hour, info.Minute, info.Second));
    QString device;
    if (info.DeviceID > 0) {
        Tamber_DeviceInfo d;
        if (readDevice(info.DeviceID, &d))
            device = text(d.Name);
    }
    auto* status = centredItem(tr("Unprocessed"));
    status->setData(false, RoleAlarmProcessed);
    status->setTextAlignment(Qt::AlignCenter);
    paintAlarmStatus(status, false);
    QList<QStandardItem*> row{
        centredItem(QString::number(n + 1)), status,
        centredItem(typeText),
        centredItem(when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))), centredItem(device),
        centredItem(info.ChannelID >= 0 ? QString::number(qint64(info.ChannelID) + 1) : QString())};
    for (QStandardItem* cell : row)
        cell->setTextAlignment(Qt::AlignCenter);
    m->appendRow(row);
    // A begun alarm stays open until its end; a later begin of the same
    // kind on the same channel is an alarm of its own, which the end closes.
    if (info.Status == 0)
        m_openAlarms.insert(key, n);
    if (clearedMeanwhile)
        emit updateUnprocessedAlarmNum(m->rowCount(), m_unprocessedAlarms);
}

// The text is always rewritten, but the colours and the count change only when the stored state
// flips, so marking a processed row again does not change the count.
void CModelManager::setAlarmProcessed(int row, bool processed)
{
    QStandardItem* cell = m_models[ModelAlarmInfo]->item(row, AlarmColStatus);
    if (!cell)
        return;
    cell->setText(processed ? tr("Processed") : tr("Unprocessed"));
    cell->setTextAlignment(Qt::AlignCenter);
    if (cell->data(RoleAlarmProcessed).toBool() == processed)
        return;
    cell->setData(processed, RoleAlarmProcessed);
    paintAlarmStatus(cell, processed);
    m_unprocessedAlarms += processed ? -1 : 1;
}

void CModelManager::onProcessSatusChanged(int row, bool processed)
{
    QStandardItemModel* m = m_models[ModelAlarmInfo];
    // Row -1 stands for every row. The count is sent once, after all rows are marked.
    if (row == -1) {
        for (int r = 0; r < m->rowCount(); ++r)
            setAlarmProcessed(r, processed);
    } else {
        setAlarmProcessed(row, processed);
    }
    emit updateUnprocessedAlarmNum(m->rowCount(), m_unprocessedAlarms);
}

void CModelManager::onClearList()
{
    QStandardItemModel* m = m_models[ModelAlarmInfo];
    m->removeRows(0, m->rowCount());
    // Alarms still going have no row any more: their ends show nothing.
    for (int& r : m_openAlarms)
        r = -1;
    m_unprocessedAlarms = 0;
    // The clear counter lets onAlarmInfo notice a clear made by a receiver of its own signal.
    ++m_alarmClears;
    emit updateUnprocessedAlarmNum(0, 0);
}

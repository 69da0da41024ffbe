/*
 * Shows one of the shared device tree models from CModelManager and turns clicks, double clicks,
 * right-click menus and check changes into signals. The tree type passed to the constructor picks
 * the model (plain or checkable), which gestures are acted on and which signals they emit. Every
 * handler first stores the row it got in m_lastIndex. The context menu depends on that order:
 * onRightClicked stores the row and runs the menu, onCommand reads the stored row back, and
 * onDeviceOperation maps the chosen operation code to a signal.
 */
#include "devices/CDeviceTree.h"

#include "app/CGlobalData.h"
#include "app/CGlobalLogic.h"
#include "devices/CDeviceTreeDelegate.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CModelManager.h"
#include "devices/ItemRole.h"
#include "shell/FilterWidget.h"

#include <QAction>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// A role with no data, or data that is not numeric, reads as 0, so a row missing a role looks like
// kind, id or online 0.
int roleInt(const QModelIndex& index, int role) { return index.data(role).toInt(); }

// Types 0, 6, 7 and 8 show the plain device tree; every other type shows the checkable tree.
bool usesPlainTree(Tree_Type type) { return type == 0 || type == 6 || type == 7 || type == 8; }

} // namespace

CDeviceTree::CDeviceTree(QWidget* parent, Tree_Type treeType) : QFrame(parent), m_treeType(treeType)
{
    setObjectName(QStringLiteral("DeviceTreeFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 5, 3, 3);
    layout->setSpacing(5);

    // Kept for the look of the panel; hidden and not connected.
    m_filterWidget = new FilterWidget(this, 1);
    m_filterWidget->setEditHeight(20);
    auto* filterRow = new QHBoxLayout();
    filterRow->setContentsMargins(0, 0, 0, 0);
    filterRow->setSpacing(0);
    filterRow->addWidget(m_filterWidget);
    layout->addLayout(filterRow);
    m_filterWidget->hide();

    m_view = new CDeviceTreeView(this);
    m_view->setIndentation(15);
    m_view->setItemDelegate(new CDeviceTreeDelegate(m_view, this));
    // The model is shared through CModelManager, so other views see the same rows and changes.
    QStandardItemModel* model =
        CModelManager::instance()->getModel(usesPlainTree(treeType) ? ModelDeviceTree : ModelCheckableTree);
    m_view->setModel(model);
    m_view->setAllColumnsShowFocus(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setAutoExpandDelay(800);
    m_view->setAnimated(true);
    m_view->setHeaderHidden(true);
    // This expands only the rows present now; rows inserted later are expanded by onRowsInsert.
    m_view->expandAll();
    m_view->setDragDropMode(QAbstractItemView::NoDragDrop);
    layout->addWidget(m_view);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);

    connect(m_view, &QTreeView::doubleClicked, this, &CDeviceTree::onDoubleClicked);
    connect(m_view, &CDeviceTreeView::leftClicked, this, &CDeviceTree::onLeftClicked);
    connect(m_view, &CDeviceTreeView::rightClicked, this, &CDeviceTree::onRightClicked);
    connect(m_view, &CDeviceTreeView::checkChanged, this, &CDeviceTree::onCheckChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CDeviceTree::onRowsInsert);
    // The config signal, also emitted from the menu's "Config", is forwarded straight to
    // CGlobalLogic.
    connect(this, &CDeviceTree::config, CGlobalLogic::instance(), &CGlobalLogic::config);
}

CDeviceTree::~CDeviceTree() = default;

void CDeviceTree::setCurrentItem(QStandardItem* item)
{
    // A null item leaves the current index unchanged.
    if (item)
        m_view->setCurrentIndex(item->index());
}

void CDeviceTree::selectDevice(long deviceId) { m_view->selectDevice(deviceId); }

// Expands the parent of the inserted rows so that new devices and channels show without a click.
void CDeviceTree::onRowsInsert(const QModelIndex& parent, int, int) { m_view->expand(parent); }

void CDeviceTree::onLeftClicked(const QModelIndex& index)
{
    m_lastIndex = index;
    const long owner = roleInt(index, RoleChannelDeviceId);
    const int id = roleInt(index, RoleId);
    // Type 1 and types 2 to 5 and 8 emit a record query for any kind of row and skip the channel
    // click below.
    switch (m_treeType) {
    case 1:
        emit GetRecordDevice(owner, id);
        return;
    case 2: case 3: case 4: case 5: case 8:
        emit GetRecordLocal(owner, id);
        return;
    default:
        break;
    }
    long device = 0;
    int channel = -1;
    // Example: a channel row with owner 12 and id 3 gives (12, 3). An online camera device with id
    // 7 gives (7, 0), and offline it gives (0, 0). An online non-camera device gives (7, -1). A
    // group gives (0, -1).
    switch (roleInt(index, RoleKind)) {
    case RowKindChannel:
        device = owner;
        channel = id;
        break;
    case RowKindDevice:
        device = id;
        if (roleInt(index, RoleIsCamera) == 1)
            channel = 0;
        if (roleInt(index, RoleOnline) < 1)
            device = 0;
        break;
    default:
        break;
    }
    emit channelClicked(device, channel);
}

void CDeviceTree::onDoubleClicked(const QModelIndex& index)
{
    m_lastIndex = index;
    // Only types 0, 6 and 8 act on a double click. Type 0 also ignores group rows.
    if (m_treeType != 0 && m_treeType != 6 && m_treeType != 8)
        return;
    const int kind = roleInt(index, RoleKind);
    if (m_treeType == 0 && kind == RowKindGroup)
        return;
    long device = 0;
    int channel = 0;
    if (kind == RowKindChannel) {
        device = roleInt(index, RoleChannelDeviceId);
        channel = roleInt(index, RoleId);
    } else if (kind == RowKindDevice) {
        device = roleInt(index, RoleId);
        // Device rows must be cameras. Offline ones are refused except on type 6. Rows of any
        // other kind go on with device 0 and channel 0.
        if (roleInt(index, RoleIsCamera) != 1)
            return;
        if (roleInt(index, RoleOnline) <= 0 && m_treeType != 6)
            return;
    }
    // A double click shows the channel in the selected window, also one that
    // plays elsewhere already (the page moves it there); the menu's "Close"
    // closes it.
    int op = OpRealPlayMain;
    // On type 8 a double click asks to add the channel to the record plan and does not play it.
    if (m_treeType == 8)
        op = OpAddToRecordPlan;
    onDeviceOperation(op, device, channel, TriggeredDoubleClick);
}

QMenu* CDeviceTree::buildMenu(const QModelIndex& index)
{
    auto* menu = new QMenu(this);
    // Each action carries its operation code in its data, which onCommand reads back.
    auto add = [&](const QString& text, int op, bool checkable = false, bool checked = false) {
        QAction* a = menu->addAction(text);
        a->setData(op);
        a->setCheckable(checkable);
        a->setChecked(checked);
        return a;
    };
    const int kind = roleInt(index, RoleKind);
    const bool camera = roleInt(index, RoleIsCamera) == 1;
    const bool online = roleInt(index, RoleOnline) > 0;
    const int id = roleInt(index, RoleId);
    // Only type 0 gets the stream checks, Close, the per-device entries and group renaming.
    const bool liveView = m_treeType == 0;

    if (kind == RowKindGroup) {
        // The default group keeps its name; the live-view page renames.
        if (id != 0 && liveView)
            add(tr("Rename"), OpRenameGroup);
        if (id != 0)
            add(tr("Remove"), OpRemoveGroup);
        add(tr("Sync the Time of All Devices"), OpSyncTimeByGroup);
    } else if (kind == RowKindChannel || (kind == RowKindDevice && camera && online)) {
        QAction* mainStream = add(tr("Main Stream"), OpRealPlayMain, true, false);
        QAction* subStream = add(tr("Extra Stream"), OpRealPlaySub, true, false);
        if (liveView) {
            const int stream = roleInt(index, RoleStream);
            mainStream->setChecked(stream == 0);
            subStream->setChecked(stream == 1);
            if (stream != 2)
                add(tr("Close"), OpStopRealPlay);
            if (kind == RowKindDevice) {
                const DeviceStateInfo* state = CGlobalData::instance()->deviceState(id);
                // The camera's extra entries appear only when the device has a state entry whose
                // Vendor is 0 or 3. For a non-camera device, Talk needs Vendor 0.
                if (state && (state->Vendor == 0 || state->Vendor == 3)) {
                    add(tr("Reboot Device"), OpReboot);
                    add(tr("Sync System Time"), OpSyncTime);
                    add(tr("Talk"), OpTalk, true, state->Talking);
                    add(tr("Config"), OpConfig);
                }
            }
        }
    } else if (kind == RowKindDevice && !camera && online && liveView) {
        add(tr("Open All by Main Stream"), OpPlayDeviceMain);
        add(tr("Open All by Extra Stream"), OpPlayDeviceSub);
        add(tr("Close All Channels"), OpStopDevice);
        add(tr("Reboot Device"), OpReboot);
        add(tr("Sync System Time"), OpSyncTime);
        const DeviceStateInfo* state = CGlobalData::instance()->deviceState(id);
        if (state && state->Vendor == 0)
            add(tr("Talk"), OpTalk, true, state->Talking);
        add(tr("Config"), OpConfig);
    }
    // The caller owns the menu. It can be empty, for example for an offline camera device row.
    return menu;
}

void CDeviceTree::onRightClicked(const QModelIndex& index)
{
    m_lastIndex = index;
    // Only types 0 and 6 open a context menu.
    if (m_treeType != 0 && m_treeType != 6)
        return;
    QMenu* menu = buildMenu(index);
    // exec blocks, and triggered arrives before it returns, so onCommand runs while m_lastIndex is
    // still the clicked row. The menu is deleted only after that.
    connect(menu, &QMenu::triggered, this, &CDeviceTree::onCommand);
    menu->exec(QCursor::pos());
    delete menu;
}

void CDeviceTree::onCommand(QAction* action)
{
    // A stale or invalid stored row drops the command.
    if (!action || !m_lastIndex.isValid())
        return;
    const int op = action->data().toInt();
    const int kind = roleInt(m_lastIndex, RoleKind);
    // Only type 0 checks the row kind; other types pass rows of any kind on.
    if (m_treeType == 0 && kind != RowKindGroup && kind != RowKindDevice && kind != RowKindChannel)
        return;
    // For a channel row the id becomes the owning device and the channel is the row id. For groups
    // and devices the row's own id is used with channel 0.
    long id = roleInt(m_lastIndex, RoleId);
    int channel = 0;
    if (kind == RowKindChannel) {
        id = roleInt(m_lastIndex, RoleChannelDeviceId);
        channel = roleInt(m_lastIndex, RoleId);
    }
    onDeviceOperation(op, id, channel, TriggeredMenu);
}

void CDeviceTree::onDeviceOperation(int nType, long id, int channel, Triggered_Source emSource)
{
    // The stream argument is 0 for main and 1 for extra. Unknown codes do nothing.
    switch (nType) {
    case OpRealPlayMain: emit realPlay(id, channel, 0, emSource); break;
    case OpRealPlaySub: emit realPlay(id, channel, 1, emSource); break;
    case OpStopRealPlay: emit stopRealPlay(id, channel); break;
    case OpPlayDeviceMain: emit playDevice(id, 0); break;
    case OpPlayDeviceSub: emit playDevice(id, 1); break;
    case OpStopDevice: emit stopDevice(id); break;
    case OpReboot: emit rebootDevice(id); break;
    case OpSyncTime: emit synDeviceTime(id); break;
    case OpRemoveGroup: emit removeGroup(id); break;
    case OpRenameGroup: emit renameGroup(id); break;
    case OpTalk: emit talk(id); break;
    case OpConfig: emit config(id); break;
    case OpSyncTimeByGroup: emit syncDeviceTimeByGroup(id); break;
    case OpAddToRecordPlan: {
        QString name;
        // The channel name is the text of the child at position channel under the device in the
        // plain tree. A device that is not found drops the request, and a missing child sends an
        // empty name.
        if (m_treeType == 8) {
            QStandardItem* row = CModelManager::instance()->findDeviceItem(ModelDeviceTree, int(id));
            if (!row)
                return;
            if (QStandardItem* child = row->child(channel))
                name = child->text();
        }
        emit addDeviceToRecordPlan(id, channel, name);
        break;
    }
    default:
        break;
    }
}

void CDeviceTree::onCheckChanged(const QModelIndex& index)
{
    m_lastIndex = index;
    // Only types 3 to 5 react to a check change. They clear the source table before reporting the
    // new check.
    if (m_treeType >= 3 && m_treeType <= 5) {
        emit clearSourcetable();
        emit changedCheck(m_lastIndex);
    }
}

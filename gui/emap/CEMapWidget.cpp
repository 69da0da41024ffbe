/*
 * Pairs a tree of the current user's maps with the map view. It loads map.xml into m_file, gives
 * its maps element to the view, and mirrors each map, sub-map and camera as a row of the shared
 * e-map model. Each row keeps its element's tag in RoleKind, its id in RoleName and its place on
 * the parent map in RoleMapX/RoleMapY. Clicks on tree rows show maps and bring cameras into view,
 * while the view's signals for added maps, dropped cameras and removals update the rows and save
 * the file. Channels dragged from the device tree become drags carrying a camera id, and alarms
 * that arrive during a drag wait until it ends.
 */
#include "emap/CEMapWidget.h"

#include "app/CGlobalLogic.h"
#include "app/DataRoot.h"
#include "app/SkinLoader.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CModelManager.h"
#include "devices/ItemRole.h"
#include "emap/CEMapView.h"
#include "emap/CEditMapSources.h"
#include "emap/CMapLabelItem.h"
#include "emap/CMapScene.h"
#include "emap/MyMimeData.h"
#include "shell/FancyMessageBox.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QDrag>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QStandardItemModel>
#include <QTabWidget>

#include <tinyxml.h>


namespace {

QStandardItemModel* mapModel()
{
    // The model comes from the model manager, not from this page, so clear() and every row edit
    // here act on that shared model.
    return CModelManager::instance()->getModel(ModelEMapChannels);
}

QString cameraRowText(const QString& cameraId)
{
    int device = 0;
    int channel = 0;
    // An id that does not parse gives the text "1".
    if (!CMapFile::parseCameraId(cameraId, &device, &channel))
        return QStringLiteral("1");
    // The channel as every page names it; its number alone once its device
    // is gone.
    const QString title = CModelManager::instance()->channelTitle(device, channel);
    // For example, channel 3 of a device with no title shows "4". The qint64 keeps channel + 1
    // from overflowing when the channel is INT_MAX.
    return title.isEmpty() ? QString::number(qint64(channel) + 1) : title;
}

QIcon skinIcon(const char* file)
{
    return QIcon(skinPath() + QLatin1String(file));
}

} // namespace

CEMapWidget::CEMapWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CEMapWidget"));
    resize(742, 513);
    setWindowTitle(tr("E-Map"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    m_tabs->setFixedWidth(240);
    grid->addWidget(m_tabs, 0, 0);
    // The view starts outside edit mode.
    m_view = new CEMapView(false, this);
    grid->addWidget(m_view, 0, 1);

    m_channelTree = new CDeviceTreeView(this);
    m_channelTree->header()->hide();
    m_channelTree->setModel(CModelManager::instance()->getModel(ModelDeviceTree));
    m_channelTree->expandAll();
    m_mapTree = new CDeviceTreeView(this);
    m_mapTree->header()->hide();
    m_mapTree->setModel(mapModel());
    m_tabs->addTab(m_mapTree, tr("Maps"));
    m_tabs->addTab(m_channelTree, tr("All Channels"));
    m_tabs->setCurrentIndex(0);

    m_removeAction = new QAction(tr("Remove"), this);
    m_addMapAction = new QAction(tr("Add Map"), this);
    connect(m_removeAction, &QAction::triggered, this, &CEMapWidget::onRemove);
    connect(m_addMapAction, &QAction::triggered, this, &CEMapWidget::onAddMap);
    connect(m_mapTree, &CDeviceTreeView::leftClicked, this, &CEMapWidget::onViewItemLClicked);
    connect(m_mapTree, &CDeviceTreeView::rightClicked, this, &CEMapWidget::onViewItemRClicked);
    connect(m_mapTree, &CDeviceTreeView::triggerBackContext, this, &CEMapWidget::onTriggerTreeBackContex);
    connect(m_channelTree, &CDeviceTreeView::leftClicked, this, &CEMapWidget::onChannelItemLClicked);
    // A right click in the channel tree goes to the same handler as a left click, so it only
    // records the row for a later drag.
    connect(m_channelTree, &CDeviceTreeView::rightClicked, this, &CEMapWidget::onChannelItemLClicked);
    connect(m_channelTree, &CDeviceTreeView::dragStart, this, &CEMapWidget::onChannelDraged);
    connect(m_view, qOverload<QString>(&CEMapView::itemDoubleClicked), this, &CEMapWidget::onViewItemDoubleClicked);
    connect(m_view, &CEMapView::itemRemove, this, &CEMapWidget::onItemRemove);
    connect(m_view, &CEMapView::addMap, this, qOverload<QString, QString, QString, QPoint>(&CEMapWidget::onMapAdded));
    connect(m_view, &CEMapView::addItem, this, &CEMapWidget::onItemAdded);
    connect(m_view, &CEMapView::mapChanged, this, &CEMapWidget::onMapChanged);

    // QDrag::exec blocks in its own event loop until the drop or cancel, and onChannelDraged
    // relies on this to know when the drag has ended. The drag takes the payload.
    m_runDrag = [this](MyMimeData* payload) {
        auto* drag = new QDrag(this);
        drag->setMimeData(payload);
        drag->exec(Qt::MoveAction);
    };

    // The picture folder first: copies go there and only there.
    if (!pictureFolder().isEmpty())
        QDir().mkpath(pictureFolder());
    m_view->setPictureFolder(pictureFolder());
    // No scene is shown yet, so loadMapFile has no map to switch back to.
    loadMapFile(mapFilePath());
    m_mapTree->expandAll();
    // The page opens on the first map, not on an empty view: the maps kept
    // are seen at once, and a channel dropped at once has a map to go on.
    if (QStandardItem* first = mapModel()->item(0))
        m_mapTree->selectIndex(first->index());
    connect(CGlobalLogic::instance(), &CGlobalLogic::alarmInfo, this, &CEMapWidget::onEmapAlarm);
}

CEMapWidget::~CEMapWidget()
{
    // The view's scenes point into the document: they go before it.
    delete m_view;
    m_view = nullptr;
}

QString CEMapWidget::mapFilePath() const
{
    const QString folder = DataRoot::currentUserFolder();
    // An empty user folder gives an empty path rather than a file at the filesystem root.
    return folder.isEmpty() ? QString() : folder + QLatin1String("/map.xml");
}

QString CEMapWidget::pictureFolder() const
{
    const QString folder = DataRoot::currentUserFolder();
    // As for mapFilePath, an empty user folder gives an empty path, and the constructor then makes
    // no folder.
    return folder.isEmpty() ? QString() : folder + QLatin1String("/maps");
}

void CEMapWidget::clearMaps()
{
    mapModel()->clear();
    // The view lets go of the old document's elements before it goes.
    m_view->setMapsElement(nullptr);
    m_file.clear();
}

void CEMapWidget::loadMapFile(const QString& path)
{
    // The shown map and centre are read before clearMaps, because clearMaps makes the view let go
    // of its scenes.
    const QString shownId = m_view->m_currentScene ? m_view->m_currentScene->m_id : QString();
    const QPoint shownCenter = m_view->m_center;
    clearMaps();
    m_file.setPaths(path, pictureFolder());
    // If the load fails, the tree and the view stay empty.
    if (!m_file.load())
        return;
    m_view->setMapsElement(m_file.mapsElement());
    if (!shownId.isEmpty())
        m_view->switchMapScene(shownId, shownCenter);
    buildMapTree();
}

QStandardItem* CEMapWidget::makeRow(TiXmlElement* element) const
{
    const QString id = CMapFile::attribute(element, "id");
    const QByteArray tag(element->Value());
    auto* row = new QStandardItem;
    if (tag == "Map") {
        row->setText(CMapFile::attribute(element, "name"));
        row->setIcon(skinIcon("/icons/map.png"));
    } else if (tag == "Camera") {
        row->setText(cameraRowText(id));
        row->setIcon(skinIcon("/icons/IPC_Connected.png"));
    } else if (tag == "Device") {
        row->setText(id);
        row->setIcon(skinIcon("/icons/DVR_Connected.png"));
    } else {
        row->setText(id);
    }
    row->setData(QString::fromUtf8(tag), RoleKind);
    row->setData(id, RoleName);
    row->setEditable(false);
    return row;
}

void CEMapWidget::buildMapTree()
{
    TiXmlElement* maps = m_file.mapsElement();
    QStandardItemModel* model = mapModel();
    for (TiXmlElement* map = maps ? maps->FirstChildElement("Map") : nullptr; map;
         map = map->NextSiblingElement("Map")) {
        // A map without an id is skipped together with everything under it.
        if (!map->Attribute("id"))
            continue;
        QStandardItem* row = makeRow(map);
        model->appendRow(row);
        appendMapChildren(row, map);
    }
}

void CEMapWidget::appendMapChildren(QStandardItem* row, TiXmlElement* map)
{
    // Every child element with an id gets a row, with its place read from the file. Only sub-maps
    // are searched again, so elements under a camera get no rows.
    for (TiXmlElement* child = map->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (!child->Attribute("id"))
            continue;
        QStandardItem* childRow = makeRow(child);
        const QPoint pos = CMapFile::readPos(child);
        childRow->setData(pos.x(), RoleMapX);
        childRow->setData(pos.y(), RoleMapY);
        row->appendRow(childRow);
        if (QByteArray(child->Value()) == "Map")
            appendMapChildren(childRow, child);
    }
}

QStandardItem* CEMapWidget::mapRow(const QString& id) const
{
    QStandardItemModel* model = mapModel();
    QList<QStandardItem*> pending;
    for (int i = 0; i < model->rowCount(); ++i)
        pending.append(model->item(i));
    while (!pending.isEmpty()) {
        QStandardItem* row = pending.takeFirst();
        if (row->data(RoleKind).toString() == QLatin1String("Map") && row->data(RoleName).toString() == id)
            return row;
        for (int i = 0; i < row->rowCount(); ++i)
            pending.append(row->child(i));
    }
    return nullptr;
}

void CEMapWidget::save()
{
    m_file.save();
}

void CEMapWidget::onViewItemLClicked(const QModelIndex& index)
{
    m_lastClickedRow = index;
    // A Map row shows its own map. Any other row under a parent shows the parent's map and centres
    // on the item. A top-level row of another kind only records the click.
    if (index.data(RoleKind).toString() == QLatin1String("Map")) {
        m_view->showMap(index.data(RoleName).toString());
        m_currentMapRow = index;
    } else if (index.parent().isValid()) {
        m_view->showMap(index.parent().data(RoleName).toString());
        // The camera and its plate show as near the middle as the picture
        // allows.
        const QString id = index.data(RoleName).toString();
        const CMapLabelItem* camera = m_view->m_currentScene ? m_view->m_currentScene->itemById(id) : nullptr;
        // The plate's centre is used when the item is on the shown scene; otherwise the place
        // stored in the row is used.
        m_view->bringIntoView(camera ? m_view->plateOnMap(camera).center()
                                     : QPointF(index.data(RoleMapX).toDouble(), index.data(RoleMapY).toDouble()));
    }
}

void CEMapWidget::onViewItemRClicked(const QModelIndex& index)
{
    // Treated as a left click first, so m_lastClickedRow is the row that Remove acts on.
    onViewItemLClicked(index);
    QMenu menu(this);
    menu.addAction(m_removeAction);
    menu.exec(QCursor::pos());
}

void CEMapWidget::onTriggerTreeBackContex()
{
    QMenu menu(this);
    menu.addAction(m_addMapAction);
    menu.exec(QCursor::pos());
}

void CEMapWidget::onChannelItemLClicked(const QModelIndex& index)
{
    m_channelRow = index;
}

void CEMapWidget::onViewItemDoubleClicked(QString id)
{
    m_view->showMap(id);
    QStandardItemModel* model = mapModel();
    // Only top-level rows and their direct children are searched. A sub-map nested deeper is shown
    // but not selected.
    for (int i = 0; i < model->rowCount(); ++i) {
        QStandardItem* top = model->item(i);
        if (top->data(RoleName).toString() == id) {
            m_mapTree->selectIndex(top->index());
            return;
        }
        for (int j = 0; j < top->rowCount(); ++j) {
            if (top->child(j)->data(RoleName).toString() == id) {
                m_mapTree->selectIndex(top->child(j)->index());
                return;
            }
        }
    }
}

void CEMapWidget::removeRowsWithId(const QString& id, const QModelIndex& parent)
{
    QStandardItemModel* model = mapModel();
    // At each level the first row with the id is removed and the rest of that level is skipped.
    // The levels above go on searching, so matching rows in other branches are removed too.
    for (int i = 0; i < model->rowCount(parent); ++i) {
        const QModelIndex child = model->index(i, 0, parent);
        if (child.data(RoleName).toString() == id) {
            model->removeRow(i, parent);
            return;
        }
        removeRowsWithId(id, child);
    }
}

void CEMapWidget::onItemRemove(QString id)
{
    removeRowsWithId(id, QModelIndex());
    // The view has already taken the item off its scenes. Saving writes that change to the file.
    save();
}

void CEMapWidget::onRemove()
{
    if (m_lastClickedRow.isValid()) {
        const QString id = m_lastClickedRow.data(RoleName).toString();
        // A top-level row is a map and goes through removeMap. A deeper row, whether camera or
        // sub-map, goes through removeItemFromScenes.
        if (!m_lastClickedRow.parent().isValid())
            m_view->removeMap(id);
        else
            m_view->removeItemFromScenes(id);
    }
    // The tree is rebuilt from the file, even when no row was clicked.
    loadMapFile(mapFilePath());
}

void CEMapWidget::onAddMap()
{
    CEditMapSources::askForMap(this, [this](QString path, QString name) { onMapAdded(path, name); });
}

void CEMapWidget::onMapAdded(QString path, QString name)
{
    onMapAdded(QString(), path, name, QPoint(0, 0));
}

void CEMapWidget::onMapAdded(QString parentId, QString path, QString name, QPoint pos)
{
    TiXmlElement* map = m_file.addMap(parentId, path, name, pos);
    // When the file refuses the map, only the message appears; no scene and no row is made.
    if (!map) {
        FancyMessageBox::showMessage(tr(CMapFile::kAddError));
        return;
    }
    if (parentId.isEmpty()) {
        m_view->setMapScene(map, false, true);
    } else {
        // For a sub-map, the top-level map holding the parent is passed to setMapScene first, with
        // false as its last argument, before the new map.
        m_view->setMapScene(m_file.topLevelMap(parentId), false, false);
        m_view->setMapScene(map, false, true);
    }
    auto* row = new QStandardItem(name);
    row->setData(CMapFile::attribute(map, "id"), RoleName);
    row->setData(QStringLiteral("Map"), RoleKind);
    row->setIcon(skinIcon("/icons/map.png"));
    row->setEditable(false);
    if (parentId.isEmpty()) {
        mapModel()->appendRow(row);
    } else {
        // The sub-map goes under the row of the map it was placed on.
        QStandardItem* parentRow = mapRow(parentId);
        // Without a parent row, the new map stays in the file and the view but gets no tree row.
        if (!parentRow) {
            delete row;
            return;
        }
        // Sub-map rows carry their place on the parent map, as appendMapChildren gives them on
        // load. Top-level rows carry none.
        row->setData(pos.x(), RoleMapX);
        row->setData(pos.y(), RoleMapY);
        parentRow->appendRow(row);
    }
    m_mapTree->selectIndex(row->index());
}

void CEMapWidget::onItemAdded(QString mapId, QString cameraId, QPoint pos)
{
    // The camera's row goes under the row of the map it was dropped on.
    QStandardItem* parentRow = mapRow(mapId);
    // A camera dropped on a map with no tree row gets no row.
    if (!parentRow)
        return;
    auto* row = new QStandardItem(cameraRowText(cameraId));
    row->setData(cameraId, RoleName);
    row->setData(pos.x(), RoleMapX);
    row->setData(pos.y(), RoleMapY);
    row->setData(QStringLiteral("Camera"), RoleKind);
    row->setEditable(false);
    row->setIcon(skinIcon("/icons/IPC_Connected.png"));
    parentRow->appendRow(row);
}

void CEMapWidget::onMapChanged()
{
    // Every change the view reports is written to the file at once.
    save();
}

void CEMapWidget::onChannelDraged()
{
    // m_dragging stays true for as long as the drag runs.
    m_dragging = true;
    if (m_channelRow.isValid()) {
        const int kind = m_channelRow.data(RoleKind).toInt();
        const bool camera = m_channelRow.data(RoleIsCamera).toInt() == 1;
        int device = -1;
        int channel = 0;
        // A channel row gives its device and its channel. A device row counts only when it is
        // flagged as a camera, and then stands for channel 0. Any other row, or no recorded row,
        // starts no drag.
        if (kind == RowKindChannel) {
            device = m_channelRow.data(RoleChannelDeviceId).toInt();
            channel = m_channelRow.data(RoleId).toInt();
        } else if (kind == RowKindDevice && camera) {
            device = m_channelRow.data(RoleId).toInt();
        }
        if (device >= 0) {
            auto* payload = new MyMimeData;
            payload->setData(QString::fromLatin1(MyMimeData::kIdFormat), CMapFile::cameraId(device, channel).toUtf8());
            m_runDrag(payload);
        }
    }
    m_dragging = false;
    // Alarms that came during the drag are applied now, in order.
    const QList<Tamber_LogInfo> pending = m_pendingAlarms;
    m_pendingAlarms.clear();
    for (const Tamber_LogInfo& alarm : pending)
        applyAlarm(alarm);
}

void CEMapWidget::applyAlarm(const Tamber_LogInfo& alarm)
{
    // SubLogType goes to the view as the alarm type. A Status of 0 is passed as 1, and any other
    // status as 0.
    m_view->on_emapAlarm(CMapFile::cameraId(alarm.DeviceID, alarm.ChannelID), alarm.SubLogType,
                         alarm.Status == 0 ? 1 : 0);
}

void CEMapWidget::onEmapAlarm(Tamber_LogInfo alarm)
{
    // The drag's own event loop can deliver alarms while it runs, so these are queued and applied
    // when onChannelDraged returns from the drag.
    if (m_dragging) {
        m_pendingAlarms.append(alarm);
        return;
    }
    applyAlarm(alarm);
}

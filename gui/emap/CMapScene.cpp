/*
 * Keeps one map scene: the picture sits behind, and one item stands for each child element of the
 * map's element, held in m_items by id. setElement rebuilds the items from the document, and
 * addElement links a new element into it. removeItem takes the element out of the document through
 * its item, then drops the item from m_items and from the alarms and deletes it later. Alarm ids
 * in m_activeAlarms outlive a rebuild, so setElement can restart the blinking. updateItems hands
 * the current item map to its listeners after each change.
 */
#include "emap/CMapScene.h"

#include "emap/CEMapView.h"
#include "emap/CMapFile.h"
#include "emap/CMapImageItem.h"
#include "emap/CMapLabelItem.h"

#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneDragDropEvent>

#include <tinyxml.h>

// The owner view is also the scene's QObject parent, so the view deletes the scene.
CMapScene::CMapScene(CEMapView* ownerView, bool editMode, bool isSubMap)
    : QGraphicsScene(ownerView), m_ownerView(ownerView), m_editMode(editMode), m_isSubMap(isSubMap)
{
}

CMapScene::~CMapScene() = default;

QString CMapScene::pictureFolder() const
{
    // Without an owner view the folder is an empty string.
    return m_ownerView ? m_ownerView->pictureFolder() : QString();
}

void CMapScene::showPicture()
{
    // Only one picture item exists at a time: the old one leaves the scene and is deleted before
    // the new one is added.
    if (m_pictureItem) {
        QGraphicsScene::removeItem(m_pictureItem);
        delete m_pictureItem;
    }
    // A 1000 x 800 picture gives the rect (-500, -500, 2000 x 1800), so the view can scroll 500
    // pixels past each edge.
    setSceneRect(-kMargin, -kMargin, m_picture.width() + 2 * kMargin, m_picture.height() + 2 * kMargin);
    m_pictureItem = addPixmap(m_picture);
    m_pictureItem->setPos(0, 0);
    // At z -1 the picture stays below items left at the default z of 0.
    m_pictureItem->setZValue(-1);
}

// The pointer is to the scene's own member, so it stays valid as long as the scene does.
QPixmap* CMapScene::loadPicture(const QString& path)
{
    m_picture.load(path);
    if (m_picture.isNull()) {
        qDebug().noquote() << tr("Could not load the picture from %1.").arg(path);
        return nullptr;
    }
    showPicture();
    return &m_picture;
}

// Does the same as loadPicture, but takes the path as a slot and returns nothing.
void CMapScene::done(QString path)
{
    m_picture.load(path);
    if (m_picture.isNull()) {
        qDebug().noquote() << tr("Could not load the picture from %1.").arg(path);
        return;
    }
    showPicture();
}

// Order: position, scene, connectToScene, then the entry under id; the id is also stored on the
// item.
void CMapScene::registerItem(CMapLabelItem* item, const QString& id, QPoint pos)
{
    item->setPos(pos);
    addItem(item);
    item->connectToScene();
    m_items.insert(id, item);
    item->setId(id);
}

void CMapScene::setElement(TiXmlElement* element)
{
    // A refresh: the old items go, their elements stay in the document.
    const auto old = m_items;
    // The loop runs over the copy, so m_items is already empty while the old items are deleted.
    m_items.clear();
    for (QGraphicsWidget* item : old) {
        QGraphicsScene::removeItem(item);
        delete item;
    }
    m_element = element;
    // A child becomes an item only if it has an id; its position is read from the element.
    for (TiXmlElement* child = element ? element->FirstChildElement() : nullptr; child;
         child = child->NextSiblingElement()) {
        const QString id = CMapFile::attribute(child, "id");
        // A second element of an id already on the map gets no item: an item
        // left beside it could outlive its element.
        if (!child->Attribute("id") || m_items.contains(id))
            continue;
        CMapLabelItem* item = nullptr;
        // The tag must equal "Map" exactly: such children become image items, and the owner view
        // is also given a scene for that sub-map.
        if (QByteArray(child->Value()) == "Map") {
            item = new CMapImageItem(child, m_editMode);
            registerItem(item, id, CMapFile::readPos(child));
            if (m_ownerView)
                m_ownerView->setMapScene(child, false, false);
        } else {
            item = new CMapLabelItem(child, m_editMode);
            registerItem(item, id, CMapFile::readPos(child));
        }
    }
    // Alarms still in force keep blinking on the rebuilt items.
    for (const QString& id : qAsConst(m_activeAlarms)) {
        // Ids whose item did not come back stay in m_activeAlarms, so they count in alarmCount.
        if (CMapLabelItem* item = itemById(id))
            item->start(0);
    }
}

// A null element only announces the current items. A false result means nothing was linked, so the
// caller still holds the element. On true the map element owns it as its last child.
bool CMapScene::addElement(TiXmlElement* element, int x, int y)
{
    if (!element) {
        emit updateItems(m_items);
        return true;
    }
    if (!element->Attribute("id") || !m_element)
        return false;
    const QString id = CMapFile::attribute(element, "id");
    if (m_items.contains(id))
        return false;
    // The drop position is written into the element, so the document keeps it.
    element->SetAttribute("pos", CMapFile::posText(QPoint(x, y)).toUtf8().constData());
    auto* item = new CMapLabelItem(element, m_editMode);
    m_element->LinkEndChild(element);
    registerItem(item, id, QPoint(x, y));
    emit updateItems(m_items);
    return true;
}

bool CMapScene::addElement(TiXmlElement* element, QPoint pos)
{
    return addElement(element, pos.x(), pos.y());
}

CMapLabelItem* CMapScene::itemById(const QString& id) const
{
    // Null for an unknown id or for a widget that is not a CMapLabelItem.
    return qobject_cast<CMapLabelItem*>(m_items.value(id));
}

QStringList CMapScene::subMapIds() const
{
    // Only direct children named Map that have an id, in document order.
    QStringList ids;
    for (TiXmlElement* e = m_element ? m_element->FirstChildElement("Map") : nullptr; e;
         e = e->NextSiblingElement("Map")) {
        if (e->Attribute("id"))
            ids.append(CMapFile::attribute(e, "id"));
    }
    return ids;
}

QStringList CMapScene::childIds() const
{
    // Every direct child with an id counts, including duplicates of an id that setElement gave no
    // item.
    QStringList ids;
    for (TiXmlElement* e = m_element ? m_element->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        if (e->Attribute("id"))
            ids.append(CMapFile::attribute(e, "id"));
    }
    return ids;
}

void CMapScene::setEditMode(bool on)
{
    // Existing items switch first; items made later take their mode from m_editMode.
    for (QGraphicsWidget* w : qAsConst(m_items)) {
        if (auto* item = qobject_cast<CMapLabelItem*>(w))
            item->setEditMode(on);
    }
    m_editMode = on;
}

void CMapScene::removeItem(QString index)
{
    // An unknown id does nothing and emits nothing.
    if (!m_items.contains(index))
        return;
    for (TiXmlElement* e = m_element ? m_element->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        // A child whose tag starts with "Map" and whose id matches has its picture removed before
        // its item goes.
        if (QByteArray(e->Value()).startsWith("Map") && CMapFile::attribute(e, "id") == index)
            CMapFile::removeOwnedPicture(CMapFile::attribute(e, "image"), pictureFolder());
    }
    removeItem(static_cast<QGraphicsItem*>(m_items.value(index)));
    emit itemRemove(index);
}

void CMapScene::removeItem(QGraphicsItem* graphicsItem)
{
    // isWidget is checked first so that the cast to QGraphicsWidget is valid; items of other
    // scenes are ignored.
    if (!graphicsItem || !graphicsItem->isWidget())
        return;
    auto* item = qobject_cast<CMapLabelItem*>(static_cast<QGraphicsWidget*>(graphicsItem));
    if (!item || item->scene() != this)
        return;
    // The element is removed while the item still knows it; then the id leaves both the map and
    // the alarms, and the blinking stops.
    item->removeElement();
    m_items.remove(item->id());
    m_activeAlarms.remove(item->id());
    item->stop();
    QGraphicsScene::removeItem(item);
    // The item may be handling the click that asked for its removal: it goes
    // once that has returned.
    item->deleteLater();
    emit itemChanged();
    emit updateItems(m_items);
}

void CMapScene::removeAll()
{
    // Each pass takes the first entry out of m_items through removeItem, so the loop ends when the
    // map is empty.
    while (!m_items.isEmpty())
        removeItem(static_cast<QGraphicsItem*>(m_items.first()));
}

void CMapScene::deleteMapElement()
{
    if (!m_element)
        return;
    CMapFile::removeOwnedPicture(CMapFile::attribute(m_element, "image"), pictureFolder());
    // A parent's RemoveChild deletes the node in TinyXML, so the element is gone in both branches.
    if (TiXmlNode* parent = m_element->Parent())
        parent->RemoveChild(m_element);
    else
        delete m_element;
    m_element = nullptr;
    // The items' elements went with it.
    for (QGraphicsWidget* w : qAsConst(m_items)) {
        if (auto* item = qobject_cast<CMapLabelItem*>(w))
            item->forgetElement();
    }
}

void CMapScene::addLabel(const QString& text, QPoint pos)
{
    // A free label gets no id and no entry in m_items, so itemById, removeAll and updateItems
    // never see it.
    auto* item = new CMapLabelItem(text, m_editMode);
    item->setPos(pos);
    addItem(item);
    item->connectToScene();
}

bool CMapScene::startAlarm(const QString& cameraId)
{
    CMapLabelItem* item = itemById(cameraId);
    // Without an item nothing is recorded and false is returned.
    if (!item)
        return false;
    m_activeAlarms.insert(cameraId);
    item->start(0);
    return true;
}

bool CMapScene::endAlarm(const QString& cameraId)
{
    CMapLabelItem* item = itemById(cameraId);
    // The id is dropped even when its item is missing, so a rebuild will not restart that alarm.
    m_activeAlarms.remove(cameraId);
    if (!item)
        return false;
    item->stop(1);
    return true;
}

void CMapScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    // Every drag is accepted on entering, whatever data it carries.
    event->accept();
}

void CMapScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    // Drags keep being accepted while they move over the scene.
    event->accept();
}

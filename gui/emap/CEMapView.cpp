/*
 * Shows electronic maps, one CMapScene per Map element keyed by the element's id, with one scene
 * current at a time. A control panel, a thumbnail overview and an edit button are kept in step
 * with that scene. setMapsElement builds every scene from the Maps element, and showMap and
 * switchMapScene change the shown one. Panning and zoom move m_center and the view transform
 * together and mirror them on the thumbnail. Drops, menu actions and alarms act on the scenes and
 * emit mapChanged, addItem, addMap and itemRemove for the page to save. A map that goes takes the
 * scenes of maps placed on it along.
 */
#include "emap/CEMapView.h"

#include "emap/CEditMapSources.h"
#include "emap/CMapFile.h"
#include "emap/CMapImageItem.h"
#include "emap/CMapLabelItem.h"
#include "emap/CMapScene.h"
#include "emap/CThumbnail.h"
#include "emap/MyMimeData.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSlider>
#include <QTime>
#include <QToolButton>
#include <QWheelEvent>

#include <tinyxml.h>

#include <cmath>

// The e-map's images live in the static library: registered once by hand.
static void initEMapQrc()
{
    Q_INIT_RESOURCE(emap);
}

namespace {

double zoomScale(double steps)
{
    // Zoom levels are exponents of kZoomFactor: a change of +2 steps scales by kZoomFactor
    // squared, and a negative change shrinks.
    return std::pow(CEMapView::kZoomFactor, steps);
}

QPoint middleOf(const QPixmap* picture)
{
    // The centre in the picture's own pixels; with no picture it is the origin.
    return picture ? QPoint(picture->width() / 2, picture->height() / 2) : QPoint();
}

void alarmTrace(const char* what)
{
    qDebug().noquote() << QTime::currentTime().toString(QStringLiteral("mm:ss")) << what;
}

} // namespace

CEMapView::CEMapView(bool editMode, QWidget* parent) : QGraphicsView(parent), m_editMode(editMode)
{
    // A function-local static makes the resource registration run once, at the first view built.
    static const bool resources = (initEMapQrc(), true);
    Q_UNUSED(resources);
    m_editButton = new QToolButton(this);
    m_editButton->setText(tr("Enter Edit Mode"));
    m_editButton->setFixedSize(150, 25);
    m_editButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_editButton->setCheckable(true);
    m_editButton->setChecked(false);
    m_editButton->setObjectName(QStringLiteral("CommonToolButton"));
    auto* layout = new QHBoxLayout(this);
    // The bottom and left margins hold the edit button 30 px above the bottom-left corner.
    layout->setContentsMargins(10, 0, 0, 30);
    layout->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    layout->addWidget(m_editButton);
    connect(m_editButton, &QToolButton::clicked, this, &CEMapView::onEdit);

    setMouseTracking(true);
    // A left drag scrolls the scene; mouseReleaseEvent moves m_center by that drag to stay in
    // step.
    setDragMode(QGraphicsView::ScrollHandDrag);
    setAcceptDrops(true);
    setStyleSheet(QStringLiteral("QGraphicsView{border-top:1px solid rgb(176, 176, 176);}"));
    // The margin around a picture, where the view shows any, is a quiet grey,
    // not the white of the view's base.
    setBackgroundBrush(QColor(96, 96, 96));

    buildPanel();
    m_thumbnail = new CThumbnail(this);
    // Starts at the one-to-one level, the same value buildPanel gives the slider.
    m_zoom = kZoomOneToOne;
    m_addSubMapAction = new QAction(tr("Add Map"), this);
    connect(m_addSubMapAction, &QAction::triggered, this, &CEMapView::onAddMap);
    m_removeItemAction = new QAction(tr("Remove"), this);
    connect(m_removeItemAction, &QAction::triggered, this, &CEMapView::onRemoveItem);
    // The thumbnail asks the view to centre on a point picked in it.
    connect(m_thumbnail, &CThumbnail::translateto, this, &CEMapView::translateto);
}

CEMapView::~CEMapView()
{
    // The scenes are children; the view lets go of the shown one first.
    setScene(nullptr);
    // Cleared before the scenes are deleted, so nothing keeps pointing at a freed scene.
    m_currentScene = nullptr;
    qDeleteAll(m_scenes);
    m_scenes.clear();
}

void CEMapView::buildPanel()
{
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("ContralPanel"));
    m_panel->setWindowTitle(tr("Form"));
    m_panel->resize(56, 218);
    m_panel->move(10, 10);
    // The buttons have a light face of their own: their marks read on a
    // light plan and on a dark one alike.
    m_panel->setStyleSheet(QStringLiteral(
        "QToolButton{background:rgb(245, 247, 250);border:1px solid rgb(40, 80, 160);border-radius:4px;}"
        "QToolButton:pressed{border-style:inset;}"));
    // One row per panel button: object name, place in the panel, icon resource and the view's
    // slot.
    struct Button {
        const char* name;
        QRect geometry;
        const char* icon;
        void (CEMapView::*slot)();
    };
    const Button buttons[] = {
        {"up", QRect(20, 0, 16, 16), ":/images/up.png", &CEMapView::on_moveCenterUp},
        {"down", QRect(20, 40, 16, 16), ":/images/down.png", &CEMapView::on_moveCenterDown},
        {"left", QRect(10, 20, 16, 16), ":/images/left.png", &CEMapView::on_moveCenterLeft},
        {"right", QRect(30, 20, 16, 16), ":/images/right.png", &CEMapView::on_moveCenterRight},
        {"larger", QRect(20, 59, 16, 16), ":/images/larger.png", &CEMapView::on_zoomLarger},
        {"smaller", QRect(20, 200, 16, 16), ":/images/smaller.png", &CEMapView::on_zoomSmaller},
    };
    for (const Button& b : buttons) {
        auto* button = new QToolButton(m_panel);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(b.geometry);
        button->setIcon(QIcon(QString::fromLatin1(b.icon)));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, b.slot);
    }
    m_slider = new QSlider(Qt::Vertical, m_panel);
    m_slider->setObjectName(QStringLiteral("slider"));
    m_slider->setGeometry(18, 72, 21, 131);
    m_slider->setStyleSheet(QStringLiteral(
        "QSlider::groove:vertical{width:10px;border-image:url(:/images/groove.png);margin:3px;}"
        "QSlider::handle:vertical{width:20px;height:9px;border-image:url(:/images/block.png);margin:0px -3;}"));
    // The slider is the one zoom control: the buttons and the wheel only set its value, and
    // on_zoomChanged applies it.
    m_slider->setRange(kZoomMin, kZoomMax);
    m_slider->setValue(kZoomOneToOne);
    connect(m_slider, &QSlider::valueChanged, this, &CEMapView::on_zoomChanged);
}

void CEMapView::connectScene(CMapScene* scene, bool withThumbnail)
{
    // qOverload picks the QString or void* form of each signal, since both share a name.
    connect(scene, qOverload<QString>(&CMapScene::itemClicked), this, qOverload<QString>(&CEMapView::itemClicked));
    connect(scene, qOverload<void*>(&CMapScene::itemClicked), this, qOverload<void*>(&CEMapView::itemClicked));
    connect(scene, qOverload<QString>(&CMapScene::itemDoubleClicked), this,
            qOverload<QString>(&CEMapView::itemDoubleClicked));
    connect(scene, qOverload<void*>(&CMapScene::itemDoubleClicked), this,
            qOverload<void*>(&CEMapView::itemDoubleClicked));
    connect(scene, qOverload<QString>(&CMapScene::itemRClicked), this, qOverload<QString>(&CEMapView::itemRClicked));
    connect(scene, qOverload<void*>(&CMapScene::itemRClicked), this, qOverload<void*>(&CEMapView::itemRClicked));
    // The overview shows the dots of the map shown only, not of a map
    // changed behind it (a removal reaches every scene).
    if (withThumbnail) {
        // Every scene is connected, but its item updates reach the thumbnail only while it is the
        // current one.
        connect(scene, &CMapScene::updateItems, this, [this, scene](QMap<QString, QGraphicsWidget*>& items) {
            if (scene == m_currentScene)
                m_thumbnail->updateItems(items);
        });
    }
    connect(scene, &CMapScene::itemChanged, this, &CEMapView::mapChanged);
    connect(scene, &CMapScene::itemRemove, this, &CEMapView::onSceneItemRemoved);
}

// Builds or refreshes the scene of one Map element. An existing scene with the same id is reused,
// so one id keeps one scene. Returns 0 when done or for a null element, and -1 when the element
// has no id.
int CEMapView::setMapScene(TiXmlElement* nodeInfo, bool bNew, bool bset)
{
    if (!nodeInfo)
        return 0;
    const TiXmlNode* parent = nodeInfo->Parent();
    // A Map element whose parent element is itself a Map is a sub-map.
    const bool subMap = parent && parent->ToElement() && QByteArray(parent->Value()) == "Map";
    if (!nodeInfo->Attribute("id"))
        return -1;
    const QString id = CMapFile::attribute(nodeInfo, "id");
    CMapScene* scene = m_scenes.value(id);
    const bool created = !scene;
    if (created)
        scene = new CMapScene(this, m_editMode, subMap);
    scene->m_id = id;
    m_scenes.insert(id, scene);
    // The picture of this map, kept aside: building the sub-maps' scenes
    // below loads theirs.
    QPixmap* picture = scene->loadPicture(CMapFile::resolvePicture(CMapFile::attribute(nodeInfo, "image"),
                                                                   m_pictureFolder));
    scene->setElement(nodeInfo);
    m_shownPicture = picture;
    if (bset) {
        setScene(scene);
        m_currentScene = scene;
    }
    if (m_shownPicture) {
        m_center = middleOf(m_shownPicture);
        centerOnPoint(m_center);
        if (bset) {
            m_thumbnail->setPixmap(*m_shownPicture);
            if (m_currentScene)
                m_thumbnail->setItems(m_currentScene->mapItems());
        }
    }
    // A new element goes under the Maps element so it is saved with the file; TinyXML's
    // LinkEndChild gives the parent ownership of it.
    if (bNew && m_mapsParent)
        m_mapsParent->LinkEndChild(nodeInfo);
    // Only a new scene is connected, so refreshing an existing id adds no second set of
    // connections.
    if (created)
        connectScene(scene, true);
    return 0;
}

void CEMapView::setMapsElement(TiXmlElement* maps)
{
    // false: the scenes go, but their elements stay in the document being loaded.
    clearScenes(false);
    m_mapsParent = maps;
    // Each Map child gets a scene, but none is put on the view.
    for (TiXmlElement* e = maps ? maps->FirstChildElement("Map") : nullptr; e; e = e->NextSiblingElement("Map"))
        setMapScene(e, false, false);
}

void CEMapView::noMapShown()
{
    setScene(nullptr);
    m_currentScene = nullptr;
    m_shownPicture = nullptr;
    m_thumbnail->setPixmap(QPixmap());
}

void CEMapView::clearScenes(bool fromFile)
{
    setScene(nullptr);
    m_currentScene = nullptr;
    // The entry leaves the map before its scene is deleted; with fromFile the scene also removes
    // its element from the document first.
    while (!m_scenes.isEmpty()) {
        CMapScene* scene = m_scenes.first();
        if (fromFile)
            scene->deleteMapElement();
        m_scenes.erase(m_scenes.begin());
        delete scene;
    }
    // Also empties the thumbnail and forgets the shown picture.
    noMapShown();
}

void CEMapView::dropScene(const QString& id, bool deleteFromFile)
{
    // Taken out before recursing, so a map that holds this one back finds nothing and the
    // recursion ends.
    CMapScene* scene = m_scenes.take(id);
    if (!scene)
        return;
    if (deleteFromFile)
        scene->deleteMapElement();
    // Maps placed on this one lose their elements with it: their scenes go too.
    const auto items = scene->mapItems();
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        // Only image items are maps placed on this one; cameras and labels are skipped.
        if (qobject_cast<CMapImageItem*>(it.value()) && it.key() != id)
            dropScene(it.key(), false);
    }
    // When the shown scene goes, the view is emptied before the delete.
    if (scene == m_currentScene)
        noMapShown();
    delete scene;
}

// Returns the first scene holding the item, or null when none does.
CMapScene* CEMapView::sceneHolding(const QString& itemId) const
{
    for (CMapScene* scene : m_scenes) {
        if (scene->containsItem(itemId))
            return scene;
    }
    return nullptr;
}

void CEMapView::giveThumbnailPicture()
{
    m_thumbnail->setPixmap(m_shownPicture ? *m_shownPicture : QPixmap());
    if (m_currentScene)
        m_thumbnail->setItems(m_currentScene->mapItems());
}

// Sets everything the current map depends on: the scene, the picture, the centre and the
// thumbnail.
void CEMapView::showScene(CMapScene* scene, QPoint center)
{
    setScene(scene);
    m_currentScene = scene;
    m_shownPicture = scene->picture();
    m_center = center;
    centerOnPoint(m_center);
    giveThumbnailPicture();
}

void CEMapView::showMap(const QString& id)
{
    CMapScene* scene = m_scenes.value(id);
    if (!scene || scene == m_currentScene)
        return;
    // Leaves edit mode first, which emits mapChanged for the old map when a Maps element is set.
    // Showing the map already shown does nothing.
    setEditMode(false);
    showScene(scene, middleOf(scene->picture()));
}

bool CEMapView::switchMapScene(CMapScene* scene, QPointF center)
{
    if (!scene)
        return false;
    // A null point means the picture's middle, so a centre of exactly (0,0) cannot be asked for.
    const QPoint c = center.isNull() ? middleOf(scene->picture()) : center.toPoint();
    showScene(scene, c);
    return true;
}

bool CEMapView::switchMapScene(QString ID, QPointF center)
{
    return switchMapScene(m_scenes.value(ID), center);
}

bool CEMapView::switchMapScene(TiXmlElement* mapSource)
{
    if (!mapSource)
        return false;
    CMapScene* scene = m_scenes.value(CMapFile::attribute(mapSource, "id"));
    if (scene) {
        setScene(scene);
        m_currentScene = scene;
        m_shownPicture = scene->picture();
        m_center = middleOf(m_shownPicture);
        centerOnPoint(m_center);
        // The caller hands mapSource over: when a scene exists for its id, the copy is deleted.
        // Otherwise it becomes a new scene linked under the Maps element.
        delete mapSource;
    } else {
        setMapScene(mapSource, true, true);
    }
    giveThumbnailPicture();
    return true;
}

void CEMapView::centerOnPoint(QPoint p)
{
    centerOn(p);
    // The thumbnail's frame follows every recentring.
    m_thumbnail->translate(p.x(), p.y());
}

void CEMapView::centerOnPoint(double x, double y)
{
    centerOn(x, y);
    m_thumbnail->translate(int(x), int(y));
}

QPoint CEMapView::centreWithinPicture(QPointF p) const
{
    if (!m_shownPicture || m_shownPicture->isNull())
        return p.toPoint();
    // What the view shows, in picture pixels, at its size and zoom.
    const QSizeF seen = transform().inverted().mapRect(QRectF(viewport()->rect())).size();
    // When the view sees the whole length, it centres on the middle. Otherwise it clamps so that
    // no margin shows: with a 1000 px picture and 400 seen, x 100 becomes 200 and x 900 becomes
    // 800.
    const auto along = [](double at, double seenLength, double pictureLength) {
        if (seenLength >= pictureLength)
            return pictureLength / 2;
        return qBound(seenLength / 2, at, pictureLength - seenLength / 2);
    };
    return QPointF(along(p.x(), seen.width(), m_shownPicture->width()),
                   along(p.y(), seen.height(), m_shownPicture->height()))
        .toPoint();
}

void CEMapView::bringIntoView(QPointF p)
{
    m_center = centreWithinPicture(p);
    centerOnPoint(m_center);
}

QRectF CEMapView::plateOnMap(const QGraphicsItem* item) const
{
    // A scale that is not positive counts as 1. The plate's offset and size are divided by the
    // scale: at scale 2, a 40 px wide rect spans 20 units from the item's position.
    const double scale = transform().m11() > 0 ? transform().m11() : 1.0;
    const QRectF plate = item->boundingRect();
    return QRectF(item->pos() + plate.topLeft() / scale, plate.size() / scale);
}

void CEMapView::on_moveCenterUp()
{
    // A larger y centres on a point lower on the picture; the other three buttons step the same
    // way along their axes.
    m_center.ry() += kPanStep;
    centerOnPoint(m_center);
}

void CEMapView::on_moveCenterDown()
{
    m_center.ry() -= kPanStep;
    centerOnPoint(m_center);
}

void CEMapView::on_moveCenterLeft()
{
    m_center.rx() += kPanStep;
    centerOnPoint(m_center);
}

void CEMapView::on_moveCenterRight()
{
    m_center.rx() -= kPanStep;
    centerOnPoint(m_center);
}

void CEMapView::translateto(QPoint p)
{
    m_center = p;
    centerOnPoint(p);
}

// The zoom relative to one-to-one times the picture width over the view width: at one-to-one, a
// 2000 px picture in a 500 px view gives 4.
double CEMapView::thumbnailRatio(int viewWidth) const
{
    if (!m_shownPicture || viewWidth <= 0)
        return 1;
    return zoomScale(m_zoom - kZoomOneToOne) * m_shownPicture->width() / viewWidth;
}

void CEMapView::on_zoomChanged(int val)
{
    // Without a picture the slider may move, but m_zoom and the transform stay as they are.
    if (val == m_zoom || val < kZoomMin || val > kZoomMax || !m_shownPicture)
        return;
    // Scales relative to the present transform: going from step 3 to step 5 multiplies it by
    // kZoomFactor squared.
    const double f = zoomScale(val - m_zoom);
    scale(f, f);
    m_zoom = val;
    m_thumbnail->scaled(thumbnailRatio(width()));
    m_thumbnail->translate(m_center);
    emit zoomChanged(val);
}

void CEMapView::on_zoomLarger()
{
    // The slider clamps to its range and emits only on a change, so the button does nothing at
    // kZoomMax.
    m_slider->setValue(int(m_zoom) + 1);
}

void CEMapView::on_zoomSmaller()
{
    m_slider->setValue(int(m_zoom) - 1);
}

void CEMapView::wheelEvent(QWheelEvent* event)
{
    // One notch (120) is one step; away from the user zooms out.
    m_slider->setValue(int(m_zoom - event->angleDelta().y() / 8.0 / 15.0));
    event->accept();
}

void CEMapView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // The event may be the viewport's: the view's own size is what counts.
    const int w = width();
    const int h = height();
    // The thumbnail takes the view's height-to-width ratio; a zero width leaves it unchanged.
    if (w > 0)
        m_thumbnail->setAspectRatio(double(h) / w);
    m_thumbnail->moveToCorner();
    // A larger view would show the margin beside a centre chosen for a
    // smaller one: the picture keeps filling the view.
    bringIntoView(m_center);
    if (m_shownPicture && !m_shownPicture->isNull())
        m_thumbnail->scaled(thumbnailRatio(w));
    m_thumbnail->translate(m_center);
}

void CEMapView::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->pos();
    QGraphicsView::mousePressEvent(event);
}

void CEMapView::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    // Moves the centre by the press-to-release distance in view pixels, against the drag: a drag
    // 50 px to the right lowers x by 50.
    m_center += m_pressPos - event->pos();
    m_thumbnail->translate(m_center);
    if (event->button() == Qt::RightButton && m_currentScene) {
        // A menu is built for each right click and deleted once it closes.
        QMenu* menu = buildContextMenu(event->pos());
        // Empty when no label is under the cursor and the shown map is a sub-map: then nothing
        // opens.
        if (!menu->isEmpty())
            menu->exec(QCursor::pos());
        delete menu;
    }
}

QMenu* CEMapView::buildContextMenu(QPoint viewPos)
{
    // Kept for onMapAdded, which places the new map where the menu opened.
    m_menuPos = viewPos;
    m_menuItemId.clear();
    // Walks up from the topmost item to its parents, so a click on a part of a label still finds
    // the label.
    for (QGraphicsItem* at = itemAt(viewPos); at; at = at->parentItem()) {
        if (auto* label = qobject_cast<CMapLabelItem*>(at->toGraphicsObject())) {
            m_menuItemId = label->id();
            break;
        }
    }
    auto* menu = new QMenu(this);
    // A camera or sub-map placed on the map is taken off it here too, in
    // and out of edit mode, as from its row of the "Maps" tree.
    if (!m_menuItemId.isEmpty())
        menu->addAction(m_removeItemAction);
    if (m_currentScene && !m_currentScene->isSubMap())
        menu->addAction(m_addSubMapAction);
    return menu;
}

void CEMapView::onRemoveItem()
{
    const QString id = m_menuItemId;
    if (id.isEmpty() || !m_currentScene || !m_currentScene->containsItem(id))
        return;
    // A sub-map goes with its picture and everything placed on it: asked.
    if (CMapScene* subMap = m_scenes.value(id)) {
        const QString name = CMapFile::attribute(subMap->element(), "name");
        if (CMessageBox::question(this, tr("Confirm"),
                                  tr("Remove the map \"%1\" and everything placed on it?").arg(name), tr("Yes"),
                                  tr("No"), QString(), 0, 1)
            != 0)
            return;
    }
    m_currentScene->removeItem(id);
}

void CEMapView::onAddMap()
{
    // The callback gets the chosen picture path and name.
    CEditMapSources::askForMap(this, [this](QString path, QString name) { onMapAdded(path, name); });
}

void CEMapView::onMapAdded(QString path, QString name)
{
    if (!m_currentScene)
        return;
    // The menu's view position is mapped to scene coordinates, where the new map is placed.
    emit addMap(m_currentScene->m_id, path, name, mapToScene(m_menuPos).toPoint());
}

void CEMapView::onEdit(bool on)
{
    setEditMode(on);
}

void CEMapView::setEditMode(bool on)
{
    // No map is shown, so edit mode stays off and the button is unchecked again.
    if (!m_currentScene) {
        m_editButton->setChecked(false);
        m_editButton->setText(tr("Enter Edit Mode"));
        return;
    }
    m_editMode = on;
    if (on) {
        // Every drop and move is saved at once: the button ends editing,
        // it cancels nothing.
        m_editButton->setText(tr("Leave Edit Mode"));
        m_editButton->setChecked(true);
    } else {
        m_editButton->setText(tr("Enter Edit Mode"));
        m_editButton->setChecked(false);
        // Leaving edit mode writes the map file (the page saves on this).
        if (m_mapsParent)
            emit mapChanged();
    }
    m_currentScene->setEditMode(on);
}

void CEMapView::dragEnterEvent(QDragEnterEvent* event)
{
    QGraphicsView::dragEnterEvent(event);
}

void CEMapView::dropEvent(QDropEvent* event)
{
    if (!m_editMode) {
        FancyMessageBox::showMessage(tr("Devices can be dragged only in edit mode."));
        return;
    }
    const QMimeData* mime = event->mimeData();
    if (!mime)
        return;
    const QPoint p = mapToScene(event->pos()).toPoint();
    // Only drags carrying MyMimeData's id format are taken.
    if (!mime->hasFormat(QString::fromLatin1(MyMimeData::kIdFormat)))
        return;
    const QString id = QString::fromUtf8(mime->data(QString::fromLatin1(MyMimeData::kIdFormat)));
    int device = 0;
    int channel = 0;
    // Only a camera id ("dev_ch") becomes a camera.
    if (!CMapFile::parseCameraId(id, &device, &channel))
        return;
    // A channel is placed on at most one map across every scene.
    if (sceneHolding(id)) {
        FancyMessageBox::showMessage(tr("This channel is already on a map."));
        return;
    }
    auto* element = new TiXmlElement("Camera");
    element->SetAttribute("id", id.toUtf8().constData());
    element->SetAttribute("type", "1");
    element->SetAttribute("direction", "0");
    // addElement emits mapChanged first when it succeeds; an element it refuses is deleted here.
    if (addElement(element, p))
        emit addItem(m_currentScene->m_id, id, p);
    else
        delete element;
    // Past the checks, every drop reports no action to the drag source.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

bool CEMapView::addElement(TiXmlElement* element, int x, int y)
{
    if (!element || !element->Attribute("id") || !m_currentScene)
        return false;
    // The element's id names a map: if A holds B, placing A on B is refused.
    if (CMapScene* map = m_scenes.value(CMapFile::attribute(element, "id"))) {
        // A map is not placed on a map that is itself placed on it.
        if (map->containsItem(m_currentScene->m_id))
            return false;
    }
    const bool placed = m_currentScene->addElement(element, x, y);
    if (placed)
        emit mapChanged();
    return placed;
}

bool CEMapView::addElement(TiXmlElement* element, QPoint pos)
{
    return addElement(element, pos.x(), pos.y());
}

void CEMapView::addLabel(const QString& text, QPoint pos)
{
    if (!m_currentScene)
        return;
    m_currentScene->addLabel(text, pos);
    emit mapChanged();
}

void CEMapView::removeMap(const QString& id)
{
    CMapScene* scene = m_scenes.value(id);
    if (!scene)
        return;
    // Each sub-map's element goes first, with itemRemove for it, then its scene and the scenes
    // placed on it.
    for (const QString& sub : scene->subMapIds()) {
        CMapScene* subScene = m_scenes.value(sub);
        if (!subScene || subScene == scene)
            continue;
        subScene->deleteMapElement();
        emit itemRemove(sub);
        dropScene(sub, false);
    }
    // Dropping a sub-map drops the maps placed on it, and this one may be among them.
    if (!m_scenes.contains(id))
        return;
    scene->deleteMapElement();
    emit itemRemove(id);
    dropScene(id, false);
}

void CEMapView::removeItemFromScenes(const QString& id)
{
    // A removal may take scenes with it: each is looked up again.
    const QList<QString> ids = m_scenes.keys();
    for (const QString& sceneId : ids) {
        CMapScene* scene = m_scenes.value(sceneId);
        if (scene && scene->containsItem(id))
            scene->removeItem(id);
    }
}

void CEMapView::onSceneItemRemoved(QString id)
{
    // A sub-map taken off its map: its element is gone, so its scene goes
    // now, and no alarm or drop reaches its items afterwards.
    auto* from = qobject_cast<CMapScene*>(sender());
    // A scene removing its own id is not dropped here. A map taken off another scene is dropped,
    // and itemRemove goes out either way.
    if (m_scenes.contains(id) && (!from || from->m_id != id))
        dropScene(id, false);
    emit itemRemove(id);
}

// Type -1 comes here and ends nothing.
void CEMapView::AllAlarmMiss(QString) {}

// Status 1 starts a camera's alarm and any other value ends it. Returns -1 only when a start finds
// no scene holding the camera, and 0 otherwise.
int CEMapView::on_emapAlarm(QString sId, int nType, int Status)
{
    if (nType == -1) {
        AllAlarmMiss(sId);
        return 0;
    }
    // The shown scene is preferred when it holds the camera.
    CMapScene* holder = m_currentScene && m_currentScene->containsItem(sId) ? m_currentScene : nullptr;
    if (Status != 1) {
        // An end stops the camera wherever it is and leaves its map's count.
        if (!holder)
            holder = sceneHolding(sId);
        if (holder && holder->endAlarm(sId))
            alarmTrace("Alarm miss");
        return 0;
    }
    // Another map is shown only when the current one shows no running alarm; while one runs, an
    // alarm on another map starts there unseen.
    if (!holder && (!m_currentScene || m_currentScene->alarmCount() == 0)) {
        holder = sceneHolding(sId);
        if (holder)
            switchMapScene(holder, holder->itemById(sId)->pos());
    }
    if (!holder)
        return -1;
    holder->startAlarm(sId);
    alarmTrace("Alarm accept");
    // Only an alarm on the shown map moves the view.
    if (holder == m_currentScene) {
        // The camera comes into view, its plate as far as the picture
        // reaches; the view stays on the picture.
        bringIntoView(plateOnMap(holder->itemById(sId)).center());
    }
    return 0;
}

/*
 * Keeps one graphics item per decoder window of the shown scheme, keyed by device id in m_items,
 * together with the scheme whose window records the items point at. loadScheme builds items from
 * the records. A drop in edit mode adds both a record and an item, and removeDecoder deletes both.
 * Each change to the records is announced through schemeEdited, and the connect and disconnect
 * slots recolour items.
 */
#include "QTVWallScene.h"

#include "CDecoderItem.h"
#include "PreProgram.h"

#include "app/CGlobalLogic.h"
#include "devices/DeviceKind.h"
#include "devices/ItemRole.h"
#include "shell/FancyMessageBox.h"
#include "shell/ItemModelDragData.h"

#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QPainter>

#include <cstring>

namespace {

constexpr int kDecoderType = DeviceKind::kDecoder;

// Blue while the decoder is logged in, grey otherwise (also for a device
// that no longer exists).
QRgb colourOfDecoder(long devId)
{
    Tamber_DeviceInfo d;
    // Zeroing the record first means a failed lookup leaves LoginHandle at 0, so the decoder reads
    // as offline.
    std::memset(&d, 0, sizeof d);
    const bool online = CGlobalLogic::instance()->getDeviceInfo(devId, &d) == 1 && d.LoginHandle >= 1;
    return online ? CDecoderItem::kConnected : CDecoderItem::kDisconnected;
}

} // namespace

QTVWallScene::QTVWallScene(QObject* parent)
    : QGraphicsScene(parent)
{
    setBackgroundBrush(Qt::black);
}

QTVWallScene::~QTVWallScene()
{
    clear();
}

QStringList QTVWallScene::mimeTypes() const
{
    return {QLatin1String(ItemModelDragData::kMimeType)};
}

void QTVWallScene::setViewScale(qreal scale)
{
    m_viewScale = scale;
    for (CDecoderItem* item : qAsConst(m_items))
        item->setViewScale(scale);
}

void QTVWallScene::addItem(CDecoderItem* item, sPreProgramWnd* wnd)
{
    item->setViewScale(m_viewScale);
    item->setWnd(wnd);
    item->setColor(colourOfDecoder(wnd->devID));
    QGraphicsScene::addItem(item);
    connect(item, &CDecoderItem::doubleClicked, this, &QTVWallScene::doubleClicked);
    connect(item, &CDecoderItem::rightClicked, this, &QTVWallScene::rightClicked);
    connect(item, &CDecoderItem::wndChanged, this, &QTVWallScene::schemeEdited);
    // A second item for the same devID would replace the first in the map, so loadScheme and
    // dropEvent both check contains first.
    m_items.insert(wnd->devID, item);
}

void QTVWallScene::loadScheme(sPreProgram* scheme)
{
    if (!scheme)
        return;
    // Old items go first; the previous scheme's records stay with their owner.
    clear();
    m_scheme = scheme;
    for (const auto& wnd : scheme->wnds) {
        // The scheme file keeps one record per decoder; a second one would
        // be an item that nothing tracks.
        if (m_items.contains(wnd->devID))
            continue;
        addItem(new CDecoderItem, wnd.get());
    }
}

void QTVWallScene::clear()
{
    // The map is copied and emptied before deleting, so nothing walks m_items while items go away.
    // Only tracked decoder items are removed, and the records are untouched.
    const auto items = m_items;
    m_items.clear();
    for (CDecoderItem* item : items) {
        removeItem(item);
        delete item;
    }
}

void QTVWallScene::setEditable(bool editable)
{
    m_editable = editable;
    for (CDecoderItem* item : qAsConst(m_items)) {
        item->setEditable(editable);
        item->update();
    }
}

bool QTVWallScene::removeDecoder(long devId)
{
    CDecoderItem* item = m_items.take(devId);
    if (!item)
        return false;
    // The item is deleted before its record is erased because the item points at that record; only
    // the first record with this devID is erased.
    removeItem(item);
    delete item;
    if (m_scheme) {
        auto& wnds = m_scheme->wnds;
        for (auto it = wnds.begin(); it != wnds.end(); ++it) {
            if ((*it)->devID == devId) {
                wnds.erase(it);
                break;
            }
        }
    }
    emit schemeEdited();
    return true;
}

void QTVWallScene::onDeviceDisconnect(long lDevID)
{
    // value returns null for an unknown id, so unknown devices are ignored.
    if (CDecoderItem* item = m_items.value(lDevID))
        item->setColor(CDecoderItem::kDisconnected);
}

void QTVWallScene::onDeviceConnect(long lDevID)
{
    if (CDecoderItem* item = m_items.value(lDevID))
        item->setColor(CDecoderItem::kConnected);
}

void QTVWallScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    QGraphicsScene::dragEnterEvent(event);
    if (event->mimeData()) {
        const auto rows = ItemModelDragData::decode(event->mimeData());
        // Only the last dragged row decides acceptance here; dropEvent checks every row.
        m_dragAcceptable = !rows.isEmpty() && rows.last().roles.value(RoleTreeDeviceType).toInt() == kDecoderType;
    }
    // The enter event is accepted even for rows that will be refused, so move events keep arriving
    // and dragMoveEvent decides.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

void QTVWallScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (m_dragAcceptable)
        event->accept();
    else
        QGraphicsScene::dragMoveEvent(event);
}

void QTVWallScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!m_editable) {
        FancyMessageBox::showMessage(tr("Not in edit mode."));
        return;
    }
    if (!m_scheme || !event->mimeData() || !event->mimeData()->hasFormat(mimeTypes().first()))
        return;
    const auto rows = ItemModelDragData::decode(event->mimeData());
    for (const auto& row : rows) {
        // A non-decoder row stops the drop, but decoders from earlier rows stay placed.
        if (row.roles.value(RoleTreeDeviceType).toInt() != kDecoderType) {
            event->ignore();
            QGraphicsScene::dropEvent(event);
            return;
        }
        const long id = row.roles.value(RoleId).toLongLong();
        // A decoder already on the wall stops the drop at that row, again keeping earlier rows.
        if (m_items.contains(id)) {
            event->ignore();
            return;
        }
        const QString name = row.roles.value(RoleName).toString();
        auto* item = new CDecoderItem(name);
        auto wnd = std::make_unique<sPreProgramWnd>();
        wnd->devID = id;
        wnd->name = name;
        // A drop near the wall's right or bottom edge places the decoder
        // against that edge: all of it stands on the wall, within reach.
        const int w = int(item->blockSize().width());
        const int h = int(item->blockSize().height());
        const QPointF at = event->scenePos();
        // Example: on the 2000 x 1000 wall, a 200 x 100 block dropped at (1950, 980) gets x 1800
        // and y 900, so it ends at the wall's edge.
        const int x = qBound(0, int(at.x()), int(CDecoderItem::kWallWidth) - w);
        const int y = qBound(0, int(at.y()), int(CDecoderItem::kWallHeight) - h);
        wnd->rect = QRect(x, y, w, h);
        sPreProgramWnd* record = wnd.get();
        // The scheme owns the record and the item only points to it; unique_ptr keeps the record
        // in place when the vector grows.
        m_scheme->wnds.push_back(std::move(wnd));
        addItem(item, record);
        // Set here because addItem does not pass on the edit mode.
        item->setEditable(true);
        emit schemeEdited();
    }
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    QGraphicsScene::dropEvent(event);
}

void QTVWallScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect, QColor(96, 96, 96));
    painter->fillRect(rect.intersected(sceneRect()), backgroundBrush());
}

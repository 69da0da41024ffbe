#pragma once
// The e-map page (function 39): the "Maps" tree (shared model 9) and the
// "All Channels" tree (model 0) on the left, the map view on the right. The
// page owns the user's map file, keeps the tree and the file in step with
// what the view reports, adds maps and sub-maps, starts channel drags and
// hands alarms to the view.
//
// GUI thread only. alarmInfo comes from the bridge queued; alarms that
// arrive while a channel drag runs (a nested event loop) wait and are
// applied in order when the drag ends.

#include "emap/CMapFile.h"

#include <TamberClient.h>

#include <QList>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QWidget>

#include <functional>

class CDeviceTreeView;
class CEMapView;
class MyMimeData;
class QAction;
class QStandardItem;
class QTabWidget;

class CEMapWidget : public QWidget {
    Q_OBJECT
public:
    explicit CEMapWidget(QWidget* parent = nullptr);
    ~CEMapWidget() override;

    // Runs a drag of the payload (it takes the payload); the default runs a
    // QDrag from the page with the move action and returns when it ends.
    using DragRunner = std::function<void(MyMimeData*)>;
    void setDragRunner(DragRunner runner) { m_runDrag = std::move(runner); }

    CEMapView* view() const { return m_view; }
    CDeviceTreeView* mapTree() const { return m_mapTree; }
    CDeviceTreeView* channelTree() const { return m_channelTree; }
    CMapFile& mapFile() { return m_file; }
    QAction* removeAction() const { return m_removeAction; }
    QAction* addMapAction() const { return m_addMapAction; }
    QString mapFilePath() const;
    QString pictureFolder() const;
    void loadMapFile(const QString& path);

public slots:
    void onViewItemLClicked(const QModelIndex& index);
    void onChannelItemLClicked(const QModelIndex& index);
    void onViewItemRClicked(const QModelIndex& index);
    void onViewItemDoubleClicked(QString id);
    void onItemRemove(QString id);
    void onRemove();
    void onAddMap();
    void onMapAdded(QString path, QString name);
    void onMapAdded(QString parentId, QString path, QString name, QPoint pos);
    void onItemAdded(QString mapId, QString cameraId, QPoint pos);
    void onTriggerTreeBackContex();
    void onChannelDraged();
    void onMapChanged();
    void onEmapAlarm(Tamber_LogInfo alarm);

private:
    void clearMaps();
    void buildMapTree();
    void appendMapChildren(QStandardItem* row, TiXmlElement* map);
    QStandardItem* makeRow(TiXmlElement* element) const;
    QStandardItem* mapRow(const QString& id) const;
    void removeRowsWithId(const QString& id, const QModelIndex& parent);
    void applyAlarm(const Tamber_LogInfo& alarm);
    void save();

    CEMapView* m_view = nullptr;
    QAction* m_addMapAction = nullptr;
    QAction* m_removeAction = nullptr;
    QPersistentModelIndex m_currentMapRow;
    QPersistentModelIndex m_lastClickedRow;
    QPersistentModelIndex m_channelRow;
    CDeviceTreeView* m_mapTree = nullptr;
    CDeviceTreeView* m_channelTree = nullptr;
    QTabWidget* m_tabs = nullptr;
    bool m_dragging = false;
    QList<Tamber_LogInfo> m_pendingAlarms;
    CMapFile m_file;
    DragRunner m_runDrag;
};

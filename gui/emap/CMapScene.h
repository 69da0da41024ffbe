#pragma once
// One map of the e-map: its picture (scene coordinates are the picture's
// pixels, with a margin of 500 pixels on every side) and one item per camera
// and sub-map placed on it, built from the map's Map element of the page's
// document and writing back into it. The view makes and owns the scenes.
// GUI thread only.

#include <QGraphicsScene>
#include <QMap>
#include <QPixmap>
#include <QSet>
#include <QStringList>

class CEMapView;
class CMapLabelItem;
class QGraphicsPixmapItem;
class QGraphicsWidget;
class TiXmlElement;

class CMapScene : public QGraphicsScene {
    Q_OBJECT
public:
    static constexpr int kMargin = 500;

    CMapScene(CEMapView* ownerView, bool editMode, bool isSubMap);
    ~CMapScene() override;

    QPixmap* loadPicture(const QString& path);
    void setElement(TiXmlElement* element);
    bool addElement(TiXmlElement* element, int x, int y);
    bool addElement(TiXmlElement* element, QPoint pos);
    QPixmap* picture() { return &m_picture; }
    QMap<QString, QGraphicsWidget*> mapItems() const { return m_items; }
    CMapLabelItem* itemById(const QString& id) const;
    QStringList subMapIds() const;
    QStringList childIds() const;
    bool containsItem(const QString& id) const { return m_items.contains(id); }
    bool isSubMap() const { return m_isSubMap; }
    void setEditMode(bool on);
    bool editMode() const { return m_editMode; }
    // Deletes the map's picture (only from the picture folder) and its element.
    void deleteMapElement();
    TiXmlElement* element() const { return m_element; }
    void addLabel(const QString& text, QPoint pos);

    // The alarms in force on this map, by camera id: a start adds, an end
    // removes, so a repeated start counts once.
    bool startAlarm(const QString& cameraId);
    bool endAlarm(const QString& cameraId);
    int alarmCount() const { return m_activeAlarms.size(); }
    bool hasAlarm(const QString& cameraId) const { return m_activeAlarms.contains(cameraId); }

    QString m_id;

signals:
    void itemClicked();
    void itemRClicked();
    void itemDoubleClicked();
    void itemClicked(QString index);
    void itemRClicked(QString index);
    void itemDoubleClicked(QString index);
    void itemClicked(void* item);
    void itemRClicked(void* item);
    void itemDoubleClicked(void* item);
    void itemChanged();
    void updateItems(QMap<QString, QGraphicsWidget*>& items);
    void itemRemove(QString index);

public slots:
    void done(QString path);
    void removeItem(QString index);
    void removeItem(QGraphicsItem* item);
    void removeAll();

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    void showPicture();
    void registerItem(CMapLabelItem* item, const QString& id, QPoint pos);
    QString pictureFolder() const;

    QPixmap m_picture;
    QGraphicsPixmapItem* m_pictureItem = nullptr;
    TiXmlElement* m_element = nullptr;
    QMap<QString, QGraphicsWidget*> m_items;
    CEMapView* m_ownerView = nullptr;
    bool m_editMode = false;
    bool m_isSubMap = false;
    QSet<QString> m_activeAlarms;
};

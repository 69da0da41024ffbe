#pragma once
// The map view of the e-map page: one CMapScene per map and sub-map of the
// user's map file, one shown at a time; pan (50 picture pixels a click),
// zoom 1.125^(step - 50) over steps 1 to 100 (slider, buttons, wheel), the
// overview, drops of channels in edit mode, "Add Map" for sub-maps, and the
// blinking of cameras while their alarms last. GUI thread only; the scenes
// hold pointers into the page's document, valid until the page loads the
// file again and calls setMapsElement.

#include <QGraphicsView>
#include <QMap>
#include <QPoint>
#include <QPointF>

class CMapScene;
class CThumbnail;
class QAction;
class QGraphicsItem;
class QMenu;
class QSlider;
class QToolButton;
class TiXmlElement;

class CEMapView : public QGraphicsView {
    Q_OBJECT
public:
    static constexpr double kZoomFactor = 1.125;
    static constexpr int kZoomMin = 1;
    static constexpr int kZoomMax = 100;
    static constexpr int kZoomOneToOne = 50;
    static constexpr int kPanStep = 50;

    CEMapView(bool editMode, QWidget* parent);
    ~CEMapView() override;

    // Where the map pictures are kept: only files there are ever deleted.
    void setPictureFolder(const QString& folder) { m_pictureFolder = folder; }
    QString pictureFolder() const { return m_pictureFolder; }

    void setMapsElement(TiXmlElement* maps);
    void showMap(const QString& id);
    void centerOnPoint(QPoint p);
    void centerOnPoint(double x, double y);
    // Centres the view on a point of the picture as far as the picture
    // reaches: the view shows none of the margin around the picture (on an
    // axis where the whole picture fits, its middle). The point becomes the
    // remembered centre.
    void bringIntoView(QPointF p);
    // The centre that bringIntoView takes for p at the view's size and zoom.
    QPoint centreWithinPicture(QPointF p) const;
    // Where an item's plate (drawn at the same size at every zoom) lies on
    // the map at the view's zoom.
    QRectF plateOnMap(const QGraphicsItem* item) const;
    void removeMap(const QString& id);
    void removeItemFromScenes(const QString& id);
    bool addElement(TiXmlElement* element, QPoint pos);
    bool addElement(TiXmlElement* element, int x, int y);
    void clearScenes(bool fromFile);
    void setEditMode(bool on);
    CMapScene* sceneById(const QString& id) const { return m_scenes.value(id); }
    void addLabel(const QString& text, QPoint pos);
    void addLabel(const QString& text, int x, int y) { addLabel(text, QPoint(x, y)); }

    // Read by the page and by tests.
    CMapScene* m_currentScene = nullptr;
    QPoint m_center;
    bool editMode() const { return m_editMode; }
    double zoomStep() const { return m_zoom; }
    CThumbnail* thumbnail() const { return m_thumbnail; }
    QToolButton* editButton() const { return m_editButton; }
    QSlider* slider() const { return m_slider; }
    // The actions of the context menu (tests).
    QAction* addSubMapAction() const { return m_addSubMapAction; }
    QAction* removeItemAction() const { return m_removeItemAction; }
    // The menu a right click at a view position offers, as the view builds
    // it before it runs; the caller owns it.
    QMenu* buildContextMenu(QPoint viewPos);
    QList<QString> sceneIds() const { return m_scenes.keys(); }

signals:
    void mapChanged();
    void zoomChanged(int zoom);
    void itemClicked(QString index);
    void itemRClicked(QString index);
    void itemDoubleClicked(QString index);
    void itemClicked(void* item);
    void itemRClicked(void* item);
    void itemDoubleClicked(void* item);
    void itemRemove(QString id);
    void addMap(QString parentId, QString path, QString name, QPoint pos);
    void addItem(QString mapId, QString cameraId, QPoint pos);

public slots:
    void on_moveCenterUp();
    void on_moveCenterRight();
    void on_moveCenterDown();
    void on_moveCenterLeft();
    void translateto(QPoint p);
    void on_zoomLarger();
    void on_zoomSmaller();
    void on_zoomChanged(int val);
    int on_emapAlarm(QString sId, int nType, int Status);
    void AllAlarmMiss(QString lDevId);
    int setMapScene(TiXmlElement* nodeInfo, bool bNew = true, bool bset = true);
    bool switchMapScene(TiXmlElement* mapSource);
    bool switchMapScene(CMapScene* scene, QPointF center);
    bool switchMapScene(QString ID, QPointF center);
    void onEdit(bool on);
    void onAddMap();
    // The context menu's "Remove" for the camera or sub-map right-clicked.
    void onRemoveItem();
    void onMapAdded(QString path, QString name);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void onSceneItemRemoved(QString id);

private:
    void buildPanel();
    void connectScene(CMapScene* scene, bool withThumbnail);
    void showScene(CMapScene* scene, QPoint center);
    void dropScene(const QString& id, bool deleteFromFile);
    void noMapShown();
    void giveThumbnailPicture();
    double thumbnailRatio(int viewWidth) const;
    CMapScene* sceneHolding(const QString& itemId) const;

    double m_zoom = kZoomOneToOne;
    QMap<QString, CMapScene*> m_scenes;
    QPixmap* m_shownPicture = nullptr;
    QWidget* m_panel = nullptr;
    QSlider* m_slider = nullptr;
    CThumbnail* m_thumbnail = nullptr;
    TiXmlElement* m_mapsParent = nullptr;
    QPoint m_pressPos;
    bool m_editMode = false;
    QToolButton* m_editButton = nullptr;
    QPoint m_menuPos;
    QAction* m_addSubMapAction = nullptr;
    QAction* m_removeItemAction = nullptr;
    // The item the context menu was opened on (empty: the picture).
    QString m_menuItemId;
    QString m_pictureFolder;
};

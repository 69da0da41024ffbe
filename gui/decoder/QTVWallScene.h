#pragma once
// The TV wall of the decoder page: a black 2000 x 1000 scene with one
// CDecoderItem per decoder of the shown scheme. In edit mode decoder rows
// dragged from the decoder tree are dropped onto it and become window
// records of the scheme; moves and resizes change the records at once. An
// item is blue while its decoder is logged in and grey otherwise, from the
// moment it is shown. GUI thread only; the scheme belongs to the manager.

#include <QGraphicsScene>
#include <QMap>
#include <QStringList>

class CDecoderItem;
struct sPreProgram;
struct sPreProgramWnd;

class QTVWallScene : public QGraphicsScene {
    Q_OBJECT
public:
    explicit QTVWallScene(QObject* parent = nullptr);
    ~QTVWallScene() override;

    void loadScheme(sPreProgram* scheme);
    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    bool removeDecoder(long devId);
    // The scale the view shows the wall at: the decoders' names are laid out
    // for it.
    void setViewScale(qreal scale);
    sPreProgram* currentScheme() const { return m_scheme; }
    CDecoderItem* item(long devId) const { return m_items.value(devId); }
    int itemCount() const { return m_items.size(); }
    virtual QStringList mimeTypes() const;

signals:
    void doubleClicked(long decId);
    void rightClicked(long decId);
    // The shown scheme's decoders changed: one placed, moved, resized or
    // removed.
    void schemeEdited();

public slots:
    void clear();
    void onDeviceDisconnect(long lDevID);
    void onDeviceConnect(long lDevID);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    // The wall black, the view's room around it grey: the wall's edges show
    // wherever the view places it.
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    void addItem(CDecoderItem* item, sPreProgramWnd* wnd);

    sPreProgram* m_scheme = nullptr;
    bool m_dragAcceptable = false;
    bool m_editable = false;
    qreal m_viewScale = 1;
    QMap<long, CDecoderItem*> m_items;
};

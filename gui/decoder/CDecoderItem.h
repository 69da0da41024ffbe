#pragma once
// A decoder on the TV wall: a filled rectangle with the decoder's name,
// coloured by its connection state. The name keeps a size a person reads on
// the screen, whatever the wall's scale, and is never cut: where the block
// is too small for it, it stands whole on a plate of its own over the block
// (kept on the wall). In edit mode it is moved by dragging and
// resized by its eight handles; while the button is down only a dotted
// outline follows the mouse (kept inside the wall and at least 20 x 20
// inside), and the release applies it to the item and to the scheme's window
// record. Right and double clicks are passed on with the decoder's id.

#include <QFont>
#include <QGraphicsWidget>
#include <QList>
#include <QPointF>
#include <QRgb>
#include <QStringList>

class EResizeFocus;
class QGraphicsRectItem;
struct sPreProgramWnd;

class CDecoderItem : public QGraphicsWidget {
    Q_OBJECT
public:
    enum { Type = UserType + 100 };
    // White names read on both at more than 4.5:1.
    static constexpr QRgb kConnected = 0xff2369a0;    // qRgb(35, 105, 160)
    static constexpr QRgb kDisconnected = 0xff646464; // qRgb(100, 100, 100)
    static constexpr qreal kWallWidth = 2000;
    static constexpr qreal kWallHeight = 1000;
    static constexpr qreal kMinInner = 20;

    explicit CDecoderItem(QGraphicsItem* parent = nullptr);
    CDecoderItem(const QString& name, QGraphicsItem* parent = nullptr);

    // The block and, where the name overhangs it, the name's plate.
    QRectF boundingRect() const override;
    // The block alone: where the item is clicked, moved and resized.
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return Type; }

    // The block's size on the wall.
    QSizeF blockSize() const { return QSizeF(m_width, m_height); }
    // The scale the wall is shown at (the view's; 1 when 1:1): the name is
    // laid out for it.
    void setViewScale(qreal scale);
    // Where the name is drawn, and its plate (empty while the name stands
    // inside the block), in item coordinates; for tests.
    QRectF nameRect() const { return m_nameBox; }
    QRectF namePlate() const { return m_plate; }
    QFont nameFont() const { return m_nameFont; }

    void setWnd(sPreProgramWnd* wnd);
    sPreProgramWnd* wnd() const { return m_wnd; }
    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }
    void setColor(QRgb colour);
    QRgb color() const { return m_color; }
    QString name() const { return m_name; }
    qreal margin() const { return m_margin; }
    void createResizeFocus();
    void showResizeFocus(bool show);
    bool isOutOfWall(const QGraphicsRectItem* outline) const;
    QList<EResizeFocus*> handles() const { return m_handles; }
    virtual QStringList mimeTypes() const;

signals:
    void doubleClicked(long decId);
    void rightClicked(long decId);
    // A move or a resize changed the rectangle of the item's record.
    void wndChanged();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    enum DragMode { Moving = 0, Resizing = 1 };
    QRectF innerRect() const;
    // Lays the name out for the block, its place on the wall and the scale.
    void layoutName();

    qreal m_width = 100;
    qreal m_height = 80;
    qreal m_margin = 6;
    int m_dragMode = Moving;
    QList<EResizeFocus*> m_handles;
    EResizeFocus* m_pressedHandle = nullptr;
    QPointF m_pressPos;
    QGraphicsRectItem* m_outline = nullptr;
    QString m_name;
    bool m_editable = false;
    sPreProgramWnd* m_wnd = nullptr;
    QRgb m_color = kConnected;
    qreal m_viewScale = 1;
    QFont m_nameFont;
    QRectF m_nameBox;
    int m_nameFlags = 0;
    QRectF m_plate;
};

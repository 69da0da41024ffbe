#pragma once
// A camera (or other placed element) on a map: an icon and a text on a dark
// rounded plate that keeps its size at every zoom. In edit mode it moves with
// the mouse and shows a close mark. While its alarm lasts the text blinks
// green and red every kBlinkPeriodMs. GUI thread only (the blink timer is the
// item's own).

#include <QFontMetrics>
#include <QGraphicsWidget>
#include <QPointF>
#include <QString>

#include <memory>

class TiXmlElement;

class CMapLabelItem : public QGraphicsWidget {
    Q_OBJECT
public:
    static constexpr int kBlinkPeriodMs = 400;

    CMapLabelItem(TiXmlElement* element, bool editMode, QGraphicsItem* parent = nullptr);
    CMapLabelItem(const QString& text, bool editMode, QGraphicsItem* parent = nullptr);
    ~CMapLabelItem() override;

    virtual TiXmlElement* element() const { return m_element; }
    virtual void updateText();
    virtual QPoint iconPos() const;
    virtual QRect textRect() const;
    virtual QRect closeRect() const;
    virtual void drawIcon(QPainter* painter);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

    // Removes the element from its parent element (or destroys it) and
    // forgets it.
    void removeElement();
    // The element went with its map's element: nothing to remove any more.
    void forgetElement() { m_element = nullptr; }
    void connectToScene();
    void setEditMode(bool on);
    bool editMode() const { return m_editMode; }

    QString id() const { return m_id; }
    void setId(const QString& id) { m_id = id; }
    QString text() const { return m_text; }
    int kind() const { return m_kind; }
    Qt::GlobalColor textColor() const { return m_textColor; }
    bool isBlinking() const { return m_blinkTimer != 0; }
    // One blink step (what the timer does).
    void blinkStep();

signals:
    void Clicked();
    void RClicked();
    void DoubleClicked();
    void Clicked(QString index);
    void RClicked(QString index);
    void DoubleClicked(QString index);
    void Clicked(void* item);
    void RClicked(void* item);
    void DoubleClicked(void* item);
    void itemRmoved(QString index);
    void itemMoved();

public slots:
    void start(int loopCount);
    void start();
    void stop(int loopCount);
    void stop();

protected:
    void timerEvent(QTimerEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

    void setText(const QString& text);

    QString m_id;
    int m_kind = 1;
    TiXmlElement* m_element = nullptr;

private:
    void init();

    std::unique_ptr<QFontMetrics> m_fontMetrics;
    QString m_text;
    bool m_moving = false;
    bool m_editMode = false;
    QPointF m_startPos;
    QPointF m_pressScenePos;
    Qt::GlobalColor m_textColor = Qt::white;
    int m_blinkTimer = 0;
    bool m_connected = false;
};

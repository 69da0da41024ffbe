/*
 * A graphics item for one thing placed on a map: a black rounded plate with an icon, a name and,
 * in edit mode while hovered, a close button. Its text and icon come from the XML element it
 * points to, and dragging it in edit mode writes the new position back into that element. Mouse
 * presses become Clicked, DoubleClicked and RClicked signals in three forms each, which
 * connectToScene forwards to the CMapScene holding the item. start and stop run a timer that
 * blinks the text between green and red and then leave it white.
 */
#include "emap/CMapLabelItem.h"

#include "app/CGlobalLogic.h"
#include "app/SkinLoader.h"
#include "devices/CModelManager.h"
#include "emap/CMapFile.h"
#include "emap/CMapScene.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTimerEvent>

#include <tinyxml.h>

#include <cmath>
#include <cstring>

CMapLabelItem::CMapLabelItem(TiXmlElement* element, bool editMode, QGraphicsItem* parent)
    : QGraphicsWidget(parent), m_element(element), m_text(QStringLiteral("new item")), m_editMode(editMode)
{
    // init must come first: updateText sets the text, and the geometry it changes is measured with
    // m_fontMetrics.
    init();
    updateText();
}

CMapLabelItem::CMapLabelItem(const QString& text, bool editMode, QGraphicsItem* parent)
    : QGraphicsWidget(parent), m_text(text), m_editMode(editMode)
{
    init();
}

CMapLabelItem::~CMapLabelItem()
{
    // A running blink timer is killed so no timer event reaches a destroyed item.
    if (m_blinkTimer)
        killTimer(m_blinkTimer);
}

void CMapLabelItem::init()
{
    setAcceptHoverEvents(true);
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    // The label keeps its size at any zoom of the map; setFlags also clears every other flag.
    setFlags(QGraphicsItem::ItemIgnoresTransformations);
    m_fontMetrics = std::make_unique<QFontMetrics>(font());
}

void CMapLabelItem::setText(const QString& text)
{
    // Called before the text changes, because the width of boundingRect follows the text.
    prepareGeometryChange();
    m_text = text;
    update();
}

void CMapLabelItem::updateText()
{
    if (!m_element || !m_element->Value())
        return;
    // An unknown tag leaves the kind and the text as they were; only Camera sets the text.
    const QByteArray tag(m_element->Value());
    if (tag == "AlarmDev") {
        m_kind = 0;
    } else if (tag == "Camera") {
        m_kind = 1;
        int device = 0;
        int channel = 0;
        // An id that does not parse is shown as device 0, channel 0.
        if (!CMapFile::parseCameraId(CMapFile::attribute(m_element, "id"), &device, &channel)) {
            device = 0;
            channel = 0;
        }
        // The channel as every page names it; its number alone once its
        // device is gone.
        QString title;
        if (CGlobalLogic::exists())
            title = CModelManager::instance()->channelTitle(device, channel);
        // Example: channel 2 of a device with no title shows "3", the number counted from 1.
        setText(title.isEmpty() ? QString::number(qint64(channel) + 1) : title);
    } else if (tag == "Device") {
        m_kind = 1;
    }
}

QPoint CMapLabelItem::iconPos() const
{
    return QPoint(-8, -18);
}

QRect CMapLabelItem::textRect() const
{
    return QRect(12, -20, m_fontMetrics->horizontalAdvance(m_text), 21);
}

QRect CMapLabelItem::closeRect() const
{
    if (!m_editMode)
        return QRect();
    // The close button sits 10 pixels past the text, so a 50-pixel text puts it at x 60; outside
    // edit mode the rect is empty and no press can hit it.
    return QRect(m_fontMetrics->horizontalAdvance(m_text) + 10, -20, 16, 16);
}

void CMapLabelItem::drawIcon(QPainter* painter)
{
    painter->drawPixmap(iconPos(), QPixmap(m_kind == 0 ? QStringLiteral(":/images/map_Alarm.png")
                                                       : QStringLiteral(":/images/map_camera.png")));
}

QRectF CMapLabelItem::boundingRect() const
{
    // The width is the text's advance plus 40, covering the icon on the left and the close button
    // on the right: a 50-pixel text spans x -10 to 80.
    return QRectF(-10, -21, m_fontMetrics->horizontalAdvance(m_text) + 40, 26);
}

QPainterPath CMapLabelItem::shape() const
{
    QPainterPath path;
    // Hits are tested against the ellipse inside the bounding rect, so presses in its corners miss
    // the item.
    path.addEllipse(boundingRect());
    return path;
}

void CMapLabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const bool pressed = option->state & QStyle::State_Sunken;
    const bool hovered = option->state & QStyle::State_MouseOver;
    // The plate is inset from the bounding rect; a press shifts it 2 pixels down and right, a
    // hover 2 up and left.
    const QRectF r = boundingRect().adjusted(1, 1, -4, -4);
    painter->save();
    // An opaque black plate: the white name, and the red and green of an
    // alarm, read on it over any map picture (red on a see-through plate
    // over a light map fell below 2:1).
    painter->setPen(Qt::black);
    painter->setBrush(Qt::black);
    if (pressed)
        painter->translate(2, 2);
    else if (hovered)
        painter->translate(-2, -2);
    painter->drawRoundedRect(r, 3, 3, Qt::AbsoluteSize);
    drawIcon(painter);
    painter->setPen(QColor(m_textColor));
    painter->drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    if (m_editMode && hovered)
        painter->drawPixmap(closeRect().topLeft(), QPixmap(skinPath() + QLatin1String("/buttons/tab_close.png")));
    painter->restore();
}

void CMapLabelItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    update();
    QGraphicsWidget::hoverLeaveEvent(event);
}

void CMapLabelItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A press on the close button only reports the removal; it starts no move and reports no
        // click.
        if (closeRect().contains(event->pos().toPoint())) {
            emit itemRmoved(m_id);
            return;
        }
        // The item's position and the scene point of the press are kept so a move adds the mouse's
        // scene offset to where the item started.
        m_moving = m_editMode;
        m_startPos = pos();
        m_pressScenePos = event->scenePos();
        emit Clicked();
        emit Clicked(m_id);
        emit Clicked(static_cast<void*>(this));
    } else if (event->button() == Qt::RightButton) {
        emit RClicked();
        emit RClicked(m_id);
        emit RClicked(static_cast<void*>(this));
    }
}

void CMapLabelItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_editMode && m_moving)
        setPos(m_startPos + (event->scenePos() - m_pressScenePos));
}

void CMapLabelItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_moving = false;
    if (m_editMode && event->button() == Qt::LeftButton && m_element) {
        // Rounded to whole pixels and written as "x:y" once per release, not on every move;
        // itemMoved lets the scene report the change.
        const QPoint p(qRound(pos().x()), qRound(pos().y()));
        m_element->SetAttribute("pos", CMapFile::posText(p).toUtf8().constData());
        emit itemMoved();
    }
    update();
}

void CMapLabelItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    emit DoubleClicked();
    emit DoubleClicked(m_id);
    emit DoubleClicked(static_cast<void*>(this));
    update();
}

void CMapLabelItem::removeElement()
{
    if (!m_element)
        return;
    // TinyXML's RemoveChild deletes the child, so both branches free the element; clearing
    // m_element keeps it from being used after.
    TiXmlNode* parent = m_element->Parent();
    if (parent)
        parent->RemoveChild(m_element);
    else
        delete m_element;
    m_element = nullptr;
}

void CMapLabelItem::connectToScene()
{
    auto* mapScene = qobject_cast<CMapScene*>(scene());
    // Connecting once keeps each signal from arriving twice; an item outside a CMapScene stays
    // unconnected.
    if (!mapScene || m_connected)
        return;
    m_connected = true;
    connect(this, qOverload<>(&CMapLabelItem::Clicked), mapScene, qOverload<>(&CMapScene::itemClicked));
    connect(this, qOverload<QString>(&CMapLabelItem::Clicked), mapScene, qOverload<QString>(&CMapScene::itemClicked));
    connect(this, qOverload<void*>(&CMapLabelItem::Clicked), mapScene, qOverload<void*>(&CMapScene::itemClicked));
    connect(this, qOverload<>(&CMapLabelItem::DoubleClicked), mapScene, qOverload<>(&CMapScene::itemDoubleClicked));
    connect(this, qOverload<QString>(&CMapLabelItem::DoubleClicked), mapScene,
            qOverload<QString>(&CMapScene::itemDoubleClicked));
    connect(this, qOverload<void*>(&CMapLabelItem::DoubleClicked), mapScene,
            qOverload<void*>(&CMapScene::itemDoubleClicked));
    connect(this, qOverload<>(&CMapLabelItem::RClicked), mapScene, qOverload<>(&CMapScene::itemRClicked));
    connect(this, qOverload<QString>(&CMapLabelItem::RClicked), mapScene, qOverload<QString>(&CMapScene::itemRClicked));
    connect(this, qOverload<void*>(&CMapLabelItem::RClicked), mapScene, qOverload<void*>(&CMapScene::itemRClicked));
    connect(this, &CMapLabelItem::itemRmoved, mapScene, qOverload<QString>(&CMapScene::removeItem));
    connect(this, &CMapLabelItem::itemMoved, mapScene, &CMapScene::itemChanged);
}

void CMapLabelItem::setEditMode(bool on)
{
    prepareGeometryChange();
    m_editMode = on;
    update();
}

void CMapLabelItem::start(int)
{
    // A second start while blinking keeps the running timer instead of adding another.
    if (m_blinkTimer)
        return;
    m_blinkTimer = startTimer(kBlinkPeriodMs);
}

void CMapLabelItem::start()
{
    start(0);
}

void CMapLabelItem::stop(int)
{
    if (m_blinkTimer) {
        killTimer(m_blinkTimer);
        m_blinkTimer = 0;
    }
    // The text turns white even when no timer was running.
    m_textColor = Qt::white;
    update();
}

void CMapLabelItem::stop()
{
    stop(1);
}

void CMapLabelItem::blinkStep()
{
    // Any colour but green steps to green, so the first tick from white shows green, then red,
    // then green.
    m_textColor = m_textColor == Qt::green ? Qt::red : Qt::green;
    update();
}

void CMapLabelItem::timerEvent(QTimerEvent* event)
{
    // Other timers go to the base class.
    if (event->timerId() == m_blinkTimer && m_blinkTimer)
        blinkStep();
    else
        QGraphicsWidget::timerEvent(event);
}

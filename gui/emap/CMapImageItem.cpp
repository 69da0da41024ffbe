/*
 * Draws a sub-map as a label whose text is "Map: " and the map's name, with the map icon in place
 * of the camera or alarm icon.
 */
#include "emap/CMapImageItem.h"

#include "emap/CMapFile.h"

#include <QPainter>

CMapImageItem::CMapImageItem(TiXmlElement* element, bool editMode, QGraphicsItem* parent)
    : CMapLabelItem(element, editMode, parent)
{
    // The base ran its own text; the map's name replaces it.
    updateText();
}

CMapImageItem::~CMapImageItem() = default;

void CMapImageItem::updateText()
{
    // The base call still sets m_kind from the tag; its text is then replaced.
    CMapLabelItem::updateText();
    setText(tr("Map: %1").arg(CMapFile::attribute(m_element, "name")));
}

void CMapImageItem::drawIcon(QPainter* painter)
{
    painter->drawPixmap(iconPos(), QPixmap(QStringLiteral(":/images/map.png")));
}

void CMapImageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    CMapLabelItem::paint(painter, option, widget);
}

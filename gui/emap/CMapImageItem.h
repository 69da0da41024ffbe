#pragma once
// A sub-map placed on its map: "Map:<name>" with the map icon.

#include "emap/CMapLabelItem.h"

class CMapImageItem : public CMapLabelItem {
    Q_OBJECT
public:
    CMapImageItem(TiXmlElement* element, bool editMode, QGraphicsItem* parent = nullptr);
    ~CMapImageItem() override;

    void updateText() override;
    void drawIcon(QPainter* painter) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
};

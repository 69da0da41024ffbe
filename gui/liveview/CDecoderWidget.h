#pragma once
// A bare video cell of the decoder wall.

#include "CVideoWidget.h"

class CDecoderWidget : public CVideoWidget {
    Q_OBJECT
public:
    CDecoderWidget(QWidget* parent, int index)
        : CVideoWidget(parent, index, 5)
    {
    }
};

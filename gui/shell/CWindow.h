#pragma once
// The window that CFancyDialog keeps centred over itself: a frameless dialog
// with the fancy window's title band (skin colours, a body colour and a bold
// 15-point title), rounded corners and dragging by any empty spot.

#include "CFramelessDialog.h"

class CWindow : public CFramelessDialog {
    Q_OBJECT

public:
    explicit CWindow(QWidget* parent = nullptr);
};

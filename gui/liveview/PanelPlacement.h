#pragma once
// Places a floating panel in the middle of the default screen's available
// area (never above or left of it).

class QWidget;

void placeCentred(QWidget* panel);

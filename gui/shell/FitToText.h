#pragma once
// Widgets whose forms give them a fixed size: as large as their text needs
// in the language and skin loaded, so that a longer translation (or a skin's
// padding) does not cut it. Neither ever makes a widget smaller than its
// form did.
#include <QSize>

class QWidget;

// Grows a widget that its form places by hand (fixed geometry) to its size
// hint, keeping its top-left corner.
void growToText(QWidget* widget);

// A widget in a layout: at least `size` and its size hint (and its minimum
// so far).
void setMinimumSizeForText(QWidget* widget, const QSize& size);

#pragma once
// The one outline of the program's rounded windows and boxes: a 1-bit mask of
// the given size whose four corners are quarter circles of the given radius
// (15 for the frameless dialogs, 6 for the message box). Set it again on
// every resize.

#include <QBitmap>
#include <QPainterPath>
#include <QSize>

QPainterPath roundedRectPath(const QSize& size, int radius);
QBitmap roundedRectMask(const QSize& size, int radius);

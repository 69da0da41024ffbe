#pragma once
// Stateless painting helpers around one shared panel colour: derived colours,
// cached gradient fills for bars and menus, an arrow indicator, an icon with
// a blurred drop shadow, a nine-patch painter and an image recolouring.
// GUI thread only (the panel colour is process-wide state).

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QStyle>

class QPainter;
class QStyleOption;

class PanelStyle {
public:
    static QColor panelColor(bool lightPanel);
    static QColor panelHighlight(bool lightPanel);
    static QColor panelShadow(bool lightPanel);
    static QColor panelBorder(bool lightPanel);
    static QColor panelForeground(bool lightPanel);
    static QPalette panelTextPalette(const QPalette& palette);
    static QColor blendColors(const QColor& a, const QColor& b, int percentOfA);
    static int clampChannel(float x);
    static void setPanelColor(const QColor& color);
    static QColor requestedPanelColor();
    static QColor basePanelColor();

    static qreal titleFontPointSize() { return 10.0; }
    static int panelBarHeight() { return 24; }
    static bool usePanelCache() { return true; }

    static void paintVerticalPanel(QPainter* painter, const QRect& span, const QRect& clip, bool lightPanel);
    static void paintHorizontalPanel(QPainter* painter, const QRect& span, const QRect& clip, bool lightPanel);
    static void paintMenuPanel(QPainter* painter, const QRect& span, const QRect& clip);
    static void drawArrowIndicator(QStyle::PrimitiveElement element, QPainter* painter,
                                   const QStyleOption* option);
    static void drawShadowedIcon(const QIcon& icon, const QRect& rect, QPainter* painter,
                                 QIcon::Mode mode, int radius, const QColor& color,
                                 const QPoint& offset);
    static void drawNinePatch(const QImage& image, QPainter* painter, const QRect& target,
                              int left, int top, int right, int bottom);
    static void recolorImage(QImage* image, const QColor& tint);

    // The fills behind the cached panel painters, into the rectangle.
    static void verticalFill(QPainter* painter, const QRect& rect, const QRect& span, bool lightPanel);
    static void horizontalFill(QPainter* painter, const QRect& rect, const QRect& span, bool lightPanel);
    static void menuFill(QPainter* painter, const QRect& rect, const QRect& span);
};

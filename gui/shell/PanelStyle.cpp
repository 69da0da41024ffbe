/*
 * Derives a family of panel colours from one base colour and paints panel backgrounds, arrows,
 * shadowed icons, nine-patch images and tinted images with them. setPanelColor() compresses the
 * requested colour into a file-level base colour. Until it accepts a valid colour, the base and
 * every colour derived from it stay invalid. Panel fills go through paintCached(), which keys
 * QPixmapCache entries on sizes and the panel colour's RGB, so a new base colour yields new keys.
 */
#include "PanelStyle.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <QWidget>

// The toolkit's image blur (exported by QtWidgets, not declared publicly).
QT_BEGIN_NAMESPACE
Q_DECL_IMPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality,
                                bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

namespace {
// Invalid until setPanelColor() receives a valid colour, and every derived colour inherits that.
QColor g_basePanelColor;
// The last colour passed to setPanelColor(), kept even when it is invalid.
QColor g_requestedPanelColor;

using FillFunction = void (*)(QPainter*, const QRect&, const QRect&, bool);

// A cache hit skips fill entirely, so the key must capture everything the fill depends on. The
// pixmap has the clip's size, and fill paints it from the origin.
void paintCached(QPainter* painter, const QString& key, const QRect& span, const QRect& clip,
                 bool lightPanel, FillFunction fill)
{
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(clip.size());
        QPainter p(&pixmap);
        fill(&p, QRect(0, 0, clip.width(), clip.height()), span, lightPanel);
        p.end();
        QPixmapCache::insert(key, pixmap);
    }
    painter->drawPixmap(clip.topLeft(), pixmap);
}

// Drops the light flag so that menuFill() fits the FillFunction signature.
void menuFillAdapter(QPainter* p, const QRect& r, const QRect& s, bool)
{
    PanelStyle::menuFill(p, r, s);
}

}  // namespace

QColor PanelStyle::basePanelColor()
{
    return g_basePanelColor;
}

QColor PanelStyle::requestedPanelColor()
{
    return g_requestedPanelColor;
}

QColor PanelStyle::panelColor(bool lightPanel)
{
    // lighter(230) scales the HSV value by 2.3, so the light panel keeps the base hue but is much
    // brighter.
    return lightPanel ? g_basePanelColor.lighter(230) : g_basePanelColor;
}

// Truncates toward zero and clamps to 0..255: 270.4 gives 255, 12.9 gives 12, and -3.0 gives 0.
int PanelStyle::clampChannel(float x)
{
    if (x > 255.0f)
        return 255;
    const int value = int(x);
    return value < 0 ? 0 : value;
}

QColor PanelStyle::panelHighlight(bool lightPanel)
{
    QColor result = panelColor(lightPanel);
    if (!result.isValid())
        return result;
    // Saturation passes through unchanged. The value rises by 16% on the dark panel or 6% on the
    // light one, so 200 becomes 232, and 240 becomes 255 after clamping.
    result.setHsv(result.hue(), clampChannel(float(result.saturation())),
                  clampChannel(float(result.value() * (lightPanel ? 1.06 : 1.16))));
    return result;
}

QColor PanelStyle::panelShadow(bool lightPanel)
{
    QColor result = panelColor(lightPanel);
    if (!result.isValid())
        return result;
    // Saturation goes up 10% and value down 30%: value 100 becomes 70, and saturation 240 clamps
    // from 264 to 255.
    result.setHsv(result.hue(), clampChannel(float(result.saturation() * 1.1)),
                  clampChannel(float(result.value() * 0.70)));
    return result;
}

QColor PanelStyle::panelBorder(bool lightPanel)
{
    QColor result = panelColor(lightPanel);
    if (!result.isValid())
        return result;
    result.setHsv(result.hue(), result.saturation(), result.value() / 2);
    return result;
}

QColor PanelStyle::panelForeground(bool lightPanel)
{
    return lightPanel ? QColor(Qt::black) : QColor(Qt::white);
}

QPalette PanelStyle::panelTextPalette(const QPalette& palette)
{
    QPalette result = palette;
    // Always uses the dark-panel foreground, white. The inactive group gets it through
    // darker(200), at half the value, while the disabled group keeps the palette's own colours.
    const QColor foreground = panelForeground(false);
    result.setColor(QPalette::Active, QPalette::Text, foreground);
    result.setColor(QPalette::Active, QPalette::WindowText, foreground);
    result.setColor(QPalette::Inactive, QPalette::Text, foreground.darker(200));
    result.setColor(QPalette::Inactive, QPalette::WindowText, foreground.darker(200));
    return result;
}

// Mixes each channel as integers and keeps a's alpha. Each term truncates separately, so 25% of
// 201 plus 75% of 100 gives 50 + 75 = 125.
QColor PanelStyle::blendColors(const QColor& a, const QColor& b, int percentOfA)
{
    const int rest = 100 - percentOfA;
    return QColor(a.red() * percentOfA / 100 + b.red() * rest / 100,
                  a.green() * percentOfA / 100 + b.green() * rest / 100,
                  a.blue() * percentOfA / 100 + b.blue() * rest / 100, a.alpha());
}

void PanelStyle::setPanelColor(const QColor& color)
{
    g_requestedPanelColor = color;
    if (!color.isValid())
        return;
    QColor candidate;
    // Keeps the hue, cuts saturation to 70% and maps value into 64..149: value 255 gives 149, and
    // value 0 gives 64.
    candidate.setHsv(color.hue(), int(color.saturation() * 0.7), 64 + color.value() / 3);
    // Top-level widgets are repainted only when the base really changes, and their repaints miss
    // the cache because the keys carry the new colour.
    if (candidate.isValid() && candidate != g_basePanelColor) {
        g_basePanelColor = candidate;
        for (QWidget* w : QApplication::topLevelWidgets())
            w->update();
    }
}

void PanelStyle::verticalFill(QPainter* painter, const QRect& rect, const QRect& span, bool lightPanel)
{
    // The gradient runs across span from its right edge (highlight) to its left edge (shadow). A
    // faint white line one pixel inside the right edge and a dark line on the left edge frame it.
    QLinearGradient gradient(span.topRight(), span.topLeft());
    gradient.setColorAt(0, panelHighlight(lightPanel).lighter(117));
    gradient.setColorAt(1, panelShadow(lightPanel).darker(109));
    painter->fillRect(rect, gradient);
    painter->setPen(QColor(255, 255, 255, 80));
    painter->drawLine(rect.topRight() - QPoint(1, 0), rect.bottomRight() - QPoint(1, 0));
    painter->setPen(QColor(0, 0, 0, 90));
    painter->drawLine(rect.topLeft(), rect.bottomLeft());
}

void PanelStyle::horizontalFill(QPainter* painter, const QRect& rect, const QRect& span, bool lightPanel)
{
    // The light panel ignores the base colour and span and uses a fixed grey gradient from top to
    // bottom.
    if (lightPanel) {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, QColor(240, 240, 240));
        gradient.setColorAt(1, QColor(207, 207, 207));
        painter->fillRect(rect, gradient);
        return;
    }
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, panelHighlight(false).lighter(120));
    // Only at exactly panelBarHeight() does the gradient get a hard step at 40%, from highlight to
    // the plain panel colour. Every other height gets a smooth blend.
    if (rect.height() == panelBarHeight()) {
        gradient.setColorAt(0.4, panelHighlight(false));
        gradient.setColorAt(0.401, panelColor(false));
    }
    gradient.setColorAt(1, panelShadow(false));
    painter->fillRect(rect, gradient);

    // A second pass across the width of span darkens both ends slightly and lays a translucent
    // light band peaking at 70%.
    QLinearGradient shine(span.topLeft(), span.topRight());
    shine.setColorAt(0, QColor(0, 0, 0, 30));
    QColor light = panelHighlight(false).lighter(130);
    light.setAlpha(100);
    shine.setColorAt(0.7, light);
    shine.setColorAt(1, QColor(0, 0, 0, 40));
    painter->fillRect(rect, shine);
}

void PanelStyle::menuFill(QPainter* painter, const QRect& rect, const QRect& span)
{
    // Mixes 25% panel colour with 75% light grey, so menus stay pale whatever the base colour.
    const QColor menu = blendColors(panelColor(false), QColor(244, 244, 244, 255), 25);
    QLinearGradient gradient(span.topLeft(), span.bottomLeft());
    gradient.setColorAt(0, menu.lighter(112));
    gradient.setColorAt(1, menu);
    painter->fillRect(rect, gradient);
}

void PanelStyle::paintVerticalPanel(QPainter* painter, const QRect& span, const QRect& clip, bool lightPanel)
{
    // The key carries both sizes and the panel colour's RGB, so resizing or recolouring creates a
    // new cache entry.
    const QString key = QString::asprintf("mh_vertical %d %d %d %d %d", span.width(), span.height(),
                                          clip.width(), clip.height(), panelColor(lightPanel).rgb());
    paintCached(painter, key, span, clip, lightPanel, &verticalFill);
}

void PanelStyle::paintHorizontalPanel(QPainter* painter, const QRect& span, const QRect& clip, bool lightPanel)
{
    const QString key = QString::asprintf("mh_horizontal %d %d %d %d %d %d", span.width(),
                                          span.height(), clip.width(), clip.height(),
                                          panelColor(lightPanel).rgb(), span.x());
    paintCached(painter, key, span, clip, lightPanel, &horizontalFill);
}

void PanelStyle::paintMenuPanel(QPainter* painter, const QRect& span, const QRect& clip)
{
    const QString key = QString::asprintf("mh_menu %d %d %d %d %d", span.width(), span.height(),
                                          clip.width(), clip.height(), panelColor(false).rgb());
    paintCached(painter, key, span, clip, false, &menuFillAdapter);
}

void PanelStyle::drawArrowIndicator(QStyle::PrimitiveElement element, QPainter* painter,
                                    const QStyleOption* option)
{
    const QRect r = option->rect;
    if (r.width() <= 1 || r.height() <= 1)
        return;
    const int size = qMin(r.height(), r.width());
    QPixmap pixmap;
    // State flags, element, size and the palette's cacheKey all enter the key, so a sunken,
    // disabled or repaletted arrow gets its own pixmap.
    const QString key = QString::asprintf("arrow-%s-%d-%d-%d-%lld", "$qt_ia", uint(option->state),
                                          int(element), size, option->palette.cacheKey());
    if (!QPixmapCache::find(key, &pixmap)) {
        // For size 15: border is 3, square is 14 (odd sizes round down to even so h is an exact
        // half), and h is 7. A down arrow is then (3,7), (7,11), (11,7).
        const int border = size / 5;
        const int square = size - size % 2;
        QImage image(square, square, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel shift puts integer coordinates on pixel centres for the antialiased
        // edges.
        p.translate(0.5, 0.5);
        const int h = square / 2;
        QPolygon triangle;
        switch (element) {
        case QStyle::PE_IndicatorArrowDown:
            triangle << QPoint(border, h) << QPoint(h, square - border) << QPoint(square - border, h);
            break;
        case QStyle::PE_IndicatorArrowUp:
            triangle << QPoint(border, h) << QPoint(h, border) << QPoint(square - border, h);
            break;
        case QStyle::PE_IndicatorArrowRight:
            triangle << QPoint(square - border, h) << QPoint(h, border) << QPoint(h, square - border);
            break;
        case QStyle::PE_IndicatorArrowLeft:
            triangle << QPoint(border, h) << QPoint(h, border) << QPoint(h, square - border);
            break;
        default:
            break;
        }
        if (option->state & QStyle::State_Sunken) {
            const int shiftX = qApp->style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, option);
            const int shiftY = qApp->style()->pixelMetric(QStyle::PM_ButtonShiftVertical, option);
            p.translate(shiftX, shiftY);
        }
        const QRect bounds = triangle.boundingRect();
        // Moves the centre of the triangle's bounding box to (h-1, h-1). For the down arrow above,
        // bounds centre (7,9) gives a shift of (-1,-3).
        p.translate(h - bounds.center().x() - 1, h - bounds.center().y() - 1);
        if (option->state & QStyle::State_Enabled) {
            // When enabled, a dark copy one pixel lower sits under a near-white arrow, giving it a
            // dark lower edge. Disabled arrows are one flat mid-colour fill.
            p.translate(0, 1);
            p.setPen(QColor(0, 0, 0, 100));
            p.setBrush(QColor(0, 0, 0, 100));
            p.drawPolygon(triangle);
            p.translate(0, -1);
            p.setPen(QColor(255, 255, 255, 210));
            p.setBrush(QColor(255, 255, 255, 210));
            p.drawPolygon(triangle);
        } else {
            p.setPen(option->palette.mid().color());
            p.setBrush(option->palette.mid().color());
            p.drawPolygon(triangle);
        }
        p.end();
        pixmap = QPixmap::fromImage(image);
        QPixmapCache::insert(key, pixmap);
    }
    painter->drawPixmap(r.x() + (r.width() - size) / 2, r.y() + (r.height() - size) / 2, pixmap);
}

void PanelStyle::drawShadowedIcon(const QIcon& icon, const QRect& rect, QPainter* painter,
                                  QIcon::Mode mode, int radius, const QColor& color,
                                  const QPoint& offset)
{
    QPixmap cache;
    const QString key = QString("icon %0 %1 %2").arg(icon.cacheKey()).arg(int(mode)).arg(rect.height());
    if (!QPixmapCache::find(key, &cache)) {
        QPixmap px = icon.pixmap(rect.size(), QIcon::Normal, QIcon::Off);
        // Padded by radius on every side so the blurred shadow is not cut off at the icon's edge.
        cache = QPixmap(px.size() + QSize(radius * 2, radius * 2));
        cache.fill(Qt::transparent);
        QPainter cachePainter(&cache);
        // Disabled icons are turned grey from the normal pixmap with qGray, keeping each pixel's
        // alpha, instead of using the icon's own disabled mode.
        if (mode == QIcon::Disabled) {
            QImage im = px.toImage().convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < im.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(im.scanLine(y));
                for (int x = 0; x < im.width(); ++x) {
                    const QRgb pixel = line[x];
                    const int grey = qGray(pixel);
                    line[x] = qRgba(grey, grey, grey, qAlpha(pixel));
                }
            }
            px = QPixmap::fromImage(im);
        }
        QImage shadow(px.size() + QSize(radius * 2, radius * 2 + 1),
                      QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        {
            QPainter p(&shadow);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawPixmap(radius, radius, px);
        }
        QImage blurred(shadow.size(), QImage::Format_ARGB32_Premultiplied);
        blurred.fill(Qt::transparent);
        {
            QPainter p(&blurred);
            // alphaOnly blurs just the coverage. The SourceIn fills that follow keep the blurred
            // alpha and take the RGB of color.
            qt_blurImage(&p, shadow, radius, false, true);
        }
        shadow = blurred;
        {
            QPainter p(&shadow);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(shadow.rect(), color);
            p.fillRect(shadow.rect(), color);
        }
        cachePainter.drawImage(cache.rect(), shadow);
        // The icon sits at radius + offset inside the cache. Drawing the cache at topLeft - offset
        // later centres the icon on rect and shifts the shadow by -offset.
        cachePainter.drawPixmap(QPoint(radius, radius) + offset, px);
        cachePainter.end();
        QPixmapCache::insert(key, cache);
    }
    QRect target(QPoint(), cache.size() / cache.devicePixelRatio());
    target.moveCenter(rect.center());
    painter->drawPixmap(target.topLeft() - offset, cache);
}

void PanelStyle::drawNinePatch(const QImage& image, QPainter* painter, const QRect& r, int left,
                               int top, int right, int bottom)
{
    // Corners are copied at their source size, edges are stretched along one axis, and the centre
    // along both. For a 30x30 image with margins of 10 in a 100x40 rect, the top edge maps source
    // (10,0,10,10) to (10,0,80,10) relative to r.
    const int W = image.width();
    const int H = image.height();
    auto piece = [&](const QRect& target, const QRect& source) {
        painter->drawImage(target, image, source);
    };
    // A corner is drawn only when both of its margins are positive.
    if (top > 0) {
        piece(QRect(r.left() + left, r.top(), r.width() - left - right, top),
              QRect(left, 0, W - left - right, top));
        if (left > 0)
            piece(QRect(r.left(), r.top(), left, top), QRect(0, 0, left, top));
        if (right > 0)
            piece(QRect(r.left() + r.width() - right, r.top(), right, top), QRect(W - right, 0, right, top));
    }
    if (left > 0)
        piece(QRect(r.left(), r.top() + top, left, r.height() - top - bottom),
              QRect(0, top, left, H - top - bottom));
    piece(r.adjusted(left, top, -right, -bottom), QRect(left, top, W - left - right, H - top - bottom));
    if (right > 0)
        piece(QRect(r.left() + r.width() - right, r.top() + top, right, r.height() - top - bottom),
              QRect(W - right, top, right, H - top - bottom));
    if (bottom > 0) {
        piece(QRect(r.left() + left, r.top() + r.height() - bottom, r.width() - left - right, bottom),
              QRect(left, H - bottom, W - left - right, bottom));
        if (left > 0)
            piece(QRect(r.left(), r.top() + r.height() - bottom, left, bottom),
                  QRect(0, H - bottom, left, bottom));
        if (right > 0)
            piece(QRect(r.left() + r.width() - right, r.top() + r.height() - bottom, right, bottom),
                  QRect(W - right, H - bottom, right, bottom));
    }
}

void PanelStyle::recolorImage(QImage* image, const QColor& tint)
{
    if (!image)
        return;
    // Each visible pixel keeps its lightness and alpha but takes the tint's HSL hue and
    // saturation. Fully transparent pixels are left as they are.
    const int hue = tint.hslHue();
    const int saturation = tint.hslSaturation();
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            const QColor pixel = image->pixelColor(x, y);
            if (pixel.alpha() == 0)
                continue;
            QColor out = QColor::fromHsl(hue, saturation, pixel.lightness(), pixel.alpha());
            image->setPixelColor(x, y, out);
        }
    }
}

#include "Legibility.h"

#include "shell/Compositing.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsEffect>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTextStream>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

namespace legibility {

namespace {

// Where the widget stands on the screen: its window's place as the display
// shows it (the X server's), or as Qt has it where no display answers
// (offscreen).
QRect shownOnScreen(QWidget* w)
{
    QWidget* window = w->window();
    QRect shown;
    if (window->windowHandle() && displayedGeometry(window->winId(), &shown))
        return QRect(shown.topLeft() + w->mapTo(window, QPoint(0, 0)), w->size());
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The linear light of each 8-bit channel value, computed once: a window's
// check takes it for every pixel it measures.
const std::array<double, 256>& linearChannels()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            t[size_t(i)] = v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

double luminanceOf(QRgb p)
{
    const std::array<double, 256>& c = linearChannels();
    return 0.2126 * c[size_t(qRed(p))] + 0.7152 * c[size_t(qGreen(p))] + 0.0722 * c[size_t(qBlue(p))];
}

double ratioOf(double la, double lb)
{
    const double hi = std::max(la, lb);
    const double lo = std::min(la, lb);
    return (hi + 0.05) / (lo + 0.05);
}

// The most frequent colour of the pixels.
QRgb modeOf(const std::vector<QRgb>& pixels)
{
    QHash<QRgb, int> counts;
    QRgb best = pixels.empty() ? qRgb(0, 0, 0) : pixels.front();
    int bestCount = 0;
    for (QRgb p : pixels) {
        const int n = ++counts[p];
        if (n > bestCount) {
            bestCount = n;
            best = p;
        }
    }
    return best;
}

std::vector<QRgb> pixelsIn(const QImage& image, const QRect& area)
{
    std::vector<QRgb> out;
    const QRect r = area.intersected(image.rect());
    out.reserve(size_t(std::max(0, r.width() * r.height())));
    // The picture is RGB32: a line is an array of pixels.
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            out.push_back(line[x] | 0xff000000u);
    }
    return out;
}

// The pixels of the band `width` wide around area (outside it), within
// `bounds`.
std::vector<QRgb> ringAround(const QImage& image, const QRect& area, int width, const QRect& bounds)
{
    std::vector<QRgb> out;
    const QRect outer = area.adjusted(-width, -width, width, width).intersected(bounds);
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!area.contains(x, y))
                out.push_back(line[x] | 0xff000000u);
    }
    return out;
}

std::vector<double> contrastsAgainst(const std::vector<QRgb>& pixels, QRgb background)
{
    const double lb = luminanceOf(background);
    std::vector<double> out;
    out.reserve(pixels.size());
    for (QRgb p : pixels)
        out.push_back(ratioOf(luminanceOf(p), lb));
    std::sort(out.begin(), out.end());
    return out;
}

double quantile(const std::vector<double>& sorted, double q)
{
    if (sorted.empty())
        return 1.0;
    const size_t i = std::min(sorted.size() - 1, size_t(std::floor(q * double(sorted.size() - 1) + 0.5)));
    return sorted[i];
}

bool isLarge(const QFont& font, const QWidget* w, double scale = 1.0)
{
    double pt = font.pointSizeF();
    if (pt <= 0) {
        const int dpi = w ? w->logicalDpiY() : 96;
        pt = font.pixelSize() * 72.0 / (dpi > 0 ? dpi : 96);
    }
    // As large as it stands on the screen: a view drawn smaller than 1:1
    // (a scene scaled down, its item's font enlarged to keep its size on
    // the screen) shows its texts at the size times the scale.
    pt *= scale;
    return pt >= 18.0 || (font.bold() && pt >= 14.0);
}

QString pathOf(const QWidget* w, const QWidget* window)
{
    QStringList parts;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
        if (p == window)
            break;
    }
    return parts.join(QLatin1Char('/'));
}

// Where and how a text was painted, as the paint engine received it.
struct DrawnText {
    QWidget* widget = nullptr; // the widget whose paint event drew it
    QString text;
    QFont font;
    double scale = 1.0; // how much the painter's transform scales it on the screen
    QRectF box; // the text's advance by its line height, in the window's pixels
    QColor pen; // the colour it was drawn in (invalid when the painter had no pen)
    bool clipped = false; // the painter clipped the drawing
    QRectF clip; // the painter's clip, in the window's pixels
};

// A paint engine that draws nothing and keeps every text item it is given
// with the painter's clip at that moment: rendering a window on it tells
// where each of its texts lands and what the widget let show of it,
// whatever painted it (a style, a delegate, a graphics item, a widget's own
// paint event).
class TextRecorder : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        QPainter* p = painter();
        if (!p || !current)
            return;
        DrawnText d;
        d.widget = current;
        d.text = item.text();
        d.font = item.font();
        const QTransform toDevice = p->deviceTransform();
        d.scale = std::sqrt(std::abs(toDevice.determinant()));
        d.box = toDevice.mapRect(QRectF(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        if (p->pen().style() != Qt::NoPen)
            d.pen = p->pen().color();
        d.clipped = p->hasClipping();
        if (d.clipped)
            d.clip = toDevice.map(p->clipPath()).boundingRect();
        drawn.append(d);
    }
    Type type() const override { return QPaintEngine::User; }

    QWidget* current = nullptr;
    QList<DrawnText> drawn;
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(const QWidget* like) : m_size(like->size()), m_dpiX(like->logicalDpiX()), m_dpiY(like->logicalDpiY()) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    TextRecorder& recorder() { return m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / (m_dpiX * 10);
        case PdmHeightMM:
            return m_size.height() * 254 / (m_dpiY * 10);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_dpiY;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    int m_dpiX, m_dpiY;
    mutable TextRecorder m_engine;
};

// Tells the recorder which widget is painting.
class PaintTracker : public QObject {
public:
    explicit PaintTracker(TextRecorder* recorder) : m_recorder(recorder) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_recorder->current = qobject_cast<QWidget*>(watched);
        return false;
    }

private:
    TextRecorder* m_recorder;
};

// The texts of the window as they are painted. Graphics effects and item
// caches paint into pictures of their own; they are off while recording so
// that the texts reach the recorder.
QList<DrawnText> recordTexts(QWidget* window, const QList<QWidget*>& widgets)
{
    RecordingDevice device(window);
    PaintTracker tracker(&device.recorder());
    QList<QGraphicsEffect*> effects;
    QList<QPair<QGraphicsItem*, QGraphicsItem::CacheMode>> caches;
    for (QWidget* w : widgets) {
        w->installEventFilter(&tracker);
        if (QGraphicsEffect* e = w->graphicsEffect(); e && e->isEnabled()) {
            e->setEnabled(false);
            effects << e;
        }
        if (auto* view = qobject_cast<QGraphicsView*>(w); view && view->scene()) {
            for (QGraphicsItem* item : view->scene()->items()) {
                if (item->cacheMode() != QGraphicsItem::NoCache) {
                    caches.append({item, item->cacheMode()});
                    item->setCacheMode(QGraphicsItem::NoCache);
                }
            }
        }
    }
    window->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    for (QWidget* w : widgets)
        w->removeEventFilter(&tracker);
    for (QGraphicsEffect* e : effects)
        e->setEnabled(true);
    for (const auto& c : caches)
        c.first->setCacheMode(c.second);
    return device.recorder().drawn;
}

// The widget a text is reported on: a scroll area's viewport paints for its
// scroll area.
QWidget* ownerOf(QWidget* w)
{
    if (auto* area = w && w->parentWidget() ? qobject_cast<QAbstractScrollArea*>(w->parentWidget()) : nullptr)
        if (area->viewport() == w)
            return area;
    return w;
}

class Checker {
public:
    Checker(QWidget* window, const QString& page)
        : m_window(window), m_page(page), m_image(window->grab().toImage().convertToFormat(QImage::Format_RGB32))
    {
        // The picture of a high-density screen is scaled to widget pixels.
        if (m_image.size() != window->size())
            m_image = m_image.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    const QImage& picture() const { return m_image; }

    QList<Finding> run()
    {
        QList<QWidget*> widgets = m_window->findChildren<QWidget*>();
        widgets.prepend(m_window);
        QList<QWidget*> shown;
        for (QWidget* w : widgets) {
            if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
                continue;
            if (w != m_window && w->isWindow())
                continue;
            if (visibleRect(w).isEmpty())
                continue;
            shown << w;
            checkWidget(w);
        }
        m_drawn = recordTexts(m_window, shown);
        for (const DrawnText& d : qAsConst(m_drawn))
            checkText(d);
        checkOverlaps();
        checkDropDowns();
        return m_findings;
    }

private:
    // The widget's rectangle in the window, as far as its parents show it.
    QRect visibleRect(QWidget* w) const
    {
        QRect r(w->mapTo(m_window, QPoint(0, 0)), w->size());
        for (QWidget* p = w->parentWidget(); p && p != m_window->parentWidget(); p = p->parentWidget()) {
            r &= QRect(p->mapTo(m_window, QPoint(0, 0)), p->size());
            if (p == m_window)
                break;
        }
        return r & m_image.rect();
    }

    QRect toWindow(QWidget* w, const QRect& r) const { return QRect(w->mapTo(m_window, r.topLeft()), r.size()); }

    void add(QWidget* w, Kind kind, double figure, double needed, const QString& text, const QRect& rectInWindow)
    {
        Finding f;
        f.page = m_page;
        f.path = pathOf(w, m_window);
        f.kind = kind;
        f.figure = figure;
        f.needed = needed;
        f.text = text;
        f.rect = rectInWindow;
        m_findings.append(f);
    }

    // The room of a painted text: the painter's clip within the widget. A
    // side where a parent hides the widget, or where the widget scrolls its
    // content (a view's viewport), is open: what lies beyond it is scrolled
    // out of view, not cut.
    QRectF roomOf(const DrawnText& d) const
    {
        QWidget* painted = d.widget;
        const QRectF own(painted->mapTo(m_window, QPoint(0, 0)), QSizeF(painted->size()));
        const QRectF visible(visibleRect(painted));
        const bool scrolls = painted != ownerOf(painted);
        QRectF room = d.clipped ? (d.clip & own) : own;
        constexpr double far = 1e6;
        auto open = [&](double roomSide, double visibleSide, double ownSide) {
            return std::abs(roomSide - visibleSide) < 0.5 && (scrolls || std::abs(visibleSide - ownSide) >= 0.5);
        };
        if (open(room.left(), visible.left(), own.left()))
            room.setLeft(-far);
        if (open(room.right(), visible.right(), own.right()))
            room.setRight(far);
        if (open(room.top(), visible.top(), own.top()))
            room.setTop(-far);
        if (open(room.bottom(), visible.bottom(), own.bottom()))
            room.setBottom(far);
        return room;
    }

    // How far the text runs out of its room, across and up or down.
    static QPointF overflow(const DrawnText& d, const QRectF& room)
    {
        return QPointF(std::max(0.0, room.left() - d.box.left()) + std::max(0.0, d.box.right() - room.right()),
                       std::max(0.0, room.top() - d.box.top()) + std::max(0.0, d.box.bottom() - room.bottom()));
    }
    // A text may lose a pixel or two of its descent, which holds no ink in
    // most lines.
    static bool isCut(const QPointF& out) { return out.x() >= 1.0 || out.y() > 2.0; }

    // One painted text: whole within what its widget lets show of it, and
    // clear against what lies behind it.
    void checkText(const DrawnText& d)
    {
        QWidget* painted = d.widget;
        QWidget* owner = ownerOf(painted);
        const QString text = d.text;
        // Separators ("--", ":") carry no words; their strokes are thinner
        // than a pixel and are left to the eye.
        if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            return;
        const QRectF room = roomOf(d);
        const QPointF out = overflow(d, room);
        // A text drawn twice in two colours (over a bar and beside it) is
        // whole when one of its drawings is.
        const bool drawnWhole = isCut(out) && std::any_of(m_drawn.begin(), m_drawn.end(), [&](const DrawnText& other) {
            return &other != &d && other.widget == d.widget && other.text == d.text &&
                   (other.box.topLeft() - d.box.topLeft()).manhattanLength() < 0.5 && !isCut(overflow(other, roomOf(other)));
        });
        const QRect boxPixels = d.box.toAlignedRect();
        // A line edit scrolls its text within its frame.
        if (!qobject_cast<QLineEdit*>(owner) && !drawnWhole) {
            if (isCut(out))
                add(owner, Kind::Cut, std::ceil(out.x() >= 1.0 ? out.x() : out.y()),
                    std::ceil(out.x() >= 1.0 ? d.box.width() : d.box.height()), text, boxPixels);
            else if (text.contains(QChar(0x2026)))
                // Elided by the widget: the room did not hold it.
                add(owner, Kind::Cut, 1, std::ceil(d.box.width()), text, boxPixels);
        }
        // Contrast where the text shows; a text partly scrolled out of view
        // is judged where it is shown whole.
        const QRectF showing = room & d.box;
        if (!QRectF(visibleRect(painted)).contains(showing.adjusted(0.5, 0.5, -0.5, -0.5)))
            return;
        const QRect area = showing.toAlignedRect() & m_image.rect();
        if (area.width() < 3 || area.height() < 3)
            return;
        const double needed = (isLarge(d.font, owner, d.scale) || !painted->isEnabled()) ? 3.0 : 4.5;
        double ratio = textContrast(m_image, area, visibleRect(painted), d.pen);
        // An edit draws its selected part again, clipped to the selection,
        // in the selection colours on their own fill: that text lies on what
        // the clip holds, not on what surrounds it.
        auto* edit = qobject_cast<QLineEdit*>(owner);
        if (ratio < needed && edit && edit->hasSelectedText() && d.clipped)
            ratio = std::max(ratio, textContrastOnOwnFill(m_image, area, d.pen));
        if (ratio < needed)
            add(owner, Kind::Contrast, ratio, needed, text, area);
    }

    void mark(QWidget* w, const QString& what, const QRect& rect, bool checked)
    {
        const QRect area = toWindow(w, rect) & visibleRect(w);
        if (area.width() < 3 || area.height() < 3)
            return;
        double ratio = markContrast(m_image, area);
        if (checked) {
            // The mark inside the box against the box's own fill.
            const std::vector<QRgb> inside = pixelsIn(m_image, area.adjusted(1, 1, -1, -1));
            if (!inside.empty())
                ratio = std::min(ratio, quantile(contrastsAgainst(inside, modeOf(inside)), 0.97));
        }
        if (ratio < 3.0)
            add(w, Kind::MarkContrast, ratio, 3.0, what, toWindow(w, rect));
    }

    // What is not text: marks of check and radio boxes and of checkable
    // cells, the arrows of combo and spin boxes, buttons that must draw
    // something.
    void checkWidget(QWidget* w)
    {
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return checkButton(button);
        if (qobject_cast<QHeaderView*>(w))
            return;
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            return checkView(view);
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            m_combos << combo;
            return checkCombo(combo);
        }
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            return checkSpinBox(spin);
    }

    void checkButton(QAbstractButton* b)
    {
        if (b->text().isEmpty()) {
            // The corner of a table is no control a person uses.
            if (qstrcmp(b->metaObject()->className(), "QTableCornerButton") == 0)
                return;
            // A button without text must draw something of its own, and a
            // person must see it: a mark that stands out from the button's
            // own background at 3:1 (a small arrow or cross counts); a
            // disabled button's faded mark at 2:1.
            const QRect area = visibleRect(b).adjusted(2, 2, -2, -2);
            if (area.width() >= 4 && area.height() >= 4) {
                const double needed = b->isEnabled() ? 3.0 : 2.0;
                const std::vector<QRgb> inside = pixelsIn(m_image, area);
                const std::vector<double> contrasts = contrastsAgainst(inside, modeOf(inside));
                const size_t standing = size_t(std::count_if(contrasts.begin(), contrasts.end(),
                                                             [needed](double c) { return c >= needed; }));
                if (standing < 6)
                    add(b, Kind::Empty, contrasts.empty() ? 1.0 : contrasts.back(), needed, QString(),
                        toWindow(b, b->rect()));
            }
            return;
        }
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            const bool radio = qobject_cast<QRadioButton*>(b);
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            opt.icon = b->icon();
            opt.iconSize = b->iconSize();
            opt.state |= b->isChecked() ? QStyle::State_On : QStyle::State_Off;
            const QRect indicator = b->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
            mark(b, radio ? QStringLiteral("radio mark") : QStringLiteral("check mark"), indicator, b->isChecked());
        }
    }

    void checkIndexMark(QAbstractItemView* view, const QModelIndex& index)
    {
        const QVariant check = index.data(Qt::CheckStateRole);
        if (!check.isValid() || !(index.flags() & Qt::ItemIsUserCheckable))
            return;
        const QRect rect = view->visualRect(index);
        if (rect.width() <= 0 || rect.height() <= 0 || !rect.intersects(view->viewport()->rect()) || view->indexWidget(index))
            return;
        QStyleOptionViewItem opt;
        opt.initFrom(view);
        opt.widget = view;
        opt.rect = rect;
        opt.font = view->font();
        opt.fontMetrics = QFontMetrics(opt.font);
        opt.features |= QStyleOptionViewItem::HasCheckIndicator;
        opt.checkState = Qt::CheckState(check.toInt());
        if (!index.data(Qt::DisplayRole).toString().isEmpty())
            opt.features |= QStyleOptionViewItem::HasDisplay;
        if (index.data(Qt::DecorationRole).isValid())
            opt.features |= QStyleOptionViewItem::HasDecoration;
        const QPoint offset = view->viewport()->mapTo(view, QPoint(0, 0));
        const QRect indicator = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, view);
        mark(view, QStringLiteral("check mark of %1,%2").arg(index.row()).arg(index.column()), indicator.translated(offset),
             opt.checkState != Qt::Unchecked);
    }

    void walkRows(QAbstractItemView* view, const QModelIndex& parent, int& budget)
    {
        QAbstractItemModel* model = view->model();
        auto* tree = qobject_cast<QTreeView*>(view);
        const int rows = model->rowCount(parent);
        const int columns = model->columnCount(parent);
        for (int r = 0; r < rows && budget > 0; ++r) {
            for (int c = 0; c < columns && budget > 0; ++c) {
                --budget;
                checkIndexMark(view, model->index(r, c, parent));
            }
            const QModelIndex first = model->index(r, 0, parent);
            if (tree && tree->isExpanded(first) && model->hasChildren(first))
                walkRows(view, first, budget);
        }
    }

    void checkView(QAbstractItemView* view)
    {
        if (!view->model())
            return;
        int budget = 2000;
        walkRows(view, view->rootIndex(), budget);
    }

    void checkCombo(QComboBox* combo)
    {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        opt.frame = combo->hasFrame();
        opt.currentText = combo->currentText();
        opt.currentIcon = combo->itemIcon(combo->currentIndex());
        opt.iconSize = combo->iconSize();
        QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo);
        if (arrow.width() >= 6 && arrow.height() >= 6) {
            const std::vector<QRgb> inside = pixelsIn(m_image, toWindow(combo, arrow.adjusted(1, 1, -1, -1)) & visibleRect(combo));
            const double drawn = quantile(contrastsAgainst(inside, modeOf(inside)), 0.98);
            if (!inside.empty() && drawn < 3.0)
                add(combo, Kind::MarkContrast, drawn, 3.0, QStringLiteral("drop-down arrow"), toWindow(combo, arrow));
        }
    }

    // Where a painted text shows: its box within the painter's clip and what
    // the parents let show of its widget.
    QRectF shownPart(const DrawnText& d) const
    {
        QRectF room = QRectF(visibleRect(d.widget));
        if (d.clipped)
            room &= d.clip;
        return d.box & room;
    }

    static bool hasWords(const QString& text)
    {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
    }

    // Two texts drawn over each other (a date over an hour of a ruler, a
    // label over its neighbour): neither reads. A text drawn twice in the
    // same place (in two colours) is one text.
    void checkOverlaps()
    {
        QSet<QPair<QString, QString>> told;
        for (int i = 0; i < m_drawn.size(); ++i) {
            const DrawnText& a = m_drawn.at(i);
            if (!hasWords(a.text))
                continue;
            const QRectF shownA = shownPart(a);
            if (shownA.width() < 3 || shownA.height() < 3)
                continue;
            for (int j = i + 1; j < m_drawn.size(); ++j) {
                const DrawnText& b = m_drawn.at(j);
                if (!hasWords(b.text))
                    continue;
                if (a.text == b.text && (a.box.topLeft() - b.box.topLeft()).manhattanLength() < 2.0)
                    continue;
                const QRectF shownB = shownPart(b);
                if (shownB.width() < 3 || shownB.height() < 3)
                    continue;
                const QRectF both = shownA & shownB;
                const double smaller = std::min(shownA.width() * shownA.height(), shownB.width() * shownB.height());
                if (both.width() < 2 || both.height() < 2 || both.width() * both.height() < 0.25 * smaller)
                    continue;
                const QPair<QString, QString> pair(a.text, b.text);
                if (told.contains(pair))
                    continue;
                told.insert(pair);
                add(ownerOf(b.widget), Kind::Overlap, std::ceil(both.width()), 0, a.text + QLatin1String(" / ") + b.text,
                    both.toAlignedRect());
            }
        }
    }

    // What decides how a combo box's list looks: the style sheets of the box
    // and its parents, and its palette; and whether its entries (with their
    // icons) are wider than the box, where the list may cut them.
    static QString lookOf(QComboBox* combo)
    {
        QString look = QString::number(combo->palette().cacheKey());
        if (combo->view()->sizeHintForColumn(combo->modelColumn()) > combo->width())
            look += QLatin1String("|wide");
        for (QWidget* w = combo; w; w = w->parentWidget())
            look += QLatin1Char('|') + w->objectName() + QLatin1Char(':') + w->styleSheet();
        return look;
    }

    // The drop-down lists as a person reads them: open, their current entry
    // highlighted. One list of each look is opened (the same style sheets
    // draw the others alike); its findings are the window's, under the
    // combo box's path.
    void checkDropDowns()
    {
        QSet<QString> looks;
        for (QComboBox* combo : qAsConst(m_combos)) {
            if (!combo->isEnabled() || combo->count() == 0 || looks.contains(lookOf(combo)))
                continue;
            looks.insert(lookOf(combo));
            combo->showPopup();
            QWidget* popup = combo->view()->window();
            QElapsedTimer clock;
            clock.start();
            // The list shows within a moment; a list that never shows is
            // reported as a list nobody sees.
            while (!(popup->isVisible() && combo->view()->isVisible()) && clock.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (!popup->isVisible()) {
                add(combo, Kind::Empty, 1.0, 3.0, QStringLiteral("drop-down list never opened"), toWindow(combo, combo->rect()));
                continue;
            }
            // The list opens at its box: below, above or over it, never away
            // from it (in a corner of the screen). Both as the display shows
            // them: Qt places the list by its own idea of where the box's
            // window stands, which can be wrong (then list and box agree in
            // Qt's coordinates and stand apart on the screen).
            const QRect box = shownOnScreen(combo);
            const QRect opened = shownOnScreen(popup);
            const int apartX = qMax(0, qMax(box.left() - opened.right(), opened.left() - box.right()));
            const int apartY = qMax(0, qMax(box.top() - opened.bottom(), opened.top() - box.bottom()));
            if (qMax(apartX, apartY) > 4)
                add(combo, Kind::Misplaced, qMax(apartX, apartY), 0, QStringLiteral("drop-down list opens away from its box"),
                    toWindow(combo, combo->rect()));
            // The entry under the pointer is the highlighted one: the list
            // opens with the pointer on the current entry.
            QAbstractItemView* view = combo->view();
            const QModelIndex current = view->model()->index(combo->currentIndex(), combo->modelColumn(), combo->rootModelIndex());
            view->setCurrentIndex(current);
            view->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
            const QPoint on = view->visualRect(current).center();
            QMouseEvent move(QEvent::MouseMove, on, view->viewport()->mapToGlobal(on), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(view->viewport(), &move);
            QCoreApplication::processEvents();
            const QPoint offset = popup->mapToGlobal(QPoint(0, 0)) - m_window->mapToGlobal(QPoint(0, 0));
            Checker list(popup, m_page);
            for (Finding f : list.run()) {
                f.path = pathOf(combo, m_window) + QLatin1String("/drop-down/") + f.path;
                f.rect.translate(offset);
                m_findings.append(f);
            }
            combo->hidePopup();
        }
    }

    void checkSpinBox(QAbstractSpinBox* spin)
    {
        if (spin->buttonSymbols() == QAbstractSpinBox::NoButtons)
            return;
        QStyleOptionSpinBox opt;
        opt.initFrom(spin);
        opt.buttonSymbols = spin->buttonSymbols();
        opt.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxEditField;
        opt.frame = spin->hasFrame();
        opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        for (QStyle::SubControl sc : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
            const QRect r = spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, sc, spin);
            if (r.width() < 5 || r.height() < 5)
                continue;
            const std::vector<QRgb> inside = pixelsIn(m_image, toWindow(spin, r.adjusted(1, 1, -1, -1)) & visibleRect(spin));
            if (inside.empty())
                continue;
            const double drawn = quantile(contrastsAgainst(inside, modeOf(inside)), 0.98);
            if (drawn < 3.0)
                add(spin, Kind::MarkContrast, drawn, 3.0,
                    sc == QStyle::SC_SpinBoxUp ? QStringLiteral("up arrow") : QStringLiteral("down arrow"), toWindow(spin, r));
        }
    }

    QWidget* m_window;
    QString m_page;
    QImage m_image;
    QList<DrawnText> m_drawn;
    QList<Finding> m_findings;
    QList<QComboBox*> m_combos;
};

} // namespace

namespace {

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The contrast of the ink in `inside` against the background of `ring`. The
// ink of a text drawn in a known colour is what lies nearer that colour than
// the background: a picture drawn through the letters is no ink of them.
double inkContrast(const std::vector<QRgb>& insideAll, const std::vector<QRgb>& ring, const QColor& pen)
{
    const QRgb background = modeOf(ring.empty() ? insideAll : ring);
    std::vector<QRgb> inside;
    if (pen.isValid()) {
        const QRgb ink = pen.rgb();
        for (QRgb p : insideAll)
            if (distance(p, ink) < distance(p, background))
                inside.push_back(p);
    } else {
        inside = insideAll;
    }
    // How much the background itself varies (gradients, a border passing
    // by): ink is what stands out more than that.
    const double spread = ring.empty() ? 1.0 : quantile(contrastsAgainst(ring, background), 0.8);
    const double threshold = std::max(1.2, spread * 1.1);
    std::vector<double> ink;
    for (double c : contrastsAgainst(inside, background))
        if (c > threshold)
            ink.push_back(c);
    if (ink.size() < 3)
        return 1.0;
    // Glyph stems fully covered by ink, not their antialiased edges; a short
    // thin text ("--", ".") has only a few such pixels.
    return quantile(ink, ink.size() < 40 ? 1.0 : 0.9);
}

} // namespace

double textContrast(const QImage& image, const QRect& areaIn, const QRect& within, const QColor& pen)
{
    const QRect area = areaIn.intersected(image.rect());
    if (area.isEmpty())
        return 21.0;
    const std::vector<QRgb> inside = pixelsIn(image, area);
    const double around = inkContrast(inside, ringAround(image, area, 2, image.rect()), pen);
    if (within.isNull())
        return around;
    // The background may also be read inside the text's widget only: a
    // border just beyond the widget's edge, which the text nearly touches,
    // is no background of it. The text reads as well as either shows.
    const std::vector<QRgb> ring = ringAround(image, area, 2, within & image.rect());
    return ring.size() < 8 ? around : std::max(around, inkContrast(inside, ring, pen));
}

double textContrastOnOwnFill(const QImage& image, const QRect& areaIn, const QColor& pen)
{
    const QRect area = areaIn.intersected(image.rect());
    if (area.isEmpty())
        return 21.0;
    return inkContrast(pixelsIn(image, area), {}, pen);
}

double markContrast(const QImage& image, const QRect& areaIn)
{
    const QRect area = areaIn.intersected(image.rect());
    if (area.isEmpty())
        return 21.0;
    std::vector<QRgb> ring = ringAround(image, area, 3, image.rect());
    const std::vector<QRgb> inside = pixelsIn(image, area);
    const QRgb background = modeOf(ring.empty() ? inside : ring);
    return quantile(contrastsAgainst(inside, background), 0.95);
}

QList<Finding> check(QWidget* window, const QString& page, QImage* picture)
{
    Checker checker(window, page);
    QList<Finding> found = checker.run();
    if (picture)
        *picture = checker.picture();
    return found;
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Contrast:
        return QStringLiteral("contrast");
    case Kind::MarkContrast:
        return QStringLiteral("mark");
    case Kind::Cut:
        return QStringLiteral("cut");
    case Kind::Empty:
        return QStringLiteral("empty");
    case Kind::Overlap:
        return QStringLiteral("overlap");
    case Kind::Misplaced:
        return QStringLiteral("misplaced");
    }
    return QString();
}

QString describe(const Finding& f)
{
    QString figure;
    if (f.kind == Kind::Cut)
        figure = QStringLiteral("%1 px short of %2 px").arg(f.figure, 0, 'f', 0).arg(f.needed, 0, 'f', 0);
    else if (f.kind == Kind::Overlap)
        figure = QStringLiteral("%1 px over each other").arg(f.figure, 0, 'f', 0);
    else if (f.kind == Kind::Misplaced)
        figure = QStringLiteral("%1 px away from its box").arg(f.figure, 0, 'f', 0);
    else
        figure = QStringLiteral("%1:1 (needs %2:1)").arg(f.figure, 0, 'f', 2).arg(f.needed, 0, 'f', 1);
    return QStringLiteral("%1\t%2\t%3\t%4\t\"%5\"").arg(f.page, f.path, kindName(f.kind), figure, f.text);
}

bool AllowList::load(const QString& file, QString* error)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(file);
        return false;
    }
    QTextStream ts(&in);
    ts.setCodec("UTF-8");
    int lineNo = 0;
    while (!ts.atEnd()) {
        const QString line = ts.readLine();
        ++lineNo;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() < 4 || parts.at(3).trimmed().isEmpty()) {
            if (error)
                *error = QStringLiteral("%1:%2: needs page, path, kind and a reason, tab-separated").arg(file).arg(lineNo);
            return false;
        }
        m_entries.append({parts.at(0), parts.at(1), parts.at(2)});
    }
    return true;
}

namespace {

// A wildcard where '*' stands for any text ('/' included) and '?' for one
// character; the whole text must match.
QRegularExpression wildcard(const QString& pattern)
{
    QString rx;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            rx += QLatin1String(".*");
        else if (c == QLatin1Char('?'))
            rx += QLatin1Char('.');
        else
            rx += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QLatin1String("\\A(?:") + rx + QLatin1String(")\\z"));
}

} // namespace

bool AllowList::allows(const Finding& f) const
{
    for (const Entry& e : m_entries) {
        const QRegularExpression page = wildcard(e.page);
        const QRegularExpression path = wildcard(e.path);
        if (page.match(f.page).hasMatch() && path.match(f.path).hasMatch() &&
            (e.kind == QLatin1String("*") || e.kind == kindName(f.kind)))
            return true;
    }
    return false;
}

bool saveOutlined(const QImage& picture, const QList<Finding>& findings, const QString& file)
{
    QImage image = picture;
    QPainter p(&image);
    p.setPen(QPen(Qt::red, 2));
    p.setBrush(Qt::NoBrush);
    for (const Finding& f : findings)
        p.drawRect(f.rect.adjusted(-1, -1, 1, 1));
    p.end();
    return image.save(file);
}

} // namespace legibility

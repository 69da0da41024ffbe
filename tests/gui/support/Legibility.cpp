#include "Legibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QTextStream>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace legibility {

namespace {

double channel(double v)
{
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminanceOf(QRgb p)
{
    return 0.2126 * channel(qRed(p)) + 0.7152 * channel(qGreen(p)) + 0.0722 * channel(qBlue(p));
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
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            out.push_back(image.pixel(x, y) | 0xff000000u);
    return out;
}

// The pixels of the band `width` wide around area (outside it).
std::vector<QRgb> ringAround(const QImage& image, const QRect& area, int width)
{
    std::vector<QRgb> out;
    const QRect outer = area.adjusted(-width, -width, width, width).intersected(image.rect());
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!area.contains(x, y))
                out.push_back(image.pixel(x, y) | 0xff000000u);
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

// Text with its mnemonic marks taken out ("&&" stays one '&').
QString withoutMnemonic(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        out.append(text.at(i));
    }
    return out;
}

int widestLine(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

bool isLarge(const QFont& font, const QWidget* w)
{
    double pt = font.pointSizeF();
    if (pt <= 0) {
        const int dpi = w ? w->logicalDpiY() : 96;
        pt = font.pixelSize() * 72.0 / (dpi > 0 ? dpi : 96);
    }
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

class Checker {
public:
    Checker(QWidget* window, const QString& page)
        : m_window(window), m_page(page), m_image(window->grab().toImage().convertToFormat(QImage::Format_RGB32))
    {
        // The picture of a high-density screen is scaled to widget pixels.
        if (m_image.size() != window->size())
            m_image = m_image.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    QList<Finding> run()
    {
        QList<QWidget*> widgets = m_window->findChildren<QWidget*>();
        widgets.prepend(m_window);
        for (QWidget* w : widgets) {
            if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
                continue;
            if (w != m_window && w->isWindow())
                continue;
            if (visibleRect(w).isEmpty())
                continue;
            checkWidget(w);
        }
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

    void add(QWidget* w, Kind kind, double figure, double needed, const QString& text, const QRect& rectInWidget)
    {
        Finding f;
        f.page = m_page;
        f.path = pathOf(w, m_window);
        f.kind = kind;
        f.figure = figure;
        f.needed = needed;
        f.text = text;
        f.rect = toWindow(w, rectInWidget);
        m_findings.append(f);
    }

    // Contrast of a text drawn in inkRect (widget coordinates), when that
    // part of the widget is on the screen.
    void contrast(QWidget* w, const QString& text, const QRect& inkRect, const QFont& font)
    {
        const QRect ink = toWindow(w, inkRect);
        const QRect area = ink & visibleRect(w);
        if (area.width() < 3 || area.height() < 3 || text.trimmed().isEmpty())
            return;
        // Separators ("--", ":") carry no words; their strokes are thinner
        // than a pixel and are left to the eye.
        if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            return;
        // Text scrolled partly out of its view is judged where it is shown
        // whole (a header section at the edge of a table).
        if (area != ink)
            return;
        const double needed = (isLarge(font, w) || !w->isEnabled()) ? 3.0 : 4.5;
        const double ratio = textContrast(m_image, area);
        if (ratio < needed)
            add(w, Kind::Contrast, ratio, needed, text, inkRect);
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
            add(w, Kind::MarkContrast, ratio, 3.0, what, rect);
    }

    void cut(QWidget* w, const QString& text, int needed, int room, const QRect& rect)
    {
        if (needed > room && !text.trimmed().isEmpty())
            add(w, Kind::Cut, needed - room, needed, text, rect);
    }

    void checkWidget(QWidget* w)
    {
        if (auto* label = qobject_cast<QLabel*>(w))
            return checkLabel(label);
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return checkButton(button);
        if (auto* box = qobject_cast<QGroupBox*>(w))
            return checkGroupBox(box);
        if (auto* bar = qobject_cast<QTabBar*>(w))
            return checkTabBar(bar);
        if (auto* header = qobject_cast<QHeaderView*>(w))
            return checkHeader(header);
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            return checkView(view);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return checkCombo(combo);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return checkLineEdit(edit);
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            return checkSpinBox(spin);
    }

    void checkLabel(QLabel* label)
    {
        QString text = label->text();
        if (text.isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
            return;
        QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        const QFontMetrics fm(label->font());
        int indent = label->indent();
        if (indent < 0)
            indent = label->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QSize size;
        if (rich || label->wordWrap()) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            if (rich)
                doc.setHtml(text);
            else
                doc.setPlainText(text);
            if (rich)
                text = doc.toPlainText();
            if (label->wordWrap()) {
                doc.setTextWidth(room.width());
                // A single word wider than the room spills out of it.
                size = QSize(int(std::ceil(std::max<qreal>(doc.idealWidth(), 0))), int(std::ceil(doc.size().height())));
            } else {
                size = QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
            }
        } else {
            const int lines = text.count(QLatin1Char('\n')) + 1;
            size = QSize(widestLine(fm, text), lines * fm.height() + (lines - 1) * fm.leading());
        }
        cut(label, text, size.width(), room.width(), room);
        // A text taller than its room shows cut at the top and the bottom;
        // one line is allowed a pixel or two of its descent.
        if (size.height() - 2 > room.height())
            add(label, Kind::Cut, size.height() - room.height(), size.height(), text, room);
        const QRect ink = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                              size.boundedTo(room.size()), room);
        contrast(label, text, ink, label->font());
    }

    void checkButton(QAbstractButton* b)
    {
        const QString text = withoutMnemonic(b->text());
        const QFontMetrics fm(b->font());
        QStyle* style = b->style();
        if (text.isEmpty()) {
            // The corner of a table is no control a person uses.
            if (qstrcmp(b->metaObject()->className(), "QTableCornerButton") == 0)
                return;
            // A button without text must draw something of its own.
            const QRect area = visibleRect(b).adjusted(2, 2, -2, -2);
            if (area.width() >= 4 && area.height() >= 4) {
                // Something is drawn when a few pixels stand out from the
                // button's own background (a small arrow counts).
                const std::vector<QRgb> inside = pixelsIn(m_image, area);
                const std::vector<double> contrasts = contrastsAgainst(inside, modeOf(inside));
                const size_t standing = size_t(std::count_if(contrasts.begin(), contrasts.end(),
                                                             [](double c) { return c >= 2.0; }));
                if (standing < 6)
                    add(b, Kind::Empty, contrasts.empty() ? 1.0 : contrasts.back(), 2.0, QString(), b->rect());
            }
            return;
        }
        const int iconRoom = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        if (auto* push = qobject_cast<QPushButton*>(b)) {
            QStyleOptionButton opt;
            opt.initFrom(push);
            opt.text = push->text();
            opt.icon = push->icon();
            opt.iconSize = push->iconSize();
            if (push->isFlat())
                opt.features |= QStyleOptionButton::Flat;
            if (push->menu())
                opt.features |= QStyleOptionButton::HasMenu;
            QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
            int extra = iconRoom;
            if (push->menu())
                extra += style->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, push);
            cut(push, text, fm.horizontalAdvance(text) + extra, room.width(), room);
            const QRect ink = QStyle::alignedRect(push->layoutDirection(), Qt::AlignCenter,
                                                  QSize(std::min(fm.horizontalAdvance(text), room.width()), fm.height()),
                                                  room.adjusted(iconRoom, 0, 0, 0));
            contrast(push, text, ink, push->font());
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
            const QRect room = style->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                     &opt, b);
            const QRect indicator = style->subElementRect(
                radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
            cut(b, text, fm.horizontalAdvance(text) + iconRoom, room.width(), room);
            // The text follows the icon on the leading side: on the right of
            // a box laid out right to left, against its indicator.
            const bool rtl = b->layoutDirection() == Qt::RightToLeft;
            const QRect textRoom = room.adjusted(rtl ? 0 : iconRoom, 0, rtl ? -iconRoom : 0, 0);
            const QRect ink = QStyle::alignedRect(b->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                                  QSize(std::min(fm.horizontalAdvance(text), std::max(0, textRoom.width())),
                                                        fm.height()),
                                                  textRoom);
            contrast(b, text, ink, b->font());
            mark(b, radio ? QStringLiteral("radio mark") : QStringLiteral("check mark"), indicator, b->isChecked());
            return;
        }
        if (auto* tool = qobject_cast<QToolButton*>(b)) {
            Qt::ToolButtonStyle tbStyle = tool->toolButtonStyle();
            if (tbStyle == Qt::ToolButtonFollowStyle)
                tbStyle = Qt::ToolButtonStyle(style->styleHint(QStyle::SH_ToolButtonStyle, nullptr, tool));
            if (tbStyle == Qt::ToolButtonIconOnly && !tool->icon().isNull())
                return;
            if (tool->icon().isNull())
                tbStyle = Qt::ToolButtonTextOnly;
            const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool);
            QRect room = tool->rect().adjusted(frame, frame, -frame, -frame);
            if (tool->popupMode() == QToolButton::MenuButtonPopup)
                room.setRight(room.right() - style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, tool));
            // A tool button draws each line of its text on its own.
            const int advance = widestLine(fm, text);
            const int textHeight = (text.count(QLatin1Char('\n')) + 1) * fm.height();
            int needed = advance;
            QRect ink;
            if (tbStyle == Qt::ToolButtonTextBesideIcon) {
                needed += iconRoom;
                ink = QStyle::alignedRect(tool->layoutDirection(), Qt::AlignCenter,
                                          QSize(std::min(advance, room.width() - iconRoom), textHeight),
                                          room.adjusted(iconRoom, 0, 0, 0));
            } else if (tbStyle == Qt::ToolButtonTextUnderIcon) {
                const QRect under(room.left(), room.bottom() - textHeight - 1, room.width(), textHeight);
                ink = QStyle::alignedRect(tool->layoutDirection(), Qt::AlignCenter,
                                          QSize(std::min(advance, room.width()), textHeight), under);
            } else {
                ink = QStyle::alignedRect(tool->layoutDirection(), Qt::AlignCenter,
                                          QSize(std::min(advance, room.width()), textHeight), room);
            }
            cut(tool, text, needed, room.width(), room);
            contrast(tool, text, ink, tool->font());
            return;
        }
        // Another kind of button: its text in its whole rectangle.
        cut(b, text, fm.horizontalAdvance(text) + iconRoom, b->width(), b->rect());
    }

    void checkGroupBox(QGroupBox* box)
    {
        const QString text = withoutMnemonic(box->title());
        if (text.isEmpty())
            return;
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = box->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
        const QFontMetrics fm(box->font());
        cut(box, text, label.left() + fm.horizontalAdvance(text), box->width(), label);
        contrast(box, text, label.intersected(box->rect()), box->font());
    }

    void checkTabBar(QTabBar* bar)
    {
        const QFontMetrics fm(bar->font());
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const QString text = withoutMnemonic(bar->tabText(i));
            if (text.isEmpty())
                continue;
            QStyleOptionTab opt;
            opt.initFrom(bar);
            opt.rect = bar->tabRect(i);
            opt.text = bar->tabText(i);
            opt.shape = bar->shape();
            opt.icon = bar->tabIcon(i);
            opt.iconSize = bar->iconSize();
            if (i == bar->currentIndex())
                opt.state |= QStyle::State_Selected;
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
            const int iconRoom = opt.icon.isNull() ? 0 : bar->iconSize().width() + 4;
            cut(bar, text, fm.horizontalAdvance(text) + iconRoom, room.width() + iconRoom, room);
            const QRect ink = QStyle::alignedRect(bar->layoutDirection(), Qt::AlignCenter,
                                                  QSize(std::min(fm.horizontalAdvance(text), room.width()), fm.height()),
                                                  room);
            contrast(bar, text, ink, bar->font());
        }
    }

    void checkHeader(QHeaderView* header)
    {
        QAbstractItemModel* model = header->model();
        if (!model || header->isHidden())
            return;
        const QFontMetrics fm(header->font());
        const int count = header->count();
        for (int logical = 0; logical < count; ++logical) {
            if (header->isSectionHidden(logical))
                continue;
            const int pos = header->sectionViewportPosition(logical);
            const int size = header->sectionSize(logical);
            const bool horizontal = header->orientation() == Qt::Horizontal;
            const QRect section = horizontal ? QRect(pos, 0, size, header->height()) : QRect(0, pos, header->width(), size);
            if (size <= 0 || !section.intersects(header->viewport()->rect()))
                continue;
            const QString text = model->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            QStyleOptionHeader opt;
            opt.initFrom(header);
            opt.rect = section;
            opt.section = logical;
            opt.text = text;
            opt.orientation = header->orientation();
            opt.textAlignment = header->defaultAlignment();
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
                opt.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                    : QStyleOptionHeader::SortUp;
            const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
            const int needed = widestLine(fm, text);
            cut(header, QStringLiteral("%1 (section %2)").arg(text).arg(logical), needed, room.width(), section);
            const int lines = text.count(QLatin1Char('\n')) + 1;
            const QRect ink = QStyle::alignedRect(header->layoutDirection(), opt.textAlignment,
                                                  QSize(std::min(needed, room.width()), lines * fm.height()).boundedTo(room.size()),
                                                  room);
            contrast(header, text, ink.translated(0, 0), header->font());
        }
    }

    void checkIndex(QAbstractItemView* view, const QModelIndex& index)
    {
        QRect rect = view->visualRect(index);
        if (rect.width() <= 0 || rect.height() <= 0 || !rect.intersects(view->viewport()->rect()))
            return;
        if (view->indexWidget(index))
            return;
        QWidget* vp = view->viewport();
        const QString text = index.data(Qt::DisplayRole).toString();
        QStyleOptionViewItem opt;
        opt.initFrom(view);
        opt.widget = view;
        opt.rect = rect;
        opt.font = view->font();
        const QVariant font = index.data(Qt::FontRole);
        if (font.isValid())
            opt.font = qvariant_cast<QFont>(font).resolve(opt.font);
        opt.fontMetrics = QFontMetrics(opt.font);
        const QVariant align = index.data(Qt::TextAlignmentRole);
        opt.displayAlignment = align.isValid() ? Qt::Alignment(align.toInt()) : (Qt::AlignLeft | Qt::AlignVCenter);
        opt.decorationSize = view->iconSize().isValid()
                                 ? view->iconSize()
                                 : QSize(view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view),
                                         view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view));
        opt.textElideMode = view->textElideMode();
        if (!text.isEmpty()) {
            opt.features |= QStyleOptionViewItem::HasDisplay;
            opt.text = text;
        }
        const QVariant decoration = index.data(Qt::DecorationRole);
        if (decoration.isValid()) {
            opt.features |= QStyleOptionViewItem::HasDecoration;
            if (decoration.canConvert<QPixmap>() && !decoration.canConvert<QIcon>())
                opt.decorationSize = qvariant_cast<QPixmap>(decoration).size();
        }
        const QVariant check = index.data(Qt::CheckStateRole);
        const bool checkable = check.isValid() && (index.flags() & Qt::ItemIsUserCheckable);
        if (checkable) {
            opt.features |= QStyleOptionViewItem::HasCheckIndicator;
            opt.checkState = Qt::CheckState(check.toInt());
        }
        QStyle* style = view->style();
        const QPoint offset = vp->mapTo(view, QPoint(0, 0));
        if (checkable) {
            const QRect indicator = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, view);
            mark(view, QStringLiteral("check mark of %1,%2").arg(index.row()).arg(index.column()),
                 indicator.translated(offset), opt.checkState != Qt::Unchecked);
        }
        if (text.isEmpty())
            return;
        // Rows that a delegate of the page paints its own way are left to
        // the checks of that page.
        QAbstractItemDelegate* delegate = view->itemDelegate(index);
        const QByteArray delegateClass = delegate ? QByteArray(delegate->metaObject()->className()) : QByteArray();
        if (delegateClass != "QStyledItemDelegate" && delegateClass != "QItemDelegate")
            return;
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view).adjusted(margin, 0, -margin, 0);
        const QFontMetrics fm(opt.font);
        const int needed = widestLine(fm, text);
        const QString where = QStringLiteral("%1 (cell %2,%3)").arg(text).arg(index.row()).arg(index.column());
        // A cell cut only because the view scrolls sideways is fine: the
        // check is against the cell, not the viewport.
        cut(view, where, needed, room.width(), room.translated(offset));
        const int lines = text.count(QLatin1Char('\n')) + 1;
        const QRect ink = QStyle::alignedRect(view->layoutDirection(), opt.displayAlignment,
                                              QSize(std::min(needed, room.width()), lines * fm.height()).boundedTo(room.size()),
                                              room);
        contrast(view, text, ink.translated(offset) & vp->geometry(), opt.font);
    }

    void walkRows(QAbstractItemView* view, const QModelIndex& parent, int& budget)
    {
        QAbstractItemModel* model = view->model();
        auto* tree = qobject_cast<QTreeView*>(view);
        const int rows = model->rowCount(parent);
        const int columns = model->columnCount(parent);
        for (int r = 0; r < rows && budget > 0; ++r) {
            for (int c = 0; c < columns && budget > 0; ++c) {
                const QModelIndex index = model->index(r, c, parent);
                --budget;
                checkIndex(view, index);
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
        if (combo->isEditable())
            return; // its line edit is checked on its own
        const QString text = combo->currentText();
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = false;
        opt.frame = combo->hasFrame();
        opt.currentText = text;
        opt.currentIcon = combo->itemIcon(combo->currentIndex());
        opt.iconSize = combo->iconSize();
        const QRect room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        const QFontMetrics fm(combo->font());
        const int iconRoom = opt.currentIcon.isNull() ? 0 : opt.iconSize.width() + 4;
        cut(combo, text, fm.horizontalAdvance(text) + iconRoom, room.width(), room);
        const QRect ink(room.left() + iconRoom, room.top() + (room.height() - fm.height()) / 2,
                        std::min(fm.horizontalAdvance(text), std::max(0, room.width() - iconRoom)), fm.height());
        contrast(combo, text, ink, combo->font());
        QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo);
        if (arrow.width() >= 6 && arrow.height() >= 6) {
            const std::vector<QRgb> inside = pixelsIn(m_image, toWindow(combo, arrow.adjusted(1, 1, -1, -1)) & visibleRect(combo));
            const double drawn = quantile(contrastsAgainst(inside, modeOf(inside)), 0.98);
            if (!inside.empty() && drawn < 3.0)
                add(combo, Kind::MarkContrast, drawn, 3.0, QStringLiteral("drop-down arrow"), arrow);
        }
    }

    void checkLineEdit(QLineEdit* edit)
    {
        if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return;
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.rect = edit->rect();
        opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        const QMargins m = edit->textMargins();
        const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).marginsRemoved(m).adjusted(2, 0, -2, 0);
        const QFontMetrics fm(edit->font());
        const QRect ink = QStyle::alignedRect(edit->layoutDirection(), QStyle::visualAlignment(edit->layoutDirection(), edit->alignment()),
                                              QSize(std::min(fm.horizontalAdvance(edit->text()), room.width()), fm.height()).boundedTo(room.size()), room);
        contrast(edit, edit->text(), ink, edit->font());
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
                    sc == QStyle::SC_SpinBoxUp ? QStringLiteral("up arrow") : QStringLiteral("down arrow"), r);
        }
    }

    QWidget* m_window;
    QString m_page;
    QImage m_image;
    QList<Finding> m_findings;
};

} // namespace

double textContrast(const QImage& image, const QRect& areaIn)
{
    const QRect area = areaIn.intersected(image.rect());
    if (area.isEmpty())
        return 21.0;
    std::vector<QRgb> ring = ringAround(image, area, 2);
    const std::vector<QRgb> inside = pixelsIn(image, area);
    const QRgb background = modeOf(ring.empty() ? inside : ring);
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

double markContrast(const QImage& image, const QRect& areaIn)
{
    const QRect area = areaIn.intersected(image.rect());
    if (area.isEmpty())
        return 21.0;
    std::vector<QRgb> ring = ringAround(image, area, 3);
    const std::vector<QRgb> inside = pixelsIn(image, area);
    const QRgb background = modeOf(ring.empty() ? inside : ring);
    return quantile(contrastsAgainst(inside, background), 0.95);
}

QList<Finding> check(QWidget* window, const QString& page)
{
    return Checker(window, page).run();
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
    }
    return QString();
}

QString describe(const Finding& f)
{
    QString figure;
    if (f.kind == Kind::Cut)
        figure = QStringLiteral("%1 px short of %2 px").arg(f.figure, 0, 'f', 0).arg(f.needed, 0, 'f', 0);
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

bool saveOutlined(QWidget* window, const QList<Finding>& findings, const QString& file)
{
    QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    p.setPen(QPen(Qt::red, 2));
    p.setBrush(Qt::NoBrush);
    for (const Finding& f : findings)
        p.drawRect(f.rect.adjusted(-1, -1, 1, 1));
    p.end();
    return image.save(file);
}

} // namespace legibility

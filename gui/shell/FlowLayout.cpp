/*
 * Lays items out left to right in rows, starting a new row when an item would pass the right edge;
 * each row is as high as its tallest item. arrangeRows serves both setGeometry, which places the
 * items, and heightForWidth, which only measures. A negative gap takes its value from the parent
 * widget's style or the parent layout's spacing.
 */
#include "FlowLayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget* parent, int margin, int horizontalGap, int verticalGap)
    : QLayout(parent), m_horizontalGap(horizontalGap), m_verticalGap(verticalGap)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int horizontalGap, int verticalGap)
    : m_horizontalGap(horizontalGap), m_verticalGap(verticalGap)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items and deletes each one on destruction.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int FlowLayout::horizontalSpacing() const
{
    return m_horizontalGap >= 0 ? m_horizontalGap : inheritedSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_verticalGap >= 0 ? m_verticalGap : inheritedSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // QList::value returns null for an index out of range.
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrangeRows(QRect(0, 0, width, 0), true);
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrangeRows(rect, false);
}

QSize FlowLayout::sizeHint() const
{
    // The preferred size is the minimum: the largest item minimum plus the margins. The real
    // height comes from heightForWidth.
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    QSize size(0, 0);
    for (QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

int FlowLayout::arrangeRows(const QRect& rect, bool testOnly) const
{
    const QMargins m = contentsMargins();
    const QRect effective = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = effective.x();
    int y = effective.y();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        QWidget* widget = item->widget();
        const QSize hint = item->sizeHint();
        int spaceX = horizontalSpacing();
        // A value of -1 comes from a layout with no parent; the gap then comes from the item
        // widget's style spacing between push buttons, or is 0 for a spacer.
        if (spaceX == -1) {
            // An item without a widget (a spacer) falls back to no gap.
            spaceX = widget ? widget->style()->layoutSpacing(QSizePolicy::PushButton,
                                                             QSizePolicy::PushButton, Qt::Horizontal)
                            : 0;
        }
        int spaceY = verticalSpacing();
        if (spaceY == -1) {
            spaceY = widget ? widget->style()->layoutSpacing(QSizePolicy::PushButton,
                                                             QSizePolicy::PushButton, Qt::Vertical)
                            : 0;
        }
        int nextX = x + hint.width() + spaceX;
        // An item wraps only when its row already holds something (lineHeight > 0), so an item
        // wider than the area still gets a row of its own. For example, with a right edge of 99, x
        // of 60 and width of 50, 110 > 99, so the item wraps.
        if (nextX - spaceX > effective.right() && lineHeight > 0) {
            x = effective.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // The height counts from the rect's top through the last row and the bottom margin; y already
    // includes the top margin.
    return y + lineHeight - rect.y() + m.bottom();
}

int FlowLayout::inheritedSpacing(QStyle::PixelMetric metric) const
{
    QObject* parentObject = parent();
    if (!parentObject)
        return -1;
    if (parentObject->isWidgetType()) {
        auto* parentWidget = static_cast<QWidget*>(parentObject);
        return parentWidget->style()->pixelMetric(metric, nullptr, parentWidget);
    }
    // A parent that is not a widget is taken to be a layout.
    return static_cast<QLayout*>(parentObject)->spacing();
}

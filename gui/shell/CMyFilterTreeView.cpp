/*
 * Puts a filtering proxy between the tree view and any model it is given, and adds search, bulk
 * expanding and click signals on top. setModel only changes the proxy's source; patternChanged
 * sets the proxy's expression, and searchActived and setHideAll then expand the top-level rows.
 * Mouse presses report the current item, and a release near an item's left edge flips its check
 * state through the proxy.
 */
#include "CMyFilterTreeView.h"

#include "CMyFilterProxyModel.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QRegularExpression>

CMyFilterTreeView::CMyFilterTreeView(QWidget* parent) : QTreeView(parent)
{
    setObjectName("FileterTreeView");
    m_proxy = new CMyFilterProxyModel(this);
    header()->hide();
    setAutoScroll(true);
    setRootIsDecorated(false);
    // The base class call is needed: this class's own setModel only sets the proxy's source.
    QTreeView::setModel(m_proxy);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont viewFont = font();
    viewFont.setPointSize(9);
    setFont(viewFont);
    // Both expanding and collapsing resize column 0, so its width follows what is shown.
    connect(this, &QTreeView::collapsed, this, &CMyFilterTreeView::onexpand_collapse);
    connect(this, &QTreeView::expanded, this, &CMyFilterTreeView::onexpand_collapse);
}

CMyFilterTreeView::~CMyFilterTreeView()
{
    // The view lets go of the proxy before the proxy goes.
    QTreeView::setModel(nullptr);
    delete m_proxy;
}

// The view's model stays the proxy; indices from the view do not belong to the given model.
void CMyFilterTreeView::setModel(QAbstractItemModel* model)
{
    m_proxy->setSourceModel(model);
}

QSize CMyFilterTreeView::sizeHint() const
{
    QSize hint = QAbstractScrollArea::sizeHint();
    // The width is always 200; the height is the scroll area's own hint.
    hint.setWidth(200);
    return hint;
}

void CMyFilterTreeView::setHideAll(bool hide)
{
    m_proxy->setHideAll(hide);
    // An empty pattern matches every row.
    patternChanged(QString());
    expand();
}

void CMyFilterTreeView::expand()
{
    // Only the proxy's top-level rows are expanded; deeper rows keep their state.
    const int rows = m_proxy->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = m_proxy->index(row, 0);
        if (!isExpanded(index))
            QTreeView::expand(index);
    }
}

void CMyFilterTreeView::onexpand_collapse()
{
    resizeColumnToContents(0);
}

void CMyFilterTreeView::patternChanged(QString pattern)
{
    // "192.168" becomes "192\.168", so the dot matches only a dot.
    pattern.replace(QLatin1String("."), QLatin1String("\\."));
    m_proxy->setFilterKeyColumn(0);
    m_proxy->setFilterRole(Qt::DisplayRole);
    m_proxy->setFilterRegularExpression(
        QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
}

void CMyFilterTreeView::searchActived(QString pattern)
{
    patternChanged(pattern);
    expand();
}

void CMyFilterTreeView::mousePressEvent(QMouseEvent* event)
{
    // The base handler runs first so that currentIndex already reflects this press.
    QTreeView::mousePressEvent(event);
    const QModelIndex current = currentIndex();
    // A press outside the current item, such as on empty space below the rows, sends no signal.
    if (current.isValid() && !visualRect(current).contains(event->pos()))
        return;
    // Only a single button held counts; a press with both buttons down sends nothing.
    if (event->buttons() == Qt::RightButton) {
        if (current.isValid())
            emit rightClicked(current);
    } else if (event->buttons() == Qt::LeftButton) {
        if (current.isValid())
            emit leftClicked(current);
    }
}

void CMyFilterTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    const QRect itemRect = visualRect(index);
    if (index.isValid()) {
        const QVariant state = index.data(Qt::CheckStateRole);
        if (state.isValid()) {
            // The zone is kCheckZoneWidth + 1 = 26 pixels wide, from the item's left edge.
            const QRect zone(itemRect.left(), itemRect.top(), kCheckZoneWidth + 1, itemRect.height());
            if (zone.contains(event->pos())) {
                // Any nonzero state, partly checked or checked, becomes unchecked; unchecked
                // becomes checked.
                const int next = state.toInt() != 0 ? Qt::Unchecked : Qt::Checked;
                model()->setData(index, next, Qt::CheckStateRole);
                emit checkChanged(index);
                // The base release handler is skipped after a flip.
                return;
            }
        }
    }
    QTreeView::mouseReleaseEvent(event);
}

void CMyFilterTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeView::mouseDoubleClickEvent(event);
}

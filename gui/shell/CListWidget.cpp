/*
 * The list tracks its current entry in m_current, apart from the view's selection and current
 * index. A press on column 0 selects the row and emits activted. A press on column 1 marks the
 * cell for the delegate's dark fill, and the click that follows emits closed. A click on column 0
 * moves m_current; setCurrentRow and removeIndex move it by row number.
 */
#include "CListWidget.h"

#include "CListDelegate.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

CListWidget::CListWidget(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(2);
    // Hover on the viewport lets the delegate see State_MouseOver.
    viewport()->setAttribute(Qt::WA_Hover);
    m_delegate = new CListDelegate(this);
    setItemDelegate(m_delegate);
    setIndentation(0);
    setTextElideMode(Qt::ElideMiddle);
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    header()->hide();
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // A zero minimum keeps the header's minimum section size from raising the 16-pixel close
    // column.
    header()->setMinimumSectionSize(0);
    header()->setSectionResizeMode(1, QHeaderView::Fixed);
    header()->resizeSection(1, 16);
    setContextMenuPolicy(Qt::CustomContextMenu);
    installEventFilter(this);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::clicked, this, &CListWidget::handleClicked);
    connect(this, &QTreeWidget::pressed, this, &CListWidget::handlePressed);
    connect(this, &QTreeWidget::doubleClicked, this, &CListWidget::handleDoubleClicked);
}

QTreeWidgetItem* CListWidget::addItem(const QString& text, const QVariant& data)
{
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, text);
    item->setData(0, kDataRole, data);
    return item;
}

void CListWidget::removeIndex(const QModelIndex& index)
{
    int row = index.row();
    // An out-of-range index deletes nothing but still resets the current row. The row is then
    // clamped: removing row 2 of 3 leaves 2 entries and makes row 1 current, and removing the last
    // entry clears the current one with -1.
    if (row >= 0 && row < topLevelItemCount())
        delete takeTopLevelItem(row);
    const int count = topLevelItemCount();
    if (count == 0 || row < 0)
        row = -1;
    else if (row >= count)
        row = count - 1;
    setCurrentRow(row);
}

void CListWidget::activateIndex(const QModelIndex& index)
{
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    emit activted(index);
}

void CListWidget::closeIndex(const QModelIndex& index)
{
    emit closed(index);
}

void CListWidget::setCurrentItemText(QString text)
{
    if (!m_current.isValid())
        return;
    if (QTreeWidgetItem* item = topLevelItem(m_current.row()))
        item->setText(0, text);
}

void CListWidget::setCurrentRow(int row)
{
    // Both overloads are emitted even when the row is already current. Rows other than -1 that
    // match no entry change nothing.
    QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
    if (item) {
        const QModelIndex previous = m_current;
        const int previousRow = previous.isValid() ? previous.row() : -1;
        clearSelection();
        m_current = indexFromItem(item, 0);
        selectionModel()->select(m_current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(currentIndex());
        emit currentRowChanged(QModelIndex(m_current), previous);
        emit currentRowChanged(row, previousRow);
    } else if (row == -1) {
        m_current = QModelIndex();
        emit currentRowChanged(QModelIndex(), QModelIndex());
        emit currentRowChanged(-1, -1);
    }
}

bool CListWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress && currentIndex().isValid()) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries KeypadModifier, so it is allowed for activation but not for
        // deletion.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                activateIndex(currentIndex());
                // Return and Enter are consumed here. Delete and Backspace still pass on to the
                // tree widget after closeIndex.
                return true;
            }
            if (key->modifiers() == Qt::NoModifier &&
                (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace))
                closeIndex(currentIndex());
        }
    }
    return QTreeWidget::eventFilter(watched, event);
}

void CListWidget::handlePressed(const QModelIndex& index)
{
    if (index.column() == 0)
        activateIndex(index);
    else if (index.column() == 1)
        m_delegate->setPressedIndex(index);
}

void CListWidget::handleClicked(const QModelIndex& index)
{
    if (index.column() == 1) {
        closeIndex(index);
        // The synthetic move makes the view recompute hover for whatever row now lies under the
        // pointer, for instance after a receiver of closed has removed the entry.
        const QPoint pos = viewport()->mapFromGlobal(QCursor::pos());
        QMouseEvent hover(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport(), &hover);
        return;
    }
    if (index == QModelIndex(m_current))
        return;
    if (index.data(kNoCurrentRole).toInt() != 0)
        return;
    // The signals go out before m_current changes, so a receiver that calls current() still sees
    // the previous entry.
    const QModelIndex previous = m_current;
    emit currentRowChanged(index, previous);
    emit currentRowChanged(index.row(), previous.isValid() ? previous.row() : -1);
    m_current = index.sibling(index.row(), 0);
}

void CListWidget::handleDoubleClicked(const QModelIndex&) {}

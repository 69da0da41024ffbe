/*
 * A list whose current item can be dragged out as a MyMimeData payload holding its text and the
 * item itself, with right clicks on an item reported through itemRclicked.
 */
#include "emap/CListWidgetWithDrag.h"

#include "emap/MyMimeData.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>

CListWidgetWithDrag::CListWidgetWithDrag(QWidget* parent) : QListWidget(parent) {}

CListWidgetWithDrag::~CListWidgetWithDrag() = default;

void CListWidgetWithDrag::mousePressEvent(QMouseEvent* event)
{
    // The base runs first, so the pressed item is already current when a drag starts or a right
    // click is reported.
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_dragStartPos = event->pos();
    else if (event->button() == Qt::RightButton && currentItem())
        emit itemRclicked(currentItem());
}

void CListWidgetWithDrag::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) &&
        (event->pos() - m_dragStartPos).manhattanLength() >= QApplication::startDragDistance())
        startItemDrag();
    QListWidget::mouseMoveEvent(event);
}

void CListWidgetWithDrag::startItemDrag()
{
    QListWidgetItem* item = currentItem();
    if (!item)
        return;
    auto* data = new MyMimeData;
    data->setText(item->text());
    data->setListItem(item);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (!item->icon().isNull())
        drag->setPixmap(item->icon().pixmap(25, 25));
    // Blocks until the drag ends.
    drag->exec(Qt::MoveAction);
}

/*
 * Lets the base view handle the press first, then emits rightClicked with the current index when
 * the right button alone is down.
 */
#include "CMyListView.h"

#include <QMouseEvent>

CMyListView::CMyListView(QWidget* parent) : QListView(parent) {}

void CMyListView::mousePressEvent(QMouseEvent* event)
{
    QListView::mousePressEvent(event);
    if (event->buttons() == Qt::RightButton && currentIndex().isValid())
        emit rightClicked(currentIndex());
}

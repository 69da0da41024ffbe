/*
 * Accepts each wheel event without passing it on, so neither the choice nor the scroll position
 * changes.
 */
#include "CMyComboBox.h"

#include <QWheelEvent>

CMyComboBox::CMyComboBox(QWidget* parent) : QComboBox(parent)
{
}

void CMyComboBox::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

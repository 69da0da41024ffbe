/*
 * Builds the panel's only content: a horizontal layout owned by the widget, holding the one date
 * edit.
 */
#include "CPlaybacktoolDate.h"

#include <QDateEdit>
#include <QHBoxLayout>

CPlaybacktoolDate::CPlaybacktoolDate(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    m_date = new QDateEdit(this);
    layout->addWidget(m_date);
}

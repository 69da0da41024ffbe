/*
 * Builds the action bar: an inner horizontal layout holds one FancyToolButton per action, and an
 * outer layout follows it with 8 pixels of space. Buttons are appended or inserted at a layout
 * index.
 */
#include "FancyActionBar.h"

#include "FancyToolButton.h"

#include <QAction>
#include <QHBoxLayout>

FancyActionBar::FancyActionBar(QWidget* parent) : QWidget(parent)
{
    setObjectName("actionbar");
    m_buttonLayout = new QHBoxLayout;
    auto* outer = new QHBoxLayout;
    outer->addLayout(m_buttonLayout);
    outer->addSpacing(8);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    setLayout(outer);
    setContentsMargins(0, 2, 0, 0);
}

void FancyActionBar::addActionButton(QAction* action)
{
    insertActionButton(m_buttonLayout->count(), action);
}

void FancyActionBar::insertActionButton(int index, QAction* action)
{
    auto* button = new FancyToolButton(this);
    button->setDefaultAction(action);
    // invokeMethod by name reaches the button's private actionChanged slot, so the button re-reads
    // its action's visibility after each change.
    connect(action, &QAction::changed, button, [button] {
        QMetaObject::invokeMethod(button, "actionChanged");
    });
    m_buttonLayout->insertWidget(index, button);
}

QSize FancyActionBar::minimumSizeHint() const
{
    return sizeHint();
}

void FancyActionBar::paintEvent(QPaintEvent*) {}

#include "FitToText.h"

#include <QWidget>

namespace {

// The size hint with the style sheet's padding and borders: they count only
// once the widget is polished.
QSize polishedHint(QWidget* widget)
{
    widget->ensurePolished();
    return widget->sizeHint();
}

} // namespace

void growToText(QWidget* widget)
{
    widget->resize(widget->size().expandedTo(polishedHint(widget)));
}

void setMinimumSizeForText(QWidget* widget, const QSize& size)
{
    // An explicit minimum overrides the size hint in a layout: it must hold
    // the text itself.
    widget->setMinimumSize(widget->minimumSize().expandedTo(size).expandedTo(polishedHint(widget)));
}

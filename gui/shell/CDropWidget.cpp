/*
 * Refuses every drag unless acceptsDrag approves it, checked at enter, at each move and again at
 * the drop, and ends an accepted drop with the move action; the dragged data is not read beyond
 * that check.
 */
#include "CDropWidget.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

CDropWidget::CDropWidget(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
}

bool CDropWidget::acceptsDrag(const QDropEvent* event) const
{
    // source() is set only for a drag started in this process.
    QObject* source = event->source();
    if (!source || qobject_cast<CDropWidget*>(source) == this)
        return false;
    // inherits compares by class name, so no CMainTab declaration is needed here.
    if (!source->inherits("CMainTab"))
        return false;
    const QMimeData* mime = event->mimeData();
    // Both the entry and its exact bytes must match; a missing entry yields empty data, which
    // never equals the value.
    return mime && mime->data(kTabMimeType) == QByteArray(kTabMimeValue);
}

void CDropWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptsDrag(event))
        event->accept();
    else
        event->ignore();
}

void CDropWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptsDrag(event))
        event->accept();
    else
        event->ignore();
}

void CDropWidget::dropEvent(QDropEvent* event)
{
    if (!acceptsDrag(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

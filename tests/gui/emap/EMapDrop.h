#pragma once
// A camera dropped on the map view as the window system delivers it: the
// drag enters the viewport, then drops, with the payload's "id".

#include "emap/CEMapView.h"
#include "emap/MyMimeData.h"

#include <QApplication>
#include <QDropEvent>

inline void dropOnView(CEMapView* view, QPoint scenePos, const QString& id)
{
    MyMimeData mime;
    mime.setData(QStringLiteral("id"), id.toUtf8());
    const QPoint at = view->mapFromScene(scenePos);
    QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drop);
}

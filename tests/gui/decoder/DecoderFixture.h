#pragma once
// The decoder wall tests: a fresh data root with the bridge, the shared
// models and (when a test starts one) its own simulator; helpers that make
// the drag data of model rows, drop it on the wall or a cell, and answer the
// modal boxes that a step opens.

#include "DevsimModelsTest.h"

#include "devices/DeviceKind.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QDropEvent>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class DecoderTest : public DevsimModelsTest {
protected:
    void TearDown() override
    {
        FancyMessageBox::instance()->clear();
        DevsimModelsTest::TearDown();
    }

    static QString tip() { return FancyMessageBox::instance()->text(); }

    // The standard drag data of one row of a model.
    static std::unique_ptr<QMimeData> dragOf(const QModelIndex& index)
    {
        return std::unique_ptr<QMimeData>(const_cast<QAbstractItemModel*>(index.model())->mimeData({index}));
    }

    // A decoder row as the decoder tree has it (name, id, device type).
    std::unique_ptr<QMimeData> decoderRow(long id, const QString& name, int deviceType = DeviceKind::kDecoder)
    {
        auto* row = new QStandardItem(name);
        row->setData(name, RoleName);
        row->setData(int(id), RoleId);
        row->setData(RowKindDevice, RoleKind);
        row->setData(deviceType, RoleTreeDeviceType);
        m_rows.appendRow(row);
        return dragOf(row->index());
    }

    static void dropOnScene(QGraphicsScene* scene, const QPointF& at, const QMimeData* data)
    {
        for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDrop}) {
            QGraphicsSceneDragDropEvent event(type);
            event.setScenePos(at);
            event.setMimeData(data);
            event.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
            event.setProposedAction(Qt::MoveAction);
            QApplication::sendEvent(scene, &event);
        }
    }

    // A mouse event of the wall at a scene point.
    static void sceneMouse(QGraphicsScene* scene, QEvent::Type type, const QPointF& at, Qt::MouseButton button,
                           Qt::MouseButtons held)
    {
        QGraphicsSceneMouseEvent e(type);
        e.setScenePos(at);
        e.setScreenPos(at.toPoint());
        e.setButton(button);
        e.setButtons(held);
        e.setButtonDownScenePos(Qt::LeftButton, at);
        QApplication::sendEvent(scene, &e);
    }
    // A left drag on the wall from one scene point to another, in steps.
    static void sceneDrag(QGraphicsScene* scene, const QPointF& from, const QPointF& to)
    {
        sceneMouse(scene, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 4; ++i)
            sceneMouse(scene, QEvent::GraphicsSceneMouseMove, from + (to - from) * i / 4.0, Qt::NoButton,
                       Qt::LeftButton);
        sceneMouse(scene, QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // Enter, move and drop on a widget, as Qt delivers a drag to it.
    static bool dropOnWidget(QWidget* target, const QMimeData* data)
    {
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    // Runs act on the next modal widget of type T that shows within the bound.
    template <typename T> static void onNextModal(std::function<void(T*)> act, int timeoutMs = 10000)
    {
        auto* timer = new QTimer;
        auto waited = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, [=] {
            auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
            *waited += 20;
            if (!modal || !modal->isVisible()) {
                if (*waited > timeoutMs)
                    timer->deleteLater();
                return;
            }
            timer->stop();
            timer->deleteLater();
            act(modal);
        });
        timer->start(20);
    }

    QStandardItemModel m_rows;
};

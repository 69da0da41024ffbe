#include "devices/CDeviceTreeView.h"

#include "devices/CModelManager.h"
#include "devices/ItemRole.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QStandardItem>
#include <QStandardItemModel>

CDeviceTreeView::CDeviceTreeView(QWidget* parent) : QTreeView(parent) {}

void CDeviceTreeView::selectIndex(const QModelIndex& index)
{
    setCurrentIndex(index);
    emit leftClicked(index);
}

void CDeviceTreeView::selectDevice(long deviceId)
{
    // The device is looked up in the model this view shows.
    auto* shown = qobject_cast<QStandardItemModel*>(model());
    if (!shown)
        return;
    CModelManager* models = CModelManager::instance();
    for (int type = ModelDeviceTree; type <= ModelAlarmConfigTree; ++type) {
        if (models->getModel(type) != shown)
            continue;
        if (QStandardItem* row = models->findDeviceItem(type, int(deviceId)))
            selectIndex(row->index());
        return;
    }
}

void CDeviceTreeView::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pressPos = event->pos();
    const QModelIndex current = currentIndex();
    if (current.isValid() && !visualRect(current).contains(event->pos()))
        return;
    if (!current.isValid())
        return;
    if (event->buttons() == Qt::RightButton)
        emit rightClicked(current);
    else if (event->buttons() == Qt::LeftButton)
        emit leftClicked(current);
}

void CDeviceTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (event->button() == Qt::RightButton)
            emit triggerBackContext();
        QTreeView::mouseReleaseEvent(event);
        return;
    }
    const QVariant check = index.data(Qt::CheckStateRole);
    if (!check.isValid()) {
        QTreeView::mouseReleaseEvent(event);
        return;
    }
    const QRect rect = visualRect(index);
    if (event->pos().x() < rect.x() || event->pos().x() > rect.x() + kCheckZoneWidth) {
        QTreeView::mouseReleaseEvent(event);
        return;
    }
    const int next = check.toInt() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked;
    model()->setData(index, next, Qt::CheckStateRole);
    emit checkChanged(index);
}

void CDeviceTreeView::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) &&
        (event->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        emit dragStart();
        // A receiver that ran a drag returns once the button was let go, and
        // the drag took that release: the view ends its press here, or it
        // would stay selecting by the pointer and keep the row marked before
        // at the next press.
        if (!(QApplication::mouseButtons() & Qt::LeftButton)) {
            setState(NoState);
            return;
        }
    }
    QTreeView::mouseMoveEvent(event);
}

bool CDeviceTreeView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeView::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    if (index.isValid() && !index.data(Qt::ToolTipRole).isValid()) {
        // The row's room on the screen against what its icon and name need.
        const QRect shown = visualRect(index).intersected(viewport()->rect());
        const QString name = index.data(Qt::DisplayRole).toString();
        if (!name.isEmpty() && itemDelegate(index)->sizeHint(viewOptions(), index).width() > shown.width()) {
            QToolTip::showText(help->globalPos(), name, viewport(), shown);
            return true;
        }
    }
    return QTreeView::viewportEvent(event);
}

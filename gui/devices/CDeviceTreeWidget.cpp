/*
 * Stacks a Devices title button, the device tree, a View title button and the view-project list in
 * one column, and the two buttons swap which of tree and list is shown. Most of the tree's signals
 * are passed on as signals of the same name. A check change instead becomes one signal per checked
 * channel of the shared checkable model. The view list remembers the last row touched, and its
 * Remove menu entry deletes that view project after a confirmation.
 */
#include "devices/CDeviceTreeWidget.h"

#include "app/CGlobalLogic.h"
#include "devices/CModelManager.h"
#include "devices/ItemRole.h"
#include "shell/CMessageBox.h"
#include "shell/CMyListView.h"
#include "shell/FancyMessageBox.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QSignalMapper>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

CDeviceTreeWidget::CDeviceTreeWidget(QWidget* parent, Tree_Type treeType) : QFrame(parent), m_treeType(treeType)
{
    setObjectName(QStringLiteral("DeviceTreeWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Both title buttons are built the same way: full width and a fixed height of 25 pixels.
    auto titleButton = [&](const QString& text) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("DeviceTreeTitleButton"));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setFixedHeight(25);
        b->setText(text);
        return b;
    };
    m_devicesButton = titleButton(tr("Devices"));
    layout->addWidget(m_devicesButton);
    m_tree = new CDeviceTree(this, treeType);
    layout->addWidget(m_tree);
    m_viewButton = titleButton(tr("View"));
    layout->addWidget(m_viewButton);
    // The list shows the shared view-project model and starts hidden, so the tree is what a new
    // panel shows first.
    m_viewList = new CMyListView(this);
    m_viewList->setObjectName(QStringLiteral("ViewProjectTable"));
    m_viewList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_viewList->setModel(CModelManager::instance()->getModel(ModelViewProjects));
    m_viewList->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    layout->addWidget(m_viewList);
    m_viewList->hide();

    // Remove is mapped to command 0; onViewCommand ignores every other number.
    m_removeViewAction = new QAction(tr("Remove"), this);
    m_viewMapper = new QSignalMapper(this);
    m_viewMapper->setMapping(m_removeViewAction, 0);
    connect(m_removeViewAction, &QAction::triggered, m_viewMapper, QOverload<>::of(&QSignalMapper::map));
    connect(m_viewMapper, &QSignalMapper::mappedInt, this, &CDeviceTreeWidget::onViewCommand);

    connect(m_devicesButton, &QToolButton::clicked, this, [this] {
        m_tree->show();
        m_viewList->hide();
    });
    connect(m_viewButton, &QToolButton::clicked, this, [this] {
        m_tree->hide();
        m_viewList->show();
    });

    connect(m_tree, &CDeviceTree::realPlay, this, &CDeviceTreeWidget::realPlay);
    connect(m_tree, &CDeviceTree::stopRealPlay, this, &CDeviceTreeWidget::stopRealPlay);
    connect(m_tree, &CDeviceTree::playDevice, this, &CDeviceTreeWidget::playDevice);
    connect(m_tree, &CDeviceTree::stopDevice, this, &CDeviceTreeWidget::stopDevice);
    connect(m_tree, &CDeviceTree::rebootDevice, this, &CDeviceTreeWidget::rebootDevice);
    connect(m_tree, &CDeviceTree::synDeviceTime, this, &CDeviceTreeWidget::synDeviceTime);
    connect(m_tree, &CDeviceTree::syncDeviceTimeByGroup, this, &CDeviceTreeWidget::syncDeviceTimeByGroup);
    connect(m_tree, &CDeviceTree::talk, this, &CDeviceTreeWidget::talk);
    connect(m_tree, &CDeviceTree::removeGroup, this, &CDeviceTreeWidget::removeGroup);
    connect(m_tree, &CDeviceTree::renameGroup, this, &CDeviceTreeWidget::renameGroup);
    connect(m_tree, &CDeviceTree::doubleClickedChannel, this, &CDeviceTreeWidget::doubleClickedChannel);
    connect(m_tree, &CDeviceTree::channelClicked, this, &CDeviceTreeWidget::channelClicked);
    connect(m_tree, &CDeviceTree::clearSourcetable, this, &CDeviceTreeWidget::clearSourcetable);
    connect(m_tree, &CDeviceTree::addDeviceToRecordPlan, this, &CDeviceTreeWidget::addDeviceToRecordPlan);
    // A check change is not forwarded as it is; onChangedCheck turns it into per-channel signals.
    connect(m_tree, &CDeviceTree::changedCheck, this, &CDeviceTreeWidget::onChangedCheck);

    connect(m_viewList, &QAbstractItemView::doubleClicked, this, &CDeviceTreeWidget::onViewRowDoubleClicked);
    connect(m_viewList, &QAbstractItemView::clicked, this, &CDeviceTreeWidget::onViewRowClicked);
    connect(m_viewList, &CMyListView::rightClicked, this, &CDeviceTreeWidget::onViewRightClicked);

    // Playback, configuration and record-plan pages get the bare tree. With both title buttons
    // hidden, nothing in this class can show the view list again.
    if (treeType == 1 || treeType == 2 || treeType == 7 || treeType == 8) {
        m_devicesButton->hide();
        m_viewButton->hide();
        m_viewList->hide();
    }
}

CDeviceTreeWidget::~CDeviceTreeWidget() = default;

void CDeviceTreeWidget::showEvent(QShowEvent* event) { QFrame::showEvent(event); }

void CDeviceTreeWidget::selectDevice(long deviceId) { m_tree->selectDevice(deviceId); }

// Reads the checkable-tree model, not the model of this panel's own tree. Only top-level rows of
// kind group are walked. A null model gives an empty list.
QList<CDeviceTreeWidget::CheckedChannel> CDeviceTreeWidget::walkChecked(bool groupsDecide) const
{
    QList<CheckedChannel> out;
    QStandardItemModel* model = CModelManager::instance()->getModel(ModelCheckableTree);
    if (!model)
        return out;
    for (int g = 0; g < model->rowCount(); ++g) {
        QStandardItem* group = model->item(g);
        if (!group || group->data(RoleKind).toInt() != RowKindGroup)
            continue;
        // Example: a checked group with groupsDecide set gives a camera (id 5) as (5,0) and a
        // device with four channel rows (id 9) as (9,0) to (9,3), whatever their own check states.
        const bool wholeGroup = groupsDecide && group->checkState() == Qt::Checked;
        for (int d = 0; d < group->rowCount(); ++d) {
            QStandardItem* device = group->child(d);
            if (!device)
                continue;
            const int id = device->data(RoleId).toInt();
            if (wholeGroup || device->checkState() == Qt::Checked) {
                // A camera always counts as channel 0 alone. A fully taken device without channel
                // rows adds nothing.
                if (device->data(RoleIsCamera).toInt() == 1) {
                    out.append({id, 0});
                } else {
                    for (int n = 0; n < device->rowCount(); ++n)
                        out.append({id, n});
                }
                // A fully taken device skips the per-channel pass, so none of its channels is
                // listed twice.
                continue;
            }
            for (int n = 0; n < device->rowCount(); ++n) {
                QStandardItem* channel = device->child(n);
                if (channel && channel->checkState() == Qt::Checked)
                    out.append({id, n});
            }
        }
    }
    return out;
}

QList<CDeviceTreeWidget::CheckedChannel> CDeviceTreeWidget::getCheckedChannels() const
{
    return walkChecked(false);
}

// Emits one signal per channel in walk order. An empty list shows a message instead, and
// noticeHasSelectedChannels is only ever emitted with true.
void CDeviceTreeWidget::reportChecked(const QList<CheckedChannel>& channels, bool changed)
{
    for (const CheckedChannel& c : channels) {
        if (changed)
            emit changedChannelCheck(c.first, c.second);
        else
            emit channelSelected(c.first, c.second);
    }
    if (channels.isEmpty())
        FancyMessageBox::showMessage(tr("Select one or more channels."));
    else
        emit noticeHasSelectedChannels(true);
}

// Here a checked group adds nothing by itself; only checked devices and channels count.
void CDeviceTreeWidget::onGetSelectedChannels() { reportChecked(walkChecked(false), false); }

// On a check change a checked group takes all of its devices.
void CDeviceTreeWidget::onChangedCheck(const QModelIndex&) { reportChecked(walkChecked(true), true); }

void CDeviceTreeWidget::onChangeDeviceTreeStatue(int) {}

void CDeviceTreeWidget::onViewRowDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The project id comes from RoleViewProjectId; a row without it gives 0.
    emit doubleClickedView(index.data(RoleViewProjectId).toInt());
    m_lastViewIndex = index;
}

void CDeviceTreeWidget::onViewRowClicked(const QModelIndex& index)
{
    if (index.isValid())
        m_lastViewIndex = index;
}

void CDeviceTreeWidget::onViewRightClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_lastViewIndex = index;
    // exec blocks. A Remove chosen from it reaches onViewCommand through the mapper while the menu
    // is still open, after the row has been stored.
    QMenu menu(this);
    menu.addAction(m_removeViewAction);
    menu.exec(QCursor::pos());
}

void CDeviceTreeWidget::onViewCommand(int command)
{
    if (!m_lastViewIndex.isValid() || command != 0)
        return;
    // A view goes only when the person says so; "No" and closing the
    // question keep it. The row is held across the question: the list can
    // change while the box is open.
    const QPersistentModelIndex row(m_lastViewIndex);
    // The Yes button is answer 0. The row can also go invalid while the box is open, and then
    // nothing is removed.
    if (CMessageBox::question(window(), tr("Confirm"), tr("Remove the view \"%1\"?").arg(row.data().toString()),
                              tr("Yes"), tr("No"), QString(), 0, 1)
            != 0
        || !row.isValid())
        return;
    // The row leaves the list only when the removal reports more than zero. A persistent index
    // gives only a const model, hence the cast.
    if (CGlobalLogic::instance()->removeViewProject(row.data(RoleViewProjectId).toInt()) > 0) {
        QAbstractItemModel* model = const_cast<QAbstractItemModel*>(row.model());
        model->removeRow(row.row());
    }
}

void CDeviceTreeWidget::onSelectDeviceChannel(long deviceId, int channel)
{
    // Only a channel row in the device-tree model is selected; when there is none, the current row
    // stays as it is.
    if (QStandardItem* item =
            CModelManager::instance()->findChannelItem(ModelDeviceTree, int(deviceId), channel, RowKindChannel))
        m_tree->setCurrentItem(item);
}

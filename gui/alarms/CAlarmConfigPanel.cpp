/*
 * Builds the alarm arm panel: a fixed-width device tree on the left, an alarm definition table on
 * the right and an Apply button beneath both. Pressing a tree row picks the device whose units the
 * table shows. Apply asks the table to save and reports the result in a message box.
 */
#include "CAlarmConfigPanel.h"

#include "CAlarmDefinedPanel.h"
#include "devices/CModelManager.h"
#include "devices/ItemRole.h"
#include "shell/FancyMessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

CAlarmConfigPanel::CAlarmConfigPanel(QWidget* parent) : QFrame(parent)
{
    resize(630, 455);
    setWindowTitle(tr("Alarm Settings"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 9, 0, 11);

    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("LeftWidget"));
    // Keeps the column one pixel wider than the 180-pixel tree, the room taken by the layout's
    // 1-pixel right margin.
    left->setMaximumWidth(181);
    auto* layLeft = new QVBoxLayout(left);
    layLeft->setSpacing(1);
    layLeft->setContentsMargins(0, 0, 1, 0);
    grid->addWidget(left, 0, 0);

    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->setAlignment(Qt::AlignTop);
    auto* recordConf = new QWidget(this);
    recordConf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* recordLayout = new QGridLayout(recordConf);
    recordLayout->setSpacing(6);
    recordLayout->setContentsMargins(2, 2, 2, 2);
    // SetMinAndMaxSize makes the container follow the size limits of its contents.
    recordLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    auto* heading = new QLabel(tr("Arm or Disarm"), recordConf);
    heading->setFixedHeight(20);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    recordLayout->addWidget(heading, 0, 0);
    auto* recordPanel = new QWidget(recordConf);
    recordPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    recordPanel->setMinimumHeight(50);
    auto* panelLayout = new QVBoxLayout(recordPanel);
    panelLayout->setSpacing(6);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    m_definedTable = new CAlarmDefinedPanel(recordPanel);
    m_definedTable->setFrameShape(QFrame::StyledPanel);
    m_definedTable->setFrameShadow(QFrame::Raised);
    panelLayout->addWidget(m_definedTable);
    recordLayout->addWidget(recordPanel, 1, 0, 1, 2);
    right->addWidget(recordConf);
    auto* bottom = new QWidget(this);
    bottom->setMinimumHeight(36);
    right->addWidget(bottom);
    grid->addLayout(right, 0, 1);

    auto* applyRow = new QHBoxLayout;
    applyRow->addStretch();
    m_btnApply = new QToolButton(this);
    m_btnApply->setText(tr("Apply"));
    m_btnApply->setMinimumSize(80, 35);
    applyRow->addWidget(m_btnApply);
    applyRow->addStretch();
    // The Apply row spans both columns and is centred between two stretches.
    grid->addLayout(applyRow, 1, 0, 1, 2);
    m_btnApply->setObjectName(QStringLiteral("CommonToolButton"));

    m_tree = new QTreeView(left);
    m_tree->setFixedWidth(180);
    m_tree->header()->hide();
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setStyleSheet(QStringLiteral("QTreeView{background:transparent;}"));
    m_tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The tree shows the model that CModelManager holds under ModelAlarmConfigTree.
    m_tree->setModel(CModelManager::instance()->getModel(ModelAlarmConfigTree));
    layLeft->addWidget(m_tree);
    connect(m_tree, &QTreeView::pressed, this, &CAlarmConfigPanel::onTreePressed);
    connect(m_btnApply, &QToolButton::clicked, this, &CAlarmConfigPanel::onApply);
    // The heading keeps its place in the layout but is never shown.
    heading->hide();
}

void CAlarmConfigPanel::onTreePressed(QModelIndex index)
{
    // Rows of kind 0 are ignored, rows of kind 1 pass their id as the device, and any other kind
    // passes device 0; e.g. a kind-1 row with id 7 shows device 7's units.
    const int kind = index.data(RoleKind).toInt();
    if (kind == 0)
        return;
    m_definedTable->setDevice(kind == 1 ? index.data(RoleId).toInt() : 0);
}

void CAlarmConfigPanel::onApply()
{
    // The units' records reach the core only here; a record it did not take
    // is reported.
    FancyMessageBox::showMessage(m_definedTable->save() ? tr("Saved.") : tr("Apply Failed!"));
}

/*
 * Lays out a fixed-width device tree beside a table whose six-column model starts with no rows.
 * The table cannot be selected or edited, so it only shows what the model is given.
 */
#include "CNewPlanLinkageChannel.h"

#include "devices/CDeviceTreeWidget.h"

#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QTableView>

CNewPlanLinkageChannel::CNewPlanLinkageChannel(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(5, 5, 5, 5);
    row->setSpacing(5);
    // The same tree mode 3 that the source page names kCheckableTree.
    m_tree = new CDeviceTreeWidget(this, 3);
    m_tree->setFixedWidth(190);
    m_tree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    row->addWidget(m_tree);
    m_table = new QTableView(this);
    m_model = new QStandardItemModel(0, 6, this);
    m_model->setHorizontalHeaderLabels({tr("Linkage Channel"), tr("Video"), tr("Record"), tr("Preset"),
                                        tr("Remaining time(s)"), tr("Operation")});
    m_table->setModel(m_model);
    // One width for each header, in header order; the count must match the model's six columns and
    // the loop bound.
    const int widths[] = {150, 70, 50, 50, 70, 50};
    for (int c = 0; c < 6; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    row->addWidget(m_table);
}

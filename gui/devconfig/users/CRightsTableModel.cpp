/*
 * Shows one row per right name in a read-only table that selects a single row at a time, and
 * tracks which rows are checked. setRights rebuilds the rows from a name list and keeps the names,
 * so row j maps back to m_names[j]. Check states live on the first column's item. checkNames and
 * checkedNames translate between names and those check states.
 */
#include "CRightsTableModel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

CRightsTableModel::CRightsTableModel(QObject* parent)
    : QStandardItemModel(0, 2, parent)
{
    // Two columns from the start; rows come only from setRights.
    setHorizontalHeaderLabels({tr("No."), tr("Authority")});
}

void CRightsTableModel::setupView(QTableView* view)
{
    view->setModel(this);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSortIndicatorShown(true);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setColumnWidth(0, 70);
    view->setColumnWidth(1, 300);
}

void CRightsTableModel::clearRights()
{
    // The names are cleared together with the rows so that row indices and names stay paired.
    removeRows(0, rowCount());
    m_names.clear();
}

void CRightsTableModel::setRights(const QStringList& names, const RightNameLists& lists)
{
    clearRights();
    m_names = names;
    for (int j = 0; j < names.size(); ++j) {
        // Numbers are 1-based: names {"A","B"} give rows "1" and "2". The shown text comes from
        // lists.textFor, while the device's spelling stays in m_names.
        auto* number = new QStandardItem(QString::number(j + 1));
        number->setTextAlignment(Qt::AlignCenter);
        number->setCheckable(true);
        number->setCheckState(Qt::Unchecked);
        number->setEditable(false);
        auto* text = new QStandardItem(lists.textFor(names.at(j)));
        text->setTextAlignment(Qt::AlignCenter);
        text->setEditable(false);
        appendRow({number, text});
    }
}

bool CRightsTableModel::isChecked(int row) const
{
    const QStandardItem* it = item(row, 0);
    // A row outside the table has no item and counts as unchecked.
    return it && it->checkState() == Qt::Checked;
}

void CRightsTableModel::setChecked(int row, bool checked)
{
    if (QStandardItem* it = item(row, 0))
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CRightsTableModel::setAllChecked(bool checked)
{
    for (int row = 0; row < rowCount(); ++row)
        setChecked(row, checked);
}

void CRightsTableModel::checkNames(const QStringList& names)
{
    // Every row is set, so a check left from before is cleared when its name is not listed.
    for (int row = 0; row < rowCount(); ++row)
        setChecked(row, names.contains(m_names.value(row)));
}

QStringList CRightsTableModel::checkedNames() const
{
    QStringList out;
    for (int row = 0; row < rowCount(); ++row) {
        // Rows are walked in order, so the names come out in table order.
        if (isChecked(row))
            out << m_names.value(row);
    }
    return out;
}

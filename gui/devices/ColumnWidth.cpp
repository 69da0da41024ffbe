/*
 * Sets the width of a device table's column by measuring text in the table's own font, plus a
 * fixed padding. fit sets a width once from a given width, sample texts and the header title.
 * widenForTexts hooks the model's signals, so the column grows to its widest cell whenever rows
 * are added, cells in the column change or the model resets.
 */
#include "devices/ColumnWidth.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

namespace ColumnWidth {

namespace {

// Added to every measured text: a text 80 px wide needs a column of 96.
constexpr int kPaddingPx = 16;

} // namespace

void fit(QTableView* table, int column, int width, const QStringList& samples)
{
    int need = 0;
    // Samples are measured in the table's font and the title in the header's font, since the two
    // can differ.
    const QFontMetrics cellMetrics(table->font());
    for (const QString& s : samples)
        need = qMax(need, cellMetrics.horizontalAdvance(s) + kPaddingPx);
    // With no model there is no title to measure, so only the given width and the samples count.
    if (QAbstractItemModel* m = table->model()) {
        const QFontMetrics headerMetrics(table->horizontalHeader()->font());
        const QString title = m->headerData(column, Qt::Horizontal).toString();
        need = qMax(need, headerMetrics.horizontalAdvance(title) + kPaddingPx);
    }
    // The given width is a floor: with width 100 and a widest sample of 90 px, need is 106 and the
    // column gets 106.
    table->setColumnWidth(column, qMax(width, need));
}

void widenForTexts(QTableView* table, int column)
{
    QAbstractItemModel* model = table->model();
    if (!model)
        return;
    // Scans every row of the column on each call, so its cost grows with the row count; it only
    // ever enlarges the column.
    const auto widen = [table, column] {
        QAbstractItemModel* m = table->model();
        if (!m)
            return;
        const QFontMetrics metrics(table->font());
        int need = 0;
        for (int row = 0; row < m->rowCount(); ++row)
            need = qMax(need, metrics.horizontalAdvance(m->index(row, column).data().toString()) + kPaddingPx);
        if (need > table->columnWidth(column))
            table->setColumnWidth(column, need);
    };
    QObject::connect(model, &QAbstractItemModel::dataChanged, table,
                     [widen, column](const QModelIndex& from, const QModelIndex& to) {
                         // Only top-level changes whose column span covers this column trigger a
                         // measure; changes to other columns or to child rows are ignored.
                         if (!from.parent().isValid() && from.column() <= column && column <= to.column())
                             widen();
                     });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, table, [widen](const QModelIndex& parent) {
        if (!parent.isValid())
            widen();
    });
    // After a reset every row is new, so the whole column is measured again.
    QObject::connect(model, &QAbstractItemModel::modelReset, table, widen);
    // Covers the rows the model already holds before any signal arrives.
    widen();
}

} // namespace ColumnWidth

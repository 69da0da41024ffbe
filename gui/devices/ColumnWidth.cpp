#include "devices/ColumnWidth.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

namespace ColumnWidth {

void fit(QTableView* table, int column, int width, const QStringList& samples)
{
    constexpr int kPaddingPx = 16;
    int need = 0;
    const QFontMetrics cellMetrics(table->font());
    for (const QString& s : samples)
        need = qMax(need, cellMetrics.horizontalAdvance(s) + kPaddingPx);
    if (QAbstractItemModel* m = table->model()) {
        const QFontMetrics headerMetrics(table->horizontalHeader()->font());
        const QString title = m->headerData(column, Qt::Horizontal).toString();
        need = qMax(need, headerMetrics.horizontalAdvance(title) + kPaddingPx);
    }
    table->setColumnWidth(column, qMax(width, need));
}

} // namespace ColumnWidth

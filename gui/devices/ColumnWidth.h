#pragma once
// Column widths of the device tables: the width a page gives a column,
// widened where the table's font needs more for the column's header and its
// longest usual text, so that addresses, states and titles are not clipped.
#include <QStringList>

class QTableView;

namespace ColumnWidth {

// Sets the column to max(width, the widest of the header and samples + padding).
void fit(QTableView* table, int column, int width, const QStringList& samples = {});

// From now on the column widens whenever one of its cells gets a text wider
// than the column (a row added, a state that changed: a refused login names
// its reason), so that each shows whole; it never narrows by itself.
void widenForTexts(QTableView* table, int column);

} // namespace ColumnWidth

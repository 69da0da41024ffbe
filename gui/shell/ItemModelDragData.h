#pragma once
// Qt's standard item-model drag data ("application/x-qabstractitemmodeldatalist",
// written by QAbstractItemModel::mimeData): for each dragged cell its row,
// column and a map from data role to value. Pages that take rows dragged out
// of the shared device models read them here.

#include <QList>
#include <QMap>
#include <QVariant>

class QMimeData;

namespace ItemModelDragData {

constexpr const char* kMimeType = "application/x-qabstractitemmodeldatalist";

struct Row {
    int row = -1;
    int column = -1;
    QMap<int, QVariant> roles;
};

// The dragged cells in the order of the data; empty when the data has no
// such format or cannot be read (a damaged stream stops at the damage).
QList<Row> decode(const QMimeData* data);

} // namespace ItemModelDragData

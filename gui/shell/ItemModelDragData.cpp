/*
 * Reads row, column and role-map records from the byte stream until its end or the first failed
 * read; a record cut short is dropped, not appended.
 */
#include "ItemModelDragData.h"

#include <QDataStream>
#include <QMimeData>

namespace ItemModelDragData {

QList<Row> decode(const QMimeData* data)
{
    QList<Row> rows;
    if (!data || !data->hasFormat(QLatin1String(kMimeType)))
        return rows;
    QByteArray bytes = data->data(QLatin1String(kMimeType));
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    while (!stream.atEnd()) {
        Row r;
        stream >> r.row >> r.column >> r.roles;
        if (stream.status() != QDataStream::Ok)
            break;
        rows.append(r);
    }
    return rows;
}

} // namespace ItemModelDragData

/*
 * Draws and hit-tests the small buttons of the operation column. faces() decides from the row's
 * column-0 data which buttons a row has, and buttonRect() lays them out left to right. paint,
 * editorEvent and helpEvent all go through that same pair, so a click or a tooltip lands on the
 * button drawn at that spot. Icons load from the skin folder into one shared cache.
 */
#include "CRecordOperationDelegate.h"

#include "app/SkinLoader.h"
#include "devices/ItemRole.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHash>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>

namespace {

// Each picture is scaled into a kSize square, keeping its aspect ratio. A file that fails to load
// is cached as a null pixmap, so it is looked up only once and then draws nothing.
QPixmap skinIcon(const QString& path)
{
    // Painted for every visible row: keep each picture once.
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(path);
    if (it == cache.end()) {
        QPixmap picture(skinPath() + path);
        if (!picture.isNull())
            picture = picture.scaled(CRecordOperationDelegate::kSize, CRecordOperationDelegate::kSize,
                                     Qt::KeepAspectRatio, Qt::SmoothTransformation);
        it = cache.insert(path, picture);
    }
    return it.value();
}

} // namespace

CRecordOperationDelegate::CRecordOperationDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QVector<CRecordOperationDelegate::Face> CRecordOperationDelegate::faces(const QModelIndex& index)
{
    // Roles are read from column 0, so any column of the row gives the same buttons.
    const QModelIndex first = index.sibling(index.row(), 0);
    QVector<Face> out;
    // A remote flag of 0 gives at most one button, and none when the record type is 2.
    if (first.data(RoleRecordRemote).toInt() == 0) {
        if (first.data(RoleRecordType).toInt() != 2)
            out.append({GoToFile, QStringLiteral("/icons/flag.png"), tr("Go to File")});
        return out;
    }
    const int progress = first.data(RoleProgress).toInt();
    // The first device button keeps the Download id in all three looks, so a handler of
    // buttonClicked must read the row's state again to tell cancel, open and start apart. Progress
    // counts up to 1000, so a row at 999 still shows Download.
    if (first.data(RoleDownloadState).toInt() == 1)
        out.append({Download, QStringLiteral("/icons/delete.png"), tr("Cancel Download")});
    else if (progress >= 1000)
        out.append({Download, QStringLiteral("/icons/flag.png"), tr("Go to File")});
    else
        out.append({Download, QStringLiteral("/icons/download.png"), tr("Download")});
    // A row can name its own time-download icon; an empty role falls back to the default one.
    const QString timeIcon = first.data(RoleTimeDownloadIcon).toString();
    out.append({TimeDownload, timeIcon.isEmpty() ? QStringLiteral("/icons/TimeDownload.png") : timeIcon,
                tr("Download by Time")});
    return out;
}

QRect CRecordOperationDelegate::buttonRect(const QRect& cell, int i)
{
    // Buttons are centred vertically, start 2 pixels in and stand kSize + 2 apart. For example, in
    // a cell at left 10, button 1 starts at x 32.
    const int top = cell.top() + (cell.height() - kSize) / 2;
    return QRect(cell.left() + 2 + i * (kSize + 2), top, kSize, kSize);
}

int CRecordOperationDelegate::hit(const QRect& cell, const QModelIndex& index, const QPoint& pos)
{
    // Hit-testing rebuilds the faces and rectangles that paint uses, so clicks match what is
    // drawn. It returns -1 when the point is on no button.
    const QVector<Face> list = faces(index);
    for (int i = 0; i < list.size(); ++i)
        if (buttonRect(cell, i).contains(pos))
            return i;
    return -1;
}

void CRecordOperationDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    // The base paint runs first, so background, selection and text lie under the icons.
    QStyledItemDelegate::paint(painter, option, index);
    const QVector<Face> list = faces(index);
    for (int i = 0; i < list.size(); ++i)
        painter->drawPixmap(buttonRect(option.rect, i), skinIcon(list.at(i).icon));
}

bool CRecordOperationDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                           const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left-button release on a button counts. Presses and every other event go to the
        // base delegate, so row selection still works.
        const int i = mouse->button() == Qt::LeftButton ? hit(option.rect, index, mouse->pos()) : -1;
        if (i >= 0) {
            emit buttonClicked(index.row(), faces(index).at(i).button);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool CRecordOperationDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                         const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Outside the buttons, the base delegate shows the cell's own tooltip, if it has one.
    const int i = event->type() == QEvent::ToolTip ? hit(option.rect, index, event->pos()) : -1;
    if (i >= 0) {
        QToolTip::showText(event->globalPos(), faces(index).at(i).tip, view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

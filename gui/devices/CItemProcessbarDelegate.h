#pragma once
// Paints a table cell as a progress bar under its text.
//
// The cell's RoleProgress value is the progress in per mille; -1000 means
// failed and paints a full red bar. The cell's edit text is drawn centred,
// followed by "(n%)" while the progress is above 1 % and not failed. Used by
// the batch upgrade table and the playback record list.
#include <QAbstractItemDelegate>

class CItemProcessbarDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    // The value that marks a failed row.
    static constexpr int kFailed = -1000;

    explicit CItemProcessbarDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // What paint draws, for a cell rectangle and a value: the bar rectangle
    // and the text shown.
    static QRect barRect(const QRect& cell, int perMille);
    static QString cellText(const QString& text, int perMille);
};

#pragma once
// The entry selector of a page whose block holds several equal records (one
// DDNS account per type, one server per slot, ...): a combo box chooses the
// record, and one table of field bindings (offsets within the record) shows
// it. Switching to another record first writes the widgets into the record
// shown, so edits of every record are kept in the page's block until the
// page reads its block again or saves it. Records outside 0 .. count - 1 are
// never touched.
//
// The selector works on the page's own block (the QByteArray must outlive
// it, as the page's does). GUI thread only.

#include "CFieldBinding.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class QComboBox;

class CEntrySelector : public QObject {
    Q_OBJECT

public:
    // The records lie at firstOffset + entry * stride, each stride bytes,
    // count of them.
    CEntrySelector(QComboBox* combo, QByteArray* block, int firstOffset, int stride, int count,
                   QList<CFieldBinding> rows, QObject* parent = nullptr);

    // One item per (text, record number); records outside the range are
    // left out. Shows the first item's record without writing the widgets
    // anywhere (the block has just been read). An empty list leaves the
    // widgets as they are and shows no record.
    void setEntries(const QList<QPair<QString, int>>& items);
    // Writes the widgets into the record shown; false when none is shown.
    bool gather();
    // The record shown, -1 when none.
    int currentEntry() const { return m_shown; }
    QComboBox* combo() const { return m_combo.data(); }
    const QList<CFieldBinding>& rows() const { return m_rows; }

signals:
    // The widgets have just taken a record (pages set dependent states here).
    void entryShown(int entry);

private slots:
    void onIndexChanged(int index);

private:
    int entryOfIndex(int index) const;
    CBlockView entryView(int entry) const;
    void show(int entry);

    QPointer<QComboBox> m_combo;
    QByteArray* m_block;
    int m_first;
    int m_stride;
    int m_count;
    QList<CFieldBinding> m_rows;
    int m_shown = -1;
};

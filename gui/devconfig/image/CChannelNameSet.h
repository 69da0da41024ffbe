#pragma once
// "Channel Name Setting": the names of all channels of a device, two a row,
// each in an edit; a name of 64 bytes or more (local 8-bit) gives a tip.
// OK accepts; names() gives the table back (64 entries of 64 bytes, each a
// name of at most 63 bytes and a NUL).

#include "shell/CFramelessDialog.h"

#include <QByteArray>
#include <QList>

class QLineEdit;

class CChannelNameSet : public CFramelessDialog {
    Q_OBJECT

public:
    static constexpr int kEntries = 64;
    static constexpr int kEntrySize = 64;

    explicit CChannelNameSet(QWidget* parent = nullptr);

    // The title band of this dialog and of the other small dialogs of the
    // image pages (daylight saving, remote channel, remote address): the
    // grey band ending in rgb(151, 151, 151).
    static TitleBand dialogBand();

    // Copies the table, keeps the count (clamped to 0..64) and builds the rows.
    bool setChannelNames(const QByteArray& table, int count);
    QByteArray names() const;
    int count() const { return m_count; }
    QList<QLineEdit*> edits() const { return m_edits; }

public slots:
    void onChannelNameChanged(const QString& text);
    void onBtnOk();
    void onBtnCancel();

private:
    QByteArray m_table;
    int m_count = 0;
    QList<QLineEdit*> m_edits;
};

/*
 * Keeps one combo box and one table of field bindings in step with one record of the page's block.
 * setEntries rebuilds the list without signals and fills the widgets from the first record. Each
 * later index change first gathers the widgets into the record last shown, then fills them from
 * the new one, so m_shown always names the record the widgets were filled from.
 */
#include "CEntrySelector.h"

#include <QComboBox>
#include <QSignalBlocker>

CEntrySelector::CEntrySelector(QComboBox* combo, QByteArray* block, int firstOffset, int stride, int count,
                               QList<CFieldBinding> rows, QObject* parent)
    : QObject(parent), m_combo(combo), m_block(block), m_first(firstOffset), m_stride(stride),
      m_count(count < 0 ? 0 : count), m_rows(std::move(rows))
{
    if (m_combo)
        connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CEntrySelector::onIndexChanged);
}

void CEntrySelector::setEntries(const QList<QPair<QString, int>>& items)
{
    // Reset first, so gather returns false until show has filled the widgets from the block just
    // read.
    m_shown = -1;
    if (!m_combo)
        return;
    {
        // Clearing and adding items would otherwise reach onIndexChanged, which gathers the old
        // widgets into the freshly read block.
        const QSignalBlocker quiet(m_combo);
        m_combo->clear();
        for (const auto& item : items) {
            if (item.second >= 0 && item.second < m_count)
                m_combo->addItem(item.first, item.second);
        }
        m_combo->setCurrentIndex(m_combo->count() > 0 ? 0 : -1);
    }
    if (m_combo->count() > 0)
        show(entryOfIndex(0));
}

bool CEntrySelector::gather()
{
    if (m_shown < 0)
        return false;
    CBlockView record = entryView(m_shown);
    if (!record.isValid())
        return false;
    CFieldBinding::gather(record, m_rows);
    return true;
}

void CEntrySelector::onIndexChanged(int index)
{
    // The record shown keeps what the operator typed into it.
    gather();
    m_shown = -1;
    const int entry = entryOfIndex(index);
    if (entry >= 0)
        show(entry);
}

int CEntrySelector::entryOfIndex(int index) const
{
    if (!m_combo || index < 0 || index >= m_combo->count())
        return -1;
    bool ok = false;
    const int entry = m_combo->itemData(index).toInt(&ok);
    // Item data that is not an int, or that lies outside the range, gives -1.
    return ok && entry >= 0 && entry < m_count ? entry : -1;
}

CBlockView CEntrySelector::entryView(int entry) const
{
    if (!m_block || entry < 0 || entry >= m_count)
        return CBlockView();
    // Example: firstOffset 16, stride 40, entry 2 gives bytes 96 to 135.
    return CBlockView(m_block).sub(m_first + entry * m_stride, m_stride);
}

void CEntrySelector::show(int entry)
{
    const CBlockView record = entryView(entry);
    if (!record.isValid())
        return;
    CFieldBinding::fill(record, m_rows);
    m_shown = entry;
    emit entryShown(entry);
}

/*
 * Implements the five-entry pages. setEntryForm keeps the entry rows and builds a CEntrySelector
 * over the block. fillConfig rebuilds the selector's list from the entry names, and gatherConfig
 * lets the selector write back before the base form saves the page's own rows.
 */
#include "CNetEntryPage.h"

#include "devconfig/frame/CEntrySelector.h"
#include "devconfig/frame/ConfigPageHelpers.h"

#include <QComboBox>

CNetEntryPage::CNetEntryPage(const char* className, int type, const char* debugLine, int entrySize,
                             QWidget* parent)
    : CNetServiceForm(className, type, debugLine, parent), m_entrySize(entrySize)
{
}

void CNetEntryPage::setEntryForm(QComboBox* list, QList<CFieldBinding> rows, const QString& notOffered,
                                 QHash<QString, QString> shownNames)
{
    m_entryRows = rows;
    m_notOffered = notOffered;
    m_shownNames = std::move(shownNames);
    limitTextBytes(m_entryRows);
    m_selector = new CEntrySelector(list, &block(), 0, m_entrySize, kEntries, std::move(rows), this);
}

void CNetEntryPage::fillConfig()
{
    const CBlockView b = view();
    QList<QPair<QString, int>> items;
    for (int n = 0; n < kEntries; ++n) {
        // Entry n's name is read at n*entrySize+1, 67 bytes wide. For example, entry 3 of a
        // 344-byte page is read at 3*344+1 = 1033.
        const QString name = b.text(m_entrySize * n + kNameOffset, kNameWidth);
        if (name == m_notOffered)
            continue;
        // Skipped entries still keep their own index n, so each listed name maps to its true block
        // position. A name missing from the map is shown as read.
        items.append({m_shownNames.value(name, name), n});
    }
    m_selector->setEntries(items);
    // With no current entry, the rows are filled from entry 0 at offset 0.
    if (m_selector->currentEntry() < 0)
        CFieldBinding::fill(b.sub(0, m_entrySize), m_entryRows);
    // The page's own rows and the switch, for the entry shown.
    CNetServiceForm::fillConfig();
}

bool CNetEntryPage::gatherConfig()
{
    // When the selector's gather returns false, the rows are gathered into entry 0 instead.
    if (!m_selector->gather()) {
        CBlockView first = view().sub(0, m_entrySize);
        CFieldBinding::gather(first, m_entryRows);
    }
    return CNetServiceForm::gatherConfig();
}

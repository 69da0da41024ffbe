#pragma once
// Base of the service pages whose block holds five equal entries, one per
// server type or protocol that the device offers: the frame's entry
// selector lists the entries whose name is not the device's "not offered"
// marker and shows one at a time, keeping the edits of each entry in the
// block while the operator switches; a save sends all five. When the device
// offers none, the form shows entry 0 and a save writes into it.

#include "CNetServiceForm.h"

#include <QHash>

class CEntrySelector;

class CNetEntryPage : public CNetServiceForm {
    Q_OBJECT

public:
    static constexpr int kEntries = 5;
    static constexpr int kNameOffset = 1;
    static constexpr int kNameWidth = 67;

    CEntrySelector* selector() const { return m_selector; }

protected:
    CNetEntryPage(const char* className, int type, const char* debugLine, int entrySize, QWidget* parent);

    // The list, the entry's fields (offsets within an entry), the name that
    // marks an entry the device does not offer, and names shown otherwise.
    void setEntryForm(QComboBox* list, QList<CFieldBinding> rows, const QString& notOffered,
                      QHash<QString, QString> shownNames = {});
    void fillConfig() override;
    bool gatherConfig() override;

private:
    int m_entrySize;
    CEntrySelector* m_selector = nullptr;
    QList<CFieldBinding> m_entryRows;
    QString m_notOffered;
    QHash<QString, QString> m_shownNames;
};

#pragma once
// The rights table of the user and group dialogs: column "No." (the row's
// number, centred, checkable) and "Authority" (the right's shown text).
// Row j stands for name j of the list it was given; the names stay as the
// device spells them.

#include "UserAccountTexts.h"

#include <QStandardItemModel>
#include <QStringList>

class QTableView;

class CRightsTableModel : public QStandardItemModel {
    Q_OBJECT

public:
    explicit CRightsTableModel(QObject* parent = nullptr);

    // Gives the view this model and the table's look.
    void setupView(QTableView* view);

    // One unchecked row per name.
    void setRights(const QStringList& names, const RightNameLists& lists);
    void clearRights();
    const QStringList& rights() const { return m_names; }

    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    void setAllChecked(bool checked);
    // Checks the rows whose name is in names (the others unchecked).
    void checkNames(const QStringList& names);
    // The names of the checked rows, in row order.
    QStringList checkedNames() const;

private:
    QStringList m_names;
};

#pragma once
// The filtering proxy of CMyFilterTreeView: a row passes when the display
// text of its column 0 matches the filter; a failing row hides its whole
// subtree. While hideAll is set no row passes.

#include <QSortFilterProxyModel>

class CMyFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit CMyFilterProxyModel(QObject* parent = nullptr);

    void setHideAll(bool hide);
    bool hideAll() const { return m_hideAll; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool m_hideAll = false;
};

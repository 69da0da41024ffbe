#pragma once
// A linkage page of the new alarm plan wizard: a device tree and an empty
// table of linked channels.

#include <QWidget>

class CDeviceTreeWidget;
class QStandardItemModel;
class QTableView;

class CNewPlanLinkageChannel : public QWidget {
    Q_OBJECT
public:
    explicit CNewPlanLinkageChannel(QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }
    QStandardItemModel* model() const { return m_model; }
    CDeviceTreeWidget* deviceTree() const { return m_tree; }

private:
    CDeviceTreeWidget* m_tree = nullptr;
    QTableView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
};

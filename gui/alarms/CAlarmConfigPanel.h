#pragma once
// Arms and disarms a device's alarms: the device tree on the left, the
// device's alarm units on the right, "Apply" below.

#include <QFrame>
#include <QModelIndex>

class CAlarmDefinedPanel;
class QToolButton;
class QTreeView;

class CAlarmConfigPanel : public QFrame {
    Q_OBJECT
public:
    explicit CAlarmConfigPanel(QWidget* parent = nullptr);

    QTreeView* tree() const { return m_tree; }
    CAlarmDefinedPanel* definedPanel() const { return m_definedTable; }
    QToolButton* applyButton() const { return m_btnApply; }

protected slots:
    void onTreePressed(QModelIndex index);
    void onApply();

private:
    QTreeView* m_tree = nullptr;
    CAlarmDefinedPanel* m_definedTable = nullptr;
    QToolButton* m_btnApply = nullptr;
};

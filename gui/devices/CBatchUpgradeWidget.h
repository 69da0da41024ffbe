#pragma once
// Function window 37: upgrades the firmware of the ticked devices of the
// shared batch-upgrade model with one file, in one call to the core, which
// upgrades them one after the other and reports each step. Each row shows
// its state and progress; "Upgrade" stays disabled until the batch's end
// event (device -1). GUI thread only; the progress signal arrives queued.
#include <QList>
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

class CBatchUpgradeWidget : public QWidget {
    Q_OBJECT
public:
    // Paths are refused above this many bytes of UTF-8.
    static constexpr int kMaxPathBytes = 256;
    static constexpr int kMaxDevices = 1024;

    explicit CBatchUpgradeWidget(QWidget* parent = nullptr);
    ~CBatchUpgradeWidget() override;

    // Takes a chosen file as the browse button does; false (with the tip)
    // for a path that is too long.
    bool setUpgradeFile(const QString& path);
    // The text of a state (empty for a state outside the table).
    static QString stateText(int state);

    QLineEdit* pathEdit() const { return m_path; }
    QToolButton* upgradeButton() const { return m_upgrade; }
    QToolButton* browseButton() const { return m_browse; }
    QCheckBox* selectAllBox() const { return m_selectAll; }
    QTableView* table() const { return m_table; }
    QList<int> selectedDevices() const { return m_selectedDevices; }

public slots:
    void onBtnUpgradeFileBroswe();
    void onBtnUpgrade();
    void onSelectAllChanged(int state);
    void onSelectAllIPCChanged(int state);
    void onSelectAllDVRChanged(int state);
    void onSelectAllNVRChanged(int state);
    void onUpdateDeviceBatchUpgradeProgress(long device, long handle, int kind, int percent, int state, int result);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Unchecks the select boxes other than keep, with the guard down.
    void uncheckOthers(QCheckBox* keep);

    bool m_selectGuard = true;
    QList<int> m_selectedDevices;
    QLabel* m_note = nullptr;
    QLabel* m_fileLabel = nullptr;
    QLineEdit* m_path = nullptr;
    QToolButton* m_browse = nullptr;
    QCheckBox* m_selectAll = nullptr;
    QCheckBox* m_selectIpc = nullptr;
    QCheckBox* m_selectDvr = nullptr;
    QCheckBox* m_selectNvr = nullptr;
    QLabel* m_kindNote = nullptr;
    QToolButton* m_upgrade = nullptr;
    QTableView* m_table = nullptr;
};

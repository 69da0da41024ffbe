#pragma once
// Function window 6: the devices found on the local network (left, shared
// model 5) and the devices added (right, shared model 6). "Add" adds the
// ticked found devices, "Remove" removes the ticked added ones, "Search
// Again" runs a new search, "Add Manually" and each row's edit button open the
// device edit dialog, "Add Group" the add-group dialog; a double click on an
// added device's name renames it in place. A found device's name, address
// and group open their editors on a double click, F2 or Return.
//
// The page holds no device data: it reads the shared models and changes the
// device list only through the bridge, whose signals update the models.
// GUI thread only. Its search thread is never terminated: the destructor
// waits for it (the core's time-out bounds the search).
#include "shell/CDropWidget.h"

#include <QAbstractItemDelegate>
#include <QModelIndex>

class CDeviceEditDlg;
class CItemCBGroupDelegate;
class CItemDeviceNameDelegate;
class CItemModifyIPDelegate;
class CLoadingTableView;
class CSearchDeviceThread;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

class CDeviceManagerWidget : public CDropWidget {
    Q_OBJECT
public:
    static constexpr int kSearchTimeoutMs = 6000;

    explicit CDeviceManagerWidget(QWidget* parent = nullptr);
    ~CDeviceManagerWidget() override;

    // The tip of a found device that could not be added (core result).
    static QString addFailureText(int result);

    // Widgets, for tests.
    CLoadingTableView* searchedTable() const { return m_searched; }
    QTableView* addedTable() const { return m_existing; }
    QPushButton* searchAgainButton() const { return m_reSearchBtn; }
    QPushButton* addButton() const { return m_addBtn; }
    QPushButton* removeButton() const { return m_removeBtn; }
    QPushButton* addManualButton() const { return m_addManualBtn; }
    QPushButton* addGroupButton() const { return m_addGroupBtn; }
    QCheckBox* autoModifyIpBox() const { return m_autoModIp; }
    QCheckBox* selectAllSearchedBox() const { return m_selectAllSearched; }
    QCheckBox* selectAllAddedBox() const { return m_selectAllAdded; }
    CDeviceEditDlg* editDialog() const { return m_editDlg; }
    CSearchDeviceThread* searchThread() const { return m_searchThread; }
    CItemModifyIPDelegate* addressDelegate() const { return m_ipDelegate; }
    QButtonGroup* editButtons() const { return m_editButtons; }
    // The hint over an empty found list after a search (what it heard).
    QLabel* searchHint() const { return m_searchHint; }

public slots:
    void onSearchDevice();
    void onAddSearchedDevice();
    void onAddManual();
    void onRemoveDevice();
    void onDeviceInfo(int deviceId);
    void onDeviceRowAdded(const QModelIndex& parent, int first, int last);
    void onSelectAllSearchDevices(int state);
    void onSelectAllExistDevices(int state);
    void onIPSaved(int row, const QString& ip, int port, const QString& mask, const QString& gateway);
    // A name edit that the operator committed (Escape commits nothing).
    void onCommitDeviceName(QWidget* editor);
    void onEnableAutoModDeviceIP(int state);
    void onEnableSearchShowAddedDevices(int state);
    void onAddGroup();
    void onClickedExistingDevicesTable(const QModelIndex& index);
    void onClickedsearchedDevicesTable(const QModelIndex& index);
    void onSearchDeviceEnded();
    void updateSectionWidth(int logicalIndex, int oldSize, int newSize);
    void updateSearchDevSectionWidth(int logicalIndex, int oldSize, int newSize);
    // Shows, over an empty found list once a search ended, why it is empty:
    // no new device answered on the local network (the core leaves out the
    // devices added already), or every device listed was added since.
    void updateSearchHint();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void setUpTable(QTableView* table);
    void addOperationCell(int row, int buttonSize);
    void initFrozenTableView();
    void initSearchDevFrozenTableView();
    void initFrozen(QTableView* table, QTableView* frozen);
    void updateFrozenTableGeometry();
    void updateSearchDevFrozenTableGeometry();
    static void placeFrozen(QTableView* table, QTableView* frozen);
    QCheckBox* addSelectAllBox(QTableView* table, int leftMargin);
    // Asks before the ticked added devices are removed (named in the
    // question); true to go on, also when none is ticked.
    bool confirmRemoval();

    bool m_cloudAccount = false;
    QGroupBox* m_groupBox = nullptr;
    QGroupBox* m_groupBox2 = nullptr;
    CLoadingTableView* m_searched = nullptr;
    QTableView* m_existing = nullptr;
    QTableView* m_searchedFrozen = nullptr;
    QTableView* m_existingFrozen = nullptr;
    QCheckBox* m_showAdded = nullptr;
    QCheckBox* m_autoModIp = nullptr;
    QCheckBox* m_selectAllSearched = nullptr;
    QCheckBox* m_selectAllAdded = nullptr;
    QPushButton* m_reSearchBtn = nullptr;
    QPushButton* m_refreshBtn = nullptr;
    QPushButton* m_addBtn = nullptr;
    QPushButton* m_removeBtn = nullptr;
    QPushButton* m_addManualBtn = nullptr;
    QPushButton* m_addGroupBtn = nullptr;
    QButtonGroup* m_editButtons = nullptr;
    CDeviceEditDlg* m_editDlg = nullptr;
    CSearchDeviceThread* m_searchThread = nullptr;
    QLabel* m_searchHint = nullptr;
    CItemCBGroupDelegate* m_groupDelegate = nullptr;
    CItemModifyIPDelegate* m_ipDelegate = nullptr;
    CItemDeviceNameDelegate* m_nameDelegate = nullptr;
};

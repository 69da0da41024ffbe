#pragma once
// A device tree: one of the shared device-tree models in a view, with the
// gestures and context menu that turn clicks into signals carrying device
// ids, channels, streams and group ids. It never calls the core itself; the
// page that embeds it (through CDeviceTreeWidget) decides what to do.
// GUI thread only.
#include <QFrame>
#include <QModelIndex>

class CDeviceTreeView;
class FilterWidget;
class QAction;
class QMenu;
class QStandardItem;

// The kind of page a tree serves (see CDeviceTreeWidget).
typedef int Tree_Type;

// Where an operation comes from.
enum Triggered_Source : int {
    TriggeredDoubleClick = 0,
    TriggeredMenu = 1,
};

// The operations of the tree; the menu entries carry them as their data.
enum DeviceTreeOperation : int {
    OpRealPlayMain = 0,
    OpRealPlaySub = 1,
    OpStopRealPlay = 2,
    OpPlayDeviceMain = 3,
    OpPlayDeviceSub = 4,
    OpStopDevice = 5,
    OpReboot = 8,
    OpSyncTime = 9,
    OpRemoveGroup = 10,
    OpTalk = 11,
    OpConfig = 12,
    OpSyncTimeByGroup = 13,
    OpAddToRecordPlan = 14,
    OpRenameGroup = 15,
};

class CDeviceTree : public QFrame {
    Q_OBJECT
public:
    CDeviceTree(QWidget* parent, Tree_Type treeType);
    ~CDeviceTree() override;

    void setCurrentItem(QStandardItem* item);
    void selectDevice(long deviceId);

    CDeviceTreeView* view() const { return m_view; }
    Tree_Type treeType() const { return m_treeType; }
    // The menu a right click on the index offers (texts and operation data),
    // parented to the tree; the caller runs and deletes it.
    QMenu* buildMenu(const QModelIndex& index);

signals:
    void realPlay(long lDeviceID, int nChannel, int nStream, int nSource);
    void stopRealPlay(long lDeviceID, int nChannel);
    void playDevice(long lDeviceID, int nStream);
    void stopDevice(long lDeviceID);
    void rebootDevice(long lDeviceID);
    void synDeviceTime(long lDeviceID);
    void syncDeviceTimeByGroup(long lGroupID);
    void removeGroup(long lGroupID);
    void renameGroup(long lGroupID);
    void talk(long lDeviceID);
    void config(long lDeviceID);
    void GetRecordDevice(long lDeviceID, int nChannel);
    void GetRecordLocal(long lDeviceID, int nChannel);
    void channelClicked(long lDeviceID, int nChannel);
    void changedCheck(const QModelIndex& index);
    void clearSourcetable();
    void doubleClickedChannel(long lDeviceID, int nChannel);
    void addDeviceToRecordPlan(long lDeviceID, int nChannel, QString strName);

public slots:
    void onLeftClicked(const QModelIndex& index);
    void onDoubleClicked(const QModelIndex& index);
    void onRightClicked(const QModelIndex& index);
    void onCheckChanged(const QModelIndex& index);
    void onCommand(QAction* action);
    void onDeviceOperation(int nType, long id, int channel, Triggered_Source emSource);
    void onRowsInsert(const QModelIndex& parent, int first, int last);

private:
    QModelIndex m_lastIndex;
    FilterWidget* m_filterWidget = nullptr;
    CDeviceTreeView* m_view = nullptr;
    Tree_Type m_treeType;
};

#pragma once
// The shared item models through which every page sees the user's devices,
// groups and channels, the devices found on the local network, the view
// projects, the alarm list and the batch-upgrade list.
//
// Thread: the manager and its models live in the GUI thread and are touched
// only there. The bridge's signals that come from the core library's threads
// or from a search thread arrive queued (automatic connections), carrying
// records and texts by value; the models keep no core memory and no buffer
// between a request and its answer.
#include "devices/ItemRole.h"

#include <TamberClient.h>

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QVector>

class QStandardItem;
class QStandardItemModel;

// The number of each shared model (the argument of CModelManager::getModel).
enum Model_Type : int {
    ModelDeviceTree = 0,          // groups, devices, channels while online
    ModelCheckableTree = 1,       // the same, every row checkable, channels always
    ModelDecoderRecorders = 2,    // connected recorders with digital channels
    ModelDecoderCameras = 3,      // connected cameras and analog channels
    ModelAlarmConfigTree = 4,     // groups and devices, no channels
    ModelSearchedDevices = 5,     // devices found on the local network
    ModelAddedDevices = 6,        // the user's devices as a table
    ModelViewProjects = 7,        // saved views
    ModelAlarmInfo = 8,           // alarms since start or the last clear
    ModelEMapChannels = 9,        // kept by the e-map pages
    ModelPlanList = 10,           // plan list (headers only)
    ModelBatchUpgrade = 11,       // devices of the batch firmware upgrade
    ModelTypeCount = 12,
};

// Columns of the tables.
enum AddedDeviceColumn : int {
    AddedColCheck = 0, AddedColName, AddedColCloud, AddedColAddress, AddedColGroup, AddedColStatus,
    AddedColOperation, AddedColCount
};
enum BatchUpgradeColumn : int {
    UpgradeColCheck = 0, UpgradeColName, UpgradeColStatus, UpgradeColType, UpgradeColGroup, UpgradeColProgress,
    UpgradeColResult, UpgradeColCount
};
enum AlarmColumn : int {
    AlarmColNumber = 0, AlarmColStatus, AlarmColType, AlarmColTime, AlarmColDevice, AlarmColChannel, AlarmColCount
};
// Columns of the searched-device table up to the address; the vendor column
// exists only when more makers than our own are supported, and the group
// column follows it (searchedGroupColumn()).
enum SearchedDeviceColumn : int { SearchedColCheck = 0, SearchedColName, SearchedColCloud, SearchedColAddress,
                                  SearchedColVendor };

class CModelManager : public QObject {
    Q_OBJECT
public:
    // The icons of the rows (files below the skin's "/icons/").
    enum Icon : int {
        IconGroup = 0, IconDvrDisconnected, IconDvrConnected, IconIpcDisconnected, IconIpcConnected,
        IconIpcRealPlayed, IconChannelDisconnected, IconChannelConnected, IconView, IconCount
    };
    // Channel names come from the device as 64 entries of 64 bytes.
    static constexpr int kChannelNameEntries = 64;
    static constexpr int kChannelNameBytes = 64;
    // A names request refused as offline or timed out is repeated this many
    // times, this far apart, while the device stays online.
    static constexpr int kChannelNameRetries = 10;
    static constexpr int kChannelNameRetryMs = 1000;

    static CModelManager* instance();
    static void destroy();

    QStandardItemModel* getModel(int type) const;
    QStandardItem* findGroupItem(int type, int groupId) const;
    QStandardItem* findDeviceItem(int type, int deviceId) const;
    QStandardItem* findChannelItem(int type, int deviceId, int channel, int kind) const;

    // Sets the check state of column 0 of every row of a table model (the
    // pages' "Select All" boxes).
    void setAllRowsChecked(int type, Qt::CheckState state);

    // Column of "Group" in the searched-device table (4 or 5).
    int searchedGroupColumn() const { return m_searchedHasVendor ? SearchedColVendor + 1 : SearchedColVendor; }
    bool searchedHasVendorColumn() const { return m_searchedHasVendor; }
    int unprocessedAlarmCount() const { return m_unprocessedAlarms; }
    // Local-network searches started (CSearchDeviceThread::start) whose end
    // has not reached the GUI thread yet; the rows a search found reach the
    // searched-device table before its end does. GUI thread.
    int searchesUnderway() const { return m_searchesUnderway; }
    void searchStarted() { ++m_searchesUnderway; }
    // The devices that answered the searches since the searched-device
    // table was last cleared, listed or left out as added already; -1 while
    // no search has ended. GUI thread.
    int searchAnswers() const { return m_searchHasEnded ? m_searchAnswers : -1; }

    // The file below the skin folder of an icon ("/icons/Group.png"), and the
    // icon itself, loaded once from the skin.
    static QString iconFile(Icon icon);
    QIcon icon(Icon icon) const;

    // Texts of the tables, shared with the pages that fill the same columns.
    static QString deviceTypeText(int deviceType);
    static QString groupText(int groupId, bool updating);
    static QString rowKey(const QString& cloudId, const QString& mac);
    // The name proposed for a found device: its serial where the row shows
    // one (the maker's own and JC devices), else its address. The wizard and
    // the device manager add found devices under this name.
    static QString proposedName(const QString& serial, const QString& address, int vendor);
    // The name a device reported for one of its channels (counted from 0),
    // or "ChannelN" until it has; empty for a camera (its device row stands
    // for its one channel) and for an unknown device or channel.
    QString channelName(int deviceId, int channel) const;
    // How every page names one channel of a device (a live cell's title, a
    // camera on the e-map, a decoder output, a tour cell): the device's name
    // and the channel's name ("GATE0001 - CAM1"), or its number where the
    // channel has no name of its own (a camera's one channel:
    // "YARD0003 - 1"). Empty for an unknown device.
    QString channelTitle(int deviceId, int channel) const;
    // The added device at that address and port, or 0.
    long deviceAt(const QString& address, int port) const;

signals:
    // Asks the bridge for a device's channel names; they come back as a copy
    // with the bridge's updateChannelNames.
    void getChannelName(long deviceId);
    // Total alarm rows and unprocessed ones.
    void updateUnprocessedAlarmNum(int total, int unprocessed);
    // No search is under way any more: the searched-device table holds what
    // the last one found.
    void searchesEnded();
    // A device's channel rows took the names it reported.
    void channelNamesChanged(long deviceId);

public slots:
    void onTreeItemChanged(QStandardItem* item);
    void onTreeCheckChildChanged(QStandardItem* item);
    void onDeviceAdded(Tamber_DeviceInfo device);
    void onDeviceRemoved(Tamber_DeviceInfo device);
    void onGroupRemoved(long groupId);
    void onUpdateDeviceInfo(Tamber_DeviceInfo device);
    // The added devices' list keeps what the automatic address change did
    // to a device (the tip fades): the address cell's tooltip, with its time.
    void onAddressChangeTold(long device, const QString& text);
    void onGroupAdded(Tamber_DeviceGroupInfo group);
    // A group was renamed: its tree rows and the group cells of its devices.
    void onGroupRenamed(Tamber_DeviceGroupInfo group);
    void onDeviceConnected(long deviceId);
    void onDeviceDisconnected(long deviceId);
    void onRealPlayStarted(long deviceId, int channel, int stream);
    void onRealPlayStoped(long deviceId, int channel);
    void onVideoChannelRecordStatusChannged(long deviceId, int channel, int status);
    void onDeviceSearched(Tamber_LanDeviceInfo device);
    void onDeviceStatusChanged(long deviceId, int status);
    void onStartSearchDevice();
    // A search's end, delivered after its rows.
    void onSearchEnded();
    void onViewProjectAdded(int projectId, QString name);
    void onAlarmInfo(Tamber_LogInfo info);
    void onProcessSatusChanged(int row, bool processed);
    void onClearList();
    void onUpdateChannelName(long deviceId, QByteArray names, int result);
    void onOutputModeConfigChanged(long deviceId, int channel);
    void onUpdateFishEyeEnable(long deviceId, bool enable, int value, int result);

protected:
    // vendorMask: the supported-maker mask that shapes the searched-device
    // table; -1 asks the bridge (the program's one instance does).
    explicit CModelManager(QObject* parent = nullptr, int vendorMask = -1);
    ~CModelManager() override;

private:
    QStandardItem* makeDeviceRow(int type, const Tamber_DeviceInfo& device) const;
    // The roles of column 0 of an added device's row that follow its record.
    static void setAddedDeviceRoles(QStandardItem* check, const Tamber_DeviceInfo& device);
    QStandardItem* makeChannelRow(int type, int deviceId, int channel, int vendor) const;
    void setCheckStateDown(QStandardItem* item, bool checked);
    static Qt::CheckState siblingsCheckState(QStandardItem* item);
    static void rememberCheckState(QStandardItem* item);
    void setAlarmProcessed(int row, bool processed);
    void rebuildSearchIndex();
    void setHeaders(int vendorMask);

    QStandardItemModel* m_models[ModelTypeCount] = {};
    int m_unprocessedAlarms = 0;
    // The alarms that began and have not ended, by device, channel and
    // type: the row each one has (-1 once the list was cleared).
    struct AlarmKey {
        int device;
        int channel;
        int type;
        bool operator==(const AlarmKey& o) const { return device == o.device && channel == o.channel && type == o.type; }
    };
    friend uint qHash(const AlarmKey& k, uint seed) { return qHash(qMakePair(qMakePair(k.device, k.channel), k.type), seed); }
    QHash<AlarmKey, int> m_openAlarms;
    // Bumped by every clear of the alarm list, so that an alarm announced
    // while a receiver cleared the list still counts after the clear.
    int m_alarmClears = 0;
    bool m_searchedHasVendor = false;
    mutable QVector<QIcon> m_icons;
    // Lookups of the search slot: addresses and serials of the added devices,
    // keys and key-less addresses of the found ones; rebuilt when marked dirty.
    QSet<QString> m_addedAddresses;
    QSet<QString> m_addedSerials;
    QSet<QString> m_listedKeys;
    QSet<QString> m_listedAddresses;
    bool m_addedIndexDirty = true;
    bool m_listedIndexDirty = true;
    bool m_appendingSearched = false;
    // Names requests repeated per device since its last connection.
    QHash<int, int> m_nameRetries;
    int m_searchesUnderway = 0;
    int m_searchAnswers = 0;
    bool m_searchHasEnded = false;
};

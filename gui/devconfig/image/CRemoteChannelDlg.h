#pragma once
// The dialog that sets up one remote device of a digital channel: address,
// protocol, port, user and password, the remote channel and stream, device
// type and configuration name. The digital channel page owns one and uses
// it as setRemoteConfig, exec(), then getRemoteConfig when accepted.
//
// The dialog makes its own requests: what the recorder allows (type 60,
// channel -1), the device search (type 61: the local search for the
// dialog's channel, 72000 bytes, or the search by protocol for channel -1,
// 102404 bytes) and the address change of a found device (type 62). Their
// answers arrive through the page's relays (from the configuration window)
// and count only when they answer the dialog's pending request: its device,
// channel and type, and for a search the size it asked for. A failed
// information read shows the read tip and leaves the form of the record; a
// failed search re-enables the table with the tip. One search at a time.
//
// Texts go into the record cut to their fields (63 bytes of name, user and
// password, 130 of address). GUI thread only.

#include "shell/CFramelessDialog.h"

#include <QByteArray>
#include <QList>
#include <QString>

class CLoadingTableView;
class CRemoteNetSetDlg;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QStandardItemModel;
class QToolButton;

class CRemoteChannelDlg : public CFramelessDialog {
    Q_OBJECT

public:
    explicit CRemoteChannelDlg(QWidget* parent = nullptr);

    // Prepares a use: with a record (604 bytes) the dialog edits a copy of
    // it (a NAT record's copy gets the port 34567); without one it makes a
    // new record, proposing the name "Configuration" and index + 1. Starts the
    // information read for the device.
    void setRemoteConfig(const QByteArray* record, int index, long device, int channel);
    // The dialog's record (meaningful after OK).
    QByteArray getRemoteConfig() const { return m_record; }

    QStandardItemModel* deviceModel() const { return m_model; }
    CLoadingTableView* deviceTable() const { return m_table; }
    CRemoteNetSetDlg* netDialog() const { return m_netDlg; }
    bool searchRunning() const { return m_search.kind != SearchNone; }

signals:
    void searchStateChanged(bool running);

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onbtnSearch();
    void onbtnSetNetConfig();
    void onProtocolChanged(int index);
    void onUpdateDeviceCofnig(long lDeviceID, int nChannel, int nType, QByteArray config, int nResult);
    void onClickedRow(const QModelIndex& index);
    void onUpdateSearchDevice(long lDeviceID, int nChannel, int nType, QByteArray config, int nResult, int nSize);
    void onUpdateModifyDeviceIP(long lDeviceID, int nChannel, int nType, int nResult);
    // A failed read reported by the configuration window (types 60 and 61).
    void onUpdateConfigFailed(int nType, int nResult);

public:
    void done(int result) override;

private:
    enum SearchKind { SearchNone, SearchLocal, SearchByProtocol };
    struct PendingSearch {
        SearchKind kind = SearchNone;
        int channel = 0;
        int size = 0;
    };

    void applyInfo();
    void infoFailed(int result);
    void searchFailed(int result);
    void endSearch();
    void clearDevices();
    void widenMacColumn();
    void appendRow(int number, const QString& name, const QString& mac, const QString& address, int port);
    // The found device of a table row: its 144-byte network record (the
    // first 144 bytes of a search entry), empty when the row has none.
    QByteArray foundRecord(int row) const;
    void connectFailures();

    long m_device = 0;
    int m_channel = 0;
    int m_index = -1;
    QByteArray m_record;
    QByteArray m_info;
    QByteArray m_protocolList;
    QList<QByteArray> m_localDevices;
    SearchKind m_tableKind = SearchNone;
    QByteArray m_request;
    QByteArray m_lastChanged;
    bool m_searchByProtocol = false;
    int m_currentRow = -1;
    int m_previousRow = -1;
    bool m_infoPending = false;
    bool m_savePending = false;
    // What the pending address change changes (CRemoteNetSetDlg::Change flags).
    int m_pendingChanges = 0;
    PendingSearch m_search;
    QString m_newAddress;

    CRemoteNetSetDlg* m_netDlg = nullptr;
    QStandardItemModel* m_model = nullptr;
    CLoadingTableView* m_table = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_devType = nullptr;
    QComboBox* m_protocol = nullptr;
    QLineEdit* m_remoteChannel = nullptr;
    QLabel* m_streamLabel = nullptr;
    QComboBox* m_stream = nullptr;
    QLabel* m_addressLabel = nullptr;
    QLineEdit* m_address = nullptr;
    QToolButton* m_netConfig = nullptr;
    QLabel* m_portLabel = nullptr;
    QLineEdit* m_port = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QLabel* m_searchLabel = nullptr;
    QComboBox* m_searchProtocol = nullptr;
    QToolButton* m_searchButton = nullptr;
};

#pragma once
// The Wi-Fi page (type 19): Wi-Fi on, the network joined (SSID, encryption,
// key type and key), the interface's address, mask and gateway, DHCP. The
// operator can have the device search for access points (type 20, answered
// into the page's list buffer through the window's relay) and choose one,
// whose SSID, encryption and authentication a save takes. The chosen point
// is forgotten by every fill and every search answer, so it always names a
// record of the list on screen. A gateway outside the subnet of address and
// mask stops the save with "Setting the gateway failed!". Not placed by any window: a
// window connects emitSearchWifiDevices and ongetSeviceWifiDevices to its
// relays.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

class CNetworkConfig;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CNetWifiConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CNetWifiConfig(QWidget* parent = nullptr);

    static constexpr int kSearchType = 20;
    static constexpr int kMaxPoints = 32;
    static constexpr int kPointSize = 140;

    // The text of a signal level: 0 to 5, anything else "NoSignal".
    static QString signalText(int level);
    // Connects the search to the network window's relays (both ways).
    void plugInto(CNetworkConfig* relays);
    // The row of the chosen access point, -1 when none is chosen.
    int chosenPoint() const { return m_chosen; }

signals:
    void emitSearchWifiDevices();

public slots:
    void onstateChangedWifi(int state);
    void onstateChangedDHCP(int state);
    void onIndexChangedKeyType(int index);
    void onbtnSearch();
    void onClickedRow(const QModelIndex& index);
    void ongetSeviceWifiDevices(QByteArray block);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    int pointCount() const;
    void showKeyType(bool shown);

    QByteArray m_list;
    int m_chosen = -1;
    int m_lastKeyType = 1;
    QList<CFieldBinding> m_rows;
    QStandardItemModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QToolButton* m_search = nullptr;
    QCheckBox* m_enable = nullptr;
    QCheckBox* m_dhcp = nullptr;
    QLineEdit* m_ssid = nullptr;
    QComboBox* m_encryption = nullptr;
    QLabel* m_keyTypeLabel = nullptr;
    QComboBox* m_keyType = nullptr;
    QLineEdit* m_key = nullptr;
    QLineEdit* m_ip = nullptr;
    QLineEdit* m_mask = nullptr;
    QLineEdit* m_gateway = nullptr;
};

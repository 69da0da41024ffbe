#pragma once
// Changes the network settings (address, port, mask, gateway) of a device
// found by the local search, without logging in to it. The address delegate
// of the searched table makes it as the address cell's editor and relays
// ipSaved to the device manager page. The password field is masked.
// GUI thread only.
#include <QWidget>

class QLineEdit;
class QToolButton;

class CModifyIPWidget : public QWidget {
    Q_OBJECT
public:
    explicit CModifyIPWidget(QWidget* parent = nullptr);

    void setRow(int row) { m_row = row; }
    // The found device: its cloud serial, MAC and search vendor name it for
    // the core (its row key is "<serial>_<mac>").
    void setSearchedDevice(const QString& serial, const QString& mac, int vendor);
    void setKey(const QString& key) { m_key = key; }
    void setIP(const QString& ip);
    void setPort(int port);
    void setMask(const QString& mask);
    void setGateway(const QString& gateway);

    int row() const { return m_row; }
    QString key() const { return m_key; }
    QString ip() const;
    int port() const;
    QString mask() const;
    QString gateway() const;

    QLineEdit* ipEdit() const { return m_ip; }
    QLineEdit* portEdit() const { return m_port; }
    QLineEdit* maskEdit() const { return m_mask; }
    QLineEdit* gatewayEdit() const { return m_gateway; }
    QLineEdit* userNameEdit() const { return m_user; }
    QLineEdit* passwordEdit() const { return m_password; }
    QToolButton* okButton() const { return m_ok; }

public slots:
    void onSave();

signals:
    void ipSaved(int row, QString ip, int port, QString mask, QString gateway);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_row = -1;
    QString m_key;
    QString m_serial;
    QString m_mac;
    int m_vendor = 0;
    QLineEdit* m_ip = nullptr;
    QLineEdit* m_port = nullptr;
    QLineEdit* m_mask = nullptr;
    QLineEdit* m_gateway = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QToolButton* m_ok = nullptr;
};

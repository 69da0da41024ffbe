#pragma once
// Adds one device by hand or edits a stored one (device id -1: add mode).
// A device is reached by address and port (login type 0), by cloud serial
// (2) or by UUID (4; only devices stored that way, whose type an edit keeps).
// Checks show fading tips; the models learn of a change through the bridge's
// deviceAdded and updateDeviceInfo. Return saves, Escape does nothing.
// GUI thread only; the device manager page owns the one instance.
#include "shell/CFramelessDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class CDeviceEditDlg : public CFramelessDialog {
    Q_OBJECT
public:
    static constexpr int kNameLimitBytes = 64;

    explicit CDeviceEditDlg(QWidget* parent = nullptr);

    void setDeviceID(long deviceId);
    long deviceID() const { return m_deviceId; }
    void initDeviceInfo();

    // The device-name checks shared with the rename in place: empty, or
    // kNameLimitBytes bytes of UTF-8 and more, give the tip text; else empty.
    static QString nameProblem(const QString& name);
    // The tip of an add refused by the device limit (core result -100).
    static QString deviceLimitText();
    static constexpr int kDeviceLimitResult = -100;
    // The tip of a refused add or edit (a core result of 0 or below).
    static QString saveFailureText(int result);
    // The port a device of the vendor listens on as it comes: the maker's
    // from the client settings (DefaultDeviceInfo/DefaultPort), the other
    // makers' their own. A new device's port follows the chosen vendor's
    // until the person types one.
    static QString defaultPort(int vendor);

    // Widgets, for the page and tests.
    QLineEdit* deviceNameEdit() const { return m_name; }
    QComboBox* groupBox() const { return m_group; }
    QComboBox* loginTypeBox() const { return m_loginType; }
    QLineEdit* addressEdit() const { return m_address; }
    QLineEdit* portEdit() const { return m_port; }
    QLineEdit* cloudIdEdit() const { return m_cloudId; }
    QLineEdit* uuidEdit() const { return m_uuid; }
    QLineEdit* userNameEdit() const { return m_user; }
    QLineEdit* passwordEdit() const { return m_password; }
    QComboBox* vendorBox() const { return m_vendor; }
    QPushButton* saveAndContinueButton() const { return m_saveAndContinue; }
    QToolButton* acceptButton() const { return m_accept; }
    QToolButton* cancelButton() const { return m_cancel; }

public slots:
    void onAccept();
    void onCancel();
    bool onSaveDeviceInfo();
    void onSelectedLoginType(int index);
    void onAddrChanged(const QString& text);
    void onVendorChanged(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyLoginType(int loginType);
    // The login type the form saves: the current entry's, or the stored 4 of
    // a UUID device (the list offers no entry for it).
    int currentLoginType() const;
    int currentVendor() const;

    long m_deviceId = -1;
    int m_storedLoginType = 0;
    // The vendor chosen for the last new device: an add opens with it.
    int m_addVendor = 0;
    // The person typed the port of the new device: a vendor change keeps it.
    bool m_portTyped = false;

    QLabel* m_addrLabel = nullptr;
    QLabel* m_portLabel = nullptr;
    QLabel* m_cloudLabel = nullptr;
    QLabel* m_uuidLabel = nullptr;
    QLabel* m_vendorLabel = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_group = nullptr;
    QComboBox* m_loginType = nullptr;
    QLineEdit* m_address = nullptr;
    QLineEdit* m_port = nullptr;
    QLineEdit* m_cloudId = nullptr;
    QLineEdit* m_uuid = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QComboBox* m_vendor = nullptr;
    QPushButton* m_saveAndContinue = nullptr;
    QToolButton* m_accept = nullptr;
    QToolButton* m_cancel = nullptr;
};

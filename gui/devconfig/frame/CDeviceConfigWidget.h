#pragma once
// Function window 13, "Device Config": a device tree (tree type 7) chooses
// the target; a stacked layout shows the start panel or one configuration
// page. The window is the pages' one path to the core library: it turns
// their reads and saves into calls for the current target, checks every
// answer (device, channel, result, size of the type) before the pages see a
// copy of it, hands special answers to their relays, and asks whether to
// reboot a device when a saved block takes effect only after a reboot.
//
// The pages sit in a table by function id (the start panel's buttons send
// the ids); an id without a page changes nothing. GUI thread only.

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

class CDeviceConfigPanel;
class QStackedLayout;

class CDeviceConfigWidget : public QWidget {
    Q_OBJECT

public:
    explicit CDeviceConfigWidget(QWidget* parent = nullptr);
    ~CDeviceConfigWidget() override;

    // The window a page talks to: its own ancestor, else the window made last.
    static CDeviceConfigWidget* windowFor(QWidget* page);

    long currentDevice() const { return m_device; }
    int currentChannel() const { return m_channel; }
    CDeviceConfigPanel* panel() const { return m_panel; }
    QWidget* tree() const { return m_tree; }
    // The page of a function id, null when the window has none.
    QWidget* page(int functionId) const { return m_pages.value(functionId); }
    QWidget* currentPage() const;

signals:
    void updateConfig(int type, long device, int channel, QByteArray block);
    void notifySaveConfigResult(int type, int result);
    void notifyUpdateConfigResult(int type, int result);
    void updateCapturePic(QString path);
    void deviceChanged(long device, int channel);
    void bindDeviceChannel(long device, int channel);
    // Relays of special answers and results for the pages that wait for them.
    void getSeviceWifiDevices(QByteArray block);
    void updateUserManagerInfo(long device, int channel, int type, QByteArray block, int result);
    void updateDigRemoteChannelConfig(long device, int channel, int type, QByteArray block, int result);
    void updateDigRemoteChannelSearchDevice(long device, int channel, int type, QByteArray block, int result,
                                            int size);
    void updateDeviceExportConfig(long device, int channel, int type, QByteArray block, int result);
    void updateNetPMSClearPhoneInfoNum(int result);
    void updateNetEmailTestResult(long device, int channel, int result);
    void updateUserManagerResult(long device, int channel, int type, int result);
    void updateDigitalChannelModifyDeviceIP(long device, int channel, int type, int result);
    void updateDeviceImportConfigResult(long device, int channel, int type, int result);
    void updateSaveOpertionStorageInfoResult(long device, int channel, int type, int result);

public slots:
    // Hands the device id to the tree, which selects it and reports it (the
    // main window's configuration request for a device calls it by name).
    void selectDevice(long deviceId);
    void onFunctionSelected(int id);
    void onReturnMainPanel();
    void onGetDeviceConfig(int type, QByteArray block);
    void onSaveDeviceConfig(int type, QByteArray block);
    void onDeviceConfigUpdate(long device, int channel, int type, QByteArray block, int size, int result);
    void onDeviceConfigSaved(long device, int channel, int type, int result);
    void onBindDeviceChannel(long device, int channel);
    void onUpdateDeviceDisconnectStatus(long device, int status);
    void onUpdateCurrentConfigPage();
    void onCatchPicture();
    void onCapturePictureByDeviceConfig(long device, int channel, int window, QString path);
    void onGetCurrentDeviceID(long& device);
    // Asks the target for the access points it sees (type 20); the answer
    // comes back as getSeviceWifiDevices.
    void onSearchWifiDevices();
    // Saves a push-message clear block for the target; the result comes
    // back as updateNetPMSClearPhoneInfoNum.
    void onClearPboneInfoNum(int type, QByteArray block);
    // Starts a firmware upgrade of the current device: a local file's path
    // (online 0) or an online-upgrade record (online 1).
    void onStartUpgrade(QByteArray data, int online);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addPages();
    void addButtons();

    QStackedLayout* m_stack = nullptr;
    QWidget* m_tree = nullptr;
    CDeviceConfigPanel* m_panel = nullptr;
    QHash<int, QWidget*> m_pages;
    long m_device = 0;
    int m_channel = 0;
    // Shows the current page again so that it reads for the target; in
    // place: a tab window keeps its current tab.
    void showCurrentAgain(bool inPlace);

    // The target that went offline and left the window without a device
    // (0 once another target is bound), and its channel: the window binds
    // it again when it is back online.
    long m_lostDevice = 0;
    int m_lostChannel = 0;
    // A binding of the target's own drop or return: the window stays on the
    // page (and tab) it shows.
    bool m_inPlace = false;
};

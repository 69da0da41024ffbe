#pragma once
// "Other Function" of the maintenance window (type 64, 3084 bytes):
//  - automatic maintenance: reboot day and hour, deletion of files older
//    than a number of days, the automatic-upgrade switch where the device
//    reports it;
//  - export of the whole device configuration (a read of type 65) to
//    "Cfg_<device name>_<yyyyMMddhhmm>_.cfg" in a chosen folder, owner-only,
//    and import of a file (its first 65536 bytes) as a save of type 65; one
//    at a time, each answer counted only for the device it went to;
//  - local upgrade from a firmware file (which must exist, path at most 511
//    bytes) and online upgrade to the version the device found.
// The file and folder choices go through a chooser that tests replace.
// GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

class COtherToolFunctionConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit COtherToolFunctionConfig(QWidget* parent = nullptr);

    enum class Choice { ExportFolder, ImportFile, UpgradeFile };
    // Returns the chosen path, empty when the operator cancelled.
    using Chooser = std::function<QString(Choice)>;
    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }

    static constexpr int kRecordSize = 65604;
    static constexpr int kMaxConfigBytes = 65536;
    static constexpr int kMaxUpgradePathBytes = 511;
    static constexpr int kOnlineRecordSize = 144;

    // The export file's name for a device name and a time.
    static QString exportFileName(const QString& deviceName, const QDateTime& when);
    // At most kMaxConfigBytes of a file; false when it cannot be read.
    static bool readConfigFile(const QString& path, QByteArray* out);
    // The whole file, owner-only, replacing one of the same name; false when
    // it cannot be written.
    static bool writeConfigFile(const QString& path, const QByteArray& data);

    bool exportPending() const { return m_exportDevice != 0; }
    bool importPending() const { return m_importDevice != 0; }

signals:
    void returnToMainPanel();
    void startUpgrade(QByteArray data, int online);

public slots:
    void onAutoRebootDayChanged(int index);
    void onAutoDeleteChanged(int index);
    void onDaysAgoChanged(const QString& text);
    void onBtnImportConfig();
    void onBtnExportConfig();
    void onUpdateExportDeviceConfig(long device, int channel, int type, QByteArray record, int result);
    void onUpdateDeviceImportConfigResult(long device, int channel, int type, int result);
    void onBtnLocalUpgradeBrowse();
    void onBtnLocalUpgradeUpgrade();
    void onBtnOnlineUpgradeUpgrade();
    void onNotifyUpdateResult(int nType, int nResult) override;

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    void setUpUpgrade();
    QString choose(Choice choice);

    Chooser m_chooser;
    QList<CFieldBinding> m_rows;
    QComboBox* m_reboot = nullptr;
    QComboBox* m_hour = nullptr;
    QLabel* m_at = nullptr;
    QComboBox* m_delete = nullptr;
    QLineEdit* m_days = nullptr;
    QLabel* m_daysLabel = nullptr;
    QGroupBox* m_upgradeGroup = nullptr;
    QList<QWidget*> m_localPart;
    QLineEdit* m_filePath = nullptr;
    QLabel* m_onlineCaption = nullptr;
    QLabel* m_onlineVersion = nullptr;
    QToolButton* m_onlineUpgrade = nullptr;
    QString m_exportFolder;
    long m_exportDevice = 0;
    int m_exportChannel = 0;
    long m_importDevice = 0;
};

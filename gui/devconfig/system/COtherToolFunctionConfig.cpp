/*
 * Joins firmware upgrade, automatic maintenance and config import/export on one page for config
 * type 64. fillConfig drops transfers pending for another device, decides which upgrade rows show,
 * then fills the reboot, hour, auto-upgrade and auto-delete widgets; gatherConfig writes them
 * back. Export and import are asynchronous: the button stores the target in
 * m_exportDevice/m_exportChannel or m_importDevice and asks the core. The result slot acts only on
 * a reply that matches and zeroes the field, so later duplicates are ignored. An upgrade leaves
 * the page through startUpgrade, with a file path (0) or the online record (1).
 */
#include "COtherToolFunctionConfig.h"

#include "app/CGlobalLogic.h"
#include "app/DataRoot.h"
#include "devconfig/frame/ConfigContext.h"
#include "devconfig/frame/ConfigPageHelpers.h"
#include "shell/CFileChooser.h"
#include "shell/FancyMessageBox.h"
#include "shell/FolderCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QToolButton>

namespace {

// Byte offsets in the type 64 block. BuildYear, BuildMonth and BuildDay are ints used both for the
// blocked-build test and as the date the online record is compared with. OnlineRecord holds a
// 128-byte name followed by its date text.
enum Offset {
    UpgradeRowA = 0,
    RebootDay = 4,
    RebootHour = 8,
    DeleteDays = 12,
    UpgradeRowB = 16,
    AutoUpgrade = 84,
    BuildString = 96,
    BuildYear = 160,
    BuildMonth = 164,
    BuildDay = 168,
    OnlineState = 192,
    OnlineOffered = 196,
    NewerVersions = 200,
    OnlineRecord = 204,
};
constexpr int kBuildWidth = 64;
constexpr int kRecordNameWidth = 128;
// The online record's date text starts right after its name.
constexpr int kRecordDateAt = 128;
constexpr int kRecordDateWidth = 16;
constexpr int kMaxDays = 255;
// One config type serves both the export request and the import.
constexpr int kExportType = 65;
// Layout of the export/import record: byte length at 0, device name in 64 bytes at 4,
// configuration bytes from 68.
constexpr int kLengthAt = 0;
constexpr int kNameAt = 4;
constexpr int kNameWidth = 64;
constexpr int kBytesAt = 68;

// A firmware build the device cannot be upgraded from locally.
const char kBlockedBuild[] = "HI3518E_72K41M_T85";

// Both row flags must be non-zero; when either is zero the auto-upgrade row is hidden and its flag
// is not gathered.
bool autoUpgradeShown(const CBlockView& b)
{
    return b.u8(UpgradeRowA) != 0 && b.u8(UpgradeRowB) != 0;
}

QToolButton* toolButton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

COtherToolFunctionConfig::COtherToolFunctionConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("COtherToolFunctionConfig"));
    setWindowTitle(QStringLiteral("COtherToolFunctionConfig"));
    initConfig(64);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_3"));

    // Upgrade.
    m_upgradeGroup = new QGroupBox(tr("Upgrade"), this);
    m_upgradeGroup->setObjectName(QStringLiteral("groupBoxUpgrade"));
    auto* upgrade = new QGridLayout(m_upgradeGroup);
    upgrade->setObjectName(QStringLiteral("gridLayout_4"));
    auto* localCaption = label(m_upgradeGroup, "labelLocalUpgrade", tr("Local Upgrade:"));
    auto* fileName = label(m_upgradeGroup, "labelFileName", tr("File Name"));
    m_filePath = new QLineEdit(m_upgradeGroup);
    m_filePath->setObjectName(QStringLiteral("lineEditFilePath"));
    m_filePath->setMinimumWidth(240);
    auto* browse = toolButton(m_upgradeGroup, "toolButtonBrowse", tr("Browse"));
    auto* localUpgrade = toolButton(m_upgradeGroup, "toolButtonLocalUpgrade", tr("Upgrade"));
    // Kept in column order so setUpUpgrade can show or hide the whole local row together.
    m_localPart = {localCaption, fileName, m_filePath, browse, localUpgrade};
    for (int i = 0; i < m_localPart.size(); ++i)
        upgrade->addWidget(m_localPart.at(i), 0, i);
    m_onlineCaption = label(m_upgradeGroup, "labelUpgradeOnlineUpgrade", tr("Online Upgrade:"));
    // Starts empty; setUpUpgrade sets its text on every fill.
    m_onlineVersion = label(m_upgradeGroup, "labelOnlineUpgradeVersion", QString());
    m_onlineUpgrade = toolButton(m_upgradeGroup, "toolButtonOnlineUpgrade", tr("Upgrade"));
    upgrade->addWidget(m_onlineCaption, 1, 0);
    upgrade->addWidget(m_onlineVersion, 1, 1, 1, 2);
    upgrade->addWidget(m_onlineUpgrade, 1, 3);
    outer->addWidget(m_upgradeGroup, 0, 0);

    // Automatic maintenance.
    auto* maintenance = new QGroupBox(tr("Auto Maintenance"), this);
    maintenance->setObjectName(QStringLiteral("groupBoxAutoMaintenance"));
    auto* grid = new QGridLayout(maintenance);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_reboot = new QComboBox(maintenance);
    m_reboot->setObjectName(QStringLiteral("comboBoxAutoReboot"));
    // The stored value is the index: 0 Never, 1 Every Day, 2 to 8 Sunday to Saturday.
    m_reboot->addItems({tr("Never"), tr("Every Day"), tr("Sunday"), tr("Monday"), tr("Tuesday"), tr("Wednesday"),
                        tr("Thursday"), tr("Friday"), tr("Saturday")});
    m_at = label(maintenance, "labelAt", tr("At"));
    m_hour = new QComboBox(maintenance);
    m_hour->setObjectName(QStringLiteral("comboBoxAtTime"));
    // Item index equals the hour, so index 13 shows "13:00".
    for (int h = 0; h < 24; ++h)
        m_hour->addItem(QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')));
    m_delete = new QComboBox(maintenance);
    m_delete->setObjectName(QStringLiteral("comboBoxAutoDelete"));
    m_delete->addItems({tr("Never Delete"), tr("Delete Files Older Than")});
    m_days = new QLineEdit(maintenance);
    m_days->setObjectName(QStringLiteral("lineEditDaysAgo"));
    // The validator accepts 0 while typing, but onDaysAgoChanged lifts it to 1.
    m_days->setValidator(new QIntValidator(0, kMaxDays, this));
    m_daysLabel = label(maintenance, "labelDaysAgo", tr("days"));
    auto* onlineLabel = label(maintenance, "labelOnlineUpgrade", tr("Online Upgrade"));
    auto* autoUpgrade = makeCheckBox(maintenance, "checkBoxAutoUpgrade", tr("Auto Upgrade"));
    grid->addWidget(label(maintenance, "labelAutoReboot", tr("Auto Reboot")), 0, 0);
    grid->addWidget(m_reboot, 0, 1);
    grid->addWidget(m_at, 0, 2);
    grid->addWidget(m_hour, 0, 3);
    grid->addWidget(label(maintenance, "labelAutoDelete", tr("Auto Delete")), 1, 0);
    grid->addWidget(m_delete, 1, 1);
    grid->addWidget(m_days, 1, 2);
    grid->addWidget(m_daysLabel, 1, 3);
    grid->addWidget(onlineLabel, 2, 0);
    grid->addWidget(autoUpgrade, 2, 1);
    outer->addWidget(maintenance, 1, 0);

    // Import and export.
    auto* transfer = new QGroupBox(tr("Import and Export"), this);
    transfer->setObjectName(QStringLiteral("groupBoxImportAndExport"));
    auto* transferGrid = new QGridLayout(transfer);
    transferGrid->setObjectName(QStringLiteral("gridLayout_2"));
    auto* importConfig = toolButton(transfer, "toolButtonImportConfig", tr("Import Config"));
    auto* exportConfig = toolButton(transfer, "toolButtonExportConfig", tr("Export Config"));
    auto* importLog = toolButton(transfer, "toolButtonImportLog", tr("Import Log"));
    auto* exportLog = toolButton(transfer, "toolButtonExportLog", tr("Export Log"));
    transferGrid->addWidget(importConfig, 0, 0);
    transferGrid->addWidget(exportConfig, 0, 1);
    transferGrid->addWidget(importLog, 1, 0);
    transferGrid->addWidget(exportLog, 1, 1);
    importLog->hide();
    exportLog->hide();
    outer->addWidget(transfer, 3, 0);
    outer->setRowStretch(4, 1);
    outer->setColumnStretch(1, 1);

    using B = CFieldBinding;
    // The reboot day and hour are combo indexes; a value without an item
    // shows no choice and goes back as read. The automatic-upgrade switch is
    // saved while its row is shown.
    m_rows = {B::row(RebootDay, B::ComboIndex, 4, m_reboot), B::row(RebootHour, B::ComboIndex, 4, m_hour),
              B::row(AutoUpgrade, B::Flag, 1, autoUpgrade, autoUpgradeShown, onlineLabel)};

    connect(browse, &QToolButton::clicked, this, &COtherToolFunctionConfig::onBtnLocalUpgradeBrowse);
    connect(localUpgrade, &QToolButton::clicked, this, &COtherToolFunctionConfig::onBtnLocalUpgradeUpgrade);
    connect(m_onlineUpgrade, &QToolButton::clicked, this, &COtherToolFunctionConfig::onBtnOnlineUpgradeUpgrade);
    connect(m_reboot, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &COtherToolFunctionConfig::onAutoRebootDayChanged);
    connect(m_delete, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &COtherToolFunctionConfig::onAutoDeleteChanged);
    connect(m_days, &QLineEdit::textChanged, this, &COtherToolFunctionConfig::onDaysAgoChanged);
    connect(importConfig, &QToolButton::clicked, this, &COtherToolFunctionConfig::onBtnImportConfig);
    connect(exportConfig, &QToolButton::clicked, this, &COtherToolFunctionConfig::onBtnExportConfig);
}

// ---- Automatic maintenance ---------------------------------------------------

void COtherToolFunctionConfig::fillConfig()
{
    // A transfer pending for another device is over for this page.
    if (m_exportDevice != heldDevice())
        m_exportDevice = 0;
    if (m_importDevice != heldDevice())
        m_importDevice = 0;
    // The upgrade path never carries over from an earlier fill.
    m_filePath->clear();
    setUpUpgrade();
    const CBlockView b = view();
    CFieldBinding::fill(b, m_rows);
    // Example: 30 selects "Delete Files Older Than" with "30". Zero or less selects "Never Delete"
    // and puts "1" in the field, ready if the operator switches the choice.
    const qint32 days = b.i32(DeleteDays);
    m_delete->setCurrentIndex(days > 0 ? 1 : 0);
    m_days->setText(days > 0 ? QString::number(days) : QStringLiteral("1"));
    CFieldBinding::markFilled(m_delete);
    CFieldBinding::markFilled(m_days);
    // setCurrentIndex emits no signal when the index is unchanged, so the visibility slots are
    // called directly here.
    onAutoRebootDayChanged(m_reboot->currentIndex());
    onAutoDeleteChanged(m_delete->currentIndex());
}

bool COtherToolFunctionConfig::gatherConfig()
{
    CBlockView b = view();
    // Example: "Delete Files Older Than" with "7" writes 7; "Never Delete" writes 0 whatever the
    // field holds.
    CFieldBinding::gather(b, m_rows);
    // Days the choice cannot show (below 0) stay as read until edited.
    if (!CFieldBinding::showsFilled(m_delete) || !CFieldBinding::showsFilled(m_days))
        b.setI32(DeleteDays, m_delete->currentIndex() == 0 ? 0 : m_days->text().toInt());
    return true;
}

void COtherToolFunctionConfig::onAutoRebootDayChanged(int index)
{
    // A combo with no current item reports -1; visibility is left as it is.
    if (index < 0)
        return;
    m_at->setVisible(index != 0);
    m_hour->setVisible(index != 0);
}

void COtherToolFunctionConfig::onAutoDeleteChanged(int index)
{
    if (index < 0)
        return;
    m_days->setVisible(index != 0);
    m_daysLabel->setVisible(index != 0);
}

void COtherToolFunctionConfig::onDaysAgoChanged(const QString& text)
{
    const int days = text.toInt();
    // Clamps to 1 to 255; setText re-enters this slot once with an in-range value.
    if (days > kMaxDays)
        m_days->setText(QString::number(kMaxDays));
    else if (days <= 0)
        m_days->setText(QStringLiteral("1"));
}

// ---- Export and import ----------------------------------------------------------

QString COtherToolFunctionConfig::choose(Choice choice)
{
    // When set, m_chooser answers in place of every dialog.
    if (m_chooser)
        return m_chooser(choice);
    switch (choice) {
    case Choice::ExportFolder:
        return CFileChooser::existingFolder(this, tr("Export Config File"), QString());
    case Choice::ImportFile:
        return CFileChooser::openFile(this, tr("Import Config File"), QString(), tr("Cfg (*.cfg)"));
    case Choice::UpgradeFile:
        // The file dialog opens at the path currently in the field.
        return CFileChooser::openFile(this, tr("Upgrade File"), m_filePath->text(), tr("Bin (*.bin)"));
    }
    return QString();
}

// Yields "Cfg_<name>_<12-digit minute timestamp>_.cfg", with the name passed through
// DataRoot::safeFolderName.
QString COtherToolFunctionConfig::exportFileName(const QString& deviceName, const QDateTime& when)
{
    // The device's name becomes one safe component inside the chosen folder.
    return QStringLiteral("Cfg_") + DataRoot::safeFolderName(deviceName) + QLatin1Char('_') +
           when.toString(QStringLiteral("yyyyMMddhhmm")) + QStringLiteral("_.cfg");
}

bool COtherToolFunctionConfig::readConfigFile(const QString& path, QByteArray* out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Reads at most kMaxConfigBytes. An empty file succeeds with no bytes, while a read error
    // fails the import.
    const QByteArray bytes = file.read(kMaxConfigBytes);
    if (file.error() != QFileDevice::NoError)
        return false;
    // With a null out the call only reports whether the file could be read.
    if (out)
        *out = bytes;
    return true;
}

bool COtherToolFunctionConfig::writeConfigFile(const QString& path, const QByteArray& data)
{
    // QSaveFile writes to a temporary file and only the commit replaces the path, so a failed
    // write leaves no partial file behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The file holds the whole configuration: its owner alone reads it.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    // Owner-only permissions are set again on the committed file; if that fails, the export is
    // reported as failed even though the file exists.
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void COtherToolFunctionConfig::onBtnExportConfig()
{
    // Only one transfer at a time; a second click while one is pending does nothing.
    if (exportPending() || importPending())
        return;
    const QString folder = choose(Choice::ExportFolder);
    // A device ID below 1 means no device is selected.
    if (folder.isEmpty() || g_lCurrentDeviceID < 1)
        return;
    // A folder that takes no file is refused before the device is asked.
    const FolderCheck::Finding finding = FolderCheck::check(folder);
    if (finding.problem != FolderCheck::Problem::None) {
        FancyMessageBox::showMessage(tr("Export Config Failed! %1").arg(FolderCheck::sentence(finding)));
        return;
    }
    // Folder, device and channel are kept so that the reply can be matched and written where the
    // operator chose.
    m_exportFolder = folder;
    m_exportDevice = g_lCurrentDeviceID;
    m_exportChannel = g_nCurrentChannel;
    // The core answers into a block of its own; this one gives the size.
    QByteArray record(kRecordSize, '\0');
    CGlobalLogic::instance()->getDeviceConfig(m_exportDevice, m_exportChannel, kExportType, record.data(),
                                              record.size(), -1);
}

void COtherToolFunctionConfig::onUpdateExportDeviceConfig(long device, int channel, int type, QByteArray record,
                                                          int result)
{
    // A reply of another type, a non-positive result or one with nothing pending is ignored, and
    // the pending export stays set.
    if (type != kExportType || result <= 0 || !exportPending())
        return;
    if (device != m_exportDevice || channel != m_exportChannel)
        return;
    // The export is cleared before the current-device test, so a reply for a device the operator
    // has switched away from ends it silently.
    m_exportDevice = 0;
    if (device != g_lCurrentDeviceID || channel != g_nCurrentChannel)
        return;
    const CBlockView r = CBlockView::reader(record);
    const qint32 length = r.i32(kLengthAt);
    // The length must lie in 0 to kMaxConfigBytes and fit inside the record after offset 68 before
    // any bytes are copied.
    if (length < 0 || length > kMaxConfigBytes || !r.contains(kBytesAt, length)) {
        FancyMessageBox::showMessage(tr("Export Config Failed!"));
        return;
    }
    const QString path = m_exportFolder + QLatin1Char('/') +
                         exportFileName(r.text(kNameAt, kNameWidth), QDateTime::currentDateTime());
    if (!writeConfigFile(path, r.bytes(kBytesAt, length))) {
        // A diagnosis of the folder is added to the message when it names a reason.
        const QString why = FolderCheck::sentence(FolderCheck::diagnose(m_exportFolder));
        FancyMessageBox::showMessage(why.isEmpty() ? tr("Export Config Failed!")
                                                   : tr("Export Config Failed! %1").arg(why));
        return;
    }
    FancyMessageBox::showMessage(tr("Settings exported."));
}

void COtherToolFunctionConfig::onNotifyUpdateResult(int nType, int nResult)
{
    // Type 65 notifications never reach the base class; a pending export ends as failed, and with
    // none pending they are dropped.
    if (nType == kExportType) {
        if (exportPending()) {
            m_exportDevice = 0;
            FancyMessageBox::showMessage(tr("Export Config Failed!"));
        }
        return;
    }
    CConfigPageBase::onNotifyUpdateResult(nType, nResult);
}

void COtherToolFunctionConfig::onBtnImportConfig()
{
    if (exportPending() || importPending())
        return;
    const QString path = choose(Choice::ImportFile);
    if (path.isEmpty() || g_lCurrentDeviceID < 1)
        return;
    QByteArray bytes;
    if (!readConfigFile(path, &bytes)) {
        FancyMessageBox::showMessage(tr("Import Config Failed!"));
        return;
    }
    // Same layout as the export reply: byte count at 0 and bytes at 68. The name field is left
    // zero.
    QByteArray record(kRecordSize, '\0');
    CBlockView r(&record);
    r.setI32(kLengthAt, bytes.size());
    r.setBytes(kBytesAt, bytes);
    // Only the device is recorded, so the result slot does not compare channels.
    m_importDevice = g_lCurrentDeviceID;
    // The core copies the record at the call.
    CGlobalLogic::instance()->setDeviceConfig(m_importDevice, g_nCurrentChannel, kExportType, record.constData(),
                                              record.size());
}

void COtherToolFunctionConfig::onUpdateDeviceImportConfigResult(long device, int, int type, int result)
{
    // Only the result of the import this page sent, from its device.
    if (type != kExportType || !importPending() || device != m_importDevice)
        return;
    m_importDevice = 0;
    // A positive result counts as success. The value -100 is also reported as success, and in that
    // case the device is rebooted and the page returns to the main panel.
    if (result > 0 || result == -100) {
        FancyMessageBox::showMessage(tr("Settings imported."));
        if (result == -100) {
            CGlobalLogic::instance()->rebootDevice(device);
            emit returnToMainPanel();
        }
        return;
    }
    FancyMessageBox::showMessage(tr("Import Config Failed!"));
}

// ---- Firmware upgrade ------------------------------------------------------------

void COtherToolFunctionConfig::setUpUpgrade()
{
    const CBlockView b = view();
    const QString build = b.text(BuildString, kBuildWidth);
    // Local upgrade is blocked only when the build string contains kBlockedBuild and all three
    // build date fields equal the values compared here.
    const bool blocked = build.contains(QLatin1String(kBlockedBuild)) && b.i32(BuildYear) == 2014 &&
                         b.i32(BuildMonth) == 9 && b.i32(BuildDay) == 26;
    for (QWidget* w : m_localPart)
        w->setVisible(!blocked);

    const bool online = b.u8(OnlineOffered) != 0;
    m_onlineCaption->setVisible(online);
    m_onlineVersion->setVisible(online);
    // The online button stays hidden unless a newer record is found below.
    m_onlineUpgrade->setVisible(false);
    if (online) {
        // A state below 1 shows failure, and no newer versions shows the installed message, before
        // any dates are compared.
        if (b.i32(OnlineState) < 1) {
            m_onlineVersion->setText(tr("Online upgrade failed"));
        } else if (b.i32(NewerVersions) <= 0) {
            m_onlineVersion->setText(tr("The latest version is installed."));
        } else {
            // The build date is zero-padded, so year 1, month 2, day 3 gives "0001-02-03". The
            // record's date text is compared with it byte by byte and must sort later to offer the
            // upgrade.
            const QByteArray buildDate = QStringLiteral("%1-%2-%3")
                                             .arg(b.i32(BuildYear), 4, 10, QLatin1Char('0'))
                                             .arg(b.i32(BuildMonth), 2, 10, QLatin1Char('0'))
                                             .arg(b.i32(BuildDay), 2, 10, QLatin1Char('0'))
                                             .toLatin1();
            const QByteArray recordDate = b.text(OnlineRecord + kRecordDateAt, kRecordDateWidth).toUtf8();
            if (recordDate > buildDate) {
                const QString name = b.text(OnlineRecord, kRecordNameWidth);
                // Example: "X_V1.2" shows "V1.2", since the cut starts after the underscore.
                const int at = name.indexOf(QLatin1String("_V"));
                // A name without "_V" is shown whole.
                m_onlineVersion->setText(at < 0 ? name : name.mid(at + 1));
                m_onlineUpgrade->setVisible(true);
            } else {
                m_onlineVersion->setText(tr("The latest version is installed."));
            }
        }
    }
    // The group hides only when local upgrade is blocked and online upgrade is not offered.
    m_upgradeGroup->setVisible(!blocked || online);
}

void COtherToolFunctionConfig::onBtnLocalUpgradeBrowse()
{
    const QString path = choose(Choice::UpgradeFile);
    if (path.isEmpty())
        return;
    // The limit counts UTF-8 bytes, not characters; a non-ASCII character takes two or more bytes.
    if (path.toUtf8().size() > kMaxUpgradePathBytes) {
        FancyMessageBox::showMessage(tr("The path of the upgrade file is too long!"));
        return;
    }
    m_filePath->setText(path);
}

void COtherToolFunctionConfig::onBtnLocalUpgradeUpgrade()
{
    const QString path = m_filePath->text();
    if (path.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select an upgrade file!"));
        return;
    }
    const QByteArray local = path.toUtf8();
    if (local.size() > kMaxUpgradePathBytes) {
        FancyMessageBox::showMessage(tr("The path of the upgrade file is too long!"));
        return;
    }
    // The field can be typed in, so the file is checked again when the upgrade starts.
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        FancyMessageBox::showMessage(tr("The upgrade file does not exist!"));
        return;
    }
    // The second argument tells the receiver what the bytes are: 0 for a local path here, 1 for
    // the online record below.
    emit startUpgrade(local, 0);
    emit returnToMainPanel();
}

void COtherToolFunctionConfig::onBtnOnlineUpgradeUpgrade()
{
    // A block too short to hold the whole record yields fewer bytes, and then no upgrade starts.
    const QByteArray record = view().bytes(OnlineRecord, kOnlineRecordSize);
    if (record.size() != kOnlineRecordSize)
        return;
    emit startUpgrade(record, 1);
    emit returnToMainPanel();
}

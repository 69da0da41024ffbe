#pragma once
// The item data roles of every shared model and every page that reads them.
//
// The roles were numbered from Qt 4's user role (32): a role numbered n there
// is Qt::UserRole + (n - 32) here. Writers and readers use these names only;
// no other file spells a role as a number. Several meanings share one value
// where different models give the same role different uses.
#include <Qt>

namespace ItemRoleDetail {
// The one place where the old role numbers appear.
constexpr int fromQt4(int n) { return Qt::UserRole + (n - 32); }
} // namespace ItemRoleDetail

enum Item_Role : int {
    // Progress of a row in per mille (-1000 failed), painted by CItemProcessbarDelegate.
    RoleProgress = ItemRoleDetail::fromQt4(32),
    // View project id (model of view projects).
    RoleViewProjectId = ItemRoleDetail::fromQt4(33),
    // Alarm rows: true once the alarm is processed (status cell).
    RoleAlarmProcessed = ItemRoleDetail::fromQt4(33),
    // Name of a group or device row of the trees.
    RoleName = ItemRoleDetail::fromQt4(34),
    // Row key of a searched or added device (column 0 of the device tables).
    RoleRowKey = ItemRoleDetail::fromQt4(34),
    // Group id, device id or 0-based channel by row kind; device id in the tables.
    RoleId = ItemRoleDetail::fromQt4(35),
    // Row kind of the trees: RowKindGroup, RowKindDevice, RowKindChannel.
    RoleKind = ItemRoleDetail::fromQt4(36),
    // 1 for a single-channel camera row (DeviceType 2), else 0.
    RoleIsCamera = ItemRoleDetail::fromQt4(37),
    // Device rows: 1 online, 0 offline.
    RoleOnline = ItemRoleDetail::fromQt4(38),
    // Channel rows: the id of their device.
    RoleChannelDeviceId = ItemRoleDetail::fromQt4(38),
    // Device rows of the trees: the device's type.
    RoleTreeDeviceType = ItemRoleDetail::fromQt4(39),
    RoleDeviceName = ItemRoleDetail::fromQt4(40),
    RoleAddress = ItemRoleDetail::fromQt4(41),
    RolePort = ItemRoleDetail::fromQt4(42),
    RoleCloudId = ItemRoleDetail::fromQt4(43),
    RoleMac = ItemRoleDetail::fromQt4(44),
    RoleVendor = ItemRoleDetail::fromQt4(45),
    // Column 0 of the device tables: the device's type.
    RoleDeviceType = ItemRoleDetail::fromQt4(46),
    // Last status code of a device (tables).
    RoleStatus = ItemRoleDetail::fromQt4(47),
    // Always -1 in the device tables.
    RoleUnused48 = ItemRoleDetail::fromQt4(48),
    RoleUserName = ItemRoleDetail::fromQt4(49),
    // Proposed login password of a searched device (never set on added devices).
    RolePassword = ItemRoleDetail::fromQt4(50),
    RoleGroupId = ItemRoleDetail::fromQt4(51),
    // 1 while a live view of the channel plays.
    RolePlaying = ItemRoleDetail::fromQt4(52),
    // Playback record list: the record's window field, device id, channel,
    // record type, begin and end (64-bit), size in KB, remote flag.
    RoleRecordWindow = ItemRoleDetail::fromQt4(53),
    RoleRecordDeviceId = ItemRoleDetail::fromQt4(54),
    RoleRecordChannel = ItemRoleDetail::fromQt4(55),
    RoleRecordType = ItemRoleDetail::fromQt4(56),
    RoleRecordBegin = ItemRoleDetail::fromQt4(57),
    RoleRecordEnd = ItemRoleDetail::fromQt4(58),
    RoleRecordSize = ItemRoleDetail::fromQt4(59),
    RoleRecordRemote = ItemRoleDetail::fromQt4(60),
    // Stream that plays: 0 main, 1 sub, 2 none.
    RoleStream = ItemRoleDetail::fromQt4(61),
    RoleSubnetMask = ItemRoleDetail::fromQt4(64),
    RoleGateway = ItemRoleDetail::fromQt4(65),
    // Playback record list: file name, local path, task id, file download
    // state, name written by a download by time, download-by-time state.
    RoleRecordFileName = ItemRoleDetail::fromQt4(66),
    RoleDownloadPath = ItemRoleDetail::fromQt4(67),
    RoleDownloadTaskId = ItemRoleDetail::fromQt4(68),
    RoleDownloadState = ItemRoleDetail::fromQt4(69),
    RoleTimeDownloadFile = ItemRoleDetail::fromQt4(70),
    RoleTimeDownloadState = ItemRoleDetail::fromQt4(71),
    // E-map: position of a camera on its map.
    RoleMapX = ItemRoleDetail::fromQt4(72),
    RoleMapY = ItemRoleDetail::fromQt4(73),
    // Playback record list: the record's vendor field (follows the size).
    RoleRecordVendor = ItemRoleDetail::fromQt4(74),
    // Fish-eye flag and the value reported with it.
    RoleFishEye = ItemRoleDetail::fromQt4(75),
    RoleFishEyeValue = ItemRoleDetail::fromQt4(76),

    // Roles of the program's own bookkeeping, above every numbered role:
    // the check state that the checkable tree last acted on.
    RoleSeenCheckState = Qt::UserRole + 1000,
    // Playback record list: the icon of a row's "Time Download" button
    // (below the skin folder; unset: the idle icon).
    RoleTimeDownloadIcon = Qt::UserRole + 1001,
};

// Values of RoleKind.
enum Item_RowKind : int {
    RowKindGroup = 0,
    RowKindDevice = 1,
    RowKindChannel = 2,
};

#pragma once
// The device's account block and the records of the account commands, as
// they cross the configuration exports (little-endian, 32-bit integers,
// 32-byte text fields of at most 31 bytes and a NUL). The structs only fix
// the layout (their sizes and offsets are checked below); the pages reach
// the bytes through CBlockView with these offsets, so that every access is
// bounded and the counts are clamped.

#include <cstddef>
#include <cstdint>

namespace UserAccount {

constexpr int kNameSize = 32;
constexpr int kMaxRights = 200;
constexpr int kMaxGroups = 50;
constexpr int kMaxUsers = 60;

// Configuration types of the account.
enum Type {
    ReadAccounts = 50,
    AddUser = 51,
    AddGroup = 52,
    ModifyUser = 53,
    ModifyGroup = 54,
    ModifyPassword = 55,
    DeleteUser = 56,
    DeleteGroup = 57,
    RereadAccounts = 58,
};

struct UserInfo {             // _USER_INFO
    int32_t rightCount;
    char rights[kMaxRights][kNameSize];
    char group[kNameSize];
    char memo[kNameSize];
    char name[kNameSize];
    char password[kNameSize];
    uint8_t deviceFlag;       // the device's own; carried, never shown
    uint8_t sharable;
    uint8_t reserved[2];
};

struct GroupInfo {            // _USER_GROUP_INFO
    int32_t rightCount;
    char memo[kNameSize];
    char name[kNameSize];
    char rights[kMaxRights][kNameSize];
};

struct ManageInfo {           // _USER_MANAGE_INFO
    int32_t rightCount;
    char rights[kMaxRights][kNameSize];
    int32_t groupCount;
    GroupInfo groups[kMaxGroups];
    int32_t userCount;
    UserInfo users[kMaxUsers];
};

struct ModifyUserRecord {           // _CONF_MODIFYUSER
    char oldName[kNameSize];
    UserInfo user;
};

struct ModifyGroupRecord {          // _CONF_MODIFYGROUP
    char oldName[kNameSize];
    GroupInfo group;
};

struct PasswordRecord {       // _CONF_MODIFY_PSW
    char name[kNameSize];
    char oldPassword[kNameSize];
    char newPassword[kNameSize];
};

static_assert(sizeof(UserInfo) == 6536, "_USER_INFO");
static_assert(offsetof(UserInfo, group) == 6404 && offsetof(UserInfo, memo) == 6436, "_USER_INFO");
static_assert(offsetof(UserInfo, name) == 6468 && offsetof(UserInfo, password) == 6500, "_USER_INFO");
static_assert(offsetof(UserInfo, deviceFlag) == 6532 && offsetof(UserInfo, sharable) == 6533, "_USER_INFO");
static_assert(sizeof(GroupInfo) == 6468, "_USER_GROUP_INFO");
static_assert(offsetof(GroupInfo, memo) == 4 && offsetof(GroupInfo, name) == 36, "_USER_GROUP_INFO");
static_assert(offsetof(GroupInfo, rights) == 68, "_USER_GROUP_INFO");
static_assert(sizeof(ManageInfo) == 721972, "_USER_MANAGE_INFO");
static_assert(offsetof(ManageInfo, groupCount) == 6404 && offsetof(ManageInfo, groups) == 6408, "_USER_MANAGE_INFO");
static_assert(offsetof(ManageInfo, userCount) == 329808 && offsetof(ManageInfo, users) == 329812,
              "_USER_MANAGE_INFO");
static_assert(sizeof(ModifyUserRecord) == 6568 && offsetof(ModifyUserRecord, user) == 32, "_CONF_MODIFYUSER");
static_assert(sizeof(ModifyGroupRecord) == 6500 && offsetof(ModifyGroupRecord, group) == 32, "_CONF_MODIFYGROUP");
static_assert(sizeof(PasswordRecord) == 96 && offsetof(PasswordRecord, newPassword) == 64, "_CONF_MODIFY_PSW");

constexpr int kBlockSize = int(sizeof(ManageInfo));
constexpr int kUserSize = int(sizeof(UserInfo));
constexpr int kGroupSize = int(sizeof(GroupInfo));
constexpr int kModifyUserSize = int(sizeof(ModifyUserRecord));
constexpr int kModifyGroupSize = int(sizeof(ModifyGroupRecord));
constexpr int kModifyPasswordSize = int(sizeof(PasswordRecord));

// Offsets in the block.
constexpr int kRightCountAt = int(offsetof(ManageInfo, rightCount));
constexpr int kRightsAt = int(offsetof(ManageInfo, rights));
constexpr int kGroupCountAt = int(offsetof(ManageInfo, groupCount));
constexpr int kGroupsAt = int(offsetof(ManageInfo, groups));
constexpr int kUserCountAt = int(offsetof(ManageInfo, userCount));
constexpr int kUsersAt = int(offsetof(ManageInfo, users));

// Offsets in a user record.
namespace UserAt {
constexpr int RightCount = int(offsetof(UserInfo, rightCount));
constexpr int Rights = int(offsetof(UserInfo, rights));
constexpr int Group = int(offsetof(UserInfo, group));
constexpr int Memo = int(offsetof(UserInfo, memo));
constexpr int Name = int(offsetof(UserInfo, name));
constexpr int Password = int(offsetof(UserInfo, password));
constexpr int DeviceFlag = int(offsetof(UserInfo, deviceFlag));
constexpr int Sharable = int(offsetof(UserInfo, sharable));
} // namespace UserAt

// Offsets in a group record.
namespace GroupAt {
constexpr int RightCount = int(offsetof(GroupInfo, rightCount));
constexpr int Memo = int(offsetof(GroupInfo, memo));
constexpr int Name = int(offsetof(GroupInfo, name));
constexpr int Rights = int(offsetof(GroupInfo, rights));
} // namespace GroupAt

constexpr int kModifyUserRecordAt = int(offsetof(ModifyUserRecord, user));
constexpr int kModifyGroupRecordAt = int(offsetof(ModifyGroupRecord, group));
constexpr int kPasswordOldAt = int(offsetof(PasswordRecord, oldPassword));
constexpr int kPasswordNewAt = int(offsetof(PasswordRecord, newPassword));

} // namespace UserAccount

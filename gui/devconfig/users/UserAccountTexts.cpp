#include "UserAccountTexts.h"

#include "UserAccountRecords.h"

#include <QCoreApplication>

QString RightNameLists::textFor(const QString& name) const
{
    const int k = keys.indexOf(name);
    return k >= 0 && k < texts.size() ? texts.at(k) : name;
}

RightNameLists RightNameLists::known()
{
    // Each right is kept by the name the device spells (its key) and shown
    // by its display text; the channel rights "Monitor_01" to "Monitor_32"
    // and "Replay_01" to "Replay_32" are one text with the channel's number.
    struct Right {
        const char* key;
        const char* display;
    };
    RightNameLists lists;
    const auto add = [&lists](const Right& right) {
        lists.keys << QString::fromLatin1(right.key);
        lists.texts << QCoreApplication::translate("CUserManagerConfig", right.display);
    };
    const auto addChannel = [&lists](const Right& right, int channel) {
        const QString number = QStringLiteral("%1").arg(channel, 2, 10, QLatin1Char('0'));
        lists.keys << QString::fromLatin1(right.key).arg(number);
        lists.texts << QCoreApplication::translate("CUserManagerConfig", right.display).arg(channel);
    };
    for (const Right& right : {
             Right{"Account", QT_TRANSLATE_NOOP("CUserManagerConfig", "Accounts")},
             Right{"AlarmConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Alarm Settings")},
             Right{"AlarmIO", QT_TRANSLATE_NOOP("CUserManagerConfig", "Alarm Inputs and Outputs")},
             Right{"AutoMaintain", QT_TRANSLATE_NOOP("CUserManagerConfig", "Auto Maintenance")},
             Right{"Backup", QT_TRANSLATE_NOOP("CUserManagerConfig", "Backup")},
             Right{"ChannelTitle", QT_TRANSLATE_NOOP("CUserManagerConfig", "Channel Names")},
             Right{"CommConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Serial Port Settings")},
             Right{"CtrlPanel", QT_TRANSLATE_NOOP("CUserManagerConfig", "Control Panel")},
             Right{"DefaultConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Restore Defaults")},
             Right{"DelLog", QT_TRANSLATE_NOOP("CUserManagerConfig", "Delete Log")},
             Right{"EncodeConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Encoding Settings")},
             Right{"GeneralConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "General Settings")},
             Right{"ModifyLanguage", QT_TRANSLATE_NOOP("CUserManagerConfig", "Change Language")},
             Right{"ModifyVideoMode", QT_TRANSLATE_NOOP("CUserManagerConfig", "Change Video Standard")},
         })
        add(right);
    for (int i = 1; i <= 32; ++i)
        addChannel(Right{"Monitor_%1", QT_TRANSLATE_NOOP("CUserManagerConfig", "Live View, Channel %1")}, i);
    for (const Right& right : {
             Right{"NetConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Network Settings")},
             Right{"OutputConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Output Settings")},
             Right{"PTZControl", QT_TRANSLATE_NOOP("CUserManagerConfig", "PTZ Control")},
             Right{"PtzConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "PTZ Settings")},
             Right{"QueryLog", QT_TRANSLATE_NOOP("CUserManagerConfig", "View Log")},
             Right{"TourConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Tour Settings")},
             Right{"Record", QT_TRANSLATE_NOOP("CUserManagerConfig", "Recording")},
             Right{"RecordConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Recording Settings")},
         })
        add(right);
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 16, 21, 22, 23, 24, 25, 26,
                  27, 28, 29, 30, 31, 32})
        addChannel(Right{"Replay_%1", QT_TRANSLATE_NOOP("CUserManagerConfig", "Playback, Channel %1")}, i);
    for (const Right& right : {
             Right{"ShutDown", QT_TRANSLATE_NOOP("CUserManagerConfig", "Shut Down")},
             Right{"StorageManager", QT_TRANSLATE_NOOP("CUserManagerConfig", "Storage Management")},
             Right{"SysInfo", QT_TRANSLATE_NOOP("CUserManagerConfig", "System Information")},
             Right{"SysUpgrade", QT_TRANSLATE_NOOP("CUserManagerConfig", "System Upgrade")},
             Right{"Talk_01", QT_TRANSLATE_NOOP("CUserManagerConfig", "Two-Way Talk")},
             Right{"VideoConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Video Settings")},
             Right{"IPCCamera", QT_TRANSLATE_NOOP("CUserManagerConfig", "IP Cameras")},
             Right{"DigitalManager", QT_TRANSLATE_NOOP("CUserManagerConfig", "IP Channel Management")},
             Right{"ColorConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Color Settings")},
             Right{"TVadjustConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "TV Output Adjustment")},
             Right{"AlarmOutConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Alarm Output Settings")},
             Right{"Monitor", QT_TRANSLATE_NOOP("CUserManagerConfig", "Live View")},
             Right{"Replay", QT_TRANSLATE_NOOP("CUserManagerConfig", "Playback")},
             Right{"ImExport", QT_TRANSLATE_NOOP("CUserManagerConfig", "Import and Export")},
         })
        add(right);
    return lists;
}

namespace UserAccount {

namespace {

struct Outcome {
    int type;
    const char* success;
    const char* failure;
};

const Outcome kOutcomes[] = {
    {AddUser, QT_TRANSLATE_NOOP("UserAccount", "User added."),
     QT_TRANSLATE_NOOP("UserAccount", "Add User Failed!")},
    {AddGroup, QT_TRANSLATE_NOOP("UserAccount", "Group added."),
     QT_TRANSLATE_NOOP("UserAccount", "Add Group Failed!")},
    {ModifyUser, QT_TRANSLATE_NOOP("UserAccount", "User changed."),
     QT_TRANSLATE_NOOP("UserAccount", "Modify User Failed!")},
    {ModifyGroup, QT_TRANSLATE_NOOP("UserAccount", "Group changed."),
     QT_TRANSLATE_NOOP("UserAccount", "Modify Group Failed!")},
    {ModifyPassword, QT_TRANSLATE_NOOP("UserAccount", "Password changed."),
     QT_TRANSLATE_NOOP("UserAccount", "Modify Password Failed!")},
    {DeleteUser, QT_TRANSLATE_NOOP("UserAccount", "User deleted."),
     QT_TRANSLATE_NOOP("UserAccount", "Delete User Failed!")},
    {DeleteGroup, QT_TRANSLATE_NOOP("UserAccount", "Group deleted."),
     QT_TRANSLATE_NOOP("UserAccount", "Delete Group Failed!")},
};

const char* commonCodeText(int result)
{
    switch (result) {
    case -1:
        return QT_TRANSLATE_NOOP("UserAccount", "Unknown Error!");
    case -1006:
        return QT_TRANSLATE_NOOP("UserAccount", "The user already exists.");
    case -1007:
        return QT_TRANSLATE_NOOP("UserAccount", "The group already exists.");
    case -1008:
        return QT_TRANSLATE_NOOP("UserAccount", "The user does not exist.");
    case -1009:
        return QT_TRANSLATE_NOOP("UserAccount", "Wrong password.");
    case -1011:
        return QT_TRANSLATE_NOOP("UserAccount", "This user is reserved.");
    default:
        return nullptr;
    }
}

} // namespace

QString resultText(int type, int result)
{
    const Outcome* outcome = nullptr;
    for (const Outcome& o : kOutcomes) {
        if (o.type == type)
            outcome = &o;
    }
    if (!outcome)
        return QString();
    auto translated = [](const char* text) { return QCoreApplication::translate("UserAccount", text); };
    if (result > 0)
        return translated(outcome->success);
    if (type == DeleteUser)
        return translated(outcome->failure);
    if (type == DeleteGroup) {
        if (result == -1013)
            return translated(QT_TRANSLATE_NOOP("UserAccount", "This group still has users."));
        if (result == -1010)
            return translated(QT_TRANSLATE_NOOP("UserAccount", "The group does not exist."));
        return translated(outcome->failure);
    }
    if (const char* text = commonCodeText(result))
        return translated(text);
    return translated(outcome->failure);
}

bool nameAllowed(const QString& name)
{
    const QByteArray bytes = name.trimmed().toUtf8();
    if (bytes.isEmpty() || bytes.startsWith('&'))
        return false;
    for (char c : bytes) {
        if (c == '.' || c == '[' || c == ']' || c == '%' || c == '"' || c == '\\')
            return false;
    }
    return true;
}

void wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty())
        bytes.fill('\0');
    bytes.clear();
}

} // namespace UserAccount

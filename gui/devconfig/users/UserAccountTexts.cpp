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
    // Each right's text is the translation of its name; the channel rights
    // "Monitor_01" to "Monitor_32" and "Replay_01" to "Replay_32" are
    // translated as one text with the channel's number.
    RightNameLists lists;
    const auto add = [&lists](const char* name) {
        lists.keys << QString::fromLatin1(name);
        lists.texts << QCoreApplication::translate("CUserManagerConfig", name);
    };
    const auto addChannel = [&lists](const char* pattern, int channel) {
        const QString number = QStringLiteral("%1").arg(channel, 2, 10, QLatin1Char('0'));
        lists.keys << QString::fromLatin1(pattern).arg(number);
        lists.texts << QCoreApplication::translate("CUserManagerConfig", pattern).arg(number);
    };
    for (const char* name :
         {QT_TRANSLATE_NOOP("CUserManagerConfig", "Account"), QT_TRANSLATE_NOOP("CUserManagerConfig", "AlarmConfig"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "AlarmIO"), QT_TRANSLATE_NOOP("CUserManagerConfig", "AutoMaintain"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "Backup"), QT_TRANSLATE_NOOP("CUserManagerConfig", "ChannelTitle"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "CommConfig"), QT_TRANSLATE_NOOP("CUserManagerConfig", "CtrlPanel"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "DefaultConfig"), QT_TRANSLATE_NOOP("CUserManagerConfig", "DelLog"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "EncodeConfig"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "GeneralConfig"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "ModifyLanguage"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "ModifyVideoMode")})
        add(name);
    for (int i = 1; i <= 32; ++i)
        addChannel(QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_%1"), i);
    for (const char* name :
         {QT_TRANSLATE_NOOP("CUserManagerConfig", "NetConfig"), QT_TRANSLATE_NOOP("CUserManagerConfig", "OutputConfig"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "PTZControl"), QT_TRANSLATE_NOOP("CUserManagerConfig", "PtzConfig"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "QueryLog"), QT_TRANSLATE_NOOP("CUserManagerConfig", "TourConfig"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "Record"), QT_TRANSLATE_NOOP("CUserManagerConfig", "RecordConfig")})
        add(name);
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 16, 21, 22, 23, 24, 25, 26,
                  27, 28, 29, 30, 31, 32})
        addChannel(QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_%1"), i);
    for (const char* name :
         {QT_TRANSLATE_NOOP("CUserManagerConfig", "ShutDown"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "StorageManager"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "SysInfo"), QT_TRANSLATE_NOOP("CUserManagerConfig", "SysUpgrade"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "Talk_01"), QT_TRANSLATE_NOOP("CUserManagerConfig", "VideoConfig"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "IPCCamera"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "DigitalManager"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "ColorConfig"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "TVadjustConfig"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "AlarmOutConfig"), QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor"),
          QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay"), QT_TRANSLATE_NOOP("CUserManagerConfig", "ImExport")})
        add(name);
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

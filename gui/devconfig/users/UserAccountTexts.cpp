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
    QStringList names = {"Account",        "AlarmConfig",   "AlarmIO",         "AutoMaintain", "Backup",
                         "ChannelTitle",   "CommConfig",    "CtrlPanel",       "DefaultConfig", "DelLog",
                         "EncodeConfig",   "GeneralConfig", "ModifyLanguage",  "ModifyVideoMode"};
    for (int i = 1; i <= 32; ++i)
        names << QStringLiteral("Monitor_%1").arg(i, 2, 10, QLatin1Char('0'));
    names << "NetConfig" << "OutputConfig" << "PTZControl" << "PtzConfig" << "QueryLog" << "TourConfig"
          << "Record" << "RecordConfig";
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 16, 21, 22, 23, 24, 25, 26,
                  27, 28, 29, 30, 31, 32})
        names << QStringLiteral("Replay_%1").arg(i, 2, 10, QLatin1Char('0'));
    names << "ShutDown" << "StorageManager" << "SysInfo" << "SysUpgrade" << "Talk_01" << "VideoConfig"
          << "IPCCamera" << "DigitalManager" << "ColorConfig" << "TVadjustConfig" << "AlarmOutConfig" << "Monitor"
          << "Replay" << "ImExport";
    RightNameLists lists;
    for (const QString& name : qAsConst(names)) {
        lists.keys << name;
        lists.texts << QCoreApplication::translate("CUserManagerConfig", name.toUtf8().constData());
    }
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
    {AddUser, QT_TRANSLATE_NOOP("UserAccount", "Add User Success!"),
     QT_TRANSLATE_NOOP("UserAccount", "Add User Failed!")},
    {AddGroup, QT_TRANSLATE_NOOP("UserAccount", "Add Group Success!"),
     QT_TRANSLATE_NOOP("UserAccount", "Add Group Failed!")},
    {ModifyUser, QT_TRANSLATE_NOOP("UserAccount", "Modify User Success!"),
     QT_TRANSLATE_NOOP("UserAccount", "Modify User Failed!")},
    {ModifyGroup, QT_TRANSLATE_NOOP("UserAccount", "Modify Group Success!"),
     QT_TRANSLATE_NOOP("UserAccount", "Modify Group Failed!")},
    {ModifyPassword, QT_TRANSLATE_NOOP("UserAccount", "Modify Password Success!"),
     QT_TRANSLATE_NOOP("UserAccount", "Modify Password Failed!")},
    {DeleteUser, QT_TRANSLATE_NOOP("UserAccount", "Delete User Success!"),
     QT_TRANSLATE_NOOP("UserAccount", "Delete User Failed!")},
    {DeleteGroup, QT_TRANSLATE_NOOP("UserAccount", "Delete Group Success!"),
     QT_TRANSLATE_NOOP("UserAccount", "Delete Group Failed!")},
};

const char* commonCodeText(int result)
{
    switch (result) {
    case -1:
        return "Unknown Error!";
    case -1006:
        return "The User is Existing!";
    case -1007:
        return "This Group is Existing!";
    case -1008:
        return "The User is not Existing!";
    case -1009:
        return "The Password is Error!";
    case -1011:
        return "The User is Reserved!";
    default:
        return nullptr;
    }
}

} // namespace

QString resultText(const char* context, int type, int result)
{
    const Outcome* outcome = nullptr;
    for (const Outcome& o : kOutcomes) {
        if (o.type == type)
            outcome = &o;
    }
    if (!outcome)
        return QString();
    auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    if (result > 0)
        return tr(outcome->success);
    if (type == DeleteUser)
        return tr(outcome->failure);
    if (type == DeleteGroup) {
        if (result == -1013)
            return tr("It exists Users in this Group!");
        if (result == -1010)
            return tr("This Group is not existing!");
        return tr(outcome->failure);
    }
    if (const char* text = commonCodeText(result))
        return tr(text);
    return tr(outcome->failure);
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

/*
 * Builds the client's table of device right names and their shown texts, turns the result codes of
 * the account commands into tip texts, checks user and group names, and zeroes byte buffers.
 * RightNameLists::known appends to keys and texts in step, so entry k of one matches entry k of
 * the other, and textFor looks keys up in that pair. resultText finds the command's row in
 * kOutcomes and then chooses its success text, a text for the specific code, or its failure text.
 * Texts are stored untranslated and translated only when returned, in the contexts
 * "CUserManagerConfig" and "UserAccount".
 */
#include "UserAccountTexts.h"

#include "UserAccountRecords.h"

#include "app/KeyTexts.h"

#include <TamberClient.h>

#include <QCoreApplication>

// Looks the key up by exact, case-sensitive comparison. The bound on texts keeps a key that has no
// text from indexing past that list. A key that is not found is shown as given, so a right the
// client does not know still appears under the device's spelling.
QString RightNameLists::textFor(const QString& name) const
{
    const int k = keys.indexOf(name);
    return k >= 0 && k < texts.size() ? texts.at(k) : name;
}

// The entries come in the order they are appended: 14 plain rights, 32 live-view rights, 8 plain,
// 32 playback rights, then 14 plain, 100 in all.
RightNameLists RightNameLists::known()
{
    // Each right is kept by the name the device spells (its key) and shown
    // by its display text; the channel rights "Monitor_01" to "Monitor_32"
    // and "Replay_01" to "Replay_32" are one text with the channel's number.
    RightNameLists lists;
    // Keys are taken as Latin-1 bytes. The text is translated in the same context the
    // QT_TRANSLATE_NOOP markers below name, which is how the extracted strings and the runtime
    // lookup meet.
    const auto add = [&lists](const KeyText& right) {
        lists.keys << QString::fromLatin1(right.key);
        lists.texts << QCoreApplication::translate("CUserManagerConfig", right.display);
    };
    // The key's number is padded to two digits and the text's is not: channel 5 gives the key
    // "Monitor_05" and the text "Live View, Channel 5". The text is translated before arg fills
    // it, so translators see the "%1".
    const auto addChannel = [&lists](const KeyText& right, int channel) {
        const QString number = QStringLiteral("%1").arg(channel, 2, 10, QLatin1Char('0'));
        lists.keys << QString::fromLatin1(right.key).arg(number);
        lists.texts << QCoreApplication::translate("CUserManagerConfig", right.display).arg(channel);
    };
    for (const KeyText& right : {
             KeyText{"Account", QT_TRANSLATE_NOOP("CUserManagerConfig", "Accounts")},
             KeyText{"AlarmConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Alarm Settings")},
             KeyText{"AlarmIO", QT_TRANSLATE_NOOP("CUserManagerConfig", "Alarm Inputs and Outputs")},
             KeyText{"AutoMaintain", QT_TRANSLATE_NOOP("CUserManagerConfig", "Auto Maintenance")},
             KeyText{"Backup", QT_TRANSLATE_NOOP("CUserManagerConfig", "Backup")},
             KeyText{"ChannelTitle", QT_TRANSLATE_NOOP("CUserManagerConfig", "Channel Names")},
             KeyText{"CommConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Serial Port Settings")},
             KeyText{"CtrlPanel", QT_TRANSLATE_NOOP("CUserManagerConfig", "Control Panel")},
             KeyText{"DefaultConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Restore Defaults")},
             KeyText{"DelLog", QT_TRANSLATE_NOOP("CUserManagerConfig", "Delete Log")},
             KeyText{"EncodeConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Encoding Settings")},
             KeyText{"GeneralConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "General Settings")},
             KeyText{"ModifyLanguage", QT_TRANSLATE_NOOP("CUserManagerConfig", "Change Language")},
             KeyText{"ModifyVideoMode", QT_TRANSLATE_NOOP("CUserManagerConfig", "Change Video Standard")},
         })
        add(right);
    for (int i = 1; i <= 32; ++i)
        addChannel(KeyText{"Monitor_%1", QT_TRANSLATE_NOOP("CUserManagerConfig", "Live View, Channel %1")}, i);
    for (const KeyText& right : {
             KeyText{"NetConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Network Settings")},
             KeyText{"OutputConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Output Settings")},
             KeyText{"PTZControl", QT_TRANSLATE_NOOP("CUserManagerConfig", "PTZ Control")},
             KeyText{"PtzConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "PTZ Settings")},
             KeyText{"QueryLog", QT_TRANSLATE_NOOP("CUserManagerConfig", "View Log")},
             KeyText{"TourConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Tour Settings")},
             KeyText{"Record", QT_TRANSLATE_NOOP("CUserManagerConfig", "Recording")},
             KeyText{"RecordConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Recording Settings")},
         })
        add(right);
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 16, 21, 22, 23, 24, 25, 26,
                  27, 28, 29, 30, 31, 32})
        addChannel(KeyText{"Replay_%1", QT_TRANSLATE_NOOP("CUserManagerConfig", "Playback, Channel %1")}, i);
    for (const KeyText& right : {
             KeyText{"ShutDown", QT_TRANSLATE_NOOP("CUserManagerConfig", "Shut Down")},
             KeyText{"StorageManager", QT_TRANSLATE_NOOP("CUserManagerConfig", "Storage Management")},
             KeyText{"SysInfo", QT_TRANSLATE_NOOP("CUserManagerConfig", "System Information")},
             KeyText{"SysUpgrade", QT_TRANSLATE_NOOP("CUserManagerConfig", "System Upgrade")},
             KeyText{"Talk_01", QT_TRANSLATE_NOOP("CUserManagerConfig", "Two-Way Talk")},
             KeyText{"VideoConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Video Settings")},
             KeyText{"IPCCamera", QT_TRANSLATE_NOOP("CUserManagerConfig", "IP Cameras")},
             KeyText{"DigitalManager", QT_TRANSLATE_NOOP("CUserManagerConfig", "IP Channel Management")},
             KeyText{"ColorConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Color Settings")},
             KeyText{"TVadjustConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "TV Output Adjustment")},
             KeyText{"AlarmOutConfig", QT_TRANSLATE_NOOP("CUserManagerConfig", "Alarm Output Settings")},
             KeyText{"Monitor", QT_TRANSLATE_NOOP("CUserManagerConfig", "Live View")},
             KeyText{"Replay", QT_TRANSLATE_NOOP("CUserManagerConfig", "Playback")},
             KeyText{"ImExport", QT_TRANSLATE_NOOP("CUserManagerConfig", "Import and Export")},
         })
        add(right);
    return lists;
}

namespace UserAccount {

namespace {

// One row per account command that has a tip: its type and its untranslated success and failure
// texts.
struct Outcome {
    int type;
    const char* success;
    const char* failure;
};

// Holds only types 51 to 57. The read commands 50 and 58 have no row, so resultText returns an
// empty string for them.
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

// Texts for result codes that several commands share, left untranslated for the caller to
// translate. Any other code gives nullptr, and resultText then falls back to the command's failure
// text.
const char* commonCodeText(int result)
{
    switch (result) {
    case -1:
        return QT_TRANSLATE_NOOP("UserAccount", "Unknown Error!");
    case TAMBER_ERR_ACCOUNT_USER_EXISTS:
        return QT_TRANSLATE_NOOP("UserAccount", "The user already exists.");
    case TAMBER_ERR_ACCOUNT_GROUP_EXISTS:
        return QT_TRANSLATE_NOOP("UserAccount", "The group already exists.");
    case TAMBER_ERR_ACCOUNT_NO_USER:
        return QT_TRANSLATE_NOOP("UserAccount", "The user does not exist.");
    case TAMBER_ERR_ACCOUNT_PASSWORD:
        return QT_TRANSLATE_NOOP("UserAccount", "Wrong password.");
    case TAMBER_ERR_ACCOUNT_RESERVED:
        return QT_TRANSLATE_NOOP("UserAccount", "This user is reserved.");
    default:
        return nullptr;
    }
}

} // namespace

// A positive result is success for every type; zero or below is a failure whose text depends on
// the type. DeleteUser and DeleteGroup get a specific text only for their own listed codes. The
// full common table, "Unknown Error!" for -1 included, is consulted only for the other five types.
QString resultText(int type, int result)
{
    const Outcome* outcome = nullptr;
    // Scans the whole table without stopping; the types are unique, so at most one row matches.
    for (const Outcome& o : kOutcomes) {
        if (o.type == type)
            outcome = &o;
    }
    if (!outcome)
        return QString();
    auto translated = [](const char* text) { return QCoreApplication::translate("UserAccount", text); };
    if (result > 0)
        return translated(outcome->success);
    if (type == DeleteUser) {
        // The device's reason where it gives one (its own login's account
        // is reserved, the user is gone); any other refusal is the failure.
        if (result == TAMBER_ERR_ACCOUNT_RESERVED || result == TAMBER_ERR_ACCOUNT_NO_USER)
            return translated(commonCodeText(result));
        return translated(outcome->failure);
    }
    if (type == DeleteGroup) {
        if (result == TAMBER_ERR_ACCOUNT_GROUP_IN_USE)
            return translated(QT_TRANSLATE_NOOP("UserAccount", "This group still has users."));
        if (result == TAMBER_ERR_ACCOUNT_NO_GROUP)
            return translated(QT_TRANSLATE_NOOP("UserAccount", "The group does not exist."));
        return translated(outcome->failure);
    }
    // Example: ModifyUser with TAMBER_ERR_ACCOUNT_NO_USER gives "The user does not exist."; with a
    // code commonCodeText does not list, it gives "Modify User Failed!".
    if (const char* text = commonCodeText(result))
        return translated(text);
    return translated(outcome->failure);
}

// Checks the trimmed text as UTF-8 bytes. Every byte of a multi-byte UTF-8 character is 0x80 or
// above, so only plain ASCII characters can match the refused set. Example: "  ops " passes as
// "ops"; "a.b" and "&x" are refused; a name of only spaces trims to empty and is refused.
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

// Zeroes the buffer before clear releases it, so the bytes of a password are overwritten and not
// merely let go. An empty array is just cleared.
void wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty())
        bytes.fill('\0');
    bytes.clear();
}

} // namespace UserAccount

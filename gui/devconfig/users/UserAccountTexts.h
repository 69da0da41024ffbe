#pragma once
// What the account pages share besides the block: the 100 right names the
// client knows with their shown texts, the texts of the command results,
// the check of user and group names, and wiping buffers that held
// passwords.

#include <QByteArray>
#include <QString>
#include <QStringList>

// Device right names (keys, as the device spells them) and the texts shown
// for them; entry k of both belongs together.
struct RightNameLists {
    QStringList keys;
    QStringList texts;

    // The text of the first equal key, else the name itself.
    QString textFor(const QString& name) const;
    // The 100 names the client knows, texts translated in the context
    // "CUserManagerConfig".
    static RightNameLists known();
};

namespace UserAccount {

// The tip for the result of an account command (types 51 to 57).
QString resultText(int type, int result);

// A user or group name as typed may be sent: trimmed, not empty, not
// beginning with "&", without ". [ ] % \" or a double quote.
bool nameAllowed(const QString& name);

// Overwrites the bytes with zeros, then empties the array.
void wipe(QByteArray& bytes);

// Longest text of a name, password or memo field (bytes, without the NUL).
constexpr int kTextBytes = 31;

} // namespace UserAccount

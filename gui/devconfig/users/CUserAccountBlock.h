#pragma once
// Reading the device's account block: right names, groups and users by
// index, every count clamped to the room the block has (200 rights, 50
// groups, 60 users, 200 rights per record), so that no read passes the
// block or a record whatever the device reports. Texts are read within
// their 32 bytes.
//
// The view keeps a reference to the QByteArray, which must outlive it.

#include "UserAccountRecords.h"
#include "devconfig/frame/CBlockView.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class CUserAccountBlock {
public:
    explicit CUserAccountBlock(const QByteArray& block);

    int rightCount() const;
    QString rightName(int k) const;
    QStringList rightNames() const;

    int groupCount() const;
    QString groupName(int g) const;
    QString groupMemo(int g) const;
    QStringList groupRights(int g) const;
    // The whole record as the block holds it; empty outside the count.
    QByteArray groupRecord(int g) const;
    // The first group of that name, -1 when none.
    int findGroup(const QString& name) const;

    int userCount() const;
    QString userName(int u) const;
    QString userGroup(int u) const;
    QString userMemo(int u) const;
    QStringList userRights(int u) const;
    quint8 userDeviceFlag(int u) const;
    quint8 userSharable(int u) const;
    QByteArray userRecord(int u) const;
    // The first user of that name, -1 when none.
    int findUser(const QString& name) const;

    // Removes group g: every later group moves down one place and the
    // count drops by one. False when g is outside the count.
    static bool removeGroup(QByteArray& block, int g);

    // Writes the names (at most 200) from firstAt and their number at countAt
    // of a record.
    static void writeRights(CBlockView& record, int countAt, int firstAt, const QStringList& names);

    // The user named "default" is not offered when the window is open on a
    // channel.
    static bool hiddenOnChannel(const QString& userName, int channel);

    static int groupAt(int g) { return UserAccount::kGroupsAt + UserAccount::kGroupSize * g; }
    static int userAt(int u) { return UserAccount::kUsersAt + UserAccount::kUserSize * u; }

private:
    CBlockView group(int g) const;
    CBlockView user(int u) const;
    static QStringList names(const CBlockView& record, int countAt, int firstAt);

    CBlockView m_view;
};

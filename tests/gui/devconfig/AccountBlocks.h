/*
 * Builds account blocks for the user page tests. accountBlock zero-fills a buffer of kBlockSize
 * and writes, through a CBlockView at the UserAccount offsets, the right names, then one
 * fixed-size record per group and per user. threeUsers passes a set of two groups and three users
 * to accountBlock.
 */
#pragma once
// Account blocks for the user page tests.

#include "devconfig/frame/CBlockView.h"
#include "devconfig/users/UserAccountRecords.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace account_test {

struct Group {
    QString name;
    QStringList rights;
    QString memo;
};

struct User {
    QString name;
    QString group;
    QStringList rights;
    quint8 sharable = 1;
    quint8 deviceFlag = 0;
    QString password = QStringLiteral("secret");
};

// The block with these rights, groups and users; userCount overrides the
// stored user count when it is 0 or more.
inline QByteArray accountBlock(const QStringList& rights, const QList<Group>& groups, const QList<User>& users,
                               int userCount = -1)
{
    using namespace UserAccount;
    // Bytes not written below stay zero, so unused name slots and records read as empty.
    QByteArray b(kBlockSize, '\0');
    CBlockView v(&b);
    v.setI32(kRightCountAt, rights.size());
    for (int k = 0; k < rights.size(); ++k)
        v.setText(kRightsAt + kNameSize * k, kNameSize, rights.at(k));
    v.setI32(kGroupCountAt, groups.size());
    for (int g = 0; g < groups.size(); ++g) {
        // Group g's record starts at kGroupsAt + kGroupSize * g; the sub view makes the GroupAt
        // offsets relative to that start.
        CBlockView r = v.sub(kGroupsAt + kGroupSize * g, kGroupSize);
        r.setText(GroupAt::Name, kNameSize, groups.at(g).name);
        r.setText(GroupAt::Memo, kNameSize, groups.at(g).memo);
        r.setI32(GroupAt::RightCount, groups.at(g).rights.size());
        for (int j = 0; j < groups.at(g).rights.size(); ++j)
            r.setText(GroupAt::Rights + kNameSize * j, kNameSize, groups.at(g).rights.at(j));
    }
    // With userCount 5 and three users, the count reads 5 while only three records are written.
    v.setI32(kUserCountAt, userCount >= 0 ? userCount : users.size());
    // Users past kMaxUsers get no record, yet the stored count still includes them unless
    // userCount is given.
    for (int u = 0; u < users.size() && u < kMaxUsers; ++u) {
        CBlockView r = v.sub(kUsersAt + kUserSize * u, kUserSize);
        r.setText(UserAt::Name, kNameSize, users.at(u).name);
        r.setText(UserAt::Group, kNameSize, users.at(u).group);
        r.setText(UserAt::Password, kNameSize, users.at(u).password);
        r.setU8(UserAt::Sharable, users.at(u).sharable);
        r.setU8(UserAt::DeviceFlag, users.at(u).deviceFlag);
        r.setI32(UserAt::RightCount, users.at(u).rights.size());
        for (int n = 0; n < users.at(u).rights.size(); ++n)
            r.setText(UserAt::Rights + kNameSize * n, kNameSize, users.at(u).rights.at(n));
    }
    return b;
}

// The three accounts of a fresh device.
inline QByteArray threeUsers()
{
    // The admin group and admin user hold all four rights; guest is the only user with sharable 0
    // and device flag 7.
    const QStringList all = {"Account", "Monitor_01", "Replay_16", "NewRight"};
    return accountBlock(all, {{"admin", all, "administrators"}, {"user", {"Monitor_01", "NewRight"}, "users"}},
                        {{"admin", "admin", all, 1, 0}, {"guest", "user", {"Monitor_01"}, 0, 7},
                         {"default", "user", {"Monitor_01"}, 1, 0}});
}

} // namespace account_test

/*
 * Reads and edits the device's account block through a CBlockView over it. Each count is read from
 * its fixed offset and clamped. Each group or user is a sub-view of fixed size at groupAt or
 * userAt, and index checks against the clamped counts keep reads inside the block. The static
 * helpers write into a block or record: removeGroup compacts the group list and writeRights fills
 * a record's right list.
 */
#include "CUserAccountBlock.h"

using namespace UserAccount;

CUserAccountBlock::CUserAccountBlock(const QByteArray& block)
    : m_view(CBlockView::reader(block))
{
}

int CUserAccountBlock::rightCount() const
{
    // A negative count reads as 0 and one above kMaxRights reads as kMaxRights.
    return qBound(0, m_view.i32(kRightCountAt), kMaxRights);
}

QString CUserAccountBlock::rightName(int k) const
{
    // An index outside the count gives an empty string instead of a read past the list.
    if (k < 0 || k >= rightCount())
        return QString();
    // Right k starts at kRightsAt + k * kNameSize; for example, right 2 starts at kRightsAt + 2 *
    // kNameSize.
    return m_view.text(kRightsAt + kNameSize * k, kNameSize);
}

QStringList CUserAccountBlock::rightNames() const
{
    QStringList out;
    const int n = rightCount();
    for (int k = 0; k < n; ++k)
        out << m_view.text(kRightsAt + kNameSize * k, kNameSize);
    return out;
}

int CUserAccountBlock::groupCount() const
{
    return qBound(0, m_view.i32(kGroupCountAt), kMaxGroups);
}

CBlockView CUserAccountBlock::group(int g) const
{
    // An index outside the count yields a default view, which names() tests with isValid.
    if (g < 0 || g >= groupCount())
        return CBlockView();
    return m_view.sub(groupAt(g), kGroupSize);
}

QString CUserAccountBlock::groupName(int g) const
{
    return group(g).text(GroupAt::Name, kNameSize);
}

QString CUserAccountBlock::groupMemo(int g) const
{
    return group(g).text(GroupAt::Memo, kNameSize);
}

QStringList CUserAccountBlock::names(const CBlockView& record, int countAt, int firstAt)
{
    QStringList out;
    // An invalid record, such as an index outside the count, gives an empty list.
    if (!record.isValid())
        return out;
    // The per-record count is clamped to kMaxRights too, so at most that many names are read from
    // a record.
    const int n = qBound(0, record.i32(countAt), kMaxRights);
    for (int j = 0; j < n; ++j)
        out << record.text(firstAt + kNameSize * j, kNameSize);
    return out;
}

QStringList CUserAccountBlock::groupRights(int g) const
{
    return names(group(g), GroupAt::RightCount, GroupAt::Rights);
}

QByteArray CUserAccountBlock::groupRecord(int g) const
{
    return group(g).bytes(0, kGroupSize);
}

int CUserAccountBlock::findGroup(const QString& name) const
{
    const int n = groupCount();
    for (int g = 0; g < n; ++g) {
        // The first match wins, so a repeated name always resolves to its lowest index.
        if (groupName(g) == name)
            return g;
    }
    return -1;
}

int CUserAccountBlock::userCount() const
{
    return qBound(0, m_view.i32(kUserCountAt), kMaxUsers);
}

CBlockView CUserAccountBlock::user(int u) const
{
    if (u < 0 || u >= userCount())
        return CBlockView();
    return m_view.sub(userAt(u), kUserSize);
}

QString CUserAccountBlock::userName(int u) const
{
    return user(u).text(UserAt::Name, kNameSize);
}

QString CUserAccountBlock::userGroup(int u) const
{
    return user(u).text(UserAt::Group, kNameSize);
}

QString CUserAccountBlock::userMemo(int u) const
{
    return user(u).text(UserAt::Memo, kNameSize);
}

QStringList CUserAccountBlock::userRights(int u) const
{
    return names(user(u), UserAt::RightCount, UserAt::Rights);
}

quint8 CUserAccountBlock::userDeviceFlag(int u) const
{
    return user(u).u8(UserAt::DeviceFlag);
}

quint8 CUserAccountBlock::userSharable(int u) const
{
    return user(u).u8(UserAt::Sharable);
}

QByteArray CUserAccountBlock::userRecord(int u) const
{
    return user(u).bytes(0, kUserSize);
}

int CUserAccountBlock::findUser(const QString& name) const
{
    const int n = userCount();
    for (int u = 0; u < n; ++u) {
        if (userName(u) == name)
            return u;
    }
    return -1;
}

bool CUserAccountBlock::removeGroup(QByteArray& block, int g)
{
    // The count is the clamped one, read through a temporary reader over the same block.
    const int count = CUserAccountBlock(block).groupCount();
    // A block shorter than kBlockSize is refused before any write.
    if (g < 0 || g >= count || block.size() < kBlockSize)
        return false;
    CBlockView view(&block);
    // Example: with count 3 and g 0, group 1 is copied onto slot 0, group 2 onto slot 1, slot 2 is
    // zeroed and the count becomes 2.
    for (int i = g; i + 1 < count; ++i)
        view.setBytes(groupAt(i), view.bytes(groupAt(i + 1), kGroupSize));
    // The freed last slot is zeroed so that no old record stays past the count.
    view.fill(groupAt(count - 1), kGroupSize, '\0');
    view.setI32(kGroupCountAt, count - 1);
    return true;
}

void CUserAccountBlock::writeRights(CBlockView& record, int countAt, int firstAt, const QStringList& names)
{
    // Names beyond kMaxRights are dropped, and the stored count is the number actually written.
    const int count = qMin(names.size(), kMaxRights);
    for (int n = 0; n < count; ++n)
        record.setText(firstAt + kNameSize * n, kNameSize, names.at(n));
    record.setI32(countAt, count);
}

bool CUserAccountBlock::hiddenOnChannel(const QString& userName, int channel)
{
    // A channel of -1 never hides anything; on any other channel only the exact name "default" is
    // hidden.
    return channel != -1 && userName == QLatin1String("default");
}

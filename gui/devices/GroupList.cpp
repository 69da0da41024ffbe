/*
 * Copies the core's stored group records into entries through a fixed buffer of kMaxGroups
 * records. displayName then replaces the name of group 0 with its translated title.
 */
#include "devices/GroupList.h"

#include "app/CGlobalLogic.h"
#include "app/FixedText.h"

#include <QCoreApplication>

#include <vector>

namespace GroupList {

QList<Entry> read()
{
    // Zeroed records, so unfilled slots hold no leftover data.
    std::vector<Tamber_DeviceGroupInfo> groups(kMaxGroups);
    for (Tamber_DeviceGroupInfo& g : groups)
        g = Tamber_DeviceGroupInfo{};
    // Passed in as the buffer's capacity; the core writes back how many it filled.
    int count = kMaxGroups;
    QList<Entry> out;
    if (CGlobalLogic::instance()->getGroupList(groups.data(), &count) < 0)
        return out;
    // Also bounded by the buffer size, in case the core reports more groups than fit.
    for (int i = 0; i < count && i < kMaxGroups; ++i) {
        const Tamber_DeviceGroupInfo& g = groups[static_cast<size_t>(i)];
        out.append(Entry{g.ID, FixedText::read(g.Name)});
    }
    return out;
}

QString displayName(const Entry& entry)
{
    if (entry.id == 0)
        return QCoreApplication::translate("GroupList", "Default Group");
    return entry.storedName;
}

} // namespace GroupList

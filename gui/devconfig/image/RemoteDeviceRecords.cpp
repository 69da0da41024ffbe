#include "RemoteDeviceRecords.h"

#include "devconfig/frame/CBlockView.h"

#include <QtGlobal>

namespace RemoteDevice {

int netDevCount(const QByteArray& answer)
{
    const CBlockView view = CBlockView::reader(answer);
    return view.contains(0, 4) ? qBound(0, int(view.i32(0)), kMaxNetDevEntries) : 0;
}

} // namespace RemoteDevice

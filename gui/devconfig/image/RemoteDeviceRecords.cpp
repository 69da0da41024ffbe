/*
 * Reads the entry count of a search answer and converts IPv4 addresses between a block's four
 * network-order bytes and dotted text, with every read going through a bounds-checked CBlockView.
 */
#include "RemoteDeviceRecords.h"

#include "devconfig/frame/CBlockView.h"

#include <QHostAddress>
#include <QStringList>
#include <QtGlobal>

namespace RemoteDevice {

int netDevCount(const QByteArray& answer)
{
    const CBlockView view = CBlockView::reader(answer);
    return view.contains(0, 4) ? qBound(0, int(view.i32(0)), kMaxNetDevEntries) : 0;
}

QString dottedQuad(const QByteArray& block, int offset)
{
    const CBlockView view = CBlockView::reader(block);
    return view.contains(offset, 4) ? QHostAddress(view.ip4(offset)).toString() : QString();
}

bool parseDottedQuad(const QString& text, quint32* hostOrder)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    quint32 value = 0;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        const int n = part.toInt();
        if (n > 255)
            return false;
        value = (value << 8) | quint32(n);
    }
    if (hostOrder)
        *hostOrder = value;
    return true;
}

} // namespace RemoteDevice

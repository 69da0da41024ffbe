/*
 * Keeps the reference count and removal mark of Tamber_DeviceInfo records, builds and splits
 * device ID texts, and checks a record's stored texts for control characters. RefCount and Removed
 * are shared between threads and are touched only by sequentially consistent atomic operations. A
 * record is freed by the release that brings the count below 1 once Removed is set, whether that
 * release comes from a holder or from deviceMarkRemoved.
 */
#include "DeviceRecord.h"

#include "TextField.h"

void deviceResetRef(Tamber_DeviceInfo* d)
{
    // Removed is reset too, so a record re-entering the cache is not deleted by a later release.
    __atomic_store_n(&d->RefCount, 1, __ATOMIC_SEQ_CST);
    d->Removed = 0;
}

void deviceAddRef(Tamber_DeviceInfo* d) { __atomic_add_fetch(&d->RefCount, 1, __ATOMIC_SEQ_CST); }

void deviceRelease(Tamber_DeviceInfo* d)
{
    const int32_t left = __atomic_sub_fetch(&d->RefCount, 1, __ATOMIC_SEQ_CST);
    // Both conditions are needed, and the record must come from new. Example: with a count of 2,
    // deviceMarkRemoved takes it to 1 and the record stays; the other holder's release takes it to
    // 0 and deletes it.
    if (left < 1 && __atomic_load_n(&d->Removed, __ATOMIC_SEQ_CST))
        delete d;
}

void deviceMarkRemoved(Tamber_DeviceInfo* d)
{
    // Removed is set before the cache's reference goes, so whichever release reaches 0 sees it.
    __atomic_store_n(&d->Removed, uint8_t(1), __ATOMIC_SEQ_CST);
    deviceRelease(d);
}

Tamber_DeviceInfo defaultDeviceInfo()
{
    Tamber_DeviceInfo d;
    Tamber_DeviceInfo_SetDefault(&d);
    return d;
}

QByteArray deviceIdText(const Tamber_DeviceInfo& d) { return fieldBytes(d.CloudID) + '_' + fieldBytes(d.MAC); }

QByteArray lanDeviceIdText(const Tamber_LanDeviceInfo& r)
{
    const QByteArray serial = fieldBytes(r.SerialNo), mac = fieldBytes(r.MAC);
    switch (r.SearchVendor) {
    case 0: return serial + '_' + mac;
    case 1: case 5: return serial + '_' + serial;
    case 3: return mac + '_' + mac;
    // Vendors 2 and 4, and any value not listed above, give an empty text.
    default: return QByteArray();
    }
}

bool splitDeviceIdText(const QByteArray& text, QByteArray* serial, QByteArray* mac)
{
    const int us = text.indexOf('_');
    // Both -1 (no "_") and 0 (an empty serial) fail.
    if (us <= 0)
        return false;
    QByteArray rest = text.mid(us + 1);
    // Only the MAC part is cut at white space, and later "_" characters stay in it. So "AB_12_34
    // x" gives serial "AB" and MAC "12_34".
    for (int i = 0; i < rest.size(); ++i) {
        const char c = rest.at(i);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            rest.truncate(i);
            break;
        }
    }
    const QByteArray s = text.left(us);
    // The lengths are checked after the cut, so trailing text after white space does not count.
    if (rest.isEmpty() || s.size() > 31 || rest.size() > 31)
        return false;
    if (serial)
        *serial = s;
    if (mac)
        *mac = rest;
    return true;
}

bool deviceTextsValid(const Tamber_DeviceInfo& d, QString* why)
{
    const struct {
        const char* name;
        QByteArray text;
    } fields[] = {{"name", fieldBytes(d.Name)},
                  {"address", fieldBytes(d.Address)},
                  {"user name", fieldBytes(d.UserName)},
                  {"MAC", fieldBytes(d.MAC)},
                  {"cloud serial", fieldBytes(d.CloudID)}};
    // The fields are checked in the listed order, and the first one holding a control character is
    // the one named.
    for (const auto& f : fields) {
        if (hasControlChar(f.text)) {
            if (why)
                *why = QStringLiteral("the device %1 holds a control character").arg(QLatin1String(f.name));
            return false;
        }
    }
    return true;
}

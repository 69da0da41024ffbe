// The "devices.backup" import: any file is either refused whole with a
// reason (nothing imported) or imported; what was imported exports again,
// and that export imports back to the same rows.
#include "StoreFuzz.h"

#include "store/CDeviceInfoManager.h"

namespace {
CDeviceInfoManager* g_m = nullptr;
QString g_in, g_out;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initStore();
    g_m = CDeviceInfoManager::getInstance();
    fuzz::check(g_m->selectAccount(fuzz::storeDir(QStringLiteral("account")), 0));
    fuzz::quickSqlite(g_m->database());
    g_in = fuzz::storeDir(QStringLiteral("in"));
    g_out = fuzz::storeDir(QStringLiteral("out"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::check(g_m->database().exec(QStringLiteral("DELETE FROM Devices")));
    fuzz::check(fuzz::writeFile((g_in + QStringLiteral("/devices.backup")).toStdString(), data, size));
    QString error;
    if (g_m->importDevices(g_in, &error) != 0) {
        fuzz::check(!error.isEmpty());
        fuzz::check(fuzz::dumpRows(g_m->database(), QStringLiteral("Devices")).isEmpty());
        return 0;
    }
    const QStringList imported = fuzz::dumpRows(g_m->database(), QStringLiteral("Devices"));
    error.clear();
    fuzz::check(g_m->exportDevices(g_out, &error) == 0);
    fuzz::check(g_m->database().exec(QStringLiteral("DELETE FROM Devices")));
    fuzz::check(g_m->importDevices(g_out, &error) == 0);
    fuzz::check(fuzz::dumpRows(g_m->database(), QStringLiteral("Devices")) == imported);
    g_m->loadDevices();
    return 0;
}

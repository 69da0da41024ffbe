// A corrupted or hostile users.db or devices.db opened by the store's
// managers. First byte even: the rest is the database file itself (damaged
// pages). Odd: the rest describes rows of tables without keys or types, so
// that any value reaches any column (repeated ids, ids beyond 32 bits, texts
// in number columns, control characters, NULs).
//
// Rows: [table u8: 0 Users, 1 Devices, 2 Groups] then one value per column:
// [tag u8: 0 NULL, 1 int64 LE, 2 text (u8 length), 3 blob (u8 length),
// 4 double LE].
#include "StoreFuzz.h"

#include "store/AppPaths.h"
#include "store/CDatabase.h"
#include "store/CDeviceInfoManager.h"
#include "store/CUserInfoManager.h"

#include <QFile>

#include <cstring>

namespace {
struct Table {
    const char* name;
    int columns;
    const char* create;
};
const Table kTables[3] = {
    {"Users", 5, "CREATE TABLE Users (ID, Name, Password, Type, Right)"},
    {"Devices", 16,
     "CREATE TABLE Devices (ID, GroupID, Name, Address, Port, CloudID, MAC, UserName, Password, AnalogChan, "
     "DigitalChan, AlarmChan, DeviceType, LoginType, Vendor, AlarmInputChan)"},
    {"Groups", 2, "CREATE TABLE Groups (ID, Name)"},
};

struct Input {
    const uint8_t* p;
    size_t n;
    bool take(void* out, size_t k)
    {
        if (n < k)
            return false;
        std::memcpy(out, p, k);
        p += k;
        n -= k;
        return true;
    }
};

QVariant value(Input& in)
{
    uint8_t tag = 0, len = 0;
    if (!in.take(&tag, 1))
        return QVariant();
    switch (tag % 5) {
    case 1: {
        qint64 v = 0;
        in.take(&v, sizeof v);
        return v;
    }
    case 2:
    case 3: {
        in.take(&len, 1);
        QByteArray b(int(std::min<size_t>(len, in.n)), '\0');
        in.take(b.data(), size_t(b.size()));
        if (tag % 5 == 2)
            return QString::fromUtf8(b);
        return b;
    }
    case 4: {
        double d = 0;
        in.take(&d, sizeof d);
        return d;
    }
    default:
        return QVariant(QVariant::String);  // NULL
    }
}

// Builds both files from the row description.
void buildFiles(Input in, const QString& users, const QString& devices)
{
    CDatabase u(QStringLiteral("fuzz-users")), d(QStringLiteral("fuzz-devices"));
    fuzz::check(u.open(users) && d.open(devices));
    fuzz::quickSqlite(u);
    fuzz::quickSqlite(d);
    u.exec(QString::fromLatin1(kTables[0].create));
    d.exec(QString::fromLatin1(kTables[1].create));
    d.exec(QString::fromLatin1(kTables[2].create));
    uint8_t t = 0;
    for (int rows = 0; rows < 64 && in.take(&t, 1); ++rows) {
        const Table& table = kTables[t % 3];
        QVariantList values;
        QStringList marks;
        for (int c = 0; c < table.columns; ++c) {
            values << value(in);
            marks << QStringLiteral("?");
        }
        (t % 3 == 0 ? u : d)
            .exec(QStringLiteral("INSERT INTO %1 VALUES(%2)").arg(QLatin1String(table.name), marks.join(',')), values);
    }
    u.close();
    d.close();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::initStore();
    if (size < 1)
        return 0;
    const QString usersDir = AppPaths::usersDir();
    const QString users = usersDir + QStringLiteral("/users.db");
    const QString account = fuzz::storeDir(QStringLiteral("account"));
    const QString devices = account + QStringLiteral("/devices.db");
    CUserInfoManager::destroyInstance();
    CDeviceInfoManager::destroyInstance();
    QFile::remove(users);
    QFile::remove(devices);
    fuzz::storeDir(QStringLiteral("data/users"));
    if (data[0] % 2 == 0) {
        fuzz::check(fuzz::writeFile(users.toStdString(), data + 1, size - 1));
        fuzz::check(fuzz::writeFile(devices.toStdString(), data + 1, size - 1));
    } else {
        buildFiles(Input{data + 1, size - 1}, users, devices);
    }

    CUserInfoManager* um = CUserInfoManager::getInstance();
    um->loadUsers();
    Tamber_UserInfo u;
    for (bool ok = um->getFirstUser(&u); ok; ok = um->getNextUser(&u))
        fuzz::check(u.ID > 0);
    um->checkPassword("admin", "x");

    CDeviceInfoManager* dm = CDeviceInfoManager::getInstance();
    if (dm->selectAccount(account, 0)) {
        fuzz::quickSqlite(dm->database());
        dm->loadDevices();
        dm->loadGroups();
        dm->forEachDevice([](const Tamber_DeviceInfo& d) {
            fuzz::check(d.ID > 0);
            return true;
        });
        // What the export writes, the import reads back.
        const QString out = fuzz::storeDir(QStringLiteral("out"));
        QFile::remove(out + QStringLiteral("/devices.backup"));
        if (dm->exportDevices(out) == 0) {
            const int exported = dm->deviceCount();
            fuzz::check(dm->selectAccount(fuzz::storeDir(QStringLiteral("again")), 0));
            fuzz::check(dm->database().exec(QStringLiteral("DELETE FROM Devices")));
            QString error;
            fuzz::check(dm->importDevices(out, &error) == 0);
            fuzz::check(dm->loadDevices() && dm->deviceCount() == exported);
        }
    }
    return 0;
}

// Each XML file the store reads. Any file loads or is refused with a code;
// a file that loads is written back, and what was written loads and writes
// again to the same bytes (every field read is written back the same way).
#include "StoreFuzz.h"

#include "store/CXmlAlarmLink.h"
#include "store/XmlBackupFiles.h"
#include "store/XmlMonitorScheme.h"
#include "store/XmlUserFiles.h"

#include <QFile>

namespace {
QByteArray readAll(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file class saved to a path of the caller's choice.
template <typename T> void roundTrip(const std::string& in)
{
    const std::string a = fuzz::tempFile("a.xml"), b = fuzz::tempFile("b.xml");
    T first;
    if (first.load(in.c_str()) != 0)
        return;
    fuzz::check(first.save(a.c_str()) == 0);
    T second;
    fuzz::check(second.load(a.c_str()) == 0);
    fuzz::check(second.save(b.c_str()) == 0);
    fuzz::check(readAll(a) == readAll(b));
}

// A file class that saves to the path it loaded.
template <typename T> void roundTripInPlace(const std::string& in)
{
    T first;
    if (first.load(in.c_str()) != 0)
        return;
    fuzz::check(first.save() == 0);
    const QByteArray once = readAll(in);
    T second;
    fuzz::check(second.load(in.c_str()) == 0);
    fuzz::check(second.save() == 0);
    if (std::getenv("FUZZ_XML_DEBUG") && readAll(in) != once)
        fprintf(stderr, "FIRST:\n%s\nSECOND:\n%s\n", once.constData(), readAll(in).constData());
    fuzz::check(readAll(in) == once);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::initStore();
    if (size < 1)
        return 0;
    const std::string in = fuzz::tempFile("in.xml");
    fuzz::check(fuzz::writeFile(in, data + 1, size - 1));
    switch (data[0] % 7) {
    case 0: roundTrip<CXmlUserInfo>(in); break;
    case 1: roundTrip<CXmlUserIdList>(in); break;
    case 2: roundTripInPlace<XMLMonitorScheme>(in); break;
    case 3: roundTrip<CXmlAlarmLink>(in); break;
    case 4: roundTripInPlace<CXmlBackUpManager>(in); break;
    case 5: roundTripInPlace<CXmlBackupPeriodTimeManager>(in); break;
    default: roundTrip<CXmlDrivesInfo>(in); break;
    }
    return 0;
}

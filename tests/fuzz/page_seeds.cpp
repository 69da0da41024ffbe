// Writes the seeds of the configuration pages' fuzz target from the blocks
// the simulator's example devices answer: devsim runs the devices of
// tools/devsim/example.ini on free loopback ports, the core logs them in, and
// for every page of GuiPages.h each device's block of the page's type (for
// channel 0) becomes the seed "<device>-<page index>" in the folder named:
// [page][channel 0][analog][digital][alarm in][alarm out] block, the block
// without its trailing zeros (a page fills a short answer with zeros).
//
//   fuzz_page_seeds <example.ini> <out folder>
// tests/fuzz/make_seeds.py runs it when given the build folder.
#include "DevSimProcess.h"
#include "GuiPages.h"

#include "devconfig/frame/ConfigContext.h"

#include <TamberClient.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QWaitCondition>

#include <cstdio>
#include <memory>

namespace {

QMutex g_mutex;
QWaitCondition g_cond;
int g_answers = 0;
int g_result = 0;
QByteArray g_block;

int callback(int category, int code, intptr_t, intptr_t, intptr_t, intptr_t p4, intptr_t p5, intptr_t p6, intptr_t)
{
    if (category != TAMBER_CAT_CONFIG || code != TAMBER_CFG_READ)
        return 0;
    QMutexLocker l(&g_mutex);
    g_block = p4 && p5 > 0 ? QByteArray(reinterpret_cast<const char*>(p4), int(p5)) : QByteArray();
    g_result = int(p6);
    ++g_answers;
    g_cond.wakeAll();
    return 0;
}

// The block of that type, empty when the read failed.
QByteArray readBlock(int device, int type, int size, int extra)
{
    int before;
    {
        QMutexLocker l(&g_mutex);
        before = g_answers;
    }
    QByteArray buffer(size, '\0');
    if (Tamber_Client_GetDeviceConfig(device, 0, type, buffer.data(), size, extra) != 1)
        return {};
    QMutexLocker l(&g_mutex);
    while (g_answers == before)
        if (!g_cond.wait(&g_mutex, 30000))
            return {};
    return g_result >= 0 ? g_block : QByteArray();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_page_seeds <example.ini> <out folder>\n");
        return 2;
    }
    QFile example(QString::fromLocal8Bit(argv[1]));
    if (!example.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // The example's devices on free ports: no fixed port, control or cloud.
    QString ini = QString::fromUtf8(example.readAll());
    ini.remove(QRegularExpression(QStringLiteral("(?m)^(port|control|cloud)\\s*=.*$")));
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);

    QTemporaryDir home;
    qputenv("OSTREL_HOME", home.path().toLocal8Bit());
    DevSimProcess sim;
    std::string error;
    if (!sim.start(ini.toStdString(), &error)) {
        std::fprintf(stderr, "devsim: %s\n", error.c_str());
        return 1;
    }
    QFile iniCopy(home.path() + QStringLiteral("/example.ini"));
    if (!iniCopy.open(QIODevice::WriteOnly) || iniCopy.write(ini.toUtf8()) < 0)
        return 1;
    iniCopy.close();
    const QSettings settings(iniCopy.fileName(), QSettings::IniFormat);

    Tamber_Client_Init(0, &callback, 0, 0);
    Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr);
    int written = 0;
    for (const QString& group : settings.childGroups()) {
        if (!group.startsWith(QLatin1String("device.")))
            continue;
        const QString name = group.mid(7);
        const auto address = sim.device(name.toStdString());
        const QByteArray password = settings.value(group + QStringLiteral("/password")).toString().toUtf8();
        const int device = Tamber_Client_AddDeviceByIP(address.ip.c_str(), address.port, "admin",
                                                       password.constData(), 0, name.toUtf8().constData(), 0);
        Tamber_DeviceInfo info{};
        for (int i = 0; i < 1500; ++i) {
            if (Tamber_Client_GetDeviceInfo(device, &info) == 1 && info.LoginHandle > 0)
                break;
            QThread::msleep(20);
        }
        if (info.LoginHandle <= 0) {
            std::fprintf(stderr, "%s did not log in\n", qPrintable(name));
            return 1;
        }
        for (size_t i = 0; i < fuzz::pages().size(); ++i) {
            std::unique_ptr<CConfigPageBase> page(fuzz::pages()[i]());
            const int type = page->configType();
            const int size = page->configBlock().size();
            if (type < 0 || size <= 0)
                continue;
            const int extra = type == 46 ? DeviceConfig::alarmInReadExtra(info, 0) : -1;
            QByteArray block = readBlock(device, type, size, extra);
            if (block.isEmpty())
                continue;
            int end = block.size();
            while (end > 1 && block.at(end - 1) == '\0')
                --end;
            block.truncate(end);
            QByteArray seed;
            seed.append(char(i)).append(char(0)).append(char(info.AnalogChan)).append(char(info.DigitalChan));
            seed.append(char(info.AlarmInputChan)).append(char(info.AlarmChan)).append(block);
            QFile f(QStringLiteral("%1/%2-%3").arg(out, name).arg(i));
            if (!f.open(QIODevice::WriteOnly) || f.write(seed) != seed.size())
                return 1;
            ++written;
        }
    }
    Tamber_Client_UnInit();
    std::printf("%d seeds\n", written);
    return written > 0 ? 0 : 1;
}

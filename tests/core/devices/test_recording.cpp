// Local recording end to end: record plans start and stop the recording of
// live windows of simulated devices into real AVI files under the record
// disk, rotation cuts them, the closed files are indexed and searchable,
// overwriting deletes only the oldest recordings that make the room and none
// that cannot, a disk without room or no disk at all stops planned recording,
// streams that cannot be written as AVI are refused, manual recording through
// the exports and its three-minute files, failed snapshots, and tours that
// switch their projects through the windows.

#include "../api/ApiFixture.h"

// Qt and store headers before the X11 ones, whose macros clash with Qt names.
#include "MediaProbe.h"
#include "bus/CAppThread.h"
#include "bus/CLogicMdl.h"
#include "bus/CMonitorHandle.h"
#include "bus/CRequestRouter.h"
#include "devices/CMonitorMdl.h"
#include "store/CRecordSettingCache.h"
#include "store/CStorageManager.h"
#include "store/CTourInfoManager.h"

#include <QProcess>

#include "HeldWorker.h"
#include "LiveDeviceTest.h"
#include "PlayerTestUtil.h"
#include "Velnix.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QDirIterator>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

const char* kIni = R"(
[device.Yard]
address = 127.0.0.181
password = yard1
serial = YARD0081
analog = 4
audio = 1
ptz = 1

[device.Raw]
address = 127.0.0.182
password = raw1
serial = RAWX0082
analog = 1
encoding = 5

[device.Hik]
vendor = 2
address = 127.0.0.183
password = hik1
analog = 1

[device.Dahua]
vendor = 3
address = 127.0.0.184
password = dh1
analog = 1

[device.Onvif]
vendor = 1
address = 127.0.0.185
password = onv1
serial = ONV0085
analog = 1

[device.Wide]
address = 127.0.0.186
password = wide1
serial = WIDE0086
analog = 2
width = 704
height = 576
)";

using playertest::eventually;

std::string run(const std::string& cmd)
{
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p))
            out += buf;
        pclose(p);
    }
    return out;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The recording messages that the dispatcher handled from the workers:
// notices 10 (a file closed) and 12 (no disk room), answers 157 to 162.
struct BusLog {
    static void observe(const RequestMsg& m, CAppThread::Receiver, void* user)
    {
        const int n = m.w[0];
        if (n != 10 && n != 12 && (n < 157 || n > 162))
            return;
        auto* log = static_cast<BusLog*>(user);
        QMutexLocker l(&log->mutex);
        log->msgs.push_back(m);
    }
    // Messages of that kind and number for which pred holds.
    int count(int kind, int number, const std::function<bool(const RequestMsg&)>& pred = nullptr) const
    {
        QMutexLocker l(&mutex);
        int n = 0;
        for (const RequestMsg& m : msgs)
            if (m.w[1] == kind && m.w[0] == number && (!pred || pred(m)))
                ++n;
        return n;
    }
    void clear()
    {
        QMutexLocker l(&mutex);
        msgs.clear();
    }

    mutable QMutex mutex;
    std::vector<RequestMsg> msgs;
};

// The free space of the test's record disk as the disk watch measures it: a
// volume of capacityMb of which other files take otherMb, the rest free but
// for what the files in the disk's folder take (their lengths: sparse files
// stand for large recordings). Other paths are measured as they are. Counts
// the looks at the disk. The measure keeps its state alive while the disk
// watch may still be using it.
class VirtualDisk {
public:
    struct State {
        QString path;
        std::atomic<qint64> capacityMb{100000};
        std::atomic<qint64> otherMb{0};
        std::atomic<int> looks{0};
    };
    explicit VirtualDisk(const QString& folder) : m_state(std::make_shared<State>())
    {
        m_state->path = folder;
        RecordDisks::setFreeMeasure([s = m_state](const QString& p) { return measure(*s, p); });
    }
    ~VirtualDisk() { RecordDisks::setFreeMeasure({}); }
    static qint64 measure(State& s, const QString& p)
    {
        if (p != s.path && !p.startsWith(s.path + "/"))
            return QStorageInfo(p).bytesAvailable() >> 20;
        qint64 used = 0;
        QDirIterator it(s.path, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            used += it.fileInfo().size();
        }
        s.looks.fetch_add(1);
        return s.capacityMb.load() - s.otherMb.load() - (used >> 20);
    }
    qint64 freeMb() const { return measure(*m_state, m_state->path); }
    void setCapacity(qint64 mb) { m_state->capacityMb = mb; }
    void setOther(qint64 mb) { m_state->otherMb = mb; }
    // n more looks at the disk have been taken: as many passes of the disk
    // watch ran meanwhile.
    bool waitLooks(int n) const
    {
        const int from = m_state->looks.load();
        return eventually([&] { return m_state->looks.load() >= from + n; }, 30000);
    }

private:
    std::shared_ptr<State> m_state;
};

// The sizes of Yard's and Wide's pictures.
constexpr int kYardWidth = 352, kYardHeight = 288;
constexpr int kWideWidth = 704, kWideHeight = 576;

class RecordingTest : public LiveDeviceTest {
protected:
    RecordingTest() : LiveDeviceTest(kIni) {}

    void SetUp() override
    {
        LiveDeviceTest::SetUp();
        if (HasFatalFailure())
            return;
        const auto a = sim.device("Yard");
        yard = Tamber_Client_AddDeviceByIP(a.ip.c_str(), a.port, "admin", "yard1", 0, "Yard", 0);
        ASSERT_GT(yard, 0);
        ASSERT_TRUE(eventually([&] { return CDataCenter::getInstance()->getDeviceState(yard) == DeviceStateOnline; }));
        disk = home.file("disk");
        ASSERT_TRUE(QDir().mkpath(disk));
        CAppThread::setDispatchObserver(&BusLog::observe, &bus);
    }
    void TearDown() override
    {
        CAppThread::setDispatchObserver(nullptr, nullptr);
        LiveDeviceTest::TearDown();
    }

    void bindWindow(int number)
    {
        Window win = makeWindow(20 + 30 * number, 20, 352, 288);
        windows_.push_back(win);
        Tamber_Client_CreatePlayWindow(number, static_cast<intptr_t>(win), 0);
    }
    bool waitEvent(int category, int code, intptr_t p3, int ms = 10000)
    {
        return events.waitFor(
            [&](const std::vector<RecordedEvent>& all) {
                for (const RecordedEvent& e : all)
                    if (e.category == category && e.code == code && e.p[2] == p3)
                        return true;
                return false;
            },
            ms);
    }
    void openLive(int window, int channel, int device = 0)
    {
        bindWindow(window);
        ASSERT_EQ(Tamber_Client_StartPreview(device ? device : yard, window, channel, 0), 1);
        ASSERT_TRUE(waitEvent(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED, window, 20000));
    }
    void useDisk(int leaveSpace, bool cover)
    {
        Tamber_RecordSettings s;
        s.LeaveSpace = leaveSpace;
        s.PackageTime = 30;
        s.IsCover = cover ? 1 : 0;
        s.Disks.push_back(disk.toStdString());
        CRecordSettingCache::getInstance()->setSettings(s);
    }
    // The disk has no room beyond its reserve. The reserve lies far above the
    // free space, so that other programs writing or freeing space on the same
    // file system meanwhile cannot give it room again.
    void useFullDisk(bool cover)
    {
        const qint64 freeMb = RecordDisks::freeMegabytes(disk);
        ASSERT_GT(freeMb, 0);
        ASSERT_LT(freeMb, 1000000000);
        useDisk(static_cast<int>(freeMb + 1000000), cover);
    }
    // Indexed recordings of one minute each in window 1's folder of the disk,
    // oldest first, each of `mb` MiB (a sparse file) or 4 KiB.
    QStringList seedRecordings(int count, int mb = 0)
    {
        const QString folder = disk + "/Records/1";
        QStringList oldestFirst;
        if (!QDir().mkpath(folder))
            return oldestFirst;
        for (int i = 0; i < count; ++i) {
            LocalRecordInfo r;
            r.DevID = yard;
            r.Channel = 0;
            r.Wnd = 0;
            r.StartTime = 1700000000 + i * 60;
            r.EndTime = r.StartTime + 60;
            const QString path = folder + QString("/%1.avi").arg(r.StartTime);
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly))
                return QStringList();
            f.write(QByteArray(4096, 'x'));
            if (mb > 0 && !f.resize(qint64(mb) << 20))
                return QStringList();
            f.close();
            r.FilePath = path.toUtf8();
            r.FileSize = mb > 0 ? mb * 1024 : 4;
            if (!CStorageManager::getInstance()->addRecord(r, disk))
                return QStringList();
            oldestFirst << path;
        }
        return oldestFirst;
    }
    static int existing(const QStringList& paths)
    {
        return static_cast<int>(
            std::count_if(paths.begin(), paths.end(), [](const QString& p) { return QFile::exists(p); }));
    }
    // The files of a folder, by name.
    static QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    // The folder holds n files, and the newest (the last by name) has grown
    // past what a recording writes in its first moments.
    static bool holdsGrowingFiles(const QString& folder, int n)
    {
        const QStringList f = filesIn(folder);
        return f.size() == n && QFileInfo(folder + "/" + f.last()).size() > 20000;
    }
    // Indexed recordings of the device channel whose path lies in `folder`.
    QStringList indexedIn(int device, int channel, const QString& folder) const
    {
        QList<LocalRecordInfo> found;
        CStorageManager::getInstance()->queryRecords(device, channel, 0, INT64_MAX, found);
        QStringList paths;
        for (const LocalRecordInfo& r : found) {
            const QString p = QString::fromUtf8(r.FilePath);
            if (p.startsWith(folder + "/"))
                paths << p;
        }
        paths.sort();
        return paths;
    }
    // Opens the window live, gives it an all-day plan on the disk with room
    // and waits until its first planned file grows; the path of that file.
    void startPlanned(int window, int channel, QString* firstFile)
    {
        openLive(window, channel);
        if (HasFatalFailure())
            return;
        useDisk(0, false);
        ASSERT_TRUE(setPlan(window, true));
        const QString folder = planFolder(window);
        ASSERT_TRUE(eventually([&] { return holdsGrowingFiles(folder, 1); }, 30000));
        *firstFile = folder + "/" + filesIn(folder).at(0);
    }
    QString planFolder(int window) const { return disk + "/Records/" + QString::number(window + 1); }
    // A manual recording of a window: its folder, its window record, the
    // name of its first file and that file's start (seconds since 1970).
    struct ManualRun {
        QString folder;
        CPlayWindowInfo* rec = nullptr;
        QString first;
        uint32_t start = 0;
    };
    // Starts the manual recording of a playing window under root and waits
    // until its first file grows.
    void startManual(int window, const QString& root, ManualRun* run)
    {
        ASSERT_EQ(Tamber_Client_StartManualRecord(window, 0, root.toLocal8Bit().constData()), 1);
        run->rec = CRequestRouter::getInstance()->getPreviewWindow(window);
        ASSERT_TRUE(eventually([&] { return run->rec->getManualRecord() != 0; }));
        run->folder = root + "/" + QString::number(window + 1);
        ASSERT_TRUE(eventually([&] { return holdsGrowingFiles(run->folder, 1); }));
        run->first = filesIn(run->folder).at(0);
        // The file is named by its local start time.
        const QDateTime t = QDateTime::fromString(run->first.left(17), "yyyyMMddhhmmsszzz");
        ASSERT_TRUE(t.isValid()) << run->first.toStdString();
        run->start = static_cast<uint32_t>(t.toSecsSinceEpoch());
    }
    int countEvents(int category, int code, intptr_t p3) const
    {
        int n = 0;
        for (const RecordedEvent& e : events.events())
            if (e.category == category && e.code == code && e.p[2] == p3)
                ++n;
        return n;
    }
    static bool diskReady() { return CRecordSettingCache::getInstance()->isRecordDiskReady(); }
    static bool setPlan(int window, bool enable)
    {
        RecordPlanInfo p;
        p.Wnd = window;
        p.Enable = enable ? 1 : 0;
        p.bDaysWeek = 1;
        p.Begin = 0;
        p.End = 0; // the whole day
        return CRecordSettingCache::getInstance()->setPlan(p);
    }
    QStringList aviFiles(int window) const
    {
        return QDir(disk + "/Records/" + QString::number(window + 1))
            .entryList({"*.avi", "*.h264"}, QDir::Files, QDir::Name);
    }
    CMonitorMdl* monitor() { return CRequestRouter::getInstance()->getLogicMdl()->monitorMdl(); }
    QString storageDb() const { return home.file("data/users/admin/storage.db"); }
    // The library starts again and the administrator logs in, as at the
    // program's next start.
    void startAgain()
    {
        events.clear();
        ASSERT_EQ(Tamber_Client_Init(0, &EventRecorder::callback, events.user(), 0), 0);
        ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 30000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(30000));
    }
    // The text of the error logs of the runs so far.
    QString errorLogs() const
    {
        QString all;
        const QDir dir(home.file("ErrorLog"));
        for (const QString& f : dir.entryList(QDir::Files))
            all += QString::fromLocal8Bit(fileBytes(dir.filePath(f)));
        return all;
    }
    // Events (1, 13) or (1, 14) of the device channel: the client log's
    // starts and ends of recordings of that kind.
    int recordLogEvents(int code, int device, int channel, int kind) const
    {
        int n = 0;
        for (const RecordedEvent& e : events.events())
            if (e.category == TAMBER_CAT_DEVICE && e.code == code && e.p[0] == device && e.p[1] == channel
                && e.p[3] == kind)
                ++n;
        return n;
    }
    // The kinds the index holds for the device channel's recordings.
    QString indexedKinds(int device, int channel) const
    {
        return sqliteAnswer(storageDb(), QString("SELECT group_concat(DISTINCT Type) FROM ManualRecord WHERE DevID=%1 "
                                                 "AND Channel=%2")
                                             .arg(device)
                                             .arg(channel));
    }
    // Events (3, 25) told of the disk: {state, room, recordings, needed}.
    QList<QList<qint64>> diskEvents() const { return diskEventsIn(events.events()); }
    QList<QList<qint64>> diskEventsIn(const std::vector<RecordedEvent>& all) const
    {
        QList<QList<qint64>> out;
        for (const RecordedEvent& e : all)
            if (e.category == TAMBER_CAT_WINDOW && e.code == TAMBER_WND_RECORD_DISK && e.text == disk)
                out.append({e.p[0], e.p[1], e.p[2], e.p[4]});
        return out;
    }
    int eventsWithReason(int code, intptr_t window, intptr_t reason) const
    {
        int n = 0;
        for (const RecordedEvent& e : events.events())
            if (e.category == TAMBER_CAT_WINDOW && e.code == code && e.p[2] == window && e.p[4] == reason)
                ++n;
        return n;
    }
    // A tour project of the split that stays `stay` seconds, with its windows
    // 0, 1, ... given in order ({valid, reserved, device, channel, stream}).
    static Tamber_ProjectInfo tourProject(const char* name, int stay, int split,
                                          std::initializer_list<Tamber_ProjectWindow> windows)
    {
        Tamber_ProjectInfo p;
        std::memset(&p, 0, sizeof p);
        std::strncpy(p.Tour.Name, name, sizeof p.Tour.Name - 1);
        p.Tour.StayTime = stay;
        p.Tour.WindowMode = split;
        int i = 0;
        for (const Tamber_ProjectWindow& w : windows)
            p.Tour.Windows[i++] = w;
        return p;
    }
    // Wide, a recorder whose pictures are larger than Yard's, online.
    void addWide()
    {
        const auto w = sim.device("Wide");
        wide = Tamber_Client_AddDeviceByIP(w.ip.c_str(), w.port, "admin", "wide1", 0, "Wide", 0);
        ASSERT_GT(wide, 0);
        ASSERT_TRUE(eventually([&] { return CDataCenter::getInstance()->getDeviceState(wide) == DeviceStateOnline; }));
    }
    // The window shows the device channel (as the core's window record says).
    static bool shows(int window, int device, int channel)
    {
        int d = -1, c = -1;
        return Tamber_Client_GetWndChannelInfo(window, &d, &c) == 1 && d == device && c == channel;
    }
    // The window's recording by hand ended, for the reason given.
    bool manualEnded(int window, intptr_t reason) const
    {
        return eventsWithReason(TAMBER_WND_RECORD_STOPPED, window, reason) > 0;
    }
    // Every file in the folder is indexed.
    bool allIndexed(int device, int channel, const QString& folder) const
    {
        QStringList files;
        for (const QString& f : filesIn(folder))
            files << folder + "/" + f;
        return !files.isEmpty() && indexedIn(device, channel, folder) == files;
    }
    // The window's decoding channel has drawn more than ten pictures since.
    static bool drawsOn(int window, uint64_t after)
    {
        VELNIX_PortStats st{};
        return VELNIX_GetPortStats(window, &st) == 1 && st.framesDrawn > after + 10;
    }
    static uint64_t drawn(int window)
    {
        VELNIX_PortStats st{};
        VELNIX_GetPortStats(window, &st);
        return st.framesDrawn;
    }

    int yard = 0;
    int wide = 0;
    QString disk;
    BusLog bus;
};

} // namespace

TEST_F(RecordingTest, WindowPlanRecordsRotatesStopsAndIndexesItsFiles)
{
    openLive(5, 1);
    useDisk(0, false);
    ASSERT_TRUE(setPlan(5, true));

    // The plan check starts the planned recording of the playing window.
    ASSERT_TRUE(waitEvent(TAMBER_CAT_DEVICE, TAMBER_DEV_RECORD_STARTED, 5));
    ASSERT_TRUE(waitEvent(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STATE, 5));
    EXPECT_TRUE(eventually([&] { return Tamber_Client_isRecording(5) == 1; }));
    ASSERT_TRUE(eventually([&] { return aviFiles(5).size() == 1; }));
    const QString first = aviFiles(5).at(0);
    EXPECT_TRUE(QRegularExpression("^\\d{17}\\.avi$").match(first).hasMatch()) << first.toStdString();
    const QString firstPath = disk + "/Records/6/" + first;
    ASSERT_TRUE(eventually([&] { return QFileInfo(firstPath).size() > 20000; })) << "the file does not grow";
    EXPECT_EQ(Tamber_Client_isRecording(6), 0);

    // A pass before the file's length changes nothing; one after it cuts the
    // file, and the plan starts the next at once.
    const uint32_t now = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    monitor()->rotateRecordFiles(now);
    EXPECT_EQ(aviFiles(5).size(), 1);
    // The next file needs a name of a later second.
    ASSERT_TRUE(eventually([&] { return QDateTime::currentSecsSinceEpoch() > now; }));
    monitor()->rotateRecordFiles(now + 31 * 60);
    ASSERT_TRUE(eventually([&] { return aviFiles(5).size() == 2; }));
    const QString second = aviFiles(5).at(1);
    ASSERT_TRUE(eventually([&] { return QFileInfo(disk + "/Records/6/" + second).size() > 20000; }));
    // The cut file's report went through (it is indexed) and left the
    // window's manual-recording flag alone: nothing records manually there.
    ASSERT_TRUE(eventually([&] { return indexedIn(yard, 1, disk + "/Records/6") == QStringList{firstPath}; }));
    // The cut goes on with the recording: the log knows of one start and no end.
    EXPECT_EQ(recordLogEvents(TAMBER_DEV_RECORD_STARTED, yard, 1, TAMBER_LOCAL_RECORD_PLAN), 1);
    EXPECT_EQ(recordLogEvents(TAMBER_DEV_RECORD_STOPPED, yard, 1, TAMBER_LOCAL_RECORD_PLAN), 0);
    EXPECT_EQ(CRequestRouter::getInstance()->getPreviewWindow(5)->getManualRecord(), 0);
    EXPECT_FALSE(CDataCenter::getInstance()->isManualRecording(QByteArray::number(yard) + ":1"));

    // Disabling the plan stops the recording.
    ASSERT_TRUE(setPlan(5, false));
    ASSERT_TRUE(waitEvent(TAMBER_CAT_DEVICE, TAMBER_DEV_RECORD_STOPPED, -1));
    ASSERT_TRUE(waitEvent(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STOPPED, 5));
    EXPECT_TRUE(eventually([&] { return Tamber_Client_isRecording(5) == 0; }));

    // Both closed files are in the index; the search leaves a deleted file out.
    QList<LocalRecordInfo> found;
    ASSERT_TRUE(eventually([&] {
        found.clear();
        CStorageManager::getInstance()->queryRecords(yard, 1, 0, INT64_MAX, found);
        return found.size() == 2;
    })) << found.size();
    QStringList paths;
    for (const LocalRecordInfo& r : found) {
        paths << QString::fromUtf8(r.FilePath);
        EXPECT_EQ(r.Wnd, 5);
        EXPECT_GT(r.FileSize, 10);
        EXPECT_LE(r.StartTime, r.EndTime);
    }
    paths.sort();
    EXPECT_EQ(paths, QStringList({firstPath, disk + "/Records/6/" + second}));
    EXPECT_EQ(indexedKinds(yard, 1), QString::number(TAMBER_LOCAL_RECORD_PLAN));
    EXPECT_EQ(recordLogEvents(TAMBER_DEV_RECORD_STARTED, yard, 1, TAMBER_LOCAL_RECORD_PLAN), 1);
    EXPECT_EQ(recordLogEvents(TAMBER_DEV_RECORD_STOPPED, yard, 1, TAMBER_LOCAL_RECORD_PLAN), 1);
    found.clear();
    CStorageManager::getInstance()->queryRecords(yard, 0, 0, INT64_MAX, found);
    EXPECT_TRUE(found.isEmpty()) << "channel 0 recorded nothing";

    // The closed AVI file is readable: H.264 video of the channel's size.
    const std::string probe = run("ffprobe -v error -show_entries stream=codec_type,codec_name,width,height -of csv=p=0 '" +
                                  firstPath.toStdString() + "' 2>&1");
    EXPECT_NE(probe.find("h264,video,352,288"), std::string::npos) << probe;

    ASSERT_TRUE(QFile::remove(firstPath));
    found.clear();
    CStorageManager::getInstance()->queryRecords(yard, 1, 0, INT64_MAX, found);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(QString::fromUtf8(found.at(0).FilePath), disk + "/Records/6/" + second);
}

TEST_F(RecordingTest, ARecordingThatTurnsRawIsIndexedUnderItsRealName)
{
    // This device asks for its stream to be kept as it is: the planned AVI
    // file gives way to a ".h264" file, and that file is the one reported.
    const auto a = sim.device("Raw");
    const int raw = Tamber_Client_AddDeviceByIP(a.ip.c_str(), a.port, "admin", "raw1", 0, "Raw", 0);
    ASSERT_GT(raw, 0);
    ASSERT_TRUE(eventually([&] { return CDataCenter::getInstance()->getDeviceState(raw) == DeviceStateOnline; }));
    openLive(7, 0, raw);
    useDisk(0, false);
    ASSERT_TRUE(setPlan(7, true));
    ASSERT_TRUE(waitEvent(TAMBER_CAT_DEVICE, TAMBER_DEV_RECORD_STARTED, 7));
    const QString folder = disk + "/Records/8";
    ASSERT_TRUE(eventually([&] {
        const QStringList f = QDir(folder).entryList({"*.h264"}, QDir::Files);
        return f.size() == 1 && QFileInfo(folder + "/" + f.at(0)).size() > 20000;
    }));
    EXPECT_TRUE(QDir(folder).entryList({"*.avi"}, QDir::Files).isEmpty());
    EXPECT_EQ(Tamber_Client_isRecording(7), 1) << "the raw file is still this recording";
    ASSERT_TRUE(setPlan(7, false));
    ASSERT_TRUE(waitEvent(TAMBER_CAT_DEVICE, TAMBER_DEV_RECORD_STOPPED, -1));
    QList<LocalRecordInfo> found;
    ASSERT_TRUE(eventually([&] {
        found.clear();
        CStorageManager::getInstance()->queryRecords(raw, 0, 0, INT64_MAX, found);
        return found.size() == 1;
    }));
    EXPECT_TRUE(found.at(0).FilePath.endsWith(".h264")) << found.at(0).FilePath.constData();
    EXPECT_TRUE(QFile::exists(QString::fromUtf8(found.at(0).FilePath)));
}

TEST_F(RecordingTest, ManualRecordingThroughTheExportsAndAFailedSnapshot)
{
    openLive(2, 0);
    const QString root = home.file("manual");
    ASSERT_EQ(Tamber_Client_StartManualRecord(2, 0, root.toLocal8Bit().constData()), 1);
    CPlayWindowInfo* rec = CRequestRouter::getInstance()->getPreviewWindow(2);
    ASSERT_TRUE(eventually([&] { return rec->getManualRecord() != 0; }));
    EXPECT_EQ(Tamber_Client_StartManualRecord(2, 0, root.toLocal8Bit().constData()), -1) << "already records";
    EXPECT_EQ(Tamber_Client_StartManualRecord(9, 0, nullptr), 1) << "a window without a record";
    const QString folder = root + "/3";
    ASSERT_TRUE(eventually([&] {
        const QStringList f = QDir(folder).entryList(QDir::Files);
        return f.size() == 1 && QFileInfo(folder + "/" + f.at(0)).size() > 20000;
    }));
    EXPECT_EQ(Tamber_Client_StopManualRecord(2), 1);
    ASSERT_TRUE(eventually([&] { return rec->getManualRecord() == 0; }));
    QList<LocalRecordInfo> found;
    ASSERT_TRUE(eventually([&] {
        found.clear();
        CStorageManager::getInstance()->queryRecordsByWindow(2, 0, INT64_MAX, found);
        return found.size() == 1;
    })) << QDir(folder).entryList(QDir::Files).join(",").toStdString() << " pending "
        << CStorageManager::getInstance()->pendingCount();

    // A snapshot that cannot be taken reports no path.
    events.clear();
    ASSERT_EQ(Tamber_Client_CaptureByChannel(yard + 100, 0, 0, home.file("x.bmp").toLocal8Bit().constData()), 1);
    ASSERT_TRUE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_SNAPSHOT, 10000) >= 1);
    for (const RecordedEvent& e : events.events())
        if (e.category == TAMBER_CAT_WINDOW && e.code == TAMBER_WND_SNAPSHOT) {
            EXPECT_EQ(e.p[3], 0);
            EXPECT_NE(e.p[5], 0);
        }
    EXPECT_FALSE(QFile::exists(home.file("x.bmp")));
}

// Overwrite keeps a headroom beyond the reserve on the disk recorded onto (a
// quarter of what recordings can have there, up to 1 GiB) and deletes for it
// only the oldest recordings that make it: with 50 MiB beyond the reserve
// and ten 100 MiB recordings, the headroom is 262 MiB and three go, whatever
// the passes after.
TEST_F(RecordingTest, OverwriteDeletesOnlyTheOldestRecordingsThatMakeTheRoom)
{
    const QStringList oldestFirst = seedRecordings(10, 100);
    ASSERT_EQ(oldestFirst.size(), 10);
    VirtualDisk vd(disk);
    vd.setCapacity(10000); // 1000 MiB of recordings: 9000 free
    useDisk(9000 - 50, true);

    ASSERT_TRUE(eventually([&] { return existing(oldestFirst) == 7; }, 30000)) << existing(oldestFirst);
    ASSERT_TRUE(vd.waitLooks(3));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(QFile::exists(oldestFirst.at(i)), i >= 3) << i;
    EXPECT_EQ(sqliteAnswer(storageDb(), "SELECT count(*) FROM ManualRecord"), "7");
    EXPECT_TRUE(diskEvents().isEmpty()) << "the disk was told full";
    EXPECT_TRUE(diskReady());
}

// While the disk has room beyond its headroom, no recording is deleted. Where
// other files take the space below the reserve, the recordings cannot make
// the room: none of them is deleted, at that pass or any after; the disk is
// full, the planned recording ends for that reason, and the client is told
// once, with the figures.
TEST_F(RecordingTest, RecordingsThatCannotMakeTheRoomAreKeptAndTheClientIsTold)
{
    QString first;
    startPlanned(3, 0, &first);
    if (HasFatalFailure())
        return;
    const QStringList old = seedRecordings(4, 50);
    ASSERT_EQ(old.size(), 4);
    VirtualDisk vd(disk);
    vd.setCapacity(10000);
    vd.setOther(2000); // free: 10000 - 2000 - 200 = 7800 (and what the recording writes)
    useDisk(7000, true);
    ASSERT_TRUE(vd.waitLooks(3));
    EXPECT_EQ(existing(old), 4) << "deleted with 800 MiB beyond the reserve";
    EXPECT_TRUE(diskEvents().isEmpty());
    EXPECT_EQ(Tamber_Client_isRecording(3), 1);

    // Other files take 300 MiB beyond the reserve; the recordings' 200 MiB
    // cannot make it up.
    vd.setOther(3100);
    ASSERT_TRUE(waitEvent(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STOPPED, 3, 30000));
    ASSERT_TRUE(
        events.waitFor([&](const std::vector<RecordedEvent>& all) { return !diskEventsIn(all).isEmpty(); }, 30000));
    const QList<qint64> told = diskEvents().first();
    EXPECT_EQ(told.at(0), TAMBER_DISK_FULL);
    EXPECT_NEAR(told.at(1), -300, 2); // beyond the reserve
    EXPECT_NEAR(told.at(2), 200, 1);  // what the recordings take
    EXPECT_NEAR(told.at(3), 276, 2);  // what overwriting had to make: -300 + (200 - 300) / 4, and 1
    EXPECT_TRUE(eventually([&] { return Tamber_Client_isRecording(3) == 0; }));
    EXPECT_EQ(eventsWithReason(TAMBER_WND_RECORD_STOPPED, 3, TAMBER_RECORD_NO_ROOM), 1);
    EXPECT_TRUE(eventually([&] {
        int n = 0;
        for (const RecordedEvent& e : events.events())
            n += e.category == TAMBER_CAT_DEVICE && e.code == TAMBER_DEV_RECORD_STOPPED && e.p[0] == yard
                         && e.p[3] == TAMBER_LOCAL_RECORD_PLAN && e.p[4] == TAMBER_RECORD_NO_ROOM
                     ? 1
                     : 0;
        return n == 1;
    })) << "the log's end of the recording gives no reason";
    ASSERT_TRUE(vd.waitLooks(3));
    EXPECT_EQ(existing(old), 4) << "recordings deleted that could not make the room";
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_EQ(diskEvents().size(), 1) << "told at every pass";
}

// Planned recording and recording by hand judge room by one rule: with
// 890 MiB beyond the reserve the plan goes on recording, and a recording by
// hand starts onto the same disk.
TEST_F(RecordingTest, ARecordingByHandStartsWhereThePlanRecordsWithLessThanAGigabyteBeyondTheReserve)
{
    QString first;
    startPlanned(3, 0, &first);
    if (HasFatalFailure())
        return;
    VirtualDisk vd(disk);
    useDisk(static_cast<int>(vd.freeMb() - 890), false);
    ASSERT_TRUE(vd.waitLooks(2));
    EXPECT_EQ(Tamber_Client_isRecording(3), 1);
    EXPECT_TRUE(diskReady());

    openLive(4, 1);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(Tamber_Client_StartManualRecord(4, 0, nullptr), 1);
    EXPECT_TRUE(eventually([&] { return holdsGrowingFiles(planFolder(4), 1); }, 30000))
        << "the recording by hand was refused";
    EXPECT_EQ(eventsWithReason(TAMBER_WND_RECORD_STOPPED, 4, TAMBER_RECORD_NO_ROOM), 0);
    EXPECT_EQ(Tamber_Client_isRecording(4), 2);
    EXPECT_EQ(Tamber_Client_StopManualRecord(4), 1);
}

namespace {

// The tour's clock in this test: it stands until the test moves it on.
std::atomic<int64_t> g_tourSeconds{0};
std::atomic<int> g_tourReads{0};
int64_t tourSeconds()
{
    g_tourReads.fetch_add(1);
    return g_tourSeconds.load();
}

struct DrivenTourClock {
    // Starts well after the system's clock: a deadline an earlier tour of
    // this process left has passed.
    DrivenTourClock()
    {
        g_tourSeconds.store(QDateTime::currentSecsSinceEpoch() + 100000);
        CMonitorProcess::setClock(&tourSeconds);
    }
    ~DrivenTourClock() { CMonitorProcess::setClock(nullptr); }
    // Past the stay time of the project shown.
    static void passStay(int seconds) { g_tourSeconds.fetch_add(seconds + 1); }
    // Once the started tour has read the clock twice it has decided on its
    // first project: shown at once when an earlier tour of the process set
    // the deadline long ago, else waiting for the clock to pass the moment
    // its first look set. One second more shows it in the second case and is
    // within the first project's stay in the first.
    static bool passFirstLook()
    {
        for (int i = 0; i < 60000 && g_tourReads.load() < 2; ++i)
            QThread::msleep(1);
        g_tourSeconds.fetch_add(1);
        return g_tourReads.load() >= 2;
    }
};

} // namespace

TEST_F(RecordingTest, TourSwitchesItsProjectsThroughTheWindowsUntilStopped)
{
    DrivenTourClock clock;
    g_tourReads.store(0);
    bindWindow(0);
    bindWindow(1);
    CTourInfoManager* tours = CTourInfoManager::getInstance();
    Tamber_ProjectInfo a = tourProject("first", 2, 4, {{1, {0, 0, 0}, yard, 0, 0}, {1, {0, 0, 0}, yard, 1, 0}});
    Tamber_ProjectInfo b = tourProject("second", 2, 1, {{1, {0, 0, 0}, yard, 2, 0}});
    ASSERT_TRUE(tours->appendProject(&a));
    ASSERT_TRUE(tours->appendProject(&b));

    EXPECT_EQ(Tamber_Client_IsTouring(), 0);
    ASSERT_EQ(Tamber_Client_StartTour(0), 1);
    EXPECT_EQ(Tamber_Client_IsTouring(), 1);
    ASSERT_TRUE(clock.passFirstLook());
    auto shows = [&](int window, int channel) {
        int dev = -1, ch = -1;
        return Tamber_Client_GetWndChannelInfo(window, &dev, &ch) == 1 && dev == yard && ch == channel;
    };
    // The first project: channels 0 and 1; after its stay, the second:
    // channel 2 in window 0, window 1 stopped; then the first again. Each
    // stays until the clock has passed its stay.
    ASSERT_TRUE(eventually([&] { return shows(0, 0) && shows(1, 1); }));
    clock.passStay(a.Tour.StayTime);
    ASSERT_TRUE(eventually([&] { return shows(0, 2) && Tamber_Client_IsWindowPlaying(1) == 0; }));
    clock.passStay(b.Tour.StayTime);
    ASSERT_TRUE(eventually([&] { return shows(0, 0) && shows(1, 1); }));
    std::vector<intptr_t> modes;
    for (const RecordedEvent& e : events.events())
        if (e.category == TAMBER_CAT_WINDOW && e.code == TAMBER_WND_TOUR_SWITCHED)
            modes.push_back(e.p[2]);
    ASSERT_GE(modes.size(), 3u);
    EXPECT_EQ(modes[0], 4);
    EXPECT_EQ(modes[1], 1);
    EXPECT_EQ(modes[2], 4);

    ASSERT_EQ(Tamber_Client_StopTour(), 1);
    EXPECT_EQ(Tamber_Client_IsTouring(), 0);
    EXPECT_EQ(Tamber_Client_IsWindowPlaying(0), 0);
    EXPECT_EQ(Tamber_Client_IsWindowPlaying(1), 0);
    EXPECT_TRUE(eventually([&] { return sim.stat("Yard", "open_streams") == 0; }));
}

TEST_F(RecordingTest, PtzCommandsReachTheDeviceAndItsPresetsAndToursAreCached)
{
    openLive(3, 2);
    struct Case {
        int command, speed, value;
        const char* logged; // channel, command, p1, p2, p3, stop as the device got them
    };
    const Case cases[] = {
        {Up, 5, 0, "2 0 5 5 0 0"},       // a move starts
        {Up, 5, 1, "2 0 5 5 0 1"},       // and stops
        {Zoom, 4, 0, "2 9 0 "},          // the device's zoom takes no speed
        {AddPoint, 0, 7, "2 17 7 2 3 0"},
        {AddPoint, 0, 9, "2 17 9 2 3 0"},
        {AddPointToLoop, 0, 2 | (7 << 8) | (30 << 16), "2 26 2 7 30 0"},
        {AddPointToLoop, 0, 2 | (9 << 8) | (15 << 16), "2 26 2 9 15 0"},
        {LoopStart, 0, 2, "2 28 2 1 3 0"},
        {DelPoint, 0, 9, "2 18 9 2 3 0"},
        {GotoPoint, 0, 7, "2 19 7 2 3 0"},
        {DelLoop, 0, 2, "2 30 2 2 3 0"},
    };
    // The device's log of PTZ commands, oldest first.
    auto ptzLog = [&] {
        const std::string stats = sim.command("stats Yard");
        std::vector<std::string> log;
        const size_t at = stats.find("\"ptz\":[");
        if (at == std::string::npos)
            return log;
        const size_t end = stats.find(']', at);
        for (size_t q = stats.find('"', at + 7); q < end; q = stats.find('"', q + 1)) {
            const size_t close = stats.find('"', q + 1);
            log.push_back(stats.substr(q + 1, close - q - 1));
            q = close;
        }
        return log;
    };
    size_t n = 0;
    for (const Case& c : cases) {
        ASSERT_EQ(Tamber_Client_SendPTZCommand(3, c.command, c.speed, c.value), 1);
        ++n;
        std::vector<std::string> log;
        ASSERT_TRUE(eventually([&] { return (log = ptzLog()).size() == n; })) << c.logged;
        EXPECT_EQ(log.back().rfind(c.logged, 0), 0u) << log.back() << " for " << c.logged;
    }
    // Codes without a message, and a window that shows nothing, send nothing;
    // a last command shows that the ones before it were passed over.
    Tamber_Client_SendPTZCommand(3, Alarm, 0, 0);
    Tamber_Client_SendPTZCommand(3, SpanStart, 0, 0);
    Tamber_Client_SendPTZCommand(3, 40, 0, 0);
    Tamber_Client_SendPTZCommand(4, Up, 1, 0);
    Tamber_Client_SendPTZCommand(3, Down, 1, 1);
    std::vector<std::string> log;
    ASSERT_TRUE(eventually([&] { return (log = ptzLog()).size() > n; }));
    EXPECT_EQ(log.size(), n + 1);
    EXPECT_EQ(log.back(), "2 1 1 1 0 1");

    // Preset 7 stays, 9 left the presets and tour 2 of the channel.
    const QByteArray key = QByteArray::number(yard) + ":2";
    CDataCenter* dc = CDataCenter::getInstance();
    ASSERT_TRUE(eventually([&] { return dc->getPtzPreset(key, 9) == nullptr; }));
    ASSERT_NE(dc->getPtzPreset(key, 7), nullptr);
    EXPECT_EQ(dc->getPtzPreset(key, 7)->Channel, 2);
}

TEST_F(RecordingTest, NoRoomOnTheRecordDiskStopsPlannedRecordingOnceUntilRoomReturns)
{
    // Old indexed recordings on the disk, far too few to make the room: with
    // overwrite on they all stay.
    const QStringList old = seedRecordings(60);
    ASSERT_EQ(old.size(), 60);
    QString first;
    startPlanned(5, 1, &first);
    if (HasFatalFailure())
        return;
    const QString folder = planFolder(5);
    EXPECT_TRUE(diskReady());
    // Counted from here: the disk watch may have found no room on the disks
    // that the settings named before this test chose its disk.
    bus.clear();

    VirtualDisk vd(disk); // the disk as it is, its looks counted
    useFullDisk(true);
    if (HasFatalFailure())
        return;
    // The planned recording stops, its file is closed and indexed, and the
    // record disk is no longer ready.
    ASSERT_TRUE(waitEvent(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STOPPED, 5, 30000));
    EXPECT_TRUE(eventually([&] { return Tamber_Client_isRecording(5) == 0; }));
    EXPECT_TRUE(eventually([&] { return indexedIn(yard, 1, folder) == QStringList{first}; }));
    EXPECT_TRUE(eventually([&] { return bus.count(MsgKindAnswer, 161) == 1 && bus.count(MsgKindNotice, 12) == 1; }));
    // Three passes without room later, the stop and the notice went out once,
    // and no recording was deleted for nothing.
    ASSERT_TRUE(vd.waitLooks(3));
    EXPECT_EQ(existing(old), 60);
    EXPECT_FALSE(diskReady());
    EXPECT_EQ(bus.count(MsgKindAnswer, 161, [](const RequestMsg& m) { return m.w[3] == 1; }), 1);
    EXPECT_EQ(bus.count(MsgKindAnswer, 161), 1);
    EXPECT_EQ(bus.count(MsgKindNotice, 12), 1);
    EXPECT_EQ(eventsWithReason(TAMBER_WND_RECORD_STOPPED, -1, TAMBER_RECORD_NO_ROOM), 1) << "the client is told once";
    EXPECT_EQ(eventsWithReason(TAMBER_WND_RECORD_STOPPED, 5, TAMBER_RECORD_NO_ROOM), 1) << "the window is told why";
    ASSERT_EQ(diskEvents().size(), 1);
    EXPECT_EQ(diskEvents().first().at(0), TAMBER_DISK_FULL);
    EXPECT_EQ(filesIn(folder).size(), 1) << "a recording started without room";
    EXPECT_EQ(countEvents(TAMBER_CAT_DEVICE, TAMBER_DEV_RECORD_STARTED, 5), 1);

    // Room again: the disk is ready and the plan starts a new file.
    useDisk(0, false);
    ASSERT_TRUE(eventually([&] { return diskReady(); }, 30000));
    ASSERT_TRUE(eventually([&] { return holdsGrowingFiles(folder, 2); }, 30000));
    EXPECT_TRUE(eventually([&] { return Tamber_Client_isRecording(5) == 1; }));
    EXPECT_EQ(countEvents(TAMBER_CAT_DEVICE, TAMBER_DEV_RECORD_STARTED, 5), 2);
    EXPECT_EQ(bus.count(MsgKindNotice, 12), 1);
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_TRUE(eventually([&] { return diskEvents().size() == 2; }));
    EXPECT_EQ(diskEvents().last().at(0), TAMBER_DISK_ROOM) << "the client is told that the disk has room again";
}

TEST_F(RecordingTest, WithoutRoomThePlannedRecordingStopsAndTheManualOneGoesOn)
{
    QString planned;
    startPlanned(4, 2, &planned);
    if (HasFatalFailure())
        return;
    ManualRun manual;
    startManual(4, home.file("manual"), &manual);
    if (HasFatalFailure())
        return;
    const QString manualFolder = manual.folder;
    const QString manualFile = manualFolder + "/" + manual.first;
    CPlayWindowInfo* rec = manual.rec;

    useFullDisk(false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitEvent(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STOPPED, 4, 30000));
    // What records now is the manual recording alone.
    EXPECT_TRUE(eventually([&] { return Tamber_Client_isRecording(4) == 2; }));
    ASSERT_TRUE(eventually([&] { return indexedIn(yard, 2, planFolder(4)) == QStringList{planned}; }));

    // The manual recording goes on, and the window still knows it records.
    EXPECT_EQ(rec->getManualRecord(), 1);
    EXPECT_TRUE(CDataCenter::getInstance()->isManualRecording(QByteArray::number(yard) + ":2"));
    const qint64 size = QFileInfo(manualFile).size();
    EXPECT_TRUE(eventually([&] { return QFileInfo(manualFile).size() > size + 20000; })) << "the manual file stopped";
    EXPECT_TRUE(indexedIn(yard, 2, manualFolder).isEmpty());

    // So the user can stop it, and its file is indexed.
    EXPECT_EQ(Tamber_Client_StopManualRecord(4), 1);
    EXPECT_TRUE(eventually([&] { return indexedIn(yard, 2, manualFolder) == QStringList{manualFile}; }));
    EXPECT_TRUE(eventually([&] { return rec->getManualRecord() == 0; }));
}

TEST_F(RecordingTest, RemovingEveryRecordDiskStopsPlannedRecordingUntilADiskIsBack)
{
    QString first;
    startPlanned(6, 0, &first);
    if (HasFatalFailure())
        return;
    const QString folder = planFolder(6);
    bus.clear(); // as in the test before: counted from the chosen disk on

    Tamber_RecordSettings none;
    none.LeaveSpace = 0;
    none.PackageTime = 30;
    CRecordSettingCache::getInstance()->setSettings(none);
    ASSERT_TRUE(waitEvent(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STOPPED, 6, 30000));
    EXPECT_TRUE(eventually([&] { return Tamber_Client_isRecording(6) == 0; }));
    EXPECT_TRUE(eventually([&] { return indexedIn(yard, 0, folder) == QStringList{first}; }));
    EXPECT_FALSE(diskReady());

    // A disk again: planned recording starts in a new file.
    useDisk(0, false);
    ASSERT_TRUE(eventually([&] { return holdsGrowingFiles(folder, 2); }, 30000));
    EXPECT_TRUE(diskReady());
    EXPECT_TRUE(eventually([&] { return Tamber_Client_isRecording(6) == 1; }));
    EXPECT_EQ(bus.count(MsgKindAnswer, 161), 1);
    EXPECT_EQ(bus.count(MsgKindNotice, 12), 0) << "no disk is not a full disk";
}

TEST_F(RecordingTest, PlannedRecordingIsRefusedForStreamsThatCannotBeWrittenAsAvi)
{
    struct Case {
        const char* name;
        const char* password;
        int vendor;
        int window;
        bool records;
    };
    const Case cases[] = {
        {"Hik", "hik1", 2, 10, false},
        {"Dahua", "dh1", 3, 11, false},
        {"Onvif", "onv1", 1, 12, true}, // the maker's framing: written as AVI
    };
    useDisk(0, false);
    for (const Case& c : cases) {
        const auto a = sim.device(c.name);
        const int id = Tamber_Client_AddDeviceByIP(a.ip.c_str(), a.port, "admin", c.password, c.vendor, c.name, 0);
        ASSERT_GT(id, 0) << c.name;
        ASSERT_TRUE(eventually([&] { return CDataCenter::getInstance()->getDeviceState(id) == DeviceStateOnline; }))
            << c.name;
        openLive(c.window, 0, id);
        ASSERT_TRUE(setPlan(c.window, true));
    }
    for (const Case& c : cases) {
        const QString folder = planFolder(c.window);
        auto answered = [&](int result) {
            return bus.count(MsgKindAnswer, 159,
                             [&](const RequestMsg& m) { return m.w[5] == c.window && m.w[3] == result; });
        };
        ASSERT_TRUE(eventually([&] { return answered(c.records ? 0 : -1) == 1; }, 30000)) << c.name;
        if (c.records) {
            EXPECT_TRUE(eventually([&] { return holdsGrowingFiles(folder, 1); })) << c.name;
            EXPECT_TRUE(filesIn(folder).value(0).endsWith(".avi")) << c.name;
            EXPECT_EQ(Tamber_Client_isRecording(c.window), 1) << c.name;
            EXPECT_EQ(countEvents(TAMBER_CAT_DEVICE, TAMBER_DEV_RECORD_STARTED, c.window), 1) << c.name;
            EXPECT_GE(countEvents(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STATE, c.window), 1) << c.name;
        }
    }
    // By now the recording window wrote a file: the refused ones wrote none,
    // were not reported as recording and were not asked again.
    for (const Case& c : cases) {
        if (c.records)
            continue;
        EXPECT_TRUE(filesIn(planFolder(c.window)).isEmpty()) << c.name;
        EXPECT_EQ(Tamber_Client_isRecording(c.window), 0) << c.name;
        EXPECT_EQ(countEvents(TAMBER_CAT_DEVICE, TAMBER_DEV_RECORD_STARTED, c.window), 0) << c.name;
        EXPECT_EQ(countEvents(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STATE, c.window), 0) << c.name;
        EXPECT_EQ(bus.count(MsgKindAnswer, 159, [&](const RequestMsg& m) { return m.w[5] == c.window; }), 1) << c.name;
    }
}

// A recording by hand of the vendor2 and the vendor3 device keeps the stream
// as the device sends it (a ".h264" file in its framing), saved by that
// maker's player, from a key frame on: started while pictures already flow,
// each file begins with a key frame and FFmpeg decodes it from its first
// picture without a complaint. The start is answered as started and the
// window records; the device's file is indexed as a recording by hand.
TEST_F(RecordingTest, OtherMakersRecordingsByHandBeginAtAKeyFrame)
{
    struct Case {
        const char* name;
        const char* password;
        int vendor;
        int window;
    };
    const Case cases[] = {{"Dahua", "dh1", 3, 13}, {"Hik", "hik1", 2, 14}};
    const QString root = home.file("manual");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = sim.device(c.name);
        const int id = Tamber_Client_AddDeviceByIP(a.ip.c_str(), a.port, "admin", c.password, c.vendor, c.name, 0);
        ASSERT_GT(id, 0);
        ASSERT_TRUE(eventually([&] { return CDataCenter::getInstance()->getDeviceState(id) == DeviceStateOnline; }));
        openLive(c.window, 0, id);
        // More than a second of the stream has come: it is past its first key
        // frame.
        ASSERT_TRUE(eventually([&] { return monitor()->streamBlocks(id, 0) > 50; }, 20000));
        const QString folder = root + "/" + QString::number(c.window + 1);
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            const int before = filesIn(folder).size();
            ASSERT_EQ(Tamber_Client_StartManualRecord(c.window, 0, root.toLocal8Bit().constData()), 1);
            EXPECT_TRUE(eventually([&] { return Tamber_Client_isRecording(c.window) == 2; }));
            // Two seconds of pictures or more: more than one key frame.
            ASSERT_TRUE(eventually([&] {
                const QStringList f = filesIn(folder);
                return f.size() == before + 1 && QFileInfo(folder + "/" + f.last()).size() > 60000;
            }, 20000));
            ASSERT_EQ(Tamber_Client_StopManualRecord(c.window), 1);
            CPlayWindowInfo* rec = CRequestRouter::getInstance()->getPreviewWindow(c.window);
            ASSERT_TRUE(eventually([&] { return rec->getManualRecord() == 0; }));
            const QString file = folder + "/" + filesIn(folder).last();
            EXPECT_TRUE(file.endsWith(".h264")) << file.toStdString();
            EXPECT_TRUE(isStreamFileDecodableFromItsStart(file));
        }
        EXPECT_TRUE(eventually([&] { return indexedIn(id, 0, folder).size() == 2; }))
            << indexedIn(id, 0, folder).join(' ').toStdString();
        // Nothing said that the recording could not be written.
        for (const RecordedEvent& e : events.eventsOf(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STOPPED))
            EXPECT_FALSE(e.p[2] == c.window && e.p[4] != 0) << "the recording ended for reason " << e.p[4];
    }
}

TEST_F(RecordingTest, AlarmRecordingIsAnsweredMinusOneAndRecordsNothing)
{
    openLive(1, 0);
    useDisk(0, false);
    ASSERT_EQ(Tamber_Client_StartAlarmRecord(yard, 0, 1, 0, 0), 1);
    ASSERT_TRUE(eventually([&] { return bus.count(MsgKindAnswer, 162) == 1; }));
    EXPECT_EQ(bus.count(MsgKindAnswer, 162, [](const RequestMsg& m) { return m.w[3] == -1; }), 1);
    EXPECT_EQ(Tamber_Client_isRecording(1), 0);
    EXPECT_EQ(countEvents(TAMBER_CAT_DEVICE, TAMBER_DEV_RECORD_STARTED, 1), 0);
    EXPECT_FALSE(QDir(disk + "/Records").exists());
}

TEST_F(RecordingTest, ManualRecordingFileIsCutEveryThreeMinutes)
{
    openLive(2, 0);
    ManualRun m;
    startManual(2, home.file("manual"), &m);
    if (HasFatalFailure())
        return;
    const QString& folder = m.folder;
    const QString& first = m.first;

    // A second short of three minutes nothing is cut; at three minutes the
    // file is closed, reported as cut and indexed, and the next one starts in
    // the same folder while the window goes on recording.
    monitor()->rotateRecordFiles(m.start + 179);
    EXPECT_EQ(filesIn(folder).size(), 1);
    EXPECT_EQ(bus.count(MsgKindNotice, 10), 0);
    monitor()->rotateRecordFiles(m.start + 180);
    ASSERT_TRUE(eventually([&] {
        return bus.count(MsgKindNotice, 10, [&](const RequestMsg& m) {
                   return m.w[5] == 1 && m.w[6] == 2 && QString::fromUtf8(m.text()) == first;
               }) == 1;
    }));
    ASSERT_TRUE(eventually([&] { return indexedIn(yard, 0, folder) == QStringList{folder + "/" + first}; }));
    QList<LocalRecordInfo> found;
    CStorageManager::getInstance()->queryRecords(yard, 0, 0, INT64_MAX, found);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.at(0).StartTime, static_cast<int64_t>(m.start));
    EXPECT_GE(found.at(0).EndTime, found.at(0).StartTime);
    ASSERT_TRUE(eventually([&] { return holdsGrowingFiles(folder, 2); }));
    const QString second = filesIn(folder).at(1);
    EXPECT_EQ(m.rec->getManualRecord(), 1);
    EXPECT_TRUE(CDataCenter::getInstance()->isManualRecording(QByteArray::number(yard) + ":0"));
    EXPECT_EQ(recordLogEvents(TAMBER_DEV_RECORD_STARTED, yard, 0, TAMBER_LOCAL_RECORD_MANUAL), 1);
    EXPECT_EQ(recordLogEvents(TAMBER_DEV_RECORD_STOPPED, yard, 0, TAMBER_LOCAL_RECORD_MANUAL), 0);

    // Stopping closes the second file, which is indexed too.
    EXPECT_EQ(Tamber_Client_StopManualRecord(2), 1);
    ASSERT_TRUE(eventually([&] { return m.rec->getManualRecord() == 0; }));
    EXPECT_TRUE(eventually([&] {
        return indexedIn(yard, 0, folder) == QStringList({folder + "/" + first, folder + "/" + second});
    }));
    // The dispatcher shows a message to the log after it handled it.
    EXPECT_TRUE(eventually(
        [&] { return bus.count(MsgKindNotice, 10, [](const RequestMsg& m) { return m.w[5] == 0; }) == 1; }));
    EXPECT_EQ(filesIn(folder).size(), 2);
    // One recording by hand, in two files: one start and one end.
    EXPECT_EQ(recordLogEvents(TAMBER_DEV_RECORD_STARTED, yard, 0, TAMBER_LOCAL_RECORD_MANUAL), 1);
    EXPECT_EQ(recordLogEvents(TAMBER_DEV_RECORD_STOPPED, yard, 0, TAMBER_LOCAL_RECORD_MANUAL), 1);
    EXPECT_EQ(indexedKinds(yard, 0), QString::number(TAMBER_LOCAL_RECORD_MANUAL));
}

TEST_F(RecordingTest, AManualRecordingWhoseNextFileCannotStartEndsAndCanBeStartedAgain)
{
    openLive(3, 1);
    const QString root = home.file("manual");
    ManualRun m;
    startManual(3, root, &m);
    if (HasFatalFailure())
        return;
    const QString& folder = m.folder;
    const QString& first = m.first;

    // The folder goes away and a file takes its name: the next file of the
    // cut cannot be made, and the cut is reported as the end of the recording.
    const QString moved = folder + "-moved";
    ASSERT_TRUE(QDir().rename(folder, moved));
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    monitor()->rotateRecordFiles(m.start + 180);
    ASSERT_TRUE(eventually([&] {
        return bus.count(MsgKindNotice, 10, [&](const RequestMsg& m) {
                   return m.w[6] == 3 && QString::fromUtf8(m.text()) == first;
               }) == 1;
    }));
    EXPECT_EQ(bus.count(MsgKindNotice, 10, [](const RequestMsg& m) { return m.w[5] == 0; }), 1);
    EXPECT_TRUE(eventually([&] { return m.rec->getManualRecord() == 0; }));
    EXPECT_FALSE(CDataCenter::getInstance()->isManualRecording(QByteArray::number(yard) + ":1"));
    EXPECT_EQ(filesIn(moved), QStringList{first});

    // With the folder back, the user starts the recording again.
    ASSERT_TRUE(QFile::remove(folder));
    ManualRun again;
    startManual(3, root, &again);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Tamber_Client_StopManualRecord(3), 1);
    EXPECT_TRUE(eventually([&] { return indexedIn(yard, 1, folder).size() == 1; }));
}

TEST_F(RecordingTest, ADeviceThatDropsItsConnectionEndsTheManualRecordingForThatReason)
{
    openLive(4, 2);
    ManualRun m;
    startManual(4, home.file("manual"), &m);
    if (HasFatalFailure())
        return;
    const QString first = m.folder + "/" + m.first;
    // The index knows the device's name from the recording's start on.
    EXPECT_EQ(sqliteAnswer(storageDb(), QString("SELECT Name FROM RecordDevice WHERE DevID=%1").arg(yard)), "Yard");

    // The device closes every connection: the window's recording by hand ends
    // with the reason, whole and indexed, and the log hears of its end.
    ASSERT_EQ(sim.command("drop Yard"), "OK");
    ASSERT_TRUE(eventually([&] {
        return eventsWithReason(TAMBER_WND_RECORD_STOPPED, 4, TAMBER_RECORD_CONNECTION_LOST) == 1;
    }, 30000));
    ASSERT_TRUE(eventually([&] { return indexedIn(yard, 2, m.folder) == QStringList{first}; }));
    EXPECT_TRUE(isWholeAviRecording(first));
    EXPECT_EQ(recordLogEvents(TAMBER_DEV_RECORD_STOPPED, yard, 2, TAMBER_LOCAL_RECORD_MANUAL), 1);
    EXPECT_EQ(eventsWithReason(TAMBER_WND_RECORD_STOPPED, 4, TAMBER_RECORD_ASKED), 0);

    // Once the device is back the window opens again and its recording can
    // start again, in a new file.
    ASSERT_TRUE(eventually([&] { return CDataCenter::getInstance()->getDeviceState(yard) == DeviceStateOnline; },
                           30000));
    events.clear();
    ASSERT_EQ(Tamber_Client_StartPreview(yard, 4, 2, 0), 1);
    ASSERT_TRUE(waitEvent(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED, 4, 20000));
    ASSERT_EQ(Tamber_Client_StartManualRecord(4, 0, home.file("manual").toLocal8Bit().constData()), 1);
    ASSERT_TRUE(eventually([&] { return holdsGrowingFiles(m.folder, 2); }));
    EXPECT_EQ(recordLogEvents(TAMBER_DEV_RECORD_STARTED, yard, 2, TAMBER_LOCAL_RECORD_MANUAL), 1);
}

// The window closes (the person's stop, or the stop that keeps it for its
// device's return after a lost connection) before the live-view worker has
// handled the start of its recording by hand. The start's answer comes after
// that: it must not mark the closed window as recording, or the window, once
// it plays again, refuses every new start as one already running.
TEST_F(RecordingTest, AStartAnsweredAfterItsWindowClosedLeavesTheWindowFreeToRecordAgain)
{
    openLive(4, 2);
    const QByteArray root = home.file("manual").toLocal8Bit();
    const QString folder = home.file("manual") + "/5";
    {
        HeldWorker worker(monitor(), [](const ModuleMsg& m) { return m.w[0] == 157 && m.w[1] == MsgKindRequest; });
        ASSERT_EQ(Tamber_Client_StartManualRecord(4, 0, root.constData()), 1);
        ASSERT_TRUE(eventually([&] { return worker.held(); }));
        ASSERT_EQ(Tamber_Client_StopPreviewByWnd(4), 1);
    }
    ASSERT_TRUE(eventually([&] { return bus.count(MsgKindAnswer, 157) == 1; }));
    ASSERT_TRUE(eventually([&] { return monitor()->sessionCount() == 0; }));
    CPlayWindowInfo* rec = CRequestRouter::getInstance()->getPreviewWindow(4);
    EXPECT_EQ(rec->getManualRecord(), 0) << "a closed window is marked as recording";

    // Open again, the window records by hand at the first press, into a new
    // file, and once only.
    events.clear();
    ASSERT_EQ(Tamber_Client_StartPreview(yard, 4, 2, 0), 1);
    ASSERT_TRUE(waitEvent(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED, 4, 20000));
    const int before = filesIn(folder).size();
    ASSERT_EQ(Tamber_Client_StartManualRecord(4, 0, root.constData()), 1);
    ASSERT_TRUE(eventually([&] { return holdsGrowingFiles(folder, before + 1); }));
    EXPECT_EQ(Tamber_Client_isRecording(4), 2);
    EXPECT_EQ(Tamber_Client_StartManualRecord(4, 0, root.constData()), -1) << "started twice";
    ASSERT_EQ(Tamber_Client_StopManualRecord(4), 1);
    EXPECT_TRUE(eventually([&] { return allIndexed(yard, 2, folder); }));
    EXPECT_EQ(filesIn(folder).size(), before + 1);
}

TEST_F(RecordingTest, StoppingTheLibraryClosesAndIndexesEveryRunningRecording)
{
    QString planned;
    startPlanned(5, 1, &planned);
    if (HasFatalFailure())
        return;
    openLive(2, 0);
    ManualRun manual;
    startManual(2, home.file("manual"), &manual);
    if (HasFatalFailure())
        return;
    const QString manualFile = manual.folder + "/" + manual.first;
    EXPECT_EQ(sqliteAnswer(storageDb(), "SELECT count(*) FROM OpenRecord"), "2") << "both files are noted as open";
    EXPECT_EQ(recordLogEvents(TAMBER_DEV_RECORD_STOPPED, yard, 1, TAMBER_LOCAL_RECORD_PLAN), 0);

    Tamber_Client_UnInit();

    // The caller heard of each end before the library let it go.
    EXPECT_EQ(recordLogEvents(TAMBER_DEV_RECORD_STOPPED, yard, 1, TAMBER_LOCAL_RECORD_PLAN), 1);
    EXPECT_EQ(recordLogEvents(TAMBER_DEV_RECORD_STOPPED, yard, 0, TAMBER_LOCAL_RECORD_MANUAL), 1);
    EXPECT_EQ(sqliteAnswer(storageDb(), "SELECT group_concat(Type) FROM (SELECT Type FROM ManualRecord ORDER BY Type)"),
              QString("%1,%2").arg(TAMBER_LOCAL_RECORD_PLAN).arg(TAMBER_LOCAL_RECORD_MANUAL));

    for (const QString& f : {planned, manualFile})
        EXPECT_TRUE(isWholeAviRecording(f));
    const QStringList indexed = sqliteAnswer(storageDb(), "SELECT FilePath FROM ManualRecord ORDER BY FilePath").split('\n');
    EXPECT_TRUE(indexed.contains(planned)) << indexed.join(", ").toStdString();
    EXPECT_TRUE(indexed.contains(manualFile)) << indexed.join(", ").toStdString();
    EXPECT_EQ(sqliteAnswer(storageDb(), "SELECT count(*) FROM OpenRecord"), "0");
}

TEST_F(RecordingTest, RecordingsACrashLeftOpenAreMendedAndIndexedAtTheNextStart)
{
    QString planned;
    startPlanned(5, 1, &planned);
    if (HasFatalFailure())
        return;
    // What a crash leaves of a recording: the open file as the disk holds it.
    ASSERT_TRUE(eventually([&] { return QFileInfo(planned).size() > 150000; }, 60000));
    const QByteArray image = fileBytes(planned);
    ASSERT_EQ(image.left(4), "RIFF") << "the format is on the disk from the first picture on";
    // The open file is noted with its kind.
    EXPECT_EQ(sqliteAnswer(storageDb(), QString("SELECT Type FROM OpenRecord WHERE FilePath='%1'").arg(planned)),
              QString::number(TAMBER_LOCAL_RECORD_PLAN));
    Tamber_Client_UnInit();

    // Three files left open, as the stopped library noted them: one cut in
    // the middle of a frame, one whose header never reached the disk, one
    // that holds no picture.
    const QString folder = planFolder(5);
    struct Left {
        QString path;
        QByteArray bytes;
    } left[] = {
        {folder + "/20240102030405000.avi", image.left(image.size() - 333)},
        {folder + "/20240102030506000.avi", QByteArray(2048, '\0') + image.mid(2048)},
        {folder + "/20240102030607000.avi", QByteArray(2048, '\0')},
    };
    const qint64 start = 1704164645;
    for (const Left& l : left) {
        ASSERT_TRUE(writeFile(l.path, l.bytes));
        sqliteAnswer(storageDb(), QString("INSERT INTO OpenRecord (FilePath,Wnd,DevID,Channel,StartTime,Type,Provider) "
                                    "VALUES('%1',5,%2,1,%3,%4,0)")
                                .arg(l.path)
                                .arg(yard)
                                .arg(start)
                                .arg(TAMBER_LOCAL_RECORD_MANUAL));
    }
    ASSERT_EQ(sqliteAnswer(storageDb(), "SELECT count(*) FROM OpenRecord"), "3");

    startAgain();
    if (HasFatalFailure())
        return;

    // The cut file is whole and indexed, ending where its pictures end.
    const QString& cut = left[0].path;
    EXPECT_TRUE(isWholeAviRecording(cut));
    QList<LocalRecordInfo> found;
    CStorageManager::getInstance()->queryRecords(yard, 1, start, start, found);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(QString::fromUtf8(found.at(0).FilePath), cut);
    EXPECT_EQ(found.at(0).Type, TAMBER_LOCAL_RECORD_MANUAL) << "the mended recording keeps its kind";
    const ProbedMedia m = probeMedia(cut);
    EXPECT_NEAR(double(found.at(0).EndTime - found.at(0).StartTime), m.duration, 1.0);
    // The one that cannot be read is kept aside and named; the empty one goes.
    const QString& unreadable = left[1].path;
    EXPECT_FALSE(QFile::exists(unreadable));
    EXPECT_EQ(fileBytes(unreadable + ".damaged"), left[1].bytes);
    EXPECT_FALSE(QFile::exists(left[2].path));
    EXPECT_EQ(sqliteAnswer(storageDb(), "SELECT count(*) FROM OpenRecord"), "0");
    Tamber_Client_UnInit(); // the error log is written out
    EXPECT_TRUE(errorLogs().contains(unreadable + ".damaged")) << errorLogs().toStdString();
    EXPECT_EQ(sqliteAnswer(storageDb(), QString("SELECT count(*) FROM ManualRecord WHERE FilePath='%1'").arg(cut)), "1");
}

TEST_F(RecordingTest, RecordingAtOnceGoesToTheRecordDiskOrSaysWhyNot)
{
    openLive(2, 0);
    // No record disk, then one without room: nothing starts, and the window
    // is told why.
    EXPECT_EQ(Tamber_Client_StartManualRecord(2, 0, nullptr), 0);
    EXPECT_TRUE(eventually([&] { return eventsWithReason(TAMBER_WND_RECORD_STOPPED, 2, TAMBER_RECORD_NO_DISK) == 1; }));
    useFullDisk(false);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Tamber_Client_StartManualRecord(2, 0, nullptr), 0);
    EXPECT_TRUE(eventually([&] { return eventsWithReason(TAMBER_WND_RECORD_STOPPED, 2, TAMBER_RECORD_NO_ROOM) == 1; }));
    EXPECT_EQ(Tamber_Client_isRecording(2), 0);

    // With room, the recording starts at once into the disk's record folder,
    // whatever the window's plan says (here: none).
    useDisk(0, false);
    ASSERT_EQ(Tamber_Client_StartManualRecord(2, 0, nullptr), 1);
    const QString folder = planFolder(2);
    ASSERT_TRUE(eventually([&] { return holdsGrowingFiles(folder, 1); }, 30000));
    EXPECT_TRUE(waitEvent(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STATE, 2));
    EXPECT_EQ(Tamber_Client_isRecording(2), 2) << "recording by hand";

    // A plan for the window meanwhile writes no second file: its start waits
    // until the recording by hand ends, and then the plan records.
    ASSERT_TRUE(setPlan(2, true));
    ASSERT_TRUE(eventually([&] {
        return bus.count(MsgKindAnswer, 159, [](const RequestMsg& m) { return m.w[5] == 2 && m.w[3] == -1; }) >= 1;
    }));
    EXPECT_EQ(filesIn(folder).size(), 1);
    ASSERT_EQ(Tamber_Client_StopManualRecord(2), 1);
    ASSERT_TRUE(eventually([&] { return holdsGrowingFiles(folder, 2); }, 30000));
    EXPECT_TRUE(eventually([&] { return Tamber_Client_isRecording(2) == 1; }));
    EXPECT_TRUE(isWholeAviRecording(folder + "/" + filesIn(folder).at(0)));
}

// ------------------------------------------------------------------ windows that change channel

TEST_F(RecordingTest, ARecordingByHandEndsWholeWithItsWindowAndNeverGrowsInTheNextChannel)
{
    addWide();
    if (HasFatalFailure())
        return;
    openLive(0, 0);
    const QString root = home.file("manual");
    ManualRun m;
    startManual(0, root, &m);
    if (HasFatalFailure())
        return;
    const QString first = m.folder + "/" + m.first;

    // Every live window stops, as a tour's start and stop stop them (the
    // window's manual flag is not asked): the recording ends with its window,
    // whole, indexed and reported as ended.
    ASSERT_EQ(Tamber_Client_StopTour(), 1);
    ASSERT_TRUE(eventually([&] { return manualEnded(0, TAMBER_RECORD_WINDOW_CHANGED); }));
    ASSERT_TRUE(eventually([&] { return allIndexed(yard, 0, m.folder); }));
    EXPECT_EQ(m.rec->getManualRecord(), 0);
    EXPECT_EQ(Tamber_Client_isRecording(0), 0);
    const qint64 closedSize = QFileInfo(first).size();

    // The window shows another device's channel: nothing of it reaches the
    // closed file, and a new press records it into a file of its own.
    events.clear();
    ASSERT_EQ(Tamber_Client_StartPreview(wide, 0, 0, 0), 1);
    ASSERT_TRUE(waitEvent(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED, 0, 20000));
    const uint64_t before = drawn(0);
    ASSERT_TRUE(eventually([&] { return drawsOn(0, before); }, 20000));
    EXPECT_EQ(QFileInfo(first).size(), closedSize) << "the closed file grew";
    EXPECT_EQ(filesIn(m.folder), QStringList{m.first});
    ASSERT_EQ(Tamber_Client_StartManualRecord(0, 0, root.toLocal8Bit().constData()), 1);
    ASSERT_TRUE(eventually([&] { return holdsGrowingFiles(m.folder, 2); }));
    const QString second = m.folder + "/" + filesIn(m.folder).at(1);
    ASSERT_EQ(Tamber_Client_StopManualRecord(0), 1);
    ASSERT_TRUE(eventually([&] { return indexedIn(wide, 0, m.folder) == QStringList{second}; }));
    EXPECT_TRUE(isWholeOneChannelRecording(first, kYardWidth, kYardHeight));
    EXPECT_TRUE(isWholeOneChannelRecording(second, kWideWidth, kWideHeight));
    EXPECT_EQ(sqliteAnswer(storageDb(), "SELECT count(*) FROM OpenRecord"), "0");
}

TEST_F(RecordingTest, AChannelGivenAnotherWindowLeavesItsOldWindowEmptyAndItsRecordingsWhole)
{
    addWide();
    if (HasFatalFailure())
        return;
    // Window 1 shows Wide's channel 1, recorded by hand and by the window's
    // plan.
    openLive(1, 1, wide);
    useDisk(0, false);
    ASSERT_TRUE(setPlan(1, true));
    ASSERT_TRUE(eventually([&] { return holdsGrowingFiles(planFolder(1), 1); }, 30000));
    ManualRun m;
    startManual(1, home.file("manual"), &m);
    if (HasFatalFailure())
        return;

    // The channel is asked for in window 3 without a stop first (a stream
    // command of the tree's menu, a tour's switch): it moves there, window 1
    // shows nothing any more and its recordings end whole.
    bindWindow(3);
    events.clear();
    ASSERT_EQ(Tamber_Client_StartPreview(wide, 3, 1, 0), 1);
    ASSERT_TRUE(waitEvent(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED, 3, 20000));
    EXPECT_TRUE(waitEvent(TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED, 1));
    EXPECT_EQ(Tamber_Client_IsWindowPlaying(1), 0);
    EXPECT_TRUE(shows(3, wide, 1));
    EXPECT_TRUE(eventually([&] { return manualEnded(1, TAMBER_RECORD_WINDOW_CHANGED); }));
    ASSERT_TRUE(eventually([&] { return allIndexed(wide, 1, m.folder) && allIndexed(wide, 1, planFolder(1)); }));
    EXPECT_EQ(Tamber_Client_isRecording(3), 0) << "window 3 has no plan";
    for (const QString& f : filesIn(m.folder))
        EXPECT_TRUE(isWholeOneChannelRecording(m.folder + "/" + f, kWideWidth, kWideHeight));
    for (const QString& f : filesIn(planFolder(1)))
        EXPECT_TRUE(isWholeOneChannelRecording(planFolder(1) + "/" + f, kWideWidth, kWideHeight));

    // Window 1's close asked afterwards finds nothing to close and changes
    // nothing in window 3.
    ASSERT_EQ(Tamber_Client_StopPreviewByWnd(1), 1);
    const uint64_t before = drawn(3);
    EXPECT_TRUE(eventually([&] { return drawsOn(3, before); }, 20000));
    EXPECT_TRUE(shows(3, wide, 1));
}

TEST_F(RecordingTest, AWindowThatGaveItsChannelToAnotherIsReportedClosed)
{
    bindWindow(4);
    openLive(2, 0);
    // A view moves a channel that records by hand: its window stops and the
    // channel opens in another at once, again and again; every time the
    // window it left is reported closed, however soon the channel plays
    // again elsewhere (the closed file's report keeps the dispatcher busy
    // meanwhile).
    for (int round = 0; round < 4; ++round) {
        const int from = round % 2 == 0 ? 2 : 4;
        const int to = round % 2 == 0 ? 4 : 2;
        ManualRun m;
        startManual(from, home.file(QString("manual%1").arg(round)), &m);
        if (HasFatalFailure())
            return;
        events.clear();
        ASSERT_EQ(Tamber_Client_StopPreviewByWnd(from), 1);
        ASSERT_EQ(Tamber_Client_StartPreview(yard, to, 0, 0), 1);
        ASSERT_TRUE(waitEvent(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED, to, 20000)) << "round " << round;
        EXPECT_TRUE(waitEvent(TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED, from)) << "round " << round;
        EXPECT_EQ(Tamber_Client_IsWindowPlaying(from), 0);
        EXPECT_TRUE(shows(to, yard, 0));
    }
}

TEST_F(RecordingTest, ATourEndsTheRecordingsOfWindowsThatChangeChannelAndKeepsTheOthers)
{
    addWide();
    if (HasFatalFailure())
        return;
    DrivenTourClock clock;
    g_tourReads.store(0);
    bindWindow(1);
    // Window 0 records Yard's channel 0 by hand before the tour.
    openLive(0, 0);
    ManualRun m;
    startManual(0, home.file("manual"), &m);
    if (HasFatalFailure())
        return;
    // Both windows record all day by plan.
    useDisk(0, false);
    ASSERT_TRUE(setPlan(0, true));
    ASSERT_TRUE(setPlan(1, true));

    // The projects: window 0 changes between Yard and Wide, window 1 shows
    // Wide's channel 1 in both.
    CTourInfoManager* tours = CTourInfoManager::getInstance();
    Tamber_ProjectInfo a = tourProject("yard", 2, 4, {{1, {0, 0, 0}, yard, 1, 0}, {1, {0, 0, 0}, wide, 1, 0}});
    Tamber_ProjectInfo b = tourProject("wide", 2, 4, {{1, {0, 0, 0}, wide, 0, 0}, {1, {0, 0, 0}, wide, 1, 0}});
    ASSERT_TRUE(tours->appendProject(&a));
    ASSERT_TRUE(tours->appendProject(&b));

    // The start closes every window: the recording by hand ends whole.
    ASSERT_EQ(Tamber_Client_StartTour(0), 1);
    ASSERT_TRUE(eventually([&] { return manualEnded(0, TAMBER_RECORD_WINDOW_CHANGED); }));
    ASSERT_TRUE(eventually([&] { return allIndexed(yard, 0, m.folder); }));
    ASSERT_TRUE(clock.passFirstLook());
    ASSERT_TRUE(eventually([&] { return shows(0, yard, 1) && shows(1, wide, 1); }));
    // Both windows record their project's channels by plan.
    ASSERT_TRUE(eventually([&] { return holdsGrowingFiles(planFolder(0), 1) && holdsGrowingFiles(planFolder(1), 1); },
                           30000));
    const QString keptFile = filesIn(planFolder(1)).at(0);

    // Two switches: window 0 shows Wide's channel 0, then Yard's channel 1
    // again, each in a file of its own; window 1 keeps its file all along.
    clock.passStay(a.Tour.StayTime);
    ASSERT_TRUE(eventually([&] { return shows(0, wide, 0); }));
    ASSERT_TRUE(eventually([&] { return holdsGrowingFiles(planFolder(0), 2); }, 30000));
    clock.passStay(b.Tour.StayTime);
    ASSERT_TRUE(eventually([&] { return shows(0, yard, 1); }));
    ASSERT_TRUE(eventually([&] { return holdsGrowingFiles(planFolder(0), 3); }, 30000));
    EXPECT_EQ(filesIn(planFolder(1)), QStringList{keptFile}) << "window 1 kept its channel, its file was cut";

    // The stop closes every window: every file is whole and indexed, and
    // holds one channel's pictures.
    ASSERT_EQ(Tamber_Client_StopTour(), 1);
    ASSERT_TRUE(eventually([&] {
        return indexedIn(yard, 1, planFolder(0)).size() + indexedIn(wide, 0, planFolder(0)).size() == 3
               && indexedIn(wide, 1, planFolder(1)).size() == 1;
    }));
    const QStringList window0 = filesIn(planFolder(0));
    ASSERT_EQ(window0.size(), 3);
    EXPECT_TRUE(isWholeOneChannelRecording(planFolder(0) + "/" + window0.at(0), kYardWidth, kYardHeight));
    EXPECT_TRUE(isWholeOneChannelRecording(planFolder(0) + "/" + window0.at(1), kWideWidth, kWideHeight));
    EXPECT_TRUE(isWholeOneChannelRecording(planFolder(0) + "/" + window0.at(2), kYardWidth, kYardHeight));
    EXPECT_TRUE(isWholeOneChannelRecording(planFolder(1) + "/" + keptFile, kWideWidth, kWideHeight));
    EXPECT_TRUE(isWholeOneChannelRecording(m.folder + "/" + m.first, kYardWidth, kYardHeight));
    EXPECT_EQ(sqliteAnswer(storageDb(), "SELECT count(*) FROM OpenRecord"), "0");
}

TEST_F(RecordingTest, ASnapshotRightAfterAWindowChangesChannelHoldsTheNewChannelsPicture)
{
    addWide();
    if (HasFatalFailure())
        return;
    openLive(0, 0);
    const QString folder = home.file("shots");
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Shown {
        int device, channel, width, height;
    };
    const Shown order[] = {{wide, 1, kWideWidth, kWideHeight}, {yard, 2, kYardWidth, kYardHeight},
                           {wide, 0, kWideWidth, kWideHeight}};
    int n = 0;
    for (const Shown& next : order) {
        // The window is given the next channel and a snapshot is asked for at
        // once, as a timed snapshot can fall right after a tour's switch.
        events.clear();
        const QString path = folder + QString("/%1.bmp").arg(++n);
        ASSERT_EQ(Tamber_Client_StartPreview(next.device, 0, next.channel, 0), 1);
        ASSERT_EQ(Tamber_Client_CaptureByWnd(0, 0, path.toLocal8Bit().constData()), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_SNAPSHOT, 20000), 1u);
        for (const RecordedEvent& e : events.events()) {
            if (e.category != TAMBER_CAT_WINDOW || e.code != TAMBER_WND_SNAPSHOT)
                continue;
            EXPECT_EQ(e.p[0], next.device) << n;
            EXPECT_EQ(e.p[1], next.channel) << n;
            EXPECT_EQ(e.p[5], 0) << "snapshot " << n << " failed";
        }
        // The BMP's width and height (a top-down picture gives its height
        // negative).
        const QByteArray bmp = fileBytes(path);
        ASSERT_GE(bmp.size(), 26) << "snapshot " << n;
        ASSERT_EQ(bmp.left(2), "BM");
        qint32 width = 0, height = 0;
        std::memcpy(&width, bmp.constData() + 18, 4);
        std::memcpy(&height, bmp.constData() + 22, 4);
        EXPECT_EQ(width, next.width) << "snapshot " << n;
        EXPECT_EQ(std::abs(height), next.height) << "snapshot " << n;
    }
}

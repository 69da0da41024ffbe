/*
 * Samples /proc once a second in the widget's timer event and shows the results in three labels.
 * readSample gathers one Sample (monotonic time, this program's CPU milliseconds, whole-machine
 * busy and total ticks, resident bytes). applySample compares it with the previous sample in
 * m_last, sets the percentages and memory text, then keeps it as the new baseline. The constructor
 * takes the first sample, so the first tick already has a baseline. The text getters read back
 * what the labels show.
 */
#include "CSystemState.h"

#include "CAppVersionInfo.h"
#include "shell/LocaleTexts.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QList>
#include <QTimerEvent>

#include <unistd.h>

namespace {

constexpr int kLabelHeight = 18;

QString percentText(uint64_t value)
{
    return QStringLiteral("   %1%").arg(value);
}

int64_t monotonicMs()
{
    // One static clock, started on the first call, serves every sample, so tickMs values share an
    // origin and only their differences are used.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

CSystemState::CSystemState(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(210, 65);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);

    const QString appName = CAppVersionInfo::instance()->info().appName;
    auto* processTitle = new QLabel(tr("%1 CPU: ").arg(appName), this);
    auto* systemTitle = new QLabel(tr("All CPUs: "), this);
    auto* memoryTitle = new QLabel(tr("Memory: "), this);
    m_lbProcessCpu = new QLabel(this);
    m_lbSystemCpu = new QLabel(this);
    m_lbMemory = new QLabel(this);

    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0, 0, 0, 255));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0, 255));
    const QList<QLabel*> labels{processTitle, systemTitle, memoryTitle, m_lbProcessCpu, m_lbSystemCpu, m_lbMemory};
    for (QLabel* label : labels) {
        label->setFixedHeight(kLabelHeight);
        label->setPalette(palette);
    }
    grid->addWidget(processTitle, 0, 0);
    grid->addWidget(m_lbProcessCpu, 0, 1);
    grid->addWidget(systemTitle, 1, 0);
    grid->addWidget(m_lbSystemCpu, 1, 1);
    grid->addWidget(memoryTitle, 2, 0);
    grid->addWidget(m_lbMemory, 2, 1);

    // Without this baseline the first timer tick would compare against a zeroed Sample whose Ok
    // flags are false, and the CPU labels would stay empty for a further period.
    m_last = readSample();
    m_timerId = startTimer(kPeriodMs);
}

CSystemState::~CSystemState() = default;

CSystemState::Sample CSystemState::readSample()
{
    Sample s;
    s.tickMs = monotonicMs();
    const long cpus = ::sysconf(_SC_NPROCESSORS_ONLN);
    s.processors = cpus > 0 ? int(cpus) : 1;

    // /proc/self/stat: the command name may hold blanks, so the fields are
    // counted after its closing parenthesis; utime and stime are fields 14
    // and 15, in clock ticks.
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        // Skipping ") " makes fields[0] stat field 3, so utime (field 14) is index 11 and stime
        // (field 15) is index 12. For example, 250 ticks at hz 100 gives 2500 ms.
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        const long hz = ::sysconf(_SC_CLK_TCK);
        // A line with no ')' gives close == -1, and this test rejects it along with short lines
        // and an unusable tick rate.
        if (close > 0 && fields.size() > 12 && hz > 0) {
            bool okUser = false, okSystem = false;
            const uint64_t ticks = fields[11].toULongLong(&okUser) + fields[12].toULongLong(&okSystem);
            s.processOk = okUser && okSystem;
            s.processCpuMs = ticks * 1000 / uint64_t(hz);
        }
    }

    // /proc/stat: "cpu user nice system idle iowait irq softirq steal ..."
    QFile all(QStringLiteral("/proc/stat"));
    if (all.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = all.readLine().simplified().split(' ');
        if (fields.size() > 5 && fields[0] == "cpu") {
            uint64_t total = 0;
            // Sums at most fields 1 to 8, user through steal; any later columns are left out of
            // the total.
            for (int i = 1; i < fields.size() && i <= 8; ++i)
                total += fields[i].toULongLong();
            // Idle plus iowait count as not busy; the size check above guarantees that indices 4
            // and 5 exist.
            const uint64_t idle = fields[4].toULongLong() + fields[5].toULongLong();
            s.systemOk = true;
            s.systemTotalTicks = total;
            s.systemBusyTicks = total - idle;
        }
    }

    // (files of /proc have no size: read them whole, never by atEnd)
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:")) {
                const QList<QByteArray> parts = line.simplified().split(' ');
                if (parts.size() >= 2)
                    s.residentBytes = parts[1].toULongLong(&s.memoryOk) * 1024;
                break;
            }
        }
    }
    return s;
}

void CSystemState::applySample(const Sample& s)
{
    const int64_t elapsedMs = s.tickMs - m_last.tickMs;
    if (s.processOk && m_last.processOk && elapsedMs > 0 && s.processCpuMs >= m_last.processCpuMs) {
        // CPU milliseconds per elapsed millisecond, spread over all processors: 1500 ms used in
        // 1000 ms on 4 processors gives 1500*100/1000/4 = 37. A result above 100 is shown as 0.
        uint64_t usage = (s.processCpuMs - m_last.processCpuMs) * 100 / uint64_t(elapsedMs)
                         / uint64_t(s.processors > 0 ? s.processors : 1);
        if (usage > 100)
            usage = 0;
        m_lbProcessCpu->setText(percentText(usage));
    }
    // Requiring the total to grow keeps the division below from dividing by zero.
    if (s.systemOk && m_last.systemOk && s.systemTotalTicks > m_last.systemTotalTicks
        && s.systemBusyTicks >= m_last.systemBusyTicks) {
        const uint64_t total = s.systemTotalTicks - m_last.systemTotalTicks;
        const uint64_t busy = s.systemBusyTicks - m_last.systemBusyTicks;
        // For example, 300 busy ticks out of 800 gives 37; a result above 100 leaves the label
        // unchanged.
        const uint64_t usage = busy * 100 / total;
        if (usage <= 100)
            m_lbSystemCpu->setText(percentText(usage));
    }
    // In the language's form and unit: "127 MB", «127 МБ».
    m_lbMemory->setText(s.memoryOk ? QStringLiteral("   ") + LocaleTexts::megabytes(qint64(s.residentBytes >> 20))
                                   : QString());

    // A sample with no elapsed time is skipped: its successor is measured
    // against the older baseline.
    if (elapsedMs > 0)
        m_last = s;
}

QString CSystemState::processCpuText() const
{
    return m_lbProcessCpu->text();
}

QString CSystemState::systemCpuText() const
{
    return m_lbSystemCpu->text();
}

QString CSystemState::memoryText() const
{
    return m_lbMemory->text();
}

void CSystemState::timerEvent(QTimerEvent* event)
{
    // Timer events with any other id go to the base class.
    if (event->timerId() == m_timerId)
        applySample(readSample());
    else
        QWidget::timerEvent(event);
}

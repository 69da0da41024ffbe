// The system state panel: figures from samples, skipped samples without
// elapsed time, and a real reading of /proc.
#include "app/CGlobalLogic.h"
#include "app/CSystemState.h"

#include "TempHome.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

CSystemState::Sample sample(int64_t tickMs, uint64_t processCpuMs, int processors, uint64_t busy, uint64_t total,
                            uint64_t resident)
{
    CSystemState::Sample s;
    s.tickMs = tickMs;
    s.processOk = true;
    s.processCpuMs = processCpuMs;
    s.processors = processors;
    s.systemOk = true;
    s.systemBusyTicks = busy;
    s.systemTotalTicks = total;
    s.memoryOk = true;
    s.residentBytes = resident;
    return s;
}

class SystemStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_home = std::make_unique<TempHome>();
        m_state = std::make_unique<CSystemState>();
    }
    void TearDown() override
    {
        m_state.reset();
        if (CGlobalLogic::exists())
            CGlobalLogic::destroy();
        m_home.reset();
    }
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<CSystemState> m_state;
};

} // namespace

TEST_F(SystemStateTest, FiguresFromSamples)
{
    EXPECT_EQ(m_state->size(), QSize(210, 65));
    m_state->applySample(sample(10000, 5000, 4, 1000, 4000, 0));
    // two of four processors busy for a second; the machine 30 % busy;
    // 1.5 MiB resident
    m_state->applySample(sample(11000, 7000, 4, 1030, 4100, 1572864));
    EXPECT_EQ(m_state->processCpuText(), "   50%");
    EXPECT_EQ(m_state->systemCpuText(), "   30%");
    EXPECT_EQ(m_state->memoryText(), "   1 MB");

    // a process figure above 100 shows 0
    m_state->applySample(sample(12000, 20000, 1, 1030, 4200, 1572864));
    EXPECT_EQ(m_state->processCpuText(), "   0%");
    EXPECT_EQ(m_state->systemCpuText(), "   0%");
}

TEST_F(SystemStateTest, SampleWithoutElapsedTimeIsSkipped)
{
    m_state->applySample(sample(10000, 5000, 1, 1000, 4000, 0));
    m_state->applySample(sample(11000, 5500, 1, 1050, 4100, 0));
    ASSERT_EQ(m_state->processCpuText(), "   50%");
    ASSERT_EQ(m_state->systemCpuText(), "   50%");
    // same tick and no system time: nothing to divide by, the labels keep
    // their figures and the baseline stays
    m_state->applySample(sample(11000, 5900, 1, 1050, 4100, 0));
    EXPECT_EQ(m_state->processCpuText(), "   50%");
    EXPECT_EQ(m_state->systemCpuText(), "   50%");
    m_state->applySample(sample(12000, 5750, 1, 1060, 4200, 0));
    EXPECT_EQ(m_state->processCpuText(), "   25%"); // against the sample at 11000
    EXPECT_EQ(m_state->systemCpuText(), "   10%");
}

TEST_F(SystemStateTest, FailedReadingsKeepOrClearTheirLabels)
{
    m_state->applySample(sample(10000, 5000, 1, 1000, 4000, 3 << 20));
    m_state->applySample(sample(11000, 5100, 1, 1010, 4100, 3 << 20));
    ASSERT_EQ(m_state->processCpuText(), "   10%");
    CSystemState::Sample failed = sample(12000, 0, 1, 0, 0, 0);
    failed.processOk = failed.systemOk = failed.memoryOk = false;
    m_state->applySample(failed);
    EXPECT_EQ(m_state->processCpuText(), "   10%");
    EXPECT_EQ(m_state->systemCpuText(), "   10%");
    EXPECT_EQ(m_state->memoryText(), "");
}

TEST_F(SystemStateTest, ReadsProc)
{
    const CSystemState::Sample s = CSystemState::readSample();
    EXPECT_TRUE(s.processOk);
    EXPECT_TRUE(s.systemOk);
    EXPECT_TRUE(s.memoryOk);
    EXPECT_GT(s.residentBytes, 1u << 20);
    EXPECT_GE(s.processors, 1);
    EXPECT_GT(s.systemTotalTicks, s.systemBusyTicks);
    // the timer shows real figures after its first period
    QTRY_VERIFY_WITH_TIMEOUT(!m_state->memoryText().isEmpty(), 5000);
    EXPECT_TRUE(m_state->memoryText().endsWith(" MB"));
}

#include "demo_pace.h"

#include <gtest/gtest.h>

namespace
{
struct PaceCase
{
    long long elapsed; // microseconds since the demo started or continued
    int interval;      // the speed slider's milliseconds a step
    long long due;
};

class StepsDueTest : public ::testing::TestWithParam<PaceCase>
{
};

TEST_P(StepsDueTest, CountsWholeIntervalsSinceTheStart)
{
    const PaceCase c = GetParam();
    EXPECT_EQ(StepsDue(c.elapsed, c.interval), c.due) << c.elapsed << " us at " << c.interval << " ms a step";
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, StepsDueTest,
    ::testing::Values(
        // The press that starts or continues the demo makes no step itself.
        PaceCase{0, 1, 0}, PaceCase{999, 1, 0}, PaceCase{1000, 1, 1},
        // 1000 steps a second at the fastest speed, 1 at the slowest.
        PaceCase{1000000, 1, 1000}, PaceCase{999999, 1000, 0}, PaceCase{1000000, 1000, 1},
        PaceCase{2500000, 1000, 2},
        // A tick that comes late owes every step due meanwhile.
        PaceCase{16700, 2, 8}, PaceCase{16000, 1, 16}, PaceCase{3000000, 10, 300},
        // Ten minutes at 1 ms: no overflow of the interval's microseconds.
        PaceCase{600000000LL, 1, 600000},
        // A clock read before the start owes nothing.
        PaceCase{-5000, 1, 0}));
} // namespace

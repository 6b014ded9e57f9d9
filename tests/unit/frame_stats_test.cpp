#include <gtest/gtest.h>

#include "engine/core/FrameStats.h"

using Engine::FrameStats;

TEST(FrameStatsTest, PercentilesAreNearestRankAndTheLineHasTheFiguresInOrder) {
    FrameStats none;
    EXPECT_EQ(none.Percentile(0.5), 0);
    EXPECT_EQ(none.Summary(12.34), "frames 0, frame ms p50 0.00 p99 0.00 max 0.00, peak RSS 12.3 MiB");

    FrameStats stats;
    for (int ms = 100; ms >= 1; --ms) stats.Add(ms); // order of arrival does not matter
    EXPECT_EQ(stats.Percentile(0.5), 50);
    EXPECT_EQ(stats.Percentile(0.99), 99);
    EXPECT_EQ(stats.Max(), 100);
    EXPECT_EQ(stats.Summary(64), "frames 100, frame ms p50 50.00 p99 99.00 max 100.00, peak RSS 64.0 MiB");

    FrameStats one;
    one.Add(163.5); // one long frame is its own p99 and max
    EXPECT_EQ(one.Percentile(0.99), 163.5);
    EXPECT_EQ(one.Percentile(0), 163.5);
}

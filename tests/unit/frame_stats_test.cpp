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

TEST(FrameStatsTest, AStretchSinceAMarkHasOnlyItsOwnFrames) {
    FrameStats stats;
    for (const double ms : {200.0, 150.0, 1.0, 2.0, 3.0}) stats.Add(ms); // two long start-up frames, then a stretch
    const FrameStats stretch = stats.Since(2);
    EXPECT_EQ(stretch.Count(), 3u);
    EXPECT_EQ(stretch.Max(), 3);
    EXPECT_EQ(stretch.Percentile(0.5), 2);
    EXPECT_EQ(stats.Count(), 5u); // the run keeps all of its frames
    EXPECT_EQ(stats.Since(5).Count(), 0u);
    EXPECT_EQ(stats.Since(99).Summary(0), "frames 0, frame ms p50 0.00 p99 0.00 max 0.00, peak RSS 0.0 MiB");
}

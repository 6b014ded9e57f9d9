#include <gtest/gtest.h>

#include <vector>

#include "engine/texpaint/StrokePath.h"

using Engine::Vector2;
using Engine::TexPaint::StrokePath;

namespace {
std::vector<float> DabXs(StrokePath& path, const std::vector<float>& xs, float spacing) {
    std::vector<float> dabs;
    auto lay = [&](Vector2 p) { dabs.push_back(p.x); };
    path.Begin({xs.front(), 0}, lay);
    for (size_t i = 1; i < xs.size(); ++i) path.LineTo({xs[i], 0}, spacing, lay);
    return dabs;
}
} // namespace

TEST(TexPaintStrokePath, DabsStayEvenlySpacedHoweverThePointsArrive) {
    struct Case {
        std::vector<float> points;
        float spacing;
        std::vector<float> dabs;
    };
    const std::vector<Case> cases{
        {{0, 20}, 5, {0, 5, 10, 15, 20}},       // one long jump
        {{0, 3, 7, 20}, 5, {0, 5, 10, 15, 20}}, // uneven steps carry the leftover over
        {{0, 1, 2, 3, 4, 5, 6}, 5, {0, 5}},     // slow steps lay a dab only when one is due
        {{0, 4, 4, 4, 9}, 5, {0, 5}},           // standing still lays nothing
        {{10, 0}, 4, {10, 6, 2}},               // backwards
        {{0, 3}, 0.1f, {0, 1, 2, 3}},           // spacing below one pixel counts as one
    };
    for (const Case& c : cases) {
        StrokePath path;
        const std::vector<float> dabs = DabXs(path, c.points, c.spacing);
        ASSERT_EQ(dabs.size(), c.dabs.size()) << "points starting at " << c.points.front();
        for (size_t i = 0; i < dabs.size(); ++i) EXPECT_NEAR(dabs[i], c.dabs[i], 1e-4f);
    }
}

TEST(TexPaintStrokePath, MoveToFollowsWithoutLayingAndEndStartsAfresh) {
    StrokePath path;
    int dabs = 0;
    auto lay = [&](Vector2) { ++dabs; };
    path.MoveTo({0, 0});
    EXPECT_TRUE(path.Active());
    path.MoveTo({100, 0});
    EXPECT_EQ(dabs, 0);
    path.LineTo({110, 0}, 5, lay);
    EXPECT_EQ(dabs, 2) << "the line starts where the finger was last followed to";
    path.End();
    path.LineTo({500, 0}, 5, lay);
    EXPECT_EQ(dabs, 3) << "after the end the next point begins a new stroke with one dab";
    // A point far away is walked with wider spacing rather than an endless number of dabs.
    dabs = 0;
    path.LineTo({500 + 1e9f, 0}, 1, lay);
    EXPECT_LE(dabs, static_cast<int>(StrokePath::MAX_DABS_PER_SEGMENT) + 1);
}

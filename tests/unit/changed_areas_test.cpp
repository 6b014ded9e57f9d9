// Comparing two frames' commands: which rectangles of the frame must be drawn again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ChangedAreas.h"

namespace {

using Engine::ChangedAreas;
using Engine::DrawSummary;
using Engine::PixelBox;

// A box is two corners, not a corner and a size: the cursor's {500, 500, 540, 540} below is 40 ×
// 40.
const PixelBox FRAME{0, 0, 1920, 1080};
// Stand-ins for the objects that drew.
int BACKGROUND, HEAD, CURSOR, BUTTON;

// Source and ordinal together identify a command from one frame to the next, the hash stands for
// how it looks and the bounds for where it draws. The ordinal tells apart several commands of one
// source, such as the button (0) and its glow (1).
DrawSummary Command(const void* source, uint32_t ordinal, uint64_t hash, PixelBox bounds) {
    return {source, ordinal, hash, bounds};
}

// The paint screen as a few commands: the background over everything, the head, a button, the cursor.
std::vector<DrawSummary> Screen() {
    return {Command(&BACKGROUND, 0, 1, FRAME), Command(&HEAD, 0, 2, {200, 200, 800, 800}),
            Command(&BUTTON, 0, 3, {1000, 300, 1150, 450}), Command(&CURSOR, 0, 4, {500, 500, 540, 540})};
}

// Overlaps are not taken out, so a pixel held by two boxes counts twice.
long long Covered(const std::vector<PixelBox>& areas) {
    long long sum = 0;
    for (const PixelBox& a : areas) sum += a.Area();
    return sum;
}

// The box must lie inside a single area; one covered only by two neighbours together gives false,
// as does an empty list.
bool Holds(const std::vector<PixelBox>& areas, PixelBox box) {
    for (const PixelBox& a : areas)
        if (a.Intersection(box) == box) return true;
    return false;
}

TEST(ChangedAreasTest, ChangedCommandsGiveTheirOldAndNewPlacesAndNothingElse) {
    struct Case {
        std::string what;
        std::vector<DrawSummary> now;
        std::vector<PixelBox> mustHold; // each inside one rectangle
        long long atMost;               // pixels covered
    };
    // The limits leave about 5 pixels of margin on each side: the 40 × 40 cursor may cost 50 × 50,
    // and the 600 × 600 head 610 × 610.
    std::vector<Case> cases;
    cases.push_back({"nothing changed", Screen(), {}, 0});
    {
        auto now = Screen();
        now[3] = Command(&CURSOR, 0, 5, {900, 100, 940, 140}); // the cursor moved far
        cases.push_back({"the cursor moved", now, {{500, 500, 540, 540}, {900, 100, 940, 140}}, 2 * 50 * 50});
    }
    {
        auto now = Screen();
        now.pop_back(); // the cursor hidden
        cases.push_back({"the cursor hidden", now, {{500, 500, 540, 540}}, 50 * 50});
    }
    {
        auto now = Screen();
        // Going in before the cursor moves the cursor from index 3 to 4, so comparing the lists
        // index by index would take it for changed as well.
        now.insert(now.begin() + 3, Command(&BUTTON, 1, 6, {990, 290, 1160, 460})); // a glow shown
        cases.push_back({"a glow shown", now, {{990, 290, 1160, 460}}, 180 * 180});
    }
    {
        auto now = Screen();
        now[1].hash = 7; // the face painted: same place, new pixels
        cases.push_back({"the head's picture changed", now, {{200, 200, 800, 800}}, 610 * 610});
    }
    {
        auto now = Screen();
        // Only the corner from (0, 0) to (10, 10) can be seen, and no area may reach outside the
        // frame.
        now[3] = Command(&CURSOR, 0, 5, {-100, -100, 10, 10}); // moved off the frame's corner
        cases.push_back({"cut to the frame", now, {{0, 0, 10, 10}, {500, 500, 540, 540}}, 2 * 50 * 50});
    }
    // Not const, because Find also writes the steady counts into the current frame's commands.
    for (Case& c : cases) {
        ChangedAreas changes;
        // A leftover box that Find has to clear: the first case allows no covered pixels, and this
        // one would count 4.
        std::vector<PixelBox> areas{{1, 2, 3, 4}};
        const std::vector<DrawSummary> before = Screen();
        ASSERT_TRUE(changes.Find(before, c.now, FRAME, areas)) << c.what;
        EXPECT_FALSE(ChangedAreas::MostOf(areas, FRAME)) << c.what;
        for (const PixelBox& box : c.mustHold) EXPECT_TRUE(Holds(areas, box)) << c.what;
        EXPECT_LE(Covered(areas), c.atMost) << c.what;
        for (const PixelBox& a : areas) EXPECT_EQ(a.Intersection(FRAME), a) << c.what;
    }
}

TEST(ChangedAreasTest, UnchangedCommandsInAnotherOrderOrTooMuchChangedDrawTheWholeFrame) {
    ChangedAreas changes;
    std::vector<PixelBox> areas;
    auto swapped = Screen();
    std::swap(swapped[1], swapped[2]);
    // False means that no areas can be given. The head and the button do not even overlap, yet
    // their swap is enough.
    EXPECT_FALSE(changes.Find(Screen(), swapped, FRAME, areas)) << "order";

    auto faded = Screen();
    faded.push_back(Command(&CURSOR, 1, 9, FRAME)); // a full-screen fader's overlay
    // Find succeeds because the old commands kept their order; it is MostOf that tells the caller
    // to draw everything, so both answers are needed.
    EXPECT_TRUE(changes.Find(Screen(), faded, FRAME, areas));
    EXPECT_TRUE(ChangedAreas::MostOf(areas, FRAME)) << "the whole screen";
    auto first = Screen();
    // With no frame before, every command is new, and the background alone covers the frame.
    EXPECT_TRUE(changes.Find({}, first, FRAME, areas));
    EXPECT_TRUE(ChangedAreas::MostOf(areas, FRAME)) << "the first frame";
}

TEST(ChangedAreasTest, CommandsCountTheFramesTheyStayedTheSame) {
    ChangedAreas changes;
    std::vector<PixelBox> areas;
    std::vector<DrawSummary> frame = Screen();
    changes.Find({}, frame, FRAME, areas);
    for (int i = 0; i < 3; ++i) {
        std::vector<DrawSummary> next = Screen();
        next[3].hash = 100 + static_cast<uint64_t>(i); // the cursor changes every frame
        changes.Find(frame, next, FRAME, areas);
        // The counts are carried from frame to frame in these lists. Comparing with a fresh
        // Screen() each time would lose them, and the background would not reach 3.
        frame = next;
    }
    EXPECT_EQ(frame[0].steady, 3u);
    EXPECT_EQ(frame[3].steady, 0u);
}

TEST(ChangedAreasTest, ManyScatteredChangesBecomeAFewDisjointRectangles) {
    std::vector<DrawSummary> before{Command(&BACKGROUND, 0, 1, FRAME)}, now = before;
    // Twenty small particles scattered over the frame, each moved a little.
    for (uint32_t i = 0; i < 20; ++i) {
        // Five columns 380 apart and four rows 260 apart; the last particle starts at (1520, 780),
        // well inside the frame.
        const int x = static_cast<int>(i % 5) * 380, y = static_cast<int>(i / 5) * 260;
        before.push_back(Command(&CURSOR, i, 100 + i, {x, y, x + 20, y + 20}));
        now.push_back(Command(&CURSOR, i, 200 + i, {x + 10, y + 10, x + 30, y + 30}));
    }
    ChangedAreas changes;
    std::vector<PixelBox> areas;
    ASSERT_TRUE(changes.Find(before, now, FRAME, areas));
    EXPECT_LE(areas.size(), ChangedAreas::MAX_AREAS);
    // Compares each pair once; pixels shared by two areas would be drawn twice.
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j) EXPECT_FALSE(areas[i].Intersects(areas[j]));
    for (uint32_t i = 0; i < 20; ++i) {
        // The + 1 skips the background, which is entry 0 of both lists.
        EXPECT_TRUE(Holds(areas, before[i + 1].bounds));
        EXPECT_TRUE(Holds(areas, now[i + 1].bounds));
    }
}

} // namespace

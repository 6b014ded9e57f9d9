/*
 * Runs PlaceWindow over a table of screens and optional size requests and compares the whole
 * rectangle, position and size, with the expected one.
 */
#include <gtest/gtest.h>

#include "engine/platform/WindowPlacement.h"

using Engine::PlaceWindow;
using Engine::WindowRect;

TEST(WindowPlacementTest, SizeFromTheScreenAndRequestsThatFitIt) {
    // Without a request the window gets 16:9 within two thirds of the usable area, centred, with
    // half pixels dropped from the position. For 1920x1053 at y 27 the height is 702, the width
    // 1248, x is 336 and y is 27 + 175. An oversized request shrinks by the tighter ratio:
    // 3840x2160 takes 0.4875 from the height, giving 1872x1053.
    struct Case {
        const char* what;
        WindowRect usable;
        std::optional<std::pair<int, int>> requested;
        WindowRect placed;
    } cases[] = {
        {"1080p default", {0, 0, 1920, 1080}, std::nullopt, {320, 180, 1280, 720}},
        {"4K default", {0, 0, 3840, 2160}, std::nullopt, {640, 360, 2560, 1440}},
        {"below a top panel", {0, 27, 1920, 1053}, std::nullopt, {336, 202, 1248, 702}},
        {"portrait screen", {0, 0, 1080, 1920}, std::nullopt, {180, 757, 720, 405}},
        {"ultra-wide screen: the height limits", {0, 0, 3440, 1440}, std::nullopt, {866, 240, 1707, 960}},
        {"second screen to the right", {1920, 0, 2560, 1440}, std::nullopt, {2346, 240, 1707, 960}},
        {"a request that fits is kept", {0, 0, 1920, 1080}, std::make_pair(800, 600), {560, 240, 800, 600}},
        {"4K asked on 1080p: scaled to fit, shape kept",
         {0, 27, 1920, 1053},
         std::make_pair(3840, 2160),
         {24, 27, 1872, 1053}},
        {"too wide only", {0, 0, 1920, 1080}, std::make_pair(3840, 540), {0, 405, 1920, 270}},
        {"a tiny screen still gets the minimum, from its corner", {10, 10, 200, 100}, std::nullopt, {10, 10, 320, 180}},
    };
    for (const Case& c : cases) {
        const WindowRect placed = PlaceWindow(c.usable, c.requested);
        EXPECT_EQ(placed, c.placed) << c.what << ": " << placed.x << "," << placed.y << " " << placed.width << "x"
                                    << placed.height;
    }
}

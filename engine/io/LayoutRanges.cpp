#include "engine/io/LayoutRanges.h"

namespace Engine {
namespace {
struct Rule {
    std::string_view suffix; // the field's name ends with it
    LayoutRanges::Range range;
    bool whole = false; // the field's whole name only ("LeftColumns" are positions of columns)
};

// First match wins. Positions and sizes are reference pixels (a 1920x1080 screen) or world units (a view about
// 19 units wide), so 4096 is more than any screen; scales above 3 draw a picture over the whole screen.
constexpr Rule RULES[] = {
    {"Scale", {0, 3}},          {"FontSize", {1, 200}}, {"Size", {0, 4096}},     {"Width", {0, 4096}},
    {"Height", {0, 4096}},      {"Box", {0, 4096}},     {"Touch", {0, 4096}},    {"Cell", {0, 4096}},
    {"Spacing", {0, 4096}},     {"Inset", {0, 4096}},   {"Count", {0, 1000}},    // particles of one burst
    {"Columns", {1, 64}, true}, {"Rate", {0, 1000}},                             // particles per second
    {"Duration", {0, 600}},                                                      // seconds
    {"Lifetime", {0, 600}},     {"Time", {0, 600}},     {"Animation", {0, 600}}, // TimeForClickAnimation and the like
};
constexpr LayoutRanges::Range ANY_OTHER{-10000, 10000};
} // namespace

LayoutRanges::Range LayoutRanges::ForField(std::string_view key) {
    for (const Rule& rule : RULES)
        if (rule.whole ? key == rule.suffix : key.ends_with(rule.suffix)) return rule.range;
    return ANY_OTHER;
}

} // namespace Engine

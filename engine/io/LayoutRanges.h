#pragma once
#include <cstddef>
#include <string_view>

namespace Engine {

// The sane range of every layout field, by the field's name, so that no layout value can freeze a frame or exhaust
// memory (a rig drawn ten times its size, a text of a hundred kilobytes drawn into one picture, a burst of two
// billion particles). LayoutFile applies them to every field it reads; a value outside is refused like a value of
// the wrong type, and the builder's own value is used.
struct LayoutRanges {
    struct Range {
        double low;
        double high;
    };

    // The range of a number, of each number of a point or list, and of a whole number, for the field named `key`
    // (the last part of its path: "Scale", "FontSize", "Count").
    static Range ForField(std::string_view key);

    // Texts are names, picture paths, addresses and short labels.
    static constexpr size_t MAX_TEXT_BYTES = 256;
    // Lists of numbers or texts (rows of hangers, animation names).
    static constexpr size_t MAX_LIST_ITEMS = 64;
    // Lists of objects (decorations, particle effects), each made into objects of the scene.
    static constexpr size_t MAX_OBJECTS = 256;
};

} // namespace Engine

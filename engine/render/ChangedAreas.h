#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawRecord.h"
#include "engine/render/PixelBox.h"

namespace Engine {

// Where a frame's pixels may differ from the frame before it, found by comparing what the two drew: a command
// drawn by the same object (the same how-manyth of its commands) with the same hash is unchanged; the places
// of every other command, in the old frame and in the new, have changed. Outside them every pixel is covered
// by the same unchanged commands, so it is the same as before, provided the unchanged commands are still
// drawn in the same order (otherwise the whole frame counts as changed).
class ChangedAreas {
public:
    // At most this many rectangles: close or overlapping ones are merged.
    static constexpr size_t MAX_AREAS = 8;
    // Rectangles nearer to each other than this many pixels are merged (fewer passes over the commands).
    static constexpr int MERGE_DISTANCE = 24;
    // When the rectangles would cover more than this share of the frame, the whole frame is drawn again (one
    // pass over the commands instead of several).
    static constexpr double WHOLE_FRAME_SHARE = 0.6;

    // Fills `areas` with disjoint rectangles inside `frame` that hold every changed pixel; empty when nothing
    // changed. Returns false when unchanged commands are drawn in another order: the whole frame changed.
    // Also counts each command's `steady` frames.
    bool Find(std::span<const DrawSummary> before, std::span<DrawSummary> now, PixelBox frame,
              std::vector<PixelBox>& areas);
    // After Find: per command of the new frame, the index of the same unchanged command in the old one, or -1.
    const std::vector<int32_t>& Matches() const { return m_Match; }
    // Takes the box into the disjoint rectangles, merged with every one it is near.
    static void Add(PixelBox box, std::vector<PixelBox>& areas);
    // Merges rectangles until at most MAX_AREAS are left, still disjoint.
    static void MergeIntoFewest(std::vector<PixelBox>& areas);
    // Whether the rectangles cover more than WHOLE_FRAME_SHARE of the frame.
    static bool MostOf(const std::vector<PixelBox>& areas, PixelBox frame);

private:
    std::vector<uint32_t> m_Before, m_Now;
    std::vector<int32_t> m_Match; // per command of the new frame: the unchanged command of the old one, or -1
};

} // namespace Engine

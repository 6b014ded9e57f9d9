/*
 * Compares the draw summaries of two frames and turns the differences into a few rectangles.
 * Find() sorts both lists by source and ordinal through index arrays, walks them side by side as a
 * merge does, and hands the old and new places of each difference to Add(). Add() keeps the
 * rectangles disjoint while MergeIntoFewest() lowers their number. The index and match vectors are
 * members, so the next Find() can use their storage again.
 */
#include "engine/render/ChangedAreas.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace Engine {

namespace {
bool KeyLess(const DrawSummary& a, const DrawSummary& b) {
    // std::less orders even pointers to unrelated objects, which a plain < does not promise.
    if (a.source != b.source) return std::less<const void*>()(a.source, b.source);
    return a.ordinal < b.ordinal;
}
bool SameKey(const DrawSummary& a, const DrawSummary& b) { return a.source == b.source && a.ordinal == b.ordinal; }

void SortByKey(std::span<const DrawSummary> list, std::vector<uint32_t>& order) {
    order.resize(list.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return KeyLess(list[a], list[b]); });
}

bool Near(const PixelBox& a, const PixelBox& b) { return a.Grown(ChangedAreas::MERGE_DISTANCE).Intersects(b); }
} // namespace

void ChangedAreas::Add(PixelBox box, std::vector<PixelBox>& areas) {
    if (box.Empty()) return;
    // Kept disjoint: whatever it touches is taken into it, until it touches nothing more.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size(); ++i) {
            if (!Near(areas[i], box)) continue;
            box = box.Union(areas[i]);
            // The order of the rectangles does not matter, so the last one fills the gap. The
            // search then starts over, because the grown box may reach rectangles it had already
            // passed.
            areas[i] = areas.back();
            areas.pop_back();
            merged = true;
            break;
        }
    }
    areas.push_back(box);
}

void ChangedAreas::MergeIntoFewest(std::vector<PixelBox>& areas) {
    while (areas.size() > MAX_AREAS) {
        // The pair whose union adds the least area.
        size_t bestI = 0, bestJ = 1;
        long long bestGrowth = std::numeric_limits<long long>::max();
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const long long growth = areas[i].Union(areas[j]).Area() - areas[i].Area() - areas[j].Area();
                if (growth < bestGrowth) bestGrowth = growth, bestI = i, bestJ = j;
            }
        const PixelBox merged = areas[bestI].Union(areas[bestJ]);
        // bestJ is the larger index and goes first, so bestI still points at its rectangle. Two
        // leave and at most one comes back, so the loop ends.
        areas.erase(areas.begin() + static_cast<long>(bestJ));
        areas.erase(areas.begin() + static_cast<long>(bestI));
        // The union may reach others: it comes back in the way every rectangle does.
        Add(merged, areas);
    }
}

bool ChangedAreas::Find(std::span<const DrawSummary> before, std::span<DrawSummary> now, PixelBox frame,
                        std::vector<PixelBox>& areas) {
    areas.clear();
    SortByKey(before, m_Before);
    SortByKey(now, m_Now);
    m_Match.assign(now.size(), -1);
    size_t i = 0, j = 0;
    while (i < m_Before.size() || j < m_Now.size()) {
        // The next key of either list, and how often each list has it.
        const DrawSummary* key = nullptr;
        if (i < m_Before.size()) key = &before[m_Before[i]];
        if (j < m_Now.size() && (!key || KeyLess(now[m_Now[j]], *key))) key = &now[m_Now[j]];
        size_t oldEnd = i, newEnd = j;
        while (oldEnd < m_Before.size() && SameKey(before[m_Before[oldEnd]], *key)) ++oldEnd;
        while (newEnd < m_Now.size() && SameKey(now[m_Now[newEnd]], *key)) ++newEnd;
        // A key found twice in either list cannot be paired for certain, so all its commands count
        // as changed, as do those of a key that only one list has.
        const bool unchanged = oldEnd - i == 1 && newEnd - j == 1 && before[m_Before[i]].hash == now[m_Now[j]].hash;
        for (size_t k = j; k < newEnd; ++k) now[m_Now[k]].steady = 0;
        if (unchanged) {
            m_Match[m_Now[j]] = static_cast<int32_t>(m_Before[i]);
            now[m_Now[j]].steady = before[m_Before[i]].steady + 1;
        } else {
            for (size_t k = i; k < oldEnd; ++k) Add(before[m_Before[k]].bounds.Intersection(frame), areas);
            for (size_t k = j; k < newEnd; ++k) Add(now[m_Now[k]].bounds.Intersection(frame), areas);
        }
        i = oldEnd, j = newEnd;
    }
    int32_t last = -1;
    for (const int32_t match : m_Match) {
        if (match < 0) continue;
        // Matches 0, 2, 1 fail at the last one: two unchanged commands have swapped, and where
        // they overlap the pixels may differ although neither hash did.
        if (match < last) return false; // unchanged commands drawn in another order
        last = match;
    }
    MergeIntoFewest(areas);
    return true;
}

bool ChangedAreas::MostOf(const std::vector<PixelBox>& areas, PixelBox frame) {
    long long covered = 0;
    // The areas can simply be summed because the rectangles are disjoint.
    for (const PixelBox& box : areas) covered += box.Area();
    return static_cast<double>(covered) > WHOLE_FRAME_SHARE * static_cast<double>(frame.Area());
}

} // namespace Engine

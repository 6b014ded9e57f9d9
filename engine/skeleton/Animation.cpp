/*
 * Turns the keys of an animation into a pose at one moment. For each timeline, Apply finds the
 * pair of keys around the clamped time, eases the fraction between them and writes the mix into
 * the skeleton's bones or slots. Bone values are computed from the setup pose, not from the bone's
 * current value, so applying twice does not add up. The key search is binary and relies on keys
 * sorted by time.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace Engine::Skeleton {

namespace {

// Stepped answers 0, so the mix stays on the earlier key until the next one is reached. Smooth at
// t = 0.25 gives 0.0625 × 2.5 = 0.15625.
float Eased(CurveKind curve, float t) {
    switch (curve) {
    case CurveKind::Stepped: return 0;
    case CurveKind::Smooth: return t * t * (3 - 2 * t);
    case CurveKind::Linear: break;
    }
    return t;
}

// Index of the last key at or before `time`, or -1 when time is before the first key.
template <typename Key> int KeyAtOrBefore(const std::vector<Key>& keys, float time) {
    // Finds the first key strictly later than time, so of several keys at the same time the last
    // one wins: times 0, 1, 1, 2 at time 1 give index 2.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<int>(after - keys.begin()) - 1;
}

// Key index and eased fraction towards the next key; the fraction is 0 at or past the last key.
template <typename Key> std::pair<int, float> Segment(const std::vector<Key>& keys, float time) {
    int i = KeyAtOrBefore(keys, time);
    // Before the first key its value is held.
    if (i < 0) return {0, 0};
    if (i + 1 >= static_cast<int>(keys.size())) return {i, 0};
    const float span = keys[i + 1].time - keys[i].time;
    if (!(span > 0)) return {i + 1, 0};
    const float t = std::clamp((time - keys[i].time) / span, 0.0f, 1.0f);
    // The earlier key's curve shapes the whole stretch up to the next key.
    return {i, Eased(keys[i].curve, t)};
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

void Animation::Apply(Skeleton& skeleton, float time) const {
    time = std::clamp(time, 0.0f, m_Duration);
    auto& boneList = skeleton.Bones();
    for (const BoneTimeline& timeline : bones) {
        if (timeline.bone < 0 || timeline.bone >= static_cast<int>(boneList.size())) continue;
        Bone& bone = boneList[static_cast<size_t>(timeline.bone)];
        const BoneData& setup = *bone.data;
        if (!timeline.rotate.empty()) {
            auto [i, t] = Segment(timeline.rotate, time);
            const float next = i + 1 < static_cast<int>(timeline.rotate.size()) ? timeline.rotate[i + 1].value
                                                                                : timeline.rotate[i].value;
            // The degrees are mixed as plain numbers without wrapping: halfway from 350 to 10 is
            // 180.
            bone.rotation = setup.rotation + Lerp(timeline.rotate[i].value, next, t);
        }
        if (!timeline.translate.empty()) {
            auto [i, t] = Segment(timeline.translate, time);
            const PairKey& a = timeline.translate[i];
            const PairKey& b = i + 1 < static_cast<int>(timeline.translate.size()) ? timeline.translate[i + 1] : a;
            bone.x = setup.x + Lerp(a.x, b.x, t);
            bone.y = setup.y + Lerp(a.y, b.y, t);
        }
        if (!timeline.scale.empty()) {
            auto [i, t] = Segment(timeline.scale, time);
            const PairKey& a = timeline.scale[i];
            const PairKey& b = i + 1 < static_cast<int>(timeline.scale.size()) ? timeline.scale[i + 1] : a;
            bone.scaleX = setup.scaleX * Lerp(a.x, b.x, t);
            bone.scaleY = setup.scaleY * Lerp(a.y, b.y, t);
        }
    }
    for (const SlotTimeline& timeline : slots) {
        Slot* slot = skeleton.SlotAt(timeline.slot);
        if (!slot) continue;
        if (const int i = KeyAtOrBefore(timeline.attachment, time); i >= 0)
            skeleton.SetSlotAttachment(timeline.slot, timeline.attachment[static_cast<size_t>(i)].name);
        // Segment would answer the first key for an earlier time too, so this test is what leaves
        // the slot's colour alone until then.
        if (!timeline.color.empty() && time >= timeline.color.front().time) {
            auto [i, t] = Segment(timeline.color, time);
            const Color a = timeline.color[i].color;
            const Color b = i + 1 < static_cast<int>(timeline.color.size()) ? timeline.color[i + 1].color : a;
            slot->color = Color::Lerp(a, b, t);
        }
    }
}

} // namespace Engine::Skeleton

#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::Skeleton {

class Skeleton;

// How a value moves from one key to the next: straight, held until the next key, or eased in and out
// (smoothstep).
enum class CurveKind { Linear, Stepped, Smooth };

struct FloatKey {
    float time = 0;
    float value = 0;
    CurveKind curve = CurveKind::Linear;
};
struct PairKey {
    float time = 0;
    float x = 0, y = 0;
    CurveKind curve = CurveKind::Linear;
};
struct ColorKey {
    float time = 0;
    Color color;
    CurveKind curve = CurveKind::Linear;
};
struct AttachmentKey {
    float time = 0;
    std::string name; // empty: show nothing
};
struct EventKey {
    float time = 0;
    int eventIndex = 0; // into SkeletonData::events
};

// Bone keys are offsets from the setup pose: degrees added to its rotation, pixels added to its position,
// factors multiplied with its scale.
struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<PairKey> translate;
    std::vector<PairKey> scale;
};
// Slot keys are absolute: the attachment shown and the slot's colour.
struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
};

// Keys of every timeline are in non-decreasing time order (the loader checks it).
class Animation {
public:
    Animation(std::string name, float duration) : m_Name(std::move(name)), m_Duration(duration) {}

    const std::string& Name() const { return m_Name; }
    // Seconds, >= 0.
    float Duration() const { return m_Duration; }

    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events; // sorted by time

    // Poses the skeleton at `time` seconds into the animation (clamped to 0..duration). Bones not keyed here
    // are left as they are; slots are changed only where keyed and only from their first key on.
    void Apply(Skeleton& skeleton, float time) const;

    // Calls visit(key) for every event with after < key.time <= upTo, in time order. An `after` below 0
    // includes events at time 0.
    template <typename Visit> void VisitEvents(float after, float upTo, Visit&& visit) const {
        for (const EventKey& key : events) {
            if (key.time > upTo) break;
            if (key.time > after || (after < 0 && key.time >= 0)) visit(key);
        }
    }

private:
    std::string m_Name;
    float m_Duration;
};

} // namespace Engine::Skeleton

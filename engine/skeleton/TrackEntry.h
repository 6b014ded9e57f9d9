#pragma once
#include <string>

#include "engine/skeleton/Animation.h"

namespace Engine::Skeleton {

// One animation playing on one track, from SetAnimation until it is replaced or cleared. Callers may keep
// the entry after that: it then stays as it was when it stopped.
class TrackEntry {
public:
    TrackEntry(const Animation& animation, int trackIndex, bool loop)
        : m_Animation(&animation), m_TrackIndex(trackIndex), m_Loop(loop) {}

    const Animation& GetAnimation() const { return *m_Animation; }
    const std::string& AnimationName() const { return m_Animation->Name(); }
    // The animation's length in seconds (one loop).
    float AnimationDuration() const { return m_Animation->Duration(); }
    int TrackIndex() const { return m_TrackIndex; }
    bool Loop() const { return m_Loop; }
    // Seconds played since the entry was set (keeps growing past the end and across loops).
    float TrackTime() const { return m_TrackTime; }
    // Whether the entry has played to the end of its animation at least once (for a looping entry: finished
    // its first loop).
    bool IsComplete() const { return m_TrackTime >= m_Animation->Duration() && m_Started; }
    // False once another animation replaced it on its track or the track was cleared.
    bool IsPlaying() const { return m_Playing; }

    // Speed of this entry (1 = as authored); values below 0 count as 0.
    float timeScale = 1;

private:
    friend class AnimationState;
    const Animation* m_Animation;
    int m_TrackIndex;
    bool m_Loop;
    bool m_Started = false;
    bool m_Playing = true;
    bool m_CompleteNotified = false;
    float m_TrackTime = 0;
    float m_LastTime = -1; // track time at the previous step; -1 before the first
};

} // namespace Engine::Skeleton

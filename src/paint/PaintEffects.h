#pragma once
#include "engine/core/Math.h"
#include "paint/catalogue/MaskPartice.h"
#include "paint/catalogue/PaintObjectType.h"

namespace Engine::Anim {
class ParticleSystem;
}

namespace Mooncap::Paint {

// The paint screen's particles and sounds: which effect goes with which tool, the sparkles that follow the
// painting finger, the mask bursts, and the looping sound of a stroke. Every effect may be missing.
class PaintEffects {
public:
    struct Systems {
        Engine::Anim::ParticleSystem* paint = nullptr; // streams from the finger while a colour or glitter paints
        Engine::Anim::ParticleSystem* erase = nullptr; // the same for the eraser
        Engine::Anim::ParticleSystem* stamp = nullptr; // a burst where a stamp lands
        Engine::Anim::ParticleSystem* maskAppear = nullptr;
        Engine::Anim::ParticleSystem* maskDisappear = nullptr;
    };

    explicit PaintEffects(const Systems& systems) : m_Systems(systems) {}

    // The scene starts with the paint sparkles chosen and still.
    void Reset();
    // Starts or stops the effect of a tool; the stamp's burst goes off under the finger.
    void Play(PaintObjectType type, bool play);
    void PlayMask(MaskPartice which, bool play);
    // The chosen stream moves to the finger (world units; its depth stays).
    void FollowFinger(Engine::Vector3 finger);
    // A stream is chosen and is not playing: a stroke inside the face starts it again.
    bool StreamIdle() const;

    // A stroke's sound: the sticker's once, the brush's and the eraser's looping until the stroke ends.
    static void StrokeStarted(PaintObjectType type);
    static void StrokeEnded();
    // Both looping sounds off, whatever the tool (the scene is being left).
    static void StopStrokeSounds();

private:
    Systems m_Systems;
    Engine::Anim::ParticleSystem* m_Current = nullptr; // the stream that follows the finger
};

} // namespace Mooncap::Paint

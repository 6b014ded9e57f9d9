#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

namespace Engine {
class GameObject;
class LayoutFile;
} // namespace Engine

namespace Mooncap::Scenes {

// A quick side-to-side rock of an object about its pivot, the answer to a touch on something that cannot be
// used yet. A touch while it rocks starts nothing new; it always ends at the rotation it had before.
class Wiggle : public Engine::Component {
public:
    struct Settings {
        float degrees = 8.0f; // the widest swing, to each side
        float seconds = 0.4f; // the whole rock
    };

    // From a layout section with "Degrees" and "Duration" (seconds); missing values keep the defaults.
    static Settings FromLayout(const Engine::LayoutFile& section);

    // The tutorials' answer to a touch on something not yet allowed: one log line "Not yet: <what>", the
    // object rocks (a Wiggle with `settings` is added to it the first time) and the soft "NotYetSFX" plays.
    static void AnswerNotYet(Engine::GameObject& object, Settings settings, const std::string& what);

    Wiggle() = default;
    explicit Wiggle(Settings settings) : m_Settings(settings) {}

    void Play();
    bool IsWiggling() const { return m_Wiggling; }
    void SetSettings(Settings settings) { m_Settings = settings; }

protected:
    void OnDisable() override;

private:
    Engine::Routine Rock();

    Settings m_Settings;
    Engine::Anim::TweenHandle m_Swing; // only its own swing: the object may be moving under other tweens
    float m_RestRotation = 0;
    bool m_Wiggling = false;
};

} // namespace Mooncap::Scenes

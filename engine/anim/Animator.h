#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace Engine {
class Sprite;
}

namespace Engine::Anim {

// A clip event as delivered to the listeners.
struct AnimatorEvent {
    std::string function;
    std::string argument;
    std::string state; // the state whose clip holds the event
    float time = 0;    // its time in the clip, seconds
};

// Plays an animator controller on its object: one state at a time, its clip sampled onto the object and its
// children each animation step. A trigger stays set until a transition takes it (or ResetTrigger); a
// transition from the current state (or from "*") with a set trigger is taken at the start of the next
// step, the first in file order winning. Exit-time transitions are taken in the step the clip reaches its end.
// Entering a state starts its clip at 0 and shows its first frame at once. Clip events call the listeners
// registered for their function name, in the animation step in which the clip passes their time (each loop
// of a looping clip; an event at the very end of a clip fires when it ends). Enabling the animator starts it
// again in the default state with no trigger set.
class Animator : public Component {
public:
    using EventCallback = std::function<void(const AnimatorEvent&)>;
    using SpriteResolver = std::function<std::shared_ptr<Sprite>(const std::string& name)>;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Loads and uses a controller file; false (the loader has logged why) when it cannot be used.
    bool LoadController(const std::string& path);
    const std::shared_ptr<const AnimatorController>& Controller() const { return m_Controller; }

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const { return m_Triggers.count(trigger) > 0; }
    // Jumps to the state now (logged and ignored for a name the controller lacks).
    void Play(const std::string& state);

    // Empty without a controller.
    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& state) const { return CurrentStateName() == state; }
    // Seconds into the current state's clip, and that as a fraction of its length (1 at the end of a
    // clip that does not loop).
    float StateTime() const { return m_Time; }
    float NormalizedTime() const;

    // Returns an id for RemoveEventListener. An empty function name hears every event.
    uint64_t AddEventListener(const std::string& function, EventCallback callback);
    void RemoveEventListener(uint64_t id);

    // How Sprite keys find their pictures: first the sprites registered here, then the resolver.
    void RegisterSprite(const std::string& name, std::shared_ptr<Sprite> sprite);
    void SetSpriteResolver(SpriteResolver resolver) { m_SpriteResolver = std::move(resolver); }

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed > 0 ? speed : 0; }

    // One animation step (what the frame's animation step calls for every enabled animator).
    void Advance(float deltaSeconds);
    static void AdvanceAll(float deltaSeconds);

    Animator();
    ~Animator() override;

protected:
    void OnEnable() override;

private:
    const AnimatorClip* CurrentClip() const;
    void Enter(int state);
    bool TakeTriggeredTransition();
    bool TakeExitTransition();
    void Sample();
    void ApplyTrack(const AnimatorTrack& track, float time);
    // Fires the events due between the two clip times: from < time <= to for clips that do not loop (a from
    // below 0 takes in time 0), from <= time < to for looping ones (<= to at the end of a loop).
    void FireEvents(float from, float to, bool includeEnd = false);
    std::shared_ptr<Sprite> FindSprite(const std::string& name);
    void WarnOnce(const std::string& key, const std::string& line);

    std::shared_ptr<const AnimatorController> m_Controller;
    int m_State = -1;
    float m_Time = 0;
    float m_EventCursor = -1; // events up to this clip time have fired
    bool m_ClipEnded = false; // the clip reached its end in this step (or, without a clip, at once)
    float m_Speed = 1;
    std::set<std::string> m_Triggers;
    struct Listener {
        uint64_t id;
        std::string function;
        EventCallback callback;
    };
    std::vector<Listener> m_Listeners;
    uint64_t m_LastListenerId = 0;
    std::map<std::string, std::shared_ptr<Sprite>> m_Sprites;
    SpriteResolver m_SpriteResolver;
    std::set<std::string> m_Warned;
};

} // namespace Engine::Anim

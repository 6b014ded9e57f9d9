/*
 * Steps the active animators in the frame's animation phase and writes the sampled clip values
 * into transforms, colours, sprites and active flags. Enabling an animator registers AdvanceAll,
 * which calls Advance on each live one. Advance takes triggered transitions first, then moves the
 * clip time, samples the tracks, fires the due events and last takes an exit transition. A state
 * is entered through Enter, which resets the clip time, the event cursor and the ended flag
 * together. Listeners run in the middle of a step and may change the state or the controller, so
 * the code around those calls works on copies and checks again afterwards.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/Colored.h"
#include "engine/core/FrameSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlacedInParent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteHolder.h"

namespace Engine::Anim {

namespace {

std::vector<Animator*>& LiveAnimators() {
    // Never freed: components may still leave it while static objects are destroyed at exit.
    static auto* animators = new std::vector<Animator*>();
    return *animators;
}

// The keys around the time, and how far between them it is (0 on the first).
struct KeySpan {
    const AnimatorKey* a;
    const AnimatorKey* b;
    float t;
};

// Needs at least one key, with times that do not decrease. Keys at 1 and 3 s with time 1.5 give t
// = 0.25. Two keys at the same later time make a jump: with keys at 0, 1, 1 and 2, time 1 passes
// over both middle keys and starts from the second of them.
KeySpan FindSpan(const std::vector<AnimatorKey>& keys, float time) {
    if (time <= keys.front().time) return {&keys.front(), &keys.front(), 0};
    for (size_t i = 1; i < keys.size(); ++i)
        if (time < keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            return {&keys[i - 1], &keys[i], span > 0 ? (time - keys[i - 1].time) / span : 1};
        }
    return {&keys.back(), &keys.back(), 0};
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

Animator::Animator() { LiveAnimators().push_back(this); }

Animator::~Animator() { std::erase(LiveAnimators(), this); }

void Animator::AdvanceAll(float deltaSeconds) {
    // A copy, since an event callback may make or destroy animators; kept between frames so that it
    // allocates only when the number of animators grows.
    static auto* animators = new std::vector<Animator*>();
    animators->assign(LiveAnimators().begin(), LiveAnimators().end());
    for (Animator* animator : *animators) {
        // The copied pointer may belong to an animator destroyed earlier in this pass, so it is
        // only compared with the live list until it is found there. Animators made during the pass
        // are not in the copy and wait for the next one.
        if (std::find(LiveAnimators().begin(), LiveAnimators().end(), animator) == LiveAnimators().end()) continue;
        if (animator->IsActiveAndEnabled()) animator->Advance(deltaSeconds);
    }
}

void Animator::OnEnable() {
    // Added again on every enable: tests and resets may clear the frame systems.
    FrameSystems::Add(FramePhase::Animation, "Animators", [] { Animator::AdvanceAll(Time::DeltaTime()); });
    m_Triggers.clear();
    // The default index needs no check here, since Enter ignores one that is out of range.
    if (m_Controller) Enter(m_Controller->defaultState);
}

// Triggers belong to the old controller and are dropped; listeners, registered sprites and speed
// are kept. The state goes to -1 first, so that an old index is never used on the new lists and
// Advance does nothing when the new controller is null or has no states.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_Triggers.clear();
    m_State = -1;
    if (m_Controller && !m_Controller->states.empty()) Enter(m_Controller->defaultState);
}

bool Animator::LoadController(const std::string& path) {
    auto controller = LoadAnimatorController(path);
    // On failure the controller in use stays and plays on.
    if (!controller) return false;
    SetController(std::move(controller));
    return true;
}

void Animator::WarnOnce(const std::string& key, const std::string& line) {
    // The insert succeeds only for a new key. Callers put the kind of problem before the name, so
    // a trigger and a sprite of the same name are each logged once.
    if (m_Warned.insert(key).second) Log::Warning(line);
}

void Animator::SetTrigger(const std::string& trigger) {
    if (m_Controller && !m_Controller->UsesTrigger(trigger))
        WarnOnce("trigger " + trigger, "Animator on '" + gameObject().Name() + "': no transition of " +
                                           m_Controller->source + " uses the trigger '" + trigger + "'");
    // Stored even after the warning. Setting it twice before a transition takes it counts as once.
    m_Triggers.insert(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) { m_Triggers.erase(trigger); }

void Animator::Play(const std::string& state) {
    const int index = m_Controller ? m_Controller->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator on '" + gameObject().Name() + "': no state '" + state + "' to play");
        return;
    }
    // Triggers stay set across the jump, and playing the current state starts it over.
    Enter(index);
}

const std::string& Animator::CurrentStateName() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string NONE;
    if (!m_Controller || m_State < 0) return NONE;
    return m_Controller->states[static_cast<size_t>(m_State)].name;
}

float Animator::NormalizedTime() const {
    const AnimatorClip* clip = CurrentClip();
    // Covers a state without a clip and a clip without length, which count as finished and would
    // otherwise divide by zero.
    if (!clip || !(clip->length > 0)) return 1;
    return m_Time / clip->length;
}

uint64_t Animator::AddEventListener(const std::string& function, EventCallback callback) {
    // Ids count up from 1 and are not used again, so 0 can stand for no listener added.
    if (!callback) return 0;
    m_Listeners.push_back({++m_LastListenerId, function, std::move(callback)});
    return m_LastListenerId;
}

void Animator::RemoveEventListener(uint64_t id) {
    std::erase_if(m_Listeners, [id](const Listener& l) { return l.id == id; });
}

void Animator::RegisterSprite(const std::string& name, std::shared_ptr<Sprite> sprite) {
    m_Sprites[name] = std::move(sprite);
}

// The pointer leads into the controller's own list, so it holds only as long as that controller is
// kept alive.
const AnimatorClip* Animator::CurrentClip() const {
    if (!m_Controller || m_State < 0) return nullptr;
    const int clip = m_Controller->states[static_cast<size_t>(m_State)].clip;
    return clip >= 0 ? &m_Controller->clips[static_cast<size_t>(clip)] : nullptr;
}

// Entering the current state again restarts it. No events fire here: those at time 0 wait for the
// next Advance. State and time are set before Sample, which reads both.
void Animator::Enter(int state) {
    if (!m_Controller || state < 0 || state >= static_cast<int>(m_Controller->states.size())) return;
    m_State = state;
    m_Time = 0;
    const AnimatorClip* clip = CurrentClip();
    // Looping clips fire events over [start, end) of each loop, the others over (start, end] with the start
    // included once.
    m_EventCursor = clip && clip->loop ? 0 : -1;
    m_ClipEnded = false;
    Sample();
}

// Needs a controller. The origin is tested before the trigger is erased, so a trigger that no
// transition can use from this state stays set for a later one. A transition from any state may
// lead back to the current state and restart it.
bool Animator::TakeTriggeredTransition() {
    for (const AnimatorTransition& t : m_Controller->transitions) {
        if (t.trigger.empty() || (t.from != AnimatorTransition::ANY_STATE && t.from != m_State)) continue;
        if (!m_Triggers.erase(t.trigger)) continue;
        Enter(t.to);
        return true;
    }
    return false;
}

bool Animator::TakeExitTransition() {
    for (const AnimatorTransition& t : m_Controller->transitions)
        if (t.trigger.empty() && t.from == m_State) {
            Enter(t.to);
            return true;
        }
    return false;
}

void Animator::Advance(float deltaSeconds) {
    if (!m_Controller || m_State < 0) return;
    // Held for the step: a callback may replace the controller.
    const std::shared_ptr<const AnimatorController> controller = m_Controller;
    // Each hop uses up one trigger, so two set triggers can lead through two states in one step.
    // The bound ends long chains; triggers left over wait for the next step.
    for (int hop = 0; hop < 4 && TakeTriggeredTransition(); ++hop) {}
    // Read after the hops, since they change both state and clip.
    const int state = m_State;
    const AnimatorClip* clip = CurrentClip();
    // A negative delta counts as 0. Otherwise both speeds multiply: 0.1 s at animator speed 2 and
    // state speed 0.5 moves the clip by 0.1 s.
    const float step = std::max(deltaSeconds, 0.0f) * m_Speed * controller->states[static_cast<size_t>(state)].speed;
    bool ended = false;
    if (!clip || !(clip->length > 0)) {
        // Ends once per entry: the events at time 0 fire and an exit transition may follow, while
        // later steps do nothing until a state is entered again.
        if (!m_ClipEnded) {
            ended = true;
            m_ClipEnded = true;
            FireEvents(m_EventCursor, 0);
        }
    } else if (clip->loop) {
        // With length 1, time 0.9 and step 0.3, the first pass fires events from 0.9 up to and
        // including 1. Then 0.2 is left, and the code after the loop fires those from 0 up to but
        // not including 0.2. An event at exactly 0.2 fires in the next step.
        float time = m_Time + step;
        // A long stall runs out its loops' events, up to a bound.
        for (int loops = 0; time >= clip->length && loops < 64; ++loops) {
            m_Time = clip->length;
            Sample();
            FireEvents(m_EventCursor, clip->length, true);
            // A listener has entered another state, whose time is already set, so the rest of this
            // step must not be written over it.
            if (m_State != state || !m_Controller) return;
            time -= clip->length;
            m_EventCursor = 0;
            ended = true;
        }
        // The remainder drops whole loops left beyond the bound, without their events.
        m_Time = std::fmod(std::max(time, 0.0f), clip->length);
        Sample();
        FireEvents(m_EventCursor, m_Time);
    } else if (!m_ClipEnded) {
        m_Time = std::min(m_Time + step, clip->length);
        Sample();
        ended = m_Time >= clip->length;
        // Set before the events fire, so that a listener that enters a state leaves the flag as
        // Enter reset it.
        m_ClipEnded = ended;
        FireEvents(m_EventCursor, m_Time);
    }
    // The exit belongs to the state the step began in; it is not taken once a listener has changed
    // state or controller.
    if (IsDestroyed() || m_State != state || m_Controller != controller) return;
    if (ended) TakeExitTransition();
}

void Animator::FireEvents(float from, float to, bool includeEnd) {
    const AnimatorClip* clip = CurrentClip();
    if (!clip || clip->events.empty()) {
        m_EventCursor = to;
        return;
    }
    const bool loop = clip->loop;
    const int state = m_State;
    const std::string stateName = CurrentStateName();
    // Due events are collected with their own strings before the first listener runs, so the calls
    // do not read the clip.
    std::vector<AnimatorEvent> due;
    for (const AnimatorClipEvent& e : clip->events) {
        const bool inside =
            loop ? (e.time >= from && (e.time < to || (includeEnd && e.time <= to))) : (e.time > from && e.time <= to);
        if (inside) due.push_back({e.function, e.argument, stateName, e.time});
    }
    // Moved before the calls, because a listener may enter a state and set a new cursor, which
    // must not be overwritten.
    m_EventCursor = to;
    for (const AnimatorEvent& event : due) {
        // Copied for each event, so listeners may add or remove others; the change counts from the
        // next event on.
        const std::vector<Listener> listeners = m_Listeners;
        for (const Listener& l : listeners) {
            if (!l.function.empty() && l.function != event.function) continue;
            try {
                l.callback(event);
            } catch (const std::exception& e) {
                Log::Error("Animator on '" + gameObject().Name() + "': the listener of '" + event.function +
                           "' failed: " + e.what());
            }
        }
        // A listener moved the animator on: the rest of this clip's events are no longer due.
        if (m_State != state || IsDestroyed()) return;
    }
}

void Animator::Sample() {
    const AnimatorClip* clip = CurrentClip();
    if (!clip) return;
    for (const AnimatorTrack& track : clip->tracks) ApplyTrack(track, m_Time);
}

std::shared_ptr<Sprite> Animator::FindSprite(const std::string& name) {
    // A registered name settles the search even if its sprite is null; the resolver is not asked
    // then.
    if (auto found = m_Sprites.find(name); found != m_Sprites.end()) return found->second;
    if (m_SpriteResolver)
        if (auto sprite = m_SpriteResolver(name)) return sprite;
    WarnOnce("sprite " + name, "Animator on '" + gameObject().Name() + "': no sprite named '" + name + "'");
    return nullptr;
}

void Animator::ApplyTrack(const AnimatorTrack& track, float time) {
    if (track.keys.empty()) return;
    // Looked up on each sample, so a child that is added or renamed later is found.
    Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
    if (!target) {
        WarnOnce("path " + track.path,
                 "Animator on '" + gameObject().Name() + "': no child '" + track.path + "' to animate");
        return;
    }
    GameObject& object = target->gameObject();
    const KeySpan span = FindSpan(track.keys, time);
    // Blends one component: 10 and 20 at t = 0.25 give 12.5.
    auto value = [&](size_t i) { return Lerp(span.a->value[i], span.b->value[i], span.t); };
    switch (track.property) {
    case AnimatedProperty::Position:
        if (auto* rect = object.GetComponent<PlacedInParent>()) {
            rect->SetAnchoredPosition({value(0), value(1)});
            if (track.components > 2)
                target->SetLocalPosition({target->LocalPosition().x, target->LocalPosition().y, value(2)});
        } else {
            const Vector3 p = target->LocalPosition();
            target->SetLocalPosition({value(0), value(1), track.components > 2 ? value(2) : p.z});
        }
        return;
    case AnimatedProperty::Rotation: target->SetLocalRotation(value(0)); return;
    case AnimatedProperty::Scale:
        target->SetLocalScale({value(0), value(1), track.components > 2 ? value(2) : target->LocalScale().z});
        return;
    case AnimatedProperty::Color:
    case AnimatedProperty::Alpha: {
        const bool alphaOnly = track.property == AnimatedProperty::Alpha;
        auto mix = [&](Color c) {
            if (alphaOnly) return Color{c.r, c.g, c.b, value(0)};
            return Color{value(0), value(1), value(2), value(3)};
        };
        if (auto* colored = object.GetComponent<Colored>()) colored->SetColor(mix(colored->GetColor()));
        return;
    }
    case AnimatedProperty::Sprite: {
        // Holds the earlier key until the next one is reached.
        const AnimatorKey& key = span.t >= 1 ? *span.b : *span.a;
        if (auto* holder = object.GetComponent<SpriteHolder>())
            if (!holder->GetSprite() || holder->GetSprite()->Name() != key.sprite)
                holder->SetSprite(FindSprite(key.sprite));
        return;
    }
    case AnimatedProperty::Active: {
        const AnimatorKey& key = span.t >= 1 ? *span.b : *span.a;
        const bool on = key.value[0] >= 0.5f;
        // Sets the flag only on a change, not on each sample.
        if (object.ActiveSelf() != on) object.SetActive(on);
        return;
    }
    }
}

} // namespace Engine::Anim

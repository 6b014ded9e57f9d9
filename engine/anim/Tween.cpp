/*
 * Changes positions, scales, rotations, colours and plain numbers over time. Each tween function
 * builds a shared state with a read and a write closure and puts it in one registry; the returned
 * handle shares that state, so dropping the handle does not stop the tween. An animation step
 * counts down the delay, reads the start value once, then writes eased values until the duration
 * is over. Ending a tween through its handle marks the state finished, and the end of a step
 * sweeps it out. The registry has no lock, so all calls belong on one thread.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

#include "engine/core/Colored.h"
#include "engine/core/FrameSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlacedInParent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

namespace Engine::Anim {

// A tween reads its start when it starts and then, each step, writes start + (end − start) × eased progress
// through `write`. The values are up to four floats (a position, a colour).
struct TweenState {
    using Values = std::array<float, 4>;
    WeakRef<Component> owner; // the component written to; none for a free value tween
    // Tells a tween that never had an owner from one whose owner is gone: the weak reference gives
    // null in both cases, but only the second must stop.
    bool hasOwner = false;
    std::function<Values()> read;
    std::function<void(const Values&)> write;
    Values from{}, to{};
    float duration = 0;
    float delay = 0;
    // Counts only the time after the delay.
    float elapsed = 0;
    Ease ease = DEFAULT_EASE;
    std::function<void()> onComplete;
    bool started = false;
    bool finished = false; // completed or killed

    bool TargetAlive() const { return !hasOwner || owner.Get() != nullptr; }
    void Apply(float progress) {
        const float eased = Evaluate(ease, progress);
        Values v;
        // An ease that overshoots carries the value past its end: from 10 to 20 with an eased
        // progress of 1.1 writes 21. A write function must therefore accept values outside the
        // range between start and end.
        for (size_t i = 0; i < v.size(); ++i) v[i] = from[i] + (to[i] - from[i]) * eased;
        write(v);
    }
};

namespace {

struct Registry {
    std::vector<std::shared_ptr<TweenState>> running;
    std::vector<std::shared_ptr<TweenState>> added; // made during a step: they start in the next one
    // True while Advance walks the running list. Start and KillAll look at it so that they do not
    // resize that list under the loop.
    bool stepping = false;
};

Registry& Tweens() {
    // Never freed: objects may still kill their tweens while static objects are destroyed at exit.
    static auto* registry = new Registry();
    return *registry;
}

void RunCallback(TweenState& state) {
    // Taken out of the state before the call, so it can run only once, and a callback that sets a
    // new one through its handle does not destroy the function being executed.
    auto callback = std::move(state.onComplete);
    state.onComplete = nullptr;
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("A tween's completion callback failed: ") + e.what());
    }
}

// Completes the tween: the end value, then the callback.
void Complete(TweenState& state) {
    if (state.finished) return;
    // A tween completed during its delay has not read its start yet, and Apply needs one to work
    // out the end value. Callers have checked that the target is alive before this read.
    if (!state.started) {
        state.from = state.read();
        state.started = true;
    }
    // Set before the write and the callback, so a Kill or KillTweensOf made from inside either
    // finds the tween inactive and cannot complete it a second time.
    state.finished = true;
    if (!state.TargetAlive()) return;
    state.Apply(1);
    RunCallback(state);
}

// Builds the state without registering it; nothing moves until Start gets it. A null owner makes a
// free tween, which runs without any check for a living target.
std::shared_ptr<TweenState> MakeState(Component* owner, std::function<TweenState::Values()> read,
                                      std::function<void(const TweenState::Values&)> write, TweenState::Values to,
                                      float duration) {
    auto state = std::make_shared<TweenState>();
    state->owner.Set(owner);
    state->hasOwner = owner != nullptr;
    state->read = std::move(read);
    state->write = std::move(write);
    state->to = to;
    state->duration = duration;
    return state;
}

bool IsUi(const Transform& t) { return t.gameObject().GetComponent<PlacedInParent>() != nullptr; }

} // namespace

// A tween still waiting out its delay counts as active.
bool TweenHandle::IsActive() const { return m_State && !m_State->finished && m_State->TargetAlive(); }

void TweenHandle::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete)
        Complete(*m_State);
    else
        m_State->finished = true;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    // The ease is looked up at every write, so a change midway makes the value jump to the new
    // curve at the same progress.
    if (m_State) m_State->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    // Replaces an earlier callback. One set after the tween has finished never runs.
    if (m_State) m_State->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Replaces what is left of an earlier delay. Advance checks the delay at every step, so
    // setting one on a tween already under way pauses it where it is, with its start value and
    // elapsed time kept.
    if (m_State) m_State->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle Tween::Start(std::shared_ptr<TweenState> state) {
    // Added again with every tween: tests and resets may clear the frame systems.
    FrameSystems::Add(FramePhase::Animation, "Tweens", [] { Tween::Advance(Time::DeltaTime()); });
    Registry& r = Tweens();
    (r.stepping ? r.added : r.running).push_back(state);
    return TweenHandle(std::move(state));
}

TweenHandle Tween::MoveWorld(Transform& target, Vector3 position, float duration) {
    // The closures hold a bare pointer. They rely on the target being its own owner in the state,
    // with TargetAlive checked before they are called.
    Transform* t = &target;
    return Start(MakeState(
        t,
        [t] {
            const Vector3 p = t->Position();
            return TweenState::Values{p.x, p.y, p.z, 0};
        },
        [t](const TweenState::Values& v) {
            t->SetPosition({v[0], v[1], v[2]});
        },
        {position.x, position.y, position.z, 0}, duration));
}

TweenHandle Tween::MoveLocal(Transform& target, Vector3 position, float duration) {
    Transform* t = &target;
    // Chosen once, when the tween is made: a UI element takes x and y from its place in the parent
    // and z from the Transform.
    if (IsUi(target)) {
        return Start(MakeState(
            t,
            [t] {
                const Vector2 p = t->gameObject().GetComponent<PlacedInParent>()->PositionInParent();
                return TweenState::Values{p.x, p.y, t->LocalPosition().z, 0};
            },
            [t](const TweenState::Values& v) {
                // Looked up again at each write, as the component may have been removed since;
                // then only z still moves.
                if (auto* rect = t->gameObject().GetComponent<PlacedInParent>())
                    rect->SetPositionInParent({v[0], v[1]});
                // Read after the placement above, so x and y keep what the Transform holds now and
                // only z is replaced.
                const Vector3 p = t->LocalPosition();
                t->SetLocalPosition({p.x, p.y, v[2]});
            },
            {position.x, position.y, position.z, 0}, duration));
    }
    return Start(MakeState(
        t,
        [t] {
            const Vector3 p = t->LocalPosition();
            return TweenState::Values{p.x, p.y, p.z, 0};
        },
        [t](const TweenState::Values& v) {
            t->SetLocalPosition({v[0], v[1], v[2]});
        },
        {position.x, position.y, position.z, 0}, duration));
}

namespace {
// Moves one local axis (0 x, 1 y) and leaves the others to whatever else moves them meanwhile.
TweenHandle MoveLocalAxis(Transform& target, int axis, float value, float duration,
                          TweenHandle (*start)(std::shared_ptr<TweenState>)) {
    Transform* t = &target;
    auto read = [t, axis] {
        if (auto* rect = t->gameObject().GetComponent<PlacedInParent>()) {
            const Vector2 p = rect->PositionInParent();
            return TweenState::Values{axis == 0 ? p.x : p.y, 0, 0, 0};
        }
        const Vector3 p = t->LocalPosition();
        return TweenState::Values{axis == 0 ? p.x : p.y, 0, 0, 0};
    };
    auto write = [t, axis](const TweenState::Values& v) {
        if (auto* rect = t->gameObject().GetComponent<PlacedInParent>()) {
            // The whole position is read afresh at each write, so an x and a y tween can run
            // together: at (3, 7), an x write of 5 gives (5, 7), whatever the y tween did before.
            Vector2 p = rect->PositionInParent();
            (axis == 0 ? p.x : p.y) = v[0];
            rect->SetPositionInParent(p);
            return;
        }
        Vector3 p = t->LocalPosition();
        (axis == 0 ? p.x : p.y) = v[0];
        t->SetLocalPosition(p);
    };
    // Start is private to Tween, so the member functions pass its address in for this free
    // function to call.
    return start(MakeState(t, read, write, {value, 0, 0, 0}, duration));
}
} // namespace

TweenHandle Tween::MoveLocalX(Transform& target, float x, float duration) {
    return MoveLocalAxis(target, 0, x, duration, &Tween::Start);
}

TweenHandle Tween::MoveLocalY(Transform& target, float y, float duration) {
    return MoveLocalAxis(target, 1, y, duration, &Tween::Start);
}

TweenHandle Tween::ScaleTo(Transform& target, Vector3 scale, float duration) {
    Transform* t = &target;
    return Start(MakeState(
        t,
        [t] {
            const Vector3 s = t->LocalScale();
            return TweenState::Values{s.x, s.y, s.z, 0};
        },
        [t](const TweenState::Values& v) {
            t->SetLocalScale({v[0], v[1], v[2]});
        },
        {scale.x, scale.y, scale.z, 0}, duration));
}

// Interpolates the plain number with no wrapping: from a start value of 350 to a target of 10 it
// turns back through 340 degrees.
TweenHandle Tween::RotateTo(Transform& target, float degrees, float duration) {
    Transform* t = &target;
    return Start(MakeState(
        t,
        [t] {
            return TweenState::Values{t->LocalRotation(), 0, 0, 0};
        },
        [t](const TweenState::Values& v) { t->SetLocalRotation(v[0]); }, {degrees, 0, 0, 0}, duration));
}

TweenHandle Tween::ColorTo(Colored& target, Color color, float duration) {
    // The cast below finds the component behind the Colored interface, which the state then
    // watches as its owner. A Colored that is no component gives null, so its tween is ownerless
    // and KillTweensOf passes it over.
    Colored* c = &target;
    return Start(MakeState(
        dynamic_cast<Component*>(c),
        [c] {
            const Color k = c->GetColor();
            return TweenState::Values{k.r, k.g, k.b, k.a};
        },
        [c](const TweenState::Values& v) {
            c->SetColor({v[0], v[1], v[2], v[3]});
        },
        {color.r, color.g, color.b, color.a}, duration));
}

TweenHandle Tween::FadeTo(Colored& target, float alpha, float duration) {
    Colored* c = &target;
    return Start(MakeState(
        dynamic_cast<Component*>(c),
        [c] {
            return TweenState::Values{c->GetColor().a, 0, 0, 0};
        },
        [c](const TweenState::Values& v) {
            // Only alpha is replaced, so the other channels can change meanwhile. ColorTo writes
            // alpha too; with both on one target, the tween later in the list wins.
            Color k = c->GetColor();
            k.a = v[0];
            c->SetColor(k);
        },
        {alpha, 0, 0, 0}, duration));
}

TweenHandle Tween::Value(float from, float to, float duration, std::function<void(float)> apply, Component* owner) {
    // Calling an empty std::function throws, so a do-nothing one stands in; the tween then works
    // as a timer for its completion callback.
    if (!apply) apply = [](float) {};
    auto state = MakeState(
        owner,
        [from] {
            return TweenState::Values{from, 0, 0, 0};
        },
        [apply = std::move(apply)](const TweenState::Values& v) { apply(v[0]); }, {to, 0, 0, 0}, duration);
    return Start(std::move(state));
}

int Tween::KillTweensOf(const GameObject& object, bool complete) {
    int killed = 0;
    Registry& r = Tweens();
    auto killIn = [&](std::vector<std::shared_ptr<TweenState>>& list) {
        // Copied: a completion callback may make new tweens.
        const auto snapshot = list; // NOLINT(performance-unnecessary-copy-initialization): see above
        for (const auto& state : snapshot) {
            Component* c = state->owner.Get();
            // Finished tweens can still be listed until the next sweep and must not be counted
            // again.
            if (state->finished || !c || &c->gameObject() != &object) continue;
            TweenHandle(state).Kill(complete);
            ++killed;
        }
    };
    killIn(r.running);
    killIn(r.added);
    return killed;
}

void Tween::KillAll() {
    Registry& r = Tweens();
    // Marked as well as dropped, because handles elsewhere still share these states and must see
    // them as inactive.
    for (auto& state : r.running) state->finished = true;
    for (auto& state : r.added) state->finished = true;
    if (!r.stepping) r.running.clear();
    r.added.clear();
}

int Tween::ActiveCount() {
    int count = 0;
    for (const auto& state : Tweens().running) count += TweenHandle(state).IsActive();
    for (const auto& state : Tweens().added) count += TweenHandle(state).IsActive();
    return count;
}

void Tween::Advance(float deltaSeconds) {
    Registry& r = Tweens();
    // A callback that calls Advance gets no nested step.
    if (r.stepping) return;
    r.stepping = true;
    const float dt = deltaSeconds > 0 ? deltaSeconds : 0;
    // Index loop: the list may only grow through `added`, never here.
    for (size_t i = 0; i < r.running.size(); ++i) {
        const std::shared_ptr<TweenState> state = r.running[i];
        if (state->finished) continue;
        if (!state->TargetAlive()) {
            state->finished = true;
            continue;
        }
        float step = dt;
        // Time left over from the delay counts towards the tween: a delay of 0.5 and a step of
        // 0.75 leave 0.25 to play.
        if (state->delay > 0) {
            const float wait = std::min(state->delay, step);
            state->delay -= wait;
            step -= wait;
            if (state->delay > 0) continue;
        }
        if (!state->started) {
            state->from = state->read();
            state->started = true;
        }
        state->elapsed += step;
        // A duration of 0 or less ends here, before the division below.
        if (state->duration <= 0 || state->elapsed >= state->duration) {
            Complete(*state);
            continue;
        }
        try {
            state->Apply(state->elapsed / state->duration);
        } catch (const std::exception& e) {
            Log::Error(std::string("A tween failed and was stopped: ") + e.what());
            state->finished = true;
        }
    }
    // Swept only after the loop, so its indices stay valid; tweens made during the step join
    // afterwards and get their first time in the next one.
    std::erase_if(r.running, [](const auto& s) { return s->finished; });
    r.running.insert(r.running.end(), r.added.begin(), r.added.end());
    r.added.clear();
    r.stepping = false;
}

} // namespace Engine::Anim

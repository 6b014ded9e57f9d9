/*
 * Drives one decoration from three sources: taps, jukebox events and the start and complete
 * callbacks of its skeleton. A tap clears the tappable flag and starts an animation; the
 * completion callback then chooses between dance and idle, and the start of the idle sets the flag
 * again. The jukebox flag is shared between the event handlers and the completion callback, which
 * uses it to keep the dance going.
 */
#include "home/HomeScreenDecorItem.h"

#include "core/events/EventRegister.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"

namespace Mooncap::Home {

using Corvane::EventsManager::EventRegister;
using Corvane::Jukebox::Events::JukeboxStarted;
using Corvane::Jukebox::Events::JukeboxStopped;

void HomeScreenDecorItem::Start() {
    Engine::Skeleton::AnimationState* state =
        m_DecoreData.SkeletonAnimation ? m_DecoreData.SkeletonAnimation->GetAnimationState() : nullptr;
    if (!state) return;
    // The ids are kept because the callbacks capture this object and OnDestroy has to remove them
    // from the animation state.
    m_CompleteSubscription =
        state->SubscribeComplete([this](Engine::Skeleton::TrackEntry& e) { AnimationCompleted(e); });
    m_StartSubscription = state->SubscribeStart([this](Engine::Skeleton::TrackEntry& e) { AnimationStarted(e); });
}

void HomeScreenDecorItem::OnDestroy() {
    Engine::Skeleton::AnimationState* state =
        m_DecoreData.SkeletonAnimation ? m_DecoreData.SkeletonAnimation->GetAnimationState() : nullptr;
    if (!state) return;
    state->Unsubscribe(m_CompleteSubscription);
    state->Unsubscribe(m_StartSubscription);
}

void HomeScreenDecorItem::OnEnable() {
    EventRegister::EventStartListening<JukeboxStarted>(this);
    EventRegister::EventStartListening<JukeboxStopped>(this);
}

void HomeScreenDecorItem::OnDisable() {
    EventRegister::EventStopListening<JukeboxStarted>(this);
    EventRegister::EventStopListening<JukeboxStopped>(this);
}

void HomeScreenDecorItem::OnTap(Engine::Vector3) {
    // IsTapable reports false from here on, so an input system that asks it first will not restart
    // a click half-way through.
    m_IsTapable = false;
    switch (m_DecoreData.ActionOnClick) {
    case ActionOnClick::PlaySameAnimationOnClick: m_DecoreData.PlayClickAnimation(false); break;
    case ActionOnClick::PlayAnyRandomAnimation: m_DecoreData.PlayRandomClickAnimation(); break;
    case ActionOnClick::PlaySameAnimationForSomeTime: m_DecoreData.PlayClickAnimationForSomeTime(*this); break;
    case ActionOnClick::None: break;
    }
}

void HomeScreenDecorItem::AnimationStarted(Engine::Skeleton::TrackEntry& entry) {
    // The only way back to tappable: the idle starting again.
    if (m_DecoreData.IsIdle(entry.AnimationName())) m_IsTapable = true;
}

void HomeScreenDecorItem::AnimationCompleted(Engine::Skeleton::TrackEntry& entry) {
    // A dance that ends while the jukebox plays starts again, whatever the decoration's tap action: everyone
    // dances to the end of the party. The timed click of PlaySameAnimationForSomeTime restores its own idle.
    if (m_IsJukeboxStarted && entry.AnimationName() == m_DecoreData.DanceAnimation) {
        m_DecoreData.PlayDanceAnimation();
        return;
    }
    // PlayAnimationForSomeTime ends its click by timer, so a completion must not cut the loop
    // short.
    if (m_DecoreData.ActionOnClick == ActionOnClick::PlaySameAnimationForSomeTime) return;
    // Reached by a click that ends during the party: the decoration goes back to dancing instead
    // of idling.
    if (m_IsJukeboxStarted) {
        m_DecoreData.PlayDanceAnimation();
        return;
    }
    // Other completions, such as the idle's own, change nothing here.
    if (m_DecoreData.ConsistClickAnimation(entry.AnimationName())) m_DecoreData.PlayIdleAnimation();
}

void HomeScreenDecorItem::OnEvent(JukeboxStarted) {
    // The flag is set at once, while the dance itself waits its random delay, so decorations do
    // not all start in step.
    m_IsJukeboxStarted = true;
    StartRoutine(m_DecoreData.StartDanceAnimation());
}

void HomeScreenDecorItem::OnEvent(JukeboxStopped) {
    // Cleared before the idle replaces the dance, so a completion arriving from now on does not
    // start another dance.
    m_IsJukeboxStarted = false;
    m_DecoreData.PlayIdleAnimation();
}

} // namespace Mooncap::Home

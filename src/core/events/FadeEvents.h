#pragma once
#include "core/SceneName.h"
#include "core/events/EventManager.h"

// Records raised by the screen fader. Raisers call Trigger; listeners implement EventListener<T>.
namespace Mooncap::FadeScreen {

// A fade to opaque has finished; SceneName is the scene to load next.
struct FadeInCompleted {
    Mooncap::Helper::SceneName SceneName = Mooncap::Helper::SceneName::None;

    static FadeInCompleted m_FadeIn;
    static void Trigger(Mooncap::Helper::SceneName nextScene);
};

// A fade to transparent has finished.
struct FadeOutCompleted {
    static FadeOutCompleted m_FadeOut;
    static void Trigger();
};

inline FadeInCompleted FadeInCompleted::m_FadeIn{};
inline void FadeInCompleted::Trigger(Mooncap::Helper::SceneName nextScene) {
    m_FadeIn.SceneName = nextScene;
    Corvane::EventsManager::EventManager::TriggerEvent<FadeInCompleted>(m_FadeIn);
}

inline FadeOutCompleted FadeOutCompleted::m_FadeOut{};
inline void FadeOutCompleted::Trigger() {
    Corvane::EventsManager::EventManager::TriggerEvent<FadeOutCompleted>(m_FadeOut);
}

} // namespace Mooncap::FadeScreen

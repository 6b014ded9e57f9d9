#include "core/FadeInFadeOut.h"

#include "core/events/FadeEvents.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Mooncap::FadeScreen {

void FadeInFadeOut::Awake() {
    // The first fader is the one everybody uses; a later one stays an ordinary object of its scene.
    if (Instance) return;
    Instance = this;
    Engine::Object::DontDestroyOnLoad(&gameObject());
}

void FadeInFadeOut::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void FadeInFadeOut::FadeInScreen(Helper::SceneName nextScene) { StartFade(FADE_IN_ALPHA, true, nextScene); }

void FadeInFadeOut::FadeOutScreen() { StartFade(FADE_OUT_ALPHA, false, Helper::SceneName::None); }

void FadeInFadeOut::StartFade(float endAlpha, bool fadeIn, Helper::SceneName nextScene) {
    StopRoutine(m_FadeRoutine); // an interrupted fade never raises its completion record
    m_FadeRoutine = StartRoutine(Fade(endAlpha, fadeIn, nextScene));
}

Engine::Routine FadeInFadeOut::Fade(float endAlpha, bool fadeIn, Helper::SceneName nextScene) {
    const Engine::Color start = m_FadeImage->GetColor();
    Engine::Color end = start;
    end.a = endAlpha;
    float elapsed = 0;
    while (elapsed <= FADE_TIME) {
        m_FadeImage->SetColor(Engine::Color::Lerp(start, end, elapsed / FADE_TIME));
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::EndOfFrame{};
    }
    m_FadeImage->SetColor(end);
    m_FadeRoutine = {};
    if (fadeIn)
        FadeInCompleted::Trigger(nextScene);
    else
        FadeOutCompleted::Trigger();
}

} // namespace Mooncap::FadeScreen

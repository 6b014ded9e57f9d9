#pragma once
#include "core/SceneName.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::UI {
class Image;
}

namespace Mooncap::FadeScreen {

// Full-screen overlay that hides a scene change: a fade in makes it opaque, a fade out transparent.
// Only the overlay colour's alpha changes.
class FadeInFadeOut : public Engine::Component {
public:
    // None while a scene runs without the persistent objects (tests, the sandboxes): callers skip an absent one.
    static inline FadeInFadeOut* Instance = nullptr;

    static constexpr float FADE_TIME = 0.15f; // seconds
    static constexpr float FADE_IN_ALPHA = 1.0f;
    static constexpr float FADE_OUT_ALPHA = 0.0f;

    explicit FadeInFadeOut(Engine::UI::Image* fadeImage) : m_FadeImage(fadeImage) {}

    // Fades to opaque, then raises FadeInCompleted with nextScene. Cancels a running fade.
    void FadeInScreen(Helper::SceneName nextScene);
    // Fades to transparent, then raises FadeOutCompleted. Cancels a running fade.
    void FadeOutScreen();

    Engine::UI::Image* FadeImage() const { return m_FadeImage; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Fade(float endAlpha, bool fadeIn, Helper::SceneName nextScene);
    void StartFade(float endAlpha, bool fadeIn, Helper::SceneName nextScene);

    Engine::UI::Image* m_FadeImage;
    Engine::RoutineHandle m_FadeRoutine;
};

} // namespace Mooncap::FadeScreen

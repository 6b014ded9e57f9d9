#include "scenes/PersistentObjects.h"

#include "core/ApplicationVersion.h"
#include "core/FadeInFadeOut.h"
#include "core/SceneLoadManager.h"
#include "core/sound/CreateSoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "studio/StudioObjects.h"
#include "uikit/UiKit.h"

namespace Mooncap::Scenes {

namespace {
constexpr int VERSION_CANVAS_ORDER = 900;
constexpr int FADE_CANVAS_ORDER = 1000; // above everything but the loading overlay (1100), the version label included
} // namespace

void CreatePersistentObjects() {
    // The studio's pictures are decoded on the loader thread while the main thread decodes the sounds.
    Corvane::Studio::PreloadStudioArt();
    Engine::GameObject::Create("SceneLoadManager")->AddComponent<Managers::SceneLoadManager>();
    Corvane::Sound::CreateSoundManager();
    Corvane::Studio::CreateStudioObjects(); // parental gate, message boxes, loading overlay, other apps

    Engine::GameObject* fader = MakeCanvas("FadeInFadeOut", FADE_CANVAS_ORDER);
    Engine::Color overlay = FADE_NIGHT;
    overlay.a = FadeScreen::FadeInFadeOut::FADE_OUT_ALPHA;
    Engine::UI::Image* fadeImage = MakeFullScreenPanel(fader, "FadeImage", overlay);
    fader->AddComponent<FadeScreen::FadeInFadeOut>(fadeImage);

    Engine::GameObject* version = MakeCanvas("ApplicationVersion", VERSION_CANVAS_ORDER);
    Engine::UI::Text* label = MakeLabel(version, "VersionText", "", {0, 0}, 26, Engine::Color(1, 1, 1, 0.7f));
    auto* rect = label->gameObject().GetComponent<Engine::UI::RectTransform>();
    rect->SetAnchorMin({1, 0});
    rect->SetAnchorMax({1, 0});
    rect->SetPivot({1, 0});
    rect->SetAnchoredPosition({-24, 16});
    rect->SetSizeDelta({420, 40});
    label->SetAlignment(Engine::UI::TextAlignment::Right);
    label->SetRaycastTarget(false); // a label: touches in its corner belong to the scene below
    version->AddComponent<ApplicationVersion>(label);
}

} // namespace Mooncap::Scenes

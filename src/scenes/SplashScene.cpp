#include "character/CastCatalogues.h"
#include "core/SplashScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/TextureCache.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "scenes/GameScenes.h"
#include "scenes/PersistentObjects.h"
#include "uikit/UiKit.h"

namespace Mooncap::Scenes {

void BuildSplashScene() {
    // Decoded on the loader thread while the persistent objects are made.
    PreloadArt(Art::LOGO);
    PreloadArt(Art::SPLASH_BACKGROUND);
    // The loading scene's pictures are decoded on the loader thread while the splash shows, before the studio's
    // pictures and the sounds that CreatePersistentObjects queues (nothing asks for those before the loading bar).
    for (const char* art : {Art::LOADING_BACKGROUND, Art::LOADING_BAR_FRAME, Art::LOADING_BAR_FILL,
                            Art::LOADING_BAR_CAP_LEFT, Art::LOADING_BAR_CAP_RIGHT})
        PreloadArt(art);
    CreatePersistentObjects();
    // The loader has had the logo first since the program started (in a window it is done by now); what is left
    // of it is waited for here, after the persistent objects were made meanwhile.
    const std::shared_ptr<Engine::Sprite> logoArt = LoadArt(Art::LOGO);
    MakeCamera(NIGHT_BLUE);
    Engine::GameObject* canvas = MakeCanvas("SplashCanvas", 0);
    // The background is shown once the loader has decoded it, a few frames in: the first frame shows the night
    // sky's colour and the logo without waiting for it (its decoding took 20-35 ms, its upload 9 ms).
    Engine::WeakRef<Engine::UI::Image> background = MakeFullScreenPanel(canvas, "Background", NIGHT_BLUE);
    background.Get()->SetCropsToFrame(true);
    auto showBackground = [background](bool now) {
        Engine::UI::Image* image = background.Get();
        if (!image) return true;
        if (!now && !Engine::TextureCache::IsReady(Engine::AssetFolder::Resolve(Art::SPLASH_BACKGROUND))) return false;
        if (auto sprite = LoadArt(Art::SPLASH_BACKGROUND)) {
            image->SetSprite(std::move(sprite));
            image->SetColor(Engine::Color::White());
        }
        return true;
    };
    Engine::UI::Image* logo = MakeArtPanel(canvas, "Logo", Art::LOGO, {0, 20}, {1000, 630}, Engine::Color::Clear());
    if (!logo->GetSprite()) {
        // Without its picture the logo is still the game's name.
        MakePanel(canvas, "Moon", {0, 170}, {260, 260}, MOON_CREAM);
        MakeLabel(canvas, "Title", "Mooncap", {0, -60}, 150, PUMPKIN_ORANGE);
        MakeLabel(canvas, "Subtitle", "Halloween Dress Up", {0, -190}, 64, MOON_CREAM);
    }
    // The cast's pictures, which the loading scene's catalogues take (reading the catalogues takes a few ms: not
    // in the first frame).
    Engine::GameObject::Create("SplashScreen")
        ->AddComponent<Splash::SplashScreen>([] { Character::PreloadCastPictures(Engine::AssetFolder::Path()); },
                                             showBackground);
}

} // namespace Mooncap::Scenes

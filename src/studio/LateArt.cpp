#include "studio/LateArt.h"

#include <vector>

#include "engine/core/FrameSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/TextureCache.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "uikit/UiKit.h"

namespace Corvane::Studio {

namespace {

constexpr const char* SYSTEM_NAME = "Studio.LateArt";

struct Waiting {
    Engine::WeakRef<Engine::UI::Image> image;
    std::string artPath; // relative to the asset folder
};

std::vector<Waiting>& WaitingPanels() {
    static std::vector<Waiting> waiting;
    return waiting;
}

void Show(Engine::UI::Image& image, const std::string& artPath) {
    if (auto sprite = Mooncap::Scenes::LoadArt(artPath)) {
        image.SetSprite(std::move(sprite));
        image.SetColor(Engine::Color::White());
    }
}

// Before every drawing: a panel whose picture is decoded, or that is about to be drawn, gets it. Stays installed
// (an empty list costs nothing), since a system may not remove itself while it runs.
void GiveReadyPictures() {
    std::erase_if(WaitingPanels(), [](const Waiting& entry) {
        Engine::UI::Image* image = entry.image.Get();
        if (!image) return true;
        const bool shown = image->gameObject().ActiveInHierarchy();
        if (!shown && !Engine::TextureCache::IsReady(Engine::AssetFolder::Resolve(entry.artPath))) return false;
        Show(*image, entry.artPath);
        return true;
    });
}

} // namespace

Engine::UI::Image* MakeLateArtPanel(Engine::GameObject* parent, const std::string& name, const std::string& artPath,
                                    Engine::Vector2 position, Engine::Vector2 size, Engine::Color fallback) {
    Engine::UI::Image* image = Mooncap::Scenes::MakePanel(parent, name, position, size, fallback);
    if (Engine::TextureCache::IsReady(Engine::AssetFolder::Resolve(artPath))) {
        Show(*image, artPath);
        return image;
    }
    // Added again each time (the same name replaces itself): tests clear the frame systems between cases.
    Engine::FrameSystems::Add(Engine::FramePhase::BeforeRender, SYSTEM_NAME, GiveReadyPictures);
    WaitingPanels().push_back({image, artPath});
    return image;
}

int LateArtWaiting() {
    std::erase_if(WaitingPanels(), [](const Waiting& entry) { return !entry.image; });
    return static_cast<int>(WaitingPanels().size());
}

} // namespace Corvane::Studio
